/*
 * Draws a season's year as a grid of coloured day cells and tells which day lies under the
 * pointer. Get_Tabelle_Kalender fills the one shared panel state, paints the work picture and
 * copies it to the screen; the picker then works from that state, not from the page and month
 * arguments it is given. Kalender_Zelle turns a day into a screen corner for both painting and hit
 * testing, so the two agree. Arrows and camp runs go only to the screen, over a fresh copy of the
 * work picture, which must therefore live until Close_Kalender_Seite.
 */
#include "screens/office/kalender.h"

#include <algorithm>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "system/eingabe.h"

// grey nothing, red a competition, green bookable, blue (unused), yellow today, cyan a camp
const uint16_t KALENDER_FARBE[6] = {0x8410, 0xB800, 0x07E0, 0x001F, 0xFFE0, 0x07FF};

namespace {

constexpr int MONATE = 12, ZELLE_OBEN = 16, MONAT_KOPF = 12;

struct Panel {
    std::string status;
    int wochentag = -1;
    int zeiger_tag = -1, zeiger_klick = 0;  // a day put up for the picker
    uint8_t monate[MONATE] = {};            // July .. June
    int spalte_1_juli = 0, erster_tag = 0;
    int tage = 0;                           // season days on the panel
    // Both pictures are borrowed: nothing here frees them, and Close_Kalender_Seite only drops the
    // pointers.
    Bild* seite = nullptr;
    Bild* arbeit = nullptr;
    int gezeigt = -2;                       // the pointer's day the overlay was last drawn for
    int lauf_von = -1, lauf_bis = -1;       // the run drawn over the cells
};
Panel P;

void Monate_Setzen(const uint8_t* monatslaengen)
{
    if (!monatslaengen) return;
    int tage = 0;
    for (int m = 0; m < MONATE; m++) {
        // The lengths come with January first, while the panel starts in July: block 0 reads entry
        // 6, block 6 reads entry 0.
        P.monate[m] = monatslaengen[(6 + m) % 12];
        tage += P.monate[m];
    }
    // The season loses the July days before its day 0, so erster_tag has to be set before this
    // runs: 365 days with erster_tag 5 leave days 0 to 359.
    P.tage = std::max(tage - P.erster_tag, 0);
}

int Tiefe() { return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16; }

void Zellen_Malen(Bild* bild, const uint8_t* karte, int dx, int dy)
{
    for (int d = 0; d < P.tage; d++) {
        int x = 0, y = 0;
        if (!Kalender_Zelle(d, &x, &y)) continue;
        const bool lauf = P.lauf_von >= 0 && d >= P.lauf_von && d <= P.lauf_bis;
        // The run's colour replaces the day's own, and values above 5 take the last colour so the
        // index stays inside the table.
        const uint16_t farbe = lauf ? KALENDER_FARBE_LAUF : KALENDER_FARBE[std::min<int>(karte[d], 5)];
        Fill_Rect(bild, x - dx, y - dy, KALENDER_ZELLE_BR - 1, KALENDER_ZELLE_HO - 1, farbe);
    }
    // the days of July before the season are cells without value
    for (int k = 0; k < P.erster_tag; k++) {
        int x = 0, y = 0;
        if (Kalender_Zelle(k - P.erster_tag, &x, &y))
            Fill_Rect(bild, x - dx, y - dy, KALENDER_ZELLE_BR - 1, KALENDER_ZELLE_HO - 1, KALENDER_FARBE[0]);
    }
}

// The status line into a picture whose origin lies at (dx, dy) of the screen.
void Status_Malen(Bild* ziel, const char* text, int dx, int dy)
{
    if (!ziel || !ziel->Map) return;
    Bild* streifen = Alloc_Bild(KALENDER_BR, KALENDER_STATUS_HO, ziel->Map->Tiefe);
    if (!streifen) return;
    if (P.seite) Blit_Bild(P.seite, KALENDER_X, KALENDER_STATUS_Y, KALENDER_BR, KALENDER_STATUS_HO, streifen, 0, 0);
    streifen->Schrift = ziel->Schrift ? ziel->Schrift : Screen_Bild.Schrift;
    Draw_Text_Tags(streifen, text, 0, 0, 0xFFFF, nullptr);
    Blit_Bild(streifen, 0, 0, KALENDER_BR, KALENDER_STATUS_HO, ziel, KALENDER_X - dx, KALENDER_STATUS_Y - dy);
    Free_Bild(streifen);
}

void Mitte(int tag, int* x, int* y)
{
    Kalender_Zelle(tag, x, y);
    *x += KALENDER_ZELLE_BR / 2;
    *y += KALENDER_ZELLE_HO / 2;
}

// The panel as composed, with the camp run or the arrow over it, to the screen.
void Ueberlagern(const uint8_t* karte, int pfeil_von, int pfeil_bis)
{
    if (!P.arbeit || !P.arbeit->Map || !Screen_Bild.Map) return;
    Bild* b = Alloc_Bild(KALENDER_BR, KALENDER_HO, Tiefe());
    if (!b) return;
    // Starting from the clean work picture removes the previous arrow or run, and building the
    // result off screen shows it in one copy.
    Blit_Bild(P.arbeit, KALENDER_X, KALENDER_Y, KALENDER_BR, KALENDER_HO, b, 0, 0);
    if (karte && P.lauf_von >= 0) Zellen_Malen(b, karte, KALENDER_X, KALENDER_Y);
    if (pfeil_von >= 0 && pfeil_bis >= 0 && pfeil_von != pfeil_bis) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Mitte(pfeil_von, &x1, &y1);
        Mitte(pfeil_bis, &x2, &y2);
        x1 -= KALENDER_X, x2 -= KALENDER_X, y1 -= KALENDER_Y, y2 -= KALENDER_Y;
        Draw_Line(b, x1, y1, x2, y2, KALENDER_FARBE_PFEIL);
        Fill_Rect(b, x2 - 2, y2 - 2, 5, 5, KALENDER_FARBE_PFEIL);  // the head
    }
    Blit_Bild(b, 0, 0, KALENDER_BR, KALENDER_HO, &Screen_Bild, KALENDER_X, KALENDER_Y);
    Free_Bild(b);
}

