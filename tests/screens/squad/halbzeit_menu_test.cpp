#include "screens/squad/teamkabine_seite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/effekte.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "match/konferenz.h"
#include "match/spiel_laeuft.h"
#include "match/spiel_anzeige.h"
#include "match/spielrunde.h"
#include "platform/host/host.h"
#include "presentation/anzeige_tafel.h"
#include "screens/office/menu_saison.h"
#include "screens/office/statuszeile.h"
#include "screens/squad/aufstellung.h"
#include "screens/squad/menu_setup.h"
#include "setup/einstellungen_seite.h"
#include "setup/menu_optionen.h"
#include "support/bild_test.h"
#include "support/druck_faelle.h"
#include "support/erstes_bild.h"
#include "support/grafik_test.h"
#include "support/knopf_test.h"
#include "support/bild_test.h"
#include "support/druck_faelle.h"
#include "support/paarung.h"
#include "support/rundgang.h"
#include "support/test_kader.h"
#include "support/ui_spiel.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/schirm_bilder.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "ui/wappen.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

constexpr int MENU_EIGEN = 5, MENU_GEGNER = 6, MENU_ANDERER = 9;
constexpr uint64_t MINUTE_US = 60000;  // a minute of the match on the test's clock

// The live display as the minutes ask it while it lives: open, its buttons
// drawn and polled.
struct Live_Anzeige : Spiel_Anzeige {
    Live_Anzeige()
    {
        Set_Spiel_Anzeige(this);
        Draw_TextButtons(Global_Rasen_Bild, Spiel_Menu_Buttons, SPIEL_MENU_BUTTONS);
    }
    ~Live_Anzeige() override { Set_Spiel_Anzeige(nullptr); }
    bool Offen() const override { return true; }
    bool Unterbrochen() override { return Handle_Spiel_Unterbrechung("Spiel ist unterbrochen") != 0; }
};

// The half-time menu opened from the running match by the live display's
// four buttons, driven by scripted clicks: manager 0 with club 5 playing club
// 6 today, manager 1 with club 9.
class Halbzeit_Menu_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Position_Von_X();
        Knopf_Masken();
        Manager_Anzahl = 2;
        Manager_Aktuell = 0;
        Manager[0].Verein = MENU_EIGEN;
        Manager[1].Verein = MENU_ANDERER;
        for (int v : {MENU_EIGEN, MENU_ANDERER}) Vereins_Flags[v] |= F_MENSCH;
        Test_Kader(MENU_EIGEN, 100, 50, 50);
        Test_Kader(MENU_ANDERER, 200, 50, 50);
        Eine_Paarung(1, MENU_EIGEN, MENU_GEGNER);
        schirm.Auf(Arbeits_Bild);
        Anzeige_Offen = 1;
        Anzeige_Gesperrt = 0;
    }
    void TearDown() override
    {
        Anzeige_Offen = 0;
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild)) << "the menu ended only by the guard";
        Spielrunden_Anzahl = 0;
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    // Polls the four buttons as the minute loop does until one answers.
    static int Unterbrechen()
    {
        for (int i = 0; i < 3000; i++) {
            Eingabe_Abfragen();
            if (Handle_Spiel_Unterbrechung("Spiel ist unterbrochen")) return 1;
        }
        return 0;
    }
    static uint64_t Knopf_Klick(int b)
    {
        return Ui_Spiel_Klick(Spiel_Menu_Buttons[b].X + 20, Spiel_Menu_Buttons[b].Y + 8);
    }
    // Half time of club 5's match at the score given, with the room on the
    // screen (no CD track, whose choice would take a random number).
    void Halbzeit_Auf_Schirm(int tore, int gegentore)
    {
        Spielrunde& r = Eine_Paarung(1, MENU_EIGEN, MENU_GEGNER);
        halbzeit_wort = Make_Ergebnis_Wort(tore, gegentore, MARKE_NORMAL);
        r.Ergebnis = &halbzeit_wort;
        Spielmodus = 1;
        Start_Flags.Install_Stufe = 0;
        Grafik_An = 1;
    }
    // From `ab` on: the pointer moves to (x, y), the button goes down there
    // and is held for `dauer`.
    static void Halten(int knopf, int x, int y, uint64_t ab, uint64_t dauer)
    {
        Host_Script_Event(ab, Maus_Bewegung(x, y));
        Host_Script_Event(ab + 10000, Maus_Knopf(knopf, x, y));
        Host_Script_Event(ab + 10000 + dauer, Maus_Knopf(0, x, y));
    }
    // The match's minutes from `von` on while the script still holds input
    // (at least to `mindestens`, at most to `bis`): the pages they opened, by
    // the background each names.
    static std::vector<std::string> Minuten_Spielen(int von, int bis, int mindestens)
    {
        std::vector<std::string> seiten;
        for (int minute = von; minute < bis && (Host_Events_Pending() || minute < mindestens); minute++) {
            Konferenz_Eingabe(minute, 1);
            if (Hintergrund_Name[0]) seiten.push_back(Hintergrund_Name);
            Hintergrund_Name[0] = 0;
            // the minute's check of the right button, and its wait
            Get_Maus_Buttons();
            Host_Advance_Us(MINUTE_US);
        }
        return seiten;
    }
    Menu_Schirm schirm;
    uint16_t halbzeit_wort = 0;
};

