// The desktop design file loader and the built-in design, and the office shown
// by the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
// the club-image gauge keeps its size; the trace tells whether it opened. A
// record that puts a widget off the screen refuses the whole file.
TEST_F(Design_Test, TheFileIsTakenAsFarAsItReachesAndTheGaugeKeepsItsSize)
{
    struct Fall {
        const char* name;
        int laenge;        // bytes in the file; -1: no file
        int kaputt_feld;   // byte offset given a value off the screen; -1 none
        int32_t kaputt_wert;
        const char* spur;
    };
    const Fall faelle[] = {
        {"whole", 400, -1, 0, "design geladen"},
        {"longer", 450, -1, 0, "design geladen"},
        {"short", 100, -1, 0, "design geladen"},
        {"missing", -1, -1, 0, "TEST.HPT"},
        {"x far right", 400, 3 * DESKTOP_WIDGET_SATZ, 641, "design beschaedigt"},
        {"y below", 400, 5 * DESKTOP_WIDGET_SATZ + 4, -2, "design beschaedigt"},
        {"width at the end of the range", 400, 19 * DESKTOP_WIDGET_SATZ + 8, INT32_MAX, "design beschaedigt"},
        {"height in a short file", 100, 4 * DESKTOP_WIDGET_SATZ + 12, 481, "design beschaedigt"},
    };
    // the built-in design, every place moved a pixel: unlike the table's
    // start, and on the screen
    uint8_t quelle[DESKTOP_WIDGET_BYTES];
    Desktop_Standard(quelle);
    for (int n = 0; n < DESKTOP_WIDGET_BYTES / DESKTOP_WIDGET_SATZ; n++)
        Schreibe_U32(quelle + n * DESKTOP_WIDGET_SATZ, Lese_U32(quelle + n * DESKTOP_WIDGET_SATZ) + 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::memset(Desktop_Widget, 0xEE, DESKTOP_WIDGET_BYTES);
        std::vector<uint8_t> datei(quelle, quelle + DESKTOP_WIDGET_BYTES);
        if (f.kaputt_feld >= 0) Schreibe_U32(datei.data() + f.kaputt_feld, uint32_t(f.kaputt_wert));
        datei.resize(size_t(std::max(f.laenge, 0)), 7);
        std::remove(dir.datei("save/test.hpt").c_str());
        if (f.laenge >= 0) dir.schreibe("save/test.hpt", std::string(datei.begin(), datei.end()));
        Protokoll_Anlegen();

        const bool genommen = Load_Design(Make_Path("test.hpt", DIR_SAVE));

        EXPECT_EQ(genommen, f.laenge >= 0 && f.kaputt_feld < 0);
        const int gelesen = genommen ? std::min(f.laenge, DESKTOP_WIDGET_BYTES) : 0;
        const int gauge = DESKTOP_IMAGE_WIDGET * DESKTOP_WIDGET_SATZ;
        for (int i = 0; i < DESKTOP_WIDGET_BYTES; i++) {
            if (i >= gauge + 8 && i < gauge + 16) continue;
            const uint8_t soll = i < gelesen ? datei[size_t(i)] : 0xEE;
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
