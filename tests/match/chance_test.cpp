/*
 * Plays match scenes from fixed seeds and checks the rules the result has to keep. Whole scenes
 * run through Chance and are read back from the recorded frames; single decisions are set up with
 * Lage and then made by Handle_Ballfuehrer or Check_Foul. What they did is read from the globals
 * Szene and Spielzustand, so these have to be put back before the next attempt. As the outcome is
 * drawn at random, many tests try a run of seeds, check whatever came out and count the outcomes,
 * so that a rare branch cannot go untested unnoticed.
 */
#include "match/chance.h"
#include "match/interview.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "match/kommentar.h"
#include "match/spielzustand.h"
#include "match/szene_aufnahme.h"
#include "support/szene_fixture.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

class Chance_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Chance_Reset();
        Szenen_Aufnahme_Reset();
        Kommentar_Reset();
    }
    void TearDown() override { Szenen_Aufnahme_Reset(); }

    // Both generators from a seed.
    static void Saat(uint32_t saat)
    {
        Reset_Zufall();
        Init_Zufall(saat);
        // The second generator starts between 0 and 3999999: seed 1 gives 7919, seed 2000 gives
        // 15838000 % 4000000 = 3838000. The multiplication is unsigned, so a large seed wraps
        // instead of overflowing.
        Zufall_Spiel_Zustand = int32_t(saat * 7919u % 4000000u);
    }
    // A scene set up on the listed cells with side `angriff` attacking,
    // as the tick loop has it before the holder decides.
    void Lage(int angriff, const std::vector<Feld_Spieler>& spieler, int bx, int by)
    {
        welt.Szene(angriff, spieler, bx, by);
        Szene.Vereine[0] = Szenen_Welt::HEIM;
        Szene.Vereine[1] = Szenen_Welt::GAST;
        Szene.Angreifer = uint16_t(Szenen_Welt::Verein(angriff));
        Szene.Verteidiger = uint16_t(Szenen_Welt::Verein(1 - angriff));
        Szene.Halter = Szene.Vorheriger = SZENE_KEINER;
        // Cleared because the seed loops call Lage again and again and would otherwise judge the
        // previous attempt's ending. Distanz and Szenen_Ereignisse are not reset in this block; a
        // test that relies on them sets them after Lage.
        Spielzustand.Szenen_Ende = 0;
        Spielzustand.Standard = 0;
        Spielzustand.Ball_In_Luft = 0;
    }
    // The holder on the ball cell decides, his cell cleared first.
    uint8_t Halter_Spielt(int h, int seite)
    {
        Clear_Spieler_Feld(h);
        return Handle_Ballfuehrer(h, seite);
    }
    // The two skills of a scene player (word A bits 14-20 and 7-13).
    void Faehigkeiten(int index, uint32_t hoch, uint32_t tief)
    {
        // Here hoch and tief name the place of the bits and not the size of the number: (i, 10,
        // 60) puts 10 in the upper field and 60 in the lower. The inner result feeds the outer
        // call, so both end up in one word.
        welt.Wort_A(index) = Put_Feld(Put_Feld(welt.Wort_A(index), A_FAEHIGKEIT_1, hoch), A_FAEHIGKEIT_2, tief);
    }

    Szenen_Welt welt;
};

// Counts whole frames behind the header, 0 without a recording. Frame makes no such test, so k
// must be below Frames().
int Frames() { return Szenen_Aufnahme ? (Szenen_Aufnahme->laenge - AUFNAHME_ERSTER_FRAME) / SZENEN_FRAME_GROESSE : 0; }
const uint8_t* Frame(int k) { return Szenen_Aufnahme->daten + AUFNAHME_ERSTER_FRAME + k * SZENEN_FRAME_GROESSE; }

// ---- whole scenes ------------------------------------------------------------

