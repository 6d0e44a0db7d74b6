#pragma once
// The computer clubs on the transfer market: the monthly supply of players
// from the free pools and from the clubs' surplus, the bids of the best-suited
// club (also for a human manager whose assistant buys), and the rules the
// auction needs about a club: its squad minimum, its foreign players, its
// appeal to a player and its two formation choices of the season.

#include <cstdint>

// The transfer area of a manager's delegation settings: the assistant buys,
// asks before each offer, and may use the credit line.
constexpr int AUTOMATIK_TRANSFER = 0;
constexpr int AUTOMATIK_TRANSFER_FRAGEN = 1;
constexpr int AUTOMATIK_TRANSFER_KREDIT = 2;

// Flipped by every call of Find_Verkaufs_Spieler, so that successive calls
// look at the even and the odd clubs in turn; saved with the game, so that a
// loaded game goes on as the saved one would.
extern uint8_t Verkauf_Wechsel;

// The supply step: puts players of the free pools and surplus players of the
// computer clubs on the public places, never filling more than 37 of them.
void Calc_Transfermarkt_Angebot();
// A random free player of squad entries erster..ende-1 who stands on no
// transfer place and is not on loan; none: program error 38 and 0.
int Find_Freier_Spieler(int erster, int ende);
// A computer club of erster..ende-1 with a surplus lists one of its players.
void Find_Verkaufs_Spieler(int erster, int ende);
// The squad minimum of the club per position group (keepers, defenders,
// midfielders, forwards).
const uint8_t* Get_Kader_Minimum(int verein);
// The players of the club whose nationality differs from `land`: those in
// squad entries erster..erster+anzahl-1 and those it has lent out.
int Count_Auslaender(int verein, int erster, int anzahl, int land);
// With a transfer place `satz`: the best-suited club bids for the player of
// squad index x on it (fee boost 1: 120-150 % of the asking fee; `jahre` the
// contract years when the place's seller field is 0xFFE); nothing when all
// four bidder slots are taken or no club suits. Without a place: the player,
// a recycled free player, goes to the best-suited club at once.
void Handle_Assistent_Transfer(int x, uint8_t* satz, int zuschlag, int jahre);
// A round of bids for the places (the weekly one): while one lives, the bids
// read each club's squad, foreigners and lines once for the whole round. In
// it only the bids may change, no squad, player or loan; a player placed at
// once (no place) drops his new club's reading. Rounds may nest.
class Bieter_Runde {
public:
    Bieter_Runde();
    ~Bieter_Runde();
    Bieter_Runde(const Bieter_Runde&) = delete;
    Bieter_Runde& operator=(const Bieter_Runde&) = delete;
};
// Forgets an open round's readings (the whole reset).
void Bieter_Runde_Reset();
// The club's interest in the player (the score by which the computer clubs
// bid): his nationality against its country, his skill against its line
// strengths, its need in his position and its squad size, where each of the
// `gebote` bids it has standing on the public places counts half a player.
// `ehrgeiz` (may be null) receives the strength the club lacks for its table
// place once its league has played more than 10 rounds, 0 otherwise.
int Calc_Kauf_Interesse(int verein, int spieler, int gebote, int* ehrgeiz);
// The bids the club has standing on the 40 public places.
int Count_Gebote_Am_Markt(int verein);
// The appeal of the club to a player, 0 or more: its league and its table
// outlook.
int Calc_Vereinsreiz(int verein);
// The club's two formation choices of the season, from the balance of its
// skills and of its defence against its attack, with chance.
void Set_Vereins_Taktik(int verein);
