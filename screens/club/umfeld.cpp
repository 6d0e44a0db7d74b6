/*
 * Draws and runs the page on which the current manager hires and dismisses staff.
 * Handle_Umfeld_Seite is one pass: it tests the category pictures first, then the portraits, and
 * hands a clicked portrait to Handle_Umfeld_Vertrag, redrawing through Get_Tabelle_Umfeld when a
 * contract changed. Get_Tabelle_Umfeld comes before the first info line, as it makes the plate in
 * info_grund, and it resets the hover state and click readers that the two hit tests use. Picture
 * strips are loaded on first use and kept until Free_Tabelle_Umfeld.
 */
#include "screens/club/umfeld.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "business/abteilungen.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/club/finanz_seite.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "screens/office/menu_statistik.h"

int32_t Umfeld_Kategorie = 0;

namespace {

constexpr int KAT_BR = 131, KAT_HO = 89, KAT_Y = 18;
constexpr int BILD_BR = 104, BILD_HO = 80;
constexpr int INFO_Y = 295;
constexpr int LABELS_KUENDIGEN = 0x0304, LABELS_VERPFLICHTEN = 0x0405;

// Indexed by the value of Get_Umfeld_Spezialitaet, so the order is fixed. "Br\x81" ends its
// literal before "che" because the hex escape would otherwise take the c as a further digit.
const char* const SPEZIALITAETEN[13] = {"Eckball", "Freisto\xE1", "Zweikampf", "Pa\xE1",          "Schu\xE1",
                                        "Schnelligkeit", "Spiel", "Infekte", "Zerrungen", "Offene Wunden",
                                        ("Br\x81""che"), "Prellungen", "B\x84nder"};
const char* const NAMEN[UMFELD_ARTEN][UMFELD_JE_ART] = {
    {"Heinz Brettschneider", "Uwe Kalkbrenner", "Dieter Hollmann", "Rainer Schwitalla", "Klaus Oberreuter",
     "Jupp Lindemeyer", "Horst Wendrich", "Manfred Seligmann", "Willi Krawinkel", "Otto Pfannkuch"},
    {"Dr. Gerhard Sommerfeld", "Dr. Renate Ulbricht", "Dr. Bernd Achterberg", "Dr. Peter Vollrath",
     "Dr. Hans-Georg Imhoff", "Dr. Sabine Kettler", "Dr. Wolfgang Reindl", "Dr. Friedrich Aschoff",
     "Dr. Martin Dellbr\x81gge", "Dr. Ulrich Strasser"},
    {"Egon Knetsch", "Bruno Walkenhorst", "Siggi Pohlmann", "Karl-Heinz Rubbert", "Ferdi Klopstock",
     "Ernst Lammers", "Kurt Spannagel", "Gustav Wendt", "Helmut Rieger", "Paul Esser"},
};
const char* const BILDER[UMFELD_ARTEN] = {"picumcot.all", "picumart.all", "picummas.all"};

Bild* kategorien = nullptr;                 // "picumfld.all"
Bild* kandidaten[UMFELD_ARTEN] = {};        // the portrait strips
Bild* info_grund = nullptr;                 // the info band's plates
// The picture whose frame stands on the screen, -1 for none. A redrawn panel has no frames, so
// both go back to -1 with it.
int hover_kategorie = -1, hover_kandidat = -1;
// the categories' and the candidates' clicks
Maus_Klicks kategorie_klicks, kandidat_klicks;

void Klicks_Start()
{
    kategorie_klicks.Start();
    kandidat_klicks.Start();
}

// The stride is the full UMFELD_JE_ART, not the smaller number on offer: with ten per category,
// candidate 3 of category 2 is entry 23.
int Index(int kategorie, int kandidat) { return kategorie * UMFELD_JE_ART + kandidat; }
// Stricter than the bounds in Umfeld_Name: only candidates on offer can have a contract, though
// names exist for more.
bool Gueltig(int kategorie, int kandidat)
{
    return kategorie >= 0 && kategorie < UMFELD_ARTEN && kandidat >= 0 && kandidat < UMFELD_ANGEBOTEN;
}

// Loads into the caller's pointer only while it is null. After a failed load it stays null, so the
// next drawing tries again.
Bild* Laden(Bild*& b, const char* datei, int w, int h)
{
    if (!b) b = Load_All_Cut(Make_Path(datei, DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 0, w, h);
    return b;
}

// A hired candidate: grey, tinted by the weights of the holder's colour.
void Toenen(Bild* p, int x0, int y0, int w, int h, int r, int g, int b)
{
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) {
            const uint32_t c = Read_Pixel(p, x, y);
            // RGB565 widened to about 8 bits per channel, then weighted 30:59:11. White gives
            // (248*30 + 252*59 + 248*11) / 100 = 250.
            const int grau = (((c >> 11) & 31) * 8 * 30 + ((c >> 5) & 63) * 4 * 59 + (c & 31) * 8 * 11) / 100;
            // A weight of 50 keeps the grey, 65 lifts it and 35 lowers it: grey 250 becomes 325,
            // cut to 255, or 175. Without the cut the value would spill into the neighbouring
            // channel's bits.
            const int rr = std::min(255, grau * r / 50), gg = std::min(255, grau * g / 50),
                      bb = std::min(255, grau * b / 50);
            Write_Pixel(p, x, y, uint16_t(((rr >> 3) << 11) | ((gg >> 2) << 5) | (bb >> 3)));
        }
}

void Abdunkeln(Bild* p, int x0, int y0, int w, int h)
{
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) Write_Pixel(p, x, y, Scale_Color(uint16_t(Read_Pixel(p, x, y)), 60));
}

