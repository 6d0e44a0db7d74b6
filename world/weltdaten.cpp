/*
 * Holds the world's club, player, squad and name arrays and the arithmetic between club numbers,
 * squad places and packed words. Alloc_Weltdaten must run before the arrays are used; one block
 * table gives it and Free_Weltdaten the same pointers, sizes and slots. The name pools follow
 * through Alloc_Namenpool, because a new Alloc_Weltdaten frees them. The club arithmetic needs the
 * team counts in Liga_Aufbau to agree with the constants of the header.
 */
#include "world/weltdaten.h"

#include <cstring>

#include "system/speicher.h"
#include "world/manager.h"

// Team counts, strength ranges, name texts, suffixes and calendar bits. The
// two Regionalligen share one calendar bit: they play on the same days.
const Liga_Aufbau_Eintrag Liga_Aufbau[LIGEN] = {
    {18, 69, 92, 406, 0, 0},   {18, 46, 69, 407, 0, 1},   {18, 23, 46, 408, 'A', 2},
    {18, 23, 46, 408, 'B', 2}, {18, 5, 23, 409, 0, 3},    {12, 80, 90, 410, 0, 4},
    {12, 90, 95, 410, 0, 5},   {12, 75, 85, 410, 0, 6},   {12, 75, 90, 410, 0, 7},
};

// The code grows only once the fifth league is passed, so the five German leagues share 0 and each
// foreign league gets its own. Club 95 passes the 90 German clubs, at which point stufe is 1, and
// is then found below 102.
int Get_Liga_Stufe(int verein)
{
    // Has to come before the next test: 357 is above 168 too and would give 5 + 189 / 7 = 32.
    if (verein == NATIONALTEAM_HEIM) return 0;
    if (verein >= ERSTER_POKAL_VEREIN) return 5 + (verein - ERSTER_POKAL_VEREIN) / 7;
    if (verein >= LIGA_VEREINE) return 0;
    // counted through the league sizes; the German leagues are country 0
    int stufe = 0;
    int erster = 0;
    for (int l = 0; l < LIGEN; l++) {
        if (verein < erster + Liga_Aufbau[l].teams) return stufe;
        erster += Liga_Aufbau[l].teams;
        if (l >= 4) stufe++;
    }
    return stufe;
}

uint16_t Position_Von_X[POSITION_X_BREITE];

