#pragma once
// The settings file and the sound page of the settings tab.
//
// A settings file "<name>.est" in the save directory holds, 778 bytes without
// header: the "Funktionen" list (30), "Modus" (12), "Sportschau" (12), the
// sound switches (35), the test sounds' play and preload slots (16 + 16),
// their four volumes (4), a reserved block (400), the 3-D options (60), the
// option grid (180) and the "Werte" list (13).

#include <cstdint>

#include "gfx/bild.h"

constexpr int EINSTELLUNGEN_DATEI_BYTES = 778;
constexpr int EINSTELLUNGEN_NAME_MAX = 8;
constexpr int EINSTELLUNGEN_NAME_X = 270, EINSTELLUNGEN_NAME_Y = 410;

// Asks for the name (default "einstell") and writes the file.
void Save_Einstellungen_Datei();
// Lets the player choose a "*.est" file and reads it; stores the shadows
// either way.
void Load_Einstellungen_Datei();
// 1 for a name of letters, digits, '_' and '-', 1 to 8 characters.
int Einstellungen_Name_Gueltig(const char* name);
// Stores the shadows and writes the file: 1, or 0 when it cannot be created.
int Einstellungen_Datei_Schreiben(const char* pfad);
// Reads a file into the settings: 1; 0 when it cannot be opened; -1 when it
// is refused (not 778 bytes, 3-D groups not one-hot, a "Werte" value out of
// range), and then nothing changed.
int Einstellungen_Datei_Lesen(const char* pfad);

// The sound page.
enum : int { TEST_PUBLIKUM, TEST_BALL, TEST_REAKTION, TEST_SPRACHE };
constexpr int SOUND_SCHALTER = 16;
constexpr int CD_KNOEPFE = 5;
void Get_Tabelle_Einstellungen_Sound(Bild* arbeit, Bild* hintergrund);
// One pass of the page in the options loop.
void Handle_Einstellungen_Sound(Bild* arbeit);
// A "Test" button flipped: starts or stops its sound at its volume.
void Einstellungen_Test_Umschalten(int art);
// 1 while the kind's test sound is on.
int Einstellungen_Test_An(int art);
// The play slot of a test sound that is on (72 for the stream), else -1.
int Get_Einstellungen_Test_Slot(int art);
void Callback_Lautstaerke_Publikum();
void Callback_Lautstaerke_Ball();
void Callback_Lautstaerke_Reaktion();
void Callback_Lautstaerke_Sprache();
// A volume set as its slider would set it.
void Einstellungen_Lautstaerke(int art, int wert);
// Stops every test sound that is on and clears its button; frees the
// page's sliders.
void DeInit_Einstellungen_Sound();
void Einstellungen_Sound_Reset();
