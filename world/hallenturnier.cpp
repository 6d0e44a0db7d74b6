/*
 * Runs the indoor series from the draw to the saved standings. The draw picks eight clubs, either
 * from the fixed Masters_Liste or at random from the leagues, and writes them into the two group
 * stages. Calc_Hallen_Faktor then reads the clubs back from those stages, so it has to run after
 * they are filled. The factor multiplies the points of the final places, and the sorted points
 * decide who joins the fixed entries in Masters_Liste. All of this state is global, and the save
 * routines carry it except for Hallen_Tabelle, which is rebuilt by sorting.
 */
#include "world/hallenturnier.h"

#include "system/zahlen.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/news.h"
#include "world/spieltag.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>

uint16_t Hallen_Punkte[HALLEN_VEREINE];
uint8_t Hallen_Teilnahmen[HALLEN_VEREINE];
uint8_t Hallen_Faktor = 1;
uint8_t Hallenturnier_Nr;
uint16_t Masters_Liste[MASTERS_PLAETZE];
uint8_t Masters_Anzahl;
uint16_t Hallen_Ort = KEIN_VEREIN;
char Hallen_Name[HALLEN_NAME_LAENGE];
uint16_t Hallen_Tabelle[HALLEN_VEREINE];

void Hallenturnier_Reset()
{
    std::fill(std::begin(Hallen_Punkte), std::end(Hallen_Punkte), 0);
    std::fill(std::begin(Hallen_Teilnahmen), std::end(Hallen_Teilnahmen), 0);
    Hallen_Faktor = 1;
    Hallenturnier_Nr = 0;
    Masters_Anzahl = 0;
    std::fill(std::begin(Masters_Liste), std::end(Masters_Liste), PLATZ_LEER);
    Hallen_Ort = KEIN_VEREIN;
    std::memset(Hallen_Name, 0, sizeof Hallen_Name);
    for (int i = 0; i < HALLEN_VEREINE; i++) Hallen_Tabelle[i] = uint16_t(i);
}

void Reset_Hallen_Turnier()
{
    for (Wettbewerb_Runde& r : Wettbewerb_Runden)
        if (r.Wettbewerb == WB_HALLE) Reset_Runden_Ergebnisse(&r);
}

namespace {

bool Im_Feld(const uint16_t* feld, int n, int verein)
{
    return std::find(feld, feld + n, uint16_t(verein)) != feld + n;
}

// Adds clubs of the league drawn at random until the field holds `bis`.
// After 21 failed draws a club may play a third tournament, so that the
// draw always ends.
void Ziehe_Aus_Liga(uint16_t* feld, int* n, int bis, int erster, int* ort = nullptr)
{
    // Both kinds of refusal raise the counter, a club with two appearances and a club already in
    // the field. Beyond the limit only duplicates are still refused, and 18 clubs are enough for
    // eight places.
    int fehlversuche = 0, gezogen = 0;
    while (*n < bis) {
        // The 18 clubs of a league have consecutive numbers: start 0 covers 0-17, start 18 covers
        // 18-35.
        const int verein = erster + Get_Zufall(0, 17);
        const bool oft = Hallen_Teilnahmen[verein] >= 2 && fehlversuche < 21;
        if (oft || Im_Feld(feld, *n, verein)) {
            fehlversuche++;
            continue;
        }
        feld[(*n)++] = uint16_t(verein);
        // The second club accepted in this call becomes the venue. The caller that asks for it
        // draws at least five, so one is always set.
        if (ort && ++gezogen == 2) *ort = verein;
    }
}

// The clubs of the indoor club list (two groups of four).
int Hallen_Feld(uint16_t* feld)
{
    Wettbewerb_Runde* a = Find_Runde(WB_HALLE, 0);
    if (!a) return 0;
    int n = 0;
    for (Wettbewerb_Runde* g = a; g && n < MASTERS_PLAETZE;) {
        for (int i = 0; i < 4 && n < MASTERS_PLAETZE && i < g->Vereine_Anzahl; i++) feld[n++] = g->Vereine[i];
        // Index 0 ends the chain of groups, so stage 0 can never be reached as a follow-up group.
        g = (g->Naechste_Gruppe && g->Naechste_Gruppe < WETTBEWERB_RUNDEN) ? &Wettbewerb_Runden[g->Naechste_Gruppe] : nullptr;
    }
    return n;
}

}  // namespace

