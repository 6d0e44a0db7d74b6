#include "ui/textvorlage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "match/spielzustand.h"
#include "support/knopf_test.h"
#include "world/texte.h"
#include "presentation/schalter.h"
#include "world/zufall.h"

namespace {

class Textvorlage_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Zufall();
        std::memset(Bericht_Variablen, 0, sizeof Bericht_Variablen);
        std::memset(Auswahl_Variablen, 0, sizeof Auswahl_Variablen);
        Textvorlage_Tiefe = Textvorlage_Fehler = 0;
        Bericht_Spiel = nullptr;
        Spielzustand = Spielzustand_Record{};
    }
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
        std::memset(Bericht_Variablen, 0, sizeof Bericht_Variablen);
        std::memset(Auswahl_Variablen, 0, sizeof Auswahl_Variablen);
        if (f.zeitung)
            Bericht_Variablen[1] = f.wert;
        else
            Auswahl_Variablen[12] = static_cast<uint8_t>(f.wert);
        Auswahl_Variablen[13] = 1;  // the nested choice's variable
        EXPECT_EQ(Text(f.vorlage), f.ergebnis) << f.vorlage << " " << f.wert;
        EXPECT_EQ(Textvorlage_Tiefe, 0);
    }
}

TEST_F(Textvorlage_Test, ARandomChoiceWritesOneOfItsWords)
{
    std::set<std::string> gesehen;
    for (int i = 0; i < 50; i++) gesehen.insert(Text("%xz02Verfassung#Spiellaune#x"));
    EXPECT_EQ(gesehen, (std::set<std::string>{"Verfassung", "Spiellaune"}));
}

TEST_F(Textvorlage_Test, AHeadlineContinuesBehindItsEndCode)
{
    const char* vorlage = "Sieg in Serie%eWer stoppt sie?#Rest";
    char aus[64];
    const char* weiter = Expand_Textvorlage(vorlage, aus, sizeof aus);
    EXPECT_STREQ(aus, "Sieg in Serie");
    EXPECT_EQ(weiter, vorlage + 15);
    weiter = Expand_Textvorlage(weiter, aus, sizeof aus);
    EXPECT_STREQ(aus, "Wer stoppt sie?");
    EXPECT_EQ(*weiter, '#');
}

TEST_F(Textvorlage_Test, ReportFieldsOfTheReportedSide)
{
    Spielbericht b{};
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
        for (int i = 0; i < 30; i++) {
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
    for (int i = 0; i < n; i++) s = "%x11(" + s + ")#x";
    return s;
}

TEST_F(Textvorlage_Test, SixLevelsNestAndTheSeventhSetsTheErrorFlag)
{
    Auswahl_Variablen[11] = 1;
    EXPECT_EQ(Text(Verschachtelt(5).c_str()), "(((((k)))))");
    EXPECT_EQ(Textvorlage_Fehler, 0);
    Text(Verschachtelt(6).c_str());
    EXPECT_EQ(Textvorlage_Fehler, 1);
    EXPECT_EQ(Textvorlage_Tiefe, 0) << "every level was left";
}

TEST_F(Textvorlage_Test, SkippingStopsAfter200Characters)
{
    std::string lang = "12" + std::string(250, 'a') + "#x";
    const char* p = lang.c_str() + 2;
    EXPECT_EQ(Skip_Textvorlage_Auswahl(p), p + 200);
    std::string kurz = "12abc#x";
    EXPECT_EQ(Skip_Textvorlage_Auswahl(kurz.c_str() + 2), kurz.c_str() + 6);
}

TEST_F(Textvorlage_Test, TheOutputIsNeverWrittenPastItsSize)
{
    char aus[8];
    std::memset(aus, 'Z', sizeof aus);
    Bericht_Variablen[1] = 1;
    Expand_Textvorlage("Die %xz10Platzherren#G\x84ste#x siegen", aus, 6);
    EXPECT_STREQ(aus, "Die P");
    EXPECT_EQ(aus[6], 'Z');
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
    dir.schreibe("text/info.txt", "");
    std::remove(dir.datei("text/info.txt").c_str());
    EXPECT_EQ(Nach_Klicks(), 5u);
}

}  // namespace
