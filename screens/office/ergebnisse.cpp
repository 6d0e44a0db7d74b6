/*
 * Builds, pages through, draws and prints a league's results, either one matchday or a list of a
 * club's or the postponed games. Ergebnis_Zustand holds both the choice and the rows to show.
 * Buttons, paging, clicks and the slider change the choice; Calc_Ergebnis_Liste fills the rows
 * from the schedule and the stored results, and Draw_Ergebnis_Liste turns them into text through
 * Make_Ergebnis_Zeile. Handle_Ergebnisse_Blaettern, Handle_Ergebnis_Klick and
 * Handle_Spieltag_Regler do not rebuild the rows, so the list must be calculated again between
 * them and the next drawing.
 */
#include "screens/office/ergebnisse.h"
#include "screens/office/saison_tabellen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "match/spielrunde.h"
#include "match/spieltag_datum.h"
#include "screens/office/liga_tabelle.h"
#include "screens/office/tabelle_zustand.h"
#include "gfx/bild.h"
#include "screens/squad/teaminfo.h"
#include "system/drucker.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/datum.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/spielplan.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "match/konferenz.h"
#include "ui/liga_auswahl.h"

Ergebnis_Zustand_Satz Ergebnis_Zustand;

namespace {

constexpr uint16_t TEXTFARBE = 0x0821;
constexpr uint16_t FARBE_GEWAEHLT = 0xF800;
constexpr int FARBE_TEMPERATUR = 43;
constexpr int ZEILE_HO = 27;
constexpr int REGLER_X = 143, REGLER_Y = 457, REGLER_BR = 149;
constexpr int WETTER_X = 376, WETTER_BR = 64, WETTER_HO = 25, WETTER_ABSTAND = 26, WETTER_REIHEN = 7;
const char* const DRUCK_SPALTEN = "    Heimmannschaft                   Gastmannschaft             Ergebnisse  ";

// Set up by Regler_Zeigen when first needed and held until Free_Spieltag_Regler.
Regler Spieltag_Regler;
// While this is false Regler_Zeigen does nothing, so a list can be calculated without a slider
// appearing.
bool regler_an = false;

int Saison_Runden(int liga)
{
    // An unknown league has no rounds, so loops over its matchdays do not run. The cap bounds the
    // matchday index used on Liga_Ergebnisse.
    return liga >= 0 && liga < LIGEN ? std::min<int>(Liga_Status.Runden_Saison[liga], ERGEBNIS_RUNDEN) : 0;
}
int Paarungen(int liga)
{
    // Two clubs make a pairing, so 18 teams give 9. The cap matches the size of the paare arrays.
    return liga >= 0 && liga < LIGEN ? std::min<int>(Liga_Aufbau[liga].teams / 2, ERGEBNIS_PAARUNGEN) : 0;
}
bool Laeuft() { return Tabelle_Optionen.live_minute != 0; }
bool Is_Verein(int v) { return v >= 0 && v < VEREINE_ANZAHL; }

// A whole list (a club's games, the postponed games), else one matchday.
bool Listen_Modus()
{
    const Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    // Club mode with no club chosen yet still shows a matchday, which gives the user rows to click
    // a club in.
    return (z.verein_modus && z.verein1 != -1) || z.nachhol_modus;
}

// The pairings of matchday d (0-based) of the league; the flag of the
// second half. Places the schedule does not fill stay empty.
int Spieltag_Paare(int liga, int d, uint16_t paare[2 * ERGEBNIS_PAARUNGEN])
{
    std::fill(paare, paare + 2 * ERGEBNIS_PAARUNGEN, uint16_t(0xFFFF));
    if (liga < 0 || liga >= LIGEN) return 0;
    // Matchdays count from 0 here but from 1 in Get_Paarungen, hence d + 1.
    return Get_Paarungen(paare, d + 1, Saison_Runden(liga) / 2, Spielplan_Zeiger[liga], Liga_Status.Erster_Verein[liga]);
}

// The rows of a list from the scroll start on: a club's games or the
// postponed games, in matchday order.
void Liste_Fuellen()
{
    Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    const int runden = Saison_Runden(z.liga), n = Paarungen(z.liga);
    // ende counts the matching games passed so far, those before the page included, and stops once
    // the page is full. With start 20 and 23 matching games it ends at 23, which leaves three
    // rows; with only 18 games it ends at 18, below start, and Calc_Ergebnis_Liste pages back.
    z.ende = 0;
    int gefuellt = 0;
    for (int d = 0; d < runden && gefuellt < ERGEBNIS_ZEILEN; d++) {
        uint16_t paare[2 * ERGEBNIS_PAARUNGEN];
        Spieltag_Paare(z.liga, d, paare);
        for (int k = 0; k < n && gefuellt < ERGEBNIS_ZEILEN; k++) {
            const uint8_t b = Liga_Ergebnisse[z.liga][d][k];
            const bool verein = z.verein_modus && z.verein1 != -1 && (paare[2 * k] == z.verein1 || paare[2 * k + 1] == z.verein1);
            // A postponed game is known by its result byte alone, whose mark then lies above
            // ERGEBNIS_OFFEN.
            const bool nachhol = z.nachhol_modus && (b & ERGEBNIS_MARKE_MASKE) > ERGEBNIS_OFFEN;
            if (!verein && !nachhol) continue;
            if (z.ende >= z.start) {
                Ergebnis_Zeile& r = z.zeilen[gefuellt++];
                r.heim = paare[2 * k];
                r.gast = paare[2 * k + 1];
                r.ergebnis = b;
                // Matchday and pairing travel with the row, because in a list neither follows from
                // the row's position; Nachhol_Datum finds its entry by them.
                r.spieltag = uint8_t(d);
                r.paarung = uint8_t(k);
            }
            z.ende++;
        }
    }
}

// Today's league record whose first pairing is the first pairing shown.
const Spielrunde* Heute_Suchen(const Ergebnis_Zeile& erste)
{
    for (int i = 0; i < Spielrunden_Anzahl && i < SPIELRUNDEN_MAX; i++) {
        const Spielrunde& r = Spielrunden[i];
        // The result points into Spielrunden, so Calc_Ergebnis_Liste clears it and looks it up
        // anew for each list.
        if (r.Art == 0 && r.Paare && r.Anzahl > 0 && r.Paare[0] == erste.heim && r.Paare[1] == erste.gast) return &r;
    }
    return nullptr;
}

void Regler_Zeigen()
{
    if (!regler_an || !Screen_Da()) return;
    const Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    const int max = std::max(Saison_Runden(z.liga) - 1, 0);
    Regler& r = Spieltag_Regler;
    // The slider is set up again only when there is none or when another league brings a different
    // number of rounds; otherwise it is just moved.
    if (r.Max_X != max || !r.Komposition) Regler_Ball_Einrichten(&r, REGLER_X, REGLER_Y, REGLER_BR, max, z.spieltag, nullptr);
    Regler_Zeichnen(&r, &Screen_Bild, std::clamp<int>(z.spieltag, 0, max), -1);
    // Noting the position set here keeps Handle_Spieltag_Regler from taking it for a move by the
    // user.
    Ergebnis_Zustand.regler_wert = int16_t(r.Min_X + r.Wert_X);
}

// "3:1" of a result byte, the away goals first when asked.
std::string Tore(uint8_t b, bool gast_zuerst)
{
    const int h = Liga_Tore_Heim(b), g = Liga_Tore_Gast(b);
    return std::to_string(gast_zuerst ? g : h) + ":" + std::to_string(gast_zuerst ? h : g);
}

// The referee line of today's pairing: name, strictness and manner.
std::string Schiedsrichter_Text(int s)
{
    // Number 0 stands for no referee, and without the name tables the line stays empty too.
    if (s <= 0 || s >= SCHIEDSRICHTER_ANZAHL || !Schiedsrichter_Offset || !Schiedsrichtername_Pool) return "";
    std::string t = Get_Pool_Name(Schiedsrichtername_Pool, Schiedsrichtername_Pool_Groesse, Schiedsrichter_Offset[s]);
    const uint8_t art = Schiedsrichter_Tabelle[s];
    t += " (";
    // Bits 0 and 1 choose one of the texts 398 to 401, bits 3 and 4 one of 402 to 405: 0x11 gives
    // 399 and 404.
    t += Get_Text(398 + (art & 3));
    t += ", ";
    t += Get_Text(402 + ((art >> 3) & 3));
    t += ")";
    return t;
}

// The new date of a postponed game, empty without an entry.
std::string Nachhol_Datum(int liga, const Ergebnis_Zeile& r)
{
    std::string t;
    // Entries with day 0 are passed over. The day counts from the season's base day, so the two
    // are added for the calendar date.
    for (const Nachholspiel& n : Nachholspiele)
        if (n.Tag && n.Liga == liga && n.Runde == r.spieltag && n.Paarung == r.paarung) {
            Calc_Datum(uint32_t(Saison_Basistag) + n.Tag, &t, false);
            break;
        }
    return t;
}

}  // namespace

