/*
 * Tests the recorder of a match scene: starting a recording makes an empty block current, the
 * header names the match, frames follow from byte 708 on, and a four-byte mark closes it. The
 * block hangs on a global pointer, and each frame also takes event, text and script from the
 * commentary's globals, so the tests set those before they add a frame. The last test reads a
 * header back and turns its elevens into player labels. Byte offsets and lengths are checked as
 * plain numbers, because they are the layout a reader of the block relies on.
 */
#include "match/szene_aufnahme.h"
#include "match/szenen_namen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "match/kommentar.h"
#include "match/spielzustand.h"
#include "support/szene_fixture.h"
#include "world/zufall.h"
#include "match/stadion_aussehen_satz.h"

namespace {

class Szenen_Aufnahme_Test : public ::testing::Test {
protected:
    // The recording and the commentary are globals that outlive a test, so both are reset first.
    // Without this a block or a text line left by another test would end up in the bytes compared
    // here.
    void SetUp() override
    {
        Szenen_Aufnahme_Reset();
        Kommentar_Reset();
    }
    void TearDown() override { Szenen_Aufnahme_Reset(); }
    // Reads a two-byte header field, low byte first. It goes through the current recording without
    // a null check, so a test must have started one.
    static int Wort(int offset) { return Get_Aufnahme_Wort(Szenen_Aufnahme->daten, AUFNAHME_GROESSE, size_t(offset)); }
    // As a fixture member it is built before SetUp runs and destroyed after TearDown.
    Szenen_Welt welt;
};

TEST_F(Szenen_Aufnahme_Test, WithoutARecordingNothingIsWritten)
{
    EXPECT_FALSE(Write_Szene_Kopf(1, 2, 3, 4, 1, 0, 5, 6));
    const int16_t x[23] = {};
    const uint8_t y[23] = {}, zustand[SZENEN_FRAME_ZUSTAND] = {};
    Add_Szene_Frame(x, y, zustand);
    End_Szene_Aufnahme(1);
    // Header, frame and end mark must be ignored without a recording, not create a block of their
    // own.
    EXPECT_EQ(Szenen_Aufnahme, nullptr);
}

TEST_F(Szenen_Aufnahme_Test, TheHeaderNamesThePairingThePlayersAndTheScore)
{
    const int heim = Szenen_Welt::HEIM, gast = Szenen_Welt::GAST;
    const int schuetze = Szenen_Welt::Spieler(1, 9), keeper = Szenen_Welt::Spieler(0, 0);
    welt.Ohne(0, 4);
    ASSERT_TRUE(Start_Szene_Aufnahme());
    Spielzustand.Minute = 77;
    Spielzustand.Standard = 0;
    // 74000 does not fit sixteen bits: it is 1 * 65536 + 8464, so the check below needs both words
    // of the field, the low one first.
    Zufall_Spiel_Zustand = 2 * 1000 * 37;
    uint8_t stadion[STADION_AUSSEHEN_GROESSE];
    // Counting bytes instead of one fixed value, so a copy that lands a byte too early or too late
    // fails the comparison.
    for (size_t i = 0; i < STADION_AUSSEHEN_GROESSE; i++) stadion[i] = uint8_t(i + 1);
    ASSERT_TRUE(Write_Szene_Kopf(heim, gast, schuetze, 4095, 1, 1, 9, keeper, stadion));

    EXPECT_EQ(Wort(KOPF_GROESSE), 544);
    EXPECT_EQ(Wort(KOPF_ERSTER_FRAME), 708);
    EXPECT_EQ(Wort(KOPF_HEIM), heim);
    EXPECT_EQ(Wort(KOPF_GAST), gast);
    EXPECT_EQ(Wort(KOPF_SCHUETZE), schuetze);
    EXPECT_EQ(Wort(KOPF_SCHUETZE_2), schuetze);
    EXPECT_EQ(Wort(KOPF_VORLAGE), 4095);
    EXPECT_EQ(Wort(KOPF_TORWART), keeper);
    EXPECT_EQ(Wort(KOPF_ZUFALL) | Wort(KOPF_ZUFALL + 2) << 16, 74000) << "the replay's seed";
    const uint8_t* k = Szenen_Aufnahme->daten;
    EXPECT_EQ(k[KOPF_MINUTE], 77);
    EXPECT_EQ(k[KOPF_TORE_HEIM], 0) << "no pairing in play: 0:0 before the goal";
    EXPECT_EQ(k[KOPF_TORE_GAST], 1) << "the away side's goal is on it";
    EXPECT_EQ(k[KOPF_TOR], 1);
    EXPECT_EQ(k[KOPF_SEITE], 1);
    EXPECT_EQ(k[KOPF_DISTANZ], 9);
    // the fixture's shirts are the place + 1
    EXPECT_EQ(Wort(KOPF_NUMMER_SCHUETZE), 10);
    // -1 in sixteen bits is FF FF. Looking at the two bytes keeps the check independent of how
    // Wort widens a negative value.
    EXPECT_EQ(k[KOPF_NUMMER_VORLAGE], 0xFF);
    EXPECT_EQ(k[KOPF_NUMMER_VORLAGE + 1], 0xFF) << "no assist: shirt -1";
    EXPECT_EQ(Wort(KOPF_NUMMER_TORWART), 1);
    for (int platz = 0; platz < 11; platz++) {
        SCOPED_TRACE(platz);
        EXPECT_EQ(Wort(KOPF_ELF_GAST + 2 * platz), Szenen_Welt::Spieler(1, platz));
        EXPECT_EQ(k[KOPF_NUMMERN_GAST + platz], platz + 1);
        if (platz == 4) {
            // The gap made by Ohne(0, 4) keeps its place in the list, so the places after it do
            // not move up. It reads 4095 as player and 255 as shirt, which has only one byte here.
            EXPECT_EQ(Wort(KOPF_ELF_HEIM + 2 * platz), 4095) << "not in the eleven";
            EXPECT_EQ(k[KOPF_NUMMERN_HEIM + platz], 255);
        } else {
            EXPECT_EQ(Wort(KOPF_ELF_HEIM + 2 * platz), Szenen_Welt::Spieler(0, platz));
        }
    }
    // The bytes between the last field and the stadium must stay zero.
    for (int i = 103; i < AUFNAHME_STADION; i++) ASSERT_EQ(k[i], 0) << i;
    EXPECT_EQ(std::memcmp(k + AUFNAHME_STADION, stadion, sizeof stadion), 0);
    EXPECT_EQ(Szenen_Aufnahme->laenge, AUFNAHME_ERSTER_FRAME) << "the header leaves the frames alone";
}

TEST_F(Szenen_Aufnahme_Test, FramesFollowTheHeaderAndTheEndMarkFollowsThem)
{
    ASSERT_TRUE(Start_Szene_Aufnahme());
    int16_t x[23];
    uint8_t y[23];
    // Columns rise from 1 to 23 while rows fall from 24 to 2, so swapped or reversed lists would
    // show.
    for (int i = 0; i < 23; i++) x[i] = int16_t(i + 1), y[i] = uint8_t(24 - i);
    const uint8_t zustand[SZENEN_FRAME_ZUSTAND] = {4, 1, 0, 1, 1, 15, 0, 0, 13};
    Kommentar_Ereignis.Ereignis = 127;
    Kommentar_Ereignis.Heim = 5;
    // an over-long line keeps 79 characters and its NUL
    std::memset(Kommentar_Text, 'a', sizeof Kommentar_Text - 1);
    Kommentar_Text[sizeof Kommentar_Text - 1] = 0;
    std::strcpy(Kommentar_Skript, "#12 3");
    for (int n = 0; n < 3; n++) Add_Szene_Frame(x, y, zustand);
    End_Szene_Aufnahme(1);

    ASSERT_EQ(Szenen_Aufnahme->laenge, 708 + 3 * 245 + 4);
    // The third frame starts at 708 + 2 * 245 = 1198, which holds only if both frames before it
    // took exactly 245 bytes.
    const uint8_t* f = Szenen_Aufnahme->daten + 708 + 2 * 245;
    for (int i = 0; i < 23; i++) {
        EXPECT_EQ(f[FRAME_SPALTEN + i], i + 1);
        EXPECT_EQ(f[FRAME_ZEILEN + i], 24 - i);
    }
    EXPECT_EQ(std::memcmp(f + FRAME_ZUSTAND, zustand, sizeof zustand), 0);
    EXPECT_EQ(f[FRAME_EREIGNIS], 127);
    EXPECT_EQ(f[FRAME_EREIGNIS + 12], 5) << "the home club, little-endian";
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(f + FRAME_TEXT)), 79u);
    EXPECT_EQ(f[FRAME_TEXT + 79], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(f + FRAME_SKRIPT), "#12 3");
    const uint8_t* ende = Szenen_Aufnahme->daten + 708 + 3 * 245;
    EXPECT_EQ(ende[0], 0xFF);
    EXPECT_EQ(ende[1], 0xFE);
    EXPECT_EQ(ende[2], 0xFF);
    // The mark's last byte is the value given to End_Szene_Aufnahme.
    EXPECT_EQ(ende[3], 1);
}

