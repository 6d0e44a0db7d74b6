#pragma once
// Money booking: every payment and every income of a human manager goes
// through Book_Geld.

#include <cstdint>
#include <string>

// Set by a caller just before a booking that counts in the season's "other"
// money lines; Book_Geld clears it after every call, booked or refused.
extern uint8_t Sonstiges_Flag;

// Books amount DM for manager m: positive is a payment (the balance falls),
// negative an income. An unforced payment beyond balance plus credit line is
// refused with a notice. Returns 1 when booked, or when the game is played
// without money (level 0); 0 when refused.
int Book_Geld(int m, int32_t amount, int force);

// Told of every booking Book_Geld made (manager, amount), after the balance
// changed; none by default. Lets a whole season be checked against its
// bookings.
using Geld_Beobachter = void (*)(int m, int32_t amount);
extern Geld_Beobachter Book_Geld_Beobachter;

// Credits amount DM straight onto manager m's balance, past Book_Geld: no
// money line, no refusal and also without money (level 0). Only the tax
// refund of the season end and a retiring player's severance come this way.
void Gutschrift_Direkt(int m, int32_t amount);

// Told of every such credit (manager, amount), after the balance changed;
// none by default.
extern Geld_Beobachter Gutschrift_Beobachter;

// Text 682 and the current manager's balance as a money text, in place of
// what the text held.
void Get_Kontostand_Text(std::string& text);

// An amount as the messages write it: with thousands points and "  DM".
std::string Get_Betrag_DM(int32_t betrag);

// Puts Sonstiges_Flag back to its start state.
void Geld_Reset();
