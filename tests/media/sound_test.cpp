/*
 * Drives the sound routines on an in-memory host with generated WAV files and checks slots, status
 * codes, kit settings and the captured output. Each test gets a fresh temporary game directory
 * with a digital driver file, writes its sounds there and passes their DOS paths to the game's
 * routines. Nothing is heard until simulated time is advanced, so a test starts a sound, waits
 * some milliseconds and then reads the captured frames by index. Starting through the fixture
 * clears the capture, which makes frame 0 the first one after the start and 44.1 frames one
 * millisecond.
 */
#include "media/sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/zuruecksetzen.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "support/verzeichnis.h"
#include "support/wav_bild.h"

namespace fs = std::filesystem;

namespace {

constexpr int RATE = KIT_AUSGABE_RATE;
// Compared byte for byte with the captured text. \x84 is the a-umlaut of the DOS code page, and
// the escape ends there because h is no hex digit.
const char* const DIG_HINWEIS = "Bitte benutzen Sie SETSOUND um einen DIG-Soundtreiber zu w\x84hlen.\n";

// The timer callback is a plain function without access to the fixture, so its count lives out
// here and SetUp has to zero it for each test.
int ticks = 0;
void Tick(uint32_t) { ticks++; }

class Sound_Test : public ::testing::Test {
protected:
    std::unique_ptr<Temp_Verzeichnis> tmp;
    fs::path dir;

    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Host_Open(HOST_MEMORY);
        tmp = std::make_unique<Temp_Verzeichnis>();
        dir = tmp->pfad();
        fs::create_directories(dir / "drivers");
        fs::create_directories(dir / "sound");
        // This file is what lets Init_Sound find a digital driver. The device line comes first
        // because settings above it are ignored.
        Schreibe("drivers/dig.ini", "DEVICE_NAME Creative Labs Sound Blaster 16\nIO_ADDR 220\n");
        ASSERT_TRUE(Dos_Open(dir.string().c_str()));
        unsetenv("BLASTER");
        ticks = 0;
    }
    void TearDown() override
    {
        Text_Mitschnitt(false);
        Host_Close();
        tmp.reset();
        Alles_Zuruecksetzen();
    }

    // Takes a host path relative to the game directory, with forward slashes and in the host's
    // spelling. The bytes are written unchanged, so a \r\n in the text reaches the parser.
    void Schreibe(const std::string& rel, const std::string& text)
    {
        Datei_Schreiben((dir / rel).string(), std::vector<uint8_t>(text.begin(), text.end()));
    }
    // A WAV file below sound\ of `ms` milliseconds at 44.1 kHz, 16-bit mono,
    // every frame at `wert`.
    std::string Klang(const std::string& name, int ms, int16_t wert)
    {
        // 100 ms give 44100 * 100 / 1000 = 4410 frames. The product is an int, so ms has to stay
        // below 48,696; the longest sound used here is 1000 ms.
        Datei_Schreiben((dir / "sound" / name).string(),
                        Wav_Bild_Konstant({1, 44100, 16, "", 0}, static_cast<size_t>(44100 * ms / 1000), wert));
        return "sound\\" + name;
    }
    void Starten()
    {
        Sound_Status.midi_off = 1;
        ASSERT_EQ(Init_Sound(1, 1, 1), 1);
        // Drops whatever was put out during the start, so that frame numbers in the tests count
        // from here.
        Host_Audio_Clear_Captured();
    }
    static void Warten_Ms(int ms)
    {
        for (int i = 0; i < ms; i++) Host_Advance_Us(1000);
    }
    // The capture is interleaved stereo: frame i has its left value at 2 * i and its right one at
    // 2 * i + 1. A frame not yet put out makes at() throw.
    static int16_t L(size_t i) { return Host_Audio_Captured().at(2 * i); }
    static int16_t R(size_t i) { return Host_Audio_Captured().at(2 * i + 1); }
    static size_t Frames() { return Host_Audio_Captured().size() / 2; }
};

}  // namespace

