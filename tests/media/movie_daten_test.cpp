// The generated movies of the game directory: every film of the film table is
// there, read back whole by the game's decoder, with sound and changing pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/movie.h"

// Loads each listed film whole into memory, decodes it frame by frame with Movie_Decode_Frame, and
// tallies changed pictures and non-silent samples, which are judged once per film.
TEST(Movie_Daten, EveryFilmDecodesWhole)
{
    const char* const filme[] = {
        "supercup.mov", "champagn.mov", "credits.mov",  "intro.mov",    "dfbpokal.mov",
        "empokal.mov",  "hallenme.mov", "ballexpl.mov", "landesme.mov", "meister.mov",
        "pokalsie.mov", "steuer1.mov",  "steuer2.mov",  "steuer3.mov",  "steuer4.mov",
        "tv.mov",       "uefa_cup.mov", "vertrag.mov",  "worldcup.mov",
    };
    std::vector<uint8_t> codes(MOVIE_ZELLEN), bilder(MOVIE_BILDER_BYTES), vorher;
    for (const char* name : filme) {
        std::ifstream f(std::string(ELF_GAMEDIR) + "/movie/" + name, std::ios::binary);
        ASSERT_TRUE(f) << name;
        std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // A film is whole frames laid end to end, so a remainder means a cut or padded file.
        ASSERT_EQ(d.size() % MOVIE_FRAME_BYTES, 0u) << name;
        long frames = Movie_Frame_Anzahl(static_cast<long>(d.size()));
        EXPECT_GE(frames, 4) << name;
        int bewegt = 0, laut = 0;
        for (long i = 0; i < frames; i++) {
            const uint8_t* frame = d.data() + i * MOVIE_FRAME_BYTES;
            ASSERT_TRUE(Movie_Decode_Frame(frame, codes.data(), bilder.data())) << name << " frame " << i;
            // vorher starts empty and then keeps the last decoded pictures, even from one film to
            // the next, so bewegt reaches frames only if each frame differs from the one decoded
            // before it.
            if (bilder != vorher) bewegt++;
            vorher = bilder;
            for (int k = 0; k < MOVIE_TON_BYTES; k++) laut += frame[MOVIE_TON_OFS + k] != 0x80;
        }
        EXPECT_EQ(bewegt, frames) << name;
        // 0x80 is silence; the other samples must add up to more than one frame's worth.
        EXPECT_GT(laut, MOVIE_TON_BYTES) << name;
    }
}
