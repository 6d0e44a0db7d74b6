#pragma once
// The transfer market: 40 public places on which players are auctioned to
// every club and 4 private places of the direct deals (courting offers). It
// lists players, counts the auctions down, rates the bids when an auction
// ends, lets a human seller decide, asks the player, books the fee, tells the
// managers and carries the transfer out.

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
constexpr int TM_BIETER_ANZAHL = 4;
constexpr uint8_t TM_LEIHE = 0x80;    // in a months byte: the bid is a loan
// The seller field of a place whose contract years the caller gives.
constexpr int TM_VERKAEUFER_VERTRAG = 0xFFE;

inline uint32_t Lies_U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline int16_t Lies_I16(const uint8_t* p) { return int16_t(p[0] | p[1] << 8); }
inline void Schreib_U32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (8 * i));
}
inline void Schreib_U16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

// Bid k of a place.
struct Transfer_Gebot {
    int verein;       // -1 none
    int32_t gehalt, abloese;
    uint8_t monate;   // bits 0-6 months, bit 7 a loan
};
Transfer_Gebot Get_Transfer_Gebot(const uint8_t* satz, int k);
// The selling club of a place (bits 0-14 of its seller field).
int Get_Transfer_Verkaeufer(const uint8_t* satz);

// `Sofort_Zuschlag`: place + 1 of the auction the offers screen wants decided
// at once; 0 normally.
extern uint8_t Sofort_Zuschlag;

// `Abloese_Buchung`: the last fee booking, so that a failed transfer can undo
// it. Managers -1 when none.
struct Abloese_Buchung_Satz {
    int zahler;
    int32_t gezahlt;
    int empfaenger;
    int32_t erhalten;
};
extern Abloese_Buchung_Satz Abloese_Buchung;

// The fourth bidding club of a place; -1 = free.
int Get_Vierter_Bieter(int platz);

// Lists the player of squad index x on the first free public place (he stays
// in his squad) → 1, or 0: on loan (program error 56), a contract offer
// pending, already listed (notice 1198; program error 57 unless a human club
// lists him) or no place free (notice 1199).
int Add_Transfermarkt_Spieler(int x);
// The current manager offers the player of his squad place i (his club's
// squad starts at `erster`): at most 3 of his players on the market, each
// offered at most 3 times, none retiring or on loan (notices 1160-1163).
void Check_Transfermarkt_Angebot(int i, int erster);
// The auction step: counts the public auctions down, warns the parties on
// the last day and decides an auction at day 0, when forced (the season's
// end) or, with Sofort_Zuschlag, the one asked for at once.
int Handle_Transfermarkt_Tag(int force);
// Puts the player of squad index x on private place 40 + s for a direct deal:
// seller, listing percent, minimum salary percentage, the asking fee (rounded
// down to 1,000) and salary, no bids (for a player whose contract runs out at
// least the salary another club offers him). 0 for s = 4; 1 when quiet;
// otherwise the offers screen opens for the place (mode 1 a loan): 0.
int Set_Transfermarkt_Platz(int x, int modus, int prozent, int min_gehalt, int still, int s);
// The score of bid k of the place (its player at squad index x) when the
// auction is decided: the fee and salary shares, the salary's lifted by the
// bidder's table place and appeal, the fee's by a little chance of the game
// generator; 0 when either share fails.
uint32_t Calc_Gebot_Wertung(int x, uint8_t* satz, int k);
// Carries out the winning bid k of place `platz` for the player: a human
// seller's decision and the player's consent, the buyer's decision when a
// human bids on a computer club's player, the seller's compensation, the fee,
// the news and the transfer. direct: a courting deal, taken as accepted.
// 1 when the player moved.
int Make_Transfer_Zuschlag(int platz, int spieler, uint8_t* satz, int k, int verein, int angenommen, int mensch,
                           int verkaeufer_manager, int gebote, int direkt);
// Books fee F from buyer manager B to seller manager S (-1: a computer club);
// the buyer's transfer sponsor may pay a share. 0 when the buyer cannot pay.
int Pay_Abloese(int b, int s, int32_t abloese, int position);
// The human managers (one bit each) to be told of a transfer between the
// clubs: those whose club plays in the league of a or b within 5 table places.
uint32_t Get_Transfer_Empfaenger(int a, int b);
// Moves the player of squad index x from club v to club k with bid k of the
// place record. 1 on success; on failure the fee booked is taken back, and
// squads, places and money stay as they were: 0.
int Make_Transfer(int v, int x, int verein, uint8_t* satz, int k);
// Takes the player out of the club's squad (the places behind him move up, a
// human club's place records too) and off every transfer place, and sets the
// club's line-up anew; for no club (0xFFF or -1) off every special entry.
void Remove_Kader_Spieler(int verein, int spieler);

// The market, its pending contract offers and the offers screen's state back
// to a new game's.
void Transfermarkt_Reset();
