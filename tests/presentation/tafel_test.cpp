#include "presentation/tafel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "match/elfmeter.h"
#include "match/spiel_laeuft.h"
#include "match/spielrunde.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "presentation/sporttv.h"
#include "support/ein_mensch.h"
#include "support/maus_test.h"
#include "support/druck_ausklingen.h"
#include "support/erstes_bild.h"
#include "system/einstellungen.h"
#include "support/paarung.h"
#include "support/spiel_runde.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

namespace {

class Tafel_Test : public Spieltag_Welt {
protected:
    void SetUp() override
    {
        Spieltag_Welt::SetUp();
    }
    void TearDown() override
    {
        Spieltag_Welt::TearDown();
    }

    // Club 0 is manager 0's; its players 0-3 took part, one per line, at
    // these pitch x: keeper, defender (1), midfielder, forward.
    static constexpr int KEEPER = 0, MITTELFELD = 2, STUERMER = 3;
    void Vier_Spieler()
    {
        Ein_Mensch(0, Mensch_Flagge::Lassen);
        const int x[4] = {0, 50, 180, 300};
        for (int i = 0; i < 4; i++) {
            Kader_Tabelle[i] = uint16_t(KADER_ELF | i);
            Spieler_Wort_B[i] |= B_SPIELTAG_FLAG;
            Kaderplatz_Tabelle[0][i].Position_X = int16_t(x[i]);
        }
    }

    // A shot of club `verein` by `spieler` with its follow-up record.
    static void Schuss(Spielrunde& r, int verein, bool tor, int spieler, int minute, int folge, int zweiter)
    {
        Add_Spiel_Ereignis(&r, verein, tor ? EREIGNIS_TOR : EREIGNIS_SCHUSS, spieler, minute);
        Add_Spiel_Ereignis(&r, verein, folge, zweiter, 11);
    }

