#pragma once
// The board vote at the season start and the change of club: three ratings
// of the manager's season, thirty board members voting on them, and after a
// dismissal (or from the options) the offers of other clubs and the change.

#include <cstdint>

// The three ratings of the vote, each 10-110 after the rise.
struct Vereinswahl_Wertung {
    int32_t finanz, team, organisation;
};
// Works out the ratings of manager m and renews his board references.
Vereinswahl_Wertung Calc_Vereinswahl_Wertung(int m);
// One board member's vote as the panel shows it: yes and no on each rating
// (finance, team, organisation) and overall.
struct Vereinswahl_Stimme {
    int32_t ja[3], nein[3];
    int32_t ja_gesamt, nein_gesamt;
};
constexpr int VORSTAND_MITGLIEDER = 30;
// The votes of the last vote, member 0 to 29 (member 29 votes last and decides).
extern Vereinswahl_Stimme Vereinswahl_Stimmen[VORSTAND_MITGLIEDER];
// One board member's overall vote on the ratings: yes and no, adding up to at
// least 100. Spread 0 votes the ratings themselves. With a record, the single
// ratings' votes go there as well.
void Calc_Stimme(const Vereinswahl_Wertung& w, int streuung, int* ja, int* nein,
                 Vereinswahl_Stimme* stimme = nullptr);
// The vote of all thirty members into Vereinswahl_Stimmen; returns the last
// member's overall yes (after the draw that settles a 50 : 50).
int Vereinswahl_Abstimmung(const Vereinswahl_Wertung& w);

// 1 when the current manager stays, 0 after a dismissal and change of club;
// 51 in the national-team-only game.
int Handle_Vereinswahl();

constexpr int ANGEBOTE_MAX = 7;
struct Vereins_Angebot {
    int32_t verein, konto, wertpapiere, aktien;
};
extern Vereins_Angebot Vereins_Angebote[ANGEBOTE_MAX];
extern int Angebote_Anzahl;
extern int Angebot_Gewaehlt;
// The offer page's mouse state: the offer whose crest is under the pointer,
// and the offer and hover state the change button was last drawn with (-1
// none).
extern int Angebot_Maus;
extern int Wechsel_Knopf_Angebot, Wechsel_Knopf_Hover;
// The offers to the current manager, drawn from the game generator seeded
// with the start value, which stays the same for some weeks; the generator's
// own state is kept. Returns the number of offers.
int Generate_Vereins_Angebote(int32_t startwert);
// Generates the offers, selects the middle one and clears the page's mouse
// state.
void Init_Vereinswechsel(int32_t startwert);
// Asks three times and carries out the change to the selected offer: the
// deposits and shares of the old club go, the manager takes over the new club
// (Init_Manager with today's opponents and states), the offer's securities
// become deposits and its portfolio shares, property, camps and the bank loan
// go, the board's references are set and his staff are free again. 1 when the
// club changed.
int Change_Verein(int16_t* gegner, uint8_t* status);
// The same with today's opponent and state tables of the match day.
int Change_Verein();

void Vereinswahl_Reset();
