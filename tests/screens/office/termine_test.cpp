// The calendar page run by scripted mouse and keys: a friendly's day chosen
// and refused, a camp's range booked and refused, a home match moved.

#include "screens/office/termine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "business/trainingslager.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "screens/office/menu_saison.h"
#include "screens/office/tabelle_fusszeile.h"
#include "support/bild_test.h"
#include "support/ereignis_welt.h"
#include "support/knopf_test.h"
#include "support/maus_test.h"
#include "support/muster_font.h"
#include "support/verzeichnis.h"
#include "platform/dos/dos.h"
#include "screens/office/kalender_seite.h"
#include "screens/squad/trainingslager_seite.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "ui/textbutton.h"
#include "world/buchung.h"
#include "world/freundschaftsspiele.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"

namespace {

// The manager's own club, the club he plays a friendly against, and the day the calendar takes as
// today. Days below 10 are therefore past.
constexpr int EIGENER = 5, GEGNER = 20, TERMINE_HEUTE = 10;
constexpr uint16_t TERMINE_LIGA_TAG = 0x0001;  // the 1. Kernliga plays
// The plain colour the screen is filled with before a page runs, so that a hash taken before and
// after shows whether the page put the screen back.
constexpr uint16_t TERMINE_GRUND = 0x0010;

// Scripted input, one step after the other on the virtual clock.
class Skript {
public:
    // t_ is the time of the next event and only moves forward. The tests queue their whole input
    // before calling a page, because the call does not return until the page has ended.
    Skript() : t_(Host_Time_Us() + 20000) {}
    void Zeigen(int tag)
    {
        Zelle(tag);
        Host_Script_Event(t_, Maus_Bewegung(x_, y_));
        t_ += 30000;
    }
    // Holds the button 5 ms longer than the minimum press and leaves 55 ms after the release, so
    // that two clicks in a row stay two separate presses.
    void Klick(int tag)
    {
        Zeigen(tag);
        Host_Script_Event(t_, Maus_Knopf(1, x_, y_));
        Host_Script_Event(t_ + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x_, y_));
        t_ += MAUS_MIN_DRUCK_US + 60000;
    }
    // A box opened by the last click is clicked away, off the calendar.
    void Box_Weg()
    {
        // Waits half a second first, so that the click comes after the box has been opened by the
        // preceding one.
        t_ += 500000;
        Knopf(1);
    }
    void Rechts() { Knopf(2); }
    // "Buchen" of the day-programme dialog.
    void Buchen() { Punkt(240 + 36, 326 + 8); }
    // A left click on a screen point.
    void Punkt(int x, int y)
    {
        // The pointer gets there 30 ms before the press, so the button under it can react to the
        // hover first.
        Host_Script_Event(t_, Maus_Bewegung(x, y));
        t_ += 30000;
        Host_Script_Event(t_, Maus_Knopf(1, x, y));
        Host_Script_Event(t_ + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x, y));
        t_ += MAUS_MIN_DRUCK_US + 60000;
    }
    void Taste(uint8_t sc, uint8_t ascii)
    {
        Host_Event ev;
        ev.art = HOST_EV_KEY_DOWN;
        ev.scancode = sc;
        ev.ascii = ascii;
        Host_Script_Event(t_, ev);
        t_ += 30000;
    }

private:
    // Presses at a fixed point in the upper right, off the calendar, so that the click cannot
    // choose a day.
    void Knopf(int bits)
    {
        Host_Script_Event(t_, Maus_Knopf(bits, 600, 20));
        Host_Script_Event(t_ + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 600, 20));
        t_ += MAUS_MIN_DRUCK_US + 60000;
    }
    void Zelle(int tag)
    {
        // Turns a day into the middle of its cell. The cells are known once Vorbereiten has built
        // the calendar, so that comes before any click on a day.
        ASSERT_TRUE(Kalender_Zelle(tag, &x_, &y_)) << tag;
        x_ += KALENDER_ZELLE / 2;
        y_ += KALENDER_ZELLE / 2;
    }
    uint64_t t_;
    int x_ = 0, y_ = 0;
};

