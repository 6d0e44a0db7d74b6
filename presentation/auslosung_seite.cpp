/*
 * Runs a cup draw on the screen and in speech. Show_Auslosung loads the background, plays the
 * introduction and hands over to the pairing loop or the list loop, which reveal one more club per
 * pass: redraw the table, wait, build a speech line, play it. The line travels through the global
 * Sprach_Puffer, whose first buffer is lent only for the length of the draw. The waits and both
 * loops share one right-press flag, so an early press still counts when the entry shown is
 * finished.
 */
#include "presentation/auslosung_seite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "media/sound.h"
#include "presentation/saisonende_seite.h"
#include "presentation/sprachsamples.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/panel_effekt.h"
#include "ui/textvorlage.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

// clang-format off
const char* const Auslosung_Texte[AUSLOSUNG_TEXTE] = {
    "D %a D %b", "D %a D %b", "D %a D %b", "D %a D %b",              // 1-4: the direct script's rows
    "D %a", "D %a", "D %a", "D %a",                                  // 5-8
    "%a D %b", "%a D %b", "%a D %b", "%a D %b", "%a D %b", "%a D %b",  // 9-14: pairing introductions
    "%b D %a D", "%b D %a", "%b D %a D", "%b D %a D", "%b D %a",     // 15-19
    "D %a", "D %b", "D", "D", "D %b D", "D %b D", "D %b",             // 20-26: comments
    "D", "D", "D %b D", "D", "D",                                    // 27-31
    "%a", "%b",                                                      // 32, 33: a single club
};
// clang-format on