TEST_F(Sound_Test, NosoundStartsTheKitAndItsTimersWithoutADriver)
{
    Text_Mitschnitt(true);
    Sound_Status.midi_off = 1;
    Sound_Status.digital_off = 1;
    // The result tells of the digital driver, not of the start as a whole: it is -1 although
    // sound_started becomes 1. No hint is printed even with quiet at 0, since digital_off was set
    // beforehand.
    EXPECT_EQ(Init_Sound(1, 1, 0), -1);
    EXPECT_EQ(Sound_Status.sound_started, 1);
    EXPECT_EQ(Sound_Status.digital_ready, 0);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "");
    HTIMER t = AIL_register_timer(Tick);
    ASSERT_GE(t, 0);
    AIL_set_timer_frequency(t, 18);
    AIL_start_timer(t);
    Warten_Ms(1000);
    // 18 calls a second over 1000 ms of simulated time.
    EXPECT_EQ(ticks, 18);
    EXPECT_EQ(Play_Sample_File(Klang("fx08.wav", 100, 1000).c_str(), 255, 0, -1, -1), -1);
    // Without a digital driver the status is -1, not the 1 that a free slot shows otherwise.
    EXPECT_EQ(Get_Sample_Status(0), -1);

    // the shut-down ends the timer; a new start needs a new registration
    Close_Sound();
    EXPECT_EQ(Sound_Status.sound_started, 0);
    Warten_Ms(1000);
    EXPECT_EQ(ticks, 18);
}

TEST_F(Sound_Test, DriverFileDecidesTheDigitalDriver)
{
    struct Fall {
        bool ini;
        int quiet;
        int ergebnis;
        const char* ausgabe;
    } faelle[] = {
        {true, 0, 1, ""},
        {false, 0, -1, DIG_HINWEIS},
        {false, 1, -1, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ini << f.quiet);
        // A failed start leaves digital_off at 1, which would carry over into the next case. The
        // reset is also why midi_off is set again below.
        Sound_Reset();
        // The file stays gone once removed, so the case that needs it has to come first. Removing
        // it a second time in the last case does no harm.
        if (!f.ini) fs::remove(dir / "drivers" / "dig.ini");
        // Switching off and on begins a new record; the last case expects no text although the one
        // before it printed the hint.
        Text_Mitschnitt(false);
        Text_Mitschnitt(true);
        Sound_Status.midi_off = 1;
        EXPECT_EQ(Init_Sound(1, 1, f.quiet), f.ergebnis);
        EXPECT_EQ(Sound_Status.digital_ready, f.ini ? 1 : 0);
        EXPECT_EQ(Sound_Status.digital_off, f.ini ? 0 : 1);
        EXPECT_EQ(Text_Mitschnitt_Inhalt(), f.ausgabe);
    }
}

TEST_F(Sound_Test, NinthClickReplacesTheLowestNumberedOne)
{
    Starten();
    std::string click = Klang("fx08.wav", 500, 1000);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(Play_Sample_File(click.c_str(), 255, 0, -1, -1), i);
        // The clicks start 5 ms apart, so click i sits in slot i and ends at 500 + 5 * i ms.
        Warten_Ms(5);
    }
    Warten_Ms(100);
    EXPECT_EQ(Play_Sample_File(click.c_str(), 255, 0, -1, -1), 0);
    // Kept to show that the refused sound below did not take slot 0 over: a slot number alone
    // would not tell.
    HSAMPLE erster_neu = Sample_Slot[0].handle;
    // a quieter sound does not get through eight clicks of priority 255
    EXPECT_EQ(Play_Sample_File(Klang("menu.wav", 100, 500).c_str(), 1, 0, -1, -1), -1);
    EXPECT_EQ(Sample_Slot[0].handle, erster_neu);
    for (int i = 0; i < 8; i++) EXPECT_EQ(Get_Sample_Status(i), 3) << i;

    // once the first seven have ended their slots read free and are free
    Warten_Ms(450);
    for (int i = 1; i < 8; i++) {
        EXPECT_EQ(Get_Sample_Status(i), 1) << i;
        EXPECT_EQ(Sample_Slot[i].data, nullptr);
    }
    EXPECT_EQ(Get_Sample_Status(0), 3);
    // Priority 1 is enough now, because a free slot displaces nobody; slot 1 is the lowest free
    // one.
    EXPECT_EQ(Play_Sample_File(click.c_str(), 1, 0, -1, -1), 1);
}

