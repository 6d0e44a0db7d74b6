#include "setup/spielstand.h"

#include <gtest/gtest.h>

#include "app/zuruecksetzen.h"
#include "match/interview.h"

#include "match/karten.h"
#include "match/schuetze.h"
#include "match/torszenen.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "business/spielerpflege.h"
#include "platform/dos/dos.h"
#include "setup/neues_spiel.h"
#include "setup/spielstand_bloecke.h"
#include "setup/spielstand_transfer.h"
#include "support/saison_welt.h"
#include "support/spielstand_datei.h"
#include "support/spiel_ordner.h"
#include "support/verzeichnis.h"
#include "match/spielrunde.h"
#include "world/gegner_bilanz.h"
#include "world/liga_ergebnisse.h"
#include "world/nationalteam.h"
#include "world/freundschaftsspiele.h"
#include "match/spieltag.h"
#include "world/prognose.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "ui/requester.h"
#include "world/hallenturnier.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/news.h"
#include "system/speicher.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"
#include "world/dataload.h"

namespace fs = std::filesystem;

namespace {

void Spielstand_Datei_Schreiben(const fs::path& p, const std::vector<uint8_t>& d)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(d.data()), std::streamsize(d.size()));
}

// The whole game state as the saved game holds it, block by block.
std::map<std::string, std::vector<uint8_t>> Zustand()
{
    Byte_Schreiber w;
    Spielstand_Daten_Schreiben(w);
    std::vector<Block_Stueck> s;
    EXPECT_TRUE(Spielstand_Zerlegen(w.data(), s));
    std::map<std::string, std::vector<uint8_t>> z;
    for (int i = 0; i < SPIELSTAND_BLOECKE && size_t(i) < s.size(); i++)
        // the generators' states move with the save's own draws; a loaded game
        // takes those of the moment after the save
        if (std::string(Spielstand_Bloecke[i].name) != "Zufall")
            z[Spielstand_Bloecke[i].name] =
                std::vector<uint8_t>(w.data().begin() + long(s[size_t(i)].anfang),
                                     w.data().begin() + long(s[size_t(i)].anfang + s[size_t(i)].laenge));
    // and, apart from the table, the game's tables as they lie in memory, so
    // that a row left out of the order shows here
    auto roh = [&z](const char* name, const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        z[std::string("roh:") + name] = p ? std::vector<uint8_t>(b, b + n) : std::vector<uint8_t>();
    };
    roh("Liga_Ergebnisse", Liga_Ergebnisse, sizeof Liga_Ergebnisse);
    roh("Kalender", Kalender, sizeof Kalender);
    roh("Wettbewerb_Vereine", Wettbewerb_Vereine, sizeof Wettbewerb_Vereine);
    roh("Wettbewerb_Ergebnisse", Wettbewerb_Ergebnisse, sizeof Wettbewerb_Ergebnisse);
    roh("Wettbewerbe_Aktiv_Liste", Wettbewerbe_Aktiv_Liste, sizeof Wettbewerbe_Aktiv_Liste);
    roh("Hallen_Punkte", Hallen_Punkte, sizeof Hallen_Punkte);
    roh("Hallen_Teilnahmen", Hallen_Teilnahmen, sizeof Hallen_Teilnahmen);
    roh("Masters_Liste", Masters_Liste, sizeof Masters_Liste);
    roh("Titel_Historie", Titel_Historie, sizeof Titel_Historie);
    roh("Trikotfarbe", Trikotfarbe, sizeof Trikotfarbe);
    roh("Kader_Tabelle", Kader_Tabelle, KADER_TABELLE_GROESSE * sizeof(uint16_t));
    roh("Spieler_Wort_C", Spieler_Wort_C, SPIELER_ANZAHL * sizeof(uint32_t));
    roh("Vereinsname_Pool", Vereinsname_Pool, size_t(Vereinsname_Pool_Groesse));
    roh("Manager_Name", Manager[0].Name, sizeof Manager[0].Name);
    roh("Hotspot_Tabelle", Hotspot_Tabelle, sizeof Hotspot_Tabelle);
    return z;
}

void Pool_Fuellen(char** pool, int32_t* groesse, int n, const char* stamm)
{
    std::string inhalt;
    for (int i = 0; i < n; i++) inhalt += std::string(stamm) + std::to_string(i) + '\0';
    ASSERT_TRUE(Alloc_Namenpool(pool, groesse, int32_t(inhalt.size())));
    std::memcpy(*pool, inhalt.data(), inhalt.size());
}

// A world of our own: every array filled from the game generator, squads of
// real player numbers, name pools of made-up names.
void Welt_Erzeugen(int32_t saat)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    Zufall_Spiel_Zustand = saat;
    auto z = [] { return uint32_t(Get_Zufall_Spiel(0, 999)) * 4001u + uint32_t(Get_Zufall_Spiel(0, 999)); };
    for (int c = 0; c < VEREINE_ANZAHL; c++) {
        Vereins_Flags[c] = uint8_t(z());
        Wappen_Nummer[c] = uint16_t(z());
        Vereins_Zustand[c] = uint16_t(z());
        Vereins_Taktikwort[c] = uint16_t(z());
        Vereinsname_Offset[c] = uint16_t(z() % 3000);
    }
    for (int p = 0; p < SPIELER_ANZAHL; p++) {
        Spieler_Wort_A[p] = z() * 977u;
        Spieler_Wort_B[p] = z() * 131u;
        Spieler_Wort_C[p] = z();
        Spieler_Wort_D[p] = z() ^ 0x5A5A5A5Au;
        Spieler_Trikot[p] = uint16_t(z());
        Spielername_Offset[p] = uint16_t(z() % 20000);
    }
    // every player in one squad at most: 7919 is prime to the player count
    for (int i = 0; i < KADER_TABELLE_GROESSE; i++)
        Kader_Tabelle[i] = i % 5 == 4 || i >= SPIELER_ANZAHL
                               ? KADER_LEER
                               : uint16_t((i * 7919 % SPIELER_ANZAHL) | (i % 3 ? KADER_BANK : 0));
    for (int i = 0; i < LIGA_VEREINE * PLATZ_HISTORIE_WORTE; i++) Platz_Historie[i] = uint16_t(z());
    Pool_Fuellen(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, VEREINE_ANZAHL, "Verein ");
    Pool_Fuellen(&Spielername_Pool, &Spielername_Pool_Groesse, 300, "Spieler ");
    Pool_Fuellen(&Schiedsrichtername_Pool, &Schiedsrichtername_Pool_Groesse, SCHIEDSRICHTER_ANZAHL, "Schiri ");
    Pool_Fuellen(&Stadionname_Pool, &Stadionname_Pool_Groesse, STADION_VEREINE, "Stadion ");
    Manager_Anzahl = 2;
    std::strcpy(Manager[0].Name, "Erika Elf");
    std::strcpy(Manager[1].Name, "Max Mark");
    Manager[0].Verein = 3;
    Manager[1].Verein = 40;
    Manager[0].Portrait = 5;
    Vereinsname_Offset[3] = 0;  // "Verein 0"
}