class Termine_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Ereignis_Welt_Start(EIGENER);
        Maus_Test_Start();
        dir.schreibe("tmp/.keep", "");
        font = Muster_Font_Laden(dir);
        ASSERT_NE(font, nullptr);
        Set_Font(&Screen_Bild, font, 0, 1);
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, TERMINE_GRUND);
        Saison_Basistag = 0;
        // The cursor and the current day start on the same day, with the season's base day at 0,
        // so the day numbers in the tests are plain calendar indices.
        Kalender_Cursor = TERMINE_HEUTE;
        Tag_Absolut = TERMINE_HEUTE;
        schirm.Auf(Arbeits_Bild);
        // masks of full level in place of the button pictures, so that the
        // dialog's text buttons react
        for (Bild** b : {&Menu_Zustand.text_hover_maske, &Menu_Zustand.text_auswahl_maske}) {
            *b = Alloc_Bild(TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, 8);
            Fill_Mem((*b)->Map->Pixel, 16, TEXTBUTTON_GLANZ_BR * TEXTBUTTON_GLANZ_HO);
        }
        // A page loops inside a single call, where the test cannot move the clock itself. It
        // therefore advances on its own, which lets the loop reach the queued events.
        Host_Set_Auto_Advance_Us(1000);
    }
    void TearDown() override
    {
        Host_Set_Auto_Advance_Us(0);
        for (Bild** b : {&Menu_Zustand.text_hover_maske, &Menu_Zustand.text_auswahl_maske}) *b = Free_Bild(*b);
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild)) << "a loop ran until the guard ended it";
        Start_Flags.PROTOKOLL = 0;
        // The screen must let go of the font before it is freed.
        Screen_Bild.Schrift = nullptr;
        Free_Font(font);
        Maus_Test_Ende();
        Ereignis_Welt_Ende();
        Alles_Zuruecksetzen();
    }
    // An empty calendar but for league days of the 1. Kernliga.
    static void Leerer_Kalender(std::initializer_list<int> liga_tage)
    {
        std::memset(Kalender, 0, sizeof Kalender);
        for (int d : liga_tage) Kalender[d] = TERMINE_LIGA_TAG;
    }
    // The panel's cells for the script: the map as the page will build it.
    static void Vorbereiten(int modus, int a = EIGENER, int b = GEGNER)
    {
        Set_Buchung_Modus(modus, a, b);
        Make_Buchung_Kalender(nullptr, nullptr, 1);
        // Building the calendar can draw on the screen, so the ground is painted again for the
        // hashes taken afterwards.
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, TERMINE_GRUND);
    }
    // Counts the friendlies by their day; 0 marks a free place in the list.
    static int Gebuchte()
    {
        int n = 0;
        for (uint16_t t : Freundschaftsspiel_Termine) n += t != 0;
        return n;
    }

    Temp_Verzeichnis dir;
    Font* font = nullptr;
    Menu_Schirm schirm;
};

TEST_F(Termine_Test, AFriendlyIsBookedOnTheDayClickedAndThePageEnds)
{
    Leerer_Kalender({50});
    Vorbereiten(BUCHUNG_FREUNDSCHAFT);
    const uint32_t vorher = Screen_Hash(0, 0, 640, 480);
    const int32_t konto = Manager[0].Kontostand;
    // The answers are queued in the order of the questions. The box itself takes no click, so the
    // script below holds clicks for the calendar alone.
    Requester_Antworten({1, 1});  // he hosts, and pays
    Skript s;
    s.Klick(51);  // beside the league day: nothing
    // Today cannot be booked either. The page stays open after both refused days and ends with the
    // accepted day 40.
    s.Klick(TERMINE_HEUTE);
    s.Klick(40);
    EXPECT_EQ(Handle_Freundschaftsspiel_Klick(GEGNER), 1);
    EXPECT_EQ(Gebuchte(), 1);
    EXPECT_EQ(Freundschaftsspiel_Termine[0], 40);
    EXPECT_EQ(Freundschaftsspiel_Paare[0][0], EIGENER);
    EXPECT_EQ(Freundschaftsspiel_Paare[0][1], GEGNER);
    EXPECT_EQ(Kalender[40] & KALENDER_FREUNDSCHAFT, KALENDER_FREUNDSCHAFT);
    // The price comes from the agreement made before the day was chosen, so the test needs no
    // fixed sum.
    EXPECT_EQ(Manager[0].Kontostand, konto - Freundschaftsspiel_Vereinbarung.Betrag);
    EXPECT_EQ(Buchung_Karte, nullptr) << "the page freed the map";
    EXPECT_EQ(Screen_Hash(0, 0, 640, 480), vorher) << "the screen comes back";
}

