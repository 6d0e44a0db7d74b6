/*
 * Shows a club's squad in a modal window with two table pages, and lets the manager mark the club,
 * replay its goal scenes, open player cards and swap line-up places by dragging rows.
 * Show_Team_Information saves the screen, allocates the layers in f and then loops over the input
 * until the window is left. For each page Build_Daten_Liste turns the squad into Daten_Liste, the
 * text goes into f.text and plates and icons into f.platten, and Panel_Zeigen merges both into the
 * work picture and the screen. Hover, drag and hit tests rely on Daten_Liste and f.oben of the
 * page built last, and restore the screen from the work picture.
 */
#include "screens/squad/teaminfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "business/spielstaerke.h"
#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "match/torszenen.h"
#include "match/wiederholung.h"
#include "platform/host/host.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/aufstellung_team.h"
#include "screens/squad/info.h"
#include "screens/squad/vereinsinfo.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/fbutton.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "ui/textbox.h"

// Rebuilt from scratch with each page. Rows below regulaer are squad places in order, rows from
// regulaer to anzahl - 1 are players lent out.
Daten_Liste_Satz Daten_Liste;

namespace {

// Indices into knoepfe, compared with the result of Handle_TextButtons_Hover, so they must follow
// the order of that table.
constexpr int KNOPF_A = 0, KNOPF_B = 1, KNOPF_ZURUECK = 2, KNOPF_MARKE = 3, KNOPF_TORSZENE = 4, KNOPF_STATISTIK = 5;
constexpr int KNOPF_ANZAHL = 6;
constexpr int ICON_WEITER = 8;
// One pixel more than a row: the dragged strip begins a pixel above its row, which leaves room for
// the glowing rim.
constexpr int STREIFEN_HO = 14;
constexpr int ZEILE_HO = 13;
constexpr uint16_t TEXT_FARBE = 0x0821;
constexpr uint16_t LEUCHT_FARBE = 2081;
constexpr int PLATTE_STUFE = 12;
constexpr int TEXT_POSITION = 473;
// The marker state fills the top two bits of the club's flag byte; the lower six belong to others
// and must survive a change.
constexpr uint8_t MARKE_MASKE = 0xC0;
// Two bytes per pixel, 614400 in all. Writing and reading "daten2.tmp" must use the same size.
constexpr int SCREEN_BYTES = 640 * 480 * 2;
constexpr const char* KEINE_DATEN = "F\x81r dieses Team sind keine Informationen verf\x81gbar.";

// "Zur\x81" and "ck" are separate literals because a hex escape swallows every hex digit after it,
// and c is one.
TextButton knoepfe[KNOPF_ANZAHL] = {
    {"Daten A", 178, 438, 1, 0, 0, 0}, {"Daten B", 276, 438, 1, 0, 0, 0}, {"Zur\x81" "ck", 374, 438, 1, 0, 0, 0},
    {"Markierung", 178, 460, 1, 0, 8, 0}, {"Torszenen", 276, 460, 1, 0, 0, 0}, {"Statistik", 374, 460, 1, 0, 0, 0},
};

FButton leiste[FBUTTON_LEISTE];

// The window's state between opening and closing. The four pictures and the row-id list are owned
// here: Alloc_Daten fills them, Free_Daten gives them back.
struct Fenster {
    Bild* text = nullptr;    // the text layer of the page
    Bild* platten = nullptr; // the composed panel
    Bild* grund = nullptr;   // the background behind the panel
    Bild* streifen = nullptr;
    void* zeilen = nullptr;  // the table's row-id list while the window is open
    bool fuss = false;       // the footer texts are saved
    int seite = 0;           // 0 page A, 1 page B
    // The row highlighted on the screen, -1 for none. It has to go back to -1 whenever the screen
    // is redrawn as a whole, or the next move would treat a vanished highlight as still there.
    int hover = -1;
    Maus_Klicks klicks;      // the list's presses since the window opened
    // How many of the club's goal scenes the next search skips, which is the number already shown
    // in this round.
    int torszene = 0;
    int oben = 0;            // T of the page shown
};
Fenster f;

char fuss_links[FUSSZEILE_LAENGE], fuss_rechts[FUSSZEILE_LAENGE];

// -1 when the current manager is not a human one, so a comparison with a real club number fails
// and dragging stays off.
int Eigener_Verein() { return Manager_Aktuell < MANAGER_MENSCHEN ? Manager[Manager_Aktuell].Verein : -1; }

// Gives -1 for a row outside the list and also for a row whose squad place holds no valid player,
// so callers need a single test.
int Spieler_Von(int zeile)
{
    if (zeile < 0 || zeile >= Daten_Liste.anzahl) return -1;
    // The squad entry carries line-up flags beside the player number; without the mask they would
    // spoil the table index.
    const int s = Daten_Liste.eintrag[zeile] & KADER_SPIELER_MASKE;
    return s < SPIELER_ANZAHL ? s : -1;
}

bool Ist_Verliehen(int zeile) { return zeile >= Daten_Liste.regulaer && zeile < Daten_Liste.anzahl; }

void Leiste_Setzen()
{
    for (int i = 0; i < FBUTTON_LEISTE; i++) {
        leiste[i] = FButton{};
        leiste[i].X = FBUTTON_PLATZ[i][0];
        leiste[i].Y = FBUTTON_PLATZ[i][1];
    }
    leiste[ICON_WEITER].Text = "Weiter";
    leiste[ICON_WEITER].Aktiv = 1;
}

// The text layer over the plates, then the whole panel into the work picture
// and onto the screen, faded in unless the options or the machine say no.
void Panel_Zeigen(Bild* arbeit)
{
    // Colour 0 counts as transparent. After this the panel holds the text too, while f.text stays
    // separate for the row highlight and the dragged strip.
    Blit_Masked(f.text, 0, 0, DATEN_BR, DATEN_HO, f.platten, 0, 0, 0);
    // The work picture gets the finished panel even without a screen; Zeile_Zeigen and the drag
    // later restore from it.
    if (arbeit) Blit_Bild(f.platten, 0, 0, DATEN_BR, DATEN_HO, arbeit, DATEN_X, DATEN_Y);
    if (!Screen_Da()) return;
    Hide_Pointer();
    const bool blenden = !Start_Flags.LOWMEM && Get_Panel_Modus(PANEL_BLENDEN) != PANEL_DIREKT;
    Bild* alt = blenden ? Alloc_Bild(DATEN_BR, DATEN_HO, f.platten->Map->Tiefe) : nullptr;
    Bild* mix = alt ? Alloc_Bild(DATEN_BR, DATEN_HO, f.platten->Map->Tiefe) : nullptr;
    if (alt && mix) {
        Blit_Bild(&Screen_Bild, DATEN_X, DATEN_Y, DATEN_BR, DATEN_HO, alt, 0, 0);
        // Nine steps from 0 to 16. A held left button cuts the fade short, and the plain copy
        // after the loop brings the finished panel in every case.
        for (int stufe = 0; stufe <= 16; stufe += 2) {
            if (Get_Maus_Buttons() & 1) break;
            Blend_Bild(alt, f.platten, mix, 0, 0, BLEND_MISCHEN, stufe);
            Blit_Bild(mix, 0, 0, DATEN_BR, DATEN_HO, &Screen_Bild, DATEN_X, DATEN_Y);
            Wait_Retrace(1);
        }
    }
    Free_Bild(alt);
    Free_Bild(mix);
    Blit_Bild(f.platten, 0, 0, DATEN_BR, DATEN_HO, &Screen_Bild, DATEN_X, DATEN_Y);
    Show_Pointer();
}

// A plate of the colour laid over the panel at the plates' level.
void Platte(int y, int h, uint16_t farbe)
{
    Bild* p = f.platten;
    // The mixing below works on 16-bit pixels, so a panel of another depth gets no plates.
    if (!p || p->Map->Tiefe != 16 || y >= DATEN_HO) return;
    // Height is cut at the panel's lower edge and the loop starts at row 0 at the earliest. With y
    // = -4 and h = 16, rows 0 to 11 are coloured.
    h = std::min(h, DATEN_HO - y);
    auto* px = reinterpret_cast<uint16_t*>(p->Map->Pixel);
    for (int j = std::max(0, y); j < y + h; j++)
        for (int i = 0; i < DATEN_BR; i++) {
            uint16_t& c = px[j * p->Map->Br + i];
            c = Mix_Color_565(PLATTE_STUFE, farbe, c);
        }
}

// The common frame of both pages: list, plates, header and footer; the rows
// to draw (0 with the one line of "no information").
int Seite_Anfangen(int verein, const char* kopf)
{
    // The list has to come first: its row count decides f.oben, and every later position hangs on
    // that.
    Build_Daten_Liste(verein);
    // An empty list still gets one plate, on which the notice is written.
    const int n = std::max(1, int(Daten_Liste.anzahl));
    f.oben = Get_Daten_Oben(n);
    // The panel still holds the text and icons of the previous page, so it starts again from the
    // saved background; the text layer is cleared to the transparent 0.
    Blit_Bild(f.grund, 0, 0, DATEN_BR, DATEN_HO, f.platten, 0, 0);
    Fill_Rect(f.text, 0, 0, DATEN_BR, DATEN_HO, 0);
    Platte(f.oben, 16, Farbe_565(43));
    for (int i = 0; i < n; i++)
        Platte(f.oben + 18 + DATEN_ZEILE_ABSTAND * i, 12,
               Daten_Liste.anzahl ? uint16_t(Daten_Liste.name_farbe[i]) : Farbe_565(41));
    const int fuss = f.oben + DATEN_ZEILE_ABSTAND * n + 18;
    Platte(fuss, 16, Farbe_565(43));
    // the captions stand close: no letter spacing
    if (Helv08) Set_Font(f.text, Helv08, 0, 0);
    Draw_Text_Tags(f.text, kopf, 0, f.oben + 4, TEXT_FARBE, nullptr);
    Draw_Tabelle_Fusszeile(f.text, 0, fuss + 4);
    // Letter spacing goes back to 1 for the table rows, which are drawn after this function
    // returns.
    if (Helv08) Set_Font(f.text, Helv08, 0, 1);
    if (!Daten_Liste.anzahl) Draw_Text_Mittig(f.text, KEINE_DATEN, DATEN_BR / 2, f.oben + 20, TEXT_FARBE);
    // The true count and not n: with no players the callers' row loops must not run.
    return Daten_Liste.anzahl;
}

void Seite_Bauen(int verein)
{
    if (f.seite == 0) Get_Tabelle_Daten_A(f.grund, Arbeits_Bild, verein);
    else Get_Tabelle_Daten_B(f.grund, Arbeits_Bild, verein);
}

// Undoes what Show_Team_Information saved on opening: the work picture from "daten2.tmp", then the
// screen from "daten.tmp".
void Work_Zurueck()
{
    if (Arbeits_Bild && Arbeits_Bild->Map && Arbeits_Bild->Map->Pixel)
        Block_Lesen("daten2.tmp", Arbeits_Bild->Map->Pixel, SCREEN_BYTES);
    Screen_Holen("daten.tmp");
}

// The row under the pointer, -1 none.
int Zeile_Unter_Maus()
{
    if (Daten_Liste.anzahl <= 0) return -1;
    const int y0 = DATEN_Y + f.oben + 18;
    for (int i = 0; i < Daten_Liste.anzahl; i++)
        if (Maus_In_Rect(DATEN_X, y0 + DATEN_ZEILE_ABSTAND * i, DATEN_BR, ZEILE_HO)) return i;
    return -1;
}

// The row at a point of the hot spot, -1 none.
int Zeile_Bei(int px, int py)
{
    const int y0 = DATEN_Y + f.oben + 18;
    for (int i = 0; i < Daten_Liste.anzahl; i++) {
        const int y = y0 + DATEN_ZEILE_ABSTAND * i;
        // Both edges are included. Should a point touch two rows, the upper one wins because the
        // search runs downward.
        if (px >= DATEN_X && px <= DATEN_X + DATEN_BR && py >= y && py <= y + ZEILE_HO) return i;
    }
    return -1;
}

// The row shown plainly again (from the work picture) or highlighted: its
// plate in full colour with the text left standing.
void Zeile_Zeigen(Bild* arbeit, int zeile, bool hell)
{
    // Row -1 ends here, which lets Hover_Setzen and the drag pass "no row" without a test of their
    // own.
    if (zeile < 0 || zeile >= Daten_Liste.anzahl || !Screen_Da() || !arbeit) return;
    const int y = DATEN_Y + f.oben + 18 + DATEN_ZEILE_ABSTAND * zeile;
    Hide_Pointer();
    // The plain row is copied back first in both cases, so a highlight is laid on a fresh row and
    // not over an older one.
    Blit_Bild(arbeit, DATEN_X, y, DATEN_BR, ZEILE_HO, &Screen_Bild, DATEN_X, y);
    if (hell) Farbschluessel_Stempel(&Screen_Bild, f.text, DATEN_X, y, DATEN_BR, ZEILE_HO,
                                     uint16_t(Daten_Liste.name_farbe[zeile]));
    Show_Pointer();
}

// The old row is cleared before the new one lights up. An unchanged row returns at once, which
// avoids redrawing on each pass of the loop.
void Hover_Setzen(Bild* arbeit, int zeile)
{
    if (zeile == f.hover) return;
    Zeile_Zeigen(arbeit, f.hover, false);
    f.hover = zeile;
    Zeile_Zeigen(arbeit, f.hover, true);
}

// The dragged line: the row's text, white, with its glowing rim.
void Streifen_Machen(int zeile)
{
    Bild* s = f.streifen;
    Fill_Rect(s, 0, 0, DATEN_BR, STREIFEN_HO, 0);
    // Taken from the text layer alone, one pixel above the row, so the plate's pixels stay 0 and
    // the strip is transparent around the letters.
    Blit_Bild(f.text, 0, f.oben + 18 + DATEN_ZEILE_ABSTAND * zeile - 1, DATEN_BR, STREIFEN_HO, s, 0, 0);
    if (s->Map->Tiefe == 16) {
        auto* px = reinterpret_cast<uint16_t*>(s->Map->Pixel);
        for (int i = 0; i < DATEN_BR * STREIFEN_HO; i++)
            if (px[i]) px[i] = 0xFFFF;
    }
    Leuchtrand(s, LEUCHT_FARBE);
}

// The marker plate's colour for the club.
void Marke_Setzen(int verein)
{
    // The top two bits give a state from 0 to 3: a flag byte 0x85 yields 2, which is colour 7. An
    // invalid club or a missing flag table counts as state 0.
    const int zustand = verein >= 0 && verein < VEREINE_ANZAHL && Vereins_Flags ? Vereins_Flags[verein] >> 6 : 0;
    knoepfe[KNOPF_MARKE].Farbe = int8_t(Get_Markierung_Farbe(zustand));
}

// Steps through the colours 8, 9, 7 and back to 8, which are the states 0, 1, 2, 0. From flag byte
// 0x45 (colour 9) the step reaches 10, wraps to 7 and stores state 2, giving 0x85. The button
// changes colour even when there is no flag byte to store it in.
void Marke_Weiter(int verein)
{
    int farbe = knoepfe[KNOPF_MARKE].Farbe + 1;
    if (farbe == 10) farbe = 7;
    knoepfe[KNOPF_MARKE].Farbe = int8_t(farbe);
    if (verein < 0 || verein >= VEREINE_ANZAHL || !Vereins_Flags) return;
    Vereins_Flags[verein] =
        uint8_t((Vereins_Flags[verein] & ~MARKE_MASKE) | (Get_Markierung_Zustand(farbe) << 6));
}

// The next stored goal scene of the club: loaded and played, or a notice.
void Torszene_Zeigen(int verein)
{
    char archiv[260];
    Get_Spielstand_Pfad(archiv, "torsch");
    Torszenen_Abfrage a;
    a.heim = a.gast = verein;
    a.ueberspringen = f.torszene;
    Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, &a, 1);
    // The search reports a hit by setting ueberspringen to -1. With two scenes stored, the third
    // press skips two, finds nothing, and the search starts over at the first.
    if (a.ueberspringen != -1 && f.torszene > 0) {
        // none left: round again from the first
        f.torszene = 0;
        // The failed search has altered the query, so it is filled in anew before the second try.
        a = Torszenen_Abfrage{};
        a.heim = a.gast = verein;
        Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, &a, 1);
    }
    if (a.ueberspringen != -1) {
        Show_Hinweis("F\x81r dieses Team ist leider keine Torszene gespeichert!");
        return;
    }
    // Counted before loading, so a scene that cannot be loaded is passed over at the next press.
    f.torszene++;
    uint8_t* szene = Load_Torszene(archiv, a.nummer);
    if (!szene) {
        Show_Hinweis("Fehler beim Laden der Torszene");
        return;
    }
    // This load only checks that the scene can be read; the replay is given the number and not
    // this buffer.
    Free_Torszene(szene);
    Replay_Torszene(a.nummer);
}

}  // namespace

