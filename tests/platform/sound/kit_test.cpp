/*
 * Plays generated samples, streams, timers and CD tracks through the AIL calls and checks the
 * sound that the in-memory host captured. Time is moved by hand with Host_Advance_Us, so a frame
 * index in the captured output stands for a known moment. The callbacks have no object to write to
 * and leave their traces in file-level variables, which the fixture clears or the test reads after
 * a known number of calls. Most tests call Treiber first, which starts the kit, opens the digital
 * driver and empties the capture; those about a kit not yet started, or about preferences, do
 * these steps themselves.
 */
#include "platform/sound/kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "support/datei_aenderungen.h"
#include "support/verzeichnis.h"
#include "support/wav_bild.h"

namespace fs = std::filesystem;

namespace {

// Output frames per second; it turns times into frame indexes, so RATE * 25 / 100 is the frame at
// 250 ms.
constexpr int RATE = KIT_AUSGABE_RATE;

std::vector<HSAMPLE> eos_seen;
void Eos_Merken(HSAMPLE s) { eos_seen.push_back(s); }

int ticks = 0;
uint32_t tick_user = 0;
void Tick(uint32_t user)
{
    ticks++;
    tick_user = user;
}

class Kit_Test : public ::testing::Test {
protected:
    std::unique_ptr<Temp_Verzeichnis> tmp;
    fs::path dir;
    // 0 means no driver; a failed install has to leave it so.
    HDIGDRIVER drv = 0;

    void SetUp() override
    {
        Host_Open(HOST_MEMORY);
        // The kit is reset before the host it plays through, while that host is open; TearDown
        // keeps the same order.
        Kit_Reset();
        Host_Reset();
        tmp = std::make_unique<Temp_Verzeichnis>();
        dir = tmp->pfad();
        fs::create_directories(dir / "drivers");
        // The install fails when the named file is missing, but this one letter and a newline are
        // enough for it to succeed.
        Datei_Schreiben((dir / "drivers" / "dig.ini").string(), {'x', '\n'});
        ASSERT_TRUE(Dos_Open(dir.string().c_str()));
        eos_seen.clear();
        ticks = 0;
    }
    void TearDown() override
    {
        Kit_Reset();
        Host_Close();
        // Last, since the kit and the host work on files in this directory until they are shut
        // down.
        tmp.reset();
    }

    // Frame 0 of the capture is the first one mixed after this call. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void Treiber()
    {
        AIL_startup();
        ASSERT_EQ(AIL_install_DIG_INI(&drv, "DRIVERS\\DIG.INI"), 0);
        ASSERT_NE(drv, 0u);
        Host_Audio_Clear_Captured();
    }

    // A constant level makes each output frame predictable. The file image is gone when this
    // returns, so playing the sample later must not depend on its bytes. Gives 0 when the kit
    // refuses the file.
    HSAMPLE Datei_Sample(const Wav_Bild_Art& art, size_t frames, int16_t wert)
    {
        auto bild = Wav_Bild_Konstant(art, frames, wert);
        return AIL_allocate_file_sample(drv, bild.data(), static_cast<uint32_t>(bild.size()), -1);
    }

    // Left and right output value of frame i of what was mixed so far.
    static int16_t L(size_t i) { return Host_Audio_Captured().at(2 * i); }
    // The capture is interleaved, left before right; at() throws when frame i has not been mixed
    // yet, instead of reading past the end.
    static int16_t R(size_t i) { return Host_Audio_Captured().at(2 * i + 1); }
    static size_t Frames() { return Host_Audio_Captured().size() / 2; }
};

}  // namespace

