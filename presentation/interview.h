#pragma once
// The interview screen: the journalist's question, three answer boxes, the
// five guests with their mood gauges and a status line.
//
// Least form until the screen of its own is built: the office background
// with a plain panel, plain boxes at the answers' hit areas and the gauges;
// without a screen, or with nobody at the mouse, the first answer is taken.

#include <cstdint>

// The answer boxes' hit areas: x, y, width, height.
struct Interview_Bereich {
    int x, y, w, h;
};
extern const Interview_Bereich Interview_Antwort_Bereiche[3];

// Builds the screen of manager m's interview with journalist j (0-3); no
// screen: nothing.
void Get_Tabelle_Interview(int m, int journalist);
// Shows the question and the three answers and waits for the click on one;
// returns its position 0-2 (0 without a screen, when the auto-click runs or
// the window is being closed). Pointing at a guest names him in the status
// line.
int Waehle_Interview_Antwort(const char* journalist, const char* frage, const char* const antworten[3]);
// Redraws the five guests' gauges from the meters (no screen: nothing).
void Draw_Interview_Tachos(const uint8_t* werte);
// Closes the screen and frees what it kept.
void Free_Interview();
// 1 while the interview screen is shown.
int Interview_Schirm_Offen();
