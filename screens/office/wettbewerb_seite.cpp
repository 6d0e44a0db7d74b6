#include "screens/office/wettbewerb_seite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "match/spieltag_datum.h"
#include "screens/office/ergebnisse.h"
#include "screens/office/liga_tabelle.h"
#include "screens/office/menu_saison.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/office/tabelle_zustand.h"
#include "system/drucker.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/datum.h"
#include "world/freundschaftsspiele.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/saison_stand.h"
#include "world/spielplan.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "match/konferenz.h"
#include "ui/liga_auswahl.h"

Wettbewerb_Ansicht_Satz Wettbewerb_Ansicht;
Gitter Runden_Gitter;
int Wettbewerb_Knoepfe_Anzahl = 0;

namespace {

// the round dots' and the cup tree's clicks
Maus_Klicks Punkte_Klicks, Baum_Klicks;
// A dot or a cell of the page took a press: the view drawn anew after it keeps
// the readers, so a quick second press made meanwhile is the page's too.
bool Klicks_Behalten = false;

constexpr uint16_t TEXTFARBE = 0x0821;
constexpr uint16_t FARBE_UNTERKLASSE = 0x51CA;
constexpr int FARBE_SIEGER = 43;
constexpr int FARBE_PAARUNG = 41;  // the pairings' bands
constexpr int ZEILE_HO = 27;
constexpr int TIES_JE_SEITE = 8;
constexpr int ZELLE = 16;
constexpr int PUNKT_BR = 15;       // a dot takes clicks on 15 of its 16 columns
constexpr int PLATTE_PUNKTE = 8;   // the glow plate over the row of dots
const char* const DRUCK_SPALTEN = "    Heimmannschaft                   Gastmannschaft             Ergebnisse  ";

// The x of every map cell drawn last (-1 none), for the click test.
int Zellen_X[GITTER_REIHEN][GITTER_SPALTEN];

Wettbewerb_Runde* Satz(int nummer)
{
    return nummer >= 0 && nummer < WETTBEWERB_RUNDEN ? &Wettbewerb_Runden[nummer] : nullptr;
}

// A list of ties: a knock-out stage, or the season's booked friendlies
// (their stage keeps the pairs in its club list, without a schedule).
bool Ko_Art(const Wettbewerb_Runde* s) { return s && ((s->Flags & RUNDE_KO) || s->Wettbewerb == WB_GEBUCHT); }

bool Ko_Zwei(const Wettbewerb_Runde* s)
{
    return s && (s->Flags & RUNDE_KO) && (s->Flags & RUNDE_ZWEI_SPIELE);
}

// The round shown of a stage: its rounds played, at most its last round.
int Runde_Von(const Wettbewerb_Runde* s)
{
    return std::clamp(Get_Runden_Gespielt(s), 0, std::max(s->Runden - 1, 0));
}

int Teams_In_Runde(const Wettbewerb_Runde* s, int runde)
{
    return runde < 8 ? s->Teams >> runde : 0;
}

void Anderes_Spiel_Setzen()
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    const Wettbewerb_Runde* s = a.stufe;
    if (!s) return;
    a.anderes_spiel = Ko_Zwei(s) && ((s->Gespielt & 1) || a.runde < s->Gespielt / 2) ? 1 : 0;
}

// The competition's name: its text for the numbers below 14.
std::string Wettbewerb_Name(int wb, int erster_text)
{
    if (wb < 14) return Get_Text(erster_text + wb);
    return wb == WB_SOMMERPOKAL ? "UI-Cup" : "";
}

// The place of a stage among its competition's stages and groups.
int Stufen_Index(const Wettbewerb_Runde* s)
{
    for (int n = 0; n < WETTBEWERB_RUNDEN; n++) {
        const Wettbewerb_Runde* r = Find_Runde(s->Wettbewerb, n);
        if (!r) break;
        if (r == s) return n;
    }
    return 0;
}

// "2:1", its end mark.
std::string Ergebnis_Text(uint16_t wort, bool gast_zuerst)
{
    const int h = Wort_Tore_Heim(wort), g = Wort_Tore_Gast(wort);
    std::string t = std::to_string(gast_zuerst ? g : h) + ":" + std::to_string(gast_zuerst ? h : g);
    Add_Ergebnis_Zusatz(t, wort);
    return t;
}

