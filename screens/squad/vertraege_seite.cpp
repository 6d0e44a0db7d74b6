/*
 * Shows the squad's contracts as a scrolling list and runs the negotiation with one player.
 * Get_Tabelle_Vertrage counts the rows, makes the photos and composes the panel; the slider and
 * hit functions work on what it left in `s`. Hit_Vertrag_Zeile returns a visible row, which
 * Show_Vertrag_Verhandlung takes to open the talk, keeping its state in `d` and the offer in the
 * shared Angebot values. The talk runs its own loop, hands an offer to Handle_Vertrag_Antwort and
 * frees its pictures last. DeInit_Vertraege releases what the page holds.
 */
#include "screens/squad/vertraege_seite.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "business/angebot.h"
#include "business/ereignisse.h"
#include "business/tageslauf.h"
#include "business/versicherung.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/bild.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "match/spieltag.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/schnellsprung.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/menu_spieler.h"
#include "screens/squad/praemien_panel.h"
#include "screens/squad/vertrag_antwort.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/portrait.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/textbutton.h"
#include "ui/warnlampen.h"
#include "world/datum.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"

// Rows in the list, those that fit the panel, the list's slider, and the squad table index of the
// row last clicked (-1 before a click).
int32_t Vertrag_Anzahl;
int32_t Vertrag_Sichtbar;
Regler Vertraege_Regler;
int32_t Vertrag_Index = -1;

namespace {

int aufrufe;

// The panel's place on the screen. The row, name and photo measures below are relative to the
// panel, so hit tests and screen copies have to add PANEL_X and PANEL_Y.
constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 340;
constexpr int ZEILE_Y = 20, ZEILE_ABSTAND = 50;
constexpr int FOTO_BR = 44, FOTO_HO = 48;
constexpr int NAME_X = 68, NAME_BR = 106, NAME_HO = 14;
constexpr uint16_t TEXT_FARBE = 0x0821, ROT = 0xD000;
// Palette numbers, turned into 16-bit colours by Farbe_565; the two text colours above are 16-bit
// values already.
constexpr int FARBE_ZEILE = 41, FARBE_BAND = 42, FARBE_RAHMEN = 43;
constexpr int TEXT_POSITION = 473, TEXT_KEINE_VERSICHERUNG = 1088;
constexpr int TEXT_TITEL_GEHALT = 799, TEXT_TITEL_MONATE = 812;

// The negotiation dialog.
constexpr int DLG_X = 322, DLG_Y = 80, DLG_BR = 218, DLG_HO = 286;
// The dialog's fields are given in screen coordinates. The kept ground is a full 640 x 480
// picture, so the same numbers address a field on the screen and its clean copy in the ground.
constexpr int SYMBOL_BR = 48, SYMBOL_HO = 16;
constexpr int GEHALT_X = 418, GEHALT_Y = 180, GEHALT_BR = 102, GEHALT_HO = 16;
constexpr int FORDERUNG_X = 416, FORDERUNG_Y = 210, FORDERUNG_BR = 100, FORDERUNG_HO = 16;
constexpr int MONATE_X = 422, MONATE_Y = 234, MONATE_BR = 100, MONATE_HO = 12;
constexpr int DAUER_X = 396, DAUER_Y = 162;
constexpr int INFO_X = 402, INFO_Y = 258, INFO_BR = 114, INFO_HO = 66;
// The level icons stand 20 apart and are 16 high, leaving 4 rows between them that hit no level.
// Drawing, marking and hit test repeat this step and must change together.
constexpr int STUFE_X = DLG_X + 21, STUFE_Y = DLG_Y + 172;
constexpr int REGLER_X = 416, REGLER_Y = 156, REGLER_BR = 104;

// The page's state from its opening to DeInit_Vertraege.
struct Seite {
    Bild* arbeit = nullptr;
    // True while this page holds a loading of the symbols, so that each Load_Symbole here is
    // matched by one Free_Symbole.
    bool symbole = false;
    Bild* fotos = nullptr;  // 44 x 48 per squad row
    bool regler_da = false;
    bool regler_folgen = false;  // the knob goes to the first row on the next pass
    // The slider value last acted on; an unchanged value causes no redraw.
    int regler_letzt = -1;
    // The visible row whose name is lit, -1 for none; it counts from the top of the panel, not of
    // the list.
    int hover = -1;
    Maus_Klicks klicks;  // the rows' clicks
};
Seite s;

// The open negotiation.
struct Dialog {
    // Also the sign that a talk is open: the functions that draw fields, level info and marks do
    // nothing while it is null.
    Bild* grund = nullptr;     // the screen with the dialog, without buttons
    Bild* stufen = nullptr;    // the four level icons
    // The slider counts from 0, the contract length from 1: knob 0 is one year.
    Regler dauer;
    int zeile = -1;            // the row from the club's first place
    // Set once when the talk opens. The level icons react only if it is -1, that is, if the player
    // came in uninsured.
    int stufe_gezeigt = -1;    // the insured level, -1 none
    int stufe_hover = -1;
    int gehalt_hover = 0;
    int letzte_dauer = -1;
    // the salary field's and the levels' clicks; the right presses, which
    // break the talk off anywhere
    Maus_Klicks gehalt_klicks, stufe_klicks, rechts_klicks;
};
Dialog d;

// Restarts the three click trackers together. The talk calls it on opening and after each box that
// ran on top, so that clicks made there are not taken for its own.
void Dialog_Klicks_Start()
{
    d.gehalt_klicks.Start();
    d.stufe_klicks.Start();
    d.rechts_klicks.Start();
}

// The loop goes by the index: 0 breaks off, 1 makes the offer.
TextButton dialog_knoepfe[2] = {{"Abbruch", 346, 335, 1, 0, 0, 0}, {"Angebot", 444, 335, 1, 0, 0, 0}};

// Gives -1 for a manager number past the human ones, which the page treats as a club without rows.
int Verein()
{
    return Manager_Aktuell < MANAGER_MENSCHEN ? Manager[Manager_Aktuell].Verein : -1;
}

// The contract record of a row counted from the club's first place, not of a squad table index.
// Null for a row out of range or a manager who is not a human one.
Kaderplatz* Platz(int zeile)
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN || zeile < 0 || zeile >= KADERPLATZ_PLAETZE) return nullptr;
    return &Kaderplatz_Tabelle[Manager_Aktuell][zeile];
}

