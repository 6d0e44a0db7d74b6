/*
 * Runs the football pools: choosing the day's matches, taking a stake, settling the tips and
 * drawing the page's blocks. Set_Toto_Spiele lists close, unplayed pairings; Init_Toto adds their
 * table data for the page, and Input_Toto_Einsatz records the stake. Calc_Toto_Gewinne later finds
 * the same pairings again, reads their scores, books stake and prize and clears the bets. The
 * arrays are shared by the managers, while Toto_Aktuell selects whose tips the payouts and the
 * page refer to, so it must be set before they are computed. The last part saves and loads the
 * number of matches, the clubs and the tips.
 */
#include "business/toto.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "match/ergebnis.h"
#include "match/spielrunde.h"
#include "screens/office/schnellsprung.h"
#include "system/zahlen.h"
#include "ui/rechner.h"
#include "ui/wappen.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/news.h"
#include "world/tabelle.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"

Toto_Tipp_Satz Toto_Tipp[MANAGER_SLOTS];
// Match n has its home club at 2n and its away club at 2n + 1; the scores, places and win counts
// use the same layout.
uint16_t Toto_Vereine[2 * TOTO_SPIELE];
uint8_t Toto_Anzahl;
// The first byte doubles as a flag: while it holds TOTO_UNGELESEN, no scores of the day have been
// taken over.
uint8_t Toto_Ergebnisse[2 * TOTO_SPIELE];
// 0 home win, 1 draw, 2 away win. The value is also the number of the bit that a tip must have set
// to be right.
uint8_t Toto_Ausgang[TOTO_SPIELE];
// Factors in tenths for 9, 10 and 11 correct, so 10 means 1.0. Calc_Toto_Kombinationen refills
// them on each call.
int32_t Toto_Quote_Basis[3];
uint32_t Toto_Auszahlung[3];
// Table places counted from 0; 255 means that the club has none.
uint8_t Toto_Platz[2 * TOTO_SPIELE];
uint8_t Toto_Heimsiege[2 * TOTO_SPIELE];
uint8_t Toto_Auswaertssiege[2 * TOTO_SPIELE];
Toto_Tipp_Satz* Toto_Aktuell = &Toto_Tipp[0];
uint8_t Toto_Ergebnis_Gezeigt;

