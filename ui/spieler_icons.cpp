/*
 * Draws a player's traits by unpacking bit fields from the world's player words and using them as
 * cell numbers in picture sheets. The tendency, "TD" and status pictures are shared with the
 * warning lamps, while the trait sheet and the chart bars are loaded and held here. Bars must be
 * loaded for a size class before they are drawn, and they belong either to this code or to a store
 * that keeps them between loads. The coloured strength number relies on the range that
 * Get_Staerke_MinMax last measured, so that call comes first.
 */
#include "ui/spieler_icons.h"

#include <algorithm>

#include "business/spielstaerke.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/bild.h"
#include "gfx/bild_vorrat.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/warnlampen.h"
#include "world/manager.h"
#include "world/weltdaten.h"

const Balken_Klasse Balken_Klassen[BALKEN_KLASSEN] = {
    {8, 5, 120, 128, 136, 422},
    {20, 9, 120, 140, 160, 368},
    {40, 16, 0, 40, 80, 368},
    {80, 17, 180, 260, 340, 368},
};

// An empty range, with the least above the greatest, so that the first strength measured can
// replace both ends.
int32_t Staerke_Min = 99, Staerke_Max = 0;

namespace {

Bild* charakter = nullptr;
// First index the colour, second the piece: 0 base, 1 middle, 2 top.
Bild* balken[BALKEN_FARBEN][3] = {};
// The bars of the class loaded last stay when they are let go: the office
// draws two place curves every day, and each loaded its eighteen pieces anew.
// They are taken again while "rechner.all" stands as it did and the depth is
// the same.
Bild_Vorrat balken_vorrat(BALKEN_FARBEN * 3);  // colour c's piece s in place 3c + s
// Decides who frees: when true, `balken_vorrat` owns the pictures and Free_Balken may only drop
// its pointers.
bool balken_gehalten = false;  // `balken` are the kept ones

// The tendency fields as this column reads them.
constexpr Bitfeld TENDENZ_LR{24, 7};
constexpr Bitfeld TENDENZ_DO{21, 7};

// Transparency is asked for the bar pieces, which are drawn masked; the trait sheet is copied
// whole with Blit_Bild and does without.
Bild* Schnitt(const char* name, Icon_Rechteck r, bool transparent)
{
    Bild* b = Load_All_Cut(Make_Path(name, DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), r.x, r.y, r.w, r.h);
    if (transparent) Bild_Transparent(b);
    return b;
}

void Tendenz(Bild* strip, Bild* bild, uint32_t wert, int x, int y)
{
    if (strip) Blit_Masked(strip, Tendenz_Zelle(wert) * ICON_ZELLE, 0, ICON_ZELLE, ICON_ZELLE, bild, x, y, 0);
}

bool Spieler_Gueltig(int spieler) { return Spieler_Wort_A && spieler >= 0 && spieler < SPIELER_ANZAHL; }

}  // namespace

// The icons are the symbol pictures the start loads with the warning lamps;
// a page that shows them counts itself as one more user while it is open.
void Load_Spieler_Icons() { Load_Symbole(); }

void Free_Spieler_Icons() { Free_Symbole(); }

// Squeezes eight values into seven cells by integer division, so 0 and 1 share cell 0, 4 gives 24
// / 7 = 3 and 7 gives 6.
int Tendenz_Zelle(uint32_t wert) { return static_cast<int>((wert & 7) * 6 / 7); }

void Draw_Spieler_LR(Bild* bild, int spieler, int x, int y)
{
    if (Spieler_Gueltig(spieler)) Tendenz(Symbole.lr, bild, Get_Feld(Spieler_Wort_A[spieler], TENDENZ_LR), x, y);
}

void Draw_Spieler_DO(Bild* bild, int spieler, int x, int y)
{
    if (Spieler_Gueltig(spieler)) Tendenz(Symbole.d_o, bild, Get_Feld(Spieler_Wort_A[spieler], TENDENZ_DO), x, y);
}

void Draw_Spieler_TD(Bild* bild, const Kaderplatz* platz, int x, int y)
{
    Bild* icons_td = Symbole.td;
    if (!platz || !icons_td) return;
    // The top two bits of the low byte pick one of four cells: 0x80 gives cell 2, at x 24 of the
    // strip.
    const int zelle = (platz->TD >> 6) & 3;
    Blit_Masked(icons_td, zelle * ICON_ZELLE, 0, ICON_ZELLE, ICON_ZELLE, bild, x, y, 0);
}

