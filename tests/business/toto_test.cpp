/*
 * Tests the football pools from the choice of matches to the payout. Set_Toto_Spiele takes eleven
 * pairings from the day's rounds, Calc_Toto_Gewinne(0) reads their results and
 * Calc_Toto_Gewinne(1) settles the stakes, in that order. Row counts, payout rates, save blocks,
 * stake entry and the page's text and drawing are checked on their own. Nearly all of it works on
 * global Toto_ tables, so the tests reset them or put back what they changed.
 */
#include "business/toto.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/zuruecksetzen.h"
#include "match/spielrunde.h"
#include "support/ein_mensch.h"
#include "support/ui_spiel.h"
#include "system/bytes.h"
#include "system/eingabe.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/texte.h"
#include "gfx/bild.h"
#include "gfx/font.h"
#include "world/weltdaten.h"

namespace {

TEST(Calc_Toto_Kombinationen, RowsAndTheirPayouts)
{
    // A tip is a bit mask with one bit per outcome, so 1, 2 and 4 are single tips, 3 and 6 are
    // doubles and 7 covers all three outcomes.
    struct Fall {
        const char* name;
        uint8_t tipps[TOTO_SPIELE];
        uint32_t k;
        uint32_t mal[3];  // payouts for 9, 10, 11 correct in stakes (x 1,000 for thirds)
    } faelle[] = {
        {"a plain row", {1, 2, 4, 1, 1, 1, 2, 2, 4, 4, 1}, 1, {10000, 20000, 50000}},
        {"one double tip", {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 2, {10000, 15000, 30000}},
        {"one triple tip", {7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, {10000, 16666, 26666}},
        {"two doubles beyond the nine cheapest", {1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 6}, 3, {10000, 13333, 23333}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Calc_Toto_Kombinationen(f.tipps), f.k);
        Toto_Tipp_Satz t{};
        t.Einsatz = 1000;
        std::memcpy(t.Tipp, f.tipps, TOTO_SPIELE);
        // The quota calculation reads the ticket through this global pointer. It has to be set
        // back before t goes out of scope, or it would point at a dead local.
        Toto_Aktuell = &t;
        // Three texts of 15 bytes each, one per payout, so the second starts at text + 15.
        char text[3 * 15];
        Calc_Toto_Quoten(1, text);
        for (int i = 0; i < 3; i++) EXPECT_EQ(Toto_Auszahlung[i], f.mal[i]) << i;
        EXPECT_STRNE(text + 15, "") << "the second payout's text";
        Toto_Aktuell = &Toto_Tipp[0];
    }
    // ten doubles and a single: the nine cheapest are the single and eight doubles
    const uint8_t zehn[TOTO_SPIELE] = {1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    // The nine cheapest tips multiply to 1 * 2^8 = 256. The factor 11 is one plus the ten extra
    // picks of the ten doubles; the two doubles in the table above give 1 * (1 + 2) = 3 in the
    // same way.
    EXPECT_EQ(Calc_Toto_Kombinationen(zehn), 256u * 11u);
}

// Today's records: cup clubs 168 + 2p against 169 + 2p, unplayed.
class Toto_Test : public ::testing::Test {
protected:
    // The round holds only a pointer to these result words, so a later Stand() changes what the
    // pools read without building the round again.
    uint16_t worte[RUNDE_PAARUNGEN_MAX] = {};
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        std::memset(Vereins_Klasse, 0, sizeof Vereins_Klasse);
        Spielstufe = 5;
        Ein_Mensch(0, Mensch_Flagge::Lassen);
        Manager[0].Kontostand = 1000000;
    }
    void TearDown() override
    {
        std::memset(Vereins_Klasse, 0, sizeof Vereins_Klasse);
        Alles_Zuruecksetzen();
    }
    // Builds the day's only round in slot 0. A second call in the same test replaces the first
    // round and reopens the results of the pairings it uses.
    Spielrunde& Runde(int anzahl)
    {
        Spielrunde& r = Spielrunden[0];
        std::memset(&r, 0, sizeof r);
        r.Art = 1;  // the national cup
        r.Anzahl = uint8_t(anzahl);
        for (int p = 0; p < anzahl; p++) {
            r.Paare_Puffer[2 * p] = uint16_t(ERSTER_POKAL_VEREIN + 2 * p);
            r.Paare_Puffer[2 * p + 1] = uint16_t(ERSTER_POKAL_VEREIN + 2 * p + 1);
            worte[p] = WORT_OFFEN;
        }
        // Both pointers must be set after the memset, which wipes them; Paare refers to the buffer
        // inside the same record.
        r.Paare = r.Paare_Puffer;
        r.Ergebnis = worte;
        Spielrunden_Anzahl = 1;
        return r;
    }
    void Stand(int p, int h, int g) { worte[p] = Make_Ergebnis_Wort(h, g, MARKE_NORMAL); }
};

TEST_F(Toto_Test, ElevenUnplayedEvenPairingsInOrder)
{
    Runde(14);
    Stand(2, 1, 0);  // already played
    // a far stronger home club
    Vereins_Klasse[2 * 5] = 0xE0;
    int16_t a = 0, b = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(ERSTER_POKAL_VEREIN + 10, 511, &a, &n);
    Calc_Team_Staerke(ERSTER_POKAL_VEREIN + 11, 511, &b, &n);
    // Pairing 5 is expected to drop out only if the raised class really opens a gap of 18 or more.
    // The list then runs 0, 1, 3, 4, 6 and on to 12, which is still eleven pairings.
    const bool ungleich = std::abs(a - b) >= 18;
    EXPECT_EQ(Set_Toto_Spiele(), 22);
    EXPECT_EQ(Toto_Anzahl, 11);
    int erwartet[14], k = 0;
    for (int p = 0; p < 14; p++)
        if (p != 2 && !(ungleich && p == 5)) erwartet[k++] = p;
    for (int i = 0; i < 11; i++) {
        EXPECT_EQ(Toto_Vereine[2 * i], ERSTER_POKAL_VEREIN + 2 * erwartet[i]) << i;
        EXPECT_EQ(Toto_Vereine[2 * i + 1], ERSTER_POKAL_VEREIN + 2 * erwartet[i] + 1) << i;
    }
    // With equal classes again, the ten pairings alone explain the 20: the return value counts
    // clubs, two for each pairing.
    Vereins_Klasse[2 * 5] = 0;
    Runde(10);
    EXPECT_EQ(Set_Toto_Spiele(), 20) << "a day with ten pairings has no pools";
    Manager_Aktuell = 0;
    EXPECT_EQ(Init_Toto(), 0);
}

// The scores count after 90 minutes; the day is settled at its end.
TEST_F(Toto_Test, SettlementByCorrectTips)
{
    struct Fall {
        int falsch;      // tips that miss
        int32_t gewinn;  // for 10,000 DM
    } faelle[] = {{0, 500000}, {1, 200000}, {2, 100000}, {3, 0}};
    // The pairs follow from 50, 20 and 10 times the stake for 11, 10 and 9 correct tips; with
    // eight or fewer nothing is paid.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.falsch);
        // The framework sets the fixture up only once per test. Without this restart the balance
        // and the finance lines would add up over the cases.
        TearDown();
        SetUp();
        Runde(11);
        ASSERT_EQ(Set_Toto_Spiele(), 22);
        Toto_Tipp_Satz& t = Toto_Tipp[0];
        t.Einsatz = 10000;
        for (int p = 0; p < 11; p++) {
            Stand(p, p % 3, 1);  // 0:1, 1:1, 2:1: away, draw, home
            const uint8_t richtig = p % 3 == 0 ? TIPP_GAST : p % 3 == 1 ? TIPP_REMIS : TIPP_HEIM;
            // The first f.falsch tips are made wrong by choosing home, or a draw where home is
            // correct.
            t.Tipp[p] = p < f.falsch ? uint8_t(richtig == TIPP_HEIM ? TIPP_REMIS : TIPP_HEIM) : richtig;
        }
        Calc_Toto_Gewinne(0);
        // extra time changes the scores; the pools keep the 90 minutes'
        for (int p = 0; p < 11; p++) Stand(p, 5, 0);
        // The second reading must not replace the stored outcomes. If the 5:0 scores counted,
        // every match would be a home win and a perfect ticket would fall from 11 correct tips to
        // 3.
        Calc_Toto_Gewinne(0);
        Calc_Toto_Gewinne(1);
        EXPECT_EQ(t.Richtige, 11 - f.falsch);
        EXPECT_EQ(t.Gewinn, f.gewinn);
        EXPECT_EQ(t.Einsatz, 0) << "the stake is cleared";
        EXPECT_EQ(Manager[0].Kontostand, 1000000 - 10000 + f.gewinn);
        // Stake and winnings are booked on separate lines instead of as one net amount.
        EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], 10000);
        EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN], f.gewinn);
    }
}

