#pragma once
// The club business's share of the day advance and of the season change.
//
// The money steps of the day and the season end live with the bank, the
// deposits, the shares and the finances (business/kredit.h, festgeld.h,
// aktien.h, finanzen.h); the training day with the training
// (business/training.h).

#include <cstdint>

struct Kaderplatz;

// The computer clubs offer players on the transfer market.
void Calc_Transfermarkt_Angebot();
// Every day: the training camps that begin today.
void Calc_Trainingslager();

// The monthly run, on the first day of a month in a club game: the land
// register, the advertising contracts, market supply, the market rate and
// deposit offers; every league player's contract and loan; for each human
// manager (not for a national coach only) the ratings, the month's running
// costs, the marketing sums and the squad's monthly histories; then rents and
// instalments and the staff hiring marks.
void Calc_Vertraege_Monat();

// The delegation area of contracts: the assistant extends them (its on byte),
// and asks first (its ask byte).
constexpr int AUTOMATIK_VERTRAEGE = 8;

// Fields of a human manager's squad place the monthly run keeps.
constexpr uint8_t KADERPLATZ_KARRIEREENDE = 0x20;  // flags: retirement announced
constexpr uint8_t KADERPLATZ_MONAT_ERLEDIGT = 0x80; // flags: handled this month
constexpr int KADERPLATZ_VERLAUF = 12;              // months of each history
enum Kaderplatz_Verlauf { VERLAUF_WERT = 0, VERLAUF_KOENNEN = 1, VERLAUF_FORM = 2 };
// Month `monat` (0 the oldest) of the squad place's history of the kind.
uint8_t& Kaderplatz_Verlauf(Kaderplatz& k, int art, int monat);
// The months the player stood in the squad, and the countdown byte (bits 0-5
// the count).
uint8_t& Kaderplatz_Monate(Kaderplatz& k);
uint8_t& Kaderplatz_Countdown(Kaderplatz& k);
