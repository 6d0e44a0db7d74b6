#include "match/spielstart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <cstring>
#include <string>
#include <vector>

#include "match/ergebnis.h"
#include "match/interview.h"
#include "match/karten.h"
#include "match/konferenz.h"
#include "match/schuetze.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "gfx/primitive.h"
#include "presentation/anzeige_tafel.h"
#include "presentation/interview_seite.h"
#include "presentation/spieltag_optionen.h"
#include "presentation/sporttv.h"
#include "presentation/statistik_tafel.h"
#include "presentation/tafel.h"
#include "gfx/blit.h"
#include "gfx/rahmen.h"
#include "scene3d/aufbau_3d.h"
#include "screens/office/schnellsprung.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_track.h"
#include "support/ein_mensch.h"
#include "support/maus_test.h"
#include "support/ui_spiel.h"
#include "support/verzeichnis.h"
#include "support/spiel_runde.h"
#include "support/laufender_spielstand.h"
#include "ui/requester.h"
#include "world/gegner_bilanz.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "system/einstellungen.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/schirm_bilder.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"
#include "ui/textbutton.h"
#include "world/tabelle.h"
#include "world/texte.h"

namespace {

// Gives the league club `spieler` players in its starting eleven.
void Startelf_Geben(int verein, int spieler)
{
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++)
        Kader_Tabelle[erster + i] = i < spieler ? uint16_t(KADER_ELF | (verein * 20 + i)) : uint16_t(KADER_LEER);
}