    static int Liga_Heim(const Spielrunde& r) { return Liga_Tore_Heim(r.Liga_Ergebnis[0]); }
    static int Liga_Gast(const Spielrunde& r) { return Liga_Tore_Gast(r.Liga_Ergebnis[0]); }
};

bool Hat_Ereignisse(const Spielrunde& r, int p)
{
    for (int i = 0; i + 1 < r.Ereignis_Anzahl; i += 2) {
        const int verein = Get_Spiel_Ereignis(r, i).verein;
        if (verein == r.Paare[2 * p] || verein == r.Paare[2 * p + 1]) return true;
    }
    return false;
}

// The halves, extra time and the shoot-outs as the match day plays them.
void Spiele_Alles()
{
    Spiel_Laeuft(1, 45, 0, 0);
    Spiel_Laeuft(46, 90, 4, 0);
    Spiel_Laeuft(91, 105, 0, 1);
    Spiel_Laeuft(106, 120, 1, 1);
    Elfer();
}

TEST_F(Tafel_Test, TheBoardRebuildsEveryStoredResultFromTheGoals)
{
    uint16_t worte[RUNDE_PAARUNGEN_MAX];
    int verlaengert = 0, elfmeter = 0, geprueft = 0;
    for (uint32_t saat = 1; saat <= 6; saat++) {
        Init_Zufall(saat);
        Spielrunde& r = Test_Spielrunde(worte, RUNDE_PAARUNGEN_MAX, SR_HEIMPLATZ | RUNDE_KO | SR_ENTSCHEIDUNG);
        Spiele_Alles();
        uint16_t gespeichert[RUNDE_PAARUNGEN_MAX];
        std::copy(worte, worte + RUNDE_PAARUNGEN_MAX, gespeichert);
        for (int p = 0; p < r.Anzahl; p++) {
            // a wrong score in the record: only the events can put it right
            // (a pairing without events keeps what it has)
            if (Hat_Ereignisse(r, p)) worte[p] = Make_Ergebnis_Wort(9, 9, Wort_Marke(worte[p]));
            Tafel(&r, p);
            EXPECT_EQ(worte[p], gespeichert[p]) << "seed " << saat << " pairing " << p;
            verlaengert += Wort_Marke(gespeichert[p]) == MARKE_VERLAENGERUNG;
            elfmeter += Wort_Marke(gespeichert[p]) == MARKE_ELFMETER;
            geprueft++;
        }
    }
    EXPECT_GT(verlaengert, 0) << "extra time was covered";
    EXPECT_GT(elfmeter, 0) << "shoot-outs were covered";
    EXPECT_EQ(geprueft, 6 * RUNDE_PAARUNGEN_MAX);
}

// A board of a pairing on the list waits out each minute up to its last
// event; a press made while it runs (once it has stood its quarter second),
// however it is made and let go, lets the rest go by at once (the button that left the page before, still
// held, is none).
class Tafel_Maus_Test : public Tafel_Test {
protected:
    void SetUp() override
    {
        Tafel_Test::SetUp();
        Maus_Test_Start();
        Host_Set_Auto_Advance_Us(1000);
        // the mouse without the round-up's pages: the board alone is looked at
        Grafik_An = 0;
    }
    void TearDown() override
    {
        Grafik_An = 1;
        SportTV_Aktiv = 0;
        Host_Set_Auto_Advance_Us(0);
        Maus_Test_Ende();
        Tafel_Test::TearDown();
    }
};
class Tafel_Druck_Test : public Tafel_Maus_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Tafel_Druck_Test, APressLetsTheRestOfTheBoardGoBy)
{
    const Druck_Fall& f = GetParam();
    Spielrunde& r = Eine_Liga_Paarung(40, 41);
    Schuss(r, 40, true, 7, 80, EREIGNIS_VORLAGE, 8);
    SportTV_Aktiv = 1;
    Optionen_Matrix[0][7] = 1;   // the first of the list is on the board
    Optionen_Matrix[7][8] = 20;  // a board's minute
    Update_Tafel_Liste(40, 41, TAFEL_EINTRAGEN, 0);
    const uint64_t start = Host_Time_Us();
    // the board came by itself: a press counts once it has stood its quarter
    // second (it shows no picture here, so from the call)
    const uint64_t ende = f.skript(start + MAUS_BOX_REAKTION_US + 1000, 320, 240, 400, 300);
    Tafel(&r, 0);
    EXPECT_LT(Host_Time_Us(), ende + 1000000) << "80 minutes of waits would take far longer";
    Druck_Fall_Ausklingen(ende);
    EXPECT_EQ(Liga_Heim(r), 1);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Tafel_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// The board comes by itself after the matches: a press 0.1 s after the
// screen stands on view at its start (the late half of a double click on the
// page before) lets nothing go by; one made once it has stood a quarter of a
// second lets the rest go by at once.
TEST_F(Tafel_Maus_Test, TheBoardTakesNoPressBeforeItHasStoodAQuarterOfASecond)
{
    SportTV_Aktiv = 1;
    Optionen_Matrix[0][7] = 1;   // the first of the list is on the board
    Optionen_Matrix[7][8] = 20;  // a board's minute
    for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
        SCOPED_TRACE(f.wann);
        Spielrunde& r = Eine_Liga_Paarung(40, 41);
        Schuss(r, 40, true, 7, 80, EREIGNIS_VORLAGE, 8);
        Update_Tafel_Liste(40, 41, TAFEL_EINTRAGEN, 0);
        Host_Advance_Us(100000);
        // the screen as the board begins, on view from its start
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, uint16_t(0x1234 + f.nach / 1000 + f.fenster));
        Erstes_Bild_Klick klick(320, 240, f, 320, 240);
        Tafel(&r, 0);
        Erstes_Bild_Pruefen(klick, f);
    }
}

TEST_F(Tafel_Test, APairingWithoutEventsKeepsItsResultAndOthersEventsAreNotItsOwn)
{
    Spielrunde& r = Eine_Liga_Paarung(40, 41);
    r.Liga_Ergebnis[0] = Make_Liga_Ergebnis(2, 1);
    // another pairing's goal with its follow-up record
    Schuss(r, 50, true, 7, 12, EREIGNIS_VORLAGE, 8);
    Tafel(&r, 0);
    EXPECT_EQ(Liga_Heim(r), 2);
    EXPECT_EQ(Liga_Gast(r), 1);
}

// The round's list written anew with as many records (the next day in the
// same round's place) is read anew: the goal now counts for the guests.
TEST_F(Tafel_Test, AListWrittenAnewWithAsManyRecordsIsReadAnew)
{
    Spielrunde& r = Eine_Liga_Paarung(40, 41);
    for (int verein : {40, 41}) {
        SCOPED_TRACE(verein);
        r.Ereignis_Anzahl = 0;
        Schuss(r, verein, true, 7, 12, EREIGNIS_VORLAGE, 8);
        r.Liga_Ergebnis[0] = Make_Liga_Ergebnis(5, 5);
        Tafel(&r, 0);
        EXPECT_EQ(Liga_Heim(r), verein == 40 ? 1 : 0);
        EXPECT_EQ(Liga_Gast(r), verein == 41 ? 1 : 0);
    }
}

