#include "setup/neues_spiel.h"

#include <gtest/gtest.h>

#include "business/aktien.h"
#include "business/bewertung.h"
#include "business/immobilien.h"
#include "business/transfermarkt.h"
#include "match/spielrunde.h"
#include "world/vereinsstadion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ui/requester.h"
#include "support/spiel_lauf.h"
#include "system/bytes.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "world/umwerben.h"
#include "world/weltdaten.h"
#include "world/wettbewerb_heute.h"

namespace {

struct Fall {
    const char* name;
    int saisons, stufe, verein;
    int slot;           // where his club ends
    int liga_stufe;     // the stored league level
    int32_t konto, kredit;
};

TEST(Neues_Spiel, TheManagersClubLandsInItsSlotWithItsStartValues)
{
    const Fall faelle[] = {
        {"first league, five seasons: slot 11", 5, 4, 255, 11, 0, 2200000, 400000},
        {"first league, one season: slot 1", 1, 4, 255, 1, 0, 2200000, 400000},
        {"level 0: no money at all", 5, 0, 255, 11, 0, 50000000, 400000},
        {"Regionalliga B club stays in its league", 5, 4, 60, -1, 2, 2200000, 200000},
        {"Oberliga: level 3, smallest credit line", 5, 4, 80, -1, 3, 2200000, 100000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Spiel_Vorgabe v;
        v.saisons = f.saisons;
        v.stufe = f.stufe;
        v.vereine[0] = f.verein;
        Spiel_Lauf lauf(v);
        const Manager_Satz& m = Manager[0];
        if (f.slot >= 0) { EXPECT_EQ(m.Verein, f.slot); }
        if (f.verein != 255) { EXPECT_EQ(Get_Liga_Von_Verein(m.Verein), Get_Liga_Von_Verein(f.verein)); }
        EXPECT_EQ(m.Liga, f.liga_stufe);
        // the first season tickets are sold with the new game (nothing is booked without money)
        const int32_t karten = f.stufe ? int32_t(Dauerkarten[m.Verein]) * Dauerkarten_Preis[m.Verein] : 0;
        EXPECT_GT(Dauerkarten[m.Verein], 0);
        EXPECT_EQ(m.Kontostand, f.konto + karten);
        EXPECT_EQ(m.Kontostand_Saisonstart, f.konto + karten);
        EXPECT_EQ(m.Kreditlinie, f.kredit);
        EXPECT_TRUE(Vereins_Flags[m.Verein] & F_MENSCH);
        EXPECT_EQ(Saisons_Rest, f.saisons);
        EXPECT_EQ(Spiel_Kennung, f.saisons * 4 + 3 + f.stufe * 64);
    }
}

TEST(Neues_Spiel, SquadAgesAreTwentyToTwentyFiveAndEveryStadiumIsBuilt)
{
    Spiel_Vorgabe v;
    v.saisons = 5;
    v.antworten = {1, 0};  // stadiums of the start size
    v.manager = 2;
    v.vereine[0] = v.vereine[1] = 40;  // the second is moved on to a free club
    Spiel_Lauf lauf(v);
    EXPECT_EQ(Manager_Anzahl, 2);
    EXPECT_NE(Manager[0].Verein, Manager[1].Verein);
    EXPECT_NE(Manager[0].Portrait, Manager[1].Portrait);
    for (int m = 0; m < 2; m++) {
        int erster, anzahl;
        Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
        for (int i = 0; i < KADER_DEUTSCH_START; i++) {
            const uint16_t spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
            ASSERT_LT(spieler, SPIELER_ANZAHL);
            const int alter = int(Get_Feld(Spieler_Wort_B[spieler], B_ALTER)) + 16;
            EXPECT_GE(alter, 20) << "manager " << m << " place " << i;
            EXPECT_LE(alter, 25) << "manager " << m << " place " << i;
            EXPECT_GE(Kaderplatz_Tabelle[m][i].Vertrag & 0x3F, 5);
        }
    }
    // every club with a stadium record, the amateur pool included, has seats
    for (int c = 0; c < STADION_ANZAHL; c++) {
        EXPECT_GE(Vereinsstadion[c][106], 8) << "club " << c;
        EXPECT_EQ(Vereinsstadion[c][76], 1) << "club " << c;
    }
}

// The 54 reserve players all find a place: the free-player pools, the
// Germans among them in the first pool, and the foreigners the foreign pool
// has no room for go to clubs at once; none is lost.
TEST(Neues_Spiel, TheReservePlayersAllFindAPlace)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    int im_pool = 0, deutsch_im_zweiten = 0, im_verein = 0;
    for (int p = ERSTER_FREI_INLAND_PLATZ; p < ERSTER_NATIONAL_PLATZ; p++) {
        const int s = Kader_Tabelle[p] & KADER_SPIELER_MASKE;
        if (s >= SPIELER_ANZAHL) continue;
        EXPECT_GE(s, ERSTER_RESERVE_SPIELER) << "place " << p;
        im_pool++;
        if (p >= ERSTER_FREI_AUSLAND_PLATZ && Get_Spieler_Land(s) == 0) deutsch_im_zweiten++;
    }
    for (int p = 0; p < ERSTER_TRANSFER_PLATZ; p++)
        if ((Kader_Tabelle[p] & KADER_SPIELER_MASKE) >= ERSTER_RESERVE_SPIELER &&
            (Kader_Tabelle[p] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL)
            im_verein++;
    EXPECT_EQ(im_pool + im_verein, RESERVE_SPIELER);
    EXPECT_EQ(deutsch_im_zweiten, 0);
    for (int p = KADER_PLAETZE; p < KADER_TABELLE_GROESSE; p++) EXPECT_EQ(Kader_Tabelle[p], KADER_LEER) << p;
}

// The property market and the stock exchange open with their start values:
// properties worth about 100,000 DM doubled with every category and asked
// within 5 % of it; shares with 44 days of prices behind them.
TEST(Neues_Spiel, PropertyAndSharesStartWithPricesAndAHistory)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    for (int k = 0; k < IMMOBILIEN_KATEGORIEN; k++)
        for (int p = 0; p < IMMOBILIEN_JE_KATEGORIE; p++) {
            const int32_t wert = Immobilien_Wert[k][p];
            EXPECT_GE(wert, 95000 << k) << k << " " << p;
            EXPECT_LE(wert, 105000 << k) << k << " " << p;
            EXPECT_EQ(wert % (1000 << k), 0) << k << " " << p;
            EXPECT_GE(Immobilien_Preis[k][p], int64_t(wert) * 100 / 105) << k << " " << p;
            EXPECT_LE(Immobilien_Preis[k][p], int64_t(wert) * 100 / 95) << k << " " << p;
            EXPECT_EQ(Immobilien_Tabelle[k][p], 0);
        }
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        EXPECT_GT(Lese_U32(Aktien_Tabelle[a] + AKTIE_BASIS), 0u) << a;
        for (int i = 0; i < AKTIE_KURSE_ANZAHL; i++)
            EXPECT_GE(Lese_U16(Aktien_Tabelle[a] + AKTIE_KURSE + 2 * i), 30) << a << " " << i;
    }
}

