/*
 * Checks how text templates are expanded, where % codes stand for names, numbers, nested choices
 * and end marks. One group of tests covers plain expansion from global variables and a match
 * report, another the expansion that also appends speech codes to a script buffer, and the last
 * the info viewer under scripted mouse clicks. The expanders read much of their input from
 * globals, so the fixtures reset these before a test. A speech test sets buffer and mode, calls
 * Start_Sprachskript, then expands its sentences. The segment counter runs on across such starts
 * until a test sets it back.
 */
#include "ui/textvorlage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "app/zuruecksetzen.h"
#include "match/spielzustand.h"
#include "support/knopf_test.h"
#include "support/generierte_welt.h"
#include "world/texte.h"
#include "world/weltdaten.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Puts the globals read by Expand_Textvorlage into a known state, so that a variable, error flag
// or report left by one test cannot change the outcome of the next.
class Textvorlage_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        std::memset(Bericht_Variablen, 0, sizeof Bericht_Variablen);
        std::memset(Auswahl_Variablen, 0, sizeof Auswahl_Variablen);
        Textvorlage_Tiefe = Textvorlage_Fehler = 0;
        Bericht_Spiel = nullptr;
        Spielzustand = Spielzustand_Record{};
    }
    // A test may point Bericht_Spiel at a report on its own stack. That report is gone once the
    // test body returns, so the global pointer must not outlive it.
    void TearDown() override { Bericht_Spiel = nullptr; }

    std::string Text(const char* vorlage)
    {
        char aus[256];
        Expand_Textvorlage(vorlage, aus, sizeof aus);
        return aus;
    }
};

TEST_F(Textvorlage_Test, ChoicesByVariableValue)
{
    // zeitung selects the variable that receives wert: Bericht_Variablen[1] for the codes with z,
    // otherwise Auswahl_Variablen[12]. In the code the first digit counts ones and the second
    // tens, so %xz10 reads variable 1 and %x21 reads variable 12. Values 0 and 1 both give the
    // first alternative.
    struct Fall {
        bool zeitung;
        int wert;
        const char* vorlage;
        const char* ergebnis;
    } faelle[] = {
        {true, 0, "%xz10Platzherren#G\x84ste#x", "Platzherren"},
        {true, 1, "%xz10Platzherren#G\x84ste#x", "Platzherren"},
        {true, 2, "%xz10Platzherren#G\x84ste#x", "G\x84ste"},
        {true, 3, "%xz10Platzherren#G\x84ste#x", ""},           // beyond the alternatives: nothing
        {true, 0x102, "Die %xz10A#B#C#x!", "Die B!"},             // the low byte of the report variable
        {false, 3, "<%x21eins#zwei#drei#x>", "<drei>"},            // variable 2 + 10 = 12
        {false, 2, "%x21a%x31X#Y#xb#c#x.", "c."},                   // a skipped alternative's nested block
        {false, 1, "%x21a%x31X#Y#xb#c#x.", "aXb."},
    };
    for (const Fall& f : faelle) {
        // Both arrays are cleared for each case, because the value of the case before would
        // otherwise still be there when the other array is the one under test.
        std::memset(Bericht_Variablen, 0, sizeof Bericht_Variablen);
        std::memset(Auswahl_Variablen, 0, sizeof Auswahl_Variablen);
        if (f.zeitung)
            Bericht_Variablen[1] = f.wert;
        else
            Auswahl_Variablen[12] = static_cast<uint8_t>(f.wert);
        // Variable 3 + 10 = 13 steers %x31. At 1 it yields X, so the last case gives a, X, b and
        // the full stop, while the case before must jump over the inner # and #x to reach c.
        Auswahl_Variablen[13] = 1;  // the nested choice's variable
        EXPECT_EQ(Text(f.vorlage), f.ergebnis) << f.vorlage << " " << f.wert;
        // The nesting depth must be back at 0 after a call, since it is a global and a leftover
        // level would count against the next template.
        EXPECT_EQ(Textvorlage_Tiefe, 0);
    }
}

