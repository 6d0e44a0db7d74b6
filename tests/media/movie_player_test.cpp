// The movie player on the in-memory machine: pictures, palettes and sound in
// their order and pace, the key that ends a movie, short and missing files.

#include "media/movie_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/zuruecksetzen.h"
#include "platform/dos/dos.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "platform/movie/movie_out.h"
#include "platform/video/vesa.h"
#include "support/verzeichnis.h"
#include "support/wav_bild.h"
#include "system/dos.h"
#include "tools/mov_schreiber.h"

namespace {

// Frame i: picture 1 all colour 10 + 2i, picture 2 all 11 + 2i, palette entry 1
// red i + 1, sound at 128 + 8 (i + 1).
uint8_t Bild_Farbe(int frame, int bild) { return static_cast<uint8_t>(10 + 2 * frame + bild); }
int16_t Ton_Wert(int frame) { return static_cast<int16_t>(8 * (frame + 1) * 256); }

std::vector<uint8_t> Movie(int frames, size_t rest = 0)
{
    std::vector<uint8_t> datei;
    for (int i = 0; i < frames; i++) {
        std::vector<uint8_t> b1(MOVIE_BREITE * MOVIE_HOEHE, Bild_Farbe(i, 0));
        std::vector<uint8_t> b2(b1.size(), Bild_Farbe(i, 1));
        // every entry its own colour (the encoder takes equal colours as one)
        std::vector<uint8_t> pal(768);
        for (int k = 0; k < 256; k++) pal[static_cast<size_t>(3 * k)] = static_cast<uint8_t>(k % 64);
        pal[3] = static_cast<uint8_t>(i + 1);
        std::vector<uint8_t> ton(MOVIE_TON_BYTES, static_cast<uint8_t>(128 + 8 * (i + 1)));
        Mov_Frame_Quelle q{b1.data(), b2.data(), pal.data(), ton.data()};
        std::vector<uint8_t> f = Mov_Frame_Kodieren(q);
        datei.insert(datei.end(), f.begin(), f.end());
    }
    datei.insert(datei.end(), rest, 0x55);
    return datei;
}

// What the player showed: each change of the visible picture, with the palette
// at that moment and the time.
struct Gezeigt {
    uint8_t farbe;
    uint8_t palette_rot;
    uint64_t zeit;
};
std::vector<Gezeigt> gezeigt;
uint64_t key_zeit = 0;
int32_t gelesen_bei_key = -1;

void Beobachten(void*)
{
    if (Vesa_Get_Anzeige().modus != 0x13) return;
    uint8_t f = Vesa_Speicher()[0];
    if (f != 0 && (gezeigt.empty() || gezeigt.back().farbe != f)) gezeigt.push_back({f, Vesa_DAC()[3], Host_Time_Us()});
    if (key_zeit && gelesen_bei_key < 0 && Host_Time_Us() >= key_zeit) gelesen_bei_key = Movie_Statistik.Frames_Gelesen;
}

class Movie_Player_Test : public ::testing::Test {
protected:
    std::unique_ptr<Temp_Verzeichnis> tmp;

    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Host_Open(HOST_MEMORY);
        Vesa_Einbauen(Vesa_Standard_Karte());
        tmp = std::make_unique<Temp_Verzeichnis>();
        ASSERT_TRUE(Dos_Open(tmp->pfad().c_str()));
        Dos_Tastatur_Neu();
        Text_Mitschnitt(true);
        Host_Poll_Hook_Add(Beobachten, nullptr);
        gezeigt.clear();
        key_zeit = 0;
        gelesen_bei_key = -1;
        Movie_Statistik = Movie_Zaehler{};
        Reserve_DOS_Speicher_16K();
    }
    void TearDown() override
    {
        Free_DOS_Speicher_16K();
        Text_Mitschnitt(false);
        Host_Close();
        tmp.reset();
    }

    void Lege_Ab(const std::vector<uint8_t>& bytes) { Datei_Schreiben(tmp->datei("film.mov"), bytes); }
    static int Spiele(int irq) { return Play_Movie(irq, irq ? 0x220 : 0, irq ? 1 : 0, "C:\\ELFM\\FILM.MOV"); }

    static void Taste_Um(uint64_t us)
    {
        Host_Event ev;
        ev.art = HOST_EV_KEY_DOWN;
        ev.scancode = 0x39;
        ev.ascii = ' ';
        Host_Script_Event(us, ev);
        key_zeit = us;
    }

    // Every picture of the first `frames` frames, in order, each with its frame's palette.
    static void Erwarte_Alle_Bilder(int frames)
    {
        ASSERT_EQ(gezeigt.size(), static_cast<size_t>(2 * frames));
        for (int i = 0; i < 2 * frames; i++) {
            EXPECT_EQ(gezeigt[static_cast<size_t>(i)].farbe, Bild_Farbe(i / 2, i % 2)) << i;
            EXPECT_EQ(gezeigt[static_cast<size_t>(i)].palette_rot, i / 2 + 1) << i;
        }
    }
};

}  // namespace

