#include "match/spielrunde.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>

#include "business/spielerpflege.h"
#include "platform/dos/textscreen.h"
#include "match/spielstart.h"
#include "support/spiel_lauf.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"

namespace {

TEST(Spielrunden, ADayOfLeaguesAndAFirstLegBuildsItsRecordsAndShareOutTheReferees)
{
    Spiel_Vorgabe v;
    v.vereine[0] = 20;  // a club of the 2. Kernliga
    Spiel_Lauf lauf(v);
    const int mein = Manager[0].Verein;
    Kalender_Cursor = 30;
    Wettbewerbe_Heute = (1u << 0) | (1u << 1) | (1u << 2) | (1u << (WB_UEFA_POKAL + 5));
    int16_t gegner[4];
    uint8_t status[4];
    Init_Spiele_Heute(gegner, status, 1);

    // leagues 0 and 1, both Regionalligen, the UEFA-Pokal's first round
    ASSERT_EQ(Spielrunden_Anzahl, 5);
    int paarungen = 0;
    std::set<int> schiris;
    int ohne = 0;
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        const Spielrunde& r = Spielrunden[k];
        for (int p = 0; p < r.Anzahl; p++, paarungen++) {
            if (r.Schiedsrichter[p] == 0) {
                ohne++;
                continue;
            }
            EXPECT_TRUE(schiris.insert(r.Schiedsrichter[p]).second) << "referee twice on one day";
            EXPECT_LT(r.Wetter[p], 8);
        }
    }
    EXPECT_EQ(paarungen, 4 * 9 + 32);
    EXPECT_EQ(int(schiris.size()), SCHIEDSRICHTER_ANZAHL - 1) << "every referee once";
    EXPECT_EQ(ohne, paarungen - (SCHIEDSRICHTER_ANZAHL - 1));

    const Spielrunde& uefa = Spielrunden[4];
    EXPECT_EQ(uefa.Art, WB_UEFA_POKAL + 1);
    EXPECT_EQ(uefa.Anzahl, 32);
    EXPECT_FALSE(uefa.Flags & SR_ENTSCHEIDUNG) << "a first leg decides nothing";
    EXPECT_TRUE(uefa.Ergebnis_Anderes != nullptr);

    // the manager's club plays in the 2. Kernliga today
    EXPECT_EQ(status[0], 1);
    const Spielrunde& zweite = Spielrunden[1];
    bool gefunden = false;
    for (int i = 0; i < 2 * zweite.Anzahl; i++)
        if (zweite.Paare[i] == mein) {
            gefunden = true;
            EXPECT_EQ(gegner[0], zweite.Paare[i ^ 1]);
            EXPECT_EQ(Manager[0].Heim_Gast, i & 1);
        }
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(status[1], STATUS_NICHT_DABEI);
}

TEST(Spielrunden, ADayNeverBuildsMoreThanSixRecords)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    Kalender_Cursor = 30;
    Wettbewerbe_Heute = 0x1F | (1u << (WB_UEFA_POKAL + 5));
    int16_t gegner[4];
    uint8_t status[4];
    Init_Spiele_Heute(gegner, status, 1);
    EXPECT_EQ(Spielrunden_Anzahl, SPIELRUNDEN_MAX);
}

TEST(Spielrunden, RebuildingALoadedDayKeepsWeatherTemperatureAndReferees)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    Kalender_Cursor = 150;
    Wettbewerbe_Heute = 0x0F;
    int16_t gegner[4];
    uint8_t status[4];
    Init_Spiele_Heute(gegner, status, 1);
    ASSERT_EQ(Spielrunden_Anzahl, 5);
    Spielrunde vorher[SPIELRUNDEN_MAX];
    std::copy(std::begin(Spielrunden), std::end(Spielrunden), vorher);
    Init_Spiele_Heute(gegner, status, 0);
    ASSERT_EQ(Spielrunden_Anzahl, 5);
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(0, std::memcmp(vorher[k].Wetter, Spielrunden[k].Wetter, sizeof vorher[k].Wetter)) << k;
        EXPECT_EQ(0, std::memcmp(vorher[k].Temperatur, Spielrunden[k].Temperatur, sizeof vorher[k].Temperatur)) << k;
        EXPECT_EQ(0, std::memcmp(vorher[k].Schiedsrichter, Spielrunden[k].Schiedsrichter, sizeof vorher[k].Schiedsrichter));
    }
    // a new day draws them anew
    Init_Spiele_Heute(gegner, status, 1);
    int gleich = 0;
    for (int k = 0; k < 5; k++)
        gleich += std::memcmp(vorher[k].Temperatur, Spielrunden[k].Temperatur, sizeof vorher[k].Temperatur) == 0;
    EXPECT_LT(gleich, 5);
}