int Ergebnis_X(int x, const std::string& text)
{
    // a text wider than our result field moves left until it ends in the panel
    if (!Helv09) return x;
    // The result column never starts left of 0, even when the text is wider than the whole space.
    return std::max(0, std::min(x, ERGEBNIS_RECHTS - Text_Width(Helv09, text.c_str())));
}

// Turns row i into the strings and colours of its two text lines. The result field a depends on
// the result byte: goals for a played game, the new date for a postponed one, matchday and date
// for an open game in a club's list, else nothing. False means there is nothing to draw, because
// the row lies outside the page or lacks a club.
bool Make_Ergebnis_Zeile(int i, Ergebnis_Zeilen_Text& t)
{
    const Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    t = Ergebnis_Zeilen_Text{};
    if (i < 0 || i >= Get_Ergebnisse_Rest()) return false;
    const Ergebnis_Zeile& r = z.zeilen[i];
    if (!Is_Verein(r.heim) || !Is_Verein(r.gast)) return false;
    const bool verein = z.verein_modus && z.verein1 != -1;
    const uint8_t b = r.ergebnis;
    if (Is_Liga_Ergebnis(b)) {
        t.a = Tore(b, false);
    } else if (b != ERGEBNIS_OFFEN) {
        t.a = Nachhol_Datum(z.liga, r);
        // Dates are wider than goals, so their column starts 15 pixels further left.
        t.breite = t.a.empty() ? 0 : 15;
    } else if (verein && z.verein2 >= 0) {
        char nr[8];
        // The shown number counts from 1: matchday 4 prints as 05.
        std::snprintf(nr, sizeof nr, "%02d", r.spieltag + 1);
        t.b = std::string(nr) + Get_Text(779);
        std::string datum;
        Make_Spieltag_Datum(datum, nullptr, z.liga, r.spieltag, 0, 0, 0);
        t.a = "(" + datum + ")";
        t.breite = t.zusatz_breite = 15;
    }
    // the first leg's result under a second-half game, the goals of this
    // game's home club first
    if (z.daten == 0 && z.rueckrunde && z.spieltag >= z.versatz) {
        // The second half is taken to repeat the first with the same pairing numbers and the clubs
        // swapped. With 34 rounds versatz is 17, so matchday 20 reads matchday 3, and a 3:1 there
        // shows as 1:3.
        const uint8_t hin = Liga_Ergebnisse[z.liga][z.spieltag - z.versatz][r.paarung];
        if (Is_Liga_Ergebnis(hin)) t.b = Tore(hin, true) + Get_Text(780);
    }
    // The test against Anzahl also guards the reads of Wetter, Temperatur and Schiedsrichter,
    // which use the same pairing number.
    t.heute = z.heute && b == ERGEBNIS_OFFEN && z.daten == 1 && r.paarung < z.heute->Anzahl;
    const bool gespielt = Liga_Status.Runden_Gespielt[z.liga] > 0;
    const int seiten[2] = {r.heim, r.gast};
    for (int s = 0; s < 2; s++) {
        const int c = seiten[s];
        const bool gewaehlt = c == z.verein1 || c == z.verein2;
        const uint16_t grund = gewaehlt ? FARBE_GEWAEHLT : TEXTFARBE;
        const uint32_t band = i < TABELLE_ZEILEN_MAX ? Tabelle_Bandfarben[i] : 0;
        // A band of 0 means the row has no coloured stripe behind it, and the club's colour needs
        // no adjusting for contrast.
        t.farbe[s] = band ? Lesbare_Farbe(Get_Vereinsfarbe(c, grund), uint16_t(band), grund, KONTRAST_KLEINE_SCHRIFT)
                          : Get_Vereinsfarbe(c, grund);
        Get_Vereinsname(t.name[s], c | NAME_NEU);
        if (t.heute) continue;
        // Before the league's first matchday the places would say nothing, so they are left out;
        // afterwards place 0 prints as 1.
        if (gespielt) {
            const int platz = Get_Tabellenplatz(c);
            if (platz >= 0) t.seite[s] = std::to_string(platz + 1) + "., ";
        }
        Get_Vereinsname_Liga(t.seite[s], c, 511, 1);
    }
    // today's pairing: the referee under the home club
    if (t.heute) t.seite[0] = Schiedsrichter_Text(z.heute->Schiedsrichter[r.paarung]);
    return true;
}

