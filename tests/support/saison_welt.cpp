/*
 * Plays a season's competitions from scripted scores, on the world model's global state. A day's
 * calendar entry becomes a mask of competitions; each one has the current round of its groups
 * filled with result words and is then closed by Handle_Runden_Ende, which the next call builds
 * on. The days therefore have to be played in ascending order after the start state has been set
 * up.
 */
#include "support/saison_welt.h"

#include "setup/neues_spiel.h"
#include "ui/requester.h"
#include "world/hallenturnier.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/saison_stand.h"
#include "world/spielplan.h"
#include "world/tabelle.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"

#include <algorithm>

void Saison_Welt_Start()
{
    Manager_Reset();
    Saison_Reset();
    Saison_Stand_Reset();
    Wettbewerb_Reset();
    Kalender_Reset();
    Nachholspiele_Reset();
    Liga_Ergebnisse_Reset();
    Hallenturnier_Reset();
    Tabelle_Reset();
    Reset_Zufall();
    Requester_Reset();
    Init_Ligen();
    Manager_Anzahl = 0;
    Spielmodus = SPIELMODUS_VEREIN;
}

Skript_Ergebnis Skript_Staerkere_Gewinnen(const Wettbewerb_Runde& runde, uint16_t heim, uint16_t gast)
{
    const bool heim_staerker = heim < gast;
    if ((runde.Flags & RUNDE_KO) && (runde.Flags & RUNDE_ZWEI_SPIELE)) return heim_staerker ? Skript_Ergebnis{0, 0, 0} : Skript_Ergebnis{1, 1, 0};
    return heim_staerker ? Skript_Ergebnis{2, 1, 0} : Skript_Ergebnis{1, 2, 0};
}

namespace {

uint16_t Wort(const Ergebnis_Skript& skript, const Wettbewerb_Runde& r, uint16_t heim, uint16_t gast)
{
    const Skript_Ergebnis e = skript(r, heim, gast);
    return Make_Ergebnis_Wort(e.heim, e.gast, e.marke);
}

}  // namespace

void Spiele_Wettbewerb(int id, const Ergebnis_Skript& skript)
{
    Wettbewerb_Runde* s = Get_Aktuelle_Runde(id);
    if (!s) return;
    // The groups are chained by index into Wettbewerb_Runden, and index 0 ends the chain. A group
    // without teams is passed over, but the chain goes on behind it.
    for (Wettbewerb_Runde* g = s; g;) {
        if (g->Teams > 0) {
            if (g->Flags & RUNDE_KO) {
                const int d = Get_Runden_Gespielt(g);
                const int start = Get_Runde_Start(g, d);
                // Each round played halves the field: 16 teams with d = 1 leave 8, so 4 matches.
                // Two neighbouring clubs share one result, hence start / 2.
                for (int p = 0; p < (g->Teams >> d) / 2; p++)
                    g->Ergebnis[0][start / 2 + p] = Wort(skript, *g, g->Vereine[start + 2 * p], g->Vereine[start + 2 * p + 1]);
            } else {
                const int halb = (g->Flags & RUNDE_ZWEI_SPIELE) ? g->Runden / 2 : g->Runden;
                // Room for ten pairs, so a group may have at most 20 teams. The entries are places
                // in Vereine, not club numbers.
                uint16_t paare[20];
                Get_Paarungen(paare, g->Gespielt + 1, halb, g->Spielplan, 0);
                // Results lie round after round: with 18 teams and 2 rounds played, this round
                // fills places 18 to 26.
                for (int p = 0; p < g->Teams / 2; p++)
                    g->Ergebnis[0][g->Teams * g->Gespielt / 2 + p] =
                        Wort(skript, *g, g->Vereine[paare[2 * p]], g->Vereine[paare[2 * p + 1]]);
            }
        }
        g = g->Naechste_Gruppe ? &Wettbewerb_Runden[g->Naechste_Gruppe] : nullptr;
    }
    Handle_Runden_Ende(id);
}

void Spiele_Tag(int tag, const Ergebnis_Skript& skript)
{
    Kalender_Cursor = uint16_t(tag);
    const uint32_t maske = Get_Wettbewerbe_Heute(Kalender[tag]);
    // Bits 5 to 21 stand for the competition ids 0 to 16.
    for (int bit = 5; bit <= 21; bit++) {
        if (!(maske & (1u << bit))) continue;
        const int id = bit - 5;
        int laeufe = 1;
        if (id == WB_HALLE) laeufe = (tag > 0 && Kalender[tag - 1] == KALENDER_HALLE) ? 2 : 3;
        for (int i = 0; i < laeufe; i++) Spiele_Wettbewerb(id, skript);
    }
}

void Spiele_Tage_Ohne_Ligen(int von, int bis, const Ergebnis_Skript& skript)
{
    // Both preparations depend on their exact day: a range that begins after day 150 or 317 goes
    // without that one.
    for (int tag = von; tag < bis; tag++) {
        if (tag == 150) {
            Hallenturnier_Nr = 0;
            Masters_Anzahl = 0;
            Make_Hallen_Auslosung();
            Add_Wettbewerb_Heute(WB_HALLE);
        }
        if (tag == 317) {
            Wettbewerb_Runde* a = Find_Runde(WB_AUFSTIEG, 0);
            const uint16_t clubs[4] = {56, 37, 55, 38};
            std::copy(clubs, clubs + 4, a->Vereine);
            Reset_Runden_Ergebnisse(a);
            Add_Wettbewerb_Heute(WB_AUFSTIEG);
        }
        Spiele_Tag(tag, skript);
    }
}
