// The staff page: hiring and dismissing (not in the month of hiring), an
// answer of no, another manager's candidate and the candidate's info line.

#include "screens/club/umfeld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "business/abteilungen.h"
#include "support/verein_seiten.h"
#include "ui/requester.h"

namespace {

class Umfeld_Test : public Verein_Seiten {};

TEST_F(Umfeld_Test, ADoctorHiredThisMonthCanOnlyBeDismissedNextMonth)
{
    Umfeld_Kategorie = 1;
    Requester_Antworten({1});
    Klicks(1);
    ASSERT_EQ(Handle_Umfeld_Vertrag(3), 1);
    EXPECT_EQ(Umfeld_Kandidaten[13], 1);
    EXPECT_EQ(Manager_Abteilungen[0].Budget[4], 15000);
    EXPECT_TRUE(Text_Gezeigt("Der Vertrag ist Perfekt"));
    Klicks(1);
    EXPECT_EQ(Handle_Umfeld_Vertrag(3), 0);
    EXPECT_TRUE(Text_Gezeigt("Diesen Vertrag k\x94nnen Sie fr\x81hestens n\x84""chsten Monat k\x81ndigen."));
    EXPECT_EQ(Umfeld_Kandidaten[13], 1);
    // the change of month clears the marks
    std::memset(Umfeld_Eingestellt, 0, sizeof Umfeld_Eingestellt);
    Requester_Antworten({1});
    Klicks(1);
    ASSERT_EQ(Handle_Umfeld_Vertrag(3), 1);
    EXPECT_EQ(Umfeld_Kandidaten[13], 0);
    EXPECT_EQ(Manager_Abteilungen[0].Budget[4], 0);
    EXPECT_TRUE(Text_Gezeigt("Der Vertrag wurde gek\x81ndigt."));
}

TEST_F(Umfeld_Test, AnsweringNoChangesNothing)
{
    Umfeld_Kategorie = 0;
    Requester_Antworten({0});
    EXPECT_EQ(Handle_Umfeld_Vertrag(7), 0);
    EXPECT_EQ(Umfeld_Kandidaten[7], 0);
    EXPECT_EQ(Manager_Abteilungen[0].Budget[3], 0);
}

TEST_F(Umfeld_Test, ACandidateOfAnotherManagerIsTintedRedAndNotAvailable)
{
    Umfeld_Kategorie = 2;
    Umfeld_Kandidaten[20] = 2;  // masseur 0 works for manager 2
    Umfeld_Kandidaten[21] = 1;  // masseur 1 for manager 1
    EXPECT_EQ(Umfeld_Status(2, 0), 2);
    EXPECT_EQ(Umfeld_Status(2, 1), 1);
    EXPECT_EQ(Umfeld_Status(2, 2), 0);
    Klicks(1);
    EXPECT_EQ(Handle_Umfeld_Vertrag(0), 0);
    EXPECT_TRUE(Text_Gezeigt("Der steht leider schon woanders unter Vertrag!"));
    EXPECT_EQ(Umfeld_Kandidaten[20], 2);
    // on the panel the red component leads in his picture, the green in his colleague's
    Get_Tabelle_Umfeld(nullptr, &Screen_Bild);
    auto summe = [&](int x0, int y0, int teil) {
        int64_t s = 0;
        for (int y = y0 + 10; y < y0 + 70; y++)
            for (int x = x0 + 10; x < x0 + 94; x++) {
                const uint16_t c = Screen(x, y);
                s += teil == 0 ? (c >> 11) * 2 : (c >> 5) & 63;
            }
        return s;
    };
    EXPECT_GT(summe(103, 186, 0), summe(103, 186, 1));
    EXPECT_GT(summe(213, 186, 1), summe(213, 186, 0));
}

TEST_F(Umfeld_Test, TheInfoLineNamesSpecialityAndSalary)
{
    char t[256];
    Format_Umfeld_Zeile(t, sizeof t, 0, 7);
    EXPECT_NE(std::string(t).find("@TL0150Schnelligkeit@TL0296"), std::string::npos) << t;
    EXPECT_NE(std::string(t).find("32.000"), std::string::npos) << t;
    // the masseurs have no speciality
    Format_Umfeld_Zeile(t, sizeof t, 2, 3);
    EXPECT_NE(std::string(t).find("@TL0150@TL0296"), std::string::npos) << t;
    EXPECT_NE(std::string(t).find("12.000"), std::string::npos) << t;
}

}  // namespace
