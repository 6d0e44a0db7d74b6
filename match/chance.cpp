#include "match/chance.h"

#include "system/zahlen.h"
#include "match/interview.h"

#include "match/auswechslung.h"
#include "match/karten.h"
#include "match/kommentar.h"
#include "match/spieler_staerke.h"
#include "match/spielzustand.h"
#include "match/szene_ansicht.h"
#include "match/szene_aufnahme.h"
#include "match/szene_feld.h"
#include "match/trikot.h"
#include "system/fehler.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

Szene_Zustand Szene;
uint32_t Szenen_Gespielt;

namespace {

// The highest tactic value a computer club draws, per value.
constexpr int TAKTIK_MAX[7] = {3, 3, 3, 3, 1, 1, 1};
// The program error of a holder who cannot be placed.
constexpr uint16_t FEHLER_HALTER = 107;
constexpr uint8_t KEIN_INDEX = 255;

int Chance_Mensch_Von(int verein)
{
    int m = 255;
    if (verein < 0 || verein >= VEREINE_ANZAHL || !Get_Manager_Von_Verein(verein, &m)) return -1;
    return m < MANAGER_MENSCHEN ? m : -1;
}

int Spieler_Am(int index) { return index >= 0 && index < SZENEN_SPIELER ? Szenen_Spieler[index] : SZENE_KEINER; }

// The skill in word A bits 14-20 ("second skill") and bits 7-13 ("first skill").
int Skill_Hoch(int spieler)
{
    return spieler < SPIELER_ANZAHL && Spieler_Wort_A ? int(Get_Feld(Spieler_Wort_A[spieler], A_FAEHIGKEIT_1)) : 0;
}
int Skill_Tief(int spieler)
{
    return spieler < SPIELER_ANZAHL && Spieler_Wort_A ? int(Get_Feld(Spieler_Wort_A[spieler], A_FAEHIGKEIT_2)) : 0;
}
int Wort_C_Bits(int spieler, int shift)
{
    return spieler < SPIELER_ANZAHL && Spieler_Wort_C ? int((Spieler_Wort_C[spieler] >> shift) & 3) : 0;
}
// How quickly a player covers the cells: the higher, the more often two.
int Tempo(int index)
{
    const int s = Spieler_Am(index);
    return Skill_Hoch(s) + 10 * Wort_C_Bits(s, 3);
}
int Schritt(int index) { return Get_Zufall(0, 130) > Tempo(index) ? 1 : 2; }

int Bewertung(int index, int maske, int skala, int verein)
{
    return Calc_Spieler_Staerke(Spieler_Am(index), maske, skala, verein, Szenen_Zellen_X[index] + 30,
                                Spielzustand.Szenen_Zellen_Y[index] + 30);
}

int X_Von(int i) { return Szenen_Zellen_X[i]; }
int Y_Von(int i) { return Spielzustand.Szenen_Zellen_Y[i]; }
int Richtung(int seite) { return seite ? -1 : 1; }  // one column toward the goal the side attacks

// The strictness of the pairing's referee, 0..3.
int Strenge()
{
    const int s = Spielzustand.Schiri < SCHIEDSRICHTER_ANZAHL ? Spielzustand.Schiri : 0;
    return Schiedsrichter_Tabelle[s] & 3;
}

void Ereignis_Dazu(int index, int code)
{
    uint8_t& n = Spielzustand.Szenen_Ereignisse;
    if (n >= SZENEN_EREIGNISSE_MAX) return;
    Szene.Ereignis_Index[n] = uint8_t(index);
    Szene.Ereignis_Code[n] = uint8_t(code);
    n++;
}

// The player's best cell by Find_Bestes_Feld, leaving his own cell as it was.
bool Bestes_Feld(int i, int seite, int flags, int strafraum, int* x, int* y)
{
    const uint8_t ax = Szenen_Zellen_X[i], ay = Spielzustand.Szenen_Zellen_Y[i];
    const bool ok = Find_Bestes_Feld(i, seite, flags, strafraum);
    *x = Szenen_Zellen_X[i];
    *y = Spielzustand.Szenen_Zellen_Y[i];
    Szenen_Zellen_X[i] = ax;
    Spielzustand.Szenen_Zellen_Y[i] = ay;
    return ok;
}

bool In_Zone(int i, int x, int y, int weiter)
{
    return x >= Szenen_Zonen[ZONE_X_MIN][i] - weiter && x <= Szenen_Zonen[ZONE_X_MAX][i] + weiter &&
           y >= Szenen_Zonen[ZONE_Y_MIN][i] - weiter && y <= Szenen_Zonen[ZONE_Y_MAX][i] + weiter;
}

// A player goes `schritt` cells toward the target; back toward his zone
// when a calm move would leave it or the cell is taken.
void Gehe(int i, int seite, int zx, int zy, int schritt, int wert, int weiter)
{
    int nx, ny;
    Calc_Weg_Zelle(X_Von(i), Y_Von(i), std::clamp(zx, 0, SZENE_LETZTE_SPALTE), std::clamp(zy, 0, SZENE_LETZTE_ZEILE),
                   schritt, &nx, &ny);
    if ((wert < 100 && !In_Zone(i, nx, ny, weiter)) || !Set_Spieler_Feld(i, nx, ny, seite))
        Move_Spieler_Weg(i, schritt, seite);
}

// A held player stays: his cell, cleared for the move, is his again.
bool Bleibt(int i, int seite)
{
    if (!Szenen_Sperre[i]) return false;
    Set_Spieler_Feld(i, X_Von(i), Y_Von(i), seite);
    return true;
}

void Protokoll_Aktion(const char* kopf)
{
    // every tick writes one: the line is not even put together without a protocol
    if (!Start_Flags.PROTOKOLL) return;
    const Spielzustand_Record& z = Spielzustand;
    char zeile[96];
    std::snprintf(zeile, sizeof zeile, "%s: %d %d %d %d %d %d %d %d %d", kopf, Szene.Letzter_Halter, z.Ball_Aktion,
                  z.Szenen_Ende, z.Luft_Kontrolle, z.Ball_In_Luft, z.Dritter, z.Duell_Verloren, Szene.Tor,
                  z.Abgefaelscht);
    Protokoll(zeile);
}

void Nimm_Frame_Auf()
{
    const Spielzustand_Record& z = Spielzustand;
    const uint8_t zustand[SZENEN_FRAME_ZUSTAND] = {Szene.Letzter_Halter, z.Ball_Aktion,     z.Szenen_Ende,
                                                    z.Luft_Kontrolle,     z.Ball_In_Luft,    z.Dritter,
                                                    z.Duell_Verloren,     Szene.Tor,         z.Abgefaelscht};
    Add_Szene_Frame(Szenen_Frame_X, Szenen_Frame_Y, zustand);
}

// Every zone moves 6 columns toward the goal the new attacking side attacks.
void Zonen_Schieben(int angriff)
{
    const int dx = angriff ? -6 : 6;
    for (int i = 0; i < SZENEN_SPIELER; i++) {
        Szenen_Zonen[ZONE_X_MIN][i] = int16_t(Szenen_Zonen[ZONE_X_MIN][i] + dx);
        Szenen_Zonen[ZONE_X_MAX][i] = int16_t(Szenen_Zonen[ZONE_X_MAX][i] + dx);
    }
}

}  // namespace

