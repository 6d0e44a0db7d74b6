// The data editor's copy of "W5D.MAN": reading the generated file and writing
// it back, what reading imposes, cut names, the older file, damaged files,
// a save that cannot be made, the club exchange, and leaving the editor with
// a yes or a no to the save question (photos and crest put back).

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/pcx.h"
#include "platform/dos/dos.h"
#include "setup/editor.h"
#include "setup/editor_daten.h"
#include "setup/editor_dialoge.h"
#include "setup/menu_optionen.h"
#include "support/bild_dateien.h"
#include "setup/editor_rahmen.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "ui/menu_zustand.h"
#include "ui/textbutton.h"
#include "gfx/bild.h"
#include "tools/bild_schreiber.h"
#include "ui/requester.h"
#include "ui/wappen.h"
#include "world/dataload.h"
#include "world/weltdaten.h"
#include "support/verzeichnis.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Lies(const fs::path& p) { return Datei_Bytes(p.string()); }

// An existing file is replaced whole, since ofstream truncates it on opening, and binary mode
// keeps each byte as given. The directory must already be there because ofstream creates none.
void Schreibe(const fs::path& p, const std::vector<uint8_t>& b)
{
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A game directory with a copy of the generated world file, two player
// photos, and the crest files of crest 5 (with the originals in the data root).
class Editor_Test : public Bild_Dateien {
protected:
    void SetUp() override
    {
        Bild_Dateien::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        const fs::path spiel(ELF_GAMEDIR);
        original = Lies(spiel / "daten" / "w5d.man");
        // The tests cut, lengthen and patch this file at fixed places, so one that holds no more
        // than the fixed parts, without a byte of names, ends the set-up here.
        ASSERT_GT(original.size(), static_cast<size_t>(WELT_DATEI_KOPF + WELT_DATEI_REST));
        fs::create_directories(Pfad("daten"));
        Schreibe(Welt(), original);
        fs::create_directories(Pfad("spbilder"));
        for (const char* datei : {"0005.pcx", "0006.pcx"}) fs::copy_file(spiel / "spbilder" / datei, Pfad("spbilder") / datei);
        // Each file is laid down twice, once in the game directory itself and once under its "cd",
        // the directory that Daten_Wurzel is pointed at below. A test can then change the first
        // set while the originals stay as they were.
        for (const char* ziel : {"", "cd/"}) {
            fs::create_directories(Pfad(ziel) / "wappen");
            fs::create_directories(Pfad(ziel) / "grafik");
            for (const char* datei : {"wappen/wappen.img", "wappen/w05.all", "wappen/005t.all", "grafik/wapicons.all"})
                fs::copy_file(spiel / datei, Pfad(ziel) / datei, fs::copy_options::overwrite_existing);
        }
        std::snprintf(Daten_Wurzel, sizeof Daten_Wurzel, "C:\\ELFM\\CD");
        // The crest is number 4 here and in WappenTausch, while the files copied above carry 05 in
        // their names: the number counts from 0, the file names from 1.
        Wappen_Nummer[4] = 4;
        ASSERT_EQ(Alloc_Editor_Daten(), 1);
    }
    // The editor's copy and the crest pictures go before the world, and the base class clears up
    // last. Optionen_Seite is global and Editor_Verlassen sets it to OPT_EDITOR, so it is put back
    // lest the next test start on the editor tab.
    void TearDown() override
    {
        Editor_Reset();
        Free_Wappen_Symbole();
        Free_Weltdaten();
        Optionen_Seite = 1;
        Bild_Dateien::TearDown();
    }

    // The path is relative to the test's own game directory, the one the DOS paths call "C:\ELFM".
    // An empty string gives that directory itself, which the copying loop in SetUp relies on.
    fs::path Pfad(const std::string& rel) const { return fs::path(dir.pfad()) / rel; }
    fs::path Welt() const { return Pfad("daten/w5d.man"); }

    // Parses bytes with the world file's own reader and demands every block, so the older, shorter
    // file would fail here. The checks are EXPECT because gtest's ASSERT can only stand in a
    // function that returns void; after a failure the caller goes on with whatever was read.
    Welt_Datei Datei(const std::vector<uint8_t>& bytes) const
    {
        Welt_Datei w;
        int bloecke = 0;
        EXPECT_EQ(Read_Welt_Datei(bytes, &w, &bloecke), Welt_Status::OK);
        EXPECT_EQ(bloecke, WB_ANZAHL);
        return w;
    }

    // The bytes of the generated file, never changed by a test: the measure for "the file is
    // untouched" and the stock from which damaged files are made.
    std::vector<uint8_t> original;
};

TEST_F(Editor_Test, TheGeneratedFileIsWrittenBackAsRead)
{
    ASSERT_EQ(Load_Editor_Daten(), Editor_Lesen::OK);
    ASSERT_EQ(Save_Editor_Daten(), 1);
    const std::vector<uint8_t> neu = Lies(Welt());
    // the generator writes what reading imposes, so nothing moves
    EXPECT_TRUE(neu == original) << "sizes " << neu.size() << " / " << original.size();
    // Saving goes by way of "w5d.tmp", so a save that succeeds must leave none of it behind.
    EXPECT_FALSE(fs::exists(Pfad("daten/w5d.tmp")));

    const Welt_Datei w = Datei(neu);
    // The names of a pool must lie back to back, each with its closing NUL. Names of 4 and 6
    // letters, for example, have offsets 0 and 5 and make a pool of 12 bytes. The running sum is
    // checked against each offset and, at the end, against the pool's size, so a gap, an overlap
    // or a leftover byte shows.
    for (int p = 0; p < POOL_ANZAHL; p++) {
        EXPECT_EQ(Editor_Pools.Pool_Groesse[p], w.pool[static_cast<size_t>(p)].size()) << "pool " << p;
        size_t summe = 0;
        for (int i = 0; i < POOL_NAMEN[p]; i++) {
            // The array is indexed by the pool number, so its order has to follow the Welt_Pool
            // constants; with two entries swapped, the offsets of one pool would be looked up
            // among the names of another.
            const uint16_t* off[POOL_ANZAHL] = {w.vereinsname_offset.data(), w.spielername_offset.data(),
                                                w.schiri_offset.data(), w.stadionname_offset.data(),
                                                w.kurzname_offset.data()};
            ASSERT_EQ(off[p][i], summe) << "pool " << p << " name " << i;
            summe += Get_Datei_Name(w, static_cast<Welt_Pool>(p), off[p][i]).size() + 1;
        }
        EXPECT_EQ(summe, w.pool[static_cast<size_t>(p)].size());
    }
    EXPECT_STREQ(Editor_Pools.Vereinsname[0],
                 Get_Datei_Name(w, POOL_VEREIN, w.vereinsname_offset[0]).c_str());
}

TEST_F(Editor_Test, ReadingImposesSquadsNationalitiesAndReservePlaces)
{
    Welt_Datei w = Datei(original);
    w.kader[ERSTER_AUSLAND_PLATZ] = 7;                        // club 90's first place
    w.kader[ERSTER_AUSLAND_PLATZ + 15] = 100;                 // and its sixteenth
    w.kader[3] = static_cast<uint16_t>(w.kader[3] | 0xC000);  // line-up flags
    w.wort_c[SPIELER_ANZAHL - 1] = 0;                          // nationality of the last player
    ASSERT_EQ(Load_Editor_Daten(Write_Welt_Datei(w)), Editor_Lesen::OK);
    // Club 90's places are filled by rule, not from the file: the first fifteen get players 1800
    // to 1814 whatever stood there, here a 7, and the sixteenth is emptied although the file names
    // player 100.
    for (int i = 0; i < 15; i++) EXPECT_EQ(Editor_Pools.Kader[ERSTER_AUSLAND_PLATZ + i], 1800 + i);
    EXPECT_EQ(Editor_Pools.Kader[ERSTER_AUSLAND_PLATZ + 15], KADER_LEER);
    EXPECT_EQ(Editor_Pools.Kader[3], w.kader[3] & KADER_SPIELER_MASKE);
    // The word C written to the file was 0, so the 4 cannot come from there; the load puts it in.
    EXPECT_EQ(Get_Editor_Nationalitaet(SPIELER_ANZAHL - 1), 4);
    // The places from KADER_PLAETZE on hold the reserve players; the first and the last place of
    // that stretch are checked against the first and the last reserve player.
    EXPECT_EQ(Editor_Pools.Kader[KADER_PLAETZE], ERSTER_RESERVE_SPIELER);
    EXPECT_EQ(Editor_Pools.Kader[KADER_TABELLE_GROESSE - 1], ERSTER_RESERVE_SPIELER + RESERVE_SPIELER - 1);

    // the older file that ends after word B
    const std::vector<uint8_t> alt = Write_Welt_Datei(w, WB_SPRACHE_VEREIN);
    // A file that stops at this block is accepted, unlike the one cut at WB_KAPAZITAET in the
    // damaged cases. The numbers it lacks are made up as index plus one, so club 0 gets 1 and club
    // 200 gets 201.
    ASSERT_EQ(Load_Editor_Daten(alt), Editor_Lesen::OK);
    for (int c : {0, 200, VEREINE_ANZAHL - 1}) EXPECT_EQ(Editor_Pools.Sprachnummer_Verein[c], c + 1);
    for (int p : {0, 1234, SPIELER_ANZAHL - 1}) EXPECT_EQ(Editor_Pools.Sprachnummer_Spieler[p], p + 1);
}

TEST_F(Editor_Test, NationalityComesFromBothPlacesAndOnlyForPlayers)
{
    ASSERT_EQ(Load_Editor_Daten(), Editor_Lesen::OK);
    // Bit 7 of this byte adds 32 to the nationality and the field in word C gives the rest: 32 + 3
    // = 35. The 5 in the low bits takes no part in it.
    Editor_Pools.Laenderspiele[10] = 0x80 | 5;
    Editor_Pools.Wort_C[10] = Put_Feld(Editor_Pools.Wort_C[10], C_LAND, 3);
    EXPECT_EQ(Get_Editor_Nationalitaet(10), 35);
    // An index at or past the end of the players, or below 0, gives nationality 0 and is not used
    // to reach into the tables.
    EXPECT_EQ(Get_Editor_Nationalitaet(SPIELER_ANZAHL), 0);
    EXPECT_EQ(Get_Editor_Nationalitaet(4000), 0);
    EXPECT_EQ(Get_Editor_Nationalitaet(-1), 0);
}

TEST_F(Editor_Test, ANameFillingItsSlotIsSavedCut)
{
    ASSERT_EQ(Load_Editor_Daten(), Editor_Lesen::OK);
    // The twenty letters fill the slot to its last byte, as memcpy adds no NUL. Saving has to end
    // the name itself, so the twentieth letter, "T", gives way to the NUL and nineteen stay. The
    // stadium name goes the same way from thirty letters to twenty-nine.
    std::memcpy(Editor_Pools.Vereinsname[5], "ABCDEFGHIJKLMNOPQRST", EDITOR_NAME);  // no room for the NUL
    std::memcpy(Editor_Pools.Stadionname[7], "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", EDITOR_STADIONNAME);
    std::strcpy(Editor_Pools.Vereinsname[6], "ABCDEFGHIJKLMNOPQRS");  // 19 fit
    ASSERT_EQ(Save_Editor_Daten(), 1);
    // The cut is made in the editor's copy too, not just in the file, so the screen and the file
    // show the same name after a save.
    EXPECT_STREQ(Editor_Pools.Vereinsname[5], "ABCDEFGHIJKLMNOPQRS");
    EXPECT_STREQ(Editor_Pools.Stadionname[7], "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
    const Welt_Datei w = Datei(Lies(Welt()));
    EXPECT_EQ(Get_Datei_Name(w, POOL_VEREIN, w.vereinsname_offset[5]), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(Get_Datei_Name(w, POOL_VEREIN, w.vereinsname_offset[6]), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(Get_Datei_Name(w, POOL_STADION, w.stadionname_offset[7]), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
    EXPECT_NE(Protokoll_Text().find("KTEA:ABCDEFGHIJKLMNOPQRS"), std::string::npos);
}

TEST_F(Editor_Test, ADamagedFileLeavesTheCopyAsItWas)
{
    ASSERT_EQ(Load_Editor_Daten(), Editor_Lesen::OK);
    // The marked name differs from what the file holds, so a load that copied even part of a
    // damaged file before refusing it would overwrite the mark and be noticed.
    std::strcpy(Editor_Pools.Vereinsname[0], "Unberuehrt");
    const uint16_t kader = Editor_Pools.Kader[0];

    Welt_Datei w = Datei(original);
    std::vector<std::vector<uint8_t>> faelle;
    faelle.push_back(std::vector<uint8_t>(original.begin(), original.begin() + 3));      // shorter than the magic
    // Together with the case one byte too long further down, this holds the reader to the exact
    // length: neither a missing nor a spare byte is let pass.
    faelle.push_back(std::vector<uint8_t>(original.begin(), original.end() - 1));        // one byte short
    faelle.push_back(std::vector<uint8_t>(original.begin(), original.begin() + 20000));  // cut in the middle
    faelle.push_back(Write_Welt_Datei(w, WB_KAPAZITAET));                                // ends after the speech numbers
    std::vector<uint8_t> laenger = original;
    laenger.push_back(0);
    faelle.push_back(laenger);
    std::vector<uint8_t> kennung = original;
    kennung[0] = 'X';
    faelle.push_back(kennung);
    Welt_Datei kurz_pool = w;
    // Ten zero bytes are ten empty names. The pool's size field agrees with its content, so the
    // lengths add up and only counting the names against the referees can find the fault.
    kurz_pool.pool[POOL_SCHIRI].assign(10, 0);  // fewer names than referees
    faelle.push_back(Write_Welt_Datei(kurz_pool));
    Welt_Datei kader_kaputt = w;
    // The number lies past the 2,574 players, so taken as an index it would reach beyond the
    // player tables.
    kader_kaputt.kader[0] = 3000;  // no such player
    faelle.push_back(Write_Welt_Datei(kader_kaputt));
    std::vector<uint8_t> negativ = original;
    // Byte 5 is the high byte of the little-endian size in bytes 4 and 5. With 0x80 there the size
    // is at least 32,768, which a signed 16-bit number reads as negative.
    negativ[5] = 0x80;  // a club pool "larger" than a 16-bit signed size
    faelle.push_back(negativ);

    for (size_t i = 0; i < faelle.size(); i++) {
        EXPECT_EQ(Load_Editor_Daten(faelle[i]), Editor_Lesen::DEFEKT) << "case " << i;
        EXPECT_STREQ(Editor_Pools.Vereinsname[0], "Unberuehrt") << "case " << i;
        EXPECT_EQ(Editor_Pools.Kader[0], kader) << "case " << i;
    }
    // A file that is not there is told apart from a damaged one: FEHLT, not DEFEKT.
    fs::remove(Welt());
    EXPECT_EQ(Load_Editor_Daten(), Editor_Lesen::FEHLT);
}

TEST_F(Editor_Test, ASaveThatCannotBeMadeKeepsTheOldFile)
{
    ASSERT_EQ(Load_Editor_Daten(), Editor_Lesen::OK);
    // 2,574 names of 19 characters outgrow the pool's size field
    for (int p = 0; p < SPIELER_ANZAHL; p++) std::strcpy(Editor_Pools.Spielername[p], "SSSSSSSSSSSSSSSSSSS");
    // With their NULs the names take 2,574 times 20, that is 51,480 bytes, more than the 32,767 a
    // signed 16-bit size can hold. The save must report 0 before it touches the world file, and
    // leave no temporary file.
    EXPECT_EQ(Save_Editor_Daten(), 0);
    EXPECT_TRUE(Lies(Welt()) == original);
    EXPECT_FALSE(fs::exists(Pfad("daten/w5d.tmp")));
    Free_Editor_Daten();
    EXPECT_EQ(Save_Editor_Daten(), 0) << "no copy";
    EXPECT_TRUE(Lies(Welt()) == original);
}

// A save killed after any of its steps on the disk leaves the old file or the
// new one, whole; the temporary file it may leave is gone after the next start.
TEST_F(Editor_Test, AKilledSaveLeavesTheOldOrTheNewFileAndNoTemporaryFile)
{
    ASSERT_EQ(Load_Editor_Daten(), Editor_Lesen::OK);
    std::strcpy(Editor_Pools.Vereinsname[3], "Neuer Name");
    std::vector<uint8_t> neu;
    // The bytes a finished save must produce are taken beforehand, so each round below can compare
    // the whole file and tell a new one from a half-written one.
    ASSERT_TRUE(Editor_Datei_Bytes(&neu));
    ASSERT_FALSE(neu == original);
    int reste = 0;
    bool neu_gesehen = false;
    // Each round lets the save get one disk step further before it is stopped, beginning with
    // none, until a round runs through without a stop. That round must report 1 and ends the loop;
    // the limit of 100 keeps a stop that never ceases from looping for ever.
    for (int n = 0;; n++) {
        ASSERT_LT(n, 100);
        SCOPED_TRACE(n);
        // The round before may already have put the new file in place, so each one starts again
        // from the old.
        Schreibe(Welt(), original);
        Dos_Stopp_Nach(n);
        const int ergebnis = Save_Editor_Daten();
        // Whether the stop struck is asked before the stop is lifted, and it is lifted before the
        // clean-up, which has to work on the disk like a normal start.
        const bool gestoppt = Dos_Gestoppt();
        Dos_Stopp_Nach(-1);
        reste += fs::exists(Pfad("daten/w5d.tmp")) ? 1 : 0;
        Editor_Reste_Entfernen();  // the next start
        EXPECT_FALSE(fs::exists(Pfad("daten/w5d.tmp")));
        const std::vector<uint8_t> jetzt = Lies(Welt());
        EXPECT_TRUE(jetzt == original || jetzt == neu);
        neu_gesehen = neu_gesehen || jetzt == neu;
        if (!gestoppt) {
            EXPECT_EQ(ergebnis, 1);
            break;
        }
    }
    EXPECT_TRUE(neu_gesehen);
    EXPECT_GT(reste, 0) << "some kills leave the temporary file";
    // the start leaves the world file itself alone
    Editor_Reste_Entfernen();
    EXPECT_TRUE(Lies(Welt()) == neu);
}

TEST_F(Editor_Test, ExchangingTwoClubsMovesTheirData)
{
    ASSERT_EQ(Load_Editor_Daten(), Editor_Lesen::OK);
    Editor_Pools_Satz& e = Editor_Pools;
    struct Stand {
        std::vector<uint16_t> kader;
        std::string name, stadion, kurz;
        uint32_t kapazitaet;
        uint16_t x, y, sprache, wappen;
        uint8_t typ, farbe;
    };
    auto stand = [&](int c) {
        Stand s;
        // Club c owns the places from KADER_DEUTSCH * c up to, but not including, KADER_DEUTSCH *
        // (c + 1). The values are copied, so a Stand taken before the exchange stays as it was.
        s.kader.assign(e.Kader + KADER_DEUTSCH * c, e.Kader + KADER_DEUTSCH * (c + 1));
        s.name = e.Vereinsname[c];
        s.stadion = e.Stadionname[c];
        s.kurz = e.Kurzname[c];
        s.kapazitaet = e.Stadion_Kapazitaet[c];
        s.x = e.Heimat_X[c];
        s.y = e.Heimat_Y[c];
        s.sprache = e.Sprachnummer_Verein[c];
        s.wappen = e.Wappen[c];
        s.typ = e.Stadion_Typ[c];
        s.farbe = e.Trikotfarbe[c];
        return s;
    };
    auto gleich = [](const Stand& a, const Stand& b) {
        return a.kader == b.kader && a.name == b.name && a.stadion == b.stadion && a.kurz == b.kurz &&
               a.kapazitaet == b.kapazitaet && a.x == b.x && a.y == b.y && a.sprache == b.sprache &&
               a.wappen == b.wappen && a.typ == b.typ && a.farbe == b.farbe;
    };
    const Stand drei = stand(3), vierzig = stand(40);
    // Were the two clubs alike, an exchange that did nothing would pass the checks below.
    ASSERT_FALSE(gleich(drei, vierzig));
    // Word A is indexed by player, not by place. After the exchange the same player stands in club
    // 40's first place, and looking him up there must give the same word. The place has to hold a
    // player, as its number is used as the index without a check.
    const uint32_t wort = e.Wort_A[e.Kader[KADER_DEUTSCH * 3]];
    Swap_Editor_Eintraege(3, 40);
    EXPECT_TRUE(gleich(stand(3), vierzig));
    EXPECT_TRUE(gleich(stand(40), drei));
    EXPECT_EQ(e.Wort_A[e.Kader[KADER_DEUTSCH * 40]], wort) << "the players' own data move with the squad";
}

TEST(Editor_Aenderungen, TheListsStopAt255Entries)
{
    Editor_Aenderungen_Leeren();
    // Numbers 0 to 254 fill the list and 255 to 299 are turned away. The entry at index 255 stays
    // -1, so the list always has an end mark. The lists are global and this test has no fixture,
    // hence the clearing before and after.
    for (int i = 0; i < 300; i++) Editor_Aenderung_Merken(Geaenderte_Bilder, i);
    EXPECT_EQ(Geaenderte_Bilder[254], 254);
    EXPECT_EQ(Geaenderte_Bilder[255], -1);
    EXPECT_FALSE(Editor_Aenderung_Merken(Geaenderte_Bilder, 999));
    EXPECT_TRUE(Editor_Aenderung_Merken(Geaenderte_Bilder, 3)) << "a number already listed";
    Editor_Aenderungen_Leeren();
}

// Leaving the tab: two replaced photos and one replaced crest, then the answer.
class Editor_Verlassen : public Editor_Test {
protected:
    // Builds by hand the state of an open editor with unsaved changes, without the screen that
    // Init_Editor would draw on. Both offen and the tab OPT_EDITOR are set because leaving asks
    // its question only from the editor's own tab.
    void Aendern()
    {
        ASSERT_EQ(Load_Editor_Daten(), Editor_Lesen::OK);
        Editor_Zustand.offen = 1;
        Optionen_Seite = OPT_EDITOR;
        Editor_Aenderungen_Leeren();
        photo5 = Lies(Pfad("spbilder/0005.pcx"));
        photo6 = Lies(Pfad("spbilder/0006.pcx"));
        cache = Lies(Pfad("wappen/wappen.img"));
        for (int p : {5, 6}) {
            // The backup has to come before the photo is overwritten, since it keeps the photo as
            // it is at this moment; the number is then listed so that leaving knows which photos
            // to put back.
            ASSERT_EQ(Backup_Bild(p), 1);
            ASSERT_TRUE(Editor_Aenderung_Merken(Geaenderte_Bilder, p));
        }
        // The two photos change places: each stays a real picture, and a mix-up in putting them
        // back would show.
        Schreibe(Pfad("spbilder/0005.pcx"), photo6);
        Schreibe(Pfad("spbilder/0006.pcx"), photo5);
        Bild* b = Alloc_Bild(80, 80, 24);
        // The row length is taken from the picture and not reckoned as 80 times 3, so that any
        // padding at the end of a row is filled as well.
        std::memset(b->Map->Pixel, 0x55, static_cast<size_t>(b->Map->Zeilen_Bytes) * 80);
        Schreibe(Pfad("tmp/neu.pcx"), Pcx_Datei(b));
        Free_Bild(b);
        ASSERT_EQ(WappenTausch("C:\\ELFM\\TMP\\NEU.PCX", 4), 1);
        ASSERT_TRUE(Editor_Aenderung_Merken(Geaenderte_Wappen, 4));
        // Makes sure the crest exchange did change "wappen.img"; otherwise finding the old bytes
        // there after a "no" would prove nothing.
        ASSERT_FALSE(Lies(Pfad("wappen/wappen.img")) == cache);
        Editor_Pools.Wappen[4] = 4;
        std::strcpy(Editor_Pools.Vereinsname[0], "Neuer Name");
    }
    std::vector<uint8_t> photo5, photo6, cache;
};

TEST_F(Editor_Verlassen, NoPutsPhotosAndCrestBack)
{
    ASSERT_NO_FATAL_FAILURE(Aendern());
    Requester_Antworten({0});
    DeInit_Editor();
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    // The question is looked for without its first letter, an umlaut, so the check does not hang
    // on how that letter is encoded.
    EXPECT_NE(Requester_Aufrufe()[0].text.find("nderungen speichern?"), std::string::npos);
    EXPECT_TRUE(Lies(Pfad("spbilder/0005.pcx")) == photo5);
    EXPECT_TRUE(Lies(Pfad("spbilder/0006.pcx")) == photo6);
    EXPECT_FALSE(fs::exists(Pfad("spbilder/0005.sav")));
    EXPECT_FALSE(fs::exists(Pfad("spbilder/0006.sav")));
    EXPECT_TRUE(Lies(Pfad("wappen/wappen.img")) == cache);
    EXPECT_TRUE(Lies(Welt()) == original);
    // The copy is gone after leaving, and with it the reason to ask, so leaving a second time
    // stays silent.
    EXPECT_FALSE(Editor_Daten_Da());
    DeInit_Editor();
    EXPECT_EQ(Requester_Aufrufe().size(), 1u) << "asked once";
}

TEST_F(Editor_Verlassen, YesKeepsTheChangesAndWritesTheFile)
{
    ASSERT_NO_FATAL_FAILURE(Aendern());
    Requester_Antworten({1});
    DeInit_Editor();
    EXPECT_TRUE(Lies(Pfad("spbilder/0005.pcx")) == photo6);
    // A "yes" lets the backups lie, still holding the old photos. Such leftovers are why
    // Backup_Bild must replace a stale ".sav" on a later visit.
    EXPECT_TRUE(fs::exists(Pfad("spbilder/0005.sav")));
    EXPECT_TRUE(Lies(Pfad("spbilder/0005.sav")) == photo5);
    EXPECT_TRUE(fs::exists(Pfad("spbilder/0006.sav")));
    EXPECT_FALSE(Lies(Pfad("wappen/wappen.img")) == cache);
    const Welt_Datei w = Datei(Lies(Welt()));
    EXPECT_EQ(Get_Datei_Name(w, POOL_VEREIN, w.vereinsname_offset[0]), "Neuer Name");
}

TEST_F(Editor_Verlassen, LeavingFromAnotherTabAsksNothing)
{
    ASSERT_NO_FATAL_FAILURE(Aendern());
    // With another tab current, leaving frees the copy without a question and without saving: the
    // new club name is dropped.
    Optionen_Seite = OPT_SAVELOAD;
    DeInit_Editor();
    EXPECT_TRUE(Requester_Aufrufe().empty());
    EXPECT_TRUE(Lies(Welt()) == original);
    EXPECT_FALSE(Editor_Daten_Da());
}

}  // namespace

namespace {

// The bytes of the running game's world that the world file fills.
std::vector<uint8_t> Welt_Abzug()
{
    // Copies the raw bytes of the tables one after the other, so two dumps are equal only if every
    // table is. The factors 2 and 4 are the element sizes in bytes, and the two name pools go in
    // with their current sizes, so a pool that grew or shrank shows too.
    std::vector<uint8_t> b;
    auto dazu = [&b](const void* p, size_t n) {
        const uint8_t* q = static_cast<const uint8_t*>(p);
        b.insert(b.end(), q, q + n);
    };
    dazu(Kader_Tabelle, 2 * KADER_TABELLE_GROESSE);
    for (const uint32_t* w : {Spieler_Wort_A, Spieler_Wort_B, Spieler_Wort_C}) dazu(w, 4 * SPIELER_ANZAHL);
    dazu(Spieler_Laenderspiele, SPIELER_ANZAHL);
    dazu(Spieler_Sprachnummer, 2 * SPIELER_ANZAHL);
    dazu(Wappen_Nummer, 2 * VEREINE_ANZAHL);
    dazu(Vereins_Sprachnummer, 2 * VEREINE_ANZAHL);
    dazu(Stadion_Kapazitaet, 4 * STADION_VEREINE);
    dazu(Trikotfarbe, sizeof Trikotfarbe);
    dazu(Vereins_Klasse, sizeof Vereins_Klasse);
    dazu(Vereinsname_Pool, static_cast<size_t>(Vereinsname_Pool_Groesse));
    dazu(Spielername_Pool, static_cast<size_t>(Spielername_Pool_Groesse));
    return b;
}

TEST_F(Editor_Test, ATruncatedFileOpensNoEditor)
{
    ASSERT_EQ(Load_Weltdatenbank(original), Welt_Status::OK);
    const std::vector<uint8_t> welt = Welt_Abzug();
    ASSERT_GT(Vereinsname_Pool_Groesse, 0);
    // SetUp has already made a copy; it is freed so that Editor_Daten_Da below answers for
    // Init_Editor alone.
    Free_Editor_Daten();
    Schreibe(Welt(), std::vector<uint8_t>(original.begin(), original.begin() + 30000));
    Init_Editor(nullptr, Optionen_FButtons);
    EXPECT_FALSE(Editor_Daten_Da());
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, "FALSCHES ODAK-DATENFILE!!");
    // Running and leaving an editor that did not open must do nothing: no second message, no
    // question, and the short file stays at its 30,000 bytes.
    Handle_Editor();
    DeInit_Editor();
    EXPECT_EQ(Requester_Aufrufe().size(), 1u) << "nothing to save";
    EXPECT_EQ(Lies(Welt()).size(), 30000u);
    EXPECT_TRUE(Welt_Abzug() == welt) << "the running game's world is untouched";
}

}  // namespace

// ---- The frame on a screen, driven by scripted clicks -------------------------------

namespace {


TEST_F(Editor_Rahmen, PageButtonsSwitchPagesAndSearchReturnsToAllgemein)
{
    Init_Editor(Arbeits_Bild, Optionen_FButtons);
    ASSERT_TRUE(Editor_Daten_Da());
    EXPECT_EQ(Optionen_Seite, OPT_EDITOR);
    EXPECT_EQ(Editor_Seite(), EDITOR_ALLGEMEIN);
    struct Fall {
        int knopf, seite;
    } const faelle[] = {
        {EDITOR_VEREIN, EDITOR_VEREIN},   {EDITOR_VEREIN, EDITOR_VEREIN},         {EDITOR_SCHIRIS, EDITOR_SCHIRIS},
        {EDITOR_ZUSATZSPIELER, EDITOR_ZUSATZSPIELER}, {EDITOR_ZUSATZTEAMS, EDITOR_ZUSATZTEAMS},
    };
    // "Verein" stands in the list twice, so its second click falls on the page already shown,
    // which must stay open with its button still the one chosen.
    for (const Fall& f : faelle) {
        const TextButton& b = Editor_Seiten_Knoepfe[f.knopf];
        Klick(b.X + TEXTBUTTON_BR / 2, b.Y + TEXTBUTTON_HO / 2);
        EXPECT_EQ(Editor_Seite(), f.seite) << "button " << f.knopf;
        int gewaehlt = 0;
        for (const TextButton& k : Editor_Seiten_Knoepfe) gewaehlt += k.Gewaehlt;
        EXPECT_EQ(gewaehlt, 1);
        if (f.seite == EDITOR_ZUSATZSPIELER) {
            EXPECT_EQ(Editor_Zustand.scroll_rechts, 22);
        }
    }
    Requester_Antworten({0});
    DeInit_Editor();
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_TRUE(Lies(fs::path(dir.pfad()) / "daten" / "w5d.man") == original);
    Leave_Optionen_Seite();
    EXPECT_EQ(Requester_Aufrufe().size(), 1u) << "nothing is asked or freed twice";
}

TEST_F(Editor_Rahmen, SubPagesSetTheSliderRange)
{
    Init_Editor(Arbeits_Bild, Optionen_FButtons);
    const TextButton& z = Editor_Seiten_Knoepfe[EDITOR_ZUSATZTEAMS];
    Klick(z.X + 30, z.Y + 8);
    ASSERT_EQ(Editor_Seite(), EDITOR_ZUSATZTEAMS);
    // Indexed by the number of the sub-page, not by the order in which the loop visits them.
    const int maxima[EDITOR_UNTERSEITEN] = {12, 171, 44};
    for (int u : {EDITOR_EUROPA, EDITOR_WM, EDITOR_DEUTSCHLAND}) {
        const TextButton& b = Editor_Unterseiten_Knoepfe[u];
        Klick(b.X + 30, b.Y + 8);
        EXPECT_EQ(Editor_Zustand.unterseite, u);
        EXPECT_EQ(Editor_Regler[REGLER_ZUSATZTEAMS].Max_Y, maxima[u]);
        // The position goes back to the top with each sub-page: one kept from the list that
        // scrolls to 171 would lie far past the end of the one that stops at 12.
        EXPECT_EQ(Editor_Zustand.scroll_rechts, 0);
    }
    Optionen_Seite = OPT_SAVELOAD;  // left through another tab's set-up: no question
    DeInit_Editor();
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

}  // namespace

// ---- Photos taken in from outside --------------------------------------------------

namespace {

TEST_F(Editor_Test, APhotoIsTakenOnlyAsASoundPcxPicture)
{
    const std::vector<uint8_t> alt = Lies(Pfad("spbilder/0005.pcx"));
    Bild* b = Alloc_Bild(50, 54, 24);
    std::memset(b->Map->Pixel, 0x33, static_cast<size_t>(b->Map->Zeilen_Bytes) * 54);
    const std::vector<uint8_t> gut = Pcx_Datei(b);
    Free_Bild(b);
    std::vector<uint8_t> zu_breit = gut;
    // Bytes 8 and 9 of a PCX header are the right edge, low byte first: 3 * 256 + 231 = 999. The
    // picture data behind it still belongs to rows of 50 pixels.
    zu_breit[8] = 0xE7, zu_breit[9] = 0x03;  // x end 999
    // The first case lacks the 0x0A with which a PCX file begins; the one of two megabytes and a
    // byte has it throughout, so it does not fail on that mark. The sound picture comes last
    // because it replaces the photo that the refused cases are compared with.
    struct Fall {
        const char* name;
        std::vector<uint8_t> bytes;
        bool genommen;
    } const faelle[] = {
        {"kein PCX", std::vector<uint8_t>(300, 0x41), false},
        {"abgeschnitten", std::vector<uint8_t>(gut.begin(), gut.begin() + 100), false},
        {"zu breit", zu_breit, false},
        {"zu gross", std::vector<uint8_t>(2 * 1024 * 1024 + 1, 0x0A), false},
        {"gut", gut, true},
    };
    for (const Fall& f : faelle) {
        // Clears the messages of the case before, so that exactly one message can be demanded of
        // each refusal.
        Requester_Reset();
        Schreibe(Pfad("tmp/wahl.pcx"), f.bytes);
        EXPECT_EQ(Import_Bild("C:\\ELFM\\TMP\\WAHL.PCX", 5), f.genommen ? 1 : 0) << f.name;
        EXPECT_FALSE(fs::exists(Pfad("spbilder/edbild.tmp"))) << f.name;
        if (f.genommen) {
            EXPECT_TRUE(Requester_Aufrufe().empty());
            EXPECT_FALSE(Lies(Pfad("spbilder/0005.pcx")) == alt);
            Bild* neu = Load_PCX("C:\\ELFM\\SPBILDER\\0005.PCX", nullptr);
            ASSERT_NE(neu, nullptr);
            EXPECT_EQ(neu->Map->Br, 50);
            Free_Bild(neu);
        } else {
            ASSERT_EQ(Requester_Aufrufe().size(), 1u) << f.name;
            EXPECT_NE(Requester_Aufrufe()[0].text.find("PCX"), std::string::npos);
            EXPECT_TRUE(Lies(Pfad("spbilder/0005.pcx")) == alt) << f.name;
        }
    }
    EXPECT_EQ(Import_Bild(nullptr, 5), 0);
    // "wahl.pcx" still holds the sound picture of the last case, so it is the number that is
    // refused: photo names have four digits and end at 9999.
    EXPECT_EQ(Import_Bild("C:\\ELFM\\TMP\\WAHL.PCX", 10000), 0);
}

// A reserve player without a photo gets one, and a stale backup from an
// earlier visit lies beside it; a "no" at the exit leaves no photo behind.
TEST_F(Editor_Verlassen, NoTakesAnImportedPhotoOfAPlayerWithoutOneAway)
{
    ASSERT_EQ(Load_Editor_Daten(), Editor_Lesen::OK);
    Editor_Zustand.offen = 1;
    Optionen_Seite = OPT_EDITOR;
    const int spieler = ERSTER_RESERVE_SPIELER + 3;
    char name[16];
    std::snprintf(name, sizeof name, "%04d", spieler);
    const fs::path pcx = Pfad(std::string("spbilder/") + name + ".pcx"), sav = Pfad(std::string("spbilder/") + name + ".sav");
    ASSERT_FALSE(fs::exists(pcx));
    Schreibe(sav, std::vector<uint8_t>(200, 0x0A));  // left from an earlier "yes"
    // The 0 says there was no photo to keep. The stale ".sav" must go all the same, or a "no"
    // would put it back as this player's photo.
    EXPECT_EQ(Backup_Bild(spieler), 0);
    EXPECT_FALSE(fs::exists(sav)) << "a stale backup must not come back";
    // Listed although no backup exists: a listed number without a ".sav" is what lets the exit
    // delete the imported photo instead of restoring one.
    ASSERT_TRUE(Editor_Aenderung_Merken(Geaenderte_Bilder, spieler));
    fs::copy_file(Pfad("spbilder/0006.pcx"), Pfad("tmp/neu.pcx"));
    ASSERT_EQ(Import_Bild("C:\\ELFM\\TMP\\NEU.PCX", spieler), 1);
    ASSERT_TRUE(fs::exists(pcx));

    const std::vector<uint8_t> foto5 = Lies(Pfad("spbilder/0005.pcx"));
    Schreibe(Pfad("spbilder/0005.sav"), std::vector<uint8_t>(200, 0x0A));
    ASSERT_EQ(Backup_Bild(5), 1);
    EXPECT_TRUE(Lies(Pfad("spbilder/0005.sav")) == foto5) << "the backup is the photo of now";
    ASSERT_TRUE(Editor_Aenderung_Merken(Geaenderte_Bilder, 5));
    ASSERT_EQ(Import_Bild("C:\\ELFM\\TMP\\NEU.PCX", 5), 1);

    Requester_Antworten({0});
    DeInit_Editor();
    // Both ways back in one exit: the player who had no photo has none again, and player 5 gets
    // his own back, not the 200 stale bytes. No backup is left for either.
    EXPECT_FALSE(fs::exists(pcx));
    EXPECT_FALSE(fs::exists(sav));
    EXPECT_TRUE(Lies(Pfad("spbilder/0005.pcx")) == foto5);
    EXPECT_FALSE(fs::exists(Pfad("spbilder/0005.sav")));
}

}  // namespace
