#pragma once
// The start switches, the colour table, the start directory, the command
// line, the fonts and pictures of the interface, and the program's way out.

#include <cstdint>

struct Bild;
struct Font;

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

// `Farb_Tabelle`: RGB565 colours in the low 16 bits. 0-15 team colour set B,
// 16-31 team colour set A, 32-43 the interface colours.
constexpr int FARB_ANZAHL = 44;
extern int32_t Farb_Tabelle[FARB_ANZAHL];
// Entry i as the RGB565 colour the drawers take.
inline uint16_t Farbe_565(int i) { return uint16_t(Farb_Tabelle[i] & 0xFFFF); }
enum : int {
    FARBE_TEAM_B = 0,
    FARBE_TEAM_A = 16,
    FARBE_TRACE_ROT = 39,       // team-colour trace lines
    FARBE_STANDARD = 41,        // the colour most screens use
    FARBE_SCHREIBFEHLER = 42,   // failed opens for writing in the protocol
    FARBE_START_SCHRITT = 43,   // the start-up step labels
};

// The current directory at program start ("C:\ELFM"): the installation
// directory; the second copy restores drive and directory at the end.
extern char Start_Verzeichnis[256];
extern char Start_Verzeichnis_Zurueck[256];

extern Bild* Global_Rasen_Bild;   // the full-screen main-menu background
extern Bild* Arbeits_Bild;        // the 640x480 work picture
extern char Hintergrund_Name[16];  // file name of the background picture
// `Text_Puffer`: the scratch buffer where formatted texts and file names are
// built before they are passed on; it holds nothing between calls.
constexpr int TEXT_PUFFER_LAENGE = 256;
extern char Text_Puffer[TEXT_PUFFER_LAENGE];

// The four fonts of the interface (13, 11, 9 and 8 point); null while not
// loaded.
extern Font* Helv13;
extern Font* Helv11;
extern Font* Helv09;
extern Font* Helv08;

// Reads the command-line switches into Start_Flags. "?", "NOGAME" and any word
// that is no switch end the program with exit code 0.
void Parse_Startparameter(int argc, char** argv);

// The single way out, for every folder. An end already running (closing the
// window while its clean-up polls) ends at once with the code. Otherwise the
// end routine the start-up set releases what the layers above hold and prints
// the message on the text screen once it is back in text mode (without one the
// message is printed straight away); then the image cache, the memory report,
// the break handler and the machine go, and the program ends with the code.
[[noreturn]] void Programm_Ende(const char* meldung, int code);
// 1 from the first call of Programm_Ende on.
bool Programm_Ende_Laeuft();
using Ende_Routine = void (*)(const char* meldung);
void Set_Ende_Routine(Ende_Routine routine);
// Ends at once with the code, standard output flushed: the exits before the
// machine is open.
[[noreturn]] void Ende_Sofort(int code);

// Tests: Start_Flags, Farb_Tabelle and the start-up globals back to their
// load state.
void Start_Reset();
