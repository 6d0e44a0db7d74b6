#pragma once
// The requesters through which the game speaks to a manager.
//
// Least form until the interface toolkit draws the modal box: every call is
// recorded (tests read the record) and answered with the first choice. The
// toolkit replaces this module with the real box.

#include <string>
#include <vector>

enum class Requester_Art { FRAGE, HINWEIS, MELDUNG };

struct Requester_Aufruf {
    Requester_Art art;
    int manager;       // the addressed manager; 4 and above: none
    std::string text;
};

// A message with one button for the given manager → 1 (the first choice).
int Show_Meldung(int manager, const char* text);
// A notice without buttons for the manager whose turn it is → 1.
int Show_Hinweis(const char* text);

// The calls since the last reset, oldest first.
const std::vector<Requester_Aufruf>& Requester_Aufrufe();
void Requester_Reset();