// Puts back the four-pixel border around the rectangle first, so switching off is just that step.
// Frames go to the screen only; drawn into Arbeits_Bild they could not be erased from it.
void Rahmen(int x, int y, int w, int h, bool an)
{
    if (!Screen_Da() || !Arbeits_Bild) return;
    Hide_Pointer();
    // the frame's place from the work picture, where the panel stands plain
    for (int d = 0; d < 4; d++) {
        Blit_Bild(Arbeits_Bild, x - 4, y - 4 + d, w + 8, 1, &Screen_Bild, x - 4, y - 4 + d);
        Blit_Bild(Arbeits_Bild, x - 4, y + h + d, w + 8, 1, &Screen_Bild, x - 4, y + h + d);
        Blit_Bild(Arbeits_Bild, x - 4 + d, y, 1, h, &Screen_Bild, x - 4 + d, y);
        Blit_Bild(Arbeits_Bild, x + w + d, y, 1, h, &Screen_Bild, x + w + d, y);
    }
    if (an)
        for (int d = 0; d < 4; d++) {
            // From the picture outwards the lines get the factors 100, 80, 60 and 40. The
            // outermost reaches x - 4 and x + w + 3, exactly the border restored above.
            const uint16_t c = Scale_Color(0xFFFF, 100 - 20 * d);
            Draw_Frame(&Screen_Bild, x - 1 - d, y - 1 - d, x + w + d, y + h + d, c);
        }
    Show_Pointer();
}

// Takes -1 and does nothing, so the hit tests can pass a hover value unchecked.
void Kategorie_Rahmen(int k, bool an)
{
    if (k >= 0) Rahmen(FINANZ_PANEL_X + 14 + 140 * k, FINANZ_PANEL_Y + KAT_Y, KAT_BR, KAT_HO, an);
}
void Kandidat_Rahmen(int i, bool an)
{
    if (i >= 0) Rahmen(103 + 110 * (i % 4), 186 + 84 * (i / 4), BILD_BR, BILD_HO, an);
}

}  // namespace

const char* Umfeld_Name(int kategorie, int kandidat)
{
    return kategorie >= 0 && kategorie < UMFELD_ARTEN && kandidat >= 0 && kandidat < UMFELD_JE_ART
               ? NAMEN[kategorie][kandidat]
               : "";
}