TEST_F(Termine_Test, AFriendlyWithoutADayIsRefundedWhenThePageIsLeft)
{
    Leerer_Kalender({50});
    Vorbereiten(BUCHUNG_FREUNDSCHAFT);
    const int32_t konto = Manager[0].Kontostand;
    Requester_Antworten({1, 1});
    Skript s;
    // Neither day is accepted, so the page stays open until the right click leaves it without a
    // booking. The fee was paid before the calendar opened and has to come back.
    s.Klick(50);  // the league day itself
    s.Klick(9);   // the past
    s.Rechts();
    EXPECT_EQ(Handle_Freundschaftsspiel_Klick(GEGNER), 0);
    EXPECT_EQ(Buchung_Tag, -1);
    EXPECT_EQ(Gebuchte(), 0);
    EXPECT_EQ(Manager[0].Kontostand, konto) << "the payment went back";
    // An empty queue shows that the page handled all three actions and did not end at an earlier
    // one.
    EXPECT_FALSE(Host_Events_Pending());
    EXPECT_EQ(Termine_Seite, 7) << "the Termine menu's page is put back";
}

TEST_F(Termine_Test, ANationalCoachPlaysNationalTeamsOnly)
{
    Manager[0].Verein = NATIONALTEAM_HEIM;
    // The answers are ready but must stay unused: the refusal comes before the first question,
    // since the opponent is a club and the manager has a national team.
    Requester_Antworten({1, 1});
    EXPECT_EQ(Handle_Freundschaftsspiel_Klick(GEGNER), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty()) << "no question asked";
}

TEST_F(Termine_Test, ACampIsBookedFromTheCalendarsRange)
{
    // The range starts on day 40 and both ends count: 40 to 41 is two days, below the three needed
    // abroad, 40 to 42 is just enough, and at home a single day will do.
    struct Fall {
        const char* name;
        int ausland, ort, letzter;
        int buchung;  // 0 none
    } faelle[] = {
        {"a camp abroad of two days is refused", 1, 0, 41, 0},
        {"a camp abroad of three days is booked", 1, 0, 42, 1},
        {"a domestic camp of one day is booked", 0, 3, 40, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Requester_Reset();
        if (f.ausland) Requester_Antworten({1});  // the flight is paid
        std::memset(Manager[0].Lagerbuchung, 0, sizeof Manager[0].Lagerbuchung);
        Leerer_Kalender({45});
        Vorbereiten(BUCHUNG_LAGER);
        Start_Flags.PROTOKOLL = 1;
        // Empties the log for each case, so that a line written by the case before cannot satisfy
        // the search.
        dir.schreibe("protokol.txt", "");
        Skript s;
        // The order follows the screens: confirm the dialog, click the first day, drag to the
        // last, click it, then dismiss the message.
        s.Buchen();
        s.Klick(40);
        s.Zeigen(f.letzter);
        s.Klick(f.letzter);
        s.Box_Weg();
        // A refused range leaves the calendar open and needs a right click to leave it. After a
        // booking the page ends by itself, and the extra click would stay in the queue and fail
        // the check at the end.
        if (!f.buchung) s.Rechts();
        EXPECT_EQ(Show_Tagesprogramm(f.ausland, f.ort), f.buchung);
        std::vector<Requester_Aufruf> boxen = Requester_Aufrufe();
        if (f.ausland) {
            ASSERT_FALSE(boxen.empty());
            EXPECT_EQ(boxen[0].art, Requester_Art::FRAGE);
            EXPECT_NE(boxen[0].text.find("Flugkosten"), std::string::npos);
            EXPECT_NE(boxen[0].text.find("1.000"), std::string::npos) << boxen[0].text;
            // Drops the flight question, so that both kinds of camp are left with exactly one box
            // to check.
            boxen.erase(boxen.begin());
        }
        ASSERT_EQ(boxen.size(), 1u) << "a home camp asks nothing";
        if (f.buchung) {
            EXPECT_EQ(boxen[0].art, Requester_Art::MELDUNG);
            EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_BEGINN][0], 40);
            EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_ENDE][0], f.letzter);
            // Home and foreign camps share one number, with the foreign ones starting at 8: place
            // 0 abroad is stored as 8, place 3 at home as 3.
            EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_ORT][0], 8 * f.ausland + f.ort);
            EXPECT_EQ(Find_Trainingslager(0, f.letzter), 1);
            EXPECT_NE(dir.lese("protokol.txt").find("R:3 40 " + std::to_string(f.letzter) + "\r"), std::string::npos)
                << "the page's line in the protocol";
        } else {
            EXPECT_EQ(boxen[0].art, Requester_Art::HINWEIS);
            EXPECT_EQ(boxen[0].text, "Minimum: 3Tage.\r(2 Tage An- und Abreise.)\rDiese Tage werden nicht berechnet.");
            EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_BEGINN][0], 0);
            EXPECT_EQ(dir.lese("protokol.txt").find("R:"), std::string::npos) << "left, not ended";
        }
        EXPECT_FALSE(Host_Events_Pending());
    }
}

