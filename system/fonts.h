#pragma once
// The interface's fonts the start-up loads (defined with the start-up globals
// in start.cpp).

struct Font;

// The four fonts of the interface (13, 11, 9 and 8 point); null while not
// loaded.
extern Font* Helv13;
extern Font* Helv11;
extern Font* Helv09;
extern Font* Helv08;
