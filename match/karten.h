#pragma once
// Fouls, cards and injuries in a running match, and the card counts of the
// 138 league clubs that the fair-play table reads.

#include <cstdint>

constexpr int KARTEN_VEREINE = 138;
// `Vereins_Karten`: per league club the cards of the league season: byte 0
// yellow, byte 1 yellow-red, bytes 2-3 red cards (a forfeit counts as a red
// card). Saved with the game, cleared at the season start. Read and counted
// through the functions below.
extern uint32_t Vereins_Karten[KARTEN_VEREINE];

constexpr int Karten_Gelb(uint32_t w) { return int(w & 0xFF); }
constexpr int Karten_Gelb_Rot(uint32_t w) { return int((w >> 8) & 0xFF); }
constexpr int Karten_Rot(uint32_t w) { return int((w >> 16) & 0xFFFF); }

// Card kinds of a card word.
enum : int { KARTE_GELB = 0, KARTE_GELB_ROT = 1, KARTE_ROT = 2 };
// The word with one card of the kind more; each count stops at its top.
uint32_t Karten_Plus(uint32_t w, int art);
// One card of the kind more for a league club (other clubs keep no count).
void Add_Vereins_Karte(int verein, int art);

void Karten_Reset();

// What Calc_Spiel_Vorfall reports: bits 0-6 the event kind - 2, bit 7 the
// human manager has to act.
enum : int {
    VORFALL_GELB = 1,
    VORFALL_GELB_ROT = 2,
    VORFALL_ROT = 3,
    VORFALL_VERLETZUNG = 4,
    VORFALL_MANAGER = 0x80,
};

// An incident of side `seite` of the current pairing (the record and pairing
// the minute loop published): a foul of the squad place `platz` (an index of
// the club's squad, -1 to draw one of the first twelve), from a scene when
// `aus_szene` is set (scenes never injure and leave the substitution
// pending). 0 when nothing happened.
int Calc_Spiel_Vorfall(int platz, int aus_szene, int seite);

// A substitution that an incident in a scene leaves for the end of the
// scene: club, squad place (0xFF: the manager chooses) and reason, or the
// manager who is to choose. Club 0xFFFF: nothing pending.
struct Wechsel_Vormerkung {
    uint16_t Verein = 0xFFFF;
    uint16_t Platz = 0;
    uint8_t Grund = 0;
};
extern Wechsel_Vormerkung Auswechslung_Vorgemerkt;

// Per human manager the player of his sent off in today's match (player
// number + 1, 0 none), for the interviews.
extern int32_t Platzverweis_Spieler[4];

// Everything above (the card words included) back to the start.
void Karten_Alles_Reset();
