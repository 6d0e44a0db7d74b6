#pragma once
// The live conference of a match day: which pairings are watched, their
// statistics boards on the live display, the user's keys and clicks between
// minutes, and the jump from a running match into the league pages.
//
// Only pairings with a human club are watched (at most six); their open-play
// chances become scenes on the grid. The boards are drawn through the
// display seam (Spiel_Anzeige), so without a live display nothing is drawn
// and the bookkeeping still runs the same way: a loaded game plays on as the
// saved one would, with or without a screen.

#include <cstdint>

#include "match/spielrunde.h"
#include "world/manager.h"
#include "world/tabelle.h"

constexpr int KONFERENZ_MAX = 6;

// The match-day switches (`Spiel_Einstellungen`) are the options menu's (setup/optionen.h).

// `Konferenz_Liste`: the statistics boards: clubs 0-5 the home clubs, 6-11
// the away clubs of boards 0-5, each board's record and pairing index, and
// the boards in use.
struct Konferenz_Liste_Satz {
    uint16_t Verein[2 * KONFERENZ_MAX] = {};
    uint8_t Runde[KONFERENZ_MAX] = {};
    uint8_t Paarung[KONFERENZ_MAX] = {};
    uint8_t Anzahl = 0;
};
extern Konferenz_Liste_Satz Konferenz_Liste;

// The conference list: the home clubs of the watched pairings; its count is
// Spielzustand.Konferenz_Anzahl.
extern uint16_t Konferenz_Vereine[KONFERENZ_MAX];
// The board whose goal list the ticker shows and the minute it was chosen.
extern uint8_t Konferenz_Ticker_Tafel;
extern uint8_t Konferenz_Ticker_Minute;
// A conference redraw is pending.
extern uint8_t Konferenz_Neu;
// Per record: bit p set when pairing p had its result before kick-off or
// was forfeited (the newspapers read it).
extern uint32_t Vorentschieden[SPIELRUNDEN_MAX];
// Per manager: 1 when he gave the pre-match interview.
extern uint8_t Interviewt[MANAGER_MENSCHEN];
// The minute loop waits once at the full time of a day while this is set.
extern uint8_t Spieltag_Warten;
// The index of the record in play (Aktuelle_Spielrunde), for the boards.
extern uint8_t Aktuelle_Spielrunde_Index;
// The minute published to the league pages while they are open from a match.
extern uint8_t Verzweiger_Minute;
// 1 from the kick-off of the day's first half to the end of its last (extra)
// time; the shoot-outs come after.
extern uint8_t Spiele_Laufen;
// The live display has been opened for the matches today (a shown
// shoot-out's own opening does not count): the first opening fades in the
// background and lifts the suspension, and the day's last picture on the
// screen is the display's.
extern bool Anzeige_Heute_Offen;

// Everything above back to the state of a new match day (the settings stay).
void Konferenz_Reset();

// Lets the pairing of home and away of the current record join the
// conference: 1 when it joined, else 0.
int Add_Konferenz_Spiel(int heim, int gast);
// The conference list entry holding either club of the pair (home in the
// low, away in the high 16 bits), or the list's count; also stored in
// Spielzustand.Konferenz_Platz.
int Find_Konferenz_Platz(uint32_t paar);

// The board values of one pairing as the board drawer takes them: per side
// (home first) the players on the pitch, the chances, the shots, the yellow
// cards and the sendings-off.
struct Konferenz_Tafel_Werte {
    int heim = 0, gast = 0;
    int tore_heim = 0, tore_gast = 0;
    int werte[10] = {};
    int32_t zuschauer = 0;
    bool ausverkauft = false;  // the home club's stadium is full
    int wetter = 0;
    int temperatur = 0;
    bool halle = false;        // indoors: no weather, no temperature
    const char* schiri_zeile = "";  // venue, the referee's strictness and trait
};
// Fills the values of pairing p of record r (no drawing).
void Get_Konferenz_Tafel_Werte(Spielrunde* r, int p, Konferenz_Tafel_Werte& w, std::string* zeile);

