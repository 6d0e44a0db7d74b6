// The quick jumps: the option test of the competition view's jump, the
// screen parked and put back, the dead lamps and F-keys, the pages kept.

#include "screens/office/schnellsprung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "match/konferenz.h"
#include "match/spieltag.h"
#include "gfx/bild.h"
#include "match/interview.h"
#include "presentation/auslosung_seite.h"
#include "presentation/interview_seite.h"
#include "screens/office/menu_haupt.h"
#include "screens/office/statuszeile.h"
#include "screens/squad/menu_spieler.h"
#include "setup/neues_spiel.h"
#include "support/ein_mensch.h"
#include "support/druck_faelle.h"
#include "support/erstes_bild.h"
#include "support/knopf_test.h"
#include "support/maus_test.h"
#include "support/ui_spiel.h"
#include "support/verzeichnis.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"
#include "ui/warnlampen.h"
#include "system/all_datei.h"
#include "system/einstellungen.h"
#include "gfx/maus.h"
#include "screens/squad/vertraege_seite.h"
#include "ui/wappen.h"
#include "world/buchung.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saisonende.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

namespace {

class Schnellsprung_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Maus_Test_Start();
        dir.schreibe("elfm.cfg", "3");
        dir.schreibe("tmp/.keep", "");
        dir.schreibe("protokol.txt", "");
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
        Start_Flags.PROTOKOLL = 1;
        Hallen_Spiel = 0;
        Tabelle_Optionen.live_minute = 0;
        Konferenz_Neu = 0;
        Host_Set_Auto_Advance_Us(1000);
    }
    void TearDown() override
    {
        Host_Set_Auto_Advance_Us(0);
        Tabelle_Optionen.live_minute = 0;
        Hallen_Spiel = 0;
        Start_Flags.PROTOKOLL = 0;
        Maus_Test_Ende();
        Alles_Zuruecksetzen();
    }
    int Zeilen(const std::string& name) const
    {
        const std::string p = dir.lese("protokol.txt");
        int n = 0;
        for (size_t i = p.find(name); i != std::string::npos; i = p.find(name, i + 1)) n++;
        return n;
    }
    // The right button a little later, which leaves every menu.
    static void Rechts_Spaeter(uint64_t nach = 200000)
    {
        const uint64_t t = Host_Time_Us() + nach;
        Host_Script_Event(t, Maus_Knopf(2, 600, 20));
        Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 600, 20));
    }

    Temp_Verzeichnis dir;
};

TEST_F(Schnellsprung_Test, TheCompetitionViewJumpAsksTheOptionsOfTheBreak)
{
    constexpr int POKAL = 3;  // options row 8
    struct Fall {
        const char* name;
        int minute;
        bool halle;
        int zeile, spalte;  // the cell set, -1 none
        int zeile2;         // a second cell in the same column, -1 none
        bool zeigt;
        int wettbewerb = POKAL;
    } faelle[] = {
        {"half-time, its cell set", 45, false, POKAL + 5, 1, -1, false},
        {"half-time, the full-time cell set", 45, false, POKAL + 5, 2, -1, true},
        {"full time, its cell set", 90, false, POKAL + 5, 2, -1, false},
        {"indoors minute 40 is full time", 40, true, POKAL + 5, 2, -1, false},
        {"indoors the half-time cell does not stop minute 40", 40, true, POKAL + 5, 1, -1, true},
        {"outdoors minute 40 is the first half", 40, false, POKAL + 5, 1, -1, false},
        {"from the draw display nothing is asked", 0, false, POKAL + 5, 1, -1, true},
        {"row 18 needs both rows 2 and 3", 45, false, 2, 1, 3, false, 13},
        {"row 18 with row 2 alone shows", 45, false, 2, 1, -1, true, 13},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dir.schreibe("protokol.txt", "");
        Optionen_Reset();
        std::memset(Optionen_Matrix, 0, sizeof Optionen_Matrix);
        Optionen_Matrix[f.zeile][f.spalte] = 1;
        if (f.zeile2 >= 0) Optionen_Matrix[f.zeile2][f.spalte] = 1;
        Hallen_Spiel = f.halle ? 1 : 0;
        Tabelle_Optionen.live_minute = uint8_t(f.minute);
        Konferenz_Neu = 0;
        Wettbewerb_Runde runde{};
        runde.Wettbewerb = int16_t(f.wettbewerb);
        // without the office pictures the jump ends after its protocol line
        Call_UebrigeSpiele(&runde, 0);
        EXPECT_EQ(Zeilen("Call_UebrigeSpiele"), f.zeigt ? 1 : 0);
        EXPECT_EQ(Konferenz_Neu, f.zeigt && f.minute != 0 ? 1 : 0) << "the conference is redrawn after a break";
    }
}

