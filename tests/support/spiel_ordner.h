#pragma once
// The system layer on a game directory for the tests: the DOS layer on the
// folder, the directory table from its elfm.cfg, and the start-up, path,
// protocol, cache and memory state fresh before and after.

#include <gtest/gtest.h>

#include <string>

#include "platform/dos/dos.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/start.h"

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
