#pragma once
// The weekly and random events: stadiums age, players fall ill or get
// injured and recover, the talent scout reports, sponsors and well-wishers
// surprise the human managers, the marketing campaign pays off or fails,
// players ask for contract talks and the transfer market gets further bids.
// Also the attractiveness of a club and the partial remission of a loan.
//
// The ten event bytes of a manager (`Manager_Satz::Ereignis`, kind k at byte
// k) live until the season start clears them: 0 transfer sponsor, 1 building
// sponsor, 2 bonus sponsor, 3 win premium, 4 weekly income, 5 a sold-out home
// match, 6 place premium, 8 an unpaid stadium repair, 9 the loan remission's
// monthly cost.

#include <cstdint>

// The weekly step, run by the day advance once a week in club games. Leaves
// the current manager as it found it.
void Handle_Wochen_Ereignisse();
// The injuries and recoveries of one week, for every squad place of the
// league squads.
void Handle_Verletzungen_Woche();
// The scout's result for the current manager.
void Handle_Talentsuche();
// True when the current manager takes the player the scout found.
bool Ask_Talent(int spieler);
// The personal events of the current manager.
void Handle_Manager_Ereignisse();
// The attractiveness of a club, 0-100; with zahlen set the champion and the
// cup winners among the human clubs receive their title money.
int Calc_Vereins_Ansehen(int verein, int zahlen);
// Remits prozent percent of the current manager's bank loan.
void Calc_Kredit_Erlass(int prozent);

// 1 while a weekly event opened the contracts page for one negotiation: the
// page then ends after it.
extern int32_t Vertrag_Ereignis_Modus;
