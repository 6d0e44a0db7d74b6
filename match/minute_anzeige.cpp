#include "match/spiel_anzeige.h"

#include "match/konferenz.h"
#include "match/schuetze.h"
#include "match/spiel_laeuft.h"
#include "match/spieltag.h"
#include "system/einstellungen.h"
#include "world/lookup.h"
#include "world/texte.h"
#include "world/weltdaten.h"

#include <string>

namespace {

// A player's name by his number (empty for none).
std::string Spieler_Name(int spieler)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Spielername_Offset || !Spielername_Pool) return {};
    return Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
}

// The shot's distance as the ticker gives it; indoors the pitch is half as long.
std::string Distanz_Text(int distanz) { return Mit_Zahl(Get_Text(1020), Hallen_Spiel ? distanz / 2 : distanz); }

// The boards of the pairing are drawn again.
void Tafel_Neu(int p) { Show_Konferenz_Statistik(2 | 4, Aktuelle_Spielrunde_Index, p); }

}  // namespace

// the minute line shows without boards too, unless that is switched off
void Spiel_Anzeige::Neue_Minute(int minute, bool szenen)
{
    const bool tafeln = Konferenz_Liste.Anzahl > 0;
    if (!Spiel_Einstellungen.Minute_Ohne_Tafeln_Aus || tafeln) Show_Spielminute(minute);
    if (szenen && tafeln) Warte_Option(0);
}

void Spiel_Anzeige::Abgepfiffen(int k, int p) { Show_Konferenz_Statistik(14, k, p); }

// the manager has been to the line-up screen: the minute line comes back
void Spiel_Anzeige::Vorfall(const Chance_Bericht& b) { Minute(b.minute); }

// the marker's waits are all it does, and only while the display is open
void Spiel_Anzeige::Ballmarke(const Chance_Bericht& b)
{
    if (Offen()) Animate_Ball_Anzeige(0, 0, b.ziel);
}

void Spiel_Anzeige::Chance_Kommt(const Chance_Bericht& b)
{
    if (!b.gezeigt || !b.bild) return;
    Tafel_Neu(b.p);
    if (!b.leise) Show_Spielminute(b.minute);
}

void Spiel_Anzeige::Szene_Ohne_Schuss(const Chance_Bericht& b)
{
    if (!Optionen_Schalter[OPTION_3D_SZENEN_AUS]) Show_Torszene_3D(b.vereine[0], b.vereine[1], b.minute, 0, 1);
}

void Spiel_Anzeige::Szene_Gespielt(const Chance_Bericht& b)
{
    if (Offen()) Tafel_Neu(b.p);
    Show_Spielminute(b.minute);
}

// a quietly shown pairing shows its minute with every shot it keeps
void Spiel_Anzeige::Schuss_Entschieden(const Chance_Bericht& b)
{
    if (b.gezeigt && b.leise && b.bild) Show_Spielminute(b.minute);
}

void Spiel_Anzeige::Szene_Aufgenommen(const Chance_Bericht& b)
{
    if (b.live && !Optionen_Schalter[OPTION_3D_SZENEN_AUS] && b.vereine[0] < LIGA_VEREINE &&
        b.vereine[1] < LIGA_VEREINE)
        Show_Torszene_3D(b.vereine[0], b.vereine[1], b.minute, 0, b.tor && b.w == 0 ? 0 : 1);
}

void Spiel_Anzeige::Standard_Aufgenommen(const Chance_Bericht& b)
{
    if (b.live && !Optionen_Schalter[OPTION_3D_STANDARDS_AUS])
        Show_Torszene_3D(b.vereine[0], b.vereine[1], b.minute, b.w, b.tor ? 0 : 1);
}

// The shot in the ticker: a set piece's caption (a free kick with its
// distance), then the shooter, in open play with the distance.
void Spiel_Anzeige::Schuss_Zeigen(const Chance_Bericht& b)
{
    if (!b.gezeigt || !b.bild) return;
    std::string kopf;
    if (b.w != 0) {
        kopf = Get_Text(Hallen_Spiel && b.w == 2 ? 1019 : 340 + b.w);
        if (b.w == 1) kopf += "  " + Distanz_Text(b.distanz);
    }
    Spielstand(b.r, b.p, b.e);
    Ticker(kopf);
    Ticker("");
    std::string name = Spieler_Name(b.schuetze);
    if (b.w == 0) {
        name += ", " + Distanz_Text(b.distanz);
        if (b.extra) name += Get_Text(1021);
    }
    Ticker(name);
    if (!b.weniger) Warte_Option(12);
}

// "TOR!" or "kein Tor", a quietly shown pairing's score, the shooter and the
// passer; after a league goal with their season counts.
void Spiel_Anzeige::Ausgang_Zeigen(const Chance_Bericht& b)
{
    if (!b.gezeigt || !b.bild) return;
    Spielstand(b.r, b.p, 3);
    const bool liga_tor = b.tor && (b.r->Art == 0 || b.r->Art == 10);
    std::string name = Spieler_Name(b.schuetze);
    if (liga_tor && b.schuetze != KEIN_SPIELER) {
        name += ' ';
        Get_Zahl_Klammer(name, int32_t(Get_Feld(Spieler_Wort_B[b.schuetze], B_TORE)), 0);
    }
    if ((b.w == 0 || b.w == 3) && b.passgeber != KEIN_SPIELER) {
        name += "  (" + Spieler_Name(b.passgeber);
        if (liga_tor) {
            name += ' ';
            Get_Zahl_Klammer(name, int32_t(Get_Feld(Spieler_Wort_C[b.passgeber], C_VORLAGEN)), 0);
        }
        name += ')';
    }
    Ticker("");
    Ticker(b.tor ? Get_Text(1022) : "kein Tor");
    Ticker("");
    Ticker(b.leise ? std::to_string(b.stand[0]) + ":" + std::to_string(b.stand[1]) : std::string());
    Ticker(name);
    Warte_Option(b.tor ? 1 : 2);
    Tafel_Neu(b.p);
    Refresh_Konferenz_Torliste();
}