TEST_F(Termine_Test, RefusingTheFlightOrCancellingBooksNothing)
{
    struct Fall {
        const char* name;
        int ausland;
        // The queued replies to questions; 0 is a no. The cancelled case has none because no
        // question may come up.
        std::vector<int> antworten;
    } faelle[] = {
        {"the flight refused", 1, {0}},
        {"Abbruch", 0, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Requester_Reset();
        Requester_Antworten(f.antworten);
        Skript s;
        // The flight is asked about only after the dialog has been confirmed, so that case presses
        // the booking button first, while the other presses the cancel button to its left.
        if (f.ausland)
            s.Buchen();
        else
            s.Punkt(140 + 36, 326 + 8);
        EXPECT_EQ(Show_Tagesprogramm(f.ausland, 2), 0);
        EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_BEGINN][0], 0);
        // Works as a count: one question for the flight abroad, none for the cancelled home camp.
        EXPECT_EQ(Requester_Aufrufe().size(), size_t(f.ausland));
        EXPECT_FALSE(Host_Events_Pending());
    }
}

TEST_F(Termine_Test, WithThreeCampsBookedOnlyTheBoardsVetoComes)
{
    for (int i = 0; i < 3; i++) {
        // Fills the three places with two-day camps starting on days 100, 110 and 120.
        Manager[0].Lagerbuchung[LAGER_BEGINN][i] = int16_t(100 + 10 * i);
        Manager[0].Lagerbuchung[LAGER_ENDE][i] = int16_t(101 + 10 * i);
    }
    const uint32_t vorher = Screen_Hash(0, 0, 640, 480);
    Skript s;
    s.Box_Weg();
    EXPECT_EQ(Show_Tagesprogramm(0, 2), 0);
    EXPECT_EQ(Screen_Hash(0, 0, 640, 480), vorher);
    // The last booking must still be there, so the refused attempt has not overwritten it.
    EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_BEGINN][2], 120);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, "Der Vorstand verbietet\rweitere Trainingslagerbesuche.");
    Start_Flags.PROTOKOLL = 1;
    dir.schreibe("protokol.txt", "");
    Copy_String("", "");
    Get_Tabelle_TrainingsLager(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_STREQ(Fusszeile_Rechts, "Leider  keine  Buchung  mehr  m\x94glich !!");
    EXPECT_NE(dir.lese("protokol.txt").find("Get_Tabelle_TrainingsLager"), std::string::npos);
}

