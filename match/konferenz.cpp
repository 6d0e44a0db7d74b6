#include "match/konferenz.h"

#include "business/praemien.h"
#include "business/spielstaerke.h"
#include "gfx/maus.h"
#include "match/ergebnis.h"
#include "match/spieltag.h"
#include "match/spiel_laeuft.h"
#include "match/spielzustand.h"
#include "match/spiel_anzeige.h"
#include "platform/host/host.h"
#include "presentation/sporttv.h"
#include "presentation/statistik_tafel.h"
#include "presentation/tafel.h"
#include "screens/office/ergebnisse.h"
#include "screens/office/schnellsprung.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/protokoll.h"
#include "world/lookup.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

Konferenz_Liste_Satz Konferenz_Liste;
Tabelle_Optionen_Satz Tabelle_Optionen;
uint16_t Konferenz_Vereine[KONFERENZ_MAX];
uint8_t Konferenz_Ticker_Tafel;
uint8_t Konferenz_Ticker_Minute;
uint8_t Konferenz_Neu;
uint32_t Vorentschieden[SPIELRUNDEN_MAX];
uint8_t Interviewt[MANAGER_MENSCHEN];
uint8_t Spieltag_Warten;
uint8_t Aktuelle_Spielrunde_Index;
uint8_t Verzweiger_Minute;
uint8_t Spiele_Laufen;
bool Anzeige_Heute_Offen = false;

namespace {

// An unattended run has opened the match-day options (once a game, as its
// office looks into its menus on the first turn only; a program runs one
// unattended game).
bool optionen_gezeigt = false;
// The three buttons over the boards (league pages, other results, options).
constexpr int KONFERENZ_KNOPF_BR = 21, KONFERENZ_KNOPF_OBEN = 50, KONFERENZ_KNOPF_UNTEN = 64;
constexpr int KONFERENZ_KNOPF_Y = (KONFERENZ_KNOPF_OBEN + KONFERENZ_KNOPF_UNTEN) / 2;
// The minute of the first half in which an unattended run opens the options.
constexpr int AUTO_OPTIONEN_MINUTE = 10;

// Keys made before this (host microseconds) are none of the display's. A
// page the display opened (its buttons, "g", "t", "s", the interruption's
// pages) reads the keys typed while it stands with its own polls: a "t"
// typed again there belongs to that page, and taken by the display's next
// minute it opened the page anew at once when "Weiter" closed it.
uint64_t tasten_ab = 0;
// When 3-D scenes held the screen since that cut-off (host microseconds,
// from the panel's first picture to the display's return): a key typed
// then was the scene's. A key typed on the display before a scene came up
// is the display's, which reads one key a minute, and long after the scene.
// The newest are kept; with all taken, the two oldest become one.
struct Szenen_Zeit {
    uint64_t von = 0, bis = 0;
};
constexpr int SZENEN_ZEITEN = 8;
Szenen_Zeit szenen_zeiten[SZENEN_ZEITEN];
int szenen_anzahl = 0;
// The display's key typed before a scene came up and not yet taken, or -1.
// Every poll reads a key into the one key buffer, the scene's polls too: a
// key typed on the scene would take its place there, so it waits aside for
// the display's first minute after the scene.
int vor_szene_taste = -1;

// The key last read was typed on the display since it last stood again.
bool Taste_Der_Anzeige()
{
    const uint64_t t = Taste_Zeit();
    if (t < tasten_ab) return false;
    for (int i = 0; i < szenen_anzahl; i++)
        if (t >= szenen_zeiten[i].von && t < szenen_zeiten[i].bis) return false;
    return true;
}

bool Konferenz_Ist_Mensch(int verein)
{
    return Vereins_Flags && verein >= 0 && verein < VEREINE_ANZAHL && (Vereins_Flags[verein] & F_MENSCH);
}

bool Paarung_Mensch(const Spielrunde* r, int p) { return Konferenz_Ist_Mensch(r->Paare[2 * p]) || Konferenz_Ist_Mensch(r->Paare[2 * p + 1]); }


// The board the pairing shows on, or -1.
int Find_Tafel(int runde, int p)
{
    for (int b = 0; b < Konferenz_Liste.Anzahl && b < KONFERENZ_MAX; b++)
        if (Konferenz_Liste.Runde[b] == runde && Konferenz_Liste.Paarung[b] == p) return b;
    return -1;
}

// A league page jump or the other results of the first record.
void Sprung(int k, int minute)
{
    if (Spielrunden_Anzahl == 0) return;
    if (Spielrunden[0].Art == 0) Verzweiger(k + 1, minute + 200);
    else {
        // the jump reads the minute of the break from the league pages' options
        const Live_Minute live(minute);
        Call_UebrigeSpiele(Spielrunden[0].Runde, 0, false);
    }
}

}  // namespace

