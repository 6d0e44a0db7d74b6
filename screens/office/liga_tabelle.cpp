/*
 * Turns the state of the table pages' buttons into options, has the standings computed for them,
 * optionally plays the remaining match days by forecast, and draws or prints the rows. All steps
 * share Tabelle_Optionen (league, range, mode, sort order) and the counters in Tabelle_Zaehler, so
 * a calculation must have run for the current options before rows are drawn. Rows are visited in
 * club order, and each finds its own place from its counters. Printing reuses the row routine,
 * which switches its output while the line buffer exists.
 */
#include "screens/office/liga_tabelle.h"

#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/spielplan.h"
#include "world/tabelle.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>

#include "gfx/font.h"
#include "match/spieltag_datum.h"
#include "screens/office/saison_tabellen.h"
#include "screens/office/tabelle_fusszeile.h"
#include "gfx/bild.h"
#include "ui/liga_auswahl.h"
#include "system/drucker.h"
#include "system/farben.h"
#include "system/zahlen.h"
#include "ui/rechner.h"
#include "ui/textbutton.h"
#include "world/spieltag.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/zufall.h"
#include "match/konferenz.h"
#include "match/spielrunde.h"

// ---- The table pages' options, the forecast and the rows ----

int16_t Tabelle_Zeilen_Verein[TABELLE_ZEILEN_VEREINE];

namespace {

// The label of the range button, one for all managers: "Nur " and the two
// numbers of the range rewritten in place.
char Bereich_Label[] = "Nur 01-10";

// The band colours of the upper zone (promotion or European places) and the
// relegation zone, places counted per league.
constexpr int ZONE_OBEN[LIGEN] = {0, 3, 2, 2, 4, 0, 0, 0, 0};
constexpr int ZONE_UNTEN[LIGEN] = {3, 4, 2, 2, 3, 0, 0, 0, 0};
// These are indices into Farb_Tabelle, looked up in Calc_Tabelle_Farben; the text colours below
// are direct 16-bit colour values.
constexpr int FARBE_NORMAL = 38, FARBE_ABSTIEG = 39, FARBE_MEISTER = 41, FARBE_OBEN = 42, FARBE_RUNDE = 43;

constexpr uint16_t TEXTFARBE = 0x0821;
constexpr uint16_t FARBE_HOCH = 0x1E0F, FARBE_RUNTER = 0xD000;

// While a table is printed the rows go into these lines, by place.
constexpr int DRUCK_ZEILE = 100;
// Being non-null is also the switch that sends Draw_Tabelle_Zeile to the printer lines, so it must
// be null whenever rows are meant for the screen.
char (*Druck_Zeilen)[DRUCK_ZEILE] = nullptr;

// A league number out of range gives 0 teams, so loops over the result do nothing; the cap keeps
// slots inside the table's counters. The two helpers below index by league without such a check.
int Teams(int liga) { return liga >= 0 && liga < LIGEN ? std::min<int>(Liga_Aufbau[liga].teams, TABELLE_TEAMS) : 0; }
int Saison_Runden(int liga) { return std::min<int>(Liga_Status.Runden_Saison[liga], ERGEBNIS_RUNDEN); }
int Gespielt(int liga) { return Liga_Status.Runden_Gespielt[liga]; }
// The league's own round under way: the minute of a cup or European day
// stands in the options as well, but the league plays no matchday then and
// its table stays before the next one.
int Laeuft()
{
    if (Tabelle_Optionen.live_minute == 0) return 0;
    for (int i = 0; i < Spielrunden_Anzahl && i < SPIELRUNDEN_MAX; i++)
        if (Spielrunden[i].Art == 0 && Spielrunden[i].Liga == Tabelle_Optionen.liga) return 1;
    return 0;
}

// Strength and form of a club as the forecast sees them: averages over the
// players of the line-up.
int Staerke(int verein, int auswahl)
{
    int16_t s = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(verein, auswahl, &s, &n);
    return s;
}

// The predicted score of one pairing.
void Prognose_Tore(int heim, int gast, int tore[2])
{
    // bonus goals by the gap in playing strength; the weaker home side gets none
    static const int STUFEN[10] = {0, 1, 1, 1, 2, 2, 2, 3, 4, 4};
    constexpr int MITTEL_FAEHIGKEIT = 499, MITTEL_FORM = 508;
    // The gap in ability decides the bonus goals further down, the gap in form only the single
    // extra goal.
    const int sh = Staerke(heim, MITTEL_FAEHIGKEIT), sa = Staerke(gast, MITTEL_FAEHIGKEIT);
    const int fh = Staerke(heim, MITTEL_FORM), fa = Staerke(gast, MITTEL_FORM);
    // A form lead of more than 10 is worth one goal, so at most one side gets it. The order of the
    // draws matters: they come from a seeded sequence, and swapping them changes every forecast.
    tore[0] = (fh > fa + 10 ? 1 : 0) + Get_Zufall_Spiel(0, 2);
    tore[1] = (fa > fh + 10 ? 1 : 0) + Get_Zufall_Spiel(0, 2);
    if (sh > sa) {
        // A lead of 25 gives 25 / 10 + 1 = step 3, so STUFEN[3] + 1 = 2 is the upper argument of
        // the draw. The step is at least 1 here and stops at 9, reached from a lead of 80.
        const int stufe = std::min(std::abs((sh - sa) / 10) + 1, 9);
        tore[0] += Get_Zufall_Spiel(0, STUFEN[stufe] + 1);
    }
    // High scores are cut back against a limit drawn anew on each pass. Both sides lose a goal
    // together, so the difference holds until one is at 0: 4:1 against a limit of 4 becomes 3:0,
    // which then meets the next limit.
    while (tore[0] + tore[1] > Get_Zufall_Spiel(2, 6)) {
        if (tore[0] > 0) tore[0]--;
        if (tore[1] > 0) tore[1]--;
    }
}

void Zwei_Stellen(char* ziel, int n)
{
    // The label has room for exactly two digits; no terminator is written, so the text around them
    // stays intact.
    n = std::clamp(n, 0, 99);
    ziel[0] = char('0' + n / 10);
    ziel[1] = char('0' + n % 10);
}

// "  7:  3   (+  4)" with the digit gaps of the text mark-up. On the screen
// the difference takes two places after a narrower gap: with our font the
// wide form would run past the panel's right edge.
std::string Tore_Text(int tore, int gegen, bool druck)
{
    // One buffer serves all three numbers: each result is appended to the text before the next
    // call overwrites it.
    char zahl[ZAHL_PUFFER + 8];
    std::string t = Betrag_Text(zahl, tore, ZAHL_LEEREN | 3, "");
    t += ':';
    t += Betrag_Text(zahl, gegen, ZAHL_LEEREN | 3, "");
    t += druck ? "   (" : "  (";
    const int d = tore - gegen;
    t += d < 0 ? '-' : d > 0 ? '+' : '\x7f';
    t += Betrag_Text(zahl, std::abs(d), ZAHL_LEEREN | (druck ? 3 : 2), "");
    t += ')';
    return t;
}

}  // namespace

