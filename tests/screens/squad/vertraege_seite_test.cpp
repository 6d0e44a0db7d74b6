// The contracts page of the Spieler menu: its table and the negotiation
// screen.

#include "screens/squad/vertraege_seite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "business/ereignisse.h"
#include "business/tageslauf.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/menu_spieler.h"
#include "screens/squad/vertrag_antwort.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "ui/requester.h"
#include "world/datum.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

constexpr int VERTRAG_VEREIN = 5;

class Vertraege_Seite : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        for (int i = 0; i < KADER_TABELLE_GROESSE; i++) Kader_Tabelle[i] = KADER_LEER;
        Init_Zufall(99);
        Ein_Mensch(VERTRAG_VEREIN);
        Manager[0].Kontostand = 10000000;
        Spielstufe = 5;
        Knopf_Masken();
        schirm.Auf(Arbeits_Bild);
    }
    void TearDown() override
    {
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild)) << "the menu ended only by the guard";
        Free_Transfer_Puffer();
        Free_Weltdaten();
        Spielstufe = 0;
        Ui_Spiel::TearDown();
    }
    // n players, each with two years left at 20,000 DM.
    void Kader(int n)
    {
        int e = 0, anzahl = 0;
        Get_Kader_Bereich(VERTRAG_VEREIN, &e, &anzahl);
        ASSERT_GE(anzahl, n);
        for (int i = 0; i < n; i++) {
            const int s = 100 + i;
            Kader_Tabelle[e + i] = uint16_t(s | (i < 11 ? KADER_ELF : 0));
            Spieler_Wort_A[s] = Put_Feld(Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 50), A_FAEHIGKEIT_2, 50), A_FORM, 50);
            Spieler_Wort_B[s] = Put_Feld(Put_Feld(0, B_POSITION, uint32_t(i % 4)), B_ALTER, 8);
            Spieler_Wort_D[s] = Put_Feld(0, D_VERTRAG, 24);
            Kaderplatz& k = Kaderplatz_Tabelle[0][i];
            k = Kaderplatz{};
            k.Vertrag = 24;
            k.Gehalt = 20000;
            k.Forderung = 100;
        }
    }
    // A left press on the name band of visible row r, as the page's loop sees it.
    int Druck_Auf_Zeile(int r)
    {
        Host_Push_Event(Maus_Knopf(1, 200, 87 + 50 * r));
        Host_Poll();
        Eingabe_Abfragen();
        const int z = Hit_Vertrag_Zeile(Arbeits_Bild);
        Host_Push_Event(Maus_Knopf(0, 200, 87 + 50 * r));
        Host_Poll();
        Eingabe_Abfragen();
        // the driver lets go of a press only after its shortest hold: the
        // next one is a press of its own
        Host_Advance_Us(MAUS_MIN_DRUCK_US + 1000);
        Host_Poll();
        return z;
    }
    Menu_Schirm schirm;
};

TEST_F(Vertraege_Seite, RowsAndScrollingFollowTheSquadSize)
{
    struct Fall {
        int spieler, zeilen, scroll;
    };
    for (const Fall f : {Fall{5, 5, 0}, Fall{6, 6, 0}, Fall{24, 6, 18}}) {
        Kader(f.spieler);
        Vertrag_Erste_Zeile = 30;
        Get_Tabelle_Vertrage(Arbeits_Bild, Global_Rasen_Bild);
        EXPECT_EQ(Vertrag_Anzahl, f.spieler);
        EXPECT_EQ(Vertrag_Sichtbar, f.zeilen);
        EXPECT_EQ(Vertraege_Regler.Max_Y, f.scroll) << f.spieler << " players";
        EXPECT_EQ(Vertrag_Erste_Zeile, f.scroll) << "the first row stays inside the list";
        DeInit_Vertraege();
    }
}

