#include "world/saisonende.h"

#include "business/trainingslager.h"
#include "match/torszenen.h"
#include "platform/dos/dos.h"
#include "support/ein_mensch.h"
#include "system/einstellungen.h"
#include "support/saisonwechsel_welt.h"
#include "support/verzeichnis.h"
#include "support/laufender_spielstand.h"
#include "system/pfade.h"
#include "ui/requester.h"
#include "world/leihliste.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/spielplan.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <set>
#include <string>

namespace {

class Saisonende_Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Welt_Bauen()); }
    void Welt_Bauen()
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        // the market, the free pools and the reserve start empty
        for (int p = ERSTER_TRANSFER_PLATZ; p < KADER_TABELLE_GROESSE; p++) Kader_Tabelle[p] = KADER_LEER;
        // 20 players in every German squad, ages 18 to 37 (index 2..21)
        for (int v = 0; v < LIGA_VEREINE_DEUTSCH; v++)
            for (int i = 0; i < KADER_DEUTSCH_START; i++) {
                const int s = v * KADER_DEUTSCH_START + i;
                Kader_Tabelle[v * KADER_DEUTSCH + i] = uint16_t(s);
                Spieler_Wort_B[s] = Put_Feld(Put_Feld(0, B_ALTER, uint32_t(2 + i)), B_POSITION, uint32_t(i % 4));
                Spieler_Wort_A[s] = Put_Feld(0, A_FAEHIGKEIT_1, 50);
            }
    }
    void TearDown() override { Free_Weltdaten(); }
    // Every other club's players young, so that the few who leave find room
    // in the free pool (a full pool hands them to clubs at once).
    static void Andere_Jung(std::initializer_list<int> vereine)
    {
        for (int v = 0; v < LIGA_VEREINE_DEUTSCH; v++) {
            if (std::find(vereine.begin(), vereine.end(), v) != vereine.end()) continue;
            for (int i = 0; i < KADER_DEUTSCH_START; i++)
                Spieler_Wort_B[v * KADER_DEUTSCH_START + i] =
                    Put_Feld(Spieler_Wort_B[v * KADER_DEUTSCH_START + i], B_ALTER, 2);
        }
    }

    // The club's strength this season: a fixed shuffle of the identities.
    static int Staerke(int verein, int saison) { return (Vereins_Identitaet[verein] * 37 + saison * 11) % 101; }

    // Every league match of the five German leagues: the stronger side wins 1:0.
    static void Spiele_Ligen(int saison)
    {
        for (int l = 0; l < 5; l++) {
            const int erster = Liga_Status.Erster_Verein[l];
            const int runden = Liga_Status.Runden_Saison[l];
            for (int d = 0; d < runden; d++) {
                uint16_t paare[20];
                Get_Paarungen(paare, d + 1, runden / 2, Spielplan_Zeiger[l], erster);
                for (int k = 0; k < Liga_Aufbau[l].teams / 2; k++) {
                    const bool heim = Staerke(paare[2 * k], saison) > Staerke(paare[2 * k + 1], saison);
                    Liga_Ergebnisse[l][d][k] = Make_Liga_Ergebnis(heim ? 1 : 0, heim ? 0 : 1);
                }
            }
            Liga_Status.Runden_Gespielt[l] = uint8_t(runden);
        }
    }

    static std::set<int> Identitaeten(int von, int bis)
    {
        std::set<int> s;
        for (int v = von; v < bis; v++) s.insert(Vereins_Identitaet[v]);
        return s;
    }
};