TEST_F(Chance_Test, ThousandsOfSeededScenesKeepTheRulesOfThePitch)
{
    // Without these counters the checks inside the ifs below could pass simply by never running.
    int tore = 0, toraus = 0, seitenaus = 0, ecken = 0, wechsel = 0, gestoppt = 0;
    for (uint32_t saat = 1; saat <= 2000; saat++) {
        SCOPED_TRACE(saat);
        Saat(saat);
        // Set by hand so that a corner from the previous seed is not counted again for this one.
        Spielzustand.Standard = 0;
        const int angriff = int(saat & 1);
        const uint8_t ergebnis = Chance(welt.Vereine(), angriff);
        ASSERT_NE(Szenen_Aufnahme, nullptr) << "the formation always has a man in midfield";
        ASSERT_EQ((Szenen_Aufnahme->laenge - AUFNAHME_ERSTER_FRAME) % SZENEN_FRAME_GROESSE, 0);
        const int frames = Frames();
        ASSERT_GE(frames, 1);
        ASSERT_LE(frames, 50);

        // every frame: one cell per man of a side, the ball on the grid
        for (int k = 0; k < frames; k++) {
            const uint8_t* f = Frame(k);
            // One set for each side, since two opponents may stand on the same cell, as in a
            // tackle, but two team-mates may not.
            std::set<std::pair<int, int>> zellen[2];
            for (int i = 0; i < SZENEN_SPIELER; i++) {
                // Column 0 stands for a man who is not on the pitch, so he takes up no cell.
                if (!f[FRAME_SPALTEN + i]) continue;
                const bool neu = zellen[Szenen_Seite(i)].insert({f[FRAME_SPALTEN + i], f[FRAME_ZEILEN + i]}).second;
                ASSERT_TRUE(neu) << "frame " << k << " player " << i;
            }
            ASSERT_GE(f[FRAME_SPALTEN + SZENE_BALL], 1);
            ASSERT_LE(f[FRAME_SPALTEN + SZENE_BALL], 43);
            ASSERT_LE(f[FRAME_ZEILEN + SZENE_BALL], 24);
        }
        // and the grid at the end holds every man where his tables say
        for (int i = 0; i < SZENEN_SPIELER; i++)
            if (Ist_Auf_Feld(i)) {
                // The grid stores index + 1: player 0 shows up as 1.
                ASSERT_EQ(Get_Raster(Szenen_Seite(i), Szenen_Zellen_X[i], Spielzustand.Szenen_Zellen_Y[i]), i + 1);
            }

        ASSERT_EQ(Szene.Tor, ergebnis & SZENE_TOR);
        ASSERT_EQ(Szene.Ausgang == AUSGANG_TOR, Szene.Tor == 1) << "outcome 1 only with a goal";
        if (Szene.Tor) {
            ASSERT_NE(Szene.Schuetze, SZENE_KEINER);
        }
        if (Szene.Schuetze != SZENE_KEINER) {
            // The squads are numbered from 100 and 120: 127 gives 27 / 20 = 1, the guest side.
            const int seite = (Szene.Schuetze - 100) / 20;
            ASSERT_EQ(Szenen_Welt::Spieler(seite, Szene.Schuetze_Platz), Szene.Schuetze);
            if (Szene.Vorlage != SZENE_KEINER) {
                ASSERT_EQ((Szene.Vorlage - 100) / 20, seite) << "shooter and assist of one side";
            }
        }
        if (Spielzustand.Szenen_Ende == ENDE_TORAUS) {
            // Rows 10 and 14 lie two rows either side of the centre row 12; a ball out over the
            // goal line has to end on one of them.
            ASSERT_TRUE(Spielzustand.Ball_Zelle[1] == 10 || Spielzustand.Ball_Zelle[1] == 14);
            toraus++;
        }
        if (Spielzustand.Standard == 3) {
            ASSERT_NE(Spielzustand.Abgefaelscht, 0) << "a corner only after a deflection";
            ecken++;
        }
        tore += Szene.Tor;
        seitenaus += Spielzustand.Szenen_Ende == ENDE_SEITENAUS;
        gestoppt += Spielzustand.Szenen_Ende == ENDE_GESTOPPT;
        wechsel += (ergebnis & SZENE_BESITZ) != 0;
    }
    // the seeds reach every way a scene ends
    EXPECT_GT(tore, 0);
    EXPECT_GT(toraus, 0);
    EXPECT_GT(seitenaus, 0);
    EXPECT_GT(gestoppt, 0);
    EXPECT_GT(wechsel, 0);
    EXPECT_GT(ecken, 0);
}

