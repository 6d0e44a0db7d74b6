// Start-up as the user meets it: the built program run in a folder of its own.

#include "system/ende.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/grafik_start.h"
#include "app/start.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "platform/video/vesa.h"
#include "support/grafik_test.h"
#include "support/programm_im_prozess.h"
#include "support/spiel_ordner.h"
#include "support/verzeichnis.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/mouse/maustreiber.h"
#include "system/cache.h"
#include "system/eingabe.h"
#include "match/konferenz.h"
#include "screens/office/tabelle_fusszeile.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "world/datum.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"

namespace fs = std::filesystem;

namespace {

const char* const HILFE =
    "\n\n  ---------------------------------------------------------------------------\n"
    "           Elfmark Startparameter\n"
    "  ---------------------------------------------------------------------------\n\n"
    "   - C1           Programmstart 16 Bit Grafik\n"
    "   - C2           Programmstart 15 Bit Grafik\n"
    "   - MONO         Schaltet Soundkarte auf Mono Betrieb um\n"
    "   - STEREO       Schaltet Soundkarte auf Stereo Betrieb um\n"
    "   - NOLINEAR     Der lineare Framebuffer der Grafikkarte wird nicht genutzt\n"
    "   - NOVIDEO      Schaltet alle Videosequenzen im Programm ab\n"
    "   - NOSOUND      Schaltet den Sound komplett ab\n"
    "   - NOVIDEOSOUND Schaltet den Sound während der Videosequenzen ab\n"
    "   - NO3D         Schaltet die 3D-Torszenen ab\n"
    "   - LOWMEM       Startet in speichersparendem Modus\n"
    "   - PROTOKOLL    Erstellt eine Protokolldatei \"protokol.txt\"\n"
    "   - 486          Grafikaufbau wird für langsamere Rechner vereinfacht\n\n"
    "   - NOGAME       Vermeidet das Starten des Spiels beim Programmaufruf\n\n"
    "die Startparameter können kombiniert werden.\n\n";

Programm_Lauf Starte(const Temp_Verzeichnis& dir, const std::vector<std::string>& args,
                     const std::vector<std::string>& env = {}, int sekunden = 300)
{
    // every run that reaches a click wait (the end picture) goes on by itself
    std::vector<std::string> umgebung = env;
    umgebung.push_back("ELFMARK_AUTOKLICK=100");
    return Programm_Starten(ELF_PROGRAM, args, dir.pfad(), umgebung, sekunden);
}

// A run on the virtual clock that ends, as a closed window would, once the
// start-up is long over (a whole scripted season is one test's business).
const std::vector<std::string> KURZER_LAUF = {"ELFMARK_UHR=virtuell", "ELFMARK_ENDE_MS=20000"};

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// Whether a window opened under this environment finds a sound device to play
// on, as the program's start-up asks it: SDL's dummy audio driver opens one,
// a machine without sound or a driver that cannot open has none.
bool Fenster_Hat_Ton()
{
    if (!Host_Open(HOST_WINDOW)) return false;
    const bool ton = Host_Audio_Device_Present();
    Host_Close();
    return ton;
}

}  // namespace

TEST(Start_Programm, CommandLineWordsThatEndAtOnce)
{
    // None of these reaches the configuration: the folder has none.
    Temp_Verzeichnis dir;
    struct Fall {
        std::vector<std::string> args;
        std::string ausgabe;
    } faelle[] = {
        {{"?"}, HILFE},
        {{"C1", "?"}, HILFE},
        {{"NOGAME"}, "Das Spiel wurde nicht gestartet.\n"},
        {{"nogame"}, "Das Spiel wurde nicht gestartet.\n"},
        {{"C1X"}, "\n\nUnbekannter Startparameter C1X\n"},
        {{"c1", "stereo", "Protokol"}, "\n\nUnbekannter Startparameter Protokol\n"},
        {{"-?"}, "\n\nUnbekannter Startparameter -?\n"},
        {{"NOGAME", "C1X"}, "Das Spiel wurde nicht gestartet.\n"},
    };
    for (const Fall& f : faelle) {
        Programm_Lauf lauf = Starte(dir, f.args);
        EXPECT_EQ(lauf.code, 0) << f.args.back();
        EXPECT_EQ(lauf.ausgabe, f.ausgabe) << f.args.back();
    }
    EXPECT_FALSE(dir.gibt_es("protokol.txt"));
}

TEST(Start_Programm, ConfigurationFile)
{
    struct Fall {
        const char* cfg;  // null: no file
        int code;
        std::vector<std::string> zeilen;  // in this order in the output
    } faelle[] = {
        {nullptr, 1, {"elfm.cfg nicht gefunden\n", "elfm.cfg beinhaltet den Installationslevel (1..3).\n"}},
        {"4", 1, {"ungültiger Installlevel 4\n", "elfm.cfg beinhaltet den Installationslevel (1..3).\n"}},
        {"0", 1, {"ungültiger Installlevel 0\n"}},
        {"", 1, {"ungültiger Installlevel -48\n"}},
        // valid levels: the run goes on to the data files, which this folder lacks
        {"12", 1, {"Install-Level: 1\n", "DATENFILE FEHLT: textd.blk\n"}},
        {"3", 1, {"Install-Level: 3\n", "DATENFILE FEHLT: textd.blk\n"}},
    };
    for (const Fall& f : faelle) {
        Temp_Verzeichnis dir;
        if (f.cfg) dir.schreibe("elfm.cfg", f.cfg);
        Programm_Lauf lauf = Starte(dir, {}, KURZER_LAUF);
        std::string was = f.cfg ? f.cfg : "(none)";
        EXPECT_EQ(lauf.code, f.code) << was;
        size_t pos = 0;
        for (const std::string& z : f.zeilen) {
            size_t p = lauf.ausgabe.find(z, pos);
            EXPECT_NE(p, std::string::npos) << was << ": " << z << " in\n" << lauf.ausgabe;
            if (p != std::string::npos) pos = p + z.size();
        }
        const bool gueltig = f.zeilen[0].rfind("Install-Level", 0) == 0;
        EXPECT_EQ(Enthaelt(lauf.ausgabe, "Install-Level"), gueltig) << was;
        EXPECT_EQ(Enthaelt(lauf.ausgabe, "ungültiger"), f.cfg && !gueltig) << was;
    }
}

