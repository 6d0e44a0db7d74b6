/*
 * Chooses one remark for a situation on the scene grid and later puts it into words, with
 * Kommentar_Ereignis as the hand-over between the two steps. Calc_Kommentar_Auswahl reads
 * Spielzustand, queues candidate events by priority and stores the first one with the players it
 * may name. Make_Kommentar then picks a sentence, expands it and fills Kommentar_Text and
 * Kommentar_Skript, so the choice has to come first. Kommentar_Gedaechtnis carries side, players
 * and action from one choice to the next and steers repeats and changes of player.
 */
#include "match/kommentar.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "match/spielzustand.h"
#include "match/szene_feld.h"
#include "presentation/sprachsamples.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "ui/textvorlage.h"
#include "world/zufall.h"

Kommentar_Ereignis_Record Kommentar_Ereignis;
Kommentar_Gedaechtnis_Record Kommentar_Gedaechtnis;
char Kommentar_Text[KOMMENTAR_TEXT];
char Kommentar_Skript[KOMMENTAR_TEXT];

namespace {

// The events that have a row with "Er", in the order of rows 25, 26, ...
constexpr uint8_t PRONOMEN_EREIGNISSE[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24};
// Rows 0 to 24 are the plain events, so the 19 pronoun rows take 25 to 43 and end exactly at
// KOMMENTAR_ZEILEN. A code added to the list needs its table row at the same position.
constexpr int ERSTE_PRONOMEN_ZEILE = 25;

// The queue of events of one call; its first entry becomes the pending event.
struct Schlange {
    uint8_t code[8] = {};
    int anzahl = 0;
    void dazu(int c)
    {
        // Entries past the eighth are dropped. Only code[0] is used later, so the order of the
        // calls is the priority.
        if (anzahl < 8) code[anzahl++] = uint8_t(c);
    }
    bool leer() const { return anzahl == 0; }
};

// The player number of a scene index, -1 for none.
int16_t Spieler_Am_Index(int index)
{
    return index >= 0 && index < SZENEN_SPIELER ? int16_t(Szenen_Spieler[index]) : int16_t(-1);
}
// The same for a scene player number counted from 1 (0 none).
int16_t Spieler_An_Nummer(int nummer) { return Spieler_Am_Index(nummer - 1); }

// The choice variables 2..9 and 11 of the holder's decision.
void Setze_Variablen(int seite)
{
    const Spielzustand_Record& s = Spielzustand;
    uint8_t* v = Auswahl_Variablen;
    const int bx = s.Ball_Zelle[0], by = s.Ball_Zelle[1];
    const int dx = std::abs(bx - s.Ball_Vorher[0]), dy = std::abs(by - s.Ball_Vorher[1]);
    const int m = std::max(dx, dy);
    v[2] = s.Ball_In_Luft ? 1 : 2;
    v[3] = m <= 2 ? 1 : (m <= 9 ? 2 : 4);
    // Examples for a ball move of dx by dy cells: 12 by 3 gives 3 - 2 = 1, 8 by 6 gives 3 and then
    // 2, 5 by 6 stays 3, 4 by 17 gives 4.
    int v4 = 3 - 2 * (dx > 9 && dy < 5) + (dy > 16);
    if (v4 == 3 && dx > 7) v4 = 2;
    v[4] = uint8_t(v4);
    v[5] = Check_Strafraum(seite, bx, by) ? 1 : 2;
    // 1 needs the side commented last and a Ziel_Distanz above Distanz. A change of side gives 2,
    // as does the first choice after a reset, when Seite is -1.
    v[6] = seite != Kommentar_Gedaechtnis.Seite || s.Ziel_Distanz <= s.Distanz ? 2 : 1;
    v[7] = s.Ziel_Distanz <= 6 ? 1 : 2;
    v[8] = by >= 11 && by <= 13 ? 1 : 2;
    v[9] = s.Szenen_Ende;
    v[11] = s.Luft_Kontrolle ? 1 : 2;
}

// A pass without a remark yet: touched, deflected, played into space, to a
// free man, or onto an opponent.
void Pass_Ereignis(int seite, Schlange& q)
{
    Spielzustand_Record& s = Spielzustand;
    const int andere = 1 - (seite & 1);
    const bool abfang = s.Abfang[andere] != 0;
    if (s.Abgefaelscht) {
        if (s.Abweichung) {
            if (Get_Zufall(0, 2) == 0) q.dazu(K_PASS_UNGENAU);
        } else if (abfang) {
            q.dazu(K_BERUEHRT);
        }
    }
    // A deflected pass that drew no remark above still goes through the tests below.
    if (!q.leer()) return;
    // The target must be at least 6 nearer: from 20, one at 14 counts (15 > 14), one at 15 does
    // not.
    if (!s.Abweichung && !abfang && s.Pass_Voraus && s.Distanz - 5 > s.Ziel_Distanz) {
        q.dazu(K_PASS_IN_LAUF);
    } else if (s.Gegner_Voraus == 0 && s.Distanz < 10) {
        q.dazu(K_ALLEIN);
    } else if (s.Empfaenger < SZENEN_SPIELER && s.Distanz < 12) {
        const uint8_t gegner =
            Get_Raster(andere, Szenen_Zellen_X[s.Empfaenger], Spielzustand.Szenen_Zellen_Y[s.Empfaenger]);
        if (gegner) {
            // The number counts from 1, as Spieler_An_Nummer expects. The caller fills
            // Gegenspieler from Dritter, so this has to run before the record is written.
            s.Dritter = gegner;
            q.dazu(K_GEGNER_AM_BALL);
        }
    }
}

// The ranges include both ends and have to match the filled columns of the row, because a draw on
// an empty entry gives an empty line. K_PASS uses the last seven columns, 33 to 39.
int Variante_Von(int code)
{
    switch (code) {
    case K_SCHUSS:
    case K_GEGNER_AM_BALL: return Get_Zufall_Spiel(0, 4);
    case K_PASS: return Get_Zufall(33, 39);
    case K_LAUF:
    case K_ANNAHME:
    case K_UNTERBROCHEN: return Get_Zufall_Spiel(0, 1);
    case K_PASS_UNGENAU: return Get_Zufall_Spiel(0, 16);
    case K_PASS_IN_LAUF:
    case K_FEHLSCHUSS:
    case K_FREI: return Get_Zufall_Spiel(0, 7);
    case K_BERUEHRT:
    case K_KOPFBALL: return Get_Zufall_Spiel(0, 2);
    case K_NEUER_MANN:
    case K_DUELL_VERLOREN:
    case K_DUELL_GEWONNEN: return Get_Zufall_Spiel(0, 8);
    case K_BEFREIUNG:
    case K_FOUL_HALTER: return Get_Zufall_Spiel(0, 5);
    case K_ALLEIN: return Get_Zufall_Spiel(0, 13);
    case K_FOUL_GEGNER: return Get_Zufall_Spiel(0, 3);
    case K_KARTE: return Auswahl_Variablen[12] - 1;  // an injury alone has none
    case K_ANLAUF: {
        // free kick 0, 1 or 3; penalty and corner 0, 2 or 3
        static const uint8_t freistoss[] = {0, 1, 3}, sonst[] = {0, 2, 3};
        const int st = Spielzustand.Standard;
        if (st == 1) return freistoss[Get_Zufall_Spiel(0, 2)];
        if (st == 2 || st == 3) return sonst[Get_Zufall_Spiel(0, 2)];
        return 0;
    }
    default: return 0;
    }
}

const char* Satz_Von(int reihe, int variante)
{
    // Also catches the -1 that K_KARTE yields while choice variable 12 is 0, and bytes of a 3-D
    // record that lie beyond the table.
    if (reihe < 0 || reihe >= KOMMENTAR_ZEILEN || variante < 0 || variante >= KOMMENTAR_VARIANTEN) return nullptr;
    return Kommentar_Tabelle[reihe][variante];
}

int16_t Wort(const uint8_t* satz, size_t laenge, size_t i)
{
    // A record too short for both bytes gives -1, the value for no player.
    return i + 1 < laenge ? int16_t(satz[i] | satz[i + 1] << 8) : int16_t(-1);
}

void Kopiere(char* ziel, const char* quelle)
{
    // Cuts at 79 characters to leave room for the closing zero; the target must hold
    // KOMMENTAR_TEXT bytes.
    const size_t n = std::min(std::strlen(quelle), size_t(KOMMENTAR_TEXT - 1));
    std::memcpy(ziel, quelle, n);
    ziel[n] = 0;
}

}  // namespace

