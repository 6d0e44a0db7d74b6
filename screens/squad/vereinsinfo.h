#pragma once
// The club information screen: a modal full-screen view of one club with its
// crest, squad analysis and table-position curve, its league record for home
// games, away games or all games, its series, the results of the manager's
// own club against it and a hand that sums those results up.

#include <cstdint>
#include <string>

// The views: 1 "Heim", 2 "Auswärts", 3 "Gesamt".
enum : int { VEREINSINFO_HEIM = 1, VEREINSINFO_AUSWAERTS = 2, VEREINSINFO_GESAMT = 3 };

// Runs the screen for the club; the work picture is kept in "verein.tmp"
// meanwhile. A number that is no club (a club-less player's 0xFFF) opens nothing.
void Show_Vereinsinfo(int verein);
// Draws the screen in the view.
void Draw_Vereinsinfo(int verein, int modus);
// The results of the current manager's club against the club in the view
// summed up: +1 for each won, -1 for each lost; 0 for his own club, the
// national team and clubs without a record.
int Calc_Vereinsinfo_Tendenz(int verein, int modus);
// The hand picture (0-4) of a tendency sum: 2 + sum / 2 held to 0..4.
int Get_Vereinsinfo_Hand(int summe);
// The text of the head-to-head block ("" when there is none).
void Get_Vereinsinfo_Bilanz(std::string& text, int verein);

// The text block's place line ("4. Platz in der ..." with the league's
// name, a foreign league's with its country), "" for a club without a
// table slot; and its goals line for the view, scored and conceded per game.
std::string Vereinsinfo_Platz_Zeile(int verein);
std::string Vereinsinfo_Quote_Zeile(int verein, int modus);
// Tests: the view buttons back to "Heim".
void Vereinsinfo_Reset();