void Konferenz_Reset()
{
    Konferenz_Liste = Konferenz_Liste_Satz{};
    std::memset(Konferenz_Vereine, 0, sizeof Konferenz_Vereine);
    Spielzustand.Konferenz_Anzahl = 0;
    Spielzustand.Konferenz_Platz = 0;
    Konferenz_Ticker_Tafel = 0;
    Konferenz_Ticker_Minute = 0;
    Konferenz_Neu = 0;
    std::memset(Vorentschieden, 0, sizeof Vorentschieden);
    std::memset(Interviewt, 0, sizeof Interviewt);
    Spieltag_Warten = 0;
    Aktuelle_Spielrunde_Index = 0;
    Verzweiger_Minute = 0;
    Spiele_Laufen = 0;
    Anzeige_Heute_Offen = false;
    tasten_ab = 0;
    szenen_anzahl = 0;
    vor_szene_taste = -1;
}

int Add_Konferenz_Spiel(int heim, int gast)
{
    if (!Konferenz_Ist_Mensch(heim) && !Konferenz_Ist_Mensch(gast)) return 0;
    if (Option_Spielanzeige_Aus) return 0;
    const int n = std::min<int>(Spielzustand.Konferenz_Anzahl, KONFERENZ_MAX);
    for (int i = 0; i < n; i++)
        if (Konferenz_Vereine[i] == heim) return 0;
    if (n >= KONFERENZ_MAX) return 0;
    Spielrunde* r = Aktuelle_Spielrunde;
    if (r) {
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++)
            if (r->Paare[2 * p] == heim && r->Paare[2 * p + 1] == gast) r->Konferenz[p] = 1;
    }
    Make_Aufstellung(heim, 2 * n);
    Make_Aufstellung(gast, 2 * n + 1);
    Konferenz_Vereine[n] = uint16_t(heim);
    Spielzustand.Konferenz_Anzahl = uint8_t(n + 1);
    return 1;
}

int Find_Konferenz_Platz(uint32_t paar)
{
    const int heim = int(paar & 0xFFFF), gast = int(paar >> 16);
    const int n = std::min<int>(Spielzustand.Konferenz_Anzahl, KONFERENZ_MAX);
    int i = 0;
    while (i < n && Konferenz_Vereine[i] != heim && Konferenz_Vereine[i] != gast) i++;
    Spielzustand.Konferenz_Platz = uint8_t(i);
    return i;
}

void Get_Konferenz_Tafel_Werte(Spielrunde* r, int p, Konferenz_Tafel_Werte& w, std::string* zeile)
{
    w = Konferenz_Tafel_Werte{};
    w.heim = r->Paare[2 * p];
    w.gast = r->Paare[2 * p + 1];
    Access_Ergebnis(r, 0, p, &w.tore_heim, &w.tore_gast, 0, 0, 0);
    for (int s = 0; s < 2; s++) {
        const int verein = s == 0 ? w.heim : w.gast;
        const bool puffer = r->Puffer != 0;
        int* v = w.werte + 5 * s;
        v[0] = Count_Startelf(verein);
        v[1] = puffer ? r->Chancen[2 * p + s] : 0;
        v[2] = puffer ? Count_Spiel_Ereignisse(r, verein, EREIGNIS_TOR, EREIGNIS_SCHUSS) : 0;
        v[3] = puffer ? Count_Spiel_Ereignisse(r, verein, EREIGNIS_GELB, EREIGNIS_GELB) : 0;
        v[4] = puffer ? Count_Spiel_Ereignisse(r, verein, EREIGNIS_GELB_ROT, EREIGNIS_ROT) : 0;
    }
    w.zuschauer = r->Puffer ? r->Zuschauer[p] : 0;
    w.ausverkauft = w.heim < ERSTER_POKAL_VEREIN && Stadion_Kapazitaet &&
                    int32_t(Stadion_Kapazitaet[w.heim] / 1000) == w.zuschauer / 1000;
    w.halle = Hallen_Spiel != 0;
    w.wetter = w.halle ? 0 : r->Wetter[p];
    w.temperatur = w.halle ? 21 : r->Temperatur[p];
    if (zeile) {
        zeile->clear();
        Get_Spielort_Text(w.heim, *zeile);
        const int schiri = r->Schiedsrichter[p];
        if (schiri > 0 && schiri < SCHIEDSRICHTER_ANZAHL) {
            const uint8_t art = Schiedsrichter_Tabelle[schiri];
            *zeile += Get_Text(398 + (art & 3));
            *zeile += ", ";
            *zeile += Get_Text(402 + ((art >> 3) & 3));
        }
        w.schiri_zeile = zeile->c_str();
    }
}