void Draw_Spieler_Status(Bild* bild, uint16_t kader_eintrag, int x, int y, int8_t flag)
{
    Bild* status = Symbole.status;
    if (!status) return;
    // The low 12 bits of a squad entry are the player's number; the status lookup below gets the
    // entry with its upper bits as well.
    const int spieler = kader_eintrag & 0xFFF;
    if (!Spieler_Gueltig(spieler)) return;
    const int r = Get_Spieler_Status_Icon(Spieler_Wort_B[spieler], kader_eintrag,
                                          static_cast<int>(Get_Feld(Spieler_Wort_A[spieler], A_STATUS)), flag);
    // A result outside the eight rows means no picture, and the place stays as it was.
    if (r < 0 || r >= STATUS_ZEILEN) return;
    Blit_Bild(status, 0, STATUS_HO * r, STATUS_BR, STATUS_HO, bild, x, y);
}

// ---- Character traits -----------------------------------------------------------

void Load_Charakter_Symbole()
{
    // Does nothing when the sheet is already there, so Draw_Charakter can call it each time and
    // also work without the start-up step.
    if (!charakter) charakter = Schnitt("charakt.all", {0, 0, CHARAKTER_BR, CHARAKTER_HO}, false);
}

void Free_Charakter_Symbole() { charakter = Free_Bild(charakter); }

// Draws `anzahl` traits from `erstes` on, each dx, dy further. The sheet holds four rows of 14
// pixels for the small form and, from 56 on, four rows of 12 for the large one. The column follows
// the trait and the row its value. Large trait 3 with value 2 and `rand` 1 is cut at x 70, y 81,
// 10 rows high.
void Draw_Charakter(Bild* bild, int x, int y, int form, int dx, int dy, int erstes, int anzahl, int spieler, int rand)
{
    Load_Charakter_Symbole();
    if (!charakter || !Spieler_Gueltig(spieler)) return;
    const bool gross = form >= 1;
    const int zb = gross ? 14 : 15, zh = gross ? 12 : 14;
    const uint32_t wort = Spieler_Wort_C[spieler];
    for (int t = erstes; t < erstes + anzahl; t++) {
        // Sixteen traits of two bits fill the 32-bit word. A number outside them is skipped
        // without using up a place, since the step to the next position comes after this.
        if (t < 0 || t >= 16) continue;
        const int v = static_cast<int>((wort >> (2 * t)) & 3);
        // `rand` trims that many rows from the top and the bottom; the rest keeps its position in
        // the cell.
        const int h = zh - 2 * rand;
        if (h > 0)
            Blit_Bild(charakter, (t + 2) * zb, v * zh + (gross ? CHARAKTER_GROSS_Y : 0) + rand, zb, h, bild, x, y + rand);
        x += dx;
        y += dy;
    }
}

void Draw_Charakter_Reihe(Bild* bild, int x, int y, int spieler, int dx, int erstes, int anzahl)
{
    Draw_Charakter(bild, x, y, 1, dx, 0, erstes, anzahl, spieler, 1);
}

// ---- Bars -----------------------------------------------------------------------

void Load_Balken(int klasse)
{
    // Comes before the class check, so an invalid class leaves no bars loaded.
    Free_Balken();
    if (klasse < 0 || klasse >= BALKEN_KLASSEN) return;
    const auto blick = balken_vorrat.Pruefen(Make_Path("rechner.all", DIR_GRAFIK), Ui_Farbtiefe(), klasse);
    if (blick != Bild_Vorrat::GLEICH) {
        const Balken_Klasse& k = Balken_Klassen[klasse];
        const int spalten[3] = {k.basis_x, k.mitte_x, k.kopf_x};
        const Schnitt_Serie serie;
        for (int c = 0; c < BALKEN_FARBEN; c++)
            for (int s = 0; s < 3; s++) {
                // Colours lie below one another: colour 2 of class 1 starts at y 368 + 2 * 9 =
                // 386.
                Bild* b = Schnitt("rechner.all", {spalten[s], k.y + c * k.h, k.w, k.h}, true);
                // the bars of a file missing or too fresh to keep (none, or
                // what the cut cache still has) are not kept
                if (blick == Bild_Vorrat::FLUECHTIG) balken[c][s] = b;
                else balken_vorrat.Halten(3 * c + s, b);
            }
        // `balken_gehalten` is still false here, so Free_Balken will free these pieces itself.
        if (blick == Bild_Vorrat::FLUECHTIG) return;
    }
    // Reached both by pieces just handed to the store and by those it already held for the same
    // file, depth and class.
    for (int c = 0; c < BALKEN_FARBEN; c++)
        for (int s = 0; s < 3; s++) balken[c][s] = balken_vorrat.Holen(3 * c + s);
    balken_gehalten = true;
}

void Free_Balken()
{
    for (auto& farbe : balken)
        for (Bild*& b : farbe) b = balken_gehalten ? nullptr : Free_Bild(b);
    balken_gehalten = false;
}