void Make_Hallen_Auslosung()
{
    // Number 0 means a new series, so old points and appearances are dropped here; later draws
    // keep them.
    if (Hallenturnier_Nr == 0) {
        std::fill(std::begin(Hallen_Punkte), std::end(Hallen_Punkte), 0);
        std::fill(std::begin(Hallen_Teilnahmen), std::end(Hallen_Teilnahmen), 0);
    }
    Wettbewerb_Name_Text[WB_HALLE] = 1042;
    Reset_Hallen_Turnier();
    uint16_t feld[MASTERS_PLAETZE];
    int n = 0;
    // A fixed list replaces the random draw and leaves the venue and the appearance limit out of
    // it.
    if (Masters_Anzahl > 0) {
        for (; n < Masters_Anzahl && n < MASTERS_PLAETZE; n++) feld[n] = Masters_Liste[n];
    } else {
        // In half of the draws one place goes to a club from outside the German numbers. With it
        // and 7 first-league clubs the field is full and the second call adds none; with 5 and no
        // outsider the second league supplies 3.
        if (Get_Zufall(0, 1)) feld[n++] = uint16_t(Get_Zufall(LIGA_VEREINE_DEUTSCH, LIGA_VEREINE - 1));
        int ort = KEIN_VEREIN;
        Ziehe_Aus_Liga(feld, &n, n + Get_Zufall(5, 7), 0, &ort);
        Ziehe_Aus_Liga(feld, &n, MASTERS_PLAETZE, 18);
        Hallen_Ort = uint16_t(ort);
    }
    std::string stadt;
    // the names come with the world data
    if (Hallen_Ort != KEIN_VEREIN && Kurzname_Offset) Get_Vereinsname_Kurz(Hallen_Ort, stadt);
    std::snprintf(Hallen_Name, sizeof Hallen_Name, "%s %s", Get_Text(1042), stadt.c_str());
    for (int i = 0; i < n; i++) {
        int m;
        if (Get_Manager_Von_Verein(feld[i], &m)) {
            char text[NEWS_PUFFER];
            std::snprintf(text, sizeof text, "%s%s",
                          "Sie erhalten 100.000 DM Startpr\x84mie f\x81r Ihre Teilnahme am Hallenturnier in ", stadt.c_str());
            Send_News(m, Add_News_Titel(text, "Geldsegen!"));
            Book_Geld(m, -100000, 1);
        }
        // Clubs numbered 40 and above have no counter, so the check keeps the index inside the
        // array.
        if (feld[i] < HALLEN_VEREINE) Hallen_Teilnahmen[feld[i]]++;
    }
    // The field is still ordered by origin here. Without the shuffle, any outsider and the
    // first-league clubs would always fill the first group.
    Shuffle_Liste(n, feld);
    // the two groups' lists stand one after the other
    Wettbewerb_Runde* a = Find_Runde(WB_HALLE, 0);
    if (!a || !a->Naechste_Gruppe) return;
    Wettbewerb_Runde* b = &Wettbewerb_Runden[a->Naechste_Gruppe];
    // Entries 0-3 go to the first group and 4-7 to the second, so entry 5 lands in place 1 of the
    // second.
    for (int i = 0; i < n; i++) (i < 4 ? a : b)->Vereine[i % 4] = feld[i];
    Calc_Hallen_Faktor();
}

void Calc_Hallen_Faktor()
{
    uint16_t feld[MASTERS_PLAETZE];
    const int n = Hallen_Feld(feld);
    int summe = 0;
    for (int i = 0; i < n; i++) {
        const int v = feld[i];
        int platz = v < LIGA_VEREINE ? Get_Tabellenplatz(v) : 0;
        if (platz < 0) platz = 0;
        if (v < 18)
            summe += 38 - platz;
        else if (v < 36)
            summe += 20 - platz;
        else if (v < LIGA_VEREINE_DEUTSCH)
            summe += 1;
        else
            summe += 25;
    }
    // Adding 7 rounds the division by 8 up. Five first-league clubs on places 1-5 give 175 and
    // three second-league clubs on places 1-3 give 54; 229 becomes 236 / 8 = 29. The largest
    // possible value is 38, which fits the byte.
    Hallen_Faktor = uint8_t((summe + 7) / 8);
}