int Show_Konferenz_Statistik(int modus, int runde, int p)
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    if (modus & 1) {
        Konferenz_Liste.Anzahl = 0;
        anzeige.Zeiger(false);
        // the boards are drawn from the first place on: a pairing that moved
        // up (one before it ended) must not stand at its old place as well
        anzeige.Tafeln_Leeren();
    }
    // something drew over the screen since the boards were set up: they
    // start again, and no board is there to update
    if (!anzeige.Tafel_Marke()) {
        Konferenz_Liste.Anzahl = 0;
        modus &= ~4;
    }
    if (runde < 0 || runde >= Spielrunden_Anzahl) return 0;
    Spielrunde* r = &Spielrunden[runde];
    if (p < 0 || p >= r->Anzahl || p >= RUNDE_PAARUNGEN_MAX) return 0;
    int tafel = Find_Tafel(runde, p);
    if (modus & 4) {
        if (tafel < 0) return 0;
    } else {
        if (Konferenz_Liste.Anzahl >= KONFERENZ_MAX) return 0;
        tafel = Konferenz_Liste.Anzahl++;
        Konferenz_Liste.Verein[tafel] = r->Paare[2 * p];
        Konferenz_Liste.Verein[KONFERENZ_MAX + tafel] = r->Paare[2 * p + 1];
        Konferenz_Liste.Runde[tafel] = uint8_t(runde);
        Konferenz_Liste.Paarung[tafel] = uint8_t(p);
    }
    if (!(modus & 2)) return 0;
    Konferenz_Tafel_Werte w;
    std::string zeile;
    Get_Konferenz_Tafel_Werte(r, p, w, (modus & 0x10) ? &zeile : nullptr);
    // the live display has places for four boards
    if (tafel < STATISTIK_TAFELN) anzeige.Statistik_Tafel(w, tafel, modus);
    return 1;
}

void Refresh_Konferenz_Torliste()
{
    const int b = Konferenz_Ticker_Tafel;
    if (b >= Konferenz_Liste.Anzahl) return;
    const int k = Konferenz_Liste.Runde[b];
    if (k >= Spielrunden_Anzahl) return;
    Show_Torliste(&Spielrunden[k], Konferenz_Liste.Paarung[b]);
}

namespace {
// Every watched human pairing has its board (a tie that ended before the
// last redraw lost its place to the ties playing on).
bool Alle_Tafeln_Stehen()
{
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        const Spielrunde* r = &Spielrunden[k];
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++)
            if (r->Konferenz[p] && Paarung_Mensch(r, p) && Find_Tafel(k, p) < 0) return false;
    }
    return true;
}
}  // namespace

bool Konferenz_Stand_Zeigen(const uint32_t* beendet, bool immer)
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    if (!anzeige.Offen() || anzeige.Gesperrt()) return false;
    if (!immer && Konferenz_Liste.Anzahl > 0 && Alle_Tafeln_Stehen() && anzeige.Tafel_Marke()) return false;
    bool erste = true;
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        const Spielrunde* r = &Spielrunden[k];
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++) {
            if (!r->Konferenz[p] || !Paarung_Mensch(r, p)) continue;
            const bool vorbei = (beendet && (beendet[k] & (1u << p))) || (r->Entschieden & (1u << p));
            if (Show_Konferenz_Statistik((erste ? 1 : 0) | 2 | (vorbei ? 8 : 0), k, p)) erste = false;
        }
    }
    if (erste) return false;
    if (immer && Konferenz_Ticker_Tafel >= Konferenz_Liste.Anzahl) Konferenz_Ticker_Tafel = 0;
    Refresh_Konferenz_Torliste();
    return true;
}

