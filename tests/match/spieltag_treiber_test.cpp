#include "support/spieltag_treiber.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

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
    ASSERT_FALSE(Digest(erster).empty());
    EXPECT_EQ(erster, zweiter);
    EXPECT_EQ(erster.find("Fehler"), std::string::npos) << erster;

    // every pairing of the day has a result
    const std::regex paarung(R"(\n +\d+ - +\d+ +(\d+):(\d+) mark (\d))");
    int paarungen = 0;
    for (auto it = std::sregex_iterator(erster.begin(), erster.end(), paarung); it != std::sregex_iterator(); ++it)
        paarungen++;
    EXPECT_GT(paarungen, 0) << erster;
    EXPECT_EQ(erster.find("204:204"), std::string::npos) << "no unplayed word left";

    a.saat = 8;
    EXPECT_NE(Digest(Spieltag_Treiber(a)), Digest(erster));
}

TEST(Spieltag_Treiber_Test, ASingleTieOfTheCupHasAWinner)
{
    Treiber_Auftrag a;
    a.heim = 40;
    a.gast = 41;
    a.art = 1;  // the German cup: decided today
    for (uint32_t saat = 1; saat <= 6; saat++) {
        a.saat = saat;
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
    EXPECT_EQ(Spieltag_Treiber(a).rfind("Fehler", 0), 0u);
}

}  // namespace
