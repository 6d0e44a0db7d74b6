#pragma once
// The requesters through which the game speaks to a manager: a modal 384 x 160
// box at (128, 100) with a title, the body text, an icon for its kind, the face
// of the manager whose turn it is and up to two text buttons. A button answers
// when pressed and let go on it; Enter or a left press outside the buttons
// gives the first choice, Space or a right press anywhere the second; a notice
// closes on any press. A left press made on a button is that button's: slid off
// before the release it answers nothing, and the box stays.
//
// Without an open screen (tools, tests of the world model) the box is not
// drawn and the first choice is taken. Every box is recorded either way.

#include <string>
#include <vector>

#include "gfx/bild.h"

constexpr int REQ_X = 128, REQ_Y = 100, REQ_BR = 384, REQ_HO = 160;
constexpr int REQ_ICON_BR = 32, REQ_ICON_HO = 48;
constexpr unsigned char REQ_FESTER_TITEL = 0xA7;  // a body starting with it gets text 649 as title

// Kinds of box: also the kind argument of Requester.
enum class Requester_Art { FRAGE = 0, HINWEIS = 1, MELDUNG = 2 };

// Flags of Show_Anfrage: bits 0-5 the manager (4 and above: none). Bit 8: a
// left press outside the buttons gives the second choice, not the first (a
// question whose first choice cannot be undone, like ending the game, where a
// stray click must not take it).
enum : int { ANFRAGE_MANAGER = 0x3F, ANFRAGE_KEIN_KNOPF = 0x40, ANFRAGE_EIN_KNOPF = 0x80, ANFRAGE_DANEBEN_NEIN = 0x100 };

struct Requester_Aufruf {
    Requester_Art art;
    int manager;       // the addressed manager; 4 and above: none
    std::string text;
    std::string titel;  // the title the box shows
};

// A question (two buttons), a message (bit 7: one) or a notice (bit 6: none;
// it wins over bit 7). labels: high byte i, low byte j, the buttons reading
// texts 327 + i and 334 + j. 1 for the first choice, 0 for the second, 2 for a
// notice.
int Show_Anfrage(int flags, const char* text, int labels);
// The labels of a yes-or-no question: "Ja" (text 329) and "Nein" (text 338),
// the pair the stadium's building question names. The table holds both words
// several times (328-332, 334-339); which copy a question reads shows nowhere.
constexpr int ANFRAGE_JA_NEIN = 0x0204;
// A message with one button (text 327) for the manager → 1 or 0.
int Show_Meldung(int manager, const char* text);
// A notice for the manager whose turn it is → 1.
int Show_Hinweis(const char* text);
// Sets the transfer-error flag of the save-game code; with show, also the
// read-error notice.
void Show_Lesefehler(int show);
// The box: 2 − answer (answer 1 the first choice, 2 the second); a notice 2.
// daneben: the answer of a left press outside the buttons (1 or 2).
int Requester(const char* titel, const char* text, int i, int j, int anzahl, Requester_Art art, int daneben = 1);
// The 32 x 48 icon of the kind (question, notice, message), made transparent;
// null for other numbers or when "req.all" cannot be read.
Bild* Load_Requester_Symbol(int art);

// The lines the box's body needs for the text in the field's width, and the
// most lines a box shows (a body longer than the field starts higher, below
// the title); 0 without the interface font.
int Requester_Text_Zeilen(const char* text);
int Requester_Text_Zeilen_Max();

// The busy pointer around long computations (only while no goal scene plays),
// and the standard pointer after them.
void Show_UhrPointer();
void Show_StdPointer();
// Copies the text with 'a'..'z' turned into capitals; returns the destination.
char* Copy_Grossschrift(char* ziel, const char* quelle);

// The boxes since the last reset, oldest first; the newest MITSCHRIFT_MAX
// (system/protokoll.h) of them.
const std::vector<Requester_Aufruf>& Requester_Aufrufe();
// Answers for the next questions (tests), first choice 1 and second 0, taken
// in order without showing the box; without one a question is shown as usual.
void Requester_Antworten(const std::vector<int>& antworten);
void Requester_Reset();
