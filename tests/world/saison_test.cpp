#include "world/saison_stand.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "business/aktien.h"
#include "business/finanzen.h"
#include "business/spielerpflege.h"
#include "business/warnlampen.h"
#include "business/spielstaerke.h"
#include "match/szene_aufnahme.h"
#include "match/torjaeger.h"
#include "match/torszenen.h"
#include "match/wiederholung.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/datenformat.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/kit/kit.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/szenen_track.h"
#include "scene3d/track_3d.h"
#include "setup/optionen_3d.h"
#include "support/welt_3d_laden.h"
#include "system/pfade.h"
#include "world/liga_ergebnisse.h"
#include "world/spielplan.h"
#include "world/zufall.h"
#include "match/spielrunde.h"
#include "support/spiel_lauf.h"
#include "platform/dos/dos.h"
#include "system/einstellungen.h"
#include "world/auslosung.h"
#include "world/datum.h"
#include "world/geld.h"
#include "ui/warnlampen.h"
#include "world/kalender.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/spieltag.h"
#include "world/tabelle.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

namespace {

// One club's season counted from the league result bytes alone.
struct Bilanz {
    int spiele = 0, siege = 0, remis = 0, tore = 0, gegentore = 0;
};

std::map<int, Bilanz> Zaehle_Liga(int liga)
{
    std::map<int, Bilanz> b;
    const int runden = Liga_Status.Runden_Saison[liga];
    for (int r = 0; r < runden; r++) {
        uint16_t paare[2 * ERGEBNIS_PAARUNGEN];
        Get_Paarungen(paare, r + 1, runden / 2, Spielplan_Zeiger[liga], Liga_Status.Erster_Verein[liga]);
        for (int p = 0; p < Liga_Aufbau[liga].teams / 2; p++) {
            const uint8_t e = Liga_Ergebnisse[liga][r][p];
            if (!Is_Liga_Ergebnis(e)) continue;
            const int h = Liga_Tore_Heim(e), g = Liga_Tore_Gast(e);
            Bilanz& a = b[paare[2 * p]];
            Bilanz& c = b[paare[2 * p + 1]];
            a.spiele++, c.spiele++;
            a.tore += h, a.gegentore += g, c.tore += g, c.gegentore += h;
            if (h > g) a.siege++;
            if (g > h) c.siege++;
            if (h == g) a.remis++, c.remis++;
        }
    }
    return b;
}

// The decided stage winner of a competition: the last stage of its chain.
int Sieger_Von(int id)
{
    const Wettbewerb_Runde* s = Find_Runde(id, 0);
    for (int i = 0; s && s->Naechste && i < WETTBEWERB_RUNDEN; i++) s = &Wettbewerb_Runden[s->Naechste];
    return s ? s->Sieger : -1;
}

struct Saisonende_Stand {
    std::array<std::map<int, Bilanz>, LIGEN> ligen;
    std::array<std::array<int, LIGEN>, 2> tabelle_punkte_tore{};  // per league: points check, goals balance
    std::string tabellen;
    std::vector<int> offen;  // competitions of the season still running
    std::map<int, int> sieger;
    int titel[TITEL_ZEILEN];
    bool gesehen = false;
};

Saisonende_Stand Stand_Aufnehmen()
{
    Saisonende_Stand s;
    s.gesehen = true;
    for (int l = 0; l < LIGEN; l++) {
        s.ligen[l] = Zaehle_Liga(l);
        Calc_Tabelle(l, 0, Liga_Status.Runden_Saison[l], TABELLE_GESAMT, 1);
        int falsch = 0, bilanz = 0;
        for (int slot = 0; slot < Liga_Aufbau[l].teams; slot++) {
            const Bilanz& b = s.ligen[l][Liga_Status.Erster_Verein[l] + slot];
            falsch += Tabelle_Zaehler.Punkte[slot] != 3 * b.siege + b.remis;
            bilanz += Tabelle_Zaehler.Tore[slot] - Tabelle_Zaehler.Gegentore[slot];
        }
        s.tabelle_punkte_tore[0][l] = falsch;
        s.tabelle_punkte_tore[1][l] = bilanz;
    }
    s.tabellen = Tabellen_Text();
    for (int id : std::initializer_list<int>{WB_DFB_POKAL, WB_UEFA_POKAL, WB_CHAMPIONS_LEAGUE, WB_POKALSIEGER, WB_SUPERCUP, WB_HALLE, WB_AUFSTIEG,
                   WB_SOMMERPOKAL, Get_National_Wettbewerb(Saison_Nummer)}) {
        // the Super-Cup of the coming season is set up by the German cup's end
        if (Get_Aktuelle_Runde(id) && id != WB_SUPERCUP) s.offen.push_back(id);
        s.sieger[id] = Sieger_Von(id);
    }
    for (int z = 0; z < TITEL_ZEILEN; z++) s.titel[z] = Titel_Historie[z][0];
    return s;
}

// The human manager's gate money half-way through the season.
struct Kassen_Stand {
    bool gesehen = false;
    int32_t zeile_eintritt = 0, zeile_einrichtungen = 0;  // season lines 3 and 4
    int heimspiele = 0;
    int32_t zuschauer_liga = 0, einnahmen_liga = 0;
    std::vector<int32_t> zuschauer_je_spiel;
};

Kassen_Stand Kassen_Aufnehmen()
{
    Kassen_Stand k;
    k.gesehen = true;
    const Manager_Satz& m = Manager[0];
    k.zeile_eintritt = m.Finanzzeilen[FINANZZEILE_EINTRITTSGELDER];
    k.zeile_einrichtungen = m.Finanzzeilen[FINANZZEILE_STADIONEINNAHMEN];
    k.heimspiele = m.Heimspiel_Anzahl;
    k.zuschauer_liga = m.Saison_Zuschauer[0];
    k.einnahmen_liga = m.Saison_Einnahmen[0];
    for (int i = 0; i < std::min<int>(m.Heimspiel_Anzahl, 19); i++) k.zuschauer_je_spiel.push_back(m.Heimspiel_Zuschauer[i]);
    return k;
}

// The ten warning conditions of manager m, read from the game state.
std::array<int32_t, WARNLAMPEN> Lampen_Soll(int m)
{
    const Manager_Satz& mg = Manager[m];
    std::array<int32_t, WARNLAMPEN> an{};
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        const int64_t stueck = Get_Aktien_Bestand(a, m);
        an[0] |= stueck > 0 && Get_Aktien_Kurs(a) * stueck > Get_Aktien_Einkauf(a, m);
    }
    an[1] = mg.Kontostand < -int64_t(mg.Kreditlinie) &&
            Calc_Finanz_Summe_Von(m, FINANZ_SPARBUCH | FINANZ_IMMOBILIEN | FINANZ_AKTIEN, 0, 0) != 0;
    for (const auto& platz : mg.Werbeplatz) an[2] |= platz[5] == 0 && platz[17] == 0;
    int training = 0;
    for (int a = 3; a <= 9; a++) training += mg.Trainingsplan[a];
    an[3] = training > 14;
    int erster = 0, anzahl = 0, aufgestellt = 0, ersatz = 0;
    Get_Kader_Bereich(mg.Verein, &erster, &anzahl);
    for (int i = 0; i < anzahl && i < KADERPLATZ_PLAETZE; i++) {
        const uint16_t eintrag = Kader_Tabelle[erster + i];
        if ((eintrag & KADER_LEER) == KADER_LEER) continue;
        an[4] |= i < 11 && Kaderplatz_Tabelle[m][i].Erschoepfung >= 70;
        aufgestellt += (eintrag & 0x8000) != 0;
        ersatz += (eintrag & 0x4000) != 0;
        an[8] |= Kaderplatz_Tabelle[m][i].Vertrag <= 3;
    }
    an[5] = aufgestellt < 11;
    an[6] = ersatz < 5;
    an[7] = mg.Taktik_Werte[7] >= 9;
    an[9] = Lizenz_Pruefen(mg);
    return an;
}

