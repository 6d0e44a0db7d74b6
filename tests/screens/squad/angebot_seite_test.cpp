#include "screens/squad/angebot_seite.h"

#include "business/angebot.h"
#include "business/transfermarkt.h"
#include "gfx/blit.h"
#include "gfx/regler.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/praemien_panel.h"
#include "support/druck_runden.h"
#include "support/wahl_schirm.h"
#include "system/schirm_bilder.h"
#include "ui/requester.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int VERKAEUFER = 10;
constexpr int SPIELER = VERKAEUFER * 20 + 3;  // a defender of the seller

class Angebot_Schirm_Test : public Wahl_Schirm {
protected:
    void SetUp() override
    {
        Wahl_Schirm::SetUp();
        Knopf_Masken();
        Arbeits_Bild = arbeit;
        Global_Rasen_Bild = grund;
        Schwierigkeit = 3;
        Manager[0].Kontostand = 5000000;
        uint8_t* satz = Transfermarkt_Plaetze[0];
        std::memset(satz + TM_BIETER, 0xFF, 8);
        Schreib_U16(satz + TM_VERKAEUFER, VERKAEUFER);
        Schreib_U32(satz + TM_FORDERUNG, 100000);
        Schreib_U32(satz + TM_GEHALT, 10000);
        satz[TM_PROZENT] = 100;
        satz[TM_MIN_GEHALT] = 90;
        satz[TM_TAGE] = 5;
        Kader_Tabelle[ERSTER_TRANSFER_PLATZ] = SPIELER;
    }
    void TearDown() override
    {
        Arbeits_Bild = nullptr;
        Global_Rasen_Bild = nullptr;
        Schwierigkeit = 0;
        Wahl_Schirm::TearDown();
    }
    // A number typed into the cleared calculator and confirmed.
    static uint64_t Tippen(const char* zahl, uint64_t t)
    {
        t = Ui_Spiel_Taste(0x39, ' ', t);
        for (const char* c = zahl; *c; c++) t = Ui_Spiel_Taste(uint8_t(*c == '0' ? 0x0B : *c - '1' + 2), uint8_t(*c), t + 100000);
        return Ui_Spiel_Taste(0x1C, 13, t + 100000);
    }
    static uint64_t Knopf(int k, uint64_t t)
    {
        const TextButton& b = Angebot_Knoepfe[k];
        return Klick_Bei(t, b.X + 36, b.Y + 8);
    }
    // Salary 12,000 and fee 150,000 entered, the offer made and the player's
    // refusal clicked away, from time t on; the time after that click.
    static uint64_t Gebot_Skript(uint64_t t)
    {
        t = Knopf(5, t);  // the salary
        t = Tippen("12000", t + 1000000);
        t = Knopf(6, t + 1000000);  // the fee
        t = Tippen("150000", t + 1000000);
        t = Knopf(4, t + 1000000);  // "Angebot"
        return Klick_Bei(t + 1500000, REQ_X + 148 + 36, REQ_Y + 120 + 8);
    }
};

// Opening to a made offer and back: the salary and the fee are entered with
// the calculator, the offer is made, the refusal read, and the screen left.
TEST_F(Angebot_Schirm_Test, Scripted_Clicks_Make_An_Offer_That_Stands_In_The_Place)
{
    // the player turns the bid down: its message is clicked away
    uint64_t t = Gebot_Skript(Host_Time_Us() + 2000000);
    t = Knopf(0, t + 1500000);  // "Abbruch"
    Waechter(t + 5000000);
    // ELFMARK_TEST_BILD: the screen as it stands before the first click, and with the salary entered
    static int abgelegt;
    abgelegt = 0;
    const int uhr = Host_Timer_Add(1500000, [](void*) { Schirm_Ablegen(abgelegt++ ? "-angebot-gebot" : "-angebot"); }, nullptr);

    EXPECT_EQ(Get_Tabelle_Angebot(0, 0, -1, 0), 0);
    Host_Timer_Remove(uhr);
    EXPECT_EQ(Auto_Klick, 0) << "the script alone led through the screen";
    const Transfer_Gebot g = Get_Transfer_Gebot(Transfermarkt_Plaetze[0], 0);
    EXPECT_EQ(g.verein, VEREIN);
    EXPECT_EQ(g.gehalt, 12000);
    EXPECT_EQ(g.abloese, 150000);
    EXPECT_EQ(g.monate, 24) << "two years, as the slider stands";
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ], SPIELER) << "the bid waits for the auction";
    bool abgelehnt = false;
    for (const Requester_Aufruf& r : Requester_Aufrufe())
        abgelehnt |= r.text.find(Get_Text(1194)) != std::string::npos;
    EXPECT_TRUE(abgelehnt) << "120 % at least are asked at this level";
    EXPECT_GE(Angebot_Prozent, 92);
    EXPECT_LE(Angebot_Prozent, 108);
}

