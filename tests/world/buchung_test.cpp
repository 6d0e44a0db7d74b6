/*
 * Checks which days the booking calendar offers for friendlies, training camps and moved matches,
 * and what pointing and clicking on them does. The world, calendar and manager are globals that
 * the fixture sets up anew for a test. A test changes them first and then has Baue build the day
 * map, because Buchung_Karte and the BUCHBAR flags in Buchung_Kalender show the state at the time
 * of building. Clicks are simulated through Zeiger, and their outcome is read from Buchung_Tag,
 * the camp range, the requester calls or the status line.
 */
#include "world/buchung.h"

#include "business/trainingslager.h"
#include "screens/office/kalender_seite.h"
#include "system/einstellungen.h"
#include "support/ereignis_welt.h"
#include "ui/requester.h"
#include "world/freundschaftsspiele.h"
#include "world/datum.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/wettbewerb_heute.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int EIGENER = 5;

// Day 0 is Saturday 6 July 1996; today is calendar day 100.
class Buchung_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(EIGENER);
        // With a season base of 0 the absolute day equals the calendar day, so both counters below
        // hold the same 100.
        Saison_Basistag = 0;
        Kalender_Cursor = 100;
        Tag_Absolut = 100;
    }
    void TearDown() override { Ereignis_Welt_Ende(); }

    // The assertion leaves just this helper when it fails; the calling test carries on.
    static void Baue(int modus, int a = EIGENER, int b = 20)
    {
        Set_Buchung_Modus(modus, a, b);
        Make_Buchung_Kalender(nullptr, nullptr, 1);
        ASSERT_NE(Buchung_Karte, nullptr);
    }
    // A later day whose word and neighbours' words are empty.
    static int Freier_Tag(int ab)
    {
        // The search reads the day before as well, so ab must be at least 1. The result is -1 if
        // no such day lies below 350.
        for (int d = ab; d < 350; d++)
            if (!Kalender[d - 1] && !Kalender[d] && !Kalender[d + 1]) return d;
        return -1;
    }
    // Finds the first day from ab on whose word is not empty but has bits 6 to 8 clear: 0x001 is
    // taken, 0x041 is skipped. Returns -1 if there is none.
    static int Eventtag(int ab)
    {
        for (int d = ab; d < 350; d++)
            if (Kalender[d] && !(Kalender[d] & 0x1C0)) return d;
        return -1;
    }
    // One poll of the calendar with the pointer on the day, clicking or not.
    static void Zeiger(int tag, int klick)
    {
        // The pointer has to be placed before the handler runs, since the handler gets no day of
        // its own. Day -1 means off the calendar.
        Kalender_Zeiger(tag, klick);
        Handle_Buchung_Klick(nullptr, nullptr);
    }
};

TEST_F(Buchung_Test, TheYearsPictureStartsOnTheWeekdayOfTheFirst)
{
    Calc_Kalender_Monatsanfang();
    EXPECT_EQ(Kalender_Wochentag(), 0) << "1 July 1996 was a Monday";
    // 364 days are 52 whole weeks, so day 0 is a Saturday again, but 1 July now lies four days
    // before it instead of five.
    Saison_Basistag = 364;  // Saturday 5 July 1997: 1 July 1997 was a Tuesday
    Calc_Kalender_Monatsanfang();
    EXPECT_EQ(Kalender_Wochentag(), 1);
}

TEST_F(Buchung_Test, TodayAndThePastAreNeverBookable)
{
    Baue(BUCHUNG_FREUNDSCHAFT);
    for (int d = 0; d <= 100; d++) EXPECT_NE(Buchung_Karte[d], KARTE_FREI) << d;
    EXPECT_EQ(Buchung_Karte[100], KARTE_HEUTE);
    EXPECT_TRUE(Buchung_Moeglich);
}

TEST_F(Buchung_Test, DaysBesideEventsAreNotBookableButACampMayTouchThem)
{
    const int e = Eventtag(110);
    ASSERT_GT(e, 0);
    Baue(BUCHUNG_FREUNDSCHAFT);
    EXPECT_NE(Buchung_Karte[e], KARTE_FREI);
    // Checked only if the neighbour's own word is empty, so that an event of its own cannot be
    // what closes it.
    if (!Kalender[e - 1]) {
        EXPECT_NE(Buchung_Karte[e - 1], KARTE_FREI) << "the day before";
    }
    if (!Kalender[e + 1]) {
        EXPECT_NE(Buchung_Karte[e + 1], KARTE_FREI) << "the day after";
    }
    const int f = Freier_Tag(110);
    EXPECT_EQ(Buchung_Karte[f], KARTE_FREI);
    EXPECT_TRUE(Buchung_Kalender[f] & BUCHBAR);
    Baue(BUCHUNG_LAGER);
    if (!Kalender[e - 1]) {
        EXPECT_EQ(Buchung_Karte[e - 1], KARTE_FREI) << "a camp tests only its day";
    }
}

