/*
 * Turns the course of a match into a newspaper page. Update_Spielverlauf keeps the running score
 * values shot by shot; after the matches Show_Zeitungen_Spieltag picks the pairings and hands them
 * one at a time to Show_Zeitung_Seite. That has Make_Spielbericht recount the event list, turns
 * the result to one human side's view, sets the choice variables, lets Waehle_Artikel pick
 * template rows and Schreibe_Artikel expand them, then stores the text in a spare news slot and
 * draws it from there. The steps pass their values through the global Bericht_Werte and the
 * pairing's Spielbericht, so their order is fixed.
 */
#include "presentation/spielbericht.h"

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/bild.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "match/interview.h"
#include "match/konferenz.h"
#include "match/spielrunde.h"
#include "match/spielzustand.h"
#include "presentation/zeitung.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/requester.h"
#include "ui/textvorlage.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Row order is part of the logic: the two count tables below cut this list into blocks by running
// sums, so a row added or removed here needs its count changed too.
const char* const Schlagzeilen_Tabelle[SCHLAGZEILEN_ZEILEN] = {
#include "data/zeitung/schlagzeilen.inc"
};
// The counts add up to 70, which has to equal SATZ_ERSTE_ZEILE.
const uint8_t SCHLAGZEILEN_ANZAHL[SCHLAGZEILEN_KATEGORIEN] = {4, 2, 3, 4, 2, 3, 1, 2, 4, 3, 2, 2,
                                                              7, 4, 5, 3, 3, 3, 3, 3, 2, 2, 2, 1};
// These add up to 109, so the sentences fill rows 70 to 178.
const uint8_t SAETZE_ANZAHL[SATZ_GRUPPEN] = {8, 5, 4, 8, 5, 7, 4, 7, 8, 10, 4, 4, 7, 6, 6, 5, 1, 1, 2, 7};

int32_t Bericht_Heim = 0, Bericht_Gast = 0;
char Schlagzeile[SCHLAGZEILE_LAENGE];

namespace {

// The weight with which each headline category offers itself.
constexpr uint8_t GEWICHT[SCHLAGZEILEN_KATEGORIEN] = {5, 5, 5, 5, 5, 5, 2, 3, 5, 5, 4, 4,
                                                      4, 3, 3, 4, 4, 4, 3, 3, 4, 3, 3, 4};

// The "Funktionen" switch that turns the match-day newspaper off.
constexpr int OPTION_ZEITUNG_AUS = 26;
constexpr uint16_t TAKTIK_MENSCH = 1u << 12;  // the mark of a human manager's club
constexpr int SPIELER_KEINER = 0xFFF;
constexpr int ERSTER_AUSLAENDER = 90;          // German league clubs lie below

constexpr uint16_t SPIELBERICHT_TINTE = 0x0821;
constexpr int SPALTE_X = 30, SPALTE_BR = 450, SPALTE_Y = 280;
constexpr int ARTIKEL_GROESSE = 4096;

// Appends to s rather than replacing it. A number out of range or name tables not loaded add
// nothing, so the caller's line simply goes on without a name.
void Spieler_Name(std::string& s, int spieler)
{
    if (spieler >= 0 && spieler < SPIELER_ANZAHL && Spielername_Offset && Spielername_Pool)
        s += Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
}

bool Hat_Manager(int verein)
{
    int m = 0;
    return Get_Manager_Von_Verein(verein, &m) != 0;
}

// Gives -1 for a club without a manager. Make_Spielbericht also checks the upper bound before it
// uses the number as an index into the per-human tables.
int Manager_Von(int verein)
{
    int m = 255;
    return Get_Manager_Von_Verein(verein, &m) ? m : -1;
}

// A paragraph of the report column at y; the y below it.
int Absatz(Bild* bild, const std::string& text, int y)
{
    return Zeitung_Absatz(bild, text.c_str(), SPALTE_X, y, SPALTE_BR, SPIELBERICHT_TINTE);
}

// Draws one sentence of the group at random and notes it relative to the first sentence row. Group
// 3 starts at 70 + 8 + 5 + 4 = 87 and has 8 rows, so it stores 17 to 24. A full list drops the
// sentence without spending a random draw.
void Satz_Dazu(int gruppe)
{
    Bericht_Werte_Satz& w = Bericht_Werte;
    if (w.Satz_Anzahl >= BERICHT_SAETZE) return;
    const int n = SAETZE_ANZAHL[gruppe];
    const int zeile = Satz_Erste_Zeile(gruppe) + Get_Zufall(0, n - 1);
    w.Saetze[w.Satz_Anzahl++] = zeile - SATZ_ERSTE_ZEILE;
}

// The report turned to the other side's view: difference, leader and side.
void Umdrehen(Spielbericht& b)
{
    // Turning twice restores the report, which the press questions rely on. Goals and the extremes
    // Differenz_Min and Differenz_Max are not turned: they stay home minus away, and readers must
    // allow for that.
    b.Differenz = static_cast<int8_t>(-b.Differenz);
    if (b.Fuehrung) b.Fuehrung = static_cast<uint8_t>(3 - b.Fuehrung);
}

}  // namespace