TEST(Start_Programm, MemoryCheckThresholds)
{
    // A bad configuration ends each run right after the memory report.
    Temp_Verzeichnis dir;
    dir.schreibe("elfm.cfg", "9");
    struct Fall {
        const char* frei;
        int code;
        const char* meldung;
        bool vereinfacht;
    } faelle[] = {
        {"3999999", 1, "Sie haben zu wenig Arbeitsspeicher (15625 Bytes fehlen)\n", false},
        {"100", 1, "Sie haben zu wenig Arbeitsspeicher (4000000 Bytes fehlen)\n", false},
        {"4000000", 1, "Ihnen stehen nach Laden des Programmes nur 4000000 Bytes Arbeitsspeicher zu Verfügung.\n",
         true},
        {"9999999", 1, "Ihnen stehen nach Laden des Programmes nur 9984375 Bytes Arbeitsspeicher zu Verfügung.\n",
         true},
        {"10000000", 1, "Ihnen stehen 10000000 Bytes Arbeitsspeicher zu Verfügung.\n", false},
        {"500000000", 1, "Ihnen stehen 80000000 Bytes Arbeitsspeicher zu Verfügung.\n", false},
    };
    for (const Fall& f : faelle) {
        Programm_Lauf lauf = Starte(dir, {}, {std::string("ELFMARK_FREE_MEMORY=") + f.frei});
        EXPECT_EQ(lauf.code, f.code) << f.frei;
        EXPECT_EQ(lauf.ausgabe.rfind(f.meldung, 0), 0u) << f.frei << ":\n" << lauf.ausgabe;
        EXPECT_EQ(Enthaelt(lauf.ausgabe, "Elfmark wird grafisch vereinfacht dargestellt.\n"), f.vereinfacht)
            << f.frei;
        // a shortage ends before the version line; every other run prints it
        bool mangel = Enthaelt(f.meldung, "zu wenig");
        EXPECT_EQ(Enthaelt(lauf.ausgabe, "Version: 1.30\nCompiliert am: 30.10.1996\n"), !mangel) << f.frei;
        EXPECT_EQ(Enthaelt(lauf.ausgabe, "ungültiger Installlevel 9\n"), !mangel) << f.frei;
    }
}

TEST(Start_Programm, ProtocolOfAFailedStart)
{
    Temp_Verzeichnis dir;
    Programm_Lauf lauf = Starte(dir, {"PROTOKOLL"});
    EXPECT_EQ(lauf.code, 1);
    // the failed open of elfm.cfg is traced as an error line
    EXPECT_EQ(dir.lese("protokol.txt"), "elfm.cfg rb !F!\r\r\n");
}

// A copy of the game directory made read-only and writable again: its own
// folders change, and the build's folders (its speech folders are linked into
// the copy) keep their modes all the while.
TEST(Start_Programm, ACopysWriteProtectionStaysInsideTheCopy)
{
    auto modi = [] {
        std::vector<std::pair<std::string, fs::perms>> m;
        for (const auto& e : fs::recursive_directory_iterator(ELF_GAMEDIR))
            if (e.is_directory()) m.emplace_back(e.path().string(), e.status().permissions());
        m.emplace_back(ELF_GAMEDIR, fs::status(ELF_GAMEDIR).permissions());
        return m;
    };
    auto schreibbar = [](const fs::path& p) { return (fs::status(p).permissions() & fs::perms::owner_write) != fs::perms::none; };
    const auto vorher = modi();
    Temp_Verzeichnis dir(ELF_GAMEDIR);
    ASSERT_TRUE(fs::is_symlink(dir.datei("komment")) && fs::is_symlink(dir.datei("cdsound")));
    for (bool an : {true, false}) {
        Ordner_Schreibschutz(dir.pfad(), an);
        EXPECT_TRUE(modi() == vorher) << (an ? "protected" : "writable again");
        for (const char* ordner : {"", "daten", "save/spiel20"}) EXPECT_EQ(schreibbar(dir.datei(ordner)), !an) << ordner;
    }
}