int Get_Markierung_Farbe(int zustand)
{
    static const int FARBEN[4] = {8, 9, 7, 2};
    return FARBEN[zustand & 3];
}

// Undoes Get_Markierung_Farbe for the states 0 to 2; colour 8 reaches state 0 through the default.
int Get_Markierung_Zustand(int farbe)
{
    switch (farbe) {
    case 7: return 2;
    case 9: return 1;
    case 6: return 3;
    case 5: return 1;
    default: return 0;
    }
}

// Centres the table on panel row 180. The 34 are the 18 pixels from the header's top to the first
// row plus the 16 of the footer plate. A table 300 pixels high starts at 30; one too tall for the
// centring starts at 0.
int Get_Daten_Oben(int zeilen) { return std::max(0, 180 - (DATEN_ZEILE_ABSTAND * zeilen + 34) / 2); }

// Must run before the window writes its own title into the footer, or Restore_Fusszeile would
// bring that title back.
void Save_Fusszeile()
{
    std::memcpy(fuss_links, Fusszeile_Links, sizeof fuss_links);
    std::memcpy(fuss_rechts, Fusszeile_Rechts, sizeof fuss_rechts);
}

void Restore_Fusszeile() { Copy_String(fuss_links, fuss_rechts); }

void Build_Daten_Liste(int verein)
{
    // Leaving early after this gives an empty list, which the pages show as "no information".
    Daten_Liste = Daten_Liste_Satz{};
    if (!Kader_Tabelle || !Spieler_Wort_A) return;
    int erster = 0, n = 0;
    // Other club numbers leave n at 0 and so also end in an empty list.
    if (verein >= 0 && (verein < LIGA_VEREINE || verein == NATIONALTEAM_HEIM)) Get_Kader_Bereich(verein, &erster, &n);
    n = std::min(n, DATEN_ZEILEN_MAX);
    int m = 255;
    Get_Manager_Von_Verein(verein, &m);
    // Only a club with a manager slot has Kaderplatz records and lent-out players to show.
    const bool mensch = m < MANAGER_SLOTS;
    Daten_Liste.erster_platz = uint16_t(n ? erster : 0);

    // the players the manager lent out take the last rows
    int verliehen[LEIHGABEN_ANZAHL], k = 0;
    // Collects places in the loan table, not player numbers, because the row later needs both the
    // player and his record from there.
    if (verein != NATIONALTEAM_HEIM && mensch)
        for (int i = 0; i < LEIHGABEN_ANZAHL; i++)
            if (Leihgaben_Spieler[i] < SPIELER_ANZAHL && Leihgaben_Manager[i] == m) verliehen[k++] = i;
    k = std::min(k, n);
    // The row count stays n and the lent-out players take its last k rows. With n = 20 and k = 2,
    // regulaer is 18 and rows 18 and 19 show verliehen[0] and verliehen[1].
    Daten_Liste.regulaer = int16_t(n - k);

    for (int z = 0; z < n; z++) {
        const bool leih_zeile = z >= n - k;
        bool geliehen = false;
        uint16_t e;
        if (leih_zeile) {
            const int i = verliehen[z - (n - k)];
            e = Leihgaben_Spieler[i];
            Daten_Liste.satz[z] = &Leihgaben_Kaderplatz[i];
        } else {
            e = Kader_Tabelle[erster + z];
            // A pointer into the manager's own table, so the row shows the live record. Rows
            // without a record are drawn with those columns empty.
            if (mensch && z < KADERPLATZ_PLAETZE) Daten_Liste.satz[z] = &Kaderplatz_Tabelle[m][z];
            if (verein != NATIONALTEAM_HEIM) geliehen = Find_Leihspieler(e & KADER_SPIELER_MASKE) >= 0;
        }
        Daten_Liste.eintrag[z] = e;
        const int s = e & KADER_SPIELER_MASKE;
        // An invalid player leaves his row in place but adds nothing to the count or the strength
        // range.
        if (s >= SPIELER_ANZAHL) continue;
        const int32_t staerke = Calc_Spielerstaerke(Spieler_Wort_A[s], 1);
        Daten_Liste.staerke_min = std::min(Daten_Liste.staerke_min, staerke);
        Daten_Liste.staerke_max = std::max(Daten_Liste.staerke_max, staerke);
        // Last valid row plus one, not the number of players: with rows 0, 1 and 3 valid it is 4,
        // and row 2 stays blank because Spieler_Von gives -1 for it.
        Daten_Liste.anzahl = z + 1;

        // Stays for borrowed players and for those neither in the eleven nor on the bench.
        int32_t status = DATEN_FARBE_LEIHE;
        if (!geliehen && (e & (KADER_ELF | KADER_BANK))) {
            if (e & 0x1000) status = DATEN_FARBE_GESPERRT;
            else if (leih_zeile) status = DATEN_FARBE_VERLIEHEN;
            else if (e & KADER_ELF) status = DATEN_FARBE_ELF;
            else status = DATEN_FARBE_BANK;
        }
        // Indexed by the player's position. A negative value points into the palette, so -41 means
        // Farb_Tabelle[41]; a positive one is the colour itself.
        static const int32_t NAME[4] = {-41, DATEN_PLATTE_ABWEHR, -43, -34};
        const int32_t name = NAME[Get_Feld(Spieler_Wort_B[s], B_POSITION)];
        Daten_Liste.name_farbe[z] = name < 0 ? Farb_Tabelle[-name] & 0xFFFF : name;
        if (leih_zeile) {
            status = DATEN_FARBE_ELF;
            Daten_Liste.name_farbe[z] = DATEN_PLATTE_VERLIEHEN;
        }
        Daten_Liste.status_farbe[z] = status;
    }
    // Empty places at the end shorten the list. With 20 places, none lent out and the last three
    // empty, both counts become 17, so regulaer never exceeds anzahl.
    if (Daten_Liste.anzahl < Daten_Liste.regulaer) Daten_Liste.regulaer = int16_t(Daten_Liste.anzahl);
}

