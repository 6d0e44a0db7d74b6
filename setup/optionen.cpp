#include "setup/optionen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "presentation/spieltag_optionen.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "world/manager.h"

namespace {

// The grid as a new program run starts with it. DataLoad then fixes row 19,
// columns 4-6 at 2.
constexpr uint8_t MATRIX_START[OPTIONEN_ZEILEN][OPTIONEN_SPALTEN] = {
    {0, 1, 0, 0, 0, 0, 0, 0, 0},       {1, 1, 1, 1, 1, 0, 0, 2, 30},      {1, 1, 1, 1, 1, 0, 0, 2, 20},
    {1, 1, 1, 1, 1, 1, 0, 1, 16},      {1, 1, 1, 1, 0, 1, 1, 1, 26},      {0, 1, 0, 1, 1, 0, 0, 0, 2},
    {1, 1, 1, 1, 1, 0, 0, 0, 20},      {1, 1, 1, 1, 1, 1, 0, 0, 2},       {1, 1, 1, 1, 1, 0, 0, 3, 5},
    {1, 1, 1, 1, 2, 2, 0, 3, 44},      {1, 1, 1, 1, 0, 2, 0, 3, 0},       {1, 1, 1, 1, 1, 2, 0, 200, 50},
    {1, 1, 1, 1, 0, 2, 0, 200, 20},    {2, 1, 1, 1, 0, 2, 0, 200, 100},   {2, 1, 1, 1, 2, 2, 1, 200, 100},
    {2, 1, 1, 1, 0, 2, 1, 200, 50},    {0, 1, 1, 1, 0, 2, 0, 200, 200},   {1, 1, 1, 1, 0, 2, 2, 200, 200},
    {1, 1, 1, 1, 0, 2, 0, 200, 200},   {1, 1, 1, 1, 1, 0, 0, 200, 200},
};

// The mapping tables: grid row and column per item; row 19 is no cell.
constexpr uint8_t FUNKTIONEN_ZEILEN[] = {2, 10, 11, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 8,
                                         9, 7,  8,  15, 16, 17, 18, 5,  19, 19, 19, 19, 19, 19};
constexpr uint8_t FUNKTIONEN_SPALTEN[] = {5, 6, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 6,
                                          6, 5, 5, 4, 4, 4, 4, 5, 8, 8, 8, 8, 8, 8};
constexpr uint8_t WERTE_ZEILEN[] = {10, 0, 7, 8, 9, 0, 1, 2, 3, 4, 7, 12, 14};
constexpr uint8_t WERTE_SPALTEN[] = {7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr uint8_t SPIELMODI_ZEILEN[] = {4, 5, 10, 11, 12, 13, 19, 19, 19, 19, 19, 19};
constexpr uint8_t SPIELMODI_SPALTEN[] = {4, 4, 4, 4, 4, 4, 8, 8, 8, 8, 8, 8};
constexpr uint8_t SPORTSCHAU_ZEILEN[] = {1, 2, 3, 4, 5, 6, 7, 19, 19, 19, 19, 19};
constexpr uint8_t SPORTSCHAU_SPALTEN[] = {6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8};
static_assert(sizeof FUNKTIONEN_ZEILEN == 29 && sizeof FUNKTIONEN_SPALTEN == 29);
static_assert(sizeof WERTE_ZEILEN == WERTE_ANZAHL && sizeof SPIELMODI_ZEILEN == SPIELMODI_ANZAHL &&
              sizeof SPORTSCHAU_ZEILEN == SPORTSCHAU_ANZAHL);

// The unmapped "Funktionen" bytes at program load: tables neither fade in
// nor animate (so the quick tables are the chosen mode), no printing, no
// newspaper.
void Schalter_Startwerte()
{
    std::fill(Optionen_Schalter, Optionen_Schalter + OPTIONEN_ANZAHL, 0);
    for (int i : {int(OPTION_TABELLEN_EINBLENDEN), int(OPTION_TABELLEN_ANIMIEREN), 13, 26}) Optionen_Schalter[i] = 1;
}

constexpr int SPIELMODUS_NUR_NATIONAL = 2;
constexpr int FUNKTION_KEINE_SCHATTEN = OPTION_KEINE_BUTTON_SCHATTEN;
constexpr int LOG_FARBE = 42;

}  // namespace

uint8_t Optionen_Matrix[OPTIONEN_ZEILEN][OPTIONEN_SPALTEN];
uint16_t Winterpause_Tage[2] = {150, 200};
uint8_t Taktik_Details;
Spiel_Einstellungen_Satz Spiel_Einstellungen;
uint8_t Optionen_Schalter[OPTIONEN_ANZAHL];
uint8_t Sound_Einstellungen[SOUND_EINSTELLUNGEN_BYTES];
Einstellungen_Bloecke_Satz Einstellungen_Bloecke;

Schatten_Liste Get_Schatten_Liste(int liste)
{
    Einstellungen_Bloecke_Satz& e = Einstellungen_Bloecke;
    switch (liste) {
    case LISTE_FUNKTIONEN: return {Optionen_Schalter, int(sizeof FUNKTIONEN_ZEILEN), FUNKTIONEN_ZEILEN, FUNKTIONEN_SPALTEN};
    case LISTE_WERTE: return {e.werte, WERTE_ANZAHL, WERTE_ZEILEN, WERTE_SPALTEN};
    case LISTE_SPIELMODI: return {e.spielmodi, SPIELMODI_ANZAHL, SPIELMODI_ZEILEN, SPIELMODI_SPALTEN};
    case LISTE_SPORTSCHAU: return {e.highlights, SPORTSCHAU_ANZAHL, SPORTSCHAU_ZEILEN, SPORTSCHAU_SPALTEN};
    default: return {nullptr, 0, nullptr, nullptr};
    }
}

void Log_Einstellung(int zeile, int spalte, int alt, int neu)
{
    if (alt == neu) return;
    char text[48];
    std::snprintf(text, sizeof text, "S: x:%2d y:%2d A:%d N:%d", spalte, zeile, alt, neu);
    Debug_Zeile(text, 1, Farb_Tabelle[LOG_FARBE]);
}

namespace {

void Schatten_Laden()
{
    for (int l = 0; l < LISTEN; l++) {
        const Schatten_Liste s = Get_Schatten_Liste(l);
        for (int i = 0; i < s.anzahl; i++)
            if (s.zeilen[i] != ZEILE_UNGEBUNDEN) s.bytes[i] = Optionen_Matrix[s.zeilen[i]][s.spalten[i]];
    }
}

}  // namespace

void Load_Einstellungen()
{
    Set_Optionen_Raster(nullptr, 0);
    Schatten_Laden();
}

void Store_Einstellungen()
{
    // button shadows are the multi-manager game's way to tell the desks apart
    if (Manager_Anzahl < 2) Optionen_Schalter[FUNKTION_KEINE_SCHATTEN] = 0;
    // the national coach alone has no club games to skip
    if (Spielmodus == SPIELMODUS_NUR_NATIONAL) Optionen_Schalter[FUNKTION_NUR_MANAGERSPIELE] = 0;
    // An unmapped item is its own option: writing it would put every one of
    // them into the same cell (19, 8).
    for (int l = 0; l < LISTEN; l++) {
        const Schatten_Liste s = Get_Schatten_Liste(l);
        for (int i = 0; i < s.anzahl; i++) {
            if (s.zeilen[i] == ZEILE_UNGEBUNDEN) continue;
            uint8_t& zelle = Optionen_Matrix[s.zeilen[i]][s.spalten[i]];
            Log_Einstellung(s.zeilen[i], s.spalten[i], zelle, s.bytes[i]);
            zelle = s.bytes[i];
        }
    }
    Set_Optionen_Raster(nullptr, 0);
}

void Optionen_Reset()
{
    std::memcpy(Optionen_Matrix, MATRIX_START, sizeof Optionen_Matrix);
    Winterpause_Tage[0] = 150;
    Winterpause_Tage[1] = 200;
    Taktik_Details = 0;
    Spiel_Einstellungen = Spiel_Einstellungen_Satz{};
    Schalter_Startwerte();
    std::fill(Sound_Einstellungen, Sound_Einstellungen + SOUND_EINSTELLUNGEN_BYTES, 0);
    Einstellungen_Bloecke = Einstellungen_Bloecke_Satz{};
    // the lists start as the grid holds them, so that a store before the
    // first page changes nothing
    Schatten_Laden();
}

namespace {
// the tables hold their start values from program load on
const int bereit = (Optionen_Reset(), 0);
}  // namespace
