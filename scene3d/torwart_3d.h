#pragma once
// The last part of every scene: the shot's flight (optionally first to a
// team-mate who heads or volleys it on), the goalkeeper's reaction (catch,
// parry, dive or none), the ball in the net or behind the goal, the shooter's
// run-up when the builder wants it and the scorer's celebration. The builder
// fills an order and calls Make_Torwart_Track once.
//
// Centre metres: x along the pitch (goal lines at +-52.5), y across it.
// Speeds are metres per 40 frames.

#include <cstdint>

struct Torwart_Auftrag {
    int16_t Schuss_Frame = 0;     // the frame at which the ball leaves the shooter
    float Ball_X = 0, Ball_Y = 0, Ball_Z = 0;   // the ball then; x and y follow the flight
    float Ball_Tempo = 0;
    float Tor_X = 0;              // x of the goal line aimed at (side x 51.5)
    float Ziel_Y = 0;             // the aimed y at that line
    float Weg_X = 0, Weg_Y = 0;   // set here: the flight from the ball to the aim point
    float Kurve = 0;              // sideways swerve at the middle of the flight, metres
    int8_t Schuetze = 0;          // the shooter's entity
    uint8_t Schuetze_Anlauf = 0;  // 1: his run-up and kick are written
    int8_t Ziel_Spieler = -1;     // -1 straight at goal, else who heads or volleys it on
    uint8_t Tor = 0;              // set here from the scene state
    float Ziel_Punkt_X = 0, Ziel_Punkt_Y = 0;   // where the ball reaches Ziel_Spieler
    uint8_t Kopfball = 0;         // 1 he heads it, 0 he kicks it
    int8_t Seite = 1;             // +1 the attack goes toward +x, -1 toward -x
    int16_t Frame_Anzahl = 0;     // frames per entity in the track
    float Jubel_Punkt_X = 0, Jubel_Punkt_Y = 0, Jubel_Punkt_Z = 0;   // where the scorer runs to
    uint8_t Torwart_Aktiv = 1;    // 0: the goalkeeper does not react at all
    int32_t Steh_Start = 0;       // first frame from which waiting players stand
    uint8_t Torwart_Auf_Linie = 0;   // 1: he stands on the middle of his line from frame 0
    float Torwart_X = 0, Torwart_Y = 0;   // else his place at the shot
    int32_t Ankunft_Frame = 0;    // set here: the ball reached the goalkeeper's line
};

// Writes the shot into the scene's track; returns the frame at which the
// action is over (the later of the ball's rest and six frames after the
// shooter's last written frame).
int Make_Torwart_Track(Torwart_Auftrag& auftrag);