int Check_Foul(int a, int /*schiri*/, int modus, int opfer)
{
    if (a < 0 || a >= SZENEN_SPIELER) return 0;
    const int seite = Szenen_Seite(a);
    const int verein = Szene.Vereine[seite];
    const int spieler = Spieler_Am(a);
    const int m = Chance_Mensch_Von(verein);
    int erster = 0, anzahl = 0;
    if (verein < VEREINE_ANZAHL) Get_Kader_Bereich(verein, &erster, &anzahl);
    const int platz = Szenen_Kaderplatz[a] >= 0 ? Szenen_Kaderplatz[a] - erster : -1;

    // 1.-2. the harder his tackles and the rougher his temper, the likelier
    int p = std::clamp(4 * (Skill_Hoch(spieler) - Skill_Tief(spieler)) + 100, 0, 200);
    if (m >= 0 && platz >= 0 && platz < KADERPLATZ_PLAETZE) p = (Kaderplatz_Tabelle[m][platz].Regler[3] + p) * 100 / 239;
    if (Get_Zufall(0, 100) >= p) return 0;

    // 3. a foul
    int ergebnis = 2;
    Ereignis_Dazu(opfer, K_FOUL_HALTER + modus);
    const int verteidiger = Chance_Mensch_Von(Szene.Vereine[1 - (Spielzustand.Angriff & 1)]);
    if (Get_Zufall(0, Strenge() + 1) != 0) {
        // 4. whistled
        Ereignis_Dazu(KEIN_INDEX, K_PFIFF);
        ergebnis |= 1;
        Szene.Ausgang = AUSGANG_FOUL;
        const int vorfall = platz >= 0 ? Calc_Spiel_Vorfall(platz, 1, seite) : 0;
        if (vorfall) {
            Auswahl_Variablen[12] = uint8_t(vorfall & 0x7F);
            Spielzustand.Szenen_Ereignisse = 0;
            Ereignis_Dazu(modus == 1 ? a : opfer, K_KARTE);
            Szene.Gestoppt = 1;
        }
        if (modus == 1) {
            const int zeile = Spielzustand.Ball_Zelle[1];
            Spielzustand.Standard = Spielzustand.Distanz < 7 && zeile >= 4 && zeile <= 20 ? 2 : 1;
        } else {
            Spielzustand.Szenen_Ende = ENDE_FOUL_HALTER;
        }
    } else if (verteidiger >= 0) {
        // 5. unseen
        if (Interview_Fehlentscheidungen[verteidiger] < 255) Interview_Fehlentscheidungen[verteidiger]++;
        if (Get_Zufall(0, 5) == 0) Interview_Foul_Spieler[verteidiger] = Spieler_Am(opfer) + 1;
    }
    return ergebnis;
}