TEST_F(Toto_Test, AStakeThatCannotBePaidIsNotPlayed)
{
    Runde(11);
    Set_Toto_Spiele();
    Manager[0].Kontostand = 5000;
    Manager[0].Kreditlinie = 0;
    Toto_Tipp[0].Einsatz = 10000;
    // A marker: settling this ticket would overwrite the 3. The tips of 7 cover every outcome.
    Toto_Tipp[0].Richtige = 3;
    for (uint8_t& b : Toto_Tipp[0].Tipp) b = 7;
    Calc_Toto_Gewinne(0);
    Calc_Toto_Gewinne(1);
    EXPECT_EQ(Manager[0].Kontostand, 5000);
    EXPECT_EQ(Toto_Tipp[0].Richtige, 3) << "not settled";
    EXPECT_EQ(Toto_Tipp[0].Einsatz, 0);

    // a void stake is only cleared
    Manager[0].Kontostand = 1000000;
    // The void mark is a flag combined with the amount in the same field, so the 10000 is still
    // there but must not be charged.
    Toto_Tipp[0].Einsatz = int32_t(TOTO_UNGUELTIG | 10000u);
    // The earlier call may already have read this day, so the results are marked unread to let the
    // first step run afresh.
    Toto_Ergebnisse[0] = TOTO_UNGELESEN;
    Calc_Toto_Gewinne(0);
    Calc_Toto_Gewinne(1);
    EXPECT_EQ(Manager[0].Kontostand, 1000000);
    EXPECT_EQ(Toto_Tipp[0].Einsatz, 0);
}