// A game directory of its own with the running game's slot, the generated
// text table and a generated world in the middle of a season.
// A plain stream cut before the named block, as a save made before that block
// was kept ends.
std::vector<uint8_t> Vor_Block(std::vector<uint8_t> daten, const std::string& name)
{
    std::vector<Block_Stueck> bloecke;
    if (!Spielstand_Zerlegen(daten, bloecke)) return daten;
    for (size_t i = 0; i < bloecke.size(); i++)
        if (Spielstand_Bloecke[i].name == name) daten.resize(bloecke[i].anfang);
    return daten;
}

class Spielstand_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_NO_FATAL_FAILURE(ordner.oeffnen());
        ASSERT_EQ(Parse_Texte(Datei_Bytes((fs::path(ELF_GAMEDIR) / "text" / "textd.blk").string())), Texte_Status::OK);
        Saison_Welt_Start();
        Welt_Erzeugen(12345);
        for (int tag = 0; tag < 40; tag++) Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
        Tag_Absolut = 38;
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }

    fs::path Slot_Datei(int slot, const char* name) const
    {
        return ordner.Slot(slot) / name;
    }
    std::string Dos_Pfad(const char* name)
    {
        char b[PFAD_LAENGE];
        return Get_Spielstand_Pfad(b, name);
    }
    int Sichern(const char* name = "game.ek") { return Write_Spielstand(Dos_Pfad(name).c_str()); }
    // a load in this run, and one in the next run of the program
    int Laden_Im_Lauf(const char* name = "game.ek")
    {
        return Read_Spielstand(Dos_Pfad(name).c_str(), 1, nullptr, nullptr);
    }
    int Laden(const char* name = "game.ek")
    {
        Neuer_Programmlauf();
        return Laden_Im_Lauf(name);
    }

    // Something of every kind of block changed, as a running game would.
    static void Spiel_Weiter()
    {
        for (int tag = 40; tag < 80; tag++) Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
        Manager[0].Name[0] = 'X';
        Kader_Tabelle[7] = KADER_LEER;
        Spieler_Wort_C[100] ^= 0xFFFF;
        Vereinsname_Pool[0] = 'Q';
        Trikotfarbe[3] ^= 0x11;
        Liga_Ergebnisse[0][5][3] = Make_Liga_Ergebnis(3, 1);
        Kalender[300] ^= 1;
    }

    // A load that fails: result 0, one message (returned), the game unchanged.
    std::string Laden_Aendert_Nichts()
    {
        const auto vorher = Zustand();
        Requester_Reset();
        EXPECT_EQ(Laden(), 0);
        EXPECT_EQ(Zustand(), vorher);
        EXPECT_EQ(Requester_Aufrufe().size(), 1u);
        return Requester_Aufrufe().empty() ? std::string() : Requester_Aufrufe()[0].text;
    }

    Spiel_Ordner ordner;
    const fs::path spiel{ordner.pfad()};
};

TEST(Spielstand_Verschluesselung, Round_Trips_For_Every_Key)
{
    std::vector<uint8_t> klar(1000);
    for (size_t i = 0; i < klar.size(); i++) klar[i] = uint8_t(i * 37 + (i >> 3));
    for (int key = 0; key < 256; key++) {
        std::vector<uint8_t> d = klar;
        uint8_t k1 = uint8_t(key), c1 = uint8_t(key), k2 = uint8_t(key), c2 = uint8_t(key);
        Spielstand_Verschluesseln(d.data(), d.size(), k1, c1);
        EXPECT_NE(d, klar) << key;
        Spielstand_Entschluesseln(d.data(), d.size(), k2, c2);
        EXPECT_EQ(d, klar) << key;
        EXPECT_EQ(c1, c2) << key;
        EXPECT_EQ(k1, k2) << key;
    }
}

TEST(Spielstand_Reihenfolge, Every_Block_Writes_What_The_Table_Says)
{
    Saison_Welt_Start();
    Welt_Erzeugen(1);
    for (int i = 0; i < SPIELSTAND_BLOECKE; i++) {
        const Spielstand_Block& b = Spielstand_Bloecke[i];
        if (!b.schreiben || b.art != Block_Art::FEST) continue;
        Byte_Schreiber w;
        b.schreiben(w);
        EXPECT_EQ(w.size(), size_t(b.groesse)) << b.name;
    }
    Free_Weltdaten();
}

TEST_F(Spielstand_Test, Header_Holds_Managers_Date_Signature_And_Identity)
{
    ASSERT_EQ(Sichern(), 1);
    const std::vector<uint8_t> d = Datei_Bytes(Slot_Datei(20, "game.ek"));
    ASSERT_GT(d.size(), size_t(SPIELSTAND_STROM_ANFANG));
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d[1])), "13.08.1996");
    EXPECT_EQ(d[12], 0);  // league of club 3
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d[14]), 9), "Erika Elf");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d[33]), 8), "Verein 0");
    EXPECT_EQ(d[52], 2);  // league of club 40
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d[172])), "SIGL_ZEL");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d[186])), "V2.00");
    EXPECT_EQ(Lese_U32(&d[192]), Spielstand_Kennung);
    EXPECT_NE(Spielstand_Kennung, 0u);
}

TEST_F(Spielstand_Test, Save_Load_Save_Gives_The_Same_Bytes)
{
    const auto vorher = Zustand();
    Init_Zufall(77);
    ASSERT_EQ(Sichern(), 1);
    const std::vector<uint8_t> erste = Datei_Bytes(Slot_Datei(20, "game.ek"));

    Spiel_Weiter();
    Hotspot_Tabelle[2][5] ^= 0xFF;  // the office designs go with the game too
    ASSERT_NE(Zustand(), vorher);
    ASSERT_EQ(Laden(), 1);
    EXPECT_EQ(Zustand(), vorher);

    Init_Zufall(77);
    ASSERT_EQ(Sichern(), 1);
    EXPECT_EQ(Datei_Bytes(Slot_Datei(20, "game.ek")), erste);
}