namespace {

// The holder's decision as it takes shape: the counts and ratings around
// him, the values of shot, pass and run, and where ball and holder go.
struct Halter_Lage {
    int h, s, o;       // the holder, his side, the other side
    int richtung;      // one column toward the goal his side attacks
    int x0, y0;        // his cell
    int bx, by;        // the ball's cell
    int d, r;          // his distance to the goal line, his rows off the middle
    bool aus_luft;     // the ball came through the air
    bool torwart;
    int spieler;
    int n;             // opponents and team-mates on the ball's way
    int gross_n;       // opponents close on the goal side
    int tackler;       // index + 1 of the opponent on his cell
    int verein;
    int dribbel, schuss, pass;
    int wert_s;        // the value of the shot, then of the chosen pass
    int luft = 0;      // the ball goes through the air
    int dx = 0, dy = 0;
    int tx = 0, ty = 0;  // where the ball goes
    uint8_t aktion = AKTION_SCHUSS;
    int wert_i = 0, wert_l = 0, wert_m = 0;  // run; holder against tackler
    int nx = 0, ny = 0;  // where the holder goes
    int schritt = 1;
    bool verloren = false;
};

// The holder's cell and the counts and ratings around him.
Halter_Lage Halter_Beginnt(int h, int s)
{
    Spielzustand_Record& z = Spielzustand;
    Halter_Lage a;
    a.h = h;
    a.s = s;
    a.o = 1 - s;
    a.richtung = Richtung(s);
    z.Szenen_Ereignisse = 0;
    if (Szene.Halter != h) {
        Szene.Vorheriger = Szene.Halter;
        Szene.Halter = uint16_t(h);
    }
    a.x0 = X_Von(h);
    a.y0 = Y_Von(h);
    a.bx = z.Ball_Zelle[0];
    a.by = z.Ball_Zelle[1];
    a.d = Tor_Abstand(s, a.x0);
    a.r = std::abs(SZENE_MITTE - a.y0);
    z.Distanz = uint8_t(a.d);
    z.Duell_Verloren = z.Luft_Kontrolle = z.Fehlschuss = z.Abweichung = z.Abgefaelscht = 0;
    z.Pass_Voraus = z.Gegner_Voraus = 0;
    z.Empfaenger = KEIN_INDEX;
    Szene.Abseits = 0;
    a.aus_luft = z.Ball_In_Luft != 0;
    a.torwart = h == Erster_Index(s);
    a.spieler = Spieler_Am(h);

    a.n = Count_Gegner_Auf_Weg(Ballweg, s, true) + Count_Gegner_Auf_Weg(Ballweg, a.o, true);
    a.gross_n = Count_Spieler_Nahe(a.x0, a.y0, a.o, 3, true);
    Szene.Gegner_Torseitig = uint8_t(a.gross_n);
    a.tackler = Get_Raster(a.o, a.x0, a.y0);
    z.Dritter = uint8_t(a.tackler);
    Szene.Tackler_Kopie = uint8_t(a.tackler);

    a.verein = Szene.Angreifer;
    a.dribbel = Bewertung(h, 0x20, 30, a.verein);
    a.schuss = Bewertung(h, 0x80, 30, a.verein);
    a.pass = Bewertung(h, 0x100, 15, a.verein);
    return a;
}

void Schusswert(Halter_Lage& a)
{
    const int d = a.d, r = a.r;
    const int t2 = Szenen_Taktik[a.s][2];
    int wert_s =
        60 - (d / (t2 + 1)) * 2 + Get_Zufall(10, 20) + 25 - 3 * Wort_C_Bits(a.spieler, 4) - 10 * a.n;
    if (a.gross_n == 0 && d > Get_Zufall(7, 9)) wert_s = 0;
    wert_s -= 3 * r;
    if ((d < 4 && r < 6) || (d < Get_Zufall(5, 7) && a.n == 0 && r < 8)) wert_s = 100;
    if (a.tackler) wert_s -= 5;
    if (d == 0 && a.y0 != SZENE_MITTE) wert_s = 0;
    if (d > 3 * t2 + 6) wert_s = 0;
    // far out, and the keeper always, the ball is cleared upfield
    if (d > 36 || a.torwart) wert_s = 100;
    Szene.Schusswert = int16_t(wert_s);
    a.wert_s = wert_s;
}

// Where a shot goes: along the way to goal, off by a deviation or a
// deflection, or mis-hit under pressure.
void Schussziel(Halter_Lage& a)
{
    Spielzustand_Record& z = Spielzustand;
    a.luft = Get_Zufall(0, 1);
    if (Get_Zufall(0, 2 * Ballweg.laenge + 10) > a.schuss + 3) {
        a.dx = Get_Zufall(0, 4) - 2;
        a.dy = Get_Zufall(0, 4) - 2;
    }
    if ((a.n > 0 || (a.aus_luft && Get_Zufall(0, 1) == 1)) && (a.tackler || a.n > 2 || Get_Zufall(0, a.luft + 1) == 0) &&
        (!a.tackler || Get_Zufall(0, 3) == 0)) {
        z.Abgefaelscht = z.Abfang[a.o];
        a.dx = Get_Zufall(0, 4) - 2;
        a.dy = Get_Zufall(0, 4) - 2;
    }

    a.tx = a.bx;
    a.ty = a.by;
    if (a.wert_s > 0 && Ballweg.laenge > 0) {
        const int k = std::min(Ballweg.laenge - 1, 19);
        a.tx = Ballweg.x[k] + a.dx;
        a.ty = Ballweg.y[k] + a.dy;
    } else if (a.wert_s < 0) {
        a.tx = a.bx + Get_Zufall(0, 4) - 2 + a.dx;
        a.ty = a.by + Get_Zufall(0, 4) - 2 + a.dy;
    }
    if (a.tackler && Get_Zufall(0, a.d < 7 ? 100 : 50) > a.schuss + 20) {
        a.tx = a.bx + Get_Zufall(0, 8) - 4;
        a.ty = a.by + Get_Zufall(0, 8) - 4;
        z.Fehlschuss = 1;
    }
    z.Abweichung = (a.dx || a.dy) ? 1 : 0;
    a.aktion = AKTION_SCHUSS;
}

// Team-mate j as a receiver: a pass to him that is worth more than the best
// so far becomes the choice, led into space ahead of him when it is free.
void Pass_Pruefen(Halter_Lage& a, int j, int basis, Abseits_Lage& abseits_lage)
{
    Spielzustand_Record& z = Spielzustand;
    const int s = a.s, o = a.o, d = a.d, r = a.r, pass = a.pass;
    const int xj = X_Von(j), yj = Y_Von(j);
    const int dj = Tor_Abstand(s, xj);
    if (dj - 5 > d) return;
    int k = (Szenen_Taktik[s][3] + 1) * (d - dj) + Get_Zufall(3, 16 - pass / 2) + basis;
    if (dj > d) k -= 10 * (dj - d);
    if (d > 12) k += r / 2;
    if (d < 9) k -= r;
    if (std::abs(d - dj) > Get_Zufall(pass / 2 + 3, pass / 2 + 15)) return;
    if (std::abs(a.y0 - yj) > Get_Zufall(pass / 2 + 3, pass / 2 + 15)) return;
    const bool abseits = Check_Abseits(abseits_lage, xj);
    if (abseits && Get_Zufall(0, 3) != 0) return;
    int pass_laenge = 0;
    const int q = Count_Gegner_Auf_Strecke(a.x0, a.y0, xj, yj, o, true, &pass_laenge);
    const int rr = Count_Spieler_Nahe(xj, yj, o, 2, true);
    k += 33 - 2 * q - 15 * rr;
    if (dj < 8 && dj - 3 < d) {
        Weg tw;
        Calc_Ballweg(tw, xj, yj, Tor_X_Von(s), z.Tor_Zeile);
        k += 12 - 4 * Count_Gegner_Auf_Weg(tw, o, false);
    }
    if (k <= a.wert_s) return;
    z.Empfaenger = uint8_t(j);
    const int t4 = Szenen_Taktik[s][4];
    const int lo = pass_laenge > 2 * (3 - t4) + 6 ? 1 : 0;
    const int hi = pass_laenge > 2 * (3 - t4) + 3 ? 1 : 0;
    const int u = Get_Zufall(lo, hi);
    a.luft = u;
    const int v = Get_Zufall(0, 2);
    if (!(q > 0 && ((u == 1 && v == 0) || (u == 0 && v > 0))) && Get_Zufall(0, 40) < pass) {
        a.dx = a.dy = 0;
        z.Abweichung = 0;
    }
    Szene.Abseits = abseits ? 1 : 0;
    a.aktion = AKTION_PASS;
    z.Abgefaelscht = 0;
    int spalte = xj;
    z.Pass_Voraus = 0;
    if (dj > 6 && 8 * Get_Zufall(0, 1) + pass > 5) {
        for (int i = 0; i < 2; i++) {
            // at his own cell the count is the one just taken
            const int vor = i == 0 ? rr : Count_Spieler_Nahe(xj + a.richtung, yj, o, 2, true);
            z.Gegner_Voraus = uint8_t(vor);
            if (vor > rr + 1) break;
            if (i == 1 && Get_Raster(o, spalte + a.richtung, yj)) break;
            spalte += a.richtung;
            z.Pass_Voraus = 1;
            k += 10;
        }
    }
    a.wert_s = k;
    a.tx = spalte + a.dx;
    a.ty = yj + a.dy;
}

void Passe_Suchen(Halter_Lage& a)
{
    const int basis = a.d < Get_Zufall(4, 8) ? 0 : a.r + a.dribbel - 10;
    // nobody moves while the receivers are weighed
    Abseits_Lage abseits = Get_Abseits_Lage();
    for (int j = Erster_Index(a.s); j < Erster_Index(a.s) + SZENE_SEITE; j++)
        if (j != a.h && Ist_Auf_Feld(j)) Pass_Pruefen(a, j, basis, abseits);
}

// The value of running with the ball; against a tackler it weighs the two.
void Laufwert(Halter_Lage& a)
{
    const int g = a.gross_n, n = a.n, d = a.d;
    int basis_lauf = 40 - 25 * g;
    if (g > 1) basis_lauf = 40 - 20 * g;
    else if (g == 1 && n < 2) basis_lauf = 35;
    a.wert_i = basis_lauf + d + a.r + 22 - 5 * n - (d < 6 ? 10 : 0);
    if (a.tackler) {
        bool dahinter = false;
        for (int j = Erster_Index(a.s) + 1; j < Erster_Index(a.s) + SZENE_SEITE; j++)
            if (j != a.h && Ist_Auf_Feld(j) && Tor_Abstand(a.s, X_Von(j)) > d) dahinter = true;
        if (!dahinter) a.wert_i = 5;
        if (g > 2) a.wert_i -= Get_Zufall(0, 8) + 15;
        a.wert_l = uint8_t(Bewertung(a.h, 0x20E, 100, a.verein));
        a.wert_m = uint8_t(Bewertung(a.tackler - 1, 0x20E, 100, Szene.Verteidiger) + 10 * Szenen_Taktik[a.o][6]);
        a.wert_i += (a.wert_l - a.wert_m) / 2;
    }
    if (a.torwart && (d < 34 || a.gross_n > 0)) a.wert_i = 0;
}

// The duel with the tackler: won (perhaps fouled on the way), a foul of
// the holder's own, or the ball lost.
void Zweikampf(Halter_Lage& a)
{
    const int k = Get_Zufall(0, 3);
    const bool gewonnen = k == 3 || (k != 0 && Get_Zufall(0, 10) + a.wert_l >= Get_Zufall(0, 10) + a.wert_m);
    if (gewonnen) {
        if (Get_Zufall(0, 2) > 0 && a.d < Get_Zufall(12, 15) &&
            (Check_Foul(a.tackler - 1, Spielzustand.Schiri, 1, a.h) & 2)) {
            Szenen_Sperre[a.h] = uint8_t(Get_Zufall(2, 3));
            a.verloren = true;
            a.schritt = 1;
        }
    } else if (Get_Zufall(0, 1) == 1 && (Check_Foul(a.h, Spielzustand.Schiri, 0, a.h) & 2)) {
        Szenen_Sperre[a.tackler - 1] = uint8_t(Get_Zufall(2, 3));
    } else {
        a.verloren = true;
        a.schritt = 1;
    }
}

// He runs when that is worth more than shot or pass: straight at goal when
// the way is free, else to his best cell toward it.
void Laufen(Halter_Lage& a)
{
    Spielzustand_Record& z = Spielzustand;
    a.nx = a.x0;
    a.ny = a.y0;
    if (a.wert_i <= a.wert_s) {
        z.Dritter = 0;
        a.tackler = 0;
        return;
    }
    a.aktion = AKTION_LAUF;
    Szene.Abseits = 0;
    a.luft = 0;
    a.schritt = Schritt(a.h);
    if (a.tackler) Zweikampf(a);
    z.Duell_Verloren = a.verloren ? 1 : 0;
    if (a.n < 2 && a.d < 12 && a.gross_n < 2) {
        if (!Szenen_Sperre[a.h]) {
            a.nx = Tor_X_Von(a.s);
            a.ny = z.Tor_Zeile;
        }
    } else {
        Bestes_Feld(a.h, a.s, FELD_SCHLICHT | FELD_ZUM_TOR, Szene.Angreifer_Strafraum, &a.nx, &a.ny);
    }
    if (a.verloren) {
        a.tx = a.bx - a.richtung;
        a.ty = a.by;
    } else {
        a.tx = a.nx;
        a.ty = a.ny;
    }
}

// A lofted ball has to be controlled, or it bounces on and he stays.
void Luftball(Halter_Lage& a)
{
    if (!a.aus_luft) return;
    if (Get_Zufall(0, 120) > Bewertung(a.h, 6, 100, a.verein)) {
        if (!Szenen_Sperre[a.h]) {
            a.nx = a.x0;
            a.ny = a.y0;
        }
        a.tx += a.richtung;
        a.ty = a.y0;
        a.aktion = AKTION_KEINE;
        a.luft = 0;
    } else {
        Spielzustand.Luft_Kontrolle = 1;
        if (a.tx == a.bx) a.tx += a.richtung;
    }
}

// The holder moves; running with the ball, the ball goes with him.
void Halter_Ziehen(Halter_Lage& a)
{
    int hx, hy;
    Calc_Weg_Zelle(a.x0, a.y0, std::clamp(a.nx, 0, SZENE_LETZTE_SPALTE), std::clamp(a.ny, 0, SZENE_LETZTE_ZEILE),
                   a.schritt, &hx, &hy);
    if (a.aktion == AKTION_LAUF && !a.verloren) {
        a.tx = hx;
        a.ty = hy;
    }
    if (!Set_Spieler_Feld(a.h, hx, hy, a.s) && !Set_Spieler_Feld(a.h, a.x0, a.y0, a.s)) {
        Programm_Fehler(FEHLER_HALTER);
        Spielzustand.Szenen_Ende = ENDE_GESTOPPT;
    }
    if (a.aktion == AKTION_PASS) Szene.Vorheriger = uint16_t(a.h);
    if (a.aktion == AKTION_SCHUSS) Szene.Geschossen = 1;
}

// A ball over the goal line or a touch line ends the scene.
void Ueber_Die_Linie(Halter_Lage& a)
{
    Spielzustand_Record& z = Spielzustand;
    if (a.tx > SZENE_LETZTE_SPALTE || a.tx < 0) {
        z.Szenen_Ende = ENDE_TORAUS;
        Szene.Ausgang = AUSGANG_TORAUS;
        a.tx = std::clamp(a.tx, 0, SZENE_LETZTE_SPALTE);
        a.ty = Get_Zufall_Spiel(0, 1) ? 14 : 10;
        if (z.Abgefaelscht && z.Abfang[a.o]) z.Standard = 3;
    } else if (a.ty > SZENE_LETZTE_ZEILE || a.ty < 0) {
        z.Szenen_Ende = ENDE_SEITENAUS;
        Szene.Ausgang = AUSGANG_SEITENAUS;
        a.ty = std::clamp(a.ty, 0, SZENE_LETZTE_ZEILE);
    }
}

// A pass to a man offside: whistled, or a missed decision the managers are
// asked about.
void Abseits_Pruefen(const Halter_Lage& a)
{
    if (a.aktion != AKTION_PASS || !Szene.Abseits) return;
    if (Get_Zufall(0, 2 * Strenge() + 2) != 0) {
        Spielzustand.Szenen_Ende = ENDE_GESTOPPT;
        return;
    }
    for (int seite = 0; seite < 2; seite++) {
        const int m = Chance_Mensch_Von(Szene.Vereine[seite]);
        if (m >= 0) Interview_Abseits[m][seite == a.s ? 0 : 1] = 128;
    }
    const int m = Chance_Mensch_Von(Szene.Verteidiger);
    if (m >= 0 && Interview_Fehlentscheidungen[m] < 255) Interview_Fehlentscheidungen[m]++;
}

// The ball at its target, and the commentary of the tick's events.
void Ball_Spielen(const Halter_Lage& a)
{
    Spielzustand_Record& z = Spielzustand;
    Set_Spieler_Feld(SZENE_BALL, a.tx, a.ty, SZENE_LAYER_BALL);
    z.Ball_In_Luft = uint8_t(a.luft);
    z.Ball_Aktion = a.aktion;
    z.Ziel_Distanz = uint8_t(Tor_Abstand(a.s, a.tx));

    if (z.Szenen_Ereignisse == 0) {
        Calc_Kommentar_Auswahl(a.h, a.s, 0);
    } else {
        const int anzahl = std::min<int>(z.Szenen_Ereignisse, SZENEN_EREIGNISSE_MAX);
        for (int i = 0; i < anzahl; i++) Calc_Kommentar_Auswahl(Szene.Ereignis_Index[i], a.s, Szene.Ereignis_Code[i]);
    }
}

}  // namespace

