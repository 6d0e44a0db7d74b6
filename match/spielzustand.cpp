/*
 * Defines the shared match state and two ways back to its start values, one for nearly the whole
 * record and one for the pairing's fields.
 */
#include "match/spielzustand.h"

Spielzustand_Record Spielzustand;
uint8_t Szene_Beendet = 1;
uint8_t Auswahl_Variablen[AUSWAHL_VARIABLEN];
uint16_t Szenen_Spieler[SZENEN_SPIELER];

void Spielzustand_Reset()
{
    // Read first, because the assignment below overwrites the whole record.
    const uint8_t liga = Spielzustand.Liga;
    Spielzustand = Spielzustand_Record{};
    Spielzustand.Liga = liga;
}

void Spielzustand_Ohne_Paarung()
{
    // The start values come from the struct's initializers, so Schuetze returns to 0xFFF, not 0;
    // fields not copied here, such as Konferenz_Anzahl, keep their values.
    const Spielzustand_Record frei;
    Spielzustand_Record& z = Spielzustand;
    z.Szenen_Ende = frei.Szenen_Ende;
    z.Extra_Schuss = frei.Extra_Schuss;
    z.Standard = frei.Standard;
    z.Schuss_Distanz = frei.Schuss_Distanz;
    z.Wetter = frei.Wetter;
    z.Vorfall = frei.Vorfall;
    z.Schiri = frei.Schiri;
    z.Minute = frei.Minute;
    z.Angriff = frei.Angriff;
    z.Paarung = frei.Paarung;
    z.Temperatur = frei.Temperatur;
    z.Schuetze = frei.Schuetze;
    z.Passgeber = frei.Passgeber;
    z.Torwart = frei.Torwart;
    z.Schuetze_Platz = frei.Schuetze_Platz;
    z.Passgeber_Platz = frei.Passgeber_Platz;
    z.Statistik_Manager = frei.Statistik_Manager;
    z.Qualitaet = frei.Qualitaet;
}