// The save writes block by block from the records; the file must hold, under
// its key, exactly the stream the whole-game writer gives (the one a refused
// load puts back), also while the national coach is swapped in, and end with
// the key plus the sum of that stream.
TEST_F(Spielstand_Test, The_File_Holds_The_Whole_Game_Stream_Under_Its_Key)
{
    for (const bool national : {false, true}) {
        SCOPED_TRACE(national ? "coach swapped in" : "clubs only");
        if (national) {
            Spielmodus = SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL;
            Manager[1].Nationaltrainer = 1;
            Start_Nationaltrainer();
            ASSERT_EQ(Nationaltrainer_Tausch, 1);
        }
        ASSERT_EQ(Sichern(), 1);
        EXPECT_EQ(Nationaltrainer_Tausch, national ? 1 : 0);
        // the expected stream with the clubs unswapped, as the save keeps
        // them, and the swap's flag set
        Byte_Schreiber w;
        if (national) {
            End_Nationaltrainer();
            Nationaltrainer_Tausch = 1;
        }
        Spielstand_Daten_Schreiben(w);
        if (national) {
            Nationaltrainer_Tausch = 0;
            Start_Nationaltrainer();
        }

        std::vector<uint8_t> d = Datei_Bytes(Slot_Datei(20, "game.ek"));
        ASSERT_EQ(d.size(), size_t(SPIELSTAND_STROM_ANFANG) + w.size() + 1);
        uint8_t k = d[SPIELSTAND_STROM_ANFANG - 1], c = k;
        const uint8_t summe = d.back();
        std::vector<uint8_t> strom(d.begin() + SPIELSTAND_STROM_ANFANG, d.end() - 1);
        Spielstand_Entschluesseln(strom.data(), strom.size(), k, c);
        EXPECT_TRUE(strom == w.data());
        EXPECT_EQ(summe, c);
    }
}

TEST_F(Spielstand_Test, The_Skill_Balance_And_The_Next_Trend_Come_Back)
{
    Welt_Staerke_Bilanz = -777;
    Trend_Zyklus = 2;
    ASSERT_EQ(Sichern(), 1);
    Welt_Staerke_Bilanz = 5;
    Trend_Zyklus = 0;
    ASSERT_EQ(Laden(), 1);
    EXPECT_EQ(Welt_Staerke_Bilanz, -777);
    EXPECT_EQ(Trend_Zyklus, 2);
}

TEST_F(Spielstand_Test, The_Clubs_Card_Counts_Come_Back)
{
    Vereins_Karten[0] = 0x00020103;
    Vereins_Karten[KARTEN_VEREINE - 1] = 0x01000000;
    const auto karten = std::vector<uint32_t>(std::begin(Vereins_Karten), std::end(Vereins_Karten));
    ASSERT_EQ(Sichern(), 1);
    Karten_Reset();
    ASSERT_EQ(Laden(), 1);
    EXPECT_EQ(std::vector<uint32_t>(std::begin(Vereins_Karten), std::end(Vereins_Karten)), karten);
}

TEST_F(Spielstand_Test, The_Shot_Table_Comes_Back_And_An_Older_Save_Starts_It_At_Zero)
{
    Schuss_Tabelle[0][17] = 41;
    Schuss_Tabelle[4][0] = 7;
    Byte_Schreiber w;
    Spielstand_Daten_Schreiben(w);
    Schuetze_Reset();
    ASSERT_TRUE(Spielstand_Uebernehmen(w.data()));
    EXPECT_EQ(Schuss_Tabelle[0][17], 41);
    EXPECT_EQ(Schuss_Tabelle[4][0], 7);

    // a save made before the table was kept ends before its block
    const std::vector<uint8_t> alt = Vor_Block(w.data(), "Schuss_Tabelle");
    ASSERT_LT(alt.size(), w.data().size());
    ASSERT_TRUE(Spielstand_Uebernehmen(alt));
    EXPECT_EQ(Schuss_Tabelle[0][17], 0);
    EXPECT_EQ(Schuss_Tabelle[4][0], 0);
}

// Each manager's forecast corrections come back; a save made before they were
// kept starts them at zero, and its squad places get their insurance byte out
// of the assists' high byte, where it lay then.
TEST_F(Spielstand_Test, The_Forecast_Corrections_Come_Back_And_An_Older_Save_Moves_The_Insurance)
{
    Prognose_Korrektur[0][8] = 60000;
    Prognose_Korrektur[3][2] = -5000;
    Kaderplatz_Tabelle[1][4].Vorlagen = 7;
    Kaderplatz_Tabelle[1][4].Versicherung = 0x4C;
    Byte_Schreiber w;
    Spielstand_Daten_Schreiben(w);
    std::memset(Prognose_Korrektur, 0, sizeof Prognose_Korrektur);
    ASSERT_TRUE(Spielstand_Uebernehmen(w.data()));
    EXPECT_EQ(Prognose_Korrektur[0][8], 60000);
    EXPECT_EQ(Prognose_Korrektur[3][2], -5000);
    EXPECT_EQ(Kaderplatz_Tabelle[1][4].Vorlagen, 7);
    EXPECT_EQ(Kaderplatz_Tabelle[1][4].Versicherung, 0x4C);

    // a save made before the corrections were kept ends before their block
    Kaderplatz_Tabelle[1][4].Vorlagen = 0x4C07;  // 7 assists and the insurance byte above them
    Kaderplatz_Tabelle[1][4].Versicherung = 0;
    Byte_Schreiber w_alt;
    Spielstand_Daten_Schreiben(w_alt);
    const std::vector<uint8_t> alt = Vor_Block(w_alt.data(), "Prognose_Korrektur");
    ASSERT_LT(alt.size(), w_alt.data().size());
    ASSERT_TRUE(Spielstand_Uebernehmen(alt));
    for (const auto& manager : Prognose_Korrektur)
        for (int32_t k : manager) EXPECT_EQ(k, 0);
    EXPECT_EQ(Kaderplatz_Tabelle[1][4].Vorlagen, 7);
    EXPECT_EQ(Kaderplatz_Tabelle[1][4].Versicherung, 0x4C);
}

TEST_F(Spielstand_Test, The_Press_Meters_Questions_And_Marks_Come_Back)
{
    Stimmungswerte[0][3] = 170;
    Stimmungswerte[3][9] = 12;
    Interview_Gefragt[24] = 1;
    Interview_Gefragt[69] = 1;
    Interview_Fragen[1][4][FRAGE_NUMMER] = 48;
    Interview_Fragen[1][4][FRAGE_SPIELER] = 0x34;
    Interview_Fragen_Anzahl[1] = 1;
    Interview_Abseits[2][1] = 128;
    Interview_Verkauft_Spieler[3] = 77;
    Byte_Schreiber w;
    Spielstand_Daten_Schreiben(w);
    Interview_Reset();
    std::memset(Stimmungswerte, 100, sizeof Stimmungswerte);
    ASSERT_TRUE(Spielstand_Uebernehmen(w.data()));
    EXPECT_EQ(Stimmungswerte[0][3], 170);
    EXPECT_EQ(Stimmungswerte[3][9], 12);
    EXPECT_EQ(Interview_Gefragt[24], 1);
    EXPECT_EQ(Interview_Gefragt[69], 1);
    EXPECT_EQ(Interview_Gefragt[0], 0);
    EXPECT_EQ(Interview_Fragen[1][4][FRAGE_NUMMER], 48);
    EXPECT_EQ(Interview_Fragen[1][4][FRAGE_SPIELER], 0x34);
    EXPECT_EQ(Interview_Fragen_Anzahl[1], 1);
    EXPECT_EQ(Interview_Abseits[2][1], 128);
    EXPECT_EQ(Interview_Verkauft_Spieler[3], 77);
}