int Tag_Unter_Zeiger()
{
    // the pointer's hot spot, as the hit tests of the buttons take it
    Get_Maus_Buttons();
    const int mx = Maus_Zustand.Hot_X, my = Maus_Zustand.Hot_Y;
    for (int d = 0; d < P.tage; d++) {
        int x = 0, y = 0;
        if (Kalender_Zelle(d, &x, &y) && mx >= x && mx < x + KALENDER_ZELLE_BR && my >= y && my < y + KALENDER_ZELLE_HO)
            return d;
    }
    return -1;
}

}  // namespace

// Negative days down to -erster_tag are valid and give the July cells before the season. x and y
// are written only on success.
bool Kalender_Zelle(int tag, int* x, int* y)
{
    int k = tag + P.erster_tag;
    if (tag >= P.tage || k < 0) return false;
    int m = 0, spalte = P.spalte_1_juli;
    // Takes off whole months, carrying the weekday column along. With 1 July in column 2, day 31
    // and erster_tag 0, k becomes 0, the column (2 + 31) % 7 = 5 and the block 1, so x is 100 +
    // 110 + 2 + 75 = 287 and y is 60 + 16 + 12 = 88.
    while (m < MONATE && k >= P.monate[m]) {
        k -= P.monate[m];
        spalte = (spalte + P.monate[m]) % 7;
        m++;
    }
    if (m >= MONATE) return false;
    *x = KALENDER_X + (m % 4) * KALENDER_MONAT_BR + 2 + ((spalte + k) % 7) * KALENDER_ZELLE_BR;
    *y = KALENDER_Y + ZELLE_OBEN + (m / 4) * KALENDER_MONAT_HO + MONAT_KOPF + ((spalte + k) / 7) * KALENDER_ZELLE_HO;
    return true;
}

void Make_Kalender(const uint8_t* monatslaengen, int wochentag)
{
    P.wochentag = wochentag;
    P.spalte_1_juli = wochentag;
    Monate_Setzen(monatslaengen);
}

