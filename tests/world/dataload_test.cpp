#include "world/dataload.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/zuruecksetzen.h"
#include "gfx/bild.h"
#include "gfx/font.h"
#include "gfx/rahmen.h"
#include "match/spielzustand.h"
#include "platform/dos/dos.h"
#include "system/einstellungen.h"
#include "system/fonts.h"
#include "support/verzeichnis.h"
#include "system/pfade.h"
#include "system/start.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"

namespace {

std::vector<uint8_t> Generierte_Datei()
{
    std::ifstream f(std::string(ELF_GAMEDIR) + "/daten/w5d.man", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// The world arrays allocated and the generated world file at hand to change.
class Weltdatenbank : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        ASSERT_EQ(Read_Welt_Datei(Generierte_Datei(), &datei), Welt_Status::OK);
    }
    void TearDown() override { Free_Weltdaten(); }

    void Laden(int bloecke = WB_ANZAHL)
    {
        ASSERT_EQ(Load_Weltdatenbank(Write_Welt_Datei(datei, bloecke)), Welt_Status::OK);
    }
    // skills of the players of a club's places [von, bis)
    std::vector<int> Faehigkeiten(int verein, int von, int bis)
    {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        std::vector<int> f;
        for (int i = von; i < bis; i++) {
            int p = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
            f.push_back(static_cast<int>(Get_Feld(Spieler_Wort_A[p], A_FAEHIGKEIT_1)));
            f.push_back(static_cast<int>(Get_Feld(Spieler_Wort_A[p], A_FAEHIGKEIT_2)));
        }
        return f;
    }
    void Klasse_Fuer_Verein(int verein, uint8_t klasse)
    {
        for (int i = 0; i < KADER_DEUTSCH_START; i++) datei.spieler_klasse[datei.kader[24 * verein + i]] = klasse;
    }

    Welt_Datei datei;
};

TEST(Liga_Staerke, FirstClubGetsTheTopOfItsLeague)
{
    for (int l = 0; l < LIGEN; l++) EXPECT_EQ(Get_Liga_Staerke(l, 0), Liga_Aufbau[l].staerke_max) << l;
    const int faelle[][3] = {{0, 1, 90}, {0, 9, 80}, {0, 17, 70}, {4, 17, 6}, {5, 11, 80}, {8, 6, 82}};
    for (const auto& f : faelle) EXPECT_EQ(Get_Liga_Staerke(f[0], f[1]), f[2]) << f[0] << "/" << f[1];
}

TEST_F(Weltdatenbank, LeaguePlayersAreDrawnAroundTheirClubsStrength)
{
    for (uint8_t& g : datei.spieler_klasse) g = 3;  // neutral: every player at the club's strength
    Laden();
    Init_Liga_Spieler();
    struct Fall {
        int verein, staerke;
    } faelle[] = {{0, 92}, {17, 70}, {18, 69}, {72, 23}, {90, 90}, {102, 95}, {126, 90}};
    for (const Fall& f : faelle) {
        int s = f.staerke;
        for (int v : Faehigkeiten(f.verein, 0, f.verein < 90 ? 20 : 15)) {
            EXPECT_GE(v, std::max(10, s - s / 10)) << "club " << f.verein;
            EXPECT_LE(v, std::min(99, s + s / 10)) << "club " << f.verein;
        }
    }
    EXPECT_EQ(Spielzustand.Liga, 8) << "the last league worked on";
}

TEST_F(Weltdatenbank, GenerationClassesMoveTheFirstThreeOfASquad)
{
    // club 17 plays at 70: all weaker, so the first three play at 63 (skills 57-69)
    for (uint8_t& g : datei.spieler_klasse) g = 3;
    Klasse_Fuer_Verein(17, 0);
    Klasse_Fuer_Verein(35, 2);  // 2. Kernliga, last club: 46 + ((1 x 23 x 100) / 18) / 100 = 47
    Laden();
    Init_Liga_Spieler();
    for (int v : Faehigkeiten(17, 0, 3)) {
        EXPECT_GE(v, 57);
        EXPECT_LE(v, 69);
    }
    std::vector<int> rest = Faehigkeiten(17, 3, 20);
    EXPECT_GT(*std::max_element(rest.begin(), rest.end()), 69) << "the others stay at 70";
    for (int v : rest) EXPECT_GE(v, 63);
    // 47 x 110 / 100 = 51: skills 46-56; the others at 47: 43-51
    for (int v : Faehigkeiten(35, 0, 3)) {
        EXPECT_GE(v, 46);
        EXPECT_LE(v, 56);
    }
    std::vector<int> rest2 = Faehigkeiten(35, 3, 20);
    EXPECT_LT(*std::min_element(rest2.begin(), rest2.end()), 46);
    for (int v : rest2) EXPECT_LE(v, 51);
}

TEST_F(Weltdatenbank, FileEndingAfterWordB)
{
    Laden(WB_SPRACHE_VEREIN);
    for (int c = 0; c < VEREINE_ANZAHL; c++) ASSERT_EQ(Vereins_Sprachnummer[c], c + 1);
    for (int p = 0; p < SPIELER_ANZAHL; p++) ASSERT_EQ(Spieler_Sprachnummer[p], p + 1);
    for (int c = 0; c < STADION_VEREINE; c++) {
        EXPECT_EQ(Stadion_Kapazitaet[c], 0u);
        EXPECT_EQ(Zuschauer_Basis_Heim[c], 0);
        EXPECT_EQ(Zuschauer_Basis_Gast[c], 0);
        EXPECT_EQ(Stadion_Klasse[c], 0);
    }
    for (int p = 0; p < SPIELER_ANZAHL; p++) ASSERT_EQ(Spieler_Klasse[p], 0);
    EXPECT_EQ(Spieler_Wort_B[100], datei.wort_b[100]);
}

TEST_F(Weltdatenbank, FileEndingAfterTheClubSpeechNumbers)
{
    for (int c = 0; c < VEREINE_ANZAHL; c++) datei.sprache_verein[c] = static_cast<uint16_t>(1000 + c);
    Laden(WB_SPRACHE_SPIELER);
    EXPECT_EQ(Vereins_Sprachnummer[0], 1000);
    EXPECT_EQ(Vereins_Sprachnummer[418], 1418);
    for (int p = 0; p < SPIELER_ANZAHL; p++) ASSERT_EQ(Spieler_Sprachnummer[p], 0);
    EXPECT_EQ(Stadion_Kapazitaet[0], 0u);
}

TEST_F(Weltdatenbank, MarkerValuesReadAsMissingBlocks)
{
    // a club-200 speech number of 204 looks like no speech block at all
    datei.sprache_verein[0] = 999;
    datei.sprache_verein[200] = 204;
    Laden();
    EXPECT_EQ(Vereins_Sprachnummer[0], 1);
    EXPECT_EQ(Spieler_Sprachnummer[7], 8);
    EXPECT_EQ(Stadion_Kapazitaet[0], datei.kapazitaet[0]) << "the stadium blocks are read";

    // a club-50 capacity of 204 skips everything from the capacities on
    ASSERT_TRUE(Alloc_Weltdaten());
    datei.sprache_verein[200] = 201;
    datei.kapazitaet[50] = 204;
    Laden();
    EXPECT_EQ(Vereins_Sprachnummer[0], 999);
    EXPECT_EQ(Stadion_Kapazitaet[0], 0u);
    EXPECT_EQ(Zuschauer_Basis_Heim[0], 0);
    int klassen = 0;
    for (int p = 0; p < SPIELER_ANZAHL; p++) klassen += Spieler_Klasse[p];
    EXPECT_EQ(klassen, 0);
}

TEST_F(Weltdatenbank, AllZeroGenerationClassesBecomeNeutral)
{
    for (uint8_t& g : datei.spieler_klasse) g = 0;
    Laden();
    for (int p = 0; p < SPIELER_ANZAHL; p++) ASSERT_EQ(Spieler_Klasse[p], 3);
}

// A file that holds the stadium blocks but ends before the generation
// classes: the classes read are all 0, so every player is neutral, and no
// squad starts with its first three players weakened.
TEST_F(Weltdatenbank, FileEndingBeforeTheGenerationClassesGivesNeutralPlayers)
{
    Laden(WB_SPIELER_KLASSE);
    EXPECT_EQ(Stadion_Kapazitaet[0], datei.kapazitaet[0]);
    EXPECT_EQ(Stadion_Klasse[167], datei.stadion_klasse[167]);
    for (int p = 0; p < SPIELER_ANZAHL; p++) ASSERT_EQ(Spieler_Klasse[p], 3) << p;
}

TEST_F(Weltdatenbank, LoadFixesSquadPlacesAndTheLastNationalities)
{
    datei.kader[2930] = 5;          // a market place
    datei.kader[3071] = 6;          // a national place
    datei.kader[3100] = 7;          // a reserve place
    datei.kader[24 * 3 + 22] = 8;   // a German club's last places
    datei.kader[2160 + 15] = 9;     // a foreign club's last place
    datei.wort_c[2573] = 0xF8000000u | 0x123;
    Laden();
    EXPECT_EQ(Kader_Tabelle[2930], KADER_LEER);
    EXPECT_EQ(Kader_Tabelle[3071], KADER_LEER);
    for (int i = 0; i < RESERVE_SPIELER; i++) EXPECT_EQ(Kader_Tabelle[3096 + i], 2520 + i);
    const int letzte[8] = {1, 1, 2, 2, 3, 3, 4, 4};
    for (int i = 0; i < 32; i++) EXPECT_EQ(Get_Feld(Spieler_Wort_C[2542 + i], C_LAND), letzte[i % 8]) << i;
    EXPECT_EQ(Spieler_Wort_C[2573] & 0x07FFFFFF, 0x123u) << "only the nationality is replaced";

    Init_Liga_Spieler();
    EXPECT_EQ(Kader_Tabelle[24 * 3 + 22], KADER_LEER);
    EXPECT_EQ(Kader_Tabelle[2160 + 15], KADER_LEER);
    // shirt numbers follow the places
    for (int i = 0; i < 20; i++) EXPECT_EQ(Get_Feld(Spieler_Trikot[Kader_Tabelle[24 * 5 + i]], T_NUMMER), uint32_t(i));
    for (int i = 0; i < 15; i++) EXPECT_EQ(Get_Feld(Spieler_Trikot[Kader_Tabelle[2160 + 16 * 4 + i]], T_NUMMER), uint32_t(i));
}

TEST_F(Weltdatenbank, WrongMagicLeavesTheWorldAlone)
{
    std::vector<uint8_t> b = Write_Welt_Datei(datei);
    b[0] = 'z';
    Spieler_Wort_A[3] = 77;
    EXPECT_EQ(Load_Weltdatenbank(b), Welt_Status::KENNUNG);
    EXPECT_EQ(Spieler_Wort_A[3], 77u);
    EXPECT_EQ(Vereinsname_Pool, nullptr);
}

// A file that ends inside a block was cut: the block would keep the values
// the game had before, without a word. A file that ends between the blocks
// the older files lack is taken.
TEST_F(Weltdatenbank, AFileEndingInsideABlockIsRefused)
{
    const std::vector<uint8_t> ganz = Write_Welt_Datei(datei);
    const size_t bis_sprache = Welt_Datei_Laenge(datei, WB_SPRACHE_VEREIN);
    struct Fall {
        const char* was;
        size_t laenge;
        Welt_Status status;
    } const faelle[] = {
        {"whole", ganz.size(), Welt_Status::OK},
        {"cut by one byte", ganz.size() - 1, Welt_Status::KURZ},
        {"cut by 1 %", ganz.size() - ganz.size() / 100, Welt_Status::KURZ},
        {"ending after the stadium capacities", Welt_Datei_Laenge(datei, WB_HEIMAT_X), Welt_Status::OK},
        {"ending inside the club speech numbers", bis_sprache + 3, Welt_Status::KURZ},
        {"ending after word B", bis_sprache, Welt_Status::OK},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Spieler_Wort_A[3] = 77;
        const Welt_Status s = Load_Weltdatenbank(std::vector<uint8_t>(ganz.begin(), ganz.begin() + std::ptrdiff_t(f.laenge)));
        EXPECT_EQ(s, f.status);
        if (s != Welt_Status::OK) {
            EXPECT_EQ(Spieler_Wort_A[3], 77u) << "the world stays as it was";
        }
    }
}

TEST_F(Weltdatenbank, ASquadPlaceNamingNoPlayerIsRefused)
{
    // the last league place may name the last player, never one beyond
    datei.kader[ERSTER_TRANSFER_PLATZ - 1] = SPIELER_ANZAHL - 1;
    Laden();
    for (uint16_t falsch : {uint16_t(SPIELER_ANZAHL), uint16_t(0x8FFE)}) {
        datei.kader[ERSTER_TRANSFER_PLATZ - 1] = falsch;
        Spieler_Wort_A[3] = 77;
        EXPECT_EQ(Load_Weltdatenbank(Write_Welt_Datei(datei)), Welt_Status::KADER) << falsch;
        EXPECT_EQ(Spieler_Wort_A[3], 77u) << "the world stays as it was";
    }
    // a market place is emptied by the load whatever the file says
    datei.kader[ERSTER_TRANSFER_PLATZ - 1] = KADER_LEER | KADER_ELF;
    datei.kader[ERSTER_TRANSFER_PLATZ] = 4000;
    Laden();
}

TEST_F(Weltdatenbank, PlayerValuesDrawnAnew)
{
    Laden();
    struct Fall {
        int spieler, staerke;
        bool torwart, jugend;
        int lo, hi;
    } faelle[] = {
        {0, 50, true, false, 45, 55},
        {10, 50, false, false, 45, 55},
        {11, 5, false, true, 10, 10},   // clamped up
        {12, 200, false, false, 99, 99}, // clamped down
        {13, 0x1000 | 80, false, true, 72, 88},
    };
    for (const Fall& f : faelle) {
        Spieler_Wort_B[f.spieler] = Put_Feld(Put_Feld(0xFFFFFFFFu, B_POSITION, f.torwart ? 0 : 2), B_ALTER, 31);
        Spieler_Wort_C[f.spieler] = 0xFFFFFFFFu;
        Spieler_Wort_D[f.spieler] = 0xFFFFFFFFu;
        Init_Spieler_Werte(f.spieler, f.jugend ? (f.staerke | INIT_JUGEND) : f.staerke);
        uint32_t a = Spieler_Wort_A[f.spieler];
        for (Bitfeld b : {A_FAEHIGKEIT_1, A_FAEHIGKEIT_2}) {
            EXPECT_GE(int(Get_Feld(a, b)), f.lo) << f.spieler;
            EXPECT_LE(int(Get_Feld(a, b)), f.hi) << f.spieler;
        }
        EXPECT_GE(Get_Feld(a, A_FORM), 35u);
        EXPECT_LE(Get_Feld(a, A_FORM), 65u);
        EXPECT_EQ(Get_Feld(a, A_STATUS), 0u);
        if (f.torwart) {
            EXPECT_EQ(Get_Feld(a, A_ABWEHR_ANGRIFF), 3u);
            EXPECT_EQ(Get_Feld(a, A_LINKS_RECHTS), 0u);
        }
        uint32_t alter = Get_Feld(Spieler_Wort_B[f.spieler], B_ALTER);
        if (f.jugend) {
            EXPECT_EQ(alter, 0u) << "a youth player is 16";
        } else {
            EXPECT_GE(alter, 2u);
            EXPECT_LE(alter, 5u);
        }
        EXPECT_EQ(Get_Feld(Spieler_Wort_B[f.spieler], B_TORE), 0x3Fu) << "word B keeps its other fields";
        EXPECT_LT(Spieler_Wort_D[f.spieler], 32u);
        uint32_t c = Spieler_Wort_C[f.spieler];
        EXPECT_EQ(c >> 24, 0xFFu) << "red cards and nationality kept";
        EXPECT_EQ(Get_Feld(c, C_GELB), 0xFu) << "yellow cards kept";
        EXPECT_EQ(Get_Feld(c, C_VORLAGEN), 0u) << "assists cleared";
    }
}

// A copy of the generated game directory as the current DOS directory.
class DataLoad_Lauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }
    Temp_Verzeichnis dir{ELF_GAMEDIR};
};