TEST_F(Schnellsprung_Test, AJumpWithSaveLeavesWorkPictureAndScreenAsTheyWere)
{
    Bild* arbeit = nullptr;
    Menu_Schirm schirm;
    schirm.Auf(arbeit);
    Arbeits_Bild = arbeit;
    for (int y = 0; y < 480; y++) Fill_Rect(Arbeits_Bild, 0, y, 640, 1, uint16_t(y * 97));
    for (int y = 0; y < 480; y++) Fill_Rect(&Screen_Bild, 0, y, 640, 1, uint16_t(y * 31 + 5));
    std::vector<uint8_t> vorher(Arbeits_Bild->Map->Pixel, Arbeits_Bild->Map->Pixel + 640 * 480 * 2);
    const uint32_t schirm_vorher = Screen_Hash(0, 0, 640, 480);
    Warnlampen_Aktiv[0] = 1;
    struct Sprung {
        const char* name;
        void (*lauf)();
        int32_t* seite;
        int32_t danach;
    } spruenge[] = {
        {"Call_Vertraege", [] { Call_Vertraege(3, 1); }, &Spieler_Seite, 2},
        {"Call_Suchen", [] { Call_Suchen(); }, &Spieler_Seite, 0},
    };
    for (const Sprung& s : spruenge) {
        SCOPED_TRACE(s.name);
        if (s.seite) *s.seite = 0;
        // a lamp and an F-key during the jump, then the right button
        const uint64_t t = Ui_Spiel_Klick(WARNLAMPEN_X + 16, 16);
        Ui_Spiel_Taste(0x3C, 0, t);
        Rechts_Spaeter(400000);
        s.lauf();
        EXPECT_EQ(Menu_Zustand.navigation, -1) << "neither led anywhere";
        EXPECT_EQ(Menu_Zustand.modal, 0);
        if (s.seite) {
            EXPECT_EQ(*s.seite, s.danach);
        }
        EXPECT_EQ(std::memcmp(Arbeits_Bild->Map->Pixel, vorher.data(), vorher.size()), 0);
        EXPECT_EQ(Screen_Hash(0, 0, 640, 480), schirm_vorher);
        while (Host_Events_Pending()) Host_Poll();
    }
    EXPECT_EQ(Vertrag_Vorwahl, -1) << "the contracts page took the place it was opened with";
    EXPECT_EQ(Zeilen("Call_Aufstellung"), 1) << "Call_Vertraege names itself so";
    Warnlampen_Aktiv[0] = 0;
    Arbeits_Bild = nullptr;
    EXPECT_FALSE(schirm.Zu(arbeit));
}

// The jumps' pages over the built game's pictures and crests, for manager 0
// of club 5, on the in-memory screen with the office's work picture.
class Sprung_Seiten_Test : public Schnellsprung_Test {
protected:
    void SetUp() override
    {
        Schnellsprung_Test::SetUp();
        namespace fs = std::filesystem;
        for (const char* d : {"grafik", "wappen"})
            fs::create_directory_symlink(fs::path(ELF_GAMEDIR) / d, fs::path(dir.pfad()) / d);
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Ligen();
        Ein_Mensch(5, Mensch_Flagge::Lassen);
        schirm.Auf(arbeit);
        Arbeits_Bild = arbeit;
    }
    void TearDown() override
    {
        Arbeits_Bild = nullptr;
        EXPECT_FALSE(schirm.Zu(arbeit));
        Free_Weltdaten();
        Manager_Reset();
        Init_Ligen();
        Schnellsprung_Test::TearDown();
    }
    Bild* arbeit = nullptr;
    Menu_Schirm schirm;
};

// A jump's page stands on its own background: the calendar on the Termine
// one, the league pages on the Saison one (not on the office's or the
// match's); the caller gets its own background back afterwards, or its next
// page set-up would stand on the jump's picture.
std::string Grund_Name;
uint16_t Grund_Pixel;
void Grund_Sehen(void*)
{
    Grund_Name = Hintergrund_Name;
    const uint8_t* p = Global_Rasen_Bild->Map->Pixel + 300 * Global_Rasen_Bild->Map->Zeilen_Bytes + 2 * 500;
    Grund_Pixel = uint16_t(p[0] | p[1] << 8);
}

