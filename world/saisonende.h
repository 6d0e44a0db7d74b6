#pragma once
// The season end and the season start: final tables, promotion and
// relegation over the whole pyramid, the consequences for the human
// managers; the new season of managers and squads (injuries carried over,
// ageing, retirements), the cleared league state and the history shift; the
// promotion round and the presentations of winners and participants.

#include <cstdint>

// Relegation places of the five German leagues.
extern const uint8_t Abstiegsplaetze[5];
// The amateur pool below the Oberliga: clubs 138-167.
constexpr int AMATEUR_ERSTER = 138;
constexpr int AMATEUR_LETZTER = 167;

// Presents a competition's winner (mode 0) or its participants (mode 1) of
// title row `zeile`.
void Show_Teilnehmer(int modus, int zeile, const uint16_t* vereine, int anzahl);

// Presents the promoted and relegated clubs of boundary `grenze` (0-3), pair
// by pair.
void Call_Auf_Absteiger(int grenze, const uint16_t* absteiger, const uint16_t* aufsteiger, int anzahl);

// The season end of a club game: final tables, promotion and relegation by
// exchanging clubs, the managers' league bytes.
void Handle_Saisonende();
// The managers' consequences within the relegation of league `liga`: a failed
// licence relegates a human club placed 7th or lower, and now and then a
// computer club of the top two leagues loses its licence. `abstieg` receives
// the forced relegations (n so far); returns the new n and lowers *plaetze.
int Handle_Saisonende_Manager(int liga, int n, uint16_t* abstieg, int* plaetze, const uint8_t* platz_von);
// The season start: board votes, the managers' and squads' new season,
// injuries carried over, ageing and retirements, the cleared league state.
void Init_Saison();
// Keeps the title history and the managers' season records within 50 seasons.
void Shift_Historie();
// Word B of the player keeps its position and bits 13-20; the age index
// (age - 16) is written and the season's goals, games and bits 8-12 cleared.
void Set_Spieler_Alter(int spieler, int alter_index);
// The promotion round: the second and third of both Regionalligen, results
// unplayed, the round registered as running.
void Add_Aufstiegsrunde();

// The clubs a boundary exchanged at the last season end (for the tests and
// the presentation): boundary 0-3, pairs of promoted and relegated club.
struct Auf_Abstieg {
    uint8_t anzahl;
    uint16_t aufsteiger[8];
    uint16_t absteiger[8];
};
extern Auf_Abstieg Letzter_Auf_Abstieg[4];