// Goes from the row to the squad table entry and strips the entry's flags by the mask. It depends
// on Vertrag_Anzahl, so the rows must have been counted first; it gives -1 for an empty or invalid
// row.
int Spieler_Von_Zeile(int zeile)
{
    const int x = Vertrag_Erster_Platz + zeile;
    if (!Kader_Tabelle || zeile < 0 || zeile >= Vertrag_Anzahl || x >= KADER_TABELLE_GROESSE) return -1;
    const int sp = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
    return sp < SPIELER_ANZAHL ? sp : -1;
}

// The highest row that may stand at the top, so that the last page stays full. A list that fits
// the panel gives 0 and cannot scroll.
int Letzte_Erste_Zeile() { return std::max(Vertrag_Anzahl - VERTRAG_ZEILEN, 0); }

std::string Betrag(int32_t wert) { return Get_Betrag_DM(wert); }

// Texts into an off-screen picture by the tag writer, which knows the
// accented letters: at x, centred on x, or ending at x.
void Text(Bild* b, const std::string& t, int x, int y, uint16_t farbe)
{
    // The position takes four digits, which keeps a text starting with a digit apart from it: x =
    // 2 with "12 DM" becomes "@TL000212 DM".
    char tag[16];
    std::snprintf(tag, sizeof tag, "@TL%04d", x);
    Draw_Text_Tags(b, (tag + t).c_str(), 0, y, farbe, nullptr);
}
void Text_Mitte(Bild* b, const std::string& t, int x, int y, uint16_t farbe)
{
    char tag[16];
    std::snprintf(tag, sizeof tag, "@TZ%04d", x);
    Draw_Text_Tags(b, (tag + t).c_str(), 0, y, farbe, nullptr);
}
void Text_Rechts(Bild* b, const std::string& t, int x, int y, uint16_t farbe)
{
    char tag[16];
    std::snprintf(tag, sizeof tag, "@TR%04d", x);
    Draw_Text_Tags(b, (tag + t).c_str(), 0, y, farbe, nullptr);
}

// Draws the photos side by side into one strip, the one of row i at x = 44 * i. Scrolling then
// copies from it instead of making portraits anew. Rows without a player keep the colour 0 of the
// fill.
void Fotos_Machen()
{
    if (!s.fotos) s.fotos = Alloc_Bild(FOTO_BR * KADERPLATZ_PLAETZE, FOTO_HO, Ui_Farbtiefe());
    if (!s.fotos) return;
    Fill_Rect(s.fotos, 0, 0, FOTO_BR * KADERPLATZ_PLAETZE, FOTO_HO, 0);
    for (int i = 0; i < KADERPLATZ_PLAETZE; i++)
        if (const int sp = Spieler_Von_Zeile(i); sp >= 0) Draw_Spieler_Bild(sp, s.fotos, FOTO_BR * i, 0, FOTO_BR, FOTO_HO);
}

// The panel composed and shown: faded in on opening, copied on a redraw.
// Without rows it is the bare ground the talk's panels lie on.
void Zeichnen(Bild* hintergrund, bool blenden, bool zeilen = true)
{
    // The panel is composed in the shared transfer buffer and shown in one go; without a buffer
    // nothing is drawn.
    Alloc_Transfer_Puffer();
    Bild* p = Transfer_Puffer;
    if (!p) return;
    Fill_Rect(p, 0, 0, PANEL_BR, PANEL_HO, 0);
    if (hintergrund) Blit_Bild(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, p, 0, 0);
    Bereich_Toenen(p, 0, 0, PANEL_BR, PANEL_HO, 0x0841, 11 * 100 / 16);
    Fill_Rect(p, 0, 0, PANEL_BR, 16, Farbe_565(FARBE_RAHMEN));
    // Leaving the rows out keeps title, frame and footer, so the talk still lies on a complete
    // page.
    const int sichtbar = zeilen ? Vertrag_Sichtbar : 0;
    // The coloured fields go first, since the texts and photos of the second loop lie on top of
    // them.
    for (int i = 0; i < sichtbar; i++)
        Draw_Vertrag_Zeile_Felder(p, 0, ZEILE_Y + ZEILE_ABSTAND * i, Vertrag_Erste_Zeile + i);
    Fill_Rect(p, 0, ZEILE_Y + ZEILE_ABSTAND * VERTRAG_ZEILEN + 2, PANEL_BR, 16, Farbe_565(FARBE_RAHMEN));
    if (Helv08) Set_Font(p, Helv08, 0, 1);
    Draw_Text_Tags(p, "@TZ0220Vertr\x84ge", 0, 4, TEXT_FARBE, nullptr);
    for (int i = 0; i < sichtbar; i++) {
        const int sp = Spieler_Von_Zeile(Vertrag_Erste_Zeile + i);
        if (sp >= 0) Draw_Vertrag_Zeile(p, ZEILE_Y + ZEILE_ABSTAND * i, sp, i);
    }
    Draw_Tabelle_Fusszeile(p, 0, ZEILE_Y + ZEILE_ABSTAND * VERTRAG_ZEILEN + 4);
    // Without a screen the panel still goes into the work picture, just without any effect.
    if (Screen_Da() && s.arbeit) {
        SchowTabelle(p, s.arbeit, blenden ? PANEL_BLENDEN : PANEL_DIREKT, PANEL_X, PANEL_Y);
    } else if (s.arbeit) {
        Blit_Bild(p, 0, 0, PANEL_BR, PANEL_HO, s.arbeit, PANEL_X, PANEL_Y);
    }
}