TEST_F(Sound_Test, PreloadPlaysAsManyCopiesAsAsked)
{
    Starten();
    int slot = Preload_Sample(Klang("ball.wav", 200, 3000).c_str());
    ASSERT_EQ(slot, PRELOAD_ERSTER);
    // Status 2 means loaded but not playing, 3 playing and 1 free.
    EXPECT_EQ(Get_Sample_Status(slot), 2);
    // The preload itself stays where it is; each play takes a play slot of its own, counted from
    // 0.
    EXPECT_EQ(Play_Sample(slot, 10, 0, -1, -1), 0);
    EXPECT_EQ(Play_Sample(slot, 10, 0, -1, 50), 1);
    Warten_Ms(100);
    // Both copies start together, so at frame 2205 (50 ms) their values add up: volume 50 becomes
    // 63 of 127, giving 3000 + 1488 = 4488. The tolerance covers rounding.
    EXPECT_NEAR(L(RATE / 20), 3000 + 3000 * 63 / 127, 10);  // full copy plus one at half
    Warten_Ms(150);
    EXPECT_EQ(Get_Sample_Status(0), 1);
    EXPECT_EQ(Get_Sample_Status(slot), 2);  // the preload stays for the next play

    EXPECT_EQ(Play_Sample(PRELOAD_ERSTER + 1, 10, 0, -1, -1), -1);  // nothing loaded there
    // Slot 7 is a play slot, and none of those can serve as the source of a play.
    EXPECT_EQ(Play_Sample(7, 10, 0, -1, -1), -1);
    EXPECT_EQ(Preload_Sample("sound\\none.wav"), -1);
    // -1 comes back even when the slot was freed, so only the status below shows that it worked.
    EXPECT_EQ(Free_Sample(slot), -1);
    EXPECT_EQ(Get_Sample_Status(slot), 1);
    EXPECT_EQ(Play_Sample(slot, 10, 0, -1, -1), -1);
}

TEST_F(Sound_Test, LoopingSoundPlaysUntilStopped)
{
    Starten();
    int s = Play_Sample_File(Klang("loop.wav", 50, 700).c_str(), 5, 1, -1, -1);
    ASSERT_EQ(s, 0);
    // Ten times the length of the sound, so only a loop can still be playing.
    Warten_Ms(500);
    EXPECT_EQ(Get_Sample_Status(s), 3);
    EXPECT_EQ(Stop_Sample(s), -1);
    EXPECT_EQ(Get_Sample_Status(s), 1);
    size_t bis = Frames();
    Warten_Ms(20);
    // Frame bis is the first after the stop. The 20 ms waited add 882 frames, enough for the one
    // read at +100.
    EXPECT_EQ(L(bis + 100), 0);
    EXPECT_EQ(L(bis - 100), 700);
}