// Sums the counts of the categories before this one: category 2 starts at 4 + 2 = 6. A number past
// the last category gives 70, the end of the headlines.
int Schlagzeilen_Erste_Zeile(int kategorie)
{
    int z = 0;
    for (int k = 0; k < kategorie && k < SCHLAGZEILEN_KATEGORIEN; k++) z += SCHLAGZEILEN_ANZAHL[k];
    return z;
}

int Satz_Erste_Zeile(int gruppe)
{
    int z = SATZ_ERSTE_ZEILE;
    for (int g = 0; g < gruppe && g < SATZ_GRUPPEN; g++) z += SAETZE_ANZAHL[g];
    return z;
}

void Spielbericht_Reset()
{
    Bericht_Werte = Bericht_Werte_Satz{};
    Bericht_Heim = Bericht_Gast = 0;
    Schlagzeile[0] = 0;
}

// Keeps everything as home minus away. A goal counts as a shot as well. Starting from zeroes, the
// course 0:1, 1:1, 2:1 leaves Differenz_Min -1 with the score 0:1 and Differenz_Max 1 with 2:1.
// Other kinds and a null report change nothing.
void Update_Spielverlauf(Spielbericht* b, int art, int seite)
{
    if (!b || (art != 0 && art != 1)) return;
    if (b->Schuesse < 255) b->Schuesse++;
    if (art != 0) return;
    uint8_t& tore = b->Tore[seite & 1];
    if (tore < 255) tore++;
    const int d = int(b->Tore[0]) - int(b->Tore[1]);
    // Limited to -127 so that Umdrehen can negate the value within int8_t.
    b->Differenz = static_cast<int8_t>(std::clamp(d, -127, 127));
    b->Fuehrung = d == 0 ? 0 : d > 0 ? 1 : 2;
    // The strict comparison keeps the first score at which an extreme was reached; a later equal
    // deficit does not replace it.
    if (b->Differenz < b->Differenz_Min) {
        b->Differenz_Min = b->Differenz;
        b->Rueckstand_Tore[0] = b->Tore[0];
        b->Rueckstand_Tore[1] = b->Tore[1];
    }
    if (b->Differenz > b->Differenz_Max) {
        b->Differenz_Max = b->Differenz;
        b->Fuehrung_Tore[0] = b->Tore[0];
        b->Fuehrung_Tore[1] = b->Tore[1];
    }
}

// The counter must start at 0: the first draw is at least 1, so the first category offered always
// sets a row. From then on the counter stays 1, and a category of weight 5 replaces the row in
// four of five cases, one of weight 2 in every second. Later categories therefore have the better
// chance to survive.
int Get_Zufall_Zeile(int gewicht, int zeile, int* zaehler, int erste, int letzte)
{
    const int r = Get_Zufall(1, gewicht);
    if (*zaehler >= r) return zeile;
    *zaehler = 1;
    return Get_Zufall(erste, letzte);
}