TEST_F(Kit_Test, OneSecondSampleEndsAfterOneSecondAndRaisesOneEvent)
{
    // every format the kit plays, each holding one second at its own rate
    struct Fall {
        // wert is given on the 16 bit scale for 8 bit files too; 0x2000 and -0x4000 have an empty
        // low byte, so they come through 8 bits unchanged.
        int kanaele, rate, bits;
        int16_t wert;
        int16_t erwartet;
    } faelle[] = {
        {1, 22050, 16, 8000, 8000},
        {2, 44100, 16, -5000, -5000},
        {1, 11025, 8, 0x2000, 0x2000},
        {2, 8000, 8, -0x4000, -0x4000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rate);
        // Each case starts from an empty kit and host, or the frames and handles of the case
        // before would count into this one.
        Kit_Reset();
        Host_Reset();
        eos_seen.clear();
        Treiber();
        // As many frames as the rate has per second, so each format lasts exactly one second.
        HSAMPLE s = Datei_Sample({f.kanaele, f.rate, f.bits, "", 0}, static_cast<size_t>(f.rate), f.wert);
        ASSERT_NE(s, 0u);
        EXPECT_EQ(AIL_sample_playback_rate(s), f.rate);
        AIL_register_EOS_callback(s, Eos_Merken);
        AIL_start_sample(s);
        // Stops at 999 ms, just short of the end; the 2 ms step below crosses it and lands at 1001
        // ms.
        for (int ms = 0; ms < 999; ms++) Host_Advance_Us(1000);
        EXPECT_EQ(AIL_sample_status(s), SMP_PLAYING);
        EXPECT_TRUE(eos_seen.empty());
        Host_Advance_Us(2000);
        EXPECT_EQ(AIL_sample_status(s), SMP_DONE);
        // The status changes when the sound ends, the callback comes at a poll point, so it gets
        // one more step before it is checked.
        Host_Advance_Us(10000);
        EXPECT_EQ(eos_seen, std::vector<HSAMPLE>({s}));
        // the output holds the sample's level for the second and silence after it
        ASSERT_GE(Frames(), static_cast<size_t>(RATE + 400));
        EXPECT_EQ(L(100), f.erwartet);
        EXPECT_EQ(R(RATE - 100), f.erwartet);
        EXPECT_EQ(L(RATE + 100), 0);
        EXPECT_EQ(R(RATE + 300), 0);
    }
}

TEST_F(Kit_Test, LoopCountRepeatsTheSample)
{
    Treiber();
    // 100 ms samples: loop count 0 never ends, 3 ends after three rounds
    HSAMPLE endlos = Datei_Sample({1, 22050, 16, "", 0}, 2205, 1000);
    // 2205 frames at 22050 Hz are 100 ms, so three rounds end at 300 ms: still playing after 29
    // steps of 10 ms, done after 31.
    HSAMPLE drei = Datei_Sample({1, 22050, 16, "", 0}, 2205, 2000);
    AIL_set_sample_loop_count(endlos, 0);
    AIL_set_sample_loop_count(drei, 3);
    AIL_register_EOS_callback(endlos, Eos_Merken);
    AIL_register_EOS_callback(drei, Eos_Merken);
    AIL_start_sample(endlos);
    AIL_start_sample(drei);
    for (int i = 0; i < 29; i++) Host_Advance_Us(10000);
    EXPECT_EQ(AIL_sample_status(drei), SMP_PLAYING);
    for (int i = 0; i < 2; i++) Host_Advance_Us(10000);
    EXPECT_EQ(AIL_sample_status(drei), SMP_DONE);
    // Two more seconds, 20 further rounds, in which the endless sample must neither stop nor raise
    // an event.
    for (int i = 0; i < 200; i++) Host_Advance_Us(10000);
    EXPECT_EQ(AIL_sample_status(endlos), SMP_PLAYING);
    EXPECT_EQ(eos_seen, std::vector<HSAMPLE>({drei}));
    // both sum up while they play, and the endless one goes on without a gap
    EXPECT_EQ(L(RATE * 25 / 100), 3000);
    // From 310 ms on only the endless sample is left. The step of 97 shares no factor with the
    // length of a round, so the checks fall on different places of it and would meet a gap at the
    // seam.
    for (size_t i = RATE * 31 / 100; i < Frames(); i += 97) ASSERT_EQ(L(i), 1000) << i;
}

