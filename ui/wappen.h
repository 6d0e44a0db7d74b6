#pragma once
// Crests, flags and hand pictures.
//
// The clubs of the German leagues and clubs 138-167 have a crest of their own;
// every other club is shown by the flag of its nation. A crest comes in three
// sizes: the 24 x 24 icon of the sheet "wapicons.all", the 56 x 56 picture of
// the crest cache "wappen.img" (built from the crest strips when missing) and
// the 256 x 256 picture "%03dt.all". Flags come as the 18 x 12 mini flags of
// "flagmini.all" and as the 60 x 48 flags of "flag%02d.all", scaled to any size.
// Pixel value 0 is transparent for the masked blits; mini flags never are.

#include <cstdint>
#include <string>

#include "gfx/bild.h"

constexpr int WAPPEN_ANZAHL = 131;      // crest numbers 0..130 exist as pictures
constexpr int WAPPEN_SEITE = 56;        // the crest picture
constexpr int WAPPEN_FRAMES = 64;       // frames of a crest strip (a turning crest)
constexpr int WAPPEN_VOLL_FRAME = 32;   // the frame that shows the crest face-on
constexpr int WAPPEN_HALB = WAPPEN_SEITE * WAPPEN_SEITE * 2;  // 6,272 bytes: one depth in the cache
constexpr int WAPPEN_SATZ = 2 * WAPPEN_HALB;                  // 12,544 bytes: 15-bit, then 16-bit
constexpr int WAPPEN_GROSS = 256;
constexpr int WAPPEN_ICON = 24;
constexpr int WAPPEN_ICONS_ZEILE = 26;  // icons in a row of the sheet
constexpr int WAPPEN_ICON_SHEET_BR = WAPPEN_ICON * WAPPEN_ICONS_ZEILE;  // 624
constexpr int WAPPEN_ICON_SHEET_HO = WAPPEN_ICON * 6;                  // 144
constexpr int WAPPEN_ICON_SATZ = WAPPEN_ICON * WAPPEN_ICON * 2;         // 1,152 bytes in "lomemwap.img"
constexpr int WAPPEN_ERSATZ = 129;      // the crest a missing strip is built from

constexpr int FAHNEN_ANZAHL = 62;       // flag index = nation = national team - 357
constexpr int FAHNE_BR = 60, FAHNE_HO = 48;
constexpr int FAHNE_FRAMES = 16;        // a flag file holds a waving flag: 960 x 48
constexpr int FAHNE_MINI_BR = 18, FAHNE_MINI_HO = 12;
constexpr int HAND_ANZAHL = 5;
constexpr int HAND_BR = 60, HAND_HO = 54;
constexpr int HAND_SATZ = HAND_BR * HAND_HO * 2;  // 6,480 bytes of RGB565

// The icon sheet (null while not held, and always in the low-memory mode) and
// the mini-flag strip, loaded at start-up.
extern Bild* Wappen_Symbole;
extern Bild* Fahnen_Mini;

// File names. The crest strip of number n: "w0%d.all" below 10, "w%d.all" from
// 10; the flag file n: "flag0%d.all" below 10; the big crest "%03dt.all".
// Names go into buffers of 16 bytes.
void Wappen_Strip_Name(char* ziel, int nummer);
void Fahne_Name(char* ziel, int nummer);
void Wappen_Gross_Name(char* ziel, int nummer);
// Width of frame i (0..63) of a crest strip: 1 at the ends, 56 face-on at
// frame 32, in between the width of a turning crest. The frame's crest is
// centred on x = 28 of its cell.
int Wappen_Frame_Breite(int i);

// The crest number (flag 0) or the flag index (flag 1) of the club.
int32_t Get_Wappen_Nummer(int verein, int32_t* flagge);

// A new 56 x 56 picture of the crest (15 or 16 bits; transparent 0); null when
// neither cache nor strip has it.
Bild* Get_Wappen_Bild(int nummer, int tiefe);
// A new 256 x 256 picture of the crest in the depth, key applied, or null.
Bild* Load_Wappen_Gross(int nummer, int tiefe);
// Start-up step "Wappen Symbole": the icon sheet, or in the low-memory mode the
// icon file "lomemwap.img", written once from the sheet.
void Load_Wappen_Symbole();
void Free_Wappen_Symbole();
// A new 24 x 24 picture of icon k (crest k + 1), in the screen's depth.
Bild* Get_Wappen_Symbol(int icon);
// The club's whole crest strip or flag file in the depth; flag as in
// Get_Wappen_Nummer.
Bild* Load_Wappen_Oder_Fahne(int verein, int tiefe, int32_t* flagge);

void Draw_Wappen_Klein(int verein, Bild* ziel, int x, int y);
void Draw_Wappen_Nummer(int nummer, Bild* ziel, int x, int y);
void Draw_Wappen(int verein, Bild* ziel, int x, int y);
// The file Draw_Wappen takes the club's picture from: the crest cache, or the
// flag's file.
std::string Wappen_Quelle(int verein);
// Draws as Draw_Wappen does, but reads a crest alone out of the crest cache
// file instead of the whole file into the image cache: for a crest drawn
// once in a while (the office's next opponent), whose file the image cache
// has given up again by the next time.
void Draw_Wappen_Einzeln(int verein, Bild* ziel, int x, int y);
void Draw_Wappen_Gross(int verein, Bild* ziel, int x, int y);

// Start-up step "Kleine Fahnen".
void Load_Fahnen_Mini();
void Free_Fahnen_Mini();
void Draw_Fahne_Mini(Bild* ziel, int fahne, int x, int y);
// The 60 x 48 flag of file `nummer`, key applied, scaled to w x h into the
// picture (which must hold w x h pixels of its depth).
void Load_Fahne_Skaliert(Bild* bild, int nummer, int, int, int w, int h);
void Draw_Fahne(Bild* ziel, int nummer, int x, int y, int w, int h);
void Draw_Hand(int nummer, Bild* ziel, int x, int y);

// Replaces the club's crest in every file by the PCX picture (options screen);
// undoes that from the files below the data root (data editor). Every file is
// written under a temporary name first and renamed into place once all are
// written, so a failure leaves the set as it was. 1 on success, else 0.
int WappenTausch(const char* pfad, int verein);
int WappenTauschZurueck(int verein);

// The main-menu background with the active manager's crest blended in.
void GetHauptMenu();

// Tests: the held pictures forgotten (not freed).
void Wappen_Reset();
