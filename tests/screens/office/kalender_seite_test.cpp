#include "screens/office/kalender_seite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "business/trainingslager.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "support/druck_faelle.h"
#include "support/maus_test.h"
#include "support/muster_font.h"
#include "support/verzeichnis.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/farben.h"
#include "system/start.h"
#include "gfx/bild.h"
#include "world/buchung.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison_stand.h"

namespace {

constexpr int VEREIN_A = 5, VEREIN_B = 20, HEUTE = 10;
constexpr uint16_t LIGA_TAG = 0x0001;  // the 1. Kernliga plays
constexpr uint16_t SEITE_FARBE = 0x0010;
// Distinct colours for the day kinds (entries 41, 38, 42, 43, 39, 32).
constexpr uint16_t FARBE_41 = 0x4208, FARBE_38 = 0x8000, FARBE_42 = 0x0400, FARBE_43 = 0x0010, FARBE_39 = 0x8400,
                   FARBE_32 = 0x0410;

const uint8_t MONATE[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::vector<uint8_t> Lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// A game directory with its temporary folder, the pattern font, a 16-bit
// screen with the mouse and the day kinds in colours of their own.
class Kalender_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Maus_Test_Start();
        dir.schreibe("elfm.cfg", "3");
        dir.schreibe("tmp/.keep", "");
        font = Muster_Font_Laden(dir);
        ASSERT_NE(font, nullptr);
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
        Set_Font(&Screen_Bild, font, 0, 1);
        seite = Alloc_Bild(640, 480, 16);
        arbeit = Alloc_Bild(640, 480, 16);
        Fill_Rect(seite, 0, 0, 640, 480, SEITE_FARBE);
        Fill_Rect(arbeit, 0, 0, 640, 480, SEITE_FARBE);
        const uint16_t farben[6][2] = {{41, FARBE_41}, {38, FARBE_38}, {42, FARBE_42},
                                       {43, FARBE_43}, {39, FARBE_39}, {32, FARBE_32}};
        for (auto& f : farben) Farb_Tabelle[f[0]] = f[1];
        std::memset(Kalender, 0, sizeof Kalender);
        Manager[0] = Manager_Satz{};
        Manager[4] = Manager_Satz{};
        Manager[0].Verein = VEREIN_A;
        Manager_Aktuell = 0;
        Saison_Basistag = 0;
        Kalender_Cursor = HEUTE;
        Host_Set_Auto_Advance_Us(1000);
    }
    void TearDown() override
    {
        Host_Set_Auto_Advance_Us(0);
        Free_Bild(seite);
        Free_Bild(arbeit);
        Screen_Bild.Schrift = nullptr;
        Free_Font(font);
        Maus_Test_Ende();
        Alles_Zuruecksetzen();
    }
    std::string Tmp(const char* name) const { return dir.pfad() + "/tmp/" + name; }
    void Oeffnen(int modus)
    {
        Set_Buchung_Modus(modus, VEREIN_A, VEREIN_B);
        Make_Buchung_Kalender(arbeit, seite, 1);
        ASSERT_NE(Buchung_Karte, nullptr);
    }
    static void Mitte(int tag, int* x, int* y)
    {
        ASSERT_TRUE(Kalender_Zelle(tag, x, y)) << tag;
        *x += 7;
        *y += 7;
    }
    void Zeigen(int tag)
    {
        int x = 0, y = 0;
        Mitte(tag, &x, &y);
        Maus_Bewegen(x, y);
        Handle_Buchung_Klick(arbeit, seite);
    }
    // The pointer onto the day, a left click there, the calendar polled as its
    // page does until the release is handled.
    void Klick_Auf(int tag)
    {
        Zeigen(tag);
        int x = 0, y = 0;
        Mitte(tag, &x, &y);
        const uint64_t t = Host_Time_Us() + 5000;
        Host_Script_Event(t, Maus_Knopf(1, x, y));
        Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x, y));
        while (Host_Events_Pending() || Get_Maus_Buttons() != 0) Handle_Buchung_Klick(arbeit, seite);
    }
    static uint16_t Pixel(int x, int y) { return Vram16(static_cast<size_t>(y * 640 + x) * 2); }
    // A pixel of the cell's top row, where no digit is drawn.
    uint16_t Zelle(int tag)
    {
        int x = 0, y = 0;
        EXPECT_TRUE(Kalender_Zelle(tag, &x, &y)) << tag;
        return Pixel(x + 1, y + 1);
    }

    Temp_Verzeichnis dir;
    Font* font = nullptr;
    Bild* seite = nullptr;
    Bild* arbeit = nullptr;
};