// What a damaged or foreign file does: its message, result 0, and the game
// in play exactly as it was.
struct Schaden_Fall {
    const char* name;
    void (*schaden)(std::vector<uint8_t>& d);
    int text;  // the text the message starts with; 0: the damaged save's
};

const Schaden_Fall SCHAEDEN[] = {
    {"gekuerzt", [](std::vector<uint8_t>& d) { d.resize(d.size() / 2); }, 0},
    {"ohne_pruefsumme", [](std::vector<uint8_t>& d) { d.pop_back(); }, 0},
    {"nur_kopf", [](std::vector<uint8_t>& d) { d.resize(100); }, 658},
    {"ohne_kennung", [](std::vector<uint8_t>& d) { d.resize(194); }, 0},
    {"byte_gekippt", [](std::vector<uint8_t>& d) { d[d.size() / 3] ^= 0x10; }, 381},
    {"pruefsumme_falsch", [](std::vector<uint8_t>& d) { d.back() ^= 1; }, 381},
    {"angehaengt", [](std::vector<uint8_t>& d) { d.push_back(0); }, 0},
    {"signatur", [](std::vector<uint8_t>& d) { d[172] = 'X'; }, 658},
    {"version", [](std::vector<uint8_t>& d) { d[188] = '3'; }, 659},
};

class Spielstand_Schaden : public Spielstand_Test, public ::testing::WithParamInterface<Schaden_Fall> {};

TEST_P(Spielstand_Schaden, Gives_Its_Message_And_Changes_Nothing)
{
    ASSERT_EQ(Sichern(), 1);
    std::vector<uint8_t> d = Datei_Bytes(Slot_Datei(20, "game.ek"));
    GetParam().schaden(d);
    Spielstand_Datei_Schreiben(Slot_Datei(20, "game.ek"), d);
    Spiel_Weiter();
    const std::string meldung = Laden_Aendert_Nichts();
    const std::string erwartet = GetParam().text ? Get_Text(GetParam().text) : SPIELSTAND_BESCHAEDIGT;
    EXPECT_EQ(meldung.rfind(erwartet, 0), 0u) << meldung;
    // the check sum's words only where the sum is what is wrong
    EXPECT_EQ(meldung.find(Get_Text(379)) != std::string::npos, GetParam().text == 381) << meldung;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Spielstand_Schaden, ::testing::ValuesIn(SCHAEDEN),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spielstand_Test, The_Bytes_Of_No_Meaning_In_The_Header_Are_Ignored)
{
    const auto vorher = Zustand();
    ASSERT_EQ(Sichern(), 1);
    std::vector<uint8_t> d = Datei_Bytes(Slot_Datei(20, "game.ek"));
    for (int i : {181, 182, 183, 184, 185, 196}) d[size_t(i)] ^= 0xA5;
    Spielstand_Datei_Schreiben(Slot_Datei(20, "game.ek"), d);
    Spiel_Weiter();
    EXPECT_EQ(Laden(), 1);
    EXPECT_EQ(Zustand(), vorher);
}

// A file whose check sum holds but whose blocks do not (a squad place naming
// a player beyond the world): the blocks read before it are put back.
TEST_F(Spielstand_Test, A_Block_That_Refuses_Its_Bytes_Leaves_The_Game_As_It_Was)
{
    Kader_Tabelle[5] = SPIELER_ANZAHL + 3;  // only a foreign build would write this
    ASSERT_EQ(Sichern(), 1);
    Kader_Tabelle[5] = 1;
    Spiel_Weiter();
    EXPECT_EQ(Laden_Aendert_Nichts(), SPIELSTAND_BESCHAEDIGT);
}

// Values that pass every block's reader but that the game would use as an
// index or in 32-bit sums: the save is refused like a damaged one and the
// game in play stays as it was.
struct Wert_Fall {
    const char* name;
    void (*schaden)();
};

const Wert_Fall WERTE[] = {
    {"manager_aktuell", [] { Manager_Aktuell = 224; }},
    {"zug_index", [] { Zug_Index = 9; }},
    {"zug_reihenfolge_doppelt", [] { Zug_Reihenfolge[1] = 0; }},
    {"zug_reihenfolge_fremd", [] { Zug_Reihenfolge[0] = 203; }},
    {"runden_gespielt", [] { Liga_Status.Runden_Gespielt[4] = 200; }},
    {"verein", [] { Manager[1].Verein = 5000; }},
    {"vorstand_ansehen", [] { Manager[0].Vorstand_Ansehen = 1121141450; }},
    {"wochen_anzahl", [] { Manager[3].Wochen_Anzahl = 53; }},
    {"runden_anzahl", [] { Manager[0].Runden_Anzahl = 39; }},
    {"kalender_cursor", [] { Kalender_Cursor = KALENDER_TAGE; }},
    {"interview_frage", [] { Interview_Fragen[2][9][FRAGE_NUMMER] = 71; }},
    {"spieler_in_zwei_kadern", [] { Kader_Tabelle[30] = Kader_Tabelle[1]; }},
    {"gehalt", [] { Kaderplatz_Tabelle[1][3].Gehalt = -2058910399; }},
    {"deckung", [] { Kaderplatz_Tabelle[0][5].Deckung = 69; }},
    {"tag_absolut", [] { Tag_Absolut = 0x7FFFFFFF; }},
};

class Spielstand_Werte : public Spielstand_Test, public ::testing::WithParamInterface<Wert_Fall> {};

