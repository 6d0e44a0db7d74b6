/*
 * Exercises the memory cache behind the picture and raw-file loaders: its keys, lookups, purging,
 * limits and its answer to changed or damaged files. Some tests register raw blocks directly,
 * others write files and read them back through Load_All, Read_Imag_Part or Load_Imag. The outcome
 * is then read from the entry list at Mem_Liste_Status.kopf and from the byte count in Mem_Log.
 * These are globals, as are Cache_Aus, Farbtiefe and Mem_Liste_Reg_Groesse, so cases that share a
 * test reset the list where an earlier entry would disturb them.
 */
#include "system/cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gfx/screen.h"
#include "match/spielzustand.h"
#include "support/bild_dateien.h"
#include "support/datei_aenderungen.h"
#include "system/bytes.h"
#include "system/speicher.h"
#include "tools/bild_schreiber.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Adds a way to fill the cache without files, so that a test can choose the size and use count of
// an entry itself.
class Cache_Test : public Bild_Dateien {
protected:
    // the picture files count as written long before they are read, as the
    // data set's are: the cache keeps them
    const Alte_Dateien alte_dateien;

    // A raw block of the given size registered under a name, with a use count.
    Mem_Liste_Eintrag* Block(const char* name, int32_t groesse, int32_t benutzt = 0)
    {
        void* p = Mem_Alloc(static_cast<uint32_t>(groesse));
        // Mem_Liste_Add has no size parameter. It learns the size through this global, which
        // therefore has to be set before the call.
        Mem_Liste_Reg_Groesse = groesse;
        Mem_Liste_Eintrag* e = Mem_Liste_Add(p, name, MEM_BLOCK);
        if (!e) {
            // A refused block still belongs to the caller. Without this free, the tests that
            // expect Mem_Log.Belegt to be 0 at their end would count it.
            Mem_Free(p);
            return nullptr;
        }
        e->benutzt = benutzt;
        return e;
    }
};

TEST_F(Cache_Test, KeyIsTheStemUpToEightCharacters)
{
    // The name is cut at its last dot and then at eight characters: "ab.c.all" keeps "ab.c", while
    // "abcdefghij.all" ends as "abcdefgh". The empty name gives an empty key.
    struct Fall {
        const char* name;
        const char* key;
    } faelle[] = {
        {"hghauptm.all", "hghauptm"}, {"abcdefghij.all", "abcdefgh"}, {"ab.c.all", "ab.c"},
        {"kurz", "kurz"},             {"a.b", "a"},                   {"", ""},
    };
    for (const Fall& f : faelle) {
        int32_t a, b;
        Make_Mem_Key(f.name, &a, &b);
        char k[9] = {};
        // The two key halves hold four characters each, low byte first. For "hghauptm", a is
        // "hgha" and b is "uptm"; the ninth, zeroed byte of k ends the string.
        Schreibe_U32(reinterpret_cast<uint8_t*>(k), static_cast<uint32_t>(a));
        Schreibe_U32(reinterpret_cast<uint8_t*>(k) + 4, static_cast<uint32_t>(b));
        EXPECT_STREQ(k, f.key) << f.name;
    }
    // Both the backslash and the drive colon end the directory part, so "D:y.pcx" loses its "D:"
    // although it has no backslash.
    EXPECT_STREQ(File_Part("C:\\ELFM\\grafik\\x.all"), "x.all");
    EXPECT_STREQ(File_Part("D:y.pcx"), "y.pcx");
}

