#pragma once
// What one side's chance of the minute loop tells the outside: the live
// display shows it (ball marker, boards, ticker, 3-D replay), the goal-scene
// archive keeps its recording and its shot. The dice model calls the hooks at
// fixed points of its order and reads nothing back from them, so it plays
// the same with any display. The shots' booking hears each hook first: a
// recording is complete before the display replays it.

#include <cstdint>

struct Spielrunde;

// One side's chance as far as the dice have fallen.
struct Chance_Bericht {
    Spielrunde* r = nullptr;
    int p = 0;                 // the pairing
    int minute = 0;
    int e = 0;                 // the attacking side (0 home); a scene may hand it over
    uint16_t vereine[2] = {};  // home and away club
    bool live = false;         // live scenes are on
    bool gezeigt = false;      // the pairing is shown in the ticker
    bool leise = false;        // shown quietly (a club with the match days' mark)
    bool weniger = false;      // quietly shown and "fewer waits": misses and pauses left out
    bool bild = false;         // the live display was open when the chance began
    bool szene = false;        // the chance was played as a scene
    int ziel = 0;              // where the ball marker goes
    int w = 0;                 // 0 open play, 1 free kick, 2 penalty, 3 corner
    int schuetze = 0, passgeber = 0, torwart = 0;
    int distanz = 0;
    int extra = 0;             // a shot out of nothing
    bool tor = false;
    int stand[2] = {};         // the score after the shot, for a quietly shown pairing
};

class Chance_Empfaenger {
public:
    virtual ~Chance_Empfaenger() = default;
    // An incident took the manager to the line-up screen.
    virtual void Vorfall(const Chance_Bericht&) {}
    // The ball marker runs toward b.ziel.
    virtual void Ballmarke(const Chance_Bericht&) {}
    // A shown pairing's chance gets through.
    virtual void Chance_Kommt(const Chance_Bericht&) {}
    // A scene ended without a shot or a change of possession; its recording
    // still stands.
    virtual void Szene_Ohne_Schuss(const Chance_Bericht&) {}
    // The scene is over (its recording is gone unless a shot follows).
    virtual void Szene_Gespielt(const Chance_Bericht&) {}
    // The goal decision has fallen.
    virtual void Schuss_Entschieden(const Chance_Bericht&) {}
    // The scene's recording is ready for its replay (the game generator
    // re-seeded for it).
    virtual void Szene_Aufgenommen(const Chance_Bericht&) {}
    // A set piece's recording has begun (the game generator re-seeded).
    virtual void Standard_Aufgenommen(const Chance_Bericht&) {}
    // A shot with a shooter, booked.
    virtual void Schuss_Gebucht(const Chance_Bericht&) {}
    // The shot's line in the ticker.
    virtual void Schuss_Zeigen(const Chance_Bericht&) {}
    // What came of a shown pairing's shot.
    virtual void Ausgang_Zeigen(const Chance_Bericht&) {}
};

// The ear that books the shots: it completes the scene headers and stores
// the season's goals ("torsch") and the day's shots ("spschau") in the
// running slot's goal-scene archives.
Chance_Empfaenger& Get_Schuss_Buchung();
