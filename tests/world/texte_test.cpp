/*
 * Checks the game's text table from two sides. One group builds tables in memory, turns them into
 * file bytes with Write_Texte, damages some of them and hands them to Parse_Texte. The other
 * copies a generated textd.blk into a temporary game directory, loads it with Load_Texte and
 * compares the texts with hand-kept lists of used numbers, printf conversions and length limits.
 * Results are read back through Get_Text, by text number, or Get_Text_Eintrag, by entry. The
 * loaded table is global, so both fixtures reset state after a test, and the lone test without a
 * fixture sets up and resets its own paths.
 */
#include "world/texte.h"

#include "platform/dos/dos.h"
#include "support/verzeichnis.h"
#include "system/pfade.h"
#include "system/start.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"

namespace {

// An empty text still takes one byte in the block, its NUL, so even this table has a block of
// TEXTE_ANZAHL bytes.
std::vector<std::string> Leere_Texte() { return std::vector<std::string>(TEXTE_ANZAHL); }

std::vector<uint8_t> Texte_Datei(const std::vector<std::string>& texte)
{
    std::vector<uint8_t> out;
    // EXPECT rather than ASSERT, because gtest's fatal macros need a function returning void.
    // After a refused write the caller gets an empty vector.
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
    // Entry = text number + 156: entry 0 is text -156, entry 156 is text 0 and the last entry,
    // 1381, is text 1225. The chosen entries cover both ends and the step from negative to
    // non-negative numbers.
    t[0] = "erster Eintrag";
    t[155] = "Text -1";
    t[156] = "Text 0";
    t[156 + 1024] = "Volles Haus: %ld DM";
    t[TEXTE_ANZAHL - 1] = "letzter";
    const std::vector<uint8_t> d = Texte_Datei(t);

    // Fatal on a mismatch, since the header bytes are indexed right below.
    ASSERT_EQ(d.size(), static_cast<size_t>(TEXTD_KOPF + Texte_Blockgroesse(t)));
    EXPECT_EQ(d[0], 0xAA);
    // The block size sits in bytes 1 and 2, low byte first, and does not count the header.
    EXPECT_EQ(d[1] | d[2] << 8, Texte_Blockgroesse(t));

    ASSERT_EQ(Parse_Texte(d), Texte_Status::OK);
    EXPECT_STREQ(Get_Text(-156), "erster Eintrag");
    EXPECT_STREQ(Get_Text(-1), "Text -1");
    EXPECT_STREQ(Get_Text(0), "Text 0");
    EXPECT_STREQ(Get_Text(1024), "Volles Haus: %ld DM");
    EXPECT_STREQ(Get_Text(1225), "letzter");
    EXPECT_STREQ(Get_Text_Eintrag(0), "erster Eintrag");
    EXPECT_STREQ(Texte[156 + 1024], "Volles Haus: %ld DM");
    // Entry 656 was never filled, so a valid number without a text reads as an empty string, just
    // like the numbers outside the table below.
    EXPECT_STREQ(Get_Text(500), "");
    for (int n : {-157, 1226, -100000, 100000}) EXPECT_STREQ(Get_Text(n), "") << n;
    for (int e : {-1, TEXTE_ANZAHL}) EXPECT_STREQ(Get_Text_Eintrag(e), "") << e;
}

TEST_F(Texte_Test, WriterKeepsCodePageBytesAndTheFourKeptBytes)
{
    std::vector<std::string> t = Leere_Texte();
    // A hex escape takes in every hex digit that follows, so the "c" after \x81 must be written as
    // \x63. The "r" and "n" after the other \x81 are no hex digits and can stand as they are.
    t[10] = "R\x81\x63kschlag f\x81r M\x81nchen \xE1";  // Rückschlag für München ß
    std::vector<uint8_t> d = Texte_Datei(t);
    // Bytes 3 to 6 of the header are free for any value: Parse_Texte accepts them and keeps them
    // in Texte_Kennung, so byte 3 (0x13) comes back at index 0 and byte 6 (0x16) at index 3.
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
    // With 1,382 entries, one text of 32,767 - 1,382 = 31,385 characters plus one NUL per entry
    // fills the block to exactly 32,767 bytes.
    t[0] = std::string(TEXTD_MAX_GROESSE - TEXTE_ANZAHL, 'x');
    EXPECT_TRUE(Write_Texte(t, out));
    EXPECT_EQ(out.size(), static_cast<size_t>(TEXTD_KOPF + TEXTD_MAX_GROESSE));
    ASSERT_EQ(Parse_Texte(out), Texte_Status::OK);
    EXPECT_EQ(std::string(Get_Text_Eintrag(0)).size(), static_cast<size_t>(TEXTD_MAX_GROESSE - TEXTE_ANZAHL));

    // The successful write replaced the vector, so the marker bytes are put back before the
    // refusals that must leave them untouched.
    out = {1, 2, 3};
    t[0] += 'x';
    EXPECT_FALSE(Write_Texte(t, out));
    t = Leere_Texte();
    // The explicit length of 5 keeps the inner NUL in the string. In the file that NUL would end
    // the text early and shift every later entry by one.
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
    // Each text names its own entry, so a shifted table shows at once. The block comes to 10 * 3 +
    // 90 * 4 + 900 * 5 + 382 * 6 = 7,182 bytes.
    for (int i = 0; i < TEXTE_ANZAHL; i++) t[i] = "T" + std::to_string(i);
    const std::vector<uint8_t> gut = Texte_Datei(t);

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
    // Setting the top bit of the high size byte makes the signed 16-bit size negative.
    negativ[2] = 0x80;
    // The header still promises the full block. Half the file ends well before entry 1000, which
    // starts at byte 4,890 of the block, so entry 0 survives and entry 1000 does not.
    std::vector<uint8_t> kurz(gut.begin(), gut.begin() + gut.size() / 2);
    // The block ends in the middle of the last text, before its NUL.
    std::vector<uint8_t> offen(gut.begin(), gut.end() - 2);
    // The size is lowered to match the cut, from 7,182 to 7,180 (0x1C0C, stored as 0C 1C), so the
    // missing NUL is the only damage. The two bytes lost are the NUL and the last digit, which
    // turns "T1381" into "T138".
    offen[1] = static_cast<uint8_t>((offen.size() - TEXTD_KOPF) & 0xFF);
    offen[2] = static_cast<uint8_t>((offen.size() - TEXTD_KOPF) >> 8);
    // A size that stops after 1,000 texts.
    std::vector<uint8_t> wenige = gut;
    // Entries 0 to 999 with their NULs take 4,890 bytes (0x131A), so entry 1000 is the first one
    // outside the block.
    size_t s = 0;
    for (int i = 0; i < 1000; i++) s += t[i].size() + 1;
    wenige[1] = static_cast<uint8_t>(s & 0xFF);
    wenige[2] = static_cast<uint8_t>(s >> 8);
    std::vector<uint8_t> mehr = gut;  // bytes after the block are not texts
    mehr.insert(mehr.end(), {'x', 'y', 0});
    // a file of the right size overwritten with zeros, or with other bytes,
    // is damaged, not old
    const std::vector<uint8_t> nullen(gut.size(), 0);
    const std::vector<uint8_t> fremd(gut.size(), 'X');

    const Fall faelle[] = {
        {"empty file", {}, Texte_Status::KAPUTT, "", "", ""},
        {"old version", alt, Texte_Status::ALT, "", "", ""},
        {"zero-filled file", nullen, Texte_Status::KAPUTT, "", "", ""},
        {"file of other bytes", fremd, Texte_Status::KAPUTT, "", "", ""},
        {"header cut short", {0xAA, 0x10}, Texte_Status::KAPUTT, "", "", ""},
        {"negative size", negativ, Texte_Status::KAPUTT, "", "", ""},
        {"file shorter than its size", kurz, Texte_Status::KAPUTT, "T0", "", ""},
        {"last text cut before its NUL", offen, Texte_Status::KAPUTT, "T0", "T1000", "T138"},
        {"size covers 1,000 texts", wenige, Texte_Status::KAPUTT, "T0", "", ""},
        {"bytes behind the block", mehr, Texte_Status::OK, "T0", "T1000", "T1381"},
    };
    // The cases run on the same global table without a reset between them. The case with 1,000
    // texts follows one that filled entry 1000, so it also shows that parsing clears what an
    // earlier file left.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Parse_Texte(f.daten), f.status);
        EXPECT_STREQ(Get_Text_Eintrag(0), f.eintrag_0);
        EXPECT_STREQ(Get_Text_Eintrag(1000), f.eintrag_1000);
        EXPECT_STREQ(Get_Text_Eintrag(TEXTE_ANZAHL - 1), f.letzter);
    }
}

}  // namespace

