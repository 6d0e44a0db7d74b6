#pragma once
// The requesters through which the game speaks to a manager.
//
// Least form until the interface toolkit draws the modal box: every call is
// recorded (tests read the record) and answered with the first choice. The
// toolkit replaces this module with the real box.

#include <string>
#include <vector>

enum class Requester_Art { FRAGE, HINWEIS, MELDUNG };

// Flags of Show_Anfrage: bits 0-5 the addressed manager (4 and above: none),
// bit 7 one button (a message), bit 6 no button (a notice, wins over bit 7).
constexpr int ANFRAGE_EIN_KNOPF = 0x80;
constexpr int ANFRAGE_KEIN_KNOPF = 0x40;

struct Requester_Aufruf {
    Requester_Art art;
    int manager;       // the addressed manager; 4 and above: none
    std::string text;
};

// A message with one button for the given manager → 1 (the first choice).
int Show_Meldung(int manager, const char* text);
// A question with two buttons (labels: high byte the first button's label
// index, low byte the second's) → 1 for the first choice, 0 for the second,
// 2 for a notice.
int Show_Anfrage(int flags, const char* text, int labels);

// A notice without buttons for the manager whose turn it is → 1.
int Show_Hinweis(const char* text);

// The calls since the last reset, oldest first.
const std::vector<Requester_Aufruf>& Requester_Aufrufe();
// Answers for the next questions, first choice 1 and second 0, taken in
// order; without a prepared answer a question gets the first choice.
void Requester_Antworten(const std::vector<int>& antworten);
void Requester_Reset();