TEST_F(Kit_Test, VolumeAndPanScaleTheSides)
{
    struct Fall {
        int volume, pan;
        // Pan 64 is the middle and leaves both sides at full level; moving to one end silences the
        // other side and does not make the near one louder.
        int16_t links, rechts;
    } faelle[] = {
        {127, 64, 16000, 16000},
        {64, 64, 8000, 8000},  // half the volume, half the amplitude
        {0, 64, 0, 0},
        {127, 0, 16000, 0},
        {127, 127, 0, 16000},
        {500, -3, 16000, 0},  // clamped to 127 and 0
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.volume << "/" << f.pan);
        Kit_Reset();
        Host_Reset();
        Treiber();
        HSAMPLE s = Datei_Sample({1, 44100, 16, "", 0}, 4410, 16000);
        AIL_set_sample_volume(s, f.volume);
        AIL_set_sample_pan(s, f.pan);
        AIL_start_sample(s);
        Host_Advance_Us(50000);
        // The tolerance leaves room for the volume scale: 64 of 127 is slightly more than half,
        // and 16000 * 64 / 127 = 8062, not 8000.
        EXPECT_NEAR(L(1000), f.links, 100);
        EXPECT_NEAR(R(1000), f.rechts, 100);
    }
}

TEST_F(Kit_Test, VoicesPastFullScaleTurnTheOutputDownInsteadOfCuttingIt)
{
    Treiber();
    // one voice on both sides, one more on the left only: the left side
    // sums to twice full scale's two thirds
    HSAMPLE mitte = Datei_Sample({1, 44100, 16, "", 0}, 44100, 24000);
    // Only 100 ms long against one second for the other voice, so the end of the overload can be
    // watched within the same test.
    HSAMPLE links = Datei_Sample({1, 44100, 16, "", 0}, 4410, 24000);
    AIL_set_sample_pan(links, 0);
    AIL_start_sample(mitte);
    AIL_start_sample(links);
    Host_Advance_Us(50000);
    ASSERT_GT(Frames(), 2000u);
    for (size_t i : {size_t(500), size_t(1500), size_t(2000)}) {
        SCOPED_TRACE(i);
        EXPECT_LE(L(i), 32767);
        // The left sums to 48000, the right to 24000. Turned down together, a left side at 32767
        // goes with about 16383 on the right. Cutting the left alone would leave 24000 there, and
        // twice that is far from 32767.
        EXPECT_NEAR(L(i), 2 * R(i), 200) << "both sides keep their balance";
    }
    // the loud voice over, the level comes back to full
    Host_Advance_Us(500000);
    // 550 ms in, the left voice has been over for 450 ms, time enough for the level to rise again,
    // while the middle one still plays.
    EXPECT_NEAR(L(Frames() - 10), 24000, 300);
    EXPECT_NEAR(R(Frames() - 10), 24000, 300);
}

TEST_F(Kit_Test, VolumeChangeTakesEffectWhilePlaying)
{
    Treiber();
    HSAMPLE s = Datei_Sample({1, 44100, 16, "", 0}, 44100, 10000);
    AIL_start_sample(s);
    Host_Advance_Us(100000);
    AIL_set_sample_volume(s, 0);
    Host_Advance_Us(100000);
    // 50 ms lies before the change at 100 ms, 150 ms after it; the already mixed part keeps its
    // level.
    EXPECT_EQ(L(RATE / 20), 10000);
    EXPECT_EQ(L(RATE * 15 / 100), 0);
    EXPECT_EQ(AIL_sample_volume(s), 0);
}

TEST_F(Kit_Test, MonoAndEightBitPreferencesShapeTheOutput)
{
    AIL_startup();
    // Treiber would start the kit and install the driver in one go; the preferences have to be set
    // between the two.
    AIL_set_preference(DIG_USE_STEREO, 0);
    AIL_set_preference(DIG_USE_16_BITS, 0);
    ASSERT_EQ(AIL_install_DIG_INI(&drv, "drivers\\dig.ini"), 0);
    std::vector<int16_t> lr;
    for (int i = 0; i < 4410; i++) {
        lr.push_back(1000);
        lr.push_back(3003);
    }
    auto bild = Wav_Bild({2, 44100, 16, "", 0}, lr);
    HSAMPLE s = AIL_allocate_file_sample(drv, bild.data(), static_cast<uint32_t>(bild.size()), -1);
    AIL_start_sample(s);
    Host_Advance_Us(50000);
    // (1000 + 3003) / 2 = 2001, without its low byte
    EXPECT_EQ(L(500), 2001 & ~0xFF);
    // The sum 4003 halves to 2001 with the rest cut off, which is 0x07D1; without the low byte
    // 0x0700 = 1792 is left, the same on both sides.
    EXPECT_EQ(R(500), 2001 & ~0xFF);
}

