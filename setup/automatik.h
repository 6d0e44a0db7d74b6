#pragma once
// The delegation page: the areas of his work that a manager hands to the
// assistant. Four squad areas and the line-up with its formation preset live
// in his five bytes of Formation_Wahl; eight club areas in the delegation
// record of his manager record (an on byte, an ask byte, two further bytes and
// a 32-bit value per area). The page edits copies of both and writes them back
// whenever the options menu changes its page or is left.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"

// The club areas of the delegation record, in its order; each record is 8 bytes.
enum : int {
    AUTO_TRANSFERS, AUTO_VERTRAEGE, AUTO_EINTRITTSPREIS, AUTO_WERBUNG,
    AUTO_ANLAGEN, AUTO_STADIONAUSBAU, AUTO_BILANZ, AUTO_TRAININGSLAGER, AUTO_BEREICHE
};
constexpr int AUTO_SATZ = 8;
constexpr int AUTO_AN = 0, AUTO_NACHFRAGE = 1, AUTO_WERT = 4;

// The page's areas: 0-3 squad (tactics, substitutions, training, man-marking),
// 4-11 club, 12 the line-up, 13-20 the formation presets 1-8.
constexpr int AUTO_FELDER = 13;
constexpr int AUTO_PRESETS = 8;
constexpr int AUTO_PRESETS_AKTIV = 4;  // presets 5-8 are shown but do not respond
constexpr int AUTO_AUFSTELLUNG = 12;
constexpr int AUTO_BILANZ_FELD = 10;
struct Auto_Box {
    int x, y, w, h;
};
extern const Auto_Box AUTO_BOXEN[AUTO_FELDER + AUTO_PRESETS];
extern const char* const AUTO_NAMEN[AUTO_FELDER];

// The edit buffers. The ask byte of "Bilanz" and the third slider value live
// only here: they carry over from one manager to the next.
struct Automatik_Puffer_Satz {
    uint8_t an[AUTO_FELDER] = {};
    uint8_t formation[AUTO_PRESETS] = {};
    uint8_t nachfrage[AUTO_FELDER] = {};  // for the page areas 4-6 and 8-11
    int32_t regler[3] = {};
    int32_t ausgaben = 0;  // planned extra spending in DM
};
extern Automatik_Puffer_Satz Automatik_Puffer;
extern Regler Automatik_Regler[3];

// The current manager's settings into the buffers.
void Load_Automatik();
// The buffers back into his records, and his club's automatic line-up (with a
// delegated preset the eleven is set from it).
void Store_Automatik();
// Frees the page's picture and sliders and stores the buffers.
void Leave_Automatik();
// Builds and shows the page.
void Get_Tabelle_Automatik(Bild* arbeit, Bild* hintergrund);
// A label centred on cx, split at its first '@' into two lines 16 apart, with
// a shadow; light when the area is on.
void Draw_Zweizeiler(Bild* bild, const char* text, int cx, int y, int an);

// The hit tests of one pass: each returns the area (or preset) clicked, else -1.
int Hit_Automatik_Nachfrage();
int Hit_Automatik_Ausgaben();
int Hit_Automatik_Option();
int Hit_Automatik_Aufstellung();
void Callback_Automatik_Ausgaben();
void Callback_Automatik_Regler_2();
void Callback_Automatik_Regler_3();

// One pass of the page in the options menu.
void Handle_Automatik_Seite(Bild* arbeit);

// Flips area i as a click would, with the refusal of a national-coach-only
// game (only tactics, substitutions and training); 1 when it flipped.
int Automatik_Umschalten(int feld);

// Tests: buffers and page back to their start.
void Automatik_Reset();