// Takes the name field fresh from the work picture, which holds it unlit, and brightens it only if
// asked. Brightening what is on the screen again and again would add up. The row is a visible one.
void Name_Stempeln(int zeile, bool an)
{
    if (!Screen_Da() || !s.arbeit || zeile < 0) return;
    const int x = PANEL_X + NAME_X, y = PANEL_Y + ZEILE_Y + ZEILE_ABSTAND * zeile;
    Hide_Pointer();
    Blit_Bild(s.arbeit, x, y, NAME_BR, NAME_HO, &Screen_Bild, x, y);
    if (an) Bereich_Aufhellen(&Screen_Bild, x, y, NAME_BR, NAME_HO, 30);
    Show_Pointer();
}

// ---- The negotiation dialog ----------------------------------------------------

int32_t Forderung_Fuer(int jahre) { return jahre >= 1 && jahre <= VERTRAG_LAENGEN ? Forderungen[jahre - 1] : -1; }

// A text into a field of the screen, over the dialog's ground.
void Feld_Text(int x, int y, int br, int ho, const char* text, bool rechts, uint16_t farbe)
{
    if (!Screen_Da() || !d.grund || !Helv08) return;
    // Ground and text are put together off-screen and copied at once. Copying the ground first is
    // what removes the former text.
    Bild* b = Alloc_Bild(br, ho, Ui_Farbtiefe());
    if (!b) return;
    Blit_Bild(d.grund, x, y, br, ho, b, 0, 0);
    Set_Font(b, Helv08, 0, 1);
    if (rechts) Text_Rechts(b, text, br - 3, 2, farbe);
    else Text(b, text, 2, 2, farbe);
    Hide_Pointer();
    Blit_Bild(b, 0, 0, br, ho, &Screen_Bild, x, y);
    Show_Pointer();
    Free_Bild(b);
}

// Reads the demand for the length set in Angebot_Jahre, so it has to be called after that value
// has changed.
void Forderung_Zeigen()
{
    Feld_Text(FORDERUNG_X, FORDERUNG_Y, FORDERUNG_BR, FORDERUNG_HO, Betrag(Forderung_Fuer(Angebot_Jahre)).c_str(), true,
              TEXT_FARBE);
}

void Dauer_Zeigen()
{
    char t[16];
    std::snprintf(t, sizeof t, "%d", int(Angebot_Jahre));
    // Feld_Text insets its text by 2, so the field starts 2 to the left and above, and the digit
    // lands exactly on DAUER_X, DAUER_Y.
    Feld_Text(DAUER_X - 2, DAUER_Y - 2, 16, 14, t, false, 0xFFE0);
}

void Praemien_Werte(int32_t* anzahl, uint32_t* betrag)
{
    const Kaderplatz* k = Platz(d.zeile);
    // Bonuses are worked out on the offered salary; an offer of 0 falls back on the player's
    // present one.
    const int32_t basis = Angebot_Gehalt > 0 ? Angebot_Gehalt : (k ? k->Gehalt : 0);
    Calc_Praemien_Anzeige(Angebot_Praemien.Boni, basis, anzahl, betrag);
}

// Needed after each change of salary or bonus, because the amounts shown depend on both.
void Praemien_Neu()
{
    int32_t anzahl[PRAEMIEN_ZEILEN];
    uint32_t betrag[PRAEMIEN_ZEILEN];
    Praemien_Werte(anzahl, betrag);
    Refresh_Praemien(anzahl, betrag);
}

// The allowance lines of a level, into a picture at (x, y).
void Versicherung_Zeilen(Bild* b, int x, int y, int stufe, int32_t basis, bool mit_praemie, int32_t praemie)
{
    // The callers check that Helv08 is loaded before they come here.
    Set_Font(b, Helv08, 0, 1);
    int zeile = y;
    // Two heads for the same lines: the hover box starts with the monthly premium, the insured
    // player's dialog with the insurer's name and a wider gap. In the box the last line is at y =
    // 12 + 34 = 46, within its 66 rows.
    if (mit_praemie) {
        Text(b, Betrag(praemie) + " pro Monat", x, zeile, 0xFFE0);
        zeile += 12;
    } else {
        Text(b, Versicherer_Namen[stufe], x, zeile, 0xFFE0);
        zeile += 22;
    }
    Text(b, "Verletzungspausch.", x, zeile, 0xFFFF);
    Text(b, Betrag(Calc_Verletzungspauschale(basis, stufe, 0)) + " / Woche", x, zeile + 10, 0xFFE0);
    Text(b, "Invalidenabfindung", x, zeile + 24, 0xFFFF);
    Text(b, Betrag(Calc_Verletzungspauschale(basis, stufe, 1)), x, zeile + 34, 0xFFE0);
}

