/*
 * Checks how a finished match is booked (the manager's form rating, the record against opponents,
 * player counters and premiums) and how its texts are made: the goal list, the venue line and the
 * match-day dates. Each test starts a new game, prepares the world tables or a match record by
 * hand, calls the function under test and reads the result back from the global tables. Those
 * tables and the display pointer are shared, so a test that puts in a local object or buffer has
 * to restore the old one before it ends.
 */
#include "match/ergebnis.h"
#include "match/spiel_anzeige.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "business/bewertung.h"
#include "business/praemien.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spieltag_datum.h"
#include "support/spiel_lauf.h"
#include "world/datum.h"
#include "world/gegner_bilanz.h"
#include "world/hallenturnier.h"
#include "world/kalender.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"

namespace {

// A new game with one human manager; record 0 is a bare record of the day.
class Ergebnis_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        lauf = std::make_unique<Spiel_Lauf>(Spiel_Vorgabe{});
        mein = Manager[0].Verein;
        Get_Kader_Bereich(mein, &erster, &anzahl);
    }
    void TearDown() override { Aktuelle_Spielrunde = nullptr; }

    // Every call wipes and reuses record 0, so a reference from an earlier call shows the newest
    // match. An art of 0 means a league match, other values are the competition's number plus one.
    // Runde comes back as null for the caller to set.
    Spielrunde& Runde(int art, uint16_t heim, uint16_t gast)
    {
        Spielrunde& r = Spielrunden[0];
        std::memset(&r, 0, sizeof r);
        r.Art = uint8_t(art);
        r.Flags = SR_HEIMPLATZ;
        r.Anzahl = 1;
        r.Paare_Puffer[0] = heim;
        r.Paare_Puffer[1] = gast;
        // The wipe above also cleared this pointer, so it has to be aimed at the record's own
        // buffer again before anything reads the pairing.
        r.Paare = r.Paare_Puffer;
        return r;
    }
    int Spieler(int platz) const { return Kader_Tabelle[erster + platz] & KADER_SPIELER_MASKE; }

    std::unique_ptr<Spiel_Lauf> lauf;
    int mein = 0, erster = 0, anzahl = 0;
};