TEST_F(Toto_Test, TheSaveBlocks)
{
    Toto_Tipp[2].Einsatz = 30000;
    Toto_Tipp[2].Gewinn = 7;
    Toto_Tipp[2].Tipp[10] = 5;
    Toto_Tipp[2].Richtige = 9;
    Toto_Vereine[21] = 418;
    Toto_Anzahl = 11;
    Byte_Schreiber w;
    Toto_Tipp_Schreiben(w);
    Toto_Vereine_Schreiben(w);
    Toto_Anzahl_Schreiben(w);
    // Five tickets of 20 bytes, 22 club numbers of two bytes and one byte for the count.
    ASSERT_EQ(w.size(), 100u + 44u + 1u);
    const std::vector<uint8_t> bytes = w.data();
    // Ticket 2 starts at 2 * 20 = 40. Its stake of 30000 is 0x7530, stored with the low byte
    // first. The eleven tips end at offset 18 and the number of correct ones follows at 19.
    EXPECT_EQ(bytes[40], 0x30);
    EXPECT_EQ(bytes[40 + 18], 5);
    EXPECT_EQ(bytes[40 + 19], 9);
    Toto_Reset();
    Toto_Ergebnisse[0] = 3;
    Byte_Leser r(bytes.data(), bytes.size());
    // The blocks carry on from one another in a single stream, so they must be read in the order
    // in which they were written.
    EXPECT_TRUE(Toto_Tipp_Lesen(r));
    EXPECT_TRUE(Toto_Vereine_Lesen(r));
    EXPECT_TRUE(Toto_Anzahl_Lesen(r));
    EXPECT_EQ(Toto_Tipp[2].Einsatz, 30000);
    EXPECT_EQ(Toto_Tipp[2].Tipp[10], 5);
    EXPECT_EQ(Toto_Vereine[21], 418);
    EXPECT_EQ(Toto_Anzahl, 11);
    EXPECT_EQ(Toto_Ergebnisse[0], TOTO_UNGELESEN) << "a loaded day reads its results anew";

    // a club beyond the world or a count above eleven is damage
    const uint8_t verein[44] = {0xA3, 0x01};  // 419
    // 0xA3, 0x01 is 0x01A3 = 419, one above the 418 that was accepted before.
    Byte_Leser rv(verein, sizeof verein);
    EXPECT_FALSE(Toto_Vereine_Lesen(rv));
    EXPECT_EQ(Toto_Vereine[0], 0) << "left as it was";
    const uint8_t anzahl = 12;
    Byte_Leser ra(&anzahl, 1);
    EXPECT_FALSE(Toto_Anzahl_Lesen(ra));
}

