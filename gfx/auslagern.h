#pragma once
// Parking the visible screen or a memory block in a file of the temporary
// directory and fetching it back, moving the two large off-screen pictures out
// of memory and back, the "$" screenshot, and the title picture.
//
// A screen file holds the pixels of a 640 x 480 picture in the screen's depth,
// row by row, without a header (614,400 bytes on 15 and 16 bits).

#include <cstdint>

#include "gfx/bild.h"

constexpr int SICHER_BREITE = 640, SICHER_HOEHE = 480;

// Saves the visible screen to, and restores it from, the named file of the
// temporary directory. A missing or short file leaves the screen as it is.
void Screen_Sichern(const char* name);
void Screen_Holen(const char* name);

// Writes or reads `groesse` bytes of the block to or from the named file of the
// temporary directory; a null block or a file that cannot be opened does
// nothing.
void Block_Schreiben(const char* name, const void* puffer, int32_t groesse);
void Block_Lesen(const char* name, void* puffer, int32_t groesse);

// n = 1: Arbeits_Bild to "offscr1.tmp" and freed; n = 2: then also
// Global_Rasen_Bild to "offscr2.tmp". A picture whose file cannot be written
// stays in memory. Other n: nothing.
void Offscreen_Auslagern(int n);
// The same pictures back (only where the global is null); no memory for them
// ends the program with "Nicht Genug Speicher!".
void Offscreen_Zurueckholen(int n);

// Saves the screen as "%d.tga" in the current directory, numbered on from the
// highest screenshot already there.
void Screenshot_TGA();
// The picture (8 bits through the screen palette, 15 or 16 bits) as an
// uncompressed 24-bit TGA, bottom row first. 1, or 0 when the file cannot be
// created or the picture cannot be read.
int Save_TGA(const Bild* bild, const char* name);
// The number the next screenshot gets at least (0 at program start).
extern int32_t Screenshot_Nummer;

// Clears the screen and shows the title picture "start.all" on it: at the
// start-up, and behind the new game's first questions.
void Show_Titelbild();

// ---- Pages over a screen the player has left ------------------------------------
// A page the game puts up by itself keeps the screen it comes over and puts it
// back when it closes. On the days that pass without an office or an open live
// display that screen is one the player left long ago: the page before put
// back its own, and so on back to the last office or match, weeks old. Put
// back, it stood for a frame or three before the next page came. So while the
// day flow runs outside the player's own screens, the outermost such page
// leaves its own last picture standing instead (and the work picture with it;
// the background and its name still go back).
class Schirm_Lage {
public:
    // tageslauf: the day flow runs outside the player's screens from here
    // on; false: the player's own screen (the office, the matches) is open
    // from here on. Both until the end of the scope.
    explicit Schirm_Lage(bool tageslauf);
    ~Schirm_Lage();
    Schirm_Lage(const Schirm_Lage&) = delete;
    Schirm_Lage& operator=(const Schirm_Lage&) = delete;

private:
    bool tageslauf_vorher_;
    int seiten_vorher_;
};
// A page that keeps the screen it comes over opens: whether it is to put that
// screen back when it closes. Each call is followed by one Schirm_Seite_Zu.
bool Schirm_Seite_Auf();
void Schirm_Seite_Zu();