// The league mark of a German league club.
const char* Liga_Marke(int verein)
{
    static const char* const MARKEN[5] = {"  (KL)", "  (2)", "  (RL)", "  (RL)", "  (OL)"};
    if (verein >= 90) return "";
    const int liga = Get_Liga_Von_Verein(verein);
    return liga >= 0 && liga < 5 ? MARKEN[liga] : "";
}

Paarung_Seite Seite_Von(uint16_t verein, uint16_t farbe)
{
    Paarung_Seite s;
    s.verein = verein;
    if (verein >= VEREINE_ANZAHL) {
        s.name = "Gegner wird noch ermittelt";
        return s;
    }
    s.bekannt = true;
    Get_Vereinsname(s.name, verein | NAME_NEU);
    Get_Vereinsname_Liga(s.text, verein, 255, 1);
    // a club's own colour only where it reads on the pairing's band
    s.farbe = Lesbare_Farbe(Get_Vereinsfarbe(verein, farbe), Farbe_565(FARBE_PAARUNG), farbe);
    return s;
}

// The result word of pairing p of the stage's array, 0xCCCC beyond it.
uint16_t Wort(const Wettbewerb_Runde* s, int bein, int p)
{
    if (!s->Ergebnis[bein] || p < 0 || p >= s->Ergebnis_Anzahl) return WORT_OFFEN;
    return s->Ergebnis[bein][p];
}

uint16_t Verein(const Wettbewerb_Runde* s, int platz)
{
    if (!s->Vereine || platz < 0 || platz >= s->Vereine_Anzahl) return PLATZ_LEER;
    return s->Vereine[platz];
}

void Drucken(bool drucken, const char* a, const char* b, const char* c)
{
    if (!drucken) return;
    char zeile[200];
    std::snprintf(zeile, sizeof zeile, "%-30s - %-30s   %s", a, b, c);
    Druck_Text(zeile, 1);
}

// The ties of a knock-out round from the page start on.
void Ko_Liste(Bild* text, int y, bool drucken)
{
    Ko_Zeile_Text k;
    for (int t = 0; Make_Ko_Zeile(t, k); t++) {
        const int zy = y + ZEILE_HO * t;
        Add_Zeilen_Id(k.seite[0].verein);
        Add_Zeilen_Id(k.seite[1].verein);
        if (text) {
            const uint32_t farben[2] = {k.seite[0].farbe, k.seite[1].farbe};
            char zeile[400];
            std::snprintf(zeile, sizeof zeile, "@TL0005@C0%s@TR0150%s@TL0180-@TL0224@C1%s@TR0370%s@TL%04d%s",
                          k.seite[0].name.c_str(), k.seite[0].marke.c_str(), k.seite[1].name.c_str(),
                          k.seite[1].marke.c_str(), Ergebnis_X(392 - k.breite, k.ergebnis), k.ergebnis.c_str());
            Draw_Text_Tags(text, zeile, 4, zy, TEXTFARBE, farben);
            std::snprintf(zeile, sizeof zeile, "@TL0005%s@TL0180@TL0224%s@TL%04d%s", k.seite[0].text.c_str(),
                          k.seite[1].text.c_str(), Ergebnis_X(393, k.hin), k.hin.c_str());
            Draw_Text_Tags(text, zeile, 4, zy + 12, TEXTFARBE, farben);
            if (k.seite[0].bekannt) Draw_Wappen_Klein(k.seite[0].verein, text, 153, zy - 2);
            if (k.seite[1].bekannt) Draw_Wappen_Klein(k.seite[1].verein, text, 188, zy - 2);
        }
        Drucken(drucken, k.seite[0].name.c_str(), k.seite[1].name.c_str(), k.ergebnis.c_str());
        Drucken(drucken, k.seite[0].text.c_str(), k.seite[1].text.c_str(), k.hin.c_str());
    }
}

