#include "match/elfmeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "match/konferenz.h"
#include "match/schuetze.h"
#include "match/stadion_aussehen_satz.h"
#include "match/szene_aufnahme.h"
#include "match/spiel_anzeige.h"
#include "platform/host/host.h"
#include "scene3d/szene_einstieg.h"
#include "support/spiel_runde.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

namespace {

// Notes the kick numbers a shown shoot-out puts on the ticker.
struct Elfer_Anzeige : Spiel_Anzeige {
    std::vector<std::pair<int, int>> schuesse;
    void Elfmeter_Schuss(int nummer, int serie, int) override { schuesse.emplace_back(nummer, serie); }
    void Warte_Option(int) override {}
    void Warte_Ticks(int ticks) override { getickt += ticks; }
    int getickt = 0;
};

class Elfmeter_Test : public Spieltag_Welt {
protected:
    void SetUp() override
    {
        Spieltag_Welt::SetUp();
        Set_Spiel_Anzeige(&anzeige);
    }
    Elfer_Anzeige anzeige;
    uint16_t worte[RUNDE_PAARUNGEN_MAX];
};

TEST_F(Elfmeter_Test, PenaltiesWithoutATakerGoInFourTimesInFive)
{
    Zufall_Spiel_Zustand = 12345;
    constexpr int N = 30000;
    int tore = 0;
    for (int i = 0; i < N; i++) tore += Shoot_Elfmeter(KEIN_SPIELER, 0, 0);
    EXPECT_NEAR(tore * 100.0 / N, 80.0, 1.0);
}

TEST_F(Elfmeter_Test, AForcedKickIgnoresTheDice)
{
    for (int i = 0; i < 200; i++) {
        EXPECT_EQ(Shoot_Elfmeter(KEIN_SPIELER, 0, 0x81), 1);
        EXPECT_EQ(Shoot_Elfmeter(KEIN_SPIELER, 0, 0x80), 0);
    }
}

TEST_F(Elfmeter_Test, TheShootOutGoalsAreAddedToTheResultWithinItsLimits)
{
    struct Fall {
        int heim, gast;
    } faelle[] = {{2, 2}, {0, 0}, {13, 13}, {15, 15}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.heim << ":" << f.gast);
        for (int saat = 1; saat <= 5; saat++) {
            Init_Zufall(uint32_t(saat));
            Spielrunde& r = Test_Spielrunde(worte, 8, RUNDE_KO | SR_ENTSCHEIDUNG);
            for (int p = 0; p < r.Anzahl; p++) worte[p] = Make_Ergebnis_Wort(f.heim, f.gast, MARKE_ELFMETER);
            worte[7] = Make_Ergebnis_Wort(f.heim, f.gast, MARKE_VERLAENGERUNG);  // decided in extra time
            Elfer();
            for (int p = 0; p < r.Anzahl; p++) {
                int t[2];
                for (int e = 0; e < 2; e++) t[e] = Zaehle_Ereignisse(r, r.Paare[2 * p + e], 0, 121);
                if (p == 7) {
                    EXPECT_EQ(t[0] + t[1], 0);
                    EXPECT_EQ(worte[p], Make_Ergebnis_Wort(f.heim, f.gast, MARKE_VERLAENGERUNG));
                    continue;
                }
                EXPECT_NE(t[0], t[1]);
                int h = f.heim + t[0], g = f.gast + t[1];
                while (h + g > 29) h--, g--;
                EXPECT_EQ(worte[p], Make_Ergebnis_Wort(std::clamp(h, 0, 15), std::clamp(g, 0, 15), MARKE_ELFMETER));
            }
        }
    }
}

TEST_F(Elfmeter_Test, AShootOutIsDecidedAsSoonAsOneSideCannotCatchUp)
{
    const uint16_t paar[2] = {200, 201};
    int frueh = 0;
    for (int saat = 1; saat <= 200; saat++) {
        Init_Zufall(uint32_t(saat));
        Spielrunde& r = Test_Spielrunde(worte, 1, RUNDE_KO | SR_ENTSCHEIDUNG);
        uint8_t tally[2] = {0, 0};
        Play_Elfmeterschiessen(&r, 0, tally, paar, 0);
        ASSERT_NE(tally[0], tally[1]);
        const int kicks = Zaehle_Ereignisse(r, 200, 0, 121) + Zaehle_Ereignisse(r, 200, 1, 121) +
                          Zaehle_Ereignisse(r, 201, 0, 121) + Zaehle_Ereignisse(r, 201, 1, 121);
        EXPECT_EQ(Zaehle_Ereignisse(r, 200, 0, 121), tally[0]);
        EXPECT_EQ(Zaehle_Ereignisse(r, 201, 0, 121), tally[1]);
        const int hinten = std::min(tally[0], tally[1]), vorn = std::max(tally[0], tally[1]);
        if (kicks < 10) {
            frueh++;
            // the side behind could not have caught up with its kicks left
            EXPECT_GT(vorn - hinten, 0);
        } else {
            EXPECT_EQ(vorn - hinten, 1) << "sudden death ends on one goal";
        }
    }
    EXPECT_GT(frueh, 0);
}