// Draws only the row's text. It needs the complete Daten_Liste, since the strength colour depends
// on the weakest and strongest player of all rows.
void Draw_Daten_Zeile(Bild* text, int zeile, int seite, int y)
{
    const int s = Spieler_Von(zeile);
    if (!text || s < 0) return;
    const uint16_t e = Daten_Liste.eintrag[zeile];
    const uint32_t a = Spieler_Wort_A[s], b = Spieler_Wort_B[s], c = Spieler_Wort_C[s];
    const Kaderplatz* k = Daten_Liste.satz[zeile];
    // Stays empty for players outside the eleven and the bench. The stored shirt number is one
    // lower than the one shown: 0 prints as 1.
    char nr[8] = "";
    if (e & (KADER_ELF | KADER_BANK))
        std::snprintf(nr, sizeof nr, "%u", unsigned(Get_Feld(Spieler_Trikot[s], T_NUMMER)) + 1);
    const std::string name = Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[s]);
    // a status colour that sinks into the row's plate (the bench on the
    // defence's mauve) gives way to the printer's own colour
    const uint16_t status = Lesbare_Farbe(uint16_t(Daten_Liste.status_farbe[zeile]),
                                          uint16_t(Daten_Liste.name_farbe[zeile]), TEXT_FARBE);
    const uint32_t farben[10] = {TEXT_FARBE, status};
    char zeile_text[400];
    if (seite == 0) {
        std::snprintf(zeile_text, sizeof zeile_text,
                      "@TR0014%s@TL0021@C1%s@TZ0110%s@TL0165%d@TL0180%d@TL0195%d@TR0358%d@TR0376%d@TR0394%d@TR0412%d@TR0430%d",
                      nr, name.c_str(), Get_Text(TEXT_POSITION + int(Get_Feld(b, B_POSITION))),
                      int(Get_Feld(a, A_FAEHIGKEIT_1)), int(Get_Feld(a, A_FAEHIGKEIT_2)), int(Get_Feld(a, A_FORM)),
                      int(Get_Feld(b, B_SPIELE)), int(Get_Feld(b, B_TORE)), int(Get_Feld(c, C_VORLAGEN)),
                      int(Get_Feld(c, C_GELB)), int(Get_Feld(c, C_ROT)));
    } else {
        // Without a Kaderplatz record the columns from x 290 onward stay blank.
        char rest[120] = "";
        if (k)
            std::snprintf(rest, sizeof rest, "%d@TR0322%d@TR0354%d@TR0394%d@TR0428%d", k->Spiele_Klasse[0], k->Spiele_Klasse[2],
                          k->Spiele, k->Tore, k->Vorlagen);
        std::snprintf(zeile_text, sizeof zeile_text, "@TR0014%s@TL0021@C1%s@TR0113%d@TR0262%d@TR0290%s", nr,
                      name.c_str(), int(Get_Feld(b, B_ALTER)) + 16,
                      int(Get_Feld(Spieler_Laenderspiele[s], L_SPIELE)), rest);
    }
    Draw_Text_Tags(text, zeile_text, 0, y, TEXT_FARBE, farben);
    if (seite != 0) return;
    // the coloured values with a dark rim, readable on every plate
    char zahl[8];
    // The style belongs to the shared text layer. It is put back at the end, or the next row would
    // be printed with the dark rim too.
    const int32_t stil = text->Text_Stil;
    text->Text_Stil = TEXT_UMRISS_DUNKEL;
    const int32_t staerke = Calc_Spielerstaerke(a, 1);
    std::snprintf(zahl, sizeof zahl, "%d", staerke);
    Draw_Text(text, zahl, 210, y,
              Get_Farbe_Wertskala(staerke, Daten_Liste.staerke_min, Daten_Liste.staerke_max, 1));
    if (k) {
        std::snprintf(zahl, sizeof zahl, "%d", k->Erschoepfung);
        Draw_Text(text, zahl, 328, y, Get_Farbe_Wertskala(k->Erschoepfung, 0, 80, 0));
    }
    text->Text_Stil = stil;
}