void Get_Tabelle_Kalender(Bild* seite, Bild* arbeit, const uint8_t* monatslaengen, int spalte_1_juli,
                          const uint8_t* karte, const char* status, int erster_tag)
{
    P.status = status ? status : "";
    if (seite) P.seite = seite;
    if (arbeit) P.arbeit = arbeit;
    P.spalte_1_juli = ((spalte_1_juli % 7) + 7) % 7;
    P.erster_tag = std::max(erster_tag, 0);
    Monate_Setzen(monatslaengen);
    P.gezeigt = -2;
    P.lauf_von = P.lauf_bis = -1;
    Bild* a = P.arbeit;
    // By now the panel state is set, so Kalender_Zelle answers even when there is nothing to paint
    // on.
    if (!a || !a->Map || !karte) return;
    if (P.seite) Blit_Bild(P.seite, KALENDER_X, KALENDER_Y, KALENDER_BR, KALENDER_HO, a, KALENDER_X, KALENDER_Y);
    // a frame round every month block
    for (int m = 0; m < MONATE; m++) {
        const int x = KALENDER_X + (m % 4) * KALENDER_MONAT_BR, y = KALENDER_Y + ZELLE_OBEN + (m / 4) * KALENDER_MONAT_HO;
        Draw_Frame(a, x, y, x + KALENDER_MONAT_BR - 3, y + KALENDER_MONAT_HO - 6, 0x8410);
    }
    Zellen_Malen(a, karte, 0, 0);
    Status_Malen(a, P.status.c_str(), 0, 0);
    if (Screen_Bild.Map)
        Blit_Bild(a, KALENDER_X, KALENDER_Y, KALENDER_BR, KALENDER_HO, &Screen_Bild, KALENDER_X, KALENDER_Y);
}

void Draw_Kalender_Statuszeile(const char* text)
{
    P.status = text ? text : "";
    // the composed panel keeps the line as well, so an overlay drawn later shows it
    if (P.arbeit) Status_Malen(P.arbeit, P.status.c_str(), 0, 0);
    if (Screen_Bild.Map) Status_Malen(&Screen_Bild, P.status.c_str(), 0, 0);
}

int Handle_Kalender_Tag(Bild* seite, int modus, int gewaehlt, const uint8_t* monatslaengen, int spalte_1_juli,
                        const uint8_t* karte, int* klick)
{
    (void)seite;
    (void)monatslaengen;
    (void)spalte_1_juli;
    // A day put up by Kalender_Zeiger bypasses the pointer and the mode's rules altogether.
    if (P.zeiger_tag != -1 || P.zeiger_klick) {
        if (klick) *klick = P.zeiger_klick;
        return P.zeiger_tag;
    }
    if (klick) *klick = 0;
    const int zeiger = Tag_Unter_Zeiger();
    int d = zeiger;
    if (d >= 0 && karte) {
        if (modus == 2 && gewaehlt >= 0) {
            if (karte[d] != 2 && d != gewaehlt) d = -1;
            // Redraws only when the pointer reaches another day; a day that is not admitted has d
            // at -1, which shows the panel without an arrow.
            if (zeiger != P.gezeigt) {
                P.gezeigt = zeiger;
                Ueberlagern(nullptr, gewaehlt, d);
            }
        } else if (modus == 3 && gewaehlt < 0) {
            if (karte[d] != 2) d = -1;
        } else if (modus == 3 && d >= gewaehlt) {
            // The run stops before the first day that is not bookable or at the season's end.
            // Chosen day 10, pointer on 15, days 11 and 12 bookable but 13 not: the answer is 12.
            int ende = gewaehlt;
            while (ende < d && ende + 1 < P.tage && karte[ende + 1] == 2) ende++;
            d = ende;
            if (ende != P.lauf_bis) {
                P.lauf_von = gewaehlt;
                P.lauf_bis = ende;
                Ueberlagern(karte, -1, -1);
            }
        }
    }
    if (d >= 0 && klick && Get_Maus_Buttons() == 1) *klick = 1;
    return d;
}

void Close_Kalender_Seite()
{
    P.seite = nullptr;
    P.arbeit = nullptr;
    P.lauf_von = P.lauf_bis = -1;
    P.gezeigt = -2;
}

const std::string& Kalender_Statuszeile() { return P.status; }
int Kalender_Wochentag() { return P.wochentag; }

void Kalender_Zeiger(int tag, int klick)
{
    P.zeiger_tag = tag;
    P.zeiger_klick = klick;
}

void Kalender_Seite_Reset() { P = Panel{}; }