// A game directory the game cannot write into, and data files that are cut
// or empty: each run ends at once with one line that says what is wrong, and
// with an error code.
TEST(Start_Programm, AnUnwritableOrDamagedGameDirectoryEndsWithItsMessage)
{
    struct Fall {
        const char* was;
        const char* datei;  // cut to half; null: the copy cannot be written
        const char* meldung;
    } faelle[] = {
        {"read-only", nullptr, "Verzeichnis nicht beschreibbar: C:\\ELFM\n"},
        {"half world file", "daten/w5d.man", "Kernliga Datenfile fehlerhaft\n"},
        {"empty text file", "text/textd.blk", "DATENFILE FEHLERHAFT: TEXTD.BLK\n"},
    };
    for (const Fall& f : faelle) {
        Temp_Verzeichnis dir(ELF_GAMEDIR);
        std::vector<std::string> umgebung = KURZER_LAUF;
        umgebung.push_back("ELFMARK_AUTOKLICK=100");
        std::string programm = ELF_PROGRAM;
        std::vector<std::string> args;
        if (f.datei) {
            const std::string alt = dir.lese(f.datei);
            dir.schreibe(f.datei, std::strcmp(f.datei, "text/textd.blk") == 0 ? "" : alt.substr(0, alt.size() / 2));
        } else if (::geteuid() == 0) {
            // the super-user writes anywhere: the run goes as a user who owns nothing of the copy
            fs::permissions(dir.pfad(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
            programm = "/usr/bin/setpriv";
            args = {"--reuid=65534", "--regid=65534", "--clear-groups", ELF_PROGRAM};
        } else {
            Ordner_Schreibschutz(dir.pfad(), true);
        }
        args.push_back("NOVIDEO");
        const Programm_Lauf lauf = Programm_Starten(programm, args, dir.pfad(), umgebung);
        Ordner_Schreibschutz(dir.pfad(), false);
        EXPECT_EQ(lauf.code, 1) << f.was << ":\n" << lauf.ausgabe;
        EXPECT_TRUE(Enthaelt(lauf.ausgabe, f.meldung)) << f.was << ":\n" << lauf.ausgabe;
    }
}

// The window (under SDL's dummy driver in the tests) and the in-memory
// machine, both on the virtual clock; the clicks come from the host's
// auto-click. The window's run ends once the start-up is long over; the
// in-memory machine plays the scripted one-season game to its end picture
// (minutes under the sanitizers). The two runs are tests of their own, so
// they run side by side.
class Start_Programm_Lauf : public ::testing::TestWithParam<const char*> {};

namespace {

// The end picture of the whole-season run, as the child saw it when it was
// shown: whether the window then held what the screen held. The child leaves
// through exit, so the notes go to files: that one, and one line per screen
// shown with the day, and either the number of the human's players then at
// 0 months or, for the Saison menu, the minute of the break it was opened in
// and its footer (the page's title and date).
std::string end_bild_datei, schirme_datei;

int Spieler_Ohne_Vertrag()
{
    int n = 0;
    if (!Kader_Tabelle || !Spieler_Wort_D) return -1;
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
        for (int x = erster; x < erster + anzahl; x++) {
            const int p = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
            if (p < SPIELER_ANZAHL && Get_Feld(Spieler_Wort_D[p], D_VERTRAG) == 0) n++;
        }
    }
    return n;
}

void Ende_Beobachten(const char* schirm)
{
    Szenen_Aus_Nach_Der_Ersten(schirm);
    if (FILE* f = std::fopen(schirme_datei.c_str(), "a")) {
        std::string heute;
        Calc_Datum(Tag_Absolut, &heute, false);
        if (std::strcmp(schirm, "Menu_Saison") == 0)
            std::fprintf(f, "%s %s %d|%s|%s\n", schirm, heute.c_str(), Tabelle_Optionen.live_minute, Fusszeile_Links,
                         Fusszeile_Rechts);
        else
            std::fprintf(f, "%s %s %d\n", schirm, heute.c_str(), Spieler_Ohne_Vertrag());
        std::fclose(f);
    }
    if (std::strcmp(schirm, "Spielzeit") != 0) return;
    std::vector<uint32_t> seite;
    int br = 0, ho = 0, fbr = 0, fho = 0;
    Vesa_Sichtbare_Seite(seite, &br, &ho);
    const bool gezeigt = Host_Last_Frame(&fbr, &fho) == seite;
    FILE* f = std::fopen(end_bild_datei.c_str(), "a");
    if (!f) return;
    std::fputs(gezeigt ? "im Fenster\n" : "nicht im Fenster\n", f);
    std::fclose(f);
}

int Anzahl(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) n++;
    return n;
}

// "dd.mm.yyyy" as yyyymmdd, to compare days; 0 for anything else.
int Tag_Zahl(const std::string& datum)
{
    int t = 0, m = 0, j = 0;
    if (datum.size() != 10 || std::sscanf(datum.c_str(), "%2d.%2d.%4d", &t, &m, &j) != 3) return 0;
    return j * 10000 + m * 100 + t;
}

struct Schirm_Zeile {
    std::string name, heute;
    int zahl = 0;  // players at 0 months, or the Saison menu's minute
    std::string titel, datum;  // the Saison menu's footer
};

std::vector<Schirm_Zeile> Schirme_Lesen(const std::string& schirme)
{
    std::vector<Schirm_Zeile> v;
    std::istringstream zeilen(schirme);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        Schirm_Zeile s;
        std::istringstream z(zeile);
        z >> s.name >> s.heute >> s.zahl;
        std::string rest;
        std::getline(z, rest);
        const size_t trenner = rest.find('|', 1);
        if (!rest.empty() && rest[0] == '|' && trenner != std::string::npos) {
            s.titel = rest.substr(1, trenner - 1);
            s.datum = rest.substr(trenner + 1);
        }
        v.push_back(s);
    }
    return v;
}