void Set_Tabelle_Optionen(const TextButton* k, const Liga_Auswahl_Satz& auswahl)
{
    Tabelle_Optionen_Satz& o = Tabelle_Optionen;
    auto an = [&](int i) { return k[i].Gewaehlt ? 1 : 0; };
    // The low two bits say which games count, bit 0 home and bit 1 away: overall gives 7, home 5,
    // away 6. This relies on just one of the three buttons being down; overall together with home
    // would give 8, with both bits clear.
    o.modus = uint8_t(3 * an(TK_GESAMT) + 4 + an(TK_HEIM) + 2 * an(TK_AUSWAERTS));
    // The chosen key is the cleared bit of a three-bit mask, stored doubled: points give 2 * 6 =
    // 12, goals 10, goals against 6. Calc_Tabelle receives the value plus 1, Sort_Tabelle the mask
    // alone.
    o.sortierung = uint8_t(2 * (7 - an(TK_PUNKTE) - 2 * an(TK_TORE) - 4 * an(TK_GEGENTORE)));
    o.liga = uint8_t(Get_Auswahl_Liga(auswahl));
}

void Apply_Tabelle_Optionen(TextButton* knoepfe, const Liga_Auswahl_Satz& auswahl)
{
    // The options come first because the calculation below reads league, mode and order from them.
    // The range is not touched: after a change of league it keeps its old numbers until
    // Reset_Spieltag_Bereich is called.
    Set_Tabelle_Optionen(knoepfe, auswahl);
    Set_Spieltag_Bereich_Text(&knoepfe[TK_BEREICH]);
    Tabelle_Optionen.prognose = 0;
    Calc_Tabelle_Auswahl();
}