TEST_F(Cache_Test, TwoLoadsGiveTwoPicturesAndTheCacheKeepsItsOwn)
{
    Bild* quelle = Muster_Bild(20, 10, 16);
    std::string pfad = Grafik("zwei.all", All_Datei(quelle, nullptr, nullptr, All_Form::GEPACKT));
    Bild* a = Load_All(pfad.c_str(), nullptr, 16, 1);
    ASSERT_NE(Mem_Liste_Status.kopf, nullptr);
    // the second load is the cache's: its entry counts the use
    Bild* b = Load_All(pfad.c_str(), nullptr, 16, 1);
    ASSERT_TRUE(a && b);
    // Each load hands out a picture of its own that the caller must free. If the cache gave out
    // its own object, Free_Bild(a) below would destroy what the third load is served from.
    EXPECT_NE(a, b);
    EXPECT_FALSE(Mem_Liste_Has(a));
    EXPECT_FALSE(Mem_Liste_Has(b));
    // Registering leaves the count at 0, and the one hit by the second load makes it 1.
    EXPECT_EQ(Mem_Liste_Status.kopf->benutzt, 1);
    Free_Bild(a);
    Bild* c = Load_All(pfad.c_str(), nullptr, 16, 1);
    EXPECT_TRUE(Gleiche_Pixel(b, quelle));
    EXPECT_TRUE(Gleiche_Pixel(c, quelle));
    Free_Bild(b);
    Free_Bild(c);
    Free_Bild(quelle);
}

TEST_F(Cache_Test, KeyHoldsDepthDirectoryAndKind)
{
    // The last argument makes the three pictures differ. With equal pixels, a hit on the wrong
    // entry would go unnoticed.
    Bild* q16 = Muster_Bild(8, 8, 16, 1);
    Bild* q15 = Muster_Bild(8, 8, 15, 2);
    Bild* t16 = Muster_Bild(8, 8, 16, 3);
    std::string g = Grafik("pic.all", All_Datei(q16, q15, nullptr, All_Form::ROH));
    dir.schreibe("tmp/pic.all", [&] {
        Bytes d = All_Datei(t16, nullptr, nullptr, All_Form::ROH);
        return std::string(d.begin(), d.end());
    }());
    std::string t = Make_Path("pic.all", DIR_TMP);
    // Each of the three path and depth pairs comes up twice, the second time after the others have
    // been loaded, so a key that mixed two of them up would return the wrong pixels.
    struct Fall {
        const std::string* pfad;
        int tiefe;
        const Bild* erwartet;
    } faelle[] = {{&g, 16, q16}, {&g, 15, q15}, {&t, 16, t16}, {&g, 16, q16}, {&t, 16, t16}, {&g, 15, q15}};
    for (const Fall& f : faelle) {
        Bild* b = Load_All(f.pfad->c_str(), nullptr, f.tiefe, 1);
        EXPECT_TRUE(Gleiche_Pixel(b, f.erwartet)) << *f.pfad << " " << f.tiefe;
        Free_Bild(b);
    }
    int eintraege = 0;
    for (Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next) eintraege++;
    // Six loads leave three entries: "pic" from the graphics directory at 16 and at 15 bits, and
    // "pic" from the temporary directory at 16.
    EXPECT_EQ(eintraege, 3);

    // a raw block where a picture is wanted is a miss
    dir.schreibe("tmp/roh.all", "roh");
    Mem_Liste_Reg_Groesse = 4;
    Mem_Liste_Eintrag* e = Mem_Liste_Add_File(Mem_Alloc(4), (Make_Path("", DIR_TMP) + std::string("roh.all")).c_str(), MEM_BLOCK);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Mem_Liste_Find(nullptr, (Make_Path("", DIR_TMP) + std::string("roh.all")).c_str(), 1, 1, 16), nullptr);
    Free_Bild(q16);
    Free_Bild(q15);
    Free_Bild(t16);
}

TEST_F(Cache_Test, SwitchedOffOrShortNamesCacheNothing)
{
    Bild* b = Muster_Bild(4, 4, 16);
    EXPECT_EQ(Mem_Liste_Add_File(b, "x.a", MEM_BILD), nullptr) << "3 characters";
    EXPECT_EQ(Mem_Liste_Find(nullptr, "x.a", 1, 1, 16), nullptr);
    // Four characters are the shortest name accepted here, and the file has to exist, though it
    // may be empty.
    dir.schreibe("xy.a", "");
    EXPECT_NE(Mem_Liste_Add_File(b, "xy.a", MEM_BILD), nullptr);
    EXPECT_EQ(Mem_Liste_Add_File(b, "xz.a", MEM_BILD), nullptr) << "no file";
    Mem_Liste_Reset();
    for (int aus : {2, 3, 1}) {
        Cache_Aus = aus;
        EXPECT_EQ(Mem_Liste_Add_File(b, "C:\\ELFM\\grafik\\name.all", MEM_BILD), nullptr) << aus;
        EXPECT_EQ(Mem_Liste_Find(nullptr, "C:\\ELFM\\grafik\\name.all", 1, 1, 16), nullptr) << aus;
    }
    EXPECT_EQ(Mem_Liste_Status.kopf, nullptr);
    // b was registered above and the list has been reset since, yet the test still frees it. A
    // picture entry must therefore not hold the caller's object itself.
    Free_Bild(b);
}