TEST_F(Saisonende_Test, Three_Seasons_Move_Clubs_Through_The_Pyramid)
{
    Tag_Absolut = 365;
    for (int saison = 0; saison < 3; saison++) {
        Saison_Nummer = uint16_t(saison);
        Spiele_Ligen(saison);
        // the promotion round is decided in the first two seasons only
        Wettbewerb_Runde* runde = Find_Runde(WB_AUFSTIEG, 0);
        ASSERT_NE(runde, nullptr);
        runde->Sieger = saison < 2 ? uint16_t(Liga_Status.Erster_Verein[2] + 5) : uint16_t(KADER_LEER);
        runde->Zweiter = saison < 2 ? uint16_t(Liga_Status.Erster_Verein[3] + 5) : uint16_t(KADER_LEER);

        const std::set<int> liga[5] = {Identitaeten(0, 18), Identitaeten(18, 36), Identitaeten(36, 54),
                                       Identitaeten(54, 72), Identitaeten(72, 90)};
        const std::set<int> amateure = Identitaeten(AMATEUR_ERSTER, AMATEUR_LETZTER + 1);
        Handle_Saisonende();

        const int erwartet[4] = {3, saison < 2 ? 4 : 2, 4, 3};
        for (int b = 0; b < 4; b++) EXPECT_EQ(Letzter_Auf_Abstieg[b].anzahl, erwartet[b]) << saison << " " << b;
        // each league keeps its size and exchanges exactly the moved clubs
        const std::set<int> neu[5] = {Identitaeten(0, 18), Identitaeten(18, 36), Identitaeten(36, 54),
                                      Identitaeten(54, 72), Identitaeten(72, 90)};
        for (int l = 0; l < 5; l++) {
            EXPECT_EQ(neu[l].size(), size_t(18));
            int geblieben = 0;
            for (int id : neu[l]) geblieben += liga[l].count(id);
            const int raus = l == 0   ? 3
                             : l == 1 ? erwartet[1] + 3
                             : l == 4 ? 4 + 3
                                      : 0;
            if (l <= 1 || l == 4) {
                EXPECT_EQ(18 - geblieben, raus) << "league " << l << " season " << saison;
            }
        }
        // the Oberliga's relegated clubs are in the amateur pool now, and three amateurs came up
        int aufgestiegen = 0;
        for (int id : neu[4]) aufgestiegen += amateure.count(id);
        EXPECT_EQ(aufgestiegen, 3);
        for (int i = 0; i < 3; i++)
            EXPECT_TRUE(Identitaeten(AMATEUR_ERSTER, AMATEUR_LETZTER + 1).count(
                Vereins_Identitaet[Letzter_Auf_Abstieg[3].aufsteiger[i]]));

        Init_Saison();
        EXPECT_EQ(Liga_Status.Runden_Gespielt[0], 0);
        EXPECT_TRUE(Is_Liga_Marke(Liga_Ergebnisse[0][0][0], ERGEBNIS_OFFEN));
    }
    // foreign leagues keep 12 clubs each and were never touched
    for (int l = 5; l < 9; l++) EXPECT_EQ(Liga_Aufbau[l].teams, 12);
}

TEST_F(Saisonende_Test, Human_Club_Relegated_From_The_Oberliga_Stays)
{
    Spiele_Ligen(0);
    // the Oberliga's last club gets a human manager
    int letzter = -1;
    for (int v = 72; v < 90; v++)
        if (letzter < 0 || Staerke(v, 0) < Staerke(letzter, 0)) letzter = v;
    Ein_Mensch(letzter);
    const int id = Vereins_Identitaet[letzter];
    Handle_Saisonende();
    EXPECT_EQ(Letzter_Auf_Abstieg[3].anzahl, 2);
    EXPECT_EQ(Vereins_Identitaet[Manager[0].Verein], id);
    EXPECT_EQ(Get_Liga_Von_Verein(Manager[0].Verein), 4);
    EXPECT_EQ(Manager[0].Liga, 4);
}

TEST_F(Saisonende_Test, A_Promoted_Manager_Is_Asked_About_His_Season_Ticket_Price)
{
    int bester = -1;  // the 2. Kernliga's champion goes up
    for (int v = 18; v < 36; v++)
        if (bester < 0 || Staerke(v, 0) > Staerke(bester, 0)) bester = v;
    // the new league's average takes his own price along: 17 x 300 + his
    struct Fall {
        uint16_t preis;
        int antwort;
        uint16_t danach;
        size_t fragen;
    } faelle[] = {{330, 1, 330, 0}, {340, 1, 302, 1}, {340, 0, 340, 1}};
    for (const Fall& f : faelle) {
        TearDown();
        SetUp();
        Spiele_Ligen(0);
        Ein_Mensch(bester);
        for (int v = 0; v < 36; v++) Dauerkarten_Preis[v] = 300;
        Dauerkarten_Preis[bester] = f.preis;
        Requester_Reset();
        Requester_Antworten({f.antwort});
        Handle_Saisonende();
        ASSERT_EQ(Get_Liga_Von_Verein(Manager[0].Verein), 0);
        EXPECT_EQ(Dauerkarten_Preis[Manager[0].Verein], f.danach) << f.preis;
        int fragen = 0;
        for (const auto& a : Requester_Aufrufe()) fragen += a.art == Requester_Art::FRAGE;
        EXPECT_EQ(size_t(fragen), f.fragen);
    }
}

