/*
 * Collects press questions for a manager, puts them to him and applies what his answers do.
 * Collect_Interviewfragen compares the two teams and runs rules that draw lots and queue questions
 * in the manager's slots; Interview later works off the slots of the wanted groups, and each
 * answer moves mood meters and player form. The subject of a question travels in the shared
 * Interview_ globals, which must be set before it is queued or its effect applied. Lots come from
 * two generators, and short-circuit conditions decide whether a draw happens at all, so reordering
 * a condition changes the later draws.
 */
#include "match/interview.h"

#include "business/finanzen.h"
#include "business/spielstaerke.h"
#include "business/werbung.h"
#include "match/karten.h"
#include "match/schuetze.h"
#include "match/spieltag.h"
#include "match/stimmung.h"
#include "match/spielzustand.h"
#include "presentation/interview_seite.h"
#include "system/bytes.h"
#include "system/protokoll.h"
#include "ui/textvorlage.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/saisonende.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A slot is free while its FRAGE_NUMMER byte is 0.
uint8_t Interview_Fragen[INTERVIEW_MANAGER][INTERVIEW_SLOTS][INTERVIEW_SATZ];
// Filled slots per manager, kept in step by Add_Interviewfrage and Slot_Frei.
uint8_t Interview_Fragen_Anzahl[INTERVIEW_MANAGER];
// Indexed by question number less one and shared by all managers; a set mark makes the question
// rarer until Interview clears it by lot.
uint8_t Interview_Gefragt[INTERVIEW_FRAGEN];
int32_t Interview_Spieler = KADER_LEER;
int32_t Interview_Verein = -1;
int32_t Interview_Gegner = -1;
int32_t Interview_Zahl = 0;
int32_t Interview_Journalist = 0;

// -1 means nobody here, unlike the foul and sale entries below, where 0 does.
int32_t Mehrfachtor_Spieler[INTERVIEW_MANAGER] = {-1, -1, -1, -1};
int32_t Mehrfachtor_Anzahl[INTERVIEW_MANAGER];
int32_t Interview_Fehlentscheidungen[INTERVIEW_MANAGER];
uint8_t Interview_Abseits[INTERVIEW_MANAGER][2];
// Holds the player number plus one, so that 0 can mean nobody; readers subtract one again.
int32_t Interview_Foul_Spieler[INTERVIEW_MANAGER];
int32_t Interview_Verkauft_Spieler[INTERVIEW_MANAGER];

