/*
 * Runs the game's main routine in a forked child of the test program and hands back its exit code
 * and printed output. The child redirects its streams, applies the environment and flags, and
 * enters Elfmark_Main; the parent waits and only then reads the output file. The screen hook at
 * the end keeps its own state and switches 3D scenes off once one has come up.
 */
#include "support/programm_im_prozess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/start.h"
#include "match/spiel_laeuft.h"
#include "platform/dos/textscreen.h"
#include "system/einstellungen.h"
#include "system/eingabe.h"

namespace {

[[noreturn]] void Im_Kind(const std::string& ordner, const std::string& ausgabe_datei,
                          const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung,
                          const std::function<void()>& vorher, int sekunden)
{
    // Opened before the chdir, so a relative path names the same file the parent reads later.
    const int aus = ::open(ausgabe_datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int ein = ::open("/dev/null", O_RDONLY);
    // _exit skips the exit handlers and stdio buffers inherited from the parent.
    if (aus < 0 || ein < 0 || ::chdir(ordner.c_str()) != 0) ::_exit(97);
    ::dup2(aus, 1);
    ::dup2(aus, 2);
    ::dup2(ein, 0);
    // a run that hangs ends here instead of holding up the suite
    ::alarm(static_cast<unsigned>(sekunden));
    Text_Mitschnitt(false);
    for (const std::string& e : umgebung) {
        // Splits at the first '=': "A=b=c" sets A to "b=c", and an entry without one is skipped.
        const size_t gleich = e.find('=');
        if (gleich != std::string::npos) ::setenv(e.substr(0, gleich).c_str(), e.c_str() + gleich + 1, 1);
    }
    // the flag was read when the test program started
    const char* klick = std::getenv("ELFMARK_AUTOKLICK");
    Auto_Klick = klick && *klick && std::strcmp(klick, "0") != 0 ? 1 : 0;
    if (vorher) vorher();
    std::vector<std::string> woerter = {"elfmark"};
    woerter.insert(woerter.end(), argumente.begin(), argumente.end());
    // These pointers reach into woerter, which must not change from here on.
    std::vector<char*> argv;
    for (std::string& w : woerter) argv.push_back(w.data());
    argv.push_back(nullptr);
    Elfmark_Main(static_cast<int>(woerter.size()), argv.data());
}

}  // namespace

Programm_Lauf Programm_Im_Prozess(const std::string& ordner, const std::string& ausgabe_datei,
                                  const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung,
                                  const std::function<void()>& vorher, int sekunden)
{
    // Text still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) Im_Kind(ordner, ausgabe_datei, argumente, umgebung, vorher, sekunden);
    Programm_Lauf lauf;
    int status = 0;
    // A child ended by a signal, such as the alarm's, leaves code at its initial value.
    if (kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status)) lauf.code = WEXITSTATUS(status);
    std::ifstream f(ausgabe_datei, std::ios::binary);
    lauf.ausgabe.assign(std::istreambuf_iterator<char>(f), {});
    return lauf;
}

void Szenen_Aus_Nach_Der_Ersten(const char* schirm)
{
    static bool gesehen = false;
    if (std::strcmp(schirm, "Szene_3D") == 0) gesehen = true;
    // at once for the rest of the match day, and again in every office,
    // which takes the settings back from the manager's copy when it opens
    if (gesehen && (std::strcmp(schirm, "Szene_3D") == 0 || std::strcmp(schirm, "Menu_Haupt") == 0))
        Optionen_Schalter[OPTION_3D_SZENEN_AUS] = Optionen_Schalter[OPTION_3D_STANDARDS_AUS] = 1;
}