// The dialog's ground: plate, texts, level icons; kept for the field redraws.
void Dialog_Zeichnen()
{
    // Dereferenced without a test, as Show_Vertrag_Verhandlung has already turned away rows that
    // have no place.
    const Kaderplatz& k = *Platz(d.zeile);
    Bild* b = d.grund;
    // Starts from what is on the screen at this moment, so the bare page must have been shown
    // before.
    Blit_Bild(&Screen_Bild, 0, 0, 640, 480, b, 0, 0);
    Bereich_Abdunkeln(b, DLG_X, DLG_Y, DLG_BR, DLG_HO, 100 - 13 * 100 / 16);
    Fill_Rect(b, DLG_X, DLG_Y, DLG_BR, 16, Farbe_565(FARBE_RAHMEN));
    Fill_Rect(b, GEHALT_X, GEHALT_Y, GEHALT_BR, GEHALT_HO, Farbe_565(FARBE_BAND));
    Fill_Rect(b, FORDERUNG_X, FORDERUNG_Y, FORDERUNG_BR, FORDERUNG_HO, Farbe_565(FARBE_ZEILE));
    Fill_Rect(b, MONATE_X, MONATE_Y, MONATE_BR, MONATE_HO, Farbe_565(FARBE_ZEILE));
    // If the icon picture did not load, plain bands take the icons' place and the levels can still
    // be clicked.
    for (int i = 0; i < VERSICHERUNG_STUFEN; i++) {
        if (d.stufen) Blit_Bild(d.stufen, 0, SYMBOL_HO * i, SYMBOL_BR, SYMBOL_HO, b, STUFE_X, STUFE_Y + 20 * i);
        else Fill_Rect(b, STUFE_X, STUFE_Y + 20 * i, SYMBOL_BR, SYMBOL_HO, Farbe_565(FARBE_BAND));
    }
    if (!Helv08) return;
    Set_Font(b, Helv08, 0, 1);
    std::string name;
    Get_Spielername(name, (Vertrag_Erster_Platz + d.zeile) | NAME_NEU);
    const int mx = DLG_X + 109;
    Text_Mitte(b, name, mx, DLG_Y + 22, 0xFFFF);
    Text_Mitte(b, "Momentanes Gehalt", mx, DLG_Y + 46, 0xFFFF);
    Text_Mitte(b, Betrag(k.Gehalt), mx, DLG_Y + 60, 0xFFE0);
    Text(b, "Dauer:", DLG_X + 21, DLG_Y + 82, 0xFFFF);
    Text(b, "Gehalt:", DLG_X + 21, DLG_Y + 106, 0xFFFF);
    Text(b, "Forderung:", DLG_X + 21, DLG_Y + 130, 0xFFFF);
    Text(b, "Versicherung:", DLG_X + 21, DLG_Y + 154, 0xFFFF);
    if (d.stufe_gezeigt >= 0) {
        // The stored premium amount is a tenth of the monthly premium and serves as the base
        // directly. If it is 0, 2 percent of the salary stand in: 5000 gives 5000 * 20 / 1000 =
        // 100.
        const int32_t basis = (k.Praemie & PRAEMIE_BETRAG) ? (k.Praemie & PRAEMIE_BETRAG) : k.Gehalt * 20 / 1000;
        Versicherung_Zeilen(b, DLG_X + 80, DLG_Y + 178, d.stufe_gezeigt, basis, false, 0);
    }
}

// The box of a hovered level: premium, allowance and settlement.
void Stufe_Info(int stufe)
{
    if (!Screen_Da() || !d.grund || !Helv08) return;
    Bild* b = Alloc_Bild(INFO_BR, INFO_HO, Ui_Farbtiefe());
    if (!b) return;
    Blit_Bild(d.grund, INFO_X, INFO_Y, INFO_BR, INFO_HO, b, 0, 0);
    // Level -1 puts back the bare ground and so clears the box.
    if (stufe >= 0) {
        const int32_t praemie = Calc_Versicherung_Praemie(Platz(d.zeile)->Gehalt, stufe);
        // The base is the premium divided by 10: a premium of 1500 gives 150.
        Versicherung_Zeilen(b, 0, 0, stufe, praemie / 10, true, praemie);
    }
    Hide_Pointer();
    Blit_Bild(b, 0, 0, INFO_BR, INFO_HO, &Screen_Bild, INFO_X, INFO_Y);
    Show_Pointer();
    Free_Bild(b);
}

// A click on a level: the checks, the question, the months, the purchase.
void Versichern(int stufe, int sp)
{
    Kaderplatz& k = *Platz(d.zeile);
    // The click on the level must be over before a box opens, or that box could take the same
    // press.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // A result other than 0 is the number of the text that says why insurance is not possible.
    if (const int text = Check_Versicherung(k, sp)) {
        Show_Hinweis(Get_Text(text));
        return;
    }
    std::string name;
    Get_Spielername(name, (Vertrag_Erster_Platz + d.zeile) | NAME_NEU);
    char frage[200];
    std::snprintf(frage, sizeof frage, "Wollen Sie wirklich jedem Risiko aus dem Weg gehen,\rindem Sie %s versichern?",
                  name.c_str());
    if (Show_Anfrage(Manager_Aktuell, frage, 2) != 1) return;
    const int32_t monate = Show_Rechner(Get_Text(TEXT_TITEL_MONATE), 0, 60, 12, 1, 6, 12);
    // Zero months or a negative answer buys nothing.
    if (monate <= 0) return;
    Set_Versicherung(k, stufe, monate);
    char t[24];
    // The months are read back from the contract after the purchase, so the field shows what was
    // stored and not what was typed.
    std::snprintf(t, sizeof t, "%d Mon.", Get_Versicherung_Monate(k));
    Draw_Vertrag_Wert(t);
    Mark_Vertrag_Option(stufe);
}

void Gehalt_Eingeben()
{
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // The calculator is preset with the player's demand. A missing demand (-1) becomes 0, and a
    // demand above the limit is cut to 200000.
    const int32_t start = std::max<int32_t>(Forderung_Fuer(Angebot_Jahre), 0);
    const int32_t w = Show_Rechner(Get_Text(TEXT_TITEL_GEHALT), 0, 200000, -1, 1000, 0, std::min<int32_t>(start, 200000));
    // A negative result leaves the former offer standing; 0 is accepted as an entry.
    if (w < 0) return;
    Angebot_Gehalt = w;
    Draw_Gehalt_Wert(Betrag(w).c_str());
    Praemien_Neu();
}

// Closes the talk and puts hover and slider memory back to their start. Vertraege_Seite_Reset
// calls it as well, so it has to cope with no talk being open.
void Dialog_Freigeben()
{
    Free_Praemien();
    Regler_Freigeben(&d.dauer);
    d.grund = Free_Bild(d.grund);
    d.stufen = Free_Bild(d.stufen);
    d.stufe_hover = -1;
    d.gehalt_hover = 0;
    d.letzte_dauer = -1;
}

}  // namespace