namespace {

// How much each of the eight fields of an answer's effect counts for each
// meter (five guests, then five journalists).
constexpr uint8_t Meter_Gewichte[STIMMUNG_METER][8] = {
    {1, 2, 3, 3, 2, 2, 2, 2}, {0, 3, 1, 1, 1, 3, 0, 1}, {2, 1, 0, 3, 1, 2, 1, 1}, {2, 2, 3, 2, 1, 1, 2, 3},
    {3, 2, 2, 1, 3, 0, 3, 0}, {2, 3, 3, 1, 2, 1, 2, 1}, {0, 2, 2, 0, 1, 2, 1, 1}, {2, 2, 1, 3, 2, 2, 2, 1},
    {1, 3, 3, 2, 3, 1, 2, 2}, {0, 1, 3, 0, 0, 3, 0, 3},
};

constexpr int FRAGE_GEHALT = 50;        // the player wants more money
constexpr int FORDERUNG_GRENZE = 241;   // the demand factor rises only below this
constexpr int MIN_FINANZEN = 2000000;
constexpr int PROGNOSE_ABWEICHUNG = 1500000;

// The promotion places of the German leagues 1-4 (league 0 has none): the
// relegation places of the league above, shared by the two Regionalligen.
constexpr uint8_t Aufstiegsplaetze[5] = {0, 3, 2, 2, 4};

bool Manager_Gueltig(int m) { return m >= 0 && m < INTERVIEW_MANAGER && m < MANAGER_SLOTS; }

// A manager the press asks: a club of his own, not the national team's placeholder.
bool Hat_Verein(int m)
{
    if (!Manager_Gueltig(m)) return false;
    const int v = Manager[m].Verein;
    return v < VEREINE_ANZAHL && v != NATIONALTEAM_HEIM;
}

// Call it for a filled slot only, since the count drops with each call.
void Slot_Frei(int m, uint8_t* slot)
{
    std::memset(slot, 0, INTERVIEW_SATZ);
    if (Interview_Fragen_Anzahl[m] > 0) Interview_Fragen_Anzahl[m]--;
}

// Returns 0 for an unknown player or a missing table, so callers need no check of their own.
int Staerke(int spieler)
{
    if (!Spieler_Wort_A || spieler < 0 || spieler >= SPIELER_ANZAHL) return 0;
    return Calc_Spielerstaerke(Spieler_Wort_A[spieler], 1);
}

int Spieler_Von(uint16_t eintrag) { return eintrag & KADER_SPIELER_MASKE; }
bool Ist_Spieler(int s) { return s < SPIELER_ANZAHL; }

// The form of a player moved by d, kept to 0..127.
void Form_Aendern(int spieler, int d)
{
    if (!Spieler_Wort_A || spieler < 0 || spieler >= SPIELER_ANZAHL || d == 0) return;
    // Worked out in int, so that a negative d cannot wrap the unsigned field before the clamp.
    const int form = std::clamp(int(Get_Feld(Spieler_Wort_A[spieler], A_FORM)) + d, 0, int(A_FORM.maske));
    Spieler_Wort_A[spieler] = Put_Feld(Spieler_Wort_A[spieler], A_FORM, uint32_t(form));
}

// The squad place index (0-23) of a player in manager m's club, or -1.
int Platz_Von(int m, int spieler)
{
    if (!Kader_Tabelle) return -1;
    int erster, anzahl;
    Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
    for (int i = 0; i < anzahl && i < KADERPLATZ_PLAETZE; i++)
        if (Spieler_Von(Kader_Tabelle[erster + i]) == spieler) return i;
    return -1;
}

// What the rules need of a club's line-up.
struct Elf_Werte {
    int schwaechster = 0, staerkster = 0;  // strengths of the starters
    int erschoepfung = 0;                  // the starters' average "Er"
    int anzahl = 0;
};

// m supplies the exhaustion values and `verein` the squad, so the two must belong together.
// Without starters all values stay 0.
Elf_Werte Startelf(int m, int verein)
{
    Elf_Werte w;
    if (!Kader_Tabelle) return w;
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    int summe = 0;
    for (int i = 0; i < anzahl; i++) {
        const uint16_t e = Kader_Tabelle[erster + i];
        const int s = Spieler_Von(e);
        if (!(e & KADER_ELF) || !Ist_Spieler(s)) continue;
        const int st = Staerke(s);
        // The first starter sets both ends; a minimum begun at 0 would never rise.
        w.schwaechster = w.anzahl ? std::min(w.schwaechster, st) : st;
        w.staerkster = w.anzahl ? std::max(w.staerkster, st) : st;
        if (i < KADERPLATZ_PLAETZE) summe += Kaderplatz_Tabelle[m][i].Erschoepfung;
        w.anzahl++;
    }
    if (w.anzahl) w.erschoepfung = summe / w.anzahl;
    return w;
}

bool Los(int n) { return Get_Zufall_Spiel(0, n - 1) == 0; }      // 1 in n, the game generator
bool Los_L(int n) { return Get_Zufall(0, n - 1) == 0; }          // 1 in n, the library generator

// Add_Interviewfrage reads the player from the global. Resetting it keeps the next question from
// inheriting him.
void Frage(int m, int frage, int spieler = KADER_LEER)
{
    Interview_Spieler = spieler;
    Add_Interviewfrage(m, frage);
    Interview_Spieler = KADER_LEER;
}

// Before the match: the opponent's strength against his, and his line-up.
void Vor_Dem_Spiel(int m, int verein, int gegner, int S, int T)
{
    const bool heim = Manager[m].Heim_Gast == 0;
    // At most one of questions 3, 8 and 13 is queued. A lead of more than 15 draws a second lot
    // when the first misses: 1/11 + 10/11 * 1/5, or 3 in 11.
    if ((T > S + 5 && Los(11)) || (T > S + 15 && Los(5))) {
        Frage(m, 3);
    } else if (T > S + 8 && Los(11)) {
        Frage(m, 8);
    } else if (T > S + 5 && Los(3) && heim && Kader_Tabelle) {
        // the last of the opponent's players (from place 1) who counts at all
        int erster, anzahl, spieler = KADER_LEER;
        Get_Kader_Bereich(gegner, &erster, &anzahl);
        for (int i = 1; i < anzahl; i++) {
            const int s = Spieler_Von(Kader_Tabelle[erster + i]);
            if (Ist_Spieler(s) && Staerke(s) > 0) spieler = s;
        }
        Frage(m, 13, spieler);
    }
    const int taktik = Manager[m].Taktik_Werte[0];
    if (((T > S + 3 && heim) || (T > S + 10 && !heim)) && taktik == 3 && Los(4)) Frage(m, 10);
    // For whole numbers T + 1 > S means T >= S, so at home an equally strong opponent is enough.
    if (((T + 1 > S && heim) || (T > S + 10 && !heim)) && taktik == 0 && Los(4)) Frage(m, 11);

    if (!Kader_Tabelle || !Spieler_Wort_B) return;
    const Elf_Werte elf = Startelf(m, verein);
    // The range check must come first, because Formation_Wahl has rows for FORMATION_MANAGER
    // managers only.
    const bool ohne_preset = m >= FORMATION_MANAGER || Formation_Wahl[m][0] == 0;
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl && i < KADERPLATZ_PLAETZE; i++) {
        const uint16_t e = Kader_Tabelle[erster + i];
        const int s = Spieler_Von(e);
        if (!Ist_Spieler(s)) continue;
        const bool elfer = (e & KADER_ELF) != 0;
        const int st = Staerke(s);
        const int note = Kaderplatz_Tabelle[m][i].Bytes_0[KADERPLATZ_NOTE];
        if (Get_Feld(Spieler_Wort_B[s], B_AUSFALL) != 0 && Los(4)) {
            // A starter whose lot misses still falls through to the strength test and may bring up
            // question 1 instead.
            if (elfer && Los(2)) Frage(m, 2, s);
            else if (st > elf.schwaechster) Frage(m, 1, s);
        }
        if (ohne_preset && elfer && note > 5 && Los(41)) Frage(m, 4, s);
        // A player left out may be up to two points weaker than the weakest starter: with 60
        // there, he counts from 58.
        if (ohne_preset && !elfer && note == 1 && st + 2 >= elf.schwaechster && Los(41)) Frage(m, 5, s);
        // A substitute has to be clearly better: with 60 as the weakest starter, he counts from
        // 64.
        if ((e & KADER_BANK) && st - 3 > elf.schwaechster && Los(4)) Frage(m, 9, s);
    }
}