void Init_Ergebnisse_Optionen(const TextButton* knoepfe, const Liga_Auswahl_Satz& auswahl)
{
    Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    z.verein1 = z.verein2 = z.verein_kopie = -1;
    // No league has number 255, so the call below sees a change of league and starts at the first
    // matchday not yet played.
    z.letzte_liga = 255;
    z.schritt = 0;
    Set_Ergebnisse_Optionen(knoepfe, auswahl);
}

// Derives the modes afresh from the pressed buttons, then rebuilds the list. The result is 0 only
// when a forecast was asked for a matchday already played.
int Set_Ergebnisse_Optionen(const TextButton* k, const Liga_Auswahl_Satz& auswahl)
{
    Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    z.nachhol_modus = z.verein_modus = z.spieltag_modus = z.such_modus = z.prognose = 0;
    int ergebnis = 1;
    if (k[EK_PAARUNGEN].Gewaehlt) {
        z.spieltag_modus = 1;
        z.schritt = 0;
        z.verein1 = z.verein2 = -1;
    }
    if (k[EK_SUCHEN].Gewaehlt) z.such_modus = z.spieltag_modus = 1;
    if (k[EK_NACHHOLSPIELE].Gewaehlt) z.nachhol_modus = 1;
    z.daten = k[EK_DATEN_B].Gewaehlt ? 1 : 0;
    z.liga = uint8_t(std::clamp(Get_Auswahl_Liga(auswahl), 0, LIGEN - 1));
    // This must come before the club mode below: a change of league drops the chosen club, and
    // only then does the test of verein1 ask for a new one.
    if (z.liga != z.letzte_liga) {
        z.letzte_liga = z.liga;
        z.spieltag = Liga_Status.Runden_Gespielt[z.liga];
        z.verein1 = z.verein2 = -1;
        z.schritt = 0;
    }
    if (k[EK_SPIELE_VON].Gewaehlt) {
        z.verein_modus = 1;
        if (z.verein1 == -1) z.spieltag_modus = 1;
    }
    if (k[EK_COMPUTERTIP].Gewaehlt) {
        // While a matchday is being played it cannot be forecast either. With 10 rounds played,
        // matchday 10 is allowed normally, but during play 10 - 1 = 9 is below 10 and matchday 11
        // is the first allowed.
        if (z.spieltag - (Laeuft() ? 1 : 0) >= Liga_Status.Runden_Gespielt[z.liga])
            z.prognose = 1;
        else
            ergebnis = 0;  // a played matchday keeps its real results
    }
    Calc_Ergebnis_Liste();
    return ergebnis;
}