void Get_Tabelle_Daten_A(Bild*, Bild* arbeit, int verein)
{
    Protokoll("Get_Tabelle_Daten_A");
    // Does nothing until Alloc_Daten has provided the layers.
    if (!f.platten || !f.text || !f.grund) return;
    const int n = Seite_Anfangen(
        verein, "@TL0007Nr.@TL0035Name@TZ0110Art@TZ0132L,R@TZ0156D,O@TZ0196Ko,Te,Fo,(})@TZ0243TD@TZ0271Status"
                "@TZ0309Land@TZ0335Ers@TZ0353SP@TZ0371To@TZ0388Vo@TZ0408GK@TZ0426RK");
    for (int i = 0; i < n; i++) Draw_Daten_Zeile(f.text, i, 0, f.oben + 20 + DATEN_ZEILE_ABSTAND * i);
    // The icons go onto the panel and not into the text layer, which is why the dragged strip
    // shows only the row's writing.
    for (int i = 0; i < n; i++) {
        const int s = Spieler_Von(i);
        if (s < 0) continue;
        const int y = f.oben + 18 + DATEN_ZEILE_ABSTAND * i;
        Draw_Spieler_LR(f.platten, s, 128, y);
        Draw_Spieler_DO(f.platten, s, 148, y);
        if (Daten_Liste.satz[i]) Draw_Spieler_TD(f.platten, Daten_Liste.satz[i], 240, y);
        Draw_Spieler_Status(f.platten, Daten_Liste.eintrag[i], 259, y, int8_t(Ist_Verliehen(i)));
        Draw_Fahne_Mini(f.platten, Get_Spieler_Land(s), 299, y);
    }
    Panel_Zeigen(arbeit);
}