// The pairings of one round of a group, then its table.
void Gruppen_Liste(Bild* text, int y, int y_tabelle, bool drucken)
{
    const Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    const Wettbewerb_Runde* s = a.stufe;
    const int halb = (s->Flags & RUNDE_ZWEI_SPIELE) ? s->Runden / 2 : s->Runden;
    const int n = s->Teams / 2;
    std::vector<uint16_t> paare(size_t(2 * n + 2), uint16_t(0xFFFF));
    if (s->Spielplan) Get_Paarungen(paare.data(), a.runde + 1, halb, s->Spielplan, 0);
    for (int k = 0; k < n; k++) {
        const uint16_t w = Wort(s, 0, s->Teams * a.runde / 2 + k);
        const std::string ergebnis = Is_Wort_Gespielt(w) ? Ergebnis_Text(w, false) : "";
        Paarung_Seite seiten[2];
        for (int i = 0; i < 2; i++) {
            const uint16_t v = Verein(s, paare[size_t(2 * k + i)]);
            const uint16_t farbe = v < VEREINE_ANZAHL && Get_Liga_Stufe(v) != 0 ? FARBE_UNTERKLASSE : TEXTFARBE;
            seiten[i] = Seite_Von(v, farbe);
            Add_Zeilen_Id(v);
        }
        const int zy = y + ZEILE_HO * k;
        if (text) {
            const uint32_t farben[2] = {seiten[0].farbe, seiten[1].farbe};
            char zeile[400];
            std::snprintf(zeile, sizeof zeile, "@TL0010@C0%s@TL0180-@TL0204@C1%s@TL%04d%s", seiten[0].name.c_str(),
                          seiten[1].name.c_str(), Ergebnis_X(385, ergebnis), ergebnis.c_str());
            Draw_Text_Tags(text, zeile, 4, zy, TEXTFARBE, farben);
            std::snprintf(zeile, sizeof zeile, "@TL0010%s@TL0180-@TL0204%s", seiten[0].text.c_str(),
                          seiten[1].text.c_str());
            Draw_Text_Tags(text, zeile, 4, zy + 12, TEXTFARBE, farben);
        }
        Drucken(drucken, seiten[0].name.c_str(), seiten[1].name.c_str(), ergebnis.c_str());
        Drucken(drucken, seiten[0].text.c_str(), seiten[1].text.c_str(), "");
    }
    if (s->Teams <= 2) return;
    if (drucken) Druck_Linie();
    Calc_Gruppentabelle(s);
    for (int slot = 0; slot < s->Teams && slot < TABELLE_TEAMS; slot++)
        if (text) Draw_Tabelle_Zeile(text, Verein(s, slot), y_tabelle, TABELLE_GESAMT, slot);
}

// The dots on a picture: a dot of the strip for each page of the round, the
// lit one over the chosen; the background where there is none.
void Punkte_Zeichnen(Bild* ziel)
{
    const Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    const Liga_Auswahl_Satz& a = Liga_Auswahl;
    if (!ziel || !ziel->Map || !ziel->Map->Pixel) return;
    for (int i = 0; i < 4; i++) {
        const int x = PUNKTE_X + ZELLE * i;
        if (z.punkte_grund) Blit_Bild(z.punkte_grund, ZELLE * i, 0, ZELLE, PUNKTE_HO, ziel, x, PUNKTE_Y);
        if (i >= a.Runden) continue;
        if (z.punkte[0]) Blit_Masked(z.punkte[0], ZELLE * i, 0, ZELLE, PUNKTE_HO, ziel, x, PUNKTE_Y, 0);
        if (i == a.Runde && z.punkte[1]) Blit_Masked(z.punkte[1], ZELLE * i, 0, ZELLE, PUNKTE_HO, ziel, x, PUNKTE_Y, 0);
    }
}

// The day of the booked friendly p: the club list holds the booked pairs in
// the order of their days' list.
int Gebuchter_Tag(int p)
{
    int n = 0;
    for (uint16_t tag : Freundschaftsspiel_Termine)
        if (tag != 0 && n++ == p) return tag;
    return 0;
}

}  // namespace

