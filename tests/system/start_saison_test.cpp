// An unattended game as CI plays it: the program on the in-memory machine,
// its clicks from the auto-click, plays the first weeks of its one-season club
// game and goes through every kind of screen a player meets on the way
// instead of passing it by.

#include "app/start.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/dos/textscreen.h"
#include "support/verzeichnis.h"
#include "system/eingabe.h"

namespace fs = std::filesystem;

namespace {

// ---- in the child that plays ----------------------------------------------------

const char* ENDE_MS = "400000";

std::map<std::string, int> gezeigt;
std::string zaehler_datei;

void Notieren(const char* schirm) { gezeigt[schirm]++; }

// At the program's end (it leaves through exit): one line per screen kind.
void Zaehler_Schreiben()
{
    std::ofstream f(zaehler_datei);
    for (const auto& [name, n] : gezeigt) f << name << ' ' << n << '\n';
}

[[noreturn]] void Programm_Spielen(const std::string& ordner)
{
    const int aus = ::open((ordner + "/../ausgabe.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int ein = ::open("/dev/null", O_RDONLY);
    if (aus < 0 || ein < 0 || ::chdir(ordner.c_str()) != 0) ::_exit(97);
    ::dup2(aus, 1);
    ::dup2(aus, 2);
    ::dup2(ein, 0);
    // a run that hangs ends here instead of holding up the suite
    ::alarm(300);
    Text_Mitschnitt(false);
    ::setenv("ELFMARK_HOST", "memory", 1);
    ::setenv("ELFMARK_UHR", "virtuell", 1);
    ::setenv("ELFMARK_AUTOKLICK", "100", 1);
    // the first weeks of the season, then the end as a closed window brings it
    ::setenv("ELFMARK_ENDE_MS", ENDE_MS, 1);
    Auto_Klick = 1;
    zaehler_datei = ordner + "/../schirme.txt";
    Schirm_Beobachter = Notieren;
    std::atexit(Zaehler_Schreiben);
    const char* args[] = {"elfmark", "NOVIDEO"};
    Elfmark_Main(2, const_cast<char**>(args));
}

// ---- in the test ------------------------------------------------------------------

struct Lauf {
    int code = -1;  // exit code, -1 when the program did not exit normally
    std::map<std::string, int> schirme;
    std::string ausgabe;
};

// Plays the generated game directory's game to its end in `ordner` (a copy).
Lauf Spielen(const Temp_Verzeichnis& aussen, const std::string& ordner)
{
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) Programm_Spielen(ordner);
    Lauf lauf;
    int status = 0;
    if (kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status)) lauf.code = WEXITSTATUS(status);
    std::ifstream f(aussen.datei("schirme.txt"));
    std::string name;
    int n = 0;
    while (f >> name >> n) lauf.schirme[name] = n;
    lauf.ausgabe = aussen.lese("ausgabe.txt");
    return lauf;
}

}  // namespace

TEST(Start_Saison, AnUnattendedRunPlaysTheScreensItMeets)
{
    Temp_Verzeichnis aussen;
    const std::string ordner = aussen.datei("spiel");
    fs::copy(ELF_GAMEDIR, ordner, fs::copy_options::recursive);
    const Lauf lauf = Spielen(aussen, ordner);
    ASSERT_EQ(lauf.code, 0) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find("Elfmark, Quellwerk\n"), std::string::npos) << "the end picture, then the end";

    // every kind of screen was entered, none passed by
    const char* const SCHIRME[] = {
        "Menu_Haupt",     // the office, left by "Zudada"
        "Spiel_Anzeige",  // the live match display
        "Zeitung",        // the newspaper
        "Interview",      // questions asked and answered
        "Saisonende",     // the presentations of winners and participants
    };
    std::string gesehen;
    for (const auto& [name, n] : lauf.schirme) gesehen += name + " " + std::to_string(n) + "\n";
    for (const char* s : SCHIRME) EXPECT_GT(lauf.schirme.count(s) ? lauf.schirme.at(s) : 0, 0) << s << "\n" << gesehen;
}