void Get_Tabelle_Daten_B(Bild*, Bild* arbeit, int verein)
{
    Protokoll("Get_Tabelle_Daten_B");
    if (!f.platten || !f.text || !f.grund) return;
    const int n = Seite_Anfangen(verein, "@TL0007Nr.@TL0035Name@TL0089Alter@TL0127E.@TL0145K.@TL0163Z.@TL0181P."
                                         "@TL0199S.@TL0217S.@TL0235M.@TL0248L\x84.S.@TL0276Li.S.@TR0322Eu.S."
                                         "@TR0354Ge.Sp.@TR0394Ge.Tore@TR0428Ge.Vo.");
    for (int i = 0; i < n; i++) Draw_Daten_Zeile(f.text, i, 1, f.oben + 20 + DATEN_ZEILE_ABSTAND * i);
    for (int i = 0; i < n; i++) {
        const int s = Spieler_Von(i);
        // The icons start at 124 to sit under the seven captions from E. to M., which stand 18
        // pixels apart from 127 to 235.
        if (s >= 0) Draw_Charakter_Reihe(f.platten, 124, f.oben + 18 + DATEN_ZEILE_ABSTAND * i, s, 18, 0, 7);
    }
    Panel_Zeigen(arbeit);
}

void Show_Daten_Seite(int seite_a, int verein)
{
    Show_UhrPointer();
    f.seite = seite_a ? 0 : 1;
    Bild* arbeit = Arbeits_Bild;
    if (arbeit && Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, arbeit, 0, 0);
    if (arbeit) {
        Leiste_Setzen();
        Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        Draw_TextButtons(arbeit, knoepfe, KNOPF_ANZAHL);
        // the current manager's club, as the status line names it: after a
        // match day whose boards were watched for a club of the computer no
        // human manager is current, and there is no club to name
        if (Helv11 && Manager_Aktuell < Manager_Anzahl && Eigener_Verein() >= 0) {
            std::string name;
            Get_Vereinsname(name, Eigener_Verein());
            Set_Font(arbeit, Helv11, 0, 1);
            Draw_Text(arbeit, name.c_str(), 520, 3, 0xFFFF);
        }
        // Taken after the lawn and buttons are drawn and before the panel exists, so each page can
        // be rebuilt on a background without old rows.
        if (f.grund) Blit_Bild(arbeit, DATEN_X, DATEN_Y, DATEN_BR, DATEN_HO, f.grund, 0, 0);
        // The screen shows the bare background first; the panel's fade then starts from there.
        if (Screen_Da()) {
            Hide_Pointer();
            Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
            Show_Pointer();
        }
    }
    f.hover = -1;
    Seite_Bauen(verein);
    Show_StdPointer();
}