TEST_F(Chance_Test, TheSameSeedsRecordTheSameScene)
{
    std::vector<uint8_t> erste;
    for (int lauf = 0; lauf < 2; lauf++) {
        Saat(4711);
        Kommentar_Reset();
        Chance(welt.Vereine(), 0);
        ASSERT_NE(Szenen_Aufnahme, nullptr);
        ASSERT_TRUE(Write_Szene_Kopf(Szenen_Welt::HEIM, Szenen_Welt::GAST, Szene.Schuetze, Szene.Vorlage, Szene.Tor, 0,
                                     Spielzustand.Distanz, Szene.Torwart_Linie));
        End_Szene_Aufnahme(Szene.Ausgang);
        // A copy is needed, because the second run replaces the recording.
        std::vector<uint8_t> bytes(Szenen_Aufnahme->daten, Szenen_Aufnahme->daten + Szenen_Aufnahme->laenge);
        if (lauf == 0) erste = bytes;
        else {
            ASSERT_EQ(bytes.size(), erste.size());
            for (size_t i = 0; i < bytes.size(); i++) ASSERT_EQ(bytes[i], erste[i]) << "offset " << i;
        }
    }
    EXPECT_GT(erste.size(), size_t(AUFNAHME_ERSTER_FRAME + SZENEN_FRAME_GROESSE));
}

TEST_F(Chance_Test, NoSceneWithoutAnAttackerInMidfield)
{
    // every man of the home side on the goal line
    for (int platz = 0; platz < 11; platz++) welt.Modell(0, platz, 0, 10 + 15 * platz);
    Saat(3);
    // Nothing is begun: no recording is made, the count of scenes played stays at 0 and nobody is
    // named as shooter.
    EXPECT_EQ(Chance(welt.Vereine(), 0), 0);
    EXPECT_EQ(Szenen_Aufnahme, nullptr);
    EXPECT_EQ(Szenen_Gespielt, 0u);
    EXPECT_EQ(Szene.Schuetze, SZENE_KEINER);
}

// ---- the holder's decision -------------------------------------------------------

