// The recorded speech the build makes: the list of every sample
// ("sprache.lst" of the game directory) holds each name the scripts of the
// live commentary and of the press interviews can give, expanded as the game
// expands them with the generated world; and when the build had espeak-ng,
// each listed sample is there as a WAV file.

#include "presentation/sprachsamples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/bild.h"
#include "gfx/maus.h"
#include "match/interview.h"
#include "match/kommentar.h"
#include "match/spieltag.h"
#include "media/sound.h"
#include "platform/host/host.h"
#include "presentation/interview_seite.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/szenen_ton.h"
#include "support/ein_mensch.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "ui/textvorlage.h"
#include "world/gegner_bilanz.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"
#include "support/generierte_welt.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"

namespace {

namespace fs = std::filesystem;

std::string Klein(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

class Sprachliste_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        std::ifstream l(fs::path(ELF_GAMEDIR) / "sprache.lst");
        ASSERT_TRUE(l) << "the build lists its speech samples";
        std::string zeile;
        while (std::getline(l, zeile)) {
            const size_t t = zeile.find('\t');
            ASSERT_NE(t, std::string::npos) << zeile;
            EXPECT_GT(zeile.size(), t + 1) << "a sample without words: " << zeile;
            liste.insert(zeile.substr(0, t));
        }
        Generierte_Welt_Laden();
    }
    void TearDown() override
    {
        Sprach_Puffer = Sprach_Puffer_Record{};
        Free_Weltdaten();
    }
    // Expands the text in the mode, row and variant given; the sample names
    // of its script and the number of its literal phrases.
    std::vector<Sprachsample> Namen(const char* text, int modus, int zeile, int variante, const uint8_t* satz,
                                    size_t n, const Vorlage_Personen* p, int* phrasen)
    {
        char skript[SPRACH_PUFFER_GROESSE] = {};
        char aus[SPRACH_PUFFER_GROESSE] = {};
        Sprach_Puffer = Sprach_Puffer_Record{};
        Sprach_Puffer.Modus = modus;
        Sprach_Puffer.Zeile = zeile;
        Sprach_Puffer.Variante = variante;
        Sprach_Puffer.Puffer[0] = skript;
        Start_Sprachskript();
        Expand_Textbaustein(text, aus, sizeof aus, satz, n, p);
        *phrasen = Sprach_Puffer.Segment;
        std::vector<Sprachsample> s(40);
        s.resize(size_t(Sprachsample_Namen(skript, s.data(), int(s.size()))));
        return s;
    }
    bool Gelistet(const char* ordner, const char* name) const
    {
        return liste.count(std::string(ordner) + "/" + Klein(name)) > 0;
    }
    std::set<std::string> liste;
};

// The 3-D scenes load the commentary's samples from "komment", the players'
// names ("C") from "cdsound".
TEST_F(Sprachliste_Test, EveryCommentarySampleIsListed)
{
    int saetze = 0;
    for (int spieler : {0, SPIELER_ANZAHL - 1})
        for (int distanz : {0, 42}) {
            Vorlage_Personen p;
            p.verein[0] = 1;
            p.verein[1] = 2;
            p.spieler_c = p.spieler_d = p.spieler_f = p.spieler_z = spieler;
            p.distanz = distanz;
            const uint8_t satz[KOMMENTAR_3D_SATZ] = {0, 0, uint8_t(spieler), uint8_t(spieler >> 8), 0, 0, 0, 0, 3, 0};
            for (int r = 0; r < KOMMENTAR_ZEILEN; r++)
                for (int v = 0; v < KOMMENTAR_VARIANTEN && Kommentar_Tabelle[r][v]; v++) {
                    int phrasen = 0;
                    const auto namen = Namen(Kommentar_Tabelle[r][v], SPRACHE_KOMMENTAR, r, v, satz, sizeof satz, &p,
                                             &phrasen);
                    EXPECT_LE(phrasen, 9) << r << "/" << v;
                    EXPECT_FALSE(namen.empty()) << r << "/" << v;
                    for (const Sprachsample& s : namen)
                        EXPECT_TRUE(Gelistet(s.name[0] == 'C' ? "cdsound" : "komment", s.name))
                            << r << "/" << v << ": " << s.name;
                    saetze++;
                }
        }
    EXPECT_GT(saetze, 4 * 300);
}

