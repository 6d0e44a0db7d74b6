#pragma once
// The system layer on a game directory for the tests: the DOS layer on the
// folder, the directory table from its elfm.cfg, and the start-up, path,
// protocol, cache and memory state fresh before and after. `Spiel_Ordner` is
// a temporary game directory of a test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/dos.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/start.h"
#include "support/verzeichnis.h"

inline void Spiel_Ordner_Schliessen()
{
    Mem_Liste_Reset();
    Allfcut_Reset();
    Speicher_Reset();
    Dos_Reset();
    Start_Reset();
    Pfade_Reset();
    Protokoll_Reset();
}

// Opens the folder as C:\ELFM; a gtest failure when it or its elfm.cfg cannot be used.
inline void Spiel_Ordner_Oeffnen(const std::string& pfad)
{
    Spiel_Ordner_Schliessen();
    ASSERT_TRUE(Dos_Open(pfad.c_str()));
    Get_Dir(Start_Verzeichnis);
    ASSERT_EQ(Init_Pfade(-1), 1);
}

// A temporary game directory: "elfm.cfg" at install level 3 and the running
// game's save slot "save\spiel20" (or, with `kopie`, a copy of that folder,
// e.g. ELF_GAMEDIR). `oeffnen` makes it the game directory with the running
// game's slot current; it is closed and removed again when the object goes.
class Spiel_Ordner {
public:
    explicit Spiel_Ordner(const std::string& kopie = "") : dir_(kopie)
    {
        if (kopie.empty()) {
            dir_.schreibe("elfm.cfg", "3");
            std::filesystem::create_directories(Slot(SPIELSTAND_LAUFEND));
        }
    }
    ~Spiel_Ordner() { Spiel_Ordner_Schliessen(); }
    Spiel_Ordner(const Spiel_Ordner&) = delete;
    Spiel_Ordner& operator=(const Spiel_Ordner&) = delete;

    // A gtest failure when the folder cannot be opened.
    void oeffnen() const
    {
        Spiel_Ordner_Oeffnen(dir_.pfad());
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
    }
    const std::string& pfad() const { return dir_.pfad(); }
    // The host folder of save slot n.
    std::filesystem::path Slot(int n) const
    {
        return std::filesystem::path(dir_.pfad()) / "save" / ("spiel" + std::to_string(n));
    }

private:
    Temp_Verzeichnis dir_;
};
