// Printed lists: the translation tables, the port and the printer's list files.

#include "system/drucker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/zuruecksetzen.h"
#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "platform/printer/lpt.h"
#include "support/verzeichnis.h"
#include "ui/requester.h"

namespace {

// Each test prints into a temporary directory of its own, so list numbers start at 001 and the
// files can be read back through tmp.
class Drucker_Test : public ::testing::Test {
protected:
    std::unique_ptr<Temp_Verzeichnis> tmp;

    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Host_Open(HOST_MEMORY);
        tmp = std::make_unique<Temp_Verzeichnis>();
        ASSERT_TRUE(Dos_Open(tmp->pfad().c_str()));
        // Drucker_Bereit answers 0 while this switch is set, and Liste_Drucken would stop at its
        // first check.
        Drucker_Aus = 0;
    }
    void TearDown() override
    {
        Host_Close();
        tmp.reset();
        Alles_Zuruecksetzen();
    }

    // A small table as the list screens print it.
    static void Liste_Drucken()
    {
        ASSERT_EQ(Drucker_Bereit(), 0x80);
        Druck_Ueberschrift("Tabelle", "Tabelle der 1. Bundesliga");
        Druck_Kopf(0, 0, 0, 0, 0, 0, "34. Spieltag");
        // The translation turns each percent sign into a blank and nothing formats this text
        // beforehand, so %% comes out as two blanks before 68.
        Druck_Text("  1. Gr\x81n-Wei\xe1 K\x94ln%%68 Pkt", 1);
        Druck_Text("Regel \x15 3: \x8E\x99\x9A \x84\x94\x81", 1);
        Druck_Seitenende();
    }
};

}  // namespace

// Umlauts and sharp s go out as different bytes in the two sets: 0x81 becomes 0x7D or 0xCF. A
// typed '{' passes unchanged, so in set 0 it is the same byte, 0x7B, as 0x84 gives.
TEST(Drucker_Tabellen, GermanCharactersInBothSets)
{
    struct Fall {
        uint8_t zeichen, satz0, satz1;
    } faelle[] = {
        {0x15, 0x40, 0x40}, {0x81, 0x7D, 0xCF}, {0x84, 0x7B, 0xCC}, {0x8E, 0x5B, 0xD8}, {0x94, 0x7C, 0xCE},
        {0x99, 0x5C, 0xDA}, {0x9A, 0x5D, 0xDB}, {0xE1, 0x7E, 0xDE}, {'%', ' ', ' '},    {0x7F, 0xFE, 0xFE},
        {'A', 'A', 'A'},    {'{', '{', '{'},    {0x82, 0x82, 0x82},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Drucker_Uebersetzen(f.zeichen, 0), f.satz0) << int(f.zeichen);
        EXPECT_EQ(Drucker_Uebersetzen(f.zeichen, 1), f.satz1) << int(f.zeichen);
    }
}

TEST_F(Drucker_Test, APrintedListInEachCharacterSet)
{
    // The rules are as long as the title, 25 characters. The head line fills the same width: "34.
    // Spieltag" and "<by Elfmark>" take 12 each, which leaves one blank between them.
    const std::string mitte =
        "Tabelle\r\n-------\r\n\r\nTabelle der 1. Bundesliga\r\n-------------------------\r\n"
        "-------------------------\r\n34. Spieltag <by Elfmark>\r\n-------------------------\r\n"
        "  1. Grün-Weiß Köln  68 Pkt\r\n";
    // Byte 0x15 is sent as 0x40 in both sets; the list file shows it as § for set 0 and as @ for
    // set 1, so only the last line differs.
    struct Fall {
        uint8_t satz;
        const char* datei;
        std::string inhalt;
    } faelle[] = {
        {0, "druck/liste001.txt", mitte + "Regel § 3: ÄÖÜ äöü\r\n"},
        {1, "druck/liste002.txt", mitte + "Regel @ 3: ÄÖÜ äöü\r\n"},
    };
    for (const Fall& f : faelle) {
        Drucker_Zeichensatz = f.satz;
        Liste_Drucken();
        EXPECT_EQ(tmp->lese(f.datei), f.inhalt) << int(f.satz);
    }
    // the player is told each file's name
    const auto& aufrufe = Requester_Aufrufe();
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_NE(aufrufe[0].text.find("C:\\ELFM\\DRUCK\\LISTE001.TXT"), std::string::npos) << aufrufe[0].text;
    EXPECT_NE(aufrufe[1].text.find("C:\\ELFM\\DRUCK\\LISTE002.TXT"), std::string::npos) << aufrufe[1].text;
}

// "Kader" sets a width of 5 and "Montag" already needs 6, so no room remains for blanks or the
// tag; the rules stay at 5.
TEST_F(Drucker_Test, HeaderTooLongForTheTagGetsNeitherBlanksNorTag)
{
    Drucker_Bereit();
    Druck_Titel("Kader");
    Druck_Kopf(0, 0, 0, 0, 0, 0, "Montag");
    Druck_Seitenende();
    EXPECT_EQ(tmp->lese("druck/liste001.txt"), "\r\nKader\r\n-----\r\n-----\r\nMontag\r\n-----\r\n");
}

TEST_F(Drucker_Test, NothingIsPrintedWithoutPortWhileSwitchedOffOrOnFailure)
{
    Lpt_Einbauen(false);
    EXPECT_EQ(Drucker_Status(), 0);
    EXPECT_EQ(Drucker_Zeichen('A'), 0xFF);
    Lpt_Einbauen(true);

    Drucker_Aus = 1;
    EXPECT_EQ(Drucker_Bereit(), 0);
    Drucker_Aus = 0;

    // an error answers at once, a busy printer after the limited wait
    ASSERT_EQ(Drucker_Bereit(), 0x80);
    Lpt_Set_Zustand(false, true);
    // The error case must take no host time at all, so this reading still serves as the start of
    // the busy wait below.
    uint64_t vorher = Host_Time_Us();
    EXPECT_EQ(Drucker_Zeichen('A'), 0xFF);
    EXPECT_EQ(Host_Time_Us(), vorher);
    Lpt_Set_Zustand(true, false);
    EXPECT_EQ(Drucker_Status(), 0);
    EXPECT_EQ(Drucker_Zeichen('A'), 0xFF);
    EXPECT_GE(Host_Time_Us() - vorher, uint64_t{DRUCKER_WARTEN_MS} * 1000);
    Lpt_Set_Zustand(false, false);
    // No character got through, so the page that ends here is empty and makes neither a list file
    // nor a message.
    Druck_Seitenende();
    EXPECT_FALSE(tmp->gibt_es("druck"));
    EXPECT_TRUE(Requester_Aufrufe().empty());
}