TEST_F(Tafel_Test, AMissedPenaltyLeavesTheScoreAndCountsAgainstTheTaker)
{
    struct Fall {
        const char* name;
        int verein, art, folge, zweiter;  // the shot of the pairing, or verein -1 for none
        int slot, aenderung;              // the team-of-the-day slot of the player looked at and its change
        int heim, gast;                   // the score afterwards
    } faelle[] = {
        {"missed penalty: the forward loses one", 0, EREIGNIS_SCHUSS, EREIGNIS_ELFMETER, 4095, 8, -1, 0, 0},
        {"scored penalty: the forward gains five", 0, EREIGNIS_TOR, EREIGNIS_ELFMETER, 4095, 8, +5, 1, 0},
        {"open-play goal: the midfield passer gains two", 0, EREIGNIS_TOR, EREIGNIS_VORLAGE, MITTELFELD, 4, +2, 1, 0},
        {"a goal against costs the keeper three", 1, EREIGNIS_TOR, EREIGNIS_VORLAGE, 4095, 0, -3, 0, 1},
        {"a miss of the opponents earns the keeper three", 1, EREIGNIS_SCHUSS, EREIGNIS_FREISTOSS, 4095, 0, +3, 0, 0},
    };
    auto bewertung = [](const Fall* f) {
        Tafel_Reset();
        Spielrunde& r = Eine_Liga_Paarung(0, 1);
        if (f) Schuss(r, f->verein, f->art == EREIGNIS_TOR, f->verein == 0 ? STUERMER : 4095, 30, f->folge, f->zweiter);
        Init_Zufall(77);
        Tafel(&r, 0);
        return r.Elf_Des_Tages;
    };
    Vier_Spieler();
    uint8_t ohne[11];
    std::memcpy(ohne, bewertung(nullptr), sizeof ohne);
    for (int slot : {0, 1, 4, 8}) ASSERT_GT(ohne[slot], 3) << "every line has its player in the team of the day";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const uint8_t* mit = bewertung(&f);
        EXPECT_EQ(mit[f.slot] - ohne[f.slot], f.aenderung);
        EXPECT_EQ(Liga_Heim(Spielrunden[0]), f.heim);
        EXPECT_EQ(Liga_Gast(Spielrunden[0]), f.gast);
    }
}

TEST_F(Tafel_Test, AKeeperBeatenFourTimesIsNeitherBestPlayerNorInTheTeamOfTheDay)
{
    Vier_Spieler();
    for (uint32_t saat = 1; saat <= 10; saat++) {
        Tafel_Reset();
        Spielrunde& r = Eine_Liga_Paarung(0, 1);
        for (int i = 0; i < 4; i++) Schuss(r, 0, true, STUERMER, 10 + i, EREIGNIS_VORLAGE, 4095);
        for (int i = 0; i < 4; i++) Schuss(r, 1, true, 4095, 60 + i, EREIGNIS_VORLAGE, 4095);
        Init_Zufall(saat);
        Tafel(&r, 0);
        EXPECT_EQ(Liga_Heim(r), 4);
        EXPECT_EQ(Liga_Gast(r), 4);
        // four goals are 20 points: the forward is the side's best player
        EXPECT_EQ(r.Bericht[0].Spieler[0][0], STUERMER);
        EXPECT_LE(Get_Feld(Spieler_Wort_D[STUERMER], D_MARKE), 2u);
        EXPECT_EQ(r.Elf_Des_Tages[0], 0) << "the keeper's rating went to 0 or below";
        EXPECT_EQ(Get_Feld(Spieler_Wort_D[KEEPER], D_MARKE), 6u);
        EXPECT_EQ(r.Bericht[0].Spieler[0][1], KEEPER) << "the worst player";
    }
}

TEST_F(Tafel_Test, TheTeamOfTheDayCountsForTheManagersOnlyWhenItIsComplete)
{
    struct Fall {
        const char* name;
        int leer;      // an empty slot, -1 none
        int eigene;    // slots filled with manager 0's players
        int zaehler;   // his counter afterwards
    } faelle[] = {
        {"complete, three of his", -1, 3, 3},
        {"complete, none of his", -1, 0, 0},
        {"the keeper's slot empty", 0, 3, 0},
        {"a forward's slot empty", 10, 11, 0},
    };
    Ein_Mensch(5, Mensch_Flagge::Lassen);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Manager[0].Elf_Des_Tages = 0;
        Spielrunde& r = Eine_Liga_Paarung(5, 6);
        for (int slot = 0; slot < 11; slot++) {
            r.Elf_Des_Tages[slot] = slot == f.leer ? 0 : uint8_t(10 + slot);
            // club 5's squad places, else club 7's
            Elf_Des_Tages_Platz[0][slot] = uint16_t(slot < f.eigene ? 5 * 24 + slot : 7 * 24 + slot);
        }
        Elf_Des_Tages(&r);
        EXPECT_EQ(Manager[0].Elf_Des_Tages, f.zaehler);
    }
}

