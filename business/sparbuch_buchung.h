#pragma once
// The savings book's movements: money moves between the current account and
// the savings book, whose last twelve movements are kept in the manager's
// record. The interest on the savings is paid by the bank's daily step.

#include <cstdint>

struct Manager_Satz;

constexpr int SPARBUCH_EINTRAEGE = 12;
enum : int { SPARBUCH_EINZAHLEN = 0, SPARBUCH_ABHEBEN = 1 };

// Books a deposit (kind 0) or withdrawal (1) for the active manager. Amount 0
// asks for it with the calculator (up to the balance or the savings); a given
// amount is booked as it stands. 1 when something was booked.
int Book_Sparbuch(int art, int32_t betrag);
// The balance after each movement of the ring, oldest first: the newest is
// the savings balance, each older one is worked back from it.
void Calc_Sparbuch_Salden(int32_t* salden);
// The movements kept: a count out of a damaged game never reaches past the
// ring.
int Get_Sparbuch_Anzahl(const Manager_Satz& m);
