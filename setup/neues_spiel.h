#pragma once
// The new-game set-up: the leagues, the managers and their clubs, the
// players' ages and contracts, the stadiums and the first season's draws;
// and the season values every club gets at every season start.

#include <cstdint>

struct Manager_Satz;

// The start-up step after the world data load: sets up a new game through
// the start menu (or loads one); 1 when a saved game was loaded.
int DataInit();
// The per-league run-time fields of the league state (first club, rounds per
// season), the league names and each league's round-robin schedule.
void Init_Ligen();
// The world and the economy to the start of a season, the new-game dialog,
// the stadiums, line-ups and the first season's draws; 1 when a game was
// loaded instead.
int Init_Neues_Spiel();
// Sets up managers n .. Manager_Anzahl - 1 (n = 0: a new game); 1 when a
// game was loaded instead.
int Init_Neue_Manager(int n);
// The start menu's record written into the game's frame: managers, seasons,
// level, game mode and complexity, and the high-score list number; when a
// manager joins (n playing) and the number is no longer `kennung_alt`, the
// game leaves the high-score list (number 0).
void StartMenu_Uebernehmen(int n, uint16_t kennung_alt);
// Start values of manager m's record, departments and squad places.
void Init_Manager_Werte(int m, int neues_spiel, int dazu);
// The monthly start sponsorship amount of manager m, or 0 when the game gives
// none (only at difficulty 1, or on the first day of a one-season game).
int32_t Calc_Start_Budget(int m);
// Manager m takes over the club (0-255) during the game with the given
// balance: his record anew (name and portrait kept), today's match of the
// club entered, start values and sponsors.
void Init_Manager(int m, int verein, int16_t* gegner, uint8_t* status, int32_t konto);
// Dissolves every loan in which the manager's club lends or borrows.
void Clear_Transferliste_Verein(const Manager_Satz& mg);
// A club that a joining manager takes over leaves the market: its players come
// off the market places, its bids are withdrawn (the later bidders move up)
// and a courting offer it is part of lapses. Nothing when the flag is 0.
void Remove_Verein_Angebote(int flag, int verein);
// The season values of every club (mood, state word, the two season values).
void Init_Vereine_Saison(int neues_spiel);
// Start values of a club's stadium record for its league and the game's
// seasons; a club outside the leagues gets the Oberliga's.
void Init_Stadion(uint8_t* stadion, int liga, int saisons);
// Gives every German league club its real stadium: blocks filled from its
// capacity, items from its stadium class.
void Set_Originalstadien();
// 1 when one of managers 0 .. n - 1 has that club or portrait.
int Is_Verein_Vergeben(int verein, int n);
int Is_Kopf_Vergeben(int portrait, int n);
// Moves m's club and then his portrait up until no manager before him has them.
void Set_Manager_Eindeutig(int m);
