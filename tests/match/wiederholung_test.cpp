#include "match/wiederholung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "match/kommentar.h"
#include "match/spiel_laeuft.h"
#include "match/spielzustand.h"
#include "match/szene_aufnahme.h"
#include "match/torszenen.h"
#include "match/torszenen_rahmen.h"
#include "presentation/anzeige_tafel.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/kit/kit.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_spiel.h"
#include "scene3d/szenen_track.h"
#include "scene3d/track_3d.h"
#include "support/ein_mensch.h"
#include "support/grafik_test.h"
#include "support/maus_test.h"
#include "support/welt_3d_laden.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"
#include "ui/requester.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace fs = std::filesystem;

namespace {

class Wiederholung_Test : public Torszenen_Rahmen {};

// A scene that cannot be loaded gives the notice and no scene; a goal
// stored with its header alone replays.
TEST_F(Wiederholung_Test, Damaged_Scene_Files_Fail_With_The_Notice)
{
    Aufnahme(1);
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 1, 2, 1, 0, 10, 5, nullptr), 1);
    for (const std::string& inhalt : Beschaedigte_Szenen()) {
        if (inhalt.empty()) fs::remove(Archiv() / "0");
        else Schreib(Archiv() / "0", inhalt);
        Requester_Reset();
        Auto_Klick = 1;  // the notice is clicked away
        Replay_Torszene(0);
        Auto_Klick = 0;
        ASSERT_EQ(Requester_Aufrufe().size(), 1u) << inhalt.size();
        EXPECT_EQ(Requester_Aufrufe()[0].text, "Torszene konnte nicht geladen werden");
        EXPECT_TRUE(Szene_3D_Aufrufe().empty());
    }
    // a goal of a match nobody watched has its header alone: an open-play
    // one is filmed from it (the shooter's run and shot), a set piece is
    // built as ever; neither gives the notice, and the game's generator
    // goes on as it stood before the replay
    Szenen_Aufnahme_Reset();
    for (int art : {0, 2}) {
        Spielzustand.Standard = uint8_t(art);
        ASSERT_EQ(Save_Torszene(torsch, 3, 4, 1, 2, 1, 0, 10, 5, nullptr), 2 + art / 2) << art;
        Szene_3D_Aufrufe_Reset();
        Requester_Reset();
        Auto_Klick = 1;
        Zufall_Spiel_Zustand = 4711;
        Replay_Torszene(1 + art / 2);
        Auto_Klick = 0;
        EXPECT_EQ(Zufall_Spiel_Zustand, 4711) << art;
        EXPECT_EQ(Requester_Aufrufe().size(), 0u) << art;
        EXPECT_FALSE(Szene_3D_Aufrufe().empty()) << art;
    }
}

// ---- The hand-off to the 3-D scenes ----------------------------------------------