// A frame is all its own bytes, whatever the block held where it lands: the
// rest of a short line and script is zero.
TEST_F(Szenen_Aufnahme_Test, AFrameLeavesNothingOfWhatTheBlockHeld)
{
    ASSERT_TRUE(Start_Szene_Aufnahme());
    // A filler other than zero makes each byte the frame fails to write visible.
    std::memset(Szenen_Aufnahme->daten + AUFNAHME_ERSTER_FRAME, 0xEE, AUFNAHME_GROESSE - AUFNAHME_ERSTER_FRAME);
    int16_t x[23];
    uint8_t y[23];
    // Columns 300 and -2 do not fit a byte: they must be held to 255 and 0, not wrapped to 44 and
    // 254.
    for (int i = 0; i < 23; i++) x[i] = int16_t(i == 4 ? 300 : i == 5 ? -2 : i), y[i] = uint8_t(i + 1);
    const uint8_t zustand[SZENEN_FRAME_ZUSTAND] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Kommentar_Ereignis.Ereignis = 3;
    Kommentar_Ereignis.Spieler = 700;
    std::strcpy(Kommentar_Text, "Tor!");
    std::strcpy(Kommentar_Skript, "K T0001X0001X0001 ");
    Add_Szene_Frame(x, y, zustand);

    // Starts as zeros and gets only the known fields, so the comparison also covers the ends of
    // text and script.
    std::vector<uint8_t> erwartet(SZENEN_FRAME_GROESSE, 0);
    for (int i = 0; i < 23; i++) {
        erwartet[FRAME_SPALTEN + i] = uint8_t(i == 4 ? 255 : i == 5 ? 0 : i);
        erwartet[FRAME_ZEILEN + i] = uint8_t(i + 1);
    }
    std::memcpy(&erwartet[FRAME_ZUSTAND], zustand, sizeof zustand);
    Write_Kommentar_Ereignis(Kommentar_Ereignis, &erwartet[FRAME_EREIGNIS]);
    std::memcpy(&erwartet[FRAME_TEXT], "Tor!", 4);
    std::memcpy(&erwartet[FRAME_SKRIPT], "K T0001X0001X0001 ", 18);
    const uint8_t* f = Szenen_Aufnahme->daten + AUFNAHME_ERSTER_FRAME;
    EXPECT_EQ(std::vector<uint8_t>(f, f + SZENEN_FRAME_GROESSE), erwartet);
    EXPECT_EQ(f[SZENEN_FRAME_GROESSE], 0xEE) << "nothing behind the frame";
}

