/*
 * Checks that a store which keeps what it made from a file notices when that file changes on disk.
 * Dateiaenderungen_Pruefen runs the table of changes on a file written straight to the host and,
 * when spiel_schreibt is set, again on one the game writes. Each round reads the old content,
 * shows that it is kept, applies the change and reads again. The rounds share the DOS layer's file
 * clock offset and one host file, so each puts the offset back to 0 and deletes the file.
 */
#include "support/datei_aenderungen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/dos/dos.h"

namespace fs = std::filesystem;

namespace {
// Well beyond the step of any file system's clock.
constexpr int64_t SPAETER_NS = int64_t(10) * 1000000000;
}  // namespace

Alte_Dateien::Alte_Dateien() { Dos_Datei_Uhr_Vor(SPAETER_NS); }

Alte_Dateien::~Alte_Dateien() { Dos_Datei_Uhr_Vor(0); }

Lese_Sperre::Lese_Sperre(const std::string& pfad) : f_(Dos_sopen(pfad.c_str(), "rb", DOS_SH_DENYRW))
{
    EXPECT_NE(f_, nullptr) << pfad;
}

Lese_Sperre::~Lese_Sperre()
{
    if (f_) std::fclose(f_);
}

namespace {

void Schreiben(const std::string& host, const std::string& inhalt)
{
    // The temporary stream closes at the end of this statement, so the content is written before
    // the caller renames the file or sets its times.
    std::ofstream(host, std::ios::binary | std::ios::trunc) << inhalt;
}

// Two days back: other times for certain, however coarse the file system's
// clock.
void Aelter_Machen(const std::string& host)
{
    fs::last_write_time(host, fs::file_time_type::clock::now() - std::chrono::hours(48));
}

struct Aenderung {
    const char* was;
    bool da;  // the file is there afterwards
    // `weg` is called while the file is gone for a moment
    void (*aendern)(const std::string& host, const std::string& neu, const std::function<void()>& weg);
};

const Aenderung AENDERUNGEN[] = {
    {"replaced by a file of the same length (written beside it and renamed over it)", true,
     [](const std::string& host, const std::string& neu, const std::function<void()>&) {
         Schreiben(host + ".neu", neu);
         fs::rename(host + ".neu", host);
     }},
    {"rewritten in place from a backup with older times", true,
     [](const std::string& host, const std::string& neu, const std::function<void()>&) {
         // Writing stamps the present time, so the ageing has to come second; a store that only
         // looks for a newer time would miss this change.
         Schreiben(host, neu);
         Aelter_Machen(host);
     }},
    {"removed", false, [](const std::string& host, const std::string&, const std::function<void()>&) { fs::remove(host); }},
    {"removed and made again from a backup", true,
     [](const std::string& host, const std::string& neu, const std::function<void()>& weg) {
         fs::remove(host);
         weg();
         Schreiben(host, neu);
         Aelter_Machen(host);
     }},
};

// What a use of the store gives while the file cannot be read: what it kept,
// or `ohne` when it reads the file.
std::string Ohne_Datei(const Gehaltene_Datei& d)
{
    // With a counter, one use is enough: an unchanged count means the result was kept, otherwise
    // `ohne` stands in for it, just as the locked file below would give.
    if (d.lesungen) {
        const int vorher = d.lesungen();
        const std::string r = d.lesen();
        return d.lesungen() == vorher ? r : d.ohne;
    }
    const Lese_Sperre sperre(d.pfad);
    return d.lesen();
}

void Aenderungen(const Gehaltene_Datei& d, const std::string& host, bool vom_spiel)
{
    for (const Aenderung& a : AENDERUNGEN) {
        SCOPED_TRACE(std::string(a.was) + (vom_spiel ? ", the file written by the game" : ", the file found there"));
        if (vom_spiel) {
            // The clock is not moved on here, so the game's own file must be kept without any
            // wait.
            d.spiel_schreibt();
        } else {
            Schreiben(host, d.alt);
            // written well before its first reading
            Dos_Datei_Uhr_Vor(SPAETER_NS);
        }
        EXPECT_EQ(d.lesen(), d.von_alt);
        EXPECT_EQ(Ohne_Datei(d), d.von_alt) << "kept";
        a.aendern(host, d.neu, [&] { EXPECT_EQ(d.lesen(), d.ohne) << "while it is gone"; });
        // The second use also checks what the store kept from the first one after the change.
        for (int mal = 0; mal < 2; mal++) EXPECT_EQ(d.lesen(), a.da ? d.von_neu : d.ohne) << "use " << mal;
        Dos_Datei_Uhr_Vor(0);
        // After "removed" the file is already gone; fs::remove then just returns false.
        fs::remove(host);
    }
}

}  // namespace

void Dateiaenderungen_Pruefen(const Gehaltene_Datei& d)
{
    ASSERT_EQ(d.alt.size(), d.neu.size()) << "the changes keep the file's length";
    ASSERT_NE(d.von_alt, d.ohne);
    ASSERT_NE(d.von_alt, d.von_neu);
    std::string host;
    ASSERT_TRUE(Dos_Host_Pfad(d.pfad.c_str(), host)) << d.pfad;
    Aenderungen(d, host, false);
    if (d.spiel_schreibt) Aenderungen(d, host, true);

    SCOPED_TRACE("changed just before its reading");
    Schreiben(host, d.alt);
    // Ten seconds back, the file just written looks newer than the clock.
    Dos_Datei_Uhr_Vor(-SPAETER_NS);
    EXPECT_EQ(d.lesen(), d.von_alt);
    EXPECT_EQ(Ohne_Datei(d), d.ohne) << "read anew: a write within the file system's step could keep its times";
    Dos_Datei_Uhr_Vor(SPAETER_NS);
    EXPECT_EQ(d.lesen(), d.von_alt);
    EXPECT_EQ(Ohne_Datei(d), d.von_alt) << "kept once it has stood for the step";
    Dos_Datei_Uhr_Vor(0);
    fs::remove(host);
}