// After the match, from its report turned to his side.
void Nach_Dem_Spiel(int m, int verein, const Spielbericht& b, int S, int T)
{
    const int seite = b.Seite ? 1 : 0;
    const int g = b.Tore[seite], o = b.Tore[1 - seite];
    const bool sieg = g > o, niederlage = g < o;
    const int gegner = b.Verein[1 - seite];
    // Replaces the opponent the caller passed in, so that the questions name the club of this
    // report.
    Interview_Gegner = gegner;
    const Elf_Werte elf = Startelf(m, verein);

    if (Kader_Tabelle) {
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        for (int i = 0; i < anzahl; i++) {
            const uint16_t e = Kader_Tabelle[erster + i];
            const int s = Spieler_Von(e);
            if ((e & KADER_ELF) && Ist_Spieler(s) && Staerke(s) - 4 > (elf.staerkster - elf.schwaechster) / 2 &&
                Los_L(21))
                Frage(m, 36, s);
        }
    }
    if (Los(21)) Frage(m, 37);
    // More than three goals apart, so 4:0 counts and 3:0 does not; one of the three questions is
    // then drawn with equal chance.
    if (sieg && g - o > 3 && Los(2) && gegner < LIGA_VEREINE_DEUTSCH) {
        static constexpr int FRAGEN[3] = {14, 21, 38};
        Frage(m, FRAGEN[Get_Zufall_Spiel(0, 2)]);
    }
    if (niederlage && o - g > 3 && Los(2)) {
        static constexpr int FRAGEN[3] = {15, 20, 22};
        Frage(m, FRAGEN[Get_Zufall_Spiel(0, 2)]);
    }
    if (niederlage && o - g > 2 && Los(5)) Frage(m, 39);
    if (niederlage && o - g > 3 && Los(2) && Interview_Fehlentscheidungen[m] > 0) {
        Frage(m, 23);
        // Cleared only together with the question, so decisions that brought none up carry over to
        // later matches.
        Interview_Fehlentscheidungen[m] = 0;
    }
    if (niederlage && Los(16)) Frage(m, 40);
    bool mehrfach = false;
    if (sieg && Mehrfachtor_Spieler[m] >= 0 && Mehrfachtor_Anzahl[m] > 1) {
        // Add_Interviewfrage copies this number into the slot. It has to return to 0, or the
        // following questions would carry it too.
        Interview_Zahl = Mehrfachtor_Anzahl[m];
        Frage(m, 24, Mehrfachtor_Spieler[m]);
        Interview_Zahl = 0;
        mehrfach = true;
    }
    // Cleared whatever the result, so the next match starts without an old scorer.
    Mehrfachtor_Spieler[m] = -1;
    Mehrfachtor_Anzahl[m] = 0;
    if (Interview_Foul_Spieler[m] > 0 && Los(2)) Frage(m, 25, Interview_Foul_Spieler[m] - 1);
    Interview_Foul_Spieler[m] = 0;
    if (Interview_Abseits[m][1]) Frage(m, 26);
    if (Interview_Abseits[m][0]) Frage(m, 29);
    Interview_Abseits[m][0] = Interview_Abseits[m][1] = 0;
    if (Platzverweis_Spieler[m] > 0 && Los(4)) Frage(m, 27, Platzverweis_Spieler[m] - 1);
    // Cleared even when the lot missed; the sending-off is not brought up after a later match.
    Platzverweis_Spieler[m] = 0;
    if (Bericht_Werte.Karten > 5 && Los(3)) Frage(m, 28);
    if (b.Schuesse < 4 && Los(2)) Frage(m, 16);
    if (g == o && seite == 1 && T < S && Los(3)) Frage(m, 17);
    // Question 24 takes the place of this one. An entry of KADER_LEER means the report names no
    // player.
    if (sieg && !mehrfach && b.Spieler[seite][0] < KADER_LEER) Frage(m, 18, b.Spieler[seite][0]);
    if (!sieg && b.Spieler[seite][1] < KADER_LEER) Frage(m, 19, b.Spieler[seite][1]);
    if (!sieg && elf.erschoepfung > 60 && Los(5)) Frage(m, 31);
    if (niederlage && Los(9)) Frage(m, 32);
    if (niederlage && Elfmeter_Schuetze[m] > 0 && Los(9)) Frage(m, 33, Elfmeter_Schuetze[m] - 1);
    Elfmeter_Schuetze[m] = 0;
    // his lowest lead during the match: the home side's lowest, or the away
    // side's, which is the home side's highest turned round
    const int tiefster = seite == 0 ? b.Differenz_Min : -b.Differenz_Max;
    if (sieg && tiefster <= -2 && Los(3)) Frage(m, 34);
    if (sieg && Los(16)) Frage(m, 30);
    // Failing to win with a team more than ten points stronger needs no lot; a plain defeat does.
    if ((niederlage && Los_L(21)) || (!sieg && S > T + 10)) Frage(m, 35);
}