void Init_Position_Von_X()
{
    // x 0-18 keeper, 19-147 defence, 148-257 midfield, 258-350 attack
    static const uint16_t gruppe[20] = {0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
    // The division spreads 351 columns over the 20 entries of gruppe: x 18 gives 342 / 350 = 0, x
    // 19 gives 361 / 350 = 1, and x 350 alone reaches entry 19.
    for (int x = 0; x < POSITION_X_BREITE; x++) Position_Von_X[x] = gruppe[19 * x / 350];
}

uint8_t* Vereins_Flags;
uint16_t* Vereinsname_Offset;
uint16_t* Wappen_Nummer;
uint16_t* Vereins_Sprachnummer;
uint16_t* Vereins_Taktikwort;
uint16_t* Vereins_Zustand;
uint16_t* Vereins_Identitaet;
uint16_t* Platz_Historie;
uint16_t* Kurzname_Offset;
uint16_t* Stadionname_Offset;
uint32_t* Stadion_Kapazitaet;
uint8_t* Stadion_Klasse;
uint16_t* Zuschauer_Basis_Heim;
uint16_t* Zuschauer_Basis_Gast;
uint16_t* Vereins_Reserve;
uint32_t* Spieler_Wort_A;
uint32_t* Spieler_Wort_B;
uint32_t* Spieler_Wort_C;
uint32_t* Spieler_Wort_D;
uint16_t* Spieler_Trikot;
uint8_t* Spieler_Laenderspiele;
uint8_t* Spieler_Klasse;
uint16_t* Spielername_Offset;
uint16_t* Spieler_Sprachnummer;
uint16_t* Kader_Tabelle;
uint16_t* Schiedsrichter_Offset;
char* Vereinsname_Pool;
char* Spielername_Pool;
char* Schiedsrichtername_Pool;
char* Stadionname_Pool;
char* Kurzname_Pool;
int32_t Vereinsname_Pool_Groesse;
int32_t Spielername_Pool_Groesse;
int32_t Schiedsrichtername_Pool_Groesse;
int32_t Stadionname_Pool_Groesse;
int32_t Kurzname_Pool_Groesse;
const char* Liganame[LIGEN];

uint8_t Trikotfarbe[VEREINE_ANZAHL];
uint8_t Vereins_Klasse[VEREINE_ANZAHL - ERSTER_POKAL_VEREIN];
uint8_t Pokal_Byte[POKAL_VEREINE];
uint8_t Schiedsrichter_Tabelle[SCHIEDSRICHTER_ANZAHL];

// Second copies of the heap pointers; memory is freed through the named pointers, and the slots
// are only cleared.
void* Weltdaten[WELTDATEN_SLOTS];

namespace {

struct Block {
    void** zeiger;
    size_t groesse;
};

// The heap blocks in the order of their slots in Weltdaten.
template <typename T>
Block B(T** p, size_t n)
{
    return {reinterpret_cast<void**>(p), n * sizeof(T)};
}

// An entry's index is its slot in Weltdaten. The 26 entries must match SLOT_POOLS, or the pool
// slots would overlap the blocks or leave a gap.
const Block* Bloecke(int* anzahl)
{
    static const Block bloecke[] = {
        // per player and squad
        B(&Spielername_Offset, SPIELERNAMEN_ANZAHL),
        B(&Spieler_Sprachnummer, SPIELER_ANZAHL),
        B(&Kader_Tabelle, KADER_TABELLE_GROESSE),
        B(&Spieler_Laenderspiele, LAENDERSPIEL_GROESSE),
        B(&Spieler_Wort_A, SPIELER_ANZAHL),
        B(&Spieler_Klasse, SPIELER_ANZAHL),
        B(&Spieler_Wort_D, SPIELER_ANZAHL),
        B(&Spieler_Wort_C, SPIELER_ANZAHL),
        B(&Spieler_Trikot, SPIELER_ANZAHL),
        B(&Schiedsrichter_Offset, SCHIEDSRICHTER_ANZAHL),
        B(&Stadionname_Offset, STADION_VEREINE),
        B(&Kurzname_Offset, STADION_VEREINE),
        B(&Stadion_Kapazitaet, STADION_VEREINE),
        B(&Stadion_Klasse, STADION_VEREINE),
        B(&Zuschauer_Basis_Heim, STADION_VEREINE),
        B(&Zuschauer_Basis_Gast, STADION_VEREINE),
        B(&Spieler_Wort_B, SPIELER_ANZAHL),
        // per club
        B(&Vereinsname_Offset, VEREINE_ANZAHL),
        B(&Vereins_Sprachnummer, VEREINE_ANZAHL),
        B(&Vereins_Flags, VEREINE_ANZAHL),
        B(&Wappen_Nummer, VEREINE_ANZAHL),
        B(&Platz_Historie, LIGA_VEREINE * PLATZ_HISTORIE_WORTE),
        B(&Vereins_Zustand, VEREINE_ANZAHL),
        B(&Vereins_Identitaet, VEREINE_ANZAHL),
        B(&Vereins_Taktikwort, VEREINE_ANZAHL),
        B(&Vereins_Reserve, STADION_VEREINE),
    };
    *anzahl = static_cast<int>(sizeof bloecke / sizeof bloecke[0]);
    return bloecke;
}

struct Pool {
    char** pool;
    int32_t* groesse;
};

const Pool POOLS[] = {
    {&Vereinsname_Pool, &Vereinsname_Pool_Groesse},   {&Spielername_Pool, &Spielername_Pool_Groesse},
    {&Schiedsrichtername_Pool, &Schiedsrichtername_Pool_Groesse}, {&Stadionname_Pool, &Stadionname_Pool_Groesse},
    {&Kurzname_Pool, &Kurzname_Pool_Groesse},
};

// Slots after the blocks: the five pools, the nine league names, one empty.
constexpr int SLOT_POOLS = 26;

}  // namespace

bool Alloc_Weltdaten()
{
    Free_Weltdaten();
    int n = 0;
    const Block* bloecke = Bloecke(&n);
    for (int i = 0; i < n; i++) {
        void* p = Mem_Alloc(static_cast<uint32_t>(bloecke[i].groesse));
        if (!p) {
            // Gives back the blocks taken so far; the pointers not reached yet are still as the
            // first call left them.
            Free_Weltdaten();
            return false;
        }
        std::memset(p, 0, bloecke[i].groesse);
        *bloecke[i].zeiger = p;
        Weltdaten[i] = p;
    }
    // Zero would mean player 0 in every place, so the empty mark has to be written after the
    // blocks are cleared.
    for (int i = 0; i < KADER_TABELLE_GROESSE; i++) Kader_Tabelle[i] = KADER_LEER;
    for (int c = 0; c < VEREINE_ANZAHL; c++) Vereins_Identitaet[c] = static_cast<uint16_t>(c);
    return true;
}

void Free_Weltdaten()
{
    int n = 0;
    const Block* bloecke = Bloecke(&n);
    for (int i = 0; i < n; i++) {
        *bloecke[i].zeiger = Mem_Free(*bloecke[i].zeiger);
    }
    for (const Pool& p : POOLS) {
        *p.pool = static_cast<char*>(Mem_Free(*p.pool));
        *p.groesse = 0;
    }
    for (void*& slot : Weltdaten) slot = nullptr;
    for (const char*& name : Liganame) name = nullptr;
    // the world file's fixed tables go with its blocks: a world set up
    // afresh draws no referee's strictness, class or colours of the last one
    std::memset(Trikotfarbe, 0, sizeof Trikotfarbe);
    std::memset(Vereins_Klasse, 0, sizeof Vereins_Klasse);
    std::memset(Pokal_Byte, 0, sizeof Pokal_Byte);
    std::memset(Schiedsrichter_Tabelle, 0, sizeof Schiedsrichter_Tabelle);
}

// Replaces a pool: the old block goes first, so after a failure the size is 0 and Get_Pool_Name
// answers every offset with an empty string.
bool Alloc_Namenpool(char** pool, int32_t* groesse, int32_t neu)
{
    *pool = static_cast<char*>(Mem_Free(*pool));
    *groesse = 0;
    if (neu < 0) return false;
    // The extra byte stays NUL outside the reported size; a pool of size 0 still gets a block of
    // one byte.
    char* p = static_cast<char*>(Mem_Alloc(static_cast<uint32_t>(neu) + 1));
    if (!p) return false;
    std::memset(p, 0, static_cast<size_t>(neu) + 1);
    *pool = p;
    *groesse = neu;
    for (int i = 0; i < 5; i++)
        if (POOLS[i].pool == pool) Weltdaten[SLOT_POOLS + i] = p;
    return true;
}

const char* Get_Pool_Name(const char* pool, int32_t groesse, uint32_t offset)
{
    if (!pool || groesse <= 0 || offset >= static_cast<uint32_t>(groesse)) return "";
    return pool + offset;
}

// Both outputs are set on every path, so a loop over the range runs zero times for a club without
// squad places. Club 91 gets 2160 + 16 * 1 = 2176 and 16 places.
void Get_Kader_Bereich(int verein, int* erster, int* anzahl)
{
    if (verein >= 0 && verein < LIGA_VEREINE_DEUTSCH) {
        *erster = KADER_DEUTSCH * verein;
        *anzahl = KADER_DEUTSCH;
    } else if (verein >= LIGA_VEREINE_DEUTSCH && verein < LIGA_VEREINE) {
        *erster = ERSTER_AUSLAND_PLATZ + KADER_AUSLAND * (verein - LIGA_VEREINE_DEUTSCH);
        *anzahl = KADER_AUSLAND;
    } else if (verein == NATIONALTEAM_HEIM && Spielmodus != 1) {
        *erster = ERSTER_NATIONAL_PLATZ;
        *anzahl = KADER_DEUTSCH;
    } else {
        *erster = 0;
        *anzahl = 0;
    }
}

// Turns Get_Kader_Bereich round for league clubs: place 2176 gives 90 + 16 / 16 = 91. The national
// places have no way back and give -1 like the market places.
int Get_Verein_Von_Platz(int platz)
{
    if (platz < 0) return -1;
    if (platz < ERSTER_AUSLAND_PLATZ) return platz / KADER_DEUTSCH;
    if (platz < ERSTER_TRANSFER_PLATZ) return LIGA_VEREINE_DEUTSCH + (platz - ERSTER_AUSLAND_PLATZ) / KADER_AUSLAND;
    return -1;
}

int Get_Liga_Von_Verein(int verein)
{
    // Without this test the loop would run out and give national teams LIGA_KEINE.
    if (verein >= NATIONALTEAM_HEIM) return 0;
    int ende = 0;
    for (int l = 0; l < LIGEN; l++) {
        ende += Liga_Aufbau[l].teams;
        if (verein < ende) return l;
    }
    return LIGA_KEINE;
}

int Get_Liga_Bit_Von_Verein(int verein)
{
    int l = Get_Liga_Von_Verein(verein);
    if (verein >= NATIONALTEAM_HEIM) return 0;
    // LIGA_KEINE equals LIGEN and lies just past the end of Liga_Aufbau, so it must not be used as
    // an index.
    if (l == LIGA_KEINE) return LIGA_KEINE;
    return Liga_Aufbau[l].kalender_bit;
}

int Get_Spieler_Land(int spieler)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Spieler_Wort_C || !Spieler_Laenderspiele) return 0;
    // The nationality is split: 40 lies as 8 in word C and as bit 7 of the caps byte, which adds
    // 32.
    int land = static_cast<int>(Get_Feld(Spieler_Wort_C[spieler], C_LAND));
    if (Spieler_Laenderspiele[spieler] & L_LAND_BIT5) land += 32;
    return land;
}