// A whole first season and the first match day of the second, seen at the
// season-end turn and again after the second season's first league round.
class Erste_Saison : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Spiel_Vorgabe v;
        v.saisons = 2;
        lauf = new Spiel_Lauf(v);
        // Over the whole run, season end included, every change of the human
        // manager's balance is a booking or one of the two direct credits.
        gebucht = 0;
        konto_start = Manager[0].Kontostand;
        Book_Geld_Beobachter = [](int m, int32_t betrag) {
            if (m == 0) gebucht += uint32_t(betrag);
        };
        Gutschrift_Beobachter = [](int m, int32_t betrag) {
            if (m == 0) gebucht -= uint32_t(betrag);
        };
        ende_erreicht = !lauf->Go_Bis([](int tag) {
            // a manager who takes another club starts there with its money
            static int verein = Manager[0].Verein;
            if (Manager[0].Verein != verein) {
                verein = Manager[0].Verein;
                konto_start = Manager[0].Kontostand;
                gebucht = 0;
            }
            konto_proben++;
            if (uint32_t(Manager[0].Kontostand) != konto_start - gebucht && konto_fehler.empty())
                konto_fehler = "day " + std::to_string(tag) + ": balance " + std::to_string(Manager[0].Kontostand) +
                               ", bookings say " + std::to_string(int32_t(konto_start - gebucht));
            // the lamps as the manager's turn would show them
            Zug_Laeuft = 1;
            Set_Warnlampen(0);
            Zug_Laeuft = 0;
            const std::array<int32_t, WARNLAMPEN> soll = Lampen_Soll(0);
            for (int i = 0; i < WARNLAMPEN; i++) {
                lampe_gesehen[size_t(i)] |= soll[size_t(i)] ? 2 : 1;
                if (Warnlampen_An[i] != soll[size_t(i)] && lampen_fehler.empty())
                    lampen_fehler = "day " + std::to_string(tag) + ": lamp " + std::to_string(i) + " shows " +
                                    std::to_string(Warnlampen_An[i]) + ", its condition says " +
                                    std::to_string(soll[size_t(i)]);
            }
            if (Saisonende_Flag && !ende.gesehen) ende = Stand_Aufnehmen();
            // half-way through the season, before the season end clears the money lines
            if (Saison_Nummer == 0 && Liga_Status.Runden_Gespielt[0] >= 17 && !mitte.gesehen) mitte = Kassen_Aufnehmen();
            return Saison_Nummer == 1 && Liga_Status.Runden_Gespielt[0] == 1;
        });
        Calc_Datum(Saison_Basistag, nullptr, false);
        zweite_saison_tag0 = {Datum_Tag, Datum_Monat, Datum_Wochentag};
        zweite_saison_runden = {Liga_Status.Runden_Gespielt[0], Liga_Status.Runden_Gespielt[5]};
        zweite_saison_ergebnis = Liga_Ergebnisse[0][0][0];
        Book_Geld_Beobachter = nullptr;
        Gutschrift_Beobachter = nullptr;
    }
    static void TearDownTestSuite()
    {
        delete lauf;
        lauf = nullptr;
    }
    static Spiel_Lauf* lauf;
    static Saisonende_Stand ende;
    static Kassen_Stand mitte;
    static bool ende_erreicht;
    static std::array<int, 3> zweite_saison_tag0;
    static std::array<int, 2> zweite_saison_runden;
    static uint8_t zweite_saison_ergebnis;
    static uint32_t gebucht, konto_start;
    static int konto_proben;
    static std::string konto_fehler;
    static std::string lampen_fehler;
    static std::array<int, WARNLAMPEN> lampe_gesehen;  // bit 0 seen dark, bit 1 seen lit
};
Spiel_Lauf* Erste_Saison::lauf;
Saisonende_Stand Erste_Saison::ende;
Kassen_Stand Erste_Saison::mitte;
bool Erste_Saison::ende_erreicht;
std::array<int, 3> Erste_Saison::zweite_saison_tag0;
std::array<int, 2> Erste_Saison::zweite_saison_runden;
uint8_t Erste_Saison::zweite_saison_ergebnis;
uint32_t Erste_Saison::gebucht, Erste_Saison::konto_start;
int Erste_Saison::konto_proben;
std::string Erste_Saison::konto_fehler;
std::string Erste_Saison::lampen_fehler;
std::array<int, WARNLAMPEN> Erste_Saison::lampe_gesehen;