// A watched pairing's shoot-out waits between its kicks while the live
// display shows them. A display that stays closed when the shoot-out opens
// it (the headless one has no screen to open) shows nothing of it: the
// shoot-out is decided at once, and the day goes on to its next page.
TEST_F(Elfmeter_Test, AShootOutWaitsOnlyWhileTheLiveDisplayShowsIt)
{
    struct Anzeige : Spiel_Anzeige {
        bool offen = false;
        bool Offen() const override { return offen; }
        // the kicks' 3-D scenes are not this test's
        bool Gesperrt() const override { return true; }
    };
    for (const bool offen : {false, true}) {
        SCOPED_TRACE(offen ? "open" : "closed");
        Anzeige a;
        a.offen = offen;
        Set_Spiel_Anzeige(&a);
        Init_Zufall(1);
        Spielrunde& r = Test_Spielrunde(worte, 1, RUNDE_KO | SR_ENTSCHEIDUNG);
        worte[0] = Make_Ergebnis_Wort(1, 1, MARKE_ELFMETER);
        Vereins_Flags[r.Paare[0]] |= F_MENSCH;
        const uint64_t vorher = Host_Time_Us();
        Elfer();
        EXPECT_EQ(Host_Time_Us() > vorher, offen);
        Vereins_Flags[r.Paare[0]] &= uint8_t(~F_MENSCH);
    }
}

// A display that opens, closes and locks as the live display does, and notes
// what the shoot-out shows on it ("+" open, "-" closed at the time).
struct Oeffnende_Anzeige : Spiel_Anzeige {
    bool offen = false, gesperrt = false;
    std::vector<std::string> log;
    bool Offen() const override { return offen && !gesperrt; }
    bool Gesperrt() const override { return gesperrt; }
    void Sperren(bool an) override { gesperrt = an; }
    // (a kick's 3-D replay opens it again where it stands open)
    void Oeffnen(bool erstes_mal) override
    {
        if (!offen) log.push_back(erstes_mal ? "auf, erstes Mal" : "auf");
        offen = true;
    }
    void Schliessen() override
    {
        offen = false;
        log.push_back("zu");
    }
    std::string Sicht() const { return Offen() ? "+" : "-"; }
    void Spielstand(const Spielrunde*, int p, int seite) override
    {
        log.push_back(Sicht() + "stand " + std::to_string(p) + "/" + std::to_string(seite));
    }
    void Elfmeter_Schuss(int nummer, int serie, int spieler) override
    {
        log.push_back(Sicht() + "schuss " + std::to_string(nummer) + "/" + std::to_string(serie) + " " +
                      std::to_string(spieler));
    }
    void Warte_Option(int) override {}
    void Warte_Ticks(int) override {}
};

