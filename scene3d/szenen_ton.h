#pragma once
// What plays beside a 3-D scene: the kick, miss and goal-roar samples, the
// spoken comments with their ticker lines, and the snapshot of one moment of
// the scene for the newspaper page.
//
// Comments: a builder prepares up to 19 (Load_Kommentar); the track playback
// starts each at its frame (Play_Kommentar), which plays its speech samples
// as a chain and shows its text in the ticker. Free_Szene_3D frees them.

#include <cstdint>
#include <string>
#include <vector>

constexpr int KOMMENTAR_SLOTS = 19;   // as many as a track schedules
constexpr int KOMMENTAR_ZEICHEN = 80;
constexpr int KOMMENTAR_TOKENS = 4;
constexpr int KOMMENTAR_NICHT = 10000;   // Load_Kommentar: the comment could not be prepared
constexpr int TICKER_BR = 408, TICKER_HO = 14;
constexpr int TICKER_ZEILE = 77;         // pieces are appended while the line holds at most this

// art: SAMPLE_BALL (wert: the shot's length in metres), SAMPLE_DANEBEN, SAMPLE_JUBEL.
void Play_Szenen_Sound(int art, int wert);
// The two comments of a set piece: art 0 penalty, 1 free kick, 2 corner;
// spieler3 0xFFF when there is none; verein the club the lines name (-1 none).
void Make_Szenen_Kommentar(int art, int spieler1, int spieler2, int spieler3, int tor, int abwehr, int verein = -1);
// The comment's speaking length (4 x 40ths of a second of its samples), 0 for
// an empty one, 10000 when it cannot be prepared. Text and script are read
// as fields of KOMMENTAR_ZEICHEN bytes, each ended by its NUL or its end (a
// stored scene's frame holds them so).
int Load_Kommentar(int n, const char* text, const char* skript);
// Loads the comment's speech samples (through the cache) and keeps its text
// (read as Load_Kommentar reads it); 40ths of a second of speech, 0 without
// scene sounds or when a sample fails.
int Load_Kommentar_Samples(int n, const char tokens[][13], const char* text);
void Play_Kommentar(int n);
void Free_Kommentar(int n);

// The ticker under the 3-D view: the new line fades in from below over the
// previous one; a line stands for about 31 frames.
void Set_Ticker_Text(const char* text);
void Draw_Ticker();
// The scene is over: a line still scrolling in stands at rest at once, so
// that the scene's last picture does not keep half of its letters.
void Ticker_Beruhigen();
// The ticker's line with umlauts written out, cut as the ticker cuts it.
std::string Ticker_Umschreiben(const char* text);

// Remembers the camera, the track frame and the name of the snapshot moment.
void Save_Snapshot_Kamera(const char* name);
// Renders the remembered moment at 200 x 180 into "snap<n>.all" in the tmp
// directory, then gives the view back and sets the camera.
void Save_Snapshot(int kamera);
// 1 while a snapshot moment waits for Save_Snapshot.
extern int32_t Snapshot_Bereit;

// The frames a second of the last rendered frame (the ticker's pace).
extern float Szenen_Bildrate;

// ---- Looked at by tests ---------------------------------------------------------
struct Szenen_Kommentar_Satz {
    char text[KOMMENTAR_ZEICHEN + 1] = {};
    int32_t anzahl = 0;
    int32_t samples[KOMMENTAR_TOKENS] = {-1, -1, -1, -1};
};
extern Szenen_Kommentar_Satz Szenen_Kommentare[KOMMENTAR_SLOTS];
struct Ticker_Zustand_Satz {
    std::string zeile, vorher;
    int32_t position = -1;   // -1 no transition, else 0-13
    int32_t leerlauf = 0;
};
extern Ticker_Zustand_Satz Ticker_Zustand;
// "sound art wert", "pegel art volume" (a sound that is not switched off),
// "kommentar n", "snapshot name", in call order.
extern std::vector<std::string> Szenen_Ton_Log;
// Comments, cache, ticker and snapshot back to their start (tests).
void Szenen_Ton_Reset();