TEST_F(Kit_Test, StreamPlaysItsHalvesBackToBackWithoutAGap)
{
    Treiber();
    HSAMPLE s = AIL_allocate_sample_handle(drv);
    ASSERT_NE(s, 0u);
    AIL_init_sample(s);
    AIL_set_sample_type(s, DIG_F_MONO_16, 0);
    AIL_set_sample_playback_rate(s, 44100);
    AIL_register_EOS_callback(s, Eos_Merken);
    // A handle without data counts as done, not as free.
    EXPECT_EQ(AIL_sample_status(s), SMP_DONE);

    // halves of 441 frames (10 ms), each at its own level
    auto halb = [](int16_t wert) {
        std::vector<uint8_t> b;
        for (int i = 0; i < 441; i++) {
            // Low byte first, as 16 bit PCM is laid out; a half is 441 * 2 = 882 bytes.
            b.push_back(static_cast<uint8_t>(wert & 0xFF));
            b.push_back(static_cast<uint8_t>((wert >> 8) & 0xFF));
        }
        return b;
    };
    int16_t pegel[] = {100, 200, 300, 400};
    // The answer is the number of the half that wants data, or -1 while both are filled.
    ASSERT_EQ(AIL_sample_buffer_ready(s), 0);
    auto a = halb(pegel[0]);
    AIL_load_sample_buffer(s, 0, a.data(), static_cast<uint32_t>(a.size()));
    // Loading the first half starts the stream; there is no AIL_start_sample here.
    EXPECT_EQ(AIL_sample_status(s), SMP_PLAYING);
    ASSERT_EQ(AIL_sample_buffer_ready(s), 1);
    auto b = halb(pegel[1]);
    AIL_load_sample_buffer(s, 1, b.data(), static_cast<uint32_t>(b.size()));
    EXPECT_EQ(AIL_sample_buffer_ready(s), -1);
    // a refill each 10 ms, the way a screen loop services its stream
    for (int n = 2; n < 4; n++) {
        Host_Advance_Us(10000);
        // Each 10 ms step uses up exactly one half, so the free one alternates: half 0 for n = 2,
        // half 1 for n = 3.
        ASSERT_EQ(AIL_sample_buffer_ready(s), n % 2);
        auto c = halb(pegel[n]);
        AIL_load_sample_buffer(s, static_cast<uint32_t>(n % 2), c.data(), static_cast<uint32_t>(c.size()));
    }
    // 20 ms have passed and 40 ms of sound were loaded; three steps reach 50 ms and let the stream
    // run dry.
    for (int i = 0; i < 3; i++) Host_Advance_Us(10000);
    EXPECT_EQ(AIL_sample_status(s), SMP_DONE);
    Host_Poll();
    // One event for the whole stream, not one for each half.
    EXPECT_EQ(eos_seen.size(), 1u);
    // The ten frames more make sure that the first frame after the stream, 1764, exists for the
    // check on silence.
    ASSERT_GE(Frames(), 4u * 441 + 10);
    for (size_t i = 0; i < 4 * 441; i++) ASSERT_EQ(L(i), pegel[i / 441]) << i;
    EXPECT_EQ(L(4 * 441), 0);
    // a stream that ran dry starts again with the next load
    AIL_load_sample_buffer(s, static_cast<uint32_t>(AIL_sample_buffer_ready(s)), a.data(), 10);
    EXPECT_EQ(AIL_sample_status(s), SMP_PLAYING);
}