namespace {

// Quota rates for 9, 10 and 11 correct.
constexpr int32_t TOTO_RATE[3] = {10, 20, 50};
// Pairings whose strengths differ by this much or more are too one-sided for the list.
constexpr int TOTO_STAERKE_ABSTAND = 18;
constexpr int TOTO_TEXT_ABSTAND = 15;

bool Verein_Gueltig(int v) { return v >= 0 && v < VEREINE_ANZAHL; }

// A pairing that has not been played: the raw codes read as 12:12 in a
// league byte and as 6:12 in a stage word.
bool Ungespielt(const Spielrunde& r, int p)
{
    // Without a result array the answer is false, so such a pairing never gets onto the list.
    if (r.Art == 0) return r.Liga_Ergebnis && Liga_Tore_Heim(r.Liga_Ergebnis[p]) == 12 &&
                           Liga_Tore_Gast(r.Liga_Ergebnis[p]) == 12;
    return r.Ergebnis && Wort_Tore_Heim(r.Ergebnis[p]) == 6 && Wort_Tore_Gast(r.Ergebnis[p]) == 12;
}

// Walks today's pairings in order and finds the pool matches by their home
// clubs; with lesen the scores are taken. Returns the matches found.
int Toto_Spiele_Durchgehen(bool lesen)
{
    // the unused places of the list hold club 0, which must find nothing
    const int ende = std::min<int>(Toto_Anzahl, TOTO_SPIELE);
    int n = 0;
    for (int i = 0; i < Spielrunden_Anzahl && i < SPIELRUNDEN_MAX && n < ende; i++) {
        Spielrunde& r = Spielrunden[i];
        if (!r.Paare) continue;
        for (int p = 0; p < r.Anzahl && p < RUNDE_PAARUNGEN_MAX && n < ende; p++) {
            // n is both the count so far and the match being looked for. This works because
            // Set_Toto_Spiele filled the list in the same walking order; if one match is not met,
            // the ones after it are not counted either.
            if (r.Paare[2 * p] != Toto_Vereine[2 * n]) continue;
            if (lesen) {
                int h = 0, g = 0;
                Access_Ergebnis(&r, 0, p, &h, &g, 0, 0, 0);
                Toto_Ergebnisse[2 * n] = uint8_t(h);
                Toto_Ergebnisse[2 * n + 1] = uint8_t(g);
            }
            // Without lesen the stored scores are used, and only the outcomes are worked out
            // again.
            const int h = Toto_Ergebnisse[2 * n], g = Toto_Ergebnisse[2 * n + 1];
            Toto_Ausgang[n] = h > g ? 0 : h == g ? 1 : 2;
            n++;
        }
    }
    return n;
}

std::string Betrag(uint32_t wert) { return Get_Betrag_DM(Begrenzt_32(int64_t(wert))); }

void Toto_Quoten_Rechnen(const Toto_Tipp_Satz& t)
{
    // This call must come first, since it also fills Toto_Quote_Basis, read in the loop. Its
    // result is at least 1, so the division below is sound.
    const uint32_t k = Calc_Toto_Kombinationen(t.Tipp);
    const uint32_t einsatz = t.Einsatz > 0 ? uint32_t(t.Einsatz) : 0;
    int64_t a_vor = 0;
    for (int i = 0; i < 3; i++) {
        // Each class also carries over what the lower ones add beyond the plain row. Eleven single
        // tips give 10, 20 and 50 times the stake. With one double the bases are 20, 10, 10 and k
        // is 2: p becomes 20, 30, 60, which pays 10, 15 and 30 times the stake.
        int64_t a = int64_t(Toto_Quote_Basis[i] - 10) * TOTO_RATE[i] / 10;
        int64_t p = int64_t(Toto_Quote_Basis[i]) * TOTO_RATE[i] / 10;
        if (i > 0) {
            a += a_vor;
            p += a_vor;
        }
        a_vor = a;
        // Multiplied in 64 bits before dividing, then held to INT32_MAX because the amounts are
        // booked and shown as 32-bit values.
        Toto_Auszahlung[i] = uint32_t(std::min<uint64_t>(uint64_t(std::max<int64_t>(p, 0)) * einsatz / k, INT32_MAX));
    }
}

}  // namespace

int Set_Toto_Spiele()
{
    std::memset(Toto_Vereine, 0, sizeof Toto_Vereine);
    int n = 0;
    for (int i = 0; i < Spielrunden_Anzahl && i < SPIELRUNDEN_MAX && n < TOTO_SPIELE; i++) {
        const Spielrunde& r = Spielrunden[i];
        if (!r.Paare) continue;
        for (int p = 0; p < r.Anzahl && p < RUNDE_PAARUNGEN_MAX && n < TOTO_SPIELE; p++) {
            const int h = r.Paare[2 * p], g = r.Paare[2 * p + 1];
            if (!Verein_Gueltig(h) || !Verein_Gueltig(g) || !Ungespielt(r, p)) continue;
            // Strengths of 70 and 53 are accepted, 70 and 52 are not.
            if (std::abs(Team_Staerke(h, STAERKE_ELF_GANZ) - Team_Staerke(g, STAERKE_ELF_GANZ)) >= TOTO_STAERKE_ABSTAND) continue;
            Toto_Vereine[2 * n] = uint16_t(h);
            Toto_Vereine[2 * n + 1] = uint16_t(g);
            n++;
        }
    }
    Toto_Anzahl = uint8_t(n);
    // Returns the filled club entries, two per match, which is why Init_Toto compares with 2 *
    // TOTO_SPIELE.
    return 2 * n;
}