// The pages of the quick jumps in the unattended season: each jump its
// protocol names opened its page (the contracts page names itself as the
// line-up's jump there) and the run went on past every one of them to its
// end. The other matches' page of a cup draw names the round and the day it
// is played on; the contracts talks the monthly run opens extend the
// contracts, so no day in the office finds a player at 0 months.
void Sprung_Seiten_Pruefen(const std::string& prot, const std::string& schirme)
{
    const std::vector<Schirm_Zeile> zeilen = Schirme_Lesen(schirme);
    std::map<std::string, int> gezeigt;
    for (const Schirm_Zeile& z : zeilen) gezeigt[z.name]++;
    std::string liste;
    for (const auto& [n, k] : gezeigt) liste += n + " " + std::to_string(k) + "\n";
    for (const char* sprung : {"Call_UebrigeSpiele", "Call_LigaStaerkenTabelle", "Call_Vertraege"})
        EXPECT_GT(gezeigt[sprung], 0) << sprung << "\n" << liste;
    EXPECT_EQ(gezeigt["Call_UebrigeSpiele"], Anzahl(prot, "Call_UebrigeSpiele\r\r\n")) << liste;
    EXPECT_EQ(gezeigt["Call_LigaStaerkenTabelle"], Anzahl(prot, "Call_LigaStaerkenTabelle\r\r\n")) << liste;
    EXPECT_EQ(gezeigt["Call_Aufstellung"] + gezeigt["Call_Vertraege"], Anzahl(prot, "Call_Aufstellung\r\r\n")) << liste;
    EXPECT_EQ(gezeigt["Spielzeit"], 1) << liste;

    // the other matches: every jump's page is drawn; a draw's names the round
    // to come and its day, and the round's matches are played that day
    int seiten = 0, ausgelost = 0, gespielt = 0;
    for (size_t i = 0; i + 1 < zeilen.size(); i++) {
        if (zeilen[i].name != "Call_UebrigeSpiele") continue;
        const Schirm_Zeile& s = zeilen[i + 1];
        if (s.name != "Menu_Saison") continue;
        seiten++;
        if (s.zahl != 0 || s.titel.rfind("DFB-Pokal", 0) != 0) continue;
        ausgelost++;
        EXPECT_GT(Tag_Zahl(s.datum), Tag_Zahl(s.heute)) << s.titel << " drawn on " << s.heute << ": " << s.datum;
        for (size_t j = i + 2; j < zeilen.size(); j++)
            if (zeilen[j].name == "Menu_Saison" && zeilen[j].zahl != 0 && zeilen[j].titel.rfind(s.titel + ", ", 0) == 0) {
                EXPECT_EQ(zeilen[j].heute, s.datum) << s.titel;
                gespielt++;
                break;
            }
    }
    EXPECT_EQ(seiten, gezeigt["Call_UebrigeSpiele"]) << "each page drawn\n" << liste;
    EXPECT_GE(ausgelost, 2) << "the cup's draws\n" << liste;
    EXPECT_GT(gespielt, 0) << liste;

    // the contracts: the monthly run opens talks about players at 0 months,
    // and none stays there
    int gespraeche = 0;
    std::string ohne_vertrag;  // the office's days and the season end with players at 0 months
    for (const Schirm_Zeile& z : zeilen) {
        if (z.name == "Vertragsverhandlung" && z.zahl > 0) gespraeche++;
        if ((z.name == "Menu_Haupt" || z.name == "Saisonende") && z.zahl != 0)
            ohne_vertrag += z.name + " " + z.heute + ": " + std::to_string(z.zahl) + "\n";
    }
    EXPECT_GT(gespraeche, 0) << "the contracts page opens the talk of a player at 0 months\n" << liste;
    EXPECT_EQ(ohne_vertrag, "");
}

}  // namespace

