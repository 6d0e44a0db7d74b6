#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <utility>

#include "support/druck_faelle.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "ui/rechner.h"
#include "world/geld.h"
#include "world/manager.h"

namespace {

TEST(Rechner_Vorgaben, SeriesAndLimits)
{
    struct Fall {
        int32_t min, max, p0, m, a, v;
        int32_t werte[RECHNER_VORGABEN];
        bool gueltig[RECHNER_VORGABEN];
        int32_t start;
    } faelle[] = {
        // the automatic series: q = 142,857, u = 100,000
        {0, 1000000, -2, 0, 0, 0,
         {100000, 200000, 300000, 400000, 500000, 600000, 0, 1000000}, {1, 1, 1, 1, 1, 1, 1, 1}, 0},
        // a given series that runs past the maximum
        {0, 5000000, 1000000, 1, 1000000, 0,
         {1000000, 2000000, 3000000, 4000000, 5000000, 0, 0, 5000000}, {1, 1, 1, 1, 1, 0, 1, 1}, 0},
        // bit 30 of the maximum is removed; the initial value is lowered to it
        {10, 0x40000000 | 500, 100, 2, 0, 900, {100, 200, 400, 0, 0, 0, 10, 500}, {1, 1, 1, 0, 0, 0, 1, 1}, 500},
        // a series round the initial value: step 1,000 x ((45,000 / 1,000) / 10) = 4,000
        {0, 99999999, -1, 1000, 0, 45000,
         {33000, 37000, 41000, 45000, 49000, 53000, 0, 99999999}, {1, 1, 1, 1, 1, 1, 1, 1}, 45000},
        // the running value is raised to the minimum
        {250, 1000, 100, 1, 100, 0, {250, 350, 450, 550, 650, 750, 250, 1000}, {1, 1, 1, 1, 1, 1, 1, 1}, 0},
        // maximum and initial value above 99,999,999
        {0, 200000000, 0, 1, 1, 300000000, {0, 1, 2, 3, 4, 5, 0, 99999999}, {1, 1, 1, 1, 1, 1, 1, 1}, 99999999},
    };
    for (const Fall& f : faelle) {
        const Rechner_Vorgaben_Satz s = Rechner_Vorgaben(f.min, f.max, f.p0, f.m, f.a, f.v);
        for (int i = 0; i < RECHNER_VORGABEN; i++) {
            EXPECT_EQ(s.gueltig[i], f.gueltig[i]) << "p0 " << f.p0 << " preset " << i;
            if (f.gueltig[i]) {
                EXPECT_EQ(s.wert[i], f.werte[i]) << "p0 " << f.p0 << " preset " << i;
            }
        }
        EXPECT_EQ(s.start, f.start) << "p0 " << f.p0;
    }
}

class Rechner_Test : public Ui_Spiel {
protected:
    // Screen point of a key.
    static int Tx(int t) { return Rechner_X + Rechner_Taste_Rechteck(t).x + 10; }
    static int Ty(int t) { return Rechner_Y + Rechner_Taste_Rechteck(t).y + 10; }
    // The calculator's title bar (its top 30 rows) as it stands with a title.
    static std::vector<uint16_t> Titelleiste(const char* titel)
    {
        static std::vector<uint16_t> leiste;
        leiste.clear();
        const int zeit = Host_Timer_Add(150000, [](void*) {
            if (!leiste.empty()) return;
            for (int y = 0; y < 30; y++)
                for (int x = 0; x < RECHNER_BR; x++) leiste.push_back(Screen(Rechner_X + x, Rechner_Y + y));
        }, nullptr);
        Ui_Spiel_Klick(20, 20, 2, Host_Time_Us() + 300000);
        Show_Rechner(titel, 0, 1000, 10, 1, 10, 0);
        Host_Timer_Remove(zeit);
        return leiste;
    }
};

constexpr uint8_t ENTER = 13, BACKSPACE = 8;

TEST_F(Rechner_Test, TypedDigitsBackspaceAndEnter)
{
    uint64_t t = Ui_Spiel_Taste(0x08, '7');
    t = Ui_Spiel_Taste(0x05, '4', t);
    t = Ui_Spiel_Taste(0x03, '2', t);
    t = Ui_Spiel_Taste(0x0E, BACKSPACE, t);
    Ui_Spiel_Taste(0x1C, ENTER, t);
    EXPECT_EQ(Show_Rechner("Betrag", 0, 1000000, -2, 0, 0, 0), 74);
}

TEST_F(Rechner_Test, OkBelowTheMinimumShowsTheMinimumFirst)
{
    uint64_t t = Ui_Spiel_Taste(0x06, '5');
    t = Ui_Spiel_Taste(0x1C, ENTER, t);
    Ui_Spiel_Taste(0x1C, ENTER, t + 50000);
    EXPECT_EQ(Show_Rechner("Betrag", 100, 1000, 100, 1, 100, 0), 100);
}

// A run with nobody at the mouse takes what OK gives: the initial value, but
// never less than the minimum.
TEST_F(Rechner_Test, TheAutomaticClickTakesTheInitialValueRaisedToTheMinimum)
{
    const uint8_t vorher = Auto_Klick;
    Auto_Klick = 1;
    EXPECT_EQ(Show_Rechner("Betrag", 0, 1000, 100, 1, 100, 50), 50);
    EXPECT_EQ(Show_Rechner("Betrag", 100, 1000, 100, 1, 100, 0), 100);
    Auto_Klick = vorher;
}

TEST_F(Rechner_Test, KeysPresetsAndTheMaximum)
{
    // "9" four times gives 9,999, lowered to the maximum 5,000; then OK
    uint64_t t = 0;
    for (int i = 0; i < 4; i++) t = Ui_Spiel_Klick(Tx(8), Ty(8), 1, t);
    Ui_Spiel_Klick(Tx(13), Ty(13), 1, t);
    EXPECT_EQ(Show_Rechner("Anzahl", 0, 5000, 1000, 1, 1000, 0), 5000);
    // the preset of the third field, then OK
    const Rechner_Rechteck f = Rechner_Feld_Rechteck(3);
    t = Ui_Spiel_Klick(Rechner_X + f.x + 40, Rechner_Y + f.y + 5);
    Ui_Spiel_Klick(Tx(13), Ty(13), 1, t);
    EXPECT_EQ(Show_Rechner("Anzahl", 0, 5000, 1000, 1, 1000, 0), 3000);
    // "C", "1", "R" back to the initial value 700, OK
    t = Ui_Spiel_Klick(Tx(12), Ty(12));
    t = Ui_Spiel_Klick(Tx(0), Ty(0), 1, t);
    t = Ui_Spiel_Klick(Tx(11), Ty(11), 1, t);
    Ui_Spiel_Klick(Tx(13), Ty(13), 1, t);
    EXPECT_EQ(Show_Rechner("Anzahl", 0, 5000, 1000, 1, 1000, 700), 700);
}

// A quick player moves onto a field and presses in one motion: the pointer's
// move and the press reach the game at the same poll, wherever in the round
// that poll falls, while the hover mark still stands on the field the pointer
// rested on before. The press is the field's it was made on: presets, the
// keypad and the title bar's drag alike.
TEST_F(Rechner_Test, APressArrivingWithThePointerCountsOnTheFieldItWasMadeOn)
{
    const auto Feld = [](int f) {
        const Rechner_Rechteck r = Rechner_Feld_Rechteck(f);
        return std::pair<int, int>{Rechner_X + r.x + 40, Rechner_Y + r.y + 5};
    };
    struct Fall {
        const char* name;
        int ruhe_feld;                  // the preset field the pointer rests on first
        std::pair<int, int> ziel;       // where it arrives and presses
        int32_t erwartet;
    } const faelle[] = {
        {"a preset after another", 2, Feld(4), 4000},
        {"a preset above the one hovered", 5, Feld(1), 1000},
        {"the maximum from a preset", 3, Feld(8), 5000},
        {"a key from a preset", 4, {Tx(6), Ty(6)}, 7},
    };
    for (const Fall& f : faelle)
        for (int verzug = 0; verzug < 12; verzug++) {
            SCOPED_TRACE(std::string(f.name) + " at poll " + std::to_string(verzug));
            const auto [rx, ry] = Feld(f.ruhe_feld);
            const uint64_t t = Host_Time_Us() + 30000;
            Host_Script_Event(t, Maus_Bewegung(rx, ry));
            // long enough for the mark to stand there, then move and press at once
            const uint64_t an = t + 100000 + 1000 * uint64_t(verzug);
            Host_Script_Event(an, Maus_Bewegung(f.ziel.first, f.ziel.second));
            Host_Script_Event(an, Maus_Knopf(1, f.ziel.first, f.ziel.second));
            Host_Script_Event(an + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, f.ziel.first, f.ziel.second));
            Ui_Spiel_Klick(Tx(13), Ty(13), 1, an + MAUS_MIN_DRUCK_US + 100000);
            EXPECT_EQ(Show_Rechner("Anzahl", 0, 5000, 1000, 1, 1000, 0), f.erwartet);
            while (Host_Events_Pending()) Host_Advance_Us(10000);
        }
}