// A player sold since the last look.
void Verkauf(int m, int verein)
{
    const int s = Interview_Verkauft_Spieler[m] - 1;
    // Cleared before the checks, so a sale is looked at once, whether or not it brings a question.
    Interview_Verkauft_Spieler[m] = 0;
    if (s < 0 || s >= SPIELER_ANZAHL) return;
    const Elf_Werte elf = Startelf(m, verein);
    const int st = Staerke(s);
    // One lot in two for a player better than the weakest starter. No lot is needed within a point
    // of the strongest: with 80 there, from 79 on.
    if ((st > elf.schwaechster && Los(2)) || st + 2 > elf.staerkster) Frage(m, 48, s);
}

bool Werbeplatz_Frei(const Manager_Satz& mg)
{
    // An advertising place with the amount 0 counts as free.
    for (int i = 0; i < WERBEPLAETZE; i++)
        if (Lese_U32(mg.Werbeplatz[i] + WERBUNG_BETRAG) == 0) return true;
    return false;
}

// The club's table, its money and its business.
void Vereinssachen(int m, int verein)
{
    const Manager_Satz& mg = Manager[m];
    const int liga = Get_Liga_Von_Verein(verein);
    // A club outside the leagues gets 0 rounds, which switches off the questions tied to a stretch
    // of the season.
    const int runde = liga >= 0 && liga < LIGEN ? Liga_Status.Runden_Gespielt[liga] : 0;
    const int platz = Get_Tabellenplatz(verein);
    uint8_t marken[24];
    const int prognose = Calc_Platz_Erreichbar(verein, 4, marken);
    // The limits keep every index into `marken` and the places tables within their sizes; prognose
    // counts from 1, platz from 0.
    if (liga >= 0 && liga < 5 && platz >= 0 && prognose > 0 && prognose <= 24) {
        const int p = prognose - 1;
        const int teams = std::min<int>(Liga_Aufbau[liga].teams, 24);
        const int auf = Aufstiegsplaetze[liga], ab = Abstiegsplaetze[liga];
        // In league 1, with three promotion places, he must stand at index 6 or better, with p
        // below 3 and marken[3] not 0xFF.
        if (liga != 0 && platz < auf + 4 && p < auf && auf < teams && marken[auf] != 0xFF) Frage(m, 52);
        const int ueber = teams - ab - 1;  // the last place above the relegation places
        // With 18 teams and three relegation places ueber is 14, and the club has to stand at
        // index 10 or better.
        if (teams - 1 - platz >= ab + 4 && p == ueber && ueber >= 0 && marken[ueber] == 1 && runde >= 21 &&
            runde <= 31 && Los_L(16))
            Frage(m, 53);
        if (liga == 0 && platz < 7 && p < 4 && marken[4] != 0xFF && Los(3)) Frage(m, 54);
        if (liga == 0 && platz <= 1 && p == 0 && runde >= 21 && runde <= 32 && Los(3)) Frage(m, 55);
    }
    if (runde > 25 && Los(26)) {
        // Widened to 64 bits first, so the subtractions cannot overflow. Capital paid in is taken
        // out, as it is no result of the season.
        const int64_t ergebnis = int64_t(mg.Kontostand) - mg.Kontostand_Saisonstart - mg.Kapitalzufuhr;
        if (std::llabs(ergebnis - mg.Prognose) > PROGNOSE_ABWEICHUNG) Frage(m, 44);
    }
    if (Werbeplatz_Frei(mg) && Los(101)) Frage(m, 45);
    // One lot opens the whole block, then each question draws its own: 1 in 6 times 1 in 61 makes
    // 1 in 366 per call.
    if (Los(6))
        for (int f = 56; f <= 61; f++)
            if (Los(61)) Frage(m, f);
    if (Los(6))
        for (int f = 62; f <= 69; f++)
            if (Los(31)) Frage(m, f);
    const int32_t summe = Calc_Finanz_Summe_Von(
        m, FINANZ_KONTO | FINANZ_SPARBUCH | FINANZ_IMMOBILIEN | FINANZ_AKTIEN | FINANZ_FESTGELD, 0, FINANZ_ALLE_GELDGEBER);
    if (summe < MIN_FINANZEN && Los(21)) Frage(m, 41);
}

}  // namespace