// "Teaminfo" shows the seller's club over the whole screen; back from it the
// offer screen stands whole again, its frame too, not only its panel.
std::vector<uint16_t> Rand_Gesehen, Rand_Arbeit;
int Name_Weiss = 0;  // white pixels of the club's name at (520, 3)
void Rand_Sehen(void*)
{
    Rand_Gesehen.clear();
    Rand_Arbeit.clear();
    Name_Weiss = 0;
    for (int y = 3; y < 18; y++)
        for (int x = 520; x < 640; x++) Name_Weiss += Vram16(size_t(y * 640 + x) * 2) == 0xFFFF;
    for (int y = 60; y < 480; y++)
        for (int x = 0; x < 100; x++) {
            Rand_Gesehen.push_back(Vram16(size_t(y * 640 + x) * 2));
            const uint8_t* p = Arbeits_Bild->Map->Pixel + y * Arbeits_Bild->Map->Zeilen_Bytes + 2 * x;
            Rand_Arbeit.push_back(uint16_t(p[0] | p[1] << 8));
        }
}

TEST_F(Angebot_Schirm_Test, Back_From_The_Club_Information_The_Offer_Screen_Stands_Whole)
{
    uint64_t t = Knopf(2, Host_Time_Us() + 2000000);      // "Teaminfo"
    t = Klick_Bei(t + 1500000, 276 + 36, 425 + 8);        // its "Zurück"
    const int uhr = Host_Timer_Add(uint32_t(t + 1000000 - Host_Time_Us()), Rand_Sehen, nullptr);
    t = Knopf(0, t + 2000000);                            // "Abbruch"
    Waechter(t + 5000000);
    Rand_Gesehen.clear();
    EXPECT_EQ(Get_Tabelle_Angebot(0, 0, -1, 0), 0);
    Host_Timer_Remove(uhr);
    EXPECT_EQ(Auto_Klick, 0) << "the script alone led through the screens";
    ASSERT_EQ(Rand_Gesehen.size(), size_t(420 * 100)) << "the screen was looked at between the two";
    // the frame left of the panel is the offer screen's: the background with
    // the empty icon bar, as the work picture holds it
    int anders = 0;
    for (size_t i = 0; i < Rand_Gesehen.size(); i++) anders += Rand_Gesehen[i] != Rand_Arbeit[i];
    EXPECT_EQ(anders, 0) << "pixels of the club information left over";
    EXPECT_GT(Name_Weiss, 20) << "the manager's club is named at the top again";
}

// The player card and the club information cover the whole screen: back
// from either, the offer screen stands as before, above and beside its panel.
// A club-less player has no club to show: his "Teaminfo" opens nothing, and
// the next left click ("Abbruch") is taken at once.
std::vector<uint16_t> Rahmen_Vorher, Rahmen_Nachher;
std::vector<uint16_t> Rahmen()
{
    std::vector<uint16_t> r;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            if (y < 60 || x < 100) r.push_back(Vram16(size_t(y * 640 + x) * 2));
    return r;
}

