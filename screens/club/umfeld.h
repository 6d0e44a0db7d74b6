#pragma once
// The staff of the club's surroundings, page 4 "Umfeld" of the Verein menu:
// three categories (trainers, doctors, masseurs) of eight candidates shared
// by all human managers. A manager hires a free candidate or dismisses one of
// his own; his monthly salary goes into the manager's staff budget of the
// category and is paid by the monthly run. The candidates' record is
// business/abteilungen's.

#include <cstdint>

struct Bild;

// The category shown (0 trainers, 1 doctors, 2 masseurs; one for all managers).
extern int32_t Umfeld_Kategorie;

// The candidate's name, his speciality's name ("" for none) and his salary.
const char* Umfeld_Name(int kategorie, int kandidat);
const char* Umfeld_Spezialitaet(int kategorie, int kandidat);
// The info line of a candidate: name, speciality and monthly salary.
void Format_Umfeld_Zeile(char* text, int groesse, int kategorie, int kandidat);

// How a candidate is drawn for the current manager: 0 free, 1 his own, 2 held
// by another manager.
int Umfeld_Status(int kategorie, int kandidat);
// Hires or dismisses candidate i of the category shown for the current
// manager, asking first; 1 when something changed.
int Handle_Umfeld_Vertrag(int kandidat);

// Composes and shows the staff panel (440 x 340 at (100, 60)).
void Get_Tabelle_Umfeld(Bild* arbeit, Bild* hintergrund);
// The category picture (other than the one shown) under the mouse is framed;
// with `klick` a left click returns it, else -1.
int Hit_Umfeld_Kategorie(int klick);
// The candidate under the mouse is framed; returns him (with `klick` only on
// a left click), else -1.
int Hit_Umfeld_Kandidat(int klick);
// The info band's text.
void Draw_Umfeld_Zeile(const char* text);
// One pass of the page's events in the menu loop.
void Handle_Umfeld_Seite(Bild* arbeit, Bild* hintergrund);
void Free_Tabelle_Umfeld();

void Umfeld_Reset();
