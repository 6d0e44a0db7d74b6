/*
 * Runs whole match days through Spieltag_Treiber and judges them only by the text it returns. Each
 * test fills a Treiber_Auftrag, then searches the report for results, managers, watched games or
 * the word Fehler. Repeat runs happen within one process and must match, so a call may not be
 * influenced by what an earlier one left behind.
 */
#include "support/spieltag_treiber.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// Cuts from the last "digest " to the end of the report, and gives an empty string when there is
// none.
std::string Digest(const std::string& text)
{
    const size_t i = text.rfind("digest ");
    return i == std::string::npos ? std::string() : text.substr(i);
}

TEST(Spieltag_Treiber_Test, ASeededMatchDayRepeatsExactlyAndAnotherSeedChangesIt)
{
    Treiber_Auftrag a;
    a.saat = 7;
    a.tag = 3;
    const std::string erster = Spieltag_Treiber(a);
    const std::string zweiter = Spieltag_Treiber(a);
    // If the first digest were missing, the inequality at the end could hold without comparing two
    // real digests.
    ASSERT_FALSE(Digest(erster).empty());
    EXPECT_EQ(erster, zweiter);
    EXPECT_EQ(erster.find("Fehler"), std::string::npos) << erster;

    // every pairing of the day has a result
    const std::regex paarung(R"(\n +\d+ - +\d+ +(\d+):(\d+) mark (\d))");
    int paarungen = 0;
    // A line such as "  5 - 31  2:1 mark 3" counts once; the pattern needs the line break before
    // it.
    for (auto it = std::sregex_iterator(erster.begin(), erster.end(), paarung); it != std::sregex_iterator(); ++it)
        paarungen++;
    EXPECT_GT(paarungen, 0) << erster;
    EXPECT_EQ(erster.find("204:204"), std::string::npos) << "no unplayed word left";

    a.saat = 8;
    EXPECT_NE(Digest(Spieltag_Treiber(a)), Digest(erster));
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int Zaehle(const std::string& text, const std::string& wort)
{
    int n = 0;
    for (size_t i = text.find(wort); i != std::string::npos; i = text.find(wort, i + 1)) n++;
    return n;
}

TEST(Spieltag_Treiber_Test, OnlyAPairingOfAHumanClubIsWatched)
{
    Treiber_Auftrag a;
    a.saat = 3;
    a.mensch = 5;
    a.heim = 30;
    a.gast = 31;
    const std::string computer = Spieltag_Treiber(a);
    std::smatch m;
    // The human club's number is read from the report, since the cases below need it as home or
    // away side.
    ASSERT_TRUE(std::regex_search(computer, m, std::regex(R"(manager 0 club (\d+))"))) << computer;
    const int mensch = std::stoi(m[1].str());
    ASSERT_NE(mensch, 30);
    ASSERT_NE(mensch, 31);
    EXPECT_EQ(Zaehle(computer, " watched"), 0) << "two computer clubs";
    struct Fall {
        bool ohne_mensch;
        int heim, gast;
        int beobachtet;
    } faelle[] = {
        {false, mensch, 31, 1},  // the human club at home
        {false, 31, mensch, 1},  // and away
        {true, mensch, 31, 0},   // the manager has left: nobody is human
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.heim);
        a.ohne_mensch = f.ohne_mensch;
        a.heim = f.heim;
        a.gast = f.gast;
        const std::string text = Spieltag_Treiber(a);
        EXPECT_EQ(text.find("Fehler"), std::string::npos) << text;
        EXPECT_EQ(Zaehle(text, " watched"), f.beobachtet) << text;
        // The manager line must be absent exactly when the order asks for no human.
        EXPECT_EQ(text.find("manager 0") == std::string::npos, f.ohne_mensch) << text;
    }
}

TEST(Spieltag_Treiber_Test, AMatchDayWithoutHumansRepeatsExactly)
{
    Treiber_Auftrag a;
    a.saat = 3;
    a.tag = 1;
    a.ohne_mensch = true;
    const std::string text = Spieltag_Treiber(a);
    EXPECT_EQ(text.find("Fehler"), std::string::npos) << text;
    EXPECT_NE(text.find("record 0"), std::string::npos) << text;
    EXPECT_EQ(Zaehle(text, " watched"), 0) << text;
    EXPECT_EQ(text, Spieltag_Treiber(a));
}

TEST(Spieltag_Treiber_Test, ASingleTieOfTheCupHasAWinner)
{
    Treiber_Auftrag a;
    a.heim = 40;
    a.gast = 41;
    a.art = 1;  // the German cup: decided today
    for (uint32_t saat = 1; saat <= 6; saat++) {
        a.saat = saat;
        // The report needs a name of its own because the smatch points into it.
        const std::string text = Spieltag_Treiber(a);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(40 - +41 +(\d+):(\d+))"))) << text;
        EXPECT_EQ(text.find("Fehler"), std::string::npos) << text;
        EXPECT_NE(m[1].str(), m[2].str()) << text;
    }
}

TEST(Spieltag_Treiber_Test, AnImpossibleOrderFailsInsteadOfHanging)
{
    Treiber_Auftrag a;
    a.heim = 40;
    a.gast = 40;
    // Searching backwards from position 0 can only match there, so the report must begin with the
    // error.
    EXPECT_EQ(Spieltag_Treiber(a).rfind("Fehler", 0), 0u);
}

}  // namespace