void Calc_Tabelle_Auswahl()
{
    const Tabelle_Optionen_Satz& o = Tabelle_Optionen;
    // `erster` counts from 0 while `letzter` is the number of the last match day, so 0 and 12
    // cover days 1 to 12. With 12 played and the 13th running, the end becomes 13; a range that
    // stops earlier leaves the running day out.
    int ende = o.letzter;
    // the running match day counts while it is played
    if (o.letzter == Gespielt(o.liga) && Laeuft()) ende++;
    Calc_Tabelle(o.liga, o.erster, ende, o.modus, o.sortierung + 1);
}

void Calc_Tabelle_Spieltag(int liga, int d, const uint16_t* paare, int modus, uint8_t* ergebnisse, int anzahl,
                           int bonus)
{
    if (liga < 0 || liga >= LIGEN) return;
    // every predicted match day draws from the day's seed: the same day
    // always predicts the same results
    Zufall_Spiel_Zustand = std::clamp<int32_t>(Tageszufall, 0, 3999999);
    const int erster = Liga_Status.Erster_Verein[liga];
    uint16_t eigene[2 * ERGEBNIS_PAARUNGEN];
    if (!paare) {
        // A pair that Get_Paarungen leaves unset then reads as no club instead of an indeterminate
        // number.
        std::fill(std::begin(eigene), std::end(eigene), uint16_t(KEIN_VEREIN));
        // Match days count from 0 here but from 1 in this call, hence d + 1; the season's rounds
        // are halved, 34 giving 17.
        Get_Paarungen(eigene, d + 1, Saison_Runden(liga) / 2, Spielplan_Zeiger[liga], erster);
        paare = eigene;
        anzahl = std::min(Teams(liga) / 2, ERGEBNIS_PAARUNGEN);
        // Without a result list every valid pair below goes into the table.
        ergebnisse = nullptr;
    }
    for (int k = 0; k < anzahl; k++) {
        const int heim = paare[2 * k], gast = paare[2 * k + 1];
        if (heim >= VEREINE_ANZAHL || gast >= VEREINE_ANZAHL) continue;
        int tore[2];
        // The score is drawn before the result byte is looked at, so which results are still open
        // does not shift the draws of the later pairs.
        Prognose_Tore(heim, gast, tore);
        if (ergebnisse && ergebnisse[k] == ERGEBNIS_OFFEN) {
            // Home goals go into the high four bits, away goals into the low four: 2:1 is stored
            // as 33.
            ergebnisse[k] = uint8_t(tore[0] * 16 + tore[1]);
            continue;
        }
        // A slot is the club's distance from the league's first club, so pairs that are to be
        // added must belong to `liga`; clubs of another league would give slots outside its table.
        const int slots[2] = {heim - erster, gast - erster};
        Add_Tabellen_Ergebnis(slots, tore, modus & 3, bonus);
    }
}

void Calc_Tabelle_Prognose()
{
    Tabelle_Optionen_Satz& o = Tabelle_Optionen;
    const int saison = Saison_Runden(o.liga);
    Calc_Tabelle(o.liga, 0, saison, o.modus, o.sortierung + 1);
    // The forecast begins after the days already in the table, a running one included: with 20 of
    // 34 played and one under way, d runs from 21 to 33. When the season is over the loop does not
    // run and the computed table stands.
    for (int d = Gespielt(o.liga) + Laeuft(); d < saison; d++) {
        Calc_Tabelle_Spieltag(o.liga, d, nullptr, o.modus, nullptr, 0, 1);
        // Only the last two match days are followed by a sort, for 34 rounds d = 32 and d = 33;
        // the days before them just add to the counters.
        if (d + 3 > saison) Sort_Tabelle(Teams(o.liga), o.sortierung >> 1);
    }
    o.prognose = 1;
}

void Reset_Spieltag_Bereich()
{
    Tabelle_Optionen.erster = 0;
    // Before the first match day this is 0, an empty range that the button shows as "01-00".
    Tabelle_Optionen.letzter = uint8_t(Gespielt(Tabelle_Optionen.liga));
}