TEST_F(Sound_Test, PanAndVolumeReachTheKitScale)
{
    Starten();
    // The expected values fit pan * 121 / 640 and volume * 127 / 100, limited to the range and cut
    // to whole numbers: pan 320 gives 60.5 and so 60, volume 50 gives 63.5 and so 63.
    struct Fall {
        int pan, volume;
        int32_t kit_pan, kit_volume;
    } faelle[] = {
        {320, 50, 60, 63}, {1000, 100, 121, 127}, {-5, 255, 0, 127}, {640, 0, 121, 0}, {1, 1, 0, 1},
    };
    int s = Play_Sample_File(Klang("fx10.wav", 500, 100).c_str(), 255, 0, -1, -1);
    ASSERT_GE(s, 0);
    EXPECT_EQ(AIL_sample_volume(Sample_Slot[s].handle), 127);  // -1 left the kit's own
    EXPECT_EQ(AIL_sample_pan(Sample_Slot[s].handle), 64);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pan);
        Set_Sample_Pan(s, f.pan);
        Set_Sample_Volume(s, f.volume);
        EXPECT_EQ(AIL_sample_pan(Sample_Slot[s].handle), f.kit_pan);
        EXPECT_EQ(AIL_sample_volume(Sample_Slot[s].handle), f.kit_volume);
    }
    // targets outside the slots are ignored
    Set_Sample_Volume(500, 10);
    Set_Sample_Pan(-3, 10);
    Freq_Digi_Sound(999, 10);
    // The last case left volume 1 and pan 0; both must have survived the three calls.
    EXPECT_EQ(AIL_sample_volume(Sample_Slot[s].handle), 1);
    EXPECT_EQ(AIL_sample_pan(Sample_Slot[s].handle), 0);
}

TEST_F(Sound_Test, ChainPlaysEachEntryOnceThenEnds)
{
    Starten();
    int32_t liste[3];
    int16_t pegel[3] = {1000, 2000, 3000};
    for (int i = 0; i < 3; i++) {
        liste[i] = Preload_Sample(Klang("k" + std::to_string(i) + ".wav", 100, pegel[i]).c_str());
        ASSERT_GE(liste[i], PRELOAD_ERSTER);
    }
    ASSERT_EQ(Play_Sample_Chain(3, liste, 0, -1, -1), SAMPLE_KETTE);
    int ms = 0;
    // The limit of 1000 ms turns a chain that does not end into a failed check instead of an
    // endless loop.
    while (Get_Sample_Status(SAMPLE_KETTE) == 3 && ms < 1000) {
        Host_Advance_Us(1000);
        ms++;
    }
    // Three entries of 100 ms take 300 ms; the 10 ms above that leave room for the short gaps
    // before the next entry starts.
    EXPECT_GE(ms, 300);
    EXPECT_LE(ms, 310);
    EXPECT_EQ(Get_Sample_Status(SAMPLE_KETTE), 0);
    // each entry once, in order (entries follow each other at the next poll point)
    std::vector<int16_t> folge;
    // Silence is skipped and a run of equal levels counts once, so an entry played twice with
    // another between them would show up here.
    for (size_t i = 0; i < Frames(); i++)
        if (L(i) != 0 && (folge.empty() || folge.back() != L(i))) folge.push_back(L(i));
    EXPECT_EQ(folge, std::vector<int16_t>({1000, 2000, 3000}));
    size_t toene = 0;
    for (size_t i = 0; i < Frames(); i++) toene += L(i) != 0;
    // All 13,230 frames must be heard: the order above would not notice a cut entry or one
    // repeated straight away.
    EXPECT_EQ(toene, 3u * 4410);

    // a chain of one entry ends the same way
    ASSERT_EQ(Play_Sample_Chain(1, liste + 2, 0, -1, -1), SAMPLE_KETTE);
    EXPECT_EQ(Get_Sample_Status(SAMPLE_KETTE), 3);
    Warten_Ms(105);
    EXPECT_EQ(Get_Sample_Status(SAMPLE_KETTE), 0);

    // refusals: an empty slot, a slot number out of range
    int32_t schlecht[2] = {liste[0], PRELOAD_LETZTER};
    // The first entry is still loaded, so a single bad one is enough to refuse the whole chain.
    EXPECT_EQ(Play_Sample_Chain(2, schlecht, 0, -1, -1), -1);
    schlecht[1] = 900;
    EXPECT_EQ(Play_Sample_Chain(2, schlecht, 0, -1, -1), -1);
}