TEST_F(Angebot_Schirm_Test, Back_From_A_Window_Over_It_The_Offer_Screen_Stands_As_Before)
{
    struct Fall {
        const char* was;
        int knopf, zurueck_x, zurueck_y;  // -1: no window to leave
        int verkaeufer;
    } const faelle[] = {
        {"Spielerinfo", 1, 220 + 36, 412 + 8, VERKAEUFER},
        {"Teaminfo", 2, 276 + 36, 425 + 8, VERKAEUFER},
        {"Teaminfo of a club-less player", 2, -1, -1, KEIN_VEREIN},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Schreib_U16(Transfermarkt_Plaetze[0] + TM_VERKAEUFER, uint32_t(f.verkaeufer));
        Rahmen_Vorher.clear();
        Rahmen_Nachher.clear();
        const uint64_t t0 = Host_Time_Us();
        const int vorher = Host_Timer_Add(1500000, [](void*) {
            if (Rahmen_Vorher.empty()) Rahmen_Vorher = Rahmen();
        }, nullptr);
        uint64_t t = Knopf(f.knopf, t0 + 2000000);
        if (f.zurueck_x >= 0) t = Klick_Bei(t + 1500000, f.zurueck_x, f.zurueck_y);
        const int nachher = Host_Timer_Add(uint32_t(t + 1000000 - t0), [](void*) {
            if (Rahmen_Nachher.empty()) Rahmen_Nachher = Rahmen();
        }, nullptr);
        t = Knopf(0, t + 2000000);  // "Abbruch"
        // a window that took only a right click would be left by this one
        Klick_Bei(t + 3000000, 600, 20, 2);
        Waechter(t + 6000000);
        EXPECT_EQ(Get_Tabelle_Angebot(0, 0, -1, 0), 0);
        Host_Timer_Remove(vorher);
        Host_Timer_Remove(nachher);
        Host_Timer_Remove(waechter);
        waechter = -1;
        EXPECT_EQ(Auto_Klick, 0) << "the script alone led through the screens";
        ASSERT_FALSE(Rahmen_Vorher.empty());
        ASSERT_EQ(Rahmen_Nachher.size(), Rahmen_Vorher.size());
        int anders = 0;
        for (size_t i = 0; i < Rahmen_Vorher.size(); i++) anders += Rahmen_Vorher[i] != Rahmen_Nachher[i];
        EXPECT_EQ(anders, 0) << "pixels of the window left over";
        Auto_Klick = 0;
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

// The message that answers "Angebot" takes the pointer off the button: once
// it is gone the button shows no glow, its label grey, not white.
TEST_F(Angebot_Schirm_Test, No_Glow_Stays_On_A_Button_After_Its_Message)
{
    uint64_t t = Gebot_Skript(Host_Time_Us() + 2000000);
    Host_Script_Event(t + 100000, Maus_Bewegung(600, 60));
    static int weiss;
    weiss = -1;
    const int uhr = Host_Timer_Add(uint32_t(t + 1000000 - Host_Time_Us()), [](void*) {
        const TextButton& b = Angebot_Knoepfe[4];
        weiss = 0;
        for (int y = b.Y; y < b.Y + 16; y++)
            for (int x = b.X; x < b.X + 72; x++) weiss += Screen(x, y) == 0xFFFF;
    }, nullptr);
    t = Knopf(0, t + 1500000);  // "Abbruch"
    Waechter(t + 5000000);
    Get_Tabelle_Angebot(0, 0, -1, 0);
    Host_Timer_Remove(uhr);
    EXPECT_EQ(Auto_Klick, 0);
    EXPECT_EQ(weiss, 0) << "the button as it stands unhovered";
}

TEST_F(Angebot_Schirm_Test, The_Display_Percent_Stays_While_The_Game_Seed_Does)
{
    Auto_Klick = 1;
    Spielstand_Startwert = 1234;
    Get_Tabelle_Angebot(0, 0, -1, 0);
    const uint8_t erst = Angebot_Prozent;
    Get_Zufall_Spiel(0, 100);
    Get_Tabelle_Angebot(0, 0, -1, 0);
    EXPECT_EQ(Angebot_Prozent, erst);
    Auto_Klick = 0;
    Spielstand_Startwert = 0;
}

TEST_F(Angebot_Schirm_Test, A_Loan_Of_A_Free_Player_Is_Refused_Before_The_Screen)
{
    Schreib_U16(Transfermarkt_Plaetze[0] + TM_VERKAEUFER, KEIN_VEREIN);
    Requester_Antworten({});
    Auto_Klick = 1;
    EXPECT_EQ(Get_Tabelle_Angebot(0, 1, -1, 0), 0);
    Auto_Klick = 0;
    ASSERT_FALSE(Requester_Aufrufe().empty());
    EXPECT_EQ(Requester_Aufrufe().back().text, Get_Text(1164));
    EXPECT_EQ(Get_Transfer_Gebot(Transfermarkt_Plaetze[0], 0).verein, -1);
}

// The bonus panel is a see-through plate over the column of the bids made:
// while it is open no bid shows through it, and the column is back after it.
TEST_F(Angebot_Schirm_Test, The_Bonus_Panel_Hides_The_Bids_Behind_It)
{
    const int x = PRAEMIEN_PANEL_X, y = PRAEMIEN_PANEL_Y;
    // the bids' column: lines of text as stripes
    for (int j = 0; j < PRAEMIEN_PANEL_HO; j += 4) Fill_Rect(&Screen_Bild, x, y + j, PRAEMIEN_PANEL_BR, 2, 0xFFFF);
    const std::vector<uint16_t> spalte = Bereich(x, y, PRAEMIEN_PANEL_BR, PRAEMIEN_PANEL_HO);
    static std::vector<uint16_t> luecke;  // between the first two bonus rows
    luecke.clear();
    const int uhr = Host_Timer_Add(500000, [](void*) {
        if (luecke.empty()) luecke = Bereich(PRAEMIEN_PANEL_X + 12, PRAEMIEN_PANEL_Y + 58 + 14, 190, 10);
    }, nullptr);
    Klick_Bei(Host_Time_Us() + 1000000, 600, 20, 2);
    Waechter(Host_Time_Us() + 10000000);
    const uint8_t boni[PRAEMIEN_ZEILEN] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(Show_Praemien(boni, 20000), -1);
    Host_Timer_Remove(uhr);
    EXPECT_EQ(Auto_Klick, 0);
    ASSERT_FALSE(luecke.empty());
    EXPECT_EQ(std::count(luecke.begin(), luecke.end(), luecke[0]), std::ptrdiff_t(luecke.size()))
        << "the ground between two rows is plain";
    EXPECT_EQ(Bereich(x, y, PRAEMIEN_PANEL_BR, PRAEMIEN_PANEL_HO), spalte) << "the bids are back";
}

// The bonus panel's press cases: a press on a count takes that row once a
// press, though the hand went on to the row beside it; a right press takes
// none. Shown alone, the panel closes on a press off its rows, and a press
// on a row is no such press.
class Praemien_Druck : public Angebot_Schirm_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Praemien_Druck, A_Row_Pressed_Is_Taken_Though_The_Hand_Went_On)
{
    const Druck_Fall& f = GetParam();
    const int32_t anzahl[PRAEMIEN_ZEILEN] = {1, 2, 3, 4, 5, 6, 7};
    const uint32_t betrag[PRAEMIEN_ZEILEN] = {};
    Draw_Praemien(anzahl, betrag);
    const auto y = [](int zeile) { return PRAEMIEN_PANEL_Y + 58 + 28 * zeile + 6; };
    constexpr int X = PRAEMIEN_PANEL_X + 112;
    for (const auto& [zeile, nachbar] : {std::pair{1, 2}, std::pair{4, 3}}) {
        SCOPED_TRACE(testing::Message() << "row " << zeile << ", the hand on to " << nachbar);
        bool daneben = false;
        const Druck_Zaehlung z = Druck_Runden(f, X, y(zeile), X, y(nachbar), zeile, nachbar, [&] {
            Eingabe_Abfragen();
            return Hit_Praemien_Zeile(&daneben);
        });
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, false));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
        EXPECT_EQ(daneben, f.knopf != 1) << "only a right press is one off the rows";
    }
    Free_Praemien();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Praemien_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Angebot_Schirm_Test, The_Bonus_Amounts)
{
    EXPECT_EQ(Calc_Praemie(10000, 5, 1), 500u);
    EXPECT_EQ(Calc_Praemie(10000, 5, 4), 2500u);
    EXPECT_EQ(Calc_Praemie(3000000, 200, 6), 30000000u) << "no overflow in between";
}

}  // namespace

