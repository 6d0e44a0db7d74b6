#include "screens/squad/transfermarkt_seite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "business/angebot.h"
#include "business/suchprofil.h"
#include "gfx/primitive.h"
#include "screens/squad/angebot_seite.h"
#include "screens/squad/menu_spieler.h"
#include "support/angebot_welt.h"
#include "support/druck_runden.h"
#include "system/farben.h"
#include "support/wahl_schirm.h"
#include "ui/fbutton.h"
#include "ui/requester.h"

namespace {

constexpr int MARKT_VERKAEUFER = 10;
constexpr int MARKT_SPIELER = MARKT_VERKAEUFER * 20 + 3;  // a defender of the seller
constexpr int EIGENE_ERSTE = 1200;            // the own squad's first player
constexpr int PANEL_X = 100, PANEL_Y = 60;

// The transfer page of manager 0 (club 40) on the in-memory screen: twenty own
// players, one market player of club 10 on place 0, a filter that lets every
// age and strength through, the easiest level (a full offer buys at once).
class Transfermarkt_Schirm : public Wahl_Schirm {
protected:
    void SetUp() override
    {
        Wahl_Schirm::SetUp();
        Knopf_Masken();
        Load_FButtons();
        Arbeits_Bild = arbeit;
        Global_Rasen_Bild = grund;
        Schwierigkeit = 1;
        Farb_Tabelle[39] = 0xD000;
        Manager[0].Kontostand = 10000000;
        for (uint8_t* p : Manager[0].Suchprofil) {
            std::memset(p, 0, 26);
            p[SP_ALTER_MAX] = 31;
            p[SP_STAERKE_MAX] = 99;
        }
        angebot_welt::Kader_Aus(VEREIN, 2, 6, 7, 5, EIGENE_ERSTE);
        angebot_welt::Platz(0, MARKT_SPIELER, MARKT_VERKAEUFER, 100000, 10000);
    }
    void TearDown() override
    {
        DeInit_Transfermarkt();
        Free_Transfer_Puffer();
        Free_FButtons();
        Arbeits_Bild = nullptr;
        Global_Rasen_Bild = nullptr;
        Schwierigkeit = 0;
        Farb_Tabelle[39] = 0;
        Wahl_Schirm::TearDown();
    }
    // How many pixels of a rectangle of the screen differ from the colour.
    static int Anders_Als(int x, int y, int br, int ho, uint16_t farbe)
    {
        int n = 0;
        for (uint16_t p : Bereich(x, y, br, ho)) n += p != farbe;
        return n;
    }
    static uint64_t Knopf(const TextButton& b, uint64_t t) { return Klick_Bei(t, b.X + 36, b.Y + 8); }
    void Lauf()
    {
        Spieler_Seite = 0;
        Menu_Spieler(Arbeits_Bild, 0, Spieler_FButtons, 0);
    }
};

// The two list sliders stand beside the panel on the screen, and a click
// beside the own slider's knob scrolls the squad by one row there.
TEST_F(Transfermarkt_Schirm, The_List_Sliders_Are_On_The_Screen_And_Scroll_The_Squad)
{
    Init_Transfermarkt(arbeit, nullptr);
    Handle_Transfer_Scroller();
    EXPECT_EQ(Transfer_Letzte_Zeile[0], 15) << "twenty players, five rows";
    EXPECT_GT(Anders_Als(75, 155, 20, 176, 0x2104), 100) << "the own slider is drawn";
    const std::vector<uint16_t> vorher = Bereich(75, 155, 20, 176);

    // a press below the knob steps one row on
    Host_Script_Event(Host_Time_Us() + 1000, Maus_Knopf(1, 85, 320));
    Host_Script_Event(Host_Time_Us() + 1000 + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 85, 320));
    Host_Script_Event(Host_Time_Us() + 2 * MAUS_MIN_DRUCK_US + 20000, Maus_Bewegung(600, 5));
    Schleife([] {
        Eingabe_Abfragen();
        Handle_Transfer_Scroller();
        return -1;
    });
    EXPECT_EQ(Transfer_Erste_Zeile[0], 1);
    EXPECT_NE(Bereich(75, 155, 20, 176), vorher) << "the knob moved where the player sees it";
}