TEST_F(Sound_Test, ChainWhoseNextEntryCannotStartEnds)
{
    Starten();
    int32_t liste[2] = {Preload_Sample(Klang("a.wav", 50, 100).c_str()), Preload_Sample(Klang("b.wav", 50, 200).c_str())};
    ASSERT_EQ(Play_Sample_Chain(2, liste, 1, -1, -1), SAMPLE_KETTE);
    // Freed while the first entry is still playing. At its end the chain cannot go on, and it
    // stops although it was started as a loop.
    Free_Sample(liste[1]);
    Warten_Ms(60);
    EXPECT_EQ(Get_Sample_Status(SAMPLE_KETTE), 0);
}

TEST_F(Sound_Test, ChainVolumeReachesThePlayingAndEveryFollowingEntry)
{
    Starten();
    int32_t liste[3];
    for (int i = 0; i < 3; i++) liste[i] = Preload_Sample(Klang("v" + std::to_string(i) + ".wav", 100, 10000).c_str());
    // pan 0 is applied to later entries too
    ASSERT_EQ(Play_Sample_Chain(3, liste, 0, 0, 50), SAMPLE_KETTE);
    for (int32_t slot : liste) {
        // The volume is stored in every entry's slot at the start, already in the kit's scale, so
        // later entries need no further call.
        EXPECT_EQ(Sample_Slot[slot].volume, 63);
        EXPECT_EQ(Sample_Slot[slot].pan, 0);
    }
    Warten_Ms(50);
    // Falls 50 ms into the first entry. The frames read below lie at 25 ms before it, at 75 ms in
    // the same entry, and at 150 and 250 ms in the second and third.
    Set_Sample_Volume(SAMPLE_KETTE, 100);
    Warten_Ms(250);
    for (int32_t slot : liste) EXPECT_EQ(Sample_Slot[slot].volume, 127);
    EXPECT_NEAR(L(RATE * 25 / 1000), 10000 * 63 / 127, 10);  // before the change
    EXPECT_EQ(L(RATE * 75 / 1000), 10000);                     // the playing entry at once
    EXPECT_EQ(L(RATE * 150 / 1000), 10000);                    // the next one
    EXPECT_EQ(L(RATE * 250 / 1000), 10000);
    EXPECT_EQ(R(RATE * 250 / 1000), 0);  // panned hard left throughout
}

TEST_F(Sound_Test, StopSampleChainEndsItAtOnce)
{
    Starten();
    int32_t liste[2] = {Preload_Sample(Klang("a.wav", 100, 100).c_str()), Preload_Sample(Klang("b.wav", 100, 200).c_str())};
    ASSERT_EQ(Play_Sample_Chain(2, liste, 1, -1, -1), SAMPLE_KETTE);
    // The second entry is playing by now, so the stop has to work beyond the first one.
    Warten_Ms(150);
    Stop_Sample_Chain();
    EXPECT_EQ(Get_Sample_Status(SAMPLE_KETTE), 0);
    size_t bis = Frames();
    Warten_Ms(300);
    // A looping chain of 100 ms entries would be heard again within these 300 ms, so looking at
    // every 50th frame is enough.
    for (size_t i = bis; i < Frames(); i += 50) ASSERT_EQ(L(i), 0) << i;
    EXPECT_TRUE(Sound_Status.chain_list.empty());
}