const char* Umfeld_Spezialitaet(int kategorie, int kandidat)
{
    const int s = Get_Umfeld_Spezialitaet(kategorie, kandidat);
    return s >= 0 && s < int(std::size(SPEZIALITAETEN)) ? SPEZIALITAETEN[s] : "";
}

void Format_Umfeld_Zeile(char* text, int groesse, int kategorie, int kandidat)
{
    // The columns start four pixels inside the three plates at 0, 146 and 292. The temporary
    // string behind c_str() lives until the call has returned, and an overlong line is cut to
    // groesse.
    std::snprintf(text, size_t(groesse), "@TL0004%s@TL0150%s@TL0296%s", Umfeld_Name(kategorie, kandidat),
                  Umfeld_Spezialitaet(kategorie, kandidat),
                  Finanz_Geld(Get_Umfeld_Kandidat_Gehalt(kategorie, kandidat)).c_str());
}

int Umfeld_Status(int kategorie, int kandidat)
{
    if (!Gueltig(kategorie, kandidat)) return 0;
    // The record holds 0 for free, else the manager's index plus one: manager 2 is stored as 3.
    const int h = Umfeld_Kandidaten[Index(kategorie, kandidat)];
    if (h == 0) return 0;
    return h == Aktiver_Manager() + 1 ? 1 : 2;
}

int Handle_Umfeld_Vertrag(int kandidat)
{
    const int m = Aktiver_Manager();
    const int c = std::clamp<int>(Umfeld_Kategorie, 0, UMFELD_ARTEN - 1);
    if (m < 0 || !Gueltig(c, kandidat)) return 0;
    // References into the shared records, so the assignments below take effect at once for all
    // managers.
    uint8_t& halter = Umfeld_Kandidaten[Index(c, kandidat)];
    uint8_t& neu = Umfeld_Eingestellt[Index(c, kandidat)];
    if (halter == m + 1) {
        // Set when the contract is made below. While it stands the manager cannot dismiss the man
        // again, and he is told so before any question is asked.
        if (neu) {
            Show_Hinweis("Diesen Vertrag k\x94nnen Sie fr\x81hestens n\x84""chsten Monat k\x81ndigen.");
            return 0;
        }
        if (Show_Anfrage(m, "Wollen Sie den Vertrag k\x81ndigen?", LABELS_KUENDIGEN) != 1) return 0;
        halter = 0;
        // Booking counts candidates from 1, while the records count from 0. The last argument is 0
        // for a dismissal and 1 for a hiring.
        Book_Umfeld_Kosten(c, kandidat + 1, 0);
        Show_Meldung(m, "Der Vertrag wurde gek\x81ndigt.");
        return 1;
    }
    if (halter != 0) {
        Show_Hinweis("Der steht leider schon woanders unter Vertrag!");
        return 0;
    }
    // Any answer but 1 leaves holder, flag and budget untouched, and the 0 returned spares the
    // page a redraw.
    if (Show_Anfrage(m, "Wollen Sie diesen Herrn wirklich verpflichten?", LABELS_VERPFLICHTEN) != 1) return 0;
    Show_Meldung(m, "Der Vertrag ist Perfekt");
    halter = uint8_t(m + 1);
    neu = 1;
    Book_Umfeld_Kosten(c, kandidat + 1, 1);
    return 1;
}