// The press cases on a preset, the hand going on to the next field: the
// preset pressed is the value booked (OK after it), wherever it was let go,
// never the neighbour's; a right press cancels.
class Rechner_Druck_Faelle : public Rechner_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Rechner_Druck_Faelle, APressedPresetBooksWhatItShows)
{
    const Druck_Fall& f = GetParam();
    const auto Feld = [](int n) {
        const Rechner_Rechteck r = Rechner_Feld_Rechteck(n);
        return std::pair<int, int>{Rechner_X + r.x + 40, Rechner_Y + r.y + 5};
    };
    for (const auto& p : {std::pair{2, 3}, std::pair{5, 4}}) {
        const auto [x, y] = Feld(p.first);
        const auto [nx, ny] = Feld(p.second);
        const uint64_t ende = f.skript(Host_Time_Us() + 30000, x, y, nx, ny);
        Ui_Spiel_Klick(Tx(13), Ty(13), 1, ende + 100000);
        const int32_t start = Rechner_Vorgaben(0, 5000, 1000, 1, 1000, 0).start;
        const int32_t erwartet = f.knopf == 2 ? -1 : Druck_Fall_Rechner_Klicks(f) ? 1000 * p.first : start;
        EXPECT_EQ(Show_Rechner("Anzahl", 0, 5000, 1000, 1, 1000, 0), erwartet) << "preset " << p.first;
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Rechner_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// A key pressed and slid off before the release acts as that key, wherever
// the hand lets go: onto another key, a preset, the display or out of the
// window. Each case types one digit, then OK.
TEST_F(Rechner_Test, AKeySlidOffActsAtItsRelease)
{
    const Rechner_Rechteck f = Rechner_Feld_Rechteck(3);
    struct Fall {
        const char* was;
        int nx, ny;
    } const faelle[] = {
        {"onto the key beside", Tx(7), Ty(7)},
        {"onto a preset", Rechner_X + f.x + 40, Rechner_Y + f.y + 5},
        {"onto OK", Tx(13), Ty(13)},
        {"out of the window", 20, 460},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // "7" held, slid off in steps, let go there
        const uint64_t t = Host_Time_Us() + 30000;
        Host_Script_Event(t, Maus_Bewegung(Tx(6), Ty(6)));
        Host_Script_Event(t + 20000, Maus_Knopf(1, Tx(6), Ty(6)));
        for (int s = 1; s <= 4; s++)
            Host_Script_Event(t + 200000 + 20000 * s, Maus_Bewegung(Tx(6) + (c.nx - Tx(6)) * s / 4,
                                                                    Ty(6) + (c.ny - Ty(6)) * s / 4));
        Host_Script_Event(t + 320000, Maus_Knopf(0, c.nx, c.ny));
        Ui_Spiel_Klick(Tx(13), Ty(13), 1, t + 500000);
        EXPECT_EQ(Show_Rechner("Anzahl", 0, 5000, 1000, 1, 1000, 0), 7);
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

// A press beside the calculator, on the page below it (a button there), is
// the calculator's: once it has gone the page's reader does not get it.
TEST_F(Rechner_Test, APressBesideItIsNoClickOfThePageBelowOnceItHasGone)
{
    Maus_Klicks seite;
    seite.Start();
    uint64_t t = Ui_Spiel_Klick(20, 460, 1, Host_Time_Us() + 100000);
    Ui_Spiel_Klick(Tx(13), Ty(13), 1, t + 200000);
    EXPECT_EQ(Show_Rechner("Betrag", 0, 1000, 100, 1, 100, 50), 50);
    Maus_Klick k;
    EXPECT_FALSE(seite.Naechster(&k)) << "the page took the press made at " << k.X << "," << k.Y;
}

TEST_F(Rechner_Test, CancelAndTheRightButtonGiveMinusOne)
{
    Ui_Spiel_Klick(Tx(14), Ty(14));
    EXPECT_EQ(Show_Rechner("Betrag", 0, 1000, 100, 1, 100, 50), -1);
    Ui_Spiel_Klick(20, 20, 2);
    EXPECT_EQ(Show_Rechner("Betrag", 0, 1000, 100, 1, 100, 50), -1);
}

// A fee of millions reads as money does: "3.520.000", its points standing
// apart in cells of their own. A one-pixel mark under the digits merged with
// the foot of a "2" and read "3.520000".
TEST_F(Rechner_Test, TheDisplayPrintsThousandsPointsBetweenTheDigitGroups)
{
    static std::vector<uint16_t> feld;
    feld.clear();
    const int zeit = Host_Timer_Add(150000, [](void*) {
        if (!feld.empty()) return;
        const Rechner_Rechteck r = Rechner_Feld_Rechteck(9);
        for (int y = 0; y < r.h; y++)
            for (int x = 0; x < r.w; x++) feld.push_back(Screen(Rechner_X + r.x + x, Rechner_Y + r.y + y));
    }, nullptr);
    Ui_Spiel_Klick(20, 20, 2, Host_Time_Us() + 300000);
    EXPECT_EQ(Show_Rechner("Abl\x94se", 0, 99999999, 1000000, 1, 1000000, 3520000), -1);
    Host_Timer_Remove(zeit);
    const Rechner_Rechteck r = Rechner_Feld_Rechteck(9);
    ASSERT_EQ(feld.size(), size_t(r.w * r.h));
    const uint16_t grund = feld[size_t(5 * r.w + 1)];
    // each 7-pixel cell from the right: '#' a digit, '.' a point (ink only in
    // its lowest rows), ' ' empty
    std::string zellen;
    for (int k = 1; k <= 11; k++) {
        int oben = r.h, unten = -1;
        for (int y = 0; y < r.h; y++)
            for (int x = r.w - 7 * k; x < r.w - 7 * k + 7; x++)
                if (feld[size_t(y * r.w + x)] != grund) {
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
        zellen.insert(zellen.begin(), unten < 0 ? ' ' : unten - oben < 3 ? '.' : '#');
    }
    EXPECT_EQ(zellen, "  #.###.###");
}

// The balance as the calculator's title: with its thousands points inside the
// title field, and nothing of it right of the field.
TEST_F(Rechner_Test, TheBalanceTitleFitsItsFieldWithThousandsPoints)
{
    struct Fall {
        int32_t stand;
        const char* betrag;  // the title's last cells: '#' ink, '.' a point, ' ' empty
        int schritt;         // the cells' pitch: one pixel closer when the title is long
    } faelle[] = {
        {3731497, "#.###.###  ##", 6},
        {-12345678, "##.###.###  ##", 6},
    };
    const std::vector<uint16_t> leer = Titelleiste("");
    ASSERT_EQ(leer.size(), size_t(30 * RECHNER_BR));
    const Rechner_Rechteck r = Rechner_Feld_Rechteck(0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.stand);
        Manager_Aktuell = 0;
        Manager[0].Kontostand = f.stand;
        std::string titel;
        Get_Kontostand_Text(titel);
        const std::vector<uint16_t> leiste = Titelleiste(titel.c_str());
        ASSERT_EQ(leiste.size(), leer.size());
        int fremd = 0;
        for (int y = r.y; y < r.y + r.h; y++)
            for (int x = r.x + r.w; x < RECHNER_BR; x++) fremd += leiste[size_t(y * RECHNER_BR + x)] != leer[size_t(y * RECHNER_BR + x)];
        EXPECT_EQ(fremd, 0) << "the title runs out of its field: " << titel;
        // nor into the field's last cell, under its bevel
        int bedeckt = 0;
        for (int y = r.y; y < r.y + r.h; y++)
            for (int x = r.x + r.w - 7; x < r.x + r.w; x++) bedeckt += leiste[size_t(y * RECHNER_BR + x)] != leer[size_t(y * RECHNER_BR + x)];
        EXPECT_EQ(bedeckt, 0) << "the title reaches under the field's bevel: " << titel;
        // the cells of the amount, read at the text's pitch
        const int n = int(titel.size());
        const int schritt = f.schritt;
        std::string zellen;
        for (int k = n - int(std::strlen(f.betrag)); k < n; k++) {
            int oben = 99, unten = -1;
            for (int y = r.y; y < r.y + r.h; y++)
                for (int x = r.x + schritt * k; x < r.x + schritt * k + schritt && x < r.x + r.w; x++)
                    if (leiste[size_t(y * RECHNER_BR + x)] != leer[size_t(y * RECHNER_BR + x)])
                        oben = std::min(oben, y), unten = std::max(unten, y);
            zellen += unten < 0 ? ' ' : unten - oben < 3 ? '.' : '#';
        }
        EXPECT_EQ(zellen, f.betrag) << titel;
    }
}

TEST_F(Rechner_Test, TheTitleBarDragsTheWindowExceptInLowMemoryMode)
{
    const int x0 = Rechner_X, y0 = Rechner_Y;
    uint64_t t = Host_Time_Us() + 30000;
    Host_Script_Event(t, Maus_Bewegung(x0 + 50, y0 + 10));
    Host_Script_Event(t + 20000, Maus_Knopf(1, x0 + 50, y0 + 10));
    Host_Script_Event(t + 60000, Maus_Bewegung(x0 + 20, y0 + 60));
    Host_Script_Event(t + 100000, Maus_Knopf(0, x0 + 20, y0 + 60));
    Host_Script_Event(t + 150000, Maus_Knopf(2, 5, 5));
    Host_Script_Event(t + 200000, Maus_Knopf(0, 5, 5));
    EXPECT_EQ(Show_Rechner("Betrag", 0, 1000, 100, 1, 100, 50), -1);
    EXPECT_EQ(Rechner_X, x0 - 30);
    EXPECT_EQ(Rechner_Y, y0 + 50);

    Start_Flags.LOWMEM = 1;
    t = Host_Time_Us() + 30000;
    const int x1 = Rechner_X, y1 = Rechner_Y;
    Host_Script_Event(t, Maus_Bewegung(x1 + 50, y1 + 10));
    Host_Script_Event(t + 20000, Maus_Knopf(1, x1 + 50, y1 + 10));
    Host_Script_Event(t + 60000, Maus_Bewegung(x1 + 20, y1 + 60));
    Host_Script_Event(t + 100000, Maus_Knopf(0, x1 + 20, y1 + 60));
    Host_Script_Event(t + 150000, Maus_Knopf(2, 5, 5));
    Host_Script_Event(t + 200000, Maus_Knopf(0, 5, 5));
    EXPECT_EQ(Show_Rechner("Betrag", 0, 1000, 100, 1, 100, 50), -1);
    EXPECT_EQ(Rechner_X, x1);
    EXPECT_EQ(Rechner_Y, y1);
}

}  // namespace
