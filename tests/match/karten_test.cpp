/*
 * Plays incidents on a small two-club match and checks what Calc_Spiel_Vorfall leaves behind in
 * the global player, squad, club, match and manager tables, then checks the packed card counter on
 * its own. Incidents depend on the random generators, so most tests walk through seeds until the
 * wanted card turns up, and a flag or counter proves that it did turn up. Nearly all state is
 * global, so a trial must first be put back to kick-off, then given its special values, then
 * seeded.
 */
#include "match/karten.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/spielzustand.h"
#include "screens/office/schnellsprung.h"
#include "support/ein_mensch.h"
#include "system/einstellungen.h"
#include "support/paarung.h"
#include "support/spiel_runde.h"
#include "support/test_kader.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/zufall.h"

namespace {

// Two German league clubs with sixteen players each: eleven starters (a
// keeper, then defence, midfield, attack) and five on the bench, a keeper
// first among them. Every player's skill in word A bits 14-20 is far above
// that in bits 7-13, so the first try always takes him.
class Karten_Test : public Spieltag_Welt {
protected:
    static constexpr int VEREIN = 5, GEGNER = 6;
    void SetUp() override
    {
        // The base fixture goes first, because Neu writes squads and a pairing into the world it
        // prepares.
        Spieltag_Welt::SetUp();
        Neu();
        // The lambda captures nothing, which is why the counter it raises is a static member.
        Call_Aufstellung_Beobachter = [](int) { aufstellung++; };
    }
    // The two clubs, the record and the counters as at kick-off.
    void Neu()
    {
        // Tests call this again for each seed, so cards and bans of one trial cannot leak into the
        // next. Whatever a test changes itself, such as a manager or a player's status, has to be
        // set after this call.
        Manager_Reset();
        Karten_Alles_Reset();
        Optionen_Reset();
        Formation_Reset();
        Kader(VEREIN, 100);
        Kader(GEGNER, 200);
        r = &Eine_Paarung(0, VEREIN, GEGNER);
        Spielrunde_Tagespuffer(r);
        r->Schiedsrichter[0] = 1;
        // Entry 1 is the one that counts, since the line before gives the match referee 1. The
        // shift places the 3 from bit 3 upward, so the stored value is 24.
        Schiedsrichter_Tabelle[1] = 3 << 3;  // the strictest referee
        Aktuelle_Spielrunde = r;
        Spielzustand.Paarung = 0;
        Spielzustand.Minute = 30;
        // Bit 0 of the club state is checked after a sending-off, so it has to start clear to
        // prove anything.
        Vereins_Zustand[VEREIN] = Vereins_Zustand[GEGNER] = 0;
        Vereins_Flags[VEREIN] = Vereins_Flags[GEGNER] = 0;
        aufstellung = 0;
    }
    void TearDown() override
    {
        Call_Aufstellung_Beobachter = nullptr;
        Aktuelle_Spielrunde = nullptr;
        Spieltag_Welt::TearDown();
    }

    static void Kader(int verein, int erster_spieler) { Test_Kader(verein, erster_spieler, 99, 10); }
    // An entry holds the player number together with flag bits; the mask leaves the number, which
    // indexes the player words.
    static int Spieler(int verein, int i) { return Test_Kader_Eintrag(verein, i) & KADER_SPIELER_MASKE; }
    // Returns a reference to the live entry, flags included, so a test sees what an incident did
    // to it.
    static uint16_t& Eintrag(int verein, int i) { return Test_Kader_Eintrag(verein, i); }
    // Incidents with the seed until one reports something; its result.
    static int Naechster_Vorfall(int platz, int aus_szene)
    {
        // The generators run on from call to call, so a second call with the same seed gives the
        // next incident, not the same one again. The bound ends a fruitless search with 0.
        for (int i = 0; i < 1000; i++)
            if (const int v = Calc_Spiel_Vorfall(platz, aus_szene, 0)) return v;
        return 0;
    }
    static void Saat(uint32_t s)
    {
        // Two generator states are set, so that a seed repeats a whole trial. Seed 3 gives the
        // match generator 2991; the remainder only matters from seed 4013 on, which wraps to 961.
        Init_Zufall(s);
        Zufall_Spiel_Zustand = int32_t(s * 997 % 4000000);
    }
    void Mensch(int delegiert)
    {
        Ein_Mensch(VEREIN);
        // With 1 the substitutions are delegated; with 0 the manager makes them himself and is
        // called to the line-up.
        Formation_Wahl[0][1] = uint8_t(delegiert);
    }

