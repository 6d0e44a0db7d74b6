#pragma once
// The 3-D set of the generated game directory, built headless for each test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "scene3d/kit/kit.h"
#include "scene3d/spieler_3d.h"
#include "scene3d/vorschau_3d.h"
#include "setup/optionen_3d.h"
#include "support/welt_3d_laden.h"

class Welt_3D_Umgebung : public ::testing::Test {
protected:
    static inline std::string wurzel = ELF_GAMEDIR;

    static bool Laden(const char* name, std::vector<uint8_t>& bytes) { return Welt_3D_Laden(name, bytes); }

    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Kit3D_Filesystem_Set({Laden, Kit3D_Host_Save});
        Label_Modus = 0;
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }

    // The option flags with exactly one of each group set.
    static void Optionen(int aufloesung, int detail, bool schatten, int fenster_flagge)
    {
        for (int i = 0; i < OPTIONEN_3D_FLAGGEN; i++) Optionen_3D[i] = 0;
        Optionen_3D[aufloesung] = 1;
        Optionen_3D[3 + detail] = 1;
        Optionen_3D[schatten ? 6 : 7] = 1;
        if (fenster_flagge >= 8) Optionen_3D[fenster_flagge] = 1;
    }

    // The default stadium of the options preview.
    static Stadion_Aussehen_Satz Vorgabe_Stadion() { return Default_Stadion_Aussehen(); }

    static uint32_t Hash(const br_pixelmap& pm)
    {
        uint32_t h = 2166136261u;
        for (uint8_t b : pm.pixels) h = (h ^ b) * 16777619u;
        return h;
    }
};
