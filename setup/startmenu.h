#pragma once
// The start menu and the manager dialog of a new game.
//
// Least form until the set-up screens are built: the start menu takes the
// fixed default set-up (a club game of one manager over one season, so that
// an unattended start plays one season and ends) or, when a preset is given,
// the preset; the manager dialog keeps the club in the manager's field (or
// the preset's club), takes the league it plays in and the middle third,
// and gives him the next free portrait.

#include <cstdint>

#include "world/manager.h"

// A preset the start menu takes in place of the default (fields 0-5 and the
// clubs 14-17 of StartMenu_Daten; a club of 255 is left to the dialog), or
// null.
extern const uint8_t* StartMenu_Vorgabe;

// Reads and writes StartMenu_Daten.
void Show_StartMenu();
// Fills fields 6-8 of StartMenu_Daten and the portrait of manager m.
void StartMenu_Manager(int m);