void Make_Schlagzeile(int, int zeile)
{
    // Emptied before the range check, so an invalid row leaves an empty headline and not that of
    // the previous page.
    Schlagzeile[0] = 0;
    if (zeile < 0 || zeile >= SCHLAGZEILEN_ZEILEN) return;
    // The return value points at the part of the template not yet expanded, which the second call
    // takes up.
    const char* rest = Expand_Textvorlage(Schlagzeilen_Tabelle[zeile], Schlagzeile, sizeof Schlagzeile);
    char zweiter[SCHLAGZEILE_LAENGE];
    Expand_Textvorlage(rest, zweiter, sizeof zweiter);
    // Joined in a string of its own because Schlagzeile is both source and target. The copy back
    // is cut at 255 characters to leave room for the final zero.
    const std::string ganz = std::string(Schlagzeile) + ' ' + zweiter;
    const size_t n = std::min(ganz.size(), sizeof Schlagzeile - 1);
    std::memcpy(Schlagzeile, ganz.data(), n);
    Schlagzeile[n] = 0;
}

// Needs Bericht_Werte filled by Make_Spielbericht, the report already turned and the choice
// variables set. It tests the match against the conditions of all categories and lets those that
// hold compete for the headline, collecting sentences on the way. Without a report it returns row
// 0 and an empty sentence list.
int Waehle_Artikel()
{
    Bericht_Werte_Satz& w = Bericht_Werte;
    w.Satz_Anzahl = 0;
    if (!w.Bericht) return 0;
    const Spielbericht& b = *w.Bericht;
    const int p = b.Seite & 1;
    // Fuehrung is already turned to the side's view but the goals are still home first, hence the
    // indexing by p.
    const int f = int(b.Tore[p]) - int(b.Tore[1 - p]);
    // The side's largest deficit, then its largest lead, as positive numbers. If the home club
    // once led 2:0, Differenz_Max is 2 and the away side has a rueckstand of 2.
    const int rueckstand = p == 0 ? -b.Differenz_Min : b.Differenz_Max;  // D
    const int fuehrung = p == 0 ? b.Differenz_Max : -b.Differenz_Min;    // L
    const bool sieg = b.Fuehrung == 1, niederlage = b.Fuehrung == 2, remis = b.Fuehrung == 0;
    const bool bester = b.Spieler[p][0] < SPIELER_KEINER, schlechtester = b.Spieler[p][1] < SPIELER_KEINER;
    const bool glueck = w.Variablen[5] == 2, verdient = !glueck;
    const int bilanz = w.Schussbilanz;
    const int schuesse = b.Schuesse;
    // After a late decisive goal a lead or deficit of one is enough for the categories of a draw
    // that was once otherwise; without it two are needed.
    const int spaet = w.Spaete_Entscheidung ? 1 : 2;

    // the sentences
    Satz_Dazu(0);
    Satz_Dazu(p == 0 ? 1 : 2);
    // The draw stands before the card count, so it is spent whatever the count is. Swapping the
    // operands would shift all later draws of the page.
    if (Get_Zufall(0, 1) == 1 && w.Karten > 2) Satz_Dazu(3);
    if (Get_Zufall(0, 1) == 1 && w.Karten == 0) Satz_Dazu(4);
    if (sieg && bester) Satz_Dazu(10);
    if (niederlage && schlechtester) Satz_Dazu(11);
    Satz_Dazu(5);
    if (w.Spaete_Entscheidung) Satz_Dazu(18);
    // More than four shots without a goal, and no win by two or more: 7 shots and 2 goals qualify
    // in a 2:1 but not in a 2:0.
    if (w.Schuesse[p] - b.Tore[p] > 4 && f < 2) Satz_Dazu(12);
    if (w.Frueher_Rueckstand) Satz_Dazu(16);
    if (w.Fruehe_Fuehrung) Satz_Dazu(17);
    if (w.Schuesse[p] < 2 && sieg) Satz_Dazu(13);
    if (niederlage) Satz_Dazu(19);
    if (sieg) Satz_Dazu(7);

    // the headline
    const bool gilt[SCHLAGZEILEN_KATEGORIEN] = {
        f >= 4,
        f == 1,
        f >= 1 && f <= 3,
        f <= -4,
        f == -1,
        f >= -3 && f <= -1,
        remis,
        b.Ausverkauft && p == 0,
        sieg && rueckstand >= 1,
        niederlage && fuehrung >= 1,
        remis && fuehrung >= spaet,
        remis && rueckstand >= spaet,
        sieg && bester,
        schuesse > 8 && bilanz >= -2 && bilanz <= 2,
        schuesse < 5 && bilanz >= -2 && bilanz <= 2,
        niederlage && schlechtester,
        niederlage && glueck,
        sieg && glueck,
        sieg && verdient,
        niederlage && verdient,
        remis && bilanz >= -1 && bilanz <= 1,
        remis && verdient,
        remis && glueck,
        b.Tore[0] + b.Tore[1] > 5,
    };
    // Each result opens at least one category: a win 0 or 2, a defeat 3 or 5, a draw 6. The
    // starting row is therefore replaced as long as goals and Fuehrung agree.
    int zeile = 0, zaehler = 0;
    for (int k = 0; k < SCHLAGZEILEN_KATEGORIEN; k++) {
        if (gilt[k]) {
            const int erste = Schlagzeilen_Erste_Zeile(k);
            zeile = Get_Zufall_Zeile(GEWICHT[k], zeile, &zaehler, erste, erste + SCHLAGZEILEN_ANZAHL[k] - 1);
            // These sentences depend on the category's condition alone, not on whether its
            // headline wins. Since they are added during the pass, the category order also sets
            // their place in the article.
            if (k == 7) Satz_Dazu(6);
            if (k == 18) Satz_Dazu(8);
            if (k == 19) Satz_Dazu(9);
        }
        // Stands outside the condition of category 7, so the comeback sentences do not need a
        // sold-out home match; the index just fixes their place before the sentences of categories
        // 18 and 19.
        if (k == 7) {
            if (rueckstand >= 2 && !niederlage) Satz_Dazu(14);
            if (fuehrung >= 2 && !sieg && f >= -1) Satz_Dazu(15);
        }
    }
    return zeile;
}