void Calc_Toto_Gewinne(int zahlen)
{
    const bool ungelesen = Toto_Ergebnisse[0] == TOTO_UNGELESEN;
    // Reading happens once: a call without payment does nothing when the scores are already there.
    if (!zahlen && !ungelesen) return;
    // a day without a 90th minute (indoors) is settled on its final scores
    Toto_Anzahl = uint8_t(Toto_Spiele_Durchgehen(ungelesen));
    if (!zahlen) return;

    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        Toto_Tipp_Satz& t = Toto_Tipp[m];
        if (t.Einsatz <= 0 || Toto_Anzahl < TOTO_SPIELE) continue;  // void, none or no pools today
        Sonstiges_Flag = 1;
        // The stake is charged only now, not when it is entered. If the account does not cover it,
        // the bet is left out of the settlement.
        if (!Book_Geld(m, t.Einsatz, 0)) {
            Send_News_Titel(m, "Konto nicht gedeckt!", Get_Text(1137));
            continue;
        }
        int richtige = 0;
        for (int i = 0; i < TOTO_SPIELE; i++)
            if (t.Tipp[i] & (1u << Toto_Ausgang[i])) richtige++;
        t.Richtige = uint8_t(richtige);
        t.Gewinn = 0;
        // The payouts depend on this manager's stake and tips, so his record is selected before
        // they are computed.
        Toto_Aktuell = &t;
        Calc_Toto_Quoten(0, nullptr);
        if (richtige < 9) continue;
        // Nine correct reads payout 0, eleven correct payout 2.
        t.Gewinn = Begrenzt_32(int64_t(Toto_Auszahlung[richtige - 9]));
        Sonstiges_Flag = 1;
        // The negative sign makes the booking a receipt; the stake above was booked as a positive
        // cost.
        Book_Geld(m, -t.Gewinn, 1);
        char text[NEWS_PUFFER];
        std::snprintf(text, sizeof text, "Der Einsatz hat sich gelohnt. %s bereichern die Vereinskasse.",
                      Get_Betrag_DM(t.Gewinn).c_str());
        Send_News_Titel(m, "Gl\x81""ck im Spiel!", text);
        Manager_Aktuell = uint8_t(m);
        Call_TOTO(1);
    }
    // A stake holds for one settlement only. It is cleared here for winners, losers, uncovered
    // bets and days without a full list alike.
    for (Toto_Tipp_Satz& t : Toto_Tipp) t.Einsatz = 0;
}

// Returns the price of the tips in rows and, as a side effect, sets the payout factors. Eight
// singles, two doubles and a triple: the nine cheapest multiply to 2, the factor m is 2 + 2 + 1 =
// 5, and the result is 10.
uint32_t Calc_Toto_Kombinationen(const uint8_t* tipps)
{
    int anzahl[4] = {};  // tips by the number of outcomes they hold
    for (int i = 0; i < TOTO_SPIELE; i++) {
        const uint8_t t = tipps[i] & 7;
        // Counts the bits set in the tip. Empty tips gather in entry 0, which enters neither the
        // product nor m.
        anzahl[(t & 1) + (t >> 1 & 1) + (t >> 2 & 1)]++;
    }
    // the nine cheapest tips make the row's price: singles, doubles, triples
    uint32_t produkt = 1;
    int genommen = 0;
    // Goes through singles, doubles and triples in this order and stops after nine tips, so the
    // dearest ones are left to m.
    for (int mal = 1; mal <= 3; mal++)
        for (int i = 0; i < anzahl[mal] && genommen < 9; i++, genommen++) produkt *= uint32_t(mal);
    const int32_t m = 2 * anzahl[3] + anzahl[2] + 1;
    Toto_Quote_Basis[0] = 10 * m;
    Toto_Quote_Basis[1] = anzahl[3] > 0 ? 15 : 10;
    Toto_Quote_Basis[2] = 10;
    return produkt * uint32_t(m);
}

// With format 0 or no buffer only the payouts are computed. Otherwise text needs room for three
// strings of 15 bytes each, 45 in all.
void Calc_Toto_Quoten(int format, char* text)
{
    Toto_Quoten_Rechnen(Toto_Aktuell ? *Toto_Aktuell : Toto_Tipp[0]);
    if (!format || !text) return;
    for (int i = 0; i < 3; i++) {
        // a payout's text never runs into the next one's place
        std::snprintf(text + TOTO_TEXT_ABSTAND * i, TOTO_TEXT_ABSTAND, "%s", Betrag(Toto_Auszahlung[i]).c_str());
    }
}