void Interview_Reset()
{
    std::memset(Interview_Fragen, 0, sizeof Interview_Fragen);
    std::memset(Interview_Fragen_Anzahl, 0, sizeof Interview_Fragen_Anzahl);
    std::memset(Interview_Gefragt, 0, sizeof Interview_Gefragt);
    Interview_Spieler = KADER_LEER;
    Interview_Verein = Interview_Gegner = -1;
    Interview_Zahl = 0;
    Interview_Journalist = 0;
    for (int m = 0; m < INTERVIEW_MANAGER; m++) {
        Mehrfachtor_Spieler[m] = -1;
        Mehrfachtor_Anzahl[m] = 0;
        Interview_Fehlentscheidungen[m] = 0;
        Interview_Abseits[m][0] = Interview_Abseits[m][1] = 0;
        Interview_Foul_Spieler[m] = 0;
        Interview_Verkauft_Spieler[m] = 0;
    }
}

// Unlike Interview_Reset it leaves the marks of asked questions and the subject globals alone, but
// also clears the sendings-off.
void Interview_Speicher_Reset()
{
    std::memset(Interview_Fragen, 0, sizeof Interview_Fragen);
    std::memset(Interview_Fragen_Anzahl, 0, sizeof Interview_Fragen_Anzahl);
    std::memset(Interview_Fehlentscheidungen, 0, sizeof Interview_Fehlentscheidungen);
    std::memset(Interview_Abseits, 0, sizeof Interview_Abseits);
    std::memset(Interview_Foul_Spieler, 0, sizeof Interview_Foul_Spieler);
    std::memset(Interview_Verkauft_Spieler, 0, sizeof Interview_Verkauft_Spieler);
    std::memset(Platzverweis_Spieler, 0, sizeof Platzverweis_Spieler);
    for (int m = 0; m < INTERVIEW_MANAGER; m++) {
        Mehrfachtor_Spieler[m] = -1;
        Mehrfachtor_Anzahl[m] = 0;
    }
}

