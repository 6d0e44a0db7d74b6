/*
 * Builds and releases the 3D world through Init_3D and DeInit_3D and checks what that leaves in
 * the shared globals Welt_3D, Stadion_3D, Spieler_3D and Kamera_3D. The options and the preview
 * mark are set before a build, which takes its sizes and parts from them. Some state outlives a
 * release, such as the camera number, the view and the lock Szenen_3D_Gesperrt, so a test that
 * builds repeatedly either calls Welt_3D_Reset between its cases or checks that very carry-over.
 * The damage test works on a copy of the data set and leaves the original as it is.
 */
#include "scene3d/aufbau_3d.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scene3d/kamera_3d.h"
#include "scene3d/kit/kit.h"
#include "scene3d/kit/renderer.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/uhr_3d.h"
#include "welt_3d_umgebung.h"

namespace fs = std::filesystem;

namespace {

class Aufbau_3D_Test : public Welt_3D_Umgebung {};

// Gives every object of a data file with the name `alt` the name `neu` (of
// the same length), so that the file stays sound but lacks the object.
void Umbenennen(const std::string& datei, const std::string& alt, const std::string& neu)
{
    ASSERT_EQ(alt.size(), neu.size());
    std::string bytes;
    {
        // The inner scope closes this stream before the same file is opened again for writing and
        // cut to nothing.
        std::ifstream f(datei, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), {});
    }
    int treffer = 0;
    // The name is matched as plain bytes anywhere in the file, so all its occurrences change.
    // Counting them guards against a data set that lacks the name, where a damage test would run
    // on a sound file.
    for (size_t pos = bytes.find(alt); pos != std::string::npos; pos = bytes.find(alt, pos + 1), treffer++)
        bytes.replace(pos, alt.size(), neu);
    ASSERT_GT(treffer, 0) << datei;
    std::ofstream(datei, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(Aufbau_3D_Test, BuildAndReleaseLeaveNoKitObjectBehind)
{
    // Taken before the build, so that objects alive already do not count as left behind.
    const long vorher = Kit3D_Lebende_Objekte();
    Init_3D(wurzel.c_str());
    ASSERT_TRUE(Welt_3D.Gebaut);
    EXPECT_FALSE(Szenen_3D_Gesperrt);
    EXPECT_TRUE(Timer_3D_Laeuft);
    EXPECT_GT(Kit3D_Lebende_Objekte(), vorher + 300);
    ASSERT_TRUE(Welt_3D.Kamera && Welt_3D.Kamera_Dummy && Welt_3D.Licht);
    EXPECT_EQ(Welt_3D.Licht->parent, Welt_3D.Welt.get()) << "the light hangs from the world root";
    EXPECT_EQ(Welt_3D.Kamera_Dummy->parent, Welt_3D.Welt.get());
    EXPECT_EQ(Welt_3D.Licht->light->attenuation_c, BR_ONE / 2);
    EXPECT_EQ(Material_Find("SPIELER")->ka, 0xA666);
    EXPECT_EQ(Material_Find("RASEN")->flags & BR_MATF_LIGHT, 0);
    EXPECT_TRUE(Material_Find("PLAYER21") && Model_Find("PLAYER00_SHADOW00") && Spieler_3D[21].akteur);
    EXPECT_TRUE(Spieler_Frames[242]);
    EXPECT_EQ(Welt_3D.Ticker->width, 408);
    // The optional parts are taken out of the tree until a look attaches them.
    EXPECT_FALSE(Actor_Find_By_Path(Welt_3D.Welt.get(), "tribB03"));
    EXPECT_FALSE(Actor_Find_By_Path(Welt_3D.Welt.get(), "hallendach"));
    EXPECT_TRUE(Stadion_3D.Teile[TEIL_TRIB_B][2].frei);

    DeInit_3D();
    EXPECT_FALSE(Welt_3D.Gebaut);
    EXPECT_FALSE(Timer_3D_Laeuft);
    EXPECT_EQ(Kit3D_Registriert(), 0);
    EXPECT_EQ(Kit3D_Lebende_Objekte(), vorher);
    EXPECT_FALSE(Renderer_Loaded());
}

TEST_F(Aufbau_3D_Test, OptionsChooseResolutionDetailShadowsAndViewSize)
{
    // `breite` and `hoehe` are the size of the view, `render_b` and `render_h` that of the colour
    // buffer. Resolution 1 halves only the width (344 x 258 is drawn at 172 x 258), resolution 2
    // halves both (640 x 398 at 320 x 199).
    struct Fall {
        const char* name;
        int aufloesung, detail;
        bool schatten;
        int fenster_flagge;   // 8-12, or 0 for none set
        int breite, hoehe, render_b, render_h;
        const char* panorama;  // null: none loaded
    };
    const Fall faelle[] = {
        {"full, view 1", 0, 0, true, 8, 408, 292, 408, 292, "BG408152.15"},
        {"half width, view 3", 1, 1, true, 10, 344, 258, 172, 258, "BG204152.15"},
        {"half size, full screen", 2, 1, false, 12, 640, 398, 320, 199, "BG320120.15"},
        {"no view flag keeps view 1", 0, 0, true, 0, 408, 292, 408, 292, "BG408152.15"},
        {"lowest detail", 0, 2, true, 9, 376, 282, 376, 282, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The view outlives DeInit_3D, so without this reset the case with no view flag would
        // start from the full screen of the case before it and not from view 1.
        Welt_3D_Reset();
        Optionen(f.aufloesung, f.detail, f.schatten, f.fenster_flagge);
        Init_3D(wurzel.c_str());
        ASSERT_TRUE(Welt_3D.Gebaut);
        EXPECT_EQ(Welt_3D.Fenster_Breite, f.breite);
        EXPECT_EQ(Welt_3D.Fenster_Hoehe, f.hoehe);
        EXPECT_EQ(Welt_3D.Farbe->width, f.render_b);
        EXPECT_EQ(Welt_3D.Farbe->height, f.render_h);
        EXPECT_EQ(Welt_3D.Farb_Map.Br, f.render_b);
        // Two bytes a pixel: a buffer 172 pixels wide has rows of 344 bytes.
        EXPECT_EQ(Welt_3D.Farb_Map.Zeilen_Bytes, 2 * f.render_b);
        // The map points into the buffer's own pixels, so it is valid only as long as the buffer
        // lives.
        EXPECT_EQ(Welt_3D.Farb_Map.Pixel, Welt_3D.Farbe->pixels.data());
        ASSERT_EQ(static_cast<bool>(Welt_3D.Panorama), f.panorama != nullptr);
        if (f.panorama) {
            EXPECT_EQ(std::string(Hintergrund_Datei(f.aufloesung, Welt_3D.Fenster)), f.panorama);
        }
        // The lowest detail level draws no lawn tiles.
        EXPECT_EQ(static_cast<bool>(Actor_Find_By_Path(Welt_3D.Welt.get(), "rasen07")), f.detail != 2);
        // Without shadows there is no shadow buffer, root, billboard or table.
        EXPECT_EQ(static_cast<bool>(Welt_3D.Schatten_Farbe), f.schatten);
        EXPECT_EQ(static_cast<bool>(Welt_3D.Schatten_Welt), f.schatten);
        EXPECT_EQ(Spieler_3D[5].schatten[0] != nullptr, f.schatten);
        EXPECT_EQ(Stadion_3D.Schatten_Tabelle != nullptr, f.schatten);
        EXPECT_EQ(Model_Find("PLAYER05_SHADOW00") != nullptr, f.schatten);
        DeInit_3D();
        EXPECT_EQ(Kit3D_Registriert(), 0);
    }
}

TEST_F(Aufbau_3D_Test, ThePreviewTakesTheSmallViewAndNoSounds)
{
    // Flag 12 asks for the full screen here, so view 1 below can only come from the preview mark.
    Optionen(0, 0, true, 12);
    Welt_3D.Vorschau = 1;
    Init_3D(wurzel.c_str());
    ASSERT_TRUE(Welt_3D.Gebaut);
    EXPECT_EQ(Welt_3D.Fenster, 1);
    EXPECT_EQ(Welt_3D.Panorama->width, 408) << "the smaller panorama";
    EXPECT_FALSE(Welt_3D.Szenen_Sound);
}

TEST_F(Aufbau_3D_Test, OnlyTheFirstBuildOfARunChoosesCameraOne)
{
    Optionen(0, 0, true, 10);
    Init_3D(wurzel.c_str());
    EXPECT_EQ(Kamera_3D.Nummer, 1);
    // Camera 3 has to survive the release and the second build; a build that chose its camera anew
    // would be back at 1.
    Set_Kamera(3);
    DeInit_3D();
    // Without a view-size flag the view stays as it was.
    Optionen(0, 0, true, 0);
    Init_3D(wurzel.c_str());
    EXPECT_EQ(Kamera_3D.Nummer, 3);
    EXPECT_EQ(Welt_3D.Fenster, 3);
    ASSERT_TRUE(Welt_3D.Kamera);
    EXPECT_EQ(Welt_3D.Kamera->camera->field_of_view, 5460);
    // 344 / 258 is 4/3. The product comes first, because the integer division 344 / 258 alone
    // would give 1.
    EXPECT_EQ(Welt_3D.Kamera->camera->aspect, 344 * BR_ONE / 258);
}

TEST_F(Aufbau_3D_Test, ADamagedSetSwitchesTheScenesOffForTheRun)
{
    struct Fall {
        const char* name;
        // Gets the directory of the copied set and spoils one thing in it. A plain function
        // pointer is enough, as the lambdas capture nothing.
        void (*schaden)(const std::string& satz);
    };
    // The lengths given with the material names keep the closing NUL in the search, so a longer
    // name that merely begins with SPIELER is not hit.
    const Fall faelle[] = {
        {"material library cut short",
         [](const std::string& d) { fs::resize_file(d + "/3d/matlib.c8", fs::file_size(d + "/3d/matlib.c8") / 2); }},
        {"no actor file", [](const std::string& d) { fs::remove(d + "/3d/elfm/elfm.act"); }},
        {"no palette", [](const std::string& d) { fs::remove(d + "/3d/player/player.pal"); }},
        {"no light", [](const std::string& d) { Umbenennen(d + "/3d/elfm/elfm.act", "Light01", "Licht01"); }},
        {"no camera", [](const std::string& d) { Umbenennen(d + "/3d/elfm/elfm.act", "Camera01", "Kamera01"); }},
        {"no player material",
         [](const std::string& d) { Umbenennen(d + "/3d/matlib.c8", std::string("SPIELER\0", 8), std::string("SPIELEX\0", 8)); }},
    };
    // The process id keeps test processes that run side by side out of each other's copy.
    const std::string satz = (fs::temp_directory_path() / ("welt3d_" + std::to_string(::getpid()))).string();
    const std::string alt = wurzel;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A lock left over from the case before would let the checks below pass without the new
        // damage being met.
        Welt_3D_Reset();
        // The copy starts from an empty directory, since fs::copy without an overwrite option
        // fails on files that exist.
        fs::remove_all(satz);
        fs::create_directories(satz);
        fs::copy(alt + "/3d", satz + "/3d", fs::copy_options::recursive);
        f.schaden(satz);
        wurzel = satz;
        const long vorher = Kit3D_Lebende_Objekte();
        Init_3D(wurzel.c_str());
        EXPECT_TRUE(Szenen_3D_Gesperrt);
        EXPECT_FALSE(Welt_3D.Gebaut);
        EXPECT_EQ(Kit3D_Registriert(), 0);
        EXPECT_EQ(Kit3D_Lebende_Objekte(), vorher);
        // Later builds of the run do nothing, also with the set mended.
        wurzel = alt;
        // The set is whole again, so only the lock can be what stops this build.
        Init_3D(wurzel.c_str());
        EXPECT_FALSE(Welt_3D.Gebaut);
    }
    wurzel = alt;
    fs::remove_all(satz);
}

}  // namespace