// Hovering a row lights its name field in its own colour: the field's ground
// goes half-way to white from the mark's red on a marked row and from the
// plain row colour on an unmarked one, on both lists, and the name on it keeps
// its pixels (a colour laid over the whole field sank the name into the mark's
// red); leaving the row puts the field back.
TEST_F(Transfermarkt_Schirm, A_Hovered_Row_Glows_In_Its_Own_Colour)
{
    struct Fall {
        const char* name;
        int seite;
        bool markiert;
    } const faelle[] = {
        {"own row", 0, false},
        {"own row marked", 0, true},
        {"market row", 1, false},
        {"market row marked", 1, true},
    };
    // every player has a name to read on his row
    const char name[] = "Mustermann";
    ASSERT_TRUE(Alloc_Namenpool(&Spielername_Pool, &Spielername_Pool_Groesse, int32_t(sizeof name)));
    std::memcpy(Spielername_Pool, name, sizeof name);
    std::fill(Spielername_Offset, Spielername_Offset + SPIELERNAMEN_ANZAHL, uint16_t(0));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Init_Transfermarkt(arbeit, nullptr);
        if (f.markiert) Toggle_Transfer_Markierung(0, f.seite);
        const int x = f.seite == 0 ? 165 : 368, br = f.seite == 0 ? 110 : 140, y = 93;
        const std::vector<uint16_t> vorher = Bereich(x, y, br, 14);
        const uint16_t zeile = Farbe_565(f.markiert ? 39 : 41);
        const uint16_t glanz = Mix_Color_565(8, zeile, 0xFFFF);
        int grund = 0, schrift = 0;
        for (uint16_t p : vorher) {
            grund += p == zeile;
            schrift += p == 0x0821;
        }
        ASSERT_GT(grund, br * 4) << "the field's ground is in the row's colour";
        ASSERT_GT(schrift, 10) << "the name stands on it";
        Host_Script_Event(Host_Time_Us() + 1000, Maus_Bewegung(f.seite == 0 ? 200 : 420, y + 6));
        Schleife([&f] {
            Eingabe_Abfragen();
            return f.seite == 0 ? Hit_Transfer_Kader(nullptr) : Hit_Transfer_Liste(nullptr);
        });
        const std::vector<uint16_t> nachher = Bereich(x, y, br, 14);
        int falsch = 0;
        for (size_t i = 0; i < vorher.size(); i++) falsch += nachher[i] != (vorher[i] == zeile ? glanz : vorher[i]);
        EXPECT_EQ(falsch, 0) << "the ground lit, everything else as it was";
        EXPECT_NE(glanz, zeile) << "the glow is seen";
        Host_Script_Event(Host_Time_Us() + 1000, Maus_Bewegung(600, 5));
        Schleife([&f] {
            Eingabe_Abfragen();
            return f.seite == 0 ? Hit_Transfer_Kader(nullptr) : Hit_Transfer_Liste(nullptr);
        });
        EXPECT_EQ(Bereich(x, y, br, 14), vorher) << "the field is put back when the pointer leaves";
        DeInit_Transfermarkt();
    }
}

// A quick player moves onto a row and presses in one motion: the move and the
// press reach the game at the same poll, wherever in the round it falls, while
// the mark still stands on the row the pointer rested on. The press is the
// row's it was made on, on either list, and a press made off the list is no
// row's, though a row is still marked.
TEST_F(Transfermarkt_Schirm, A_Press_Arriving_With_The_Pointer_Takes_The_Row_It_Was_Made_On)
{
    constexpr int ABSTAND = 55;
    struct Fall {
        const char* name;
        int seite;
        int ruhe_zeile;    // the row the pointer rests on first
        int ziel_x, ziel_y;  // where it arrives and presses
        int erwartet;
    } const faelle[] = {
        {"an own row below the marked one", 0, 0, 200, 93 + ABSTAND * 3 + 6, 3},
        {"an own row above the marked one", 0, 4, 200, 93 + 6, 0},
        {"beside the own list", 0, 2, 40, 93 + ABSTAND * 2 + 6, -1},
        {"a market row from another", 1, 0, 420, 93 + ABSTAND * 2 + 6, 2},
        {"between the lists from a market row", 1, 1, 318, 93 + ABSTAND + 6, -1},
    };
    for (int platz = 1; platz < 4; platz++) angebot_welt::Platz(platz, MARKT_SPIELER + platz, MARKT_VERKAEUFER, 100000, 10000);
    Init_Transfermarkt(arbeit, nullptr);
    const auto hit = [](int seite) {
        Eingabe_Abfragen();
        return seite == 0 ? Hit_Transfer_Kader(nullptr) : Hit_Transfer_Liste(nullptr);
    };
    for (const Fall& f : faelle)
        for (int verzug = 0; verzug < 8; verzug++) {
            SCOPED_TRACE(std::string(f.name) + " at poll " + std::to_string(verzug));
            const int ruhe_x = f.seite == 0 ? 200 : 420;
            Host_Script_Event(Host_Time_Us() + 1000, Maus_Bewegung(ruhe_x, 93 + ABSTAND * f.ruhe_zeile + 6));
            Schleife([&] { return hit(f.seite); });
            const uint64_t an = Host_Time_Us() + 3000 + 1000 * uint64_t(verzug);
            Host_Script_Event(an, Maus_Bewegung(f.ziel_x, f.ziel_y));
            Host_Script_Event(an, Maus_Knopf(1, f.ziel_x, f.ziel_y));
            Host_Script_Event(an + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, f.ziel_x, f.ziel_y));
            EXPECT_EQ(Schleife([&] { return hit(f.seite); }), f.erwartet);
            while (Host_Events_Pending()) Host_Advance_Us(10000);
            Maus_Druck_Loeschen();
        }
    DeInit_Transfermarkt();
}