TEST_F(DataLoad_Lauf, LoadsTheGeneratedWorld)
{
    DataLoad();
    EXPECT_STREQ(Get_Pool_Name(Vereinsname_Pool, Vereinsname_Pool_Groesse, Vereinsname_Offset[0]), "FC Kranichsfeld");
    EXPECT_STREQ(Get_Pool_Name(Vereinsname_Pool, Vereinsname_Pool_Groesse, Vereinsname_Offset[357]), "Deutschland");
    EXPECT_GT(Spielername_Pool_Groesse, 0);
    for (int m = 0; m < 4; m++) {
        EXPECT_EQ(Manager[m].Taktik_Werte[0], 3);
        EXPECT_EQ(Manager[m].Suchprofil[2][0], 0x40);
        EXPECT_EQ(Manager[m].Suchprofil[4][16], 1);
        EXPECT_EQ(Formation_Wahl[m][0], 1);
        EXPECT_EQ(Formation_Tabelle[m][0][0][0], Formation_Tabelle[0][0][0][0]);
        EXPECT_EQ(std::memcmp(Hotspot_Tabelle[m + 1], Hotspot_Tabelle[0], HOTSPOT_SLOT_BYTES), 0);
    }
    EXPECT_EQ(Formation_Tabelle[3][0][0][11], 88) << "the keeper of preset 0 stands at y 88";
    EXPECT_NE(Hotspot_Tabelle[0][3], 0);
    EXPECT_EQ(Position_Von_X[200], 2);
    EXPECT_NE(Vereins_Historie, nullptr);
    EXPECT_EQ(Optionen_Matrix[19][5], 2);
    EXPECT_EQ(Spielzustand.Liga, 8);
    EXPECT_STRNE(Get_Text(406), "") << "the text table is loaded";
    // every league player has fresh values at his club's level
    EXPECT_GT(Get_Feld(Spieler_Wort_A[Kader_Tabelle[0]], A_FAEHIGKEIT_1), 80u);
}