// A question is read with the player asked about, the opponent and a number
// filled in; each answer the same, under its number 1-6.
TEST_F(Sprachliste_Test, EveryInterviewSampleIsListed)
{
    for (int spieler : {0, SPIELER_ANZAHL - 1})
        for (int zahl : {0, 17, 250}) {
            uint8_t satz[INTERVIEW_SATZ] = {};
            satz[FRAGE_SPIELER] = uint8_t(spieler);
            satz[FRAGE_SPIELER + 1] = uint8_t(spieler >> 8);
            satz[FRAGE_ZAHL] = uint8_t(zahl);
            satz[FRAGE_GEGNER] = 200;  // a club below the national teams
            for (int q = 1; q <= INTERVIEW_FRAGEN; q++)
                for (int a = 0; a <= INTERVIEW_ANTWORTEN; a++) {
                    int phrasen = 0;
                    const auto namen = Namen(Interview_Texte[q - 1][a], a == 0 ? SPRACHE_FRAGE : SPRACHE_ANTWORT, q,
                                             a, satz, sizeof satz, nullptr, &phrasen);
                    EXPECT_LE(phrasen, 9) << q << "/" << a;
                    EXPECT_FALSE(namen.empty()) << q << "/" << a;
                    for (const Sprachsample& s : namen) {
                        EXPECT_EQ(s.verzeichnis, DIR_CDSOUND);
                        EXPECT_TRUE(Gelistet("cdsound", s.name)) << q << "/" << a << ": " << s.name;
                    }
                }
        }
}

// Every player's name under all three of its names; every club below the
// national teams.
TEST_F(Sprachliste_Test, EveryNameIsListed)
{
    for (int p = 0; p < SPIELER_ANZAHL; p++) {
        char skript[40];
        std::snprintf(skript, sizeof skript, "K S%04d ", Spieler_Sprachnummer[p] % 10000);
        Sprachsample k[1], f[1], a[1];
        ASSERT_EQ(Sprachsample_Namen(skript, k, 1), 1);
        skript[0] = 'F';
        ASSERT_EQ(Sprachsample_Namen(skript, f, 1), 1);
        skript[0] = 'A';
        ASSERT_EQ(Sprachsample_Namen(skript, a, 1), 1);
        EXPECT_TRUE(Gelistet("cdsound", k[0].name) && Gelistet("cdsound", f[0].name) && Gelistet("cdsound", a[0].name))
            << p << ": " << k[0].name << " " << f[0].name << " " << a[0].name;
    }
    for (int c = 1; c <= 357; c++) {
        char name[16];
        std::snprintf(name, sizeof name, "v%03d.wav", c);
        EXPECT_TRUE(Gelistet("cdsound", name)) << name;
    }
}

// With espeak-ng at build time every listed sample is a WAV file.
TEST_F(Sprachliste_Test, EveryListedSampleIsThereWhenTheBuildHadAVoice)
{
    if (!fs::exists(fs::path(ELF_GAMEDIR) / "komment" / "g39z1.wav"))
        GTEST_SKIP() << "no speech in the game directory (espeak-ng missing at build time)";
    int fehlt = 0;
    for (const std::string& s : liste) {
        std::ifstream f(fs::path(ELF_GAMEDIR) / s, std::ios::binary);
        char kopf[12] = {};
        f.read(kopf, sizeof kopf);
        const bool gut = f && !std::memcmp(kopf, "RIFF", 4) && !std::memcmp(kopf + 8, "WAVE", 4);
        if (!gut && fehlt++ < 10) ADD_FAILURE() << s;
    }
    EXPECT_EQ(fehlt, 0);
}

