#include "world/news.h"

#include "support/datei_aenderungen.h"
#include "support/ein_mensch.h"
#include "platform/dos/dos.h"
#include "support/spiel_ordner.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"

namespace fs = std::filesystem;

namespace {

// A game directory of its own with the running game's save slot, so that the
// news files land where the game puts them.
class News_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_NO_FATAL_FAILURE(ordner.oeffnen());

        Tag_Absolut = 0;
        Manager_Anzahl = 2;
        Spielmodus = SPIELMODUS_VEREIN;
        Manager[0].Verein = 3;
        Manager[1].Verein = 20;
    }
    void TearDown() override
    {
        Free_Weltdaten();
    }

    fs::path Pfad(int slot) const { return ordner.Slot(SPIELSTAND_LAUFEND) / ("news" + std::to_string(slot) + ".nws"); }
    std::vector<uint8_t> Datei(int slot) const
    {
        std::ifstream f(Pfad(slot), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }

    Spiel_Ordner ordner;
};

// The bytes a news file holds for kind, id and text (with its zero byte).
std::vector<uint8_t> Nws(uint8_t art, int32_t id, const std::string& text)
{
    Byte_Schreiber w;
    w.u8(art);
    w.i32(id);
    w.u32(static_cast<uint32_t>(text.size() + 1));
    w.bytes(text.c_str(), text.size() + 1);
    return w.data();
}

// The slot's text as Load_News_Text gives it; "-" for none.
std::string Text(int slot)
{
    int32_t id = 0;
    char* t = Load_News_Text(slot, nullptr, nullptr, &id);
    if (!t) return "-";
    std::string s = t;
    Mem_Free(t);
    return s;
}

// The news texts block of the save.
std::vector<uint8_t> Texte_Block()
{
    Byte_Schreiber w;
    News_Texte_Schreiben(w);
    return w.data();
}

}  // namespace

TEST_F(News_Test, RecipientWordsAndDay)
{
    struct Fall {
        int empfaenger;
        uint32_t wort;
    };
    const Fall faelle[] = {
        {0, 0x1},
        {1, 0x2},
        {3, 0x8},
        {-1, 0x80000003},          // all of the two managers
        {int(0x80000005), 0x80000005},  // a ready word is stored as it is
    };
    int slot = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.empfaenger);
        News_Ungelesen = 0;
        EXPECT_EQ(Send_News(f.empfaenger, "x"), slot) << "the first free slot";
        EXPECT_EQ(News_Tabelle[slot].Empfaenger, f.wort);
        EXPECT_EQ(News_Tabelle[slot].Behalten, 0u);
        EXPECT_EQ(News_Ungelesen, f.wort);
        slot++;
    }

    Tag_Absolut = 300;
    slot = Send_News(0, "x");
    EXPECT_EQ(News_Tabelle[slot].Tag_Hoch, 0x01);
    EXPECT_EQ(News_Tabelle[slot].Tag_Tief, 0x2C);
    Tag_Absolut = 70000;
    slot = Send_News(0, "x");
    EXPECT_EQ(News_Tabelle[slot].Tag_Hoch, 0xFF);
    EXPECT_EQ(News_Tabelle[slot].Tag_Tief, 0xFF);
}

TEST_F(News_Test, FileFormatAndPictureContext)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    Wappen_Nummer[5] = 41;

    char text[NEWS_PUFFER] = "Der Trainer lobt die Abwehr.";
    Add_News_Titel(text, "Lob!");
    News_Kontext[KONTEXT_VEREIN] = 5;
    const int a = Send_News(0, text);
    EXPECT_EQ(Datei(a), Nws(NEWS_WAPPEN, 42, "Lob!\x01" "Der Trainer lobt die Abwehr."));

    // the context served one item; the next has no picture
    const int b = Send_News(0, "ohne Bild");
    EXPECT_EQ(Datei(b), Nws(NEWS_KEIN_BILD, 0, "ohne Bild"));

    // a national team's flag is stored as its number + 357
    News_Kontext[KONTEXT_VEREIN] = 357 + 12;
    const int c = Send_News(1, "Flagge");
    EXPECT_EQ(Datei(c)[1], 12 + 357 - 256);
    EXPECT_EQ(Datei(c)[2], 1);

    // when several are set the later in the order wins
    News_Kontext[KONTEXT_SPIELER] = 700;
    News_Kontext[KONTEXT_MANAGER] = 9;
    const int d = Send_News(1, "Portrait");
    EXPECT_EQ(Datei(d), Nws(NEWS_PORTRAIT, 9, "Portrait"));
    for (int k : News_Kontext) EXPECT_EQ(k, -1);

    int art = -1;
    uint32_t laenge = 0;
    int32_t id = 0;
    char* gelesen = Load_News_Text(a, &art, &laenge, &id);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(art, NEWS_WAPPEN);
    EXPECT_EQ(id, 42);
    EXPECT_EQ(laenge, std::strlen(text) + 1);
    EXPECT_STREQ(gelesen, text);
    Mem_Free(gelesen);
}