void Set_Spieltag_Bereich_Text(TextButton* knopf)
{
    Zwei_Stellen(Bereich_Label + 4, Tabelle_Optionen.erster + 1);
    Zwei_Stellen(Bereich_Label + 7, Tabelle_Optionen.letzter);
    if (knopf) knopf->Text = Bereich_Label;
}

int Input_Spieltag_Bereich()
{
    Tabelle_Optionen_Satz& o = Tabelle_Optionen;
    // At least 1, so that the calculator's limits stay in order for a league without rounds.
    const int saison = std::max(Saison_Runden(o.liga), 1);
    const int32_t erster = Show_Rechner(Get_Text(772), 1, saison, 1, 2, 1, 1);
    if (erster < 1) return 0;
    const uint8_t alt = o.erster;
    // Stored before the second question, whose lower limit is built from it; an entry of 5 is kept
    // as 4. If the second question is cancelled, the old value is put back so the range is never
    // half changed.
    o.erster = uint8_t(std::min<int32_t>(erster, saison) - 1);
    const int32_t letzter =
        Show_Rechner(Get_Text(773), o.erster + 1, saison, 1, 2, 1, std::max(Gespielt(o.liga), 1));
    if (letzter < o.erster + 1) {
        o.erster = alt;
        return 0;
    }
    // The end may lie beyond the days played. Label and table are not renewed here; that is left
    // to the caller on a return of 1.
    o.letzter = uint8_t(std::min<int32_t>(letzter, saison));
    return 1;
}

void Make_Formkurve_Text(char* text, int slot, int seiten)
{
    const uint32_t form = slot >= 0 && slot < TABELLE_TEAMS ? Tabelle_Zaehler.Form[slot] : 0;
    static const char HEIM[4] = {'-', 'n', 'u', 's'}, GAST[4] = {'-', 'N', 'U', 'S'};
    for (int j = 0; j < 8; j++) {
        // Each game takes three bits: the low two are the result (0 none, 1 lost, 2 drawn, 3 won),
        // the third is set for an away game. So 2 is a home draw 'u' and 7 an away win 'S'. Games
        // of a side not shown leave a '-' in their position.
        const uint32_t e = (form >> (3 * j)) & 7;
        const int seite = int(e >> 2), ergebnis = int(e & 3);
        char c = '-';
        if (ergebnis != 0 && (seiten & (1 << seite))) c = seite ? GAST[ergebnis] : HEIM[ergebnis];
        // The lowest bits end up rightmost. Exactly eight characters are written without a
        // terminator, so the text must not be used as a C string.
        text[7 - j] = c;
    }
}