TEST_F(Cache_Test, PurgeTakesBigRarelyUsedOldEntriesFirst)
{
    struct Eintrag {
        const char* name;
        int32_t groesse, benutzt;
    };
    // A purge gives up at most one entry, found in passes whose size limit falls. In the fourth
    // case "mittel" (300 bytes, used once) leads until a lower limit admits "klein" (50 bytes,
    // never used), which then wins. In the third, "klein" with 9 uses cannot displace "gross" with
    // 7. An entry must be larger than the limit, so at limit 0 the 1-byte block qualifies and the
    // 0-byte block does not.
    struct Fall {
        const char* was;
        std::vector<Eintrag> eintraege;  // registered in this order (the last is the newest)
        int32_t anfrage;
        const char* opfer;  // null: nothing purged
    } faelle[] = {
        {"least used of the big ones", {{"a", 1000, 5}, {"b", 1000, 2}, {"c", 1000, 9}}, 400, "b"},
        {"equal use: the older", {{"alt", 1000, 3}, {"neu", 1000, 3}}, 400, "alt"},
        {"a big entry used less than the small ones", {{"klein", 50, 9}, {"gross", 2000, 7}}, 4000, "gross"},
        {"later passes keep the best count", {{"klein", 50, 0}, {"mittel", 300, 1}}, 4000, "klein"},
        {"a 3-byte request makes one pass with limit 0", {{"null", 0, 0}, {"eins", 1, 4}}, 3, "eins"},
        {"nothing larger than the last limit", {{"null", 0, 0}, {"winzig", 1, 0}}, 40, nullptr},
    };
    for (const Fall& f : faelle) {
        Mem_Liste_Reset();
        // The cases named "null" ask for 0 bytes and still need a non-null block, because the loop
        // below takes a null objekt as the sign of a purge.
        for (const Eintrag& e : f.eintraege) ASSERT_NE(Block(e.name, e.groesse, e.benutzt), nullptr) << f.was;
        EXPECT_EQ(Mem_Liste_Purge(f.anfrage), f.opfer ? 1 : 0) << f.was;
        for (Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next) {
            int32_t key[2];
            // No case registers an entry named "-", so where no victim is expected nothing matches
            // and all entries must still hold their objects.
            Make_Mem_Key(f.opfer ? f.opfer : "-", &key[0], &key[1]);
            bool opfer = e->key[0] == key[0] && e->key[1] == key[1];
            EXPECT_EQ(e->objekt == nullptr, opfer) << f.was;
        }
    }
    // a locked entry is passed by
    Mem_Liste_Reset();
    Mem_Liste_Eintrag* e = Block("gesperrt", 1000);
    e->gesperrt = 1;
    EXPECT_EQ(Mem_Liste_Purge(400), 0);
    e->gesperrt = 0;
    EXPECT_EQ(Mem_Liste_Purge(400), 1);
    EXPECT_EQ(e->objekt, nullptr);
    EXPECT_EQ(e->art, MEM_BLOCK) << "the entry keeps its slot";
}

