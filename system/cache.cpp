#include "system/cache.h"

#include <cstring>

// Least form until pictures exist: nothing is cached yet, so nothing is found,
// held or purged.

Mem_Liste_Eintrag MEM_LISTE[MEM_LISTE_GROESSE];
int Cache_Aus = 0;
int32_t Mem_Liste_Reg_Groesse = 0;
int32_t Mem_Liste_Reg_Breite = 0;
int32_t Mem_Liste_Reg_Hoehe = 0;

Mem_Liste_Eintrag* Mem_Liste_Add(void*, const char*, int) { return nullptr; }
Mem_Liste_Eintrag* Mem_Liste_Add_File(void*, const char*, int) { return nullptr; }
void* Mem_Liste_Find(Bild*, const char*, int, int, int) { return nullptr; }

int Mem_Liste_Has(const void* objekt)
{
    if (!objekt) return 0;
    for (const Mem_Liste_Eintrag& e : MEM_LISTE)
        if (e.art != MEM_FREI && e.objekt == objekt) return 1;
    return 0;
}

int Mem_Liste_Purge(int32_t) { return 0; }
int Mem_Liste_Free_All(int) { return 0; }
void Mem_Liste_Vergessen(const char*) {}
Mem_Liste_Eintrag* Mem_Liste_Slot() { return nullptr; }

void Make_Mem_Key(const char* name, int32_t* erste, int32_t* zweite)
{
    uint8_t k[8] = {};
    size_t n = 0;
    while (n < 10 && name && name[n]) n++;
    size_t ende = 8;
    for (size_t i = n; i-- > 0;)
        if (name[i] == '.') {
            ende = i;
            break;
        }
    if (ende > 8) ende = 8;
    for (size_t i = 0; i < ende && i < n; i++) k[i] = static_cast<uint8_t>(name[i]);
    *erste = static_cast<int32_t>(k[0] | k[1] << 8 | k[2] << 16 | static_cast<uint32_t>(k[3]) << 24);
    *zweite = static_cast<int32_t>(k[4] | k[5] << 8 | k[6] << 16 | static_cast<uint32_t>(k[7]) << 24);
}

const char* File_Part(const char* pfad)
{
    static char teil[256];
    teil[0] = 0;
    if (!pfad) return teil;
    const char* p = pfad;
    for (const char* c = pfad; *c; c++)
        if (*c == '\\' || *c == ':') p = c + 1;
    std::strncpy(teil, p, sizeof teil - 1);
    teil[sizeof teil - 1] = 0;
    return teil;
}

uint8_t* Load_Imag(const char*, int) { return nullptr; }
int Read_Imag_Part(const char*, int, void*, int32_t, int32_t) { return 0; }

void Mem_Liste_Reset()
{
    for (Mem_Liste_Eintrag& e : MEM_LISTE) e = Mem_Liste_Eintrag{};
    Cache_Aus = 0;
    Mem_Liste_Reg_Groesse = Mem_Liste_Reg_Breite = Mem_Liste_Reg_Hoehe = 0;
}