// One day of each kind of the fixture calendar and the records it builds.
TEST(Spielrunden, EachKindOfDayBuildsItsRecords)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    Kalender_Cursor = 30;
    Wettbewerb_Runde* uefa = Find_Runde(WB_UEFA_POKAL, 0);
    Wettbewerb_Runde* quali = Find_Runde(WB_CHAMPIONS_LEAGUE, 0);
    ASSERT_TRUE(uefa && quali);
    struct Fall {
        const char* name;
        uint32_t maske;
        int uefa_gespielt;  // legs of the UEFA-Pokal's first stage played
        int quali_gespielt;
        int anzahl;         // records
        uint8_t art;
        int paarungen;      // of the first record
        bool entscheidung;  // flag bit 3
    } faelle[] = {
        {"league day", 1u << 0, 0, 0, 1, 0, 9, false},
        {"first leg", 1u << (WB_UEFA_POKAL + 5), 0, 0, 1, WB_UEFA_POKAL + 1, 32, false},
        {"second leg", 1u << (WB_UEFA_POKAL + 5), 1, 0, 1, WB_UEFA_POKAL + 1, 32, true},
        {"group day", 1u << (WB_CHAMPIONS_LEAGUE + 5), 0, 2, 4, WB_CHAMPIONS_LEAGUE + 1, 2, false},
        {"national squad without the national game", Get_Wettbewerbe_Heute(0x4006), 0, 0, 0, 0, 0, false},
    };
    ASSERT_EQ(faelle[4].maske, 0u) << "the game mode lacks the national team";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        uefa->Gespielt = uint8_t(f.uefa_gespielt);
        quali->Gespielt = uint8_t(f.quali_gespielt);
        // the four groups have their clubs
        for (int g = 0; g < 4; g++) {
            Wettbewerb_Runde& gruppe = Wettbewerb_Runden[quali->Naechste + g];
            gruppe.Gespielt = 0;
            for (int i = 0; i < 4; i++) gruppe.Vereine[i] = uint16_t(10 * g + i);
        }
        Wettbewerbe_Heute = f.maske;
        int16_t gegner[4];
        uint8_t status[4];
        Init_Spiele_Heute(gegner, status, 1);
        ASSERT_EQ(Spielrunden_Anzahl, f.anzahl);
        if (f.anzahl == 0) continue;
        const Spielrunde& r = Spielrunden[0];
        EXPECT_EQ(r.Art, f.art);
        EXPECT_EQ(r.Anzahl, f.paarungen);
        EXPECT_EQ((r.Flags & SR_ENTSCHEIDUNG) != 0, f.entscheidung);
        if (f.art == WB_CHAMPIONS_LEAGUE + 1) {
            for (int k = 0; k < 4; k++) {
                const Spielrunde& g = Spielrunden[k];
                EXPECT_EQ(g.Paare, g.Paare_Puffer) << "a group's pairs are built inside its record";
                for (int i = 0; i < 2 * g.Anzahl; i++) EXPECT_EQ(g.Paare[i] / 10, k) << "a club of group " << k;
            }
        }
    }
}

// A league club at home in the German cup's first round, on a day before
// it; -1 when there is none.
int Pokal_Heimverein()
{
    Kalender_Cursor = 30;
    const Wettbewerb_Runde* pokal = Find_Runde(WB_DFB_POKAL, 0);
    if (!pokal) return -1;
    for (int p = 0; p < 32; p++)
        if (pokal->Vereine[2 * p] < LIGA_VEREINE) return pokal->Vereine[2 * p];
    return -1;
}

