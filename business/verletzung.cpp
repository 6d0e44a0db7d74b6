#include "business/verletzung.h"

#include "world/weltdaten.h"

int Calc_Verletzung(int platz, int art, int, int)
{
    if (art < 0) art = 0;
    if (art > 30) art = 30;
    if (platz < 0 || platz >= KADER_TABELLE_GROESSE || !Kader_Tabelle) return art;
    const int spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    if (spieler >= SPIELER_ANZAHL) return art;
    const int wochen = art < 6 ? 0 : 1 + (art - 6) * 20 / 24;
    Spieler_Wort_A[spieler] = Put_Feld(Spieler_Wort_A[spieler], A_STATUS, uint32_t(art + 1));
    Spieler_Wort_B[spieler] = Put_Feld(Spieler_Wort_B[spieler], B_AUSFALL, uint32_t(wochen));
    return art;
}
