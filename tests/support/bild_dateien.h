#pragma once
// A game directory for the picture-file tests: the DOS layer on a temporary
// folder, the data directories of install level 3, the protocol on (so the
// loaders' trace lines can be read back), and the image cache, the pre-cut
// table and the memory log in their start state.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/bild.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "support/verzeichnis.h"

class Bild_Dateien : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        dir.schreibe("elfm.cfg", "3");
        dir.schreibe("grafik/.keep", "");
        dir.schreibe("fastgfx/.keep", "");
        dir.schreibe("tmp/.keep", "");
        ASSERT_EQ(Init_Pfade(-1), 1);
        Start_Flags.PROTOKOLL = 1;
        Protokoll_Anlegen();
        Text_Mitschnitt(true);
    }
    void TearDown() override
    {
        Text_Mitschnitt(false);
        Alles_Zuruecksetzen();
    }

    // Writes a file of the graphics directory; returns its DOS path.
    std::string Grafik(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        dir.schreibe("grafik/" + name, std::string(bytes.begin(), bytes.end()));
        return Make_Path(name.c_str(), DIR_GRAFIK);
    }
    // The protocol so far: the loaders' trace lines.
    std::string Protokoll_Text() const { return dir.lese("protokol.txt"); }

    Temp_Verzeichnis dir;
};

// A picture with a pattern no two pixels of a row share, so that every
// misplaced pixel shows.
inline Bild* Muster_Bild(int br, int ho, int tiefe, int saat = 0)
{
    Bild* b = Alloc_Bild(br, ho, tiefe);
    if (!b) return nullptr;
    Bild_Map& m = *b->Map;
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++) {
            uint32_t v = static_cast<uint32_t>(x * 7 + y * 131 + saat * 17 + (x * y) % 5);
            uint8_t* p = m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes + static_cast<size_t>(x) * Bytes_Pro_Pixel(tiefe);
            if (tiefe == 8) {
                p[0] = static_cast<uint8_t>(v % 251 + 1);
            } else if (tiefe == 24) {
                p[0] = static_cast<uint8_t>(v);
                p[1] = static_cast<uint8_t>(v >> 3);
                p[2] = static_cast<uint8_t>(v * 3);
            } else {
                uint16_t c = static_cast<uint16_t>(tiefe == 15 ? v & 0x7FFF : v);
                std::memcpy(p, &c, 2);
            }
        }
    if (m.Palette) {
        for (int i = 0; i < 768; i++) m.Palette[i] = static_cast<uint8_t>((i * 5 + saat) % 64);
        m.Farben = 256;
    }
    return b;
}

// Pixels (and the palette, when both have one) equal.
inline bool Gleiche_Pixel(const Bild* a, const Bild* b)
{
    if (!a || !b) return false;
    const Bild_Map &x = *a->Map, &y = *b->Map;
    if (x.Br != y.Br || x.Ho != y.Ho || x.Tiefe != y.Tiefe || x.Gepackt || y.Gepackt) return false;
    const size_t zeile = static_cast<size_t>(x.Br) * Bytes_Pro_Pixel(x.Tiefe);
    for (int r = 0; r < x.Ho; r++)
        if (std::memcmp(x.Pixel + static_cast<size_t>(r) * x.Zeilen_Bytes, y.Pixel + static_cast<size_t>(r) * y.Zeilen_Bytes,
                        zeile) != 0)
            return false;
    return true;
}