void Calc_Ergebnis_Liste()
{
    Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    z.rueckrunde = 0;
    z.heute = nullptr;
    // Rows left over from a longer list would otherwise remain behind the new ones.
    for (Ergebnis_Zeile& r : z.zeilen) r = Ergebnis_Zeile{};
    const int runden = Saison_Runden(z.liga);
    if (!Listen_Modus()) {
        // a matchday beyond the season is the last one
        if (z.spieltag >= runden) z.spieltag = int16_t(std::max(runden - 1, 0));
        if (z.spieltag < 0) z.spieltag = 0;
        uint16_t paare[2 * ERGEBNIS_PAARUNGEN];
        z.rueckrunde = uint8_t(Spieltag_Paare(z.liga, z.spieltag, paare));
        z.start = 0;
        z.ende = int16_t(Paarungen(z.liga));
        for (int k = 0; k < z.ende; k++) {
            Ergebnis_Zeile& r = z.zeilen[k];
            r.heim = paare[2 * k];
            r.gast = paare[2 * k + 1];
            r.ergebnis = Liga_Ergebnisse[z.liga][z.spieltag][k];
            r.spieltag = uint8_t(z.spieltag);
            r.paarung = uint8_t(k);
        }
        if (z.ende > 0) z.heute = Heute_Suchen(z.zeilen[0]);
    } else {
        Liste_Fuellen();
        // a page beyond the end of the list is its last page
        while (z.start > 0 && z.start >= z.ende) {
            // Each step recounts ende, and start falls to 0 at the latest, so the loop ends. Were
            // a page ten rows, start 50 with 23 games would go to 40, 30 and 20 and stop there.
            z.start = int16_t(std::max(z.start - ERGEBNIS_ZEILEN, 0));
            Liste_Fuellen();
        }
    }
    if (z.prognose) {
        const int n = Get_Ergebnisse_Rest();
        uint16_t paare[2 * ERGEBNIS_ZEILEN];
        uint8_t ergebnisse[ERGEBNIS_ZEILEN];
        for (int i = 0; i < n; i++) {
            paare[2 * i] = z.zeilen[i].heim;
            paare[2 * i + 1] = z.zeilen[i].gast;
            ergebnisse[i] = z.zeilen[i].ergebnis;
        }
        Calc_Tabelle_Spieltag(z.liga, z.spieltag, paare, 0, ergebnisse, n, 0);
        // The forecast goes into the row copies, and the next call fills the rows from
        // Liga_Ergebnisse again.
        for (int i = 0; i < n; i++) z.zeilen[i].ergebnis = ergebnisse[i];
    }
    // Half a season in the second half and 0 otherwise: 34 * 1 / 2 = 17.
    z.versatz = uint8_t(runden * z.rueckrunde / 2);
    // Last, because the matchday may have been corrected above and the slider has to show the
    // corrected one.
    Regler_Zeigen();
}

