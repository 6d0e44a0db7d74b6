#include "world/texte.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Leere_Texte() { return std::vector<std::string>(TEXTE_ANZAHL); }

std::vector<uint8_t> Datei(const std::vector<std::string>& texte)
{
    std::vector<uint8_t> out;
    EXPECT_TRUE(Write_Texte(texte, out));
    return out;
}

class Texte_Test : public ::testing::Test {
protected:
    void TearDown() override { Reset_Texte(); }
};

TEST_F(Texte_Test, WrittenTableReadsBackByTextAndEntryNumber)
{
    std::vector<std::string> t = Leere_Texte();
    t[0] = "erster Eintrag";
    t[155] = "Text -1";
    t[156] = "Text 0";
    t[156 + 1024] = "Volles Haus: %ld DM";
    t[TEXTE_ANZAHL - 1] = "letzter";
    const std::vector<uint8_t> d = Datei(t);

    ASSERT_EQ(d.size(), static_cast<size_t>(TEXTD_KOPF + Texte_Blockgroesse(t)));
    EXPECT_EQ(d[0], 0xAA);
    EXPECT_EQ(d[1] | d[2] << 8, Texte_Blockgroesse(t));

    ASSERT_EQ(Parse_Texte(d), Texte_Status::OK);
    EXPECT_STREQ(Get_Text(-156), "erster Eintrag");
    EXPECT_STREQ(Get_Text(-1), "Text -1");
    EXPECT_STREQ(Get_Text(0), "Text 0");
    EXPECT_STREQ(Get_Text(1024), "Volles Haus: %ld DM");
    EXPECT_STREQ(Get_Text(1225), "letzter");
    EXPECT_STREQ(Get_Text_Eintrag(0), "erster Eintrag");
    EXPECT_STREQ(Texte[156 + 1024], "Volles Haus: %ld DM");
    EXPECT_STREQ(Get_Text(500), "");
    for (int n : {-157, 1226, -100000, 100000}) EXPECT_STREQ(Get_Text(n), "") << n;
    for (int e : {-1, TEXTE_ANZAHL}) EXPECT_STREQ(Get_Text_Eintrag(e), "") << e;
}

TEST_F(Texte_Test, WriterKeepsCodePageBytesAndTheFourKeptBytes)
{
    std::vector<std::string> t = Leere_Texte();
    t[10] = "R\x81\x63kschlag f\x81r M\x81nchen \xE1";  // Rückschlag für München ß
    std::vector<uint8_t> d = Datei(t);
    for (int i = 3; i < 7; i++) d[i] = static_cast<uint8_t>(0x10 + i);
    ASSERT_EQ(Parse_Texte(d), Texte_Status::OK);
    EXPECT_STREQ(Get_Text_Eintrag(10), "R\x81\x63kschlag f\x81r M\x81nchen \xE1");
    EXPECT_EQ(Texte_Kennung[0], 0x13);
    EXPECT_EQ(Texte_Kennung[3], 0x16);
}

TEST_F(Texte_Test, WriterRefusesWhatTheFileCannotHold)
{
    std::vector<uint8_t> out = {1, 2, 3};
    // The size is signed 16-bit: 32,767 bytes fit, one more does not.
    std::vector<std::string> t = Leere_Texte();
    t[0] = std::string(TEXTD_MAX_GROESSE - TEXTE_ANZAHL, 'x');
    EXPECT_TRUE(Write_Texte(t, out));
    EXPECT_EQ(out.size(), static_cast<size_t>(TEXTD_KOPF + TEXTD_MAX_GROESSE));
    ASSERT_EQ(Parse_Texte(out), Texte_Status::OK);
    EXPECT_EQ(std::string(Get_Text_Eintrag(0)).size(), static_cast<size_t>(TEXTD_MAX_GROESSE - TEXTE_ANZAHL));

    out = {1, 2, 3};
    t[0] += 'x';
    EXPECT_FALSE(Write_Texte(t, out));
    t = Leere_Texte();
    t[7] = std::string("ab\0cd", 5);
    EXPECT_FALSE(Write_Texte(t, out));
    EXPECT_FALSE(Write_Texte(std::vector<std::string>(TEXTE_ANZAHL - 1), out));
    EXPECT_FALSE(Write_Texte(std::vector<std::string>(TEXTE_ANZAHL + 1), out));
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3})) << "a refused write leaves the output alone";
}

// Damaged files never read outside their bytes; what is there is kept and the
// rest of the table reads as empty texts.
TEST_F(Texte_Test, DamagedFilesAreBoundedAndReported)
{
    std::vector<std::string> t = Leere_Texte();
    for (int i = 0; i < TEXTE_ANZAHL; i++) t[i] = "T" + std::to_string(i);
    const std::vector<uint8_t> gut = Datei(t);

    struct Fall {
        const char* name;
        std::vector<uint8_t> daten;
        Texte_Status status;
        const char* eintrag_0;     // expected entry 0 afterwards
        const char* eintrag_1000;  // expected entry 1000
        const char* letzter;       // expected entry 1381
    };
    std::vector<uint8_t> alt = gut;
    alt[0] = 0xAB;
    std::vector<uint8_t> negativ = gut;
    negativ[2] = 0x80;
    std::vector<uint8_t> kurz(gut.begin(), gut.begin() + gut.size() / 2);
    // The block ends in the middle of the last text, before its NUL.
    std::vector<uint8_t> offen(gut.begin(), gut.end() - 2);
    offen[1] = static_cast<uint8_t>((offen.size() - TEXTD_KOPF) & 0xFF);
    offen[2] = static_cast<uint8_t>((offen.size() - TEXTD_KOPF) >> 8);
    // A size that stops after 1,000 texts.
    std::vector<uint8_t> wenige = gut;
    size_t s = 0;
    for (int i = 0; i < 1000; i++) s += t[i].size() + 1;
    wenige[1] = static_cast<uint8_t>(s & 0xFF);
    wenige[2] = static_cast<uint8_t>(s >> 8);
    std::vector<uint8_t> mehr = gut;  // bytes after the block are not texts
    mehr.insert(mehr.end(), {'x', 'y', 0});

    const Fall faelle[] = {
        {"empty file", {}, Texte_Status::ALT, "", "", ""},
        {"old version", alt, Texte_Status::ALT, "", "", ""},
        {"header cut short", {0xAA, 0x10}, Texte_Status::KAPUTT, "", "", ""},
        {"negative size", negativ, Texte_Status::KAPUTT, "", "", ""},
        {"file shorter than its size", kurz, Texte_Status::KAPUTT, "T0", "", ""},
        {"last text cut before its NUL", offen, Texte_Status::KAPUTT, "T0", "T1000", "T138"},
        {"size covers 1,000 texts", wenige, Texte_Status::KAPUTT, "T0", "", ""},
        {"bytes behind the block", mehr, Texte_Status::OK, "T0", "T1000", "T1381"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Parse_Texte(f.daten), f.status);
        EXPECT_STREQ(Get_Text_Eintrag(0), f.eintrag_0);
        EXPECT_STREQ(Get_Text_Eintrag(1000), f.eintrag_1000);
        EXPECT_STREQ(Get_Text_Eintrag(TEXTE_ANZAHL - 1), f.letzter);
    }
}

}  // namespace