TEST_F(Sound_Test, CheckWaveHeaderCodes)
{
    auto gut = Wav_Bild_Konstant({2, 22050, 8, "", 0}, 10, 0);
    struct Fall {
        const char* name;
        size_t offset;
        std::vector<uint8_t> bytes;
        // 0 keeps the whole file; 43 leaves it one byte short of the header.
        size_t laenge;
        int code;
    } faelle[] = {
        {"canonical", 0, {}, 0, 44},
        {"short", 0, {}, 43, -2},
        {"RIFF", 0, {'R', 'I', 'F', 'F' + 1}, 0, -3},
        {"fmt", 12, {'f', 'm', 't', '_'}, 0, -4},
        {"WAVE", 8, {'W', 'A', 'V', 'F'}, 0, -5},
        {"data", 36, {'D', 'A', 'T', 'A'}, 0, -6},
        {"not PCM", 20, {2, 0}, 0, -7},
        {"three channels", 22, {3, 0}, 0, -8},
        {"no channels", 22, {0, 0}, 0, 44},
        {"12 bits", 34, {12, 0}, 0, -9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto b = gut;
        // The bytes overwrite one header field in place, such as the channel count at 22 or the
        // data tag at 36, so each case differs from the good file in that field alone.
        std::copy(f.bytes.begin(), f.bytes.end(), b.begin() + static_cast<long>(f.offset));
        if (f.laenge) b.resize(f.laenge);
        Datei_Schreiben((dir / "sound" / "t.wav").string(), b);
        int32_t k = -1, r = -1, bits = -1;
        EXPECT_EQ(Check_Wave_Header("sound\\t.wav", &k, &r, &bits), f.code);
        // The offset keeps out the case without channels: it passes with 44 too, but its channel
        // count is not 2.
        if (f.code == 44 && f.offset == 0) {
            EXPECT_EQ(k, 2);
            EXPECT_EQ(r, 22050);
            EXPECT_EQ(bits, 8);
        }
    }
    EXPECT_EQ(Check_Wave_Header("sound\\none.wav", nullptr, nullptr, nullptr), -1);
    // a chunk between format and data is refused, though the kit would play it
    Datei_Schreiben((dir / "sound" / "t.wav").string(), Wav_Bild_Konstant({1, 22050, 16, "LIST", 4}, 10, 0));
    // The data tag is expected at byte 36, where LIST now stands, hence the same code as for a
    // wrong tag. The out pointers may be null.
    EXPECT_EQ(Check_Wave_Header("sound\\t.wav", nullptr, nullptr, nullptr), -6);
}

TEST_F(Sound_Test, BlasterOrDriverFilesGiveTheCardSettings)
{
    setenv("BLASTER", "A220 I5 D1 H5 T6", 1);
    fs::remove_all(dir / "drivers");  // not read at all
    EXPECT_EQ(Soundkarte_Erkennen(), 0);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_PORT], 0x220);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_IRQ], 5);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_DMA8], 1);
    // H5 in the variable is not taken over; the 16-bit channel stays 0.
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_DMA16], 0);
    setenv("BLASTER", "T6 D3 A240", 1);
    EXPECT_EQ(Soundkarte_Erkennen(), 0);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_PORT], 0x240);
    // The 5 of the call before is gone: values the variable does not name go back to 0. The order
    // of its entries does not matter.
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_IRQ], 0);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_DMA8], 3);
    unsetenv("BLASTER");
    EXPECT_EQ(Soundkarte_Erkennen(), 1);  // no DRIVERS

    fs::create_directories(dir / "drivers");
    // The codes do not follow the order of the checks: 1 is a missing folder, 3 comes while
    // dig.ini is missing, 2 when only mdi.ini is, and 0 when both are read.
    EXPECT_EQ(Soundkarte_Erkennen(), 3);
    // Covers the spellings the parser has to take: an equals sign, a trailing h and a CR still
    // give 0x220, a line behind a semicolon is skipped, and the last IRQ without a number changes
    // nothing.
    Schreibe("drivers/dig.ini",
             "IO_ADDR 300\n"  // above the card's line: ignored
             "; IRQ 9\n"
             "DEVICE_NAME Creative Labs Sound Blaster 16\n"
             "IO_ADDR = 220h\r\n"
             "IRQ 7\n"
             "IRQ 10\n"
             "DMA_8_BIT 1\n"
             "DMA_16_BIT 5\n"
             "DMA_16_BIT 6\n"
             "IRQ\n");
    EXPECT_EQ(Soundkarte_Erkennen(), 2);  // no mdi.ini
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_PORT], 0x220);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_IRQ], 7);  // taken only while still 0
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_DMA8], 1);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_DMA16], 6);  // every line
    Schreibe("drivers/mdi.ini", "IO_ADDR 330\nIRQ 2\nIRQ 9\nDMA_8_BIT -4\n");
    EXPECT_EQ(Soundkarte_Erkennen(), 0);
    EXPECT_EQ(Soundkarte_Werte[SK_MUSIK_PORT], 0x330);
    EXPECT_EQ(Soundkarte_Werte[SK_MUSIK_IRQ], 9);  // a later line overwrites
    // The negative channel ends up as 0. This file needs no device line before its settings.
    EXPECT_EQ(Soundkarte_Werte[SK_MUSIK_DMA8], 0);
}