// Money moves only through the booking routine: over the whole season and
// its end the balance is the start balance less every booked amount plus the
// tax refund and the severances, day by day.
TEST_F(Erste_Saison, EveryChangeOfTheBalanceIsABooking)
{
    EXPECT_GT(konto_proben, 100);  // every match day of the season
    EXPECT_EQ(konto_fehler, "");
    EXPECT_NE(gebucht, 0u);
}

// Day by day the lamps of the manager's turn show exactly the conditions that
// hold in the running game.
TEST_F(Erste_Saison, EachLampLightsWhenItsConditionHolds)
{
    EXPECT_EQ(lampen_fehler, "");
    int lit = 0, both = 0;
    for (int g : lampe_gesehen) lit += (g & 2) != 0, both += g == 3;
    EXPECT_GE(lit, 2) << "some conditions held during the season";
    EXPECT_GE(both, 1) << "a lamp went on or off during the season";
}

TEST_F(Erste_Saison, TheHumanClubsHomeMatchesFillItsGateLines)
{
    ASSERT_TRUE(mitte.gesehen) << "the middle of the season was reached";
    // about half of the first 17 league rounds are home matches
    EXPECT_GE(mitte.heimspiele, 6);
    ASSERT_EQ(int(mitte.zuschauer_je_spiel.size()), mitte.heimspiele);
    for (int32_t z : mitte.zuschauer_je_spiel) {
        EXPECT_GT(z, 0);
        EXPECT_LE(z, 100000) << "no stadium holds more";
    }
    EXPECT_GT(mitte.zuschauer_liga, 0);
    EXPECT_GT(mitte.einnahmen_liga, 0);
    EXPECT_GT(mitte.zeile_eintritt, 0) << "the gate reaches the season's money line";
    EXPECT_GE(mitte.zeile_einrichtungen, 0);
}

