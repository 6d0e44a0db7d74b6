#pragma once
// The club business's share of the day advance and of the season change.
//
// Least forms until the club business is built do nothing. The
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
// On a change of month: the land register, the advertising contracts, market
// supply, the market rate and deposit offers, running costs, then rents and
// instalments.
void Calc_Vertraege_Monat();