bool Make_Ko_Zeile(int t, Ko_Zeile_Text& k)
{
    Anderes_Spiel_Setzen();
    const Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    const Wettbewerb_Runde* s = a.stufe;
    k = Ko_Zeile_Text{};
    if (!Ko_Art(s) || t < 0 || t >= std::clamp((a.teams - a.seite) / 2, 0, TIES_JE_SEITE))
        return false;
    const int start = Get_Runde_Start(s, a.runde);
    const int platz = start + a.seite + 2 * t;
    const int p = platz / 2;
    const uint16_t w1 = Wort(s, 0, p);
    if (s->Wettbewerb == WB_GEBUCHT) {
        // the friendlies keep the day of the game instead
        const int tag = w1 != WORT_OFFEN ? w1 : Gebuchter_Tag(p);
        if (tag > 0 && tag < KALENDER_TAGE) Calc_Datum(Kalender_Basistag() + uint32_t(tag), &k.ergebnis, false);
        k.breite = 10;
    } else if (Is_Wort_Gespielt(w1)) {
        k.ergebnis = Ergebnis_Text(w1, false);
        const uint16_t* bein2 = s->Ergebnis[1] ? s->Ergebnis[1] + start / 2 : nullptr;
        if (p < s->Ergebnis_Anzahl) k.sieger = Get_Runden_Sieger(s->Ergebnis[0] + start / 2, bein2, p - start / 2, s->Flags);
    }
    if (a.anderes_spiel) {
        const uint16_t w2 = Wort(s, 1, p);
        if (Is_Wort_Gespielt(w2)) {
            // the goals of the club named first in line 1 first
            k.hin = Ergebnis_Text(w2, true);
            if (k.hin.size() < 6) k.hin += std::string(Get_Text(780)).substr(0, 5);
        }
    }
    for (int i = 0; i < 2; i++) {
        const uint16_t v = Verein(s, platz + i);
        uint16_t farbe = TEXTFARBE;
        // our colour table's entry 37 is too light on the pairing bands: the
        // clubs below the top tier take the groups' darker colour
        if (v < VEREINE_ANZAHL && Get_Liga_Stufe(v) != 0) farbe = FARBE_UNTERKLASSE;
        if (k.sieger == i) farbe = uint16_t(Farb_Tabelle[FARBE_SIEGER]);
        k.seite[i] = Seite_Von(v, farbe);
        if (k.seite[i].bekannt) k.seite[i].marke = Liga_Marke(v);
    }
    return true;
}

int Get_Wettbewerbe_Aktiv(uint8_t* liste)
{
    int n = 0;
    while (n < AKTIV_LISTE_PLAETZE && Wettbewerbe_Aktiv_Liste[n] != AKTIV_FREI) {
        if (liste) liste[n] = Wettbewerbe_Aktiv_Liste[n];
        n++;
    }
    return n;
}

void Init_Wettbewerb_Ansicht(Gitter gitter, TextButton* knoepfe, Liga_Auswahl_Satz& auswahl)
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    const bool neu = a.stufe == nullptr;
    if (neu) a.stufe = &Wettbewerb_Runden[0];
    // the international tournament of the four-year cycle
    Wettbewerbe_Aktiv_Liste[5] = uint8_t(7 - (Saison_Nummer + 3) % 4);
    bool gebucht = false;
    for (uint16_t t : Freundschaftsspiel_Termine) gebucht = gebucht || t != 0;
    if (gebucht)
        Add_Wettbewerb_Heute(WB_GEBUCHT);
    else
        Remove_Wettbewerb_Heute(WB_GEBUCHT);
    uint8_t liste[AKTIV_LISTE_PLAETZE];
    const int n = std::min(Get_Wettbewerbe_Aktiv(liste), 12);
    Wettbewerb_Knoepfe_Anzahl = n;
    int gewaehlt = -1;
    for (int i = 0; i < 12 && knoepfe; i++) {
        knoepfe[i].Aktiv = i < n ? 1 : 0;
        if (i >= n) {
            knoepfe[i].Gewaehlt = 0;
            continue;
        }
        knoepfe[i].Text = liste[i] < 14 ? Get_Text(445 + liste[i]) : liste[i] == WB_SOMMERPOKAL ? "UI-Cup" : "";
        if (knoepfe[i].Gewaehlt) gewaehlt = i;
    }
    // without a choice the button of the stage shown is the chosen one; a
    // stage whose competition has no button (the indoor series leaves the
    // list at the end of each of its rounds, before its next round's draw
    // is shown) is shown with none lit
    if (gewaehlt < 0)
        for (int i = 0; i < n; i++)
            if (liste[i] == a.stufe->Wettbewerb) gewaehlt = i;
    if (gewaehlt >= 0 && knoepfe) {
        for (int i = 0; i < n; i++) knoepfe[i].Gewaehlt = i == gewaehlt;
    }
    a.wettbewerb = gewaehlt >= 0 ? liste[gewaehlt] : uint8_t(a.stufe->Wettbewerb);
    if (neu) {
        Wettbewerb_Runde* s = Find_Runde(a.wettbewerb, a.index);
        if (s) a.stufe = s;
    }
    if (a.wettbewerb != a.stufe->Wettbewerb) {
        // the button chosen names another competition than the stage kept
        if (Wettbewerb_Runde* s = Find_Runde(a.wettbewerb, 0)) {
            a.stufe = s;
            Find_Erste_Offene_Runde();
        }
    }
    Show_Wettbewerb_Runde(gitter, auswahl);
}