TEST_F(Cache_Test, LimitFollowsRegistrationsAndPurges)
{
    EXPECT_EQ(Mem_Liste_Status.grenze, 1500000);
    for (int i = 0; i < 6; i++) Block(("n" + std::to_string(i)).c_str(), 10);
    // Six steps of 50,000 would lead from 1,500,000 to 1,200,000; the floor of 1,300,000 is
    // reached after the fourth.
    EXPECT_EQ(Mem_Liste_Status.grenze, 1300000) << "down by 50,000 each, not below the floor";
    EXPECT_EQ(Mem_Liste_Status.registriert, 6);
    EXPECT_EQ(Mem_Liste_Purge(4), 1);
    // The first purge after a registration raises the limit by 100,000, from 1,300,000 to
    // 1,400,000.
    EXPECT_EQ(Mem_Liste_Status.grenze, 1400000);
    EXPECT_EQ(Mem_Liste_Purge(4), 1);
    EXPECT_EQ(Mem_Liste_Status.grenze, 1400000) << "only the first purge after a registration";

    // too little free memory: nothing is registered
    Dos_Heap_Budget(static_cast<size_t>(Mem_Log.Belegt) + 1000000);
    // The budget leaves 1,000,000 bytes free, which is less than the limit of 1,400,000. The
    // allocation itself would fit, but the registration is refused and Block frees the memory
    // again.
    EXPECT_EQ(Block("voll", 10), nullptr);

    EXPECT_EQ(Mem_Liste_Free_All(1), 1);
    // Six blocks were registered and two purged, so at most four are still held. The count of 5 is
    // therefore not a count of live blocks.
    EXPECT_EQ(Mem_Liste_Status.registriert, 5);
    // With 0 the whole list goes, including the slots of purged entries, and the counters start
    // again from nothing.
    EXPECT_EQ(Mem_Liste_Free_All(0), 0);
    EXPECT_EQ(Mem_Liste_Status.kopf, nullptr);
    EXPECT_EQ(Mem_Liste_Status.registriert, 0);
    EXPECT_EQ(Mem_Log.Belegt, 0);
}

TEST_F(Cache_Test, SevenHundredEntriesFillTheList)
{
    for (int i = 0; i < MEM_LISTE_GROESSE; i++) ASSERT_NE(Block(("e" + std::to_string(i)).c_str(), 8), nullptr) << i;
    EXPECT_EQ(Protokoll_Text().find("MEM_LISTE VOLL"), std::string::npos);
    void* p = Mem_Alloc(8);
    EXPECT_EQ(Mem_Liste_Add(p, "zuviel", MEM_BLOCK), nullptr);
    EXPECT_NE(Protokoll_Text().find("MEM_LISTE VOLL"), std::string::npos);
    EXPECT_EQ(Mem_Liste_Status.belegt, MEM_LISTE_GROESSE);
    Mem_Free(p);  // the caller keeps what was not cached

    // a purged entry keeps its slot for the rest of the run
    EXPECT_EQ(Mem_Liste_Purge(8), 1);
    p = Mem_Alloc(8);
    // Purging frees the memory of an entry but not its place in the list, so a full list stays
    // full and the caller keeps p here as well.
    EXPECT_EQ(Mem_Liste_Add(p, "zuviel", MEM_BLOCK), nullptr);
    Mem_Free(p);
}

TEST_F(Cache_Test, ShortageOfMemoryPurgesAndRetries)
{
    // After the block of 1,000,000 bytes, 3,000,000 remain free, enough for it to be registered.
    Dos_Heap_Budget(4000000);
    Mem_Liste_Eintrag* e = Block("gross", 1000000);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->objekt, nullptr);
    // 3,500,000 bytes do not fit beside the cached block but do fit in the empty budget of
    // 4,000,000, so Mem_Alloc has to purge and try again. The later request for 5,000,000 exceeds
    // the budget whatever is purged.
    void* p = Mem_Alloc(3500000);
    EXPECT_NE(p, nullptr) << "the cache gave its block back";
    EXPECT_EQ(e->objekt, nullptr);
    Mem_Free(p);
    EXPECT_EQ(Mem_Alloc(5000000), nullptr) << "nothing more to give";
}