namespace {

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 340;
constexpr uint16_t TEXTFARBE = 0x0821;
constexpr int MAUS_RECHTS = 2;
constexpr int OPTION_ZEILE = 8;
// Row 5 puts the band at 60 * 5 + 20 = 320, directly below the fifth table row (260 to 319); its
// 16 pixels still fit the panel height of 340.
constexpr int BAND_ZEILE = 5;

// The presentation's presses, from its one reader: any press cuts the
// introduction short; a right press, whenever it was made, ends the
// presentation after the entry shown. The waits for a release between the
// announcements spend the presses made before them, so the reader is read
// before each of them.
Maus_Klicks Seiten_Klicks;
bool Rechts_Gedrueckt = false;

// Takes the presses made since the last look; whether one came.
bool Druck_Gekommen()
{
    // Empties the reader instead of stopping at the first press, so a right press queued behind a
    // left one is noticed too.
    bool neu = false;
    Maus_Klick k;
    while (Seiten_Klicks.Naechster(&k)) {
        neu = true;
        if (k.Taste == MAUS_RECHTS) Rechts_Gedrueckt = true;
    }
    return neu;
}

bool Nur_Rechts()
{
    Druck_Gekommen();
    return Rechts_Gedrueckt;
}

// The wait for the release after an announcement: a press made while it
// was spoken is looked at first.
void Loslassen_Warten()
{
    Druck_Gekommen();
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

// The league class of a club for the announcer: 0 top league, 1 second, 2
// the Regionalligen, 3 Oberliga, 4 and above the others.
int Klasse(int verein)
{
    // Leagues 2 and 3 fold into class 2 and the higher ones move down by one: league 4 becomes 3,
    // league 5 becomes 4.
    const int l = Get_Liga_Von_Verein(verein);
    return l > 2 ? l - 1 : l;
}

int Sprachnummer(int verein)
{
    return Vereins_Sprachnummer && verein >= 0 && verein < VEREINE_ANZAHL ? Vereins_Sprachnummer[verein] : 0;
}

// The spoken part of one presentation: the line, speech buffer 0 and the
// clubs %a and %b name.
struct Sprecher {
    // Both buffers hold AUSLOSUNG_PUFFER bytes and belong to Show_Auslosung, which allocates and
    // frees them.
    char* zeile = nullptr;
    char* puffer = nullptr;
    Vorlage_Personen personen;

    void neu()
    {
        Sprach_Puffer.Index = 0;
        std::snprintf(puffer, AUSLOSUNG_PUFFER, "L ");
    }
    // Template n with row n - 1 appended to the buffer; an append that would
    // not fit the buffer is dropped as a whole.
    void vorlage(int n)
    {
        // The expansion is pointed at a local piece so that its length can be checked first; the
        // global pointer must go back before the piece goes out of scope.
        char teil[AUSLOSUNG_PUFFER] = "";
        Sprach_Puffer.Puffer[0] = teil;
        Sprach_Puffer.Index = 0;
        Sprach_Puffer.Zeile = n - 1;
        Sprach_Puffer.Segment = -1;
        Expand_Textbaustein(Auslosung_Texte[n - 1], zeile, AUSLOSUNG_PUFFER, nullptr, 0, &personen);
        Sprach_Puffer.Puffer[0] = puffer;
        // The strict comparison keeps room for the closing zero: 150 characters plus 49 fit, 150
        // plus 50 are dropped.
        if (std::strlen(puffer) + std::strlen(teil) < AUSLOSUNG_PUFFER) std::strcat(puffer, teil);
    }
    void sprechen()
    {
        Play_Sprachsamples(puffer);
        Loslassen_Warten();
    }
};

// Waits up to five times the presentation delay; the right button alone ends it.
void Warten()
{
    // The flag is checked before each wait, so a right press made earlier skips all five.
    for (int i = 0; i < 5 && !Nur_Rechts(); i++) Wait_Option(OPTION_ZEILE);
}

// The spoken introduction: a greeting, the competition, the round, perhaps a
// closing phrase, played as one chain until it ends or a key or button.
void Einleitung(int wettbewerb, int modus, int runde_nr)
{
    // One random number shapes the greeting: its sample is b + 32, a round sample follows only for
    // b below 5, a closing part only for 3, 5 or 6. With b = 3 and round 2 of a pairing draw the
    // chain is g35z1, the competition's sample, g57z1 and g35z2.
    const int b = Get_Zufall_Spiel(0, 6);
    int nummern[4], n = 0;
    nummern[n++] = b + 32;
    nummern[n++] = Auslosung_Intro_Sample(wettbewerb);
    if (runde_nr != 0 && b < 5) nummern[n++] = runde_nr + (modus == AUSLOSUNG_LISTE ? 48 : 55);
    int32_t slots[5];
    int k = 0;
    for (int i = 0; i < n; i++) {
        char name[20];
        std::snprintf(name, sizeof name, "g%dz1.wav", nummern[i]);
        const int s = Preload_Sample(Make_Path(name, DIR_KOMMENT));
        if (s >= 0)
            slots[k++] = s;
        else
            Sprache_Fehlt(name);
    }
    if (b == 3 || b == 5 || b == 6) {
        char name[20];
        std::snprintf(name, sizeof name, "g%dz2.wav", b + 32);
        const int s = Preload_Sample(Make_Path(name, DIR_KOMMENT));
        if (s >= 0) slots[k++] = s;
    }
    if (k > 0 && Play_Sample_Chain(k, slots, 0, -1, -1) >= 0) {
        while (Get_Sample_Status(SAMPLE_KETTE) == 3 && !Taste_Bereit() && !Druck_Gekommen()) Wait_Ticks(1);
        if (Taste_Bereit()) Taste_Lesen();
        // Stopped before the slots are freed, since after a key or a press the chain may still be
        // playing from them.
        Stop_Sample_Chain();
    }
    for (int i = 0; i < k; i++) Free_Sample(slots[i]);
}

// The comment that may follow a pairing: by the strengths and classes of the
// two clubs, -1 for none.
int Kommentar(int S1, int S2, int L1, int L2)
{
    // Each test that succeeds overwrites m, so the last one wins and the order of the tests is
    // their priority. Apart from the first, the strength limits are one-sided: S2 < S1 + 10 also
    // holds when the home club is far stronger. With S1 = 70 and S2 = 77 the first and fourth
    // tests fail, so the first four can only give 20, 30 or -1.
    auto einer_von_drei = [] { return Get_Zufall(0, 2) == 0; };
    int m = -1;
    if (std::abs(S1 - S2) <= 3 && einer_von_drei()) {
        static const int W[3] = {22, 23, 31};
        m = W[Get_Zufall(0, 2)];
    }
    if (S2 < S1 + 10 && einer_von_drei()) m = 20;
    if (S2 < S1 + 20 && einer_von_drei()) m = 30;
    if (S2 < S1 + 5 && einer_von_drei()) {
        static const int W[4] = {21, 24, 25, 26};
        m = W[Get_Zufall(0, 3)];
    }
    if (L1 == 0 && L2 == 0 && S1 + S2 > 160 && Get_Zufall(0, 1) == 1) m = Get_Zufall(27, 28);
    // Meant for a home club of a lower class that is at most 15 points weaker: 60 against 75
    // qualifies, 60 against 76 does not.
    if (L1 > L2 && S1 + 15 >= S2 && Get_Zufall(0, 1) == 0) m = 29;
    return m;
}

// Even places bring in the home club, odd places complete the pairing. The list is written to, so
// a pairing turned round here stays so for the caller.
void Paarungen(Sprecher& sp, Wettbewerb_Runde* runde, const char* name, uint16_t* vereine, int anzahl)
{
    // With the flag a pairing is introduced as a whole once its second club is out; without it, or
    // with a null stage, each club is named by itself.
    const bool verlaengerung = runde && (runde->Flags & RUNDE_VERLAENGERUNG);
    for (int i = 0; i < anzahl; i++) {
        sp.zeile[0] = 0;
        sp.neu();
        // The window holds at most five pairings and must start at an even place, hence the
        // cleared low bit: for i = 9 it begins at 0, for i = 10 and 11 at 2.
        Draw_Auslosung_Tabelle(runde, name, BAND_ZEILE, vereine, AUSLOSUNG_PAARUNGEN, std::max(0, i - 8) & ~1, i);
        Warten();
        int heim = -1, gast = -1, L1 = 0, L2 = 0;
        int16_t S1 = 0, S2 = 0;
        const bool ungerade = i % 2 == 1;
        if (ungerade) {
            heim = vereine[i - 1];
            gast = vereine[i];
            L1 = Klasse(heim);
            L2 = Klasse(gast);
            // a top or second league club does not play at home against a lower one
            if (L2 > 1 && L1 < 2) {
                std::swap(heim, gast);
                std::swap(vereine[i - 1], vereine[i]);
                // The classes change sides with the clubs because the introduction and the comment
                // use them per side.
                std::swap(L1, L2);
            }
            uint8_t n = 0;
            // Without the loaded tables both strengths stay 0, and the comment treats the clubs as
            // equally strong.
            if (Vereins_Flags && Kader_Tabelle) {
                Calc_Team_Staerke(heim, 511, &S1, &n);
                Calc_Team_Staerke(gast, 511, &S2, &n);
            }
        }
        // An open first place silences the whole draw. The second test drops national teams and
        // open places alike, since 4095 also lies above 357.
        const bool sprechen = vereine[0] != AUSLOSUNG_OFFEN && vereine[i] < AUSLOSUNG_NATIONAL;
        if (sprechen && !verlaengerung) {
            sp.personen.verein[0] = sp.personen.verein[1] = vereine[i];
            sp.vorlage(32 + i % 2);
            sp.sprechen();
        } else if (sprechen && ungerade) {
            sp.personen.verein[0] = heim;
            sp.personen.verein[1] = gast;
            const int k = Get_Zufall(9, 19);
            if (L1 >= 4 || L2 >= 4 || Get_Zufall_Spiel(0, 2) != 0) {
                sp.vorlage(k);
            } else {
                // This line replaces the buffer, so it brings its own leading L. For home class 1
                // and away class 2 the T numbers are 6 and 3, or 2 and 3 when h is 0.
                const int h = Get_Zufall_Spiel(0, 2);
                std::snprintf(sp.puffer, AUSLOSUNG_PUFFER, "L T%04dX0001 E%04d T%04dX0002 E%04d ",
                              h != 0 ? L1 + 5 : L1 + 1, Sprachnummer(heim), L2 + 1, Sprachnummer(gast));
            }
            sp.sprechen();
        }
        if (sprechen && ungerade) {
            sp.neu();
            const int m = Kommentar(S1, S2, L1, L2);
            if (m != -1 && Get_Zufall(0, 1) == 1) {
                // the comment is about the pairing, also when a single club was announced
                sp.personen.verein[0] = heim;
                sp.personen.verein[1] = gast;
                sp.vorlage(m);
                sp.sprechen();
            }
        }
        // Checked at the end of the pass, so the entry on the screen is still dealt with before
        // the draw stops.
        if (Nur_Rechts()) break;
    }
}

void Liste(Sprecher& sp, Wettbewerb_Runde* runde, const char* name, const uint16_t* vereine, int anzahl)
{
    sp.zeile[0] = 0;
    sp.neu();
    for (int j = 0; j < anzahl; j++) {
        // At most five rows are shown: for j = 6 the window runs from 2 to 6.
        Draw_Auslosung_Tabelle(runde, name, BAND_ZEILE, vereine, AUSLOSUNG_LISTE, std::max(0, j - 4), j);
        Warten();
        sp.personen.verein[0] = sp.personen.verein[1] = vereine[j];
        if (vereine[j] < AUSLOSUNG_NATIONAL) {
            sp.vorlage(32);
            Play_Sprachsamples(sp.puffer);
        }
        Loslassen_Warten();
        if (Nur_Rechts()) break;
    }
}

}  // namespace

const char* Auslosung_Liga_Kuerzel(int liga)
{
    static const char* const K[9] = {"KL", "2", "RL", "RL", "OL", "E", "I", "F", "S"};
    return liga >= 0 && liga < 9 ? K[liga] : "";
}

int Auslosung_Bild_Nummer(int wettbewerb)
{
    // Competitions 4 and 5, 6 and 7, and 8 to 13 share a picture.
    static const int N[15] = {2, 3, 4, 5, 6, 6, 7, 7, 8, 8, 8, 8, 8, 8, 9};
    return N[wettbewerb >= 0 && wettbewerb < 15 ? wettbewerb : 0];
}

int Auslosung_Intro_Sample(int wettbewerb)
{
    static const int C[15] = {39, 42, 43, 44, 40, 41, 47, 46, 38, 38, 38, 38, 38, 38, 48};
    return C[wettbewerb >= 0 && wettbewerb < 15 ? wettbewerb : 0];
}

void Show_Auslosung(Wettbewerb_Runde* runde, const char* name, int wettbewerb, int modus, int runde_nr,
                    uint16_t* vereine, int anzahl)
{
    if (!vereine || anzahl <= 0) return;
    char* zeile = static_cast<char*>(Mem_Alloc(AUSLOSUNG_PUFFER));
    if (!zeile) return;
    Protokoll("Show_Auslosung");
    Schirm_Gezeigt("Auslosung");
    Maus_Seite_Von_Selbst();
    Seiten_Klicks.Start();
    Rechts_Gedrueckt = false;
    // the competition's background on the screen and in the work picture (one
    // of our own while the draw runs when there is none)
    const bool schirm = Grafik_An && Screen_Bild.Map && Global_Rasen_Bild;
    // Set only when this call creates the work picture, so that one which existed before is not
    // freed at the end.
    bool eigene_arbeit = false;
    std::optional<Grund_Merker> grund;
    if (schirm) {
        grund.emplace();
        char datei[20];
        std::snprintf(datei, sizeof datei, "teiln_%d.all", Auslosung_Bild_Nummer(wettbewerb));
        Load_All_Into(Global_Rasen_Bild, Make_Path(datei, DIR_GRAFIK));
        if (!Arbeits_Bild && Global_Rasen_Bild->Map) {
            Arbeits_Bild = Alloc_Bild(640, 480, Global_Rasen_Bild->Map->Tiefe);
            eigene_arbeit = Arbeits_Bild != nullptr;
        }
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        if (Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    }
    // Speech does not depend on the screen, so this also runs without graphics. A right press made
    // here stays in the flag: the first entry still appears, without its wait, and then the draw
    // ends.
    Einleitung(wettbewerb, modus, runde_nr);
    Wait_Option(OPTION_ZEILE);

    Sprecher sp;
    sp.zeile = zeile;
    sp.puffer = static_cast<char*>(Mem_Alloc(AUSLOSUNG_PUFFER));
    // If this allocation fails the draw is skipped, but the steps below still release the
    // background and the line.
    if (sp.puffer) {
        sp.puffer[0] = 0;
        Sprach_Puffer.Puffer[0] = sp.puffer;
        Sprach_Puffer.Index = 0;
        Sprach_Puffer.Modus = SPRACHE_AUSLOSUNG;
        Tasten_Leeren();
        Set_Pointer(StdPointer);
        if (modus == AUSLOSUNG_PAARUNGEN)
            Paarungen(sp, runde, name, vereine, anzahl);
        else
            Liste(sp, runde, name, vereine, anzahl);
        // The global has to let go of the buffer before it is freed.
        Sprach_Puffer.Puffer[0] = nullptr;
        Mem_Free(sp.puffer);
    }
    Set_Pointer(UhrPointer);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    if (eigene_arbeit) Arbeits_Bild = Free_Bild(Arbeits_Bild);
    grund.reset();
    Mem_Free(zeile);
}

void Draw_Auslosung_Tabelle(Wettbewerb_Runde* runde, const char* name, int band_zeile, const uint16_t* vereine,
                            int modus, int erster, int letzter)
{
    (void)name;
    if (!Grafik_An || !Screen_Bild.Map || !Arbeits_Bild || !Arbeits_Bild->Map || !Global_Rasen_Bild || !vereine)
        return;
    const int tiefe = Arbeits_Bild->Map->Tiefe;
    // The panel is put together off the screen: bars first, then the mix with the background cut
    // from the same place, then crests and text, which are therefore not mixed.
    Bild* panel = Alloc_Bild(PANEL_BR, PANEL_HO, tiefe);
    Bild* kratz = Alloc_Bild(PANEL_BR, PANEL_HO, tiefe);
    if (!panel || !kratz) {
        Free_Bild(panel);
        Free_Bild(kratz);
        return;
    }
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, PANEL_BR, PANEL_HO);
    Fill_Rect(panel, 0, 0, PANEL_BR, 16, Farbe_565(43));
    Fill_Rect(panel, 0, 60 * band_zeile + 20, PANEL_BR, 16, Farbe_565(43));
    const bool paare = modus == AUSLOSUNG_PAARUNGEN;
    // d is the top of the current row. In a list it advances with each entry, in pairings only
    // after an odd one, so that both clubs share a row; this relies on erster being even.
    for (int i = erster, d = 20; i <= letzter; i++) {
        if (!paare) {
            Fill_Rect(panel, 178, d + 21, 18, 14, Farbe_565(41));
            Fill_Rect(panel, 200, d + 21, 128, 14, Farbe_565(41));
            d += 60;
        } else if (i % 2 == 0) {
            Fill_Rect(panel, 0, d + 21, 18, 14, Farbe_565(41));
            Fill_Rect(panel, 20, d + 21, 128, 14, Farbe_565(41));
        } else {
            Fill_Rect(panel, 422, d + 21, 18, 14, Farbe_565(41));
            Fill_Rect(panel, 292, d + 21, 128, 14, Farbe_565(41));
            d += 60;
        }
    }
    Blit_Bild(Global_Rasen_Bild, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, kratz, 0, 0);
    Blend_Bild(panel, kratz, panel, 0, 0, BLEND_MASKE, 11);
    Free_Bild(kratz);

    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    // The stage's competition picks the heading, 0 for a null stage; the name passed in is not
    // drawn.
    const int wettbewerb = runde ? runde->Wettbewerb : 0;
    char text[200];
    std::snprintf(text, sizeof text, "@TZ0220%s", Get_Text(423 + wettbewerb));
    Draw_Text_Tags(panel, text, 0, 4, TEXTFARBE, nullptr);
    for (int i = erster, d = 20; i <= letzter; i++) {
        const int verein = vereine[i];
        std::string vname;
        // The open mark must be caught first: 4095 passes the 12-bit mask below unchanged and
        // would be looked up as a club.
        if (verein == AUSLOSUNG_OFFEN)
            vname = "Wird noch ermittelt";
        else
            Get_Vereinsname(vname, NAME_NEU | (verein & 0xFFF));
        const char* tag = Auslosung_Liga_Kuerzel(Get_Liga_Von_Verein(verein));
        if (paare && verein >= LIGA_VEREINE_DEUTSCH) tag = "";
        if (!paare) {
            Draw_Wappen(verein, panel, 120, d + 2);
            std::snprintf(text, sizeof text, "@TL0184%s@TL0204%s", tag, vname.c_str());
        } else if (i % 2 == 0) {
            Draw_Wappen(verein, panel, 154, d + 2);
            std::snprintf(text, sizeof text, "@TL0004%s@TL0024%s", tag, vname.c_str());
        } else {
            Draw_Wappen(verein, panel, 230, d + 2);
            std::snprintf(text, sizeof text, "@TL0296%s@TL0426%s", vname.c_str(), tag);
        }
        Draw_Text_Tags(panel, text, 0, d + 24, TEXTFARBE, nullptr);
        // Has to advance exactly as in the loop that painted the bars, or the names would miss
        // their boxes.
        if (!paare || i % 2) d += 60;
    }
    SchowTabelle(panel, Arbeits_Bild, PANEL_BLENDEN, PANEL_X, PANEL_Y);
    Free_Bild(panel);
}