// ---- The built table of the default data set ----

namespace {

// The text numbers the game uses; every other entry is an empty text.
struct Bereich {
    int von, bis;
};
// Both ends of a range count as used. A number in a gap, such as 18 between {8, 17} and {19, 19},
// must be empty in the built table, so a text added there needs its range added here.
const Bereich BENUTZT[] = {
    {-156, -154}, {-150, -145}, {-129, -115}, {-113, -113}, {-111, -109}, {-96, -94}, {-82, -81}, {-68, -68},
    {-63, -62},   {-32, -24},   {-8, -7},     {4, 4},       {8, 17},      {19, 19},   {41, 41},   {47, 49},
    {78, 81},     {96, 108},    {110, 119},   {142, 161},   {166, 203},   {215, 222}, {247, 258}, {270, 277},
    {290, 293},   {297, 312},   {314, 323},   {326, 351},   {379, 389},   {398, 410}, {412, 421}, {423, 437},
    {445, 459},   {467, 467},   {469, 480},   {504, 523},   {525, 531},   {533, 593}, {595, 597}, {601, 646},
    {649, 649},   {653, 653},   {656, 659},   {664, 665},   {674, 689},   {691, 692}, {695, 697}, {704, 704},
    {707, 710},   {712, 727},   {730, 730},   {734, 738},   {742, 742},   {745, 748}, {754, 754}, {757, 757},
    {762, 765},   {769, 770},   {772, 781},   {783, 786},   {793, 793},   {799, 799}, {801, 801}, {808, 814},
    {818, 823},   {827, 833},   {835, 843},   {845, 851},   {855, 859},   {861, 865}, {868, 915}, {918, 932},
    {934, 934},   {936, 939},   {945, 945},   {947, 947},   {962, 965},   {967, 1014}, {1018, 1022},
    {1024, 1027}, {1030, 1032}, {1035, 1039}, {1042, 1049}, {1053, 1059}, {1061, 1065}, {1068, 1070},
    {1073, 1073}, {1075, 1075}, {1077, 1081}, {1088, 1088}, {1092, 1093}, {1102, 1102}, {1114, 1115},
    {1120, 1120}, {1125, 1127}, {1129, 1140}, {1145, 1148}, {1150, 1167}, {1177, 1181}, {1183, 1196},
    {1198, 1199}, {1210, 1216}, {1218, 1224},
};

bool Benutzt(int n)
{
    for (const Bereich& b : BENUTZT)
        if (n >= b.von && n <= b.bis) return true;
    return false;
}

// The texts the code formats with printf, and the conversions it passes.
struct Format {
    int nummer;
    const char* umwandlungen;
};
// The strings hold conversion letters in order, with length modifiers, as Umwandlungen returns
// them: "%d" gives "d", "%ld" would give "ld".
const Format FORMATE[] = {
    {665, "d"},   // insurance payment: the amount
    {688, "d"},   // shoot-out: the kick number
    {689, "d"},   // shoot-out: the length of the series
    {1001, "d"},  // the live minute
    {1020, "d"},  // the shot distance
    {1025, "d"},  // full-house income: the amount
};

// The conversions of a printf format, "%%" skipped; "?" marks a broken one.
std::string Umwandlungen(const std::string& t)
{
    std::string out;
    for (size_t i = 0; i < t.size(); i++) {
        if (t[i] != '%') continue;
        if (i + 1 < t.size() && t[i + 1] == '%') {
            i++;
            continue;
        }
        // Flags, width and precision are skipped, while l and h are kept because they change the
        // argument type. "%5ld" yields "ld"; a text ending in "50%" yields "?".
        size_t j = i + 1;
        while (j < t.size() && std::string("-+ #0123456789.").find(t[j]) != std::string::npos) j++;
        while (j < t.size() && (t[j] == 'l' || t[j] == 'h')) out += t[j++];
        out += j < t.size() ? t[j] : '?';
        // The scan goes on behind the conversion letter, so several conversions in one text are
        // joined in their order.
        i = j;
    }
    return out;
}

// The generated game directory's table, loaded the way the game loads it: from
// the text directory of a game directory through the directory table.
class Gebaute_Texte : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what earlier tests left in the globals before the paths are set up again.
        Alles_Zuruecksetzen();
        std::ifstream f(std::string(ELF_GAMEDIR) + "/text/textd.blk", std::ios::binary);
        // A file that could not be opened reads as no bytes, which the next check reports.
        datei.assign(std::istreambuf_iterator<char>(f), {});
        ASSERT_FALSE(datei.empty()) << "textd.blk was not generated";
        spiel.schreibe("elfm.cfg", "3");
        spiel.schreibe("text/textd.blk", std::string(datei.begin(), datei.end()));
        ASSERT_TRUE(Dos_Open(spiel.pfad().c_str()));
        // The order matters: the game directory is opened first, its current directory is stored
        // as the start directory, and only then are the paths set up that Load_Texte depends on. A
        // failed ASSERT here keeps the test body from running.
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
        ASSERT_EQ(Load_Texte(), Texte_Status::OK);
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }
    static std::string T(int n) { return Get_Text(n); }

    std::vector<uint8_t> datei;
    Temp_Verzeichnis spiel;
};

}  // namespace