// Opens the Spieler menu on the contracts page as a modal jump. The call is counted even if
// Call_Anfang declines; everything after that, up to putting the screen back, belongs to a page
// that is shown.
void Call_Vertraege(int platz, int sichern)
{
    aufrufe++;
    // the jump names itself as the line-up jump in the protocol
    Call_Park park;
    if (Call_Anfang("Call_Aufstellung", sichern, false, &park)) {
        // the symbols only for a page that is shown: the monthly contract
        // run calls at every expiring contract, unattended as well
        Load_Symbole();
        Call_Leiste(2, "Vertr\x84ge", true);
        Schirm_Gezeigt("Call_Vertraege");
        // the page is not put back: the menu opens on the contracts next time as well
        Spieler_Seite = 2;
        // a player's own request is his contract wish
        if (platz >= VERTRAGSWUNSCH_MARKE && platz < VERTRAGSWUNSCH_MARKE + KADERPLATZ_PLAETZE)
            Vertragswunsch = uint8_t(platz);
        // Removes the request mark and leaves the squad place: 0x45 preselects place 5.
        Vertrag_Vorwahl = static_cast<int8_t>(platz & 0x3F);
        // the jump gives back the page's buffer it made: no Spieler menu is open around it
        const bool puffer = Transfer_Puffer != nullptr;
        // the month's contract run and a player's wish bring the talk by
        // themselves, its "Weiter" where the office's "Zudada" lies
        Maus_Seite_Von_Selbst();
        Menu_Zustand.modal = 1;
        Menu_Spieler(Arbeits_Bild, 0, Call_FButtons, 1);
        Menu_Zustand.modal = 0;
        if (!puffer) Free_Transfer_Puffer();
        Call_Ende(park);
        Free_Symbole();
    }
}

int Vertraege_Aufrufe() { return aufrufe; }

// Clears the jump's own counter and the preset row; the page's pictures and state have their own
// reset at the end.
void Vertraege_Reset()
{
    aufrufe = 0;
    Vertrag_Ereignis_Modus = 0;
    Vertrag_Vorwahl = -1;
}

// A row is locked after a refused talk, after a negotiation, at the end of a career, and if it has
// no place. Locked rows get another name colour and a red contract length, and clicks on them are
// ignored.
int Vertrag_Gesperrt(int zeile)
{
    const Kaderplatz* k = Platz(zeile);
    if (!k) return 1;
    return (k->Praemie & PRAEMIE_GESPRAECH_ABGELEHNT) || (k->Flags & (KADERPLATZ_VERHANDELT | KADERPLATZ_KARRIEREENDE))
               ? 1
               : 0;
}

// Builds the page for the current manager. The count has to come before photos, scroll limits and
// drawing, since each of them works from Vertrag_Anzahl.
void Get_Tabelle_Vertrage(Bild* arbeit, Bild* hintergrund)
{
    if (arbeit) s.arbeit = arbeit;
    // Presses made before the page opened must not hit a row.
    s.klicks.Start();
    Protokoll("Get_Tabelle_Vertrage");
    Show_UhrPointer();
    Set_Vertrag_Auswahl();
    if (!s.symbole) {
        Load_Symbole();
        s.symbole = true;
    }
    const int verein = Verein();
    Vertrag_Anzahl = 0;
    if (Kader_Tabelle && verein >= 0 && verein < NATIONALTEAM_HEIM) {
        Get_Staerke_MinMax(verein);
        // Held to the number of contract places a manager has, because each row is also an index
        // into those.
        Vertrag_Anzahl = std::min(Count_Spieler_Einsatzbereit(verein, 2), KADERPLATZ_PLAETZE);
    }
    // An existing strip is kept, so changed rows get new photos only after DeInit_Vertraege has
    // freed it.
    if (!s.fotos) Fotos_Machen();
    Vertrag_Sichtbar = std::min(VERTRAG_ZEILEN, Vertrag_Anzahl);
    // The scroll position survives from the last visit; if the squad has shrunk since, it is
    // pulled back to the last valid one.
    Vertrag_Erste_Zeile = std::clamp<int32_t>(Vertrag_Erste_Zeile, 0, Letzte_Erste_Zeile());
    Vertraege_Regler.Max_Y = int16_t(Letzte_Erste_Zeile());
    s.regler_folgen = true;
    s.hover = -1;
    // the footer names today and the club, as the market beside it does; the
    // page shown before left its own texts there
    std::string datum, club;
    Calc_Datum(Tag_Absolut, &datum, true);
    if (verein >= 0 && Vereinsname_Offset) Get_Vereinsname(club, verein | NAME_NEU);
    // Has to happen before Zeichnen, which draws the footer.
    Copy_String(datum.c_str(), club.c_str());
    Zeichnen(hintergrund, true);
    Show_StdPointer();
}

// Lays the coloured plates of one row. `platz` is the row from the club's first place, as
// Spieler_Von_Zeile and Vertrag_Gesperrt expect it.
void Draw_Vertrag_Zeile_Felder(Bild* panel, int x, int y, int platz)
{
    Fill_Rect(panel, x + FOTO_BR + 2, y, PANEL_BR - FOTO_BR - 2 - x, FOTO_HO, Farbe_565(FARBE_BAND));
    const bool gesperrt = Spieler_Von_Zeile(platz) >= 0 && Vertrag_Gesperrt(platz);
    // Colour 39 marks a row with a player who cannot be negotiated with; an empty row keeps the
    // normal colour.
    Fill_Rect(panel, x + NAME_X, y, NAME_BR, NAME_HO, Farbe_565(gesperrt ? 39 : FARBE_ZEILE));
    for (int i = 0; i < 3; i++) Fill_Rect(panel, x + 220, y + 1 + 16 * i, 218, 14, Farbe_565(FARBE_ZEILE));
}

