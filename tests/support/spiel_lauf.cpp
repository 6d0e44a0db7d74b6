#include "support/spiel_lauf.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/zuruecksetzen.h"
#include "scene3d/aufbau_3d.h"
#include "setup/neues_spiel.h"
#include "setup/startmenu.h"
#include "support/saison_welt.h"
#include "support/spiel_ordner.h"
#include "support/verzeichnis.h"
#include "ui/requester.h"
#include "world/dataload.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/saison_stand.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

namespace {

std::function<bool(int)> halt_aktuell;
void (*einstellungen)() = nullptr;
uint16_t einstellungen_saison = 0;

int Halt_Rufen(int tag)
{
    // the season's end puts some switches back (a league no manager plays in
    // shows its pages again): the run's settings are made once more
    if (einstellungen && Saison_Nummer != einstellungen_saison) {
        einstellungen_saison = Saison_Nummer;
        einstellungen();
    }
    return halt_aktuell && halt_aktuell(tag) ? 1 : 0;
}

// Every run starts from the whole reset, whatever the process ran before:
// play reads state of modules far from the season (the office's desktop
// layout decides where the club-image gauge writes), so a hand-picked list
// would let an earlier test change the season.
void Lauf_Zuruecksetzen()
{
    einstellungen = nullptr;
    Alles_Zuruecksetzen();
    Saison_Welt_Start();
}

}  // namespace

Spiel_Lauf::Spiel_Lauf(const Spiel_Vorgabe& v) : dir_(std::make_unique<Spiel_Ordner>(ELF_GAMEDIR))
{
    if (v.abgestanden) Abstehen_Lassen(dir_->pfad());
    Lauf_Zuruecksetzen();
    dir_->oeffnen();
    // nobody watches these games: the 3-D scenes are built but not rendered
    Szenen_3D_Gesperrt = 1;
    Reset_Zufall();
    Init_Zufall(v.saat);
    DataLoad();
    uint8_t vorgabe[STARTMENU_GROESSE] = {};
    vorgabe[SM_VEREINSMODUS] = uint8_t(v.modus & 1);
    vorgabe[SM_NATIONALMODUS] = uint8_t(v.modus >> 1 & 1);
    vorgabe[SM_MANAGER] = uint8_t(v.manager - 1);
    vorgabe[SM_SAISONS] = uint8_t(v.saisons - 1);
    vorgabe[SM_STUFE] = uint8_t(v.stufe);
    vorgabe[SM_SCHWIERIGKEIT] = uint8_t(v.schwierigkeit);
    for (int m = 0; m < 4; m++) vorgabe[SM_VEREINE + m] = uint8_t(v.vereine[m]);
    StartMenu_Vorgabe = v.schirm ? nullptr : vorgabe;
    if (v.vor_dem_start) v.vor_dem_start();
    Requester_Antworten(v.antworten);
    EXPECT_EQ(DataInit(), 0);
    StartMenu_Vorgabe = nullptr;
}

Spiel_Lauf::~Spiel_Lauf()
{
    halt_aktuell = nullptr;
    einstellungen = nullptr;
    Go_Halt = nullptr;
    Szenen_3D_Gesperrt = 0;
    Free_Weltdaten();
    // the club history outlives the world arrays; the folder's closing frees
    // every block still held, so it must not be left pointing at one
    Free_Vereins_Historie();
    Reset_Texte();
}

void Einstellungen_Halten(void (*einstellen)())
{
    einstellungen = einstellen;
    einstellungen_saison = Saison_Nummer;
}

bool Spiel_Lauf::Go_Bis(const std::function<bool(int)>& halt)
{
    bool angehalten = false;
    halt_aktuell = [&](int tag) { return angehalten = halt(tag); };
    Go_Halt = Halt_Rufen;
    Go(0);
    Go_Halt = nullptr;
    halt_aktuell = nullptr;
    return angehalten;
}

bool Weiter_Spielen(int tage)
{
    int gespielt = 0;
    bool angehalten = false;
    halt_aktuell = [&](int) { return angehalten = ++gespielt > tage; };
    Go_Halt = Halt_Rufen;
    Go(1);
    Go_Halt = nullptr;
    halt_aktuell = nullptr;
    return angehalten;
}

std::string Tabellen_Text()
{
    std::string s;
    char zeile[96];
    for (int l = 0; l < LIGEN; l++) {
        Calc_Tabelle(l, 0, Liga_Status.Runden_Saison[l], TABELLE_GESAMT, 1);
        const int teams = Liga_Aufbau[l].teams;
        for (int platz = 0; platz < teams; platz++) {
            const int slot = Get_Tabellen_Slot(teams, platz);
            if (slot < 0) continue;
            const Tabelle_Zaehler_Satz& t = Tabelle_Zaehler;
            const int spiele = Tabelle_Spiele(t.Spiele[slot]);
            std::snprintf(zeile, sizeof zeile, "%d %2d %3d %2d %2d %2d %2d %3d:%3d %3d\n", l, platz + 1,
                          Liga_Status.Erster_Verein[l] + slot, spiele, t.Siege[slot],
                          spiele - t.Siege[slot] - t.Niederlagen[slot], t.Niederlagen[slot], t.Tore[slot],
                          t.Gegentore[slot], t.Punkte[slot]);
            s += zeile;
        }
    }
    return s;
}

std::string Ergebnisse_Text()
{
    std::string s;
    char hex[8];
    for (const auto& liga : Liga_Ergebnisse)
        for (const auto& runde : liga) {
            for (uint8_t b : runde) {
                std::snprintf(hex, sizeof hex, "%02X", b);
                s += hex;
            }
            s += '\n';
        }
    for (uint16_t w : Wettbewerb_Ergebnisse) {
        std::snprintf(hex, sizeof hex, "%04X ", w);
        s += hex;
    }
    return s + '\n';
}