// Whether the player is in his club's match squad (eleven or bench).
bool Im_Kader(int verein, int spieler)
{
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = erster; i < erster + anzahl; i++)
        if ((Kader_Tabelle[i] & KADER_SPIELER_MASKE) == spieler) return (Kader_Tabelle[i] & (KADER_ELF | KADER_BANK)) != 0;
    return false;
}

// A player's cup cards and his league cards are kept apart: the cup ban does
// not follow him into the league, nor the league ban into the cup.
TEST(Spielrunden, CupAndLeagueCardsAndBansStayApart)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    const int verein = Pokal_Heimverein();
    ASSERT_GE(verein, 0);
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    const int gesperrt = Kader_Tabelle[erster + 1] & KADER_SPIELER_MASKE;     // two cup yellows
    const int liga_sperre = Kader_Tabelle[erster + 2] & KADER_SPIELER_MASKE;  // banned in the league
    for (int s : {gesperrt, liga_sperre}) {
        Spieler_Wort_A[s] = Put_Feld(Spieler_Wort_A[s], A_STATUS, 0);
        Spieler_Wort_B[s] &= ~(0x1Fu << 16 | 0xFu << 8);
        Spieler_Wort_C[s] = Put_Feld(Put_Feld(Spieler_Wort_C[s], C_GELB, 3), C_ROT, 1);
    }
    Spieler_Wort_B[gesperrt] |= 2u << 8;
    Spieler_Wort_B[liga_sperre] = Put_Feld(Spieler_Wort_B[liga_sperre], B_AUSFALL, 1);
    auto sperre = [](int s) { return Get_Feld(Spieler_Wort_B[s], B_AUSFALL); };
    auto im_kader = [&](int s) { return Im_Kader(verein, s); };
    int16_t gegner[4];
    uint8_t status[4];

    Wettbewerbe_Heute = 1u << (WB_DFB_POKAL + 5);
    Init_Spiele_Heute(gegner, status, 1);
    EXPECT_EQ(sperre(gesperrt), 1u) << "banned for the cup match";
    EXPECT_FALSE(im_kader(gesperrt));
    EXPECT_EQ(sperre(liga_sperre), 0u) << "a league ban does not count in the cup";
    EXPECT_EQ(Get_Feld(Spieler_Wort_C[gesperrt], C_GELB), 2u) << "the cup's count in his cards for the day";
    EXPECT_EQ(Get_Feld(Spieler_Wort_C[gesperrt], C_ROT), 0u);
    Spielstart();
    for (int s : {gesperrt, liga_sperre}) {
        EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_GELB), 3u) << s;
        EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_ROT), 1u) << s;
    }
    EXPECT_EQ(sperre(gesperrt), 0u);
    EXPECT_EQ((Spieler_Wort_B[gesperrt] >> 8) & 3, 1u) << "the ban is served and the cup count starts again at 1";
    EXPECT_EQ(sperre(liga_sperre), 1u) << "the league ban is back";

    // the league match of the same week
    Wettbewerbe_Heute = 1u << Liga_Aufbau[Get_Liga_Von_Verein(verein)].kalender_bit;
    Init_Spiele_Heute(gegner, status, 1);
    EXPECT_EQ(sperre(gesperrt), 0u);
    EXPECT_TRUE(im_kader(gesperrt)) << "he plays the league match";
    EXPECT_EQ(sperre(liga_sperre), 1u);
    EXPECT_FALSE(im_kader(liga_sperre));
    Spielstart();
    // the league match may book him: his league count goes on from 3
    int gelb_heute = 0;
    for (int k = 0; k < Spielrunden_Anzahl; k++)
        for (int i = 0; i + 1 < Spielrunden[k].Ereignis_Anzahl; i += 2) {
            const Spiel_Ereignis e = Get_Spiel_Ereignis(Spielrunden[k], i);
            gelb_heute += e.art == EREIGNIS_GELB && e.spieler == gesperrt;
        }
    EXPECT_EQ(Get_Feld(Spieler_Wort_C[gesperrt], C_GELB), 3u + uint32_t(gelb_heute));
    EXPECT_EQ(sperre(gesperrt), 0u);
    EXPECT_EQ(sperre(liga_sperre), 0u) << "the league ban is served in the league";
    EXPECT_EQ((Spieler_Wort_B[gesperrt] >> 8) & 3, 1u) << "the cup count waits for the next cup match";
}

