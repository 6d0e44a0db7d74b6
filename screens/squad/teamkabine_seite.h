#pragma once
// The half-time dressing room and the half-time menu. At half time every
// human manager whose club plays goes in turn into the dressing room: a curve
// shows how his side's motivation moves through the break while he threatens
// and promises; the value reached (`Halbzeit_Motivation`, the manager's
// HZ_MOTIVATION field) adjusts his team's strength for the second half.
// The half-time menu (`Menu_Halbzeit`) follows; it also opens from the four
// buttons of the live display (`Handle_Spiel_Unterbrechung`).

#include <cstdint>
#include <string>

#include "ui/fbutton.h"

class Maus_Klicks;

// The curve runs 199 steps through the break.
constexpr int KABINE_SCHRITTE = 199;
// Buttons 0-8 threats ("Androhungen"), 9 "Wir werden siegen!", 10 "Wichtiges
// Spiel!", 11 "Prämie", 12 "Trainingsfrei".
constexpr int KABINE_BUTTONS = 13;
enum : int { KABINE_SIEG = 9, KABINE_WICHTIG = 10, KABINE_PRAEMIE = 11, KABINE_FREI = 12 };

// The "Teamkabine" entry of the function list (set = no dressing room).
constexpr int OPTION_KABINE_AUS = 11;

// The state of one half-time; curve value, slope and slope timer carry from
// one manager's dressing room to the next.
struct Kabine_Zustand {
    int c = 200, d = 0, t = 10;        // curve value 1..399, slope, slope timer
    int kurve[KABINE_SCHRITTE] = {};   // screen height of each step, 1..239
    int reaktion[KABINE_BUTTONS] = {};  // 0..10
    int zaehler[KABINE_BUTTONS] = {};   // uses; for the bonus the DM promised
    int praemie_start = 0;              // the player bonus when the break began
    int gezeichnet = 0;                 // steps of the curve drawn so far
};
extern Kabine_Zustand Kabine;

// The dressing rooms of one half-time. Nothing in a national-coach-only game.
void Call_Teamkabine();
// modus 0: half time, more managers follow; 1: the last one; 33, 35, 36, 37:
// from the running match on page 3, 5, 6 or 7.
void Menu_Halbzeit(int modus, const char* kopf);
// Polls the live display's four buttons; 1 when one was clicked and its page
// was shown. The caller reopens the live display. The display, which stands
// below the pages, reaches it as the `Spiel_Unterbrechung` the game gives it
// at start-up (Live_Anzeige_Anmelden).
int Handle_Spiel_Unterbrechung(const char* text);

// ---- The steps of the break (the screen calls them; tests drive them) ----------------

// Step 4: the curve's start value from c for own goals g against h: brought
// into 30..170.
int Kabine_Startwert(int c, int tore, int gegentore);
// Step 5: every button's starting reaction for the manager's squad.
void Kabine_Reaktionen_Start(int manager);
// Steps 7a and 7b: one step s of the curve.
void Kabine_Schritt(int s);
// Step 7c: a click on button b by the manager.
void Kabine_Klick(int manager, int b);
// The slope change a click gives at reaction value r (0..10).
int Kabine_Steigung(int r);
// The curve height of value c.
int Kabine_Hoehe(int c);

// ---- The screen -----------------------------------------------------------------------

void Init_Teamkabine(const char* kopf);
void Get_Tabelle_Teamkabine(const char* kopf);
void Draw_Kabine_Buttons();
// The days off promised in this break as the line under "Trainingsfrei" writes them.
std::string Trainingsfrei_Text(int tage);
// The button the next left press since the room opened was made on, else -1
// (a press elsewhere is passed over); frames the button under the pointer.
int Hit_Kabine_Button();
void Draw_Motivationskurve(int schritte, int fertig);
void Draw_Manager_Wappen();
void Draw_Manager_Wappen_Aktiv(int manager);
// The human manager whose crest the reader's next left press was made on
// (answered after the release), or -1.
int Hit_Manager_Wappen(Maus_Klicks& klicks);
void Draw_Kabine_Manager(int vorher, int manager);
void Free_Teamkabine();
// Stops the animated crest of the manager in the room and frees it.
void Kabine_Wappen_Stop();
// The button framed under the pointer, -1 none.
int Get_Kabine_Hover();

// ---- The half-time menu -----------------------------------------------------------------

// Its bar: slot 1 "Teamkabine", 2 "3D-Einstel-@lungen" (never available),
// 3 "Einstel-@lungen", 4 "Liga" (the day's results), 5 "Tabelle",
// 6 "Aufstel@lung", 7 "Taktik", 8 the exit labelled by the mode.
extern FButton Halbzeit_FButtons[FBUTTON_LEISTE];
void Halbzeit_Leiste(int modus);
// The page builders; each shows its page with the bar and the crests.
void Show_Halbzeit_Kabine();
void Show_Halbzeit_Einstellungen();
void Show_Halbzeit_Ergebnisse();
void Show_Halbzeit_Tabelle();
void Show_Halbzeit_Aufstellung();
void Show_Halbzeit_Taktik();
void Show_Halbzeit_Seite(int seite);
// The page shown (bar slot), 0 none.
int Get_Halbzeit_Seite();
// Frees what the page shown holds.
void Leave_Halbzeit_Seite();