// The live display the game runs in its window, on a 640x480 screen with the
// built game's pictures and fonts: every page that gives the screen back
// rebuilds its picture from the background. During extra time (minute 106
// on) it notes at each poll whether the score panel and the first board
// stand on the screen, or only the background under them.
struct Fenster_Anzeige {
    Temp_Verzeichnis dir;
    int haken = -1;
    int extrazeit_polls = 0, ohne_stand = 0, ohne_tafel = 0, ohne_minute = 0;
    int32_t farbe_43 = 0;
    int spielmodus = 0;
    uint8_t optionen[sizeof Optionen_Matrix] = {};
    Fenster_Anzeige()
    {
        namespace fs = std::filesystem;
        for (const char* ordner : {"grafik", "wappen", "font", "text", "daten"})
            fs::create_directory_symlink(fs::path(ELF_GAMEDIR) / ordner, fs::path(dir.pfad()) / ordner);
        dir.schreibe("elfm.cfg", "3");
        dir.schreibe("fastgfx/.keep", "");
        dir.schreibe("tmp/.keep", "");
        Maus_Test_Start();
        EXPECT_TRUE(Dos_Open(dir.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        EXPECT_EQ(Init_Pfade(-1), 1);
        Helv08 = Load_Font(Make_Path("helv08.fnt", DIR_FONT), 0, 16);
        Helv09 = Load_Font(Make_Path("helv09.fnt", DIR_FONT), 0, 16);
        Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
        // the display's texts (the minute line) as the start-up sets them up
        EXPECT_EQ(Init_Text_Scratch(), 1);
        farbe_43 = Farb_Tabelle[43];
        Farb_Tabelle[43] = 0xFFFF;
        Host_Set_Auto_Advance_Us(1000);
        Auto_Klick = 1;
        // a club game, its cup's results lists on in the match-day options
        spielmodus = Spielmodus;
        std::memcpy(optionen, Optionen_Matrix, sizeof optionen);
        Spielmodus |= 1;
        Optionen_Matrix[WB_DFB_POKAL + 5][1] = Optionen_Matrix[WB_DFB_POKAL + 5][2] = 0;
        Set_Optionen_Raster(nullptr, 0);
        Live_Anzeige_Anmelden(nullptr);
        haken = Host_Poll_Hook_Add([](void* u) { static_cast<Fenster_Anzeige*>(u)->Sehen(); }, this);
    }
    ~Fenster_Anzeige()
    {
        Host_Poll_Hook_Remove(haken);
        Host_Set_Auto_Advance_Us(0);
        Close_Anzeige_Tafel();
        Anzeige_Offen = 0;
        Anzeige_Tafel_Reset();
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Helv08 = Free_Font(Helv08);
        Helv09 = Free_Font(Helv09);
        Helv13 = Free_Font(Helv13);
        Free_Text_Scratch();
        Farb_Tabelle[43] = farbe_43;
        // left so, the auto-click, the club game's mode and the results lists
        // switched off changed the next suite's matches (whether a page is
        // shown stirs the random numbers)
        Auto_Klick = 0;
        Spielmodus = spielmodus;
        std::memcpy(Optionen_Matrix, optionen, sizeof optionen);
        Maus_Test_Ende();
    }
    // Pixels of the screen's rectangle that differ from the background.
    // (the screen is read through its driver: one copy of the rectangle, not
    // a read for each pixel)
    static int Gemalt(int x, int y, int w, int h)
    {
        Bild* schirm = Alloc_Bild(w, h, 16);
        if (!schirm) return 0;
        Blit_Bild(&Screen_Bild, x, y, w, h, schirm, 0, 0);
        int n = 0;
        for (int py = 0; py < h; py++)
            for (int px = 0; px < w; px++)
                n += Read_Pixel(schirm, px, py) != Read_Pixel(Global_Rasen_Bild, x + px, y + py);
        Free_Bild(schirm);
        return n;
    }
    void Sehen()
    {
        if (!Spiele_Laufen || !Anzeige_Offen || Spielzustand.Minute <= 105 || !Global_Rasen_Bild) return;
        extrazeit_polls++;
        // the score panel's field, and the first board
        if (Gemalt(26, 28, 306, 112) < 200) ohne_stand++;
        const Tafel_Punkt& t = Statistik_Tafel_Positionen[0];
        if (Gemalt(t.x, t.y, STATISTIK_TAFEL_BREITE, STATISTIK_TAFEL_HOEHE) < 200) ohne_tafel++;
        // the minute line ("114.     Spielminute")
        if (Gemalt(34, 144, 290, 32) < 50) ohne_minute++;
    }
};

// Cup clubs of equal class play each other: many level ties.
class Spielstart_Test : public Spieltag_Welt {
protected:
    // One competition record of 32 pairings of cup clubs.
    Spielrunde& Runde(uint8_t flags, const uint16_t* anders)
    {
        Spielrunde& r = Spielrunden[0];
        std::memset(&r, 0, sizeof r);
        r.Art = WB_DFB_POKAL + 1;
        r.Flags = flags;
        r.Anzahl = RUNDE_PAARUNGEN_MAX;
        for (int i = 0; i < 2 * RUNDE_PAARUNGEN_MAX; i++) r.Paare_Puffer[i] = uint16_t(ERSTER_POKAL_VEREIN + i);
        r.Paare = r.Paare_Puffer;
        std::fill(std::begin(worte), std::end(worte), WORT_OFFEN);
        r.Ergebnis = worte;
        if (anders) {
            std::copy(anders, anders + RUNDE_PAARUNGEN_MAX, andere);
            r.Ergebnis_Anderes = andere;
        }
        Spielrunden_Anzahl = 1;
        return r;
    }
    // Round 0 of league 5: six pairings of the clubs 90 to 101, nothing played.
    static Spielrunde& Liga_Runde()
    {
        Liga_Ergebnisse_Reset();
        Spielrunde& r = Spielrunden[0];
        std::memset(&r, 0, sizeof r);
        r.Art = 0;
        r.Flags = SR_HEIMPLATZ;
        r.Liga = 5;
        r.Anzahl = 6;
        for (int i = 0; i < 12; i++) r.Paare_Puffer[i] = uint16_t(90 + i);
        r.Paare = r.Paare_Puffer;
        r.Liga_Ergebnis = Liga_Ergebnisse[5][0];
        return r;
    }
    // A new day (seed saat) of one deciding round of competition wb: the
    // manager's league club 90 at home to club 91 in its first pairing, cup
    // clubs in the others, no pause before kick-off. The round's stage (the
    // results page a competition round opens after each segment) is stufe.
    Spielrunde& Heimspiel_90(int saat, int wb, Wettbewerb_Runde& stufe)
    {
        SetUp();
        Spiel_Einstellungen = Spiel_Einstellungen_Satz{};
        Spiel_Einstellungen.Anstoss_Pause_Aus = 1;
        Init_Zufall(uint32_t(saat));
        Spielrunde& r = Runde(SR_HEIMPLATZ | RUNDE_KO | SR_ENTSCHEIDUNG, nullptr);
        r.Art = uint8_t(wb + 1);
        r.Paare_Puffer[0] = 90;
        r.Paare_Puffer[1] = 91;
        Startelf_Geben(90, 11);
        Startelf_Geben(91, 11);
        Ein_Mensch(90);
        stufe.Wettbewerb = int16_t(wb);
        r.Runde = &stufe;
        return r;
    }
    // Plays cup days (seeds 1 to 40) on a display of type A, the manager's
    // league club 90 at home to club 91, until his tie is settled in 90
    // minutes while another goes to extra time, and checks that day. vorher
    // readies each day's display. False when no seed gave such a day.
    template <class A>
    bool Verlaengerung_Anderswo(const std::function<void(A&)>& vorher, const std::function<void(A&)>& pruefen)
    {
        Szenen_3D_Gesperrt = 1;
        bool gesehen = false;
        for (int saat = 1; saat <= 40 && !gesehen; saat++) {
            Wettbewerb_Runde stufe{};
            Spielrunde& r = Heimspiel_90(saat, WB_DFB_POKAL, stufe);
            A anzeige;
            vorher(anzeige);
            Anmelden(anzeige);
            Spielstart();
            Set_Spiel_Anzeige(nullptr);
            bool verlaengert = false;
            for (int p = 1; p < r.Anzahl; p++) verlaengert |= Wort_Marke(worte[p]) != MARKE_NORMAL;
            if (Wort_Marke(worte[0]) != MARKE_NORMAL || !verlaengert) continue;
            gesehen = true;
            pruefen(anzeige);
        }
        Szenen_3D_Gesperrt = 0;
        return gesehen;
    }
    static void Anmelden(Spiel_Anzeige& anzeige) { Set_Spiel_Anzeige(&anzeige); }
    // the window's display answers the engine by itself
    static void Anmelden(Fenster_Anzeige&) {}
    uint16_t worte[RUNDE_PAARUNGEN_MAX];
    uint16_t andere[RUNDE_PAARUNGEN_MAX];
};

TEST_F(Spielstart_Test, ADecidingTieAlwaysHasAWinnerAndItsMark)
{
    struct Fall {
        const char* name;
        uint8_t flags;
        bool zwei;
    } faelle[] = {
        {"single match", SR_HEIMPLATZ | RUNDE_KO | SR_ENTSCHEIDUNG, false},
        {"second leg with away goals", SR_HEIMPLATZ | RUNDE_KO | SR_ENTSCHEIDUNG | SR_ZWEI_SPIELE | SR_AUSWAERTSTORE, true},
    };
    int verlaengert = 0, elfmeter = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (int saat = 1; saat <= 20; saat++) {
            Init_Zufall(uint32_t(saat));
            uint16_t hin[RUNDE_PAARUNGEN_MAX];
            for (int p = 0; p < RUNDE_PAARUNGEN_MAX; p++) hin[p] = Make_Ergebnis_Wort(p % 3, p % 2, 0);
            Spielrunde& r = Runde(f.flags, f.zwei ? hin : nullptr);
            Spielstart();
            for (int p = 0; p < RUNDE_PAARUNGEN_MAX; p++) {
                ASSERT_TRUE(Is_Wort_Gespielt(worte[p]));
                EXPECT_NE(Get_Runden_Sieger(worte, r.Ergebnis_Anderes, p, r.Flags), 2) << "pairing " << p;
                const int marke = Wort_Marke(worte[p]);
                verlaengert += marke == MARKE_VERLAENGERUNG;
                elfmeter += marke == MARKE_ELFMETER;
                // the whistle goes in stoppage time, after extra time at 121
                if (marke == MARKE_NORMAL) {
                    EXPECT_GE(r.Abpfiff[p], 91);
                    EXPECT_LE(r.Abpfiff[p], 94);
                } else {
                    EXPECT_EQ(r.Abpfiff[p], 121);
                }
                EXPECT_TRUE(r.Entschieden & (1u << p));
            }
        }
    }
    EXPECT_GT(verlaengert, 0);
    EXPECT_GT(elfmeter, 0);
}

// A live display that stands open all day and whose boards every page drew
// over (a results page comes at each full time); it notes the minutes and
// the boards with their home club.
struct Notierende_Anzeige : Spiel_Anzeige {
    std::vector<std::string> log;
    bool Offen() const override { return true; }
    bool Tafel_Marke() override { return false; }
    void Statistik_Tafel(const Konferenz_Tafel_Werte& w, int, int) override { log.push_back("Tafel " + std::to_string(w.heim)); }
    void Neue_Minute(int minute, bool) override { log.push_back("Minute " + std::to_string(minute)); }
    void Warte_Klick() override {}
    void Warte_Option(int) override {}
    void Warte_Ticks(int) override {}
};

// The manager's cup tie is settled in 90 minutes while another goes to extra
// time: after the extra time's results the display shows his tie's score
// again, so that the day's last wait is not made on an empty display.
TEST_F(Spielstart_Test, AfterExtraTimeElsewhereTheDisplayShowsTheManagersScoreAgain)
{
    EXPECT_TRUE(Verlaengerung_Anderswo<Notierende_Anzeige>([](Notierende_Anzeige&) {}, [](Notierende_Anzeige& anzeige) {
        const std::vector<std::string>& log = anzeige.log;
        const auto minute = std::find(log.rbegin(), log.rend(), "Minute 120");
        ASSERT_NE(minute, log.rend()) << "extra time was shown";
        const std::string eigene = "Tafel 90";
        EXPECT_NE(std::find(log.rbegin(), minute, eigene), minute) << "the manager's board after extra time";
    }));
}

// The same day on the window's display: the results pages after 105 and
// 120 minutes give back an empty frame. While the other tie plays its extra
// time the manager's score and board are on the screen again.
TEST_F(Spielstart_Test, TheWindowsDisplayShowsTheManagersScoreThroughExtraTimeElsewhere)
{
    EXPECT_TRUE(Verlaengerung_Anderswo<Fenster_Anzeige>([](Fenster_Anzeige&) {}, [](Fenster_Anzeige& anzeige) {
        ASSERT_GT(anzeige.extrazeit_polls, 0) << "extra time was shown";
        EXPECT_EQ(anzeige.ohne_stand, 0) << "polls without the score panel";
        EXPECT_EQ(anzeige.ohne_tafel, 0) << "polls without the manager's board";
        EXPECT_EQ(anzeige.ohne_minute, 0) << "polls without the minute line";
    }));
}

// What the live display leaves on the screen, as the window's display does:
// its boards and score panel draw only while it is open, it keeps no mark of
// a page drawn over it, and closing it leaves its last picture standing. The
// competition round's results page after extra time (the competition view,
// which this world has not) draws over it just before the full time's boards
// are updated: there the picture falls back to the empty frame.
struct Schirm_Anzeige : Spiel_Anzeige {
    bool offen = false;
    int minute = 0;
    bool seite_gezeigt = false;
    std::vector<int> tafeln;  // the home clubs of the boards on the picture
    int stand_heim = -1, tore_heim = -1, tore_gast = -1;
    std::function<void()> beim_schliessen;
    bool maus = false;
    int haken = -1;  // a poll hook the test set after the close
    ~Schirm_Anzeige() override
    {
        if (haken >= 0) Host_Poll_Hook_Remove(haken);
        if (!maus) return;
        Host_Set_Auto_Advance_Us(0);
        Maus_Test_Ende();
    }
    void Leeren()
    {
        tafeln.clear();
        stand_heim = tore_heim = tore_gast = -1;
    }
    bool Offen() const override { return offen; }
    void Oeffnen(bool) override
    {
        offen = true;
        Leeren();
    }
    void Schliessen() override
    {
        offen = false;
        if (beim_schliessen && !Spiele_Laufen && !maus) {
            maus = true;
            beim_schliessen();
        }
    }
    void Neue_Minute(int m, bool szenen) override
    {
        minute = m;
        Spiel_Anzeige::Neue_Minute(m, szenen);
    }
    void Abgepfiffen(int k, int p) override
    {
        if (minute > 105 && !seite_gezeigt) {
            seite_gezeigt = true;
            Leeren();
        }
        Spiel_Anzeige::Abgepfiffen(k, p);
    }
    void Statistik_Tafel(const Konferenz_Tafel_Werte& w, int, int) override
    {
        if (offen) tafeln.push_back(w.heim);
    }
    void Torliste(const Spielrunde* r, int p, const std::vector<std::string>&) override
    {
        if (!offen) return;
        stand_heim = r->Paare[2 * p];
        Access_Ergebnis(const_cast<Spielrunde*>(r), 0, p, &tore_heim, &tore_gast, 0, 0, 0);
    }
    void Warte_Klick() override {}
    void Warte_Option(int) override {}
    void Warte_Ticks(int) override {}
};

// A cup round with the newspaper on: the manager's tie is settled in 90
// minutes while another goes to extra time, whose results page leaves the
// display's empty frame. The newspaper of a cup round draws no page and
// waits for the click on what the display left: its boards and the
// manager's score.
TEST_F(Spielstart_Test, TheNewspapersWaitAfterExtraTimeElsewhereStandsOnTheFinalScores)
{
    // what stood when the player's click came; after it the press
    // conference answers by itself
    struct Klick {
        uint64_t zeit = 0, los = 0;
        bool gekommen = false, interview = false;
    } klick;
    const auto vorher = [&](Schirm_Anzeige& anzeige) {
        Optionen_Schalter[26] = 0;  // the newspaper on
        // a new game marks the manager's club for the paper
        Vereins_Taktikwort[90] |= 1u << 12;
        // the screen and the mouse for what comes after the matches (the
        // matches themselves are played unattended); the round-up is off
        Optionen_Matrix[1][6] = 1;
        Auto_Klick = 0;  // the click is the player's
        klick = Klick{};
        anzeige.beim_schliessen = [&] {
            Maus_Test_Start();
            Host_Set_Auto_Advance_Us(1000);
            // the click the newspaper waits for
            klick.zeit = Host_Time_Us() + 2000000;
            klick.los = klick.zeit + MAUS_MIN_DRUCK_US + 5000;
            Host_Script_Event(klick.zeit, Maus_Knopf(1, 300, 300));
            Host_Script_Event(klick.los, Maus_Knopf(0, 300, 300));
            anzeige.haken = Host_Poll_Hook_Add(
                [](void* u) {
                    Klick& k = *static_cast<Klick*>(u);
                    const uint64_t jetzt = Host_Time_Us();
                    if (!k.gekommen && jetzt >= k.zeit) {
                        k.gekommen = true;
                        k.interview = Interview_Schirm_Offen() != 0;
                    }
                    if (jetzt > k.los) Auto_Klick = 1;
                },
                &klick);
        };
    };
    EXPECT_TRUE(Verlaengerung_Anderswo<Schirm_Anzeige>(vorher, [&](Schirm_Anzeige& anzeige) {
        ASSERT_NE(klick.zeit, 0u) << "the screen came after the matches";
        EXPECT_TRUE(klick.gekommen) << "the newspaper waited for its click";
        EXPECT_FALSE(klick.interview) << "the click came before the press conference";
        EXPECT_TRUE(anzeige.seite_gezeigt);
        EXPECT_FALSE(anzeige.offen);
        EXPECT_NE(std::find(anzeige.tafeln.begin(), anzeige.tafeln.end(), 90), anzeige.tafeln.end())
            << "the manager's board";
        EXPECT_EQ(anzeige.stand_heim, 90) << "the manager's score panel";
        EXPECT_EQ(anzeige.tore_heim, Wort_Tore_Heim(worte[0]));
        EXPECT_EQ(anzeige.tore_gast, Wort_Tore_Gast(worte[0]));
    }));
}

// The player of a day with the live display switched off, in the window: the
// office's picture with the toolkit's buttons, the competition's results
// lists and the dressing room drawn over it. He has put the pointer on the
// bottom-right button of the first page he meets ("Weiter", "Zweite
// Halbzeit") and presses there every 0.7 s without moving it again, from
// kick-off until the matches are decided; the auto-click answers the
// interviews before and after. He notes the presses each results list took
// and how long the day stood without a page of its own while he was pressing:
// with nothing of the matches shown, the day has nothing to wait on. The live
// display, which opens only for his own shoot-out, is a page while it is open.
struct Ruhende_Hand {
    static constexpr int X = 600, Y = 440;  // the bottom-right button's centre
    static constexpr uint64_t TAKT = 700000;
    int haken = -1;
    bool am_zug = false, fertig = false, bewegt = false;
    uint64_t naechster = 0, letzte_zeit = 0;
    int liste = -1, liste_druecke = 0;
    std::vector<std::pair<int, int>> listen;  // a list's minute and the presses it took
    uint64_t ohne_seite_us = 0;  // the day stood without a page of its own
    int ohne_seite_druecke = 0;
    Ruhende_Hand() { haken = Host_Poll_Hook_Add([](void* u) { static_cast<Ruhende_Hand*>(u)->Poll(); }, this); }
    ~Ruhende_Hand() { Host_Poll_Hook_Remove(haken); }
    Ruhende_Hand(const Ruhende_Hand&) = delete;
    Ruhende_Hand& operator=(const Ruhende_Hand&) = delete;
    static bool Im_Stapel(const char* name)
    {
        for (int i = 0; i <= PrgPos_Tiefe && i <= PRGPOS_TIEFE; i++)
            if (std::strcmp(PrgPos_Stack[i], name) == 0) return true;
        return false;
    }
    void Poll()
    {
        const uint64_t jetzt = Host_Time_Us();
        // the matches are decided once the round-up's turn has come
        if (am_zug && Im_Stapel("Sportschau")) {
            am_zug = false;
            fertig = true;
        }
        if (!am_zug && !fertig && Spiele_Laufen) {
            am_zug = true;
            Maus_Zustand.Sim_Tasten = 0;
        }
        // the interview after the match is no page of the hand's: it
        // answers no press made beside the answers, so the auto-click gives one
        Auto_Klick = am_zug && !Interview_Schirm_Offen() ? 0 : 1;
        if (!am_zug) return;
        // the day's own pages: a results list (the competition view's modal
        // jump) and the dressing room with its half-time menu
        const bool list_auf = Menu_Zustand.modal == 1;
        const bool seite = list_auf || Im_Stapel("Kabine") || (Anzeige_Offen && !Anzeige_Gesperrt);
        if (!seite && letzte_zeit) ohne_seite_us += jetzt - letzte_zeit;
        letzte_zeit = jetzt;
        if (list_auf && liste < 0) {
            liste = Tabelle_Optionen.live_minute;
            liste_druecke = 0;
        } else if (!list_auf && liste >= 0) {
            listen.push_back({liste, liste_druecke});
            liste = -1;
        }
        if (!bewegt) {
            if (!seite) return;
            bewegt = true;
            Host_Script_Event(jetzt + 50000, Maus_Bewegung(X, Y));
            naechster = jetzt + 500000;
        }
        if (jetzt < naechster) return;
        naechster = jetzt + TAKT;
        if (list_auf) liste_druecke++;
        if (!seite) ohne_seite_druecke++;
        // a quick click: the driver holds the release back for the shortest press
        Host_Script_Event(jetzt + 1000, Maus_Knopf(1, X, Y));
        Host_Script_Event(jetzt + 11000, Maus_Knopf(0, X, Y));
    }
};

// A day of the window's display with the live display switched off, the
// office standing before it, the game's texts and the toolkit's buttons
// loaded, and names for the players of the league clubs in `vereine` (those
// Startelf_Geben gives them).
struct Aus_Anzeige_Tag : Fenster_Anzeige {
    explicit Aus_Anzeige_Tag(std::initializer_list<int> vereine)
    {
        EXPECT_EQ(Load_Texte(), Texte_Status::OK);
        std::string namen;
        for (int v : vereine)
            for (int i = 0; i < 11; i++) {
                Spielername_Offset[v * 20 + i] = uint16_t(namen.size());
                namen += "Spieler " + std::to_string(v * 20 + i) + '\0';
            }
        if (Alloc_Namenpool(&Spielername_Pool, &Spielername_Pool_Groesse, int32_t(namen.size())))
            std::memcpy(Spielername_Pool, namen.data(), namen.size());
        Option_Spielanzeige_Aus = 1;
        // the cup's results lists as a new game has them: at full time, not at half time
        Optionen_Matrix[WB_DFB_POKAL + 5][1] = 1;
        Load_FButtons();
        Load_TextButtons();
        Load_Rahmen_Ecken();
        Global_Rasen_Bild = Load_All(Make_Path("hghauptm.all", DIR_GRAFIK), nullptr, 16, 1);
        Arbeits_Bild = Alloc_Bild(640, 480, 16);
        if (Global_Rasen_Bild && Arbeits_Bild) {
            Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
            Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        }
    }
    ~Aus_Anzeige_Tag()
    {
        Free_FButtons();
        Free_TextButtons();
        Free_Rahmen_Ecken();
        Reset_Texte();
        Option_Spielanzeige_Aus = 0;
    }
};

// What the screen shows while the manager's tie (the day's first pairing)
// has its shoot-out: at each poll with the live display open, for the kick
// about to be taken (counted by the kicks decided), whether the score panel
// and the ticker's three lines of the kick (its number, the series, the
// taker) stand over the display's background. It also counts the polls made
// with the display open outside the shoot-out.
struct Elfer_Auge {
    struct Kick {
        bool stand = false, nummer = false, serie = false, schuetze = false;
    };
    const Spielrunde& r;
    std::vector<Kick> kicks;
    int ausserhalb = 0;
    int haken = -1;
    explicit Elfer_Auge(const Spielrunde& runde) : r(runde)
    {
        haken = Host_Poll_Hook_Add([](void* u) { static_cast<Elfer_Auge*>(u)->Sehen(); }, this);
    }
    ~Elfer_Auge() { Host_Poll_Hook_Remove(haken); }
    Elfer_Auge(const Elfer_Auge&) = delete;
    Elfer_Auge& operator=(const Elfer_Auge&) = delete;
    // The takers of the tie's kicks decided so far, in order (0xFFF none).
    std::vector<int> Schuetzen() const
    {
        std::vector<int> s;
        for (int i = 0; i + 1 < r.Ereignis_Anzahl; i += 2) {
            const Spiel_Ereignis e = Get_Spiel_Ereignis(r, i);
            if ((e.art == 0 || e.art == 1) && e.wert == 121 && (e.verein == r.Paare[0] || e.verein == r.Paare[1]))
                s.push_back(e.spieler);
        }
        return s;
    }
    void Sehen()
    {
        if (!Anzeige_Offen || Anzeige_Gesperrt || !Global_Rasen_Bild) return;
        if (!Ruhende_Hand::Im_Stapel("Elfer")) {
            ausserhalb++;
            return;
        }
        const size_t n = Schuetzen().size();
        if (kicks.size() <= n) kicks.resize(n + 1);
        Kick& k = kicks[n];
        k.stand = k.stand || Fenster_Anzeige::Gemalt(26, 28, 306, 112) >= 200;
        // the kick's lines come in at the ticker's foot (lines 6 to 8 of 9)
        const auto zeile = [](int i) { return Fenster_Anzeige::Gemalt(26, 188 + 16 * i, 312, 16) >= 20; };
        k.nummer = k.nummer || zeile(6);
        k.serie = k.serie || zeile(7);
        k.schuetze = k.schuetze || zeile(8);
    }
};

// With the live display off, a day whose own tie goes to penalties, the
// dressing room at half time: a German cup tie with its results lists after
// 90, 105 and 120 minutes, and a UEFA cup tie and an indoor semi-final, which
// show no lists by default (after the room the office's bare background
// stands until the next page). Every list goes on at the first press made
// with the pointer resting on "Weiter". The shoot-out opens the live display
// for the manager's kicks, shows each (the score panel, the kick's number,
// the series and the taker) and closes it again after the last; no wait of
// the day, the shoot-out's included, stands on a picture whose page is gone
// while the presses go unanswered.
TEST_F(Spielstart_Test, WithTheDisplayOffEveryPageGoesOnAtARestingPressAndTheOwnShootOutIsShownOnItsDisplay)
{
    struct Fall {
        const char* name;
        int wettbewerb;
        std::vector<int> listen;  // the minutes of the results lists
    } faelle[] = {
        {"German cup tie", WB_DFB_POKAL, {90, 105, 120}},
        {"UEFA cup tie", WB_UEFA_POKAL, {}},
        {"indoor semi-final", WB_HALLE, {}},
    };
    Szenen_3D_Gesperrt = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool gesehen = false;
        for (int saat = 1; saat <= 40 && !gesehen; saat++) {
            Wettbewerb_Runde stufe{};
            const Spielrunde& r = Heimspiel_90(saat, f.wettbewerb, stufe);
            Hallen_Spiel = f.wettbewerb == WB_HALLE ? 1 : 0;
            Aus_Anzeige_Tag tag({90, 91});
            Ruhende_Hand hand;
            Elfer_Auge auge(r);
            Spielstart();
            if (Wort_Marke(worte[0]) != MARKE_ELFMETER) continue;
            gesehen = true;
            const std::vector<int> schuetzen = auge.Schuetzen();
            ASSERT_GE(auge.kicks.size(), schuetzen.size()) << "the display stood open for every kick";
            for (size_t k = 0; k < schuetzen.size(); k++) {
                SCOPED_TRACE(k);
                EXPECT_TRUE(auge.kicks[k].stand) << "the score panel";
                EXPECT_TRUE(auge.kicks[k].nummer) << "the kick's number";
                EXPECT_TRUE(auge.kicks[k].serie) << "the series";
                // (the squads of this world are weak: a kick may find no taker)
                EXPECT_EQ(auge.kicks[k].schuetze, schuetzen[k] != KEIN_SPIELER) << "the taker's name";
            }
            EXPECT_NE(std::count(schuetzen.begin(), schuetzen.end(), KEIN_SPIELER), std::ssize(schuetzen))
                << "some kick had a taker";
            EXPECT_EQ(auge.ausserhalb, 0) << "the display stood open outside the shoot-out";
            EXPECT_EQ(Anzeige_Offen, 0) << "closed after the shoot-out";
            ASSERT_TRUE(hand.bewegt) << "a page of the day came";
            std::vector<int> minuten;
            for (const auto& [minute, druecke] : hand.listen) {
                minuten.push_back(minute);
                EXPECT_EQ(druecke, 1) << "the list after " << minute << " minutes";
            }
            EXPECT_EQ(minuten, f.listen);
            EXPECT_EQ(hand.ohne_seite_druecke, 0) << "presses made while the day stood without a page";
            EXPECT_LT(hand.ohne_seite_us, 700000u) << "the day stood without a page of its own";
        }
        EXPECT_TRUE(gesehen) << "no seed sent the manager's tie to penalties";
    }
    Szenen_3D_Gesperrt = 0;
}

