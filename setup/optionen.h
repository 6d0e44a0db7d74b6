#pragma once
// The option switches of the options menu.
//
// Least form: the switch table with its values at program load, for the code
// that reads it; the options menu completes it.

#include <cstdint>

// `Optionen_Schalter`: one byte per entry of the option list; most switch a
// feature off while not 0.
constexpr int OPTIONEN_ANZAHL = 30;
extern uint8_t Optionen_Schalter[OPTIONEN_ANZAHL];

// Entries read outside the options menu.
enum : int {
    OPTION_KEINE_BUTTON_SCHATTEN = 2,
    OPTION_TABELLEN_EINBLENDEN = 6,
    OPTION_TABELLEN_ANIMIEREN = 7,
    OPTION_SCHNELLE_TABELLEN = 8,
    OPTION_SCROLLBALL = 9,  // "Scrollball hüpft hinein": 0 lets a new slider roll in
    OPTION_SPIELERBILDER = 12,
};

// Back to the values at program load (tests).
void Optionen_Reset();