int Init_Toto()
{
    const int m = Manager_Aktuell < MANAGER_SLOTS ? Manager_Aktuell : 0;
    Set_Titel(0, Get_Text(1138), Manager[m].Name);
    Toto_Aktuell = &Toto_Tipp[m];
    // Once the results are on show the list is kept, as choosing again would replace the clubs the
    // results belong to. Before that it is chosen anew, and without a full list there is no page.
    if (!Toto_Ergebnis_Gezeigt && Set_Toto_Spiele() < 2 * TOTO_SPIELE) return 0;
    for (int i = 0; i < 2 * TOTO_SPIELE; i++) {
        const int verein = Toto_Vereine[i];
        // Set before the checks, so clubs outside the leagues keep 255 and no wins.
        Toto_Platz[i] = 255;
        Toto_Heimsiege[i] = Toto_Auswaertssiege[i] = 0;
        if (verein >= LIGA_VEREINE) continue;
        const int liga = Get_Liga_Von_Verein(verein);
        if (liga < 0 || liga >= LIGA_ANZAHL) continue;
        const int platz = Get_Tabellenplatz(verein);
        Toto_Platz[i] = platz < 0 ? 255 : uint8_t(platz);
        const int slot = verein - Liga_Status.Erster_Verein[liga];
        if (slot < 0 || slot >= TABELLE_TEAMS) continue;
        const int gespielt = Liga_Status.Runden_Gespielt[liga];
        // Both calls fill the same Tabelle_Zaehler, so the home wins have to be copied out before
        // the away table is computed.
        Calc_Tabelle(liga, 0, gespielt, TABELLE_NUR_HEIM, 0);
        Toto_Heimsiege[i] = Tabelle_Zaehler.Siege[slot];
        Calc_Tabelle(liga, 0, gespielt, TABELLE_NUR_AUSWAERTS, 0);
        Toto_Auswaertssiege[i] = Tabelle_Zaehler.Siege[slot];
    }
    return 1;
}

void Input_Toto_Einsatz()
{
    Toto_Tipp_Satz& t = *(Toto_Aktuell ? Toto_Aktuell : &Toto_Tipp[0]);
    const int32_t alt = t.Einsatz > 0 ? t.Einsatz : 0;
    const int32_t wert = Show_Rechner(Get_Text(1140), 0, TOTO_HOECHSTEINSATZ | RECHNER_MAX_MARKE, 20000, 1, 20000, alt);
    // A negative answer leaves the earlier stake as it was, while 0 withdraws the bet.
    if (wert < 0) return;
    // An amount too small is not raised to the minimum; the bet is dropped after the notice.
    if (wert > 0 && wert < TOTO_MINDESTEINSATZ) {
        Show_Hinweis("Mindesteinsatz: 10.000 DM");
        t.Einsatz = 0;
        return;
    }
    t.Einsatz = std::min(wert, TOTO_HOECHSTEINSATZ);
}

void Toto_Reset()
{
    std::memset(Toto_Tipp, 0, sizeof Toto_Tipp);
    std::memset(Toto_Vereine, 0, sizeof Toto_Vereine);
    Toto_Anzahl = 0;
    std::memset(Toto_Ergebnisse, 0, sizeof Toto_Ergebnisse);
    // Has to follow the memset, which would otherwise wipe the unread mark.
    Toto_Ergebnisse[0] = TOTO_UNGELESEN;
    std::memset(Toto_Ausgang, 0, sizeof Toto_Ausgang);
    std::memset(Toto_Quote_Basis, 0, sizeof Toto_Quote_Basis);
    std::memset(Toto_Auszahlung, 0, sizeof Toto_Auszahlung);
    std::memset(Toto_Platz, 0, sizeof Toto_Platz);
    std::memset(Toto_Heimsiege, 0, sizeof Toto_Heimsiege);
    std::memset(Toto_Auswaertssiege, 0, sizeof Toto_Auswaertssiege);
    Toto_Aktuell = &Toto_Tipp[0];
    Toto_Ergebnis_Gezeigt = 0;
}