TEST_F(Erste_Saison, EveryLeagueClubPlaysItsWholeSchedule)
{
    ASSERT_TRUE(ende.gesehen) << "the season-end turn was reached";
    for (int l = 0; l < LIGEN; l++) {
        const int soll = l < 5 ? 34 : 22;
        ASSERT_EQ(int(ende.ligen[l].size()), Liga_Aufbau[l].teams) << "league " << l;
        int tore = 0, gegentore = 0;
        for (const auto& [verein, b] : ende.ligen[l]) {
            EXPECT_EQ(b.spiele, soll) << "league " << l << " club " << verein;
            tore += b.tore;
            gegentore += b.gegentore;
        }
        EXPECT_EQ(tore, gegentore) << "league " << l;
        EXPECT_GT(tore, 0) << "league " << l;
    }
}

TEST_F(Erste_Saison, TablesGiveThreePointsForAWinAndBalanceTheirGoals)
{
    for (int l = 0; l < LIGEN; l++) {
        EXPECT_EQ(ende.tabelle_punkte_tore[0][l], 0) << "clubs with points other than 3 x wins + draws, league " << l;
        EXPECT_EQ(ende.tabelle_punkte_tore[1][l], 0) << "goals for minus goals against, league " << l;
    }
}

TEST_F(Erste_Saison, EveryCompetitionOfTheSeasonHasExactlyOneWinner)
{
    EXPECT_TRUE(ende.offen.empty()) << "still running: " << (ende.offen.empty() ? -1 : ende.offen[0]);
    for (const auto& [id, sieger] : ende.sieger) {
        EXPECT_GE(sieger, 0) << id;
        EXPECT_LT(sieger, VEREINE_ANZAHL) << "competition " << id << " has no winner";
    }
    // champion, cup, the three European cups, MASTERS and Super-Cup in the
    // title history, each one club
    for (int z : {0, 1, 2, 3, 4, 7, 8}) EXPECT_LT(ende.titel[z], VEREINE_ANZAHL) << "title row " << z;
    EXPECT_EQ(ende.titel[1], ende.sieger[WB_DFB_POKAL]);
    EXPECT_EQ(ende.titel[7], ende.sieger[WB_HALLE]);
    // the champion tops the final table
    int punkte = -1;
    for (const auto& [verein, b] : ende.ligen[0]) punkte = std::max(punkte, 3 * b.siege + b.remis);
    EXPECT_EQ(3 * ende.ligen[0][ende.titel[0]].siege + ende.ligen[0][ende.titel[0]].remis, punkte);
}

