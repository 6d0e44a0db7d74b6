#pragma once
// The world-cup statistics page of the Statistik menu.
//
// Least form: the country panel is only recorded (tests read the record) until
// the statistics screens are built.

#include <vector>

struct Bild;

// Builds the country panel of national team 357..418 into the picture and shows
// it on the screen.
void Get_Tabelle_WM_Land(Bild* bild, int nationalteam);

// The national teams whose panel was asked for since the last reset.
const std::vector<int>& Statistik_WM_Aufrufe();
void Statistik_WM_Reset();