TEST_F(Tafel_Test, TwoHumanClubsMakeTheMostAttractivePairingAndHighScoresAreCappedNotWrapped)
{
    Manager_Anzahl = 2;
    Manager[0].Verein = 60;
    Manager[1].Verein = 61;
    Update_Tafel_Liste(0, 0, TAFEL_LEEREN, 0);
    Update_Tafel_Liste(72, 73, TAFEL_EINTRAGEN, 2);   // two Oberliga clubs: about 180
    Update_Tafel_Liste(130, 131, TAFEL_EINTRAGEN, 2); // two foreign clubs: more than 255
    Update_Tafel_Liste(60, 61, TAFEL_EINTRAGEN, 2);   // the two human clubs
    EXPECT_EQ(Get_Tafel_Wert(60, 61), 1);
    EXPECT_EQ(Get_Tafel_Wert(130, 131), TAFEL_WERT_MAX);
    EXPECT_EQ(Tafel_Liste[2][0].verein, 60);
    EXPECT_EQ(Tafel_Liste[2][1].verein, 72);
    EXPECT_EQ(Tafel_Liste[2][2].verein, 130) << "a capped score stays at the bottom";
    EXPECT_EQ(Tafel_Liste[2][3].wert, TAFEL_LEER);

    // which entries count as on the board
    Optionen_Matrix[0][7] = 2;
    EXPECT_EQ(Update_Tafel_Liste(60, 61, TAFEL_AUF_LISTE, 2), 1);
    EXPECT_EQ(Update_Tafel_Liste(72, 73, TAFEL_AUF_LISTE, 2), 1);
    EXPECT_EQ(Update_Tafel_Liste(130, 131, TAFEL_AUF_LISTE, 2), 0);
    EXPECT_EQ(Update_Tafel_Liste(60, 61, TAFEL_AUF_LISTE, 1), 0) << "another record's board";
    Optionen_Matrix[0][7] = 0;
    EXPECT_EQ(Update_Tafel_Liste(60, 61, TAFEL_AUF_LISTE, 2), 0);

    // a new day: the clubs stay, but nobody is on the board
    Optionen_Matrix[0][7] = 9;
    Update_Tafel_Liste(0, 0, TAFEL_LEEREN, 0);
    EXPECT_EQ(Tafel_Liste[2][0].verein, 60);
    EXPECT_EQ(Update_Tafel_Liste(60, 61, TAFEL_AUF_LISTE, 2), 0);

    // without the bonus the human pairing ranks by strength and place alone
    Optionen_Matrix[16][6] = 1;
    Update_Tafel_Liste(72, 73, TAFEL_EINTRAGEN, 2);
    Update_Tafel_Liste(60, 61, TAFEL_EINTRAGEN, 2);
    EXPECT_GT(Get_Tafel_Wert(60, 61), 1);
    EXPECT_EQ(Get_Tafel_Wert(60, 61), Get_Tafel_Wert(62, 63)) << "same league, same empty squads";
}

// A round's row on the settings' display page: a German league's own, a
// competition's from row 5, a number beyond the world's or the grid's the
// last it can have. (Which card a foreign league follows shows in its pages
// at the match day.)
TEST_F(Tafel_Test, TheOptionsRowOfARound)
{
    struct Fall {
        const char* was;
        int art, liga, zeile;
    } faelle[] = {
        {"1. Liga", 0, 0, 0},
        {"Oberliga", 0, 4, 4},
        {"a league number beyond the world's", 0, 200, 17},
        {"the first competition", 1, 0, 5},
        {"competition 11", 12, 0, 16},
        {"a competition beyond the grid", 17, 0, 19},
    };
    for (const Fall& f : faelle) {
        Spielrunde r{};
        r.Art = uint8_t(f.art);
        r.Liga = uint8_t(f.liga);
        EXPECT_EQ(Get_Optionen_Zeile(&r), f.zeile) << f.was;
        if (f.art == 0) {
            EXPECT_EQ(Get_Liga_Optionen_Zeile(f.liga), f.zeile) << f.was;
        }
    }
}

}  // namespace
