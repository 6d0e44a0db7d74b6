#pragma once
// The program-wide scratch buffer for texts (defined with the start-up globals
// in start.cpp).

// `Text_Puffer`: the scratch buffer where formatted texts and file names are
// built before they are passed on; it holds nothing between calls.
constexpr int TEXT_PUFFER_LAENGE = 256;
extern char Text_Puffer[TEXT_PUFFER_LAENGE];