TEST_F(DataLoad_Lauf, SavedCrestsReadBackFromTheCrestFile)
{
    DataLoad();
    Wappen_Nummer[5] = 123;
    Wappen_Nummer[418] = 0x2FF;
    Save_Wappen();
    const std::string d = dir.lese("text/wap.blk");
    std::array<uint16_t, VEREINE_ANZAHL> w{};
    ASSERT_TRUE(Read_Wappen_Datei(std::vector<uint8_t>(d.begin(), d.end()), &w));
    EXPECT_EQ(d.size(), 2u * VEREINE_ANZAHL);
    for (int c = 0; c < VEREINE_ANZAHL; c++) EXPECT_EQ(w[c], Wappen_Nummer[c]) << c;
}

// The whole reset gives back what a loaded game holds through pointers of its
// own (the club history, the interface fonts, the frame corners) before the
// memory log frees every block: a second reset, and a second load after it,
// then meet no pointer to a freed block (the sanitizer tree sees each write).
TEST_F(DataLoad_Lauf, TwoWholeResetsAfterALoadLeaveNoPointerToAFreedBlock)
{
    DataLoad();
    Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
    Rahmen_Ecken[0] = Alloc_Bild(RAHMEN_ECKE, RAHMEN_ECKE, 16);
    ASSERT_NE(Vereins_Historie, nullptr);
    ASSERT_NE(Helv13, nullptr);
    ASSERT_NE(Rahmen_Ecken[0], nullptr);

    Alles_Zuruecksetzen();
    struct Fall {
        const char* was;
        const void* zeiger;
    } const faelle[] = {
        {"the club history", Vereins_Historie},
        {"the world's records", Weltdaten[0]},
        {"a font", Helv13},
        {"a frame corner", Rahmen_Ecken[0]},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.zeiger, nullptr) << f.was << " still points at its freed block";
    Alles_Zuruecksetzen();

    // the game loads again on the reset machine with a clean history
    ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
    Get_Dir(Start_Verzeichnis);
    ASSERT_EQ(Init_Pfade(-1), 1);
    DataLoad();
    ASSERT_NE(Vereins_Historie, nullptr);
    EXPECT_EQ(Get_Historie_Wort(0, VH_PUNKTE), 0);
    Alles_Zuruecksetzen();
    Alles_Zuruecksetzen();
}