void Get_Tabelle_Umfeld(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Umfeld");
    Klicks_Start();
    hover_kategorie = hover_kandidat = -1;
    const int c = std::clamp<int>(Umfeld_Kategorie, 0, UMFELD_ARTEN - 1);
    const uint16_t erste = Finanz_Farbe(FINANZ_FARBE_ERSTE), zweite = Finanz_Farbe(FINANZ_FARBE_ZWEITE),
                   band = Finanz_Farbe(FINANZ_FARBE_BAND);
    // Places are relative to the panel. The three info plates and their two-pixel gaps fill the
    // width: 144 + 2 + 144 + 2 + 148 = 440.
    const Statistik_Feld felder[] = {{0, 0, 440, 16, band},           {0, 109, 440, 16, zweite},
                                     {0, INFO_Y, 144, 16, erste},     {146, INFO_Y, 144, 16, erste},
                                     {292, INFO_Y, 148, 16, zweite},  {0, 313, 440, 16, band}};
    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, FINANZ_PANEL_BR, 340, felder,
                            int(std::size(felder)));
    if (!p) return;
    if (Bild* k = Laden(kategorien, "picumfld.all", 3 * KAT_BR, KAT_HO)) {
        for (int i = 0; i < UMFELD_ARTEN; i++) {
            Blit_Bild(k, KAT_BR * i, 0, KAT_BR, KAT_HO, p, 14 + 140 * i, KAT_Y);
            if (i != c) Abdunkeln(p, 14 + 140 * i, KAT_Y, KAT_BR, KAT_HO);
        }
    }
    // Only the strip of the category shown is loaded; the others follow when first chosen. Without
    // the strip the panel still appears, lacking its portraits.
    if (Bild* s = Laden(kandidaten[c], BILDER[c], 10 * BILD_BR, BILD_HO)) {
        for (int i = 0; i < UMFELD_ANGEBOTEN; i++) {
            // Four to a row: candidate 5 is in column 1 of row 1, at x 113 and y 211.
            const int x = 3 + 110 * (i % 4), y = 127 + 84 * (i / 4);
            Blit_Bild(s, BILD_BR * i, 0, BILD_BR, BILD_HO, p, x, y);
            const int status = Umfeld_Status(c, i);
            // The heavier weight names the holder: green for the manager's own man, red for
            // another's. The strip itself stays untinted, as only the panel's copy is changed.
            if (status == 1) Toenen(p, x, y, BILD_BR, BILD_HO, 35, 65, 35);
            if (status == 2) Toenen(p, x, y, BILD_BR, BILD_HO, 65, 35, 35);
        }
    }
    // The bare info band is copied before any text is written on it, so each new info line can
    // start from a clean plate. Being a copy, it outlives the panel freed below.
    info_grund = Free_Bild(info_grund);
    info_grund = Alloc_Bild(440, 16, p->Map->Tiefe);
    if (info_grund) Blit_Bild(p, 0, INFO_Y, 440, 16, info_grund, 0, 0);
    Finanz_Schrift(p);
    Draw_Text_Tags(p, "@TZ0220Umfeld", 0, 4, FINANZ_TEXTFARBE, nullptr);
    Draw_Fusszeile(p, 313);
    Clear_Effekt_Rechtecke();
    // Start row and height of each occupied strip. The last portrait strip ends where the info
    // band begins, 127 + 168 = 295; the narrow gaps between the other strips are left out.
    for (const auto& [y, h] : {std::pair{0, 16}, {18, 90}, {109, 16}, {127, 168}, {INFO_Y, 16}, {313, 16}})
        Add_Effekt_Rechteck(0, y, 440, h);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    Free_Bild(p);
}

void Draw_Umfeld_Zeile(const char* text)
{
    // Draw_Finanz_Band is pointed at Arbeits_Bild for this one call; the previous target is put
    // back for the other users of Finanz_Arbeit.
    Bild* alt = Finanz_Arbeit;
    Finanz_Arbeit = Arbeits_Bild;
    Draw_Finanz_Band(info_grund, text, FINANZ_PANEL_X, FINANZ_PANEL_Y + INFO_Y);
    Finanz_Arbeit = alt;
}

