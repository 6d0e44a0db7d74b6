#include "match/torszenen.h"

#include "system/speicher.h"

int Update_Torszenen_Liste(const char*, int, Torszenen_Abfrage*, int) { return 0; }

uint8_t* Load_Torszene(const char*, int) { return nullptr; }

void Free_Torszene(uint8_t* szene) { Mem_Free(szene); }

void Replay_Torszene(int) {}

Torjaeger_Liste Torjaegerliste;

void Make_Torjaegerliste(int, int flags) { Torjaegerliste = Torjaeger_Liste{}; Torjaegerliste.flags = flags; }

int Init_Torjaegerliste(const uint8_t*) { Torjaegerliste = Torjaeger_Liste{}; return 0; }

int Choose_Torszene(int) { return 0; }
