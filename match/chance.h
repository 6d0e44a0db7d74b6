#pragma once
// The scene simulation: one attack of a watched pairing played out on the
// scene pitch, at most 49 ticks in which the ball holder chooses between a
// shot, a pass and a run, and every other player moves by rules of his own.
// Each tick is recorded as a frame with its commentary line; the minute loop
// takes the result, the scorer, the assist and any set piece from it.
//
// The scalar fields the commentary reads (action, end code, tackler, ball
// in the air, ...) live in Spielzustand; the rest of the scene's state lives
// here.

#include <cstdint>

// `Szenen_Ende`: how the scene ended.
enum : uint8_t {
    ENDE_LAEUFT = 0,      // running (and at the end: goal)
    ENDE_TORAUS = 1,      // the ball over a goal line
    ENDE_SEITENAUS = 2,   // over a touch line
    ENDE_GESTOPPT = 3,    // stopped: offside, a whistle, an error
    ENDE_FOUL_HALTER = 4, // the holder fouled
};
// `Szenen_Aktion`: the holder's action of a tick.
enum : uint8_t { AKTION_SCHUSS = 0, AKTION_PASS = 1, AKTION_LAUF = 2, AKTION_KEINE = 3 };
// The outcome code for the minute loop and the end of a recording.
enum : uint8_t {
    AUSGANG_KEIN = 0, AUSGANG_TOR = 1, AUSGANG_TORAUS = 2, AUSGANG_FOUL = 4, AUSGANG_SEITENAUS = 5,
};
// `Szenen_Ergebnis`: bit 0 a goal, bit 7 toggled on every change of
// possession that was played on.
constexpr uint8_t SZENE_TOR = 0x01;
constexpr uint8_t SZENE_BESITZ = 0x80;
constexpr int SZENE_TAKTE = 49;
constexpr int SZENE_KEINER = 4095;
// The event list of a tick.
constexpr int SZENEN_EREIGNISSE_MAX = 8;

struct Szene_Zustand {
    uint16_t Vereine[2] = {};      // the pairing, home first
    uint16_t Angreifer = 0;        // attacking and defending club of the tick
    uint16_t Verteidiger = 0;
    uint16_t Halter = SZENE_KEINER;     // the holder's scene index
    uint16_t Vorheriger = SZENE_KEINER; // the previous holder (the passer after a pass)
    uint16_t Schuetze = SZENE_KEINER;   // scene indexes during the scene, player ids after it
    uint16_t Vorlage = SZENE_KEINER;
    int16_t Schuetze_Platz = -1;   // places 0..10 within the side
    int16_t Vorlage_Platz = -1;
    uint16_t Torwart_Linie = SZENE_KEINER;  // a keeper who stood in his goal when he last moved
    uint8_t Takt = 0;
    uint8_t Ohne_Halter = 0;       // ticks without a holder
    uint8_t Letzter_Halter = 0;    // the last tick's holder + 1
    uint8_t Tor = 0;
    uint8_t Geschossen = 0;        // a shot was taken
    uint8_t Gestoppt = 0;          // a card or an injury stopped the scene
    uint8_t Ausgang = AUSGANG_KEIN;
    uint8_t Fertig = 0;            // the scene is over
    uint8_t Gegner_Torseitig = 0;  // opponents goal-side within 3 of the holder
    uint8_t Abseits = 0;           // the pass goes to an offside receiver
    uint8_t Abseitsfalle = 0;      // 10 while the defending side plays the offside trap
    uint8_t Tackler_Kopie = 0;
    int16_t Schusswert = 0;        // the holder's last shot value S
    // the counts around the ball that the movers use
    uint8_t Angreifer_Nahe4 = 0, Angreifer_Strafraum = 0, Angreifer_Nahe2 = 0;
    uint8_t Verteidiger_Nahe3 = 0, Verteidiger_Torseitig2 = 0;
    // `Szenen_Ereignis_Liste`: the commentary events of the tick (the count
    // is Spielzustand.Szenen_Ereignisse)
    uint8_t Ereignis_Index[SZENEN_EREIGNISSE_MAX] = {};
    uint8_t Ereignis_Code[SZENEN_EREIGNISSE_MAX] = {};
};
extern Szene_Zustand Szene;
// Scenes set up and played since the last reset.
extern uint32_t Szenen_Gespielt;

// The marks the scenes leave for the press (missed decisions, a missed
// offside at 128 until the chance is decided, the player whose foul went
// unseen) are the interviews' own: Interview_Fehlentscheidungen,
// Interview_Abseits and Interview_Foul_Spieler of match/interview.h.

// Plays one attack of the pairing vereine (home first) for the attacking
// side; returns `Szenen_Ergebnis`. Afterwards Szene holds the shooter and
// assist as player ids (4095 none) with their places, the keeper on his
// line, the shot flag and the outcome code; Spielzustand the set piece and
// the end code; Szenen_Aufnahme the recording (without its header).
uint8_t Chance(const uint16_t vereine[2], int angriff);

// One tick; the holder's index + 1, 0 when nobody held the ball.
uint8_t Calc_Szene_Takt(int seite, bool erster_takt);
// The holder's decision and its execution; returns the action.
uint8_t Handle_Ballfuehrer(int h, int seite);
// Player a may foul (modus 0 the holder, 1 the tackler) on the victim:
// bit 1 a foul, bit 0 the referee whistled it.
int Check_Foul(int a, int schiri, int modus, int opfer);
// One move of an attacker without the ball, and of a defender.
void Move_Spieler_Position(int i, int seite);
void Move_Spieler_Zum_Ball(int i, int seite);

// The scene state and the press marks back to the start.
void Chance_Reset();