    Spielrunde* r = nullptr;
    static inline int aufstellung = 0;
};

TEST_F(Karten_Test, ASecondYellowIsAYellowRedCardWithAOneMatchBan)
{
    constexpr int PLATZ = 3;
    const int s = Spieler(VEREIN, PLATZ);
    bool gesehen = false;
    // a booked player fouls again: with most seeds the next card is a second yellow
    for (uint32_t saat = 1; saat < 50 && !gesehen; saat++) {
        Neu();
        Saat(saat);
        // Both calls must hit in this order with one seed. Any other outcome, a straight red
        // included, drops the trial, and the next seed starts from a fresh kick-off.
        if (Naechster_Vorfall(PLATZ, 1) != VORFALL_GELB) continue;
        if (Naechster_Vorfall(PLATZ, 1) != VORFALL_GELB_ROT) continue;
        gesehen = true;
        // 17 is 16 for the hold flag plus 1 in the low four bits, which count the matches.
        EXPECT_EQ(Get_Feld(Spieler_Wort_B[s], B_AUSFALL), 17u) << "one match and the hold flag";
        // The second yellow does not raise the player's yellow count; it goes into his red count
        // instead.
        EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_GELB), 1u);
        EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_ROT), 1u);
        const uint32_t w = Vereins_Karten[VEREIN];
        EXPECT_EQ(Karten_Gelb(w), 1);
        EXPECT_EQ(Karten_Gelb_Rot(w), 1);
        // A yellow-red card counts twice in the club's word, once as itself and once as a red.
        EXPECT_EQ(Karten_Rot(w), 1);
        EXPECT_EQ(r->Gelb, 1u);
        EXPECT_EQ(r->Rot, 1u);
        // The mask also covers 0x1000, the mark of a booking in this match, so that goes too.
        EXPECT_EQ(Eintrag(VEREIN, PLATZ) & 0xF000, 0) << "off the pitch and off the bench";
        EXPECT_TRUE(Vereins_Zustand[VEREIN] & 1) << "the squad is rebuilt for the next match";
        EXPECT_EQ(Zaehle_Ereignisse(*r, VEREIN, EREIGNIS_GELB), 1);
        EXPECT_EQ(Zaehle_Ereignisse(*r, VEREIN, EREIGNIS_GELB_ROT), 1);
        // Slot 36 + 6 belongs to minute 30, as 30 / 5 = 6.
        EXPECT_EQ(Manager[0].Saison_Statistik[36 + 6], 0) << "a computer club has no manager to count";
    }
    EXPECT_TRUE(gesehen);
}

