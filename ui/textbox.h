#pragma once
// The text box: running German text laid out into a rectangle of a picture.
// Words wrap onto lines; a word that does not fit is hyphenated at a syllable
// boundary by fixed German rules; full lines can be justified by spreading
// blanks, or centred; lines flow around a rectangular inset (a photo in a news
// item); a bottom limit stops the box and reports that the text did not fit; and
// the text cursor of the multi-line input field is drawn here. One box is open at
// a time; its state is global.

#include <cstdint>

#include "gfx/bild.h"

constexpr int TEXTBOX_ZEILE = 1000;        // line text and candidate line, terminator included
constexpr int TEXTBOX_WORT = 127;          // longest word handed to the engine
constexpr int TEXTBOX_CURSOR_ZEILE = 149;  // the cursor looks at no more of a line
constexpr int TEXTBOX_WORTE = TEXTBOX_ZEILE / 2;

// Line flags.
enum : uint8_t {
    TEXTBOX_ZENTRIERT = 1,  // centre each line in the box
    TEXTBOX_BLOCKSATZ = 2,  // justify lines ended because the next word did not fit
};
// Modes of Handle_Textbox.
enum : int { TEXTBOX_WORT_DAZU = 0, TEXTBOX_OEFFNEN = 1, TEXTBOX_ABSATZ = 2 };

struct Textbox_Zustand_Satz {
    uint8_t flags = 0;
    int16_t links_x = 0, oben_y = 0, zeile_y = 0;
    char zeile[TEXTBOX_ZEILE] = {};
    int16_t worte = 0;                     // words of the line (gaps while it closes)
    int16_t wort_enden[TEXTBOX_WORTE] = {};  // index behind each word: where its blank stands
    int16_t eingefuegt[TEXTBOX_WORTE] = {};  // blanks justification added to each gap
    int32_t zeilen_hoehe = 0;              // the font strip's height; the line step is one more
    int32_t unten_grenze = 0;              // 0: none; no line whose bottom passes it is drawn
    uint8_t ueberlauf = 0;                 // 1: a line was refused by the bottom limit
    int32_t inset_links = -1, inset_rechts = 0, inset_oben = 0, inset_unten = 0;  // -1: no inset
    int32_t zeichen_zeile = 0, zeichen_gesamt = 0;  // characters the current line / all drawn lines consumed
    int32_t trenn_laenge = 0;              // characters of hyphenated parts already counted
    // the cursor of the text input field
    uint8_t cursor_an = 0;
    int32_t cursor_pos = 0;      // in the line being laid out; -3: drawn already
    int32_t cursor_spalte_x = 0;
    int32_t cursor_zeile_y = 0;
    int32_t cursor_abs = 0;      // index into the whole text
    uint8_t cursor_bewegen = 0;  // 0 none, 1 one line up, 2 one line down
    uint8_t letzte_zeile = 0;    // 1 while the closing line is drawn, 2 when the text also ends with a blank
    uint8_t spalte_halten = 0;   // while set the column x is kept
    int32_t einfuegen = 0;       // not 0: a bar cursor, else an underline
    uint16_t cursor_farbe = 0;
    int32_t cursor_blanks = 0;   // blanks justification put left of the column
};
extern Textbox_Zustand_Satz Textbox_Zustand;

// The engine: mode 1 opens a box at (x, y) with the flags, mode 0 adds a word,
// mode 2 ends the paragraph. Width and colour are passed every time. Returns the
// current line y.
int16_t Handle_Textbox(Bild* bild, const char* wort, int breite, int x, int y, int modus, int flags, uint16_t farbe);
// Splits a whole text into words for the open box; the caller ends the last
// paragraph. The low 8 bits of the line y.
int Draw_Textbox(Bild* bild, const char* text, int breite, uint16_t farbe);
// The text centred between x1 and x2.
void Draw_Text_Zentriert(Bild* bild, const char* text, int x1, int x2, int y, uint16_t farbe);
// The text's middle on (x, y), its line's middle at y. Unlike Draw_Text_Centered
// it keeps the umlauts, "ß" and "á" of names and texts.
void Draw_Text_Mittig(Bild* bild, const char* text, int x, int y, uint16_t farbe);

// Hyphenation. A split after p leaves word[0..p] on this line. 1 with the
// rightmost valid split whose first part fits (used + its width < limit); a
// "ck" split becomes "k-k" in the word.
int Find_Trennstelle(Bild* bild, char* wort, int grenze, int benutzt, int* position);
int Check_Trennstelle(const char* wort, int p, int letzte);
int Check_Trenn_Konsonanten(const char* wort, int p, int letzte);
int Check_Silbe_Vokal(const char* teil, int n);
int Check_Vokal(char c);
// Shifts the text from the position (terminator included) one place right and
// puts a blank there.
void Insert_Leerzeichen(char* text, int position);
void Draw_Textbox_Cursor(Bild* bild, const char* zeile, int x, int y, int breite);

// Back to the load state (tests).
void Textbox_Reset();
