#pragma once
// Contract offers and the player's willingness to move.
//
// A human manager's offer to a player whose contract runs out waits in
// `Vertragsangebote` until the player decides; the weekly events, the market
// and the squad screens look offers up by player. The willingness (the demand
// factor) says whether a player would leave his club at all and, if so, how
// much of his normal salary he asks.

#include "system/bytes.h"

#include <cstdint>

constexpr int VERTRAGSANGEBOTE = 150;
constexpr int VERTRAG_BONI = 7;
// The demand factor of a player who refuses to move.
constexpr int WECHSEL_VERWEIGERT = 255;

// One offer (`Vertragsangebot`); free while its salary is 0.
struct Vertragsangebot {
    int16_t Spieler = 0;
    int16_t Verein = 0;   // the player's club as the transfer place gave it (bit 15 a human club, 0xFFF none)
    int16_t Bieter = 0;   // the offering club
    int32_t Gehalt = 0;   // monthly salary; 0 = free
    uint8_t Monate = 0;   // contract months
    uint8_t Boni[VERTRAG_BONI] = {};
    uint8_t Status = 0;   // 2: the player has signed
};
extern Vertragsangebot Vertragsangebote[VERTRAGSANGEBOTE];

// The state byte of the player's pending contract offer, or -1 when none.
int Get_Vertragsangebot_Status(int spieler);
// The index of the player's pending contract offer, or -1 when none.
int Find_Vertragsangebot(int spieler);
// Frees contract offer `angebot`; with melden a human offering club's manager
// hears that the player turned him down.
void Remove_Vertragsangebot(int angebot, int melden);
// Writes an offer: index -1 takes the first free record (cleared first); every
// argument other than -1 (null for the bonuses) is written. Every public
// transfer place that holds the player is freed. The record index, -1 when
// the table is full, -3 when the player is on loan.
int Set_Vertragsangebot(int index, int spieler, int verein, int bieter, int32_t gehalt, const uint8_t* boni,
                        int monate, int status);

// The demand factor of player `spieler` (a player number) for leaving club c:
// 255 when he refuses (his club cannot spare him), otherwise the percent of
// his normal salary he asks. With a manager m (-1 none) the reasons of a
// refusal are shown to him, and a rival nearby in the table late in the
// season makes him dearer.
int Calc_Wechselbereitschaft(int spieler, int verein, int m);

// The monthly contract extension of the player at index x of club c's squad:
// the new contract months, 0 when the player refuses, 255 when manager m
// (-1 none) says no.
int Ask_Vertragsverlaengerung(int verein, int x, int laune, int m);

// The offers table in the saved game (appended behind the older blocks).
constexpr int32_t VERTRAGSANGEBOTE_BYTES = VERTRAGSANGEBOTE * 19;
void Vertragsangebote_Schreiben(Byte_Schreiber& w);
bool Vertragsangebote_Lesen(Byte_Leser& r);

void Vertragsangebote_Reset();