// A player who plays with a knock (injury code, no weeks out) and is sent
// off is banned like anybody: the knock ends, so that the ban is served in
// matches and not counted down as weeks of injury.
TEST_F(Karten_Test, ASendingOffEndsAKnock)
{
    constexpr int PLATZ = 4;
    const int s = Spieler(VEREIN, PLATZ);
    bool gesehen = false;
    for (uint32_t saat = 1; saat < 200 && !gesehen; saat++) {
        Neu();
        Spieler_Wort_A[s] = Put_Feld(Spieler_Wort_A[s], A_STATUS, 3);
        Saat(saat);
        const int v = Naechster_Vorfall(PLATZ, 1);
        // Either way of being sent off will do. The second call runs only if the first one gave a
        // yellow.
        if (v != VORFALL_ROT && !(v == VORFALL_GELB && Naechster_Vorfall(PLATZ, 1) == VORFALL_GELB_ROT)) continue;
        gesehen = true;
        const uint32_t feld = Get_Feld(Spieler_Wort_B[s], B_AUSFALL);
        EXPECT_TRUE(feld & 16) << "the hold flag";
        // At least one match, not exactly one, because a straight red is accepted here as well.
        EXPECT_GE(feld & 15, 1u);
        EXPECT_EQ(Get_Feld(Spieler_Wort_A[s], A_STATUS), 0u);
    }
    EXPECT_TRUE(gesehen);
}

TEST_F(Karten_Test, AFirstYellowCountsUpToFifteen)
{
    struct Fall {
        const char* name;
        uint32_t vorher, nachher;
    } faelle[] = {{"the fourth", 3, 4}, {"at the top", 15, 15}};
    constexpr int PLATZ = 6;
    const int s = Spieler(VEREIN, PLATZ);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool gesehen = false;
        for (uint32_t saat = 1; saat < 50 && !gesehen; saat++) {
            Neu();
            // Starting from 0 clears the rest of the word, so the yellow count is the only history
            // he has.
            Spieler_Wort_C[s] = Put_Feld(0, C_GELB, f.vorher);
            Saat(saat);
            if (Naechster_Vorfall(PLATZ, 1) != VORFALL_GELB) continue;
            gesehen = true;
            EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_GELB), f.nachher);
            EXPECT_TRUE(Eintrag(VEREIN, PLATZ) & 0x1000) << "booked in this match";
            EXPECT_TRUE(Eintrag(VEREIN, PLATZ) & KADER_ELF) << "a yellow card keeps him on";
            EXPECT_EQ(Karten_Gelb(Vereins_Karten[VEREIN]), 1);
        }
        EXPECT_TRUE(gesehen);
    }
}

TEST_F(Karten_Test, AFoulOfASubstituteOrAnEmptyPlaceChangesNothing)
{
    // Place 12 lies behind the eleven starters, place 20 behind all sixteen players.
    for (const int platz : {12, 20}) {
        SCOPED_TRACE(platz);
        Neu();
        const std::vector<uint16_t> kader(Kader_Tabelle, Kader_Tabelle + KADER_TABELLE_GROESSE);
        const std::vector<uint32_t> wort_b(Spieler_Wort_B, Spieler_Wort_B + SPIELER_ANZAHL);
        // Neu is not repeated between the seeds, so a change made by any of them would still show
        // in the comparisons below.
        for (uint32_t saat = 1; saat < 300; saat++) {
            Saat(saat);
            EXPECT_EQ(Calc_Spiel_Vorfall(platz, 1, 0), 0);
        }
        EXPECT_EQ(std::vector<uint16_t>(Kader_Tabelle, Kader_Tabelle + KADER_TABELLE_GROESSE), kader);
        EXPECT_EQ(std::vector<uint32_t>(Spieler_Wort_B, Spieler_Wort_B + SPIELER_ANZAHL), wort_b);
        EXPECT_EQ(Vereins_Karten[VEREIN], 0u);
        EXPECT_EQ(r->Ereignis_Anzahl, 0);
    }
}

TEST_F(Karten_Test, IncidentsOfAScenePunishButNeverInjure)
{
    int karten = 0;
    for (uint32_t saat = 1; saat < 300; saat++) {
        Neu();
        Saat(saat);
        const int v = Calc_Spiel_Vorfall(-1, 1, 0);
        // The mask strips the VORFALL_MANAGER flag and leaves the kind of incident.
        EXPECT_NE(v & 0x7F, VORFALL_VERLETZUNG);
        karten += v != 0;
    }
    EXPECT_GT(karten, 0);
}