TEST_F(News_Test, DamagedOrMissingFilesGiveNoText)
{
    int32_t id = 0;
    EXPECT_EQ(Load_News_Text(17, nullptr, nullptr, &id), nullptr) << "no file";

    const int slot = Send_News(0, "Eine lange Meldung");
    const fs::path datei = ordner.Slot(SPIELSTAND_LAUFEND) / ("news" + std::to_string(slot) + ".nws");
    fs::resize_file(datei, fs::file_size(datei) - 1);
    EXPECT_EQ(Load_News_Text(slot, nullptr, nullptr, &id), nullptr) << "shorter than its length says";

    // a text without its zero byte still comes back terminated
    std::vector<uint8_t> ohne_null = {0, 0, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'};
    std::ofstream(datei, std::ios::binary).write(reinterpret_cast<const char*>(ohne_null.data()), 12);
    char* text = Load_News_Text(slot, nullptr, nullptr, &id);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "abc");
    Mem_Free(text);
}

// A file whose text is empty (its length 0, no zero byte) is an empty item:
// printed as one and carried in the save's block as one.
TEST_F(News_Test, AnEmptyTextIsAnEmptyItem)
{
    fs::copy_file(fs::path(ELF_FIXTURES) / "news-empty-text.nws", Pfad(3));
    uint32_t laenge = 7;
    int art = -1;
    int32_t id = 0;
    char* text = Load_News_Text(3, &art, &laenge, &id);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(laenge, 0u);
    EXPECT_EQ(art, 2);
    EXPECT_EQ(uint32_t(id), 0x9B000A5Bu);
    Mem_Free(text);

    News_Tabelle[3].Empfaenger = 1;
    const std::vector<uint8_t> block = Texte_Block();
    Byte_Leser r(block);
    r.u32();
    EXPECT_EQ(r.u16(), 1);
    EXPECT_EQ(r.u16(), 3);
    r.u8();
    r.i32();
    EXPECT_EQ(r.u32(), 0u);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.left(), 0u);
}

TEST_F(News_Test, EvictionTakesTheOldestUnmarkedItemFirst)
{
    for (int i = 0; i < NEWS_LISTE; i++) {
        News_Tabelle[i].Empfaenger = 1;
        News_Tabelle[i].Tag_Tief = 20;
    }
    News_Tabelle[7].Tag_Tief = 10;
    News_Tabelle[3].Tag_Tief = 5;
    News_Tabelle[3].Behalten = 1;
    EXPECT_EQ(Send_News(0, "neu"), 7) << "an unmarked item of day 10 goes before a marked one of day 5";

    // equal keys: the lowest slot
    News_Tabelle[7].Tag_Tief = 20;
    EXPECT_EQ(Send_News(0, "neu"), 0);

    // all marked: again the oldest
    for (auto& e : News_Tabelle) e.Behalten = 2;
    News_Tabelle[250].Tag_Hoch = 0;
    News_Tabelle[250].Tag_Tief = 1;
    News_Tabelle[0].Tag_Tief = 20;
    EXPECT_EQ(Send_News(1, "neu"), 250);
    EXPECT_EQ(News_Tabelle[250].Empfaenger, 2u);
    EXPECT_EQ(News_Tabelle[250].Behalten, 0u);
}