TEST_F(Cache_Test, PreloadKeepsOnlyTheCachesCopy)
{
    Bild* q = Muster_Bild(16, 12, 16);
    Grafik("hghauptm.all", All_Datei(q, nullptr, nullptr, All_Form::GEPACKT));
    Farbtiefe = 16;
    // A call with null arguments is the preload. It returns null even though it registers a
    // picture, so its success shows in the list and not in the result.
    EXPECT_EQ(Mem_Liste_Add(nullptr, nullptr, 0), nullptr);
    ASSERT_NE(Mem_Liste_Status.kopf, nullptr);
    Bild* cached = static_cast<Bild*>(Mem_Liste_Status.kopf->objekt);
    EXPECT_TRUE(Gleiche_Pixel(cached, q));
    int32_t belegt = Mem_Log.Belegt;
    Free_Bild(q);
    EXPECT_LT(Mem_Log.Belegt, belegt);
    // The entry owns the preloaded picture. Resetting the list must release it, or the byte count
    // would not return to 0.
    Mem_Liste_Reset();
    EXPECT_EQ(Mem_Log.Belegt, 0);
    Spielzustand = Spielzustand_Record{};
    // The depth is a global that outlives this test, so it goes back to 0.
    Farbtiefe = 0;
}

// ---- "IMAG" raw images -------------------------------------------------------------

Bytes Koerper(size_t n)
{
    Bytes b(n);
    // Runs of seven equal bytes, stepping by 3 and wrapping at 256, give the packer something to
    // shorten while still showing a wrong offset: byte 1234 is (176 * 3) mod 256 = 16.
    for (size_t i = 0; i < n; i++) b[i] = static_cast<uint8_t>((i / 7) * 3);
    return b;
}

TEST_F(Cache_Test, ImagFilesReadRawPackedAndPlain)
{
    const Bytes koerper = Koerper(5000);
    struct Fall {
        const char* name;
        Bytes datei;
    } faelle[] = {
        {"roh.img", Imag_Datei(koerper, false)},
        {"pack.img", Imag_Datei(koerper, true)},
        {"plain.img", koerper},  // no header: the alpha plates
    };
    for (const Fall& f : faelle) {
        Grafik(f.name, f.datei);
        Bytes teil(100);
        ASSERT_EQ(Read_Imag_Part(f.name, DIR_GRAFIK, teil.data(), 1234, 100), 1) << f.name;
        EXPECT_EQ(teil, Bytes(koerper.begin() + 1234, koerper.begin() + 1334)) << f.name;
        // the file is read once: the next parts come from its one entry
        const int32_t registriert = Mem_Liste_Status.registriert;
        Bytes wieder(100);
        EXPECT_EQ(Read_Imag_Part(f.name, DIR_GRAFIK, wieder.data(), 1234, 100), 1) << f.name;
        EXPECT_EQ(wieder, teil) << f.name;
        EXPECT_EQ(Mem_Liste_Status.registriert, registriert) << f.name;
        ASSERT_NE(Mem_Liste_Status.kopf, nullptr);
        EXPECT_EQ(Mem_Liste_Status.kopf->benutzt, 1) << f.name;
        // 4990 + 11 is 5001, one byte more than the body holds. The read is refused as a whole and
        // not shortened.
        EXPECT_EQ(Read_Imag_Part(f.name, DIR_GRAFIK, wieder.data(), 4990, 11), 0) << f.name << ": past the end";
    }
    // a part of another name than "...IMG" is read, but kept nowhere: no lookup
    // would take it for a raw block
    Grafik("plain.dat", koerper);
    Bytes teil(10);
    const int32_t registriert = Mem_Liste_Status.registriert;
    EXPECT_EQ(Read_Imag_Part("plain.dat", DIR_GRAFIK, teil.data(), 0, 10), 1);
    EXPECT_EQ(Mem_Liste_Status.registriert, registriert);
    // whole files
    Grafik("ganz.img", Imag_Datei(koerper, true));
    uint8_t* block = Load_Imag("ganz.img", DIR_GRAFIK);
    ASSERT_NE(block, nullptr);
    // The loaded block starts with a byte that is 1 for a packed body; the packed stream follows
    // it. Load_Imag leaves the block's size in Mem_Liste_Reg_Groesse, hence the - 1 when
    // unpacking.
    EXPECT_EQ(block[0], 1);
    int32_t u = 0;
    uint8_t* ent = Block_Entpacken(block + 1, Mem_Liste_Reg_Groesse - 1, &u);
    ASSERT_NE(ent, nullptr);
    EXPECT_EQ(Bytes(ent, ent + u), koerper);
    // Unpacking returns a second block, so both have to be freed.
    Mem_Free(ent);
    Mem_Free(block);
    Grafik("leer.img", Imag_Datei({}, true));
    uint8_t z = 0x55;
    // An empty body still allows a part of 0 bytes at offset 0, but not a single byte.
    EXPECT_EQ(Read_Imag_Part("leer.img", DIR_GRAFIK, &z, 0, 0), 1);
    EXPECT_EQ(Read_Imag_Part("leer.img", DIR_GRAFIK, &z, 0, 1), 0);
    EXPECT_EQ(Read_Imag_Part("pack2.img", DIR_GRAFIK, &z, 0, 1), 0) << "missing";
    Grafik("pack3.img", Imag_Datei(koerper, true));
    EXPECT_EQ(Read_Imag_Part("pack3.img", DIR_GRAFIK, nullptr, 0, 1), 0) << "packed without destination";
}