TEST_F(Halbzeit_Menu_Test, EachButtonOpensItsPageAndTheMatchGoesOnAfterwards)
{
    struct Fall {
        int knopf;
        const char* hintergrund;
    } faelle[] = {{0, "hgsetup.all"}, {1, "hgsaison.all"}, {2, "hgsetup.all"}, {3, "hgoption.all"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        Optionen_Seite = OPT_SAVELOAD;
        Saison_Seite = 6;
        const uint64_t t = Knopf_Klick(f.knopf);
        Ui_Spiel_Klick(320, 240, 2, t + 800000);
        ASSERT_EQ(Unterbrechen(), 1);
        EXPECT_STREQ(Hintergrund_Name, f.hintergrund);
        EXPECT_EQ(Get_Halbzeit_Seite(), 0) << "the page was released";
        EXPECT_EQ(Aufstellung_Im_Spiel, 0) << "the interruption's mark is cleared";
        EXPECT_EQ(Manager_Aktuell, 0);
        EXPECT_EQ(Einstellungen_Offen, 0) << "the settings were applied on leaving";
        EXPECT_EQ(Optionen_Seite, OPT_SAVELOAD) << "the options menu keeps its tab";
        EXPECT_EQ(Saison_Seite, 6) << "the Saison menu keeps its page";
        // the exit is labelled for the running match
        EXPECT_STREQ(Halbzeit_FButtons[8].Text, "Weiter");
        EXPECT_EQ(Halbzeit_FButtons[2].Aktiv, 0) << "the 3-D settings are not offered";
    }
    EXPECT_EQ(Aufstellung_Verein[0], MENU_EIGEN) << "the line-up page was built for the manager's club";
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

// "Auf Mausklick warten nach Chance" ("Modus") and "Spielerbilder zeigen"
// ("Funktionen") are list bytes that no cell of the option grid holds: the
// byte is the setting, and each turn's office takes it from the manager's
// button store. Switched off in the running match's "Optionen", each stays
// off in the offices and matches of the days after, and the office's
// settings page shows it off.
TEST_F(Halbzeit_Menu_Test, ASettingSwitchedOffInTheMatchStaysOffOnTheDaysAfter)
{
    const struct Fall {
        const char* name;
        int seite;
        uint8_t* bytes;
        int item;
    } faelle[] = {
        {"Auf Mausklick warten nach Chance", EINST_MODUS, Einstellungen_Bloecke.spielmodi,
         SPIELMODUS_KEIN_KLICK_NACH_SZENE},
        {"Spielerbilder zeigen", EINST_FUNKTIONEN, Optionen_Schalter, OPTION_SPIELERBILDER},
    };
    Manager_Anzahl = 1;
    Live_Anzeige anzeige;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const uint8_t& aus = f.bytes[f.item];
        f.bytes[f.item] = 0;
        Init_S_Buttons();
        int x = -1, y = -1;  // the switch's box on the screen
        for (int tag = 0; tag < 4; tag++) {
            SCOPED_TRACE("day " + std::to_string(tag));
            // the office of the day's turn: the manager's store comes in, his
            // settings page is looked at, the store goes back
            Get_S_Buttons(0);
            EXPECT_EQ(aus, tag > 0 ? 1 : 0);
            for (int i = 0; i < EINST_HAUPT; i++) Einstellungen_Haupt[i].Gewaehlt = i == EINST_OPTIONEN;
            for (int i = 0; i < EINST_UNTERSEITEN; i++) Einstellungen_Unterseiten[i].Gewaehlt = i == f.seite;
            Show_Optionen_Einstellungen(Arbeits_Bild, Optionen_FButtons);
            const Einstellungen_Schalter* s = nullptr;
            for (int i = 0, n = Get_Einstellungen_Liste(&s); i < n; i++)
                if (s[i].item == f.item) {
                    x = OPTIONEN_PANEL_X + s[i].x;
                    y = OPTIONEN_PANEL_Y + s[i].y;
                }
            ASSERT_GE(x, 0);
            EXPECT_EQ(Px(Arbeits_Bild, x + SCHALTER_BR - 2, y + SCHALTER_HO - 2), Get_Schalter_Farbe(tag > 0 ? 1 : 0))
                << "the office's page shows it";
            DeInit_Einstellungen();
            Einstellungen_Offen = 0;
            Set_S_Buttons(0);
            // the match: its "Optionen", on the first day "Optionen", the
            // list's page and the switch there, then a right click back
            uint64_t t = Knopf_Klick(3);
            if (tag == 0) {
                for (const TextButton* k : {&Einstellungen_Haupt[EINST_OPTIONEN], &Einstellungen_Unterseiten[f.seite]})
                    t = Ui_Spiel_Klick(k->X + 20, k->Y + 8, 1, t + 800000);
                t = Ui_Spiel_Klick(x + SCHALTER_BR / 2, y + SCHALTER_HO / 2, 1, t + 800000);
            }
            Ui_Spiel_Klick(320, 240, 2, t + 800000);
            ASSERT_EQ(Unterbrechen(), 1);
            EXPECT_EQ(aus, 1);
        }
        f.bytes[f.item] = 0;
    }
}

TEST_F(Halbzeit_Menu_Test, ACrestChoosesAnotherManagerOnlyWhenHisClubPlays)
{
    // manager 1's crest, then a right click; the line-up page shows whose squad
    const int x = 551 + 28, y = 58 + 28;
    struct Fall {
        bool spielt;
        int verein;
    } faelle[] = {{false, MENU_EIGEN}, {true, MENU_ANDERER}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spielt);
        Requester_Reset();
        Spielrunde& r = Eine_Paarung(1, MENU_EIGEN, MENU_GEGNER);
        if (f.spielt) {
            r.Anzahl = 2;
            r.Paare_Puffer[2] = MENU_ANDERER;
            r.Paare_Puffer[3] = 10;
        }
        uint64_t t = Knopf_Klick(2);
        t = Ui_Spiel_Klick(x, y, 1, t + 800000);
        if (!f.spielt) t = Ui_Spiel_Klick(320, 240, 1, t + 500000);  // the notice goes
        Ui_Spiel_Klick(320, 240, 2, t + 800000);
        ASSERT_EQ(Unterbrechen(), 1);
        EXPECT_EQ(Aufstellung_Verein[0], f.verein);
        EXPECT_EQ(Manager_Aktuell, 0) << "the manager of the match is current again";
        if (f.spielt) {
            EXPECT_TRUE(Requester_Aufrufe().empty());
        } else {
            ASSERT_EQ(Requester_Aufrufe().size(), 1u);
            EXPECT_EQ(Requester_Aufrufe()[0].text, "Ihr Team spielt heute leider nicht.");
        }
    }
}

TEST_F(Halbzeit_Menu_Test, TheBarChangesPagesAndAtHalfTimeTheRoomComesFirst)
{
    Kabine = Kabine_Zustand{};
    for (int s = 0; s < KABINE_SCHRITTE; s++) Kabine.kurve[s] = 120;
    // page 1, then "Tabelle" (slot 5), then "Taktik" (slot 7), then the exit
    uint64_t t = Ui_Spiel_Klick(FBUTTON_PLATZ[5][0] + 24, FBUTTON_PLATZ[5][1] + 24, 1, Host_Time_Us() + 300000);
    t = Ui_Spiel_Klick(FBUTTON_PLATZ[7][0] + 24, FBUTTON_PLATZ[7][1] + 24, 1, t + 800000);
    Ui_Spiel_Klick(FBUTTON_PLATZ[8][0] + 24, FBUTTON_PLATZ[8][1] + 24, 1, t + 800000);
    Menu_Halbzeit(1, "@TL0004A gegen B@TR0435Halbzeitstand 1:0");
    EXPECT_STREQ(Halbzeit_FButtons[8].Text, "Zweite@Halbzeit");
    EXPECT_EQ(Halbzeit_FButtons[1].Aktiv, 1);
    EXPECT_STREQ(Hintergrund_Name, "hgsetup.all") << "the tactics page was the last";
    EXPECT_EQ(Manager_Aktuell, 0);
    EXPECT_EQ(Get_Halbzeit_Seite(), 0);
}

TEST_F(Halbzeit_Menu_Test, TheRightButtonFinishesTheBreakAtOnceWithTheValueOfAllItsSteps)
{
    // club 5 leads 3:0 at half time; manager 1's club does not play
    Halbzeit_Auf_Schirm(3, 0);
    Init_Zufall(77);
    Zufall_Spiel_Zustand = 1234;
    // the right button held away from the buttons once the room, which came
    // by itself, has stood its quarter second; the menu is left by a right
    // click a second and a half after the start, and a second one much later
    // ends the break should the first press be ignored
    const uint64_t start = Host_Time_Us();
    Halten(2, 600, 300, start + 500000, 380000);
    Ui_Spiel_Klick(600, 300, 2, start + 1500000);
    Ui_Spiel_Klick(600, 300, 2, start + 8000000);
    Call_Teamkabine();
    const uint64_t dauer = Host_Time_Us() - start;
    Grafik_An = 0;
    const int32_t wert = Manager[0].Halbzeit[HZ_MOTIVATION];
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    // the room and its menu were shown: the menu waited for the first exit;
    // 199 watched steps of a tick each would have taken about 4 s
    EXPECT_GE(dauer, 1500000u) << "no room was shown";
    EXPECT_LT(dauer, 3000000u) << "the curve was watched to its end";
    // the same break computed step by step without a screen
    Init_Zufall(77);
    Zufall_Spiel_Zustand = 1234;
    Kabine = Kabine_Zustand{};
    Kabine.t = Get_Zufall_Spiel(10, 20);
    Kabine.d = Get_Zufall_Spiel(0, 6) - 3;
    Kabine.c = Kabine_Startwert(200, 3, 0);
    EXPECT_LE(Kabine.c, 170) << "a side 3:0 up starts at 170 or below";
    Kabine_Reaktionen_Start(0);
    for (int s = 0; s < KABINE_SCHRITTE; s++) Kabine_Schritt(s);
    EXPECT_EQ(wert, Kabine.c);
    Spielmodus = 0;
}