// Writes one row over its plates: the player on the left, the contract on the right. `zeile` is
// the visible row, `r` the row in the list and `platz` the squad table index; mixing them up shows
// another player's data. Drawing also has a lasting effect: the months of the contract place are
// copied into the player's own record if the two differ.
void Draw_Vertrag_Zeile(Bild* panel, int y, int spieler, int zeile)
{
    const int r = Vertrag_Erste_Zeile + zeile;
    const int platz = Vertrag_Erster_Platz + r;
    Kaderplatz* k = Platz(r);
    if (!k || spieler < 0 || spieler >= SPIELER_ANZAHL) return;
    if (s.fotos) Blit_Bild(s.fotos, FOTO_BR * r, 0, FOTO_BR, FOTO_HO, panel, 0, y);
    const uint16_t eintrag = Kader_Tabelle[platz];
    std::string name;
    Get_Spielername(name, platz | NAME_NEU);
    char t[200];
    // The shirt number is shown for the eleven and the bench only, others get a dash. It is stored
    // from 0, so 9 is shown as 10.
    if (eintrag & (KADER_ELF | KADER_BANK))
        std::snprintf(t, sizeof t, "@TR0058%u@TL0070%s", unsigned(Get_Feld(Spieler_Trikot[spieler], T_NUMMER)) + 1,
                      name.c_str());
    else
        std::snprintf(t, sizeof t, "@TR0058-@TL0070%s", name.c_str());
    Draw_Text_Tags(panel, t, 0, y + 3, TEXT_FARBE, nullptr);
    Draw_Spieler_Status(panel, eintrag, 180, y + 1, 0);
    // Height is stored as the distance from 168: 12 is shown as 180 cm. The age further down is
    // stored the same way from 16, so 4 reads as 20.
    std::snprintf(t, sizeof t, "@TR0105%u cm.", unsigned(Get_Feld(Spieler_Wort_D[spieler], D_GROESSE)) + 168);
    Draw_Text_Tags(panel, t, 0, y + 19, TEXT_FARBE, nullptr);
    Draw_Charakter_Reihe(panel, 112, y + 17, spieler, 12, 0, 7);
    const uint32_t a = Spieler_Wort_A[spieler], b = Spieler_Wort_B[spieler];
    std::snprintf(t, sizeof t, "@TL0048%s@TR0099%d J.@TL0136%u  %u  %u", Get_Text(TEXT_POSITION + int(Get_Feld(b, B_POSITION))),
                  int(Get_Feld(b, B_ALTER)) + 16, unsigned(Get_Feld(a, A_FAEHIGKEIT_1)),
                  unsigned(Get_Feld(a, A_FAEHIGKEIT_2)), unsigned(Get_Feld(a, A_FORM)));
    Draw_Text_Tags(panel, t, 0, y + 35, TEXT_FARBE, nullptr);
    Draw_Staerke_Farbig(panel, 193, y + 35, spieler);
    Draw_Spieler_TD(panel, k, 48, y + 17);
    Draw_Spieler_LR(panel, spieler, 103, y + 33);
    Draw_Spieler_DO(panel, spieler, 119, y + 33);

    std::snprintf(t, sizeof t, "@TL0224Aktuelles Gehalt:@TR0436%s", Betrag(k->Gehalt).c_str());
    Draw_Text_Tags(panel, t, 0, y + 3, TEXT_FARBE, nullptr);
    // the player's own record follows the place's months
    if (k->Vertrag != KEIN_VERTRAG && Get_Feld(Spieler_Wort_D[spieler], D_VERTRAG) != uint32_t(k->Vertrag & 0x3F))
        Spieler_Wort_D[spieler] = Put_Feld(Spieler_Wort_D[spieler], D_VERTRAG, uint32_t(k->Vertrag & 0x3F));
    char monate[32];
    // KEIN_VERTRAG is a marker and not a number of months, so it must not be printed.
    if (k->Vertrag == KEIN_VERTRAG) std::snprintf(monate, sizeof monate, "--");
    else std::snprintf(monate, sizeof monate, "%d Monate", int(k->Vertrag));
    std::snprintf(t, sizeof t, "@TL0224Vertragsdauer:@TR0436%s", monate);
    Draw_Text_Tags(panel, t, 0, y + 19, Vertrag_Gesperrt(r) ? ROT : TEXT_FARBE, nullptr);
    std::string versicherung;
    // Any months left mean insured. The premium is stored as a tenth, so 150 with 12 months shows
    // 1500 and "(12)"; a waived premium shows 0.
    if (const int m = Get_Versicherung_Monate(*k)) {
        const int32_t praemie = (k->Praemie & PRAEMIE_ERLASSEN) ? 0 : (k->Praemie & PRAEMIE_BETRAG) * 10;
        versicherung = Betrag(praemie) + " (" + std::to_string(m) + ")";
    } else {
        versicherung = Get_Text(TEXT_KEINE_VERSICHERUNG);
    }
    std::snprintf(t, sizeof t, "@TL0224Versicherungkosten:@TR0436%s", versicherung.c_str());
    Draw_Text_Tags(panel, t, 0, y + 35, TEXT_FARBE, nullptr);
}

// Called by the slider. It reacts to a new value only, moves the first row within its limit and
// redraws without the fade, which would otherwise run at each step.
void Callback_Vertraege_Scroll()
{
    if (Regler_Wert < 0 || Regler_Wert == s.regler_letzt) return;
    s.regler_letzt = Regler_Wert;
    Vertrag_Erste_Zeile = std::min<int32_t>(Regler_Wert, Letzte_Erste_Zeile());
    // The redrawn panel has no lit name, so the next hit test must light it again.
    s.hover = -1;
    Zeichnen(Global_Rasen_Bild, false);
}

// One pass of the slider. It is set up on the first pass and not on opening, and its range follows
// the row count each time.
void Handle_Vertraege_Scroller(Bild* arbeit)
{
    if (arbeit) s.arbeit = arbeit;
    if (!s.arbeit || !Screen_Da()) return;
    if (!s.regler_da) {
        Set_Listen_Regler(&Vertraege_Regler, Letzte_Erste_Zeile(), Callback_Vertraege_Scroll);
        s.regler_da = true;
        s.regler_folgen = true;
    }
    Vertraege_Regler.Max_Y = int16_t(Letzte_Erste_Zeile());
    // A soll of -1 leaves the knob alone. After an opening the knob is moved once to the first
    // row, and noting that value in regler_letzt keeps the callback from redrawing for it.
    int soll = -1;
    if (s.regler_folgen) {
        soll = Vertrag_Erste_Zeile;
        s.regler_letzt = soll;
        s.regler_folgen = false;
    }
    // the slider lies beside the panel and is drawn on the screen itself
    Regler_Zeichnen(&Vertraege_Regler, &Screen_Bild, 0, soll);
}