// A press made while the panel fades in cuts the fade short, and it is no
// less the press of the row it was made on: the page then takes it, once.
TEST_F(Transfermarkt_Schirm, A_Press_During_The_Fade_Cuts_It_Short_And_Takes_Its_Row)
{
    constexpr int ZEILE_Y = 93 + 55 + 6;  // own row 1
    Init_Transfermarkt(arbeit, nullptr);
    uint64_t t = Host_Time_Us();
    Get_Tabelle_Transfermarkt(arbeit, grund, 3);
    const uint64_t ganz = Host_Time_Us() - t;

    // pressed a quarter into the fade
    t = Host_Time_Us();
    const uint64_t druck = t + ganz / 4;
    Host_Script_Event(druck, Maus_Bewegung(200, ZEILE_Y));
    Host_Script_Event(druck, Maus_Knopf(1, 200, ZEILE_Y));
    Host_Script_Event(druck + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 200, ZEILE_Y));
    Host_Script_Event(druck + MAUS_MIN_DRUCK_US + 5000, Maus_Bewegung(600, 5));
    Get_Tabelle_Transfermarkt(arbeit, grund, 3);
    EXPECT_LT(Host_Time_Us() - t, ganz / 2) << "the fade was cut short";
    int genommen = 0, zeile = -1;
    while (Host_Events_Pending() || zeile >= 0) {
        Host_Advance_Us(5000);
        Eingabe_Abfragen();
        zeile = Hit_Transfer_Kader(nullptr);
        if (zeile >= 0) {
            EXPECT_EQ(zeile, 1);
            genommen++;
        }
    }
    EXPECT_EQ(genommen, 1) << "the row took the press once";
}

// The press cases on both lists: a press on a row takes that row once a
// press, though the hand went on to the row beside it; a right press takes
// none.
class Transfermarkt_Druck : public Transfermarkt_Schirm, public testing::WithParamInterface<Druck_Fall> {
protected:
    struct Paar {
        int seite, x, zeile, nachbar;
    };
    // The page with four market players.
    void SetUp() override
    {
        Transfermarkt_Schirm::SetUp();
        for (int platz = 1; platz < 4; platz++)
            angebot_welt::Platz(platz, MARKT_SPIELER + platz, MARKT_VERKAEUFER, 100000, 10000);
        Init_Transfermarkt(arbeit, nullptr);
    }
    // The case over a row of a list and the row the hand goes on to, a pass
    // of the list a round (in the marking mode a row taken flips its mark):
    // the row pressed taken once a press, never the neighbour.
    static void Zaehlen(const Paar& p, bool markieren)
    {
        constexpr int ABSTAND = 55;
        const Druck_Fall& f = GetParam();
        SCOPED_TRACE(testing::Message() << "list " << p.seite << ", row " << p.zeile << ", the hand on to " << p.nachbar);
        const auto runde = [&] {
            Eingabe_Abfragen();
            const int zeile = p.seite == 0 ? Hit_Transfer_Kader(nullptr) : Hit_Transfer_Liste(nullptr);
            if (markieren && zeile >= 0) Toggle_Transfer_Markierung(zeile, p.seite);
            return zeile;
        };
        const Druck_Zaehlung z = Druck_Runden(f, p.x, 93 + ABSTAND * p.zeile + 6, p.x, 93 + ABSTAND * p.nachbar + 6,
                                              p.zeile, p.nachbar, runde);
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, false));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
};