TEST_P(Start_Programm_Lauf, RunsToTheEndOnTheGeneratedGameDirectory)
{
    {
        const char* host = GetParam();
        Temp_Verzeichnis dir(ELF_GAMEDIR);
        const bool ganz = std::string(host) == "memory";
        std::vector<std::string> env = {std::string("ELFMARK_HOST=") + host, "ELFMARK_UHR=virtuell"};
        if (!ganz) env.push_back("ELFMARK_ENDE_MS=20000");
        // 3-D scene stores left in both goal archives of the running game, and
        // the temporary file of a killed data-editor save
        const char* speicher[] = {"save/spiel20/torsch/TORSZENE.IDX", "save/spiel20/torsch/TORSZENE.DAT",
                                  "save/spiel20/spschau/TORSZENE.IDX", "save/spiel20/spschau/TORSZENE.DAT",
                                  "daten/w5d.tmp"};
        for (const char* d : speicher) dir.schreibe(d, "alt");
        // The whole season on the in-memory machine runs in a child of this
        // test, whose player watches one goal scene and then switches them
        // off: a season of scenes would take minutes.
        Temp_Verzeichnis aussen;
        env.push_back("ELFMARK_AUTOKLICK=100");
        end_bild_datei = aussen.datei("endbild.txt");
        schirme_datei = aussen.datei("schirme.txt");
        Programm_Lauf lauf = ganz ? Programm_Im_Prozess(dir.pfad(), aussen.datei("ausgabe.txt"), {"PROTOKOLL", "NOVIDEO"},
                                                        env, [] { Schirm_Beobachter = Ende_Beobachten; }, 1800)
                                  : Starte(dir, {"PROTOKOLL", "NOVIDEO"}, env, 1800);
        // the season's end ends the game: the end picture stands on the
        // window, though nobody waits for its click
        if (ganz) {
            std::ifstream f(end_bild_datei);
            const std::string gesehen{std::istreambuf_iterator<char>(f), {}};
            EXPECT_EQ(gesehen, "im Fenster\n");
        }
        for (const char* d : speicher) EXPECT_FALSE(dir.gibt_es(d)) << host << " " << d;
        EXPECT_EQ(lauf.code, 0) << host << "\n" << lauf.ausgabe;
        EXPECT_TRUE(Enthaelt(lauf.ausgabe, "Install-Level: 3\n")) << lauf.ausgabe;
        // a card is claimed only where a sound device opens under the window;
        // the in-memory machine has none, and the movies then get no sound
        // values
        const bool geraet = !ganz && Fenster_Hat_Ton();
        EXPECT_TRUE(Enthaelt(lauf.ausgabe, geraet ? "Soundblaster gefunden: IRQ: "
                                                  : "Soundblaster  nicht gefunden: IRQ: 0 Port: 0 DMA: 0\n"))
            << host << "\n" << lauf.ausgabe;
        // the message once the screen is back in text mode; at the end of the
        // game the world data, the texts and the pictures are all given back
        // by then, so the memory report (printed only while blocks are held)
        // stays silent
        size_t ende = lauf.ausgabe.find("Elfmark, Quellwerk\n");
        ASSERT_NE(ende, std::string::npos) << lauf.ausgabe;
        if (ganz) {
            EXPECT_EQ(lauf.ausgabe.find("Max belegt:", ende), std::string::npos) << lauf.ausgabe;
        }
        // every loading step leaves its label in the protocol, in order, the
        // world data load under its own name
        std::string prot = dir.lese("protokol.txt");
        size_t pos = 0;
        for (int n = 1; n <= 22; n++) {
            std::string label = "Start Up " + std::to_string(n) + "\r\n\r\r\n";
            size_t p = prot.find(label, pos);
            ASSERT_NE(p, std::string::npos) << label;
            pos = p + label.size();
            if (n == 4) {
                EXPECT_EQ(prot.compare(pos, 10, "DataLoad\r\r"), 0);
            }
        }
        EXPECT_NE(prot.find("DataInit\r\r\n", pos), std::string::npos);
        // the team colours were read from their pictures
        EXPECT_TRUE(Enthaelt(prot, "T1 ")) << prot;
        EXPECT_TRUE(Enthaelt(prot, "T2 ")) << prot;
        // shut-down frees the fonts in its order
        EXPECT_TRUE(Enthaelt(prot, "Helv09\r\r\nHelv11\r\r\nHelv13\r\r\nHelv08\r\r\n")) << prot;
        if (ganz) Sprung_Seiten_Pruefen(prot, aussen.lese("schirme.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Host, Start_Programm_Lauf, ::testing::Values("window", "memory"),
                         [](const auto& info) { return std::string(info.param); });

// ---- The switches in-process ----------------------------------------------------

TEST(Start_Schalter, SwitchesSetTheirFlagsWithoutRegardToCase)
{
    Start_Reset();
    const char* args[] = {"elfmark", "c1", "C2", "Testel", "mono", "STEREO", "NoSound", "nolinear", "NOVIDEO",
                          "novideosound", "no3d", "Protokoll", "486", "lowmem"};
    Parse_Startparameter(int(std::size(args)), const_cast<char**>(args));
    const Start_Schalter& s = Start_Flags;
    for (uint8_t f : {s.C1, s.C2, s.testel, s.MONO, s.STEREO, s.NOSOUND, s.NOLINEAR, s.NOVIDEO, s.NOVIDEOSOUND,
                      s.NO3D, s.PROTOKOLL, s.Modus_486, s.LOWMEM})
        EXPECT_EQ(f, 1);
    EXPECT_EQ(s.Daten_Laufwerk, -1);
    Start_Reset();
}

TEST(Start_Schalter, EachSwitchSetsOnlyItsOwnFlag)
{
    struct Fall {
        const char* wort;
        uint8_t Start_Schalter::*flag;
    } faelle[] = {
        {"NOVIDEO", &Start_Schalter::NOVIDEO},
        {"NOVIDEOSOUND", &Start_Schalter::NOVIDEOSOUND},
        {"NOSOUND", &Start_Schalter::NOSOUND},
        {"486", &Start_Schalter::Modus_486},
    };
    for (const Fall& f : faelle) {
        Start_Reset();
        const char* args[] = {"elfmark", f.wort};
        Parse_Startparameter(2, const_cast<char**>(args));
        for (const Fall& g : faelle) EXPECT_EQ(Start_Flags.*g.flag, &g == &f ? 1 : 0) << f.wort << " " << g.wort;
        for (uint8_t Start_Schalter::*andere : {&Start_Schalter::C1, &Start_Schalter::C2, &Start_Schalter::testel,
                                                &Start_Schalter::LOWMEM, &Start_Schalter::PROTOKOLL})
            EXPECT_EQ(Start_Flags.*andere, 0) << f.wort;
    }
    Start_Reset();
}

TEST(Start_Farben, DefaultsWhenTheColourPicturesAreMissing)
{
    Start_Reset();
    Load_Farben();
    const int32_t erwartet[12] = {0x0673, 0, 0x5F5F, 0, 0xDAF0, 0, 0xFCB9, 0xD000, 0xD666, 0xFEFF, 0xAEFF, 0xFEE0};
    for (int i = 0; i < 12; i++) EXPECT_EQ(Farb_Tabelle[32 + i], erwartet[i]) << 32 + i;
    for (int i = 0; i < 32; i++) EXPECT_EQ(Farb_Tabelle[i], 0) << i;
    Start_Reset();
}

// ---- The screen mode choice -----------------------------------------------------

namespace {

// The standard card with only the modes of these depths (and, with
// `mit_800x600x16`, that one mode as well).
Vesa_Karte Karte_Mit(std::initializer_list<int> bits, bool mit_800x600x16 = false)
{
    Vesa_Karte k = Vesa_Standard_Karte();
    std::vector<Vesa_Modus> modi;
    for (const Vesa_Modus& m : k.modi) {
        bool nehmen = mit_800x600x16 && m.breite == 800 && m.bits == 16;
        for (int b : bits) nehmen = nehmen || m.bits == b;
        if (nehmen) modi.push_back(m);
    }
    k.modi = modi;
    return k;
}

// Runs the graphics start with its text output on standard error, where a
// death test can see it.
void Grafik_Starten_Sichtbar()
{
    Text_Mitschnitt(false);
    dup2(2, 1);
    Grafik_Starten();
}

}  // namespace

TEST(Start_Grafik, ModeChoice)
{
    struct Fall {
        std::initializer_list<int> bits;
        std::vector<uint8_t Start_Schalter::*> schalter;
        int32_t modus;
    } faelle[] = {
        {{8, 15, 16}, {}, 0x111},
        {{8, 15, 16}, {&Start_Schalter::C2}, 0x110},
        {{8, 15, 16}, {&Start_Schalter::C1, &Start_Schalter::C2}, 0x111},
        {{8, 15, 16}, {&Start_Schalter::testel, &Start_Schalter::C2}, 0x114},
        {{8, 15}, {}, 0x110},
    };
    for (const Fall& f : faelle) {
        Grafik_Test_Start(Karte_Mit(f.bits));
        for (auto s : f.schalter) Start_Flags.*s = 1;
        Grafik_Starten();
        EXPECT_EQ(Start_Flags.Screen_Modus, f.modus);
        EXPECT_EQ(Screen_Bild.Map->Tiefe, f.modus == 0x110 ? 15 : 16);
        Grafik_Test_Ende();
    }
    // a game forked from this process later starts without these switches
    Start_Flags = Start_Schalter{};
}

TEST(Start_Grafik, ModesThatCannotOpenEndTheProgram)
{
    struct Fall {
        Vesa_Karte karte;
        uint8_t Start_Schalter::*schalter;
        const char* meldung;
    } faelle[] = {
        // the driver's own line for each refused mode, then the program's: the
        // 8-bit 640x480 mode tried last is never one the driver offers
        {Karte_Mit({8}, true), nullptr,
         "vorhanden!\nModus nicht vorhanden!\nModus nicht vorhanden!\nScreen_Open\\(\\) Fehler\n"},
        {Karte_Mit({8, 15}), &Start_Schalter::C1, "vorhanden!\n16Bit Mode: Screen_Open\\(\\) Fehler\n"},
        {Karte_Mit({8, 16}), &Start_Schalter::C2, "vorhanden!\n15Bit Mode: Screen_Open\\(\\) Fehler\n"},
        {Karte_Mit({8, 15}), &Start_Schalter::testel, "16Bit Mode: Screen_Open\\(\\) Fehler\n"},
        {Karte_Mit({8}), nullptr, "Keine VESA Modes\\.\\.\\.\n"},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Fall& f : faelle) {
        Grafik_Test_Start(f.karte);
        if (f.schalter) Start_Flags.*f.schalter = 1;
        EXPECT_EXIT(Grafik_Starten_Sichtbar(), ::testing::ExitedWithCode(1), f.meldung);
        Grafik_Test_Ende();
    }
    // a game forked from this process later finds the usual card again
    Start_Flags = Start_Schalter{};
    Vesa_Einbauen(Vesa_Standard_Karte());
}

// ---- Failures after the start-up report, in-process -------------------------------

namespace {

// Runs the whole program in a copy of the generated game directory on the
// in-memory machine, its text on standard error for the death test to see.
void Programm_Auf_Stderr(const char* ordner)
{
    Text_Mitschnitt(false);
    dup2(2, 1);
    if (chdir(ordner) != 0) std::exit(99);
    setenv("ELFMARK_HOST", "memory", 1);
    const char* args[] = {"elfmark", "NOVIDEO", "NOSOUND"};
    Elfmark_Main(3, const_cast<char**>(args));
}

}  // namespace

TEST(Start_Fehler, EachFailureEndsWithItsMessageAndCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Temp_Verzeichnis dir;
    dir.schreibe("elfm.cfg", "3");
    struct Fall {
        const char* was;
        void (*vorher)();
        const char* meldung;
    } faelle[] = {
        {"no mouse driver", [] { Maus_Treiber_Installiert(false); }, "Suche Maustreiber: .*Nicht Gefunden!\n"},
        {"no VESA", [] { Vesa_Einbauen(Karte_Mit({8})); }, "Keine VESA Modes\\.\\.\\.\n"},
        {"no 15- or 16-bit mode", [] { Vesa_Einbauen(Karte_Mit({8}, true)); }, "\nScreen_Open\\(\\) Fehler\n"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EXIT(
            {
                f.vorher();
                Programm_Auf_Stderr(dir.pfad().c_str());
            },
            ::testing::ExitedWithCode(1), f.meldung)
            << f.was;
    }
}

namespace {

// A screen, the mouse, fonts and pointers on a copy of the generated game
// directory: the state in which the program changes modes.
class Start_Modus : public ::testing::Test {
protected:
    void SetUp() override
    {
        Grafik_Test_Start();
        // the end as the started program has it
        Set_Ende_Routine(Ende_Freigeben);
        Spiel_Ordner_Oeffnen(dir.pfad());
        ASSERT_EQ(Init_Grafik(), 1);
        ASSERT_EQ(Screen_Open(0x111), 3);
        Start_Flags.Screen_Modus = 0x111;
        ASSERT_EQ(Maus_Open(), 1);
        Load_Fonts();
        Load_Pointer_Set();
        Set_Pointer(StdPointer);
        Show_Pointer();
        Set_Maus_Pos(123, 234);
        Host_Poll();
    }
    void TearDown() override
    {
        Maus_Close();
        Free_Pointer_Set();
        Free_Fonts();
        Screen_Close();
        Grafik_Test_Ende();
        Spiel_Ordner_Schliessen();
    }
    Temp_Verzeichnis dir{ELF_GAMEDIR};
};

}  // namespace

TEST_F(Start_Modus, ChangeScreenModeKeepsThePointerAndReloadsFontsAndPointers)
{
    ASSERT_EQ(Helv09->Streifen->Map->Tiefe, 16);
    ASSERT_EQ(Change_Screen_Mode(0x110), 1);
    EXPECT_EQ(Start_Flags.Screen_Modus, 0x110);
    EXPECT_EQ(Screen_Bild.Map->Tiefe, 15);
    EXPECT_EQ(Get_Maus_X(), 123);
    EXPECT_EQ(Get_Maus_Y(), 234);
    for (Font* f : {Helv08, Helv09, Helv11, Helv13}) {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Streifen->Map->Tiefe, 15);
    }
    for (Pointer* p : {StdPointer, UhrPointer, KrzPointer}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Bild_Screen->Map->Tiefe, 15);
    }
    EXPECT_EQ(Maus_Zustand.Aktuell, StdPointer);
    EXPECT_EQ(Maus_Zustand.Sichtbar, 1);
}

TEST_F(Start_Modus, AModeThatCannotOpenKeepsTheOldOneAndStillReloads)
{
    // a mode the screen driver does not know
    EXPECT_EQ(Change_Screen_Mode(0x13F), 0);
    EXPECT_EQ(Start_Flags.Screen_Modus, 0x111);
    EXPECT_NE(Helv09, nullptr);
    EXPECT_NE(StdPointer, nullptr);
    EXPECT_EQ(Get_Maus_X(), 123);
    EXPECT_EQ(Get_Maus_Y(), 234);
}

// A pointer file that is there but cannot be read is reported as damaged; a
// missing one as not opened. The game goes on without that pointer.
TEST_F(Start_Modus, ADamagedPointerFileIsReportedAsDamaged)
{
    std::string gut;
    {
        std::ifstream f(dir.datei("ptr/krz.ptr"), std::ios::binary);
        gut.assign(std::istreambuf_iterator<char>(f), {});
    }
    ASSERT_GT(gut.size(), 24u);
    struct Fall {
        const char* was;
        const std::string* inhalt;  // null: the file is deleted
        const char* meldung;
    };
    const std::string leer, kurz = gut.substr(0, gut.size() - 1), nullen(gut.size(), '\0');
    const Fall faelle[] = {
        {"empty", &leer, "DATENFILE FEHLERHAFT: "},
        {"cut by a byte", &kurz, "DATENFILE FEHLERHAFT: "},
        {"zero-filled", &nullen, "DATENFILE FEHLERHAFT: "},
        {"missing", nullptr, "Konnte "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.inhalt)
            dir.schreibe("ptr/krz.ptr", *f.inhalt);
        else
            std::remove(dir.datei("ptr/krz.ptr").c_str());
        Set_Pointer(StdPointer);
        Free_Pointer_Set();
        Text_Mitschnitt(true);
        Load_Pointer_Set();
        const std::string text = Text_Mitschnitt_Inhalt();
        Text_Mitschnitt(false);
        EXPECT_EQ(KrzPointer, nullptr);
        EXPECT_NE(StdPointer, nullptr) << "the other pointers are loaded";
        EXPECT_EQ(text.rfind(f.meldung, 0), 0u) << text;
        EXPECT_NE(text.find("krz.ptr"), std::string::npos) << text;
        EXPECT_EQ(text.find("std.ptr"), std::string::npos) << text;
    }
    dir.schreibe("ptr/krz.ptr", gut);
    Free_Pointer_Set();
    Load_Pointer_Set();
    Set_Pointer(StdPointer);
    EXPECT_NE(KrzPointer, nullptr);
}

TEST_F(Start_Modus, FontsWithoutScratchMemoryEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Text_Mitschnitt(false);
            dup2(2, 1);
            Free_Fonts();
            Auto_Klick = 1;  // the end picture (screen and mouse are open) goes on at once
            Dos_Heap_Budget(size_t(1) << 30);
            Dos_Heap_Budget((size_t(1) << 30) - Dos_Heap_Frei() + 1000);
            Load_Fonts();
        },
        ::testing::ExitedWithCode(1), "Font Fehler");
}