TEST_P(Spielstand_Werte, Out_Of_Range_Is_Refused_And_Changes_Nothing)
{
    Byte_Schreiber gut;
    Spielstand_Daten_Schreiben(gut);
    GetParam().schaden();
    ASSERT_EQ(Sichern(), 1);
    ASSERT_TRUE(Spielstand_Uebernehmen(gut.data()));
    Spiel_Weiter();
    EXPECT_EQ(Laden_Aendert_Nichts(), SPIELSTAND_BESCHAEDIGT);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Spielstand_Werte, ::testing::ValuesIn(WERTE),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused load puts the running game back as it was, also what the file
// does not hold: today's match records with their count and links, and the
// national coach swapped in.
TEST_F(Spielstand_Test, A_Refused_Load_Keeps_Todays_Matches_And_The_Swapped_In_Coach)
{
    Kader_Tabelle[5] = SPIELER_ANZAHL + 3;
    ASSERT_EQ(Sichern(), 1);
    Kader_Tabelle[5] = 1;
    Spiel_Weiter();
    Spielmodus = SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL;
    Manager[1].Nationaltrainer = 1;
    Start_Nationaltrainer();
    ASSERT_EQ(Nationaltrainer_Tausch, 1);
    Spielrunden_Anzahl = 2;
    Spielrunden[0].Runde = &Wettbewerb_Runden[3];
    Spielrunden[1].Paare = Spielrunden[1].Paare_Puffer;

    EXPECT_EQ(Laden_Aendert_Nichts(), SPIELSTAND_BESCHAEDIGT);
    EXPECT_EQ(Spielrunden_Anzahl, 2);
    EXPECT_EQ(Spielrunden[0].Runde, &Wettbewerb_Runden[3]);
    EXPECT_EQ(Spielrunden[1].Paare, Spielrunden[1].Paare_Puffer);
    EXPECT_EQ(Nationaltrainer_Tausch, 1);
    EXPECT_EQ(Manager[0].Verein, NATIONALTEAM_HEIM);
    EXPECT_EQ(Manager[4].Verein, 3) << "manager 0's club waits in the parking slot";
}

// Within one run no game saved or loaded before is taken again, the one
// saved last among them: the player cannot play a day on twice from one save.
// The refused load changes nothing of the running game.
TEST_F(Spielstand_Test, A_Game_Saved_Or_Loaded_Before_In_The_Run_Is_Refused)
{
    ASSERT_EQ(Sichern("alt.ek"), 1);
    ASSERT_EQ(Sichern("neu.ek"), 1);
    const auto laufend = Zustand();
    for (const char* name : {"alt.ek", "neu.ek"}) {
        SCOPED_TRACE(name);
        Requester_Reset();
        EXPECT_EQ(Laden_Im_Lauf(name), 2);
        ASSERT_EQ(Requester_Aufrufe().size(), 1u);
        EXPECT_EQ(Requester_Aufrufe()[0].text, Get_Text(657));
        EXPECT_EQ(Zustand(), laufend);
    }
    // the same file copied into another slot is the same game
    fs::create_directories(spiel / "save" / "spiel3");
    fs::copy_file(Slot_Datei(20, "alt.ek"), Slot_Datei(3, "game.ek"));
    EXPECT_EQ(Load_Spielstand(3, nullptr, nullptr), 2);
    EXPECT_EQ(Spielstand_Nummer, SPIELSTAND_LAUFEND);

    // the next run loads the last one once, and then no more
    EXPECT_EQ(Laden("neu.ek"), 1);
    EXPECT_EQ(Laden_Im_Lauf("neu.ek"), 2);
}

TEST_F(Spielstand_Test, A_Failed_Save_Keeps_The_Old_File)
{
    ASSERT_EQ(Sichern(), 1);
    const std::vector<uint8_t> alt = Datei_Bytes(Slot_Datei(20, "game.ek"));
    fs::create_directory(Slot_Datei(20, "spstand.tmp"));  // the new file cannot be made
    Spiel_Weiter();
    EXPECT_EQ(Sichern(), 0);
    EXPECT_EQ(Datei_Bytes(Slot_Datei(20, "game.ek")), alt);
}

TEST_F(Spielstand_Test, A_Missing_Slot_Directory_Saves_And_Loads_Nothing)
{
    Spielstand_Nummer = 7;
    EXPECT_EQ(Sichern(), 0);
    EXPECT_EQ(Laden(), 0);
    ASSERT_EQ(Requester_Aufrufe().size(), 2u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, Get_Text(653));
    EXPECT_FALSE(fs::exists(Slot_Datei(7, "game.ek")));
}

TEST_F(Spielstand_Test, Slot_Paths_Stay_Inside_The_Slot_Directory)
{
    struct Fall {
        const char* name;
        bool gut;
    };
    const Fall faelle[] = {{"game.ek", true},        {"torsch\\list.dat", true}, {"..\\spiel3\\game.ek", false},
                           {"torsch\\..\\..\\x", false}, {"\\elfm.cfg", false},     {"c:game.ek", false}};
    for (const Fall& f : faelle) {
        const std::string p = Dos_Pfad(f.name);
        EXPECT_EQ(!p.empty(), f.gut) << f.name;
        if (f.gut) {
            EXPECT_NE(p.find("spiel20\\"), std::string::npos) << p;
        }
    }
    Spielstand_Nummer = 21;
    EXPECT_EQ(Dos_Pfad("game.ek"), "");
}

TEST_F(Spielstand_Test, Saving_Into_Another_Slot_Carries_The_Slot_Files_Along)
{
    fs::create_directories(spiel / "save" / "spiel20" / "torsch");
    std::ofstream(Slot_Datei(20, "news3.nws")) << "Nachricht";
    std::ofstream(spiel / "save" / "spiel20" / "torsch" / "list.dat") << "Szenen";

    EXPECT_EQ(Check_Spielstand(4), 0);
    ASSERT_EQ(Save_Spielstand(4, "Vor dem Derby"), 1);
    EXPECT_EQ(Spielstand_Nummer, 4);
    EXPECT_EQ(Check_Spielstand(4), 1);
    EXPECT_TRUE(fs::exists(Slot_Datei(4, "game.ek")));
    EXPECT_EQ(Datei_Bytes(Slot_Datei(4, "news3.nws")).size(), 9u);
    EXPECT_TRUE(fs::exists(spiel / "save" / "spiel4" / "torsch" / "list.dat"));

    const std::vector<uint8_t> g = Datei_Bytes(Slot_Datei(4, "grafinfo.sav"));
    ASSERT_EQ(g.size(), size_t(GRAFINFO_GROESSE));
    EXPECT_EQ(Lese_U32(&g[0]), 5u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&g[4])), "Vor dem Derby");
    EXPECT_NE(std::string(reinterpret_cast<const char*>(&g[84])).find("13.08.1996"), std::string::npos);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&g[164])), "Verein 0");
    EXPECT_EQ(int32_t(Lese_U32(&g[332])), -1);  // manager 2 does not play

    Spiel_Weiter();
    Neuer_Programmlauf();
    ASSERT_EQ(Load_Spielstand(4, nullptr, nullptr), 1);
    EXPECT_EQ(Manager[0].Name[0], 'E');
}

// A save into another slot that fails leaves that slot's game as it was: the
// old slot's files are not carried over it.
TEST_F(Spielstand_Test, A_Failed_Save_Into_Another_Slot_Keeps_That_Slots_Game)
{
    ASSERT_EQ(Save_Spielstand(4, "Das alte Spiel"), 1);
    std::ofstream(Slot_Datei(4, "news3.nws")) << "Alt";
    const std::vector<std::string> namen = {"game.ek", "grafinfo.sav", "news3.nws"};
    std::map<std::string, std::vector<uint8_t>> alt;
    for (const std::string& n : namen) alt[n] = Datei_Bytes(Slot_Datei(4, n.c_str()));

    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    ASSERT_EQ(Sichern(), 1);
    std::ofstream(Slot_Datei(20, "news3.nws")) << "Nachricht";
    fs::create_directory(Slot_Datei(20, "spstand.tmp"));  // the new game file cannot be made
    Spiel_Weiter();
    EXPECT_EQ(Save_Spielstand(4, "Das neue Spiel"), 0);
    EXPECT_EQ(Spielstand_Nummer, SPIELSTAND_LAUFEND);
    for (const std::string& n : namen) EXPECT_EQ(Datei_Bytes(Slot_Datei(4, n.c_str())), alt[n]) << n;
    EXPECT_FALSE(fs::exists(Slot_Datei(4, "spstand.tmp")));

    // once the file can be made, the slot takes the new game and the old slot's files
    fs::remove(Slot_Datei(20, "spstand.tmp"));
    ASSERT_EQ(Save_Spielstand(4, "Das neue Spiel"), 1);
    EXPECT_EQ(Spielstand_Nummer, 4);
    EXPECT_EQ(Datei_Bytes(Slot_Datei(4, "news3.nws")).size(), 9u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&Datei_Bytes(Slot_Datei(4, "grafinfo.sav"))[4])),
              "Das neue Spiel");
    Manager[0].Name[0] = 'Z';
    Neuer_Programmlauf();
    ASSERT_EQ(Load_Spielstand(4, nullptr, nullptr), 1);
    EXPECT_EQ(Manager[0].Name[0], 'X');
}