TEST_F(Sound_Test, LoopingStreamRestartsAtTheDataNotAtTheStartOffset)
{
    Starten();
    // 16-bit mono at the output rate, each frame holding its own number, longer
    // than half the buffer
    std::vector<int16_t> rampe(25000);
    // The values run from 1 to 25000, which fits 16 bits and leaves 0 to silence, so each captured
    // value tells which frame it came from.
    for (size_t i = 0; i < rampe.size(); i++) rampe[i] = static_cast<int16_t>(i + 1);
    Datei_Schreiben((dir / "sound" / "poebel.wav").string(), Wav_Bild({1, 44100, 16, "", 0}, rampe));
    int32_t groesse = 0;
    // The start offset counts bytes of data: 10000 bytes at 2 per frame begin at frame 5000, whose
    // value is 5001.
    ASSERT_EQ(Start_Stream("sound\\poebel.wav", 1, -1, -1, &groesse, 10000), STREAM_SLOT);
    EXPECT_GT(groesse, 2 * 2 * 10000);
    // Half the buffer has to be smaller than the 25000 * 2 = 50000 bytes of the ramp, as a stream
    // that fits one half does not loop.
    EXPECT_LT(groesse / 2, 50000);
    EXPECT_EQ(Start_Stream("sound\\poebel.wav", 1, -1, -1, &groesse, 0), -1);  // one at a time
    for (int ms = 0; ms < 1200; ms++) {
        Host_Advance_Us(1000);
        // The stream has to be serviced regularly while it plays. 1200 ms give 52,920 frames,
        // enough to reach the third pass.
        Service_Stream();
    }
    EXPECT_EQ(Get_Sample_Status(STREAM_SLOT), 0);  // beyond what the status answers
    ASSERT_NE(Sample_Slot[STREAM_SLOT].data, nullptr);
    // from frame 5000 to the end, then the whole data again and again
    ASSERT_GE(Frames(), 50000u);
    EXPECT_EQ(L(0), 5001);
    EXPECT_EQ(L(19999), 25000);
    // The first pass has 25000 - 5000 = 20000 frames, so the next one starts at index 20000 with
    // the very first frame. It is 25000 long, which puts the third at 45000.
    EXPECT_EQ(L(20000), 1);
    EXPECT_EQ(L(44999), 25000);
    EXPECT_EQ(L(45000), 1);
    Stop_Stream();
    EXPECT_EQ(Sample_Slot[STREAM_SLOT].data, nullptr);
    EXPECT_EQ(Sound_Status.stream_data_offset, 0);
}

TEST_F(Sound_Test, StreamThatFitsOneHalfPlaysOnceEvenWhenLooping)
{
    Starten();
    Datei_Schreiben((dir / "sound" / "kurz.wav").string(), Wav_Bild_Konstant({1, 44100, 16, "", 0}, 441, 900));
    ASSERT_EQ(Start_Stream("sound\\kurz.wav", 1, -1, 50, nullptr, 0), STREAM_SLOT);
    for (int ms = 0; ms < 100; ms++) {
        Host_Advance_Us(1000);
        Service_Stream();
    }
    EXPECT_EQ(Sample_Slot[STREAM_SLOT].data, nullptr);  // ended by the service call
    size_t laut = 0;
    for (size_t i = 0; i < Frames(); i++) laut += L(i) != 0;
    // 441 frames is the file exactly once, in spite of the loop flag.
    EXPECT_EQ(laut, 441u);
    EXPECT_NEAR(L(10), 900 * 63 / 127, 2);

    EXPECT_EQ(Start_Stream("sound\\none.wav", 0, -1, -1, nullptr, 0), -1);
}