TEST_F(Saisonende_Test, Now_And_Then_A_Kernliga_Club_Loses_Its_Licence)
{
    int entzogen = 0;
    for (int saat = 0; saat < 60; saat++) {
        TearDown();
        SetUp();
        Spiele_Ligen(0);
        // the final places by strength: the weakest three are 15, 16, 17
        int rang[18];
        for (int v = 0; v < 18; v++) {
            rang[v] = 0;
            for (int w = 0; w < 18; w++) rang[v] += Staerke(w, 0) > Staerke(v, 0);
        }
        Zufall_Spiel_Zustand = saat * 65537;
        Handle_Saisonende();
        ASSERT_EQ(Letzter_Auf_Abstieg[0].anzahl, 3);
        bool mitte = false;
        for (int i = 0; i < 3; i++) {
            // the relegated club's old slot now holds the promoted one; find it by identity
            const int id = Vereins_Identitaet[Letzter_Auf_Abstieg[0].aufsteiger[i]];
            ASSERT_LT(id, 18);
            mitte |= rang[id] >= 10 && rang[id] <= 14;
        }
        if (mitte) {
            entzogen++;
            bool trauer = false;
            for (int n = 0; n < NEWS_LISTE; n++) trauer |= News_Tabelle[n].Empfaenger != 0;
            EXPECT_TRUE(trauer) << "everybody hears of it";
        }
    }
    // one season in thirteen on average
    EXPECT_GT(entzogen, 0);
    EXPECT_LT(entzogen, 20);
}

TEST_F(Saisonende_Test, Players_Age_And_Old_Ones_Retire)
{
    Saison_Nummer = 1;
    struct Fall {
        int alter_index;
        bool bleibt;
    } faelle[] = {{2, true}, {14, true}, {22, false}, {25, false}};
    // club 5, places 0..3
    for (int i = 0; i < 4; i++) Spieler_Wort_B[100 + i] = Put_Feld(0, B_ALTER, uint32_t(faelle[i].alter_index));
    for (int i = 0; i < 4; i++) Kader_Tabelle[5 * KADER_DEUTSCH + i] = uint16_t(100 + i);
    Spieler_Wort_B[100] = Put_Feld(Put_Feld(Spieler_Wort_B[100], B_TORE, 9), B_SPIELE, 30);
    Spieler_Wort_C[100] = Put_Feld(Put_Feld(0, C_VORLAGEN, 5), C_GELB, 3);
    Andere_Jung({5, 6});
    Init_Saison();
    for (int i = 0; i < 4; i++) {
        const bool da = Kader_Tabelle[5 * KADER_DEUTSCH + i] == 100 + i;
        EXPECT_EQ(da, faelle[i].bleibt) << faelle[i].alter_index;
        if (!da) {
            // gone to the free pool as a young player
            const uint16_t* pool = Kader_Tabelle + ERSTER_FREI_INLAND_PLATZ;
            EXPECT_NE(std::find(pool, pool + 80, 100 + i), pool + 80);
            EXPECT_LE(Get_Feld(Spieler_Wort_B[100 + i], B_ALTER), 8u);
        }
    }
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[100], B_ALTER), 3u);
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[100], B_TORE), 0u);
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[100], B_SPIELE), 0u);
    EXPECT_EQ(Get_Feld(Spieler_Wort_C[100], C_VORLAGEN), 0u);
    // a club short of players replaces its retiring player on the same number
    for (int i = 4; i < KADER_DEUTSCH; i++) Kader_Tabelle[6 * KADER_DEUTSCH + i] = KADER_LEER;
    Spieler_Wort_B[120] = Put_Feld(0, B_ALTER, 24);
    Init_Saison();
    EXPECT_EQ(Kader_Tabelle[6 * KADER_DEUTSCH + 0], 120);
    EXPECT_GE(Get_Feld(Spieler_Wort_B[120], B_ALTER), 2u);
    EXPECT_LE(Get_Feld(Spieler_Wort_B[120], B_ALTER), 9u);
}

