/*
 * Shows one club on a modal full screen and lets the buttons switch between home, away and overall
 * figures. Show_Vereinsinfo puts the work picture's pixels into a temporary file, draws over it,
 * waits for clicks and reads the pixels back. Draw_Vereinsinfo composes a view: it first
 * recalculates the league table for that view, because the text lines take their figures from the
 * shared Tabelle_Zaehler. The place and goals lines therefore need a fitting table run before
 * them. The view number 1 to 3 is the button's index plus one throughout.
 */
#include "screens/squad/vereinsinfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "business/spielstaerke.h"
#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/squad/info.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/spieler_icons.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/gegner_bilanz.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/platzkurve.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"

namespace {

// A 640 x 480 picture at two bytes a pixel, 614400 bytes; writing and reading back "verein.tmp"
// must use the same size.
constexpr int SCREEN_BYTES = 640 * 480 * 2;
constexpr uint16_t WEISS = 0xFFFF;
constexpr uint16_t GELB = 0xFFE0;
constexpr int TEXT_X = 332, ZEILE = 10;
// Numbers for Get_Text. Several are bases to which the view (1 to 3) or a row is added, and
// TEXT_BILANZ_TITEL is indexed by the view, so its entry 0 is a filler.
constexpr int TEXT_SERIE = 297, TEXT_ANSICHT = 303, TEXT_BILANZ_TITEL[4] = {0, 307, 312, 309};
constexpr int TEXT_SIEGE = 308, TEXT_REMIS = 310, TEXT_NIEDERLAGEN = 311, TEXT_QUOTE = 314;
constexpr int TEXT_SERIEN = 315, TEXT_SPIELE = 316, TEXT_KEINE_SERIEN = 317, TEXT_HEIM = 318, TEXT_AUSWAERTS = 319;
constexpr int TEXT_GEGEN = 320, TEXT_BILANZ_HEIM = 321, TEXT_BILANZ_TRENNER = 322, TEXT_BILANZ_AUSWAERTS = 323;
constexpr int TEXT_REKORD = 270, TEXT_REKORD_GESAMT = 286;
constexpr int TEXT_KEINE_DATEN_1 = 712, TEXT_KEINE_DATEN_2 = 713, TEXT_PLATZ = 714;
// Marks a result slot without a game. It has to be tested before a byte is split, or it would read
// as 15:15.
constexpr int BILANZ_KEIN = 255;
constexpr int WASSERZEICHEN_STUFE = 4;

// The first three must stay in the order of the views, since view = index + 1.
enum { K_HEIM = 0, K_AUSWAERTS = 1, K_GESAMT = 2, K_ZURUECK = 3, K_ANZAHL = 4 };
// The selection is kept after the screen closes, so the next club opens in the view last used. The
// literal of the last button is split because "\x81c" would be read as one longer hex escape.
TextButton knoepfe[K_ANZAHL] = {
    {"Heim", 178, 380, 1, 1, 0, 0},
    {"Ausw\x84rts", 276, 380, 1, 0, 0, 0},
    {"Gesamt", 374, 380, 1, 0, 0, 0},
    {"Zur\x81" "ck", 276, 425, 1, 0, 0, 0},
};

bool Arbeit_Da() { return Arbeits_Bild && Arbeits_Bild->Map && Arbeits_Bild->Map->Pixel; }

// Gives the view 1 to 3 as long as one view button is selected. With none it gives 0, which
// Draw_Vereinsinfo raises to 1.
int Modus_Von_Knoepfen()
{
    return knoepfe[K_HEIM].Gewaehlt * 1 + knoepfe[K_AUSWAERTS].Gewaehlt * 2 + knoepfe[K_GESAMT].Gewaehlt * 3;
}

// The head-to-head record of the current manager's club against the club:
// null when there is none to show.
const uint8_t* Bilanz(int verein)
{
    const int m = Manager_Aktuell;
    // The index is checked before Manager and the record table are read with it; callers may rely
    // on a valid Manager_Aktuell once the result is not null.
    if (m >= Manager_Anzahl || m >= MANAGER_MENSCHEN) return nullptr;
    if (verein < 0 || verein >= GEGNER_BILANZ_VEREINE || verein == Manager[m].Verein) return nullptr;
    return Gegner_Bilanz_Tabelle[m][verein];
}

// Turns five result bytes into a list, the first number in the high four bits: 0x21, 255, 0x00
// become "2:1,0:0". Five empty slots give an empty string.
std::string Ergebnisse(const uint8_t* b)
{
    std::string t;
    for (int i = 0; i < 5; i++) {
        if (b[i] == BILANZ_KEIN) continue;
        if (!t.empty()) t += ",";
        t += std::to_string(b[i] >> 4) + ":" + std::to_string(b[i] & 15);
    }
    return t;
}

// How much a stored record says: the margin of a result, else the count.
int Rekord_Gewicht(int slot, int byte)
{
    const int oben = byte >> 4, unten = byte & 15;
    // Within each group of four, slots 0 and 1 hold results and slots 2 and 3 hold counts. A
    // result 0x52 weighs 3; a count sits in one half of its byte, so 0x07 weighs 7 and 0x30 weighs
    // 3.
    if (slot % 4 < 2) return std::abs(oben - unten);
    return oben ? oben : unten;
}

// Writes the text column from the top down. Each line moves y on by ZEILE, and blocks add half a
// line as a gap, so leaving a block out closes up the column.
struct Schreiber {
    Bild* b;
    int y = 89;
    void zeile(const std::string& t, uint16_t farbe = WEISS)
    {
        Draw_Text(b, t.c_str(), TEXT_X, y, farbe);
        y += ZEILE;
    }
};

void Text_Block(Bild* b, int verein, int modus)
{
    Schreiber s{b};
    const std::string ansicht = Get_Text(TEXT_ANSICHT + modus);
    const int liga = Get_Liga_Von_Verein(verein);
    // The club's row in the counters is its distance from the first club of its league: club 20 in
    // a league starting at 18 has slot 2. Without a league it is -1 and the table lines are left
    // out.
    const int slot = liga < LIGEN ? verein - Liga_Status.Erster_Verein[liga] : -1;
    if (slot >= 0 && slot < TABELLE_TEAMS) {
        s.zeile(Vereinsinfo_Platz_Zeile(verein));
        s.zeile(Get_Text(TEXT_BILANZ_TITEL[modus]), GELB);
        const int spiele = Tabelle_Spiele(Tabelle_Zaehler.Spiele[slot]);
        const int siege = Tabelle_Zaehler.Siege[slot], niederlagen = Tabelle_Zaehler.Niederlagen[slot];
        // Draws are what remains of the games: 10 games, 6 won and 3 lost leave 1. The floor at 0
        // keeps a negative number off the screen should the counters not fit together.
        s.zeile(std::to_string(siege) + Get_Text(TEXT_SIEGE) + "  " +
                std::to_string(std::max(0, spiele - siege - niederlagen)) + Get_Text(TEXT_REMIS) + "  " +
                std::to_string(niederlagen) + Get_Text(TEXT_NIEDERLAGEN));
        s.zeile(Vereinsinfo_Quote_Zeile(verein, modus));
    }

    // the series of the view's column
    if (const uint8_t* h = Get_Vereins_Historie(verein)) {
        s.y += ZEILE / 2;
        s.zeile(Get_Text(TEXT_SERIEN) + ansicht, GELB);
        // The history keeps three columns per kind of series: 0 overall, 1 home, 2 away. The
        // overall view is number 3 and has to be mapped to column 0.
        const int spalte = modus == VEREINSINFO_GESAMT ? 0 : modus;
        int n = 0;
        // At most three of the seven kinds are shown, the earlier ones first. For j = 2 in the
        // away view the byte read is VH_SERIEN + 8.
        for (int j = 0; j < 7 && n < 3; j++) {
            const int zahl = h[VH_SERIEN + 3 * j + spalte];
            // A run of a single game does not count as a series.
            if (zahl <= 1) continue;
            s.zeile(std::to_string(zahl) + Get_Text(TEXT_SPIELE) + ansicht + Get_Text(TEXT_SERIE + j));
            n++;
        }
        if (!n) s.zeile(Get_Text(TEXT_KEINE_SERIEN));
    }

    // the own club's results against this one
    if (Bilanz(verein)) {
        s.y += ZEILE / 2;
        std::string t = Get_Text(TEXT_GEGEN);
        Get_Vereinsname(t, Manager[Manager_Aktuell].Verein);
        s.zeile(t, GELB);
        std::string zeilen[2];
        Get_Vereinsinfo_Bilanz(zeilen[0], verein);
        // The block comes as one text and is cut in front of the away label, giving a home line
        // and an away line. The tail must be copied before the string is shortened.
        const size_t trenner = zeilen[0].find(Get_Text(TEXT_BILANZ_AUSWAERTS));
        if (trenner != std::string::npos) {
            zeilen[1] = zeilen[0].substr(trenner);
            zeilen[0].resize(trenner);
        }
        for (const std::string& z : zeilen)
            if (!z.empty()) s.zeile(z);
    }

    // the records
    if (Get_Vereins_Historie(verein)) {
        s.y += ZEILE / 2;
        // Record slots 0 to 3 are home and 4 to 7 are away, in the same order of kinds, so j and 4
        // + j belong together.
        for (int j = 0; j < 4; j++) {
            std::string wert;
            if (modus == VEREINSINFO_HEIM) {
                s.zeile(Get_Text(TEXT_REKORD + j), GELB);
                Get_Rekord_Text(verein, j, wert);
            } else if (modus == VEREINSINFO_AUSWAERTS) {
                s.zeile(Get_Text(TEXT_REKORD + 4 + j), GELB);
                Get_Rekord_Text(verein, 4 + j, wert);
            } else {
                s.zeile(Get_Text(TEXT_REKORD_GESAMT + 4 + j), GELB);
                std::string heim, auswaerts;
                const int bh = Get_Rekord_Text(verein, j, heim), ba = Get_Rekord_Text(verein, 4 + j, auswaerts);
                // The overall view shows the weightier of the two records and says where it was
                // set. A home 5:1 (margin 4) beats an away 0:3 (margin 3); on equal weight the
                // home one is shown.
                const bool h_besser = Rekord_Gewicht(j, bh) >= Rekord_Gewicht(4 + j, ba);
                wert = h_besser ? heim + " " + Get_Text(TEXT_HEIM) : auswaerts + " " + Get_Text(TEXT_AUSWAERTS);
            }
            s.zeile(wert);
        }
    }
}

// The large crest laid faintly into the picture, so that the texts and bars
// over it stay readable.
void Wappen_Wasserzeichen(Bild* b, int verein, int x, int y)
{
    int32_t flagge = 0;
    const int32_t n = Get_Wappen_Nummer(verein, &flagge);
    // The loop below writes 16-bit pixels directly, so other depths are left out, and so are clubs
    // whose number comes back marked as a flag.
    if (flagge || b->Map->Tiefe != 16) return;
    Bild* w = Load_Wappen_Gross(n, 16);
    if (!w) return;
    const auto* q = reinterpret_cast<const uint16_t*>(w->Map->Pixel);
    auto* z = reinterpret_cast<uint16_t*>(b->Map->Pixel);
    for (int j = 0; j < WAPPEN_GROSS && y + j < b->Map->Ho; j++)
        for (int i = 0; i < WAPPEN_GROSS && x + i < b->Map->Br; i++) {
            const uint16_t c = q[j * w->Map->Br + i];
            // Colour 0 is the transparent part of the crest. The loop conditions hold the right
            // and lower edges, and this line the left and upper ones.
            if (!c || x + i < 0 || y + j < 0) continue;
            uint16_t& d = z[(y + j) * b->Map->Br + x + i];
            d = Mix_Color_565(WASSERZEICHEN_STUFE, c, d);
        }
    // The crest was loaded for this call and is given back here.
    Free_Bild(w);
}

}  // namespace