TEST_F(Wiederholung_Test, Replay_Restores_Screen_Pictures_And_Generator)
{
    Grafik_Test_Modus(0x111);
    Menu_Bilder();
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 5) {
            Write_Pixel(&Screen_Bild, x, y, uint16_t(x * 31 + y));
            Write_Pixel(Global_Rasen_Bild, x, y, uint16_t(x + y * 17));
        }
    std::vector<uint16_t> schirm, rasen;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            schirm.push_back(Read_Pixel(&Screen_Bild, x, y));
            rasen.push_back(Read_Pixel(Global_Rasen_Bild, x, y));
        }

    // a free kick recorded with its own generator state
    Start_Szene_Aufnahme();
    Spielzustand.Standard = 1;
    Spielzustand.Minute = 61;
    Zufall_Spiel_Zustand = 24000;
    Write_Szene_Kopf(3, 4, 120, 4095, 1, 1, 23, 130);
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 4095, 1, 1, 23, 130, nullptr), 1);
    Szenen_Aufnahme = Free_Szene_Aufnahme();
    Zufall_Spiel_Zustand = 1234567;

    Replay_Torszene(0);

    EXPECT_EQ(Zufall_Spiel_Zustand, 1234567);
    EXPECT_EQ(Szenen_Aufnahme, nullptr);
    ASSERT_TRUE(Global_Rasen_Bild && Arbeits_Bild);
    size_t i = 0, schirm_anders = 0, rasen_anders = 0, arbeit_anders = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++, i++) {
            schirm_anders += Read_Pixel(&Screen_Bild, x, y) != schirm[i];
            rasen_anders += Read_Pixel(Global_Rasen_Bild, x, y) != rasen[i];
            arbeit_anders += Read_Pixel(Arbeits_Bild, x, y) != schirm[i];
        }
    EXPECT_EQ(schirm_anders, 0u);
    EXPECT_EQ(rasen_anders, 0u);
    EXPECT_EQ(arbeit_anders, 0u);

    // the free kick was built from the stored values with the recorded state
    const auto& aufrufe = Szene_3D_Aufrufe();
    std::vector<std::string> namen;
    for (const auto& a : aufrufe) namen.push_back(a.name);
    const std::vector<std::string> erwartet = {"Draw_Szene_Tafel", "Make_Freistoss_Szene", "Play_Szene_3D",
                                               "DeInit_Anzeige"};
    EXPECT_EQ(namen, erwartet);
    EXPECT_EQ(aufrufe[0].werte, (std::vector<int32_t>{3, 4, 0, 1, 61}));
    Zufall_Spiel_Zustand = 24000;
    const int zelle = Get_Zufall_Spiel(7, 13);
    // the header's 23 columns are 56 m
    EXPECT_EQ(aufrufe[1].werte, (std::vector<int32_t>{56, zelle, 0, 1, 120, 130}));
    EXPECT_EQ(Anzeige_Offen, 0);
    EXPECT_EQ(Anzeige_Gesperrt, 1);
    Anzeige_Gesperrt = 0;
    Grafik_Test_Ende();
}

// The goal line of a replayed set piece names the club that scored: the
// club of the side its header gives, home or away.
TEST_F(Wiederholung_Test, A_Replayed_Set_Piece_Goal_Names_The_Scoring_Club)
{
    Namen(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, Vereinsname_Offset, {{3, "SV Ost"}, {4, "TuS West"}});
    struct Fall {
        int art, seite;
        const char* verein;
    };
    const Fall faelle[] = {{1, 0, "SV Ost"}, {2, 1, "TuS West"}, {3, 1, "TuS West"}, {2, 0, "SV Ost"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verein);
        // two goal lines of ten name the club: generator states until one does
        int genannt = 0;
        for (int saat = 1; saat < 300 && !genannt; saat++) {
            fs::remove_all(Archiv());
            Torszenen_Vergessen();
            Spielzustand.Standard = uint8_t(f.art);
            Zufall_Spiel_Zustand = saat * 7919;
            ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 121, 1, f.seite, 18, 130, nullptr), 1);
            Kommentar_Text[0] = 0;
            Replay_Torszene(0);
            const std::string zeile = Kommentar_Text;
            if (zeile.find("Tor f\201r") == std::string::npos) continue;
            genannt++;
            EXPECT_NE(zeile.find(std::string("Tor f\201r ") + f.verein + "!"), std::string::npos) << zeile;
        }
        EXPECT_EQ(genannt, 1) << "art " << f.art;
    }
}