TEST_F(Saisonende_Test, A_Career_Ended_By_Injury_Brings_The_Insured_Settlement)
{
    Saison_Nummer = 1;
    Tag_Absolut = 0;
    Spielstufe = 5;
    Ein_Mensch(7);
    Manager[0].Bewertung[2] = 0;  // no doctor heals him
    struct Fall {
        uint8_t versicherung;  // level in bits 6-7, months in bits 0-5
        int32_t betrag;
    } faelle[] = {{2 << 6 | 6, (3 * 2 + 3) * 10 * 100}, {2 << 6, 0}};
    for (const Fall& f : faelle) {
        const int platz = 7 * KADER_DEUTSCH + 2;
        const int s = 7 * KADER_DEUTSCH_START + 2;
        Kader_Tabelle[platz] = uint16_t(s);
        Spieler_Wort_A[s] = Put_Feld(0, A_STATUS, 5);
        Spieler_Wort_B[s] = Put_Feld(Spieler_Wort_B[s], B_AUSFALL, B_AUSFALL.maske);
        Kaderplatz_Tabelle[0][2].Versicherung = f.versicherung;
        Kaderplatz_Tabelle[0][2].Praemie = 100;
        Manager[0].Kontostand = 0;
        Init_Saison();
        EXPECT_NE(Kader_Tabelle[platz], s) << "his career is over";
        EXPECT_EQ(Manager[0].Kontostand, f.betrag);
    }
}

// A human club's player still injured at the season start is healed when
// Get_Zufall(700, 1200) falls below the manager's medical rating: a better
// rating heals more, the youth team's quality has no say.
TEST_F(Saisonende_Test, The_Medical_Rating_Heals_Players_Injured_At_The_Season_Start)
{
    constexpr int VEREIN = 7, RUNDEN = 10;
    const int erster = VEREIN * KADER_DEUTSCH, s0 = VEREIN * KADER_DEUTSCH_START;
    // players healed out of RUNDEN x 20, each run on a new world and the same draws
    const auto geheilt = [&](int medizin, int jugend) {
        Free_Weltdaten();
        Welt_Bauen();
        Saison_Nummer = 1;
        Tag_Absolut = 0;
        Ein_Mensch(VEREIN);
        Andere_Jung({VEREIN});
        Manager_Abteilungen[0].Qualitaet[0] = uint8_t(jugend);
        Init_Zufall(140);
        int n = 0;
        for (int r = 0; r < RUNDEN; r++) {
            // the whole squad out for the new season, none insured, the pools empty
            for (int p = ERSTER_TRANSFER_PLATZ; p < KADER_TABELLE_GROESSE; p++) Kader_Tabelle[p] = KADER_LEER;
            for (int i = 0; i < KADER_DEUTSCH_START; i++) {
                Kader_Tabelle[erster + i] = uint16_t(s0 + i);
                Spieler_Wort_A[s0 + i] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 50), A_STATUS, 5);
                Spieler_Wort_B[s0 + i] = Put_Feld(Spieler_Wort_B[s0 + i], B_AUSFALL, B_AUSFALL.maske);
                Kaderplatz_Tabelle[0][i].Versicherung = 0;
            }
            Manager[0].Bewertung[2] = uint16_t(medizin);
            Init_Saison();
            for (int i = 0; i < KADER_DEUTSCH; i++) {
                const int s = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
                n += s >= s0 && s < s0 + KADER_DEUTSCH_START && Get_Feld(Spieler_Wort_A[s], A_STATUS) == 0;
            }
        }
        return n;
    };
    struct Fall {
        int medizin;
        double anteil;  // of Get_Zufall(700, 1200)'s 501 values, those below the rating
    } faelle[] = {{0, 0.0}, {700, 0.0}, {900, 200.0 / 501}, {1100, 400.0 / 501}};
    int vorher = -1;
    for (const Fall& f : faelle) {
        const int ohne = geheilt(f.medizin, 0), mit = geheilt(f.medizin, 85);
        EXPECT_EQ(ohne, mit) << "rating " << f.medizin << ": the youth team's quality counted";
        EXPECT_NEAR(ohne, f.anteil * RUNDEN * KADER_DEUTSCH_START, 25) << "rating " << f.medizin;
        if (f.anteil > 0) {
            EXPECT_GT(ohne, vorher) << "rating " << f.medizin << " heals more";
        }
        vorher = ohne;
    }
}