// Returns the row that was clicked, or -1 for no press on a row and also after a drag, which is
// carried out completely in here.
int Hit_Daten_Zeile(Bild* arbeit, int verein)
{
    int zeile = Zeile_Unter_Maus();
    Hover_Setzen(arbeit, zeile);
    // the row a press was made on, wherever the hand is now
    int px = 0, py = 0;
    // Presses beside the rows are used up here until one lies on a row or none is left.
    zeile = -1;
    while (zeile < 0 && f.klicks.Links(&px, &py)) zeile = Zeile_Bei(px, py);
    if (zeile < 0) return -1;
    // The hand may have moved on since the press, so the highlight goes back to the pressed row.
    Hover_Setzen(arbeit, zeile);
    // up to 150 ms: a button let go meanwhile makes a click
    const uint64_t ende = Host_Time_Us() + 150000;
    while ((Get_Maus_Buttons() & 1) && Host_Time_Us() < ende && !Modal_Abfragen()) {
    }
    // A released button means a click. Rows of other clubs are never dragged, so there even a long
    // press counts as a click.
    if (!(Get_Maus_Buttons() & 1) || verein != Eigener_Verein() || !f.streifen || !Screen_Da()) return zeile;

    // drag the row
    Streifen_Machen(zeile);
    // One pixel above the row, matching where Streifen_Machen took the strip, so the text does not
    // jump when the drag begins.
    const int y0 = DATEN_Y + f.oben + 18 + DATEN_ZEILE_ABSTAND * zeile - 1;
    // Distance from the strip's corner to the pointer. Pressed 30 pixels inside the panel, the
    // strip keeps its left edge 30 pixels left of the hand.
    const int griff_x = Get_Maus_X() - DATEN_X, griff_y = Get_Maus_Y() - y0;
    int sx = DATEN_X, sy = y0, ziel = -1;
    auto zeigen = [&]() {
        Hide_Pointer();
        Blit_Masked(f.streifen, 0, 0, DATEN_BR, STREIFEN_HO, &Screen_Bild, sx, sy, 0);
        Show_Pointer();
    };
    // Copies the clean work picture over the strip's current place, so it must run before sx and
    // sy change.
    auto weg = [&]() {
        Hide_Pointer();
        Blit_Bild(arbeit, std::max(0, sx), std::max(0, sy), DATEN_BR, STREIFEN_HO, &Screen_Bild, std::max(0, sx),
                  std::max(0, sy));
        Show_Pointer();
    };
    if (KrzPointer) Set_Pointer(KrzPointer);
    zeigen();
    while (Get_Maus_Buttons() && !Modal_Abfragen()) {
        const int nx = std::clamp(Get_Maus_X() - griff_x, 0, 640 - DATEN_BR);
        const int ny = std::clamp(Get_Maus_Y() - griff_y, 0, 480 - STREIFEN_HO);
        if (nx == sx && ny == sy) continue;
        // Order matters: the strip is lifted first, then the target row changes its highlight, and
        // the strip is drawn last so that it lies on top.
        weg();
        const int unter = Zeile_Unter_Maus();
        if (unter != ziel) {
            Zeile_Zeigen(arbeit, ziel, false);
            ziel = unter;
            Zeile_Zeigen(arbeit, ziel, true);
        }
        sx = nx;
        sy = ny;
        zeigen();
    }
    weg();
    Zeile_Zeigen(arbeit, ziel, false);
    // lent-out players stand in no line-up place
    if (ziel >= 0 && ziel != zeile && zeile < Daten_Liste.regulaer && ziel < Daten_Liste.regulaer) {
        // Below regulaer a row number equals the line-up slot, so both rows can be handed on as
        // slots directly.
        Init_TeamVars();
        Swap_Aufstellung_Slots(zeile, ziel, 0);
        Aufstellung_Freigeben();
    }
    // The swap changed the order of the squad and perhaps the status colours, so list and page are
    // built anew.
    f.hover = -1;
    Seite_Bauen(verein);
    Show_StdPointer();
    return -1;
}