// The camp page's two map switches are two pictures of the Saison sheet: the
// abroad face first (the one the Saison switch shows while the foreign
// leagues are up), the home face second. Each switch shows its own map's
// face; with the same face at both places the page showed one switch twice.
TEST_F(Termine_Test, EachMapSwitchShowsItsOwnMapsFace)
{
    // Four distinct colours take the place of the pictures, so one pixel is enough to tell which
    // face was drawn.
    constexpr uint16_t SCHLUESSEL = 0xF81F, AUSLAND_FARBE = 0x001F, INLAND_FARBE = 0x07E0;
    Bild* sheet = Voll(640, 80, 0x2104);
    // The pieces are 64 wide. The two faces lie at x 0 and 64, and the pieces at 496 and 560 share
    // a third colour that must not turn up in the checks.
    for (const auto& [x0, farbe] : {std::pair{0, AUSLAND_FARBE}, {64, INLAND_FARBE}, {496, 0x1082}, {560, 0x1082}}) {
        Fill_Rect(sheet, x0, 0, 64, 80, farbe);
        Setze(sheet, x0, 0, SCHLUESSEL);  // the key colour the pieces are cut with
    }
    // An empty file name yields the directory itself. Its trailing separators are cut off before
    // the directory is created, which has to happen before the sheet can be saved in it.
    std::string grafik = Make_Path("", DIR_GRAFIK);
    while (!grafik.empty() && (grafik.back() == '\\' || grafik.back() == '/')) grafik.pop_back();
    Dos_Mkdir(grafik.c_str());
    ASSERT_EQ(Save_All(Make_Path("saison.all", DIR_GRAFIK), sheet, nullptr, nullptr), 1);
    Free_Bild(sheet);
    // The two switches' left edges, and an offset to the middle of a 64 by 80 piece, well away
    // from the key colour in its corner.
    constexpr int HEIM_X = 236, FREMD_X = 336, MITTE_X = 32, MITTE_Y = 390 + 40;
    for (int ausland : {0, 1}) {
        Lager_Ausland = ausland;
        // Clears the picture so that a face drawn in the first pass cannot satisfy the second.
        Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, TERMINE_GRUND);
        Draw_Trainingslager_Buttons(Arbeits_Bild);
        // the switch of the map shown is lit: the other one shows its face bare
        if (ausland)
            EXPECT_EQ(Px(Arbeits_Bild, HEIM_X + MITTE_X, MITTE_Y), INLAND_FARBE);
        else
            EXPECT_EQ(Px(Arbeits_Bild, FREMD_X + MITTE_X, MITTE_Y), AUSLAND_FARBE);
        // Frees the page's pictures in each pass, so the second one starts without them.
        Free_Trainingslager_Seite();
    }
    Lager_Ausland = 0;
}

TEST_F(Termine_Test, TheFooterCountsTheBookingsLeft)
{
    // Three camps are allowed, and one left takes the singular. \x94 is the o umlaut in the DOS
    // character set; the escape ends at the g, which is not a hexadecimal digit.
    struct Fall {
        int gebucht;
        const char* text;
    } faelle[] = {
        {0, "Noch 3 Buchungen m\x94glich."},
        {1, "Noch 2 Buchungen m\x94glich."},
        {2, "Noch 1 Buchung m\x94glich."},
    };
    for (const Fall& f : faelle) {
        std::memset(Manager[0].Lagerbuchung, 0, sizeof Manager[0].Lagerbuchung);
        // A start day other than 0 is enough for a place to count as booked, so the end day is
        // left at 0.
        for (int i = 0; i < f.gebucht; i++) Manager[0].Lagerbuchung[LAGER_BEGINN][i] = int16_t(100 + 10 * i);
        Get_Tabelle_TrainingsLager(Arbeits_Bild, Global_Rasen_Bild);
        EXPECT_STREQ(Fusszeile_Rechts, f.text);
    }
}