TEST_F(Buchung_Test, FriendliesOfOthersLeaveTheDayOpenButNotOneOfTheNationalTeam)
{
    const int f = Freier_Tag(120);
    // Clubs 30 and 31 are neither of the two that Baue passes, 5 and 20.
    ASSERT_EQ(Add_Freundschaftsspiel(30, 31, f), 1);
    Baue(BUCHUNG_FREUNDSCHAFT);
    EXPECT_EQ(Buchung_Karte[f], KARTE_FREI);
    ASSERT_EQ(Add_Freundschaftsspiel(NATIONALTEAM_HEIM, 360, f), 1);
    // The map must be built again to take in the match just added.
    Baue(BUCHUNG_FREUNDSCHAFT);
    EXPECT_NE(Buchung_Karte[f], KARTE_FREI);
    EXPECT_NE(Buchung_Karte[f - 1], KARTE_FREI);
}

TEST_F(Buchung_Test, ACampDayShowsFiveAndIsNotBookable)
{
    const int f = Freier_Tag(120);
    // A camp of two days in the first booking slot; beginning and end both belong to it.
    Manager[0].Lagerbuchung[LAGER_BEGINN][0] = int16_t(f);
    Manager[0].Lagerbuchung[LAGER_ENDE][0] = int16_t(f + 1);
    Baue(BUCHUNG_FREUNDSCHAFT);
    EXPECT_EQ(Buchung_Karte[f], KARTE_LAGER);
    EXPECT_EQ(Buchung_Karte[f + 1], KARTE_LAGER);
    EXPECT_FALSE(Buchung_Kalender[f] & BUCHBAR);
}

TEST_F(Buchung_Test, MovingAMatchNeverOffersTheEdgesOfTheSeasonOrTheWinterBreak)
{
    // Today moves to day 1, because with today at 100 the days up to 100 would be closed as past
    // and the early limit would go untested.
    Kalender_Cursor = 1;
    Tag_Absolut = 1;
    Baue(BUCHUNG_VERLEGEN);
    for (int d = 0; d < 364; d++) {
        // Both ends of the winter break count as closed. Days 19 and 286 are forbidden, while 20
        // and 285 are the outermost days this test says nothing about.
        const bool verboten = d < 20 || d >= 286 || (d >= Winterpause_Tage[0] && d <= Winterpause_Tage[1]);
        if (verboten) {
            EXPECT_NE(Buchung_Karte[d], KARTE_FREI) << d;
        }
    }
    EXPECT_TRUE(Buchung_Moeglich);
}

TEST_F(Buchung_Test, ClickingABookableDayChoosesTheFriendlysDate)
{
    Baue(BUCHUNG_FREUNDSCHAFT);
    const int e = Eventtag(110);
    Zeiger(e, 0);
    Zeiger(e, 1);
    EXPECT_EQ(Buchung_Tag, -1) << "an event day is not bookable";
    const int f = Freier_Tag(110);
    Zeiger(f, 0);
    Zeiger(f, 1);
    EXPECT_EQ(Buchung_Tag, f);
}

// One camp to click together. The length counts both end days, so 3 puts the second click two days
// after the first; -1 puts it on the day before. The two flags are the expected outcome.
struct Lager_Fall {
    const char* name;
    int ort;
    int tage;
    bool gebucht;
    bool hinweis;
};

TEST_F(Buchung_Test, CampRanges)
{
    const Lager_Fall faelle[] = {
        {"a domestic camp of one day", 2, 1, true, false},
        {"a camp abroad of two days", 9, 2, false, true},
        {"a camp abroad of three days", 9, 3, true, false},
        {"a range that runs backwards", 2, -1, false, false},
    };
    for (const Lager_Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The recorded requester calls and the range are globals, so they are cleared or the
        // previous case would count here too.
        Requester_Reset();
        Lager_Ort = f.ort;
        Lager_Beginn = Lager_Ende = -1;
        Baue(BUCHUNG_LAGER);
        int erster = -1;
        for (int d = 130; d < 280 && erster < 0; d++) {
            bool frei = true;
            // Three days from 130 test 130 to 132. For the length -1 the other end is d - 2, so
            // min and max keep the loop running upwards from 128 to 130.
            for (int j = std::min(d, d + f.tage - 1); j <= std::max(d, d + f.tage - 1); j++)
                frei = frei && (Buchung_Kalender[j] & BUCHBAR);
            if (frei) erster = d;
        }
        ASSERT_GT(erster, 0);
        Zeiger(erster, 1);
        // For a camp of one day this is a second click on the same day.
        Zeiger(f.tage > 0 ? erster + f.tage - 1 : erster - 1, 1);
        EXPECT_EQ(Lager_Beginn != -1 && Lager_Ende != -1, f.gebucht);
        bool hinweis = false, meldung = false;
        for (const auto& a : Requester_Aufrufe()) {
            hinweis |= a.art == Requester_Art::HINWEIS;
            meldung |= a.art == Requester_Art::MELDUNG;
        }
        // The camp that is too short brings a HINWEIS and a booked one a MELDUNG; the backward
        // range brings neither.
        EXPECT_EQ(hinweis, f.hinweis);
        EXPECT_EQ(meldung, f.gebucht);
    }
}