TEST_F(Spielstart_Test, AFirstLegMayEndLevelAndGoesToNoExtraTime)
{
    Runde(SR_HEIMPLATZ | RUNDE_KO | SR_ZWEI_SPIELE, nullptr);
    Spielstart();
    int remis = 0;
    for (uint16_t w : worte) {
        EXPECT_EQ(Wort_Marke(w), MARKE_NORMAL);
        remis += Wort_Tore_Heim(w) == Wort_Tore_Gast(w);
    }
    EXPECT_GT(remis, 0);
}

TEST_F(Spielstart_Test, LeagueRoundsScoreOnlyUnplayedMatchesAndListTheGoals)
{
    Spielrunde& r = Liga_Runde();
    r.Liga_Ergebnis[2] = ERGEBNIS_VERLEGT;
    for (int v = 90; v < 102; v++) Startelf_Geben(v, 11);
    Spielrunden_Anzahl = 1;
    Spielstart();
    int tore = 0;
    for (int p = 0; p < 6; p++) {
        if (p == 2) {
            EXPECT_EQ(r.Liga_Ergebnis[p], ERGEBNIS_VERLEGT) << "a postponed match waits for its new date";
            continue;
        }
        const uint8_t e = r.Liga_Ergebnis[p];
        ASSERT_TRUE(Is_Liga_Ergebnis(e));
        int gelistet = 0;
        for (uint8_t m : r.Bericht[p].Tor_Minute) gelistet += m != 0;
        EXPECT_EQ(gelistet, std::min(TORLISTE_PLAETZE, Liga_Tore_Heim(e) + Liga_Tore_Gast(e)));
        tore += Liga_Tore_Heim(e) + Liga_Tore_Gast(e);
    }
    EXPECT_EQ(uint32_t(tore), r.Tore);
}

