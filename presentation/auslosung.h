#pragma once
// The cup-draw presentation.
//
// Least form until the match presentation is built.

#include <cstdint>

struct Wettbewerb_Runde;

// Presents the draw of one group or knock-out round: the stage, the
// competition's name, its id, the kind (2 knock-out with the title index, 1 a
// group with its number), the round's clubs and their count.
void Show_Auslosung(Wettbewerb_Runde* runde, const char* name, int id, int art, int index, const uint16_t* vereine,
                    int anzahl);