namespace {

// The bonus entry: per-match bonuses hold their number, season bonuses a
// fifth of it; an unset byte starts at the kind's least value.
TEST_F(Angebot_Schirm_Test, The_Bonus_Entry_Keeps_Its_Kind_Range)
{
    Auto_Klick = 1;
    const struct {
        uint8_t vorher;
        int art;
        uint8_t nachher;
    } faelle[] = {{7, 1, 7}, {255, 0, 1}, {255, 3, 10}, {255, 6, 4}, {100, 5, 100}};
    for (const auto& f : faelle) {
        uint8_t b = f.vorher;
        EXPECT_EQ(Input_Praemie(&b, f.art), 1);
        EXPECT_EQ(b, f.nachher) << "kind " << f.art;
    }
    Auto_Klick = 0;
    uint64_t t = Tippen("35", Host_Time_Us() + 200000);
    Waechter(t + 3000000);
    uint8_t b = 0;
    EXPECT_EQ(Input_Praemie(&b, 6), 1);
    EXPECT_EQ(b, 7) << "35 typed: 7 fives";
    EXPECT_EQ(Auto_Klick, 0);
    Host_Timer_Remove(waechter);
    t = Tippen("15", Host_Time_Us() + 200000);
    Waechter(t + 3000000);
    b = 0;
    EXPECT_EQ(Input_Praemie(&b, 2), 1);
    EXPECT_EQ(b, 15);
    EXPECT_EQ(Auto_Klick, 0) << "the typing alone ended both entries";
}

}  // namespace

