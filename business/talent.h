#pragma once
// The talent scout's search as the weekly events see it.
//
// Least form: no talent is found yet; the club business adds the search.

#include <cstdint>

// A player for the current manager from the scout profile, or 0.
int Find_Talent(const uint8_t* profil);
// Moves the found player into the current manager's squad; true on success.
bool Add_Talent_Kader(int spieler);