void Draw_Tabelle_Zeile(Bild* bild, int verein, int y, int modus, int slot)
{
    if (slot < 0 || slot >= TABELLE_TEAMS) return;
    const Tabelle_Zaehler_Satz& t = Tabelle_Zaehler;
    // Place and number of games are both unpacked from the slot's `Spiele` field; the cap protects
    // the arrays indexed by place.
    const int platz = std::min(Tabelle_Platz(t.Spiele[slot]), TABELLE_ZEILEN_VEREINE - 1);
    const int spiele = Tabelle_Spiele(t.Spiele[slot]);
    int vorplatz = platz;
    const uint32_t band = Tabelle_Bandfarben[platz] ? Tabelle_Bandfarben[platz] : Tabelle_Zeilenfarben[platz];
    // The club's colour is adjusted to stay legible on the row's own background, with a different
    // contrast demanded on a coloured band.
    uint32_t farben[3] = {TEXTFARBE, TEXTFARBE,
                          Lesbare_Farbe(Get_Vereinsfarbe(verein, TEXTFARBE), uint16_t(band), TEXTFARBE,
                                        Tabelle_Bandfarben[platz] ? KONTRAST_KLEINE_SCHRIFT : 3.0)};
    if (Tabelle_Vorplatz_Bekannt && Tabelle_Bereich[1] > 1) {
        vorplatz = Tabelle_Vorplatz(t.Spiele[slot]);
        // Places count from 0 at the top, so a larger previous place means the club has climbed:
        // from 5 to 3 shows FARBE_HOCH. Without a known previous place the brackets repeat the
        // current one in the normal ink.
        farben[1] = vorplatz > platz ? FARBE_HOCH : vorplatz < platz ? FARBE_RUNTER : TEXTFARBE;
    }
    char form[8];
    Make_Formkurve_Text(form, slot, modus & 3);
    // Draws are not read from a counter but derived: 20 games with 11 wins and 4 defeats leave 5.
    const int unentschieden = spiele - t.Siege[slot] - t.Niederlagen[slot];
    std::string name;
    Get_Vereinsname(name, verein | NAME_NEU);
    const std::string tore = Tore_Text(t.Tore[slot], t.Gegentore[slot], Druck_Zeilen != nullptr);
    // Entered before the output is chosen, so the list by place is filled for screen, printer and
    // a null picture alike.
    Tabelle_Zeilen_Verein[platz] = int16_t(verein);
    if (Druck_Zeilen) {
        std::string druck = tore;
        // the printer knows no digit gaps
        std::replace(druck.begin(), druck.end(), '%', ' ');
        std::snprintf(Druck_Zeilen[platz], DRUCK_ZEILE, "%2d.(%2d.)%-25s %2d %2d %2d %2d %c%c%c%c%c%c%c%c %2d %s",
                      platz + 1, vorplatz + 1, name.c_str(), spiele, t.Siege[slot], unentschieden,
                      t.Niederlagen[slot], form[0], form[1], form[2], form[3], form[4], form[5], form[6], form[7],
                      t.Punkte[slot], druck.c_str());
        return;
    }
    if (!bild) return;
    char zeile[320];
    std::snprintf(zeile, sizeof zeile,
                  "@TR0023%d.(@TR0043@C1%d.@C0)@TL0052@C2%s@TR0180@C0%d@TR0205%d@TR0225%d@TR0246%d@TL0256%c@TL0263%c"
                  "@TL0270%c@TL0277%c@TL0284%c@TL0291%c@TL0298%c@TL0305%c@TR0343%d@TL0363%s",
                  platz + 1, vorplatz + 1, name.c_str(), spiele, t.Siege[slot], unentschieden, t.Niederlagen[slot],
                  form[0], form[1], form[2], form[3], form[4], form[5], form[6], form[7], t.Punkte[slot],
                  tore.c_str());
    // The height comes from the place, not from the order of the calls: place index 3 lands 42
    // pixels below y.
    Draw_Text_Tags(bild, zeile, 2, y + 14 * platz, TEXTFARBE, farben);
}

void Draw_Tabelle_Zeilen(Bild* bild, int y)
{
    const Tabelle_Optionen_Satz& o = Tabelle_Optionen;
    std::string titel;
    Draw_Liga_Titel(bild, titel, Get_Text(-68), o.liga, Gespielt(o.liga) | (Laeuft() ? 128 : 0), nullptr);
    Clear_Zeilenliste();
    std::fill(std::begin(Tabelle_Zeilen_Verein), std::end(Tabelle_Zeilen_Verein), int16_t(-1));
    const int n = Teams(o.liga), erster = Liga_Status.Erster_Verein[o.liga];
    for (int s = 0; s < n; s++) Draw_Tabelle_Zeile(bild, erster + s, y, o.modus, s);
    // A second pass is needed because the rows were drawn in club order, while the ids must be
    // added from the top place down.
    for (int p = 0; p < n; p++) Add_Zeilen_Id(Tabelle_Zeilen_Verein[p] < 0 ? KEIN_VEREIN : Tabelle_Zeilen_Verein[p]);
    Print_Tabelle();
}

