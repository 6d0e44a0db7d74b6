#pragma once
// The injury insurance of a player's contract: its amounts, the checks before
// it is bought and the purchase. The negotiation screen offers it
// (screens/squad/vertraege_seite.h); the season engine pays from it.

#include <cstdint>

struct Kaderplatz;

// Four insurers, levels 0-3; level L costs (10 + 10 L) % of the salary a month.
constexpr int VERSICHERUNG_STUFEN = 4;
extern const char* const Versicherer_Namen[VERSICHERUNG_STUFEN];

// The insurance amounts of a contract: kind 0 the weekly injury allowance,
// kind 1 the disability settlement, from the premium base (the monthly
// premium / 10) and the insurance level 0-3.
int32_t Calc_Verletzungspauschale(int32_t basis, int stufe, int art);

// The monthly premium of level `stufe` for a monthly salary.
int32_t Calc_Versicherung_Praemie(int32_t gehalt, int stufe);

// Why the player of the place cannot be insured: the notice's text number
// (808 retiring, 809 talks done, 810 already insured, 811 injured), or 0.
int Check_Versicherung(const Kaderplatz& k, int spieler);
// Insures the place at the level for the months (1-60): the insurance byte and
// the premium word (the talks-refused bit kept). A premium too large for the
// word is stored at its largest value.
void Set_Versicherung(Kaderplatz& k, int stufe, int monate);

// The insured months (0 = not insured) and the level of a place.
int Get_Versicherung_Monate(const Kaderplatz& k);
int Get_Versicherung_Stufe(const Kaderplatz& k);