// ---- The pools page's blocks -------------------------------------------------------

namespace {

constexpr int EINSATZ_Y = 264, EINSATZ_ZEILE = 14;
constexpr int QUOTEN_X = 4, QUOTEN_Y = 20, QUOTEN_ZEILE = 16, QUOTEN_BR = 156;
constexpr uint16_t TOTO_FARBE_TEXT = 0x0821;     // the panels' text colour, dark on the light cells
constexpr uint16_t TOTO_FARBE_TREFFER = 0x03E0;  // a tip that holds the result
constexpr uint16_t TOTO_FARBE_DANEBEN = 0xB800;
// The pools digits of the outcomes home win, draw, away win.
constexpr char TOTO_ZIFFER[3] = {'1', '0', '2'};

void Zeile(char* ziel, const char* links, const std::string& rechts)
{
    // The tags place the left text at 4 and align the right one to 150, so amounts of different
    // length end in one column.
    std::snprintf(ziel, TOTO_ZEILE, "@TL0004%s@TR0150%s", links, rechts.c_str());
}

const Toto_Tipp_Satz& Toto_Satz() { return Toto_Aktuell ? *Toto_Aktuell : Toto_Tipp[0]; }

// The tip row: each tip's digits, in the colour of whether it holds the result;
// a row of double and triple tips goes on in a second line.
void Draw_Tipp_Reihe(Bild* bild, int y)
{
    const Toto_Tipp_Satz& t = Toto_Satz();
    int x = QUOTEN_X;
    for (int i = 0; i < TOTO_SPIELE; i++) {
        // Room for three digits and the closing zero, enough for a tip that holds the three
        // outcomes.
        char marke[4] = "";
        int k = 0;
        for (int j = 0; j < 3; j++)
            if (t.Tipp[i] & (1u << j)) marke[k++] = TOTO_ZIFFER[j];
        const int breite = bild->Schrift ? Text_Width(bild->Schrift, marke) : 7 * k;
        // Measured before drawing, so a tip moves to the next line as a whole.
        if (x + breite > QUOTEN_BR) {
            x = QUOTEN_X;
            y += QUOTEN_ZEILE;
        }
        const bool treffer = (t.Tipp[i] >> Toto_Ausgang[i]) & 1;
        Draw_Text(bild, marke, x, y, treffer ? TOTO_FARBE_TREFFER : TOTO_FARBE_DANEBEN);
        x += breite + 6;
    }
}


}  // namespace

void Get_Toto_Einsatz_Zeilen(char zeilen[4][TOTO_ZEILE])
{
    const Toto_Tipp_Satz& t = Toto_Satz();
    // The payouts are shared, so they are computed afresh from this record before they are written
    // out.
    Toto_Quoten_Rechnen(t);
    std::snprintf(zeilen[0], TOTO_ZEILE, "@TR0090%s@TR0208%s", Get_Text(41),
                  Get_Betrag_DM(t.Einsatz > 0 ? t.Einsatz : 0).c_str());
    for (int i = 0; i < 3; i++) {
        char richtige[16];
        std::snprintf(richtige, sizeof richtige, "%d Richtige", 9 + i);
        std::snprintf(zeilen[1 + i], TOTO_ZEILE, "@TR0090%s@TR0208%s", richtige, Betrag(Toto_Auszahlung[i]).c_str());
    }
}

void Draw_Toto_Einsatz(Bild* bild)
{
    if (!bild) return;
    char zeilen[4][TOTO_ZEILE];
    Get_Toto_Einsatz_Zeilen(zeilen);
    for (int i = 0; i < 4; i++)
        Draw_Text_Tags(bild, zeilen[i], 0, EINSATZ_Y + EINSATZ_ZEILE * (1 + i), TOTO_FARBE_TEXT, nullptr);
}