void Handle_Wettbewerb_Auswahl(Gitter gitter, TextButton* knoepfe, Liga_Auswahl_Satz& auswahl)
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    if (!a.stufe) a.stufe = &Wettbewerb_Runden[0];
    uint8_t liste[AKTIV_LISTE_PLAETZE];
    const int n = std::min(Get_Wettbewerbe_Aktiv(liste), 12);
    if (knoepfe && !a.ohne_knoepfe)
        for (int i = 0; i < n; i++)
            if (knoepfe[i].Gewaehlt) a.wettbewerb = liste[i];
    if (a.wettbewerb != a.stufe->Wettbewerb) {
        if (Wettbewerb_Runde* s = Find_Runde(a.wettbewerb, 0)) {
            a.stufe = s;
            Find_Erste_Offene_Runde();
            Show_Wettbewerb_Runde(gitter, auswahl);
            return;
        }
        a.wettbewerb = uint8_t(a.stufe->Wettbewerb);
    }
    // the map names the stage: the cells before the one marked current
    int index = 0;
    bool gefunden = false;
    for (int i = 0; i < GITTER_REIHEN && !gefunden; i++)
        for (int j = 0; j < GITTER_SPALTEN && !gefunden; j++) {
            if (gitter[i][j] == 2) gefunden = true;
            else if (gitter[i][j] == 1) index++;
        }
    Set_Wettbewerb_Runde(gefunden ? index : a.index);
    a.seite = uint8_t(16 * std::clamp(auswahl.Runde, 0, 3));
    Draw_Wettbewerb_Titel();
}

void Find_Erste_Offene_Runde()
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    Wettbewerb_Runde* s = a.stufe;
    for (int schritte = 0; s && schritte < WETTBEWERB_RUNDEN; schritte++) {
        Wettbewerb_Runde* weiter = s->Naechste ? Satz(s->Naechste) : nullptr;
        if (!weiter || Get_Runden_Gespielt(s) < s->Runden) break;
        s = weiter;
    }
    if (s) a.stufe = s;
    a.index = uint8_t(Stufen_Index(a.stufe));
}

void Show_Wettbewerb_Runde(Gitter gitter, Liga_Auswahl_Satz& auswahl)
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    if (!a.stufe) return;
    a.runde = uint8_t(Runde_Von(a.stufe));
    a.teams = uint8_t(Teams_In_Runde(a.stufe, a.runde));
    a.seite = 0;
    auswahl.Runde = 0;
    Make_Runden_Gitter(gitter, auswahl);
    Anderes_Spiel_Setzen();
    Draw_Wettbewerb_Titel();
}

void Set_Wettbewerb_Runde(int index)
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    if (!a.stufe) return;
    a.teams = uint8_t(Teams_In_Runde(a.stufe, a.runde));
    Wettbewerb_Runde* s = Find_Runde(a.stufe->Wettbewerb, index);
    if (!s) return;
    a.index = uint8_t(index);
    if (s == a.stufe) return;
    a.stufe = s;
    a.runde = uint8_t(Runde_Von(s));
    Liga_Auswahl.Runde = 0;
    a.teams = uint8_t(Teams_In_Runde(s, a.runde));
}

