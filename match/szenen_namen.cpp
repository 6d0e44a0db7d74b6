/*
 * Holds the labels of the scene and empties them, with -1 for no number or club.
 */
#include "match/szenen_namen.h"

Szenen_Name Szenen_Namen[22];
int16_t Szenen_Namen_Nummern[3];
int16_t Szenen_Vereine[2] = {-1, -1};

void Szenen_Namen_Reset()
{
    for (Szenen_Name& n : Szenen_Namen) n = Szenen_Name{{}, -1};
    for (int16_t& n : Szenen_Namen_Nummern) n = -1;
    Szenen_Vereine[0] = Szenen_Vereine[1] = -1;
}
