#pragma once
// The pictures of the interface the start-up loads and every screen draws on
// (defined with the start-up globals in start.cpp).

struct Bild;

extern Bild* Global_Rasen_Bild;   // the full-screen main-menu background
extern Bild* Arbeits_Bild;        // the 640x480 work picture
extern char Hintergrund_Name[16];  // file name of the background picture
