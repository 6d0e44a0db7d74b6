#include "business/spielerpool.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "business/assistent_transfer.h"
#include "business/leihe.h"
#include "business/vertraege.h"
#include "platform/dos/dos.h"
#include "setup/neues_spiel.h"
#include "world/dataload.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

constexpr int FREI_INLAND = ERSTER_FREI_AUSLAND_PLATZ - ERSTER_FREI_INLAND_PLATZ;
constexpr int FREI_AUSLAND = ERSTER_NATIONAL_PLATZ - ERSTER_FREI_AUSLAND_PLATZ;
constexpr int32_t BONUS_GELD = 3000000;
constexpr int BONUS_STAERKE = 105;
// A bonus file is a handful of letters; more is not read.
constexpr int BONUS_GROESSTE = 4096;
constexpr int BONUS_KOPF = 4;

int Spieler_Von_Platz(int platz)
{
    if (platz < 0 || platz >= KADER_TABELLE_GROESSE) return -1;
    const int s = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    return s < SPIELER_ANZAHL ? s : -1;
}

int Zaehle_Menschen() { return std::min<int>(Manager_Anzahl, MANAGER_MENSCHEN); }

}  // namespace

void Reset_Spieler_Werte(int spieler)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return;
    const uint32_t a = Spieler_Wort_A[spieler];
    Init_Spieler_Werte(spieler, 50);
    Spieler_Wort_A[spieler] = a;
}

void Make_Neuer_Spieler(int platz)
{
    const int s = Spieler_Von_Platz(platz);
    if (s < 0) return;
    const int angebot = Find_Vertragsangebot(s);
    if (angebot >= 0) Remove_Vertragsangebot(angebot, 0);
    for (int i = ERSTER_TRANSFER_PLATZ; i < ERSTER_FREI_INLAND_PLATZ; i++)
        if (i != platz && Spieler_Von_Platz(i) == s) Kader_Tabelle[i] = KADER_LEER;
    Remove_Leihspieler(s);
    const int verein = Get_Verein_Von_Platz(platz);
    const int frei = Get_Spieler_Land(s) == 0 ? Find_Kaderplatz_Frei(ERSTER_FREI_INLAND_PLATZ, FREI_INLAND)
                                              : Find_Kaderplatz_Frei(ERSTER_FREI_AUSLAND_PLATZ, FREI_AUSLAND);

    // he keeps skills, form and position and comes back young, free of
    // cards, assists, caps, season figures and injuries (the caps byte keeps
    // its nationality bit)
    Reset_Spieler_Werte(s);
    if (Spieler_Laenderspiele) Spieler_Laenderspiele[s] &= L_LAND_BIT5;
    Spieler_Wort_C[s] &= ~(0x1FFFu << 14);
    Spieler_Wort_B[s] = Put_Feld(Spieler_Wort_B[s] & (B_POSITION.maske << B_POSITION.shift), B_ALTER,
                                 uint32_t(Get_Zufall(1, 8)));
    Spieler_Wort_A[s] = Put_Feld(Spieler_Wort_A[s], A_STATUS, 0);

    // with both pools full a club takes him at once, from where he stands
    if (frei >= 0)
        Kader_Tabelle[frei] = uint16_t(s);
    else
        Handle_Assistent_Transfer(platz, nullptr, 0, -1);
    // he leaves his club's squad, which closes up behind him; the callers
    // rebuild the line-up once they are through the squad, so that a walk
    // over the places is not reordered under them
    if (verein >= 0) {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        if (Spieler_Von_Platz(platz) == s) Kader_Aufruecken(verein, platz - erster);
    } else if (Spieler_Von_Platz(platz) == s) {
        Kader_Tabelle[platz] = KADER_LEER;
    }
}

void Set_Spielerwerte_Liga(int verein, int modus)
{
    // only league clubs: the cup clubs and national teams keep their players
    if (verein < 0 || verein >= LIGA_VEREINE) return;
    int liga = Get_Liga_Von_Verein(verein);
    if (liga < 0 || liga >= LIGEN) liga = 4;
    const int lo = Liga_Aufbau[liga].staerke_min, hi = Liga_Aufbau[liga].staerke_max;
    int stufe = modus;
    switch (modus) {
    case 0: stufe = Get_Zufall(lo, hi); break;
    case 1: stufe = lo + 3; break;
    case 2: stufe = (lo + hi) / 2 + 1; break;
    case 3: stufe = hi - 3; break;
    default: break;
    }
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++) {
        const int s = Spieler_Von_Platz(erster + i);
        if (s < 0) continue;
        const uint32_t f1 = uint32_t(std::clamp(Get_Zufall(stufe - 6, stufe + 6), 0, 99));
        const uint32_t f2 = uint32_t(std::clamp(Get_Zufall(stufe - 6, stufe + 6), 0, 99));
        Spieler_Wort_A[s] = Put_Feld(Put_Feld(Spieler_Wort_A[s], A_FAEHIGKEIT_1, f1), A_FAEHIGKEIT_2, f2);
    }
}

void Load_Bonus_Datei()
{
    FILE* f = Dos_fopen(Get_Text(730), "rb");
    if (!f) return;
    // the file opens with four bytes of its own that carry no command
    for (int n = 0; n < BONUS_KOPF; n++) std::fgetc(f);
    for (int n = 0; n < BONUS_GROESSTE; n++) {
        const int c = std::fgetc(f);
        if (c == EOF) break;
        for (int m = 0; m < Zaehle_Menschen(); m++) {
            Manager_Satz& mg = Manager[m];
            switch (c) {
            case 'G':
                mg.Kontostand = int32_t(std::min<int64_t>(int64_t(mg.Kontostand) + BONUS_GELD, INT32_MAX));
                break;
            case 'S': Set_Spielerwerte_Liga(mg.Verein, BONUS_STAERKE); break;
            case 'T':
                if (mg.Verein < STADION_ANZAHL) Init_Stadion(Vereinsstadion[mg.Verein], 4, 1);
                break;
            default: break;
            }
        }
    }
    std::fclose(f);
}
