// An unattended game as CI plays it: the program on the in-memory machine,
// its clicks from the auto-click, plays the first weeks of its one-season club
// game and goes through every kind of screen a player meets on the way
// instead of passing it by, then its save loads.


#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/zuruecksetzen.h"
#include "business/transfermarkt.h"
#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "system/einstellungen.h"
#include "setup/spielstand.h"
#include "support/programm_im_prozess.h"
#include "support/spiel_lauf.h"
#include "support/verzeichnis.h"
#include "system/eingabe.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "system/pfade.h"

namespace fs = std::filesystem;

namespace {

// ---- in the child that plays ----------------------------------------------------

// a cap only: the run ends as soon as it has seen what the test checks
const char* ENDE_MS = "1500000";
const char* const SCHIRME[] = {
    "Menu_Haupt",            // the office, left by "Zudada"
    "Menu_Spieler",          // looked into from the office
    "Menu_Setup",            // and so is the Setup menu
    "Spiel_Anzeige",         // the live match display
    "Teamkabine",            // the half-time dressing room, one appeal made
    "Menu_Halbzeit",         // the half-time menu, its table looked at
    "Spieltag_Optionen",     // the match-day options, one pause shortened
    "Szene_3D",              // a goal scene, watched to its end
    "Zeitung",               // the newspaper
    "Interview",             // questions asked and answered
    "Transferentscheidung",  // the auction of a player the human sells
    "Saisonende",            // the presentations of winners and participants
};

std::map<std::string, int> gezeigt;
std::string zaehler_datei;

// The player's own moves: on his first turn he has the game saved at every
// change of month ("Alle X Monate Autosave" at 1), and on each turn until an
// auction with him as the seller has come up he puts three more of his players
// on the transfer market. Whether a computer club bids for them moves with
// the course of the weeks, and that moves with every click's timing: offering
// players until one is bid for keeps the auction in the run.
void Spieler_Anbieten(int zug)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
    if (anzahl < 2) return;
    for (int j = 0; j < 3; j++) Check_Transfermarkt_Angebot(1 + (3 * zug + j) % (anzahl - 1), erster);
}

void Notieren(const char* schirm)
{
    const int vorher = gezeigt[schirm]++;
    if (std::strcmp(schirm, "Menu_Haupt") == 0) {
        if (vorher == 0) Option_Autosave = 1;
        if (gezeigt["Transferentscheidung"] == 0) Spieler_Anbieten(vorher);
    }
    Szenen_Aus_Nach_Der_Ersten(schirm);
    // every screen seen and the game saved once: the player closes the window
    for (const char* s : SCHIRME)
        if (gezeigt[s] == 0) return;
    if (Spielstand_Kennung_Gesichert != 0 && !Host_Quit_Requested()) {
        Host_Event e;
        e.art = HOST_EV_QUIT;
        Host_Push_Event(e);
    }
}

// At the program's end (it leaves through exit): one line per screen kind.
void Zaehler_Schreiben()
{
    std::ofstream f(zaehler_datei);
    for (const auto& [name, n] : gezeigt) f << name << ' ' << n << '\n';
}

// ---- in the test ------------------------------------------------------------------

struct Lauf {
    Programm_Lauf programm;
    std::map<std::string, int> schirme;
};

// Plays the generated game directory's game in `ordner` (a copy) until it
// has seen what the test checks (or its time has run out).
Lauf Spielen(const Temp_Verzeichnis& aussen, const std::string& ordner)
{
    const std::vector<std::string> umgebung = {
        "ELFMARK_HOST=memory", "ELFMARK_UHR=virtuell", "ELFMARK_AUTOKLICK=100",
        // the first weeks of the season, then the end as a closed window brings it
        std::string("ELFMARK_ENDE_MS=") + ENDE_MS};
    Lauf lauf;
    lauf.programm = Programm_Im_Prozess(ordner, aussen.datei("ausgabe.txt"), {"NOVIDEO"}, umgebung, [&] {
        zaehler_datei = aussen.datei("schirme.txt");
        Schirm_Beobachter = Notieren;
        std::atexit(Zaehler_Schreiben);
    });
    std::ifstream f(aussen.datei("schirme.txt"));
    std::string name;
    int n = 0;
    while (f >> name >> n) lauf.schirme[name] = n;
    return lauf;
}

}  // namespace

TEST(Start_Saison, AnUnattendedRunPlaysTheScreensItMeets)
{
    Temp_Verzeichnis aussen;
    const std::string ordner = aussen.datei("spiel");
    fs::copy(ELF_GAMEDIR, ordner, fs::copy_options::recursive);
    const Lauf lauf = Spielen(aussen, ordner);
    ASSERT_EQ(lauf.programm.code, 0) << lauf.programm.ausgabe;
    EXPECT_NE(lauf.programm.ausgabe.find("Elfmark, Quellwerk\n"), std::string::npos) << "the end picture, then the end";

    // every kind of screen was entered, none passed by
    std::string gesehen;
    for (const auto& [name, n] : lauf.schirme) gesehen += name + " " + std::to_string(n) + "\n";
    for (const char* s : SCHIRME) EXPECT_GT(lauf.schirme.count(s) ? lauf.schirme.at(s) : 0, 0) << s << "\n" << gesehen;

    {
        // the game it saved loads into a new game's world
        std::ifstream f(ordner + "/save/spiel20/game.ek", std::ios::binary);
        ASSERT_TRUE(f) << "no save";
        const std::string gesichert{std::istreambuf_iterator<char>(f), {}};
        Spiel_Lauf neu(Spiel_Vorgabe{});
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
        char pfad[256];
        Get_Spielstand_Pfad(pfad, "game.ek");
        Spielstand_Verzeichnis_Anlegen();
        FILE* d = Dos_fopen(pfad, "wb");
        ASSERT_NE(d, nullptr);
        std::fwrite(gesichert.data(), 1, gesichert.size(), d);
        std::fclose(d);
        EXPECT_EQ(Read_Spielstand(pfad, 1, nullptr, nullptr), 1);
    }
    // the loaded game goes: a later run forked from this process starts as
    // a loaded program does
    Alles_Zuruecksetzen();
}