TEST_F(Chance_Test, AShotFromTheGoalLineKeepsItsValueOnlyInTheCentreRow)
{
    const struct {
        int zeile, wert;
    } faelle[] = {{12, 100}, {11, 0}, {13, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // The three cases share one seed, so the row alone makes the difference: one row off the
        // centre already costs the whole value.
        Saat(9);
        Lage(0, {{9, 42, f.zeile}}, 42, f.zeile);
        Halter_Spielt(9, 0);
        EXPECT_EQ(Szene.Schusswert, f.wert);
    }
}

TEST_F(Chance_Test, AKeeperWithTheBallClearsItUpfield)
{
    for (uint32_t saat = 1; saat <= 20; saat++) {
        SCOPED_TRACE(saat);
        Saat(saat);
        // a forward close by keeps him from running out with it
        Lage(0, {{0, 1, 12}, {20, 3, 13}}, 1, 12);
        const uint8_t aktion = Halter_Spielt(0, 0);
        EXPECT_EQ(Szene.Schusswert, 100);
        EXPECT_EQ(aktion, AKTION_SCHUSS);
        EXPECT_GE(Spielzustand.Ball_Zelle[0], 17);
        EXPECT_LE(Spielzustand.Ball_Zelle[0], 22);
        EXPECT_EQ(Szene.Schuetze, SZENE_KEINER) << "a clearance from that far is no shot on goal";
    }
}

TEST_F(Chance_Test, APassIsPlayedAheadOfAFreeReceiver)
{
    for (int i : {5, 9}) welt.Wort_C(i) = 3u << 6;  // good passers
    for (uint32_t saat = 1; saat <= 20; saat++) {
        SCOPED_TRACE(saat);
        Saat(saat);
        // a tackler on the holder, the receiver alone in front, two men behind him
        Lage(0, {{5, 20, 12}, {9, 30, 12}, {11, 41, 12}, {14, 20, 12}, {15, 36, 3}}, 20, 12);
        Szenen_Taktik[0][3] = 3;
        const uint8_t aktion = Halter_Spielt(5, 0);
        ASSERT_EQ(aktion, AKTION_PASS);
        EXPECT_EQ(Spielzustand.Empfaenger, 9);
        EXPECT_EQ(Spielzustand.Pass_Voraus, 1);
        EXPECT_EQ(Szene.Vorheriger, 5) << "the passer is the previous holder";
        // Onside, because two opponents are beyond the receiver in column 30: player 15 in 36 and
        // the keeper 11 in 41. In the offside test below only the keeper is.
        EXPECT_EQ(Szene.Abseits, 0);
    }
}

TEST_F(Chance_Test, ADuelWonTakesTheBallOnAndADuelLostLosesIt)
{
    // no foul possible: the lower skill far above the higher
    for (int i : {5, 14}) Faehigkeiten(i, 10, 60);
    int gewonnen = 0, verloren = 0;
    for (uint32_t saat = 1; saat <= 60; saat++) {
        SCOPED_TRACE(saat);
        Saat(saat);
        Lage(0, {{5, 10, 12}, {14, 10, 12}}, 10, 12);
        const uint8_t aktion = Halter_Spielt(5, 0);
        ASSERT_EQ(aktion, AKTION_LAUF) << "alone against a tackler he runs";
        // Dritter holds an index plus one, so player 14 appears as 15.
        EXPECT_EQ(Spielzustand.Dritter, 15);
        if (Spielzustand.Duell_Verloren) {
            verloren++;
            EXPECT_EQ(Spielzustand.Ball_Zelle[0], 9) << "the ball goes one column back";
            EXPECT_EQ(Spielzustand.Ball_Zelle[1], 12);
        } else {
            gewonnen++;
            EXPECT_EQ(Spielzustand.Ball_Zelle[0], Szenen_Zellen_X[5]) << "he keeps it at his feet";
            EXPECT_EQ(Spielzustand.Ball_Zelle[1], Spielzustand.Szenen_Zellen_Y[5]);
            // He started in column 10 and side 0 attacks towards higher columns, so winning moves
            // him forward; losing puts the ball back to 10 - 1 = 9.
            EXPECT_GT(Szenen_Zellen_X[5], 10);
        }
    }
    EXPECT_GT(gewonnen, 0);
    EXPECT_GT(verloren, 0);
}

TEST_F(Chance_Test, ALoftedBallIsControlledOrGetsAway)
{
    int kontrolliert = 0, weg = 0;
    for (uint32_t saat = 1; saat <= 60; saat++) {
        SCOPED_TRACE(saat);
        Saat(saat);
        Lage(0, {{9, 30, 8}, {15, 38, 4}}, 30, 8);
        // Has to follow Lage, which puts Ball_In_Luft back to 0.
        Spielzustand.Ball_In_Luft = 1;
        const uint8_t aktion = Halter_Spielt(9, 0);
        if (Spielzustand.Luft_Kontrolle) {
            kontrolliert++;
            EXPECT_NE(aktion, AKTION_KEINE);
        } else {
            weg++;
            EXPECT_EQ(aktion, AKTION_KEINE);
            EXPECT_EQ(Spielzustand.Ball_In_Luft, 0);
            EXPECT_EQ(Szenen_Zellen_X[9], 30) << "he stays where he stood";
            // The row is checked only while the scene goes on, since a ball that ends it may lie
            // elsewhere.
            if (Spielzustand.Szenen_Ende == 0) {
                EXPECT_EQ(Spielzustand.Ball_Zelle[1], 8);
            }
        }
    }
    EXPECT_GT(kontrolliert, 0);
    EXPECT_GT(weg, 0);
}

TEST_F(Chance_Test, AnOffsidePassIsWhistledOrMissedForThePress)
{
    welt.Mensch(0);
    welt.Mensch(1);
    Spielzustand.Schiri = 1;
    Schiedsrichter_Tabelle[1] = 0;  // the most lenient referee
    int gepfiffen = 0, uebersehen = 0;
    // Stops as soon as both outcomes have been seen; 400 seeds is the upper bound, and the counts
    // at the end fail if one never came.
    for (uint32_t saat = 1; saat <= 400 && (gepfiffen == 0 || uebersehen == 0); saat++) {
        SCOPED_TRACE(saat);
        Saat(saat);
        // Cleared for each seed, so that the 128 and the 1 below are the work of this one pass.
        std::memset(Interview_Abseits, 0, sizeof Interview_Abseits);
        std::memset(Interview_Fehlentscheidungen, 0, sizeof Interview_Fehlentscheidungen);
        // the receiver has only the keeper behind him
        Lage(0, {{5, 24, 12}, {9, 32, 12}, {11, 41, 12}, {14, 24, 12}}, 24, 12);
        Szenen_Taktik[0][3] = 3;
        const uint8_t aktion = Halter_Spielt(5, 0);
        if (aktion != AKTION_PASS || Spielzustand.Empfaenger != 9) continue;
        ASSERT_EQ(Szene.Abseits, 1);
        if (Spielzustand.Szenen_Ende == ENDE_GESTOPPT) {
            gepfiffen++;
            EXPECT_EQ(Interview_Abseits[0][0], 0);
            EXPECT_EQ(Interview_Fehlentscheidungen[1], 0);
        } else {
            uebersehen++;
            EXPECT_EQ(Interview_Abseits[0][0], 128) << "for the attacking manager";
            EXPECT_EQ(Interview_Abseits[1][1], 128) << "against the defending one";
            EXPECT_EQ(Interview_Fehlentscheidungen[1], 1);
            EXPECT_EQ(Interview_Fehlentscheidungen[0], 0);
        }
    }
    EXPECT_GT(gepfiffen, 0);
    EXPECT_GT(uebersehen, 0);
}

// ---- fouls ---------------------------------------------------------------------

TEST_F(Chance_Test, AWhistledFoulGivesAPenaltyAFreeKickOrEndsTheScene)
{
    // In the centre row the limit lies between distance 6, a penalty (2), and 7, a free kick (1).
    // Row 2 turns 6 into a free kick as well, and a foul by the holder gives no set piece but ends
    // the scene.
    const struct {
        const char* name;
        int modus, distanz, zeile;
        int standard, ende;
    } faelle[] = {
        {"tackler near goal", 1, 6, 12, 2, 0},
        {"tackler near goal out wide", 1, 6, 2, 1, 0},
        {"tackler far out", 1, 7, 12, 1, 0},
        {"holder", 0, 3, 12, 0, ENDE_FOUL_HALTER},
    };
    Spielzustand.Schiri = 1;
    Schiedsrichter_Tabelle[1] = 3;  // the strictest
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // a man of temper: the higher skill far above the lower
        for (int i : {5, 14}) Faehigkeiten(i, 90, 20);
        bool gesehen = false;
        for (uint32_t saat = 1; saat <= 50 && !gesehen; saat++) {
            Saat(saat);
            Lage(0, {{5, 30, f.zeile}, {14, 30, f.zeile}}, 30, f.zeile);
            // Given by hand after Lage, so it need not agree with the cells, which stay in column
            // 30.
            Spielzustand.Distanz = uint8_t(f.distanz);
            Spielzustand.Szenen_Ereignisse = 0;
            const int foul = Check_Foul(f.modus ? 14 : 5, 1, f.modus, 5);
            ASSERT_TRUE(foul & 2) << "he always fouls";
            // Bit 1 of the result says that a foul happened, bit 0 that it was whistled. An unseen
            // one is passed over until a seed brings the whistle.
            if (!(foul & 1)) continue;
            gesehen = true;
            EXPECT_EQ(Spielzustand.Standard, f.standard);
            EXPECT_EQ(Spielzustand.Szenen_Ende, f.ende);
            EXPECT_EQ(Szene.Ausgang, AUSGANG_FOUL);
            ASSERT_EQ(Spielzustand.Szenen_Ereignisse, 2);
            // modus is 0 for the holder and 1 for the tackler, so the tackler's code comes right
            // after the holder's. The whistle has to be recorded after the foul.
            EXPECT_EQ(Szene.Ereignis_Code[0], K_FOUL_HALTER + f.modus);
            EXPECT_EQ(Szene.Ereignis_Code[1], K_PFIFF);
        }
        EXPECT_TRUE(gesehen);
    }
}