TEST_F(Termine_Test, AHomeMatchIsMovedOnTheVerlegenPage)
{
    const Verlegbares_Spiel spiel = Setze_Verlegbares_Spiel();
    ASSERT_GT(spiel.tag, 1);
    Vorbereiten(BUCHUNG_VERLEGEN);
    // Takes the first free day after the match from the page's own map, so the target follows
    // whatever calendar the helper has set up.
    int ziel = -1;
    for (int d = spiel.tag + 1; d < 280 && ziel < 0; d++)
        if (Buchung_Karte[d] == KARTE_FREI) ziel = d;
    ASSERT_GT(ziel, 0);
    // The map was needed just for the search; Call_Kalender builds the page again for itself.
    Free_Buchung();
    Skript s;
    s.Klick(spiel.tag);  // the home match is selected
    s.Zeigen(ziel);
    s.Klick(ziel);       // and moved
    s.Rechts();
    Call_Kalender(BUCHUNG_VERLEGEN, 0, 0);
    // The queue must be empty: the two selecting clicks and the final right click were all taken
    // by the page.
    EXPECT_FALSE(Host_Events_Pending());
    EXPECT_TRUE(Ist_Verlegt(spiel, ziel));
}

TEST_F(Termine_Test, ACampIsBookedFromTheTermineMenusCampPage)
{
    Leerer_Kalender({45});
    Vorbereiten(BUCHUNG_LAGER);
    Start_Flags.PROTOKOLL = 1;
    dir.schreibe("protokol.txt", "");
    Termine_Seite = 6;
    int x = 0, y = 0;
    // Asks the page for the camp's position, with 0 for the home map and 3 for the fourth place.
    // The click then lands slightly inside the marker.
    Lager_Ort_Position(0, 3, &x, &y);
    Skript s;
    s.Punkt(x + 15, y + 17);  // the fourth domestic camp
    s.Buchen();
    s.Klick(40);             // the calendar opens over the page: the first day
    s.Zeigen(48);            // dragged over the match day
    // The drag reaches day 48, but the league plays on day 45, so the booked run is cut to 40 to
    // 44.
    s.Klick(48);
    s.Box_Weg();
    // The booking has already closed the calendar, so this right click reaches the menu beneath
    // it.
    s.Rechts();              // and the menu left from its camp page
    Menu_Termine(Arbeits_Bild, 0, Termine_FButtons, 0, 0, 0);
    EXPECT_FALSE(Host_Events_Pending());
    EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_BEGINN][0], 40);
    EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_ENDE][0], 44) << "the run stops the day before the match day";
    EXPECT_EQ(Manager[0].Lagerbuchung[LAGER_ORT][0], 3);
    const std::string protokoll = dir.lese("protokol.txt");
    EXPECT_NE(protokoll.find("Call_Kalender"), std::string::npos);
    EXPECT_NE(protokoll.find("R:3 40 44"), std::string::npos);
    EXPECT_EQ(Termine_Seite, 6) << "back on the camp page";
    EXPECT_EQ(Menu_Zustand.modal, 0);
    EXPECT_EQ(Kalender_Zustand.koord, nullptr) << "leaving freed the calendar";
}

TEST_F(Termine_Test, TheMenuOpensOnThePageTheCodeOrTheMemoryNames)
{
    // Page 5 is Verlegen, 6 the camps and 7 the calendar. With -1 as the code the remembered page
    // opens; a code that names a page overrides the memory, as 62 does with 6 remembered and 5
    // shown.
    struct Fall {
        const char* name;
        int32_t code, gemerkt;
        int seite;  // shown
    } faelle[] = {
        {"a new game: the calendar", -1, 7, 7},
        {"the page shown last", -1, 6, 6},
        {"code 65: Verlegen", 65, 7, 5},
        {"code 62: Verlegen as well", 62, 6, 5},
        {"code 66: the camps", 66, 7, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Termine_Seite = f.gemerkt;
        Menu_Zustand.navigation = f.code;
        Skript s;
        // Queued before the menu starts, so the menu opens its page and is left at once, with that
        // page still recorded in Termine_Seite.
        s.Rechts();
        Menu_Termine(Arbeits_Bild, 0, Termine_FButtons, 0, 0, 0);
        EXPECT_EQ(Termine_Seite, f.seite);
        // The code is used up by opening; left in place it would steer the next opening as well.
        EXPECT_EQ(Menu_Zustand.navigation, -1);
        for (int i = 5; i <= 7; i++) EXPECT_EQ(Termine_FButtons[i].Gewaehlt, i == f.seite) << i;
    }
}

}  // namespace