// ---- Heard where the screens speak -----------------------------------------

std::vector<std::string>& Skripte()
{
    static std::vector<std::string> v;
    return v;
}

// The speech of a 3-D scene's comment and of an interview's question and
// answer on the in-memory machine with sound: the samples are those of the
// game directory, and what the sound layer is given reaches the mixer.
class Sprache_Gehoert_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        if (!fs::exists(fs::path(ELF_GAMEDIR) / "komment" / "g39z1.wav"))
            GTEST_SKIP() << "no speech in the game directory (espeak-ng missing at build time)";
        Ui_Spiel::SetUp();
        for (const char* ordner : {"cdsound", "komment", "sounds", "drivers"})
            fs::create_directory_symlink(fs::path(ELF_GAMEDIR) / ordner, fs::path(dir.pfad()) / ordner);
        Generierte_Welt_Laden();
        Reset_Zufall();
        unsetenv("BLASTER");
        Sound_Status.midi_off = 1;
        ASSERT_EQ(Init_Sound(1, 1, 1), 1);
        Host_Audio_Clear_Captured();
        Skripte().clear();
        Sprachskript_Beobachter = [](const char* s) { Skripte().push_back(s); };
    }
    void TearDown() override
    {
        if (IsSkipped()) return;
        Sprachskript_Beobachter = nullptr;
        Free_Weltdaten();
        // the pointer stays the current one until the mouse is closed
        Ui_Spiel::TearDown();
    }
    void Nach_Maus_Ende() override { zeiger.reset(); }
    std::unique_ptr<Unsichtbarer_Zeiger> zeiger;
    // Captured frames louder than a whisper.
    static size_t Laut()
    {
        size_t n = 0;
        for (int16_t a : Host_Audio_Captured()) n += std::abs(int(a)) > 200;
        return n;
    }
    // Every sample of a script is a file of the game directory.
    static void Alle_Da(const std::string& skript)
    {
        Sprachsample s[SPRACHSAMPLES_MAX];
        const int n = Sprachsample_Namen(skript.c_str(), s, SPRACHSAMPLES_MAX);
        EXPECT_GT(n, 0) << skript;
        for (int i = 0; i < n; i++) {
            const char* ordner = s[i].verzeichnis == DIR_KOMMENT ? "komment" : "cdsound";
            EXPECT_TRUE(fs::exists(fs::path(ELF_GAMEDIR) / ordner / Klein(s[i].name))) << skript << ": " << s[i].name;
        }
    }
};

// A penalty's two comments as its scene builder prepares them: each loads
// its samples (a missing one would drop the comment), and when the track
// reaches a comment its samples play as one chain and are heard.
TEST_F(Sprache_Gehoert_Test, ASceneCommentPlaysItsSamples)
{
    Welt_3D_Reset();
    Szenen_Ton_Reset();
    Welt_3D.Szenen_Sound = 1;
    Make_Szenen_Kommentar(0, 10, 10, 30, 1, 0);
    for (int n = 0; n < 2; n++) {
        SCOPED_TRACE(n);
        const Szenen_Kommentar_Satz& k = Szenen_Kommentare[n];
        ASSERT_NE(k.text[0], 0);
        ASSERT_GT(k.anzahl, 0) << "a sample of the comment could not be loaded";
        Host_Audio_Clear_Captured();
        Play_Kommentar(n);
        EXPECT_EQ(Sound_Status.chain_count, k.anzahl);
        for (int i = 0; i < 300 && Sound_Status.chain_position < Sound_Status.chain_count; i++) Host_Delay_Ms(20);
        EXPECT_EQ(Sound_Status.chain_position, Sound_Status.chain_count) << "the chain played to its end";
        EXPECT_GT(Laut(), 11025u) << "a spoken sentence lasts a while";
    }
    for (int n = 0; n < 2; n++) Free_Kommentar(n);
    Welt_3D_Reset();
}