// A day whose matches run without the live display (the player's club
// watched by nobody, or the display switched off): after the break the
// office's background goes back as the background, but the window keeps the
// menu's last picture until the next page draws its own. Put up, the bare
// office room stood between the menu and the table or the trophy page after it.
TEST_F(Halbzeit_Menu_Test, WithoutTheLiveDisplayTheMenusLastPictureStandsAfterTheBreak)
{
    Halbzeit_Auf_Schirm(1, 0);
    Anzeige_Offen = 0;
    // the curve cut short by the right button once the room has stood, the
    // menu left by a right click
    const uint64_t start = Host_Time_Us();
    Halten(2, 600, 300, start + 500000, 380000);
    Ui_Spiel_Klick(600, 300, 2, start + 1500000);
    Call_Teamkabine();
    Grafik_An = 0;
    int br = 0, ho = 0;
    const std::vector<uint32_t> menu = Host_Last_Frame(&br, &ho);
    ASSERT_EQ(br, 640);
    const uint64_t gezeigt = Host_Present_Count();
    Host_Present_Jetzt();
    EXPECT_EQ(Host_Present_Count(), gezeigt) << "the screen changed after the menu";
    EXPECT_EQ(Host_Last_Frame(&br, &ho), menu);
    EXPECT_STREQ(Hintergrund_Name, "hghauptm.all");
    Bild* buero = Load_All(Make_Path("hghauptm.all", DIR_GRAFIK), nullptr, 16, 1);
    ASSERT_NE(buero, nullptr);
    int grund = 0, schirm_gleich = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            grund += Px(buero, x, y) != Px(Global_Rasen_Bild, x, y);
            schirm_gleich += Px(buero, x, y) == Screen_Px(x, y);
        }
    Free_Bild(buero);
    EXPECT_EQ(grund, 0) << "the office's background goes back";
    EXPECT_LT(schirm_gleich, 640 * 480 / 2) << "the screen shows the bare office room";
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    Spielmodus = 0;
}

// Over the curve the bar's pages do not answer (the menu after it opens
// them), so they look not ready until the menu: only the room and the exit
// stand ready.
TEST_F(Halbzeit_Menu_Test, OverTheCurveTheBarsPagesLookNotReadyUntilTheMenu)
{
    Halbzeit_Auf_Schirm(1, 1);
    struct Blick {
        uint64_t zeit;
        bool gesehen = false;
        int aktiv[FBUTTON_LEISTE] = {};
        uint32_t tabelle = 0;
    };
    // one look while the curve runs, one in the menu after the right button
    // ended it
    const uint64_t start = Host_Time_Us();
    Blick blicke[2] = {{start + 500000}, {start + 2500000}};
    auto schauen = [](void* user) {
        for (Blick& b : *static_cast<Blick(*)[2]>(user)) {
            if (b.gesehen || Host_Time_Us() < b.zeit) continue;
            b.gesehen = true;
            for (int i = 0; i < FBUTTON_LEISTE; i++) b.aktiv[i] = Halbzeit_FButtons[i].Aktiv;
            const FButton& k = Halbzeit_FButtons[5];  // "Tabelle"
            b.tabelle = Screen_Hash(k.X, k.Y, FBUTTON_SEITE, FBUTTON_SEITE);
        }
    };
    const int haken = Host_Poll_Hook_Add(schauen, &blicke);
    Halten(2, 600, 300, start + 1000000, 290000);
    Ui_Spiel_Klick(600, 300, 2, start + 3000000);
    Ui_Spiel_Klick(600, 300, 2, start + 9000000);
    Call_Teamkabine();
    Host_Poll_Hook_Remove(haken);
    Grafik_An = 0;
    Spielmodus = 0;
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    ASSERT_TRUE(blicke[0].gesehen && blicke[1].gesehen);
    // the room 1, the disabled 3-D settings 2, the pages 3 to 7, the exit 8
    for (int i = 3; i < 8; i++) {
        EXPECT_EQ(blicke[0].aktiv[i], 0) << "page " << i << " over the curve";
        EXPECT_EQ(blicke[1].aktiv[i], 1) << "page " << i << " in the menu";
    }
    EXPECT_EQ(blicke[0].aktiv[8], 1) << "the exit answers over the curve";
    EXPECT_EQ(blicke[0].aktiv[1], 1);
    EXPECT_NE(blicke[0].tabelle, blicke[1].tabelle) << "the page button looks the same over the curve as in the menu";
}

// In the room a click is one use of a button, however long it is held; the
// press that was still down as the room opened counts for nothing.
TEST_F(Halbzeit_Menu_Test, AClickInTheDressingRoomCountsOnceAndAnEarlierPressNotAtAll)
{
    Halbzeit_Auf_Schirm(0, 1);
    Manager[0].Halbzeit[HZ_DROHUNGEN] = 0;
    Manager[0].Halbzeit[HZ_PRAEMIE] = 1000;
    // threat 0 held since the screen before, let go after a third of a second
    const int x0 = 176 + 12, y0 = 377 + 8;
    Maus_Bewegen(x0, y0);
    Host_Push_Event(Maus_Knopf(1, x0, y0));
    Host_Poll();
    const uint64_t start = Host_Time_Us();
    Host_Script_Event(start + 300000, Maus_Knopf(0, x0, y0));
    // threat 1 pressed for half a second, "Prämie" for a short click, then
    // the right button ends the break and a right click leaves the menu
    const struct Druck {
        int x, y;
        uint64_t ab, dauer;
    } druecke[] = {{176 + 28 + 12, 377 + 8, 700000, 500000}, {329 + 40, 424 + 10, 1500000, MAUS_MIN_DRUCK_US + 5000}};
    for (const Druck& d : druecke) Halten(1, d.x, d.y, start + d.ab, d.dauer);
    Halten(2, 600, 300, start + 2000000, 290000);
    Ui_Spiel_Klick(600, 300, 2, start + 3000000);
    Ui_Spiel_Klick(600, 300, 2, start + 9000000);
    Call_Teamkabine();
    Grafik_An = 0;
    Spielmodus = 0;
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    EXPECT_EQ(Kabine.zaehler[0], 0) << "the press from before the room";
    EXPECT_EQ(Kabine.zaehler[1], 1);
    EXPECT_EQ(Kabine.zaehler[KABINE_PRAEMIE], 500);
    EXPECT_EQ(Manager[0].Halbzeit[HZ_DROHUNGEN], 1);
    EXPECT_EQ(Manager[0].Halbzeit[HZ_PRAEMIE], 1500);
}

TEST_F(Halbzeit_Menu_Test, TheDressingRoomFramesTheButtonUnderThePointer)
{
    Init_Teamkabine("kopf");
    auto gleich_arbeit = [](int x, int y) { return Screen(x, y) == Read_Pixel(Arbeits_Bild, x, y); };
    // over "Wir werden siegen!" without a press: framed, not clicked
    Maus_Bewegen(329 + 10, 377 + 10);
    EXPECT_EQ(Hit_Kabine_Button(), -1);
    EXPECT_EQ(Get_Kabine_Hover(), KABINE_SIEG);
    EXPECT_FALSE(gleich_arbeit(327, 380)) << "the frame left of the button";
    // pressed: the button answers
    Host_Push_Event(Maus_Knopf(1, 329 + 10, 377 + 10));
    Host_Poll();
    EXPECT_EQ(Hit_Kabine_Button(), KABINE_SIEG);
    Host_Push_Event(Maus_Knopf(0, 329 + 10, 377 + 10));
    Host_Poll();
    // away: the frame goes
    Maus_Bewegen(600, 300);
    EXPECT_EQ(Hit_Kabine_Button(), -1);
    EXPECT_EQ(Get_Kabine_Hover(), -1);
    EXPECT_TRUE(gleich_arbeit(327, 380));
    Free_Teamkabine();
}