void Handle_Runde_Blaettern(int richtung)
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    if (!a.stufe || a.stufe->Runden == 0) return;
    const int letzte = a.stufe->Runden - 1;
    if (richtung == 1) a.runde = uint8_t(a.runde == 0 ? letzte : std::min<int>(a.runde - 1, letzte));
    if (richtung == 2) a.runde = uint8_t(a.runde >= letzte ? 0 : a.runde + 1);
    // another round starts on its first page
    a.seite = 0;
    Liga_Auswahl.Runde = 0;
}

void Draw_Wettbewerb_Titel()
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    const Wettbewerb_Runde* s = a.stufe;
    if (!s) return;
    const bool ko = s->Flags & RUNDE_KO;
    int d = s->Darstellung + (ko ? a.runde + 1 : 1);
    if (s->Darstellung == 1 && a.runde == 0) d--;
    std::string runde = d >= 0 ? Get_Text(411 + d) : "";
    // the group's or qualifying group's number
    if (411 + d == 418 && runde.size() > 16) {
        const int gruppe = (s->Gruppen & 0x0F) > 1 ? s->Gruppen >> 4 : a.index;
        runde[16] = char('1' + std::clamp(gruppe, 0, 8));
    }
    if (411 + d == 421 && runde.size() > 25) runde[25] = char('0' + std::clamp<int>(a.index, 1, 9));
    // the indoor series goes by the name the game gives its tournament: once
    // the MASTERS field is set, the MASTERS
    a.titel = s->Wettbewerb == WB_HALLE ? Get_Text(Wettbewerb_Name_Text[WB_HALLE]) : Wettbewerb_Name(s->Wettbewerb, 423);
    if (!runde.empty()) a.titel += ", " + runde;
    if (!ko && s->Teams > 2) a.titel += ", " + std::to_string(a.runde + 1) + Get_Text(779);
    const int minute = Tabelle_Optionen.live_minute;
    if (minute) a.titel += ",  " + std::to_string(minute) + ".Minute";
    a.datum.clear();
    if (!minute) {
        const bool zwei = Ko_Zwei(s);
        Make_Spieltag_Datum(a.datum, s, 0, zwei ? 2 * a.runde : a.runde, zwei ? 1 : 0, 0, a.anderes_spiel);
    }
    Set_Titel(0, a.titel.c_str(), a.datum.c_str());
    Copy_String(Titel_Text, Untertitel_Text);
}

int Check_Runde_Fertig()
{
    const Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    const Wettbewerb_Runde* s = a.stufe;
    if (!s) return 0;
    const Wettbewerb_Runde* v = Satz(s->Vorige);
    for (int schritte = 0; v && schritte < WETTBEWERB_RUNDEN; schritte++) {
        if (Get_Runden_Gespielt(v) < v->Runden) return 0;
        v = Satz(v->Vorige);
    }
    if ((s->Flags & RUNDE_KO) && a.runde > Get_Runden_Gespielt(s)) return 0;
    return 1;
}

int Get_Paarungen_Anzahl()
{
    const Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    if (!a.stufe || !Check_Runde_Fertig()) return 1;
    if (!Ko_Art(a.stufe)) return a.stufe->Teams / 2;
    return std::clamp(a.teams / 2, 0, TIES_JE_SEITE);
}

int Get_Paarungen_Zusatz()
{
    const Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    if (!a.stufe || !Check_Runde_Fertig() || Ko_Art(a.stufe) || a.stufe->Teams <= 2) return 0;
    return std::min<int>(a.stufe->Teams, TABELLE_TEAMS);
}

void Draw_Paarungen_Liste(int y, int y_tabelle)
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    Bild* text = Tabelle_Zustand.text_panel;
    Clear_Zeilenliste();
    if (!a.stufe) return;
    if (!Check_Runde_Fertig()) {
        if (text) Draw_Text_Tags(text, Get_Text(1030), 4, y, TEXTFARBE, nullptr);
        return;
    }
    const bool drucken = Drucker_Bereit() != 0;
    if (drucken) Druck_Ueberschrift(a.titel.c_str(), DRUCK_SPALTEN);
    if (Ko_Art(a.stufe)) {
        Ko_Liste(text, y, drucken);
    } else {
        Gruppen_Liste(text, y, y_tabelle, drucken);
    }
    if (drucken) {
        Druck_Kopf(a.stufe->Wettbewerb, Get_Runden_Nummer(a.stufe), 0, 0, Tabelle_Optionen.live_minute, 0,
                   a.datum.c_str());
        Druck_Seitenende();
    }
}