// A corner's run-up is the taker's: its line names him, never the man who
// meets the cross; nor does the goal line name the taker.
TEST_F(Sprache_Gehoert_Test, ACornersRunUpNamesTheTaker)
{
    Welt_3D_Reset();
    Szenen_Ton_Reset();
    Welt_3D.Szenen_Sound = 1;
    const int schuetze = 10, nehmer = 11;
    auto name = [](int n) { return std::string(Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[n])); };
    const std::string s_name = name(schuetze), n_name = name(nehmer);
    ASSERT_EQ(s_name.find(n_name), std::string::npos);
    ASSERT_EQ(n_name.find(s_name), std::string::npos);
    int genannt = 0;
    for (int saat = 1; saat <= 30; saat++) {
        Zufall_Spiel_Zustand = saat * 7919;
        Make_Szenen_Kommentar(2, schuetze, nehmer, 30, 1, 0);
        const std::string anlauf = Szenen_Kommentare[0].text, tor = Szenen_Kommentare[1].text;
        ASSERT_FALSE(anlauf.empty()) << saat;
        EXPECT_EQ(anlauf.find(s_name), std::string::npos) << anlauf;
        genannt += anlauf.find(n_name) != std::string::npos;
        EXPECT_EQ(tor.find(n_name), std::string::npos) << tor;
        for (int n = 0; n < 2; n++) Free_Kommentar(n);
    }
    EXPECT_GT(genannt, 5);
    Welt_3D_Reset();
}

// A question read out as the screen shows it, then the answer clicked.
TEST_F(Sprache_Gehoert_Test, AnInterviewSpeaksItsQuestionAndTheAnswerTaken)
{
    Bild* arbeit = Arbeits_Bild;
    Bild* grund = Global_Rasen_Bild;
    Arbeits_Bild = Alloc_Bild(640, 480, 16);
    Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
    // an invisible pointer as the normal one: the reported position follows the mouse
    zeiger = std::make_unique<Unsichtbarer_Zeiger>();
    Pointer* std_vorher = StdPointer;
    StdPointer = zeiger->Zeiger();
    Manager_Reset();
    Spieltag_Reset();
    Gegner_Bilanz_Reset();
    Ein_Mensch(5, Mensch_Flagge::Lassen);
    Spielmodus = 1;
    Auto_Klick = 0;

    static size_t frage_laut;
    frage_laut = 0;
    Sprachskript_Beobachter = [](const char* s) {
        if (!Skripte().empty()) frage_laut = Laut();
        Skripte().push_back(s);
    };
    ASSERT_NE(Add_Interviewfrage(0, 37), nullptr);
    Get_Tabelle_Interview(0, 1);
    ASSERT_TRUE(Interview_Schirm_Offen());
    // the answer is clicked once the question has been read out
    const Interview_Bereich& b = Interview_Antwort_Bereiche[1];
    Ui_Spiel_Klick(b.x + b.w / 2, b.y + b.h / 2, 1, Host_Time_Us() + 8000000);
    Ask_Interviewfrage(0, 0, FRAGEN_NACH_SPIEL);
    Free_Interview();
    ASSERT_EQ(Skripte().size(), 2u);
    EXPECT_EQ(Skripte()[0][0], 'F');
    EXPECT_EQ(Skripte()[1][0], 'A');
    for (const std::string& s : Skripte()) Alle_Da(s);
    EXPECT_GT(frage_laut, 11025u) << "the question was heard";
    EXPECT_GT(Laut() - frage_laut, 11025u) << "the answer was heard";
    StdPointer = std_vorher;
    Free_Bild(Arbeits_Bild);
    Free_Bild(Global_Rasen_Bild);
    Arbeits_Bild = arbeit;
    Global_Rasen_Bild = grund;
}

}  // namespace
