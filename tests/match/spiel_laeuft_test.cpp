/*
 * Plays rounds of pairings through Spiel_Laeuft and checks what it leaves behind: result words,
 * final whistles, decided bits, the event list, calls to the display and the scene archives. The
 * fixture registers a display that records minutes, and Test_Spielrunde then sets up a round whose
 * results the tests read back from worte. Club flags, squads, formations and strengths are global
 * or belong to the round, so a test changes them before the segment they should affect. A full
 * match is two calls, 1 to 45 and then 46 to 90, and extra time continues on the same round.
 */
#include "match/spiel_laeuft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "match/konferenz.h"
#include "match/spielrunde.h"
#include "match/spielzustand.h"
#include "match/torszenen.h"
#include "match/spiel_anzeige.h"
#include "system/pfade.h"
#include "support/spiel_runde.h"
#include "support/laufender_spielstand.h"
#include "world/formation.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

namespace {

// An open live display that notes the minutes the loop plays.
struct Minuten_Anzeige : Spiel_Anzeige {
    // A set, so a minute reported twice counts once, and being sorted it gives the first and last
    // minute through begin() and rbegin().
    std::set<int> minuten;
    bool Offen() const override { return true; }
    void Minute(int m) override { minuten.insert(m); }
};

class Spiel_Laeuft_Test : public Spieltag_Welt {
protected:
    void SetUp() override
    {
        Spieltag_Welt::SetUp();
        // Only the address is registered, so the display has to be a member that lives as long as
        // the test does.
        Set_Spiel_Anzeige(&anzeige);
    }
    Minuten_Anzeige anzeige;
    // One result word a pairing, with room for the largest round; pairing p's goals and mark are
    // read from worte[p].
    uint16_t worte[RUNDE_PAARUNGEN_MAX];
};

TEST_F(Spiel_Laeuft_Test, EachSegmentPlaysItsMinutesAndEndsEveryPairingOnTime)
{
    struct Fall {
        const char* name;
        // The first four go to Spiel_Laeuft in this order. Without nachspiel the minute bis is not
        // played: 1 to 45 ends with minute 44 and the whistle at 45. With nachspiel 4, 46 to 90
        // ends with a minute from 90 to 93 and the whistle from 91 to 94, one past the last
        // minute.
        int von, bis, nachspiel, marke, halle;
        int letzte_min, letzte_max;  // last minute played
        int pfiff_min, pfiff_max;    // final whistle
    } faelle[] = {
        {"first half", 1, 45, 0, 0, 0, 44, 44, 45, 45},
        {"second half", 46, 90, 4, 0, 0, 90, 93, 91, 94},
        {"first half of extra time", 91, 105, 0, 1, 0, 104, 104, 105, 105},
        {"second half of extra time", 106, 120, 1, 1, 0, 120, 120, 121, 121},
        {"indoor first half", 1, 20, 0, 0, 1, 19, 19, 20, 20},
        {"indoor second half", 21, 40, 0, 0, 1, 39, 39, 40, 40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Hallen_Spiel = uint8_t(f.halle);
        // A new round for each case keeps whistles of the previous segment out of r.Abpfiff.
        Spielrunde& r = Test_Spielrunde(worte, 16, RUNDE_KO);
        anzeige.minuten.clear();
        Spiel_Laeuft(f.von, f.bis, f.nachspiel, f.marke);
        ASSERT_FALSE(anzeige.minuten.empty());
        EXPECT_EQ(*anzeige.minuten.begin(), f.von);
        EXPECT_GE(*anzeige.minuten.rbegin(), f.letzte_min);
        EXPECT_LE(*anzeige.minuten.rbegin(), f.letzte_max);
        // Minutes 1 to 44 must give 44 entries, 44 - 1 + 1; a gap would make the set smaller than
        // its span.
        EXPECT_EQ(int(anzeige.minuten.size()), *anzeige.minuten.rbegin() - f.von + 1) << "no minute skipped";
        for (int p = 0; p < r.Anzahl; p++) {
            EXPECT_GE(r.Abpfiff[p], f.pfiff_min) << "pairing " << p;
            EXPECT_LE(r.Abpfiff[p], f.pfiff_max) << "pairing " << p;
        }
    }
}

TEST_F(Spiel_Laeuft_Test, OnlyADecidingLevelTieGoesOnToExtraTime)
{
    for (const uint8_t flags : {uint8_t(RUNDE_KO), uint8_t(RUNDE_KO | SR_ENTSCHEIDUNG)}) {
        SCOPED_TRACE(int(flags));
        // The largest round makes level results likely; the check on level below fails if none
        // came up, since the tie branch would then go untested.
        Spielrunde& r = Test_Spielrunde(worte, RUNDE_PAARUNGEN_MAX, flags);
        Spiel_Laeuft(1, 45, 0, 0);
        EXPECT_EQ(r.Entschieden, 0u) << "nobody is finished at half time";
        Spiel_Laeuft(46, 90, 4, 0);
        int level = 0;
        for (int p = 0; p < r.Anzahl; p++) {
            const bool gleich = Wort_Tore_Heim(worte[p]) == Wort_Tore_Gast(worte[p]);
            level += gleich;
            // Both conditions are needed: a level pairing without SR_ENTSCHEIDUNG is finished
            // after 90 minutes just like a won one.
            const bool weiter = (flags & SR_ENTSCHEIDUNG) && gleich;
            // Bit p of Entschieden belongs to pairing p, so pairing 3 is finished when bit 3,
            // value 8, is set.
            EXPECT_EQ((r.Entschieden >> p) & 1, weiter ? 0u : 1u) << "pairing " << p;
            EXPECT_EQ(Wort_Marke(worte[p]), weiter ? MARKE_VERLAENGERUNG : MARKE_NORMAL) << "pairing " << p;
        }
        EXPECT_GT(level, 0);
        if (!(flags & SR_ENTSCHEIDUNG)) continue;
        Spiel_Laeuft(91, 105, 0, 1);
        Spiel_Laeuft(106, 120, 1, 1);
        for (int p = 0; p < r.Anzahl; p++) {
            const bool gleich = Wort_Tore_Heim(worte[p]) == Wort_Tore_Gast(worte[p]);
            // Pairings won within 90 minutes keep MARKE_NORMAL and took no part in extra time. Of
            // the others, those still level move to the penalty mark with their bit clear, and the
            // rest are finished but keep the extra-time mark.
            if (Wort_Marke(worte[p]) == MARKE_NORMAL) continue;
            EXPECT_EQ(Wort_Marke(worte[p]), gleich ? MARKE_ELFMETER : MARKE_VERLAENGERUNG) << "pairing " << p;
            EXPECT_EQ((r.Entschieden >> p) & 1, gleich ? 0u : 1u) << "pairing " << p;
        }
    }
}

// The day's full-time wait comes once a human pairing was shown, whether the
// live display is open or not, and only once a day.
TEST_F(Spiel_Laeuft_Test, TheFullTimeWaitComesOnceWhetherTheDisplayIsOpenOrNot)
{
    struct Warte_Anzeige : Spiel_Anzeige {
        bool offen = false;
        int klicks = 0;
        bool Offen() const override { return offen; }
        void Warte_Klick() override { klicks++; }
    };
    for (const bool offen : {false, true}) {
        SCOPED_TRACE(offen ? "open" : "closed");
        Warte_Anzeige warte;
        warte.offen = offen;
        Set_Spiel_Anzeige(&warte);
        Spielrunde& r = Test_Spielrunde(worte, 1, RUNDE_KO);
        // The club of the first pairing is made human, which is what makes this a shown pairing
        // that earns the wait.
        Vereins_Flags[r.Paare[0]] |= F_MENSCH;
        Spieltag_Warten = 1;
        Konferenz_Neu = 1;
        Spiel_Laeuft(1, 45, 0, 0);
        EXPECT_EQ(warte.klicks, 0) << "no wait at half time";
        Konferenz_Neu = 1;  // the break drew over the display
        Spiel_Laeuft(46, 90, 4, 0);
        EXPECT_EQ(warte.klicks, 1);
        EXPECT_EQ(Spieltag_Warten, 0) << "the day waits once";
        Vereins_Flags[r.Paare[0]] &= uint8_t(~F_MENSCH);
        // warte ends with this pass of the loop, so the fixture's display must be registered again
        // before its address goes stale. The checks above are EXPECTs, so a failing one still lets
        // the clean-up run.
        Set_Spiel_Anzeige(&anzeige);
    }
}

TEST_F(Spiel_Laeuft_Test, ASideWithoutMidfieldNeverScores)
{
    Spielrunde& r = Test_Spielrunde(worte, RUNDE_PAARUNGEN_MAX, RUNDE_KO);
    // Seite[0] is the home side. The value is cleared after the round is set up and before the
    // first segment, so it holds for the whole match.
    for (int p = 0; p < r.Anzahl; p++) Get_Spielstaerke(&r, p)->Seite[0][ST_MITTELFELD] = 0;
    Spiel_Laeuft(1, 45, 0, 0);
    Spiel_Laeuft(46, 90, 4, 0);
    int chancen = 0, gast_tore = 0;
    for (int p = 0; p < r.Anzahl; p++) {
        EXPECT_EQ(Wort_Tore_Heim(worte[p]), 0) << "pairing " << p;
        EXPECT_EQ(Zaehle_Ereignisse(r, r.Paare[2 * p], 1), 0);
        // Chancen and Paare hold two entries a pairing, the home side first: for pairing 3 the
        // home entry is 6.
        chancen += r.Chancen[2 * p];
        gast_tore += Wort_Tore_Gast(worte[p]);
    }
    EXPECT_GT(chancen, 0) << "the chances are still counted";
    // Away goals show that play could produce goals at all, so the home side's zeros mean
    // something.
    EXPECT_GT(gast_tore, 0);
}

TEST_F(Spiel_Laeuft_Test, ALeagueClubWithoutAManInGoalConcedesEverySetPiece)
{
    // club 100's only player stands in midfield in every formation
    constexpr int VEREIN = 100, SPIELER = 7, GAST = 200;
    int erster, anzahl;
    Get_Kader_Bereich(VEREIN, &erster, &anzahl);
    Kader_Tabelle[erster] = uint16_t(SPIELER | KADER_ELF);
    Spieler_Wort_A[SPIELER] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 50), A_FAEHIGKEIT_2, 50);
    Spieler_Wort_B[SPIELER] = Put_Feld(0, B_POSITION, POS_MITTELFELD);
    // The position is set in every preset, x at index 0 and y at FORMATION_SPIELER, so whichever
    // formation is picked the man stands far from his own goal.
    for (auto& art : Formation_Tabelle[0])
        for (auto& preset : art) {
            preset[0] = 150;
            preset[FORMATION_SPIELER] = 80;
        }
    // GAST is passed first and so plays at home, despite its name; VEREIN is the away side that
    // concedes.
    Spielrunde& r = Test_Spielrunde(worte, RUNDE_PAARUNGEN_MAX, RUNDE_KO, GAST, VEREIN);
    Spiel_Laeuft(1, 45, 0, 0);
    Spiel_Laeuft(46, 90, 4, 0);
    // every shot is followed by its detail event: 2 open play, else the set-piece kind + 6
    int tore = 0, fehl = 0, standards = 0;
    // An event takes two entries and its detail is the next event, at i + 2. The bound keeps that
    // one inside the list: with 6 entries, i stops at 2 and the last detail read is at 4.
    for (int i = 0; i + 3 < r.Ereignis_Anzahl; i += 2) {
        const Spiel_Ereignis e = Get_Spiel_Ereignis(r, i);
        if (e.verein != GAST || e.art > EREIGNIS_SCHUSS) continue;
        const int detail = Get_Spiel_Ereignis(r, i + 2).art;
        ASSERT_TRUE(detail == EREIGNIS_VORLAGE || detail >= EREIGNIS_FREISTOSS);
        (e.art == EREIGNIS_TOR ? tore : fehl)++;
        if (detail == EREIGNIS_VORLAGE) continue;
        standards++;
        EXPECT_EQ(e.art, EREIGNIS_TOR) << "a set piece at an empty goal always goes in";
    }
    EXPECT_GT(standards, 0);
    // in open play only a special shot, which the keeper value of 30 meets, can miss
    EXPECT_GT(tore, 4 * fehl);
}

