/*
 * Checks a store of file contents that hands out a whole file or its first bytes and keeps what it
 * read for the next request. The fixture puts a temporary directory behind C:\ELFM and turns each
 * answer into a string, with "-" for nothing. To tell a kept copy from a fresh read, the tests
 * hold a Lese_Sperre on the path: while it lives a new read gives nothing, so contents that still
 * come back were kept.
 */
#include "system/datei_vorrat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "platform/dos/dos.h"
#include "support/datei_aenderungen.h"
#include "support/verzeichnis.h"

namespace {

constexpr const char* PFAD = "C:\\ELFM\\DATEN\\LISTE.DAT";

class Datei_Vorrat_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        // The placeholder file brings daten into being, so that Spiel_Schreibt can create its file
        // there.
        dir.schreibe("daten/.keep", "");
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
    }
    void TearDown() override { Alles_Zuruecksetzen(); }

    // The first `n` bytes the store hands out, "-" for none.
    std::string Teil(const char* pfad, size_t n)
    {
        // One byte more than asked for, filled with '#', shows a write past n; it also keeps the
        // buffer non-empty when n is 0.
        std::vector<uint8_t> puffer(n + 1, '#');
        const long gelesen = vorrat.Lesen(pfad, puffer.data(), n);
        if (gelesen < 0) return "-";
        EXPECT_EQ(puffer[n], '#') << "nothing beyond the bytes asked for";
        return std::string(puffer.begin(), puffer.begin() + gelesen);
    }
    std::string Ganz(const char* pfad)
    {
        const std::vector<uint8_t>* d = vorrat.Lesen(pfad);
        return d ? std::string(d->begin(), d->end()) : "-";
    }
    // The game's own write of the whole file.
    void Spiel_Schreibt(const char* pfad, const std::string& inhalt)
    {
        FILE* f = Dos_fopen(pfad, "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(inhalt.data(), 1, inhalt.size(), f);
        std::fclose(f);
        // Told only after fclose, when the full contents are in the file; for a path without a
        // file nothing is kept.
        vorrat.Geschrieben(pfad, inhalt.data(), inhalt.size());
    }

    Temp_Verzeichnis dir;
    Datei_Vorrat vorrat{4, false};
};

TEST_F(Datei_Vorrat_Test, AKeptFileIsReadAnewOnceItChanged)
{
    {
        SCOPED_TRACE("the first bytes");
        // The first four bytes of "alte Liste" are "alte" and those of "neue Liste" are "neue".
        Dateiaenderungen_Pruefen({PFAD, "alte Liste", "neue Liste", "alte", "neue", "-", [this] { return Teil(PFAD, 4); }});
    }
    SCOPED_TRACE("the whole file");
    Gehaltene_Datei d{PFAD, "alte Liste", "neue Liste", "alte Liste", "neue Liste", "-", [this] { return Ganz(PFAD); }};
    d.spiel_schreibt = [this] { Spiel_Schreibt(PFAD, "alte Liste"); };
    Dateiaenderungen_Pruefen(d);
}

TEST_F(Datei_Vorrat_Test, AReadGivesAtMostTheBytesAskedFor)
{
    dir.schreibe("daten/liste.dat", "0123456789");
    // A file written just now would be read anew each time, so the files must count as old for the
    // store to keep them.
    const Alte_Dateien alte;
    EXPECT_EQ(Teil(PFAD, 4), "0123");
    EXPECT_EQ(Teil(PFAD, 20), "0123456789") << "a shorter file gives what it has";
    EXPECT_EQ(Teil(PFAD, 0), "");
    EXPECT_EQ(Ganz(PFAD), "0123456789");
    {
        const Lese_Sperre sperre(PFAD);
        EXPECT_EQ(Ganz(PFAD), "0123456789") << "kept";
        EXPECT_EQ(Teil(PFAD, 4), "-") << "another count is read anew";
    }
    EXPECT_EQ(Teil("C:\\ELFM\\DATEN\\FEHLT.DAT", 4), "-");
    EXPECT_EQ(Ganz("C:\\ELFM\\DATEN\\FEHLT.DAT"), "-");
    EXPECT_EQ(Teil(nullptr, 4), "-");
}

TEST_F(Datei_Vorrat_Test, TheGamesOwnWriteIsKeptUntilForgotten)
{
    // written just now: a file read so would be read anew, the game's own
    // write is kept at once
    Spiel_Schreibt(PFAD, "eigene");
    {
        const Lese_Sperre sperre(PFAD);
        EXPECT_EQ(Ganz(PFAD), "eigene");
    }
    vorrat.Vergessen(PFAD);
    {
        const Lese_Sperre sperre(PFAD);
        EXPECT_EQ(Ganz(PFAD), "-") << "forgotten";
    }
    Spiel_Schreibt(PFAD, "wieder");
    vorrat.Leeren();
    {
        const Lese_Sperre sperre(PFAD);
        EXPECT_EQ(Ganz(PFAD), "-") << "emptied";
    }
    // a write that left no file keeps nothing
    vorrat.Geschrieben("C:\\ELFM\\DATEN\\FEHLT.DAT", "x", 1);
    EXPECT_EQ(Ganz("C:\\ELFM\\DATEN\\FEHLT.DAT"), "-");
}

TEST_F(Datei_Vorrat_Test, AtMostItsCountOfFilesIsKept)
{
    const std::vector<std::string> namen = {"a", "b", "c", "d", "e"};
    for (const std::string& n : namen) dir.schreibe("daten/" + n + ".dat", n);
    const Alte_Dateien alte;
    auto pfad = [](const std::string& n) { return "C:\\ELFM\\DATEN\\" + n + ".DAT"; };
    for (const std::string& n : namen) EXPECT_EQ(Ganz(pfad(n).c_str()), n);
    // Five files were read into a store made for four. Under the lock only a kept file still gives
    // its name back; which one was dropped is left open.
    int gehalten = 0;
    for (const std::string& n : namen) {
        const Lese_Sperre sperre(pfad(n));
        gehalten += Ganz(pfad(n).c_str()) == n;
    }
    EXPECT_GE(gehalten, 1) << "the last one read";
    EXPECT_LE(gehalten, 4);
}

}  // namespace