int Pronomen_Zeile(int code)
{
    for (int i = 0; i < int(sizeof PRONOMEN_EREIGNISSE); i++)
        if (PRONOMEN_EREIGNISSE[i] == code) return ERSTE_PRONOMEN_ZEILE + i;
    return -1;
}

void Write_Kommentar_Ereignis(const Kommentar_Ereignis_Record& e, uint8_t aus[KOMMENTAR_EREIGNIS_GROESSE])
{
    aus[0] = e.Ereignis;
    std::memcpy(aus + 1, e.Variablen, sizeof e.Variablen);
    const int16_t werte[8] = {e.Heim, e.Gast, e.Spieler, e.Empfaenger, e.Abfaenger, e.Gegenspieler, e.Schiri, e.Distanz};
    for (int i = 0; i < 8; i++) {
        // Written byte by byte, so the layout does not depend on the host: a distance of 300
        // (0x012C) becomes 0x2C, 0x01 in bytes 26 and 27.
        aus[12 + 2 * i] = uint8_t(werte[i] & 0xFF);
        aus[13 + 2 * i] = uint8_t((werte[i] >> 8) & 0xFF);
    }
    aus[28] = aus[29] = 0;
}

// Code 0 asks for a derived event although K_SCHUSS is 0 too, so a shot can only come from
// Ball_Aktion. Derived candidates rank as duel, new man, end of scene, the action itself, then
// missed shot or details of the pass.
void Calc_Kommentar_Auswahl(int index, int seite, int code)
{
    Kommentar_Gedaechtnis_Record& g = Kommentar_Gedaechtnis;
    if (index == KOMMENTAR_RESET) {
        g = Kommentar_Gedaechtnis_Record{};
        return;
    }
    Spielzustand_Record& s = Spielzustand;
    uint8_t* v = Auswahl_Variablen;
    // a foul's whistle names nobody: the commented player stays
    if (index >= 0 && index < SZENEN_SPIELER) s.Spieler_Aktiv = Szenen_Spieler[index];
    const int16_t spieler = int16_t(s.Spieler_Aktiv);
    Schlange q;
    int ereignis = code;

    if (code != 0) {
        q.dazu(code);
        // Leaves the pending record and the memory untouched, though Spieler_Aktiv is already set.
        // The block lasts until a choice with code 0 or a reset overwrites the memory.
        if (g.Ereignis == K_DUELL_VERLOREN) return;  // the lost duel keeps its remark
    } else {
        Setze_Variablen(seite);
        ereignis = s.Ball_Aktion;
        if (ereignis == K_LAUF && s.Dritter) q.dazu(s.Duell_Verloren ? K_DUELL_VERLOREN : K_DUELL_GEWONNEN);
        if (ereignis == K_SCHUSS && s.Luft_Kontrolle && s.Distanz <= 6 && Get_Zufall(0, 1) == 1)
            ereignis = K_KOPFBALL;
        // the same remark on the same player is not made twice in a row
        const bool wiederholt = ereignis != 0 && ereignis == g.Ereignis && spieler == g.Letzter;
        // A shot (0) does not count as a repeat. A repeated action skips all of this, but a duel
        // queued above is still reported.
        if (!wiederholt) {
            if (g.Vorheriger != -1 && g.Vorheriger != spieler && Get_Zufall(0, 2) == 0) {
                q.dazu(K_NEUER_MANN);
                g.Letzter = spieler;
            }
            if (q.leer() && s.Szenen_Ende != 0) q.dazu(s.Szenen_Ende == 3 ? K_UNTERBROCHEN : K_AUS);
            // Another player than last time gives 2; the same one alternates between 1 and 2.
            // K_NEUER_MANN has just set Letzter, so it takes the alternating case.
            v[1] = spieler != g.Letzter || v[1] == 1 ? 2 : 1;
            if (ereignis == K_SCHUSS && s.Distanz > 34) ereignis = K_BEFREIUNG;
            // A draw of 0 withholds the plain remark, which is what lets the missed shot or the
            // pass details below have their turn.
            if (q.leer() && Get_Zufall(0, 4) != 0) {
                switch (ereignis) {
                case K_SCHUSS:
                case K_PASS:
                case K_ANNAHME:
                case K_BEFREIUNG:
                case K_UNTERBROCHEN:
                case K_KOPFBALL: q.dazu(ereignis); break;
                default: break;
                }
            }
            g.Vorheriger = spieler;
            if (q.leer() && ereignis == K_SCHUSS && s.Fehlschuss) q.dazu(K_FEHLSCHUSS);
            if (ereignis == K_PASS && q.leer()) {
                // The receiver is expected to act next, so his first action does not count as a
                // change of player.
                g.Vorheriger = Spieler_Am_Index(s.Empfaenger);
                Pass_Ereignis(seite, q);
            }
        }
    }

    Kommentar_Ereignis_Record& e = Kommentar_Ereignis;
    e.Ereignis = q.leer() ? uint8_t(K_KEIN) : q.code[0];
    std::memcpy(e.Variablen, v + 1, sizeof e.Variablen);
    e.Heim = int16_t(s.Verein[0]);
    e.Gast = int16_t(s.Verein[1]);
    e.Spieler = spieler;
    e.Empfaenger = Spieler_Am_Index(s.Empfaenger);
    e.Abfaenger = Spieler_An_Nummer(s.Abfang[1 - (seite & 1)]);
    e.Gegenspieler = Spieler_An_Nummer(s.Dritter);
    e.Schiri = s.Schiri;
    e.Distanz = s.Distanz;
    if (e.Empfaenger >= 0) s.Spieler_Zweiter = uint16_t(e.Empfaenger);

    // a lost duel is remembered as such, so that no later remark of the
    // tick replaces it
    g.Ereignis = int16_t(e.Ereignis == K_DUELL_VERLOREN ? int(K_DUELL_VERLOREN) : ereignis);
    g.Letzter = spieler;
    // The tackler becomes the remembered player, so his next action does not bring K_NEUER_MANN.
    if (e.Ereignis == K_DUELL_VERLOREN) g.Letzter = g.Vorheriger = e.Gegenspieler;
    g.Seite = int16_t(seite);
}