// A set piece's replay, built from the header alone, ends with the ball in
// the net, and the camera it opens on (the live scene's last, behind the
// goal) shows that: at the moment the ball crosses the line it is large
// enough to read in the default view and no player stands between it and
// the camera. The live scene keeps its own first camera. (From the pitch,
// 40 m out, a corner's ball in the net was six pixels high and mostly behind
// a player; a free kick from the halfway line was seen from 80 m.)
TEST_F(Wiederholung_Test, A_Replayed_Set_Piece_Goal_Is_Seen_Going_Into_The_Net)
{
    auto meter = [](const Szenen_Element& e) {
        return std::array<double, 3>{e.x / 256.0 - 52.5, Element_Hoehe(e) / 256.0, e.y / 256.0 - 35};
    };
    auto gleich = [](const Kamera_Vorgabe& a, const Kamera_Vorgabe& b) {
        return std::equal(a.Position, a.Position + 3, b.Position) &&
               std::equal(a.Blickpunkt, a.Blickpunkt + 3, b.Blickpunkt) && a.Ball == b.Ball;
    };
    // the camera's 30 degrees of height over the default view's 292 rows;
    // the ball's picture is 0.4 m across, a player's 1.25 m by 2 m
    const double brennweite = Fenster_Groessen[1].hoehe / 2 / std::tan(std::numbers::pi / 12);
    struct Fall {
        int art, distanz;  // the header's distance in grid columns
        const char* name;
    };
    const Fall faelle[] = {{3, 18, "corner"}, {1, 10, "free kick from 24 m"}, {1, 25, "free kick from 61 m"},
                           {2, 18, "penalty"}};
    for (const Fall& fall : faelle)
        for (int seite : {0, 1})
            for (int saat = 1; saat <= 12; saat++) {
                SCOPED_TRACE(testing::Message() << fall.name << ", side " << seite << ", state " << saat);
                fs::remove_all(Archiv());
                Torszenen_Vergessen();
                Spielzustand.Standard = uint8_t(fall.art);
                Zufall_Spiel_Zustand = saat * 7919;
                ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 121, 1, seite, fall.distanz, 130, nullptr), 1);
                int32_t laenge = 0;
                uint8_t* gelesen = Load_Torszene(torsch, 0, &laenge);
                ASSERT_TRUE(gelesen);
                const std::vector<uint8_t> film = Torszene_Zum_Zeigen(gelesen, laenge);
                Free_Torszene(gelesen);
                Zufall_Spiel_Zustand = saat * 7919;
                ASSERT_TRUE(Baue_Szene_3D(film.data(), int32_t(film.size()), 1, 7, 13));
                const Kamera_Vorgabe live[2] = {Szenen_Zustand.Vorgabe[0], Szenen_Zustand.Vorgabe[3]};
                EXPECT_EQ(live[0].Ball, 0) << "the live scene opens on its own first camera";
                Free_Szene_3D();
                Zufall_Spiel_Zustand = saat * 7919;
                ASSERT_TRUE(Baue_Wiederholung_3D(film.data(), int32_t(film.size())));
                const Szenen_Zustand_Satz& s = Szenen_Zustand;
                EXPECT_TRUE(gleich(s.Vorgabe[3], live[0])) << "the live first camera on the last button";
                EXPECT_TRUE(gleich(s.Vorgabe[0], live[1]));
                // home plays towards positive x
                const double tor_x = seite ? -52.5 : 52.5;
                ASSERT_TRUE(Track_Element(SZENEN_BALL, s.Frame_Ende));
                for (int f = s.Frame_Ende - 10; f <= s.Frame_Ende; f++) {
                    const auto b = meter(*Track_Element(SZENEN_BALL, f));
                    EXPECT_GT(b[0] * tor_x, 52.5 * 52.5) << "frame " << f << " behind the goal line";
                    EXPECT_LT(std::fabs(b[2]), 3.66) << "frame " << f << " between the posts";
                    EXPECT_LT(b[1], 2.44) << "frame " << f << " under the bar";
                }
                int linie = 0;
                while (linie < s.Frame_Ende && meter(*Track_Element(SZENEN_BALL, linie))[0] * tor_x <= 52.5 * 52.5)
                    linie++;
                // 20 track frames a second: the camera has long stood at its place
                ASSERT_GT(linie, 40);

                // camera 1 of the replay looks at the ball from where it stands
                const Kamera_Vorgabe& k = s.Vorgabe[0];
                EXPECT_EQ(k.Ball, 1);
                const std::array<double, 3> auge = {k.Position[0] / 65536.0, k.Position[1] / 65536.0,
                                                    k.Position[2] / 65536.0};
                const auto b = meter(*Track_Element(SZENEN_BALL, linie));
                const double weite = std::hypot(b[0] - auge[0], b[1] - auge[1], b[2] - auge[2]);
                EXPECT_GE(0.4 * brennweite / weite, 10.0) << "the ball " << weite << " m away";
                const double flach = std::hypot(b[0] - auge[0], b[2] - auge[2]);
                for (int e = 0; e < SZENEN_BALL; e++) {
                    const auto p = meter(*Track_Element(e, linie));
                    // where the sight line passes the player, and how far from him
                    const double t =
                        ((p[0] - auge[0]) * (b[0] - auge[0]) + (p[2] - auge[2]) * (b[2] - auge[2])) / (flach * flach);
                    if (t <= 0 || t >= 1) continue;
                    const double quer =
                        std::fabs((p[0] - auge[0]) * (b[2] - auge[2]) - (p[2] - auge[2]) * (b[0] - auge[0])) / flach;
                    const double hoehe = auge[1] + t * (b[1] - auge[1]);
                    EXPECT_FALSE(quer < 0.625 && hoehe < 2.0) << "player " << e << " stands in front of the ball";
                }
                Free_Szene_3D();
            }
}