TEST_F(Cache_Test, AFileChangedOnTheDiskIsReadAnew)
{
    Bild* alt = Muster_Bild(12, 6, 16, 1);
    Bild* neu = Muster_Bild(12, 6, 16, 2);
    auto all_datei = [](const Bild* b) {
        const Bytes d = All_Datei(b, nullptr, nullptr, All_Form::ROH);
        return std::string(d.begin(), d.end());
    };
    auto bytes = [](const uint8_t* p, size_t n) { return std::string(p, p + n); };
    // what a loader gives of the file; "-" when it gives nothing
    auto bild_lesen = [](const char* name) {
        Bild* b = Load_All(Make_Path(name, DIR_GRAFIK), nullptr, 16, 1);
        // 12 by 6 pixels of 2 bytes each are the 144 bytes that the table below compares.
        const std::string d = b ? std::string(b->Map->Pixel, b->Map->Pixel + 2 * 12 * 6) : "-";
        Free_Bild(b);
        return d;
    };
    auto teil_lesen = [](const char* name) {
        std::string d(64, '\0');
        return Read_Imag_Part(name, DIR_GRAFIK, d.data(), 16, 64) ? d : "-";
    };
    // Both bodies are 500 bytes long, so the size of a raw file does not give the change away.
    const Bytes a = Koerper(500), b(500, 0x5A);
    auto text = [](const Bytes& d) { return std::string(d.begin(), d.end()); };
    struct Fall {
        const char* name;
        std::string vorher, nachher;
        std::string (*lesen)(const char*);
        std::string erst, dann;
    } faelle[] = {
        {"bild.all", all_datei(alt), all_datei(neu), bild_lesen, bytes(alt->Map->Pixel, 144),
         bytes(neu->Map->Pixel, 144)},
        {"roh.img", text(Imag_Datei(a, false)), text(Imag_Datei(b, false)), teil_lesen, text(Bytes(a.begin() + 16, a.begin() + 80)),
         text(Bytes(b.begin() + 16, b.begin() + 80))},
        {"plain.img", text(a), text(b), teil_lesen, text(Bytes(a.begin() + 16, a.begin() + 80)),
         text(Bytes(b.begin() + 16, b.begin() + 80))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The reader captures f by reference, which holds because d does not outlive this pass of
        // the loop.
        Gehaltene_Datei d{Make_Path(f.name, DIR_GRAFIK), f.vorher, f.nachher, f.erst, f.dann, "-",
                          [&f] { return f.lesen(f.name); }};
        // a picture file the game writes itself (a new installation's cuts)
        if (std::string(f.name) == "bild.all") d.spiel_schreibt = [&] { ASSERT_EQ(Save_All(d.pfad.c_str(), alt, nullptr, nullptr), 1); };
        Dateiaenderungen_Pruefen(d);
        // the entry of a file read anew takes the old one's place, and is
        // found again
        const Alte_Dateien alte;
        Grafik(f.name, Bytes(f.vorher.begin(), f.vorher.end()));
        EXPECT_EQ(f.lesen(f.name), f.erst);
        Grafik("neu.tmp", Bytes(f.nachher.begin(), f.nachher.end()));
        // The rename puts a different file under the same path in one step. The cached entry is
        // then out of date although its name still matches.
        std::filesystem::rename(dir.datei("grafik/neu.tmp"), dir.datei(std::string("grafik/") + f.name));
        const int32_t registriert = Mem_Liste_Status.registriert;
        EXPECT_EQ(f.lesen(f.name), f.dann);
        EXPECT_EQ(Mem_Liste_Status.registriert, registriert) << "the new entry replaced the old one";
        EXPECT_EQ(f.lesen(f.name), f.dann);
        EXPECT_EQ(Mem_Liste_Status.kopf->benutzt, 1) << "and is read from the cache again";
        // written over in place, to another length (the file's end is not read)
        std::string laenger = f.vorher;
        // The seven added zero bytes change the length but not the contents in front of them, so
        // the loader must again give the first result.
        laenger.resize(laenger.size() + 7);
        Grafik(f.name, Bytes(laenger.begin(), laenger.end()));
        EXPECT_EQ(f.lesen(f.name), f.erst);
        std::filesystem::remove(dir.datei(std::string("grafik/") + f.name));
    }
    Free_Bild(alt);
    Free_Bild(neu);
}

TEST_F(Cache_Test, DamagedImagFilesAreRefused)
{
    // With the cache off, each case is read from its own file. Otherwise an entry from an earlier
    // "kaputt.img" could answer for a later one.
    Cache_Aus = 1;
    const Bytes roh = Imag_Datei(Koerper(3000), false);
    const Bytes pack = Imag_Datei(Koerper(3000), true);
    // d is a copy, so roh and pack stay intact for the next case. Offset 4 holds the body length;
    // the packed stream starts at 9, with its unpacked size 4 bytes in and its packed size 8 bytes
    // in.
    auto geaendert = [](Bytes d, size_t pos, uint32_t wert) {
        Schreibe_U32(d.data() + pos, wert);
        return d;
    };
    struct Fall {
        const char* was;
        Bytes datei;
    } faelle[] = {
        {"length beyond the file", geaendert(roh, 4, 3001)},
        {"huge length", geaendert(roh, 4, 0xFFFFFFF0)},
        {"packed size beyond the body", geaendert(pack, 9 + 8, 0x7FFFFFFF)},
        {"negative unpacked size", geaendert(pack, 9 + 4, 0xFFFFFFFF)},
        {"unpacked size too large for the stream", geaendert(pack, 9 + 4, 3001)},
        {"packed body shorter than its header", geaendert(pack, 4, 10)},
    };
    for (const Fall& f : faelle) {
        Grafik("kaputt.img", f.datei);
        Bytes teil(50);
        EXPECT_EQ(Read_Imag_Part("kaputt.img", DIR_GRAFIK, teil.data(), 10, 50), 0) << f.was;
        // Whether Load_Imag gives a block is left open here. Whatever it returns is freed, so that
        // the byte count at the end shows memory left behind by a refused file.
        Mem_Free(Load_Imag("kaputt.img", DIR_GRAFIK));
    }
    // Cuts both files at each length from 0 to 100, where the headers lie, and then in steps of
    // 37: 137, 174 and so on.
    for (const Bytes* ganz : {&roh, &pack})
        for (size_t n = 0; n <= ganz->size(); n += (n < 100 ? 1 : 37)) {
            Grafik("kurz.img", Bytes(ganz->begin(), ganz->begin() + static_cast<long>(n)));
            Bytes teil(50);
            // The results are not compared, since a cut may fall before or after the wanted part.
            // The calls have to return, also for the negative offset, and leave nothing allocated.
            Read_Imag_Part("kurz.img", DIR_GRAFIK, teil.data(), 2900, 50);
            Read_Imag_Part("kurz.img", DIR_GRAFIK, teil.data(), -5, 50);
            Mem_Free(Load_Imag("kurz.img", DIR_GRAFIK));
        }
    EXPECT_EQ(Mem_Log.Belegt, 0);
}

}  // namespace