// The rating of a finished match in the manager's form history: 90 at home,
// 110 away, 20 more for a win and 20 less for a defeat, and the importance
// bonus of the competition, held within 0..200.
TEST_F(Ergebnis_Test, AMatchIsRatedIntoTheFormHistory)
{
    Wettbewerb_Runde* pokal = Find_Runde(WB_DFB_POKAL, 0);
    Wettbewerb_Runde* uefa = Find_Runde(WB_UEFA_POKAL, 0);
    Wettbewerb_Runde* uefa_finale = &Wettbewerb_Runden[uefa->Naechste];
    ASSERT_EQ(uefa_finale->Vorige, Get_Runden_Nummer(uefa));
    Liga_Status.Runden_Gespielt[0] = 0;
    struct Fall {
        const char* name;
        int art;
        Wettbewerb_Runde* runde;
        int gespielt;  // of that stage
        int seite;
        int eigen, gegen;
        // Written as base, result and bonus. The home defeat gives 90 - 20 + 12 + 2 = 84 and the
        // cup final 110 + 20 + 12 + 10 = 152. The last row would reach 110 + 20 + 72 = 202 with
        // the league bonus of the row above, and is cut to 200.
        int wertung;
    } faelle[] = {
        {"a home defeat in the cup's second round", WB_DFB_POKAL + 1, pokal, 1, 0, 1, 2, 90 - 20 + 12 + 2 * 1},
        {"an away win in the cup final", WB_DFB_POKAL + 1, pokal, 5, 1, 3, 0, 110 + 20 + 12 + 2 * 5},
        {"an away defeat in the UEFA final counts the rounds before it", WB_UEFA_POKAL + 1, uefa_finale, 0, 1, 0, 1,
         110 - 20 + 16 + 2 * 5},
        {"a friendly has no bonus", WB_FREUNDSCHAFT + 1, nullptr, 0, 0, 2, 2, 90},
        {"a league win at the top of the table", 0, nullptr, 0, 0, 1, 0, 90 + 20 + 4 * 18},
        {"held at 200", 0, nullptr, 0, 1, 1, 0, 200},
    };
    // The loop writes Gespielt only into the row's own stage, so this count on the stage before
    // the final survives until the UEFA row. Its ten legs make five rounds: 110 - 20 + 16 + 10 =
    // 116.
    uefa->Gespielt = 10;  // five rounds of two legs
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Spielrunde& r = f.seite == 0 ? Runde(f.art, uint16_t(mein), 167) : Runde(f.art, 167, uint16_t(mein));
        r.Runde = f.runde;
        if (f.runde) f.runde->Gespielt = uint8_t(f.gespielt);
        // eigen and gegen are seen from the manager, the function wants home and away. The away
        // win of 3:0 therefore goes in as 0:3.
        const int heim = f.seite == 0 ? f.eigen : f.gegen, gast = f.seite == 0 ? f.gegen : f.eigen;
        Set_Manager_Ergebnis(&r, 0, heim, gast);
        EXPECT_EQ(Bewertung_Verlauf[0][0][0], f.wertung);
        // Home goals fill the low four bits and away goals the high four, so that 0:3 is stored as
        // 48.
        EXPECT_EQ(Manager[0].Letzte_Ergebnisse[0], heim + 16 * gast);
        // Here the manager's own goals come first wherever he played: the same away win is 3 + 16
        // * 0 = 3. Home results start at entry 0 and away results at entry 5, the newest in front.
        EXPECT_EQ(Gegner_Bilanz_Tabelle[0][167][5 * f.seite], f.eigen + 16 * f.gegen) << "club 167 is recorded";
    }
    // The newest rating sits at index 0 and older ones move up. After six matches index 1 holds
    // the fifth row's 182 and index 5 the first row's 84.
    EXPECT_EQ(Bewertung_Verlauf[0][0][1], 90 + 20 + 4 * 18);
    EXPECT_EQ(Bewertung_Verlauf[0][0][5], 84);
}

TEST_F(Ergebnis_Test, NationalTeamsAndCupClubsFrom168AreNotRememberedAsOpponents)
{
    const std::vector<uint8_t> vorher(&Gegner_Bilanz_Tabelle[0][0][0], &Gegner_Bilanz_Tabelle[4][0][0]);
    for (uint16_t gegner : {uint16_t(168), uint16_t(NATIONALTEAM_HEIM)}) {
        Spielrunde& r = Runde(WB_DFB_POKAL + 1, uint16_t(mein), gegner);
        r.Runde = Find_Runde(WB_DFB_POKAL, 0);
        Set_Manager_Ergebnis(&r, 0, 4, 1);
        EXPECT_EQ(Manager[0].Letzte_Paarungen[1], gegner) << "the result is his all the same";
    }
    EXPECT_EQ(std::vector<uint8_t>(&Gegner_Bilanz_Tabelle[0][0][0], &Gegner_Bilanz_Tabelle[4][0][0]), vorher);
}

