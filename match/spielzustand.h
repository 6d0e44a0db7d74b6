#pragma once
// The running match state shared by the minute loop, the scenes, the
// commentary and the live display.

#include <cstdint>

struct Spielzustand_Record {
    uint8_t Szenen_Zellen_Y[23] = {};  // the y cell of each scene player and of the ball (22)
    uint8_t Manager = 0;           // the current manager
    uint8_t Sprung_Stufe = 0;      // league level and league of a jump into the league pages
    uint8_t Sprung_Liga = 0;
    uint8_t Halle = 5;             // indoor venue 0..4, 5 none
    uint8_t Konferenz_Anzahl = 0;  // entries of the conference list
    uint8_t Saisonende = 0;
    uint8_t Konferenz_Platz = 0;   // the slot Find_Konferenz_Platz found
    uint8_t Szenen_Ende = 0;       // how the scene ended (3: goal, for the commentary)
    uint8_t Extra_Schuss = 0;      // 1: a special shot
    uint8_t Ball_Aktion = 0;       // the ball holder's action in a scene
    uint8_t Standard = 0;          // set-piece kind: 0 open play, 1 free kick, 2 penalty, 3 corner
    uint8_t Schuss_Distanz = 0;    // the shot's distance in metres
    uint8_t Wetter = 0;            // weather kind of the pairing in play
    uint8_t Vorfall = 0;           // the attacking side's incident value, 30..80
    uint8_t Schiri = 0;            // the pairing's referee: 0 none, else its index
    uint8_t Minute = 0;
    uint8_t Angriff = 0;           // the attacking side, 0 or 1
    uint8_t Paarung = 0;           // the pairing in play
    uint8_t Ball_Zelle[2] = {};    // the ball's scene cell (x, y)
    uint8_t Ball_Vorher[2] = {};   // and the cell it came from
    uint8_t Tor_X = 42;            // the goal line the attacking side aims at
    uint8_t Tor_Zeile = 12;        // and the row of the goal mouth it aims at, 11..13
    uint8_t Szenen_Ereignisse = 0;
    int8_t Temperatur = 0;         // of the pairing in play
    // League of the club being worked on; the world-data load leaves 8 in it.
    uint8_t Liga = 0;

    // The chance in play: shooter, passer and keeper (player numbers, 0xFFF
    // none), the squad places of shooter and passer and the club's manager
    // for the statistics, and the taker's quality from Find_Schuetze.
    uint16_t Schuetze = 0xFFF;
    uint16_t Passgeber = 0xFFF;
    uint16_t Torwart = 0xFFF;
    int16_t Schuetze_Platz = -1;
    int16_t Passgeber_Platz = -1;
    uint8_t Statistik_Manager = 255;
    int16_t Qualitaet = 0;

    // The scene of the pairing in play, as the commentary templates read it.
    uint16_t Verein[2] = {};       // first and second club of the pairing
    uint16_t Spieler_Aktiv = 0;    // the acting player (player number)
    uint16_t Spieler_Zweiter = 0;  // the second player
    uint8_t Dritter = 0;           // the third player: scene player number from 1
    uint8_t Abfang[2] = {};        // per side the interceptor: scene player number from 1
    uint8_t Distanz = 0;           // the scene distance in grid cells

    // The holder's decision of the tick as the commentary choice reads it
    // (the action is Ball_Aktion, the tackler Dritter, the holder's distance
    // to the attacked goal line Distanz).
    uint8_t Ball_In_Luft = 0;      // the ball was lofted
    uint8_t Luft_Kontrolle = 0;    // a lofted ball was controlled in the air
    uint8_t Duell_Verloren = 0;    // the holder lost the duel with the tackler
    uint8_t Fehlschuss = 0;        // the shot was mis-hit
    uint8_t Abweichung = 0;        // the ball was played with a deviation
    uint8_t Abgefaelscht = 0;      // the pass was deflected on its way
    uint8_t Pass_Voraus = 0;       // the pass was played ahead of the receiver
    uint8_t Gegner_Voraus = 0;     // opponents near the cell the pass was played to
    uint8_t Empfaenger = 255;      // scene index of the pass receiver, 255 none
    uint8_t Ziel_Distanz = 0;      // the ball target's distance to the attacked goal line
};
extern Spielzustand_Record Spielzustand;

// The scene flag: 1 at program load; the goal-scene routine sets it to 0 while
// a scene plays. The busy pointer is shown only while it is 1.
extern uint8_t Szene_Beendet;

// `Auswahl_Variablen`: the commentary choice variables 1..12 that the
// templates branch on; entry n is variable n (entry 0 unused, and so is 10:
// a units digit of 0 means a random choice). The rest of the array is room
// for the two-digit numbers a template may address.
constexpr int AUSWAHL_VARIABLEN = 100;
extern uint8_t Auswahl_Variablen[AUSWAHL_VARIABLEN];
// Player numbers of the 22 scene players; scene player number k is entry k - 1.
constexpr int SZENEN_SPIELER = 22;
extern uint16_t Szenen_Spieler[SZENEN_SPIELER];

// `Spielbericht`: the report of one pairing of today's match records, zeroed
// at kick-off and kept for the day. The match writes the running score, its
// extremes and the goal list; the newspaper and the results boards fill in
// the rest and read it all.
constexpr int TORLISTE_PLAETZE = 11;
struct Spielbericht {
    uint8_t Rueckstand_Tore[2];  // the score at the home side's lowest difference
    uint8_t Fuehrung_Tore[2];    // the score at its highest difference
    uint8_t Tore[2];             // running score, home and away
    uint8_t Schuesse;            // shots of the match
    int8_t Differenz;            // home minus away, now
    int8_t Differenz_Min;
    int8_t Differenz_Max;
    uint8_t Fuehrung;            // 0 level, 1 home leads, 2 away leads
    uint8_t Ausverkauft;         // the newspaper's sold-out flag
    uint8_t Seite;               // the side the report is about, 0 or 1
    uint8_t Frei_13;
    uint16_t Verein[2];
    uint16_t Spieler[2][2];      // per side the first and second report player
    uint8_t Frei_26[2];
    int32_t Zuschauer;
    // the goal list: the latest 11 goals' minutes (0 free), sides (0 home,
    // 1 away) and scorers (player numbers, 0xFFF none)
    uint8_t Tor_Minute[TORLISTE_PLAETZE];
    uint8_t Frei_43;
    uint8_t Tor_Seite[TORLISTE_PLAETZE];
    uint8_t Frei_55;
    uint16_t Tor_Schuetze[TORLISTE_PLAETZE];
    uint8_t Frei_78[2];
};

// The match state back to its start values (the league of the club being
// worked on is kept: the world load sets it).
void Spielzustand_Reset();
// No pairing in play: the fields of the pairing and of its chance back to
// their start values, so that nothing of one match day reaches into the
// next (the ratings between match days read the weather from here).
void Spielzustand_Ohne_Paarung();