TEST_F(Szenen_Aufnahme_Test, AFullBlockDropsFurtherFrames)
{
    ASSERT_TRUE(Start_Szene_Aufnahme());
    const int16_t x[23] = {};
    const uint8_t y[23] = {}, zustand[SZENEN_FRAME_ZUSTAND] = {};
    // Frame 78 starts at 708 + 77 * 245 = 19573, and 19773 is below the limit. The next would
    // start at 19818, and 20018 is not, so it and the rest are dropped. The end mark still fits
    // behind.
    for (int n = 0; n < 100; n++) Add_Szene_Frame(x, y, zustand);
    // a frame is taken while the offset + 200 stays below 20,000
    EXPECT_EQ(Szenen_Aufnahme->laenge, 708 + 78 * 245);
    End_Szene_Aufnahme(2);
    EXPECT_EQ(Szenen_Aufnahme->laenge, 708 + 78 * 245 + 4);
    EXPECT_EQ(Free_Szene_Aufnahme(), nullptr);
}

// A new recording starts from a block that is zero beyond its header,
// whatever the recordings before it wrote: a long one, a loaded one, one
// whose length was set from outside.
TEST_F(Szenen_Aufnahme_Test, ANewRecordingStartsFromAnEmptyBlock)
{
    const int16_t x[23] = {1, 2, 3};
    const uint8_t y[23] = {4, 5, 6}, zustand[SZENEN_FRAME_ZUSTAND] = {7, 8, 9};
    // Checks the header's bytes too, since starting a recording writes none of them, and names the
    // first byte that is not zero.
    const auto leer = [] {
        for (int i = 0; i < AUFNAHME_GROESSE; i++)
            if (Szenen_Aufnahme->daten[i] != 0) return ::testing::AssertionFailure() << "byte " << i;
        return ::testing::AssertionSuccess();
    };
    const std::vector<uint8_t> geladen(12000, 0x5A);
    for (int fall = 0; fall < 3; fall++) {
        SCOPED_TRACE(fall);
        if (fall == 0) {
            ASSERT_TRUE(Start_Szene_Aufnahme());
            ASSERT_TRUE(Write_Szene_Kopf(1, 2, 3, 4, 1, 0, 5, 6));
            for (int n = 0; n < 60; n++) Add_Szene_Frame(x, y, zustand);
            End_Szene_Aufnahme(1);
        } else if (fall == 1) {
            // The loaded block becomes current only through this assignment.
            Szenen_Aufnahme = Set_Szene_Aufnahme(geladen.data(), int32_t(geladen.size()));
        } else {
            ASSERT_TRUE(Start_Szene_Aufnahme());
            std::memset(Szenen_Aufnahme->daten, 0x33, 9000);
            Szenen_Aufnahme->laenge = 9000;
        }
        ASSERT_TRUE(Start_Szene_Aufnahme());
        EXPECT_EQ(Szenen_Aufnahme->laenge, AUFNAHME_ERSTER_FRAME);
        EXPECT_TRUE(leer());
        // and a short one after it leaves the rest as empty
        Add_Szene_Frame(x, y, zustand);
        // One frame after a much longer recording: clearing just the latest length must be enough,
        // so nothing older may still lie behind it.
        ASSERT_TRUE(Start_Szene_Aufnahme());
        EXPECT_TRUE(leer());
    }
}