// A player's appearance, goal and assist: his player words always, and for
// a human manager's club the squad place's counters, the premiums and the
// manager's goals by five-minute interval.
TEST_F(Ergebnis_Test, PlayerStatisticsGoToThePlayerAndAHumanManagersSquadPlace)
{
    const int platz = 3;
    const int s = Spieler(platz);
    Kaderplatz& k = Kaderplatz_Tabelle[0][platz];
    // The premiums are percentages of the salary: 10 of 10,000 makes 1,000 for an appearance, 50
    // makes 5,000 for a goal.
    k.Gehalt = 10000;
    k.Boni[PRAEMIE_EINSATZ] = 10;
    k.Boni[PRAEMIE_TOR] = 50;
    Manager[0].Halbzeit[HZ_PRAEMIE] = 700;
    k.Spiele = k.Tore = k.Vorlagen = 0;
    std::memset(k.Spiele_Klasse, 0, 3);
    k.Versicherung = 0x4C;  // the insurance byte stays
    Manager[0].Boni = 0;
    // Only the packed counters are zeroed, the other bits of the words stay. Counts that a new
    // game may start with would otherwise spoil the exact values expected below.
    Spieler_Wort_B[s] &= ~(0x3Fu << 26 | 0x3Fu << 2);
    Spieler_Wort_C[s] &= ~(0x3Fu << 18);
    const int32_t konto = Manager[0].Kontostand;
    std::memset(Manager[0].Saison_Statistik, 0, 18);

    // With STATISTIK_VEREIN the caller gives the squad index and the club; the calls after it give
    // the player's number, the manager and the squad place. Both ways have to end at the same
    // player.
    Add_Spieler_Statistik(0, erster + platz, STATISTIK_VEREIN, mein, STATISTIK_EINSATZ, 90);
    Add_Spieler_Statistik(WB_DFB_POKAL + 1, s, 0, platz, STATISTIK_EINSATZ, 90);
    Add_Spieler_Statistik(0, s, 0, platz, STATISTIK_TOR, 93);
    Add_Spieler_Statistik(WB_UEFA_POKAL + 1, s, 0, platz, STATISTIK_TOR, 12);
    Add_Spieler_Statistik(0, s, 0, platz, STATISTIK_VORLAGE, 50);

    EXPECT_EQ(Get_Feld(Spieler_Wort_B[s], B_SPIELE), 1u) << "league games only";
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[s], B_TORE), 1u);
    EXPECT_EQ(Get_Feld(Spieler_Wort_C[s], C_VORLAGEN), 1u);
    EXPECT_TRUE(Spieler_Wort_D[s] & D_HEUTE_GESPIELT);
    EXPECT_EQ(k.Spiele_Klasse[0], 1) << "league games of the place";
    EXPECT_EQ(k.Spiele_Klasse[1], 1) << "cup games";
    EXPECT_EQ(k.Spiele, 2) << "all games";
    EXPECT_EQ(k.Tore, 2) << "all goals";
    EXPECT_EQ(k.Vorlagen, 1) << "assists";
    EXPECT_EQ(k.Versicherung, 0x4C);
    // Intervals are five minutes long and 93 / 5 = 18 would lie past the last index, 17. The
    // European goal of the 12th minute would have landed in interval 2, which is checked to be
    // empty.
    EXPECT_EQ(Manager[0].Saison_Statistik[17], 1) << "the 93rd minute counts in the last interval";
    EXPECT_EQ(Manager[0].Saison_Statistik[2], 0) << "a European goal is no league goal";
    // two appearance premiums of 1,000, two goal premiums of 5,000, two
    // dressing-room bonuses of 700
    EXPECT_EQ(Manager[0].Boni, 2 * 1000 + 2 * 5000 + 2 * 700);
    EXPECT_EQ(Manager[0].Kontostand, konto - Manager[0].Boni);
}