// The boards: mode bit 0 resets them, bit 1 draws, bit 2 updates the board
// showing this pairing (none: nothing), without it a board is added (none
// when six are in use), bit 3 the full-time look, bit 4 adds the venue and
// referee line. 1 when a board was drawn.
int Show_Konferenz_Statistik(int modus, int runde, int p);
// The goal list of the board the ticker follows.
void Refresh_Konferenz_Torliste();
// A display that stands without a board (its boards went with a page drawn
// over it, or its human pairings were over before this segment) gets the
// boards of the day's watched pairings back, with their scores as they stand
// and, for those that are over, the full-time look. True when a board was drawn.
// With `immer` the boards are drawn afresh even where they seem to stand
// (the live display itself keeps no mark of a page drawn over it), and the
// ticker shows the first watched pairing when its own board is gone.
bool Konferenz_Stand_Zeigen(const uint32_t* beendet, bool immer = false);
// True while a pairing with a human club is not decided: the next minute's
// redraw of the conference brings its board back.
bool Mensch_Spielt_Noch();

// Rebuilds the boards after an interruption, a click or an incident: for
// each pairing not ended (ended masks per record) and not decided sets
// *mensch_gezeigt when it is shown to a human, *geaendert when a board was
// redrawn; *neu is the redraw flag, cleared here.
void Update_Konferenz(const uint32_t* beendet, int* geaendert, int* mensch_gezeigt, uint8_t* neu, int szenen,
                      int minute);

// The jump from the match day into the league pages: a 0 jump from the
// full-time wait, 1 after the matches, 2 at the end of a segment; b the
// minute (+ 200 for a click during the match). The live display, the 3-D
// set and the TV round-up step aside while the pages are open; the display
// and the round-up (without its film) come back afterwards. The pages the
// match day puts up by itself hold back a press made before they stood a
// quarter of a second; the player's click opens them at once.
void Verzweiger(int a, int b);

// `Tabelle_Optionen`: the options of the table pages, for the whole run; the
// engine reads and writes them while a match day runs (the live minute, and
// the league and range the pages show).
struct Tabelle_Optionen_Satz {
    uint8_t liga = 0;
    uint8_t erster = 0;      // index of the range's first match day
    uint8_t letzter = 0;     // number of its last match day: the range is [erster, letzter)
    uint8_t modus = TABELLE_GESAMT;
    uint8_t sortierung = 0;  // sort flags x 2: bit 1 "Punkte" off, bit 2 "Tore" off, bit 3 "Gegentore" off
    uint8_t prognose = 0;    // 1: the table shown is the forecast
    // the minute of the match day in progress, 0 when none runs; the match
    // engine writes it
    uint8_t live_minute = 0;
};
extern Tabelle_Optionen_Satz Tabelle_Optionen;

// For the pages opened while a match day runs: the live minute is `minute`
// (held to a byte) as long as this lives, then 0 again.
class Live_Minute {
public:
    explicit Live_Minute(int minute) { Tabelle_Optionen.live_minute = uint8_t(minute < 0 ? 0 : minute > 255 ? 255 : minute); }
    ~Live_Minute() { Tabelle_Optionen.live_minute = 0; }
    Live_Minute(const Live_Minute&) = delete;
    Live_Minute& operator=(const Live_Minute&) = delete;
};

// The user between two minutes of a segment that began at `von`: the
// interrupt buttons, the keys "g", "t", "s", "p", the clicks on the boards
// and on the three jump buttons. Redraw requests land in Konferenz_Neu.
// A press made and let go between two polls counts where it was made.
void Konferenz_Eingabe(int minute, int von);
// A 3-D scene takes the screen from the display (its panel is shown), and
// the display stands again after it: a key typed or a press made in between
// was the scene's, and neither the display nor a page it opens takes it.
void Anzeige_Szene_Kommt();
void Anzeige_Nach_Szene();
// During a poll: the press since the last poll that no other loop saw
// (button 0 none, 1 left, 2 right), its place and its number; a control
// that takes it clears it. A button whose release decides asks for the
// press's own release by its number (Maus_Klick_Los).
struct Konferenz_Druck_Satz {
    int taste = 0, x = 0, y = 0;
    uint32_t nummer = 0;
};
extern Konferenz_Druck_Satz Konferenz_Druck;

// The minute on the live display: Show_ and Refresh_ when it is open,
// Draw_ always.
void Show_Spielminute(int minute);
void Refresh_Spielminute(int minute);
void Draw_Spielminute(int minute);
// The score panel of the current pairing; the low six bits of seite mark the
// side (0 home, 1 away, 3 none).
void Show_Spielstand(int seite);
// The ball marker's run towards the target: only its waits take effect.
void Animate_Ball_Anzeige(int x, int y, int ziel);

// Replaces the trace label on top of the program-position stack. Unlike a
// push it does not poll the input, so the labels of the match day cost no
// idle wait of the window.
void Spieltag_Marke(const char* name);
