#pragma once
// A font file for text tests: every character 4 pixels wide (5 with the letter
// spacing of 1), 8 rows high, its ink a pattern of its code so that different
// texts draw differently; the blank has no ink.

#include <string>
#include <vector>

#include "gfx/font.h"
#include "platform/dos/dos.h"
#include "support/verzeichnis.h"

inline std::string Muster_Font()
{
    Font_Datei f;
    f.erstes = ' ';
    f.letztes = 0xFF;
    f.hoehe = 8;
    int n = f.letztes - f.erstes + 1;
    for (int i = 0; i < n; i++) {
        f.positionen.push_back(static_cast<uint16_t>(4 * i));
        f.breiten.push_back(4);
    }
    f.streifen_breite = static_cast<uint16_t>(4 * n);
    f.pixel.assign(static_cast<size_t>(f.streifen_breite) * f.hoehe, 0);
    for (int i = 1; i < n; i++)
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 4; x++)
                if (((i + f.erstes) >> ((x + y) % 8)) & 1 || y == 0) f.pixel[static_cast<size_t>(y) * f.streifen_breite + 4 * i + x] = 1;
    std::vector<uint8_t> b = Font_Datei_Bytes(f);
    return std::string(b.begin(), b.end());
}

// Writes the font into the temporary game directory, opens that directory as
// C:\ELFM and loads the font for 16-bit pictures (null when that fails).
inline Font* Muster_Font_Laden(Temp_Verzeichnis& dir)
{
    dir.schreibe("font/muster.fnt", Muster_Font());
    if (!Dos_Open(dir.pfad().c_str())) return nullptr;
    Font_Reset();
    if (Init_Text_Scratch() != 1) return nullptr;
    return Load_Font("C:\\ELFM\\FONT\\MUSTER.FNT", 0, 16);
}