// A new manager's rating history starts neutral (100 in every entry of every
// kind), both in a new game and when a manager takes over another club; the
// marketing campaign and the ratings read it from the first week on.
TEST(Neues_Spiel, ANewManagersRatingHistoryStartsNeutral)
{
    std::memset(Bewertung_Verlauf, 0, sizeof Bewertung_Verlauf);
    Spiel_Vorgabe v;
    v.manager = 2;
    Spiel_Lauf lauf(v);
    for (int m = 0; m < 2; m++)
        for (int k = 0; k < BEWERTUNG_ARTEN; k++)
            for (int i = 0; i < 10; i++) ASSERT_EQ(Bewertung_Verlauf[m][k][i], 100) << m << " " << k << " " << i;

    std::memset(Bewertung_Verlauf[1], 7, sizeof Bewertung_Verlauf[1]);
    int16_t gegner[4] = {};
    uint8_t status[4] = {};
    Init_Manager(1, 30, gegner, status, 1000000);
    for (int k = 0; k < BEWERTUNG_ARTEN; k++)
        for (int i = 0; i < 10; i++) ASSERT_EQ(Bewertung_Verlauf[1][k][i], 100) << k << " " << i;
}

TEST(Neues_Spiel, AManagerTakingOverAClubKeepsHisNameAndSeesTodaysMatch)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    std::snprintf(Manager[0].Name, sizeof Manager[0].Name, "%s", "Kurt Beispiel");
    Manager[0].Portrait = 7;
    Manager[0].Titel[0] = 3;
    Wettbewerbe_Heute = 1u << 1;  // the 2. Kernliga plays
    int16_t gegner[4];
    uint8_t status[4];
    Init_Spiele_Heute(gegner, status, 1);
    Init_Manager(0, 20, gegner, status, 1234567);
    const Manager_Satz& m = Manager[0];
    EXPECT_STREQ(m.Name, "Kurt Beispiel");
    EXPECT_EQ(m.Portrait, 7);
    EXPECT_EQ(m.Titel[0], 0) << "the rest of the record starts anew";
    EXPECT_EQ(m.Verein, 20);
    EXPECT_EQ(m.Kontostand, 1234567);
    EXPECT_EQ(m.Saisonbilanz[0][0], 0xFF);
    EXPECT_EQ(status[0], 1);
    const Spielrunde& r = Spielrunden[0];
    for (int i = 0; i < 2 * r.Anzahl; i++)
        if (r.Paare[i] == 20) { EXPECT_EQ(gegner[0], r.Paare[i ^ 1]); }
}