// The game numbers the goal scenes by what it last read or wrote of the
// archive's index while the index's file stands as it left it; whatever may
// lay another index into a slot makes it read the index again. After each
// event here an index laid into the running slot behind the game's back
// numbers the next scene, and with no event at all the changed file is seen.
TEST_F(Spielstand_Test, After_A_Load_A_Save_Elsewhere_A_New_Game_Or_A_Reset_The_Goal_Index_Is_Read_Afresh)
{
    auto index_legen = [&](int slot, int letzte) {
        fs::create_directories(spiel / "save" / ("spiel" + std::to_string(slot)) / "torsch");
        std::ofstream(Slot_Datei(slot, "torsch/list.dat"), std::ios::binary) << "7 0 1 2 3 4 1 0 " << letzte << "\r\n";
    };
    auto naechste = [&] {
        Torszenen_Abfrage a;
        a.schuetze = 9;
        EXPECT_EQ(Update_Torszenen_Liste(Dos_Pfad("torsch").c_str(), TORSZENEN_ANHAENGEN, &a, 1), 1);
        return a.nummer;
    };
    struct Fall {
        const char* ereignis;
        std::function<void()> tun;
        int naechste;
    };
    const Fall faelle[] = {
        // nothing told the game: the index's changed file tells it
        {"nothing", [] {}, 41},
        {"the running game saved and loaded",
         [&] {
             ASSERT_EQ(Save_Spielstand_Auto(), 1);
             Neuer_Programmlauf();
             ASSERT_EQ(Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr), 1);
         },
         41},
        // the game knew slot 3's index before the running slot was copied
        // over it
        {"a save into another slot",
         [&] {
             Spielstand_Nummer = 3;
             index_legen(3, 0);
             EXPECT_EQ(naechste(), 1);
             Spielstand_Nummer = SPIELSTAND_LAUFEND;
             ASSERT_EQ(Save_Spielstand(3, "Kopie"), 1);
         },
         41},
        {"the slots tidied at the start", [] { Spielstand_Reste_Entfernen(); }, 41},
        // its season starts with the archive empty
        {"a new game",
         [] {
             for (int v = 0; v < VEREINE_ANZAHL; v++) Vereins_Flags[v] &= uint8_t(~F_MENSCH);
             EXPECT_EQ(DataInit(), 0);
         },
         0},
        {"the whole reset",
         [&] {
             TearDown();
             SetUp();
         },
         41},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ereignis);
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
        index_legen(SPIELSTAND_LAUFEND, 0);
        Torszenen_Vergessen();
        ASSERT_EQ(naechste(), 1);
        index_legen(SPIELSTAND_LAUFEND, 40);
        f.tun();
        EXPECT_EQ(naechste(), f.naechste);
    }
}