// One press is one use of a threat, however long it is held and wherever in
// the curve's round it comes: the driver still shows a quick click held for
// a moment after the room took it as a press let go between two of its looks.
TEST_F(Halbzeit_Menu_Test, EachPressInTheDressingRoomCountsOnceWhateverItsHoldAndItsPlaceInTheRound)
{
    Init_Teamkabine("kopf");
    const int x = 176 + 12, y = 377 + 8;  // threat 0
    Maus_Bewegen(x, y);
    // the curve's round: the room's buttons, a tick's wait, the right button
    auto runde = [] {
        const int b = Hit_Kabine_Button();
        Wait_Ticks(1);
        Get_Maus_Buttons();
        return b;
    };
    uint64_t t = Host_Time_Us();
    runde();
    const uint64_t runde_us = Host_Time_Us() - t;
    ASSERT_GT(runde_us, 0u);
    for (const uint64_t halten : {30000u, 50000u, 80000u, 100000u, 300000u}) {
        // begun at every poll of a round, as the clock stands there
        for (uint64_t phase = 0; phase <= runde_us; phase += 1000) {
            const uint64_t ab = Host_Time_Us() + phase;
            Host_Script_Event(ab, Maus_Knopf(1, x, y));
            Host_Script_Event(ab + halten, Maus_Knopf(0, x, y));
            int gezaehlt = 0;
            while (Host_Time_Us() < ab + halten + MAUS_MIN_DRUCK_US + 3 * runde_us)
                if (runde() == 0) gezaehlt++;
            EXPECT_EQ(gezaehlt, 1) << "held " << halten / 1000 << " ms, begun " << phase / 1000
                                   << " ms into the round";
        }
    }
    Free_Teamkabine();
}

TEST(Kabine_Wappen, TheCrestsFramesCarryTheRoomBehindThem)
{
    Bild* frames = Alloc_Bild(6, 2, 16);
    Bild* grund = Alloc_Bild(20, 20, 16);
    ASSERT_TRUE(frames && grund);
    auto px = [](Bild* b, int x, int y) -> uint16_t& {
        return reinterpret_cast<uint16_t*>(b->Map->Pixel + y * b->Map->Zeilen_Bytes)[x];
    };
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) px(grund, x, y) = uint16_t(0x1000 + 20 * y + x);
    // two frames of 3 x 2, transparent (0) at the left of each
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 6; x++) px(frames, x, y) = x % 3 == 0 ? 0 : 0xF800;
    Frames_Ueber_Grund(frames, grund, 4, 5, 3, 2, 2);
    for (int k = 0; k < 2; k++)
        for (int y = 0; y < 2; y++) {
            EXPECT_EQ(px(frames, 3 * k, y), 0x1000 + 20 * (5 + y) + 4) << k;
            EXPECT_EQ(px(frames, 3 * k + 1, y), 0xF800) << k;
        }
    Free_Bild(frames);
    Free_Bild(grund);
}

// A quick player moves onto "Taktik" and presses in one motion while the
// minutes run: the move and the press reach the game at the same poll,
// wherever in the minute it falls (the match's poll, its buttons, the right
// button's check, the minute's wait), and the press is let go soon or held
// over the next poll. Each opens the page once.
TEST_F(Halbzeit_Menu_Test, APressArrivingWithThePointerOnAButtonOpensItsPage)
{
    const int x = Spiel_Menu_Buttons[0].X + 20, y = Spiel_Menu_Buttons[0].Y + 8;
    Live_Anzeige anzeige;
    for (uint64_t halten : {MAUS_MIN_DRUCK_US + 5000, 3 * MINUTE_US})
        for (uint64_t verzug = 0; verzug < MINUTE_US + 20000; verzug += 3000) {
            SCOPED_TRACE("held " + std::to_string(halten) + " us, " + std::to_string(verzug) + " us into the minute");
            Hintergrund_Name[0] = 0;
            Maus_Bewegen(600, 300);
            const uint64_t t = Host_Time_Us() + 2 * MINUTE_US + verzug;
            Host_Script_Event(t, Maus_Bewegung(x, y));
            Host_Script_Event(t, Maus_Knopf(1, x, y));
            Host_Script_Event(t + halten, Maus_Knopf(0, x, y));
            // the page opened leaves by a right click
            Ui_Spiel_Klick(320, 240, 2, t + halten + 2 * MINUTE_US);
            EXPECT_EQ(Minuten_Spielen(3, 40, 10).size(), 1u);
        }
}

TEST_F(Halbzeit_Menu_Test, AShortClickBetweenTwoPollsOfTheMatchStillCounts)
{
    struct Fall {
        const char* name;
        int x, y;
        bool abgeholt;  // a wait for the release dealt with the press already
        int erwartet;
    } faelle[] = {
        {"on Tabelle", Spiel_Menu_Buttons[1].X + 20, Spiel_Menu_Buttons[1].Y + 8, false, 1},
        {"beside the buttons", 20, 440, false, 0},
        {"taken by a wait before", Spiel_Menu_Buttons[1].X + 20, Spiel_Menu_Buttons[1].Y + 8, true, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Saison_Seite = 6;
        Maus_Klicks spiel;  // the match's reader, there before the press
        spiel.Start();
        // press and release both fall between two polls
        Host_Push_Event(Maus_Bewegung(f.x, f.y));
        Host_Push_Event(Maus_Knopf(1, f.x, f.y));
        Host_Poll();
        Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
        Host_Push_Event(Maus_Knopf(0, f.x, f.y));
        Host_Poll();
        Host_Push_Event(Maus_Bewegung(600, 300));
        Host_Poll();
        ASSERT_EQ(Maus_Zustand.Tasten, 0) << "press and release both delivered";
        if (f.abgeholt) Maus_Loslassen_Warten(Maus_Druck_Nummer());
        // the match's poll takes the press, spent for all
        Maus_Klick k;
        if (spiel.Naechster(&k)) Konferenz_Druck = {k.Taste, k.X, k.Y, k.Nummer};
        Maus_Druck_Loeschen();
        const uint64_t t = Host_Time_Us();
        if (f.erwartet) Ui_Spiel_Klick(320, 240, 2, t + 800000);
        EXPECT_EQ(Handle_Spiel_Unterbrechung("Spiel ist unterbrochen"), f.erwartet);
        if (f.erwartet) {
            EXPECT_STREQ(Hintergrund_Name, "hgsaison.all");
            EXPECT_EQ(Konferenz_Druck.taste, 0) << "the press is used up";
        }
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Konferenz_Druck = {};
    }
}

}  // namespace

