#pragma once
// A temporary game directory (install level 1, "save" present) opened as C:\ELFM
// with the running game's slot current; the slot number goes back and the DOS
// layer, the paths and the start-up state are reset when it goes. `ok` says
// whether it could be opened.

#include <gtest/gtest.h>

#include "platform/dos/dos.h"
#include "support/verzeichnis.h"
#include "system/pfade.h"
#include "system/start.h"

class Laufender_Spielstand {
public:
    Laufender_Spielstand()
    {
        dir.schreibe("elfm.cfg", "1");
        dir.schreibe("save/.keep", "");
        ok = Dos_Open(dir.pfad().c_str());
        Get_Dir(Start_Verzeichnis);
        ok = ok && Init_Pfade(-1) == 1;
        slot_vorher = Spielstand_Nummer;
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
    }
    ~Laufender_Spielstand()
    {
        Spielstand_Nummer = slot_vorher;
        Dos_Reset();
        Pfade_Reset();
        Start_Reset();
    }
    Laufender_Spielstand(const Laufender_Spielstand&) = delete;
    Laufender_Spielstand& operator=(const Laufender_Spielstand&) = delete;

    Temp_Verzeichnis dir;
    bool ok = false;

private:
    int32_t slot_vorher = 0;
};