uint8_t Handle_Ballfuehrer(int h, int s)
{
    Halter_Lage a = Halter_Beginnt(h, s & 1);
    Schusswert(a);
    Schussziel(a);
    Passe_Suchen(a);
    Laufwert(a);
    Laufen(a);
    Luftball(a);
    Halter_Ziehen(a);
    Ueber_Die_Linie(a);
    // a shot from within range names its shooter and the man who passed last
    if (a.aktion == AKTION_SCHUSS && a.d < 37) {
        Szene.Schuetze = uint16_t(h);
        Szene.Vorlage = Szene.Vorheriger;
    } else {
        Szene.Schuetze = Szene.Vorlage = SZENE_KEINER;
    }
    Abseits_Pruefen(a);
    Ball_Spielen(a);
    return a.aktion;
}

namespace {

// An attacker's move; the offside line of the tick when the tick has taken it.
void Zur_Position(int i, int s, Abseits_Lage* abseits_lage)
{
    s &= 1;
    if (Bleibt(i, s)) return;
    const Spielzustand_Record& z = Spielzustand;
    const int x = X_Von(i), y = Y_Von(i);
    const int bx = z.Ball_Zelle[0], by = z.Ball_Zelle[1];
    if (i == Erster_Index(s)) {
        int zx = 40 * s + 1, zy = SZENE_MITTE;
        if (std::abs(bx - x) <= 4 && std::abs(by - y) <= 4) zx = bx, zy = by;
        Gehe(i, s, zx, zy, 1, -100, 0);
        return;
    }
    const int d = Tor_Abstand(s, x);
    const int dist = std::max(std::abs(bx - x), std::abs(by - y));
    const bool abseits = abseits_lage ? Check_Abseits(*abseits_lage, x) : Check_Abseits(x);
    const int schritt = Schritt(i);
    const int box = Szene.Angreifer_Strafraum;

    // 1. to the ball, when nobody of his is nearer
    int zx = bx, zy = by, wert;
    const bool frei = !Get_Raster(s, bx, by);
    if (frei && (dist < 3 || (dist < 15 && Szene.Angreifer_Nahe2 == 0))) wert = 100;
    else wert = 9 - 9 * Szene.Angreifer_Nahe4;
    if (abseits) {
        // 2. back onside
        zx = 20;
        zy = y;
        wert = 200;
    } else {
        // 3. into the box
        const int w = d < 6 ? 0 : d + 50 - 10 * box;
        if (wert < w) {
            if (d > 8 || box > 2) {
                int fx, fy;
                Bestes_Feld(i, s, FELD_SCHLICHT | FELD_KEIN_ABSEITS | FELD_ZUM_TOR, box, &fx, &fy);
                if (fx == x && fy == y) {
                    zx = bx, zy = by;
                    wert = 100;
                } else {
                    zx = fx, zy = fy;
                    wert = w;
                }
            } else {
                zx = Tor_X_Von(s);
                zy = z.Tor_Zeile;
                wert = w;
            }
        }
    }
    // 4. wide into space
    // (the men up front are counted only when the ball's way is long enough to matter)
    if (wert < 100 && Ballweg.laenge > 8) {
        const int vorn = Count_Spieler_Vorn(s);
        const int w2 = 4 * Szene.Angreifer_Nahe4 + (Szenen_Taktik[s][1] + 4) * vorn;
        if (wert < w2) {
            Bestes_Feld(i, s, FELD_BREITE | FELD_KEIN_ABSEITS, box, &zx, &zy);
            wert = w2;
        }
    }
    // 5.
    Gehe(i, s, zx, zy, schritt, wert, 0);
    // 6. an unmarked man near goal gets a word
    if (Get_Zufall_Spiel(0, 3) == 0) {
        const int nx = X_Von(i), ny = Y_Von(i);
        if (Tor_Abstand(s, nx) <= 14 && Count_Spieler_Nahe(nx, ny, 1 - s, 3, false) == 0 && std::abs(nx - bx) >= 3 &&
            std::abs(ny - by) >= 3)
            Calc_Kommentar_Auswahl(i, s, K_FREI);
    }
}

}  // namespace