// One pass over the names: lights the one under the pointer and reports a click. The result is the
// visible row, as the talk wants it; -1 means no click, a click beside the names or a locked row.
int Hit_Vertrag_Zeile(Bild* arbeit)
{
    if (arbeit) s.arbeit = arbeit;
    const auto zeile_bei = [](int px, int py) {
        int z = -1;
        for (int i = 0; i < Vertrag_Sichtbar; i++)
            if (Punkt_In_Rect(px, py, PANEL_X + NAME_X, PANEL_Y + ZEILE_Y + ZEILE_ABSTAND * i, NAME_BR, NAME_HO)) z = i;
        return z;
    };
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    int zeile = zeile_bei(mx, my);
    // Stamps only on a change: the old name is put back first, then the new one lit. Name_Stempeln
    // ignores -1.
    if (zeile != s.hover) {
        Name_Stempeln(s.hover, false);
        s.hover = zeile;
        Name_Stempeln(zeile, true);
    }
    // the row the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    zeile = s.klicks.Links(&px, &py) ? zeile_bei(px, py) : -1;
    if (zeile < 0) return -1;
    const int r = Vertrag_Erste_Zeile + zeile;
    if (Vertrag_Gesperrt(r)) return -1;
    // Written only for a click that counts, so it keeps the last open row otherwise.
    Vertrag_Index = Vertrag_Erster_Platz + r;
    return zeile;
}

// Frees slider, symbols and photos and clears their marks, so that the next opening makes them
// anew. Row count and scroll position stay.
void DeInit_Vertraege()
{
    Regler_Freigeben(&Vertraege_Regler);
    Vertraege_Regler = Regler{};
    if (s.symbole) {
        Free_Symbole();
        s.symbole = false;
    }
    s.fotos = Free_Bild(s.fotos);
    s.hover = -1;
    s.regler_letzt = -1;
    s.regler_da = false;
}