TEST_F(Karten_Test, AManagerWhoSubstitutesHimselfIsTakenToTheLineUp)
{
    // a live match: red cards and injuries of his players take him to the
    // line-up screen; with his substitutions delegated never
    for (const int delegiert : {0, 1}) {
        SCOPED_TRACE(delegiert);
        int schwer = 0;
        for (uint32_t saat = 1; saat < 400; saat++) {
            Neu();
            Mensch(delegiert);
            // A value other than 0, so that the check below can see the switch to manager 0.
            Manager_Aktuell = 3;
            Saat(saat);
            const int v = Calc_Spiel_Vorfall(-1, 0, 0);
            const int art = v & 0x7F;
            if (art == 0 || art == VORFALL_GELB) {
                EXPECT_EQ(aufstellung, 0);
                EXPECT_EQ(v & VORFALL_MANAGER, 0);
                continue;
            }
            schwer++;
            EXPECT_EQ(aufstellung, delegiert ? 0 : 1);
            // The flag in the result and the call of the line-up go together: both appear or
            // neither does.
            EXPECT_EQ(v & VORFALL_MANAGER, delegiert ? 0 : VORFALL_MANAGER);
            if (!delegiert) {
                EXPECT_EQ(Manager_Aktuell, 0);
            }
        }
        EXPECT_GT(schwer, 0);
    }
}

TEST_F(Karten_Test, LeagueCardsCountInTheManagersTableByFiveMinutes)
{
    Mensch(1);
    Spielzustand.Minute = 93;
    bool gesehen = false;
    for (uint32_t saat = 1; saat < 50 && !gesehen; saat++) {
        // Neu would put the minute back to 30 and reset the managers, so only the statistics, the
        // cards and the squad are renewed for each seed.
        std::fill(std::begin(Manager[0].Saison_Statistik), std::end(Manager[0].Saison_Statistik), uint8_t(0));
        Karten_Reset();
        Kader(VEREIN, 100);
        Saat(saat);
        if (Naechster_Vorfall(4, 1) != VORFALL_GELB) continue;
        gesehen = true;
        // Minute 93 is treated as 89, and 89 / 5 = 17; uncapped it would give 18.
        EXPECT_EQ(Manager[0].Saison_Statistik[36 + 17], 1) << "minutes above 89 count in the last interval";
    }
    EXPECT_TRUE(gesehen);

    // a cup match counts for neither table
    r->Art = 1;
    Karten_Reset();
    Kader(VEREIN, 100);
    std::fill(std::begin(Manager[0].Saison_Statistik), std::end(Manager[0].Saison_Statistik), uint8_t(0));
    Saat(3);
    // Without a real incident the zero checks below would pass for no reason.
    ASSERT_NE(Naechster_Vorfall(4, 1), 0);
    EXPECT_EQ(Vereins_Karten[VEREIN], 0u);
    for (uint8_t n : Manager[0].Saison_Statistik) EXPECT_EQ(n, 0);
}

// The word packs yellow in bits 0-7, yellow-red in bits 8-15 and red in bits 16-31. A full count
// must stay put, as a carry would change its neighbour.
TEST(Karten_Wort, EachCountStopsAtItsTop)
{
    EXPECT_EQ(Karten_Plus(0, KARTE_GELB), 1u);
    EXPECT_EQ(Karten_Plus(0xFF, KARTE_GELB), 0xFFu) << "yellow does not spill into yellow-red";
    EXPECT_EQ(Karten_Plus(0xFF00, KARTE_GELB_ROT), 0xFF00u);
    // 0xFF + 1 carries into the top byte, which still belongs to red.
    EXPECT_EQ(Karten_Rot(Karten_Plus(0x00FF0000, KARTE_ROT)), 256) << "red counts in two bytes";
    EXPECT_EQ(Karten_Plus(0xFFFF0000, KARTE_ROT), 0xFFFF0000u);
}

}  // namespace