// The weeks-out field of word B holds either the weeks of an injury or a ban.
// The cup's set-up parks the league ban (three bits: a longer ban than the
// rules' 7 matches is kept as 7) and puts the cup ban in its place,
// leaves an injured player's weeks alone, and treats a player with a knock
// (injury code, no weeks out), who plays, like a fit one. After the match
// everybody has his league cards and ban back.
TEST(Spielrunden, TheCupsSetUpKeepsEveryPlayersWeeksBansAndCards)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    const int verein = Pokal_Heimverein();
    ASSERT_GE(verein, 0);
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    struct Fall {
        const char* name;
        uint32_t status, feld;   // injury code; weeks out or ban with the hold flag
        uint32_t pokal;          // his cup count
        uint32_t pokal_feld;     // the field for the cup match
        bool spielt;
        uint32_t danach_status, danach_feld;
    } const faelle[] = {
        {"fit, banned 7 league matches after a red card", 0, 7 + 16, 0, 0, true, 0, 7},
        {"fit, a ban of 9 from damaged data", 0, 9, 0, 0, true, 0, 7},
        {"fit, two cup yellows", 0, 0, 2, 1, false, 0, 0},
        {"injured for 3 weeks", 5, 3, 0, 3, false, 5, 3},
        {"a knock", 2, 0, 0, 0, true, 2, 0},
        {"a knock and two cup yellows", 2, 0, 2, 1, false, 0, 0},
    };
    constexpr int N = sizeof faelle / sizeof faelle[0];
    int spieler[N];
    for (int k = 0; k < N; k++) {
        const Fall& f = faelle[k];
        const int s = spieler[k] = Kader_Tabelle[erster + 1 + k] & KADER_SPIELER_MASKE;
        Spieler_Wort_A[s] = Put_Feld(Spieler_Wort_A[s], A_STATUS, f.status);
        Spieler_Wort_B[s] = Put_Feld(Spieler_Wort_B[s] & ~(0xFu << 8), B_AUSFALL, f.feld) | f.pokal << 8;
        Spieler_Wort_C[s] = Put_Feld(Put_Feld(Spieler_Wort_C[s], C_GELB, 4), C_ROT, 1);
        Spieler_Trikot[s] &= uint16_t(~TRIKOT_LIGA_KARTEN);  // nothing parked from an earlier day
    }
    auto im_kader = [&](int s) { return Im_Kader(verein, s); };
    int16_t gegner[4];
    uint8_t status[4];
    Wettbewerbe_Heute = 1u << (WB_DFB_POKAL + 5);
    Init_Spiele_Heute(gegner, status, 1);
    for (int k = 0; k < N; k++) {
        SCOPED_TRACE(faelle[k].name);
        EXPECT_EQ(Get_Feld(Spieler_Wort_B[spieler[k]], B_AUSFALL), faelle[k].pokal_feld);
        EXPECT_EQ(im_kader(spieler[k]), faelle[k].spielt);
    }
    Spielstart();
    for (int k = 0; k < N; k++) {
        SCOPED_TRACE(faelle[k].name);
        const int s = spieler[k];
        EXPECT_EQ(Get_Feld(Spieler_Wort_A[s], A_STATUS), faelle[k].danach_status);
        EXPECT_EQ(Get_Feld(Spieler_Wort_B[s], B_AUSFALL) & 0xF, faelle[k].danach_feld);
        EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_GELB), 4u) << "the league's yellow cards";
        EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_ROT), 1u) << "the league's red cards";
    }
}