// Values above 63 lose their higher bits; the cap count in the lower seven bits of the byte is
// kept.
void Set_Spieler_Land(int spieler, int land)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Spieler_Wort_C || !Spieler_Laenderspiele) return;
    Spieler_Wort_C[spieler] = Put_Feld(Spieler_Wort_C[spieler], C_LAND, static_cast<uint32_t>(land & 31));
    if (land & 32)
        Spieler_Laenderspiele[spieler] |= L_LAND_BIT5;
    else
        Spieler_Laenderspiele[spieler] &= static_cast<uint8_t>(~L_LAND_BIT5);
}

uint32_t Set_Bitfeld(uint32_t* wort, int op, int shift, uint32_t maske, int32_t wert)
{
    // In 64 bits neither sum can wrap before it is clamped. A five-bit field holding 30 with 5
    // added makes 35 and is stored as 31, so the neighbouring fields stay untouched.
    int64_t alt = (*wort >> shift) & maske;
    int64_t neu = op == 1 ? alt + wert : op == 2 ? alt - wert : wert;
    if (neu < 0) neu = 0;
    if (neu > static_cast<int64_t>(maske)) neu = maske;
    *wort = (*wort & ~(maske << shift)) | (static_cast<uint32_t>(neu) << shift);
    return static_cast<uint32_t>(neu);
}

int Add_Byte_Begrenzt(int8_t byte, int delta, int lo, int hi)
{
    int v = byte + delta;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}