void Move_Spieler_Position(int i, int s) { Zur_Position(i, s, nullptr); }

namespace {

// A defender's move; the clubs' managers looked up by the tick, and the
// attackers' cells when the tick has taken them.
void Zum_Ball(int i, int s, const Szenen_Menschen& menschen, const Angreifer_Zellen* angreifer)
{
    s &= 1;
    if (Bleibt(i, s)) return;
    const Spielzustand_Record& z = Spielzustand;
    // the tackler stays where he is
    if (z.Dritter == i + 1) {
        Set_Spieler_Feld(i, X_Von(i), Y_Von(i), s);
        return;
    }
    const int x = X_Von(i), y = Y_Von(i);
    const int bx = z.Ball_Zelle[0], by = z.Ball_Zelle[1];
    const int dist = std::max(std::abs(bx - x), std::abs(by - y));
    const int letzter = std::max(Ballweg.laenge - 1, 0);
    if (i == Erster_Index(s)) {
        const int k = Count_Spieler_Nahe(bx, by, s, 3, true);
        int zx = Ballweg.x[letzter], zy = Ballweg.y[letzter];
        if (dist < 3 || (dist < Get_Zufall(10, 13) && k == 0 && Count_Gegner_Auf_Weg(Ballweg, s, false) < 2))
            zx = bx, zy = by;
        Gehe(i, s, zx, zy, 1, 100, 0);
        const bool im_tor = (x <= 1 || x >= 41) && y >= 10 && y <= 14;
        Szene.Torwart_Linie = im_tor ? uint16_t(Spieler_Am(i)) : SZENE_KEINER;
        return;
    }
    const int g = SZENE_LETZTE_SPALTE - Tor_Abstand(s, x);
    const int t6 = Szenen_Taktik[s][6];
    const int schritt = t6 > 0 && g > 17 ? 2 : Schritt(i);

    // 1. at the ball
    int zx = bx, zy = by, wert, weiter = 0;
    const bool frei = !Get_Raster(s, bx, by);
    if ((t6 > 0 || g < 18) && frei &&
        (dist < 3 || (Szene.Verteidiger_Torseitig2 == 0 && dist < 4 && Szene.Verteidiger_Nahe3 == 0)))
        wert = 200;
    else
        wert = 18 - (9 - 6 * t6) * Szene.Verteidiger_Nahe3;
    if (wert != 200) {
        // 2. onto the ball's way to goal, onto a man, or onto his own man
        wert += 6 - (2 - t6) * dist;
        const int w = g < std::min<int>(Ballweg.laenge, 9) ? -100 : g + 20;
        if (wert < w) {
            int fx, fy;
            if (Find_Feld_Auf_Ballweg(i, s, &fx, &fy)) zx = fx, zy = fy;
            else zx = Ballweg.x[letzter], zy = Ballweg.y[letzter];
            wert = w;
        }
        int aus = wert;
        const uint8_t wer = angreifer ? Find_Gegenspieler(*angreifer, x, y, 1 - s, wert, t6 != 0, &aus)
                                      : Find_Gegenspieler(x, y, 1 - s, wert, t6 != 0, &aus);
        if (wer) {
            zx = X_Von(wer - 1), zy = Y_Von(wer - 1);
            wert = aus;
        }
        int mx, my;
        if (wert < 200 && Get_Manndeckung_Feld(i, menschen, &mx, &my)) {
            zx = mx, zy = my;
            weiter = 5;
        }
        // 3. the offside trap pushes up to the ball's column
        if (Szene.Abseitsfalle && (s == 0 ? zx < bx : zx > bx)) zx = bx;
    }
    // 4.
    Gehe(i, s, zx, zy, schritt, wert, weiter);
}

}  // namespace

