#pragma once
// The world-data load of start-up: the text table, every world array, the
// office hot spots, the formation presets and the world database, then fresh
// values for the reserve players and every league player, so that each start
// begins from the same world with new values.

#include <cstdint>
#include <vector>

#include "world/welt_datei.h"

// Loads texts and world; every failure ends the program (exit code 0).
void DataLoad();

// `Hotspot_Tabelle` (`Desktop_Design`): the office design blocks of the
// manager slots (0-3 and the national coach's parking slot 4), 54 hot spots
// of 16 bytes of a 320 x 240 office layout each, filled from "W5.MEN",
// swapped with the national coach's slot and carried unchanged through saved
// games.
constexpr int HOTSPOT_SLOTS = 5;
constexpr int HOTSPOT_SLOT_BYTES = 864;
extern uint8_t Hotspot_Tabelle[HOTSPOT_SLOTS][HOTSPOT_SLOT_BYTES];

// Draws a player's values anew from a strength 0-4095; bit 12 of the second
// argument marks a youth player (age 16).
constexpr int INIT_JUGEND = 0x1000;
void Init_Spieler_Werte(int spieler, int staerke);

// Probes "wap.blk".
void Check_Wappen_Datei();
// Writes the crest words to "wap.blk" (not called during play).
void Save_Wappen();

// The parts of the load that tests drive on their own:
// the world database from the bytes of "W5D.MAN" into the allocated world
// arrays, with the optional trailing blocks recognised by their markers.
// KENNUNG and POOL leave the arrays as they were.
Welt_Status Load_Weltdatenbank(const std::vector<uint8_t>& bytes);
// Fresh values for the reserve players and, club by club, the league players.
void Init_Liga_Spieler();
// The strength a league's club of position k (0 = first) is drawn around.
int Get_Liga_Staerke(int liga, int k);
