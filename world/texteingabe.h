#pragma once
// The text input field: a text edited in place inside a rectangle of the
// screen (the manager's name, a save comment, a file name, a search name). The
// text box lays the text out and draws the cursor, so a field may hold several
// lines. Insert and overwrite mode, cursor keys by character, line and text; a
// keystroke that would make the text overflow the rectangle is taken back.
// One field is edited at a time.

#include <cstdint>

// The undo record of the last typed character.
struct Texteingabe_Zustand_Satz {
    int32_t zeilen_hoehe = 0;   // the glyph strip's height of the work picture's font
    int32_t zeilen_schritt = 0; // line height + 1
    int32_t zeilen = 0;         // lines of the field
    int32_t undo_zeichen = -1;  // what stood at the cursor; -1: nothing to undo
    int32_t undo_pos = 0;
    int32_t undo_spalte_x = 0, undo_zeile_y = 0;
    uint8_t erste_taste = 0;    // set while the next character replaces a preset text
};
extern Texteingabe_Zustand_Satz Texteingabe_Zustand;

// Edits `text` (a buffer of at least maximum + 1 bytes) in the rectangle. Returns
// 1 when the input ended with Enter (one-line field) or the left button, 0 when
// it ended with the right button; the buffer keeps every change either way.
// Colours are RGB565.
int Handle_Texteingabe(char* text, int maximum, int x, int y, int breite, int hoehe, uint16_t farbe,
                       uint16_t cursor_farbe);
// Draws the field once into the work picture and onto the screen, taking back
// the last keystroke when the text overflows the rectangle.
void Draw_Texteingabe(char* text, int x, int y, int breite, int hoehe, uint16_t farbe);

// Tests: back to the load state.
void Texteingabe_Reset();
