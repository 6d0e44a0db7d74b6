#pragma once
// The film script of a 3-D scene (`Szenen_Track`) and the state of the scene
// being built or played (`Szenen_Zustand`). A builder writes the track; the
// playback, the billboards, the camera and the play loop read it.
//
// Pitch metres: x along the pitch (-52.5..52.5, the goal lines), y across it
// (-35..35, the touch lines). The track keeps them shifted so that the corner
// (-52.5, -35) is the origin, in 1/256 m; in the 3-D world the pitch's y is
// the scene's z and the scene's y is up.

#include <cstdint>
#include <memory>
#include <vector>

constexpr int SZENEN_ENTITAETEN = 23;   // 22 players and the ball
constexpr int SZENEN_BALL = 22;
constexpr int SZENEN_KOMMENTARE = 19;   // the comments a scene may prepare
constexpr int32_t SZENEN_KEIN_FRAME = 99999;

// One element of the track (6 bytes in the game's layout): for a player the
// direction sector (high four bits) and action (low four bits), then the
// animation phase; for the ball the low and high byte of its height
// (metres x 256).
struct Szenen_Element {
    int16_t x = 0;          // (x + 52.5) x 256
    int16_t y = 0;          // (y + 35) x 256
    uint8_t aktion = 0;     // sector << 4 | action, or the height's low byte
    uint8_t phase = 0;      // the phase, or the height's high byte
};
inline int Element_Sektor(const Szenen_Element& e) { return e.aktion >> 4; }
inline int Element_Aktion(const Szenen_Element& e) { return e.aktion & 15; }
inline int Element_Hoehe(const Szenen_Element& e) { return e.aktion | e.phase << 8; }

// One key frame of a recorded scene, in recording order.
struct Track_Keyframe {
    float x[SZENEN_ENTITAETEN] = {}, y[SZENEN_ENTITAETEN] = {};   // metres from the corner origin
    uint8_t Angepasst[SZENEN_ENTITAETEN] = {};   // 1: the builder moved this entity in this key frame
    uint8_t Partner[SZENEN_ENTITAETEN] = {};     // entity of the other team in the same cell, 0xFF none
    uint8_t Ball_Halter = 0;        // entity + 1, 0 none
    uint8_t Aktion = 0;
    uint8_t Aus = 0;                // 1 over an end line, 2 over a touch line
    uint8_t Frei[2] = {};
    uint8_t Zweiter_Spieler = 0;    // entity + 1, 0 none
    uint8_t Frei2 = 0;
    uint8_t Schuss = 0;
    uint8_t Ziel_Spieler = 0;       // entity + 1, 0 none
    const char* Kommentar = nullptr;   // 80 characters in the recording, the speech script after them
    std::unique_ptr<Track_Keyframe> Naechster;
};

// A camera preset of a set piece: position and look-at point (16.16 metres:
// x, height, y) and whether the camera looks at the ball instead.
struct Kamera_Vorgabe {
    int32_t Position[3] = {};
    int32_t Blickpunkt[3] = {};
    uint8_t Ball = 0;
};

struct Szenen_Zustand_Satz {
    // Frame_Anzahl + 1 frames of 23 entities, entity-major: entity e at frame
    // f is element e x Frame_Anzahl + f.
    std::vector<Szenen_Element> Track;
    int16_t Frame_Anzahl = 0;
    int16_t Frame_Ende = 0;
    int16_t Aufnahme_Frames = 0;
    int16_t Aktuelles_Frame = -1;
    float Tempo = 2.0f;
    int32_t Zeitbasis = -1;
    std::unique_ptr<Track_Keyframe> Keyframes;
    Track_Keyframe* Keyframe_Cursor = nullptr;
    int32_t Keyframe_Nummer = -1;
    int32_t Kommentar_Anzahl = -1;
    int32_t Kommentar_Frames[SZENEN_KOMMENTARE] = {};
    int32_t Naechster_Kommentar = 0;
    int32_t Jubel_Frame = SZENEN_KEIN_FRAME;
    uint8_t Jubel_Gespielt = 0;
    int32_t Ball_Weg_Frame = SZENEN_KEIN_FRAME;
    uint8_t Anwesend[SZENEN_ENTITAETEN] = {};
    int32_t Tor = 0;
    int16_t Standard_Art = 0;   // 0 recorded, 1 penalty, 2 free kick, 3 corner
    int16_t Ball_Aus = 0;
    int32_t Kommentar_Laeuft = 0;
    int32_t Schuss_Sperre = 0;
    uint8_t Tor_Seite = 0;      // 1: the ball is in the half of positive x
    int32_t Snapshot_Frame = -1;
    int32_t Snapshot_Wert = -1;
    int32_t Snapshot_Slot = -1;
    int32_t Snapshot_Gemacht[4] = {};
    uint8_t Snapshot_Gewaehlt = 0;
    int32_t Kamera_Vorgaben = 0;
    Kamera_Vorgabe Vorgabe[4];   // presets for cameras 1-4
    uint8_t Label_Spieler[2] = {0xFF, 0xFF};
    int32_t Abwehr_Kommentar = 0;
};

// The scene being built or played.
extern Szenen_Zustand_Satz Szenen_Zustand;

// The element of entity e at frame f, or null outside the track.
Szenen_Element* Track_Element(int e, int f);

// The key frames freed and the track emptied: no frames, no cursor.
void Szenen_Track_Leeren();

// The track emptied and the play state of a new scene set: no comments,
// snapshot, celebration or ball-out frame yet, no labelled players, nobody
// present, no goal, replay speed 1.8 and free cameras. A set piece then sets
// what it differs in.
void Szene_Neu_Anfangen(int standard_art);

// Tests: the state back to its start.
void Szenen_Zustand_Reset();