// The round-up of a league day in the window, its film off: after the last
// record's overview the league pages come, and what follows them (the pools'
// winnings, the press) comes on a screen that never shows the round-up's bare
// studio, not even for a frame: nothing of the round-up follows the pages.
// Nor does a round-up with no page to show open its studio at all.
struct Studio_Bilder {
    Bild* studio = nullptr;  // the round-up's bare stage, in the screen's depth
    bool seiten = false;     // the league pages came
    int danach = 0;          // frames presented after them
    int studio_danach = 0;   // of which the bare stage
};
Studio_Bilder& Studio() {
    static Studio_Bilder s;
    return s;
}
// Whether a picture of the screen's 16 bits is the bare stage (nine tenths of
// its pixels).
template <class Pixel> bool Ist_Studio(Pixel pixel)
{
    int gleich = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) gleich += pixel(x, y) == Read_Pixel(Studio().studio, x, y);
    return gleich > 640 * 480 * 9 / 10;
}

TEST_F(Spielstart_Test, AfterTheLastRecordsLeaguePagesTheRoundUpsBareStudioIsNeverShown)
{
    const struct Fall {
        const char* name;
        bool danach;  // a cup round the round-up leaves out follows the league's
        bool leer;    // its match pages, team of the day and overview switched off
    } faelle[] = {
        {"the day's last record", false, false},
        {"a record without the round-up after it", true, false},
        {"a round-up that shows nothing", false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (&f != faelle) {
            TearDown();
            SetUp();
        }
        Spiel_Einstellungen = Spiel_Einstellungen_Satz{};
        Spiel_Einstellungen.Anstoss_Pause_Aus = 1;
        Spielrunde& r = Liga_Runde();
        for (int v = 90; v < 102; v++) Startelf_Geben(v, 11);
        Ein_Mensch(90);
        Spielrunden_Anzahl = f.danach ? 2 : 1;
        if (f.danach) {
            // a cup round without the round-up after the league's record
            Spielrunde& c = Spielrunden[1];
            std::memset(&c, 0, sizeof c);
            c.Art = 1;
            Optionen_Matrix[Get_Optionen_Zeile(&c)][3] = 1;
        }
        Fenster_Anzeige anzeige;
        Optionen_Matrix[1][6] = 0;  // the round-up on
        Optionen_Matrix[2][6] = 1;  // without its film
        for (int z = 5; z <= 7; z++) Optionen_Matrix[z][6] = f.leer;
        Optionen_Matrix[Get_Optionen_Zeile(&r)][3] = 0;
        Optionen_Matrix[Get_Optionen_Zeile(&r)][0] = 0;  // the league pages after the matches
        Studio() = Studio_Bilder{};
        Studio().studio = Load_All(Make_Path("sptvba1.all", DIR_GRAFIK), nullptr, 16, 1);
        ASSERT_NE(Studio().studio, nullptr);
        Call_LigaStaerkenTabelle_Beobachter = [](int) { Studio().seiten = true; };
        Host_Set_Present_Beobachter(
            [](const std::vector<uint32_t>& bild, int br, int ho, void*) {
                Studio_Bilder& s = Studio();
                if (!s.seiten || br != 640 || ho != 480) return;
                s.danach++;
                // the frame's pixels back in the screen's 16 bits
                s.studio_danach += Ist_Studio([&bild](int x, int y) {
                    const uint32_t p = bild[size_t(y) * 640 + size_t(x)];
                    return uint16_t((p >> 19 & 0x1F) << 11 | (p >> 10 & 0x3F) << 5 | (p >> 3 & 0x1F));
                });
            },
            nullptr);
        Spielstart();
        // the next page's first poll shows what the screen holds (the pools'
        // winnings put it up while they build)
        Host_Present_Jetzt();
        Host_Set_Present_Beobachter(nullptr, nullptr);
        Call_LigaStaerkenTabelle_Beobachter = nullptr;
        const bool schirm_studio = Ist_Studio([](int x, int y) { return Vram16(size_t(y * 640 + x) * 2); });
        Studio().studio = Free_Bild(Studio().studio);
        EXPECT_EQ(SportTV_Aktiv, 0);
        ASSERT_TRUE(Studio().seiten) << "the league pages came after the round-up";
        // with no page of the round-up the screen stays as the matches left it
        // and presents nothing new after the pages
        if (!f.leer) {
            ASSERT_GT(Studio().danach, 0) << "frames after the pages";
        }
        EXPECT_EQ(Studio().studio_danach, 0) << "of " << Studio().danach << " frames after the pages";
        EXPECT_FALSE(schirm_studio) << "the screen after the day";
    }
}

TEST_F(Spielstart_Test, AFullGoalListDropsItsOldestGoal)
{
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    for (int i = 1; i <= 12; i++) Add_Tor(&r, 0, i & 1, 100 + i, i);
    EXPECT_EQ(r.Bericht[0].Tor_Minute[0], 2);
    EXPECT_EQ(r.Bericht[0].Tor_Schuetze[0], 102);
    EXPECT_EQ(r.Bericht[0].Tor_Minute[10], 12);
    EXPECT_EQ(r.Bericht[0].Tor_Seite[10], 0);
}

TEST_F(Spielstart_Test, AManagersResultsGoIntoHisRecords)
{
    Spielstufe = 4;
    Ein_Mensch(90, Mensch_Flagge::Lassen);
    Manager_Satz& m = Manager[0];
    m.Liga = 3;  // Oberliga: the premium counts level 2
    m.Ereignis[3] = 5;
    m.Kontostand = 0;
    std::memset(Gegner_Bilanz_Tabelle[0], 0xFF, sizeof Gegner_Bilanz_Tabelle[0]);
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    const uint16_t paare[6] = {90, 91, 92, 90, 90, 357};
    std::copy(paare, paare + 6, r.Paare_Puffer);
    r.Paare = r.Paare_Puffer;
    r.Anzahl = 3;

    Set_Manager_Ergebnis(&r, 0, 2, 1);  // a home win in the league
    EXPECT_EQ(m.Kontostand, 10000) << "5 x (4 - 2) x 1,000 DM";
    Set_Manager_Ergebnis(&r, 1, 3, 0);  // an away defeat
    EXPECT_EQ(m.Kontostand, 10000);
    r.Art = WB_DFB_POKAL + 1;
    Set_Manager_Ergebnis(&r, 2, 4, 0);  // a cup win against a national team
    EXPECT_EQ(m.Kontostand, 10000) << "the premium is for league wins";

    EXPECT_EQ(m.Letzte_Ergebnisse[0], 4);
    EXPECT_EQ(m.Letzte_Ergebnisse[1], 3);
    EXPECT_EQ(m.Letzte_Ergebnisse[2], 2 + 16 * 1);
    EXPECT_EQ(m.Letzte_Paarungen[0], 90);
    EXPECT_EQ(m.Letzte_Paarungen[1], 357);
    EXPECT_EQ(m.Letzte_Paarungen[4], 90);
    EXPECT_EQ(m.Letzte_Paarungen[5], 91);
    EXPECT_EQ(Gegner_Bilanz_Tabelle[0][91][0], 2 + 16 * 1) << "home half: own goals first";
    EXPECT_EQ(Gegner_Bilanz_Tabelle[0][92][5], 0 + 16 * 3) << "away half";
    EXPECT_EQ(Gegner_Bilanz_Tabelle[0][92][0], 0xFF);
}

// A league round of four pairings of clubs 90-97; club 90 has a manager.
class Forfait_Test : public Spielstart_Test {
protected:
    Spielrunde& Liga_Runde(const int* startelf)
    {
        Liga_Ergebnisse_Reset();
        Spielstufe = 4;
        Ein_Mensch(90);
        Manager[0].Kontostand = 1000000;
        Spiel_Einstellungen = Spiel_Einstellungen_Satz{};
        Spiel_Einstellungen.Anstoss_Pause_Aus = 1;
        Option_Spielanzeige_Aus = 1;
        Spielrunde& r = Spielrunden[0];
        std::memset(&r, 0, sizeof r);
        r.Art = 0;
        r.Flags = SR_HEIMPLATZ;
        r.Liga = 5;
        r.Anzahl = 4;
        for (int i = 0; i < 8; i++) {
            r.Paare_Puffer[i] = uint16_t(90 + i);
            Startelf_Geben(90 + i, startelf[i]);
            Vereins_Flags[90 + i] = uint8_t((Vereins_Flags[90 + i] & 0xC0) | 25);
        }
        r.Paare = r.Paare_Puffer;
        r.Liga_Ergebnis = Liga_Ergebnisse[5][0];
        Spielrunden_Anzahl = 1;
        Karten_Reset();
        Requester_Reset();
        return r;
    }
};

TEST_F(Forfait_Test, ATeamOfSevenLosesNilTwoPaysTheFineAndIsBookedARedCard)
{
    // pairing 0: the manager's club fields 7; 1: the away side 7; 2: both
    // sides 7; 3: two full teams
    const int startelf[8] = {7, 11, 11, 7, 7, 7, 11, 11};
    Spielrunde& r = Liga_Runde(startelf);
    Spielstart();
    struct Fall {
        int p, heim, gast;
    } faelle[] = {{0, 0, 2}, {1, 2, 0}, {2, 2, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.p);
        EXPECT_EQ(r.Liga_Ergebnis[f.p], Make_Liga_Ergebnis(f.heim, f.gast));
        EXPECT_TRUE(Vorentschieden[0] & (1u << f.p));
        EXPECT_EQ(r.Abpfiff[f.p], 0) << "a pairing decided before kick-off plays no minute";
        EXPECT_EQ(Vereins_Flags[r.Paare[2 * f.p]] & 0x3F, 25) << "and its moods stay";
        EXPECT_EQ(Vereins_Flags[r.Paare[2 * f.p + 1]] & 0x3F, 25);
    }
    EXPECT_EQ(Manager[0].Kontostand, 1000000 - 200000);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], 200000);
    EXPECT_EQ(Manager[0].Letzte_Paarungen[0], 0) << "no manager result for a forfeit";
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_NE(Requester_Aufrufe()[0].text.find("0:2"), std::string::npos);
    const int rot[8] = {1, 0, 0, 1, 1, 1, 0, 0};
    for (int v = 0; v < 8; v++) EXPECT_EQ(Karten_Rot(Vereins_Karten[90 + v]), rot[v]) << 90 + v;
    EXPECT_FALSE(Vorentschieden[0] & 8u);
    EXPECT_GE(r.Abpfiff[3], 91);
    EXPECT_TRUE(Is_Liga_Ergebnis(r.Liga_Ergebnis[3]));
}

