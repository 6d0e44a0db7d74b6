/*
 * Checks the draws made at the start of a season: national teams, the German cup and the European
 * cups. Each test starts from a fresh world, sets the season, earlier winners or random state it
 * needs, and calls Make_Saison_Auslosung for one part. The result is then read from a round's
 * Vereine or from the European lists. Because draws are random, several tests repeat them with
 * different states and check rules that must hold for each. The last test covers when a draw is
 * presented on screen.
 */
#include "world/auslosung.h"

#include "system/einstellungen.h"
#include "support/saison_welt.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <set>
#include <vector>

namespace {

class Auslosung_Test : public ::testing::Test {
protected:
    void SetUp() override { Saison_Welt_Start(); }
};

// Returns a copy, so a later draw cannot change what a test has already collected. The list must
// hold at least n entries.
std::vector<uint16_t> Liste(int pokal, int n)
{
    const uint16_t* l = Get_Europapokal_Liste(pokal);
    return std::vector<uint16_t>(l, l + n);
}

TEST_F(Auslosung_Test, SeasonsCycleThroughTheFourNationalCompetitions)
{
    // Season 4 gives the World Cup again like season 0, which shows the cycle of four.
    struct Fall {
        int saison, id, feld;
    } faelle[] = {{0, WB_WM, 24}, {1, WB_EM_QUALI, 4}, {2, WB_EM, 8}, {3, WB_WM_QUALI, 6}, {4, WB_WM, 24}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.saison);
        Saison_Welt_Start();
        Saison_Nummer = uint16_t(f.saison);
        EXPECT_EQ(Get_National_Wettbewerb(f.saison), f.id);
        Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL);
        const Wettbewerb_Runde* r = Find_Runde(f.id, 0);
        // A set drops duplicates, so a full size proves that the teams differ. It is also sorted,
        // so its first and last elements check the range for the whole field.
        std::set<uint16_t> feld(r->Vereine, r->Vereine + f.feld);
        EXPECT_EQ(int(feld.size()), f.feld) << "all different";
        EXPECT_GE(*feld.begin(), NATIONALTEAM_HEIM);
        EXPECT_LT(*feld.rbegin(), VEREINE_ANZAHL);
        // the European Championship of a new game has no qualification behind it
        if (f.id != WB_EM) {
            EXPECT_TRUE(feld.count(NATIONALTEAM_HEIM)) << "Germany starts or came through the qualification";
        }
    }
}

TEST_F(Auslosung_Test, ATeamThatFailedInTheQualificationStaysOut)
{
    Saison_Nummer = 2;  // the Europameisterschaft after the EM Qualifikation
    Wettbewerb_Runde* quali = Find_Runde(WB_EM_QUALI, 0);
    // Team 360 wins this group, so it has to be in the field of eight while the other three must
    // be missing, whatever the seed.
    const uint16_t gruppe[4] = {360, 357, 361, 362};
    std::copy(gruppe, gruppe + 4, quali->Vereine);
    quali->Sieger = 360;
    for (uint32_t saat = 1; saat < 20; saat++) {
        Init_Zufall(saat);
        // The group is written again for each seed, so every draw starts from the same
        // qualification.
        std::copy(gruppe, gruppe + 4, quali->Vereine);
        Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL);
        const Wettbewerb_Runde* em = Find_Runde(WB_EM, 0);
        std::set<uint16_t> feld(em->Vereine, em->Vereine + 8);
        EXPECT_TRUE(feld.count(360));
        EXPECT_FALSE(feld.count(357) || feld.count(361) || feld.count(362));
        EXPECT_EQ(feld.size(), 8u);
    }
}

TEST_F(Auslosung_Test, GermanCupFirstRoundPutsTheLowerLeagueAtHome)
{
    for (uint32_t saat = 1; saat < 30; saat++) {
        Init_Zufall(saat);
        // The game has a second random state besides Init_Zufall, so both are varied. Seed 1 gives
        // 104729 and seed 29 gives 3037141.
        Zufall_Spiel_Zustand = int32_t(saat * 104729 % 4000000);
        Make_Saison_Auslosung(AUSLOSUNG_DFB_POKAL);
        Sort_Paarungen(64, 0);
        const uint16_t* l = Find_Runde(WB_DFB_POKAL, 0)->Vereine;
        std::set<uint16_t> clubs(l, l + 64);
        ASSERT_EQ(clubs.size(), 64u);
        // The 36 Kernliga clubs and twice 14 Regionalliga clubs make up the 64.
        EXPECT_EQ(*clubs.rbegin(), 67) << "places 1-14 of both Regionalligen";
        // Starts at 6, the highest value a tie can have, so the first comparison cannot fail by
        // itself.
        int wert_vorher = 6;
        for (int k = 0; k < 32; k++) {
            const int heim = l[2 * k], gast = l[2 * k + 1];
            EXPECT_FALSE(heim < 36 && gast >= 36) << "a Kernliga club at home against a Regionalliga club";
            // A club below 18 counts 3, one below 36 counts 1 and the others 0. Club 5 against
            // club 40 is worth 3, club 20 against club 40 just 1, so the first tie has to come
            // earlier.
            auto reiz = [](int v) { return v < 18 ? 3 : v < 36 ? 1 : 0; };
            const int wert = reiz(heim) + reiz(gast);
            EXPECT_LE(wert, wert_vorher) << "the most attractive ties first";
            wert_vorher = wert;
        }
    }
}