TEST_F(Ergebnis_Test, WhichMatchesCountForWhichStatistics)
{
    // a computer club's player in the league: his words, no squad place
    int anderer = 0;
    while (anderer == mein) anderer++;
    int e, n;
    Get_Kader_Bereich(anderer, &e, &n);
    const int s = Kader_Tabelle[e] & KADER_SPIELER_MASKE;
    // 63 is the most the six bits hold. One more would carry into the neighbouring field, so the
    // whole word is compared afterwards, not just the goals.
    Spieler_Wort_B[s] = Put_Feld(Spieler_Wort_B[s], B_TORE, 0x3F);
    const std::vector<uint8_t> plaetze(reinterpret_cast<uint8_t*>(Kaderplatz_Tabelle),
                                       reinterpret_cast<uint8_t*>(Kaderplatz_Tabelle) + sizeof Kaderplatz_Tabelle);
    const uint32_t b = Spieler_Wort_B[s];
    Add_Spieler_Statistik(0, e, STATISTIK_VEREIN, anderer, STATISTIK_TOR, 10);
    EXPECT_EQ(Spieler_Wort_B[s], b) << "a full goal counter stops at its top";
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(Kaderplatz_Tabelle),
                                   reinterpret_cast<uint8_t*>(Kaderplatz_Tabelle) + sizeof Kaderplatz_Tabelle),
              plaetze);

    struct Fall {
        const char* name;
        int art;
        int verein;       // of the manager
        int laenderspiele;  // caps before
        int danach;
        bool gespielt;    // the played-today bit
    } faelle[] = {
        {"a national-team match is a cap", WB_WM + 1, 500, 10, 11, true},
        {"caps stop at 127", WB_EM_QUALI + 1, 500, 127, 127, true},
        {"the national coach's friendly is a cap", WB_FREUNDSCHAFT + 1, NATIONALTEAM_HEIM, 5, 6, true},
        {"a club's friendly counts nothing", WB_FREUNDSCHAFT + 1, 500, 5, 5, false},
        {"the indoor tournament counts nothing", WB_HALLE + 1, 500, 5, 5, false},
        {"a booked friendly counts nothing", WB_GEBUCHT + 1, 500, 5, 5, false},
    };
    const uint16_t alt = Manager[0].Verein;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.verein != 500) Manager[0].Verein = uint16_t(f.verein);
        Spieler_Laenderspiele[s] = uint8_t(f.laenderspiele);
        // All rows use the same player, so a bit set by an earlier row has to go before the next
        // one is judged.
        Spieler_Wort_D[s] &= ~D_HEUTE_GESPIELT;
        // 500 is a marker for a manager whose club stays as it is; such rows are reported without
        // manager 0. The other row puts him on the national team's number and reports the match as
        // his.
        Add_Spieler_Statistik(f.art, s, f.verein == 500 ? STATISTIK_VEREIN + 1 : 0, 0, STATISTIK_EINSATZ, 90);
        EXPECT_EQ(Spieler_Laenderspiele[s], f.danach);
        EXPECT_EQ((Spieler_Wort_D[s] & D_HEUTE_GESPIELT) != 0, f.gespielt);
        Manager[0].Verein = alt;
    }
}

TEST_F(Ergebnis_Test, TheGoalTickerListsEachGoalWithTheRunningScore)
{
    Spielrunde& r = Runde(0, uint16_t(mein), 3);
    const int s = Spieler(0);
    Add_Tor(&r, 0, 1, s, 12);
    Add_Tor(&r, 0, 0, KADER_LEER, 80);
    std::vector<std::string> zeilen;
    Get_Torliste_Zeilen(&r, 0, zeilen);
    const std::string name = Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[s]);
    ASSERT_EQ(zeilen.size(), 2u);
    // Every cell is an @ code of two letters and four digits followed by its text, so @TZ02700 is
    // the cell @TZ0270 showing 0. The score reads 0:1 after the first goal and 1:1 after the
    // second.
    EXPECT_EQ(zeilen[0], "@TR008012.Min@TL0130" + name + "@TZ02700@TZ0280:@TZ02901");
    EXPECT_EQ(zeilen[1], "@TR008080.Min@TL0130@TZ02701@TZ0280:@TZ02901");

    struct Anzeige : Spiel_Anzeige {
        bool offen = false;
        std::vector<std::string> gezeigt;
        bool Offen() const override { return offen; }
        void Torliste(const Spielrunde*, int, const std::vector<std::string>& z) override { gezeigt = z; }
    } anzeige;
    Set_Spiel_Anzeige(&anzeige);
    Show_Torliste(&r, 0);
    EXPECT_TRUE(anzeige.gezeigt.empty()) << "no live display: nothing to draw on";
    anzeige.offen = true;
    Show_Torliste(&r, 0);
    Set_Spiel_Anzeige(nullptr);
    EXPECT_EQ(anzeige.gezeigt, zeilen);
}