TEST_F(Textvorlage_Test, ARandomChoiceWritesOneOfItsWords)
{
    std::set<std::string> gesehen;
    // A single call shows only one word, so 50 results go into a set. The comparison then proves
    // both that each word turns up and that nothing else does, such as an empty text.
    for (int i = 0; i < 50; i++) gesehen.insert(Text("%xz02Verfassung#Spiellaune#x"));
    EXPECT_EQ(gesehen, (std::set<std::string>{"Verfassung", "Spiellaune"}));
}

TEST_F(Textvorlage_Test, AHeadlineContinuesBehindItsEndCode)
{
    const char* vorlage = "Sieg in Serie%eWer stoppt sie?#Rest";
    char aus[64];
    const char* weiter = Expand_Textvorlage(vorlage, aus, sizeof aus);
    EXPECT_STREQ(aus, "Sieg in Serie");
    // The text before the code has 13 characters and %e has two, so the returned pointer is at
    // offset 15, the start of the second part. Passing it back in continues the headline there.
    EXPECT_EQ(weiter, vorlage + 15);
    weiter = Expand_Textvorlage(weiter, aus, sizeof aus);
    EXPECT_STREQ(aus, "Wer stoppt sie?");
    // A # outside a choice ends the text as well, but the pointer stays on it instead of moving
    // past it.
    EXPECT_EQ(*weiter, '#');
}

TEST_F(Textvorlage_Test, ReportFieldsOfTheReportedSide)
{
    Spielbericht b{};
    // With side 1 reported, its own figure comes first in each pair: Tore 1 and 3 print as 3:1,
    // Fuehrung_Tore 1 and 0 as 0:1, Rueckstand_Tore 1 and 3 as 3:1.
    b.Seite = 1;
    b.Tore[0] = 1;
    b.Tore[1] = 3;
    // the away side won 1:3 after 1:0 down: the home side's highest
    // difference is the away side's largest deficit, its lowest the largest lead
    b.Fuehrung_Tore[0] = 1;
    b.Rueckstand_Tore[0] = 1;
    b.Rueckstand_Tore[1] = 3;
    b.Zuschauer = 12345;
    Bericht_Spiel = &b;
    EXPECT_EQ(Text("%y0:%y1 (%y2:%y3, %y4:%y5) vor %y9 Zuschauern%yq."), "3:1 (0:1, 3:1) vor 12.345 Zuschauern.");
    char aus[64];
    const char* v = "Aus%yeDa";
    // Within the report codes, %ye is the end mark. Three letters and three code characters make
    // offset 6, where the remaining text starts.
    EXPECT_EQ(Expand_Textvorlage(v, aus, sizeof aus), v + 6);
    EXPECT_STREQ(aus, "Aus");
    EXPECT_EQ(Text("a%qb%"), "ab") << "unknown codes and a lone % write nothing";
}

TEST_F(Textvorlage_Test, ShotDistanceInMetres)
{
    struct Fall {
        uint8_t zellen;
        int min, max;
        bool fuenfer;
    } faelle[] = {{4, 8, 11, false}, {10, 20, 25, true}, {0, 0, 1, false}};  // never below 0 (no 255 metres from the goal line)
    for (const Fall& f : faelle) {
        Spielzustand.Distanz = f.zellen;
        // The distance has a random part, so the bounds are tested over 30 draws. For 4 cells the
        // result lies between 8 and 11; for 10 cells it must also be a multiple of 5.
        for (int i = 0; i < 30; i++) {
            // std::stoi throws when the text holds no number, so an empty expansion fails the test
            // too.
            int m = std::stoi(Text("%0"));
            EXPECT_GE(m, f.min);
            EXPECT_LE(m, f.max);
            if (f.fuenfer) {
                EXPECT_EQ(m % 5, 0) << m;
            }
        }
    }
}

// n choices nested in each other, each with one alternative.
std::string Verschachtelt(int n)
{
    std::string s = "k";
    // Each round wraps the text so far in one more choice: n = 1 gives %x11(k)#x. The code reads
    // variable 1 + 10 = 11, and the parentheses in the result show how many levels were expanded.
    for (int i = 0; i < n; i++) s = "%x11(" + s + ")#x";
    return s;
}