TEST_F(DataLoad_Lauf, MissingOrBrokenFilesEndTheProgram)
{
    // the generated world with a league place naming no player
    Welt_Datei welt;
    ASSERT_EQ(Read_Welt_Datei(Generierte_Datei(), &welt), Welt_Status::OK);
    welt.kader[30] = SPIELER_ANZAHL;
    const std::vector<uint8_t> bytes = Write_Welt_Datei(welt);
    const std::string kaputt(bytes.begin(), bytes.end());

    const std::string falsch = "XXXXXXXX";  // wrong magic; a text file of no version
    // the generated text file as one of another version, and overwritten with zeros
    std::ifstream text(std::string(ELF_GAMEDIR) + "/text/textd.blk", std::ios::binary);
    std::string alt_text(std::istreambuf_iterator<char>(text), {});
    ASSERT_GT(alt_text.size(), size_t(TEXTD_KOPF));
    const std::string null_text(alt_text.size(), '\0');
    alt_text[0] = char(0xA9);
    const std::vector<uint8_t> ganz = Generierte_Datei();
    const std::string halb(ganz.begin(), ganz.begin() + std::ptrdiff_t(ganz.size() / 2));
    const std::string leer;
    // the formation file with 20 flipped bits, and the generated one cut by a byte
    std::ifstream flips_datei(std::string(ELF_FIXTURES) + "/w5dat-20-flips-own-save-refused.dat", std::ios::binary);
    const std::string flips(std::istreambuf_iterator<char>(flips_datei), {});
    std::ifstream formation(std::string(ELF_GAMEDIR) + "/daten/w5.dat", std::ios::binary);
    std::string kurz(std::istreambuf_iterator<char>(formation), {});
    ASSERT_EQ(flips.size(), kurz.size());
    kurz.pop_back();
    struct Fall {
        const char* datei;
        const std::string* inhalt;  // null: the file is deleted
        const char* meldung;        // on the text screen
    } faelle[] = {
        {"daten/w5.men", nullptr, "DATENFILE FEHLT: W5.MEN"},
        {"daten/w5.dat", nullptr, "DATENFILE FEHLT: W5.DAT"},
        {"daten/w5d.man", nullptr, "DATENFILE FEHLT: W5D.MAN"},
        {"text/textd.blk", nullptr, "DATENFILE FEHLT: textd.blk"},
        {"text/textd.blk", &leer, "DATENFILE FEHLERHAFT: TEXTD.BLK"},
        {"daten/w5d.man", &halb, "Kernliga Datenfile fehlerhaft"},
        {"daten/w5d.man", &falsch, "Kernliga Datenfile nicht aktuell"},
        {"text/textd.blk", &alt_text, "ALTES DATENFILE: TEXTD.BLK"},
        {"text/textd.blk", &null_text, "DATENFILE FEHLERHAFT: TEXTD.BLK"},
        {"text/textd.blk", &falsch, "DATENFILE FEHLERHAFT: TEXTD.BLK"},
        {"daten/w5d.man", &kaputt, "Kernliga Datenfile fehlerhaft"},
        {"daten/w5.dat", &flips, "DATENFILE FEHLERHAFT: W5.DAT"},
        {"daten/w5.dat", &kurz, "DATENFILE FEHLERHAFT: W5.DAT"},
    };
    for (const Fall& f : faelle) {
        Temp_Verzeichnis kopie(ELF_GAMEDIR);
        if (!f.inhalt)
            std::remove(kopie.datei(f.datei).c_str());
        else
            kopie.schreibe(f.datei, *f.inhalt);
        ASSERT_TRUE(Dos_Open(kopie.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
        // the text screen is standard output: lead it to the stream the death test reads
        EXPECT_EXIT((dup2(2, 1), DataLoad()), ::testing::ExitedWithCode(1), f.meldung) << f.datei;
    }
    ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
}

}  // namespace