TEST_F(Forfait_Test, AHumanClubsMatchDayRunsTheInterviewsBeforeAndAfterTheMatches)
{
    const int startelf[8] = {11, 11, 11, 11, 11, 11, 11, 11};
    Spielrunde& r = Liga_Runde(startelf);
    (void)r;
    // ten questions about the club left from the turns: asked after the matches
    for (int q = 41; q <= 50; q++) Interview_Fragen[0][q - 41][FRAGE_NUMMER] = uint8_t(q);
    Interview_Fragen_Anzahl[0] = 10;
    Spielstart();
    int gefragt = 0;
    for (int q = 41; q <= 50; q++) gefragt += Interview_Gefragt[q - 1];
    EXPECT_GE(gefragt, 5) << "each mark fades only one time in six";
    for (const uint8_t* slot : Interview_Fragen[0]) EXPECT_EQ(slot[FRAGE_NUMMER], 0);
    bool bewegt = false;
    for (int i = 0; i < STIMMUNG_METER; i++) bewegt |= Stimmungswerte[0][i] != 100;
    EXPECT_TRUE(bewegt);
}

TEST_F(Forfait_Test, AResultStoredBeforeKickOffStandsAndThePairingIsLeftAlone)
{
    const int startelf[8] = {11, 11, 11, 11, 11, 11, 11, 11};
    Spielrunde& r = Liga_Runde(startelf);
    // the manager's pairing had its result at the green table
    r.Liga_Ergebnis[0] = Make_Liga_Ergebnis(3, 1);
    // yesterday's snapshots and the slot of the last scene
    std::fill(std::begin(Szenen_Zustand.Snapshot_Gemacht), std::end(Szenen_Zustand.Snapshot_Gemacht), 5);
    Snapshot_Slot = 2;
    Spielstart();
    EXPECT_EQ(r.Liga_Ergebnis[0], Make_Liga_Ergebnis(3, 1));
    EXPECT_EQ(Vorentschieden[0], 1u);
    EXPECT_EQ(r.Abpfiff[0], 0) << "no minute played";
    EXPECT_EQ(Vereins_Flags[90] & 0x3F, 25) << "no mood change";
    EXPECT_EQ(Vereins_Flags[91] & 0x3F, 25);
    EXPECT_EQ(Manager[0].Letzte_Paarungen[0], 0) << "no manager result";
    EXPECT_TRUE(Requester_Aufrufe().empty());
    for (const Tafel_Listen_Eintrag& e : Tafel_Liste[0]) {
        if (e.wert != TAFEL_LEER) { EXPECT_NE(e.verein, 90) << "no results board"; }
    }
    int auf_tafel = 0;
    for (int p = 1; p < 4; p++) {
        SCOPED_TRACE(p);
        EXPECT_GE(r.Abpfiff[p], 91);
        for (const Tafel_Listen_Eintrag& e : Tafel_Liste[0]) auf_tafel += e.wert != TAFEL_LEER && e.verein == r.Paare[2 * p];
    }
    EXPECT_EQ(auf_tafel, 3) << "the pairings played are on the board";
    for (int32_t rang : Szenen_Zustand.Snapshot_Gemacht) EXPECT_EQ(rang, 0) << "a new day has no snapshots yet";
    EXPECT_EQ(Snapshot_Slot, 0);
    EXPECT_EQ(Spiele_Laufen, 0);
}

