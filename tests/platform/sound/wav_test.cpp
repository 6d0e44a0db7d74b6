/*
 * Checks the WAV reader against small images built in memory. Bild supplies one valid stereo
 * image, optionally with an extra chunk; the tests then read it as it is, shorten it, or overwrite
 * single header fields. Accepted images are judged by the fields of Wav_Daten, refused ones by the
 * return value alone.
 */
#include "platform/sound/wav.h"

#include <gtest/gtest.h>

#include "support/wav_bild.h"
#include "system/bytes.h"

namespace {

// 10 frames of 16-bit stereo at 32 kHz
std::vector<uint8_t> Bild(const std::string& zusatz = "", uint32_t zusatz_laenge = 0)
{
    // 10 frames of 2 channels at 2 bytes each give the 40 data bytes the tests count on.
    return Wav_Bild_Konstant({2, 32000, 16, zusatz, zusatz_laenge}, 10, 1234);
}

}  // namespace

TEST(Wav_Lesen, FindsFormatAndDataPastOtherChunks)
{
    struct Fall {
        const char* name;
        std::vector<uint8_t> bild;
    } faelle[] = {
        {"canonical", Bild()},
        {"list chunk", Bild("LIST", 26)},
        {"odd chunk padded to even", Bild("junk", 3)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Wav_Daten w;
        ASSERT_TRUE(Wav_Lesen(f.bild.data(), f.bild.size(), &w));
        EXPECT_EQ(w.kanaele, 2);
        EXPECT_EQ(w.rate, 32000);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.laenge, 40u);
        // The samples are not copied: pcm points into the image, so the image must outlive w. The
        // data is the last 40 bytes whatever chunk precedes it.
        EXPECT_EQ(w.pcm, f.bild.data() + f.bild.size() - 40);
        EXPECT_EQ(Lese_U16(w.pcm), 1234);
    }
}

TEST(Wav_Lesen, CutsDataToWholeFramesThatArePresent)
{
    auto b = Bild();
    b.resize(b.size() - 7);  // 33 of 40 bytes left: 8 whole frames
    Wav_Daten w;
    ASSERT_TRUE(Wav_Lesen(b.data(), b.size(), &w));
    EXPECT_EQ(w.laenge, 32u);
    // erklaert keeps the length the header states, even when fewer bytes are there.
    EXPECT_EQ(w.erklaert, 40u);
    // the head alone is a sound of no length
    ASSERT_TRUE(Wav_Lesen(b.data(), 44, &w));
    EXPECT_EQ(w.laenge, 0u);
}

TEST(Wav_Lesen, RefusesWhatIsNoPlayablePcm)
{
    struct Fall {
        const char* name;
        // Counted from the start of the image: the first chunk's name is at 12, its length at 16,
        // its contents from 20.
        size_t offset;
        std::vector<uint8_t> bytes;
    } faelle[] = {
        {"not RIFF", 0, {'R', 'I', 'F', 'X'}},
        {"not WAVE", 8, {'A', 'V', 'I', ' '}},
        {"not PCM", 20, {3, 0}},
        {"no channels", 22, {0, 0}},
        {"three channels", 22, {3, 0}},
        {"24 bits", 34, {24, 0}},
        {"rate 0", 24, {0, 0, 0, 0}},
        {"data before format", 12, {'d', 'a', 't', 'a'}},
        {"chunk longer than the image", 16, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto b = Bild();
        // Overwriting in place keeps the size, so each case differs from a valid image in one
        // field only.
        std::copy(f.bytes.begin(), f.bytes.end(), b.begin() + static_cast<long>(f.offset));
        Wav_Daten w;
        EXPECT_FALSE(Wav_Lesen(b.data(), b.size(), &w));
    }
    auto b = Bild();
    Wav_Daten w;
    EXPECT_FALSE(Wav_Lesen(b.data(), 36, &w));  // cut inside the format chunk
    EXPECT_FALSE(Wav_Lesen(nullptr, 0, &w));
}
