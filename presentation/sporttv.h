#pragma once
// The TV round-up of a match day ("Sportschau"): an intro film, a studio
// with the channel logo running in the corner, and then, as the results
// boards (presentation/tafel) call for them, a match page per pairing on
// which a timeline runs with the shots and cards and a list of event lines
// beside a big score, the team of the day and the overview of each round.
//
// Every page waits for a click. The round-up runs only with a screen: a run
// without one never opens it, so nothing here ever waits there.

#include <cstdint>
#include <string>

struct Bild;
struct Tafel_Eintrag;

// Set while the round-up runs.
extern int32_t SportTV_Aktiv;

// `SportTV_Zeile`: one line of a match page's event list.
enum : uint8_t { SPORTTV_SCHUSS = 1, SPORTTV_TOR = 2, SPORTTV_GELB = 3, SPORTTV_ROT = 4 };
struct SportTV_Zeile {
    uint8_t art = 0;     // SPORTTV_SCHUSS (the shot being played) .. SPORTTV_ROT
    uint8_t schuss = 0;  // shot kind as in Tafel_Eintrag
    uint8_t seite = 0;   // 0 home, 1 away
    uint8_t tore_gast = 0, tore_heim = 0;  // the score after the event
    uint8_t minute = 0;
    int32_t spieler = 0, zweiter = 0;  // zweiter: 4095 none
};
constexpr int SPORTTV_ZEILEN_MAX = 30;
// Only the last lines of the list are shown.
constexpr int SPORTTV_ZEILEN_SICHTBAR = 12;

// Opens the round-up (intro film unless `intro` is 0 or the options turn it
// off) unless it is switched off or it has no page of today's records to
// show, and only with a screen.
void Start_SportTV(int intro = 1);
// Whether the round-up shows anything of the day's records from k on (their
// match pages, teams of the day or overviews, Is_Runde_Im_SportTV): without
// one it has nothing to open or come back to its studio for.
bool SportTV_Zeigt_Ab(int k);
void End_SportTV();
// The studio: the intro film, the background, the running logo.
void Init_SportTV(int intro);
// Frees the round-up's pictures and the items of the board.
void Free_SportTV();

// The pages; each waits for a click. vereine[i] and spieler[i] are entry i of
// the team of the day (0-2 the attack ... 10 the keeper).
void Show_SportTV_Elf(const int vereine[11], const int spieler[11]);
void Show_SportTV_Ergebnis(const char* titel, int32_t gelb, int32_t rot, int32_t zuschauer, int32_t tore);
// The match page of the board's pairing with its items (Tafel_Eintraege).
void Show_SportTV_Spiel(const char* ort, int32_t zuschauer, int heim, int gast, int ende);

// The parts of the match page.
void Draw_SportTV_Tabelle(const char* ort, int32_t zuschauer, int heim, int gast, int ende);
void Show_SportTV_Zeitleiste(int ende);
void Draw_SportTV_Ereignisse(Bild* streifen, const SportTV_Zeile* zeilen, int n);
void Draw_SportTV_Spielstand(int heim_tore, int gast_tore);
// Big digits as the live display draws them; the text's length.
int Draw_Bigfont_Zahl(Bild* bild, const char* text, int x, int y);
// The 3-D replay of a set-piece item with the running score.
void Play_SportTV_Torszene(const Tafel_Eintrag& e, int heim, int gast, int heim_tore, int gast_tore, const char* ort,
                           int minute);

// The mark-up of the lines the list shows: the last SPORTTV_ZEILEN_SICHTBAR
// of n. Returns how many it wrote.
int Get_SportTV_Zeilen_Texte(const SportTV_Zeile* zeilen, int n, std::string texte[SPORTTV_ZEILEN_SICHTBAR]);

// What the last timeline ended with, for the tests: its lines, the score,
// whether it ran fast and how many replays it played.
struct SportTV_Stand_Satz {
    SportTV_Zeile zeilen[SPORTTV_ZEILEN_MAX];
    int anzahl = 0;
    int tore[2] = {0, 0};
    bool schnell = false;
    int wiederholungen = 0;
};
extern SportTV_Stand_Satz SportTV_Stand;

void SportTV_Reset();