// ---- The end as the player or the system asks for it ------------------------------

namespace {

enum class Ausloeser { FENSTER_ZU, SIGTERM_KOMMT, SIGHUP_KOMMT };

struct Ende_Fall {
    const char* was;
    Ausloeser ausloeser;
    const char* host;  // ELFMARK_HOST of the whole-program run; null: the window
};
// The window under SDL's dummy driver runs on the virtual clock, as the
// in-memory machine always does: neither waits for the wall clock.
const Ende_Fall ENDE_FAELLE[] = {
    {"window closed", Ausloeser::FENSTER_ZU, nullptr},
    {"SIGTERM", Ausloeser::SIGTERM_KOMMT, "memory"},
    {"SIGHUP", Ausloeser::SIGHUP_KOMMT, "memory"},
};

// What the poll hook of the child knows: set once before the program starts.
Ausloeser ausloeser;
bool (*am_ort)() = nullptr;
bool ausgeloest = false;
int warte_polls = 0;
std::chrono::steady_clock::time_point ausgeloest_um;
// A screen whose name starts so stops the boxes answering themselves: the
// page then stands waiting for a player who has gone, and the request finds
// it there instead of wherever the season has run on to.
const char* stehen_bei = nullptr;

void Stehen_Bleiben(const char* schirm)
{
    if (!stehen_bei || std::strncmp(schirm, stehen_bei, std::strlen(stehen_bei)) != 0) return;
    Auto_Klick = 0;
    Maus_Zustand.Sim_Tasten = 0;
}

void Ausloeser_Hook(void*)
{
    if (ausgeloest || !am_ort()) return;
    // let the screen settle into its wait first
    if (++warte_polls < 30) return;
    ausgeloest = true;
    ausgeloest_um = std::chrono::steady_clock::now();
    switch (ausloeser) {
    case Ausloeser::FENSTER_ZU: {
        Host_Event ev;
        ev.art = HOST_EV_QUIT;
        Host_Push_Event(ev);
        break;
    }
    case Ausloeser::SIGTERM_KOMMT: std::raise(SIGTERM); break;
    case Ausloeser::SIGHUP_KOMMT: std::raise(SIGHUP); break;
    }
}

// At the exit: a run that never got its request, or ended later than two
// seconds after it, leaves with a code of its own.
void Ende_Pruefen()
{
    if (!ausgeloest) ::_exit(3);
    if (std::chrono::steady_clock::now() - ausgeloest_um > std::chrono::seconds(2)) ::_exit(4);
}

// The child of a death test: its text where the test sees it, a hang ending
// it instead of the whole run, the request made once the place is reached.
void Ausloeser_Setzen(Ausloeser a, bool (*ort)(), const char* stehen = nullptr)
{
    Text_Mitschnitt(false);
    dup2(2, 1);
    // a hang guard, not a time limit: the sanitizer build runs the whole
    // program several times slower
#ifdef ELF_SANITIZE
    alarm(300);
#else
    alarm(60);
#endif
    ausloeser = a;
    am_ort = ort;
    stehen_bei = stehen;
    if (stehen) Schirm_Beobachter = Stehen_Bleiben;
    std::atexit(Ende_Pruefen);
    Host_Poll_Hook_Add(Ausloeser_Hook, nullptr);
}

// The office's picture (the background of the game's menus) stands on the
// screen: its top rows are the screen's.
bool Buero_Gezeigt()
{
    const Bild* hg = Global_Rasen_Bild;
    if (!hg || !Grafik_An || !Screen_Bild.Map || !Screen_Bild.Map->Pixel || Requester_Aufrufe().empty()) return false;
    if (hg->Map->Tiefe != Screen_Bild.Map->Tiefe || hg->Map->Br != 640) return false;
    for (int y = 0; y < 8; y++)
        if (std::memcmp(hg->Map->Pixel + static_cast<size_t>(y) * hg->Map->Zeilen_Bytes,
                        Screen_Bild.Map->Pixel + static_cast<size_t>(y) * Screen_Bild.Map->Zeilen_Bytes, 640 * 2) != 0)
            return false;
    return true;
}

// The whole program; with `von_selbst` its boxes answer themselves (the
// auto-click of the test tools), else it stands at its first box.
void Programm_Laufen(const char* ordner, const char* host, bool von_selbst)
{
    if (chdir(ordner) != 0) std::exit(99);
    if (host)
        setenv("ELFMARK_HOST", host, 1);
    else
        unsetenv("ELFMARK_HOST");
    setenv("ELFMARK_UHR", "virtuell", 1);
    unsetenv("ELFMARK_AUTOKLICK");
    Auto_Klick = von_selbst ? 1 : 0;
    const char* args[] = {"elfmark", "NOVIDEO", "NOSOUND"};
    Elfmark_Main(3, const_cast<char**>(args));
}

}  // namespace