// Runs the talk with the player in visible row r until it ends. It gives the answer of
// Handle_Vertrag_Antwort, or -2 if there is no player, no screen or ground picture, or the manager
// breaks off.
int Show_Vertrag_Verhandlung(int r)
{
    d.zeile = Vertrag_Erste_Zeile + r;
    const int sp = Spieler_Von_Zeile(d.zeile);
    Kaderplatz* k = Platz(d.zeile);
    if (!k || sp < 0) return -2;
    // Must come before anything shows a demand.
    Calc_Vertrag_Forderung(d.zeile);
    d.stufe_gezeigt = Get_Versicherung_Monate(*k) ? Get_Versicherung_Stufe(*k) : -1;
    // The offer starts at two years and the present salary; these shared values are set even when
    // there is no screen to talk on.
    Angebot_Jahre = 2;
    Angebot_Gehalt = k->Gehalt;
    if (!Screen_Da()) return -2;

    d.grund = Alloc_Bild(640, 480, Ui_Farbtiefe());
    if (!d.grund) return -2;
    // both panels are see-through plates: over the rows the table would show
    // through them and in the gap between them, so they lie on the bare ground
    Zeichnen(Global_Rasen_Bild, false, false);
    d.stufen = Load_All_Cut(Make_Path("sandreq2.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 0, 0, SYMBOL_BR,
                            SYMBOL_HO * VERSICHERUNG_STUFEN);
    // Follows the bare page above, since it takes the screen as its ground.
    Dialog_Zeichnen();
    // the buttons into the ground as well: a glow taken away puts the
    // ground back, and the plate has to come with it
    Draw_TextButtons(d.grund, dialog_knoepfe, 2);
    Hide_Pointer();
    Blit_Bild(d.grund, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Show_Pointer();
    // The changing fields go onto the screen only and not into the ground, so the ground stays
    // clean for their later redraws.
    Dauer_Zeigen();
    Draw_Gehalt_Wert(Betrag(Angebot_Gehalt).c_str());
    Forderung_Zeigen();
    if (d.stufe_gezeigt >= 0) {
        char t[24];
        std::snprintf(t, sizeof t, "%d Mon.", Get_Versicherung_Monate(*k));
        Draw_Vertrag_Wert(t);
        Mark_Vertrag_Option(d.stufe_gezeigt);
    } else {
        Draw_Vertrag_Wert("keine");
    }
    // Range and start are one less than the years: two years put the knob at 1.
    Regler_Ball_Einrichten(&d.dauer, REGLER_X, REGLER_Y, REGLER_BR, VERTRAG_LAENGEN - 1, Angebot_Jahre - 1,
                           Callback_Vertragsdauer);
    // Noted beforehand, so the callback does nothing for the starting position.
    d.letzte_dauer = Angebot_Jahre - 1;
    Regler_Zeichnen(&d.dauer, &Screen_Bild, Angebot_Jahre - 1, -1);
    int32_t anzahl[PRAEMIEN_ZEILEN];
    uint32_t betrag[PRAEMIEN_ZEILEN];
    Praemien_Werte(anzahl, betrag);
    // Draws the bonus panel in full once; later changes go through Praemien_Neu.
    Draw_Praemien(anzahl, betrag);

    bool angebot = false;
    bool gehalt_genannt = false;  // unattended: the demand stands in the salary field
    Schirm_Gezeigt("Vertragsverhandlung");
    Dialog_Klicks_Start();
    for (;;) {
        // unattended: the manager offers what the player asks for the length
        // shown (his demand put into the salary field, then "Angebot"); one
        // who names no salary for it is let go by "Abbruch"
        if (Auto_Klick) {
            // No demand for the shown length (-1 or 0) sends the unattended click to "Abbruch";
            // otherwise the salary field comes first and "Angebot" after it.
            const bool fordert = Forderung_Fuer(Angebot_Jahre) > 0;
            if (fordert && !gehalt_genannt) {
                Auto_Klick_Ziel(GEHALT_X + GEHALT_BR / 2, GEHALT_Y + GEHALT_HO / 2);
            } else {
                const TextButton& k = dialog_knoepfe[fordert ? 1 : 0];
                Auto_Klick_Ziel(k.X + TEXTBUTTON_BR / 2, k.Y + TEXTBUTTON_HO / 2);
            }
        }
        // Ends the talk without an offer, as do the right press and "Abbruch" below.
        if (Modal_Abfragen()) break;
        if (d.rechts_klicks.Zurueck()) break;
        const int knopf = Handle_TextButtons(d.grund, dialog_knoepfe, 2, 0, 0);
        if (knopf == 0) break;
        if (knopf == 1) {
            angebot = true;
            break;
        }
        if (Hit_Gehalt_Feld()) {
            Gehalt_Eingeben();
            gehalt_genannt = true;
            // the calculator's clicks are not the talk's
            Dialog_Klicks_Start();
            continue;
        }
        if (d.stufe_gezeigt < 0) {
            const int stufe = Handle_Verletzungspauschale();
            if (stufe >= 0) {
                Versichern(stufe, sp);
                Dialog_Klicks_Start();
            }
        }
        if (const int z = Hit_Praemien_Zeile(); z >= 0) {
            // The entry goes straight into the offer's bonuses; the panel then has to be worked
            // out again.
            Input_Praemie(&Angebot_Praemien.Boni[z], z);
            Praemien_Neu();
            Dialog_Klicks_Start();
        }
        // Passing -1 twice leaves range and knob as they are and just handles the slider, which
        // calls Callback_Vertragsdauer on a move.
        Regler_Zeichnen(&d.dauer, &Screen_Bild, -1, -1);
    }
    // the answer is given over the talk: freed first, the bonus panel gave
    // back the screen from before the talk and half the page was gone while
    // "Einverstanden!" stood
    const int antwort = angebot ? Handle_Vertrag_Antwort(d.zeile) : -2;
    Dialog_Freigeben();
    return antwort;
}

// Turns the knob into years, so knob 2 means three, and refreshes length and demand. The offered
// salary stays as entered even though the demand changes.
void Callback_Vertragsdauer()
{
    const int v = Regler_Wert;
    if (v < 0 || v == d.letzte_dauer) return;
    d.letzte_dauer = v;
    Angebot_Jahre = v + 1;
    Dauer_Zeigen();
    Forderung_Zeigen();
}

// One pass over the salary field: repaints it when the pointer enters or leaves, and gives 1 for a
// press made inside it.
int Hit_Gehalt_Feld()
{
    const bool drin = Maus_In_Rect(GEHALT_X, GEHALT_Y, GEHALT_BR, GEHALT_HO);
    if (drin != (d.gehalt_hover != 0)) {
        d.gehalt_hover = drin;
        Draw_Gehalt_Wert(Betrag(Angebot_Gehalt).c_str());
    }
    // the press counts where it was made: the hand may have gone on since
    int px = 0, py = 0;
    return d.gehalt_klicks.Links(&px, &py) && Punkt_In_Rect(px, py, GEHALT_X, GEHALT_Y, GEHALT_BR, GEHALT_HO) ? 1 : 0;
}

// The colour depends on the hover flag, so the flag must be up to date before the call.
void Draw_Gehalt_Wert(const char* text)
{
    Feld_Text(GEHALT_X, GEHALT_Y, GEHALT_BR, GEHALT_HO, text, true, d.gehalt_hover ? ROT : TEXT_FARBE);
}

// The insurance field: the months left, or "keine".
void Draw_Vertrag_Wert(const char* text)
{
    Feld_Text(MONATE_X, MONATE_Y, MONATE_BR, MONATE_HO, text, true, TEXT_FARBE);
}

// One pass over the level icons. A change of hover renews the info box and the mark, with -1
// clearing both. The result is the level clicked, or -1.
int Handle_Verletzungspauschale()
{
    const auto stufe_bei = [](int px, int py) {
        int stufe = -1;
        for (int i = 0; i < VERSICHERUNG_STUFEN; i++)
            if (Punkt_In_Rect(px, py, STUFE_X, STUFE_Y + 20 * i, SYMBOL_BR, SYMBOL_HO)) stufe = i;
        return stufe;
    };
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    const int stufe = stufe_bei(mx, my);
    if (stufe != d.stufe_hover) {
        d.stufe_hover = stufe;
        Stufe_Info(stufe);
        Mark_Vertrag_Option(stufe);
    }
    // the level the press was made on: the hand may have gone on since
    int px = 0, py = 0;
    return d.stufe_klicks.Links(&px, &py) ? stufe_bei(px, py) : -1;
}

// Puts all level icons back from the ground before one is brightened, so at most one is marked and
// repeated calls do not make it brighter. A number out of range just clears the mark.
void Mark_Vertrag_Option(int stufe)
{
    if (!Screen_Da() || !d.grund) return;
    Hide_Pointer();
    for (int i = 0; i < VERSICHERUNG_STUFEN; i++)
        Blit_Bild(d.grund, STUFE_X, STUFE_Y + 20 * i, SYMBOL_BR, SYMBOL_HO, &Screen_Bild, STUFE_X, STUFE_Y + 20 * i);
    if (stufe >= 0 && stufe < VERSICHERUNG_STUFEN)
        Bereich_Aufhellen(&Screen_Bild, STUFE_X, STUFE_Y + 20 * stufe, SYMBOL_BR, SYMBOL_HO, 40);
    Show_Pointer();
}

void Vertraege_Seite_Reset()
{
    // Both releases have to come before the structures are overwritten, as the pointers to the
    // pictures would be lost otherwise.
    Dialog_Freigeben();
    d = Dialog{};
    DeInit_Vertraege();
    s = Seite{};
    Vertrag_Anzahl = 0;
    Vertrag_Sichtbar = 0;
    Vertrag_Index = -1;
}
