/*
 * Fetches the pictures buttons are drawn from and composes them over a background. A glow is built
 * off screen: the background area goes into flaeche, is mixed through the mask into ergebnis and
 * copied back, which leaves putting flaeche on the screen to the caller. Knopf_Zurueck undoes the
 * drawing from the background picture.
 */
#include "ui/knopf_bilder.h"

#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/screen.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "gfx/primitive.h"

int Knopf_Screen_Tiefe() { return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 0; }

Bild* Knopf_Stueck(const char* datei, int x, int y, int w, int h)
{
    std::string pfad = Make_Path(datei, DIR_GRAFIK);
    Bild* b = Load_All_Cut(pfad.c_str(), Paletten_Puffer, Knopf_Screen_Tiefe(), x, y, w, h);
    Bild_Transparent(b);
    return b;
}

Bild* Knopf_Roh(const char* datei, int32_t offset, int w, int h, int tiefe)
{
    Bild* b = Alloc_Bild(w, h, tiefe);
    if (!b) return nullptr;
    int32_t n = b->Map->Zeilen_Bytes * b->Map->Ho;
    // n counts whole stored rows, so the file's rows must have the same byte length; a failed read
    // clears all n bytes, even those already filled.
    if (!Read_Imag_Part(datei, DIR_GRAFIK, b->Map->Pixel, offset, n)) std::memset(b->Map->Pixel, 0, n);
    return b;
}

void Knopf_Glanz(Bild* quelle, int x, int y, const Bild* maske, const Bild* glanz, Bild* flaeche, Bild* ergebnis)
{
    if (!quelle || !flaeche) return;
    int w = flaeche->Map->Br, h = flaeche->Map->Ho;
    std::memset(flaeche->Map->Pixel, 0, static_cast<size_t>(flaeche->Map->Zeilen_Bytes) * h);
    Blit_Bild(quelle, x, y, w, h, flaeche, 0, 0);
    if (!maske || !glanz || !ergebnis) return;
    Alpha_Mischen(maske, glanz, flaeche, ergebnis);
    Blit_Bild(ergebnis, 0, 0, w, h, flaeche, 0, 0);
}

void Knopf_Zurueck(Bild* hintergrund, int x, int y, int w, int h)
{
    if (hintergrund) Blit_Bild(hintergrund, x, y, w, h, &Screen_Bild, x, y);
}

void Knopf_Blend(Bild* bild, const Bild* schatten, int x, int y)
{
    if (!bild || !schatten) return;
    int w = schatten->Map->Br, h = schatten->Map->Ho;
    Bild* flaeche = Alloc_Bild(w, h, schatten->Map->Tiefe);
    if (!flaeche) return;
    Blit_Bild(bild, x, y, w, h, flaeche, 0, 0);
    Blend_Bild(flaeche, const_cast<Bild*>(schatten), flaeche, 0, 0, 2, 6);
    Blit_Bild(flaeche, 0, 0, w, h, bild, x, y);
    Free_Bild(flaeche);
}

// Code that acts on a key must set both fields back to -1, as the calculator's loop does, or the
// key goes on waiting.
bool Knopf_Taste_Wartet() { return Tasten_Puffer.Taste != -1 || Tasten_Puffer.Erweitert != -1; }