// The day's cards of a fit player by card class: the class's count replaces
// his league cards, which wait in the shirt word, and 2 of them ban him.
TEST(Spielrunden, TheDaysCardsFollowTheCardClass)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    const int s = 5;
    struct Fall {
        int klasse;
        uint32_t b_zahlen;   // word B bits 8-11: cup and European counts
        uint16_t t_zahlen;   // shirt word bits 12-15: booked friendlies and national counts
        uint32_t liga_sperre;
        uint32_t gelb;       // his yellow cards for the day
        int sperre;
    } faelle[] = {
        {0, 0xF, 0xF000, 2, 4, 2},
        {1, 1, 0, 2, 1, 0},
        {2, 2 << 2, 0, 0, 2, 1},
        {3, 0, 3 << 14, 0, 3, 1},
        {4, 0, 1 << 12, 0, 1, 0},
        {-1, 0xF, 0xF000, 3, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klasse);
        Spieler_Wort_B[s] = (Spieler_Wort_B[s] & ~(0xFFFFFu << 8)) | f.b_zahlen << 8 | f.liga_sperre << 16 | 1u << 12;
        Spieler_Wort_C[s] = Put_Feld(Put_Feld(Spieler_Wort_C[s], C_GELB, 4), C_ROT, 2);
        Spieler_Trikot[s] = uint16_t((Spieler_Trikot[s] & 0x1F) | f.t_zahlen);
        Spieler_Wort_D[s] |= D_HEUTE_GESPIELT;
        EXPECT_EQ(Set_Karten_Heute(s, f.klasse), f.sperre);
        EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_GELB), f.gelb);
        EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_ROT), f.klasse == 0 ? 2u : 0u);
        EXPECT_EQ((Spieler_Trikot[s] >> 5) & 0xF, 4) << "league yellows parked";
        EXPECT_EQ((Spieler_Trikot[s] >> 9) & 7, 2) << "league reds parked";
        EXPECT_EQ(Spieler_Trikot[s] & 0xF01F, (Spieler_Trikot[s] & 0x1F) | f.t_zahlen) << "the rest of the shirt word stays";
        EXPECT_EQ((Spieler_Wort_B[s] >> 13) & 7, f.liga_sperre) << "league ban parked";
        EXPECT_EQ(Get_Feld(Spieler_Wort_B[s], B_AUSFALL), uint32_t(f.sperre));
        EXPECT_EQ(Spieler_Wort_B[s] & (1u << 12), 0u) << "the took-part mark is cleared";
        EXPECT_EQ((Spieler_Wort_B[s] >> 8) & 0xF, f.b_zahlen);
        EXPECT_EQ(Spieler_Wort_D[s] & D_HEUTE_GESPIELT, 0u);
    }
}

// After a match of another competition a sending-off fills the
// competition's count, and the league's cards come back.
TEST(Spielrunden, ARedCardInTheCupFillsItsCountAndTheLeagueCardsComeBack)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    const int verein = 3;
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    const int s = Kader_Tabelle[erster] & KADER_SPIELER_MASKE;
    Spieler_Wort_A[s] = Put_Feld(Spieler_Wort_A[s], A_STATUS, 0);
    Spieler_Wort_B[s] &= ~(0x1FFFu << 8);
    Spieler_Wort_C[s] = Put_Feld(Put_Feld(Spieler_Wort_C[s], C_GELB, 6), C_ROT, 1);
    Set_Karten_Heute(s, 2);
    Spieler_Wort_C[s] = Put_Feld(Spieler_Wort_C[s], C_ROT, 1);  // sent off in the match
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    r.Art = WB_UEFA_POKAL + 1;
    r.Anzahl = 1;
    r.Paare_Puffer[0] = uint16_t(verein);
    r.Paare_Puffer[1] = 4;
    r.Paare = r.Paare_Puffer;
    Spieltag_Spielerpflege(&r, 0);
    EXPECT_EQ((Spieler_Wort_B[s] >> 10) & 3, 3u) << "banned at the next European match";
    EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_GELB), 6u);
    EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_ROT), 1u);
    EXPECT_EQ(Set_Karten_Heute(s, 2), 1);
}

