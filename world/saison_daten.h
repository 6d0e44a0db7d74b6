#pragma once
// The check of the season's start data: the stage table and the calendar
// authored in data/saison. The code relies on what is checked here: a
// record for every competition, the records it reads by number, exactly as
// many calendar days for each competition as its stages have legs and match
// days, the league days of a season, the days the season is built around
// (the summer cup's among them, decided before the UEFA-Pokal starts), the
// national-team and winter-break rules, and club lists and result words
// inside their arrays.

#include <string>
#include <vector>

struct Runde_Daten;
struct Kalender_Tag;
struct Liste_Daten;

// The faults found, one text each; empty when the data are sound.
std::vector<std::string> Pruefe_Saison_Daten(const Runde_Daten* runden, const Kalender_Tag* tage, int tage_anzahl,
                                             const Liste_Daten* listen, int listen_anzahl);
// The same for the data the game is built with.
std::vector<std::string> Pruefe_Saison_Daten();