TEST_F(Kit_Test, StaleHandlesDoNothing)
{
    Treiber();
    HSAMPLE alt = Datei_Sample({1, 22050, 16, "", 0}, 22050, 1000);
    AIL_register_EOS_callback(alt, Eos_Merken);
    AIL_start_sample(alt);
    // Released while it plays and with its callback set: neither the sound nor the event may pass
    // to the next sample.
    AIL_release_sample_handle(alt);
    HSAMPLE neu = Datei_Sample({1, 22050, 16, "", 0}, 22050, 2000);
    ASSERT_NE(neu, 0u);
    // A handle value must not come back at once, or the calls on the old one below would reach the
    // new sample.
    ASSERT_NE(neu, alt);
    AIL_start_sample(neu);

    EXPECT_EQ(AIL_sample_status(alt), SMP_FREE);
    AIL_stop_sample(alt);
    // Each stale call would show on the new sample if it got through: a stop in its status, volume
    // 0 in the 127 read back, and loop count 0 in a sample that never ends.
    AIL_set_sample_volume(alt, 0);
    AIL_set_sample_loop_count(alt, 0);
    AIL_release_sample_handle(alt);
    EXPECT_EQ(AIL_register_EOS_callback(alt, Eos_Merken), nullptr);
    EXPECT_EQ(AIL_sample_status(neu), SMP_PLAYING);
    EXPECT_EQ(AIL_sample_volume(neu), 127);
    // 1100 ms, enough for the one second sample to end by itself.
    for (int i = 0; i < 110; i++) Host_Advance_Us(10000);
    EXPECT_EQ(AIL_sample_status(neu), SMP_DONE);
    EXPECT_TRUE(eos_seen.empty());

    // a sample released between its end and the poll point raises nothing
    HSAMPLE s = Datei_Sample({1, 44100, 16, "", 0}, 441, 1000);
    AIL_register_EOS_callback(s, Eos_Merken);
    AIL_start_sample(s);
    // The sample lasts 10 ms, so it is over by now, but its event has not been handed out yet.
    Host_Advance_Us(20000);
    AIL_release_sample_handle(s);
    Host_Poll();
    EXPECT_TRUE(eos_seen.empty());

    // the shut-down releases every handle
    AIL_shutdown();
    EXPECT_EQ(AIL_sample_status(neu), SMP_FREE);
}

TEST_F(Kit_Test, RefusesWhatItCannotPlay)
{
    // no driver yet
    auto gut = Wav_Bild_Konstant({1, 22050, 16, "", 0}, 100, 5);
    EXPECT_EQ(AIL_allocate_file_sample(1, gut.data(), static_cast<uint32_t>(gut.size()), -1), 0u);
    EXPECT_EQ(AIL_install_DIG_INI(&drv, "drivers\\dig.ini"), -1);  // kit not started
    AIL_startup();
    EXPECT_EQ(AIL_install_DIG_INI(&drv, "drivers\\none.ini"), -1);
    EXPECT_EQ(drv, 0u);
    EXPECT_EQ(AIL_install_MDI_INI(nullptr, "drivers\\mdi.ini"), -1);
    Treiber();
    auto kaputt = gut;
    // Byte 20 of a plain WAV header begins the format tag, where 1 stands for PCM.
    kaputt[20] = 2;  // not PCM
    EXPECT_EQ(AIL_allocate_file_sample(drv, kaputt.data(), static_cast<uint32_t>(kaputt.size()), -1), 0u);
    // 30 bytes end in the middle of the format chunk, which runs from byte 20 to 35.
    EXPECT_EQ(AIL_allocate_file_sample(drv, gut.data(), 30, -1), 0u);
    EXPECT_EQ(AIL_allocate_file_sample(drv, nullptr, 0, -1), 0u);
    // every handle taken
    std::vector<HSAMPLE> alle;
    // Takes handles until the kit answers 0. A file sample needs a handle from the same supply, so
    // a good file is refused too until one is given back.
    for (HSAMPLE h; (h = AIL_allocate_sample_handle(drv)) != 0;) alle.push_back(h);
    EXPECT_GE(alle.size(), 16u);
    EXPECT_EQ(AIL_allocate_file_sample(drv, gut.data(), static_cast<uint32_t>(gut.size()), -1), 0u);
    AIL_release_sample_handle(alle.back());
    EXPECT_NE(AIL_allocate_file_sample(drv, gut.data(), static_cast<uint32_t>(gut.size()), -1), 0u);
}