TEST_F(Textvorlage_Test, SixLevelsNestAndTheSeventhSetsTheErrorFlag)
{
    Auswahl_Variablen[11] = 1;
    // Five nested choices together with the template around them make the six permitted levels. A
    // sixth choice is the seventh level and raises Textvorlage_Fehler.
    EXPECT_EQ(Text(Verschachtelt(5).c_str()), "(((((k)))))");
    EXPECT_EQ(Textvorlage_Fehler, 0);
    // The text itself is not compared here; what counts is the flag, and that the depth returns to
    // 0 even after the limit was hit.
    Text(Verschachtelt(6).c_str());
    EXPECT_EQ(Textvorlage_Fehler, 1);
    EXPECT_EQ(Textvorlage_Tiefe, 0) << "every level was left";
}

TEST_F(Textvorlage_Test, SkippingStopsAfter200Characters)
{
    std::string lang = "12" + std::string(250, 'a') + "#x";
    // The pointer handed over is already behind the two digits of the choice code, and the 200
    // characters are counted from there. The 250 letters put the # out of reach.
    const char* p = lang.c_str() + 2;
    EXPECT_EQ(Skip_Textvorlage_Auswahl(p), p + 200);
    std::string kurz = "12abc#x";
    // In the short text the # is at index 5, and the result is index 6, just behind it, where the
    // next alternative would begin.
    EXPECT_EQ(Skip_Textvorlage_Auswahl(kurz.c_str() + 2), kurz.c_str() + 6);
}

TEST_F(Textvorlage_Test, TheOutputIsNeverWrittenPastItsSize)
{
    char aus[8];
    std::memset(aus, 'Z', sizeof aus);
    Bericht_Variablen[1] = 1;
    // A size of 6 leaves room for five characters and the terminating zero, so the cut falls
    // inside the chosen word. The array is larger than the size passed, which lets the Z at index
    // 6 reveal a write too far.
    Expand_Textvorlage("Die %xz10Platzherren#G\x84ste#x siegen", aus, 6);
    EXPECT_STREQ(aus, "Die P");
    EXPECT_EQ(aus[6], 'Z');
}

// Text modules on the generated world: the names and speech numbers are real.
class Textbaustein_Test : public ::testing::Test {
protected:
    static constexpr int HEIM = 7, GAST = 8, SPIELER = 40;
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        std::memset(Auswahl_Variablen, 0, sizeof Auswahl_Variablen);
        Textvorlage_Tiefe = Textvorlage_Fehler = 0;
        Spielzustand = Spielzustand_Record{};
        Generierte_Welt_Laden();
        Vereins_Sprachnummer[HEIM] = 123;
        Vereins_Sprachnummer[GAST] = 9;
        Spieler_Sprachnummer[SPIELER] = 1234;
        personen.verein[0] = HEIM;
        personen.verein[1] = GAST;
        personen.spieler_c = SPIELER;
        Sprach_Puffer = Sprach_Puffer_Record{};
        Sprach_Puffer.Puffer[0] = skript;
        Sprach_Puffer.Modus = SPRACHE_KOMMENTAR;
        Sprach_Puffer.Zeile = 5;
        // Starting the script writes the letter of the mode, here "K ", into Puffer[0], so buffer
        // and mode have to be set before this call.
        Start_Sprachskript();
    }
    void TearDown() override
    {
        // Puffer[0] points into the fixture object, which is destroyed after the test, so the
        // global record must let go of it.
        Sprach_Puffer = Sprach_Puffer_Record{};
        Free_Weltdaten();
    }
    std::string Zeile(const char* vorlage, const uint8_t* satz = nullptr, size_t laenge = 0)
    {
        char aus[200];
        Expand_Textbaustein(vorlage, aus, sizeof aus, satz, laenge, &personen);
        return aus;
    }
    // Expected names are looked up in the loaded pools, so the tests hold whatever names the
    // generated world contains.
    static std::string Verein(int v) { return Get_Pool_Name(Vereinsname_Pool, Vereinsname_Pool_Groesse, Vereinsname_Offset[v]); }
    static std::string Spieler(int p) { return Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[p]); }
    Vorlage_Personen personen;
    char skript[SPRACH_PUFFER_GROESSE] = {};
};