TEST_F(Saisonende_Test, History_Keeps_Fifty_Seasons_Newest_Right)
{
    Saison_Nummer = 50;
    for (int s = 0; s < TITEL_SAISONS; s++) Titel_Historie[0][s] = uint16_t(s);
    Manager[0].Saisonbilanz[1][0] = 7;
    Manager[0].Saisons_Entfallen = 2;
    Shift_Historie();
    EXPECT_EQ(Titel_Historie[0][0], 1);
    EXPECT_EQ(Titel_Historie[0][48], 49);
    EXPECT_EQ(Titel_Historie[0][49], 0xFFFF);
    EXPECT_EQ(Manager[0].Saisonbilanz[0][0], 7);
    EXPECT_EQ(Manager[0].Saisons_Entfallen, 3);
    Add_Titel_Historie(12, 0);
    EXPECT_EQ(Titel_Historie[0][49], 12);
}

TEST_F(Saisonende_Test, A_Promoted_Manager_s_Sponsors_Renegotiate_And_His_Table_Settings_Move_With_Him)
{
    int bester = -1;  // the 2. Kernliga's champion goes up
    for (int v = 18; v < 36; v++)
        if (bester < 0 || Staerke(v, 0) > Staerke(bester, 0)) bester = v;
    Spiele_Ligen(0);
    Ein_Mensch(bester);
    for (int v = 0; v < 36; v++) Dauerkarten_Preis[v] = 300;
    // he had switched off the table and the final board of the 2. Kernliga;
    // the 1. Kernliga's half-time board is unavailable in this game
    Optionen_Reset();
    const uint8_t zweite[4] = {1, 0, 2, 0};
    std::copy(zweite, zweite + 4, Optionen_Matrix[1]);
    std::fill(Optionen_Matrix[0], Optionen_Matrix[0] + 4, 0);
    Optionen_Matrix[0][1] = 0x80;
    Handle_Saisonende();
    ASSERT_EQ(Get_Liga_Von_Verein(Manager[0].Verein), 0);
    for (const uint8_t* platz : Manager[0].Werbeplatz) {
        EXPECT_EQ(platz[WERBUNG_NEU_VERHANDELN], 1);
        EXPECT_EQ(platz[WERBUNG_FOLGEVERTRAG + WERBUNG_NEU_VERHANDELN], 1);
    }
    EXPECT_NE(News_Tabelle[0].Empfaenger & 1u, 0u) << "Neue Chance";
    const uint8_t erste[4] = {1, 0x80, 1, 0};
    for (int c = 0; c < 4; c++) {
        EXPECT_EQ(Optionen_Matrix[0][c], erste[c]) << c;
        EXPECT_EQ(Optionen_Matrix[1][c], 0) << "nobody plays there any more: " << c;
    }
    Optionen_Reset();
}