TEST_F(Kit_Test, TimersRunFromStartUntilShutDown)
{
    EXPECT_EQ(AIL_register_timer(Tick), -1);  // kit not started
    AIL_startup();
    HTIMER t = AIL_register_timer(Tick);
    ASSERT_GE(t, 0);
    AIL_set_timer_user(t, 77);
    AIL_set_timer_frequency(t, 18);
    Host_Advance_Us(1000000);
    EXPECT_EQ(ticks, 0);  // registered, not started
    AIL_start_timer(t);
    // One second at 18 Hz gives 18 ticks; at 100 Hz, changed while the timer runs, the next second
    // adds 100 and makes 118.
    for (int i = 0; i < 100; i++) Host_Advance_Us(10000);
    EXPECT_EQ(ticks, 18);
    EXPECT_EQ(tick_user, 77u);
    AIL_set_timer_frequency(t, 100);
    for (int i = 0; i < 100; i++) Host_Advance_Us(10000);
    EXPECT_EQ(ticks, 118);
    AIL_stop_timer(t);
    Host_Advance_Us(1000000);
    EXPECT_EQ(ticks, 118);
    AIL_start_timer(t);
    // A single step of 100 ms must deliver all 10 ticks that fall due in it. The frequency has
    // been kept over the stop.
    Host_Advance_Us(100000);
    EXPECT_EQ(ticks, 128);

    // the shut-down ends every timer; the old number names nothing afterwards
    AIL_shutdown();
    Host_Advance_Us(1000000);
    EXPECT_EQ(ticks, 128);
    AIL_startup();
    HTIMER neu = AIL_register_timer(Tick);
    ASSERT_GE(neu, 0);
    AIL_set_timer_frequency(neu, 10);
    AIL_start_timer(neu);
    // Both calls use the number from before the shut-down. If they reached the new timer, its 10
    // ticks in the next second would be missing from 138.
    AIL_release_timer_handle(t);
    AIL_stop_timer(t);
    Host_Advance_Us(1000000);
    EXPECT_EQ(ticks, 138);
}

// A kit timer leaves a waiting screen asleep unless its user asks otherwise;
// the wish holds over a stop and start, a new or stale handle does not wake.
TEST_F(Kit_Test, ATimerWakesAWaitingPollOnlyWhenAskedAndWhileItRuns)
{
    AIL_startup();
    HTIMER t = AIL_register_timer(Tick);
    ASSERT_GE(t, 0);
    AIL_start_timer(t);
    EXPECT_FALSE(Kit_Timer_Weckt_An(t)) << "a started timer does not wake";
    // Waking needs both the wish and a running timer, so the answer changes with AIL_stop_timer
    // and AIL_start_timer though the wish stays set.
    Kit_Timer_Weckt(t, true);
    EXPECT_TRUE(Kit_Timer_Weckt_An(t));
    AIL_stop_timer(t);
    EXPECT_FALSE(Kit_Timer_Weckt_An(t)) << "a stopped timer wakes nothing";
    AIL_start_timer(t);
    EXPECT_TRUE(Kit_Timer_Weckt_An(t)) << "the wish is kept over a stop";
    Kit_Timer_Weckt(t, false);
    EXPECT_FALSE(Kit_Timer_Weckt_An(t));
    Kit_Timer_Weckt(t, true);
    AIL_release_timer_handle(t);
    EXPECT_FALSE(Kit_Timer_Weckt_An(t));
    HTIMER neu = AIL_register_timer(Tick);
    ASSERT_GE(neu, 0);
    AIL_start_timer(neu);
    EXPECT_FALSE(Kit_Timer_Weckt_An(neu)) << "the released timer's wish does not pass to the next";
    Kit_Timer_Weckt(t, true);
    EXPECT_FALSE(Kit_Timer_Weckt_An(neu)) << "a stale handle changes nothing";
    // -1 is what a failed AIL_register_timer gives, so a caller may pass it on unchecked.
    Kit_Timer_Weckt(-1, true);
    EXPECT_FALSE(Kit_Timer_Weckt_An(-1));
}