bool Mensch_Spielt_Noch()
{
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        const Spielrunde* r = &Spielrunden[k];
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++)
            if (!(r->Entschieden & (1u << p)) && Paarung_Mensch(r, p)) return true;
    }
    return false;
}

void Update_Konferenz(const uint32_t* beendet, int* geaendert, int* mensch_gezeigt, uint8_t* neu, int szenen,
                      int minute)
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    bool erste_tafel = true;
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        Spielrunde* r = &Spielrunden[k];
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++) {
            const uint32_t bit = 1u << p;
            if ((beendet[k] & bit) || (r->Entschieden & bit)) continue;
            const bool mensch = Paarung_Mensch(r, p);
            if (!(anzeige.Offen() && anzeige.Gesperrt()) && szenen && mensch) *mensch_gezeigt = 1;
            if (!*neu || !mensch || !szenen) continue;
            *geaendert = 1;
            Aktuelle_Spielrunde = r;
            Aktuelle_Spielrunde_Index = uint8_t(k);
            Spielzustand.Paarung = uint8_t(p);
            if (!anzeige.Offen()) {
                anzeige.Oeffnen(!Anzeige_Heute_Offen);
                if (!Anzeige_Heute_Offen) anzeige.Sperren(false);
                Anzeige_Heute_Offen = true;
            }
            Show_Konferenz_Statistik(2 | (erste_tafel ? 1 : 0) | (minute == 1 ? 0x10 : 0), k, p);
            erste_tafel = false;
            // every watched pairing stays in the list (six at most)
            Add_Konferenz_Spiel(r->Paare[2 * p], r->Paare[2 * p + 1]);
        }
    }
    *neu = 0;
    const bool neue_wahl = (minute == 1 || minute % 10 == 0) && minute != Konferenz_Ticker_Minute;
    if (Konferenz_Liste.Anzahl > 0 && (Konferenz_Ticker_Tafel >= Konferenz_Liste.Anzahl || neue_wahl)) {
        Konferenz_Ticker_Tafel = uint8_t(Get_Zufall(0, Konferenz_Liste.Anzahl - 1));
        Konferenz_Ticker_Minute = uint8_t(minute);
    }
    if (anzeige.Offen()) Refresh_Konferenz_Torliste();
}

void Verzweiger(int a, int b)
{
    // the match's own breaks bring the pages by themselves, the player's
    // click (minute + 200) opens them
    const bool von_selbst = b < 200;
    if (Manager_Aktuell > 4) Manager_Aktuell = 0;
    int liga;
    if (b >= 200) {
        liga = Spielrunden_Anzahl > 0 ? Spielrunden[0].Liga : 0;
        b -= 200;
    } else if (b == 0) {
        liga = Manager_Aktuell < MANAGER_MENSCHEN ? Manager[Manager_Aktuell].Liga : 0;
    } else {
        const int spalte = a - 1 + ((a == 2 && (b == 90 || b == 120)) ? 1 : 0);
        liga = Aktuelle_Spielrunde ? Aktuelle_Spielrunde->Liga : 0;
        // the pages are the league's, also after a record of postponed games
        const int zeile = Get_Liga_Optionen_Zeile(liga);
        if (spalte < 0 || spalte >= OPTIONEN_SPALTEN) return;
        if ((b == 45 && spalte == 0) || Optionen_Matrix[zeile][spalte]) return;
        Szene_Beendet = 0;
        Konferenz_Neu = 1;
    }
    Push_PrgPos("Verzweiger");
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    const bool offen = anzeige.Offen();
    const bool sporttv = SportTV_Aktiv != 0;
    if (offen) anzeige.Schliessen();
    Release_Szene_3D();
    if (sporttv) End_SportTV();
    Spielzustand.Sprung_Liga = uint8_t(std::clamp(liga, 0, LIGEN - 1));
    Verzweiger_Minute = uint8_t(std::clamp(b, 0, 255));
    // the league pages read the minute as "a match day is under way": the
    // day's results count in the table although the round is closed only
    // after the matches
    {
        const Live_Minute live(Verzweiger_Minute);
        Init_Ergebnisse_Liga(nullptr, std::clamp(liga, 0, 8));
        if (von_selbst) Maus_Seite_Von_Selbst();
        Call_LigaStaerkenTabelle(0, a == 1 ? 2 : a == 2 ? 0 : 1);
    }
    Verzweiger_Minute = 0;
    // the round-up comes back to its studio, without the film
    if (sporttv) Start_SportTV(0);
    if (offen) anzeige.Oeffnen(false);
    Mix_Zufall();
    Pop_PrgPos();
}

