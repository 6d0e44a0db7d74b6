#include "gfx/auslagern.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "platform/dos/dos.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/ende.h"
#include "system/schirm_bilder.h"

int32_t Screenshot_Nummer = 0;

namespace {

// Bytes of a picture's pixels: width x height x bytes per pixel.
size_t Pixel_Bytes(const Bild* b)
{
    const Bild_Map& m = *b->Map;
    if (m.Br <= 0 || m.Ho <= 0) return 0;
    return static_cast<size_t>(m.Br) * static_cast<size_t>(m.Ho) * static_cast<size_t>(Bytes_Pro_Pixel(m.Tiefe));
}

// Writes the bytes to the named file of the temporary directory; true when all
// of them were written.
bool Tmp_Schreiben(const char* name, const void* daten, size_t n)
{
    if (!name || !daten) return false;
    // A park is written again and again under its name: overwritten in
    // place it costs a tenth of a file emptied and written anew, which the
    // host's file system also pushes out to the disk at its close. What
    // cannot be written so takes the plain way, which reports its failure.
    const char* pfad = Make_Path(name, DIR_TMP);
    if (Dos_Datei_Schreiben(pfad, daten, n)) return true;
    FILE* f = fi_fopen(pfad, "wb+");
    if (!f) return false;
    bool ok = std::fwrite(daten, 1, n, f) == n;
    ok = fi_fclose(f) == 0 && ok;
    return ok;
}

// Reads n bytes of the named file of the temporary directory; the number read.
size_t Tmp_Lesen(const char* name, void* daten, size_t n)
{
    if (!name || !daten) return 0;
    FILE* f = fi_fopen(Make_Path(name, DIR_TMP), "rb");
    if (!f) return 0;
    size_t gelesen = fi_fread(daten, 1, n, f);
    fi_fclose(f);
    return gelesen;
}

Bild* Screen_Kopie_Anlegen()
{
    if (!Screen_Bild.Map || !Screen_Bild.Map->Pixel) return nullptr;
    return Alloc_Bild(SICHER_BREITE, SICHER_HOEHE, Screen_Bild.Map->Tiefe);
}

// The highest number n of an "n.tga" in the current directory, or -1.
int32_t Hoechster_Screenshot()
{
    int32_t hoechster = -1;
    Dos_Find f;
    for (int r = Dos_Findfirst("*.TGA", 0, &f); r == 0; r = Dos_Findnext(&f)) {
        const char* punkt = std::strchr(f.name, '.');
        if (!punkt || punkt == f.name) continue;
        int32_t n = 0;
        bool ziffern = true;
        for (const char* c = f.name; c < punkt; c++) {
            if (!std::isdigit(static_cast<unsigned char>(*c))) ziffern = false;
            else n = n * 10 + (*c - '0');
        }
        if (ziffern && n > hoechster) hoechster = n;
    }
    return hoechster;
}

void Auslagern(Bild*& bild, const char* name)
{
    if (!bild) return;
    // the picture goes only once it is safely in its file
    if (Tmp_Schreiben(name, bild->Map->Pixel, Pixel_Bytes(bild))) bild = Free_Bild(bild);
}

void Zurueckholen(Bild*& bild, const char* name)
{
    if (bild) return;
    int tiefe = Farbtiefe ? Farbtiefe : Screen_Bild.Map->Tiefe ? Screen_Bild.Map->Tiefe : 16;
    bild = Alloc_Bild(SICHER_BREITE, SICHER_HOEHE, tiefe);
    if (!bild) Programm_Ende("Nicht Genug Speicher!", 0);
    Tmp_Lesen(name, bild->Map->Pixel, Pixel_Bytes(bild));
}

}  // namespace

void Screen_Sichern(const char* name)
{
    Bild* kopie = Screen_Kopie_Anlegen();
    if (!kopie) return;
    Blit_Bild(&Screen_Bild, 0, 0, SICHER_BREITE, SICHER_HOEHE, kopie, 0, 0);
    Tmp_Schreiben(name, kopie->Map->Pixel, Pixel_Bytes(kopie));
    Free_Bild(kopie);
}

void Screen_Holen(const char* name)
{
    Bild* kopie = Screen_Kopie_Anlegen();
    if (!kopie) return;
    // a file of another depth or cut short would paint garbage: the screen stays
    size_t n = Pixel_Bytes(kopie);
    if (Tmp_Lesen(name, kopie->Map->Pixel, n) == n) Blit_Bild(kopie, 0, 0, SICHER_BREITE, SICHER_HOEHE, &Screen_Bild, 0, 0);
    Free_Bild(kopie);
}

namespace {
bool tageslauf = false;  // the day flow runs outside the player's screens
int seiten = 0;          // the pages over the screen open within it
}  // namespace

Schirm_Lage::Schirm_Lage(bool neu) : tageslauf_vorher_(tageslauf), seiten_vorher_(seiten)
{
    tageslauf = neu;
    seiten = 0;
}