TEST(Vereinsstimmung_Test, AnAwayWinMovesTheMoodWithinItsStepAndMoodsStayInRange)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    Reset_Zufall();
    bool niedrig = false, hoch = false;
    for (int i = 0; i < 400; i++) {
        Vereins_Flags[5] = uint8_t(0xC0 | 25);
        Aendere_Vereinsstimmung(5, 1, 3, 0);
        const int neu = Vereins_Flags[5] & 0x3F;
        ASSERT_GE(neu, 26);
        ASSERT_LE(neu, 37);
        EXPECT_EQ(Vereins_Flags[5] & 0xC0, 0xC0) << "the other flags stay";
        niedrig |= neu == 26;
        hoch |= neu == 37;
    }
    EXPECT_TRUE(niedrig && hoch) << "the whole range 1..12 is drawn";
    for (int stimmung = 0; stimmung <= STIMMUNG_MAX; stimmung++)
        for (int seite = 0; seite < 2; seite++)
            for (int eigene = 0; eigene <= 9; eigene += 3)
                for (int fremde = 0; fremde <= 9; fremde += 3) {
                    Vereins_Flags[7] = uint8_t(stimmung);
                    Aendere_Vereinsstimmung(7, seite, eigene, fremde);
                    ASSERT_LE(Vereins_Flags[7] & 0x3F, STIMMUNG_MAX);
                    ASSERT_EQ(Vereins_Flags[7] & 0xC0, 0);
                }
    Free_Weltdaten();
}

