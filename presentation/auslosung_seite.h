#pragma once
// The cup-draw presentation: the competition's background, a spoken
// introduction, then the drawn clubs one by one in a table panel, each
// announced by recorded speech. A knock-out stage comes as pairings (home
// club at even places, away club at the following odd place) that the
// announcer introduces and may comment on; a group is read out as a list.

#include <cstdint>

struct Wettbewerb_Runde;

// The announcer's phrases, templates 1..33 (template n is expanded with
// row n - 1). Each "D" is one recorded phrase.
constexpr int AUSLOSUNG_TEXTE = 33;
extern const char* const Auslosung_Texte[AUSLOSUNG_TEXTE];

constexpr int AUSLOSUNG_OFFEN = 4095;       // a place not decided yet
constexpr int AUSLOSUNG_NATIONAL = 357;     // national teams from here: shown, never spoken
constexpr int AUSLOSUNG_PUFFER = 200;       // the line and the speech buffer

// The modes.
enum : int { AUSLOSUNG_LISTE = 1, AUSLOSUNG_PAARUNGEN = 2 };

// The tag shown beside a club of the league: "KL", "2", "RL", "OL", "E",
// "I", "F", "S", "" above.
const char* Auslosung_Liga_Kuerzel(int liga);
// The number N of the background "teiln_N.all" and the introduction sample
// of a competition number 0..14 (other numbers: those of 0).
int Auslosung_Bild_Nummer(int wettbewerb);
int Auslosung_Intro_Sample(int wettbewerb);

// The whole presentation of one group (mode 1) or knock-out stage (mode 2):
// the stage, the competition's name (passed to the table), its number 0..14,
// the round (0 none) that picks a round sample, the clubs and their count.
// Pairings in which a top or second league club would play at home against
// a club of a lower league are turned round in the list. Holding the right
// button alone ends it after the entry shown.
void Show_Auslosung(Wettbewerb_Runde* runde, const char* name, int wettbewerb, int modus, int runde_nr,
                    uint16_t* vereine, int anzahl);
// The table panel of the entries erster..letzter, shown at (100, 60) with a
// cross-fade; the band in the given row.
void Draw_Auslosung_Tabelle(Wettbewerb_Runde* runde, const char* name, int band_zeile, const uint16_t* vereine,
                            int modus, int erster, int letzter);