TEST_F(Ergebnis_Test, TheVenueLine)
{
    // a club with a short name gets a stadium name with a ':', longer than
    // the line shows (the generated names all fit)
    int heim = -1;
    std::string kurz;
    for (int v = 0; v < ERSTER_POKAL_VEREIN && heim < 0; v++) {
        Get_Vereinsname_Kurz(v, kurz);
        if (kurz.size() < 15) heim = v;
    }
    ASSERT_GE(heim, 0);
    // the name is appended to the pool, which is put back afterwards
    char* const pool = Stadionname_Pool;
    const int32_t pool_groesse = Stadionname_Pool_Groesse;
    const uint16_t offset = Stadionname_Offset[heim];
    // The pool is copied so that a name can be appended at its end; the old size is then the
    // offset of the new name.
    std::vector<char> neu(pool, pool + pool_groesse);
    // 22 characters long, so the cut at 21 drops the 7 and leaves the blank before it. sizeof
    // counts the closing zero too, which ends the name in the pool.
    const char lang[] = "Park:Nord an der Aue 7";
    neu.insert(neu.end(), lang, lang + sizeof lang);
    ASSERT_LE(neu.size(), 65536u) << "the offsets are 16 bits";
    Stadionname_Pool = neu.data();
    Stadionname_Pool_Groesse = int32_t(neu.size());
    Stadionname_Offset[heim] = uint16_t(pool_groesse);
    // Puts the pool back on every way out, failed assertions included. It is declared after neu
    // and so runs before that buffer is freed; the globals never point at freed memory.
    struct Zurueck {
        char* pool;
        int32_t groesse;
        int heim;
        uint16_t offset;
        ~Zurueck()
        {
            Stadionname_Pool = pool;
            Stadionname_Pool_Groesse = groesse;
            Stadionname_Offset[heim] = offset;
        }
    } zurueck{pool, pool_groesse, heim, offset};
    int ohne_stadion = heim == 0 ? 1 : 0;
    Stadionname_Pool[Stadionname_Offset[ohne_stadion]] = '\0';
    Get_Vereinsname_Kurz(ohne_stadion, kurz);
    // The club's short name follows the home-ground text only when it has fewer than 15
    // characters; otherwise the text stands alone.
    const std::string ohne_text = Get_Text(999) + (kurz.size() < 15 ? kurz : "");
    std::string gastgeber;
    Get_Vereinsname_Kurz(7, gastgeber);

    Spielrunde& r = Runde(WB_DFB_POKAL + 1, uint16_t(heim), 3);
    struct Fall {
        const char* name;
        uint8_t neutral, halle, flags, turnier;
        int verein;
        std::string text;
    } faelle[] = {
        {"a neutral ground", 1, 0, SR_HEIMPLATZ, 0, heim, Get_Text(997)},
        {"not at the home club's ground", 0, 0, 0, 0, heim, ""},
        {"the stadium, its first 21 characters", 0, 0, SR_HEIMPLATZ, 0, heim,
         std::string("Park") + Get_Text(998) + "Nord an der Aue "},
        {"no stadium name: the home ground", 0, 0, SR_HEIMPLATZ, 0, ohne_stadion, ohne_text},
        {"a club from 168 on", 0, 0, SR_HEIMPLATZ, 0, 200, std::string(Get_Text(999))},
        {"indoors", 0, 1, 0, 2, heim, Get_Text(1000) + gastgeber},
        {"the indoor MASTERS", 0, 1, 0, 5, heim, Get_Text(1027)},
    };
    Hallen_Ort = 7;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neutraler_Platz = f.neutral;
        Hallen_Spiel = f.halle;
        Hallenturnier_Nr = f.turnier;
        r.Flags = f.flags;
        Aktuelle_Spielrunde = &r;
        std::string text = "alt";
        Get_Spielort_Text(f.verein, text);
        if (f.verein == 200) {
            Get_Vereinsname_Kurz(200, kurz);
            EXPECT_EQ(text, f.text + (kurz.size() < 15 ? kurz : ""));
        } else {
            EXPECT_EQ(text, f.text);
        }
    }
    Neutraler_Platz = 0;
    Hallen_Spiel = 0;
    Aktuelle_Spielrunde = nullptr;
    std::string text;
    Get_Spielort_Text(200, text);
    EXPECT_EQ(text.rfind(Get_Text(999), 0), 0u) << "without a record the venue is the home ground";
}