// Each result adds +1, 0 or -1 whatever its margin: 4:0, 1:1 and 0:1 sum to 0. A single part lies
// within -5 to 5, the overall view within -10 to 10.
int Calc_Vereinsinfo_Tendenz(int verein, int modus)
{
    const uint8_t* b = Bilanz(verein);
    if (!b) return 0;
    int summe = 0;
    // bytes 5-9 the "Heim" part, 0-4 the "Auswärts" part
    for (int i = 0; i < 10; i++) {
        const bool heim = i >= 5;
        if (b[i] == BILANZ_KEIN) continue;
        if (modus == VEREINSINFO_HEIM && !heim) continue;
        if (modus == VEREINSINFO_AUSWAERTS && heim) continue;
        const int oben = b[i] >> 4, unten = b[i] & 15;
        summe += oben > unten ? 1 : oben < unten ? -1 : 0;
    }
    return summe;
}

// The division cuts towards zero, so -1, 0 and 1 all give the middle hand 2. A sum of 3 gives 3,
// and from 4 up or -4 down the outer hands 4 and 0 are reached.
int Get_Vereinsinfo_Hand(int summe) { return 2 + std::clamp(summe / 2, -2, 2); }

// Appends to the text and leaves it untouched when there is no record. Text_Block searches for the
// away label in it, so that label has to stay in front of the away results.
void Get_Vereinsinfo_Bilanz(std::string& text, int verein)
{
    const uint8_t* b = Bilanz(verein);
    if (!b) return;
    text += Get_Text(TEXT_BILANZ_HEIM);
    text += Ergebnisse(b + 5);
    text += Get_Text(TEXT_BILANZ_TRENNER);
    text += Get_Text(TEXT_BILANZ_AUSWAERTS);
    text += Ergebnisse(b);
}