// A quick click on the live display's "Aufstellung", the pointer arriving
// with the press, made just before a scene comes up: the scene and the waits
// around it leave it to the match's next poll, where it was made.
TEST_F(Wiederholung_Test, A_Click_Made_Before_A_Scene_Is_Served_After_It)
{
    Ein_Mensch(4, Mensch_Flagge::Lassen);
    Aufnahme(2);
    Spielzustand.Standard = 0;
    Write_Szene_Kopf(3, 4, 120, 121, 1, 0, 18, 130);
    Maus_Klicks spiel;  // the match's reader, there before the press
    spiel.Start();
    Host_Push_Event(Maus_Bewegung(190, 456));
    Host_Push_Event(Maus_Knopf(1, 190, 456));
    Host_Script_Event(Host_Time_Us() + 10000, Maus_Knopf(0, 190, 456));
    Host_Poll();
    Show_Torszene_3D(3, 4, 50, 0, 0);
    Maus_Klick k;
    ASSERT_TRUE(spiel.Naechster(&k));
    EXPECT_EQ(k.Taste, 1);
    EXPECT_EQ(k.X, 190);
    EXPECT_EQ(k.Y, 456);
    EXPECT_FALSE(spiel.Naechster(&k)) << "served once";
    Release_Szene_3D();
}

TEST_F(Wiederholung_Test, Live_Replay_Hands_Each_Kind_To_Its_Builder)
{
    Release_Szene_3D();
    Show_Torszene_3D(3, 4, 50, 0, 0);  // nothing without a recording
    EXPECT_TRUE(Szene_3D_Aufrufe().empty());

    Ein_Mensch(4, Mensch_Flagge::Lassen);
    struct Fall {
        int art, ergebnis;
        const char* baumeister;
        std::vector<int32_t> werte;  // -1: a drawn value
    };
    const Fall faelle[] = {
        {0, 0, "Make_Torszene", {}},
        {1, 1, "Make_Freistoss_Szene", {43, -1, 1, 0, 120, 130}},   // 18 columns in metres
        {2, 0, "Make_Elfmeter_Szene", {1, 1, 120, 130}},
        {3, 0, "Make_Eckball_Szene", {1, -1, 1, 120, 121, 130}},
    };
    for (const Fall& f : faelle) {
        Szene_3D_Aufrufe_Reset();
        Aufnahme(2);
        Spielzustand.Standard = uint8_t(f.art);
        Write_Szene_Kopf(3, 4, 120, 121, f.ergebnis == 0, 0, 18, 130);
        Zufall_Spiel_Zustand = 5000;
        Show_Torszene_3D(3, 4, 50, f.art, f.ergebnis);
        Zufall_Spiel_Zustand = 5000;
        const int gezogen = f.art == 1 ? Get_Zufall_Spiel(8, 12) : Get_Zufall_Spiel(0, 1);
        const auto& aufrufe = Szene_3D_Aufrufe();
        const Szene_3D_Aufruf* bau = nullptr;
        for (const auto& a : aufrufe)
            if (a.name == f.baumeister) bau = &a;
        ASSERT_TRUE(bau) << f.art;
        if (f.art == 0) {
            EXPECT_EQ(bau->werte, (std::vector<int32_t>{Szenen_Aufnahme->laenge}));
        } else {
            std::vector<int32_t> werte = f.werte;
            for (int32_t& w : werte)
                if (w == -1) w = gezogen;
            EXPECT_EQ(bau->werte, werte) << f.art;
        }
        EXPECT_EQ(aufrufe.back().name, "Play_Szene_3D");
        EXPECT_EQ(Snapshot_Slot, 0);
    }
    Release_Szene_3D();
    EXPECT_EQ(Szene_3D_Geladen, 0);
}

