#pragma once
// The numbered program-error report.

#include <cstdint>

// Codes below 100 report nothing. Without an open screen the code is printed
// on the text screen ("PROGFEHLERNR: %ld").
void Programm_Fehler(uint16_t code);