TEST_F(Gebaute_Texte, FitsTheFileAndHoldsEveryUsedText)
{
    const int groesse = datei[1] | datei[2] << 8;
    EXPECT_LE(groesse, TEXTD_MAX_GROESSE);
    // Stricter than the parser, which accepts bytes behind the block: the generated file must end
    // exactly with it.
    EXPECT_EQ(datei.size(), static_cast<size_t>(TEXTD_KOPF + groesse));
    for (int n = TEXT_ERSTER; n <= TEXT_LETZTER; n++) {
        if (Benutzt(n)) {
            EXPECT_FALSE(T(n).empty()) << "text " << n << " is used but empty";
        } else {
            EXPECT_EQ(T(n), "") << "text " << n << " is used nowhere";
        }
    }
}

TEST_F(Gebaute_Texte, FormatTextsCarryExactlyTheArgumentsTheCodePasses)
{
    for (const Format& f : FORMATE) EXPECT_EQ(Umwandlungen(T(f.nummer)), f.umwandlungen) << "text " << f.nummer;
    // Any other '%' would be a conversion without an argument where a text is
    // formatted, and a gap mark where it is drawn.
    for (int n = TEXT_ERSTER; n <= TEXT_LETZTER; n++) {
        // Even "%%" is refused in a text outside FORMATE.
        bool format = false;
        for (const Format& f : FORMATE) format |= f.nummer == n;
        if (!format) {
            EXPECT_EQ(T(n).find('%'), std::string::npos) << "text " << n << ": " << T(n);
        }
    }
}

