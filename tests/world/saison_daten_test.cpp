/*
 * Tests the checker of the season tables from both sides: the built-in data must give no message,
 * and data with a known fault must give the fitting one. Each case of the second test copies the
 * stage records and the calendar, lets a small function damage the copies and hands them to
 * Pruefe_Saison_Daten. The messages that come back are then searched for the text the case
 * expects.
 */
#include "world/saison_daten.h"

#include "world/kalender.h"
#include "world/wettbewerb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(Saison_Daten, TheBuiltDataAreSound)
{
    const auto fehler = Pruefe_Saison_Daten();
    // Reports each message as its own failure, so one run shows all that is wrong with the tables.
    for (const auto& f : fehler) ADD_FAILURE() << f;
}

// Moves all entries of day von and keeps their event words. Nothing is merged or sorted, and if no
// entry has that day the calendar stays undamaged, so the case fails for want of its message.
void Verlege(std::vector<Kalender_Tag>& k, int von, int nach)
{
    for (auto& t : k)
        if (t.tag == von) t.tag = uint16_t(nach);
}

// Each damage to a copy of the data is found.
TEST(Saison_Daten, DamageIsFound)
{
    struct Fall {
        const char* name;
        // Gets both tables and changes what it needs. It may lengthen the calendar, but the
        // records must keep their number, as the checker is given no count for them.
        std::function<void(std::vector<Runde_Daten>&, std::vector<Kalender_Tag>&)> schaden;
        // Only a part of the expected message, so the wording around it can change without
        // breaking the case.
        const char* meldung;
    } faelle[] = {
        {"a competition without a record", [](auto& r, auto&) { r[20].wettbewerb = WB_HALLE; }, "competition 12 has no stage record"},
        {"record 0 is no German cup", [](auto& r, auto&) { r[0].teams = 32; }, "record 0"},
        {"the qualifier's winner is not in its group",
         [](auto& r, auto&) { r[13].sieger = 400; }, "record 13"},
        {"a holder's record is no last stage", [](auto& r, auto&) { r[19].naechste = 7; }, "record 19"},
        {"a link outside the table", [](auto& r, auto&) { r[5].naechste_gruppe = 40; }, "record 5 links"},
        {"a knock-out list too short", [](auto& r, auto&) { r[8].liste_anzahl = 40; }, "record 8: a knock-out list"},
        {"a group without its schedule", [](auto& r, auto&) { r[14].runden = 4; }, "record 14: the schedule"},
        {"one European day too many", [](auto&, auto& k) { k.push_back({103, 0x0080}); }, "competition 2 is on 14 days"},
        {"a league day in the winter break", [](auto&, auto& k) { k.push_back({170, 0x0008}); }, "day 170: a league plays"},
        {"a national day with a league", [](auto&, auto& k) {
             // Only the first such day is changed, its word turning from 0x0A00 into 0x0A10.
             for (auto& t : k)
                 if (t.wort == 0x0A00) { t.wort |= 0x10; break; }
         }, "carries other events"},
        {"an event from day 358 on", [](auto&, auto& k) { k.push_back({360, 0x4004}); }, "day 360"},
        {"the Kernliga's 17th round after the first indoor day", [](auto&, auto& k) {
             for (auto& t : k)
                 if (t.tag == 140) t.tag = 158;
         }, "round 17 of the 1. Kernliga"},
        {"a day given twice", [](auto&, auto& k) { k.push_back(k[3]); }, "given twice"},
        {"a summer-cup day moved", [](auto&, auto& k) { Verlege(k, 30, 31); }, "days of word 0x4005"},
        {"a German cup day moved", [](auto&, auto& k) { Verlege(k, 126, 127); }, "German cup days"},
        {"an event day more", [](auto&, auto& k) { k.push_back({24, 0x0010}); }, "130 event days"},
        {"the UEFA-Pokal starting before the summer cup ends", [](auto&, auto& k) { Verlege(k, 32, 27); },
         "not decided before the UEFA-Pokal"},
        {"the summer cup giving one club", [](auto& r, auto&) { r[37].qualifikanten = 1; }, "two empty places"},
        {"a final named as a first round", [](auto& r, auto&) { r[15].darstellung = 0; }, "record 15: round 0 of 2 clubs"},
        {"a knock-out's last round without its result words", [](auto& r, auto&) { r[36].ergebnis_anzahl = 27; },
         "record 36: too few result words"},
    };
    for (const Fall& f : faelle) {
        // Fresh copies for every case keep one damage from reaching the next and leave the
        // built-in tables untouched.
        std::vector<Runde_Daten> r(Runden_Start, Runden_Start + WETTBEWERB_RUNDEN);
        std::vector<Kalender_Tag> k(Kalender_Start, Kalender_Start + KALENDER_START_ANZAHL);
        f.schaden(r, k);
        // The calendar's length is taken after the damage, or an appended day would lie beyond the
        // count and go unseen.
        const auto fehler = Pruefe_Saison_Daten(r.data(), k.data(), int(k.size()), Listen_Start, LISTEN_START_ANZAHL);
        bool gefunden = false;
        // One damage may break several rules at once, so further messages are allowed and their
        // order does not matter.
        for (const auto& m : fehler) gefunden |= m.find(f.meldung) != std::string::npos;
        EXPECT_TRUE(gefunden) << f.name;
    }
}

}  // namespace