TEST_F(Kit_Test, RedbookDriveFromTrackFiles)
{
    EXPECT_EQ(AIL_redbook_open(0), 0u);  // no folder: no drive
    fs::create_directories(dir / "cdaudio");
    HREDBOOK leer = AIL_redbook_open(0);
    ASSERT_NE(leer, 0u);
    EXPECT_EQ(AIL_redbook_tracks(leer), 0u);  // a drive without a disc
    AIL_redbook_close(leer);

    // tracks 2 and 3: half a second at 44.1 kHz, one second at 22.05 kHz
    Datei_Schreiben((dir / "cdaudio" / "track02.wav").string(),
                    Wav_Bild_Konstant({2, 44100, 16, "", 0}, 22050, 1200));
    Datei_Schreiben((dir / "cdaudio" / "TRACK03.WAV").string(),
                    Wav_Bild_Konstant({1, 22050, 16, "", 0}, 22050, -700));
    EXPECT_EQ(AIL_redbook_open(1), 0u);
    HREDBOOK h = AIL_redbook_open(0);
    ASSERT_NE(h, 0u);
    // Three tracks from two files: track 1 is the data track and has no file of its own.
    ASSERT_EQ(AIL_redbook_tracks(h), 3u);
    // Indexed by track number, so element 0 stays unused.
    uint32_t s[4], e[4];
    for (uint32_t t = 1; t <= 3; t++) AIL_redbook_track_info(h, t, &s[t], &e[t]);
    // A CD has 75 frames per second; half a second is 37.5 and takes 38.
    EXPECT_EQ(e[2] - s[2], 75u / 2 + 1);  // half a second, rounded up to whole frames
    EXPECT_EQ(e[3] - s[3], 75u);
    // Tracks lie end to end: the end of one is the start of the next, so an end is not part of its
    // own track.
    EXPECT_EQ(s[2], e[1]);
    EXPECT_EQ(s[3], e[2]);
    EXPECT_EQ(AIL_redbook_play(h, s[1], e[1]), 0u);  // the data track plays no music

    ASSERT_EQ(AIL_redbook_play(h, s[3], e[3]), 1u);
    EXPECT_EQ(AIL_redbook_status(h), REDBOOK_PLAYING);
    EXPECT_EQ(AIL_redbook_track(h), 3u);
    Host_Audio_Clear_Captured();
    // 990 ms of the one second track; the 20 ms after it cross the end.
    for (int i = 0; i < 99; i++) Host_Advance_Us(10000);
    EXPECT_EQ(AIL_redbook_status(h), REDBOOK_PLAYING);
    Host_Advance_Us(20000);
    EXPECT_EQ(AIL_redbook_status(h), REDBOOK_STOPPED);
    EXPECT_EQ(L(1000), -700);
    // The file is mono at 22050 Hz, yet the right side carries it too, and it fills the whole
    // second.
    EXPECT_EQ(R(RATE - 1000), -700);
    EXPECT_EQ(L(RATE + 300), 0);

    // a new play replaces the one that plays; stop ends it
    ASSERT_EQ(AIL_redbook_play(h, s[2], e[2]), 1u);
    Host_Audio_Clear_Captured();
    Host_Advance_Us(10000);
    EXPECT_EQ(L(100), 1200);
    EXPECT_EQ(AIL_redbook_stop(h), 1u);
    EXPECT_EQ(AIL_redbook_status(h), REDBOOK_STOPPED);
    Host_Audio_Clear_Captured();
    Host_Advance_Us(10000);
    // After a stop the host may have captured nothing or silence; both are right.
    EXPECT_TRUE(Host_Audio_Captured().empty() || L(100) == 0);

    // the tray
    uint32_t id = AIL_redbook_id(h);
    EXPECT_NE(id, 0u);
    // An open tray looks like a drive without a disc. The handle stays good, and after the retract
    // the same tracks and the same id are back.
    AIL_redbook_eject(h);
    EXPECT_EQ(AIL_redbook_tracks(h), 0u);
    EXPECT_EQ(AIL_redbook_play(h, s[2], e[2]), 0u);
    AIL_redbook_retract(h);
    EXPECT_EQ(AIL_redbook_tracks(h), 3u);
    EXPECT_EQ(AIL_redbook_id(h), id);

    AIL_redbook_close(h);
    // A closed handle answers like an empty drive.
    EXPECT_EQ(AIL_redbook_tracks(h), 0u);
    EXPECT_EQ(AIL_redbook_play(h, s[2], e[2]), 0u);
}

