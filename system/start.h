#pragma once
// Program start-up and shut-down, the start switches and the colour table.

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

// The version text the start-up report shows.
inline constexpr const char* ELFMARK_VERSION = "1.30";

// The program's entry: start-up, the game, shut-down. Never returns.
[[noreturn]] void Elfmark_Main(int argc, char** argv);

// Reads the command-line switches into Start_Flags. "?", "NOGAME" and any word
// that is no switch end the program with exit code 0.
void Parse_Startparameter(int argc, char** argv);

// The single way out: releases everything in a fixed order, prints the message
// on the text screen once it is back in text mode and ends with the exit code.
[[noreturn]] void Programm_Ende(const char* meldung, int code);
// Ends the program with a one-line message when a directory the game writes
// into (installation, save, tmp, daten, text) cannot be written.
void Schreibrechte_Pruefen();

// After the game: releases the world arrays, the text block and the other
// buffers the world-data load and the new game hold. Nothing reads them after.
void Free_Globale_Puffer();

// Starts the sound kit as the switches say (music always off; no digital
// sound with NOSOUND); quiet 1 gives no start-up report.
void Start_Sound(int leise);

// Starts the graphics driver and opens the screen mode: the mode a switch
// forces (testel, then C1, then C2) or the program ends; otherwise 16-bit,
// then 15-bit colour. The mode goes into Start_Flags.
void Grafik_Starten();

// Reopens the screen in another VESA mode; 1 on success, 0 when the mode
// cannot be opened.
int Change_Screen_Mode(int modus);

// The four fonts from directory 0 in the screen's depth; a font that cannot be
// loaded is reported and left null. No text scratch pictures: the program ends.
void Load_Fonts();
void Free_Fonts();
// The three pointers from directory 1 (the busy pointer of LOWMEM is
// "low.ptr"); a missing file is reported and leaves its pointer null.
void Load_Pointer_Set();
void Free_Pointer_Set();

// Fills the interface entries of Farb_Tabelle, then the team colours.
void Load_Farben();
void Load_Trikotfarben();

// Clears the screen and shows the title picture "start.all" on it.
void Show_Titelbild();

// Opens the program file twenty times at once and closes them again (a check
// of the DOS file handles that ignores every failure).
void Test_File_Handles();

// Tests: Start_Flags, Farb_Tabelle and the start-up globals back to their
// load state.
void Start_Reset();
