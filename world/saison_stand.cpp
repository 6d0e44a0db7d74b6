/*
 * Defines the season state that the day loop moves on, resets it for a new start and derives the
 * day the calendar is dated from.
 */
#include "world/saison_stand.h"

#include <cstring>

uint32_t Tag_Absolut;
uint8_t Zug_Index;
uint8_t Einrichtung_Laeuft;
uint8_t Aufstellung_Sperre;
uint16_t Titel_Historie[TITEL_ZEILEN][TITEL_SAISONS];
uint16_t Saison_Nummer;
uint16_t Kalender_Cursor;
uint16_t Saison_Basistag;
uint8_t Saisonende_Flag;
uint8_t Saisonwechsel_Laeuft;
// One run is due at the start, so the first day counts as an event day.
uint8_t Tag_Wiederholungen = 1;
uint8_t Autosave_Monat;
int32_t Autosave_Zaehler;
uint8_t Lizenz_Auflage_Neu[4];

void Saison_Stand_Reset()
{
    Tag_Absolut = 0;
    Zug_Index = 0;
    Einrichtung_Laeuft = 0;
    Aufstellung_Sperre = 0;
    Saison_Nummer = 0;
    Kalender_Cursor = 0;
    Saison_Basistag = 0;
    Saisonende_Flag = 0;
    Saisonwechsel_Laeuft = 0;
    Tag_Wiederholungen = 1;
    Autosave_Monat = 0;
    Autosave_Zaehler = 0;
    std::memset(Lizenz_Auflage_Neu, 0, sizeof Lizenz_Auflage_Neu);
    // Bytes of 0xFF make each word 0xFFFF, no title.
    std::memset(Titel_Historie, 0xFF, sizeof Titel_Historie);
}

// Rounds up to a multiple of 7: day 365 gives 371, while 364 stays.
uint32_t Kalender_Basistag()
{
    if (!Saisonwechsel_Laeuft) return Saison_Basistag;
    // absolute day 0 was a Saturday
    return (Tag_Absolut + 6) / 7 * 7;
}
