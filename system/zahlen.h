#pragma once
// Number and money texts, sorting, small helpers and the empty routines of the
// older window layer that live code still calls.
//
// Number texts are made for the text printer: they are padded with '%', which
// it draws as a gap of digit width, so that numbers of one width line up in
// proportional fonts.

#include <cstdint>
#include <string>

// Flags of Zahl_Formatieren: bits 0-5 the width.
enum : int {
    ZAHL_BREITE = 0x3F,
    ZAHL_OHNE_PUNKTE = 0x40,  // no thousands separators
    ZAHL_LEEREN = 0x80,       // clear the destination first
    BETRAG_DM = 0x100,        // Betrag_Text: an amount in DM
};
constexpr int ZAHL_PUFFER = 25;

// Formats a signed value into the shared number buffer and returns it; with a
// destination the text is also appended to it. The width is clamped to what
// the buffer holds.
char* Zahl_Formatieren(char* ziel, int32_t wert, int flags);
char* Zahl_Text(char* ziel, int32_t wert, int flags);
// The value scaled by the money fraction (1/1).
char* Zahl_Skaliert(char* ziel, int32_t wert, int flags);
// With BETRAG_DM: the scaled amount and "  DM"; else Zahl_Text with the low 8
// bits of flags. Then the suffix (never null; "" for none). Returns ziel.
char* Betrag_Text(char* ziel, int32_t wert, uint16_t flags, const char* suffix);
// The same as strings: an amount in DM, and a plain number with separators.
std::string Geld_String(int32_t betrag);
std::string Zahl_String(int32_t wert);

// Sorts keys and items together; aufsteigend 0: largest key first. Keys
// compare unsigned; equal keys keep no particular order.
void Sortiere_Quick(uint16_t* items, uint32_t* keys, uint16_t anzahl, int aufsteigend);

int32_t Calc_Abstand(int32_t a, int32_t b);
// A sum formed in 64 bits brought back into 32: held at the nearest end of
// the range instead of wrapping (money sums of damaged or extreme games).
constexpr int32_t Begrenzt_32(int64_t wert)
{
    return wert > INT32_MAX ? INT32_MAX : wert < INT32_MIN ? INT32_MIN : int32_t(wert);
}
// Raised to lo first, then lowered to hi.
void Clamp_Int(int32_t* wert, int32_t lo, int32_t hi);
void Clamp_Short(int16_t* wert, int16_t lo, int16_t hi);
void Clamp_Char(int8_t* wert, int8_t lo, int8_t hi);
void Swap_Byte(uint8_t* a, uint8_t* b);
void Swap_Short(int16_t* a, int16_t* b);
void Swap_Int(int32_t* a, int32_t* b);
void Call_Callback(void (*fn)());

// ---- The older window layer --------------------------------------------------
// `Null_Fenster`: the window handle callers pass to the empty routines (0).
extern int32_t Null_Fenster;
// `Hilfs_Zaehler`: [0] the event word of the older layer (the click waits set
// it to 0), [1] and [2] scratch counters.
extern uint16_t Hilfs_Zaehler[3];
// Palette state of the older layer (Stub_Palette_Setzen sets 2).
extern uint8_t Stub_Paletten_Zustand;

// The line input of the older layer. Its key loop waited for events nothing
// delivers any more; here it takes no character: the buffer is left empty and
// the result is 0.
int32_t Zeile_Eingeben_Alt(char* text, int x, int y, int max_zeichen, int max_breite, int farbe1, int farbe2,
                           int text_flag);

void Stub_Refresh(int art);
void Stub_Text(int32_t fenster, const char* text, int x, int y, int a, int b, int c);
void Stub_Bild_Blit(void* bild, int qx, int qy, int32_t fenster, int zx, int zy, int breite, int hoehe, int modus);
void Stub_Rechteck(int32_t fenster, int x1, int y1, int x2, int y2, int farbe);
int Stub_Bild_Frei(void* bild);
void* Stub_Bild_Laden(int nummer, int a, int b, int c, int d);
void Stub_Text_Box(const char* text, int32_t fenster, int x, int y, int a, int b, int c, int d);
int Stub_Auswahl(void* liste, int anzahl);
void Stub_Farbe(int32_t fenster, int farbe);
int Stub_Text_Breite(int32_t fenster, const char* text, int laenge);
void Stub_Modus(int32_t fenster, int modus);
void Stub_Takt(int anzahl);
void Stub_Saison_Flag(int flag);
int Stub_Knopf(int32_t fenster, int x, int y, int breite, int hoehe, int a, int b, int c);
void Stub_Muster_Box(int32_t fenster, int x, int y, int breite, int hoehe, int muster);
void Stub_Pause(int anzahl);
void Stub_Palette_Setzen(int32_t fenster, const void* palette);
void Stub_Knopf_Entfernen(int id, int32_t fenster);
void Stub_Leer();
void Stub_Taste();
void Stub_Fenster_Blit(int a, int b, int c, int d, int e, int f);