TEST_F(Movie_Player_Test, EightFramesWithTheCardAsClock)
{
    Lege_Ab(Movie(8));
    EXPECT_EQ(Spiele(5), 1);
    Erwarte_Alle_Bilder(8);
    // one picture per half frame of sound: 1,764 samples at 22,222 a second
    for (size_t i = 1; i < gezeigt.size(); i++) {
        uint64_t d = gezeigt[i].zeit - gezeigt[i - 1].zeit;
        EXPECT_NEAR(static_cast<double>(d), 1764e6 / 22222, 2000.0) << i;
    }
    // every frame's sound, in order, a whole frame long (the last at least its first half)
    std::vector<std::pair<int16_t, size_t>> laeufe;
    const std::vector<int16_t>& ton = Host_Audio_Captured();
    for (size_t i = 0; i < ton.size(); i += 2) {
        if (ton[i] == 0) continue;
        if (laeufe.empty() || laeufe.back().first != ton[i])
            laeufe.push_back({ton[i], 1});
        else
            laeufe.back().second++;
    }
    ASSERT_EQ(laeufe.size(), 8u);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(laeufe[static_cast<size_t>(i)].first, Ton_Wert(i)) << i;
        if (i < 7) {
            EXPECT_EQ(laeufe[static_cast<size_t>(i)].second, size_t(MOVIE_TON_BYTES)) << i;
        }
    }
    EXPECT_GE(laeufe[7].second, size_t(MOVIE_TON_BLOCK));
    // the card is given back, the 16 KB block reserved again
    EXPECT_FALSE(Host_Audio_Is_Open());
    EXPECT_NE(DOS_Speicher_16K(), 0);
}

TEST_F(Movie_Player_Test, WithoutCardTheTimerShowsThePicturesSilently)
{
    Lege_Ab(Movie(8));
    Spiele(0);
    Erwarte_Alle_Bilder(8);
    for (size_t i = 1; i < gezeigt.size(); i++)
        EXPECT_NEAR(static_cast<double>(gezeigt[i].zeit - gezeigt[i - 1].zeit), MOVIE_OUT_TIMER_US, 1500.0) << i;
    EXPECT_TRUE(Host_Audio_Captured().empty());
}

TEST_F(Movie_Player_Test, AnAudioDeviceInUseLeavesTheMovieToTheTimer)
{
    Host_Audio_Open(44100, [](int16_t*, int, void*) {}, nullptr);
    Lege_Ab(Movie(4));
    Spiele(5);
    Erwarte_Alle_Bilder(4);
    EXPECT_EQ(Host_Audio_Rate(), 44100);
}

TEST_F(Movie_Player_Test, FrameCountsOfShortAndOddFiles)
{
    struct Fall {
        int frames;
        size_t rest;
    } faelle[] = {{0, 0}, {0, 43796}, {1, 0}, {3, 0}, {4, 0}, {10, 100}};
    for (const Fall& f : faelle) {
        gezeigt.clear();
        Movie_Statistik = Movie_Zaehler{};
        Lege_Ab(Movie(f.frames, f.rest));
        Spiele(5);
        EXPECT_EQ(Movie_Statistik.Frames_Gelesen, f.frames) << f.frames;
        Erwarte_Alle_Bilder(f.frames);
    }
}

TEST_F(Movie_Player_Test, AKeyEndsTheMovieAfterTheFrameBeingRead)
{
    Lege_Ab(Movie(16));
    Taste_Um(600000);
    Spiele(5);
    ASSERT_GE(gelesen_bei_key, 4);
    EXPECT_LT(Movie_Statistik.Frames_Gelesen, 16);
    EXPECT_LE(Movie_Statistik.Frames_Gelesen, gelesen_bei_key + 2);
    EXPECT_LT(gezeigt.size(), 32u);
    EXPECT_LT(Host_Time_Us(), 1000000u);
    // the key was read away
    EXPECT_EQ(Dos_Kbhit(), 0);
}

TEST_F(Movie_Player_Test, AKeyWhileTheLastFramesDrainDoesNotStopIt)
{
    Lege_Ab(Movie(16));
    // the last frame is read after frame 11 has passed, at about 1.84 s
    Taste_Um(2100000);
    Spiele(5);
    EXPECT_EQ(Movie_Statistik.Frames_Gelesen, 16);
    Erwarte_Alle_Bilder(16);
}

TEST_F(Movie_Player_Test, AMissingFileIsReportedAndCleanedUp)
{
    EXPECT_EQ(Spiele(5), 1);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "open nicht ok\n");
    EXPECT_TRUE(gezeigt.empty());
    EXPECT_FALSE(Host_Audio_Is_Open());
    EXPECT_FALSE(Movie_Out_Karte_Aktiv());
    EXPECT_NE(DOS_Speicher_16K(), 0);
    // the next movie plays as usual
    Lege_Ab(Movie(2));
    Spiele(5);
    Erwarte_Alle_Bilder(2);
}

namespace {
bool karte_weg = false;
void Karte_Verstummt(void*)
{
    if (!karte_weg && Host_Time_Us() >= 300000 && Host_Audio_Is_Open()) {
        Host_Audio_Close();
        karte_weg = true;
    }
}
}  // namespace

TEST_F(Movie_Player_Test, ACardThatFallsSilentHandsTheClockToTheTimer)
{
    // The audio device goes away under the player after 0.3 s: no more
    // interrupts, yet the movie plays to its end on the timer.
    karte_weg = false;
    Host_Poll_Hook_Add(Karte_Verstummt, nullptr);
    Lege_Ab(Movie(8));
    Spiele(5);
    EXPECT_TRUE(karte_weg);
    Erwarte_Alle_Bilder(8);
    bool pause = false;
    for (size_t i = 1; i < gezeigt.size(); i++) pause |= gezeigt[i].zeit - gezeigt[i - 1].zeit >= MOVIE_OUT_WACHHUND_US;
    EXPECT_TRUE(pause);
}