TEST_F(Erste_Saison, OnFirstJulyTheSeasonChangesAndTheSecondSeasonPlays)
{
    EXPECT_FALSE(ende_erreicht) << "the run was stopped in the second season, not ended";
    EXPECT_EQ(Saison_Nummer, 1);
    EXPECT_EQ(Saisons_Rest, 1);
    // the second season starts on the first Saturday on or after 1 July 1997
    EXPECT_EQ(zweite_saison_tag0[1], 7);
    EXPECT_LE(zweite_saison_tag0[0], 7);
    EXPECT_EQ(zweite_saison_tag0[2], 5);
    EXPECT_EQ(zweite_saison_runden[0], 1);
    EXPECT_TRUE(Is_Liga_Ergebnis(zweite_saison_ergebnis)) << "round 1 of the new season is played";
    EXPECT_TRUE(Is_Liga_Marke(Liga_Ergebnisse[0][1][0], ERGEBNIS_OFFEN)) << "round 2 is not";
}

TEST(Saison_Lauf, SameSeedsGiveTheSameSeasonAndAnotherSeedAnother)
{
    auto saison = [](uint32_t saat) {
        Spiel_Vorgabe v;
        v.saat = saat;
        Spiel_Lauf lauf(v);
        std::string text;
        lauf.Go_Bis([&](int) {
            if (Saisonende_Flag && text.empty()) text = Tabellen_Text() + Ergebnisse_Text();
            return false;
        });
        return text;
    };
    const std::string a = saison(7);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, saison(7));
    EXPECT_NE(a, saison(8));
}

TEST(Saison_Lauf, TwoSeasonsRepeatExactlyWithEveryStrengthByteInItsRange)
{
    auto zwei_saisons = [](uint32_t saat) {
        Spiel_Vorgabe v;
        v.saat = saat;
        v.saisons = 2;
        Spiel_Lauf lauf(v);
        std::string text;
        std::set<int> saisons;
        int ausserhalb = 0, geprueft = 0;
        const int grenze[ST_BYTES] = {110, 110, 99, 110, 110, 110, 200, 255, 3};
        lauf.Go_Bis([&](int) {
            // the strengths the last match day played with
            for (int k = 0; k < Spielrunden_Anzahl; k++)
                for (int p = 0; p < Spielrunden[k].Anzahl; p++)
                    for (const auto& seite : Get_Spielstaerke(&Spielrunden[k], p)->Seite)
                        for (int b = 0; b < ST_BYTES; b++, geprueft++) ausserhalb += seite[b] > grenze[b];
            if (Saisonende_Flag && saisons.insert(Saison_Nummer).second) text += Tabellen_Text() + Ergebnisse_Text();
            return false;
        });
        EXPECT_EQ(ausserhalb, 0);
        EXPECT_GT(geprueft, 0);
        EXPECT_EQ(saisons.size(), 2u);
        return text + std::to_string(Welt_Staerke_Bilanz);
    };
    const std::string a = zwei_saisons(11);
    EXPECT_EQ(a, zwei_saisons(11));
}

TEST(Saison_Lauf, AOneSeasonGameEndsAfterTheSeasonChange)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    int tage = 0;
    EXPECT_FALSE(lauf.Go_Bis([&](int) { return ++tage > 400; })) << "Go ended by itself";
    EXPECT_EQ(Saison_Nummer, 1);
    EXPECT_EQ(Saisons_Rest, 0);
    Calc_Datum(Tag_Absolut, nullptr, false);
    EXPECT_EQ(Datum_Monat, 7);
    EXPECT_EQ(Datum_Tag, 1);
}

TEST(Saison_Lauf, AManagersSeasonRecordCountsPlacesAcrossTheTiers)
{
    struct Fall {
        int verein, liga, basis;
    } faelle[] = {{60, 3, 37}, {80, 4, 55}};  // Regionalliga B counts like A; the Oberliga from 55
    for (const Fall& f : faelle) {
        Spiel_Vorgabe v;
        v.vereine[0] = f.verein;
        Spiel_Lauf lauf(v);
        int platz = -1, bilanz = -1;
        lauf.Go_Bis([&](int) {
            if (!Saisonende_Flag) return false;
            Calc_Tabelle(f.liga, 0, Liga_Status.Runden_Saison[f.liga], TABELLE_GESAMT, 1);
            platz = Tabelle_Platz(Tabelle_Zaehler.Spiele[Manager[0].Verein - Liga_Status.Erster_Verein[f.liga]]);
            bilanz = Manager[0].Saisonbilanz[0][0];
            return true;
        });
        ASSERT_EQ(Get_Liga_Von_Verein(Manager[0].Verein), f.liga);
        EXPECT_EQ(bilanz, f.basis + platz) << f.verein;
    }
}