Konferenz_Druck_Satz Konferenz_Druck;

namespace {
// the match's reader of clicks, begun with each segment
Maus_Klicks konferenz_klicks;
// The display stands again after a page it opened: what was typed until now
// was typed there (the window's keys taken in first, stamped before now).
void Anzeige_Wieder_Da()
{
    Host_Eingabe_Holen();
    tasten_ab = Host_Time_Us();
    szenen_anzahl = 0;
    vor_szene_taste = -1;
}
}  // namespace

void Anzeige_Szene_Kommt()
{
    Host_Eingabe_Holen();
    if (szenen_anzahl == SZENEN_ZEITEN) {
        szenen_zeiten[1].von = szenen_zeiten[0].von;
        std::copy(szenen_zeiten + 1, szenen_zeiten + SZENEN_ZEITEN, szenen_zeiten);
        szenen_anzahl--;
    }
    const uint64_t jetzt = Host_Time_Us();
    // open until the display is back
    szenen_zeiten[szenen_anzahl++] = {jetzt, UINT64_MAX};
    // the display's key standing in the buffer, else the first one typed on
    // it still waiting (one typed as the scene came up is the scene's); the
    // scene starts from no key (its Escape is its own)
    bool taste = Tasten_Puffer.Taste != -1 && Taste_Der_Anzeige();
    while (!taste && Taste_Lesen()) taste = Taste_Der_Anzeige();
    if (taste && vor_szene_taste == -1) vor_szene_taste = Tasten_Puffer.Taste;
    Tasten_Reset();
}

void Anzeige_Nach_Szene()
{
    // the presses the scene's panel left were made on the scene too; the
    // ones held from before it came up are given back after this
    Maus_Druck_Loeschen();
    if (szenen_anzahl > 0) szenen_zeiten[szenen_anzahl - 1].bis = Host_Time_Us();
}