TEST_F(Kalender_Test, TheFilesHoldTheSeasonsCellsAndTexts)
{
    struct Fall {
        const char* name;
        int wochentag;
        bool schaltjahr;
        Kalender_Koord erster;  // 1 July
    } faelle[] = {
        {"1 July a Sunday", 6, false, {90, 35}},
        {"1 July a Monday, a leap season", 0, true, {0, 35}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        uint8_t l[12];
        std::memcpy(l, MONATE, sizeof l);
        if (f.schaltjahr) l[1] = 29;
        Make_Kalender(l, f.wochentag);
        const std::vector<uint8_t> koord = Lies(Tmp("koord.tmp"));
        ASSERT_EQ(koord.size(), 2992u);
        const int tage = f.schaltjahr ? 366 : 365;
        Byte_Leser r(koord);
        std::vector<Kalender_Koord> t(374);
        for (auto& k : t) {
            k.x = r.i32();
            k.y = r.i32();
        }
        EXPECT_EQ(t[0].x, f.erster.x);
        EXPECT_EQ(t[0].y, f.erster.y);
        EXPECT_GE(t[tage - 1].x, 333) << "30 June in the last column of months";
        EXPECT_GE(t[tage - 1].y, 220 + 35) << "and in the last row";
        for (int i = 0; i < 374; i++) EXPECT_EQ(t[i].x < 0, i >= tage) << i;
        EXPECT_EQ(t[373].y, -1);
        // the record after 28 February: 29 February in February's block, else 1 March in the next row
        const int feb = 31 + 31 + 30 + 31 + 30 + 31 + 31;  // 1 February's record
        EXPECT_EQ(t[feb + 28].y < 220, f.schaltjahr);

        Bild* b = Load_All(Make_Path("kalender.tmp", DIR_TMP), nullptr, 16, 1);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Map->Br, 440);
        EXPECT_EQ(b->Map->Ho, 360);
        // the number 1 of 1 July, red on a Sunday; every July Sunday is red
        int rot = 0, tinte = 0;
        for (int y = t[0].y; y < t[0].y + 14; y++)
            for (int x = t[0].x; x < t[0].x + 14; x++) {
                const uint16_t p = Lese_U16(b->Map->Pixel + (y * 440 + x) * 2);
                rot += p == KALENDER_ROT;
                tinte += p == KALENDER_TINTE;
            }
        EXPECT_EQ(rot > 0, f.wochentag == 6);
        EXPECT_EQ(tinte > 0, f.wochentag != 6);
        Free_Bild(b);
    }
}

TEST_F(Kalender_Test, ACellTableIsReadOnlyFromAWholeFile)
{
    Make_Kalender(MONATE, 0);
    const std::vector<uint8_t> ganz = Lies(Tmp("koord.tmp"));
    struct Fall {
        const char* name;
        size_t laenge;  // bytes left in the file; SIZE_MAX: removed
        bool tabelle;
    } faelle[] = {{"whole", 2992, true}, {"longer", 3100, true}, {"one byte short", 2991, false},
                  {"empty", 0, false},   {"missing", SIZE_MAX, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.laenge == SIZE_MAX) {
            std::remove(Tmp("koord.tmp").c_str());
        } else {
            std::vector<uint8_t> d = ganz;
            d.resize(f.laenge, 0x7F);
            dir.schreibe("tmp/koord.tmp", std::string(d.begin(), d.end()));
        }
        Kalender_Koord* t = Load_Kalender_Koord();
        EXPECT_EQ(t != nullptr, f.tabelle);
        if (t) {
            EXPECT_EQ(t[0].x, 0) << "1 July 1996, a Monday";
            EXPECT_EQ(t[373].x, -1);
            Mem_Free(t);
        }
    }
}

