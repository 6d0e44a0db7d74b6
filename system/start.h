#pragma once
// The start switches, the start directory and the command line. The other
// globals the start-up fills have headers by theme: farben.h, fonts.h,
// schirm_bilder.h, text_puffer.h; the program's end is ende.h.

#include <cstdint>

// The start switches (`Start_Flags`): written by Parse_Startparameter,
// Init_Pfade and the start-up, read program-wide. Flags are 0 or 1.
struct Start_Schalter {
    uint8_t Install_Stufe = 0;   // install level 0..2 (the digit of elfm.cfg minus one)
    int8_t Daten_Laufwerk = -1;  // letter of the data drive; -1 (0xFF): not set, counts as C
    uint8_t C1 = 0;              // 640x480 in 16-bit colour wanted
    uint8_t C2 = 0;              // 640x480 in 15-bit colour wanted
    uint8_t STEREO = 0;
    uint8_t MONO = 0;
    uint8_t NOSOUND = 0;       // no sound at all
    uint8_t NOLINEAR = 0;      // the 64 KB bank window instead of the linear frame buffer
    uint8_t NOVIDEO = 0;       // no movies
    uint8_t NOVIDEOSOUND = 0;  // movies without sound
    uint8_t NO3D = 0;          // read by nothing
    uint8_t testel = 0;        // the 800x600 test mode
    uint8_t LOWMEM = 0;        // low-memory mode (switch, or memory is short)
    uint8_t Modus_486 = 0;     // simpler graphics build-up for slow machines
    uint8_t PROTOKOLL = 0;     // protocol file and trace lines on
    int32_t Screen_Modus = 0;  // the VESA mode that is open (0x114, 0x111 or 0x110)
};
extern Start_Schalter Start_Flags;

// The current directory at program start ("C:\ELFM"): the installation
// directory; the second copy restores drive and directory at the end.
extern char Start_Verzeichnis[256];
extern char Start_Verzeichnis_Zurueck[256];

// Reads the command-line switches into Start_Flags. "?", "NOGAME" and any word
// that is no switch end the program with exit code 0.
void Parse_Startparameter(int argc, char** argv);

// Tests: Start_Flags, Farb_Tabelle and the start-up globals back to their
// load state.
void Start_Reset();