namespace {

// The whole program, its boxes answering themselves or not (up to the screen
// named `stehen`, when given), ended each way once the place is reached: it
// leaves with its message and code 0.
void Ende_Am_Ort(bool (*ort)(), bool von_selbst, const char* stehen = nullptr)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Temp_Verzeichnis dir{ELF_GAMEDIR};
    for (const Ende_Fall& f : ENDE_FAELLE) {
        EXPECT_EXIT(
            {
                Ausloeser_Setzen(f.ausloeser, ort, stehen);
                Programm_Laufen(dir.pfad().c_str(), f.host, von_selbst);
            },
            ::testing::ExitedWithCode(0), "Elfmark, Quellwerk\n")
            << f.was;
    }
}

}  // namespace

TEST(Start_Ende, AClosedWindowOrAnEndSignalAtTheFirstQuestionEndsTheGame)
{
    // the real program; nobody clicks, so it stands at its first screen: the
    // first box, or the start menu waiting under the arrow
    Ende_Am_Ort([] { return !Requester_Aufrufe().empty() || (Grafik_An && StdPointer && Letzter_Pointer == StdPointer); },
                false);
}

TEST(Start_Ende, AClosedWindowOrAnEndSignalAfterTheOfficeEndsTheGame)
{
    // The boxes answer themselves up to the first turn in the office; the
    // request comes once the office was there, in whatever the season then
    // shows.
    Ende_Am_Ort(
        [] {
            static bool im_buero = false;
            im_buero = im_buero || Buero_Gezeigt();
            return im_buero;
        },
        true);
}

