// The seeded seasons of the headless match-day driver, held by their digests:
// the same seed plays the same season, so a changed digest means the play
// changed. When it changed on purpose, take the new digest the failure prints
// into the table below (and say so in the commit).

#include "support/spieltag_treiber.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/zuruecksetzen.h"

namespace {

struct Saison_Fall {
    const char* name;
    uint32_t saat;
    int mensch;        // -1 the set-up's choice
    bool ohne_mensch;
    const char* digest;
};

// `spieltag_treiber --seed 7 --saison`, `--seed 11 --mensch 1 --saison`,
// `--seed 3 --ohne-mensch --saison`
const Saison_Fall SAISONS[] = {
    {"Saat_7", 7, -1, false, "2844825e851130b0"},
    {"Saat_11_Mensch_1", 11, 1, false, "4379270e6902c7d5"},
    {"Saat_3_Ohne_Mensch", 3, -1, true, "d4cc2065aa289040"},
};

std::string Digest_Von(const std::string& text)
{
    const size_t i = text.rfind("digest ");
    return i == std::string::npos ? std::string() : text.substr(i + 7, 16);
}

void PrintTo(const Saison_Fall& f, std::ostream* os) { *os << f.name; }

class Saison_Digest : public ::testing::TestWithParam<Saison_Fall> {};

TEST_P(Saison_Digest, TheSeededSeasonPlaysAsBefore)
{
    const Saison_Fall& f = GetParam();
    Treiber_Auftrag a;
    a.saat = f.saat;
    a.mensch = f.mensch;
    a.ohne_mensch = f.ohne_mensch;
    a.saison = true;
    const std::string text = Spieltag_Treiber(a);
    ASSERT_EQ(text.find("Fehler"), std::string::npos) << text;
    const std::string digest = Digest_Von(text);
    ASSERT_FALSE(digest.empty()) << text;
    EXPECT_EQ(digest, f.digest) << "the season of " << f.name << " now gives digest " << digest
                                << "; if play changed on purpose, take it into SAISONS of "
                                   "tests/match/saison_digest_test.cpp";
}

// Nothing the first season leaves in the process plays into the second: a
// human manager's season (his office's gauges take part in play) played
// twice, with the whole reset before each, gives one digest.
TEST(Saison_Digest_Zweimal, OneSeedPlaysTheSameSeasonTwiceInOneProcess)
{
    Treiber_Auftrag a;
    a.saat = 11;
    a.mensch = 1;
    a.saison = true;
    std::string digest[2];
    for (std::string& d : digest) {
        Alles_Zuruecksetzen();
        const std::string text = Spieltag_Treiber(a);
        ASSERT_EQ(text.find("Fehler"), std::string::npos) << text;
        d = Digest_Von(text);
    }
    ASSERT_FALSE(digest[0].empty());
    EXPECT_EQ(digest[0], digest[1]);
    Alles_Zuruecksetzen();
}

INSTANTIATE_TEST_SUITE_P(Saisons, Saison_Digest, ::testing::ValuesIn(SAISONS),
                         [](const ::testing::TestParamInfo<Saison_Fall>& i) { return std::string(i.param.name); });

}  // namespace