void Make_Kommentar(const uint8_t* satz, size_t satz_laenge)
{
    char zeile[SPRACH_PUFFER_GROESSE] = {};
    char skript[SPRACH_PUFFER_GROESSE] = {};
    // Puffer[0] will point at the local array skript, so the old state has to be restored before
    // leaving. A return added in between would leave a dangling pointer.
    const Sprach_Puffer_Record vorher = Sprach_Puffer;
    Sprach_Puffer_Record& sp = Sprach_Puffer;
    sp.Modus = SPRACHE_KOMMENTAR;
    sp.Index = 0;
    sp.Segment = 0;
    sp.Puffer[0] = skript;
    Start_Sprachskript();

    Vorlage_Personen p;
    int reihe = -1, variante = 0;
    if (!satz) {
        const Kommentar_Ereignis_Record& e = Kommentar_Ereignis;
        if (e.Ereignis < KOMMENTAR_EREIGNISSE) {
            reihe = e.Ereignis;
            variante = Variante_Von(e.Ereignis);
            // before the first choice of a run the player is "Er"; an event
            // without such a sentence keeps its own
            if (Auswahl_Variablen[1] == 0) {
                const int pr = Pronomen_Zeile(e.Ereignis);
                // The pronoun row must have a sentence at the same variant, since the variant is
                // not drawn again.
                if (pr >= 0 && Satz_Von(pr, variante)) reihe = pr;
            }
        }
        p.verein[0] = e.Heim;
        p.verein[1] = e.Gast;
        p.spieler_c = e.Spieler;
        p.spieler_d = e.Empfaenger;
        p.spieler_f = e.Abfaenger;
        p.spieler_z = e.Gegenspieler;
        p.schiri = e.Schiri;
        p.distanz = e.Distanz;
    } else {
        p = Vorlage_Personen_Der_Szene();
        if (satz_laenge >= 2) {
            reihe = satz[0];
            variante = satz[1];
        }
        p.spieler_c = Wort(satz, satz_laenge, 2);
        p.spieler_f = Wort(satz, satz_laenge, 4);
        p.spieler_d = Wort(satz, satz_laenge, 6);
    }
    // the speech row is the table row, so a sample name means one sentence
    sp.Zeile = reihe;
    sp.Variante = variante;
    // Without a sentence zeile stays empty, as with K_KEIN, which lies outside the event rows.
    if (const char* t = Satz_Von(reihe, variante); t && *t)
        Expand_Textbaustein(t, zeile, sizeof zeile, satz, satz ? satz_laenge : 0, &p);

    Kopiere(Kommentar_Text, zeile);
    // An empty script also makes Make_Kommentar_Samples return 0, because it no longer starts with
    // "K".
    if (Start_Flags.LOWMEM) skript[0] = 0;
    Kopiere(Kommentar_Skript, skript);
    Debug_Zeile(Kommentar_Text, 1, 0);
    Debug_Zeile(Kommentar_Skript, 1, 0);
    Sprach_Puffer = vorher;
}

// Auswahl_Variablen keeps its values, so choice variable 1 does not return to 0 here.
void Kommentar_Reset()
{
    Kommentar_Ereignis = Kommentar_Ereignis_Record{};
    Kommentar_Gedaechtnis = Kommentar_Gedaechtnis_Record{};
    Kommentar_Text[0] = Kommentar_Skript[0] = 0;
}

// No size is passed, so namen needs room for KOMMENTAR_SAMPLES_MAX names; entries beyond the
// returned count stay unwritten.
int Make_Kommentar_Samples(const char* skript, char namen[][13])
{
    if (!skript || skript[0] != 'K' || !namen) return 0;
    Sprachsample samples[KOMMENTAR_SAMPLES_MAX];
    const int n = Sprachsample_Namen(skript, samples, KOMMENTAR_SAMPLES_MAX);
    for (int i = 0; i < n; i++) {
        std::memcpy(namen[i], samples[i].name, SPRACHSAMPLE_NAME);
        Debug_Zeile(namen[i], 1, 0xFFFF);
    }
    return n;
}
