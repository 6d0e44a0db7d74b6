#pragma once
// The transfer market's places as the weekly events and the courting offers
// see them.
//
// Least form: the places as raw records with their fields, the private deal
// places of the courting offers with a bid of a suited club, and the direct
// transfer to a computer club; the club business adds the auctions, the human
// bids and the offers screen.

#include <cstdint>

constexpr int TRANSFERMARKT_PLAETZE = 44;  // 40 market places, 4 courting places
constexpr int TRANSFERMARKT_OEFFENTLICH = 40;
constexpr int TRANSFERMARKT_GROESSE = 88;
// `Transfermarkt_Plaetze`: place i is in use while squad entry 2928 + i holds
// its player.
extern uint8_t Transfermarkt_Plaetze[TRANSFERMARKT_PLAETZE][TRANSFERMARKT_GROESSE];

// Fields of a place (little-endian).
constexpr int TM_BIETER = 0;          // 4 x int16: bidding clubs, -1 empty, packed from the front
constexpr int TM_VERKAEUFER = 8;      // uint16: selling club, bit 15 a human seller; 0xFFF a free player
constexpr int TM_GEBOT_GEHALT = 12;   // 4 x int32: monthly salary of bid k
constexpr int TM_GEBOT_ABLOESE = 28;  // 4 x int32: fee of bid k
constexpr int TM_FORDERUNG = 44;      // uint32: asking fee
constexpr int TM_GEHALT = 48;         // uint32: asking salary
constexpr int TM_GEBOT_MONATE = 52;   // 4 bytes: contract months of bid k, bit 7 a loan
constexpr int TM_GEBOT_BONI = 56;     // 4 x 7 bonus bytes of bid k
constexpr int TM_PROZENT = 84;        // listing percent
constexpr int TM_MIN_GEHALT = 85;     // minimum salary percentage
constexpr int TM_TAGE = 86;           // days left of the auction

// Bid k of a place.
struct Transfer_Gebot {
    int verein;       // -1 none
    int32_t gehalt, abloese;
    uint8_t monate;   // bits 0-6 months, bit 7 a loan
};
Transfer_Gebot Get_Transfer_Gebot(const uint8_t* satz, int k);

// The fourth bidding club of a place; -1 = free.
int Get_Vierter_Bieter(int platz);
// Settles the pending bids of the 40 market places.
void Handle_Transfermarkt_Tag(int flag);
// The players of the club whose nationality differs from `land`: those in
// squad entries erster..erster+anzahl-1 and those it has lent out.
int Count_Auslaender(int verein, int erster, int anzahl, int land);
// A bid of the best-suited computer club for the player on the place `satz`
// (fee boost 1: 120-150 % of the asking fee); nothing when all four bidder
// slots are taken. A club that holds more players of other nationalities
// than its country allows (4 at a German club, 3 at a foreign one, the
// strict pass of a bid for a place) does not bid for a player of another
// country. Least form: the suited club is the computer league club
// with a free squad place whose team strength lies nearest the player's;
// the player comes from the place, so `platz` is not read; without a place
// nothing happens.
void Handle_Assistent_Transfer(int platz, uint8_t* satz, int zuschlag, int jahre);
// Puts the player of squad index x on private place 40 + s for a direct deal:
// seller, listing percent, minimum salary percentage, the asking fee (rounded
// down to 1,000) and salary, no bids. 0 for s = 4; 1 when quiet (the offers
// screen of a deal that is not quiet is the club business's: 0).
int Set_Transfermarkt_Platz(int x, int modus, int prozent, int min_gehalt, int still, int s);
// Carries out bid k of place `platz` for the player: the seller's
// compensation question, the fee and the transfer. Least form: the direct
// deal of a courting offer with a computer club as buyer; 1 when the player
// moved.
int Make_Transfer_Zuschlag(int platz, int spieler, uint8_t* satz, int k, int verein, int angenommen, int mensch,
                           int verkaeufer_manager, int gebote, int direkt);
// Takes the player out of the club's squad (the places behind him move up, a
// human club's place records too) and off every transfer place, and sets the
// club's line-up anew.
void Remove_Kader_Spieler(int verein, int spieler);

void Transfermarkt_Reset();