// Fills the text lines and returns their number: five before the results are shown, nine with
// them. The empty closing line then takes the tenth and last place, so another line would need a
// larger array.
int Get_Toto_Quoten_Zeilen(char zeilen[10][TOTO_ZEILE])
{
    const Toto_Tipp_Satz& t = Toto_Satz();
    Toto_Quoten_Rechnen(t);
    int n = 0;
    Zeile(zeilen[n++], Get_Text(41), Get_Betrag_DM(t.Einsatz > 0 ? t.Einsatz : 0));
    std::snprintf(zeilen[n++], TOTO_ZEILE, "@TL0004Gewinnquoten");
    for (int i = 0; i < 3; i++) {
        char richtige[16];
        std::snprintf(richtige, sizeof richtige, "%d Richtige", 9 + i);
        Zeile(zeilen[n++], richtige, Betrag(Toto_Auszahlung[i]));
    }
    if (Toto_Ergebnis_Gezeigt && Toto_Ergebnisse[0] != TOTO_UNGELESEN) {
        std::string ziffern;
        for (int i = 0; i < TOTO_SPIELE; i++) {
            if (i) ziffern += ", ";
            // The remainder keeps the index within the three digits.
            ziffern += TOTO_ZIFFER[Toto_Ausgang[i] % 3];
        }
        std::snprintf(zeilen[n++], TOTO_ZEILE, "@TL0004Totozahlen");
        std::snprintf(zeilen[n++], TOTO_ZEILE, "@TL0004%s", ziffern.c_str());
        char zahl[8];
        std::snprintf(zahl, sizeof zahl, "%d", t.Richtige);
        Zeile(zeilen[n++], Get_Text(48), zahl);
        if (t.Gewinn > 0) Zeile(zeilen[n++], Get_Text(47), Get_Betrag_DM(t.Gewinn));
        else std::snprintf(zeilen[n++], TOTO_ZEILE, "@TL0004%s", Get_Text(49));
    }
    zeilen[n][0] = 0;
    return n;
}

void Draw_Toto_Quoten(Bild* bild, int paarung)
{
    if (!bild) return;
    char zeilen[10][TOTO_ZEILE];
    const int n = Get_Toto_Quoten_Zeilen(zeilen);
    for (int i = 0; i < n; i++) Draw_Text_Tags(bild, zeilen[i], 0, QUOTEN_Y + QUOTEN_ZEILE * i, TOTO_FARBE_TEXT, nullptr);
    // The row starts right under the last text line: with nine lines at y = 20 + 16 * 9 = 164.
    if (Toto_Ergebnis_Gezeigt && Toto_Ergebnisse[0] != TOTO_UNGELESEN) Draw_Tipp_Reihe(bild, QUOTEN_Y + QUOTEN_ZEILE * n);
    // the comparison window of the row under the pointer lies over the blocks
    if (paarung >= 0) Draw_Spiel_Statistik(bild, paarung);
}

namespace {

constexpr int STATISTIK_X[2] = {0, 280};
constexpr int STATISTIK_BR = 160, STATISTIK_HO = 265;
constexpr int STATISTIK_ZEILE = 16, STATISTIK_TEXT_Y = 84;
constexpr int WAPPEN_SEITE_X = 52, WAPPEN_SEITE_Y = 20;
// Kondition, Technik, Form, Moral and all of them, over the whole squad.
constexpr int STATISTIK_WAHL[5] = {0xF1, 0xF2, 0xF4, 0xF8, 0xFF};
constexpr const char* STATISTIK_NAME[5] = {"Kondition", "Technik", "Form", "Moral", "Durchschnitt"};

// A club outside the leagues without a manager has no squad to compare.
bool Nur_Klasse(int verein)
{
    int m;
    return verein >= LIGA_VEREINE && verein != NATIONALTEAM_HEIM && !Get_Manager_Von_Verein(verein, &m);
}

}  // namespace