TEST_F(Gebaute_Texte, ScreenTextsAreCodePage437WithoutControlBytes)
{
    // 0x84 is the a-umlaut and 0xE1 the sharp s in code page 437. The "b" and "a" after \xE1 are
    // hex digits and so are written as escapes too.
    EXPECT_EQ(T(249), "M\x84rz");
    EXPECT_EQ(T(1138), "Fu\xE1\x62\x61lltoto");
    EXPECT_EQ(T(563), "Doppelter Beinbruch");
    // A control byte would end a news headline (0x01) or break the layout;
    // only a requester's line break is allowed.
    for (int n = TEXT_ERSTER; n <= TEXT_LETZTER; n++)
        for (unsigned char c : T(n)) EXPECT_TRUE(c >= 0x20 || c == '\r') << "text " << n;
}

// Texts the code edits in place or cuts to a length.
TEST_F(Gebaute_Texte, TextsKeepTheShapeTheirUsersRelyOn)
{
    EXPECT_GE(T(605).size(), 19u) << "the error report writes the code into characters 14-18";
    // at() throws on a text that is too short, so the test fails instead of reading past its end.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(T(418).at(16)))) << "group digit of the draws";
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(T(421).at(25)))) << "group digit of the draws";
    EXPECT_GE(T(4).size(), 3u) << "the result mark's third character becomes V or E";
    EXPECT_EQ(T(998).size(), 7u) << "the stadium name goes on seven characters after each ':'";
    for (int n = 610; n <= 628; n++)
        EXPECT_EQ(T(n)[0] == '!', n == 610 || n == 620) << "a label starting with '!' hides its row: " << n;
}