// Every stretch of literal text and every name has its code; blanks around a
// placeholder go to the line but start no stretch.
TEST_F(Textbaustein_Test, LiteralStretchesAndNamesHaveTheirCodesInEachMode)
{
    struct Fall {
        int modus, variante;
        const char* skript;
    } faelle[] = {
        {SPRACHE_KOMMENTAR, 0, "K T0005X0001X0001 E0123 T0005X0002X0001 "},
        {SPRACHE_FRAGE, 3, "F T0005X0001 E0123 T0005X0002 "},
        {SPRACHE_ANTWORT, 3, "A T0005X0001X0003 E0123 T0005X0002X0003 "},
        {SPRACHE_AUSLOSUNG, 0, "L T0006X0002 E0123 T0006X0003 "},
    };
    for (const Fall& f : faelle) {
        Sprach_Puffer.Modus = f.modus;
        Sprach_Puffer.Variante = f.variante;
        Sprach_Puffer.Segment = 0;
        Start_Sprachskript();
        EXPECT_EQ(Zeile("A %a B"), "A " + Verein(HEIM) + " B");
        EXPECT_STREQ(skript, f.skript) << f.modus;
    }
    Sprach_Puffer.Modus = SPRACHE_KOMMENTAR;
    // Segment is deliberately not set back here. The last case left it at 2, so " und " gets X0003
    // although the script itself begins afresh.
    Start_Sprachskript();
    EXPECT_EQ(Zeile("%c und %b"), Spieler(SPIELER) + " und " + Verein(GAST));
    EXPECT_STREQ(skript, "K S1234 T0005X0003X0001 E0009 ") << "the counter runs on over a sentence";
}

TEST_F(Textbaustein_Test, AnEmptyTemplateGivesAnEmptyLineAndNoCode)
{
    EXPECT_EQ(Zeile(""), "");
    EXPECT_EQ(Zeile("   "), "   ");
    EXPECT_STREQ(skript, "K ");
}

// An alternative starts a stretch of its own, and so does the text behind it.
TEST_F(Textbaustein_Test, AChoiceOnAVariable)
{
    struct Fall {
        int wert;
        const char* zeile;
        const char* skript;
    } faelle[] = {
        {2, "zwei", "K T0005X0001X0001 "},
        {1, "eins", "K T0005X0001X0001 "},
        {0, "eins", "K T0005X0001X0001 "},
        {3, "", "K "},  // beyond the alternatives: nothing
    };
    for (const Fall& f : faelle) {
        Auswahl_Variablen[2] = uint8_t(f.wert);
        Sprach_Puffer.Segment = 0;
        Start_Sprachskript();
        EXPECT_EQ(Zeile("%x20eins#zwei#x"), f.zeile) << f.wert;
        EXPECT_STREQ(skript, f.skript) << f.wert;
    }
    Auswahl_Variablen[12] = 2;
    Sprach_Puffer.Segment = 0;
    Start_Sprachskript();
    // Three stretches count separately: "Ball " is 1, the chosen "flach" is 2 and " rein" is 3.
    // The skipped "hoch" uses up no number.
    EXPECT_EQ(Zeile("Ball %x21hoch#flach#x rein"), "Ball flach rein");
    EXPECT_STREQ(skript, "K T0005X0001X0001 T0005X0002X0001 T0005X0003X0001 ");
}

TEST_F(Textbaustein_Test, TheDistanceInMetresAndItsCode)
{
    personen.distanz = 10;  // 23..26 metres before the rounding
    std::set<std::string> gesehen;
    for (int i = 0; i < 60; i++) {
        Start_Sprachskript();
        const std::string m = Zeile("%0");
        gesehen.insert(m);
        // The code carries the metres divided by five: 20 becomes Z0004 and 25 becomes Z0005. 23
        // and 24 round down to 20, 25 and 26 to 25.
        EXPECT_STREQ(skript, m == "20" ? "K Z0004 " : "K Z0005 ");
    }
    EXPECT_EQ(gesehen, (std::set<std::string>{"20", "25"}));
}