void Print_Tabelle()
{
    Tabelle_Optionen_Satz& o = Tabelle_Optionen;
    if (!Drucker_Bereit()) return;
    const int n = Teams(o.liga);
    Druck_Zeilen = new (std::nothrow) char[TABELLE_ZEILEN_VEREINE][DRUCK_ZEILE];
    if (!Druck_Zeilen) return;
    // A place that no club fills then prints as an empty line instead of indeterminate memory.
    for (int p = 0; p < TABELLE_ZEILEN_VEREINE; p++) Druck_Zeilen[p][0] = 0;
    std::string liga;
    Get_Liganame(liga, o.liga);
    const int seiten = o.modus & 3;
    // The stems are completed by the "abelle" that follows, for example "Heimt" to "Heimtabelle".
    std::string titel = seiten == TABELLE_HEIM ? "Heimt" : seiten == TABELLE_GAST ? "Ausw\x84rtst" : "T";
    titel += "abelle " + liga;
    if (o.prognose) titel += ", Prognose";
    titel += ", " + std::to_string(Tabelle_Bereich[0] + 1);
    if (!(Tabelle_Bereich[0] == 0 && Tabelle_Bereich[1] == Gespielt(o.liga)))
        titel += ". bis " + std::to_string(Tabelle_Bereich[1]);
    titel += ".Spieltag";
    if (Laeuft()) titel += ", " + std::to_string(o.live_minute) + ".Minute";
    Druck_Ueberschrift(titel.c_str(), "Pl.(Pl.)     Verein               SP  G  U  N  Bilanz  Pu.  Tore     Diff.");
    const int erster = Liga_Status.Erster_Verein[o.liga];
    // First all rows are written into their places' lines, then the lines are printed from the
    // top, since clubs are not visited in table order.
    for (int s = 0; s < n; s++) Draw_Tabelle_Zeile(nullptr, erster + s, 0, o.modus, s);
    for (int p = 0; p < n; p++) Druck_Text(Druck_Zeilen[p], 1);
    Druck_Kopf(-1, o.liga, Gespielt(o.liga), 0, o.live_minute, 0, nullptr);
    delete[] Druck_Zeilen;
    // Must follow the delete: a pointer left set would send the next screen rows into freed
    // memory.
    Druck_Zeilen = nullptr;
    Druck_Seitenende();
    // The forecast mark lasts for one printout; when printing is off the early return above leaves
    // it set.
    o.prognose = 0;
}

int Calc_Tabelle_Farben(uint32_t* farben)
{
    const int liga = Tabelle_Optionen.liga, n = Teams(liga);
    auto farbe = [](int eintrag) { return uint32_t(uint16_t(Farb_Tabelle[eintrag])); };
    // Later rules override earlier ones. In league 2 the upper zone covers the first two places,
    // but the second is then recoloured to FARBE_RUNDE along with the third. `farben` needs room
    // for one entry per team.
    for (int i = 0; i < n; i++) {
        int f = FARBE_NORMAL;
        if (i < ZONE_OBEN[liga]) f = FARBE_OBEN;
        else if (n - i <= ZONE_UNTEN[liga]) f = FARBE_ABSTIEG;
        if (liga == 0 && i == 0) f = FARBE_MEISTER;
        if (liga == 0 && i >= 1 && i <= 4) f = FARBE_OBEN;
        if ((liga == 2 || liga == 3) && (i == 1 || i == 2)) f = FARBE_RUNDE;
        farben[i] = farbe(f);
    }
    return n;
}

void Draw_Liga_Titel(Bild*, std::string& puffer, const char* praefix, int liga, int spieltag, const char* suffix)
{
    if (liga < 0 || liga >= LIGEN) return;
    puffer = praefix ? praefix : "";
    Get_Liganame(puffer, liga);
    std::string ende;
    if (suffix) {
        ende = suffix;
    } else {
        // The low seven bits are the match days played, so the headline names the next or running
        // one: 20 played with bit 7 set arrives as 148 and shows 21. Past the season's last round
        // text 774 replaces the number.
        const int n = (spieltag & 127) + 1;
        if (n > Liga_Status.Runden_Saison[liga]) {
            ende = Get_Text(774);
        } else {
            ende = Get_Text(spieltag & 128 ? -62 : -63);
            ende += std::to_string(n) + ". ";
            ende += Get_Text(775);
        }
    }
    puffer += ", " + ende;
    std::string datum;
    Make_Spieltag_Datum(datum, nullptr, liga, spieltag & 127, 0, Tabelle_Optionen.live_minute, 0);
    Set_Titel(0, puffer.c_str(), datum.c_str());
    // the headline is the panel's footer too; nothing else sets it for these
    // pages, and a loaded game starts with an empty one
    Copy_String(Titel_Text, Untertitel_Text);
}

void Liga_Tabelle_Reset()
{
    Tabelle_Optionen = {};
    std::fill(std::begin(Tabelle_Zeilen_Verein), std::end(Tabelle_Zeilen_Verein), int16_t(-1));
    std::snprintf(Bereich_Label, sizeof Bereich_Label, "%s", "Nur 01-10");
}