TEST(Spielrunden, TheEventListTakesItsRoomAndNoMore)
{
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    r.Anzahl = 2;
    Add_Spiel_Ereignis(&r, 5, EREIGNIS_TOR, 17, 33);
    EXPECT_EQ(r.Ereignis_Anzahl, 0) << "no list before kick-off";
    Spielrunde_Tagespuffer(&r);
    Add_Spiel_Ereignis(&r, 300, EREIGNIS_ROT, 0xFFF, 89);
    EXPECT_EQ(r.Ereignisse[0], 0x5FFF);
    EXPECT_EQ(r.Ereignisse[1], 300 << 7 | 89);
    const int platz = 2 * EREIGNIS_PRO_PAARUNG + EREIGNIS_REST;
    while (r.Ereignis_Anzahl < platz) Add_Spiel_Ereignis(&r, 1, EREIGNIS_SCHUSS, 2, 3);
    EXPECT_EQ(r.Ereignis_Anzahl, platz);
    Text_Mitschnitt(true);
    const std::string vorher = Text_Mitschnitt_Inhalt();
    Add_Spiel_Ereignis(&r, 1, EREIGNIS_TOR, 2, 4);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), vorher + "PROGFEHLERNR: 102\n");
    Text_Mitschnitt(false);
    EXPECT_EQ(r.Ereignis_Anzahl, platz);
    EXPECT_EQ(r.Ereignisse[platz], 0) << "nothing written beyond the room";
}

// What the writer packs into an event's two entries its reader gives back,
// at the edges of each field and with the values the fields cut off.
TEST(Spielrunden, AnEventReadsBackAsItWasWritten)
{
    struct Fall {
        int verein, art, spieler, wert;
        Spiel_Ereignis gelesen;
    } const faelle[] = {
        {5, EREIGNIS_TOR, 17, 33, {EREIGNIS_TOR, 17, 5, 33}},
        {0, EREIGNIS_SCHUSS, 0, 0, {EREIGNIS_SCHUSS, 0, 0, 0}},
        {300, EREIGNIS_ROT, 0xFFF, 89, {EREIGNIS_ROT, 0xFFF, 300, 89}},
        {511, EREIGNIS_ECKE, 2573, 127, {EREIGNIS_ECKE, 2573, 511, 127}},
        {418, 15, 1, 120, {15, 1, 418, 120}},
        // a club above 511, a minute above 127 and a kind above 15 keep only their low bits
        {512 + 7, 16 + EREIGNIS_GELB, 0x1000 + 9, 128 + 3, {EREIGNIS_GELB, 9, 7, 3}},
    };
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    r.Anzahl = 1;
    Spielrunde_Tagespuffer(&r);
    for (const Fall& f : faelle) Add_Spiel_Ereignis(&r, f.verein, f.art, f.spieler, f.wert);
    ASSERT_EQ(r.Ereignis_Anzahl, 2 * int(std::size(faelle)));
    for (size_t k = 0; k < std::size(faelle); k++) {
        const Spiel_Ereignis e = Get_Spiel_Ereignis(r, 2 * int(k));
        const Spiel_Ereignis& w = faelle[k].gelesen;
        EXPECT_EQ(e.art, w.art) << k;
        EXPECT_EQ(e.spieler, w.spieler) << k;
        EXPECT_EQ(e.verein, w.verein) << k;
        EXPECT_EQ(e.wert, w.wert) << k;
    }
}

TEST(Spielrunden, TheSeasonEndBuildsNothing)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    Saisonende_Flag = 1;
    Wettbewerbe_Heute = 1;
    int16_t gegner[4] = {5, 5, 5, 5};
    uint8_t status[4];
    Spielrunden_Anzahl = 3;
    Init_Spiele_Heute(gegner, status, 1);
    for (int m = 0; m < 4; m++) {
        EXPECT_EQ(status[m], STATUS_SAISONENDE);
        EXPECT_EQ(gegner[m], -1);
    }
    Saisonende_Flag = 0;
}

}  // namespace