TEST_F(News_Test, HeadlineJoinAndItsDegradedForm)
{
    // headline 100 and text 118 fill the 220 bytes exactly
    std::string titel(100, 'T');
    char text[NEWS_PUFFER];
    std::memset(text, 'x', 118);
    text[118] = 0;
    Add_News_Titel(text, titel.c_str());
    EXPECT_EQ(std::strlen(text), 219u);
    EXPECT_EQ(text[100], NEWS_TRENNER);
    EXPECT_EQ(std::string(text, 100), titel);

    // one more character: error 403, the first character stands as headline
    std::memset(text, 'y', 119);
    text[119] = 0;
    Add_News_Titel(text, titel.c_str());
    EXPECT_EQ(std::strlen(text), 119u);
    EXPECT_EQ(text[0], 'y');
    EXPECT_EQ(text[1], NEWS_TRENNER);

    char* cursor = text;
    const char* kopf = nullptr;
    Split_News_Titel(&cursor, &kopf);
    EXPECT_STREQ(kopf, "y");
    EXPECT_EQ(std::strlen(cursor), 117u);

    // a text of one character under a headline too long stays terminated
    std::string lang(219, 'L');
    std::strcpy(text, "z");
    std::memset(text + 2, 'q', 10);
    Add_News_Titel(text, lang.c_str());
    EXPECT_STREQ(text, "z\x01");
    std::strcpy(text, "");
    Add_News_Titel(text, lang.c_str());
    EXPECT_STREQ(text, "");
}

TEST_F(News_Test, TextWithoutSeparatorGetsAFixedHeadline)
{
    const char* const titel[6] = {
        "UNGLAUBLICH!", "DER HIT!", "WAHNSINN!", "Das gibt's nicht!", "Die Sensation!", "Einmalig!",
    };
    for (int laenge = 12; laenge < 18; laenge++) {
        std::string text(laenge, 'k');
        char* cursor = text.data();
        const char* kopf = nullptr;
        Split_News_Titel(&cursor, &kopf);
        EXPECT_STREQ(kopf, titel[laenge % 6]);
        EXPECT_EQ(cursor, text.data()) << "all of it is body";
    }
}

TEST_F(News_Test, NationalCoachReadsNoNews)
{
    // the national-team-only game: nothing is ever kept
    Spielmodus = SPIELMODUS_NATIONAL;
    Ein_Mensch(357, Mensch_Flagge::Lassen);
    News_Kontext[KONTEXT_SPIELER] = 4;
    EXPECT_EQ(Send_News(0, "a"), 0);
    EXPECT_EQ(Send_News(-1, "b"), 0);
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 0u);
    EXPECT_EQ(News_Kontext[KONTEXT_SPIELER], -1);
    EXPECT_EQ(News_Ungelesen, 0u);

    // the coach swapped into slot 0 for the day: his items are dropped, the
    // club managers still get theirs, and "all" means the real managers
    Spielmodus = SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL;
    Nationaltrainer_Tausch = 1;
    Manager_Anzahl_Gesichert = 3;
    EXPECT_EQ(Send_News(0, "a"), 0);
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 0u);
    EXPECT_EQ(Send_News(2, "b"), 0);
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 4u);
    EXPECT_EQ(Send_News(-1, "c"), 1);
    EXPECT_EQ(News_Tabelle[1].Empfaenger, 0x80000007u);
}

TEST_F(News_Test, OpeningItemsToAll)
{
    Send_News_Geburtstag(255);
    for (int i = 0; i < 3; i++) {
        const int slot = News_Geburtstag_Plaetze[i];
        EXPECT_EQ(slot, i);
        EXPECT_EQ(News_Tabelle[slot].Empfaenger, 0x80000003u);
        int32_t id;
        char* text = Load_News_Text(slot, nullptr, nullptr, &id);
        ASSERT_NE(text, nullptr);
        char* cursor = text;
        const char* kopf;
        Split_News_Titel(&cursor, &kopf);
        static const char* const titel[3] = {"Happy Birthday!", "Er war dabei!", "Jehooovaaa!"};
        EXPECT_STREQ(kopf, titel[i]);
        EXPECT_STREQ(cursor, Get_Text(845 + i));
        Mem_Free(text);
    }
}

TEST_F(News_Test, TableSavesTheFourHundredListSlots)
{
    News_Tabelle[0] = {0x80000003, 0x1, 0x12, 0x34};
    News_Tabelle[399] = {0x4, 0, 0xFF, 0xFF};
    News_Tabelle[400] = {0x80000001, 0, 0, 9};  // the scratch slot is not saved
    Byte_Schreiber w;
    News_Tabelle_Schreiben(w);
    ASSERT_EQ(w.size(), 4000u);
    const std::vector<uint8_t> erster = {0x03, 0, 0, 0x80, 0x01, 0, 0, 0, 0x12, 0x34};
    EXPECT_EQ(std::vector<uint8_t>(w.data().begin(), w.data().begin() + 10), erster);

    News_Reset();
    Byte_Leser r(w.data());
    ASSERT_TRUE(News_Tabelle_Lesen(r));
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 0x80000003u);
    EXPECT_EQ(News_Tabelle[0].Tag_Tief, 0x34);
    EXPECT_EQ(News_Tabelle[399].Tag_Hoch, 0xFF);
    EXPECT_EQ(News_Tabelle[400].Empfaenger, 0u);

    Byte_Leser kurz(w.data().data(), 3999);
    News_Tabelle[0].Empfaenger = 77;
    EXPECT_FALSE(News_Tabelle_Lesen(kurz));
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 77u);
}

