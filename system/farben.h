#pragma once
// The colour table the start-up fills and every drawer reads (defined with
// the start-up globals in start.cpp).

#include <cstdint>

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