TEST_F(Saisonende_Test, The_Season_Start_Gives_Start_Amounts_New_Moods_And_Free_Camps)
{
    Tag_Absolut = 0;
    Ein_Mensch(20, Mensch_Flagge::Lassen);
    Manager[0].Liga = 1;
    Spielstufe = 5;
    Saisons_Rest = 3;
    struct Fall {
        uint8_t schwierigkeit;
        int32_t betrag;  // ((5,800,000 - 1,200,000) / 12) x 100 % rounded down to 10,000s of 30,000
    } faelle[] = {{1, 120000}, {2, 0}};
    for (const Fall& f : faelle) {
        Schwierigkeit = f.schwierigkeit;
        for (auto& platz : Manager[0].Werbeplatz) std::fill(platz, platz + 24, uint8_t(0));
        for (int i = 0; i < 3; i++) {
            Manager[0].Lagerbuchung[LAGER_BEGINN][i] = int16_t(100 + i);
            Manager[0].Lagerbuchung[LAGER_ENDE][i] = int16_t(104 + i);
            Manager[0].Lagerbuchung[LAGER_ORT][i] = int16_t(9 + i);
        }
        Manager[0].Elf_Des_Tages = 6;
        Manager[0].Abwerbe_Ziele[2] = 77;
        Manager[0].Monate_Anzahl = 12;
        for (Kaderplatz& k : Kaderplatz_Tabelle[0]) {
            k.TD = 0x80 | 3;
            k.Spiele_Klasse[0] = 4;
            k.Spiele_Klasse[1] = 3;
            k.Spiele_Klasse[2] = 2;
            k.Spiele = 40;
        }
        Leihgaben_Spieler[3] = 77;
        Leihgaben_Manager[3] = 0;
        Leihgaben_Kaderplatz[3].Spiele_Klasse[2] = 5;
        Init_Saison();
        EXPECT_EQ(Leihgaben_Kaderplatz[3].Spiele_Klasse[2], 0) << "a player lent out comes back with a new season";
        for (const Kaderplatz& k : Kaderplatz_Tabelle[0]) {
            EXPECT_EQ(k.TD & 0xC0, 0x80) << "the trend stays";
            EXPECT_GE(k.TD & 0x3F, 20);
            EXPECT_LE(k.TD & 0x3F, 50);
            EXPECT_EQ(k.Spiele_Klasse[0], 0) << "league games";
            EXPECT_EQ(k.Spiele_Klasse[1], 0) << "cup games";
            EXPECT_EQ(k.Spiele_Klasse[2], 0) << "European games";
            EXPECT_EQ(k.Spiele, 40) << "the games at the club go on";
        }
        EXPECT_EQ(Manager[0].Elf_Des_Tages, 0);
        EXPECT_EQ(Manager[0].Abwerbe_Ziele[2], -1) << "no poaching targets carried over";
        EXPECT_EQ(Manager[0].Monate_Anzahl, 0) << "the players' month histories start again";
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_BEGINN][i], 0) << "camps are booked anew";
            EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_ENDE][i], 0);
            EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_ORT][i], 9 + i);
        }
        for (int slot : {0, 14, 15}) {
            EXPECT_EQ(int32_t(Lese_U32(Manager[0].Werbeplatz[slot] + WERBUNG_BETRAG)), f.betrag) << slot;
            EXPECT_EQ(Manager[0].Werbeplatz[slot][WERBUNG_MONATE], f.betrag ? 1 : 0);
        }
    }
}

// The personal event bytes (sponsors, win and place premiums, weekly income,
// higher running costs...) hold for one season only.
TEST_F(Saisonende_Test, The_Season_Start_Ends_Last_Seasons_Personal_Events)
{
    Tag_Absolut = 0;
    Manager_Anzahl = 2;
    Manager[0].Verein = 20;
    Manager[1].Verein = 40;
    for (int m = 0; m < 2; m++)
        for (int k = 0; k < 10; k++) Manager[m].Ereignis[k] = uint8_t(10 + k);
    Init_Saison();
    for (int m = 0; m < 2; m++)
        for (int k = 0; k < 10; k++) EXPECT_EQ(Manager[m].Ereignis[k], 0) << "manager " << m << " kind " << k;
}

TEST_F(Saisonende_Test, A_Club_Short_Of_Players_Counts_Its_Replacements)
{
    Saison_Nummer = 1;
    // club 9 keeps 14 players, all too old to go on
    for (int i = 0; i < KADER_DEUTSCH; i++) {
        const int platz = 9 * KADER_DEUTSCH + i;
        if (i >= 14) Kader_Tabelle[platz] = KADER_LEER;
        else Spieler_Wort_B[Kader_Tabelle[platz]] = Put_Feld(0, B_ALTER, 25);
    }
    std::vector<uint16_t> vorher(&Kader_Tabelle[9 * KADER_DEUTSCH], &Kader_Tabelle[9 * KADER_DEUTSCH + 14]);
    Andere_Jung({9});
    Init_Saison();
    // leaving and replacing alternate: 14 + 0 > 13 leaves, 13 + 0 is
    // replaced, 13 + 1 leaves, 12 + 1 is replaced, ...; the squad closes up
    // behind every player who leaves
    for (int i = 0; i < 14; i++) {
        const int platz = 9 * KADER_DEUTSCH + i;
        if (i >= 7) {
            EXPECT_EQ(Kader_Tabelle[platz], KADER_LEER) << i;
            continue;
        }
        EXPECT_EQ(Kader_Tabelle[platz] & KADER_SPIELER_MASKE, vorher[2 * i + 1] & KADER_SPIELER_MASKE) << i;
        EXPECT_LE(Get_Feld(Spieler_Wort_B[Kader_Tabelle[platz]], B_ALTER), 9u) << "a young player on his number";
    }
}