void Get_Spiel_Statistik_Zeilen(int paarung, int seite, char zeilen[STATISTIK_ZEILEN][96], int vergleich[5])
{
    // Out-of-range arguments are pulled into range, since they index the shared arrays directly.
    paarung = std::clamp(paarung, 0, TOTO_SPIELE - 1);
    seite &= 1;
    const int i = 2 * paarung + seite;
    // without a loaded world there is no club to show
    const bool welt = Kader_Tabelle && Wappen_Nummer;
    // For side 0 the opponent is entry 2 * paarung + 1, for side 1 entry 2 * paarung. The value -1
    // fails Verein_Gueltig, so no strength is computed.
    const int verein = welt ? Toto_Vereine[i] : -1, gegner = welt ? Toto_Vereine[2 * paarung + 1 - seite] : -1;
    int n = 0;
    std::snprintf(zeilen[n++], 96, "@TZ0080%s", seite ? "Gastmannschaft" : "Heimmannschaft");
    std::snprintf(zeilen[n++], 96, "@TL0004Statistik");
    if (Toto_Platz[i] == 255) std::snprintf(zeilen[n++], 96, "@TL0004Tabellenplatz@TR0156-");
    else std::snprintf(zeilen[n++], 96, "@TL0004Tabellenplatz@TR0156%d", Toto_Platz[i] + 1);
    std::snprintf(zeilen[n++], 96, "@TL0004Gewonnene Ausw\x84rts@TR0156%d", Toto_Auswaertssiege[i]);
    std::snprintf(zeilen[n++], 96, "@TL0004Gewonnene Heim@TR0156%d", Toto_Heimsiege[i]);
    const bool klasse = Verein_Gueltig(verein) && Nur_Klasse(verein);
    if (klasse) {
        // The top three bits of the class byte pick one of the texts 344 to 351.
        const uint8_t k = Vereins_Klasse[verein - ERSTER_POKAL_VEREIN];
        std::snprintf(zeilen[n++], 96, "@TL0004%s", Get_Text(344 + (k >> 5)));
    } else {
        std::snprintf(zeilen[n++], 96, "@TL0004Teameigenschaften");
    }
    // Colours make sense only when both sides have a squad. If one has none, vergleich stays 0
    // throughout, though the values are still printed.
    const bool vergleichbar = !klasse && Verein_Gueltig(gegner) && !Nur_Klasse(gegner);
    for (int w = 0; w < 5; w++) {
        int16_t a = 0, b = 0;
        uint8_t anzahl = 0;
        if (Verein_Gueltig(verein)) Calc_Team_Staerke(verein, STATISTIK_WAHL[w], &a, &anzahl);
        if (Verein_Gueltig(gegner)) Calc_Team_Staerke(gegner, STATISTIK_WAHL[w], &b, &anzahl);
        vergleich[w] = !vergleichbar ? 0 : a > b ? 1 : a < b ? -1 : 0;
        std::snprintf(zeilen[n++], 96, "@TL0004%s@TR0156%d", STATISTIK_NAME[w], a);
    }
}