TEST(Saison_Lauf, FiveSeasonsRunToTheEndWithTheirTitles)
{
    Spiel_Vorgabe v;
    v.saisons = 5;
    Spiel_Lauf lauf(v);
    std::vector<int> spiele_je_saison;
    EXPECT_FALSE(lauf.Go_Bis([&](int) {
        if (Saisonende_Flag) {
            int spiele = 0;
            for (const auto& [verein, b] : Zaehle_Liga(0)) spiele += b.spiele;
            spiele_je_saison.push_back(spiele);
        }
        return false;
    }));
    EXPECT_EQ(Saison_Nummer, 5);
    EXPECT_EQ(Saisons_Rest, 0);
    EXPECT_EQ(spiele_je_saison, std::vector<int>(5, 18 * 34));
    for (int saison = 0; saison < 5; saison++) {
        for (int z : {0, 1, 2, 3, 4, 7}) EXPECT_LT(Titel_Historie[z][saison], VEREINE_ANZAHL) << saison << " row " << z;
        // the Super-Cup is not played after a season with one club winning both
        const bool doppel = saison > 0 && Titel_Historie[0][saison - 1] == Titel_Historie[1][saison - 1];
        EXPECT_EQ(Titel_Historie[8][saison] < VEREINE_ANZAHL, !doppel) << saison;
    }
    // the World Cup in seasons 0 and 4 of the four-season cycle, the European
    // Championship in season 2
    for (int saison = 0; saison < 5; saison++) {
        EXPECT_EQ(Titel_Historie[5][saison] != 0xFFFF, saison % 4 == 0) << saison;
        EXPECT_EQ(Titel_Historie[6][saison] != 0xFFFF, saison == 2) << saison;
    }
}

// The foreigner limit of the automatic line-up: whatever the transfers, the
// injuries and the season starts did to a computer club's squad, its eleven
// never holds more foreigners than its country allows (3 at a German club, 2
// at a foreign one) - a club short of home players plays short instead - its
// squad has no gaps before its last player, and no program error is reported.
TEST(Saison_Lauf, FiveSeasonsOfSquadsKeepTheForeignerRule)
{
    Spiel_Vorgabe v;
    v.saisons = 5;
    v.manager = 2;
    v.saat = 3;
    testing::internal::CaptureStdout();
    std::set<std::string> fehler;
    int elfen = 0;
    {
        Spiel_Lauf lauf(v);
        lauf.Go_Bis([&](int tag) {
            for (int c = 0; c < LIGA_VEREINE; c++) {
                if (Vereins_Flags[c] & F_MENSCH) continue;
                const int land = Get_Liga_Stufe(c);
                int erster = 0, anzahl = 0;
                Get_Kader_Bereich(c, &erster, &anzahl);
                int elf = 0, fremd = 0, luecke = -1;
                for (int i = 0; i < anzahl; i++) {
                    const uint16_t eintrag = Kader_Tabelle[erster + i];
                    const int s = eintrag & KADER_SPIELER_MASKE;
                    if (s >= SPIELER_ANZAHL) {
                        if (luecke < 0) luecke = i;
                        continue;
                    }
                    if (luecke >= 0) fehler.insert("club " + std::to_string(c) + ": a player behind an empty place");
                    if (!(eintrag & KADER_ELF)) continue;
                    elf++;
                    const int n = Get_Spieler_Land(s);
                    if (n != land && !Is_Land_Markiert(n)) fremd++;
                }
                if (elf > 0) elfen++;
                if (fremd > (land == 0 ? 3 : 2))
                    fehler.insert("season " + std::to_string(Saison_Nummer) + " day " + std::to_string(tag) + " club " +
                                  std::to_string(c) + ": " + std::to_string(fremd) + " foreigners in the eleven");
            }
            return false;
        });
    }
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Saison_Nummer, 5);
    EXPECT_EQ(text.find("PROGFEHLERNR"), std::string::npos) << text;
    EXPECT_GT(elfen, 10000);  // the line-ups were there to be checked
    for (const std::string& f : fehler) ADD_FAILURE() << f;
}

