#pragma once
// The recording of a scene (`Szenen_Aufnahme`): one block of 20,000 bytes
// with a header that names the pairing, the players and the score, room for
// the stadium's look, and one 245-byte frame per tick with all positions, the
// state of the tick and its commentary line. The minute loop completes the
// header after the scene, the 3-D scenes play a recording back and the
// goal-scene archive writes it to disk as it stands, so the layout is a file
// format. All numbers are little-endian; a player id of 4095 means none.

#include <cstddef>
#include <cstdint>


constexpr int AUFNAHME_GROESSE = 20000;
constexpr int AUFNAHME_KOPF_GROESSE = 544;   // header without the stadium look
constexpr int AUFNAHME_STADION = 544;        // offset of the stadium look
constexpr int AUFNAHME_ERSTER_FRAME = 708;   // offset of the first frame
constexpr int SZENEN_FRAME_GROESSE = 245;
constexpr int SZENEN_FRAME_ZUSTAND = 9;      // state bytes of a frame
// A frame is only taken while the write offset + 200 stays below the block's size.
constexpr int AUFNAHME_RESERVE = 200;

// Offsets within the header.
enum Aufnahme_Kopf : int {
    KOPF_GROESSE = 0, KOPF_ERSTER_FRAME = 2, KOPF_HEIM = 4, KOPF_GAST = 6, KOPF_SCHUETZE = 8, KOPF_VORLAGE = 10,
    KOPF_TAG = 12, KOPF_ZUFALL = 14, KOPF_MINUTE = 18, KOPF_TORE_HEIM = 19, KOPF_TORE_GAST = 20, KOPF_ART = 21,
    KOPF_TOR = 22, KOPF_SEITE = 23, KOPF_DISTANZ = 24, KOPF_SCHUETZE_2 = 25, KOPF_VORLAGE_2 = 27, KOPF_TORWART = 29,
    KOPF_NUMMER_SCHUETZE = 31, KOPF_NUMMER_VORLAGE = 33, KOPF_NUMMER_TORWART = 35, KOPF_ELF_HEIM = 37,
    KOPF_ELF_GAST = 59, KOPF_NUMMERN_HEIM = 81, KOPF_NUMMERN_GAST = 92,
};
// Offsets within a frame.
enum Szenen_Frame_Teil : int {
    FRAME_SPALTEN = 0, FRAME_ZEILEN = 23, FRAME_ZUSTAND = 46, FRAME_EREIGNIS = 55, FRAME_TEXT = 85,
    FRAME_SKRIPT = 165,
};

struct Szenen_Aufnahme_Block {
    uint8_t daten[AUFNAHME_GROESSE];
    int32_t laenge;  // the write offset: bytes in use
};
// The recording of the last scene; null when there is none.
extern Szenen_Aufnahme_Block* Szenen_Aufnahme;

// Starts a recording (a previous one is dropped): the write offset goes to
// the first frame. The block is taken once and reused, never per scene.
bool Start_Szene_Aufnahme();
// Appends one frame: the 23 columns + 1 (0 = not on the pitch), the 23 rows,
// the nine state bytes of the tick, then the commentary event record, the
// commentary line and its speech script as they stand. Dropped once the
// block is nearly full.
void Add_Szene_Frame(const int16_t spalten[23], const uint8_t zeilen[23], const uint8_t zustand[SZENEN_FRAME_ZUSTAND]);
// Fills the header (offsets 0..707) of the current pairing: the score the
// minute loop keeps plus this goal, the game generator's state as it is now,
// the starting elevens from the squad table, and the stadium look (164
// bytes; zeros without one). False when nothing is being recorded.
bool Write_Szene_Kopf(int heim, int gast, int schuetze, int vorlage, int tor, int seite, int distanz, int torwart,
                      const uint8_t* stadion = nullptr);
// Appends one byte (the outcome code).
void Add_Szene_Byte(uint8_t wert);
// Appends the end mark FF FE FF and the outcome code.
void End_Szene_Aufnahme(uint8_t ausgang);
// The end mark of a recording: these three bytes, then the outcome byte.
constexpr uint8_t SZENEN_ENDE[3] = {0xFF, 0xFE, 0xFF};
inline bool Ist_Szenen_Ende(const uint8_t* p) { return p[0] == SZENEN_ENDE[0] && p[1] == SZENEN_ENDE[1] && p[2] == SZENEN_ENDE[2]; }
// Makes a copy of a stored recording the current one (cut to the block's
// size); its write offset is its length. Null without bytes.
Szenen_Aufnahme_Block* Set_Szene_Aufnahme(const uint8_t* daten, int32_t laenge);
// Drops the recording; returns null for the caller to store.
Szenen_Aufnahme_Block* Free_Szene_Aufnahme();

// Fills the labels of the 3-D scene and its clubs (match/szenen_namen) from a
// recording's header (bounded by its length).
void Set_Szene_Namen(const uint8_t* aufnahme, size_t laenge);

// True when every whole frame of a stored recording, from the header's
// first-frame offset up to the end mark, keeps the players and the ball on
// the grid (columns + 1 up to 43, rows up to 24). A cell beyond it is
// damage: the 3-D scene makes metres of the cells.
bool Szenen_Aufnahme_Im_Raster(const uint8_t* aufnahme, size_t laenge);

// Little-endian 16-bit value at an offset of a recording (0 past its end).
int Get_Aufnahme_Wort(const uint8_t* aufnahme, size_t laenge, size_t offset);

// No recording, empty labels.
void Szenen_Aufnahme_Reset();