// The groups are tested as bits against a mask, so callers can combine several. A result of 0
// marks an unknown number, which Add_Interviewfrage refuses.
int Get_Fragengruppe(int frage)
{
    if (frage < 1) return 0;
    if (frage <= 13) return FRAGEN_VOR_SPIEL;
    if (frage <= 40) return FRAGEN_NACH_SPIEL;
    if (frage <= INTERVIEW_FRAGEN) return FRAGEN_VEREIN;
    return 0;
}

// Returns the filled slot, or null when the manager has no club, the number is unknown, the repeat
// lot misses or no slot is free. The same question may fill several slots, for instance once per
// player.
uint8_t* Add_Interviewfrage(int m, int frage)
{
    if (!Hat_Verein(m) || Get_Fragengruppe(frage) == 0) return nullptr;
    // A question already asked gets through one time in four.
    if (Interview_Gefragt[frage - 1] && Get_Zufall_Spiel(0, 3) != 0) return nullptr;
    for (uint8_t* slot : Interview_Fragen[m]) {
        if (slot[FRAGE_NUMMER] != 0) continue;
        std::memset(slot, 0, INTERVIEW_SATZ);
        slot[FRAGE_NUMMER] = uint8_t(frage);
        Schreibe_U16(slot + FRAGE_SPIELER, uint16_t(Interview_Spieler));
        if (Interview_Zahl != 0) slot[FRAGE_ZAHL] = uint8_t(Interview_Zahl);
        Schreibe_U16(slot + FRAGE_VEREIN, uint16_t(Interview_Verein >= 0 ? Interview_Verein : Manager[m].Verein));
        // No opponent, -1, is stored as 0xFFFF; Ask_Interviewfrage reads it back as a signed
        // value.
        Schreibe_U16(slot + FRAGE_GEGNER, uint16_t(Interview_Gegner));
        if (Interview_Fragen_Anzahl[m] < INTERVIEW_SLOTS) Interview_Fragen_Anzahl[m]++;
        return slot;
    }
    return nullptr;
}

void Remove_Interviewfragen(int m, int gruppen)
{
    if (!Manager_Gueltig(m)) return;
    for (uint8_t* slot : Interview_Fragen[m])
        if (slot[FRAGE_NUMMER] != 0 && (Get_Fragengruppe(slot[FRAGE_NUMMER]) & gruppen)) Slot_Frei(m, slot);
}

// `nummer` needs room for INTERVIEW_GEZEIGT entries. Each number is drawn again until it differs
// from those before it, which ends only if there are at least as many answers as are shown.
void Get_Interview_Antworten(int* nummer)
{
    for (int p = 0; p < INTERVIEW_GEZEIGT; p++) {
        int n;
        do n = Get_Zufall_Spiel(1, INTERVIEW_ANTWORTEN);
        while (std::find(nummer, nummer + p, n) != nummer + p);
        nummer[p] = n;
    }
}

// Works on the distance from the middle, 100. From 150 with c = 4 it is 54, the pull of 54 / 33
// takes one off, and the result is 153, or 152 if the next lot hits.
int Stimmung_Schritt(int meter, int c)
{
    // A loss is tripled one time in three, a gain one time in five, before the old value is added.
    if (c < 0 && Get_Zufall(0, 2) == 0) c *= 3;
    else if (c > 0 && Get_Zufall(0, 4) == 0) c *= 3;
    c += meter - 100;
    // Integer division rounds toward zero, so the pull works on both sides of the middle and
    // starts at a distance of 33.
    c -= c / 33;
    if (c > 48 && Get_Zufall(0, 3) == 0) c--;
    if (c < 0 && Get_Zufall(0, 5) == 0) c += c < -50 ? 3 : 2;
    return std::clamp(c, -100, 100) + 100;
}