TEST_P(Transfermarkt_Druck, A_Row_Pressed_Is_Taken_Though_The_Hand_Went_On)
{
    for (const Paar& p : {Paar{0, 200, 1, 2}, Paar{0, 200, 3, 2}, Paar{1, 420, 0, 1}, Paar{1, 420, 2, 1}}) Zaehlen(p, false);
}

// The same cases in the marking mode, where a press on a row flips its mark
// and draws the list again: each press flips the row it was made on, a quick
// second one too, never the row the hand went on to.
TEST_P(Transfermarkt_Druck, In_The_Marking_Mode_Each_Press_Flips_The_Row_It_Was_Made_On)
{
    for (const Paar& p : {Paar{0, 200, 1, 2}, Paar{1, 420, 2, 1}}) {
        Zaehlen(p, true);
        const int32_t* marken = p.seite == 0 ? Transfer_Markiert_Kader : Transfer_Markiert_Markt;
        const int platz = p.seite == 0 ? p.zeile : Transfer_Liste[p.zeile];
        EXPECT_EQ(marken[platz], Druck_Erwartet(GetParam(), false) % 2) << "the mark as the presses left it, list " << p.seite;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Transfermarkt_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// The squad analysis: one bar per position group below the candidates.
TEST_F(Transfermarkt_Schirm, The_Squad_Analysis_Bars_Are_Drawn)
{
    Init_Transfermarkt(arbeit, nullptr);
    const uint16_t grund_farbe = Screen(PANEL_X + 240, PANEL_Y + 280);
    for (int g = 0; g < 4; g++)
        EXPECT_GT(Anders_Als(PANEL_X + 248 + 44 * g, PANEL_Y + 266, 8, 25, grund_farbe), 10) << "bar " << g;
    EXPECT_EQ(Anders_Als(PANEL_X + 226, PANEL_Y + 270, 18, 18, grund_farbe), 0) << "the ground beside them";
}

// The money line shows one figure: a redraw after the balance changed, and
// the hovered player's asking fee, never land on the old balance.
TEST_F(Transfermarkt_Schirm, The_Money_Line_Is_Never_Overprinted)
{
    const int x = PANEL_X + 230, y = PANEL_Y + 256, br = 202, ho = 10;
    Init_Transfermarkt(arbeit, nullptr);
    Manager[0].Kontostand = 9876543;
    Get_Tabelle_Transfermarkt(arbeit, grund, 1);
    const std::vector<uint16_t> neu_gezeichnet = Bereich(x, y, br, ho);
    Draw_Transfer_Geldzeile(1, 0);
    const std::vector<uint16_t> forderung = Bereich(x, y, br, ho);
    Get_Tabelle_Transfermarkt(arbeit, grund, 3);
    EXPECT_EQ(Bereich(x, y, br, ho), neu_gezeichnet) << "the partial redraw equals a full one";

    Manager[0].Kontostand = 1111111;
    Get_Tabelle_Transfermarkt(arbeit, grund, 3);
    Draw_Transfer_Geldzeile(1, 0);
    EXPECT_EQ(Bereich(x, y, br, ho), forderung) << "the asking fee alone, whatever the balance";
    Draw_Transfer_Geldzeile(0, -1);
    EXPECT_NE(Bereich(x, y, br, ho), forderung);
}

// A button clicked, or only passed over, keeps its plate when the pointer
// leaves it (as after the offer screen, whose "Abbruch" lies where
// "Abwerben" does); a selected one glows with a white label.
TEST_F(Transfermarkt_Schirm, A_Button_Stays_Drawn_When_The_Pointer_Leaves_It)
{
    struct Fall {
        int knopf;
        bool klick;
    } const faelle[] = {{TB_MARKIEREN, true}, {TB_VERLEIHEN, true}, {TB_ABWERBEN, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Transfer_Buttons[f.knopf].Text);
        Menu_Spieler_Reset();
        const TextButton b = Transfer_Buttons[f.knopf];
        uint64_t t = Host_Time_Us() + 500000;
        if (f.klick) {
            t = Knopf(b, t);
        } else {
            Host_Script_Event(t, Maus_Bewegung(b.X + 36, b.Y + 8));
            t += 300000;
        }
        t = Klick_Bei(t + 500000, 600, 300, 2);
        Waechter(t + 3000000);
        Lauf();
        Host_Timer_Remove(waechter);
        waechter = -1;
        EXPECT_EQ(Auto_Klick, 0);
        EXPECT_EQ(Transfer_Buttons[f.knopf].Gewaehlt, f.klick ? 1 : 0);
        EXPECT_GT(Anders_Als(b.X + 2, b.Y + 2, 68, 12, 0x2104), 400) << "the plate is there";
        const std::vector<uint16_t> knopf_bild = Bereich(b.X, b.Y, 72, 16);
        EXPECT_EQ(std::count(knopf_bild.begin(), knopf_bild.end(), 0xFFFF) > 0, f.klick)
            << "a selected button's label is white, another's grey";
    }
}

// A scripted session: "Markieren", a click on the market player, "Transfer",
// salary and fee on the offer screen, "Angebot", the acceptance read; the
// player is in the squad and the page's buttons are all still there.
TEST_F(Transfermarkt_Schirm, A_Player_Is_Bought_Through_The_Market_Page)
{
    ASSERT_TRUE(Angebot_Vorbereiten(0, 0));
    const int32_t gehalt = int32_t(Angebot_Aktuell.forderung_gehalt), abloese = int32_t(Angebot_Aktuell.forderung_abloese);
    Angebot_Reset();
    ASSERT_GT(gehalt, 0);
    ASSERT_GT(abloese, 0);

    uint64_t t = Knopf(Transfer_Buttons[TB_MARKIEREN], Host_Time_Us() + 500000);
    t = Klick_Bei(t + 500000, PANEL_X + 300, 93 + 20);  // the first candidate row
    t = Knopf(Transfer_Buttons[TB_TRANSFER], t + 500000);
    // the offer screen
    t = Knopf(Angebot_Knoepfe[5], t + 2000000);
    t = Ui_Spiel_Zahl(gehalt, t + 1000000);
    t = Knopf(Angebot_Knoepfe[6], t + 1000000);
    t = Ui_Spiel_Zahl(abloese, t + 1000000);
    t = Knopf(Angebot_Knoepfe[4], t + 1000000);
    // the deal's message is clicked away; the page comes back
    t = Klick_Bei(t + 1500000, REQ_X + 148 + 36, REQ_Y + 120 + 8);
    t = Klick_Bei(t + 2000000, 600, 300, 2);
    Waechter(t + 5000000);
    Lauf();

    EXPECT_EQ(Auto_Klick, 0) << "the script alone led through the screens";
    EXPECT_GE(angebot_welt::Im_Kader(VEREIN, MARKT_SPIELER), 0) << "the player is in the squad";
    EXPECT_LT(angebot_welt::Im_Kader(MARKT_VERKAEUFER, MARKT_SPIELER), 0);
    EXPECT_EQ(Manager[0].Kontostand, 10000000 - abloese);
    EXPECT_TRUE(angebot_welt::Gemeldet(Get_Text(1189))) << "the acceptance was shown";
    for (int k : {TB_ABWERBEN, TB_MARKIEREN, TB_TRANSFER}) {
        const TextButton& b = Transfer_Buttons[k];
        EXPECT_GT(Anders_Als(b.X + 2, b.Y + 2, 68, 12, 0x2104), 400) << b.Text << " is still drawn";
    }
}

// A player card opened from either list closes on its "Zur\x81ck", a normal
// or a quick click, and the page then takes the right click that leaves it.
TEST_F(Transfermarkt_Schirm, The_Player_Card_Closes_On_Its_Back_Button)
{
    struct Fall {
        const char* was;
        int zeile_x;
        bool kurz;
        uint64_t ruhe = 100000;  // the pointer on the button before the press
    } const faelle[] = {
        {"own row, click", PANEL_X + 100, false},
        {"market row, click", PANEL_X + 300, false},
        {"market row, quick click", PANEL_X + 300, true},
        {"market row, moved and clicked at once", PANEL_X + 300, true, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Menu_Spieler_Reset();
        Karten_Spieler = KADER_LEER;
        uint64_t t = Klick_Bei(Host_Time_Us() + 500000, f.zeile_x, 93 + 20);
        t += 1500000;
        t = f.kurz ? Ui_Spiel_Kurzklick(220 + 36, 412 + 8, 1, t, f.ruhe) : Klick_Bei(t, 220 + 36, 412 + 8);
        t = Klick_Bei(t + 1000000, 600, 300, 2);
        Waechter(t + 3000000);
        Lauf();
        Host_Timer_Remove(waechter);
        waechter = -1;
        EXPECT_NE(Karten_Spieler, KADER_LEER) << "the card was opened";
        EXPECT_EQ(Auto_Klick, 0) << "the card and the page ended by the script";
        Auto_Klick = 0;
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

}  // namespace