TEST_F(Kit_Test, RedbookReadsATrackFileOnceWhileItIsUnchanged)
{
    fs::create_directories(dir / "cdaudio");
    const fs::path zwei = dir / "cdaudio" / "track02.wav";
    // The same file content as a string, the form in which Gehaltene_Datei takes its two versions.
    auto wav = [](int16_t wert) {
        const std::vector<uint8_t> d = Wav_Bild_Konstant({2, 44100, 16, "", 0}, 22050, wert);
        return std::string(d.begin(), d.end());
    };
    auto schreiben = [&](const fs::path& ziel, int16_t wert) {
        // written beside and renamed over it, as a tool replaces a file
        Datei_Schreiben((dir / "cdaudio" / "neu.tmp").string(), Wav_Bild_Konstant({2, 44100, 16, "", 0}, 22050, wert));
        fs::rename(dir / "cdaudio" / "neu.tmp", ziel);
    };
    schreiben(zwei, 1200);
    schreiben(dir / "cdaudio" / "track03.wav", -700);
    HREDBOOK h = AIL_redbook_open(0);
    ASSERT_EQ(AIL_redbook_tracks(h), 3u);
    // Read once and used to the end of the test: each good version of a track written here has
    // 22050 frames at 44100 Hz, so the positions stay valid.
    uint32_t s[4], e[4];
    for (uint32_t t = 1; t <= 3; t++) AIL_redbook_track_info(h, t, &s[t], &e[t]);
    // plays a track and gives its first output value (0 when it did not start)
    auto spielen = [&](uint32_t t) -> int {
        if (AIL_redbook_play(h, s[t], e[t]) != 1) return 0;
        // Emptied after the start, so that frame 100 belongs to this track and not to the one
        // played before.
        Host_Audio_Clear_Captured();
        Host_Advance_Us(10000);
        return L(100);
    };

    {
        const Alte_Dateien alte;  // as the data set's tracks
        // the menus start their track again and again, the film player after each movie
        EXPECT_EQ(spielen(2), 1200);
        AIL_redbook_stop(h);
        EXPECT_EQ(spielen(2), 1200);
        EXPECT_EQ(spielen(2), 1200);
        // Three starts, one of them after a stop, and the file was read just once.
        EXPECT_EQ(Kit_Cd_Lesungen(), 1u);
        // one track is kept: another one takes its place
        EXPECT_EQ(spielen(3), -700);
        EXPECT_EQ(spielen(2), 1200);
        // Track 2, then 3, then 2 again: going back costs a third reading because track 3 had
        // taken the place.
        EXPECT_EQ(Kit_Cd_Lesungen(), 3u);
    }

    // a changed file is read anew; a missing one plays nothing
    Gehaltene_Datei d{"C:\\ELFM\\CDAUDIO\\TRACK02.WAV", wav(1300), wav(1400), "1300", "1400", "0", [&] {
                          AIL_redbook_stop(h);
                          // A track that does not start gives "0", the result expected above for
                          // the missing file.
                          return std::to_string(spielen(2));
                      }};
    d.lesungen = [] { return int(Kit_Cd_Lesungen()); };
    Dateiaenderungen_Pruefen(d);

    // a damaged file plays nothing, as it never did
    AIL_redbook_stop(h);
    // Six bytes, too short for a WAV header, put in place of a track that has just played; the
    // kept sound must not be played in its stead.
    Datei_Schreiben(zwei.string(), {'R', 'I', 'F', 'F', 0, 0});
    EXPECT_EQ(AIL_redbook_play(h, s[2], e[2]), 0u);
    EXPECT_EQ(AIL_redbook_status(h), REDBOOK_STOPPED);
    schreiben(zwei, 1400);
    EXPECT_EQ(spielen(2), 1400) << "a file back again plays";
    AIL_redbook_close(h);
}