// With the live display switched off the day's display stands closed, and
// locked since kick-off. A shown shoot-out opens it (a first opening of the
// day fades its background in), shows every kick on it, the score panel
// marking the kicking side, then the final score, and closes it again,
// leaving it locked as it was and the day's mark of an opened display as the
// matches left it. An open display stays open; a shoot-out of computer clubs
// opens nothing and shows nothing.
TEST_F(Elfmeter_Test, AShownShootOutOpensAClosedDisplayForItsKicksAndClosesItAfter)
{
    struct Fall {
        const char* name;
        bool offen, gesperrt, heute_offen, mensch;
        const char* auf;  // the opening, or none
    } faelle[] = {
        {"display switched off", false, true, false, true, "auf, erstes Mal"},
        {"display closed after being open today", false, false, true, true, "auf"},
        {"display open", true, false, true, true, nullptr},
        {"computer clubs", false, true, false, false, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffnende_Anzeige a;
        a.offen = f.offen;
        a.gesperrt = f.gesperrt;
        Set_Spiel_Anzeige(&a);
        Anzeige_Heute_Offen = f.heute_offen;
        Init_Zufall(3);
        // the shoot-out of pairing 1 and, before it, one of two computer clubs
        Spielrunde& r = Test_Spielrunde(worte, 2, RUNDE_KO | SR_ENTSCHEIDUNG);
        worte[0] = worte[1] = Make_Ergebnis_Wort(1, 1, MARKE_ELFMETER);
        const int heim = r.Paare[2], gast = r.Paare[3];
        if (f.mensch) Vereins_Flags[heim] |= F_MENSCH;
        Elfer();
        Set_Spiel_Anzeige(nullptr);
        Vereins_Flags[heim] &= uint8_t(~F_MENSCH);
        EXPECT_EQ(a.offen, f.offen) << "the display is left as it was";
        EXPECT_EQ(a.gesperrt, f.gesperrt);
        // a cup round's newspaper waits for its click only where the matches opened the display
        EXPECT_EQ(Anzeige_Heute_Offen, f.heute_offen) << "the day's mark of an opened display";
        Anzeige_Heute_Offen = false;
        if (!f.mensch) {
            EXPECT_TRUE(a.log.empty());
            continue;
        }
        const int kicks = Zaehle_Ereignisse(r, heim, 0, 121) + Zaehle_Ereignisse(r, heim, 1, 121) +
                          Zaehle_Ereignisse(r, gast, 0, 121) + Zaehle_Ereignisse(r, gast, 1, 121);
        ASSERT_GE(kicks, 6);
        const std::vector<std::string>& log = a.log;
        const bool oeffnet = f.auf != nullptr;
        ASSERT_EQ(log.size(), size_t(2 * kicks + 2 + (oeffnet ? 2 : 0)));
        size_t i = 0;
        // the tie's score before the kicks, drawn only where the display is open
        EXPECT_EQ(log[i++], std::string(f.offen ? "+" : "-") + "stand 1/3");
        if (oeffnet) {
            EXPECT_EQ(log[i++], f.auf);
        }
        const auto seite_markiert = [](const std::string& z) { return z == "+stand 1/0" || z == "+stand 1/1"; };
        for (int k = 0; k < kicks; k++) {
            SCOPED_TRACE(k);
            EXPECT_PRED1(seite_markiert, log[i++]);
            // cup clubs have no squad: nobody takes the kick (4095)
            const std::string nummer = k < 10 ? std::to_string(k / 2 + 1) + "/5" : "1/1";
            EXPECT_EQ(log[i++], "+schuss " + nummer + " 4095");
        }
        EXPECT_PRED1(seite_markiert, log[i++]) << "the final score";
        if (oeffnet) {
            EXPECT_EQ(log[i++], "zu") << "closed after the last kick";
        }
    }
}

TEST_F(Elfmeter_Test, FromElevenAllEveryRoundDecides)
{
    const uint16_t paar[2] = {200, 201};
    for (int saat = 1; saat <= 20; saat++) {
        Init_Zufall(uint32_t(saat));
        Spielrunde& r = Test_Spielrunde(worte, 1, RUNDE_KO | SR_ENTSCHEIDUNG);
        uint8_t tally[2] = {11, 11};
        Play_Elfmeterschiessen(&r, 0, tally, paar, 0);
        const int goals = Zaehle_Ereignisse(r, 200, 0, 121) + Zaehle_Ereignisse(r, 201, 0, 121);
        const int misses = Zaehle_Ereignisse(r, 200, 1, 121) + Zaehle_Ereignisse(r, 201, 1, 121);
        EXPECT_NE(tally[0], tally[1]);
        // whole rounds of one goal and one miss, at most one round cut short
        EXPECT_LE(std::abs(goals - misses), 1);
        EXPECT_EQ(tally[0] + tally[1] - 22, goals);
    }
}

TEST_F(Elfmeter_Test, AShownShootOutNumbersTheKicksOfTheSeriesAndOfSuddenDeath)
{
    const uint16_t paar[2] = {200, 201};
    bool sudden = false;
    for (int saat = 1; saat <= 40; saat++) {
        Init_Zufall(uint32_t(saat));
        Spielrunde& r = Test_Spielrunde(worte, 1, RUNDE_KO | SR_ENTSCHEIDUNG);
        uint8_t tally[2] = {0, 0};
        anzeige.schuesse.clear();
        Play_Elfmeterschiessen(&r, 0, tally, paar, 1);
        for (size_t i = 0; i < anzeige.schuesse.size(); i++) {
            const auto [nummer, serie] = anzeige.schuesse[i];
            if (i < 10) {
                EXPECT_EQ(serie, 5);
                EXPECT_EQ(nummer, int(i / 2) + 1);
            } else {
                sudden = true;
                EXPECT_EQ(nummer, 1);
                EXPECT_EQ(serie, 1);
            }
        }
    }
    EXPECT_TRUE(sudden);
    EXPECT_GT(anzeige.getickt, 0) << "a shown kick waits";
}

// A shoot-out shown in an open display builds the stadium look of its
// pairing before each kick, from the pairing's crowd.
struct Offene_Anzeige : Elfer_Anzeige {
    bool Offen() const override { return true; }
};

TEST_F(Elfmeter_Test, AShownKickBuildsTheStadiumLookOfItsPairing)
{
    Offene_Anzeige offen;
    Set_Spiel_Anzeige(&offen);
    Stadion_Aussehen_Reset();
    const uint16_t paar[2] = {200, 201};
    Spielrunde& r = Test_Spielrunde(worte, 1, RUNDE_KO | SR_ENTSCHEIDUNG);
    r.Zuschauer[0] = 80000;
    uint8_t tally[2] = {0, 0};
    Play_Elfmeterschiessen(&r, 0, tally, paar, 1);
    Set_Spiel_Anzeige(&anzeige);
    EXPECT_GE(Stadion_Aussehen.Rasenzustand, 1);
    EXPECT_LE(Stadion_Aussehen.Rasenzustand, 4);
    // a crowd of 80,000 fills every block of a stadium drawn from the name
    for (int b = 0; b < 8; b++) EXPECT_EQ(Stadion_Aussehen.Tribuene_Unten[b], 1) << b;
    EXPECT_EQ(Stadion_Aussehen.Trikotfarben[0][0][0], 255) << "the keepers' kit is set";
    Stadion_Aussehen_Reset();
}

// Every kick of a shown shoot-out is replayed as a penalty of the kicking
// side: the panel with the tally after the kick, the taker's side attacking,
// the goal flag of the kick and no keeper; no recording is left behind.
TEST_F(Elfmeter_Test, EveryShownKickIsHandedToThe3DScenesAsAPenaltyOfItsSide)
{
    Offene_Anzeige offen;
    Set_Spiel_Anzeige(&offen);
    Szene_3D_Aufrufe_Reset();
    const uint16_t paar[2] = {200, 201};
    Spielrunde& r = Test_Spielrunde(worte, 1, RUNDE_KO | SR_ENTSCHEIDUNG);
    uint8_t tally[2] = {0, 0};
    Play_Elfmeterschiessen(&r, 0, tally, paar, 1);
    Set_Spiel_Anzeige(&anzeige);

    std::vector<std::vector<int32_t>> tafeln, elfer;
    for (const Szene_3D_Aufruf& a : Szene_3D_Aufrufe()) {
        if (a.name == "Draw_Szene_Tafel") tafeln.push_back(a.werte);
        if (a.name == "Make_Elfmeter_Szene") elfer.push_back(a.werte);
    }
    ASSERT_GE(offen.schuesse.size(), 6u);
    ASSERT_EQ(elfer.size(), offen.schuesse.size()) << "one replay per kick";
    ASSERT_EQ(tafeln.size(), elfer.size());
    int stand[2] = {0, 0}, seiten[2] = {0, 0};
    for (size_t i = 0; i < elfer.size(); i++) {
        ASSERT_EQ(elfer[i].size(), 4u);
        const int angriff_a = elfer[i][0], tor = elfer[i][1];
        ASSERT_TRUE(angriff_a == 0 || angriff_a == 1) << i;
        ASSERT_TRUE(tor == 0 || tor == 1) << i;
        const int seite = 1 - angriff_a;
        seiten[seite]++;
        stand[seite] += tor;
        EXPECT_EQ(elfer[i][2], 4095) << "clubs outside the leagues kick without a taker";
        EXPECT_EQ(elfer[i][3], 4095) << "no keeper in a shoot-out replay";
        EXPECT_EQ(std::vector<int32_t>(tafeln[i].begin(), tafeln[i].begin() + 4),
                  (std::vector<int32_t>{200, 201, stand[0], stand[1]}))
            << "kick " << i;
    }
    EXPECT_EQ(stand[0], tally[0]);
    EXPECT_EQ(stand[1], tally[1]);
    EXPECT_LE(std::abs(seiten[0] - seiten[1]), 1) << "the sides take turns";
    EXPECT_EQ(Szenen_Aufnahme, nullptr);
}

}  // namespace