TEST_F(Vertraege_Seite, ABlockedPlayerCannotBeClicked)
{
    Kader(8);
    Kaderplatz_Tabelle[0][1].Praemie |= PRAEMIE_GESPRAECH_ABGELEHNT;
    Kaderplatz_Tabelle[0][2].Flags |= KADERPLATZ_VERHANDELT;
    Kaderplatz_Tabelle[0][3].Flags |= KADERPLATZ_KARRIEREENDE;
    Get_Tabelle_Vertrage(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_EQ(Druck_Auf_Zeile(0), 0);
    EXPECT_EQ(Vertrag_Index, Vertrag_Erster_Platz);
    for (int r : {1, 2, 3}) EXPECT_EQ(Druck_Auf_Zeile(r), -1) << "row " << r;
    EXPECT_EQ(Druck_Auf_Zeile(4), 4);
    DeInit_Vertraege();
}

class Vertrag_Druck_Faelle : public Vertraege_Seite, public testing::WithParamInterface<Druck_Fall> {};

// A player's row pressed with the hand going on to the next row: the page,
// reading once a round, takes the row pressed, once for each press.
TEST_P(Vertrag_Druck_Faelle, ARowPressedIsTakenOnceThoughTheHandWentOn)
{
    const Druck_Fall& f = GetParam();
    Kader(8);
    Get_Tabelle_Vertrage(Arbeits_Bild, Global_Rasen_Bild);
    const struct {
        int gedrueckt, nachbar;
    } paare[] = {{0, 1}, {4, 3}, {2, 3}};
    for (const auto& p : paare) {
        SCOPED_TRACE(testing::Message() << "row " << p.gedrueckt << ", the hand on to " << p.nachbar);
        const uint64_t ende = f.skript(Host_Time_Us() + 1000, 200, 87 + 50 * p.gedrueckt, 200, 87 + 50 * p.nachbar);
        int treffer[8] = {};
        while (Host_Time_Us() < ende + 50000) {
            Host_Advance_Us(5000);
            Host_Poll();
            const int r = Hit_Vertrag_Zeile(Arbeits_Bild);
            if (r >= 0 && r < 8) treffer[r]++;
        }
        EXPECT_EQ(treffer[p.gedrueckt], f.knopf == 1 ? f.druecke : 0);
        EXPECT_EQ(treffer[p.nachbar], 0);
    }
    DeInit_Vertraege();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Vertrag_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// The footer names today and the club, as the market beside it does; the
// texts the page shown before left ("Jugend" of the search) do not stay.
TEST_F(Vertraege_Seite, TheFooterNamesTheDayAndTheClubNotThePageBefore)
{
    Kader(6);
    Copy_String("Jugend", "FC Vorher");
    Get_Tabelle_Vertrage(Arbeits_Bild, Global_Rasen_Bild);
    std::string datum, club;
    Calc_Datum(Tag_Absolut, &datum, true);
    Get_Vereinsname(club, VERTRAG_VEREIN | NAME_NEU);
    EXPECT_FALSE(datum.empty());
    EXPECT_EQ(std::string(Fusszeile_Links), datum);
    EXPECT_EQ(std::string(Fusszeile_Rechts), club);
    DeInit_Vertraege();
}

// Through the menu: the player of the second row, 200,000 DM entered in the
// salary field, "Angebot", the agreement acknowledged, the menu left.
TEST_F(Vertraege_Seite, AnOfferAgreedInTheWindowShowsInTheTable)
{
    Kader(8);
    Auto_Klick = 0;
    Spieler_Seite = 2;
    uint64_t t = Ui_Spiel_Klick(200, 137, 1, Host_Time_Us() + 2000000);
    t = Ui_Spiel_Klick(470, 188, 1, t + 1500000);
    t = Ui_Spiel_Zahl(200000, t + 1500000);
    t = Ui_Spiel_Klick(480, 343, 1, t + 1500000);
    t = Ui_Spiel_Taste(0x1C, 13, t + 1500000);
    Ui_Spiel_Klick(320, 240, 2, t + 2000000);
    Menu_Spieler(Arbeits_Bild, 0, Spieler_FButtons, 0);
    const Kaderplatz& k = Kaderplatz_Tabelle[0][1];
    EXPECT_EQ(k.Gehalt, 200000);
    EXPECT_EQ(k.Vertrag, 24);
    bool einig = false;
    for (const Requester_Aufruf& a : Requester_Aufrufe()) einig |= a.text == Get_Text(813);
    EXPECT_TRUE(einig);
}

// Unattended, the page the monthly run opens for a player at 0 months is
// left through the talk's own field and button: he is offered what he asks
// for two years and signs. One who names no salary for so long (he would
// begin the second year older than 35) is let go by "Abbruch" and keeps his
// 0 months. Either way the jump comes back (a guard would end a hung talk
// with the right button) and the page's press is not left held.
TEST_F(Vertraege_Seite, UnattendedTheMonthlyRunsTalkExtendsAContractByItsOwnFieldAndButton)
{
    struct Fall {
        const char* was;
        uint32_t alter;  // the age field: years over 16
        bool verlaengert;
    } faelle[] = {{"a player of 24", 8, true}, {"a player of 35", 19, false}};
    for (const Fall& f : faelle) {
        Kader(8);
        const int sp = 101;  // the second row
        Spieler_Wort_B[sp] = Put_Feld(Spieler_Wort_B[sp], B_ALTER, f.alter);
        Spieler_Wort_D[sp] = Put_Feld(Spieler_Wort_D[sp], D_VERTRAG, 0);
        Kaderplatz& k = Kaderplatz_Tabelle[0][1];
        k.Vertrag = 0;
        k.Gehalt = 15000;
        const auto einig = [] {
            int n = 0;
            for (const Requester_Aufruf& a : Requester_Aufrufe()) n += a.text == Get_Text(813);
            return n;
        };
        const int einig_vorher = einig();
        const int wache = Host_Timer_Add(120000000, [](void*) {
            Auto_Klick = 0;
            Maus_Zustand.Sim_Tasten = 0;
            Ui_Spiel_Klick(600, 300, 2);
            Ui_Spiel_Klick(600, 300, 2, Host_Time_Us() + 500000);
        }, nullptr);
        Auto_Klick = 1;
        Call_Vertraege(1, 1);
        const bool selbst = Auto_Klick != 0;
        Auto_Klick = 0;
        Host_Timer_Remove(wache);
        EXPECT_TRUE(selbst) << f.was << ": the talk and the page were left without the guard";
        EXPECT_EQ(int(k.Vertrag), f.verlaengert ? 24 : 0) << f.was;
        EXPECT_EQ(Get_Feld(Spieler_Wort_D[sp], D_VERTRAG), f.verlaengert ? 24u : 0u) << f.was;
        EXPECT_EQ(einig() - einig_vorher, f.verlaengert ? 1 : 0) << f.was;
        if (f.verlaengert) {
            EXPECT_GT(k.Gehalt, 15000) << "his demand: " << Forderungen[1];
            EXPECT_EQ(k.Gehalt, Forderungen[1]);
        }
        EXPECT_EQ(Menu_Zustand.modal, 0);
        Maus_Zustand.Sim_Tasten = 0;
        EXPECT_EQ(Get_Maus_Gehalten(), 0) << f.was;
        while (Host_Events_Pending()) Host_Poll();
    }
}

// The talk the month's run opens comes up by itself in the page's first
// round wherever the hand rests, on "Weiter" too (where the office's
// "Zudada" lay; the bar's glow holds no round). A press on "Weiter" made once
// the page stood falls on the talk, which stands by then: the page is left
// only after the talk, never without it.
std::vector<std::pair<std::string, uint64_t>>& Gezeigt()
{
    static std::vector<std::pair<std::string, uint64_t>> g;
    return g;
}

TEST_F(Vertraege_Seite, TheMonthsTalkComesUpWhereverTheHandRestsAndNoPressSkipsIt)
{
    const int wx = FBUTTON_PLATZ[8][0] + 24, wy = FBUTTON_PLATZ[8][1] + 24;
    struct Fall {
        const char* was;
        int x, y;
        uint64_t druck;  // a left press on "Weiter" this long after the list (0: none)
    } faelle[] = {
        {"the hand off the bar", 320, 20, 0},
        {"the hand resting on Weiter", wx, wy, 0},
        {"a press on Weiter 0.3 s after the list", wx, wy, 300000},
        {"a press on Weiter 1.0 s after the list", wx, wy, 1000000},
    };
    Schirm_Beobachter = [](const char* schirm) { Gezeigt().emplace_back(schirm, Host_Time_Us()); };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Kader(8);
        Maus_Bewegen(f.x, f.y);
        Gezeigt().clear();
        const uint64_t t0 = Host_Time_Us();
        if (f.druck) {
            Host_Script_Event(t0 + f.druck, Maus_Knopf(1, wx, wy));
            Host_Script_Event(t0 + f.druck + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, wx, wy));
        }
        // right presses end the talk, and the page should it stay
        for (uint64_t r = 2000000; r <= 5000000; r += 1000000) Ui_Spiel_Klick(f.x, f.y, 2, t0 + r);
        Vertrag_Ereignis_Modus = 1;
        Call_Vertraege(1, 1);
        Vertrag_Ereignis_Modus = 0;
        uint64_t liste = 0, talk = 0;
        for (const auto& [schirm, wann] : Gezeigt()) {
            if (schirm == "Call_Vertraege" && !liste) liste = wann;
            if (schirm == "Vertragsverhandlung" && !talk) talk = wann;
        }
        ASSERT_NE(liste, 0u);
        ASSERT_NE(talk, 0u) << "the talk was skipped";
        EXPECT_LT(talk - liste, 100000u) << "the talk waited for input";
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
    Schirm_Beobachter = nullptr;
}

// While the talk runs, nothing of the table shows through its two panels or
// between them: the ground there is the page's own, whatever rows were shown.
TEST_F(Vertraege_Seite, TheTalkHidesTheTableBehindItsPanels)
{
    Kader(8);
    Get_Tabelle_Vertrage(Arbeits_Bild, Global_Rasen_Bild);
    struct Streifen {
        const char* was;
        int x, y, br, ho;
    };
    // the gap between the bonus panel and the talk, a gap between two bonus
    // rows, and a stretch of the talk's plate below its buttons
    static const Streifen streifen[] = {
        {"between the panels", 319, 84, 3, 280},
        {"between two bonus rows", 112, 80 + 58 + 28 + 14, 196, 10},
        {"the talk's plate below its buttons", 330, 354, 200, 8},
    };
    static std::vector<std::vector<uint16_t>> gesehen;
    gesehen.clear();
    const int zeit = Host_Timer_Add(1500000, [](void*) {
        if (!gesehen.empty()) return;
        for (const Streifen& s : streifen) {
            std::vector<uint16_t> p;
            for (int y = s.y; y < s.y + s.ho; y++)
                for (int x = s.x; x < s.x + s.br; x++) p.push_back(Screen(x, y));
            gesehen.push_back(p);
        }
    }, nullptr);
    Ui_Spiel_Klick(600, 300, 2, Host_Time_Us() + 2000000);
    Show_Vertrag_Verhandlung(1);
    Host_Timer_Remove(zeit);
    ASSERT_EQ(gesehen.size(), std::size(streifen));
    for (size_t i = 0; i < gesehen.size(); i++) {
        const std::vector<uint16_t>& p = gesehen[i];
        EXPECT_EQ(std::count(p.begin(), p.end(), p[0]), std::ptrdiff_t(p.size())) << streifen[i].was << " is one plain ground";
    }
    DeInit_Vertraege();
}

// The player's answer stands over the whole talk: the bonus panel below the
// answer's box is the one the talk showed, not the page from before the talk.
TEST_F(Vertraege_Seite, TheAnswerStandsOverTheWholeTalk)
{
    Kader(8);
    Get_Tabelle_Vertrage(Arbeits_Bild, Global_Rasen_Bild);
    // the lower bonus rows, below the answer's box
    constexpr int X = 110, Y = REQ_Y + REQ_HO + 10, BR = 190, HO = 90;
    static std::vector<uint16_t> gespraech, antwort;
    gespraech.clear();
    antwort.clear();
    auto streifen = [](void* ziel) {
        auto& p = *static_cast<std::vector<uint16_t>*>(ziel);
        if (!p.empty()) return;
        for (int y = Y; y < Y + HO; y++)
            for (int x = X; x < X + BR; x++) p.push_back(Screen(x, y));
    };
    const int t1 = Host_Timer_Add(1500000, streifen, &gespraech);
    const int t2 = Host_Timer_Add(2800000, streifen, &antwort);
    uint64_t t = Ui_Spiel_Klick(480, 343, 1, Host_Time_Us() + 2000000);
    for (int i = 0; i < 3; i++) t = Ui_Spiel_Taste(0x1C, 13, t + 1500000);
    Show_Vertrag_Verhandlung(1);
    Host_Timer_Remove(t1);
    Host_Timer_Remove(t2);
    ASSERT_FALSE(Requester_Aufrufe().empty()) << "the offer was answered";
    ASSERT_EQ(antwort.size(), size_t(BR * HO));
    EXPECT_EQ(antwort, gespraech);
    DeInit_Vertraege();
}

// Talk after talk, both buttons stand whole in each talk's first picture,
// and a button the hand leaves again keeps its plate: the first talk is left
// with "Abbruch", the second comes up under a hand resting on "Angebot" and
// ends by the right button after the hand went off it. The first talk's
// picture under a hand resting elsewhere is the measure.
struct Gespraeche_Bilder {
    int gespraech = -1;  // counted by the talk's screen: 0, 1
    std::vector<uint32_t> erstes[2];
    std::vector<uint32_t> gegangen;  // the second talk's last picture before the right press
    uint64_t rechts = 0;
    int br = 0;
};

Gespraeche_Bilder& Gespraeche() {
    static Gespraeche_Bilder g;
    return g;
}

TEST_F(Vertraege_Seite, EachTalkShowsBothButtonsWholeAfterOneLeftByAbbruch)
{
    Kader(8);
    Get_Tabelle_Vertrage(Arbeits_Bild, Global_Rasen_Bild);
    Gespraeche() = Gespraeche_Bilder{};
    Schirm_Beobachter = [](const char* schirm) {
        if (std::strcmp(schirm, "Vertragsverhandlung") == 0) Gespraeche().gespraech++;
    };
    Host_Set_Present_Beobachter(
        [](const std::vector<uint32_t>& bild, int br, int, void*) {
            Gespraeche_Bilder& g = Gespraeche();
            if (g.gespraech < 0 || g.gespraech > 1) return;
            if (g.erstes[g.gespraech].empty()) g.erstes[g.gespraech] = bild;
            if (g.gespraech == 1 && Host_Time_Us() < g.rechts) g.gegangen = bild;
            g.br = br;
        },
        nullptr);
    const TextButton abbruch{"Abbruch", 346, 335}, angebot{"Angebot", 444, 335};
    Maus_Bewegen(600, 300);
    Ui_Spiel_Klick(abbruch.X + 36, abbruch.Y + 8, 1, Host_Time_Us() + 1000000);
    EXPECT_EQ(Show_Vertrag_Verhandlung(1), -2) << "the first talk ends without an offer";
    Maus_Bewegen(angebot.X + 36, angebot.Y + 8);
    const uint64_t t = Host_Time_Us();
    Host_Script_Event(t + 1000000, Maus_Bewegung(600, 300));
    Gespraeche().rechts = t + 2000000;
    Ui_Spiel_Klick(600, 300, 2, t + 2000000);
    EXPECT_EQ(Show_Vertrag_Verhandlung(1), -2);
    Host_Set_Present_Beobachter(nullptr, nullptr);
    Schirm_Beobachter = nullptr;

    const Gespraeche_Bilder& g = Gespraeche();
    ASSERT_EQ(g.gespraech, 1) << "two talks";
    ASSERT_FALSE(g.erstes[0].empty());
    ASSERT_FALSE(g.erstes[1].empty());
    // the button's glow area: its plate, its shadow and its label
    const auto flaeche = [&g](const std::vector<uint32_t>& bild, const TextButton& b) {
        std::vector<uint32_t> p;
        for (int y = b.Y - 8; y < b.Y + 24; y++)
            for (int x = b.X - 8; x < b.X + 80; x++) p.push_back(bild[size_t(y) * size_t(g.br) + size_t(x)]);
        return p;
    };
    EXPECT_EQ(flaeche(g.erstes[1], abbruch), flaeche(g.erstes[0], abbruch))
        << "the second talk's first picture lacks \"Abbruch\"";
    EXPECT_NE(flaeche(g.erstes[1], angebot), flaeche(g.erstes[0], angebot))
        << "\"Angebot\" glows under the hand";
    ASSERT_FALSE(g.gegangen.empty());
    EXPECT_EQ(flaeche(g.gegangen, angebot), flaeche(g.erstes[0], angebot))
        << "the hand went off \"Angebot\": its plate stays";
    DeInit_Vertraege();
}

}  // namespace
