#include "world/saisonende.h"

#include "match/ergebnis.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <cstring>

void Show_Teilnehmer(int, int, const uint16_t*, int) {}

void Handle_Saisonende() {}

void Init_Saison()
{
    Remove_Wettbewerb_Heute(WB_AUFSTIEG);
    // from the second season on every player of the league squads grows one
    // year older; the season's games, goals, cards and assists start from nothing
    for (int platz = 0; Saison_Nummer > 0 && platz < ERSTER_TRANSFER_PLATZ; platz++) {
        const uint16_t e = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
        if (e == KADER_LEER || e >= SPIELER_ANZAHL) continue;
        uint32_t& b = Spieler_Wort_B[e];
        const uint32_t alter = Get_Feld(b, B_ALTER);
        b &= 0x001FE003u;  // position and bits 13-20 stay
        b = Put_Feld(b, B_ALTER, alter < B_ALTER.maske ? alter + 1 : alter);
        uint32_t& c = Spieler_Wort_C[e];
        c = Put_Feld(Put_Feld(Put_Feld(c, C_GELB, 0), C_VORLAGEN, 0), C_ROT, 0);
    }
    std::memset(Liga_Status.Runden_Gespielt, 0, sizeof Liga_Status.Runden_Gespielt);
    std::memset(Platz_Historie, 0, LIGA_VEREINE * PLATZ_HISTORIE_WORTE * sizeof Platz_Historie[0]);
    Liga_Ergebnisse_Reset();
}

void Shift_Historie()
{
    if (Saison_Nummer > TITEL_SAISONS - 1) {
        for (auto& zeile : Titel_Historie) {
            std::memmove(zeile, zeile + 1, (TITEL_SAISONS - 1) * sizeof zeile[0]);
            zeile[TITEL_SAISONS - 1] = 0xFFFF;
        }
    }
    if (Saison_Nummer > 48) {
        for (Manager_Satz& m : Manager) {
            std::memmove(m.Saisonbilanz[0], m.Saisonbilanz[1], 48 * sizeof m.Saisonbilanz[0]);
            m.Saisons_Entfallen++;
        }
    }
}

void Add_Aufstiegsrunde()
{
    Wettbewerb_Runde* s = Find_Runde(WB_AUFSTIEG, 0);
    if (!s || !s->Vereine) return;
    int n = 0;
    for (int liga = 2; liga <= 3; liga++) {
        const int erster = Liga_Status.Erster_Verein[liga];
        for (int v = erster; v < erster + Liga_Aufbau[liga].teams && n < s->Vereine_Anzahl; v++) {
            const int platz = Get_Tabellenplatz(v);
            if (platz == 1 || platz == 2) s->Vereine[n++] = uint16_t(v);
        }
    }
    s->Teams = uint8_t(n);
    Reset_Runden_Ergebnisse(s);
    Add_Wettbewerb_Heute(WB_AUFSTIEG);
}
