// The desktop design file loader and the built-in design, and the office shown
// by the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "screens/office/desktop.h"
#include "support/spiel_ordner.h"
#include "support/verzeichnis.h"
#include "system/bytes.h"

namespace {

int32_t Feld(const uint8_t* tabelle, int widget, int offset)
{
    return static_cast<int32_t>(Lese_U32(tabelle + widget * DESKTOP_WIDGET_SATZ + offset));
}

class Design_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.schreibe("elfm.cfg", "3");
        Spiel_Ordner_Oeffnen(dir.pfad());
        Start_Flags.PROTOKOLL = 1;
        Protokoll_Anlegen();
        std::memset(Desktop_Widget, 0xEE, DESKTOP_WIDGET_BYTES);
    }
    void TearDown() override { Spiel_Ordner_Schliessen(); }
    std::string Protokoll_Text() const { return dir.lese("protokol.txt"); }
    Temp_Verzeichnis dir;
};

// A design file is taken byte for byte as far as it reaches; whatever it says,
// the club-image gauge keeps its size; the trace tells whether it opened.
TEST_F(Design_Test, TheFileIsTakenAsFarAsItReachesAndTheGaugeKeepsItsSize)
{
    struct Fall {
        const char* name;
        int laenge;  // bytes in the file; -1: no file
        const char* spur;
    };
    const Fall faelle[] = {
        {"whole", 400, "design geladen"},
        {"longer", 450, "design geladen"},
        {"short", 100, "design geladen"},
        {"missing", -1, "TEST.HPT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::memset(Desktop_Widget, 0xEE, DESKTOP_WIDGET_BYTES);
        std::string inhalt;
        for (int i = 0; i < f.laenge; i++) inhalt.push_back(static_cast<char>(i % 251));
        std::remove(dir.datei("save/test.hpt").c_str());
        if (f.laenge >= 0) dir.schreibe("save/test.hpt", inhalt);
        Protokoll_Anlegen();

        Load_Design(Make_Path("test.hpt", DIR_SAVE));

        const int gelesen = f.laenge < 0 ? 0 : std::min(f.laenge, DESKTOP_WIDGET_BYTES);
        const int gauge = DESKTOP_IMAGE_WIDGET * DESKTOP_WIDGET_SATZ;
        for (int i = 0; i < DESKTOP_WIDGET_BYTES; i++) {
            if (i >= gauge + 8 && i < gauge + 16) continue;
            const uint8_t soll = i < gelesen ? static_cast<uint8_t>(i % 251) : 0xEE;
            ASSERT_EQ(Desktop_Widget[i], soll) << "byte " << i;
        }
        EXPECT_EQ(Feld(Desktop_Widget, DESKTOP_IMAGE_WIDGET, 8), 72);
        EXPECT_EQ(Feld(Desktop_Widget, DESKTOP_IMAGE_WIDGET, 12), 25);
        std::string spur = Protokoll_Text();
        for (char& c : spur) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string soll = f.spur;
        for (char& c : soll) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_NE(spur.find(soll), std::string::npos) << Protokoll_Text();
    }
}

// The built-in design, as the generated game directory carries it in
// "save\test.hpt": 14 widgets and the ticker switch, records 15..19 empty.
TEST(Desktop_Standard, TheBuiltInDesignIsTheGeneratedDesignFile)
{
    uint8_t t[DESKTOP_WIDGET_BYTES];
    Desktop_Standard(t);
    struct Zeile {
        int widget, x, y, br, ho, sichtbar, ebene, rahmen;
    };
    const Zeile zeilen[] = {
        {0, 440, 40, 100, 100, 1, 0, 1},
        {1, 446, 140, -1, -1, 1, 1, 0},
        {7, 220, 172, 356, 50, 1, 7, 1},
        {13, 218, 226, 72, 25, 1, 12, 1},
        {14, 218, 226, 356, 50, 1, 12, 1},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.widget);
        EXPECT_EQ(Feld(t, z.widget, 0), z.x);
        EXPECT_EQ(Feld(t, z.widget, 4), z.y);
        EXPECT_EQ(Feld(t, z.widget, 8), z.br);
        EXPECT_EQ(Feld(t, z.widget, 12), z.ho);
        const uint8_t* s = t + z.widget * DESKTOP_WIDGET_SATZ;
        EXPECT_EQ(s[16], z.sichtbar);
        EXPECT_EQ(static_cast<int8_t>(s[17]), z.ebene);
        EXPECT_EQ(s[19], z.rahmen);
    }
    for (int i = 15 * DESKTOP_WIDGET_SATZ; i < DESKTOP_WIDGET_BYTES; i++) EXPECT_EQ(t[i], 0) << i;

    std::ifstream ein(std::string(ELF_GAMEDIR) + "/save/test.hpt", std::ios::binary);
    const std::string datei((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    ASSERT_EQ(datei.size(), static_cast<size_t>(DESKTOP_WIDGET_BYTES));
    EXPECT_EQ(std::memcmp(datei.data(), t, DESKTOP_WIDGET_BYTES), 0);
}

}  // namespace
