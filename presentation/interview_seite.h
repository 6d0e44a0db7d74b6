#pragma once
// The interview screen: the five guests in a row at the bottom with a mood
// gauge above each, the journalist's strip at the top of a panel, his
// question in a speech box, three answer boxes for the manager's click and a
// status line. The interview logic (match/interview) drives it.

#include <cstdint>

class Maus_Klicks;

// A rectangle on the screen: x, y, width, height.
struct Interview_Bereich {
    int x, y, w, h;
};
// The answer boxes' hit areas.
extern const Interview_Bereich Interview_Antwort_Bereiche[3];
// The five guests' squares (80 x 80 at (100 + 90 i, 376)).
Interview_Bereich Interview_Gast_Bereich(int i);

// Builds the screen of manager m's interview with journalist j (0-3): the
// office background, the guests and their gauges, the panel faded in with
// the journalist's strip. Without a screen, or with nobody at the mouse,
// nothing is built.
void Get_Tabelle_Interview(int m, int journalist);
// The speech box: "journalist: question", then "manager:" below it.
void Draw_Interview_Frage(const char* journalist, const char* frage);
// The three answer boxes with their drop shadows into the picture.
struct Bild;
void Draw_Antwort_Felder(Bild* bild);
// The boxes with the three answers in them, onto the screen.
void Draw_Interview_Antworten(const char* const antworten[3]);
// Hover and click test of the answer boxes: the box under the pointer is lit
// (the one lit before restored); the index 0-2 of the box the reader's next
// left press was made on, else -1.
int Hit_Interview_Antwort(Maus_Klicks& klicks);
// Hover test of the guests: the guest under the pointer gets a soft border;
// its index 0-4, else -1.
int Hit_Interview_Person();
// The status line's text (mark-up), onto the screen when `zeigen`.
void Draw_Interview_Statuszeile(const char* text, int zeigen);
// The lit answer box and guest (-1 none).
int Interview_Antwort_Hell();
int Interview_Gast_Hell();

// Shows the question and the three answers, speaks the question (scripts[0])
// and waits for the click on an answer, whose script (scripts[1 + i]) is
// spoken; returns its position 0-2 (0 without a screen, when the auto-click
// runs or the window is being closed). Pointing at a guest names him in the
// status line. Null scripts: nothing is spoken.
int Waehle_Interview_Antwort(const char* journalist, const char* frage, const char* const antworten[3],
                             const char* const* skripte = nullptr);
// Redraws the five guests' gauges from the meters (no screen: nothing).
void Draw_Interview_Tachos(const uint8_t* werte);
// Closes the screen, puts back what was there before and frees what it kept.
void Free_Interview();
// 1 while the interview screen is shown.
int Interview_Schirm_Offen();