TEST_F(Sprung_Seiten_Test, AJumpsPageStandsOnItsOwnBackgroundAndTheCallerGetsItsBack)
{
    struct Sprung {
        const char* name;
        void (*lauf)();
        const char* grund;  // the background the page stands on
    } spruenge[] = {
        {"the calendar of a friendly", [] { Call_Kalender(BUCHUNG_FREUNDSCHAFT, 5, 20); }, "hgtermin.all"},
        {"the league results from the match day", [] { Call_LigaStaerkenTabelle(0, 0); }, "hgsaison.all"},
        {"the strengths from the match day", [] { Call_LigaStaerkenTabelle(0, 1); }, "hgsaison.all"},
    };
    for (const Sprung& s : spruenge) {
        SCOPED_TRACE(s.name);
        for (int y = 0; y < 480; y++) Fill_Rect(Global_Rasen_Bild, 0, y, 640, 1, uint16_t(y * 53 + 7));
        const std::vector<uint8_t> vorher(Global_Rasen_Bild->Map->Pixel,
                                          Global_Rasen_Bild->Map->Pixel + 640 * 480 * 2);
        std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
        Grund_Name.clear();
        const int uhr = Host_Timer_Add(300000, Grund_Sehen, nullptr);
        Rechts_Spaeter(400000);
        s.lauf();
        Host_Timer_Remove(uhr);
        EXPECT_EQ(Grund_Name, s.grund) << "the page's own background";
        Bild* soll = Load_All(Make_Path(s.grund, DIR_GRAFIK), nullptr, 16, 1);
        ASSERT_NE(soll, nullptr);
        const uint8_t* p = soll->Map->Pixel + 300 * soll->Map->Zeilen_Bytes + 2 * 500;
        EXPECT_EQ(Grund_Pixel, uint16_t(p[0] | p[1] << 8));
        Free_Bild(soll);
        EXPECT_EQ(std::memcmp(Global_Rasen_Bild->Map->Pixel, vorher.data(), vorher.size()), 0)
            << "the caller's background is back";
        EXPECT_STREQ(Hintergrund_Name, "hghauptm.all");
        while (Host_Events_Pending()) Host_Poll();
    }
    EXPECT_EQ(Buchung_Tag, -1) << "no day chosen";
}

// The pages the game puts up by itself on the day's way (after "Zudada", the
// month's run, the season's end) hold back a press made before they had
// stood a quarter of a second: the late half of a double click on the page
// before, made 0.1 s after the first picture, acts nowhere, and a press at
// 0.3 s acts at once. The same pages opened by the player (the live
// display's button, the desk's paper) take a quick press at once. Each
// press lies where the page's "Weiter" lies, or anywhere for a page that
// goes at any press. (The indoor standings and the season end's series,
// which need a world of their own, are tried the same way in their tests.)
struct Tages_Seite {
    const char* name;
    void (*lauf)();
    bool von_selbst;
    bool weiter;  // the press on "Weiter" (where "Zudada" lies), else at (x, y)
    int x = 320, y = 200;
    int taste = 1;  // the right button for a page that only it ends
};

Wettbewerb_Runde Pokal_Runde()
{
    Wettbewerb_Runde runde{};
    runde.Wettbewerb = 3;
    return runde;
}