TEST(Start_Ende, AClosedWindowOrAnEndSignalOnAQuickJumpsPageEndsTheGame)
{
    // The unattended game opens the quick jumps' pages, the first the cup
    // draw's other matches before the first office. The clicks stop as a
    // jump opens its page, so the request comes while that first page stands
    // (left at the next click, the run would go on through a match day of
    // 3-D scenes to a later jump's page each time).
    Ende_Am_Ort([] { return Menu_Zustand.modal != 0; }, true, "Call_");
}

TEST_F(Start_Modus, TheEndPictureGivesUpItsWaitWhenTheWindowClosesOrASignalComes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Ende_Fall& f : ENDE_FAELLE) {
        EXPECT_EXIT(
            {
                Ausloeser_Setzen(f.ausloeser, [] { return true; });
                Host_Catch_End_Signals();
                Auto_Klick = 0;
                Programm_Ende("Elfmark, Quellwerk\n", 0);
            },
            ::testing::ExitedWithCode(0), "Elfmark, Quellwerk\n")
            << f.was;
    }
}
TEST(Start_Programm, WithoutADisplayOneLineAndAnErrorCode)
{
    Temp_Verzeichnis dir{ELF_GAMEDIR};
    Programm_Lauf lauf = Starte(dir, {}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    EXPECT_NE(lauf.code, 0);
    EXPECT_EQ(lauf.ausgabe, "Kein Bildschirm gefunden: Elfmark braucht ein Fenster (DISPLAY oder WAYLAND_DISPLAY).\n");
}