// The caller's record: numbers, a player and a club; a record too short for
// a field, and a choice (which has no record), write nothing.
TEST_F(Textbaustein_Test, PlaceholdersOfTheCallersRecord)
{
    // The player is at byte 2, the number 17 at byte 4 and the club at byte 8. Passing a length of
    // 8 below therefore leaves the club just outside the record.
    const uint8_t satz[10] = {0, 0, SPIELER, 0, 17, 0, 0, 0, GAST, 0};
    EXPECT_EQ(Zeile("%is %i1 %ig", satz, sizeof satz), Spieler(SPIELER) + " 17 " + Verein(GAST));
    EXPECT_STREQ(skript, "K S1234 Z0017 E0009 ");
    Start_Sprachskript();
    EXPECT_EQ(Zeile("<%ig>", satz, 8), "<>");
    Auswahl_Variablen[1] = 1;
    EXPECT_EQ(Zeile("<%x10%is#x>", satz, sizeof satz), "<>");
}

TEST_F(Textbaustein_Test, TheScriptNeverGrowsPastItsBuffer)
{
    char gross[SPRACH_PUFFER_GROESSE + 16];
    std::memset(gross, 'Z', sizeof gross);
    Sprach_Puffer.Puffer[0] = gross;
    Start_Sprachskript();
    std::string vorlage;
    // A round adds a club code of 6 characters and a text code of 16, so 60 rounds offer 1320
    // characters to the script, and the line overflows its 80 bytes as well.
    for (int i = 0; i < 60; i++) vorlage += "%a x ";
    char zeile[80];
    Expand_Textbaustein(vorlage.c_str(), zeile, sizeof zeile, nullptr, 0, &personen);
    // Both outputs end one character short of their size, leaving room for the terminating zero;
    // the Z behind the script buffer must survive.
    EXPECT_EQ(std::strlen(gross), size_t(SPRACH_PUFFER_GROESSE - 1));
    EXPECT_EQ(gross[SPRACH_PUFFER_GROESSE], 'Z');
    EXPECT_EQ(std::strlen(zeile), sizeof zeile - 1);
    // no buffer at all: the line alone
    Sprach_Puffer.Puffer[0] = nullptr;
    EXPECT_EQ(Zeile("A %a"), "A " + Verein(HEIM));
}