void Draw_Vereinsinfo(int verein, int modus)
{
    Protokoll("Draw_Vereinsinfo");
    Spinfo_Hintergrund("spinfo3.all", 41);
    Bild* b = Arbeits_Bild;
    if (!Arbeit_Da() || verein < 0 || verein >= VEREINE_ANZAHL) return;
    // Keeps the view usable as an index into the tables below.
    modus = std::clamp(modus, 1, 3);
    const int liga = Get_Liga_Von_Verein(verein);
    if (liga < LIGEN) {
        static const int TABELLE[4] = {0, TABELLE_NUR_HEIM, TABELLE_NUR_AUSWAERTS, TABELLE_GESAMT};
        // Has to run before Text_Block, which reads place, games, wins and losses from the
        // counters.
        Calc_Tabelle(liga, 0, Liga_Status.Runden_Gespielt[liga], TABELLE[modus], 1);
    }
    if (Helv08) Set_Font(b, Helv08, 0, 1);
    // Clubs from ERSTER_POKAL_VEREIN on get the two "no data" lines instead of crest, strengths,
    // curve and text block.
    if (verein < ERSTER_POKAL_VEREIN) {
        std::string name;
        Get_Vereinsname(name, verein);
        Spinfo_Kopf(b, verein, name.c_str());
        Wappen_Wasserzeichen(b, verein, 148, 80);
        // the strengths of all positions behind their letters
        std::string staerken;
        const int zahl = Get_Vereinsname_Liga(staerken, verein, 255, 3);
        // The letter K is written by the tag string below, so a leading "K " is taken off to avoid
        // showing it twice.
        if (staerken.rfind("K ", 0) == 0) staerken.erase(0, 2);
        const std::string t = "@TL0108K:" + staerken + "@TL0268}:" + std::to_string(zahl);
        Draw_Text_Tags(b, t.c_str(), 0, 228, WEISS, nullptr);
        Draw_Platzkurve(b, 155, 338, verein);
        int32_t werte[KADER_GRUPPEN] = {};
        // The bars are loaded just for the squad analysis and freed right after it.
        Load_Balken(0);
        Calc_Kader_Analyse(b, 100, 200, verein, 1, werte, 1, 20);
        Free_Balken();
        // Set again so that the text block does not depend on the font left by the drawing calls
        // before it.
        if (Helv08) Set_Font(b, Helv08, 0, 1);
        Text_Block(b, verein, modus);
    } else {
        Draw_Text(b, Get_Text(TEXT_KEINE_DATEN_1), TEXT_X, 110, WEISS);
        Draw_Text(b, Get_Text(TEXT_KEINE_DATEN_2), TEXT_X, 110 + ZEILE, WEISS);
    }
    // Without a head-to-head record the sum is 0 and the middle hand appears.
    Draw_Hand(Get_Vereinsinfo_Hand(Calc_Vereinsinfo_Tendenz(verein, modus)), b, 214, 80);
    Draw_TextButtons(b, knoepfe, K_ANZAHL);
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(b, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
}

void Show_Vereinsinfo(int verein)
{
    // a club-less player's "club" (or any number past the clubs) has nothing
    // to show: no window opens that only a right click would close
    if (verein < 0 || verein >= VEREINE_ANZAHL) return;
    // Remembered, because the file may be read back only if it was written by this call.
    const bool arbeit = Arbeit_Da();
    if (arbeit) Block_Schreiben("verein.tmp", Arbeits_Bild->Map->Pixel, SCREEN_BYTES);
    // a crest turning in slot 0 would draw frames of the page under the view
    const Anim_Slot_Pause wappen(0);
    Draw_Vereinsinfo(verein, Modus_Von_Knoepfen());
    // a right press anywhere leaves the view (the buttons take the left ones)
    Maus_Klicks klicks;
    klicks.Start();
    // Without a screen the view is drawn once and the loop is not entered.
    for (bool weiter = Screen_Da(); weiter && !Modal_Abfragen();) {
        if (klicks.Zurueck()) break;
        const int k = Handle_TextButtons_Hover(Arbeits_Bild, knoepfe, K_ANZAHL, 0, 0);
        if (k < 0) continue;
        if (k == K_ZURUECK) break;
        // A click on the view already shown would only repeat the same drawing.
        if (knoepfe[k].Gewaehlt && Modus_Von_Knoepfen() == k + 1) continue;
        // Sets all three flags, so one view stays selected and Modus_Von_Knoepfen keeps its
        // meaning.
        for (int i = K_HEIM; i <= K_GESAMT; i++) knoepfe[i].Gewaehlt = uint8_t(i == k);
        Draw_Vereinsinfo(verein, k + 1);
    }
    // Waits for the release, so that the press that closed the view does not act on the page
    // underneath.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    if (!arbeit) return;
    Block_Lesen("verein.tmp", Arbeits_Bild->Map->Pixel, SCREEN_BYTES);
    // the screen under the view comes back whole, not only where its
    // caller redraws
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
}

void Vereinsinfo_Reset()
{
    for (int i = K_HEIM; i <= K_GESAMT; i++) knoepfe[i].Gewaehlt = uint8_t(i == K_HEIM);
}

std::string Vereinsinfo_Platz_Zeile(int verein)
{
    const int liga = Get_Liga_Von_Verein(verein);
    const int slot = liga < LIGEN ? verein - Liga_Status.Erster_Verein[liga] : -1;
    if (slot < 0 || slot >= TABELLE_TEAMS) return "";
    // The place is stored from 0: a stored 3 is shown as 4. It is the place from the latest table
    // run, for whichever games that run counted.
    std::string t = std::to_string(Tabelle_Platz(Tabelle_Zaehler.Spiele[slot]) + 1) + Get_Text(TEXT_PLATZ);
    // "Platz in der" wants a league: a foreign one is named with its country,
    // not by the country alone
    const uint8_t schalter = Liganame_Schalter;
    // The switch is shared with other users of Get_Liganame, so its former value is put back right
    // after the call.
    Liganame_Schalter = 1;
    Get_Liganame(t, liga);
    Liganame_Schalter = schalter;
    return t;
}

// The view chooses only the wording here; it is not handed to the calls for the figures, so the
// table must already have been calculated for the same view.
std::string Vereinsinfo_Quote_Zeile(int verein, int modus)
{
    // scored and conceded a game apart: "1.4:0.8" reads as three numbers
    std::string t = Get_Text(TEXT_QUOTE) + std::string(Get_Text(TEXT_ANSICHT + modus)) + ": ";
    Get_Statistik_Quote_Text(t, verein, 0);
    t += " : ";
    Get_Statistik_Quote_Text(t, verein, 1);
    return t;
}