int Sort_Hallen_Tabelle()
{
    uint32_t punkte[HALLEN_VEREINE];
    int mit_punkten = 0;
    for (int i = 0; i < HALLEN_VEREINE; i++) {
        // The list is refilled with 0-39 before sorting so that each key stands at the index of
        // its club.
        Hallen_Tabelle[i] = uint16_t(i);
        punkte[i] = Hallen_Punkte[i];
        if (punkte[i]) mit_punkten++;
    }
    Sortiere_Quick(Hallen_Tabelle, punkte, HALLEN_VEREINE, 0);
    return 20 + mit_punkten;
}

const char* Get_Hallen_Name()
{
    if (Wettbewerb_Name_Text[WB_HALLE] != 1042 || Hallen_Name[0] == 0) return Get_Text(Wettbewerb_Name_Text[WB_HALLE]);
    return Hallen_Name;
}

void Add_Hallen_Punkte(int verein, int platz)
{
    static const uint8_t punkte[4] = {6, 4, 2, 1};
    // Clubs 36-39 have an entry in the table but cannot collect points here.
    if (verein < 0 || verein >= 36 || platz < 1 || platz > 4) return;
    // At factor 29 a first place earns 6 * 29 = 174 points and a fourth place 29.
    Hallen_Punkte[verein] = uint16_t(Hallen_Punkte[verein] + punkte[platz - 1] * Hallen_Faktor);
}

int Is_Masters_Teilnehmer(int verein)
{
    return Im_Feld(Masters_Liste, std::min<int>(Masters_Anzahl, MASTERS_PLAETZE), verein) ? 1 : 0;
}

int Calc_Masters_Liste(uint16_t* liste)
{
    int anzahl = 0;
    // Duplicates are skipped, so a fixed entry that also leads the table uses one place and the
    // next club in the table moves up.
    auto add = [&](int verein) {
        if (verein < VEREINE_ANZAHL && anzahl < MASTERS_PLAETZE && !Im_Feld(liste, anzahl, verein))
            liste[anzahl++] = uint16_t(verein);
    };
    for (uint16_t fest : Masters_Fest) add(fest);
    // in the order of the standings, so that the marked rows are the ones
    // that play even among equal points
    Sort_Hallen_Tabelle();
    for (uint16_t v : Hallen_Tabelle) add(v);
    return anzahl;
}

// Storing a count above 0 also switches the next draw to this list.
void Make_Masters_Liste() { Masters_Anzahl = uint8_t(Calc_Masters_Liste(Masters_Liste)); }

// The order and widths here must match Hallenturnier_Lesen and its size constant: 120 + 2 + 16 + 1
// + 2 + 36 = 177 bytes.
void Hallenturnier_Schreiben(Byte_Schreiber& w)
{
    for (uint16_t p : Hallen_Punkte) w.u16(p);
    for (uint8_t t : Hallen_Teilnahmen) w.u8(t);
    w.u8(Hallen_Faktor);
    w.u8(Hallenturnier_Nr);
    for (uint16_t v : Masters_Liste) w.u16(v);
    w.u8(Masters_Anzahl);
    w.u16(Hallen_Ort);
    w.bytes(Hallen_Name, HALLEN_NAME_LAENGE);
}

bool Hallenturnier_Lesen(Byte_Leser& r)
{
    constexpr size_t GROESSE = HALLEN_VEREINE * 3 + 2 + MASTERS_PLAETZE * 2 + 1 + 2 + HALLEN_NAME_LAENGE;
    // The length is checked before the first assignment, because the values are read straight into
    // the globals.
    if (r.left() < GROESSE) return false;
    for (uint16_t& p : Hallen_Punkte) p = r.u16();
    for (uint8_t& t : Hallen_Teilnahmen) t = r.u8();
    Hallen_Faktor = r.u8();
    const uint8_t nr = r.u8();
    Hallenturnier_Nr = nr <= 5 ? nr : 5;
    for (uint16_t& v : Masters_Liste) v = r.u16();
    const uint8_t anzahl = r.u8();
    // The count is limited to the size of the list.
    Masters_Anzahl = anzahl <= MASTERS_PLAETZE ? anzahl : MASTERS_PLAETZE;
    Hallen_Ort = r.u16();
    if (Hallen_Ort >= VEREINE_ANZAHL) Hallen_Ort = KEIN_VEREIN;
    r.bytes(Hallen_Name, HALLEN_NAME_LAENGE);
    Hallen_Name[HALLEN_NAME_LAENGE - 1] = 0;
    return true;
}