TEST_F(Saisonende_Test, A_Lent_Player_Who_Retires_Ends_His_Loan)
{
    Saison_Nummer = 1;
    Ein_Mensch(7);
    // club 5's player on place 3 belongs to club 7 and is far too old
    const int platz = 5 * KADER_DEUTSCH + 3;
    const int s = Kader_Tabelle[platz];
    Spieler_Wort_B[s] = Put_Feld(0, B_ALTER, 25);
    Leihliste[4] = Put_Feld(Put_Feld(Put_Feld(0, LEIHE_SPIELER, uint32_t(s)), LEIHE_BESITZER, 7), LEIHE_LEIHER, 5);
    Leihliste[5] = Put_Feld(Put_Feld(Put_Feld(0, LEIHE_SPIELER, 0), LEIHE_BESITZER, 8), LEIHE_LEIHER, 6);
    const uint32_t andere = Leihliste[5];
    // running sponsors: the season start sends no news of new offers
    for (uint8_t* w : Manager[0].Werbeplatz) w[WERBUNG_MONATE] = 12;
    Init_Saison();
    // he is gone and the squad has closed up behind him
    bool luecke = false, gefunden = false;
    for (int i = 0; i < KADER_DEUTSCH; i++) {
        const uint16_t e = Kader_Tabelle[5 * KADER_DEUTSCH + i];
        gefunden |= (e & KADER_SPIELER_MASKE) == (s & KADER_SPIELER_MASKE);
        if (e == KADER_LEER) luecke = true;
        else EXPECT_FALSE(luecke) << "a player behind an empty place at " << i;
    }
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(Leihliste[4], 0u);
    EXPECT_EQ(Leihliste[5], andere);
    int nachrichten = 0;
    for (const News_Eintrag& n : News_Tabelle) nachrichten += (n.Empfaenger & 1u) != 0;
    EXPECT_EQ(nachrichten, 1) << "the lending club's manager hears of it";
}

// The season start forgets the last season's goals: the index of the running
// game's goal archive and the 3-D scene store beside it go, so the numbering
// starts at 0 again; the day's chance archive is not the season's business.
TEST_F(Saisonende_Test, The_Season_Start_Empties_The_Goal_Archive_Of_The_Running_Game)
{
    Laufender_Spielstand spielstand;
    ASSERT_TRUE(spielstand.ok);
    const Temp_Verzeichnis& dir = spielstand.dir;
    char pfad[PFAD_LAENGE];
    struct Fall {
        const char* name;
        bool bleibt;
    } const faelle[] = {
        {"torsch\\list.dat", false},     {"torsch\\TORSZENE.IDX", false},  {"torsch\\TORSZENE.DAT", false},
        {"torsch\\0", true},             {"spschau\\list.dat", true},      {"spschau\\TORSZENE.IDX", true},
        {"spschau\\TORSZENE.DAT", true},
    };
    for (const Fall& f : faelle) {
        std::string name = f.name;
        std::replace(name.begin(), name.end(), '\\', '/');
        dir.schreibe("save/spiel20/" + name, "0 4095 3 4 10 12 1 0 0\r\n");
    }
    // a goal of the old season's last day: the game knows the index then
    Torszenen_Abfrage a;
    a.schuetze = 7;
    EXPECT_EQ(Update_Torszenen_Liste(Get_Spielstand_Pfad(pfad, "torsch"), TORSZENEN_ANHAENGEN, &a, 1), 1);
    EXPECT_EQ(a.nummer, 1);
    Tag_Absolut = 0;
    Init_Saison();
    for (const Fall& f : faelle) EXPECT_EQ(Dos_Exists(Get_Spielstand_Pfad(pfad, f.name)), f.bleibt) << f.name;
    // the first goal of the new season is scene 0 again, in an index of its own
    EXPECT_EQ(Update_Torszenen_Liste(Get_Spielstand_Pfad(pfad, "torsch"), TORSZENEN_ANHAENGEN, &a, 1), 1);
    EXPECT_EQ(a.nummer, 0);
    EXPECT_EQ(dir.lese("save/spiel20/torsch/list.dat"), "7 0 -1 -1 -1 0 0 0 0\r\n");
}

}  // namespace