// q and a count from 0 here, while the slots and Ask_Interviewfrage count from 1.
void Set_Interview_Wirkung(int m, int q, int a)
{
    if (m < 0 || m >= MANAGER_SLOTS || q < 0 || q >= INTERVIEW_FRAGEN || a < 0 || a >= INTERVIEW_ANTWORTEN) return;
    const Interview_Wirkung_Satz& w = Interview_Wirkung[q][a];
    const int j = std::clamp<int>(Interview_Journalist, 0, INTERVIEW_JOURNALISTEN - 1);
    // The five guests' meters and that of the journalist asking move; the other journalists' stay.
    const int meter[6] = {0, 1, 2, 3, 4, INTERVIEW_GAESTE + j};
    for (int i : meter) {
        int c = 0;
        // Each two-bit field less one gives -1 to 2. For meter 0, whose weights add up to 17,
        // fields of 1 throughout change nothing and fields of 2 throughout give +17.
        for (int k = 0; k < 8; k++) c += (int((w.effekt >> (2 * k)) & 3) - 1) * Meter_Gewichte[i][k];
        Stimmungswerte[m][i] = uint8_t(Stimmung_Schritt(Stimmungswerte[m][i], c));
    }
    char zeile[48];
    std::snprintf(zeile, sizeof zeile, "Frg:%2d Ant:%d ->sp:%3d", q + 1, a + 1, int(w.sp));
    Protokoll(zeile);
    std::snprintf(zeile, sizeof zeile, "Frg:%2d Ant:%d ->te:%3d", q + 1, a + 1, int(w.te));
    Protokoll(zeile);
    Draw_Interview_Tachos(Stimmungswerte[m]);

    // The meters move for every manager slot, the form of the players only for a human manager.
    if (m >= MANAGER_MENSCHEN || !Kader_Tabelle) return;
    int erster, anzahl;
    Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++) {
        const int s = Spieler_Von(Kader_Tabelle[erster + i]);
        if (!Ist_Spieler(s)) continue;
        // The player asked about gets sp, the rest of the squad te, so Interview_Spieler must
        // still hold the question's player.
        Form_Aendern(s, s == Interview_Spieler ? w.sp : w.te);
    }
    // These are answers 3 and 4 counted from 1.
    if (q + 1 == FRAGE_GEHALT && (a == 2 || a == 3)) {
        const int platz = Platz_Von(m, Interview_Spieler);
        if (platz >= 0) {
            uint8_t& forderung = Kaderplatz_Tabelle[m][platz].Forderung;
            // The last value raised is 240, to 250, so the byte cannot wrap.
            if (forderung < FORDERUNG_GRENZE) forderung = uint8_t(forderung + 10);
        }
    }
}

// Returns the number of the chosen answer counted from 1, or 0 when the slot holds no valid
// question. The slot stays filled; freeing it is the caller's part.
int Ask_Interviewfrage(int m, int slot, int gruppen)
{
    (void)gruppen;
    if (!Manager_Gueltig(m) || slot < 0 || slot >= INTERVIEW_SLOTS) return 0;
    const uint8_t* satz = Interview_Fragen[m][slot];
    const int q = satz[FRAGE_NUMMER];
    if (q < 1 || q > INTERVIEW_FRAGEN) return 0;

    // Entry 0 stays 0 and picks the question's own text; the three drawn answers follow it.
    int nummer[1 + INTERVIEW_GEZEIGT] = {0, 0, 0, 0};
    Get_Interview_Antworten(nummer + 1);

    // the lines and their speech scripts: the question, then the answers
    char zeilen[1 + INTERVIEW_GEZEIGT][INTERVIEW_ZEILE];
    char skripte[1 + INTERVIEW_GEZEIGT][SPRACH_PUFFER_GROESSE];
    // The loop points the shared record at local buffers that end with this function, so the old
    // contents have to be put back.
    const Sprach_Puffer_Record gemerkt = Sprach_Puffer;
    for (int p = 0; p <= INTERVIEW_GEZEIGT; p++) {
        Sprach_Puffer.Puffer[p] = skripte[p];
        Sprach_Puffer.Index = p;
        Sprach_Puffer.Modus = p == 0 ? SPRACHE_FRAGE : SPRACHE_ANTWORT;
        Sprach_Puffer.Zeile = q;
        Sprach_Puffer.Variante = nummer[p];
        Sprach_Puffer.Segment = 0;
        Start_Sprachskript();
        const char* text = Interview_Texte[q - 1][nummer[p]];
        Expand_Textbaustein(text ? text : "", zeilen[p], sizeof zeilen[p], satz, INTERVIEW_SATZ);
        Protokoll(skripte[p]);
    }
    Sprach_Puffer = gemerkt;

    const char* antworten[INTERVIEW_GEZEIGT] = {zeilen[1], zeilen[2], zeilen[3]};
    const char* const skript_zeiger[1 + INTERVIEW_GEZEIGT] = {skripte[0], skripte[1], skripte[2], skripte[3]};
    const int position = Waehle_Interview_Antwort(Interview_Personen[INTERVIEW_GAESTE + Interview_Journalist],
                                                  zeilen[0], antworten, skript_zeiger);
    // Turns the place on the page into the answer's number: with 4, 1, 3 drawn, place 2 means
    // answer 3. A place out of range falls to the nearest one shown.
    const int antwort = nummer[1 + std::clamp(position, 0, INTERVIEW_GEZEIGT - 1)];

    // Collecting cleared these globals long ago; the effect needs the player the question was
    // queued with.
    Interview_Spieler = Lese_U16(satz + FRAGE_SPIELER);
    Interview_Verein = Lese_U16(satz + FRAGE_VEREIN);
    Interview_Gegner = int16_t(Lese_U16(satz + FRAGE_GEGNER));
    Set_Interview_Wirkung(m, q - 1, antwort - 1);
    Interview_Gefragt[q - 1] = 1;
    Interview_Spieler = KADER_LEER;
    Interview_Verein = Interview_Gegner = -1;
    return antwort;
}