void Move_Spieler_Zum_Ball(int i, int s) { Zum_Ball(i, s, Get_Szenen_Menschen(), nullptr); }

uint8_t Calc_Szene_Takt(int seite, bool erster_takt)
{
    Spielzustand_Record& z = Spielzustand;
    seite &= 1;
    const int andere = 1 - seite;
    z.Dritter = 0;
    z.Ball_Aktion = AKTION_KEINE;
    uint8_t ergebnis = 0;
    const int bx = z.Ball_Zelle[0], by = z.Ball_Zelle[1];
    // 2. the holder decides
    if (!erster_takt) {
        for (int i = Erster_Index(seite); i < Erster_Index(seite) + SZENE_SEITE; i++) {
            if (!Ist_Auf_Feld(i) || X_Von(i) != bx || Y_Von(i) != by) continue;
            Clear_Spieler_Feld(i);
            Handle_Ballfuehrer(i, seite);
            ergebnis = uint8_t(i + 1);
            Szene.Ohne_Halter = 0;
            break;
        }
    }
    if (!ergebnis && Szene.Ohne_Halter < 255) Szene.Ohne_Halter++;

    // 3. the counts around the ball
    if (z.Szenen_Ende == ENDE_LAEUFT && !Check_Tor()) {
        Calc_Ballweg_Zum_Tor();
        const int x = z.Ball_Zelle[0], y = z.Ball_Zelle[1];
        Count_Spieler_Nahe_Zwei(x, y, seite, 4, 2, false, &Szene.Angreifer_Nahe4, &Szene.Angreifer_Nahe2);
        Szene.Angreifer_Strafraum = uint8_t(Check_Strafraum(seite, STRAFRAUM_ZAEHLEN, 0));
        Count_Spieler_Nahe_Zwei(x, y, andere, 3, 2, true, &Szene.Verteidiger_Nahe3, &Szene.Verteidiger_Torseitig2);
    }

    // 4. everybody else moves once
    bool falle_entschieden = false;
    const Szenen_Menschen menschen = Get_Szenen_Menschen();
    Angreifer_Zellen angreifer;
    // the attackers move first and alone: ball and defenders stand, and so
    // does the offside line (when this side is the one the line is drawn for)
    const bool linie_steht = seite == (z.Angriff & 1);
    Abseits_Lage abseits = Get_Abseits_Lage();
    for (int k = 0; k < SZENEN_SPIELER; k++) {
        const int i = seite == 0 ? k : SZENEN_SPIELER - 1 - k;
        if (i == ergebnis - 1 || !Ist_Auf_Feld(i)) continue;
        if (Szenen_Seite(i) == seite) {
            if (erster_takt) continue;
            Clear_Spieler_Feld(i);
            Zur_Position(i, seite, linie_steht ? &abseits : nullptr);
        } else {
            if (!falle_entschieden) {
                falle_entschieden = true;
                const bool an = Ballweg.laenge >= 7 && Ballweg.laenge <= 19 &&
                                Get_Zufall(0, 8 - Szene.Abseitsfalle) == 0 && Szenen_Taktik[andere][5] != 0;
                Szene.Abseitsfalle = an ? 10 : 0;
                // the attackers have all moved (they come first): their cells stand
                Get_Angreifer_Zellen(seite, angreifer);
            }
            Clear_Spieler_Feld(i);
            Zum_Ball(i, andere, menschen, &angreifer);
        }
    }
    // 5.
    Szene.Letzter_Halter = ergebnis;
    return ergebnis;
}