void Konferenz_Eingabe(int minute, int von)
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    // without the live display there is nothing to press or click on; a
    // poll point also costs the window host an idle wait, which a day of
    // minutes without a screen must not spend (the office left by "Zudada"
    // stood on for seconds, as if the press had done nothing): its reader
    // looks only while the display is open.
    // The first press made since the last poll, where it was made, whatever
    // the hand did since; one from before the segment is none of the
    // match's. The minute's presses are the match's now: spent for all, so
    // no other loop takes them after and a scene does not keep one to give
    // back (a page the first opens spends the rest anyway).
    Konferenz_Druck = {};
    Maus_Klick k;
    if (minute > von && anzeige.Offen() && konferenz_klicks.Naechster(&k))
        Konferenz_Druck = {k.Taste, k.X, k.Y, k.Nummer};
    Maus_Druck_Loeschen();
    // nor is a key typed before it (in the half-time break, in the office)
    if (minute <= von) {
        konferenz_klicks.Start();
        Anzeige_Wieder_Da();
    }
    if (!anzeige.Offen()) return;
    // the keyboard and the mouse, as every screen loop polls them; the test
    // tools' auto-click is left to the screens that wait for clicks, so the
    // number of minutes played never changes what the next screen sees
    // keys typed on another screen are passed over together: left one a
    // minute, they held back a key typed here after them
    for (bool neu = Taste_Lesen() != 0; neu && !Taste_Der_Anzeige();) neu = Taste_Lesen() != 0;
    Get_Maus_Buttons();
    int taste = -1;
    if (minute > von) {
        // one typed before a scene came first
        if (vor_szene_taste != -1) taste = vor_szene_taste;
        else if (Taste_Der_Anzeige()) taste = Tasten_Puffer.Taste;
        vor_szene_taste = -1;
        Tasten_Puffer.Taste = -1;
        Tasten_Puffer.Erweitert = -1;
    }
    if (anzeige.Offen() && minute > 1) {
        // the pages of the interruption count the running match day
        const bool unterbrochen = [&] {
            const Live_Minute live(minute);
            return anzeige.Unterbrochen();
        }();
        if (unterbrochen) {
            Konferenz_Neu = 1;
            Konferenz_Druck = {};
            Anzeige_Wieder_Da();
        }
    }

    int knopf = -1;
    if (taste == 'g') knopf = 0;
    else if (taste == 't') knopf = 1;
    else if (taste == 's') knopf = 2;
    else if (taste == 'p') {
        anzeige.Zeiger(true);
        anzeige.Zeiger(false);
    }

    // the press the interruption's buttons left, where it was made (the
    // pointer's click point, not the corner of its picture: the busy clock's
    // is its centre); if no board or button here takes it, it is gone
    int tasten = 0, x = 0, y = 0;
    if (minute > von && minute >= 3) {
        // the minute's second look at the buttons: the auto-click's held
        // button turns by the looks, and the screens after count on its turn
        Get_Maus_Buttons();
        tasten = Konferenz_Druck.taste & 3;
        x = Konferenz_Druck.x;
        y = Konferenz_Druck.y;
    }
    Konferenz_Druck = {};
    // unattended, the player opens the match-day options once, through their
    // button, in the first half of his first match day
    if (Auto_Klick && knopf < 0 && von == 1 && minute == AUTO_OPTIONEN_MINUTE && !optionen_gezeigt) {
        optionen_gezeigt = true;
        x = Get_Maus_X();
        y = Get_Maus_Y();
        Auto_Klick_Ziel(2 * KONFERENZ_KNOPF_BR + KONFERENZ_KNOPF_BR / 2, KONFERENZ_KNOPF_Y);
        anzeige.Spieltag_Optionen();
        Auto_Klick_Ziel(x, y);
        Konferenz_Neu = 1;
        tasten = 0;
    }
    if (tasten) {
        int seite = 0;
        const int b = Statistik_Tafel_Treffer(x, y, &seite);
        if (b >= 0 && b < Konferenz_Liste.Anzahl && Konferenz_Liste.Runde[b] < Spielrunden_Anzahl) {
            Spielrunde* r = &Spielrunden[Konferenz_Liste.Runde[b]];
            const int p = Konferenz_Liste.Paarung[b];
            const int verein = r->Paare[2 * p + seite];
            const int m = Get_Manager_Index(verein);
            Manager_Aktuell = uint8_t(m >= 0 ? m : 255);
            if (m >= 0 && r->Puffer) Calc_Spielstaerke(r, p, seite, verein, r->Paare[2 * p + 1 - seite]);
            Konferenz_Neu = 1;
        } else if (y >= KONFERENZ_KNOPF_OBEN && y <= KONFERENZ_KNOPF_UNTEN && x >= 0 && x < 3 * KONFERENZ_KNOPF_BR) {
            knopf = x / KONFERENZ_KNOPF_BR;
        }
    }
    if (knopf == 0 || knopf == 1) {
        Sprung(knopf, minute);
        Konferenz_Neu = 1;
        Anzeige_Wieder_Da();
    } else if (knopf == 2) {
        anzeige.Spieltag_Optionen();
        Konferenz_Neu = 1;
        Anzeige_Wieder_Da();
    }
}

void Show_Spielminute(int minute)
{
    if (Get_Spiel_Anzeige().Offen()) Draw_Spielminute(minute);
}

void Refresh_Spielminute(int minute) { Show_Spielminute(minute); }

void Draw_Spielminute(int minute) { Get_Spiel_Anzeige().Minute(minute); }

void Show_Spielstand(int seite)
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    if (!anzeige.Offen() || !Aktuelle_Spielrunde) return;
    anzeige.Spielstand(Aktuelle_Spielrunde, Spielzustand.Paarung, seite & 0x3F);
}

void Animate_Ball_Anzeige(int x, int y, int ziel)
{
    (void)y;
    if (Spiel_Einstellungen.Ballmarke_Aus) return;
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    // the target rounded towards zero to an even number; the marker walks
    // there from 95 in steps of 2 (its drawing hook is empty: only the waits
    // remain)
    (void)x;
    const int schritte = std::abs(ziel / 2 * 2) / 2;
    for (int n = 0; n < schritte; n++) anzeige.Warte_Option(5);
    anzeige.Warte_Option(6);
}

void Spieltag_Marke(const char* name)
{
    // the name, cut to the slot and padded with zeros
    char* ziel = PrgPos_Stack[PrgPos_Tiefe];
    std::memset(ziel, 0, PRGPOS_NAME);
    std::memcpy(ziel, name, strnlen(name, PRGPOS_NAME - 1));
}
