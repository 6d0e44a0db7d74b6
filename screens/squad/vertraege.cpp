#include "screens/squad/vertraege.h"

uint8_t Vertrag_Anfrage;

namespace {
int aufrufe;
}

void Call_Vertraege(int, int, int) { aufrufe++; }

int Vertraege_Aufrufe() { return aufrufe; }

void Vertraege_Reset()
{
    aufrufe = 0;
    Vertrag_Anfrage = 0;
}