TEST(Spielbedeutung_Test, BaseByKindAndTheBonusOfTheLastLeagueRounds)
{
    Spielrunde r{};
    r.Art = 11;
    EXPECT_EQ(Get_Spielbedeutung(&r), 31);
    r.Art = 0;
    r.Liga = 2;
    Liga_Status.Runden_Saison[2] = 34;
    Liga_Status.Runden_Gespielt[2] = 31;  // three rounds left
    EXPECT_EQ(Get_Spielbedeutung(&r), 5 + 6 + (6 << 8));
    Liga_Status.Runden_Gespielt[2] = 30;  // four left: no bonus yet
    EXPECT_EQ(Get_Spielbedeutung(&r), 5);
    Liga_Status = Liga_Status_Block{};
}

// After the matches the day's chance archive goes (index and 3-D store);
// the season's goal archive keeps what it had. The next day does the same,
// its goals numbered on from the first day's.
TEST_F(Spielstart_Test, TheDaysChanceArchiveGoesAfterTheMatchesAndTheSeasonsGoalsAreKept)
{
    Laufender_Spielstand spielstand;
    ASSERT_TRUE(spielstand.ok);
    const Temp_Verzeichnis& dir = spielstand.dir;
    const std::string zeile = "5 4095 1 2 3 4 1 0 0\r\n";
    for (const char* name : {"torsch/list.dat", "spschau/list.dat", "spschau/TORSZENE.IDX", "spschau/TORSZENE.DAT"})
        dir.schreibe(std::string("save/spiel20/") + name, zeile);

    int tore = 0;
    for (int tag = 0; tag < 2; tag++) {
        SCOPED_TRACE(tag);
        Spielrunde& r = Liga_Runde();
        for (int v = 90; v < 102; v++) {
            Startelf_Geben(v, 11);
            // players who can play, so that goals fall
            for (int i = 0; i < 11; i++) {
                const int s = v * 20 + i;
                Spieler_Wort_A[s] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 80), A_FAEHIGKEIT_2, 80);
                Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, i == 0 ? POS_TOR : i < 5 ? POS_ABWEHR : i < 9 ? POS_MITTELFELD : POS_ANGRIFF);
            }
        }
        Spielrunden_Anzahl = 1;
        Spielstart();

        for (const char* name : {"spschau/list.dat", "spschau/TORSZENE.IDX", "spschau/TORSZENE.DAT"})
            EXPECT_FALSE(dir.gibt_es(std::string("save/spiel20/") + name)) << name;
        const std::string index = dir.lese("save/spiel20/torsch/list.dat");
        EXPECT_EQ(index.substr(0, zeile.size()), zeile);
        // the day's goals with a shooter follow, each with its scene file
        const int vorher = tore;
        for (int p = 0; p < r.Anzahl; p++)
            for (int i = 0; i < TORLISTE_PLAETZE; i++)
                tore += r.Bericht[p].Tor_Minute[i] != 0 && r.Bericht[p].Tor_Schuetze[i] != KEIN_SPIELER;
        ASSERT_GT(tore, vorher);
        EXPECT_EQ(int(std::count(index.begin(), index.end(), '\n')), 1 + tore);
        EXPECT_NE(index.find(" " + std::to_string(tore) + "\r\n"), std::string::npos) << "the last one numbered " << tore;
        for (int n = 1; n <= tore; n++) EXPECT_TRUE(dir.gibt_es("save/spiel20/torsch/" + std::to_string(n))) << n;
    }
}

}  // namespace

// A page that drew over the window's display gives it back with the minute
// line it had; a new day's display starts without one.
TEST(Fenster_Anzeige_Minute, APageGivesTheDisplayBackWithItsMinute)
{
    Fenster_Anzeige f;
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    anzeige.Oeffnen(true);
    anzeige.Minute(117);
    Init_Anzeige_Tafel();  // the results page gave the screen back
    EXPECT_GE(Fenster_Anzeige::Gemalt(34, 144, 290, 32), 50) << "the minute line after the page";
    anzeige.Schliessen();
    anzeige.Oeffnen(true);
    EXPECT_LT(Fenster_Anzeige::Gemalt(34, 144, 290, 32), 50) << "a new day's display shows no old minute";
    anzeige.Schliessen();
}