TEST(Neues_Spiel, OriginalStadiumsFillTheirBlocksFromTheRealCapacity)
{
    static const int grenze[8] = {8, 12, 8, 10, 8, 12, 8, 10};
    for (int ja : {0, 1}) {
        SCOPED_TRACE(ja);
        Spiel_Vorgabe v;
        v.saisons = 5;
        v.antworten = {ja, ja};
        Spiel_Lauf lauf(v);
        EXPECT_EQ(Lokalderby_Schalter, ja);
        ASSERT_GE(Requester_Aufrufe().size(), 2u);
        for (int c = 0; c < LIGA_VEREINE_DEUTSCH; c++) {
            const uint8_t* s = Vereinsstadion[c];
            int summe = 0;
            for (int b = 0; b < 8; b++) {
                EXPECT_LE(s[90 + b], ja ? grenze[b] : 4) << c;
                summe += s[90 + b];
            }
            EXPECT_EQ(s[106], summe) << c;
            if (ja) { EXPECT_EQ(summe, std::clamp(int(Stadion_Kapazitaet[c] / 1000), 1, 76)) << c; }
        }
    }
}

TEST(Neues_Spiel, StadiumStartValuesFollowTheLeague)
{
    struct Stadion_Fall {
        int liga, saisons, block, summe, neben;
    } faelle[] = {
        {0, 5, 4, 32, 1}, {1, 5, 2, 16, 1}, {2, 5, 1, 8, 1}, {4, 5, 1, 8, 1},
        {0, 1, 5, 40, 2}, {LIGEN, 5, 1, 8, 1},  // the amateur pool builds like the Oberliga
    };
    for (const Stadion_Fall& f : faelle) {
        uint8_t s[STADION_GROESSE] = {};
        Init_Stadion(s, f.liga, f.saisons);
        for (int b = 90; b < 98; b++) EXPECT_EQ(s[b], f.block) << f.liga;
        EXPECT_EQ(s[106], f.summe) << f.liga;
        EXPECT_EQ(s[76], f.neben);
        for (int i = 22; i < 30; i++) {
            EXPECT_GE(s[i], 100);
            EXPECT_LE(s[i], 140);
        }
    }
}

}  // namespace

namespace {

// A market with club 12 as seller of place 3, as the second of three bidders
// of place 5 and as the courting club of courting place 41; club 30 sells
// place 6.
struct Markt_Welt {
    uint16_t kader[3100];
    uint16_t* alt = Kader_Tabelle;