void Balken_Vergessen()
{
    // The pointers go first, so that `balken` does not point at pictures the store gives up.
    Free_Balken();
    balken_vorrat.Vergessen();
}

// Base first, then the middle piece stacked, then the top over its upper end: with y 100 and n 10
// the top is drawn at 91. Without a loaded base piece nothing is drawn.
void Draw_Balken(Bild* bild, int x, int y, int n, int c)
{
    if (c < 0 || c >= BALKEN_FARBEN || !balken[c][0]) return;
    auto stueck = [&](Bild* b, int py) {
        if (b) Blit_Masked(b, 0, 0, b->Map->Br, b->Map->Ho, bild, x, py, 0);
    };
    stueck(balken[c][0], y);
    Draw_Stapel_Maskiert(balken[c][1], bild, x, y, n);
    stueck(balken[c][2], y - n + 1);
}

// ---- Strength and the colour ramp -----------------------------------------------

int Get_Staerke_MinMax(int verein)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    Staerke_Min = 99;
    Staerke_Max = 0;
    if (!Kader_Tabelle || !Spieler_Wort_A) return anzahl;
    for (int i = 0; i < anzahl; i++) {
        const int spieler = Kader_Tabelle[erster + i] & 0xFFF;
        if (spieler == KADER_LEER || spieler >= SPIELER_ANZAHL) continue;
        // Measured with the same second argument as in Draw_Staerke_Farbig, so the number drawn
        // and the range are comparable.
        const int32_t s = Calc_Spielerstaerke(Spieler_Wort_A[spieler], 1);
        if (s < Staerke_Min) Staerke_Min = s;
        if (s > Staerke_Max) Staerke_Max = s;
    }
    return anzahl;
}

void Draw_Staerke_Farbig(Bild* bild, int x, int y, int spieler)
{
    if (!bild || !Spieler_Gueltig(spieler)) return;
    const int32_t s = Calc_Spielerstaerke(Spieler_Wort_A[spieler], 1);
    char text[32] = "";
    Betrag_Text(text, s, 130, "");
    const int32_t stil = bild->Text_Stil;
    bild->Text_Stil = TEXT_UMRISS_DUNKEL;
    // Reversed, because the ramp starts at green: the strongest lands on step 0, the weakest on
    // step 61.
    Draw_Text(bild, text, x - 1, y - 1, Get_Farbe_Wertskala(s, Staerke_Min, Staerke_Max, 1));
    // The bitmap's former style returns, with the dark outline bit cleared in any case.
    bild->Text_Stil = stil & ~TEXT_UMRISS_DUNKEL;
}

// Red rises over the first half while green stays full, then green falls while red stays full.
// Green is doubled for its six bits: step 10 has red 10 and green 62, step 46 has red 31 and green
// 30.
uint16_t Farbskala_Farbe(int stufe)
{
    auto pegel = [](int i) { return i < 31 ? i : 31; };
    if (stufe < 0) stufe = 0;
    if (stufe >= FARBSKALA_STUFEN) stufe = FARBSKALA_STUFEN - 1;
    return static_cast<uint16_t>((pegel(stufe) << 11) | ((2 * pegel(FARBSKALA_STUFEN - 1 - stufe)) << 5));
}

uint16_t Get_Farbe_Wertskala(int32_t wert, int32_t min, int32_t max, int umkehren)
{
    // Avoids a division by zero. A value equal to both ends then counts as the greatest, so a
    // squad of equal strengths is green when reversed.
    if (min == max) min--;
    // Multiplied in 64 bits so that large values do not overflow. With a range of 40 to 80, 50
    // gives 10 * 61 / 40 = 15, or 46 reversed.
    int64_t d = (static_cast<int64_t>(wert) - min) * (FARBSKALA_STUFEN - 1) / (static_cast<int64_t>(max) - min);
    // Values outside the range, such as a player not in the measured squad, take the colour of the
    // nearer end.
    if (d < 0) d = 0;
    if (d > FARBSKALA_STUFEN - 1) d = FARBSKALA_STUFEN - 1;
    if (umkehren) d = FARBSKALA_STUFEN - 1 - d;
    const int tiefe = Ui_Farbtiefe();
    if (tiefe != 15 && tiefe != 16) return 0xFFFF;
    return Farbskala_Farbe(static_cast<int>(d));
}

void Spieler_Icons_Reset()
{
    charakter = nullptr;
    for (auto& farbe : balken)
        for (Bild*& b : farbe) b = nullptr;
    // Goes with the clearing of `balken` above, so that neither side still refers to the kept
    // pieces.
    balken_vorrat.Loslassen();
    balken_gehalten = false;
    Staerke_Min = 99;
    Staerke_Max = 0;
}