// The codes are "%04d" numbers whatever the row, variant, counter or speech
// number: signs, four digits and more, and each mode's own sum. Sentences
// that follow each other without a fresh start append to what is there.
TEST_F(Textbaustein_Test, CodesAreFourDigitNumbersForEveryValue)
{
    // the script as printf writes it
    auto erwartet = [](int modus, int zeile, int variante, int segment, int verein, int spieler) {
        std::string s;
        char t[64];
        for (int k = 1; k <= 2; k++) {
            const int c = segment + k;
            switch (modus) {
            case SPRACHE_FRAGE: std::snprintf(t, sizeof t, "T%04dX%04d ", zeile % 10000, c % 10000); break;
            case SPRACHE_ANTWORT:
                std::snprintf(t, sizeof t, "T%04dX%04dX%04d ", zeile % 10000, c % 10000, variante % 10000);
                break;
            case SPRACHE_AUSLOSUNG: std::snprintf(t, sizeof t, "T%04dX%04d ", (zeile + 1) % 10000, (c + 1) % 10000); break;
            default:
                std::snprintf(t, sizeof t, "T%04dX%04dX%04d ", zeile % 10000, c % 10000, (variante + 1) % 10000);
                break;
            }
            s += t;
            std::snprintf(t, sizeof t, "%c%04d ", k == 1 ? 'E' : 'S', (k == 1 ? verein : spieler) % 10000);
            s += t;
        }
        return s;
    };
    const int werte[] = {0, 5, 42, 999, 1000, 9999, 10000, 12345, -1, -7, -42, -999, -1000, -1234, -99999};
    const int nummern[] = {0, 9, 123, 9999, 10000, 10007, 65535};
    int fall = 0;
    for (int modus : {SPRACHE_FRAGE, SPRACHE_ANTWORT, SPRACHE_AUSLOSUNG, SPRACHE_KOMMENTAR})
        for (int zeile : werte)
            for (int variante : werte) {
                const int segment = werte[fall % std::size(werte)];
                const int verein = nummern[fall % std::size(nummern)];
                // Dividing by 3 makes the player number advance more slowly than the club number,
                // so the two meet in changing pairs.
                const int spieler = nummern[(fall / 3) % std::size(nummern)];
                fall++;
                Vereins_Sprachnummer[HEIM] = uint16_t(verein);
                Spieler_Sprachnummer[SPIELER] = uint16_t(spieler);
                Sprach_Puffer.Modus = modus;
                Sprach_Puffer.Zeile = zeile;
                Sprach_Puffer.Variante = variante;
                Sprach_Puffer.Segment = segment;
                // Written by hand instead of through Start_Sprachskript, so the expected text
                // begins with "A " in all modes and the codes must be appended behind it.
                std::strcpy(skript, "A ");
                // ASSERT ends the test at the first mismatch; with 4 * 15 * 15 = 900 combinations,
                // one fault could otherwise report hundreds of times.
                ASSERT_EQ(Zeile("Tor %a und %c"), "Tor " + Verein(HEIM) + " und " + Spieler(SPIELER));
                ASSERT_EQ(std::string(skript), "A " + erwartet(modus, zeile, variante, segment, verein, spieler))
                    << modus << " " << zeile << " " << variante << " " << segment;
            }
    // a second sentence appends behind the first
    Sprach_Puffer = Sprach_Puffer_Record{};
    Sprach_Puffer.Puffer[0] = skript;
    Sprach_Puffer.Modus = SPRACHE_FRAGE;
    Vereins_Sprachnummer[HEIM] = 77;
    Start_Sprachskript();
    // The club name alone takes no segment number, so "Ja" in the next sentence is still X0001.
    // The fresh record also supplies row 0.
    Zeile("%a");
    Zeile("Ja");
    EXPECT_STREQ(skript, "F E0077 T0000X0001 ");
}

// The info viewer waits for one click per page: the built info file has two.
class Infofile_Test : public Knopf_Test {
protected:
    void SetUp() override
    {
        Knopf_Test::SetUp();
        Spiel_Kopie(dir, {"text/textd.blk", "text/info.txt"});
        ASSERT_EQ(Load_Texte(), Texte_Status::OK);
    }
    void TearDown() override
    {
        Reset_Texte();
        Pfade_Reset();
        Knopf_Test::TearDown();
    }
    // Three clicks scripted; the events left when the viewer is done.
    size_t Nach_Klicks()
    {
        // Presses are 100 ms apart, and each release follows its press by slightly more than
        // MAUS_MIN_DRUCK_US. Three clicks make six events.
        uint64_t t = Host_Time_Us();
        for (int i = 1; i <= 3; i++) {
            Host_Script_Event(t + 100000 * i, Maus_Knopf(1, 320, 240));
            Host_Script_Event(t + 100000 * i + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 320, 240));
        }
        Show_Infofile();
        return Host_Events_Pending();
    }
    Temp_Verzeichnis dir;
};

TEST_F(Infofile_Test, OneClickPerPage)
{
    // the first wait takes a press, the second its release and the next press
    EXPECT_EQ(Nach_Klicks(), 3u);
}

TEST_F(Infofile_Test, WithoutTheFileOneWait)
{
    // The file disappears only after SetUp has loaded the texts, so the viewer alone meets the
    // gap. It still waits once and takes a single press, leaving five of six events.
    dir.schreibe("text/info.txt", "");
    std::remove(dir.datei("text/info.txt").c_str());
    EXPECT_EQ(Nach_Klicks(), 5u);
}

}  // namespace