void Add_Ergebnis_Zusatz(std::string& text, uint16_t wort)
{
    const int k = Wort_Marke(wort);
    if (k <= 0) return;
    // the mark goes on when extra time begins; a page opened while extra time
    // runs (its half-time at minute 105 among them) shows the tie not yet
    // "after extra time"
    const int minute = Tabelle_Optionen.live_minute;
    if (k == MARKE_VERLAENGERUNG && minute > 90 && minute < 120) return;
    std::string zusatz = Get_Text(4);
    if (zusatz.size() > 2) zusatz[2] = char(0x56 - 17 * (k - 1));
    text += zusatz;
}

void Make_Runden_Gitter(Gitter gitter, Liga_Auswahl_Satz& auswahl)
{
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    auswahl.Runde = a.seite / 16;
    auswahl.Runden = a.teams / 16;
    if (auswahl.Runde >= auswahl.Runden) {
        auswahl.Runde = 0;
        a.seite = 0;
    }
    if (auswahl.Runden == 1) auswahl.Runden = 0;
    auswahl.Pfeile = a.stufe && a.stufe->Runden > 1 ? 1 : 0;
    std::memset(gitter, 0, sizeof(Gitter));
    if (!a.stufe) return;
    // back to the first group of the round, then to the competition's first stage
    const Wettbewerb_Runde* s = a.stufe;
    for (int schritte = 0; (s->Gruppen >> 4) != 0 && s > Wettbewerb_Runden && schritte < WETTBEWERB_RUNDEN; schritte++)
        s--;
    for (int schritte = 0; Satz(s->Vorige) && schritte < WETTBEWERB_RUNDEN; schritte++) s = Satz(s->Vorige);
    if (!s->Naechste) return;
    for (int i = 0; i < GITTER_REIHEN && s; i++) {
        const Wettbewerb_Runde* g = s;
        for (int j = 0; j < GITTER_SPALTEN && g; j++) {
            gitter[i][j] = g == a.stufe ? 2 : 1;
            g = g->Naechste_Gruppe ? Satz(g->Naechste_Gruppe) : nullptr;
        }
        s = s->Naechste ? Satz(s->Naechste) : nullptr;
    }
}

void Make_Runden_Gitter_Auswahl() { Make_Runden_Gitter(Runden_Gitter, Liga_Auswahl); }

void Draw_Runden_Baum(Bild* bild)
{
    const Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    for (int i = 0; i < GITTER_REIHEN; i++) {
        int n = 0;
        while (n < GITTER_SPALTEN && Runden_Gitter[i][n]) n++;
        const int x0 = 48 - 8 * n;
        for (int j = 0; j < GITTER_SPALTEN; j++) {
            Zellen_X[i][j] = j < n ? x0 + ZELLE * j : -1;
            if (j >= n || !bild) continue;
            Bild* zelle = z.zelle[Runden_Gitter[i][j] == 2 ? 1 : 0];
            if (zelle) Blit_Masked(zelle, 0, 0, ZELLE, ZELLE, bild, x0 + ZELLE * j, ZELLE * i, 0);
        }
    }
}

void Show_Runden_Baum(Bild* bild)
{
    const Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    if (!Klicks_Behalten) Baum_Klicks.Start();
    if (!bild || !bild->Map || !bild->Map->Pixel) return;
    Bild* karte = Alloc_Bild(KARTE_BR, KARTE_HO, bild->Map->Tiefe);
    if (!karte) return;
    if (z.karte_grund) Blit_Bild(z.karte_grund, 0, 0, KARTE_BR, KARTE_HO, karte, 0, 0);
    Draw_Runden_Baum(karte);
    Blit_Bild(karte, 0, 0, KARTE_BR, KARTE_HO, bild, KARTE_X, KARTE_Y);
    Free_Bild(karte);
}

void Draw_Runden_Punkte(Bild* bild)
{
    if (!Klicks_Behalten) Punkte_Klicks.Start();
    if (bild) Draw_Seiten_Pfeile(bild);
    Punkte_Zeichnen(bild);
    Show_Runden_Baum(bild);
}