namespace {

// A quick click on the bar's exit leaves the menu wherever in the round it
// falls, on the room at half time and on each page opened from the running
// match: the rounds here are slow (every poll moves the clock 10 ms, as a busy
// window host's poll points may wait), longer than the driver holds a release.
TEST_F(Halbzeit_Menu_Test, AQuickClickOnTheExitLeavesTheMenu)
{
    struct Fall {
        const char* seite;
        int modus;
    } faelle[] = {{"Teamkabine", 1}, {"Einstellungen", 33}, {"Tabelle", 35}, {"Aufstellung", 36}, {"Taktik", 37}};
    Kabine = Kabine_Zustand{};
    for (int s = 0; s < KABINE_SCHRITTE; s++) Kabine.kurve[s] = 120;
    Host_Set_Auto_Advance_Us(10000);
    const int x = FBUTTON_PLATZ[8][0] + 24, y = FBUTTON_PLATZ[8][1] + 24;
    for (const Fall& f : faelle) {
        for (uint64_t verzug = 0; verzug < 300000; verzug += 50000) {
            SCOPED_TRACE(std::string(f.seite) + ", " + std::to_string(verzug / 1000) + " ms later");
            Optionen_Seite = OPT_SAVELOAD;
            Saison_Seite = 6;
            const uint64_t los = Ui_Spiel_Kurzklick(x, y, 1, Host_Time_Us() + 300000, 300000 + verzug);
            // when the quick click is lost, the fixture's guard ends the menu
            Aufstellung_Im_Spiel = f.modus >= 33;
            Menu_Halbzeit(f.modus, "@TL0004A gegen B@TR0435Halbzeitstand 1:0");
            Aufstellung_Im_Spiel = 0;
            ASSERT_EQ(Auto_Klick, 0) << "the guard ended the menu";
            EXPECT_LT(Host_Time_Us(), los + 500000);
            EXPECT_EQ(Get_Halbzeit_Seite(), 0);
            while (Host_Events_Pending()) Host_Advance_Us(10000);
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
    }
}

}  // namespace

namespace {

// A quick click on the exit made while the menu builds the page of the live
// display's button the player pressed counts as soon as the loop polls: the press falls at the start, the middle
// and the end of the time the page takes to build on this clock. Every poll
// moves the clock as a window host's poll point that waits for the timer may,
// so that the release the driver holds back comes with the poll after the
// press; a build without a poll point takes no time, and its press comes with
// the first poll after it. Should the quick click be lost, a slow one a second
// later ends the menu.
TEST_F(Halbzeit_Menu_Test, AQuickClickOnTheExitWhileTheMenuOpensLeavesIt)
{
    const struct Fall {
        const char* name;
        int modus;
    } faelle[] = {{"Einstellungen from the match", 33}, {"Tabelle from the match", 35},
                  {"Aufstellung from the match", 36}, {"Taktik from the match", 37}};
    Kabine = Kabine_Zustand{};
    for (int s = 0; s < KABINE_SCHRITTE; s++) Kabine.kurve[s] = 120;
    Host_Set_Auto_Advance_Us(30000);
    const int x = FBUTTON_PLATZ[8][0] + 24, y = FBUTTON_PLATZ[8][1] + 24;
    for (const Fall& f : faelle) {
        const int seite = f.modus < 33 ? 1 : f.modus - 30;
        Halbzeit_Leiste(f.modus);
        Aufstellung_Im_Spiel = f.modus >= 33;
        const uint64_t t0 = Host_Time_Us();
        Show_Halbzeit_Seite(seite);
        const uint64_t bau = Host_Time_Us() - t0;
        Leave_Halbzeit_Seite();
        for (uint64_t verzug : {uint64_t(1), bau / 2, bau}) {
            if (verzug == 0 || (verzug == bau && bau <= 1)) continue;
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(verzug / 1000) + " of " +
                         std::to_string(bau / 1000) + " ms into the build");
            Optionen_Seite = OPT_SAVELOAD;
            Saison_Seite = 6;
            const uint64_t los = Ui_Spiel_Kurzklick(x, y, 1, Host_Time_Us() + 1, verzug - 1);
            Ui_Spiel_Klick(x, y, 1, los + 1000000);
            Menu_Halbzeit(f.modus, "@TL0004A gegen B@TR0435Halbzeitstand 1:0");
            ASSERT_EQ(Auto_Klick, 0) << "the guard ended the menu";
            EXPECT_LT(Host_Time_Us(), los + 500000) << "the menu waited for another click";
            EXPECT_EQ(Get_Halbzeit_Seite(), 0);
            while (Host_Events_Pending()) Host_Advance_Us(10000);
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
        Aufstellung_Im_Spiel = 0;
    }
}

// The break comes by itself once the first half is computed, its exit
// "Zweite Halbzeit" where "Zudada" lies: a press 0.1 s after it shows (the
// late half of a double click on "Zudada", made on no page the player saw)
// acts nowhere and the break stands; a press made once it has stood a quarter
// of a second leaves it at once. Without the rule, the page of the break
// would go at the first press; with it lost, the click a second later ends it.
TEST_F(Halbzeit_Menu_Test, TheBreakTakesNoPressBeforeItHasStoodAQuarterOfASecond)
{
    Kabine = Kabine_Zustand{};
    for (int s = 0; s < KABINE_SCHRITTE; s++) Kabine.kurve[s] = 120;
    Host_Set_Auto_Advance_Us(10000);
    const int x = FBUTTON_PLATZ[8][0] + 24, y = FBUTTON_PLATZ[8][1] + 24;
    for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
        SCOPED_TRACE(f.wann);
        Erstes_Bild_Klick klick(x, y, f, x, y);
        Menu_Halbzeit(1, "@TL0004A gegen B@TR0435Halbzeitstand 1:0");
        ASSERT_EQ(Auto_Klick, 0) << "the guard ended the menu";
        EXPECT_EQ(Get_Halbzeit_Seite(), 0);
        Erstes_Bild_Pruefen(klick, f);
    }
}

// The dressing room comes by itself as the first half ends, before the menu:
// the late half of a double click on "Zudada", made on the bar's exit 0.1 s
// after the room showed, neither ends the break nor skips its menu; a press
// on the exit once the room has stood a quarter of a second ends it at once.
TEST_F(Halbzeit_Menu_Test, TheDressingRoomTakesNoPressBeforeItHasStoodAQuarterOfASecond)
{
    const int x = FBUTTON_PLATZ[8][0] + 24, y = FBUTTON_PLATZ[8][1] + 24;
    for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
        SCOPED_TRACE(f.wann);
        Halbzeit_Auf_Schirm(0, 1);
        Erstes_Bild_Klick klick(x, y, f, x, y);
        Call_Teamkabine();
        Grafik_An = 0;
        Spielmodus = 0;
        Erstes_Bild_Pruefen(klick, f);
    }
}

// The room built again through the bar (from another page) keeps a press made
// while it builds, for the menu's next round to take: a quick click there on
// the exit is not thrown away with the presses of the page before.
TEST_F(Halbzeit_Menu_Test, TheRoomBuiltAgainKeepsAPressMadeWhileItBuilds)
{
    Kabine = Kabine_Zustand{};
    for (int s = 0; s < KABINE_SCHRITTE; s++) Kabine.kurve[s] = 120;
    Halbzeit_Leiste(1);
    const int x = FBUTTON_PLATZ[8][0] + 24, y = FBUTTON_PLATZ[8][1] + 24;
    Maus_Klicks menu;  // the menu's reader, there before the press
    menu.Start();
    const uint64_t t0 = Host_Time_Us();
    Host_Script_Event(t0 + 1, Maus_Bewegung(x, y));
    Host_Script_Event(t0 + 1, Maus_Knopf(1, x, y));
    Show_Halbzeit_Seite(1);
    // the menu's next round polls: the press made while the room stood half
    // built comes then (the build shows nothing on the way)
    Host_Advance_Us(1000);
    Maus_Klick k;
    ASSERT_TRUE(menu.Naechster(&k)) << "the press is kept";
    EXPECT_EQ(k.Taste, 1);
    EXPECT_EQ(k.X, x);
    EXPECT_EQ(k.Y, y);
    Leave_Halbzeit_Seite();
    Host_Push_Event(Maus_Knopf(0, x, y));
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

}  // namespace