TEST_F(Buchung_Test, TheStatusLineNamesTheDaysMatchesAndCamps)
{
    Baue(BUCHUNG_ANSICHT);
    const int f = Freier_Tag(120);
    Zeiger(f, 0);
    std::string datum;
    Calc_Datum(uint32_t(f), &datum, false);
    EXPECT_NE(Kalender_Statuszeile().find(datum), std::string::npos) << "an empty day shows its date";
    // Entered after the map was built and without building it again, so the status line has to
    // take the camp from the manager's bookings when polled.
    Manager[0].Lagerbuchung[LAGER_BEGINN][1] = int16_t(f + 2);
    Manager[0].Lagerbuchung[LAGER_ENDE][1] = int16_t(f + 2);
    Manager[0].Lagerbuchung[LAGER_ORT][1] = 12;
    Zeiger(f + 2, 0);
    EXPECT_NE(Kalender_Statuszeile().find("Trainingslager Hakiki Liki gebucht"), std::string::npos);
    Zeiger(-1, 0);
    // Calc_Datum appends to the text, so the earlier date has to go first.
    datum.clear();
    Calc_Datum(100, &datum, false);
    EXPECT_NE(Kalender_Statuszeile().find(datum), std::string::npos) << "off the calendar: today";
}

TEST_F(Buchung_Test, FreeingForgetsBoth)
{
    Baue(BUCHUNG_ANSICHT);
    Free_Buchung();
    EXPECT_EQ(Buchung_Kalender, nullptr);
    EXPECT_EQ(Buchung_Karte, nullptr);
    // Both pointers are null by now; freeing and polling must cope with that.
    Free_Buchung();
    Handle_Buchung_Klick(nullptr, nullptr);  // nothing to poll
}

}  // namespace

namespace {

TEST_F(Buchung_Test, AHomeMatchIsSelectedAndMovedToABookableDay)
{
    const Verlegbares_Spiel spiel = Setze_Verlegbares_Spiel();
    ASSERT_GT(spiel.tag, 1);
    Baue(BUCHUNG_VERLEGEN);
    Zeiger(spiel.tag, 0);
    // In this mode the first click picks the match and keeps its day in Buchung_Tag; a second
    // click on a bookable day moves it and sets Buchung_Tag back to -1.
    Zeiger(spiel.tag, 1);
    ASSERT_EQ(Buchung_Tag, spiel.tag) << "the home match is selected";

    int ziel = -1;
    for (int d = spiel.tag + 1; d < 280 && ziel < 0; d++)
        if (Buchung_Kalender[d] & BUCHBAR) ziel = d;
    ASSERT_GT(ziel, 0);
    Zeiger(ziel, 0);
    Zeiger(ziel, 1);
    EXPECT_EQ(Buchung_Tag, -1) << "the selection ends";
    EXPECT_TRUE(Ist_Verlegt(spiel, ziel));
}

TEST_F(Buchung_Test, AnAwayMatchOrAStadiumWithoutHallCannotBeMoved)
{
    Kalender_Cursor = 1;
    Tag_Absolut = 1;
    const int bit = Liga_Aufbau[0].kalender_bit;
    int tag = -1, runde = 0;
    // Counts the days that carry the league's bit and stops at the third. The count starts at 1
    // but the pairing is looked up from 0, hence runde - 1, which is 2.
    for (int d = 0; d < 300 && tag < 0; d++)
        if ((Get_Wettbewerbe_Heute(Kalender[d]) & (1u << bit)) && ++runde == 3) tag = d;
    uint16_t heim = 0, gast = 0;
    ASSERT_TRUE(Get_Liga_Paarung(0, runde - 1, 0, &heim, &gast));
    // Both stadiums get the hall item, so the first refusal can only come from playing away.
    Vereinsstadion[heim][ST_LEBENSDAUER + ERSTER_HALLEN_TEIL] = 40;
    Vereinsstadion[gast][ST_LEBENSDAUER + ERSTER_HALLEN_TEIL] = 40;
    Manager[0].Verein = gast;
    Baue(BUCHUNG_VERLEGEN);
    Zeiger(tag, 0);
    Zeiger(tag, 1);
    EXPECT_EQ(Buchung_Tag, -1) << "away";
    // Now the manager's club is at home, and the missing hall item is what must prevent the
    // selection.
    Manager[0].Verein = heim;
    Vereinsstadion[heim][ST_LEBENSDAUER + ERSTER_HALLEN_TEIL] = 0;
    Baue(BUCHUNG_VERLEGEN);
    Zeiger(tag, 0);
    Zeiger(tag, 1);
    EXPECT_EQ(Buchung_Tag, -1) << "no item 14";
}

}  // namespace