// The calendar days of a league's and a stage's match days, and their dates.
TEST_F(Ergebnis_Test, MatchDaysAreFoundInTheCalendar)
{
    // the days carrying the first Kernliga's bit, the UEFA-Pokal's and the
    // booked friendlies'
    std::vector<int> liga, uefa;
    for (int d = 0; d < KALENDER_TAGE; d++) {
        // Each day gives a mask of its competitions: the first league is bit 0, and the UEFA cup's
        // bit is its number plus 5.
        const uint32_t m = Get_Wettbewerbe_Heute(Kalender[d]);
        if (m & 1) liga.push_back(d);
        if (m & (1u << (WB_UEFA_POKAL + 5))) uefa.push_back(d);
    }
    ASSERT_GE(liga.size(), 34u);
    ASSERT_EQ(uefa.size(), 12u) << "five rounds of two legs and the final's two";
    EXPECT_EQ(Get_Spieltag_Tag(nullptr, 0, 0), liga[0]);
    EXPECT_EQ(Get_Spieltag_Tag(nullptr, 0, 33), liga[33]);
    EXPECT_EQ(Get_Spieltag_Tag(nullptr, 0, int(liga.size())), DATUM_KEIN_TAG);
    const Wettbewerb_Runde* erste = Find_Runde(WB_UEFA_POKAL, 0);
    const Wettbewerb_Runde* finale = &Wettbewerb_Runden[erste->Naechste];
    EXPECT_EQ(Get_Spieltag_Tag(erste, 0, 3), uefa[3]);
    EXPECT_EQ(Get_Spieltag_Tag(finale, 0, 0), uefa[10]) << "the final after the ten legs before it";
    EXPECT_EQ(Get_Spieltag_Tag(finale, 0, 1), uefa[11]);
    EXPECT_EQ(Get_Spieltag_Tag(finale, 0, 2), DATUM_KEIN_TAG);

    // Expected dates are built with the same formatter, so the test fixes which day is chosen, not
    // how a date is spelled.
    auto datum = [](int tag) {
        std::string t;
        Calc_Datum(uint32_t(Saison_Basistag + tag), &t, false);
        return t;
    };
    std::string text = "alt";
    Make_Spieltag_Datum(text, finale, 0, 0, 1, 0, 0);
    EXPECT_EQ(text, datum(uefa[10]) + "  (" + datum(uefa[11]) + ")");
    Make_Spieltag_Datum(text, nullptr, 0, 2, 0, 0, 0);
    EXPECT_EQ(text, datum(liga[2]));
    // The last argument moves the match day on: 2 + 3 = 5 picks liga[5]. The 7 is the number
    // printed into text 1001.
    Make_Spieltag_Datum(text, nullptr, 0, 2, 1, 7, 3);
    char runde[64];
    std::snprintf(runde, sizeof runde, Get_Text(1001), 7);
    EXPECT_EQ(text, datum(liga[5]) + "  " + runde);
}

}  // namespace
