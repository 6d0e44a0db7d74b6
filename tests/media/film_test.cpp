// The office's movies: the movie table against the generated movie directory,
// and a movie played in the middle of the game gives the game its screen mode
// and pointer back.

#include <filesystem>

#include "gfx/maus.h"
#include "media/film.h"
#include "media/movie_player.h"
#include "media/sound.h"
#include "support/maus_test.h"
#include "support/spiel_ordner.h"
#include "system/dos.h"
#include "system/start.h"

namespace {

namespace fs = std::filesystem;

TEST(Film_Tabelle, EveryMovieOfTheTableIsInTheGameDirectory)
{
    for (const char* datei : Film_Tabelle) EXPECT_TRUE(fs::exists(fs::path(ELF_GAMEDIR) / "movie" / datei)) << datei;
    EXPECT_STREQ(Film_Tabelle[9], "meister.mov");
    EXPECT_STREQ(Film_Tabelle[17], "vertrag.mov");
}

class Film_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the game folder starts the memory afresh, so the mouse (whose
        // saved driver state lives there) opens after it and closes before
        ASSERT_NO_FATAL_FAILURE(ordner.oeffnen());
        Maus_Test_Start();
        fs::create_directories(fs::path(ordner.pfad()) / "movie");
        fs::copy_file(fs::path(ELF_GAMEDIR) / "movie" / "meister.mov", fs::path(ordner.pfad()) / "movie" / "meister.mov");
        Start_Flags.Screen_Modus = 0x111;
        Movie_Statistik = Movie_Zaehler{};
    }
    void TearDown() override
    {
        Close_Sound();
        Maus_Test_Ende();
        Free_DOS_Speicher_16K();
        Spiel_Ordner_Schliessen();
    }
    Spiel_Ordner ordner;
};

TEST_F(Film_Test, TheMoviePlaysAndTheGameGetsItsScreenAndPointerBack)
{
    Maus_Bewegen(100, 200);
    ASSERT_EQ(Maus_Zustand.Neu_X, 100);
    Play_Film(9);
    EXPECT_GT(Movie_Statistik.Frames_Gezeigt, 0);
    const Vesa_Anzeige a = Vesa_Get_Anzeige();
    EXPECT_TRUE(a.grafik);
    EXPECT_EQ(a.modus, 0x111) << "the game's mode again, not the movie's";
    EXPECT_EQ(Maus_Zustand.Treiber, 1) << "the pointer is back";
    EXPECT_EQ(Maus_Zustand.Neu_X, 100) << "where it was, not in the centre";
    EXPECT_EQ(Maus_Zustand.Neu_Y, 200);
}

TEST_F(Film_Test, NoMovieWithNovideoWithoutScreenOrOutsideTheTable)
{
    Play_Film(-1);
    Play_Film(FILME);
    Play_Film(static_cast<const char*>(nullptr));
    Start_Flags.NOVIDEO = 1;
    Play_Film(9);
    Start_Flags.NOVIDEO = 0;
    EXPECT_EQ(Movie_Statistik.Frames_Gelesen, 0);
    EXPECT_EQ(Vesa_Get_Anzeige().modus, 0x111);
    Grafik_An = 0;
    Play_Film(9);
    EXPECT_EQ(Movie_Statistik.Frames_Gelesen, 0);
}

}  // namespace