    Markt_Welt()
    {
        Transfermarkt_Reset();
        Umwerben_Reset();
        std::fill(std::begin(kader), std::end(kader), uint16_t(100));
        Kader_Tabelle = kader;
        Verkaeufer(3, 12);
        Verkaeufer(5, 40);
        Verkaeufer(6, 30);
        Verkaeufer(41, 0x8000 | 2);
        const int bieter[3] = {7, 12, 25};
        for (int k = 0; k < 3; k++) {
            uint8_t* s = Transfermarkt_Plaetze[5];
            Schreibe_U16(s + TM_BIETER + 2 * k, uint16_t(bieter[k]));
            Schreibe_U32(s + TM_GEBOT_GEHALT + 4 * k, uint32_t(1000 * (k + 1)));
            Schreibe_U32(s + TM_GEBOT_ABLOESE + 4 * k, uint32_t(100000 * (k + 1)));
            s[TM_GEBOT_MONATE + k] = uint8_t(10 + k);
            s[TM_GEBOT_BONI + 7 * k + 6] = uint8_t(50 + k);
        }
        Schreibe_U16(Transfermarkt_Plaetze[41] + TM_BIETER, 12);
        Umwerben_Angebot[1] = 0x1234;
    }
    ~Markt_Welt()
    {
        Kader_Tabelle = alt;
        Transfermarkt_Reset();
        Umwerben_Reset();
    }
    static void Verkaeufer(int platz, int verein) { Schreibe_U16(Transfermarkt_Plaetze[platz] + TM_VERKAEUFER, uint16_t(verein)); }
};

TEST(Neues_Spiel, AJoiningManagersClubLeavesTheMarket)
{
    Markt_Welt w;
    Remove_Verein_Angebote(1, 12);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 3], KADER_LEER) << "its own player leaves the market";
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 6], 100) << "another seller's place stays";
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 5], 100) << "a place it only bid on stays";

    const uint8_t* s = Transfermarkt_Plaetze[5];
    const Transfer_Gebot erster = Get_Transfer_Gebot(s, 0), zweiter = Get_Transfer_Gebot(s, 1);
    EXPECT_EQ(erster.verein, 7);
    EXPECT_EQ(zweiter.verein, 25) << "the later bidder moves up with his whole bid";
    EXPECT_EQ(zweiter.gehalt, 3000);
    EXPECT_EQ(zweiter.abloese, 300000);
    EXPECT_EQ(zweiter.monate, 12);
    EXPECT_EQ(s[TM_GEBOT_BONI + 7 + 6], 52);
    EXPECT_EQ(Get_Transfer_Gebot(s, 2).verein, -1);
    EXPECT_EQ(Get_Transfer_Gebot(s, 3).verein, -1);

    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 41], KADER_LEER) << "its courting offer lapses";
    EXPECT_EQ(Umwerben_Angebot[1], -1);
}

TEST(Neues_Spiel, ANewGameLeavesTheMarketAlone)
{
    Markt_Welt w;
    Remove_Verein_Angebote(0, 12);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 3], 100);
    EXPECT_EQ(Get_Transfer_Gebot(Transfermarkt_Plaetze[5], 1).verein, 12);
    EXPECT_EQ(Umwerben_Angebot[1], 0x1234);
}

// The turns of the first weeks, as (calendar day, manager) in their order.
std::vector<std::pair<int, int>>* zuege_gesehen;
void Zug_Sehen(int m) { zuege_gesehen->push_back({Kalender_Cursor, m}); }

// In a new game of two, three or four managers every manager has his office
// on the first day and on every later day that gives turns, once each, in
// either order of the first turns (the seeds give both first managers for
// two, and different orders for three and four).
TEST(Neues_Spiel, EveryManagerHasAnOfficeOnEveryDayWithTurns)
{
    const struct {
        int manager;
        uint32_t saat;
    } faelle[] = {{2, 1}, {2, 2}, {3, 1}, {3, 4}, {4, 1}, {4, 2}};
    std::vector<int> erste[5];
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.manager) + " managers, seed " + std::to_string(f.saat));
        Spiel_Vorgabe v;
        v.manager = f.manager;
        v.saat = f.saat;
        Spiel_Lauf lauf(v);
        std::vector<std::pair<int, int>> zuege;
        zuege_gesehen = &zuege;
        Zug_Vor_Menu = Zug_Sehen;
        lauf.Go_Bis([](int tag) { return tag > 30; });
        Zug_Vor_Menu = nullptr;
        zuege_gesehen = nullptr;
        ASSERT_FALSE(zuege.empty());
        EXPECT_EQ(zuege.front().first, 0) << "the first day gives turns";
        erste[f.manager].push_back(zuege.front().second);
        for (size_t i = 0; i < zuege.size();) {
            const int tag = zuege[i].first;
            std::vector<int> gesehen(size_t(f.manager), 0);
            for (; i < zuege.size() && zuege[i].first == tag; i++) {
                ASSERT_GE(zuege[i].second, 0);
                ASSERT_LT(zuege[i].second, f.manager);
                gesehen[size_t(zuege[i].second)]++;
            }
            for (int m = 0; m < f.manager; m++) EXPECT_EQ(gesehen[size_t(m)], 1) << "day " << tag << ", manager " << m;
        }
    }
    // the cases cover more than one order of the first turns
    for (int n = 2; n <= 4; n++) EXPECT_NE(erste[n].front(), erste[n].back()) << n << " managers";
}

}  // namespace
