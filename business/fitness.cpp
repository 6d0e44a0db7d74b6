#include "business/fitness.h"

#include "world/manager.h"
#include "world/team.h"
#include "world/weltdaten.h"

#include <utility>

namespace {

bool Ist_Leer(int platz) { return (Kader_Tabelle[platz] & KADER_SPIELER_MASKE) == KADER_LEER; }

bool Ist_Fit(int platz)
{
    return !Ist_Leer(platz) && Get_Feld(Spieler_Wort_B[Kader_Tabelle[platz] & KADER_SPIELER_MASKE], B_AUSFALL) == 0;
}

}  // namespace

int Find_Letzter_Fitter(int erster, int anzahl)
{
    for (int i = anzahl - 1; i >= 0; i--)
        if (Ist_Fit(erster + i)) return i;
    return -1;
}

void Sort_Kader_Verletzte(int manager, int erster, int anzahl)
{
    for (int i = 0; i < 17 && i < anzahl; i++) {
        if (Ist_Leer(erster + i) || Ist_Fit(erster + i)) continue;
        const int j = Find_Letzter_Fitter(erster, anzahl);
        if (j <= i) break;
        Swap_Kaderplaetze(manager, i, j, erster + i, erster + j);
        if (manager >= 0) {
            Kaderplatz& a = Kaderplatz_Tabelle[manager][i];
            Kaderplatz& b = Kaderplatz_Tabelle[manager][j];
            std::swap(a.Position_X, b.Position_X);
            std::swap(a.Position_Y, b.Position_Y);
        }
    }
    for (int i = 0; i < anzahl; i++) {
        uint16_t& e = Kader_Tabelle[erster + i];
        e &= KADER_SPIELER_MASKE;
        if (!Ist_Fit(erster + i)) continue;
        if (i < 11) {
            e |= KADER_ELF;
            if (manager >= 0) {
                Kaderplatz& k = Kaderplatz_Tabelle[manager][i];
                if (k.Position_X < 0 || k.Position_X > 350 || k.Position_Y < 0 || k.Position_Y > 177) {
                    k.Position_X = 0;
                    k.Position_Y = 0;
                }
            }
        } else if (i < 17) {
            e |= KADER_BANK;
        }
    }
}