Schirm_Lage::~Schirm_Lage()
{
    tageslauf = tageslauf_vorher_;
    seiten = seiten_vorher_;
}

bool Schirm_Seite_Auf()
{
    const bool zurueck = !tageslauf || seiten > 0;
    seiten++;
    return zurueck;
}

void Schirm_Seite_Zu()
{
    if (seiten > 0) seiten--;
}

void Block_Schreiben(const char* name, const void* puffer, int32_t groesse)
{
    if (groesse < 0) return;
    Tmp_Schreiben(name, puffer, static_cast<size_t>(groesse));
}

void Block_Lesen(const char* name, void* puffer, int32_t groesse)
{
    if (groesse < 0) return;
    Tmp_Lesen(name, puffer, static_cast<size_t>(groesse));
}

void Offscreen_Auslagern(int n)
{
    if (n != 1 && n != 2) return;
    Auslagern(Arbeits_Bild, "offscr1.tmp");
    if (n == 2) Auslagern(Global_Rasen_Bild, "offscr2.tmp");
}

void Offscreen_Zurueckholen(int n)
{
    if (n != 1 && n != 2) return;
    Zurueckholen(Arbeits_Bild, "offscr1.tmp");
    if (n == 2) Zurueckholen(Global_Rasen_Bild, "offscr2.tmp");
}

void Screenshot_TGA()
{
    Bild* kopie = Screen_Kopie_Anlegen();
    if (!kopie) return;
    Blit_Bild(&Screen_Bild, 0, 0, SICHER_BREITE, SICHER_HOEHE, kopie, 0, 0);
    // earlier screenshots are never overwritten
    int32_t hoechster = Hoechster_Screenshot();
    if (hoechster >= Screenshot_Nummer) Screenshot_Nummer = hoechster + 1;
    char name[16];
    std::snprintf(name, sizeof name, "%d.tga", static_cast<int>(Screenshot_Nummer));
    Screenshot_Nummer++;
    Save_TGA(kopie, name);
    Free_Bild(kopie);
}

int Save_TGA(const Bild* bild, const char* name)
{
    if (!bild || !name) return 0;
    const Bild_Map& m = *bild->Map;
    int t = m.Tiefe;
    if ((t != 8 && t != 15 && t != 16) || m.Br <= 0 || m.Ho <= 0 || m.Br > 0xFFFF || m.Ho > 0xFFFF || !m.Pixel ||
        m.Gepackt || static_cast<int64_t>(m.Br) * Bytes_Pro_Pixel(t) > m.Zeilen_Bytes)
        return 0;
    Byte_Schreiber s;
    s.u8(0);   // identification length
    s.u8(0);   // no colour map
    s.u8(2);   // uncompressed true colour
    s.u16(0);  // colour map first entry, length, entry size
    s.u16(0);
    s.u8(0);
    s.u16(0);  // origin
    s.u16(0);
    s.u16(static_cast<uint16_t>(m.Br));
    s.u16(static_cast<uint16_t>(m.Ho));
    s.u8(24);
    s.u8(0);  // rows from the bottom
    for (int y = m.Ho - 1; y >= 0; y--) {
        const uint8_t* zeile = m.Pixel + static_cast<size_t>(y) * static_cast<size_t>(m.Zeilen_Bytes);
        for (int x = 0; x < m.Br; x++) {
            uint32_t r, g, b;
            if (t == 8) {
                const uint8_t* e = (m.Palette ? m.Palette : Screen_Palette) + 3 * zeile[x];
                r = e[0] * 4u, g = e[1] * 4u, b = e[2] * 4u;
            } else {
                uint16_t p = Lese_U16(zeile + 2 * x);
                b = (p & 0x1Fu) * 8;
                if (t == 16) {
                    g = ((p & 0x7E0u) >> 5) * 4;
                    r = ((p & 0xF800u) >> 11) * 8;
                } else {
                    g = ((p >> 5) & 0x1Fu) * 8;
                    r = ((p >> 10) & 0x1Fu) * 8;
                }
            }
            s.u8(static_cast<uint8_t>(b));
            s.u8(static_cast<uint8_t>(g));
            s.u8(static_cast<uint8_t>(r));
        }
    }
    FILE* f = Dos_fopen(name, "wb");
    if (!f) return 0;
    bool ok = std::fwrite(s.data().data(), 1, s.size(), f) == s.size();
    ok = std::fclose(f) == 0 && ok;
    return ok ? 1 : 0;
}

void Show_Titelbild()
{
    Fill_Rect(&Screen_Bild, 0, 0, Screen_Breite, Screen_Hoehe, 0);
    Bild* titel = Load_All(Make_Path("start.all", DIR_GRAFIK), Paletten_Puffer, Screen_Bild.Map->Tiefe, 1);
    if (titel) Blit_Bild(titel, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Free_Bild(titel);
}