// Creates only what is missing and returns 0 if one of the four pictures could not be had; the
// caller then clears up with Free_Daten.
int Alloc_Daten()
{
    if (!f.zeilen) f.zeilen = Save_Zeilenliste();
    const int tiefe = Ui_Farbtiefe();
    if (!f.text) f.text = Alloc_Bild(DATEN_BR, DATEN_HO, tiefe);
    if (!f.platten) f.platten = Alloc_Bild(DATEN_BR, DATEN_HO, tiefe);
    if (!f.grund) f.grund = Alloc_Bild(DATEN_BR, DATEN_HO, tiefe);
    if (!f.streifen) f.streifen = Alloc_Bild(DATEN_BR, STREIFEN_HO, tiefe);
    // Saved once per opening. A second save would store the window's own title in place of the
    // caller's footer.
    if (!f.fuss) Save_Fusszeile();
    f.fuss = true;
    return f.text && f.platten && f.grund && f.streifen;
}

void Free_Daten()
{
    f.text = Free_Bild(f.text);
    f.platten = Free_Bild(f.platten);
    f.grund = Free_Bild(f.grund);
    f.streifen = Free_Bild(f.streifen);
    // Without the flag, a window that had saved nothing would put stale or empty texts into the
    // footer.
    if (f.fuss) Restore_Fusszeile();
    f.fuss = false;
    Restore_Zeilenliste(f.zeilen);
    f.zeilen = nullptr;
}