TEST_F(Kalender_Test, ThePanelShowsEveryDayInTheColourOfItsKind)
{
    Kalender[3] = LIGA_TAG;
    Kalender[50] = LIGA_TAG;
    Manager[0].Lagerbuchung[LAGER_BEGINN][0] = 60;
    Manager[0].Lagerbuchung[LAGER_ENDE][0] = 62;
    // a damaged picture file is made anew
    dir.schreibe("tmp/kalender.tmp", "ALLF");
    Oeffnen(BUCHUNG_FREUNDSCHAFT);
    EXPECT_EQ(Lies(Tmp("koord.tmp")).size(), 2992u);
    // 6 July 1996 is a Saturday: day 0 in the sixth column of July's first row
    int x = 0, y = 0;
    ASSERT_TRUE(Kalender_Zelle(0, &x, &y));
    EXPECT_EQ(x, KALENDER_X + 5 * 15);
    EXPECT_EQ(y, KALENDER_Y + 35);
    // mixed over the page at level 11, every kind its own colour
    struct Fall {
        int tag;
        uint8_t art;
    } faelle[] = {{HEUTE, KARTE_HEUTE}, {3, KARTE_WETTBEWERB}, {40, KARTE_FREI}, {49, KARTE_LEER},
                  {61, KARTE_LAGER},    {358, KARTE_FREI}};
    std::vector<uint16_t> farben;
    for (const Fall& f : faelle) {
        EXPECT_EQ(Buchung_Karte[f.tag], f.art) << f.tag;
        farben.push_back(Zelle(f.tag));
    }
    for (size_t i = 0; i < farben.size(); i++)
        for (size_t j = 0; j < farben.size(); j++)
            EXPECT_EQ(farben[i] == farben[j], faelle[i].art == faelle[j].art) << faelle[i].tag << " " << faelle[j].tag;
    EXPECT_EQ(Pixel(KALENDER_X + 106, KALENDER_Y + 50), SEITE_FARBE) << "the page between the months";
    int anders = 0;
    for (int py = KALENDER_Y; py < KALENDER_Y + KALENDER_HO; py++)
        for (int px = KALENDER_X; px < KALENDER_X + KALENDER_BR; px++)
            anders += Pixel(px, py) != Lese_U16(arbeit->Map->Pixel + (py * 640 + px) * 2);
    EXPECT_EQ(anders, 0) << "the panel stays in the work picture";
}

TEST_F(Kalender_Test, AHoveredDayGlowsInItsKindsFullColour)
{
    Oeffnen(BUCHUNG_FREUNDSCHAFT);
    const uint16_t gemischt = Zelle(40);
    Zeigen(40);
    EXPECT_EQ(Zelle(40), FARBE_42) << "a free day";
    Zeigen(41);
    EXPECT_EQ(Zelle(40), gemischt) << "the cell is copied back";
    Maus_Bewegen(20, 20);
    Handle_Buchung_Klick(arbeit, seite);
    EXPECT_NE(Zelle(41), FARBE_42) << "off the calendar nothing glows";
}

TEST_F(Kalender_Test, TheCampRunStopsTheDayBeforeAMatchDay)
{
    Kalender[45] = LIGA_TAG;  // a camp may touch it, but not take it
    Oeffnen(BUCHUNG_LAGER);
    Lager_Ort = 0;
    Lager_Beginn = Lager_Ende = -1;
    Klick_Auf(40);
    ASSERT_EQ(Lager_Beginn, 40);
    Zeigen(48);
    for (int d = 40; d <= 44; d++) EXPECT_EQ(Zelle(d), FARBE_42) << d;
    EXPECT_NE(Zelle(46), FARBE_42) << "behind the match day";
    Auto_Klick = 1;  // the box that answers is clicked away at once
    Klick_Auf(48);
    Auto_Klick = 0;
    EXPECT_EQ(Lager_Ende, 44) << "the run's last free day";
    // back before the first day: the run after it goes out again
    Lager_Beginn = Lager_Ende = -1;
    Buchung_Tag = -1;
}