int Get_Ergebnisse_Rest()
{
    const Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    // Every row index from outside is checked against this number. It is 0 when start lies at or
    // behind the end.
    return std::clamp(z.ende - z.start, 0, ERGEBNIS_ZEILEN);
}

// Direction 2 goes forward and 1 back. Matchdays wrap around at both ends of the season, lists at
// their first page and after a page that is not full.
void Handle_Ergebnisse_Blaettern(int richtung)
{
    Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    if (!Listen_Modus()) {
        // At least one round is assumed, so a league without rounds ends up at matchday 0 and not
        // at -1.
        const int runden = std::max(Saison_Runden(z.liga), 1);
        int d = z.spieltag + (richtung == 2 ? 1 : richtung == 1 ? -1 : 0);
        if (d < 0) d = runden - 1;
        if (d >= runden) d = 0;
        z.spieltag = int16_t(d);
        return;
    }
    if (richtung == 2)
        z.start = Get_Ergebnisse_Rest() > 9 ? int16_t(z.start + ERGEBNIS_ZEILEN) : int16_t(0);
    else if (richtung == 1)
        // from the first page to the last: the list building brings 50 down
        z.start = z.start > 9 ? int16_t(z.start - ERGEBNIS_ZEILEN) : int16_t(50);
}

void Handle_Ergebnis_Klick(int zeile_seite)
{
    Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    // The number is twice the row plus the side, 0 home and 1 away: 7 is the away club of row 3.
    const int zeile = zeile_seite / 2;
    // The sign is tested on the number itself, since -1 / 2 is 0 and would pass as the first row.
    if (zeile_seite < 0 || zeile >= Get_Ergebnisse_Rest()) return;
    const Ergebnis_Zeile& r = z.zeilen[zeile];
    const int c = zeile_seite & 1 ? r.gast : r.heim;
    if (!Is_Verein(c)) return;
    if (!z.such_modus && !z.verein_modus) {
        Show_Team_Information(1, c);
        z.schritt = 0;
    } else if (!z.such_modus) {
        // Setting verein2 as well is what makes Make_Ergebnis_Zeile add matchday and date to the
        // club's open games.
        z.verein1 = z.verein_kopie = z.verein2 = int16_t(c);
        z.schritt = 0;
    } else if (z.schritt == 1) {
        // Second click of a search: the first club must play at home against this one. When the
        // season has no such game, for instance after two clicks on the same club, schritt stays 1
        // and the next click tries another opponent.
        z.verein2 = int16_t(c);
        const int runden = Saison_Runden(z.liga), n = Get_Ergebnisse_Rest();
        for (int d = 0; d < runden; d++) {
            uint16_t paare[2 * ERGEBNIS_PAARUNGEN];
            Spieltag_Paare(z.liga, d, paare);
            for (int k = 0; k < n; k++)
                if (paare[2 * k] == z.verein1 && paare[2 * k + 1] == c) {
                    z.spieltag = int16_t(d);
                    z.schritt = 0;
                    return;
                }
        }
    } else {
        z.verein1 = int16_t(c);
        z.verein2 = -1;
        z.schritt = uint8_t(z.schritt + 1);
    }
}