namespace {

// Every name below a folder, relative to it.
std::vector<std::string> Namen_Unter(const fs::path& dir)
{
    std::vector<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(dir)) namen.push_back(fs::relative(e.path(), dir).string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::string Kommentar(const fs::path& grafinfo)
{
    const std::vector<uint8_t> g = Datei_Bytes(grafinfo);
    return g.size() == size_t(GRAFINFO_GROESSE) ? std::string(reinterpret_cast<const char*>(&g[4])) : "";
}

}  // namespace

// A save stopped after any of the changes it makes to the disk, as a kill
// would stop it: after the next start the slot holds its old game or the new
// one, whole, with the info file and the other files that belong to it, and
// no copy or half-written file is left anywhere below the save directory.
TEST_F(Spielstand_Test, A_Save_Stopped_At_Any_Step_Leaves_The_Old_Or_The_New_Game)
{
    struct Fall {
        int32_t laufend;  // the running game's slot when saving into slot 4
    };
    for (const Fall fall : {Fall{SPIELSTAND_LAUFEND}, Fall{4}}) {
        SCOPED_TRACE(fall.laufend);
        fs::remove_all(ordner.Slot(4));
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
        std::ofstream(Slot_Datei(20, "news3.nws")) << "Alt";
        ASSERT_EQ(Save_Spielstand(4, "Das alte Spiel"), 1);
        const std::vector<uint8_t> alt = Datei_Bytes(Slot_Datei(4, "game.ek"));
        const fs::path kopie = spiel / "kopie4";
        fs::remove_all(kopie);
        fs::copy(ordner.Slot(4), kopie, fs::copy_options::recursive);
        const std::vector<std::string> namen = Namen_Unter(spiel / "save");
        std::ofstream(Slot_Datei(20, "news3.nws")) << "Nachricht";

        bool neu_gesehen = false;
        for (int n = 0;; n++) {
            ASSERT_LT(n, 1000);
            SCOPED_TRACE(n);
            fs::remove_all(ordner.Slot(4));
            fs::copy(kopie, ordner.Slot(4), fs::copy_options::recursive);
            Spielstand_Nummer = fall.laufend;
            Spiel_Weiter();
            Dos_Stopp_Nach(n);
            const int ergebnis = Save_Spielstand(4, "Das neue Spiel");
            const bool gestoppt = Dos_Gestoppt();
            Dos_Stopp_Nach(-1);
            Spielstand_Reste_Entfernen();  // the next start

            EXPECT_EQ(Namen_Unter(spiel / "save"), namen);
            const std::vector<uint8_t> jetzt = Datei_Bytes(Slot_Datei(4, "game.ek"));
            const bool ist_alt = jetzt == alt;
            if (!ist_alt) {
                neu_gesehen = true;
                EXPECT_EQ(jetzt.size(), alt.size());
                if (fall.laufend != 4) {
                    EXPECT_EQ(Kommentar(Slot_Datei(4, "grafinfo.sav")), "Das neue Spiel");
                    EXPECT_EQ(Datei_Bytes(Slot_Datei(4, "news3.nws")).size(), 9u);
                }
            } else if (fall.laufend != 4) {
                EXPECT_EQ(Kommentar(Slot_Datei(4, "grafinfo.sav")), "Das alte Spiel");
                EXPECT_EQ(Datei_Bytes(Slot_Datei(4, "news3.nws")).size(), 3u);
            }
            if (!gestoppt) {
                EXPECT_EQ(ergebnis, 1);
                EXPECT_FALSE(ist_alt);
                break;
            }
        }
        EXPECT_TRUE(neu_gesehen);
        // the slot's new game is whole: it loads
        Spielstand_Reset();
        Manager[0].Name[0] = 'Z';
        Neuer_Programmlauf();
        ASSERT_EQ(Load_Spielstand(4, nullptr, nullptr), 1);
        EXPECT_EQ(Manager[0].Name[0], 'X');
        fs::remove_all(kopie);
    }
}

// A save that finds the disk full says so and leaves the slot's game, and
// nothing of the new one, behind.
TEST_F(Spielstand_Test, A_Full_Disk_Says_So_And_Keeps_The_Old_Save)
{
    struct Fall {
        int32_t laufend;
        bool seite;  // the save page's save, else the match day's automatic one
    };
    for (const Fall fall : {Fall{SPIELSTAND_LAUFEND, true}, Fall{4, true}, Fall{4, false}}) {
        SCOPED_TRACE(fall.laufend * 2 + fall.seite);
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
        ASSERT_EQ(Save_Spielstand(4, "Das alte Spiel"), 1);
        const std::vector<std::string> namen = Namen_Unter(spiel / "save");
        const std::vector<uint8_t> alt = Datei_Bytes(Slot_Datei(4, "game.ek"));
        Spielstand_Nummer = fall.laufend;
        Spiel_Weiter();
        Requester_Reset();
        const int32_t belegt = Mem_Log.Belegt;
        Dos_Platte_Voll(true);
        EXPECT_EQ(fall.seite ? Save_Spielstand(4, "Das neue Spiel") : Save_Spielstand_Auto(), 0);
        Dos_Platte_Voll(false);
        EXPECT_EQ(Mem_Log.Belegt, belegt);  // the transfer buffer went back
        ASSERT_EQ(Requester_Aufrufe().size(), 1u);
        EXPECT_EQ(Requester_Aufrufe()[0].text, Get_Text(656));
        EXPECT_EQ(Datei_Bytes(Slot_Datei(4, "game.ek")), alt);
        EXPECT_EQ(Kommentar(Slot_Datei(4, "grafinfo.sav")), "Das alte Spiel");
        EXPECT_EQ(Namen_Unter(spiel / "save"), namen);
    }
}

// The slot line of a damaged info file: every line stays a text within its
// 80 bytes; a short file is refused.
TEST_F(Spielstand_Test, A_Damaged_Info_File_Gives_Lines_Within_Their_Bytes)
{
    const fs::path p = Slot_Datei(20, "grafinfo.sav");
    for (size_t n : {size_t(GRAFINFO_GROESSE), size_t(GRAFINFO_GROESSE - 1), size_t(0)}) {
        Spielstand_Datei_Schreiben(p, std::vector<uint8_t>(n, 'A'));
        FILE* f = Dos_fopen(Dos_Pfad("grafinfo.sav").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        Grafinfo info{};
        const int gelesen = Read_Grafinfo(f, info);
        std::fclose(f);
        EXPECT_EQ(gelesen, n == size_t(GRAFINFO_GROESSE) ? 1 : 0) << n;
        for (const auto& z : info.zeilen) EXPECT_LT(strnlen(z, GRAFINFO_ZEILE), size_t(GRAFINFO_ZEILE)) << n;
    }
}

// Today's friendlies have left the booked table for today's stage when the
// day began; a save made during the day carries them as booked, so that the
// loaded game builds them again, and the running game's table stays as it is.
TEST_F(Spielstand_Test, A_Save_During_The_Day_Keeps_Todays_Friendlies)
{
    Kalender_Cursor = 100;
    ASSERT_EQ(Add_Freundschaftsspiel(12, 40, 100), 1);
    ASSERT_EQ(Add_Freundschaftsspiel(7, 8, 120), 1);
    Wettbewerbe_Heute = 1u << (5 + WB_FREUNDSCHAFT);
    Init_Spiele_Heute(Heute_Gegner, Heute_Status, 1);
    Wettbewerb_Runde* f = Find_Runde(WB_FREUNDSCHAFT, 0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Teams, 2);
    const auto termine = std::vector<uint16_t>(std::begin(Freundschaftsspiel_Termine), std::end(Freundschaftsspiel_Termine));
    ASSERT_EQ(termine[0], 120) << "today's friendly left the booked table";
    const auto vorher = Zustand();

    ASSERT_EQ(Sichern(), 1);
    EXPECT_EQ(Zustand(), vorher) << "the running game is not changed by saving";

    f->Teams = 0;
    Neuer_Programmlauf();
    ASSERT_EQ(Read_Spielstand(Dos_Pfad("game.ek").c_str(), 0, nullptr, nullptr), 1);
    f = Find_Runde(WB_FREUNDSCHAFT, 0);
    ASSERT_EQ(f->Teams, 2);
    EXPECT_EQ(f->Vereine[0], 12);
    EXPECT_EQ(f->Vereine[1], 40);
    EXPECT_EQ(Freundschaftsspiel_Termine[0], 120);
    EXPECT_EQ(Freundschaftsspiel_Termine[1], 0);
}

// A game saved on a day, loaded and played to the season's end ends exactly
// where the game played through without the break ends.
TEST_F(Spielstand_Test, A_Loaded_Game_Plays_On_Exactly_As_The_Uninterrupted_One)
{
    auto weiter = [] {
        Init_Zufall(4242);
        Zufall_Spiel_Zustand = 31337;
        Spiele_Tage_Ohne_Ligen(160, KALENDER_TAGE, Skript_Staerkere_Gewinnen);
    };
    Spiele_Tage_Ohne_Ligen(40, 160, Skript_Staerkere_Gewinnen);
    ASSERT_EQ(Sichern(), 1);
    weiter();
    const auto durch = Zustand();

    ASSERT_EQ(Laden(), 1);
    weiter();
    const auto geladen = Zustand();
    for (const auto& [name, bytes] : durch) EXPECT_EQ(geladen.at(name), bytes) << name;
}

}  // namespace

// A game saved on a match day: today's records are saved in their byte
// layout, 248 bytes each, and the loaded game plays the day under the same
// skies and referees, with the records' spare bytes as they were.
TEST_F(Spielstand_Test, A_Match_Day_Saved_And_Loaded_Keeps_Its_Weather_And_Referees)
{
    auto Lies32 = [](const uint8_t* b) { return uint32_t(b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24); };
    Kalender_Cursor = 100;
    ASSERT_EQ(Add_Freundschaftsspiel(12, 40, 100), 1);
    ASSERT_EQ(Add_Freundschaftsspiel(7, 8, 100), 1);
    Wettbewerbe_Heute = 0x0F | 1u << (5 + WB_FREUNDSCHAFT);
    Init_Spiele_Heute(Heute_Gegner, Heute_Status, 1);
    ASSERT_EQ(Spielrunden_Anzahl, 6) << "five league records and today's friendlies";
    Spielrunden[1].Frei_188[3] = 0x5A;
    Spielrunden[2].Frei_3 = 7;
    Spielrunden[4].Elf_Des_Tages[10] = 99;

    const Spielstand_Block* block = nullptr;
    for (int i = 0; i < SPIELSTAND_BLOECKE; i++)
        if (std::strcmp(Spielstand_Bloecke[i].name, "Spielrunden") == 0) block = &Spielstand_Bloecke[i];
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->groesse, 1488);
    Byte_Schreiber w;
    block->schreiben(w);
    ASSERT_EQ(w.size(), 1488u);
    const std::vector<uint8_t>& d = w.data();
    for (int k = 0; k < 6; k++) {
        const Spielrunde& r = Spielrunden[k];
        const uint8_t* b = d.data() + 248 * k;
        EXPECT_EQ(b[2], r.Anzahl);
        for (int p = 0; p < r.Anzahl; p++) {
            EXPECT_EQ(b[16 + p], r.Schiedsrichter[p]);
            EXPECT_EQ(int8_t(b[48 + p]), r.Temperatur[p]);
            EXPECT_EQ(b[80 + p], r.Wetter[p]);
        }
        for (int i : {4, 8, 12, 156, 160, 164, 184, 212, 216, 244}) EXPECT_EQ(Lies32(b + i), 0u) << "no address is saved";
        EXPECT_EQ(Lies32(b + 240), r.Art == 0 ? r.Liga : 0u);
    }
    EXPECT_EQ(d[248 + 191], 0x5A);