void Interview(int m, int gruppen)
{
    // Leaves the queued questions untouched in this mode.
    if (Spielmodus == 2 || !Manager_Gueltig(m)) return;
    Protokoll("INTERVIEW");
    bool offen = false;
    for (int s = 0; s < INTERVIEW_SLOTS; s++) {
        uint8_t* slot = Interview_Fragen[m][s];
        if (slot[FRAGE_NUMMER] == 0 || !(Get_Fragengruppe(slot[FRAGE_NUMMER]) & gruppen)) continue;
        // The page opens with the first fitting question, so a manager without one sees nothing,
        // and one journalist asks them all.
        if (!offen) {
            Interview_Journalist = Get_Zufall_Spiel(0, 3);
            Get_Tabelle_Interview(m, Interview_Journalist);
            offen = true;
        }
        Ask_Interviewfrage(m, s, gruppen);
        // Freed only after the question was asked, because Ask_Interviewfrage reads the slot until
        // its end.
        Slot_Frei(m, slot);
    }
    Remove_Interviewfragen(m, gruppen);
    if (offen) Free_Interview();
    // Runs on each call, even when nothing was asked: every mark has one chance in six to be
    // lifted.
    for (uint8_t& f : Interview_Gefragt)
        if (Get_Zufall_Spiel(0, 5) == 0) f = 0;
}

// Bits of `flags`: 1 for the questions before a match, 2 for those after it, which need a report,
// and 4 for the club's affairs. A sale is looked at with 2 or 4.
void Collect_Interviewfragen(int m, int gegner, const Spielbericht* bericht, int flags)
{
    if (!Hat_Verein(m)) return;
    const int verein = Manager[m].Verein;
    const int16_t alt_spieler = int16_t(Interview_Spieler);
    Interview_Verein = verein;
    Interview_Gegner = gegner;
    Interview_Zahl = 0;
    int16_t S = 0, T = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(verein, 511, &S, &n);
    // With a report the strength compared is that of the club in it, not of `gegner`. An opponent
    // outside the club table leaves T at 0.
    const int anderer = bericht ? bericht->Verein[bericht->Seite ? 0 : 1] : gegner;
    if (anderer >= 0 && anderer < VEREINE_ANZAHL) Calc_Team_Staerke(anderer, 511, &T, &n);
    if ((flags & 1) && gegner >= 0 && gegner < VEREINE_ANZAHL) Vor_Dem_Spiel(m, verein, gegner, S, T);
    if ((flags & 2) && bericht) Nach_Dem_Spiel(m, verein, *bericht, S, T);
    if (flags & 6) Verkauf(m, verein);
    if (flags & 4) Vereinssachen(m, verein);
    // Frage leaves KADER_LEER behind, so the caller's player has to be put back.
    Interview_Spieler = alt_spieler;
    Interview_Verein = Interview_Gegner = -1;
}