namespace {

// The length slider's callback redraws the length and the offer line for a
// new length only; the set-up and the release keep the footer texts.
TEST_F(Angebot_Schirm_Test, The_Length_Callback_Redraws_Only_A_New_Length)
{
    Copy_String("links", "rechts");
    ASSERT_TRUE(Angebot_Vorbereiten(0, 0));
    Angebot_Vertragsjahre = 2;
    Init_Angebot(arbeit);
    EXPECT_NE(Angebot_Puffer, nullptr) << "the set-up makes the panel buffer";
    for (int h : Angebot_Hover) EXPECT_EQ(h, -1);
    Copy_String("Angebot", "");
    // the length's place on the screen, painted over as a mark
    const auto Markieren = [] { Fill_Rect(&Screen_Bild, 400, 204, 50, 12, 0x1234); };
    const auto Markiert = [] { return Screen(425, 210) == 0x1234; };

    Markieren();
    Regler_Wert = 2;
    Callback_Angebot_Vertragsdauer();
    EXPECT_EQ(Angebot_Vertragsjahre, 3);
    EXPECT_FALSE(Markiert()) << "a new length is drawn";
    Markieren();
    Callback_Angebot_Vertragsdauer();
    EXPECT_TRUE(Markiert()) << "the same length again redraws nothing";
    Regler_Wert = 4;
    Callback_Angebot_Vertragsdauer();
    EXPECT_EQ(Angebot_Vertragsjahre, 5);
    EXPECT_FALSE(Markiert());

    Regler_Wert = 7;
    Callback_Angebot_Regler();
    EXPECT_EQ(Angebot_Liste_Position, 7) << "the list slider only records";
    Regler_Wert = -1;
    DeInit_Angebot();
    EXPECT_EQ(Angebot_Puffer, nullptr) << "what the set-up made it frees";
    EXPECT_STREQ(Fusszeile_Links, "links");
    EXPECT_STREQ(Fusszeile_Rechts, "rechts");
}

}  // namespace