TEST_F(Sound_Test, SampleRoutinesLeaveTheStreamAlone)
{
    Starten();
    std::vector<int16_t> lang(44100, 500);
    Datei_Schreiben((dir / "sound" / "s.wav").string(), Wav_Bild({1, 44100, 16, "", 0}, lang));
    ASSERT_EQ(Start_Stream("sound\\s.wav", 0, -1, -1, nullptr, 0), STREAM_SLOT);
    EXPECT_EQ(Free_Sample(STREAM_SLOT), -1);
    // These calls give -1 whether they did anything or not, so the checks at the end look at the
    // slot's data and the kit's own status.
    EXPECT_EQ(Stop_Sample(STREAM_SLOT), -1);
    EXPECT_EQ(Stop_Sample(-1), -1);
    EXPECT_EQ(Stop_Sample(70000), -1);
    Stop_All_Samples();
    Service_Stream();
    ASSERT_NE(Sample_Slot[STREAM_SLOT].data, nullptr);
    EXPECT_EQ(AIL_sample_status(Sample_Slot[STREAM_SLOT].handle), SMP_PLAYING);
}

TEST_F(Sound_Test, CloseKeepsPreloadsAndEndsWhatPlays)
{
    Starten();
    int preload = Preload_Sample(Klang("p.wav", 300, 800).c_str());
    int32_t liste[1] = {preload};
    // The chain plays the preload in its own slot, so the play after it still gets slot 0, and
    // chain, copy and stream are all running when the sound is closed.
    ASSERT_EQ(Play_Sample_Chain(1, liste, 1, -1, -1), SAMPLE_KETTE);
    ASSERT_EQ(Play_Sample(preload, 1, 1, -1, -1), 0);
    ASSERT_EQ(Start_Stream(Klang("s.wav", 300, 100).c_str(), 1, -1, -1, nullptr, 0), STREAM_SLOT);
    Close_Sound();
    EXPECT_EQ(Sound_Status.digital_ready, 0);
    EXPECT_EQ(Sample_Slot[0].data, nullptr);
    EXPECT_EQ(Sample_Slot[STREAM_SLOT].data, nullptr);
    EXPECT_EQ(Get_Sample_Status(SAMPLE_KETTE), 0);
    EXPECT_EQ(Play_Sample_File("sound\\p.wav", 1, 0, -1, -1), -1);

    // Started again without a reset or a new load, so the status 2 below can only come from the
    // preload that was kept.
    Starten();
    EXPECT_EQ(Get_Sample_Status(preload), 2);
    EXPECT_EQ(Play_Sample(preload, 1, 0, -1, -1), 0);
    EXPECT_EQ(Get_Sample_Status(0), 3);
}

TEST_F(Sound_Test, RateChangeAndLength)
{
    Starten();
    int s = Play_Sample_File(Klang("f.wav", 1000, 10).c_str(), 1, 0, -1, -1);
    ASSERT_EQ(s, 0);
    EXPECT_EQ(Sample_Slot[s].rate, 44100);
    Freq_Digi_Sound(s, 50);
    // The change is in percent of the file's rate: 50 adds 50 * 441 = 22,050 and gives 66,150.
    EXPECT_EQ(AIL_sample_playback_rate(Sample_Slot[s].handle), 44100 + 50 * 441);
    Freq_Digi_Sound(s, -200);
    // -200 percent would give a negative rate, so it is held at 1.
    EXPECT_EQ(AIL_sample_playback_rate(Sample_Slot[s].handle), 1);
    EXPECT_EQ(Sample_Length(500), 0);
}