TEST_F(Szenen_Aufnahme_Test, TheLabelsComeFromTheElevensOfTheRecording)
{
    welt.Ohne(1, 3);
    ASSERT_TRUE(Start_Szene_Aufnahme());
    // Only the scorer is named. Assist and keeper are 4095, which gives the shirt number -1 below.
    ASSERT_TRUE(Write_Szene_Kopf(Szenen_Welt::HEIM, Szenen_Welt::GAST, Szenen_Welt::Spieler(0, 7), 4095, 0, 0, 20,
                                 4095));
    Set_Szene_Namen(Szenen_Aufnahme->daten, size_t(Szenen_Aufnahme->laenge));
    EXPECT_EQ(Szenen_Namen[7].nummer, 8);
    EXPECT_EQ(Szenen_Namen[11 + 3].nummer, -1);
    EXPECT_EQ(Szenen_Namen[11 + 3].name[0], 0);
    EXPECT_EQ(Szenen_Namen[11 + 4].nummer, 5);
    EXPECT_EQ(Szenen_Namen_Nummern[0], 8);
    EXPECT_EQ(Szenen_Namen_Nummern[1], -1);
    EXPECT_EQ(Szenen_Namen_Nummern[2], -1);

    // a short or missing recording names nobody beyond its end
    Set_Szene_Namen(Szenen_Aufnahme->daten, 40);
    EXPECT_EQ(Szenen_Namen[1].nummer, -1);
    EXPECT_EQ(Szenen_Namen_Nummern[0], 8);
    Set_Szene_Namen(Szenen_Aufnahme->daten, 32);
    EXPECT_EQ(Szenen_Namen_Nummern[0], -1);
    Set_Szene_Namen(nullptr, 0);
    EXPECT_EQ(Szenen_Namen[0].nummer, -1);
}

}  // namespace