// The stake entry: nobody at the mouse takes the calculator's initial
// value, the stake as it stands.
class Toto_Einsatz_Test : public Ui_Spiel {};

TEST_F(Toto_Einsatz_Test, StakesBelowTenThousandAreRefused)
{
    struct Fall {
        // The limit is inclusive: 9999 is stored as 0, while 10000 is kept.
        int32_t eingabe, gespeichert;
    } faelle[] = {{1, 0}, {5000, 0}, {9999, 0}, {10000, 10000}, {400000, 400000}, {0, 0}};
    // Auto_Klick is global, so its old value is kept and put back for the tests that follow.
    const uint8_t vorher = Auto_Klick;
    Auto_Klick = 1;
    Toto_Reset();
    for (const Fall& f : faelle) {
        Toto_Tipp[0].Einsatz = f.eingabe;
        Input_Toto_Einsatz();
        EXPECT_EQ(Toto_Tipp[0].Einsatz, f.gespeichert) << f.eingabe;
    }
    Auto_Klick = vorher;
}

TEST_F(Toto_Einsatz_Test, ATypedStake)
{
    Toto_Reset();
    uint64_t t = 0;
    // Scan codes run from 2 for the key 1 to 10 for the key 9, with 0 behind them at 0x0B, so '2'
    // gives 3 and '5' gives 6. Each key takes the time returned by the one before, which keeps
    // them in order.
    for (uint8_t c : {'2', '5', '0', '0', '0'}) t = Ui_Spiel_Taste(uint8_t(c == '0' ? 0x0B : c - '1' + 2), c, t);
    // Enter ends the entry. All keys are queued before the input routine runs, because it reads
    // them itself.
    Ui_Spiel_Taste(0x1C, 13, t);
    Input_Toto_Einsatz();
    EXPECT_EQ(Toto_Tipp[0].Einsatz, 25000);
}

}  // namespace

namespace {

// The page's blocks: the texts they hand on and that they reach the picture.
TEST_F(Toto_Einsatz_Test, TheStakeAndQuotaBlocks)
{
    Toto_Reset();
    ASSERT_TRUE(Alloc_Weltdaten());
    Toto_Tipp[0].Einsatz = 20000;
    for (uint8_t& b : Toto_Tipp[0].Tipp) b = TIPP_HEIM;
    // The double makes two rows, so the rates are 10, 15 and 30 times the stake instead of 10, 20
    // and 50.
    Toto_Tipp[0].Tipp[0] = TIPP_HEIM | TIPP_REMIS;
    char einsatz[4][TOTO_ZEILE];
    Get_Toto_Einsatz_Zeilen(einsatz);
    EXPECT_NE(std::strstr(einsatz[0], Get_Text(41)), nullptr);
    EXPECT_NE(std::strstr(einsatz[0], "20.000"), nullptr);
    EXPECT_NE(std::strstr(einsatz[1], "9 Richtige"), nullptr);
    EXPECT_NE(std::strstr(einsatz[1], "200.000"), nullptr) << "ten times the stake";
    EXPECT_NE(std::strstr(einsatz[2], "300.000"), nullptr) << "fifteen times";
    EXPECT_NE(std::strstr(einsatz[3], "600.000"), nullptr) << "thirty times";

    char quoten[10][TOTO_ZEILE];
    EXPECT_EQ(Get_Toto_Quoten_Zeilen(quoten), 5) << "no results yet";
    Toto_Ergebnis_Gezeigt = 1;
    Toto_Ergebnisse[0] = 0;
    // Outcomes are stored as 0, 1, 2 and shown in pools notation as 1, 0, 2, which gives the
    // repeating row expected below.
    for (int i = 0; i < TOTO_SPIELE; i++) Toto_Ausgang[i] = uint8_t(i % 3);
    // Five correct tips are below the nine that earn a payout.
    Toto_Tipp[0].Richtige = 5;
    const int n = Get_Toto_Quoten_Zeilen(quoten);
    ASSERT_EQ(n, 9);
    EXPECT_NE(std::strstr(quoten[5], "Totozahlen"), nullptr);
    EXPECT_NE(std::strstr(quoten[6], "1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0"), nullptr);
    EXPECT_NE(std::strstr(quoten[7], Get_Text(48)), nullptr);
    EXPECT_NE(std::strstr(quoten[8], Get_Text(49)), nullptr) << "nothing won";

    Bild* bild = Alloc_Bild(440, 350, 16);
    ASSERT_NE(bild, nullptr);
    Set_Font(bild, Helv09, 0, 1);
    Draw_Toto_Einsatz(bild);
    Draw_Toto_Quoten(bild, 0);
    // Counts the pixels that are not zero in a rectangle, rows first and then columns.
    // Zeilen_Bytes is in bytes, so it is halved to step through 16-bit pixels.
    auto tinte = [&](int y0, int y1, int x0, int x1) {
        const uint16_t* p = reinterpret_cast<const uint16_t*>(bild->Map->Pixel);
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) n += p[y * (bild->Map->Zeilen_Bytes / 2) + x] != 0;
        return n;
    };
    EXPECT_GT(tinte(278, 334, 0, 216), 0) << "the stake block";
    EXPECT_GT(tinte(20, 200, 0, 160), 0) << "the quota block";
    EXPECT_GT(tinte(84, 260, 280, 440), 0) << "the away club's window";
    Free_Bild(bild);
    Free_Weltdaten();
    Toto_Reset();
}