void Show_Spieltag_Regler()
{
    // Freeing clears regler_an, so the flag can be set only afterwards, and Regler_Zeigen needs it
    // set.
    Free_Spieltag_Regler();
    regler_an = true;
    Regler_Zeigen();
}

int Handle_Spieltag_Regler()
{
    if (!regler_an || !Spieltag_Regler.Komposition || !Grafik_An || !Screen_Bild.Map) return 0;
    Regler_Zeichnen(&Spieltag_Regler, &Screen_Bild, -1, -1);
    const int wert = Spieltag_Regler.Min_X + Spieltag_Regler.Wert_X;
    // Returns 1 only when the slider now stands elsewhere than last noted; the caller then has a
    // new matchday to build the list for.
    if (wert == Ergebnis_Zustand.regler_wert) return 0;
    Ergebnis_Zustand.regler_wert = int16_t(wert);
    Ergebnis_Zustand.spieltag = int16_t(wert);
    return 1;
}

void Free_Spieltag_Regler()
{
    Regler_Freigeben(&Spieltag_Regler);
    // The emptied record has no Komposition, which makes the next Regler_Zeigen set the slider up
    // from the start.
    Spieltag_Regler = Regler{};
    regler_an = false;
}

void Draw_Ergebnis_Liste(Bild* panel, int y, Bild* wetter)
{
    Ergebnis_Zustand_Satz& z = Ergebnis_Zustand;
    // Without a text panel the rows are still printed, and only their drawing is left out.
    Bild* text = Tabelle_Zustand.text_panel;
    const bool verein = z.verein_modus && z.verein1 != -1;
    std::string name1;
    if (verein) Get_Vereinsname(name1, z.verein1 | NAME_NEU);
    const bool drucken = Drucker_Bereit() != 0;
    if (drucken) {
        std::string titel;
        if (z.nachhol_modus) {
            titel = Get_Text(778);
        } else if (verein) {
            titel = std::string(Get_Text(777)) + " " + name1;
        } else {
            std::string liga;
            Get_Liganame(liga, z.liga);
            titel = std::string(Get_Text(776)) + liga + ", " + std::to_string(z.spieltag + 1) + ".Spieltag";
        }
        if (z.prognose) titel += ", Prognose";
        Druck_Ueberschrift(titel.c_str(), DRUCK_SPALTEN);
    }
    std::string titel;
    if (z.nachhol_modus)
        Draw_Liga_Titel(panel, titel, Get_Text(778), z.liga, z.spieltag + 128, "");
    else if (verein)
        Draw_Liga_Titel(panel, titel, Get_Text(777), z.liga, z.spieltag + 128, name1.c_str());
    else
        Draw_Liga_Titel(panel, titel, Get_Text(776), z.liga, z.spieltag + 128, nullptr);

    const int n = Get_Ergebnisse_Rest();
    for (int i = 0; i < n; i++) {
        const Ergebnis_Zeile& r = z.zeilen[i];
        Ergebnis_Zeilen_Text t;
        if (!Make_Ergebnis_Zeile(i, t)) continue;
        const int zy = y + ZEILE_HO * i;
        if (t.heute && text) {
            const int k = r.paarung;
            const int w = z.heute->Wetter[k];
            // Values 4 and 5 share picture row 4 and later ones move up by one, so 7 takes row 6.
            // A value of 8 or more draws no picture.
            const int reihe = w > 4 ? w - 1 : w;
            if (wetter && reihe < WETTER_REIHEN)
                Blit_Bild(wetter, 0, WETTER_ABSTAND * reihe, WETTER_BR, WETTER_HO, text, WETTER_X, zy - 3);
            char grad[24];
            std::snprintf(grad, sizeof grad, "%d Grad", int(z.heute->Temperatur[k]));
            if (Helv09) {
                Set_Font(text, Helv09, 0x11, 1);
                Draw_Text_Right(text, grad, 436, zy + 12, uint16_t(Farb_Tabelle[FARBE_TEMPERATUR]));
                // Puts the plain setting back, or the club names below would be drawn with the
                // 0x11 meant for the temperature.
                Set_Font(text, Helv09, 0, 1);
            }
        }
        char zeile[400];
        if (text) {
            // C0 and C1 choose the home and away colours from t.farbe, and the last tab takes its
            // four digits from Ergebnis_X.
            std::snprintf(zeile, sizeof zeile, "@TL0005@C0%s@TL0180-@TL0224@C1%s@TL%04d%s", t.name[0].c_str(),
                          t.name[1].c_str(), Ergebnis_X(392 - t.breite, t.a), t.a.c_str());
            Draw_Text_Tags(text, zeile, 4, zy, TEXTFARBE, t.farbe);
            std::snprintf(zeile, sizeof zeile, "@TL0005%s@TL0180@TL0224%s@TL%04d%s", t.seite[0].c_str(),
                          t.seite[1].c_str(), Ergebnis_X(392 - t.zusatz_breite, t.b), t.b.c_str());
            Draw_Text_Tags(text, zeile, 4, zy + 12, TEXTFARBE, t.farbe);
            if (z.daten == 0) {
                Draw_Wappen_Klein(r.heim, text, 153, zy - 2);
                Draw_Wappen_Klein(r.gast, text, 188, zy - 2);
            }
        }
        if (drucken) {
            std::snprintf(zeile, sizeof zeile, "%-30s - %-30s   %s", t.name[0].c_str(), t.name[1].c_str(), t.a.c_str());
            Druck_Text(zeile, 1);
            std::snprintf(zeile, sizeof zeile, "%-30s - %-30s   %s", t.seite[0].c_str(), t.seite[1].c_str(),
                          t.b.c_str());
            Druck_Text(zeile, 1);
            // The empty line separates the games on paper, three printed lines to a game.
            Druck_Text("", 1);
        }
    }
    if (drucken) {
        Druck_Kopf(-1, z.liga, z.spieltag, 0, Tabelle_Optionen.live_minute, 0, nullptr);
        Druck_Seitenende();
    }
}

void Init_Ergebnisse_Liga(TextButton*, int liga)
{
    Liga_Auswahl_Satz& a = Liga_Auswahl;
    // Leagues 0 to 4 are domestic and the rest count from 5 on, so 7 becomes foreign league 2. A
    // number outside the range ends at the nearest domestic league: 99 gives 4.
    if (liga >= 5 && liga < LIGEN) {
        a.Ausland = 1;
        a.Ausland_Liga = liga - 5;
    } else {
        a.Ausland = 0;
        a.Inland_Liga = std::clamp(liga, 0, 4);
    }
    a.Pfeile = 1;
    a.Runden = 0;
    a.Runde = 0;
}

void Ergebnisse_Reset()
{
    Free_Spieltag_Regler();
    // Chosen clubs, rows and the pointer to today's record all fall back to the defaults.
    Ergebnis_Zustand = Ergebnis_Zustand_Satz{};
}