TEST_F(Kalender_Test, MovingAMatchDrawsARedArrowFromItToTheFreeDay)
{
    Oeffnen(BUCHUNG_FREUNDSCHAFT);  // a map with free days
    const uint32_t leer = Screen_Hash(KALENDER_X, KALENDER_Y, KALENDER_BR, KALENDER_HO);
    int sx = 0, sy = 0, zx = 0, zy = 0;
    Kalender_Zelle(40, &sx, &sy);
    Kalender_Zelle(80, &zx, &zy);
    Maus_Bewegen(zx + 7, zy + 7);
    int klick = 0;
    const int d = Handle_Kalender_Tag(arbeit, BUCHUNG_VERLEGEN, 40, nullptr, 0, Buchung_Karte,
                                      &klick);
    EXPECT_EQ(d, 80);
    EXPECT_EQ(klick, 0);
    EXPECT_EQ(Pixel(sx + 1, sy + 1), FARBE_42) << "the match's day";
    EXPECT_EQ(Pixel(zx + 1, zy + 1), FARBE_43) << "the new day";
    // the line runs between the two centres
    const int mx = (sx + zx) / 2 + 5 + 1, my = (sy + zy) / 2 + 5 + 1;
    EXPECT_EQ(Pixel(mx, my), KALENDER_ROT);
    // leaving the area puts the panel back
    Maus_Bewegen(20, 20);
    Handle_Kalender_Tag(arbeit, BUCHUNG_VERLEGEN, 40, nullptr, 0, Buchung_Karte, &klick);
    EXPECT_EQ(Screen_Hash(KALENDER_X, KALENDER_Y, KALENDER_BR, KALENDER_HO), leer);
}

class Kalender_Druck_Faelle : public Kalender_Test, public testing::WithParamInterface<Druck_Fall> {};

// A day of the friendlies' calendar pressed with the hand going on to the
// next day: the page, reading once a round, books the day pressed, once for
// each press, never the neighbour; a right press books none.
TEST_P(Kalender_Druck_Faelle, ADayPressedCountsOnceForThatDayThoughTheHandWentOn)
{
    const Druck_Fall& f = GetParam();
    Oeffnen(BUCHUNG_FREUNDSCHAFT);
    int x = 0, y = 0, nx = 0, ny = 0;
    Mitte(40, &x, &y);
    Mitte(41, &nx, &ny);
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, x, y, nx, ny);
    std::vector<int> tage;
    while (Host_Time_Us() < ende + 50000) {
        Host_Advance_Us(5000);
        int klick = 0;
        const int d = Handle_Kalender_Tag(arbeit, BUCHUNG_FREUNDSCHAFT, 40, nullptr, 0, Buchung_Karte, &klick);
        if (klick) tage.push_back(d);
    }
    EXPECT_EQ(tage, std::vector<int>(f.knopf == 1 ? size_t(f.druecke) : 0, 40));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Kalender_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST(Pfeil_Richtung, TheSpriteFollowsTheDragsDirection)
{
    struct Fall {
        int x1, y1, x2, y2, pfeil;
    } faelle[] = {
        {0, 0, 10, 0, 4},      // to the right
        {0, 0, 10, -10, 2},    // up right
        {0, 0, 0, -10, 0},     // straight up: dx = 0
        {0, 0, -10, -10, 14},  // up left
        {0, 0, -10, -1, 12},   // left, a little up
        {0, 0, -10, 0, 12},    // to the left
        {0, 0, -10, 1, 12},    // left, a little down
        {0, 0, -10, 10, 10},   // down left
        {0, 0, 0, 10, 8},      // straight down: dx = 0
        {0, 0, 10, 10, 6},     // down right
        {0, 0, -1, -10, 0},    // steeply up left: 12 + 4 = 16 becomes 0
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Get_Pfeil_Richtung(f.x1, f.y1, f.x2, f.y2), f.pfeil)
            << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
}

}  // namespace