// The room's crest is composed on the screen, and the strip's last frame is
// the crest's edge, one pixel wide: until the slot's first tick, and for as
// long as the slot holds (the pointer hidden), the room showed that line
// where the manager's crest stands, and its work picture the bare wall. The
// crest stands face-on there instead, on both; and the frames carry the club's
// name of the status line, which runs on behind the first manager's crest.
namespace {

// Where the status line writes the club's name now: its ink drawn alone.
std::vector<std::pair<int, int>> Name_Tinte()
{
    std::vector<std::pair<int, int>> tinte;
    Bild* b = Alloc_Bild(640, 30, 16);
    if (!b) return tinte;
    Fill_Rect(b, 0, 0, 640, 30, 0);
    Statuszeile_Name(b, 0, 0);
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 640; x++)
            if (Read_Pixel(b, x, y) == 0xFFFF) tinte.push_back({x, y});
    Free_Bild(b);
    return tinte;
}

}  // namespace

// The club's name in the status line ends left of the first manager's crest
// in the dressing room and on the menu's pages: at the line's end the crest
// lay over its first letters ("FC"). The crest stands face-on until it turns.
TEST_F(Halbzeit_Menu_Test, TheClubsNameEndsLeftOfTheFirstCrestAndTheCrestStandsFaceOn)
{
    const uint16_t nummer = Wappen_Nummer[MENU_EIGEN];
    Wappen_Nummer[MENU_EIGEN] = MENU_EIGEN;
    const std::string lang("\0Sportfreunde Kranichsfelder Heide", 34);
    ASSERT_TRUE(Alloc_Namenpool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, int32_t(lang.size() + 1)));
    std::memcpy(Vereinsname_Pool, lang.c_str(), lang.size() + 1);
    Vereinsname_Offset[MENU_EIGEN] = 1;
    const int x0 = 516, y0 = 3;  // manager 0's place
    // the name stands on the page, wholly left of the crest's square
    auto name_neben_wappen = [&](const char* seite) {
        SCOPED_TRACE(seite);
        const auto tinte = Name_Tinte();
        ASSERT_GT(tinte.size(), 100u);
        int im_quadrat = 0, nicht_gezeigt = 0;
        for (auto [x, y] : tinte) {
            im_quadrat += x >= x0;
            nicht_gezeigt += Read_Pixel(Arbeits_Bild, x, y) != 0xFFFF;
        }
        EXPECT_EQ(im_quadrat, 0) << "pixels of the name in the crest's square";
        EXPECT_EQ(nicht_gezeigt, 0) << "pixels of the name not on the page";
    };
    Init_Teamkabine("kopf");
    Draw_Kabine_Manager(-1, 0);
    name_neben_wappen("the dressing room");
    const Bild* strip = Anim_Slot[0].Streifen;
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(Anim_Slot[0].Frames, WAPPEN_FRAMES) << "a crest, not a flag";
    int kante = 0, schirm_falsch = 0, arbeit_falsch = 0;
    for (int y = 0; y < WAPPEN_SEITE; y++)
        for (int x = 0; x < WAPPEN_SEITE; x++) {
            const uint16_t vorn = Read_Pixel(strip, WAPPEN_VOLL_FRAME * WAPPEN_SEITE + x, y);
            kante += Read_Pixel(strip, (WAPPEN_FRAMES - 1) * WAPPEN_SEITE + x, y) != Read_Pixel(Global_Rasen_Bild, x0 + x, y0 + y);
            schirm_falsch += Screen(x0 + x, y0 + y) != vorn;
            arbeit_falsch += Read_Pixel(Arbeits_Bild, x0 + x, y0 + y) != vorn;
        }
    EXPECT_LE(kante, WAPPEN_SEITE) << "the last frame is the crest's edge";
    EXPECT_EQ(schirm_falsch, 0) << "the screen shows the crest face-on";
    EXPECT_EQ(arbeit_falsch, 0) << "and so does the room's work picture";
    Kabine_Wappen_Stop();
    Free_Teamkabine();
    Halbzeit_Leiste(35);
    Show_Halbzeit_Tabelle();
    name_neben_wappen("the menu's table page");
    Leave_Halbzeit_Seite();
    Wappen_Nummer[MENU_EIGEN] = nummer;
}

namespace {

// What each manager's break showed: the turning crest's place and its face-on
// frame, taken at every poll while his room stood.
struct Kabine_Blick {
    int x = -1, y = -1;
    std::vector<uint16_t> vorn;
};
Kabine_Blick kabine_blick[2];

void Kabine_Beobachten(void*)
{
    const Anim_Slot_Record& s = Anim_Slot[0];
    if (!s.Laeuft || !s.Streifen || Manager_Aktuell > 1 || s.Frames != WAPPEN_FRAMES) return;
    Kabine_Blick& b = kabine_blick[Manager_Aktuell];
    b.x = s.X;
    b.y = s.Y;
    b.vorn.clear();
    for (int y = 0; y < WAPPEN_SEITE; y++)
        for (int x = 0; x < WAPPEN_SEITE; x++)
            b.vorn.push_back(Read_Pixel(s.Streifen, WAPPEN_VOLL_FRAME * WAPPEN_SEITE + x, y));
}

}  // namespace

// Both managers' clubs play: each room turns its own manager's crest at his
// place, the second manager's not the first one's.
TEST_F(Halbzeit_Menu_Test, EachManagersRoomTurnsHisOwnCrest)
{
    constexpr int GEGNER_2 = 11;
    const uint16_t nummern[2] = {Wappen_Nummer[MENU_EIGEN], Wappen_Nummer[MENU_ANDERER]};
    Wappen_Nummer[MENU_EIGEN] = MENU_EIGEN;
    Wappen_Nummer[MENU_ANDERER] = MENU_ANDERER;
    Halbzeit_Auf_Schirm(1, 0);
    Spielrunde& r = Spielrunden[0];
    r.Anzahl = 2;
    r.Paare_Puffer[2] = MENU_ANDERER;
    r.Paare_Puffer[3] = GEGNER_2;
    static uint16_t worte[2];
    worte[0] = worte[1] = Make_Ergebnis_Wort(1, 0, MARKE_NORMAL);
    r.Ergebnis = worte;
    kabine_blick[0] = kabine_blick[1] = Kabine_Blick{};
    Auto_Klick = 1;
    const int hook = Host_Poll_Hook_Add(Kabine_Beobachten, nullptr);
    Call_Teamkabine();
    Host_Poll_Hook_Remove(hook);
    Auto_Klick = 0;
    Grafik_An = 0;
    Spielmodus = 0;
    const int pos[2][2] = {{516, 3}, {551, 58}};
    std::vector<uint16_t> vorn[2];
    for (int m = 0; m < 2; m++) {
        int32_t flagge = 0;
        Bild* strip = Load_Wappen_Oder_Fahne(Manager[m].Verein, 16, &flagge);
        ASSERT_NE(strip, nullptr);
        Bild_Transparent(strip);
        for (int y = 0; y < WAPPEN_SEITE; y++)
            for (int x = 0; x < WAPPEN_SEITE; x++) {
                const uint16_t p = Read_Pixel(strip, WAPPEN_VOLL_FRAME * WAPPEN_SEITE + x, y);
                vorn[m].push_back(p);
            }
        Free_Bild(strip);
    }
    ASSERT_NE(vorn[0], vorn[1]) << "two different crests";
    for (int m = 0; m < 2; m++) {
        const Kabine_Blick& b = kabine_blick[m];
        ASSERT_EQ(b.vorn.size(), vorn[m].size()) << "manager " << m << "'s crest turned";
        EXPECT_EQ(b.x, pos[m][0]) << m;
        EXPECT_EQ(b.y, pos[m][1]) << m;
        // where the crest itself is opaque (not the room behind it)
        int eigen = 0, fremd = 0;
        for (size_t i = 0; i < b.vorn.size(); i++) {
            if (vorn[m][i] == vorn[m][0]) continue;
            eigen += b.vorn[i] == vorn[m][i];
            fremd += b.vorn[i] == vorn[1 - m][i] && vorn[1 - m][i] != vorn[m][i];
        }
        EXPECT_GT(eigen, fremd) << "manager " << m << "'s room turns his own crest";
    }
    Wappen_Nummer[MENU_EIGEN] = nummern[0];
    Wappen_Nummer[MENU_ANDERER] = nummern[1];
}

