#pragma once
// Shared test helpers: temporary folders and runs of the built program.

#include <cstdint>
#include <string>
#include <vector>

// A temporary folder, removed with all it holds when the object goes.
class Temp_Verzeichnis {
public:
    // With `kopie` the folder starts as a copy of that folder (e.g. ELF_GAMEDIR);
    // the folders the game never writes ("cdsound", "komment", "spbilder",
    // "3d", "cdaudio", "movie", "sounds") are links to those of `kopie` (the
    // data editor writes "spbilder": not in such a copy).
    explicit Temp_Verzeichnis(const std::string& kopie = "");
    ~Temp_Verzeichnis();
    Temp_Verzeichnis(const Temp_Verzeichnis&) = delete;
    Temp_Verzeichnis& operator=(const Temp_Verzeichnis&) = delete;

    const std::string& pfad() const { return pfad_; }
    // Host path of a file below the folder ('/' separated).
    std::string datei(const std::string& rel) const { return pfad_ + "/" + rel; }
    // Writes a file below the folder, creating its folders.
    void schreibe(const std::string& rel, const std::string& inhalt) const;
    // The whole file, or "" when it cannot be read.
    std::string lese(const std::string& rel) const;
    bool gibt_es(const std::string& rel) const;

private:
    std::string pfad_;
};

// The whole file at a host path, empty when it cannot be read. Read in one
// piece: a stream iterator takes a byte a call, seconds for the world file in
// the sanitizer build, whose test code is not optimised.
std::vector<uint8_t> Datei_Bytes(const std::string& pfad);
std::string Datei_Text(const std::string& pfad);

// Takes the owner's write permission off every folder of `wurzel` (`an`) or
// gives it back. Links are left alone: through the speech folders' links of a
// copy the change would reach the build's own game directory, and a run killed
// in between would leave that read-only for every later test and game.
void Ordner_Schreibschutz(const std::string& wurzel, bool an);

// Waits until every file and folder of the copy at `pfad` (not what it links)
// has stood longer than the file system's step of the rule for a kept file
// (Dos_Stand_Haelt), as a player's installation has long before a game reads
// it: a file changed a moment ago is read anew until it has stood, so a game
// begun at once on a fresh copy reads and cuts its pictures over and over,
// which a bench would time instead of the game.
void Abstehen_Lassen(const std::string& pfad);

// Lays out in `dir` a game folder on the built one (`spiel`): the folders the
// game only reads are links to the built game's, the ones it writes (the cut
// pictures, the temporary files, the saves) and the settings are its own
// copies. Tests running side by side never write into the built game.
void Spiel_Verlinken(const Temp_Verzeichnis& dir, const std::string& spiel);

struct Programm_Lauf {
    int code = -1;       // exit code, or -1 when the program did not exit normally
    std::string ausgabe;  // everything it wrote to standard output
};

// Runs a program with arguments in a working folder, standard input from
// /dev/null, the environment plus the given "NAME=value" entries. A run that
// takes longer than `sekunden` is killed (code -1). The limit only catches a
// hung run: a whole program run in a window spends real time in the pauses of
// the season's presentations (some 25 s, twice that under the sanitizers).
Programm_Lauf Programm_Starten(const std::string& programm, const std::vector<std::string>& argumente,
                               const std::string& arbeits_verzeichnis, const std::vector<std::string>& umgebung = {},
                               int sekunden = 300);
