#pragma once
// The transfer market's places as the weekly events see them.
//
// Least form: the places as raw records, the fourth bidder's field and the
// two weekly calls; the club business adds the market.

#include <cstdint>

constexpr int TRANSFERMARKT_PLAETZE = 44;  // 40 market places, 4 courting places
constexpr int TRANSFERMARKT_GROESSE = 88;
// `Transfermarkt_Plaetze`: seller at byte 8, the four bidding clubs from byte 12.
extern uint8_t Transfermarkt_Plaetze[TRANSFERMARKT_PLAETZE][TRANSFERMARKT_GROESSE];

// The fourth bidding club of a place; -1 = free.
int Get_Vierter_Bieter(int platz);
// Settles the pending bids of the 40 market places.
void Handle_Transfermarkt_Tag(int flag);
// Lets a further bid be made for the player on that market place.
void Handle_Assistent_Transfer(int platz, uint8_t* satz, int a, int b);

void Transfermarkt_Reset();