TEST_F(Spiel_Laeuft_Test, TheSameSeedsPlayTheSameMatches)
{
    // Everything that play changes and later play reads is put back before the round is built, or
    // the second run would start from the first one's leftovers. The results are returned as a
    // copy because both runs write into worte.
    auto spiele = [&] {
        Reset_Zufall();
        Init_Zufall(5);
        Spielstaerke_Reset();
        Spielzustand_Reset();
        // the computer tactics change the clubs' tactic words as they play
        std::fill(Vereins_Taktikwort, Vereins_Taktikwort + VEREINE_ANZAHL, uint16_t(0));
        Test_Spielrunde(worte, RUNDE_PAARUNGEN_MAX, RUNDE_KO);
        Spiel_Laeuft(1, 45, 0, 0);
        Spiel_Laeuft(46, 90, 4, 0);
        return std::vector<uint16_t>(worte, worte + RUNDE_PAARUNGEN_MAX);
    };
    const auto a = spiele();
    EXPECT_EQ(a, spiele());
}

// The season's goals with a shooter go into "torsch", every shot with a
// shooter into the day's "spschau", in the order they fell, each line with
// its own scene file; shots without a shooter stay out.
TEST_F(Spiel_Laeuft_Test, ShotsWithAShooterAreArchivedGoalsForTheSeasonEveryShotForTheDay)
{
    // Set up before any play, since shots are archived while the matches run, and kept in scope
    // until the archives have been read.
    Laufender_Spielstand spielstand;
    ASSERT_TRUE(spielstand.ok);

    // club 100's only player is its one shooter; the cup club 200 has nobody
    // to name
    constexpr int VEREIN = 100, SPIELER = 7, GAST = 200;
    int erster, anzahl;
    Get_Kader_Bereich(VEREIN, &erster, &anzahl);
    Kader_Tabelle[erster] = uint16_t(SPIELER | KADER_ELF);
    Spieler_Wort_A[SPIELER] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 80), A_FAEHIGKEIT_2, 80);
    Spieler_Wort_B[SPIELER] = Put_Feld(0, B_POSITION, POS_ANGRIFF);
    for (auto& art : Formation_Tabelle[0])
        for (auto& preset : art) {
            preset[0] = 150;
            preset[FORMATION_SPIELER] = 80;
        }
    Spielrunde& r = Test_Spielrunde(worte, RUNDE_PAARUNGEN_MAX, RUNDE_KO, GAST, VEREIN);
    for (int p = 0; p < r.Anzahl; p++) {
        Spielstaerke* st = Get_Spielstaerke(&r, p);
        // Strong away values and a home side without goal or defence strength give club 100 plenty
        // of shots and goals to archive.
        for (int b : {ST_MITTELFELD, ST_ANGRIFF, ST_FREISTOSS, ST_ELFMETER}) st->Seite[1][b] = 99;
        st->Seite[0][ST_TOR] = st->Seite[0][ST_ABWEHR] = 0;
    }
    Spiel_Laeuft(1, 45, 0, 0);
    Spiel_Laeuft(46, 90, 4, 0);

    // the minutes of club 100's goals and of all its shots, in event order
    std::vector<int> tor_minuten, schuss_minuten;
    int ohne_schuetze = 0;
    for (int i = 0; i + 1 < r.Ereignis_Anzahl; i += 2) {
        const auto [art, spieler, verein, minute] = Get_Spiel_Ereignis(r, i);
        if (art > EREIGNIS_SCHUSS) continue;
        if (spieler != SPIELER) {
            // 4095, all twelve bits set, stands in the event for no shooter.
            ASSERT_EQ(spieler, 4095);
            ohne_schuetze++;
            continue;
        }
        ASSERT_EQ(verein, VEREIN);
        if (art == EREIGNIS_TOR) tor_minuten.push_back(minute);
        schuss_minuten.push_back(minute);
    }
    ASSERT_GT(tor_minuten.size(), 0u);
    // At least one named shot must have missed; otherwise both archives would expect the same
    // minutes and a mix-up between them would go unnoticed.
    ASSERT_GT(schuss_minuten.size(), tor_minuten.size());
    ASSERT_GT(ohne_schuetze, 0) << "shots without a shooter were taken too";

    char archiv[PFAD_LAENGE];
    for (const char* name : {"torsch", "spschau"}) {
        SCOPED_TRACE(name);
        const std::vector<int>& erwartet = std::string(name) == "torsch" ? tor_minuten : schuss_minuten;
        Get_Spielstand_Pfad(archiv, name);
        std::vector<int> minuten;
        for (int k = 0;; k++) {
            Torszenen_Abfrage a;
            // The search passes over k matches and sets ueberspringen to -1 when it finds the next
            // one. With 3 scenes stored, k = 0, 1 and 2 find one each; k = 3 finds none, treffer
            // gives the total of 3 and the loop ends.
            a.ueberspringen = k;
            Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, &a, 1);
            if (a.ueberspringen != -1) {
                EXPECT_EQ(a.treffer, k);
                break;
            }
            EXPECT_EQ(a.schuetze, SPIELER);
            EXPECT_EQ(a.heim, GAST);
            EXPECT_EQ(a.gast, VEREIN);
            EXPECT_EQ(a.nummer, k) << "numbered from 0 in order";
            int32_t laenge = 0;
            uint8_t* szene = Load_Torszene(archiv, a.nummer, &laenge);
            EXPECT_TRUE(szene && laenge > 0) << "scene " << k;
            // Each loaded scene is handed back before the next search, as the loop may load many.
            Free_Torszene(szene);
            minuten.push_back(a.minute);
        }
        // Comparing whole lists checks the number of lines and their order as well as the minutes.
        EXPECT_EQ(minuten, erwartet);
    }
}

}  // namespace