// Works with two positions: the frame follows the pointer as it is now, while a click counts where
// it was pressed. The category already shown is skipped, so it is neither framed nor returned.
int Hit_Umfeld_Kategorie(int klick)
{
    const auto bei = [](int px, int py) {
        int k = -1;
        for (int i = 0; i < UMFELD_ARTEN; i++)
            if (i != Umfeld_Kategorie && Punkt_In_Rect(px, py, 114 + 140 * i, 78, KAT_BR - 1, KAT_HO - 1)) k = i;
        return k;
    };
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    const int k = bei(mx, my);
    // Frames are touched only on a change, the old one going before the new one comes, so a
    // resting pointer causes no drawing.
    if (k != hover_kategorie) {
        Kategorie_Rahmen(hover_kategorie, false);
        Kategorie_Rahmen(k, true);
        hover_kategorie = k;
    }
    if (!klick) return k;
    // the category the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    const int gedrueckt = kategorie_klicks.Links(&px, &py) ? bei(px, py) : -1;
    if (gedrueckt >= 0) Maus_Loslassen_Warten(kategorie_klicks.Genommen());
    return gedrueckt;
}

// Same scheme as Hit_Umfeld_Kategorie, with its own click reader and without an exception: men
// under contract elsewhere are returned too, and Handle_Umfeld_Vertrag turns them down.
int Hit_Umfeld_Kandidat(int klick)
{
    const auto bei = [](int px, int py) {
        int k = -1;
        for (int i = 0; i < UMFELD_ANGEBOTEN; i++)
            if (Punkt_In_Rect(px, py, 103 + 110 * (i % 4), 186 + 84 * (i / 4), BILD_BR - 1, BILD_HO - 1)) k = i;
        return k;
    };
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    const int k = bei(mx, my);
    if (k != hover_kandidat) {
        Kandidat_Rahmen(hover_kandidat, false);
        Kandidat_Rahmen(k, true);
        hover_kandidat = k;
    }
    if (!klick) return k;
    // the candidate the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    const int gedrueckt = kandidat_klicks.Links(&px, &py) ? bei(px, py) : -1;
    if (gedrueckt >= 0) Maus_Loslassen_Warten(kandidat_klicks.Genommen());
    return gedrueckt;
}

void Handle_Umfeld_Seite(Bild* arbeit, Bild* hintergrund)
{
    // Remembered before the hit test, which overwrites hover_kandidat; the comparison below then
    // rewrites the info line only when the pointer has changed portraits.
    const int vorher = hover_kandidat;
    const int k = Hit_Umfeld_Kategorie(1);
    if (k >= 0) {
        Umfeld_Kategorie = k;
        // the page drawn anew keeps its categories' reader: a quick press on
        // another category made meanwhile is the page's too
        const Maus_Klicks kategorien = kategorie_klicks;
        Get_Tabelle_Umfeld(arbeit, hintergrund);
        kategorie_klicks = kategorien;
        return;
    }
    const int klick = Hit_Umfeld_Kandidat(1);
    if (hover_kandidat != vorher) {
        char t[256] = "";
        if (hover_kandidat >= 0) Format_Umfeld_Zeile(t, sizeof t, Umfeld_Kategorie, hover_kandidat);
        Draw_Umfeld_Zeile(t);
    }
    if (klick < 0) return;
    // The redraw brings the new tint. The readers are started afresh even when nothing changed,
    // since a question may have been asked and declined.
    if (Handle_Umfeld_Vertrag(klick)) Get_Tabelle_Umfeld(arbeit, hintergrund);
    // the boxes' clicks are not the page's
    Klicks_Start();
}

// The page can be opened again afterwards: the null pointers make the next Get_Tabelle_Umfeld load
// its pictures anew.
void Free_Tabelle_Umfeld()
{
    kategorien = Free_Bild(kategorien);
    for (Bild*& b : kandidaten) b = Free_Bild(b);
    info_grund = Free_Bild(info_grund);
    hover_kategorie = hover_kandidat = -1;
}

// Resets only the page itself; the contracts in Umfeld_Kandidaten are not touched here.
void Umfeld_Reset()
{
    Umfeld_Kategorie = 0;
    Free_Tabelle_Umfeld();
}