TEST_F(Gebaute_Texte, TextsFitTheirPlaces)
{
    // Both ends of a range are included, and a limit leaves out the NUL: 35 characters fill 36
    // bytes. One character is one byte here, so the month in text 249, with its umlaut, just fits
    // its four cells.
    struct Platz {
        const char* wo;
        int von, bis;
        size_t laenge;  // characters at most
    } plaetze[] = {
        {"requester buttons", 327, 340, 12},
        {"nomination button", -25, -24, 12},
        {"competition buttons", 445, 459, 13},
        {"calculator titles (20 cells of 7 pixels)", 525, 531, 20},
        {"calculator title", 734, 734, 20},
        {"calculator title", 747, 747, 20},
        {"calculator titles", 772, 773, 20},
        {"calculator title", 799, 799, 20},
        {"calculator title", 812, 812, 20},
        {"calculator title", 962, 962, 20},
        {"calculator title", 1140, 1140, 20},
        {"calculator titles", 1195, 1196, 20},
        {"calculator titles", -8, -7, 20},
        {"calculator display", 1102, 1102, 12},
        {"requester title", 649, 649, 31},
        {"position column", 473, 476, 3},
        {"shares page's name column (14 cells of 6 pixels)", 166, 177, 14},
        {"months of the desk's date sheet (four cells)", 247, 258, 4},
        {"indoor tournament name, saved in 36 bytes", 434, 434, 35},
        {"indoor tournament name", 1027, 1027, 35},
        {"indoor tournament name", 1042, 1042, 35},
        {"headlines", 737, 738, 70},
        {"headline", 742, 742, 70},
        {"headline", 785, 785, 70},
        {"headline", 1014, 1014, 70},
        {"headline", 1026, 1026, 70},
        {"headline", 1138, 1138, 70},
    };
    for (const Platz& p : plaetze)
        for (int n = p.von; n <= p.bis; n++) EXPECT_LE(T(n).size(), p.laenge) << p.wo << ": text " << n;
}

TEST(Texte_Laden, MissingFileLeavesAnEmptyTable)
{
    Temp_Verzeichnis spiel;
    spiel.schreibe("elfm.cfg", "3");
    Pfade_Reset();
    ASSERT_TRUE(Dos_Open(spiel.pfad().c_str()));
    Get_Dir(Start_Verzeichnis);
    ASSERT_EQ(Init_Pfade(-1), 1);
    EXPECT_EQ(Load_Texte(), Texte_Status::FEHLT);
    // Text 406 is in a used range, so it would be filled if a table had been loaded.
    EXPECT_STREQ(Get_Text(406), "");
    // Resets by hand, as no fixture does it, while the temporary directory object still exists.
    Dos_Reset();
    Pfade_Reset();
}