TEST_F(Chance_Test, AnUnseenFoulCountsAgainstTheDefendingManager)
{
    welt.Mensch(1);
    Spielzustand.Schiri = 1;
    Schiedsrichter_Tabelle[1] = 0;  // whistles one foul in two
    for (int i : {5, 14}) Faehigkeiten(i, 90, 20);
    int unbemerkt = 0;
    for (uint32_t saat = 1; saat <= 40; saat++) {
        Saat(saat);
        Lage(0, {{5, 30, 12}, {14, 30, 12}}, 30, 12);
        // The count keeps growing over the seeds, so each unseen foul is measured against the
        // value just before it.
        const uint8_t vorher = Interview_Fehlentscheidungen[1];
        const int foul = Check_Foul(14, 1, 1, 5);
        if ((foul & 3) != 2) continue;
        unbemerkt++;
        EXPECT_EQ(Interview_Fehlentscheidungen[1], vorher + 1);
        EXPECT_EQ(Spielzustand.Standard, 0);
    }
    EXPECT_GT(unbemerkt, 0);
    EXPECT_EQ(Interview_Fehlentscheidungen[0], 0);
}

// A foul never comes from a player whose lower skill is far above his higher one.
TEST_F(Chance_Test, AFairPlayerNeverFouls)
{
    Faehigkeiten(14, 10, 60);
    for (uint32_t saat = 1; saat <= 30; saat++) {
        Saat(saat);
        Lage(0, {{5, 30, 12}, {14, 30, 12}}, 30, 12);
        // Zero means neither bit is set: no foul, and so nothing to whistle or overlook.
        EXPECT_EQ(Check_Foul(14, 0, 1, 5), 0);
    }
}

}  // namespace