const Tages_Seite TAGES_SEITEN[] = {
    {"the round's results on the match day", [] { Wettbewerb_Runde r = Pokal_Runde(); Call_UebrigeSpiele(&r, 0); },
     true, true},
    {"the contracts talk of the month's run", [] { Call_Vertraege(3, 1); }, true, true},
    {"the pools' winnings after the day", [] { Call_TOTO(1); }, true, true},
    {"the round's results from the live display's button",
     [] { Wettbewerb_Runde r = Pokal_Runde(); Call_UebrigeSpiele(&r, 0, false); }, false, true},
    {"the league table after the matches", [] { Verzweiger(1, 90); }, true, true},
    {"the league table from the live display (its button or g) in minute 14", [] { Verzweiger(1, 214); }, false, true},
    {"the league results from the live display (its button or t) in minute 14", [] { Verzweiger(2, 214); }, false,
     true},
    {"the line-up forced by a man sent off", [] { Call_Aufstellung(1); }, true, true},
    {"the next office after the day's pages",
     [] {
         int16_t gegner[MANAGER_MENSCHEN] = {-1, -1, -1, -1};
         uint8_t art[MANAGER_MENSCHEN] = {33, 33, 33, 33};
         Menu_Haupt(0, gegner, art);
     },
     true, true},
    {"the interview after the match",
     [] {
         // a question asked before is mostly not asked again
         Interview_Reset();
         Add_Interviewfrage(0, 37);
         Get_Tabelle_Interview(0, 0);
         Ask_Interviewfrage(0, 0, FRAGEN_NACH_SPIEL);
         Free_Interview();
         Remove_Interviewfragen(0, FRAGEN_NACH_SPIEL);
     },
     true, false, 309 + 128, 71 + 50},
    {"the cup's draw",
     [] {
         Wettbewerb_Runde r{};
         r.Flags = RUNDE_KO;
         uint16_t vereine[16] = {0, 40, 1, 41, 2, 42, 3, 43, 4, 44, 5, 45, 6, 46, 7, 47};
         Show_Auslosung(&r, "DFB-Pokal", 0, AUSLOSUNG_PAARUNGEN, 1, vereine, 16);
     },
     true, false, 320, 200, 2},
};

class Tages_Seiten_Test : public Sprung_Seiten_Test, public testing::WithParamInterface<Tages_Seite> {};

TEST_P(Tages_Seiten_Test, APageTheGamePutsUpHoldsBackAPressBeforeItsQuarterSecond)
{
    const Tages_Seite& s = GetParam();
    const int x = s.weiter ? FBUTTON_PLATZ[8][0] + 24 : s.x, y = s.weiter ? FBUTTON_PLATZ[8][1] + 24 : s.y;
    for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
        SCOPED_TRACE(f.wann);
        Erstes_Bild_Klick klick(x, y, f, x, y, s.taste);
        s.lauf();
        Erstes_Bild_Pruefen(klick, {f.wann, f.nach, f.wirkt || !s.von_selbst, f.fenster});
    }
}

INSTANTIATE_TEST_SUITE_P(Seiten, Tages_Seiten_Test, testing::ValuesIn(TAGES_SEITEN),
                         [](const testing::TestParamInfo<Tages_Seite>& info) {
                             return Test_Name_Aus(info.param.name);
                         });

// The cup final's winner stands on the cup's stage; the contracts talk of
// the next morning opens over the background the day had before it, not on
// the stage the winner screen left.
std::vector<uint8_t> Grund_Gesehen;
void Grund_Ganz_Sehen(void*)
{
    Grund_Gesehen.assign(Global_Rasen_Bild->Map->Pixel, Global_Rasen_Bild->Map->Pixel + 640 * 480 * 2);
    Grund_Name = Hintergrund_Name;
}

TEST_F(Sprung_Seiten_Test, TheContractsTalkAfterAWinnerScreenStandsOnTheDaysBackground)
{
    Load_All_Into(Global_Rasen_Bild, Make_Path("hghauptm.all", DIR_GRAFIK));
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
    const std::vector<uint8_t> vorher(Global_Rasen_Bild->Map->Pixel, Global_Rasen_Bild->Map->Pixel + 640 * 480 * 2);
    const uint16_t sieger = 5;
    Show_Teilnehmer(0, Get_Titel_Zeile(WB_DFB_POKAL), &sieger, 1);
    Grund_Gesehen.clear();
    Grund_Name.clear();
    const int uhr = Host_Timer_Add(300000, Grund_Ganz_Sehen, nullptr);
    Rechts_Spaeter(400000);
    Call_Vertraege(3, 1);
    Host_Timer_Remove(uhr);
    ASSERT_FALSE(Grund_Gesehen.empty()) << "the talk's page was shown";
    EXPECT_TRUE(Grund_Gesehen == vorher) << "the page's background is the day's, not the cup's stage";
    EXPECT_EQ(Grund_Name, "hghauptm.all");
    while (Host_Events_Pending()) Host_Poll();
}