void Show_Team_Information(int seite_a, int verein)
{
    // the lists open the window on the press of a row: that click is over
    // before the window takes any, or its release would pick a row here
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // Both copies are written before anything of the window is drawn; Work_Zurueck reads them back
    // on leaving.
    Screen_Sichern("daten.tmp");
    const bool arbeit_da = Arbeits_Bild && Arbeits_Bild->Map && Arbeits_Bild->Map->Pixel;
    if (arbeit_da) Block_Schreiben("daten2.tmp", Arbeits_Bild->Map->Pixel, SCREEN_BYTES);
    if (!Alloc_Daten()) {
        Free_Daten();
        return;
    }
    Load_Spieler_Icons();
    std::string name;
    Get_Vereinsname(name, verein);
    // Has to follow Alloc_Daten, which has just saved the footer of the screen below.
    Copy_String("Team-Information", name.c_str());
    knoepfe[KNOPF_A].Gewaehlt = uint8_t(seite_a != 0);
    knoepfe[KNOPF_B].Gewaehlt = uint8_t(seite_a == 0);
    Marke_Setzen(verein);
    f.torszene = 0;
    f.klicks.Start();
    Show_Daten_Seite(seite_a, verein);

    // a right press anywhere leaves the window; the rows, the bar and the
    // buttons read their own presses
    Maus_Klicks rechts_klicks;
    rechts_klicks.Start();
    // Without a screen the loop is never entered and the function goes straight to clearing up.
    for (bool weiter = Screen_Da(); weiter && !Modal_Abfragen();) {
        if (rechts_klicks.Zurueck()) break;
        if (Handle_FButtons(Arbeits_Bild, leiste, FBUTTON_LEISTE) == ICON_WEITER) break;
        const int zeile = Hit_Daten_Zeile(Arbeits_Bild, verein);
        if (zeile >= 0) {
            // The player card opens only after the button is up, or it could take this click as
            // its own.
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
            Spielerinfo_Quelle = SPIELERINFO_DATEN;
            const int geaendert = Show_Spieler_Info(1, zeile);
            if (geaendert) {
                Free_Daten();
                Alloc_Daten();
                Work_Zurueck();
                Show_Daten_Seite(f.seite == 0, verein);
            } else if (arbeit_da && Screen_Da()) {
                // the buttons drawn anew forget the card's hover state
                Draw_TextButtons(Arbeits_Bild, knoepfe, KNOPF_ANZAHL);
                // Nothing changed, so the work picture still holds the whole window and a copy
                // replaces the rebuild.
                Hide_Pointer();
                Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
                Show_Pointer();
            }
            f.hover = -1;
            rechts_klicks.Start();  // the card's right press left the card alone
            continue;
        }
        const int k = Handle_TextButtons_Hover(Arbeits_Bild, knoepfe, KNOPF_ANZAHL, 0, 0);
        if (k < 0) continue;
        switch (k) {
        case KNOPF_A:
        case KNOPF_B:
            // Either button flips the page, and the selection marks are then set from the new
            // page.
            f.seite ^= 1;
            knoepfe[KNOPF_A].Gewaehlt = uint8_t(f.seite == 0);
            knoepfe[KNOPF_B].Gewaehlt = uint8_t(f.seite == 1);
            Seite_Bauen(verein);
            break;
        case KNOPF_ZURUECK: weiter = false; break;
        case KNOPF_MARKE: Marke_Weiter(verein); break;
        case KNOPF_TORSZENE: Torszene_Zeigen(verein); break;
        case KNOPF_STATISTIK:
            // A club without rows has no statistics view to open. After the view the whole window
            // is drawn again, since it covered the screen.
            if (Daten_Liste.anzahl > 0) {
                Show_Vereinsinfo(verein);
                Show_Daten_Seite(f.seite == 0, verein);
            }
            break;
        default: break;
        }
        if (weiter && Arbeits_Bild && Global_Rasen_Bild)
            Redraw_TextButtons(Arbeits_Bild, Global_Rasen_Bild, knoepfe, KNOPF_ANZAHL);
        f.hover = -1;
        // the views the buttons opened (the statistics, a goal scene) took
        // their own right presses
        if (k == KNOPF_STATISTIK || k == KNOPF_TORSZENE) rechts_klicks.Start();
    }
    Free_Daten();
    Free_Spieler_Icons();
    // The press that closed the window must be over before the caller's screen reads the mouse
    // again.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    Work_Zurueck();
}

void Teaminfo_Reset()
{
    // Comes before f is overwritten, because the fresh Fenster would lose the pointers to the
    // pictures.
    Free_Daten();
    Daten_Liste = Daten_Liste_Satz{};
    f = Fenster{};
    // Colour 8 stands for state 0 and is the button's value in the table above.
    knoepfe[KNOPF_MARKE].Farbe = 8;
    std::memset(fuss_links, 0, sizeof fuss_links);
    std::memset(fuss_rechts, 0, sizeof fuss_rechts);
}
