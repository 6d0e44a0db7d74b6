#pragma once
// Loading and storing the options: the settings pages edit the four lists
// of system/einstellungen.h in place of the option grid.
//
// The pages never write the grid themselves (except the display switches of
// the "Anzeige" page): `Load_Einstellungen` copies the mapped cells into the
// lists, `Store_Einstellungen` writes them back and logs every change.


// The grid's cells into the lists (after the availability pass).
void Load_Einstellungen();
// The lists back into the grid after the consistency rules, then the
// availability pass.
void Store_Einstellungen();
// The trace line of one changed cell ("S: x:%2d y:%2d A:%d N:%d").
void Log_Einstellung(int zeile, int spalte, int alt, int neu);

// Items of the lists that other code names.
enum : int {
    FUNKTION_WAPPEN_ANIMIERT = 10,
    FUNKTION_NUR_MANAGERSPIELE = 22,
    WERT_ZEIT_FUER_AKTION = 2,
    WERT_AUSWECHSLUNGEN = 3,
};