// The comparison window: a cup club without a manager shows its category and
// nothing is marked; two league clubs are compared value by value.
TEST_F(Toto_Einsatz_Test, TheComparisonWindow)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    std::memset(Vereins_Klasse, 0, sizeof Vereins_Klasse);
    Manager_Reset();
    Toto_Reset();
    Toto_Vereine[0] = 3;
    Toto_Vereine[1] = ERSTER_POKAL_VEREIN + 5;
    // The place is stored from zero, so 4 is shown as 5, while 255 stands for no place and is
    // shown as a dash.
    Toto_Platz[0] = 4;
    Toto_Platz[1] = 255;
    Toto_Auswaertssiege[0] = 6;
    char zeilen[STATISTIK_ZEILEN][96];
    int vergleich[5];
    Get_Spiel_Statistik_Zeilen(0, 0, zeilen, vergleich);
    EXPECT_NE(std::strstr(zeilen[0], "Heimmannschaft"), nullptr);
    EXPECT_NE(std::strstr(zeilen[2], "Tabellenplatz@TR01565"), nullptr);
    EXPECT_NE(std::strstr(zeilen[3], "Gewonnene Ausw\x84rts@TR01566"), nullptr);
    EXPECT_NE(std::strstr(zeilen[5], "Teameigenschaften"), nullptr);
    for (int w = 0; w < 5; w++) EXPECT_EQ(vergleich[w], 0) << "nothing to compare with";
    Get_Spiel_Statistik_Zeilen(0, 1, zeilen, vergleich);
    EXPECT_NE(std::strstr(zeilen[0], "Gastmannschaft"), nullptr);
    EXPECT_NE(std::strstr(zeilen[2], "Tabellenplatz@TR0156-"), nullptr);
    EXPECT_STREQ(zeilen[5] + 7, Get_Text(344)) << "its category";

    // club 3 with a squad of one good player against club 4 with none
    Kader_Tabelle[3 * 24] = uint16_t(10 | KADER_ELF);
    // The mask clears the top five bits, which hold the injury, and leaves 0x07FFFFFF.
    Spieler_Wort_A[10] = 0xFFFFFFFF & ~0xF8000000u;  // every skill high, no injury
    Spieler_Wort_B[10] = 0;
    Toto_Vereine[1] = 4;
    Get_Spiel_Statistik_Zeilen(0, 0, zeilen, vergleich);
    EXPECT_EQ(vergleich[0], 1) << "Kondition above the opponent's";
    Get_Spiel_Statistik_Zeilen(0, 1, zeilen, vergleich);
    // The sign is seen from the side that was asked for, so the same pair gives 1 for the home
    // club and -1 for the guest.
    EXPECT_EQ(vergleich[0], -1);

    Bild* bild = Alloc_Bild(440, 350, 16);
    ASSERT_NE(bild, nullptr);
    Set_Font(bild, Helv09, 0, 1);
    // No pixels are checked here; the call only has to run through with these two clubs.
    Draw_Spiel_Statistik(bild, 0);
    Free_Bild(bild);
    Free_Weltdaten();
    Toto_Reset();
}

}  // namespace