// The office's crest on a jump's page: its frames carry the page's own
// background round the crest (not a square of the caller's), a still crest is
// drawn on it, and back on the caller's page the frames carry its background
// again.
std::vector<uint16_t> Wappen_Ecken;  // the strip's top-left pixel of each frame, seen on the page
std::vector<uint16_t> Wappen_Grund;  // the page background's crest square, seen on the page
uint16_t Pixel_Von(const Bild* b, int x, int y)
{
    const uint8_t* p = b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x;
    return uint16_t(p[0] | p[1] << 8);
}
std::vector<uint16_t> Quadrat(const Bild* b, int x, int y, int br, int ho)
{
    std::vector<uint16_t> r;
    for (int j = y; j < y + ho; j++)
        for (int i = x; i < x + br; i++) r.push_back(Pixel_Von(b, i, j));
    return r;
}
void Wappen_Sehen(void*)
{
    Wappen_Grund = Quadrat(Global_Rasen_Bild, 565, 25, 56, 56);
    Wappen_Ecken.clear();
    const Anim_Slot_Record& a = Anim_Slot[0];
    if (a.Streifen)
        for (int k = 0; k < a.Frames; k++) Wappen_Ecken.push_back(Pixel_Von(a.Streifen, k * a.Abstand, 0));
}

TEST_F(Sprung_Seiten_Test, TheOfficeCrestStandsOnTheJumpsPageAndOnTheCallersAfterIt)
{
    struct Sprung {
        const char* name;
        void (*lauf)();
        const char* grund;
        bool still;
    } spruenge[] = {
        {"the league tables from the transfer page", [] { Call_LigaStaerkenTabelle(0, 0); }, "hgsaison.all", false},
        {"the calendar of a friendly", [] { Call_Kalender(BUCHUNG_FREUNDSCHAFT, 5, 20); }, "hgtermin.all", false},
        {"the league tables, still crest", [] { Call_LigaStaerkenTabelle(0, 0); }, "hgsaison.all", true},
    };
    for (const Sprung& s : spruenge) {
        SCOPED_TRACE(s.name);
        Optionen_Schalter[10] = s.still ? 1 : 0;
        // the caller's page: one colour the crest is laid over
        Fill_Rect(Global_Rasen_Bild, 0, 0, 640, 480, 0x1234);
        Load_Menu_Wappen();
        const Bild* strip = Anim_Slot[0].Streifen;
        ASSERT_EQ(strip != nullptr, !s.still);
        std::vector<uint8_t> strip_vorher;
        if (strip) strip_vorher.assign(strip->Map->Pixel, strip->Map->Pixel + strip->Map->Zeilen_Bytes * strip->Map->Ho);
        const std::vector<uint8_t> grund_vorher(Global_Rasen_Bild->Map->Pixel,
                                                Global_Rasen_Bild->Map->Pixel + 640 * 480 * 2);
        Wappen_Ecken.clear();
        Wappen_Grund.clear();
        const int uhr = Host_Timer_Add(300000, Wappen_Sehen, nullptr);
        Rechts_Spaeter(400000);
        s.lauf();
        Host_Timer_Remove(uhr);
        Bild* soll = Load_All(Make_Path(s.grund, DIR_GRAFIK), nullptr, 16, 1);
        ASSERT_NE(soll, nullptr);
        const uint16_t ecke = Pixel_Von(soll, 565, 25);
        const std::vector<uint16_t> leer = Quadrat(soll, 565, 25, 56, 56);
        if (s.still) {
            Draw_Wappen(5, soll, 565, 25);
            EXPECT_NE(Quadrat(soll, 565, 25, 56, 56), leer) << "the club has a crest to draw";
            EXPECT_EQ(Wappen_Grund, Quadrat(soll, 565, 25, 56, 56)) << "the still crest on the page's background";
        } else {
            ASSERT_FALSE(Wappen_Ecken.empty());
            for (size_t k = 0; k < Wappen_Ecken.size(); k++)
                ASSERT_EQ(Wappen_Ecken[k], ecke) << "frame " << k << " carries the page's background";
            EXPECT_EQ(std::memcmp(strip->Map->Pixel, strip_vorher.data(), strip_vorher.size()), 0)
                << "the caller's frames are back";
        }
        Free_Bild(soll);
        EXPECT_EQ(std::memcmp(Global_Rasen_Bild->Map->Pixel, grund_vorher.data(), grund_vorher.size()), 0)
            << "the caller's background is back";
        Free_Menu_Wappen();
        while (Host_Events_Pending()) Host_Poll();
    }
    Optionen_Schalter[10] = 0;
}

}  // namespace
