#pragma once
// The club business's share of the day advance and of the season change.
//
// Least forms until the club business is built: each does nothing, except
// that the running costs of a month book the cost of a loan remission. The
// money steps of the day and the season end live with the bank, the deposits,
// the shares and the finances, whose headers come along.

#include "business/aktien.h"
#include "business/festgeld.h"
#include "business/finanzen.h"
#include "business/kredit.h"
#include "business/toto.h"

// The computer clubs offer players on the transfer market.
void Calc_Transfermarkt_Angebot();
// Every day: the training camps that begin today.
void Calc_Trainingslager();
// Twice a week: each manager's training day.
void Calc_Training();
// On a change of month: the land register, market supply, the market rate
// and deposit offers, running costs, then rents and instalments.
void Calc_Vertraege_Monat();
// The running costs of manager m for the month (forced payments).
void Calc_Ausgaben_Monat(int m);
// The departments' update of the manager in Manager_Aktuell after a round of
// the first league.
void Calc_Abteilungen();

// ---- Sponsors of a manager who takes over a club ------------------------------------

// The best pending sponsor offer of kind art (0 boards, 1 shirt, 2 TV) of
// manager m, as an index of his offers; -1 none.
int Get_Bestes_Sponsorangebot(int m, int art);
// New sponsor offers for manager m.
void Make_Werbeangebote(int m);
// Signs offer `angebot` for the given months into his advertising slots.
void Set_Werbevertrag(int m, int angebot, int monate);