// The texts the game wrote or read are not read again while their files
// stand as they did; a file changed, removed or made again behind the game's
// back is read anew, by the newspaper and by the save alike.
TEST_F(News_Test, AFileChangedBehindTheGamesBackIsReadAnew)
{
    const std::string alt = "Alte Meldung", neu = "Neue Zeilen!";
    // the save's block holding slot 0's text alone, or none
    auto block = [](const std::string& text) {
        Byte_Schreiber w;
        w.u32(2 + 11 + uint32_t(text.size() + 1));
        w.u16(1);
        w.u16(0);
        w.u8(0);
        w.i32(0);
        w.u32(uint32_t(text.size() + 1));
        w.bytes(text.c_str(), text.size() + 1);
        return w.data();
    };
    const std::vector<uint8_t> leer = {2, 0, 0, 0, 0, 0};
    auto datei = [](const std::string& text) {
        const std::vector<uint8_t> d = Nws(0, 0, text);
        return std::string(d.begin(), d.end());
    };
    char pfad[PFAD_LAENGE];
    Get_Spielstand_Pfad(pfad, "news0.nws");
    News_Tabelle[0].Empfaenger = 1;
    Gehaltene_Datei d{pfad, datei(alt), datei(neu), alt + " | " + alt, neu + " | " + neu, "- | -",
                      // the newspaper's text, and the save's
                      [&] {
                          const std::vector<uint8_t> b = Texte_Block();
                          return Text(0) + " | " + (b == block(alt) ? alt : b == block(neu) ? neu : b == leer ? "-" : "?");
                      }};
    d.spiel_schreibt = [&] {
        News_Reset();
        ASSERT_EQ(Send_News(0, alt.c_str()), 0);
    };
    Dateiaenderungen_Pruefen(d);
}

// The save carries the same bytes whether the texts were kept or read anew:
// picture kinds and numbers, and a text longer than the save takes cut with
// a zero byte at its end.
TEST_F(News_Test, TheSavedTextsAreTheSameKeptOrReadAnew)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    Wappen_Nummer[5] = 41;
    News_Kontext[KONTEXT_VEREIN] = 5;
    Send_News(0, "Wappen");
    News_Kontext[KONTEXT_SPIELER] = 0x12345678;
    Send_News(-1, "Spieler");
    const std::string lang(NEWS_TEXT_MAX + 88, 'x');
    Save_News_Text(7, lang.c_str(), uint32_t(lang.size() + 1), NEWS_SZENE, -3);
    News_Tabelle[7].Empfaenger = 2;
    Save_News_Text(9, "ohne Empfaenger", 16, 0, 0);

    const std::vector<uint8_t> gehalten = Texte_Block();
    // every file replaced by a copy of itself: all are read anew
    for (const int slot : {0, 1, 7, 9}) {
        fs::copy_file(Pfad(slot), Pfad(slot).string() + ".neu");
        fs::rename(Pfad(slot).string() + ".neu", Pfad(slot));
    }
    EXPECT_EQ(Texte_Block(), gehalten);

    Byte_Leser r(gehalten);
    r.u32();
    EXPECT_EQ(r.u16(), 3) << "the item without recipient stays out";
    for (const int slot : {0, 1}) {
        EXPECT_EQ(r.u16(), slot);
        r.u8();
        r.i32();
        std::vector<char> text(r.u32());
        r.bytes(text.data(), text.size());
    }
    EXPECT_EQ(r.u16(), 7);
    EXPECT_EQ(r.u8(), NEWS_SZENE);
    EXPECT_EQ(r.i32(), -3);
    ASSERT_EQ(r.u32(), NEWS_TEXT_MAX);
    std::string text(NEWS_TEXT_MAX, '?');
    r.bytes(text.data(), NEWS_TEXT_MAX);
    EXPECT_EQ(text, std::string(NEWS_TEXT_MAX - 1, 'x') + '\0');
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.left(), 0u);
}