uint8_t Chance(const uint16_t vereine[2], int angriff)
{
    Spielzustand_Record& z = Spielzustand;
    angriff &= 1;
    Push_PrgPos("Chance");
    // 1.
    uint8_t ergebnis = 0;
    bool erster = true, abgebrochen = false;
    Kommentar_Ereignis.Ereignis = K_KEIN;
    z.Szenen_Ende = ENDE_GESTOPPT;
    Szene.Ohne_Halter = 0;
    z.Tor_X = uint8_t(Tor_X_Von(angriff));
    // 2. the tactics: the manager's, or drawn for a computer club
    for (int s = 0; s < 2; s++) {
        const int m = Chance_Mensch_Von(vereine[s]);
        for (int k = 0; k < 7; k++)
            Szenen_Taktik[s][k] = m >= 0 ? Manager[m].Taktik_Werte[k] : uint8_t(Get_Zufall(0, TAKTIK_MAX[k]));
    }
    // 3.
    Szene.Vereine[0] = vereine[0];
    Szene.Vereine[1] = vereine[1];
    std::memset(Szenen_Sperre, 0, sizeof Szenen_Sperre);
    Szene.Schuetze = Szene.Vorlage = SZENE_KEINER;
    Szene.Schuetze_Platz = Szene.Vorlage_Platz = -1;
    Szene.Torwart_Linie = SZENE_KEINER;
    Szene.Tor = Szene.Geschossen = Szene.Gestoppt = 0;
    Szene.Ausgang = AUSGANG_KEIN;
    Szene.Abseitsfalle = 0;
    Szene.Letzter_Halter = 0;

    // 4.
    if (Init_Szene(vereine, angriff)) {
        // 5.
        Start_Szene_Aufnahme();
        Szenen_Gespielt++;
        Szene.Fertig = 0;
        Set_Trikotfarben(vereine[0], 0);
        Set_Trikotfarben(vereine[1], 1);
        Calc_Kommentar_Auswahl(KOMMENTAR_RESET, 0, 0);
        // the templates' choices start afresh too: nothing an earlier scene
        // left (which a saved game does not keep) steers this one's lines
        std::memset(Auswahl_Variablen, 0, sizeof Auswahl_Variablen);
        Szene.Halter = Szene.Vorheriger = SZENE_KEINER;
        z.Ball_In_Luft = 0;
        z.Szenen_Ende = ENDE_LAEUFT;
        // the first frame shows no decision of an earlier scene
        z.Ball_Aktion = AKTION_KEINE;
        z.Dritter = z.Luft_Kontrolle = z.Duell_Verloren = z.Abgefaelscht = 0;

        // 6. the ticks
        Push_PrgPos("Schleife");
        for (int takt = 1; takt < SZENE_TAKTE + 1; takt++) {
            if (z.Szenen_Ende != ENDE_LAEUFT || Check_Tor() || z.Standard) break;
            Szene.Takt = uint8_t(takt);
            // a. possession goes to the side alone on the ball
            const int bx = z.Ball_Zelle[0], by = z.Ball_Zelle[1];
            const bool s0 = Get_Raster(0, bx, by) != 0, s1 = Get_Raster(1, bx, by) != 0;
            const int vorher = z.Angriff & 1;
            if (s0 != s1) z.Angriff = s0 ? 0 : 1;
            z.Tor_X = uint8_t(Tor_X_Von(z.Angriff));
            const bool gewechselt = (z.Angriff & 1) != vorher;
            // b.-c. the frame of the tick
            Protokoll_Aktion("AKTION0");
            Kommentar_Text[0] = Kommentar_Skript[0] = 0;
            if (Kommentar_Ereignis.Ereignis != K_KEIN) {
                Make_Kommentar();
                Kommentar_Ereignis.Ereignis = K_KEIN;
            }
            Nimm_Frame_Auf();
            // d. a change of possession is played on now and then
            if (Szene.Ohne_Halter >= 4 || gewechselt) {
                if (Szene.Ohne_Halter < 4 && Get_Zufall(0, 1) == 1) {
                    ergebnis ^= SZENE_BESITZ;
                    Zonen_Schieben(z.Angriff & 1);
                    Szene.Geschossen = 0;
                } else {
                    abgebrochen = true;
                    break;
                }
            }
            // e.
            Calc_Ballweg_Zum_Tor();
            Szene.Angreifer = Szene.Vereine[z.Angriff & 1];
            Szene.Verteidiger = Szene.Vereine[1 - (z.Angriff & 1)];
            Auswechslung_Vorgemerkt = Wechsel_Vormerkung{};
            // f.-h.
            Calc_Szene_Takt(z.Angriff, erster);
            for (uint8_t& s : Szenen_Sperre)
                if (s) s--;
            erster = false;
            if (!Szene.Gestoppt) Draw_Szene_2D();
            // i. the manager may have cut the scene short at the minute's poll
            if (Szene.Gestoppt || Hilfs_Zaehler[0] == 8) break;
        }
        Pop_PrgPos();

        // 7. a shot that stands in the goal mouth
        if (!abgebrochen && z.Szenen_Ende == ENDE_LAEUFT && Szene.Schuetze != SZENE_KEINER) {
            Szene.Tor = 1;
            Szene.Ausgang = AUSGANG_TOR;
        }
        // 8.-9.
        Protokoll_Aktion("AKTION");
        if (!abgebrochen) {
            Kommentar_Text[0] = Kommentar_Skript[0] = 0;
            Make_Kommentar();
            Kommentar_Ereignis.Ereignis = K_KEIN;
            Nimm_Frame_Auf();
        }
        // 10. what a card or an injury left for the end of the scene
        Szene.Fertig = 1;
        const Wechsel_Vormerkung w = Auswechslung_Vorgemerkt;
        if (w.Verein != 0xFFFF) {
            Auswechslung_Vorgemerkt = Wechsel_Vormerkung{};
            if (w.Platz == 0xFF) Manager_Aktuell = w.Grund;
            else Make_Auswechslung(w.Verein, w.Platz, w.Grund);
        }
        // 11. the assist counts only for the shooter's side
        const int si = Szene.Schuetze, vi = Szene.Vorlage;
        Szene.Schuetze = Szene.Vorlage = SZENE_KEINER;
        Szene.Schuetze_Platz = Szene.Vorlage_Platz = -1;
        if (si < SZENEN_SPIELER) {
            Szene.Schuetze = uint16_t(Spieler_Am(si));
            Szene.Schuetze_Platz = int16_t(si - Erster_Index(Szenen_Seite(si)));
            if (vi < SZENEN_SPIELER && Szenen_Seite(vi) == Szenen_Seite(si)) {
                Szene.Vorlage = uint16_t(Spieler_Am(vi));
                Szene.Vorlage_Platz = int16_t(vi - Erster_Index(Szenen_Seite(vi)));
            }
        }
        // 12.
        int m = 255;
        Get_Manager_Von_Verein(Szene.Vereine[z.Angriff & 1], &m);
        z.Manager = uint8_t(m);
    }
    // 13.
    if (Szene.Tor) ergebnis |= SZENE_TOR;
    Pop_PrgPos();
    return ergebnis;
}

void Chance_Reset()
{
    Szene = Szene_Zustand{};
    Szenen_Gespielt = 0;
}