// Sentences are expanded here and not when chosen, so the templates see the values as they stand
// at this call. NEWS_TRENNER marks the end of the headline within the one text. An article longer
// than the buffer is cut and still ends in a zero.
void Schreibe_Artikel(int zeile, char* puffer, int groesse)
{
    if (!puffer || groesse < 2) return;
    Make_Schlagzeile(Manager_Aktuell, zeile);
    std::string artikel = Schlagzeile;
    artikel += NEWS_TRENNER;
    char satz[1024];
    const Bericht_Werte_Satz& w = Bericht_Werte;
    for (int i = 0; i < w.Satz_Anzahl && i < BERICHT_SAETZE; i++) {
        const int z = SATZ_ERSTE_ZEILE + w.Saetze[i];
        // Guards the table against a stored offset outside the sentence rows; such an entry is
        // skipped.
        if (z < SATZ_ERSTE_ZEILE || z >= SCHLAGZEILEN_ZEILEN) continue;
        Expand_Textvorlage(Schlagzeilen_Tabelle[z], satz, sizeof satz);
        if (i) artikel += ' ';
        artikel += satz;
    }
    std::snprintf(puffer, static_cast<size_t>(groesse), "%s", artikel.c_str());
}

// Does two jobs in one pass: it writes the column, and it fills the counts and flags in
// Bericht_Werte that Waehle_Artikel reads. It therefore has to run for rounds without a page too,
// with a null picture. b.Seite must be set before the call, because the early-lead flags depend on
// it.
void Make_Spielbericht(Bild* bild, Spielrunde* r, int p)
{
    Bericht_Werte_Satz& w = Bericht_Werte;
    w.Schuesse[0] = w.Schuesse[1] = 0;
    w.Schussbilanz = 0;
    w.Karten = 0;
    if (!r || p < 0 || p >= RUNDE_PAARUNGEN_MAX || !r->Paare) return;
    Spielbericht& b = r->Bericht[p];
    w.Bericht = &b;
    const int verein[2] = {r->Paare[2 * p], r->Paare[2 * p + 1]};
    b.Verein[0] = static_cast<uint16_t>(verein[0]);
    b.Verein[1] = static_cast<uint16_t>(verein[1]);
    if (bild && Helv09) Set_Font(bild, Helv09, 0, 1);
    const int perspektive = b.Seite & 1;

    // the two line-ups with the players' marks
    int y = SPALTE_Y;
    char zahl[48];
    for (int s = 0; s < 2; s++) {
        std::string zeile;
        Get_Vereinsname(zeile, verein[s]);
        zeile += ": ";
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(verein[s], &erster, &anzahl);
        bool erster_name = true;
        for (int i = 0; i < anzahl && Kader_Tabelle && Spieler_Wort_D; i++) {
            const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
            // Only squad members marked as having played today are listed, each followed by the
            // number in the D_MARKE bits.
            if (spieler >= SPIELER_ANZAHL || !(Spieler_Wort_D[spieler] & D_HEUTE_GESPIELT)) continue;
            if (!erster_name) zeile += ", ";
            erster_name = false;
            Spieler_Name(zeile, spieler);
            std::snprintf(zahl, sizeof zahl, " (%u)", unsigned(Get_Feld(Spieler_Wort_D[spieler], D_MARKE)));
            zeile += zahl;
        }
        y = Absatz(bild, zeile, y);
    }

    // the goals, the shots and the cards from the events of the two clubs
    w.Fruehe_Fuehrung = w.Frueher_Rueckstand = w.Spaete_Entscheidung = 0;
    int tore[2] = {0, 0}, bester_tore[2] = {0, 0};
    struct Karte {
        int art, minute, spieler;
    };
    std::vector<Karte> karten;
    std::string tor_zeile = "Tore: ", letztes_tor;
    // Events take two slots each, so the count is rounded down to an even number and a lone last
    // slot is left out.
    const int ende = std::min<int>(r->Ereignis_Anzahl, EREIGNIS_MAX) & ~1;
    for (int i = 0; i + 1 < ende; i += 2) {
        const auto [art, spieler, klub, minute] = Get_Spiel_Ereignis(*r, i);
        // The event list belongs to the whole round; goals of the other pairings are passed over
        // here.
        if (klub != verein[0] && klub != verein[1]) continue;
        const int s = klub == verein[0] ? 0 : 1;
        if (art == EREIGNIS_TOR) {
            tore[s]++;
            // The latest goal is held back one round of the loop, so that after the last one its
            // trailing ", " can be cut off before it is added.
            tor_zeile += letztes_tor;
            // Counts the goals of the report's first-named player, for managed clubs only, to
            // recognise more than one goal by him below.
            if (Hat_Manager(klub) && spieler == b.Spieler[s][0]) bester_tore[s]++;
            std::string name;
            Spieler_Name(name, spieler);
            char text[160];
            std::snprintf(text, sizeof text, "%d:%d %s(%d.Min), ", tore[0], tore[1], name.c_str(), minute);
            letztes_tor = text;
            if (minute < 8) {
                if (s == perspektive) {
                    w.Fruehe_Fuehrung = 1;
                    Protokoll("Vorsprung");
                } else {
                    w.Frueher_Rueckstand = 1;
                    Protokoll("R\x81""ckstand");
                }
            }
            // The scorer's margin after the goal: 0 is an equaliser, 1 the goal that takes the
            // lead. A 2:1 in minute 85 counts, a 3:1 does not. The last such goal decides the
            // value, 1 for home and 2 for away.
            const int vorne = tore[s] - tore[1 - s];
            if (minute > 80 && (vorne == 0 || vorne == 1)) w.Spaete_Entscheidung = s + 1;
        }
        if (art == EREIGNIS_TOR || art == EREIGNIS_SCHUSS) {
            // Home minus away whatever the perspective; Show_Zeitung_Seite turns it afterwards.
            w.Schussbilanz += s == 0 ? 1 : -1;
            w.Schuesse[s]++;
            // Together with the loop's own step this moves on four slots: a shot at 0 is followed
            // by the event at 4. Otherwise the follow-up would be read as an event of its own.
            i += 2;  // the shot's follow-up: its passer or set piece
        } else if (art >= EREIGNIS_GELB && art <= EREIGNIS_ROT) {
            karten.push_back({art - EREIGNIS_GELB, minute, spieler});
            w.Karten++;
        }
    }
    for (int s = 0; s < 2; s++) {
        const int m = Manager_Von(verein[s]);
        if (bester_tore[s] > 1 && m >= 0 && m < MANAGER_MENSCHEN) {
            Mehrfachtor_Spieler[m] = b.Spieler[s][0];
            Mehrfachtor_Anzahl[m] = bester_tore[s];
        }
    }
    if (letztes_tor.empty()) {
        tor_zeile += "Fehlanzeige.";
    } else {
        // Removes the two characters of the closing ", ".
        letztes_tor.resize(letztes_tor.size() - 2);
        tor_zeile += letztes_tor;
    }
    y = Absatz(bild, tor_zeile, y + 5);
    std::snprintf(zahl, sizeof zahl, "Chancenverh\x84ltnis: %d:%d", w.Schuesse[0], w.Schuesse[1]);
    y = Absatz(bild, zahl, y + 5);
    // Indexed by Karte.art, the distance from EREIGNIS_GELB, so the titles must follow the order
    // of the card events.
    static const char* const TITEL[3] = {"Gelbe Karten: ", "Gelb-Rote Karten: ", "Rote Karten: "};
    for (int art = 0; art < 3; art++) {
        std::string zeile = TITEL[art];
        bool erste = true;
        for (const Karte& k : karten) {
            if (k.art != art) continue;
            if (!erste) zeile += ", ";
            erste = false;
            Spieler_Name(zeile, k.spieler);
            std::snprintf(zahl, sizeof zahl, "(%d.Min)", k.minute);
            zeile += zahl;
        }
        if (erste) zeile += "Keine.";
        y = Absatz(bild, zeile, y + 5);
    }
}