    std::vector<Spielrunde> vorher(std::begin(Spielrunden), std::begin(Spielrunden) + 6);
    ASSERT_EQ(Sichern(), 1);
    Init_Spiele_Heute(Heute_Gegner, Heute_Status, 1);  // the running game draws anew
    Neuer_Programmlauf();
    ASSERT_EQ(Read_Spielstand(Dos_Pfad("game.ek").c_str(), 0, nullptr, nullptr), 1);
    ASSERT_EQ(Spielrunden_Anzahl, 6);
    for (int k = 0; k < 6; k++) {
        SCOPED_TRACE(k);
        const Spielrunde& r = Spielrunden[k];
        EXPECT_EQ(r.Art, vorher[k].Art);
        EXPECT_EQ(r.Liga, vorher[k].Liga);
        EXPECT_EQ(r.Liga_Ergebnis, vorher[k].Liga_Ergebnis) << "linked anew";
        EXPECT_EQ(0, std::memcmp(r.Schiedsrichter, vorher[k].Schiedsrichter, sizeof r.Schiedsrichter));
        EXPECT_EQ(0, std::memcmp(r.Temperatur, vorher[k].Temperatur, sizeof r.Temperatur));
        EXPECT_EQ(0, std::memcmp(r.Wetter, vorher[k].Wetter, sizeof r.Wetter));
    }
    EXPECT_EQ(Spielrunden[1].Frei_188[3], 0x5A);
    EXPECT_EQ(Spielrunden[2].Frei_3, 7);
    EXPECT_EQ(Spielrunden[4].Elf_Des_Tages[10], 99);
}

namespace {

// A save killed before its rename leaves its half-written file beside the
// slot's game: the next save replaces it, and the start removes what the
// slots still hold, leaving every game itself alone.
TEST_F(Spielstand_Test, A_Killed_Save_Leaves_Nothing_Behind)
{
    Spielstand_Datei_Schreiben(Slot_Datei(20, "spstand.tmp"), {1, 2, 3});
    ASSERT_EQ(Sichern(), 1);
    EXPECT_FALSE(fs::exists(Slot_Datei(20, "spstand.tmp")));
    const std::vector<uint8_t> spiel = Datei_Bytes(Slot_Datei(20, "game.ek"));

    fs::create_directories(ordner.Slot(3));
    for (int slot : {3, 20}) Spielstand_Datei_Schreiben(Slot_Datei(slot, "spstand.tmp"), {1, 2, 3});
    Spielstand_Nummer = 7;
    Spielstand_Reste_Entfernen();
    EXPECT_EQ(Spielstand_Nummer, 7);
    for (int slot : {3, 20}) EXPECT_FALSE(fs::exists(Slot_Datei(slot, "spstand.tmp"))) << slot;
    EXPECT_EQ(Datei_Bytes(Slot_Datei(20, "game.ek")), spiel);
}

}  // namespace

namespace {

std::string News_Text_Von(int slot)
{
    int art = 0;
    uint32_t laenge = 0;
    int32_t id = 0;
    char* t = Load_News_Text(slot, &art, &laenge, &id);
    std::string s = t ? std::string(t) + "|" + std::to_string(art) + "|" + std::to_string(id) : "-";
    Mem_Free(t);
    return s;
}

// A save keeps its own news texts: the running game goes on writing the
// slot's news files after the save, and the loaded game shows the texts of
// the moment it was saved, with their pictures, and none of the later items.
TEST_F(Spielstand_Test, A_Loaded_Game_Shows_Its_Own_News_Texts)
{
    News_Reset();
    News_Kontext[KONTEXT_SONDER] = 7;
    const int a = Send_News(0, "Titel\x01" "Erste Meldung");
    const int b = Send_News(-1, "Titel\x01" "Zweite Meldung");
    ASSERT_GT(b, a);
    const std::string text_a = News_Text_Von(a), text_b = News_Text_Von(b);
    ASSERT_EQ(Sichern(), 1);

    // after the save: an item overwritten, one removed, one added
    Save_News_Text(a, "Spaeter", 8, 0, 0);
    Datei_Loeschen(Dos_Pfad(("news" + std::to_string(b) + ".nws").c_str()).c_str());
    const int c = Send_News(1, "Titel\x01" "Dritte Meldung");

    ASSERT_EQ(Laden(), 1);
    EXPECT_EQ(News_Text_Von(a), text_a);
    EXPECT_EQ(News_Text_Von(b), text_b);
    EXPECT_EQ(News_Text_Von(c), "-");
    EXPECT_EQ(text_a, "Titel\x01" "Erste Meldung|4|7");

    // a refused load leaves the running game's texts alone
    Save_News_Text(a, "Spaeter", 8, 0, 0);
    std::vector<uint8_t> d = Datei_Bytes(Slot_Datei(20, "game.ek"));
    d.back() ^= 1;
    Spielstand_Datei_Schreiben(Slot_Datei(20, "game.ek"), d);
    EXPECT_EQ(Laden(), 0);
    EXPECT_EQ(News_Text_Von(a), "Spaeter|0|0");
}

}  // namespace