TEST(Saison_Lauf, EightSeasonsOrMoreNeverCountDown)
{
    Spiel_Vorgabe v;
    v.saisons = 8;
    Spiel_Lauf lauf(v);
    EXPECT_TRUE(lauf.Go_Bis([](int) { return Saison_Nummer == 1; }));
    EXPECT_EQ(Saisons_Rest, 8);
}

TEST(Saison_Lauf, TheAutomaticSaveComesWithTheThirdChangeOfMonth)
{
    Spiel_Vorgabe v;
    v.saisons = 2;
    Spiel_Lauf lauf(v);
    ASSERT_EQ(Option_Autosave, 3) << "every third month from program load on";
    char pfad[256];
    Get_Spielstand_Pfad(pfad, "game.ek");
    int erster_monat = 0;
    lauf.Go_Bis([&](int) {
        if (FILE* f = Dos_fopen(pfad, "rb")) {
            std::fclose(f);
            Calc_Datum(Tag_Absolut, nullptr, false);
            erster_monat = Datum_Monat;
            return true;
        }
        return Saison_Nummer > 0;
    });
    EXPECT_EQ(erster_monat, 10) << "July to August is the first change counted";
}

TEST(Saison_Lauf, AnEventWordOnTheLastDayDoesNotHoldTheLoop)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    // 30 June 1997 is calendar day 359 of the season from 6 July 1996
    Calc_Datum(359, nullptr, false);
    ASSERT_EQ(Datum_Tag, 30);
    ASSERT_EQ(Datum_Monat, 6);
    Kalender[359] = KALENDER_AUSLAND;
    int laeufe = 0;
    EXPECT_FALSE(lauf.Go_Bis([&](int tag) { return tag == 359 && ++laeufe > 3; }));
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(Saison_Nummer, 1);
}

TEST(Saison_Lauf, IndoorDaysRunTheMatchDayThreeTimesThenTwice)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    std::map<int, int> laeufe;
    lauf.Go_Bis([&](int tag) {
        if (Saisonende_Flag) return true;
        laeufe[tag]++;
        return false;
    });
    int paare = 0;
    for (int t = 1; t + 1 < KALENDER_TAGE; t++) {
        if (Kalender[t] != KALENDER_HALLE || Kalender[t - 1] == KALENDER_HALLE) continue;
        ASSERT_EQ(Kalender[t + 1], KALENDER_HALLE);
        EXPECT_EQ(laeufe[t], 3) << t;
        EXPECT_EQ(laeufe[t + 1], 2) << t + 1;
        paare++;
    }
    EXPECT_EQ(paare, 6) << "five tournaments and the MASTERS";
    EXPECT_EQ(laeufe[0], 1) << "calendar day 0 runs the match day though its word is empty";
    for (const auto& [tag, n] : laeufe)
        if (tag > 0 && Kalender[tag] == 0) ADD_FAILURE() << "quiet day " << tag << " ran the match day";
}


// A new game shuffles the clubs inside every league before the first match
// day, whatever the game's mode: only the season change leaves that to a club
// game.
TEST(Saison_Lauf, ANewGameShufflesTheLeaguesInEveryMode)
{
    for (int modus : {1, 2, 3}) {
        SCOPED_TRACE(modus);
        Spiel_Vorgabe v;
        v.modus = modus;
        Spiel_Lauf lauf(v);
        std::vector<uint16_t> vorher(Vereinsname_Offset, Vereinsname_Offset + LIGA_VEREINE);
        EXPECT_TRUE(lauf.Go_Bis([](int) { return true; }));
        int bewegt = 0;
        for (int v = 0; v < LIGA_VEREINE; v++) bewegt += Vereinsname_Offset[v] != vorher[v];
        EXPECT_GT(bewegt, LIGA_VEREINE / 2) << "clubs that changed their league slot";
    }
}

}  // namespace