// Runs the whole page from strength values to click. The text is built and saved even without a
// picture; only drawing depends on seite. It leaves the report changed: turned to the perspective
// side and with its shot count limited.
void Show_Zeitung_Seite(Spielrunde* r, int p)
{
    if (!r || p < 0 || p >= RUNDE_PAARUNGEN_MAX || !r->Paare) return;
    Bericht_Werte_Satz& w = Bericht_Werte;
    Spielbericht& b = r->Bericht[p];
    const int heim = r->Paare[2 * p], gast = r->Paare[2 * p + 1];
    int16_t staerke[2] = {0, 0};
    uint8_t anzahl = 0;
    Calc_Team_Staerke(heim, 511, &staerke[0], &anzahl);
    Calc_Team_Staerke(gast, 511, &staerke[1], &anzahl);

    // the page, unless the round only asks and answers
    const bool schirm = Zeitung_Schirm_Da();
    Bild* seite = !w.Ohne_Seite && schirm ? Arbeits_Bild : nullptr;
    if (seite) {
        Show_UhrPointer();
        Load_All_Into(seite, Make_Path("rasen.all", DIR_GRAFIK));
        Bild* papier = Load_All_Cut(Make_Path("zeitung2.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 0, 630, 411);
        if (papier) Blit_Bild(papier, 0, 0, 630, 411, seite, 10, 35);
        Free_Bild(papier);
        // the manager's scene photo of the day, written by the 3-D scenes
        char name[24];
        std::snprintf(name, sizeof name, "snap%d.all", int(Manager_Aktuell));
        Bild* foto = File_Exists(Make_Path(name, DIR_TMP))
                         ? Load_All_Cut(Make_Path(name, DIR_TMP), nullptr, Ui_Farbtiefe(), 0, 0, 200, 180)
                         : nullptr;
        // The shadow effect is used only when photo and page both have at least 15 bits of colour
        // depth.
        if (foto && foto->Map && foto->Map->Tiefe >= 15 && seite->Map && seite->Map->Tiefe >= 15)
            Blit_Effect(foto, 0, 0, 200, 180, seite, 420, 95, EFFEKT_SCHATTEN, 0, 0, 0, 0);
        Free_Bild(foto);
        if (Helv09) Set_Font(seite, Helv09, 0, 1);
    }
    // The away view is taken only if the away club alone has a manager; with two managers the page
    // speaks for the home side.
    const int perspektive = !Hat_Manager(heim) && Hat_Manager(gast) ? 1 : 0;
    b.Seite = static_cast<uint8_t>(perspektive);

    Make_Spielbericht(seite, r, p);
    // Has to come before the turn, while 2 still means an away win. The balance now counts for the
    // winner: with 3 away shots against 6 at home, an away win turns 3 into -3. A draw keeps home
    // minus away.
    if (b.Fuehrung == 2) w.Schussbilanz = -w.Schussbilanz;
    if (perspektive == 1) Umdrehen(b);

    // the questions of the press
    for (int s = 0; s < 2; s++) {
        const int verein = s == 0 ? heim : gast;
        const int m = Manager_Von(verein);
        if (m < 0) continue;
        // With two managers the report speaks for the home side, so it is turned for the away
        // manager's questions and turned back afterwards. If only the away club is managed, the
        // report already has his view.
        const bool drehen = s == 1 && perspektive == 0;
        if (drehen) {
            Umdrehen(b);
            b.Seite = 1;
        }
        std::string name;
        Get_Vereinsname(name, verein);
        Protokoll((name + ":").c_str());
        char zeile[96];
        std::snprintf(zeile, sizeof zeile, "%d %d %d %d:%d", int(b.Seite), int(b.Schuesse), int(b.Fuehrung),
                      int(b.Tore[s]), int(b.Tore[1 - s]));
        Protokoll(zeile);
        Collect_Interviewfragen(m, s == 0 ? gast : heim, &b, 2);
        if (drehen) {
            Umdrehen(b);
            b.Seite = 0;
        }
    }
    const int m = Manager_Von(perspektive == 0 ? heim : gast);
    if (m >= 0) Manager_Aktuell = static_cast<uint8_t>(m);

    // the choice variables
    const bool sieg = b.Fuehrung == 1;
    w.Variablen[1] = perspektive + 1;
    w.Schussbilanz = std::min(w.Schussbilanz, 2);
    // The limit is written into the report itself, so Waehle_Artikel also tests a number from 3 to
    // 10.
    b.Schuesse = static_cast<uint8_t>(std::clamp<int>(b.Schuesse, 3, 10));
    // A level from 1 to 4 by shots, one higher for a win: 7 shots in a draw give 2 + 1 = 3, 9
    // shots in a win give 3 + 1 + 1 = 5, cut to 4.
    w.Variablen[2] = std::min(4, (b.Schuesse - 3) / 2 + 1 + (sieg ? 1 : 0));
    w.Variablen[3] = b.Fuehrung + 1;
    const bool schwaecher = staerke[perspektive] < staerke[1 - perspektive];
    // 2 marks a good result for a managed club: a win, or a draw against a side of greater
    // strength.
    w.Variablen[4] = m >= 0 && (sieg || (b.Fuehrung == 0 && schwaecher)) ? 2 : 1;
    w.Variablen[5] = 1;
    // 2 stands for a lucky result: the winner had fewer shots, or as many and the draw of 0 or 1
    // gave 1. Drawn matches stay at 1.
    if (b.Fuehrung != 0 && (w.Schussbilanz < 0 || (Get_Zufall(0, 1) == 1 && w.Schussbilanz == 0)))
        w.Variablen[5] = 2;

    // the article, into the spare news slot
    const int zeile = Waehle_Artikel();
    std::vector<char> artikel(ARTIKEL_GROESSE);
    Schreibe_Artikel(zeile, artikel.data(), ARTIKEL_GROESSE);
    char spur[64];
    std::snprintf(spur, sizeof spur, "%d %d %d %d %d", w.Variablen[1], w.Variablen[2], w.Variablen[3],
                  w.Variablen[4], w.Variablen[5]);
    Protokoll(spur);
    Save_News_Text(NEWS_SCHMIERZETTEL, artikel.data(), static_cast<uint32_t>(std::strlen(artikel.data()) + 1), 0, 0);
    News_Eintrag& e = News_Tabelle[NEWS_SCHMIERZETTEL];
    // Addressed to all, with one bit more for each human manager in the game.
    e.Empfaenger = NEWS_AN_ALLE;
    for (int i = 0; i < Manager_Anzahl && i < MANAGER_MENSCHEN; i++) e.Empfaenger |= 1u << i;
    e.Behalten = 0;
    // The day is kept in two bytes: day 300 becomes 1 and 44. Later days than 65535 stay at that
    // value.
    const uint32_t tag = std::min<uint32_t>(Tag_Absolut, 0xFFFF);
    e.Tag_Hoch = static_cast<uint8_t>(tag >> 8);
    e.Tag_Tief = static_cast<uint8_t>(tag);

    if (seite) {
        // Reads the article back from the news slot, so it must follow the save above.
        Drucke_News(seite, NEWS_SCHMIERZETTEL, 30, 95, 409, 277);
        Blit_Bild(seite, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_StdPointer();
    }
    // a round without a page still waits for the manager's click, on the
    // live display's last picture with the day's final scores. With the
    // display off today the matches showed nothing of the day: the screen
    // holds a picture whose page is gone (the office's background, or the
    // display a shown shoot-out opened for its kicks and closed after the
    // last), and the round's results page or draw has had its click already;
    // a wait there would seem to hang
    if (schirm && (seite || Anzeige_Heute_Offen)) {
        if (seite) Maus_Seite_Von_Selbst();
        Klick_Warten();
        if (seite) Show_UhrPointer();
    }
}

// Walks all pairings of the day's rounds and sets up what a page needs: the pair of clubs, the
// attendance and the sold-out flag.
void Show_Zeitungen_Spieltag()
{
    if (Manager[0].Verein == NATIONALTEAM_HEIM || Optionen_Schalter[OPTION_ZEITUNG_AUS]) return;
    // The switch is no part of a saved game: a loaded game may write its pages
    // where the saving one did not. The pages draw their words from the
    // library generator and give it back as they found it, so that the
    // game's course is the same with the paper and without.
    const uint32_t zufall = Get_Zufall_Zustand();
    for (int k = 0; k < Spielrunden_Anzahl && k < SPIELRUNDEN_MAX; k++) {
        Spielrunde* r = &Spielrunden[k];
        if (!r->Paare) continue;
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++) {
            // Bit p of the round's mask takes pairing p out.
            if (Vorentschieden[k] & (1u << p)) continue;
            // Rounds of another kind than 0 get their questions and their article but no drawn
            // page.
            Bericht_Werte.Ohne_Seite = r->Art != 0;
            Bericht_Heim = r->Paare[2 * p];
            Bericht_Gast = r->Paare[2 * p + 1];
            // Checked before the club numbers are used as indices just below.
            if (Bericht_Heim >= VEREINE_ANZAHL || Bericht_Gast >= VEREINE_ANZAHL || !Vereins_Taktikwort) continue;
            const bool markiert =
                (Vereins_Taktikwort[Bericht_Heim] & TAKTIK_MENSCH) || (Vereins_Taktikwort[Bericht_Gast] & TAKTIK_MENSCH);
            // The mark alone is not enough; one of the two clubs must also have a manager at this
            // moment.
            if (!markiert || (!Hat_Manager(Bericht_Heim) && !Hat_Manager(Bericht_Gast))) continue;
            Spielbericht& b = r->Bericht[p];
            b.Zuschauer = r->Zuschauer[p];
            // Capacity is rounded down to full thousands: a ground for 54700 counts as sold out
            // from 54000 visitors. Applies to German league home clubs with a known attendance,
            // and has to be set before the page is written.
            if (Bericht_Heim < ERSTER_AUSLAENDER && b.Zuschauer != 0 && Stadion_Kapazitaet &&
                int64_t(Stadion_Kapazitaet[Bericht_Heim] / 1000) * 1000 <= b.Zuschauer)
                b.Ausverkauft = 1;
            Show_Zeitung_Seite(r, p);
        }
    }
    Init_Zufall(zufall);
}