// The camera a replay opens on is its own kind's, whatever was watched
// before: an open-play goal after a set piece's replay (which ends behind
// the goal) is followed as when it is the first replay of the run, and the
// match scenes find the camera as they left it.
TEST_F(Wiederholung_Test, A_Replay_Opens_On_Its_Own_Camera_And_Gives_The_Camera_Back)
{
    struct Kamera {
        int32_t nummer, gesichert, eingerichtet;
        br_vector3 c, l;
        float e, k;
        bool operator==(const Kamera& o) const
        {
            return nummer == o.nummer && gesichert == o.gesichert && eingerichtet == o.eingerichtet &&
                   std::equal(c.v, c.v + 3, o.c.v) && std::equal(l.v, l.v + 3, o.l.v) && e == o.e && k == o.k;
        }
    };
    auto jetzt = [] {
        const Kamera_3D_Satz& k = Kamera_3D;
        return Kamera{k.Nummer, k.Gesichert, k.Eingerichtet, k.C, k.L, k.e, k.k};
    };
    // the camera as the scene's first frame is about to take it
    static std::vector<Kamera> beim_start;
    beim_start.clear();
    Schirm_Beobachter = [](const char* schirm) {
        if (std::string(schirm) == "Szene_3D") {
            const Kamera_3D_Satz& k = Kamera_3D;
            beim_start.push_back(Kamera{k.Nummer, k.Gesichert, k.Eingerichtet, k.C, k.L, k.e, k.k});
        }
    };
    Szenen_3D_Gesperrt = 0;
    Kit3D_Filesystem_Set({Welt_3D_Laden, Kit3D_Host_Save});
    Spielzustand.Standard = 3;
    Zufall_Spiel_Zustand = 7919;
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 121, 1, 0, 18, 130, nullptr), 1);
    Spielzustand.Standard = 0;
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 121, 1, 0, 18, 130, nullptr), 2);
    // where the last match scene left the camera (the set's first build
    // chooses camera 1)
    Init_3D(ELF_GAMEDIR);
    Kamera_3D.C = br_vector3{{-40 * BR_ONE, 12 * BR_ONE, 20 * BR_ONE}};
    Kamera_3D.Nummer = 3;
    const Kamera vorher = jetzt();
    for (int szene : {1, 0, 1}) {
        Init_3D(ELF_GAMEDIR);
        ASSERT_TRUE(Welt_3D.Gebaut);
        Auto_Klick = 1;  // watched to the end
        Replay_Torszene(szene);
        Auto_Klick = 0;
        EXPECT_GT(Szene_3D_Bilder, 100) << szene;
        EXPECT_TRUE(jetzt() == vorher) << "scene " << szene << " gave the camera back";
    }
    Schirm_Beobachter = nullptr;
    ASSERT_EQ(beim_start.size(), 3u);
    EXPECT_TRUE(beim_start[2] == beim_start[0]) << "the open-play goal opens as it did before the corner";
    EXPECT_EQ(beim_start[2].nummer, 1);
}

}  // namespace