// Every goal scene the season stored replays on its pitch: the first frame
// of its film shows the lawn under the players. A scene is built as the
// replay builds it, from the stored recording with its stadium look; a goal
// nobody watched, stored with its header alone, is filmed from that header.
// Every stored goal of every entry of the statistics' scorer list replays.
TEST_F(Erste_Saison, EveryStoredGoalSceneReplaysOnItsLawn)
{
    char archiv[PFAD_LAENGE];
    ASSERT_TRUE(*Get_Spielstand_Pfad(archiv, "torsch"));
    Torszenen_Abfrage alle;
    alle.ueberspringen = -2;
    Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, &alle, 1);
    const int n = alle.treffer;
    ASSERT_GT(n, 20) << "the day's goals";
    // a sample of at most 40 scenes of the archive keeps the test short...
    std::vector<Torszenen_Abfrage> szenen;
    for (int k = 0; k < n; k += std::max(1, n / 40)) {
        Torszenen_Abfrage a;
        a.ueberspringen = k;
        Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, &a, 1);
        ASSERT_EQ(a.ueberspringen, -1) << k;
        szenen.push_back(a);
    }
    // ...and every goal the scorer list of the manager's league lets one step to
    Make_Torjaegerliste(Get_Liga_Von_Verein(Manager[0].Verein), 2);
    ASSERT_GT(Torjaegerliste.anzahl, 0);
    int aus_liste = 0;
    for (int i = 0; i < Torjaegerliste.anzahl; i++)
        for (int k = 0; k < Torjaegerliste.eintrag[i].gespeichert; k++) {
            Torszenen_Abfrage a;
            a.schuetze = Torjaegerliste.eintrag[i].spieler;
            a.ueberspringen = k;
            Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, &a, 1);
            ASSERT_EQ(a.ueberspringen, -1) << "scorer " << i << " goal " << k;
            szenen.push_back(a);
            aus_liste++;
        }
    ASSERT_GT(aus_liste, 0) << "the scorers' stored goals";
    Welt_3D_Reset();
    Kit3D_Reset();
    Df_Reset();
    Szenen_Zustand_Reset();
    Optionen_3D_Reset();
    Kit3D_Filesystem_Set({Welt_3D_Laden, Kit3D_Host_Save});
    Init_3D(ELF_GAMEDIR);
    ASSERT_TRUE(Welt_3D.Gebaut);
    int gebaut = 0, nur_kopf = 0;
    for (const Torszenen_Abfrage& a : szenen) {
        int32_t laenge = 0;
        uint8_t* gelesen = Load_Torszene(archiv, a.nummer, &laenge);
        ASSERT_TRUE(gelesen) << "scene " << a.nummer << " is in the index and on disk";
        nur_kopf += gelesen[KOPF_ART] == 0 && laenge < AUFNAHME_ERSTER_FRAME + SZENEN_FRAME_GROESSE;
        // as the replay shows it
        const std::vector<uint8_t> film = Torszene_Zum_Zeigen(gelesen, laenge);
        Free_Torszene(gelesen);
        const uint8_t* szene = film.data();
        laenge = int32_t(film.size());
        SCOPED_TRACE("scene " + std::to_string(a.nummer) + " kind " + std::to_string(szene[KOPF_ART]));
        Zufall_Spiel_Zustand = int32_t(Get_Aufnahme_Wort(szene, size_t(laenge), KOPF_ZUFALL) |
                                       Get_Aufnahme_Wort(szene, size_t(laenge), KOPF_ZUFALL + 2) << 16);
        ASSERT_TRUE(Baue_Wiederholung_3D(szene, laenge));
        Set_Kamera(1);
        Set_Track_Frame();
        Draw_Szene_3D();
        // the lower half of the view looks at the pitch: mostly lawn green
        const br_pixelmap* bild = Welt_3D.Farbe.get();
        int gruen = 0, alle_punkte = 0;
        for (int y = bild->height / 2; y < bild->height; y += 2)
            for (int x = 0; x < bild->width; x += 2) {
                const uint32_t c = Pixelmap_Pixel(bild, x, y);
                const int r = (c >> 10) & 31, g = (c >> 5) & 31, b = c & 31;
                gruen += g > r && g > b;
                alle_punkte++;
            }
        EXPECT_GT(gruen, alle_punkte / 3);
        gebaut++;
        Remove_Stadion_Teile();
        Free_Szene_3D();
    }
    EXPECT_EQ(gebaut, int(szenen.size()));
    EXPECT_GT(nur_kopf, 0) << "goals nobody watched are among them";
    DeInit_3D();
    Welt_3D_Reset();
    Szenen_Zustand_Reset();
    Optionen_3D_Reset();
    Df_Reset();
    Kit3D_Reset();
}