void Draw_Spiel_Statistik(Bild* bild, int paarung)
{
    if (!bild || !bild->Map) return;
    paarung = std::clamp(paarung, 0, TOTO_SPIELE - 1);
    // each window is drawn on its own, since the lines' tab stops count from
    // the window's left edge
    Bild* fenster = Alloc_Bild(STATISTIK_BR, STATISTIK_HO, bild->Map->Tiefe);
    if (!fenster) return;
    // The font is only borrowed from the page.
    fenster->Schrift = bild->Schrift;
    fenster->Text_Stil = bild->Text_Stil;
    for (int seite = 0; seite < 2; seite++) {
        char zeilen[STATISTIK_ZEILEN][96];
        int vergleich[5];
        Get_Spiel_Statistik_Zeilen(paarung, seite, zeilen, vergleich);
        const int x = STATISTIK_X[seite];
        // The page's background is copied in first, so the text lies on it when the window is
        // copied back.
        Blit_Bild(bild, x, 0, STATISTIK_BR, STATISTIK_HO, fenster, 0, 0);
        Draw_Text_Tags(fenster, zeilen[0], 0, 2, TOTO_FARBE_TEXT, nullptr);
        int32_t flagge = 0;
        const int verein = Kader_Tabelle && Wappen_Nummer ? Toto_Vereine[2 * paarung + seite] : -1;
        const int32_t nummer = Verein_Gueltig(verein) ? Get_Wappen_Nummer(verein, &flagge) : -1;
        // Drawn only for a valid crest number whose flag came back as 0; otherwise the place stays
        // empty.
        Bild* wappen = nummer >= 0 && !flagge ? Get_Wappen_Bild(nummer, bild->Map->Tiefe) : nullptr;
        if (wappen) {
            Blit_Masked(wappen, 0, 0, WAPPEN_SEITE, WAPPEN_SEITE, fenster, WAPPEN_SEITE_X, WAPPEN_SEITE_Y, 0);
            wappen = Free_Bild(wappen);
        }
        for (int z = 1; z < STATISTIK_ZEILEN; z++) {
            // The last five lines are the compared values, so w is their index in vergleich; the
            // lines before them give a negative w and take the plain colour, and vergleich is not
            // read.
            const int w = z - (STATISTIK_ZEILEN - 5);
            const uint16_t farbe = w < 0 || vergleich[w] == 0 ? TOTO_FARBE_TEXT
                                   : vergleich[w] > 0         ? TOTO_FARBE_TREFFER
                                                              : TOTO_FARBE_DANEBEN;
            Draw_Text_Tags(fenster, zeilen[z], 0, STATISTIK_TEXT_Y + STATISTIK_ZEILE * (z - 1), farbe, nullptr);
        }
        Blit_Bild(fenster, 0, 0, STATISTIK_BR, STATISTIK_HO, bild, x, 0);
    }
    // Detached before the window is freed, because the page goes on using this font.
    fenster->Schrift = nullptr;
    Free_Bild(fenster);
}

// ---- The save -------------------------------------------------------------------

void Toto_Anzahl_Schreiben(Byte_Schreiber& w) { w.u8(Toto_Anzahl); }

bool Toto_Anzahl_Lesen(Byte_Leser& r)
{
    const uint8_t n = r.u8();
    // A count above the list's size would lead later loops past the arrays, so the load fails and
    // the old count stays.
    if (!r.ok() || n > TOTO_SPIELE) return false;
    Toto_Anzahl = n;
    // a game is saved in a turn, before any result of the day is read
    Toto_Ergebnisse[0] = TOTO_UNGELESEN;
    return true;
}

void Toto_Vereine_Schreiben(Byte_Schreiber& w)
{
    for (uint16_t v : Toto_Vereine) w.u16(v);
}

bool Toto_Vereine_Lesen(Byte_Leser& r)
{
    // Read into a local copy first: a bad club number or a short save leaves the current list
    // untouched.
    uint16_t v[2 * TOTO_SPIELE];
    for (uint16_t& x : v) {
        x = r.u16();
        if (x >= VEREINE_ANZAHL) return false;
    }
    if (!r.ok()) return false;
    std::copy(v, v + 2 * TOTO_SPIELE, Toto_Vereine);
    return true;
}

void Toto_Tipp_Schreiben(Byte_Schreiber& w)
{
    // Records of the manager slots in order: stake, prize, tip bytes, number correct.
    // Toto_Tipp_Lesen relies on exactly this sequence.
    for (const Toto_Tipp_Satz& t : Toto_Tipp) {
        w.i32(t.Einsatz);
        w.i32(t.Gewinn);
        for (uint8_t b : t.Tipp) w.u8(b);
        w.u8(t.Richtige);
    }
}

bool Toto_Tipp_Lesen(Byte_Leser& r)
{
    Toto_Tipp_Satz neu[MANAGER_SLOTS];
    for (Toto_Tipp_Satz& t : neu) {
        t.Einsatz = r.i32();
        t.Gewinn = r.i32();
        for (uint8_t& b : t.Tipp) b = r.u8();
        t.Richtige = r.u8();
    }
    // Tested once after the last record; the bets in memory are replaced only when the whole block
    // could be read.
    if (!r.ok()) return false;
    std::copy(neu, neu + MANAGER_SLOTS, Toto_Tipp);
    return true;
}

namespace {
// the results are unread from program start on
const int bereit = (Toto_Reset(), 0);
}  // namespace