TEST_F(Auslosung_Test, EuropeanFieldsAreFullAndDisjoint)
{
    Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL);
    // A multiset keeps duplicates, so comparing its size with that of a set shows whether a club
    // was drawn into two cups. Empty places are left out, which is why 62 of the 64 UEFA places
    // are counted.
    std::multiset<uint16_t> alle;
    const int groesse[4] = {64, 24, 32, 32};
    for (int p = 0; p < 4; p++)
        for (uint16_t v : Liste(p, groesse[p]))
            if (v != PLATZ_LEER) alle.insert(v);
    EXPECT_EQ(alle.size(), size_t(62 + 24 + 32 + 32));
    EXPECT_EQ(std::set<uint16_t>(alle.begin(), alle.end()).size(), alle.size()) << "no club in two cups";
    EXPECT_LT(*alle.rbegin(), NATIONALTEAM_HEIM);
    const auto uefa = Liste(EP_UEFA, 64);
    EXPECT_EQ(std::count(uefa.begin(), uefa.end(), PLATZ_LEER), 2) << "two places for the summer cup";
    EXPECT_EQ(Europapokal_Anzahl[EP_UEFA], 64);
    EXPECT_EQ(Europapokal_Anzahl[EP_CHAMPIONS], 24);
    EXPECT_EQ(Europapokal_Anzahl[EP_POKALSIEGER], 32);
    EXPECT_EQ(Europapokal_Anzahl[EP_SOMMER], 32);
}

TEST_F(Auslosung_Test, ChampionsLeagueNeverShufflesItsSeededEight)
{
    // The first eight places must be the same for each random state, while the other sixteen are
    // collected in a set. More than one element there means the order really changed.
    std::vector<uint16_t> erste;
    std::set<std::vector<uint16_t>> hinten;
    for (int32_t zustand : {11, 222222, 3333333}) {
        Saison_Welt_Start();
        Zufall_Spiel_Zustand = zustand;  // the shuffle draws from the game generator only
        Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL);
        const auto cl = Liste(EP_CHAMPIONS, 24);
        if (erste.empty()) erste.assign(cl.begin(), cl.begin() + 8);
        EXPECT_EQ(std::vector<uint16_t>(cl.begin(), cl.begin() + 8), erste);
        hinten.insert(std::vector<uint16_t>(cl.begin() + 8, cl.end()));
    }
    EXPECT_EQ(erste[0], 0) << "the German champion leads";
    EXPECT_GT(hinten.size(), 1u) << "the qualifying round is shuffled";
}

TEST_F(Auslosung_Test, DoubleWinnersPassTheirPlacesOn)
{
    // the German champion (club 0 on an empty table) also won the cup, and
    // the Champion's League holder is the Italian champion
    Wettbewerb_Runden[0].Sieger = 0;
    // Club 0 is both champion and cup winner, so its cup place falls to the beaten finalist, club
    // 20.
    Wettbewerb_Runden[0].Zweiter = 20;
    // The holder, club 102, is already in the field as champion, so its league's second club, 103,
    // gets a place too.
    Wettbewerb_Runden[19].Sieger = 102;
    Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL);
    const auto cl = Liste(EP_CHAMPIONS, 24);
    const auto ps = Liste(EP_POKALSIEGER, 32);
    EXPECT_TRUE(std::count(ps.begin(), ps.end(), 20)) << "the cup's runner-up plays the Pokalsieger cup";
    EXPECT_TRUE(std::count(cl.begin(), cl.end(), 102));
    EXPECT_TRUE(std::count(cl.begin(), cl.end(), 103)) << "the holder's league sends its runner-up as well";
    EXPECT_EQ(Letzte_Sieger[1], 0);
}

TEST_F(Auslosung_Test, DrawIsPresentedOnlyWhereTheGameAndTheOptionsWantIt)
{
    struct Fall {
        uint32_t modus;
        int id;
        uint8_t aus;
        bool gezeigt;
    } faelle[] = {
        {SPIELMODUS_VEREIN, WB_DFB_POKAL, 0, true},
        {SPIELMODUS_VEREIN, WB_DFB_POKAL, 1, false},       // its options switch is set
        {SPIELMODUS_NATIONAL, WB_DFB_POKAL, 0, false},     // a national-team game shows only its draws
        {SPIELMODUS_NATIONAL, WB_WM, 0, true},
        {SPIELMODUS_VEREIN, WB_SOMMERPOKAL, 0, false},
    };
    for (const Fall& f : faelle) {
        Spielmodus = f.modus;
        // The switch for a competition is in row id + 5, and a value of 1 turns its presentation
        // off. It is set back to 0 after each case, because the next one may use the same row.
        Optionen_Matrix[f.id + 5][0] = f.aus;
        // A presented draw writes its own title, so a title still reading "vorher" means that
        // nothing was shown.
        std::snprintf(Titel_Text, sizeof Titel_Text, "vorher");
        Show_Runden_Auslosung(Find_Runde(f.id, 0));
        EXPECT_EQ(std::string(Titel_Text) != "vorher", f.gezeigt) << f.id << " " << f.modus;
        Optionen_Matrix[f.id + 5][0] = 0;
    }
}

}  // namespace