// ---- Presses made with the hand going on at once --------------------------------------------

namespace {

class Halbzeit_Druck_Test : public Halbzeit_Menu_Test, public testing::WithParamInterface<Druck_Fall> {
protected:
    // A press case on each (x, y), the hand going on to (nx, ny); the next
    // begins when the one before has ended. Returns the time after the last.
    static uint64_t Nacheinander(const Druck_Fall& f, uint64_t t, const int (*orte)[4], int n)
    {
        for (int i = 0; i < n; i++) t = f.skript(t, orte[i][0], orte[i][1], orte[i][2], orte[i][3]);
        return t;
    }
};

// Over the curve every press on a threat or an appeal is one use of the button
// pressed, whatever the hand does after it: never of the button it went on
// to, and none lost (the threats move the team's motivation). A right press
// skips the rest of the break and uses none.
TEST_P(Halbzeit_Druck_Test, EachPressInTheRoomUsesTheButtonPressedOnce)
{
    const Druck_Fall& f = GetParam();
    Halbzeit_Auf_Schirm(0, 1);
    Manager[0].Halbzeit[HZ_DROHUNGEN] = 0;
    // the button and its neighbour, by their middles
    struct Paar {
        int knopf, nachbar;
    } const paare[] = {{0, 1}, {7, 6}, {4, KABINE_SIEG}, {KABINE_PRAEMIE, KABINE_FREI}};
    constexpr int N = sizeof paare / sizeof paare[0];
    auto mitte = [](int b, int* x, int* y) {
        if (b < 9) {
            *x = 176 + 28 * (b % 5) + 28 * (b / 5) + 12;
            *y = 377 + 50 * (b / 5) + 8;
        } else {
            *x = b == KABINE_SIEG || b == KABINE_PRAEMIE ? 370 : 472;
            *y = b == KABINE_SIEG || b == KABINE_WICHTIG ? 397 : 434;
        }
    };
    int orte[N][4];
    for (int i = 0; i < N; i++) {
        mitte(paare[i].knopf, &orte[i][0], &orte[i][1]);
        mitte(paare[i].nachbar, &orte[i][2], &orte[i][3]);
    }
    // all within the break's four seconds
    const uint64_t ende = Nacheinander(f, Host_Time_Us() + 300000, orte, N);
    // the rest of the break skipped, then the menu left
    Ui_Spiel_Klick(600, 300, 2, ende);
    Ui_Spiel_Klick(600, 300, 2, ende + 1500000);
    Call_Teamkabine();
    Grafik_An = 0;
    Spielmodus = 0;
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    for (const Paar& p : paare) {
        SCOPED_TRACE(p.knopf);
        const int je_druck = p.knopf == KABINE_PRAEMIE ? 500 : 1;
        EXPECT_EQ(Kabine.zaehler[p.knopf], f.knopf == 1 ? f.druecke * je_druck : 0);
        EXPECT_EQ(Kabine.zaehler[p.nachbar], 0) << "the neighbour the hand went on to";
    }
}

// Outside half time a press on another manager's crest shows his squad,
// wherever the hand went after it; a right press leaves the menu.
TEST_P(Halbzeit_Druck_Test, APressOnACrestChoosesItsManager)
{
    const Druck_Fall& f = GetParam();
    Spielrunde& r = Eine_Paarung(1, MENU_EIGEN, MENU_GEGNER);
    r.Anzahl = 2;
    r.Paare_Puffer[2] = MENU_ANDERER;
    r.Paare_Puffer[3] = 10;
    // manager 1's crest, the hand going on to manager 0's
    const int orte[1][4] = {{551 + 28, 58 + 28, 516 + 28, 3 + 28}};
    const uint64_t ende = Nacheinander(f, Host_Time_Us() + 500000, orte, 1);
    Ui_Spiel_Klick(320, 240, 2, ende + 500000);
    Aufstellung_Im_Spiel = 1;
    Menu_Halbzeit(36, "Spiel ist unterbrochen");
    Aufstellung_Im_Spiel = 0;
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    EXPECT_EQ(Aufstellung_Verein[0], f.knopf == 1 ? MENU_ANDERER : MENU_EIGEN);
    EXPECT_EQ(Manager_Aktuell, 0);
}

// The live display's four buttons, polled once a minute: a press opens the
// page of the button pressed, never the neighbour's the hand went on to, once
// however many presses came (the page spends the rest); a right press none.
TEST_P(Halbzeit_Druck_Test, APressOnTheLiveDisplaysButtonsOpensItsPage)
{
    const Druck_Fall& f = GetParam();
    Live_Anzeige anzeige;
    struct Fall {
        int knopf, nachbar;
        const char* hintergrund;
    } const faelle[] = {{1, 0, "hgsaison.all"}, {0, 1, "hgsetup.all"}, {3, 2, "hgoption.all"}};
    for (const Fall& k : faelle) {
        SCOPED_TRACE(k.hintergrund);
        Optionen_Seite = OPT_SAVELOAD;
        Saison_Seite = 6;
        Maus_Bewegen(600, 300);
        const TextButton &a = Spiel_Menu_Buttons[k.knopf], &b = Spiel_Menu_Buttons[k.nachbar];
        const int orte[1][4] = {{a.X + 30, a.Y + 8, b.X + 30, b.Y + 8}};
        const uint64_t ende = Nacheinander(f, Host_Time_Us() + MINUTE_US, orte, 1);
        // the page opened leaves by a right click
        Ui_Spiel_Klick(600, 300, 2, ende + 2 * MINUTE_US);
        Hintergrund_Name[0] = 0;
        const std::vector<std::string> seiten = Minuten_Spielen(3, 80, 10);
        if (Druck_Fall_Klicks(f) > 0) {
            ASSERT_EQ(seiten.size(), 1u);
            EXPECT_EQ(seiten[0], k.hintergrund);
        } else {
            EXPECT_TRUE(seiten.empty());
        }
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
}

// A quick pair on the live display's buttons (the first let go on its
// button, the second on its neighbour a moment later) made while the ticker
// stood before a goal scene: the scene holds both back, its last picture
// waits for a click of its own, and at the next minute the first press opens
// its page; the page spends the second.
TEST_F(Halbzeit_Menu_Test, AQuickPairBeforeASceneOpensTheFirstPressesPageAfterIt)
{
    Live_Anzeige anzeige;
    const TextButton &tabelle = Spiel_Menu_Buttons[1], &aufstellung = Spiel_Menu_Buttons[2];
    struct Fall {
        const char* name;
        uint64_t abstand;    // from the first press to the second
        bool zweite_im_bau;  // the second reaches the game while the set is built
        int szenen;          // scenes in a row (the foul, then its penalty)
    } const faelle[] = {
        {"both before the scene", 125000, false, 1},
        {"the second while the set is built", 125000, true, 1},
        {"both before the scene, close together", 60000, false, 1},
        {"both before two scenes", 125000, false, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Saison_Seite = 6;
        Hintergrund_Name[0] = 0;
        // the minute before looked at every press so far
        Konferenz_Eingabe(3, 1);
        Maus_Bewegen(600, 300);
        const uint64_t t = Host_Time_Us() + 20000;
        Halten(1, tabelle.X + 20, tabelle.Y + 8, t, 40000);
        Halten(1, aufstellung.X + 20, aufstellung.Y + 8, t + f.abstand, 40000);
        // the ticker's wait before the scene: the pair falls into it, or the
        // second comes only once the scene has begun
        Wait_Ticks(int((f.zweite_im_bau ? f.abstand : f.abstand + 100000) / 20000));
        for (int szene = 0; szene < f.szenen; szene++) {
            Maus_Druck_Aufschub vorher;
            if (f.zweite_im_bau && szene == 0) {
                Host_Advance_Us(100000);
                Get_Maus_Buttons();  // a poll of the build
            }
            vorher.Nachholen();
            // the scene's last picture stands until a click
            Ui_Spiel_Klick(300, 200, 1, Host_Time_Us() + 300000);
            Klick_Warten();
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
        // the page opened leaves by a right click
        Ui_Spiel_Klick(600, 300, 2, Host_Time_Us() + 2 * MINUTE_US);
        const std::vector<std::string> seiten = Minuten_Spielen(4, 40, 8);
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_EQ(seiten[0], "hgsaison.all") << "the page of the first press";
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Maus_Druck_Loeschen();
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Halbzeit_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace

namespace {

// A player in the running match: the live display's options grid button and
// each of its four match buttons; in the menu a match button opens, every
// active button of the menu's bar and then its exit. Each press is made with
// the hand going on at once to the next button of the same row or bar.
class Spieltag_Rundgang : public Rundgang {
public:
    // `menus`: the menus the match buttons opened and left, `raster`: the
    // times the options grid opened
    Spieltag_Rundgang(const int& menus, const int& raster, size_t erster_fall)
        : Rundgang(erster_fall), menus_(menus), raster_(raster)
    {
    }

private:
    static constexpr int SEITE[SPIEL_MENU_BUTTONS] = {7, 5, 6, 3};  // the page each match button opens

    bool Naechster(Rundgang_Schritt& s) override
    {
        const int& menus = menus_;
        const int& raster = raster_;
        if (!raster_gedrueckt_) {
            // the third small button; the hand on to the second
            raster_gedrueckt_ = true;
            const int x = ANZEIGE_KNOPF_X + ANZEIGE_KNOPF_BR / 2, y = ANZEIGE_KNOPF_Y + ANZEIGE_KNOPF_HO / 2;
            s = Rundgang_Druck("the options grid", "the day's results", x + 2 * ANZEIGE_KNOPF_BR, y,
                               x + ANZEIGE_KNOPF_BR, y);
            // a second quick press opens the grid again
            s.wechselt = true;
            s.steht = [&raster, &menus] { return raster == 1 && menus == 0 && Get_Halbzeit_Seite() == 0; };
            return true;
        }
        if (leiste_ < 0) {
            if (++knopf_ >= SPIEL_MENU_BUTTONS) return false;
            const TextButton& b = Spiel_Menu_Buttons[knopf_];
            const TextButton& n = Spiel_Menu_Buttons[(knopf_ + 1) % SPIEL_MENU_BUTTONS];
            s = Rundgang_Druck(b.Text, n.Text, b.X + 20, b.Y + 8, n.X + 20, n.Y + 8);
            s.wechselt = true;
            s.los_entscheidet = true;
            const int vorher = knopf_, seite = SEITE[knopf_];
            s.steht = [&menus, vorher, seite] { return menus == vorher && Get_Halbzeit_Seite() == seite; };
            leiste_ = 0;
            return true;
        }
        do leiste_++;
        while (leiste_ < FBUTTON_LEISTE - 1 && !Halbzeit_FButtons[leiste_].Aktiv);
        int n = leiste_;
        for (int d = 1; d < FBUTTON_LEISTE && n == leiste_; d++)
            if (Halbzeit_FButtons[(leiste_ + d) % FBUTTON_LEISTE].Aktiv) n = (leiste_ + d) % FBUTTON_LEISTE;
        const FButton &b = Halbzeit_FButtons[leiste_], &nb = Halbzeit_FButtons[n];
        s = Rundgang_Druck(b.Text, nb.Text, b.X + 24, b.Y + 24, nb.X + 24, nb.Y + 24);
        const int vorher = knopf_;
        if (leiste_ < FBUTTON_LEISTE - 1) {
            const int seite = leiste_;
            s.steht = [&menus, vorher, seite] { return menus == vorher && Get_Halbzeit_Seite() == seite; };
        } else {
            // the exit: back to the running match, the menu left once
            s.wechselt = true;
            s.steht = [&menus, vorher] { return menus == vorher + 1 && Get_Halbzeit_Seite() == 0; };
            leiste_ = -1;
        }
        return true;
    }

    const int& menus_;
    const int& raster_;
    bool raster_gedrueckt_ = false;
    int knopf_ = -1, leiste_ = -1;
};


// The match's minutes run as the match day runs them, the display open and
// its buttons polled once a minute; the player presses every button of the
// display and of the menus they open, each with the hand going on at once.
// the press case the walk starts with
class Spieltag_Rundgang_Test : public Halbzeit_Menu_Test, public ::testing::WithParamInterface<size_t> {};

TEST_P(Spieltag_Rundgang_Test, EveryPressOfTheMatchDayActsOnTheButtonPressedThoughTheHandMovesOnAtOnce)
{
    constexpr uint64_t MINUTE_US = 60000;
    struct Anzeige : Spiel_Anzeige {
        int menus = 0, raster = 0;
        bool Offen() const override { return true; }
        bool Unterbrochen() override
        {
            const int offen = Handle_Spiel_Unterbrechung("Spiel ist unterbrochen");
            menus += offen;
            return offen != 0;
        }
        void Spieltag_Optionen() override
        {
            raster++;
            // the grid stands a while, until a click closes it: the presses
            // made meanwhile (a quick second one on its button, handed over
            // late) are its own
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
            for (int i = 0; i < 20; i++) {
                Host_Advance_Us(10000);
                Poll_Maus();
            }
            Maus_Druck_Loeschen();
        }
    } anzeige;
    Set_Spiel_Anzeige(&anzeige);
    Draw_TextButtons(Global_Rasen_Bild, Spiel_Menu_Buttons, SPIEL_MENU_BUTTONS);
    Maus_Bewegen(600, 300);
    {
        Spieltag_Rundgang rundgang(anzeige.menus, anzeige.raster, GetParam());
        // the walk keeps its own limits: the minutes go on until its end or
        // its first failure
        for (int i = 0; i < 20000 && !rundgang.Am_Ende() && rundgang.fehler.empty(); i++) {
            Konferenz_Eingabe(3 + i % 80, 1);
            Get_Maus_Buttons();
            Host_Advance_Us(MINUTE_US);
        }
        EXPECT_EQ(rundgang.fehler, std::vector<std::string>{});
        EXPECT_TRUE(rundgang.Am_Ende());
        EXPECT_EQ(anzeige.menus, SPIEL_MENU_BUTTONS);
        EXPECT_EQ(anzeige.raster, 1);
    }
    Auto_Klick = 0;
    Set_Spiel_Anzeige(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Spieltag, Spieltag_Rundgang_Test, ::testing::Range(size_t(0), Druck_Faelle_Links().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return "From" + Druck_Fall_Name(::testing::TestParamInfo<Druck_Fall>(
                                                 Druck_Faelle_Links()[info.param], info.index));
                         });

}  // namespace