void Draw_Runden_Punkte_Screen()
{
    if (Screen_Da()) {
        Hide_Pointer();
        Draw_Runden_Punkte(&Screen_Bild);
        Show_Pointer();
    }
    // the view stands again: the next build starts its readers afresh
    Klicks_Behalten = false;
}

int Handle_Runden_Punkte(Bild* bild)
{
    const int pfeil = Handle_Seiten_Pfeile(bild);
    if (pfeil == 1 || pfeil == 2) return pfeil;
    Liga_Auswahl_Satz& a = Liga_Auswahl;
    if (a.Pfeile != 1) return -1;
    const auto punkt_bei = [&](int px, int py) {
        const int mx = px - PUNKTE_X, my = py - PUNKTE_Y;
        if (mx < 0 || my < 0 || mx >= PUNKTE_BR || my >= PUNKTE_HO) return -1;
        const int i = mx / ZELLE;
        return i >= a.Runden || mx - ZELLE * i >= PUNKT_BR ? -1 : i;
    };
    // the dot the press was made on: the hand may have gone on since; of the
    // round's presses the last on a dot chooses, so a burst is one choice,
    // worked off in one round
    int i = -1;
    for (int kx, ky; Punkte_Klicks.Links(&kx, &ky);)
        if (const int p = punkt_bei(kx, ky); p >= 0) i = p;
    if (i < 0) {
        const int unter = punkt_bei(Get_Maus_X(), Get_Maus_Y());
        if (unter >= 0 && Get_Maus_Gehalten() == 0 && Tabelle_Zustand.hover_pfeile != 1)
            // the plate lies over the whole row of dots and lights the hovered
            // one's cell alone; the press that ends it is taken by the next round
            Platte_Zeigen(PLATTE_PUNKTE, PUNKTE_X, PUNKTE_Y, PUNKTE_BR, PUNKTE_HO, PUNKTE_X + ZELLE * unter, PUNKTE_Y,
                          PUNKT_BR, PUNKTE_HO, ZELLE * unter, ZELLE);
        return -1;
    }
    a.Runde = i;
    Maus_Loslassen_Warten(Punkte_Klicks.Genommen());
    Klicks_Behalten = true;
    if (Screen_Da()) {
        Hide_Pointer();
        Punkte_Zeichnen(&Screen_Bild);
        Show_Pointer();
    }
    Punkte_Zeichnen(bild);
    return 3;
}

void Handle_Runden_Baum(int* spalte, int* reihe)
{
    *spalte = *reihe = -1;
    // the cell the press was made on: the hand may have gone on since
    int kx = 0, ky = 0;
    if (!Baum_Klicks.Links(&kx, &ky)) return;
    const int mx = kx - KARTE_X, my = ky - KARTE_Y;
    if (mx < 0 || my < 0 || mx >= KARTE_BR || my >= KARTE_HO) return;
    Draw_Runden_Baum(nullptr);
    const int i = my / ZELLE;
    for (int j = 0; j < GITTER_SPALTEN; j++) {
        const int x = Zellen_X[i][j];
        if (x < 0 || mx < x || mx >= x + ZELLE) continue;
        *spalte = j;
        *reihe = i;
        Klicks_Behalten = true;
        return;
    }
}

void Set_Wettbewerb_Stufe(Wettbewerb_Runde* stufe)
{
    if (!stufe) return;
    Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
    a.stufe = stufe;
    a.index = uint8_t(Stufen_Index(stufe));
    a.wettbewerb = uint8_t(stufe->Wettbewerb);
    uint8_t liste[AKTIV_LISTE_PLAETZE];
    const int n = std::min(Get_Wettbewerbe_Aktiv(liste), 12);
    for (int i = 0; i < n; i++) Wettbewerb_Knoepfe[i].Gewaehlt = liste[i] == stufe->Wettbewerb ? 1 : 0;
}

void Wettbewerb_Ansicht_Reset()
{
    Wettbewerb_Ansicht = Wettbewerb_Ansicht_Satz{};
    std::memset(Runden_Gitter, 0, sizeof Runden_Gitter);
    Wettbewerb_Knoepfe_Anzahl = 0;
}
