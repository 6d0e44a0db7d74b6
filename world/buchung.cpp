/*
 * Runs the booking calendar, which serves to look at the season, arrange a friendly, move a league
 * match or book a training camp. Set_Buchung_Modus chooses the task and the clubs;
 * Make_Buchung_Kalender then copies the season calendar, rates its days through Karten_Wert and
 * draws the page; after that Handle_Buchung_Klick is polled for hover and clicks. The copied
 * calendar carries a BUCHBAR mark on the days that may be chosen, and the click code relies on it.
 * schwebe holds what the day last shown is about, so a click can act on it.
 */
#include "world/buchung.h"

#include "business/trainingslager.h"
#include "gfx/maus.h"
#include "screens/office/kalender_seite.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/speicher.h"
#include "ui/requester.h"
#include "world/datum.h"
#include "world/freundschaftsspiele.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/wettbewerb_heute.h"

#include <cstdio>
#include <cstring>
#include <string>

uint8_t Buchung_Modus;
uint16_t Buchung_Verein_A = KEIN_VEREIN, Buchung_Verein_B = KEIN_VEREIN;
// The day chosen so far, -1 for none: the match to be moved, the friendly's date or the first day
// of a camp.
int16_t Buchung_Tag = -1;
int32_t Lager_Beginn = -1, Lager_Ende = -1, Lager_Ort;
// A working copy of Kalender, so the BUCHBAR marks never get into the season's own calendar.
uint16_t* Buchung_Kalender;
uint8_t* Buchung_Karte;
uint8_t Buchung_Moeglich;

const char* const Lager_Ausland_Namen[8] = {
    "Los Salieros Hotel", "Bahia Blanca",           "Sun and Fun Hotel", "La belle province",
    "Hakiki Liki",        "Hotel Alpainer Scharte", "Isola del Panico",  "Modern Sport Training Centre"};

namespace {

constexpr uint16_t EUROPAPOKAL_BITS = 0x1C0;
constexpr uint8_t KEINE_GRUPPE = 255;
constexpr uint8_t NACHHOL_GRUPPE = 20;

// The hover state of the calendar.
struct Schwebe {
    int letzter = -1;     // the last day handled
    int gezeigt = 0;      // the day shown in the status line, -1 none
    uint8_t gruppe = KEINE_GRUPPE;  // league group found on the day shown
    int liga_a = 0;       // club A's league, noted with its group
    int nachhol = 0;      // postponed-match slot found + 1
    int runde = 0;        // the round of the day shown, 0 none
    struct {
        int liga = 0, runde = 0, paarung = 0, tag = 0;
    } kandidat;           // the candidate or selected match (round 0-based)
    int ausgewaehlt = 0;
};
Schwebe schwebe;
int spalte_1_juli;
int erster_tag;  // day of month of the season's day 0, less one
std::string datum_text;
std::string ueberschrift;

// Calendar day 0 of the season: calendar day i is absolute day base + i.
uint32_t Saison_Starttag() { return Saison_Basistag; }

const char* Ueberschrift(int modus)
{
    switch (modus) {
    case BUCHUNG_ANSICHT: return Get_Text(1043);
    case BUCHUNG_FREUNDSCHAFT: return Get_Text(1044);
    case BUCHUNG_VERLEGEN: return Get_Text(1045);
    default: return "Trainingslager Buchung";
    }
}

void Schwebe_Reset()
{
    schwebe = Schwebe{};
    Buchung_Tag = -1;
    Buchung_Moeglich = 0;
}

// The season's days up to 30 June: walked date by date from day 0 on.
int Saison_Tage()
{
    const uint32_t basis = Saison_Starttag();
    // Starts at 1, as a season that begins on 1 July would otherwise end on day 0. The walk leaves
    // the shared date fields on another day, so a caller that needs them must set them again.
    int d = 1;
    for (; d < KALENDER_TAGE; d++) {
        Calc_Datum(basis + d, nullptr, false);
        if (Datum_Tag == 1 && Datum_Monat == 7) break;
    }
    return d;
}

bool Tag_Belegt(int a, int b, int j)
{
    if (Is_Termin_Belegt(a, b, Buchung_Kalender[j], j)) return true;
    // a national coach swapped in keeps his own club's days free as well
    return Manager[0].Verein == NATIONALTEAM_HEIM && Is_Termin_Belegt(Manager[4].Verein, b, Buchung_Kalender[j], j);
}

// Returns the look of day d and marks it BUCHBAR in the copied calendar when it can be chosen.
// Past days and today, the plain view and days with other matches are merely displayed.
uint8_t Karten_Wert(int d)
{
    const uint16_t w = Buchung_Kalender[d];
    const int a = Buchung_Verein_A, b = Buchung_Verein_B;
    if (d <= Kalender_Cursor || Buchung_Modus == BUCHUNG_ANSICHT ||
        (w != 0 && w != KALENDER_FREUNDSCHAFT && !(w & EUROPAPOKAL_BITS))) {
        const uint32_t maske = Get_Wettbewerbe_Heute(w);
        return (maske != 0 && maske != (1u << 23)) ? KARTE_WETTBEWERB : KARTE_LEER;
    }
    bool ok = true;
    uint8_t v = KARTE_LEER;
    // A match needs the day before and after free as well: for day 100, days 99 to 101 are tested.
    // A camp is tested day by day.
    const int von = Buchung_Modus == BUCHUNG_LAGER ? d : (d > 0 ? d - 1 : 0);
    const int bis = Buchung_Modus == BUCHUNG_LAGER ? d : (d < KALENDER_TAGE - 1 ? d + 1 : KALENDER_TAGE - 1);
    for (int j = von; j <= bis; j++)
        if (Tag_Belegt(a, b, j)) ok = false;
    // League matches can be moved to days 20 to 285, outside the winter break with both its end
    // days.
    if (Buchung_Modus == BUCHUNG_VERLEGEN &&
        (d < 20 || d >= 286 || (d >= Winterpause_Tage[0] && d <= Winterpause_Tage[1])))
        ok = false;
    if ((a == NATIONALTEAM_HEIM || b == NATIONALTEAM_HEIM) && (w & EUROPAPOKAL_BITS)) ok = false;
    if ((Buchung_Modus == BUCHUNG_FREUNDSCHAFT || Buchung_Modus == BUCHUNG_VERLEGEN) && (w & EUROPAPOKAL_BITS))
        v = KARTE_WETTBEWERB;
    if (Find_Trainingslager(Manager_Aktuell, d)) {
        v = KARTE_LAGER;
        ok = false;
    }
    if (ok) {
        v = KARTE_FREI;
        Buchung_Kalender[d] |= BUCHBAR;
        Buchung_Moeglich = 1;
    }
    return v;
}

std::string Status_Zeile(const std::string& text)
{
    char zeile[200];
    std::snprintf(zeile, sizeof zeile, "@TL0004%s@TR0436%s", text.c_str(), ueberschrift.c_str());
    return zeile;
}

int Liga_Runden(int liga)
{
    return liga >= 0 && liga < LIGA_ANZAHL ? Liga_Status.Runden_Saison[liga] : 0;
}

// The names of the day's competitions; notes the league group of club A.
std::string Wettbewerbe_Text(int d)
{
    const uint32_t maske = Get_Wettbewerbe_Heute(Buchung_Kalender[d] & 0x7FFF);
    const int gruppe_a = Get_Liga_Bit_Von_Verein(Buchung_Verein_A);
    std::string text;
    for (int bit = 0; bit <= 21; bit++) {
        if (!(maske & (1u << bit))) continue;
        std::string name;
        if (bit <= 3) {
            name = std::to_string(bit + 1) + Get_Text(1046);
            if (bit == gruppe_a) {
                schwebe.gruppe = static_cast<uint8_t>(bit);
                schwebe.liga_a = Get_Liga_Von_Verein(Buchung_Verein_A);
            }
        } else if (bit == 4) {
            name = Get_Text(1047);
        } else if (bit <= 15) {
            name = Get_Text(418 + bit);
            // Keeps the line short: 20 characters so far and a name of 8 make 30 with the
            // separator, so the name becomes dots.
            if (text.size() + 2 + name.size() >= 30) name = "...";
            if (bit == 14) schwebe.gruppe = NACHHOL_GRUPPE;
        } else if (bit == 16) {
            name = Get_Text(1048);
        } else if (bit <= 18) {
            name = Get_Text(1049);
        } else if (bit == 19) {
            name = "UI-Cup";
        } else {
            continue;
        }
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// The match of club A in round r (1-based) of its league, when there is one.
std::string Spiel_Text(int d, int r, bool nachhol_tag)
{
    const int liga = schwebe.liga_a;
    if (liga < 0 || liga >= ERGEBNIS_LIGEN || r < 1 || r > ERGEBNIS_RUNDEN) return "";
    const int paarungen = Liga_Aufbau[liga].teams / 2;
    for (int p = 0; p < paarungen && p < ERGEBNIS_PAARUNGEN; p++) {
        uint16_t heim, gast;
        if (!Get_Liga_Paarung(liga, r - 1, p, &heim, &gast)) return "";
        if (heim != Buchung_Verein_A && gast != Buchung_Verein_A) continue;
        const uint8_t e = Liga_Ergebnisse[liga][r - 1][p];
        // On a catch-up day the limit is ERGEBNIS_ABGESAGT instead of ERGEBNIS_OFFEN, so that the
        // cancelled match is found there but passed over on its old day.
        if ((e & ERGEBNIS_MARKE_MASKE) > (nachhol_tag ? ERGEBNIS_ABGESAGT : ERGEBNIS_OFFEN)) continue;
        // Frozen while a match is selected, or hovering over other days would swap the match to be
        // moved.
        if (!schwebe.ausgewaehlt) schwebe.kandidat = {liga, r - 1, p, d};
        std::string h, g;
        Get_Vereinsname(h, heim);
        Get_Vereinsname(g, gast);
        std::string text = h + "-" + g;
        if (d < Kalender_Cursor && Is_Liga_Ergebnis(e))
            text += "  " + std::to_string(Liga_Tore_Heim(e)) + ":" + std::to_string(Liga_Tore_Gast(e));
        return text + "   " + std::to_string(r) + Get_Text(779);
    }
    return "";
}

// Works out the details of day d for the status line and leaves them in schwebe for a later click.
// A booked camp hides the matches of its days.
void Zeige_Tag(int d)
{
    if (!schwebe.ausgewaehlt) schwebe.gruppe = KEINE_GRUPPE;
    schwebe.runde = 0;
    schwebe.nachhol = 0;
    std::string text;
    const int lager = Find_Trainingslager(Manager_Aktuell, d);
    if (lager) {
        char puffer[120];
        std::snprintf(puffer, sizeof puffer, "Trainingslager %s gebucht",
                      Lager_Name(Manager[Manager_Aktuell].Lagerbuchung[LAGER_ORT][lager - 1]).c_str());
        text = puffer;
        schwebe.gruppe = KEINE_GRUPPE;
    } else if ((Buchung_Kalender[d] & 0x7FFF) != 0) {
        text = Wettbewerbe_Text(d);
        int r = 0;
        bool nachhol_tag = false;
        if (schwebe.gruppe <= 3) {
            // The round is counted: it is the number of match days of this league group up to and
            // including d. With match days 5, 12 and 19, day 19 is round 3.
            for (int j = 0; j <= d; j++)
                if (Get_Wettbewerbe_Heute(Buchung_Kalender[j] & 0x7FFF) & (1u << schwebe.gruppe)) r++;
        } else if (schwebe.gruppe == NACHHOL_GRUPPE) {
            const int liga = Get_Liga_Von_Verein(Buchung_Verein_A);
            const int slot = Find_Nachholspiel(d, Buchung_Verein_A, liga);
            if (slot) {
                r = Nachholspiele[slot - 1].Runde + 1;
                schwebe.nachhol = slot;
                schwebe.liga_a = liga;
                schwebe.gruppe = static_cast<uint8_t>(Get_Liga_Bit_Von_Verein(Buchung_Verein_A));
                nachhol_tag = true;
            }
        }
        if (r) {
            schwebe.runde = r;
            const std::string spiel = Spiel_Text(d, r, nachhol_tag);
            if (!spiel.empty()) text = spiel;
        }
    }
    Draw_Buchung_Titel(text.c_str(), d);
    schwebe.gezeigt = d;
}

// A full rebuild also clears the selection, as Make_Buchung_Kalender begins with Schwebe_Reset.
void Neu_Zeichnen()
{
    Make_Buchung_Kalender(nullptr, nullptr, 1);
}

// Moves a league match with two clicks: the first selects it or takes back an earlier
// postponement, the second names the new day. Clicking the selected day again cancels.
void Klick_Verlegen(int d)
{
    if (!schwebe.ausgewaehlt) {
        const int liga = schwebe.liga_a;
        // The first round and the last two cannot be moved: of 34 rounds, 2 to 32 are allowed.
        if (!Buchung_Moeglich || schwebe.gruppe == KEINE_GRUPPE || d <= Kalender_Cursor || schwebe.runde < 2 ||
            schwebe.runde > Liga_Runden(liga) - 2)
            return;
        if (schwebe.nachhol) {
            const Nachholspiel& n = Nachholspiele[schwebe.nachhol - 1];
            if (Is_Liga_Marke(Liga_Ergebnisse[n.Liga][n.Runde][n.Paarung], ERGEBNIS_ABGESAGT)) {
                Clear_Nachholspiele(1, d, Buchung_Verein_A);
                Neu_Zeichnen();
            }
            return;
        }
        uint16_t heim, gast;
        const auto& k = schwebe.kandidat;
        // The candidate may stem from a day shown earlier, so its day must be this one.
        if (k.tag != d || !Get_Liga_Paarung(k.liga, k.runde, k.paarung, &heim, &gast)) return;
        // Only home matches of the club can be moved; the bound on heim also keeps the index into
        // Vereinsstadion in range.
        if (heim != Buchung_Verein_A || heim == NATIONALTEAM_HEIM || heim >= STADION_ANZAHL ||
            Vereinsstadion[heim][ST_LEBENSDAUER + ERSTER_HALLEN_TEIL] == 0)
            return;
        schwebe.ausgewaehlt = 1;
        Buchung_Tag = static_cast<int16_t>(d);
        return;
    }
    if (d == Buchung_Tag) {
        Neu_Zeichnen();
        return;
    }
    if (!(Buchung_Kalender[d] & BUCHBAR)) return;
    const auto k = schwebe.kandidat;
    if (Find_Nachholspiel(d, Buchung_Verein_A, k.liga)) return;
    int slot = -1;
    for (int i = 0; i < NACHHOL_PLAETZE && slot < 0; i++)
        if (Nachholspiele[i].Tag == 0) slot = i;
    const bool offen = Is_Liga_Marke(Liga_Ergebnisse[k.liga][k.runde][k.paarung], ERGEBNIS_OFFEN);
    const bool gebucht = slot >= 0 && offen &&
                         Find_Nachholtermin(d, k.liga, k.paarung, slot, ERGEBNIS_ABGESAGT, k.runde) == 1;
    schwebe.ausgewaehlt = 0;
    Buchung_Tag = -1;
    if (gebucht) Neu_Zeichnen();
}

// Takes the first click as the start and the second as the end. A good range stays in Lager_Beginn
// and Lager_Ende; nothing here enters it in Lagerbuchung.
void Klick_Lager(int d)
{
    if (Lager_Beginn == -1) {
        Lager_Beginn = Buchung_Tag = static_cast<int16_t>(d);
        Lager_Ende = -1;
    } else {
        Lager_Ende = d;
    }
    // Without this wait a button held down would be taken as the second click on the next poll.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    if (Lager_Beginn == -1 || Lager_Ende == -1) return;
    const bool ausland = Lager_Ort >= 8;
    // Both end days count: abroad, days 100 to 102 make 3 and pass, 100 to 101 are refused. At
    // home a single day is enough.
    const bool gut = ausland ? Lager_Ende - Lager_Beginn + 1 >= 3 : Lager_Ende >= Lager_Beginn;
    if (gut) {
        Show_Meldung(Manager_Aktuell, "Ihr Trainingslager wurde gebucht.\rVielen Dank!");
        return;
    }
    // the range starts again, and the picker with it
    Lager_Beginn = -1;
    Buchung_Tag = -1;
    if (ausland) Show_Hinweis("Minimum: 3Tage.\r(2 Tage An- und Abreise.)\rDiese Tage werden nicht berechnet.");
}

}  // namespace

// 0 to 7 are home sites from the text table, 8 to 15 those abroad; other numbers give an empty
// name. Klick_Lager draws the same line at 8.
std::string Lager_Name(int ort)
{
    if (ort >= 0 && ort < 8) return Get_Text(215 + ort);
    if (ort >= 8 && ort < 16) return Lager_Ausland_Namen[ort - 8];
    return "";
}

void Buchung_Reset()
{
    Free_Buchung();
    Buchung_Modus = BUCHUNG_ANSICHT;
    Buchung_Verein_A = Buchung_Verein_B = KEIN_VEREIN;
    Lager_Beginn = Lager_Ende = -1;
    Lager_Ort = 0;
    Schwebe_Reset();
}

void Calc_Kalender_Monatsanfang()
{
    Calc_Datum(Saison_Starttag(), nullptr, false);
    // Steps back from the start date to the first of its month. A start on the 3rd with weekday 1
    // gives -1, and as % keeps the sign, 7 is added to get 6.
    const int wochentag = ((Datum_Wochentag - (Datum_Tag - 1)) % 7 + 7) % 7;
    Make_Kalender(Monatslaengen, wochentag);
}

void Set_Buchung_Modus(int modus, int verein_a, int verein_b)
{
    Buchung_Modus = static_cast<uint8_t>(modus);
    if (modus == BUCHUNG_FREUNDSCHAFT) {
        Buchung_Verein_A = static_cast<uint16_t>(verein_a);
        Buchung_Verein_B = static_cast<uint16_t>(verein_b);
    } else {
        Buchung_Verein_A = Manager_Aktuell < MANAGER_SLOTS ? Manager[Manager_Aktuell].Verein : KEIN_VEREIN;
        Buchung_Verein_B = KEIN_VEREIN;
    }
}

// Builds the copied calendar and the day map anew; the two buffers are allocated once and reused
// until Free_Buchung. With no memory it returns early, and Handle_Buchung_Klick does nothing while
// a buffer is missing.
void Make_Buchung_Kalender(Bild* seite, Bild* arbeit, int zeichnen)
{
    Schwebe_Reset();
    if (!Buchung_Kalender) Buchung_Kalender = static_cast<uint16_t*>(Mem_Alloc(KALENDER_TAGE * sizeof(uint16_t)));
    if (!Buchung_Karte) Buchung_Karte = static_cast<uint8_t*>(Mem_Alloc(KALENDER_TAGE));
    if (!Buchung_Kalender || !Buchung_Karte) return;
    // the days after 30 June are never offered
    std::memset(Buchung_Karte, KARTE_LEER, KALENDER_TAGE);
    std::memcpy(Buchung_Kalender, Kalender, KALENDER_TAGE * sizeof(uint16_t));
    const uint32_t basis = Saison_Starttag();
    datum_text.clear();
    Calc_Datum(basis, &datum_text, false);
    ueberschrift = Ueberschrift(Buchung_Modus);
    erster_tag = Datum_Tag - 1;
    // Day 1 gives column 5 and day 3 column 3; day 7 gives -1 and wraps to 6.
    spalte_1_juli = 5 - (Datum_Tag - 1);
    if (spalte_1_juli < 0) spalte_1_juli = 6;
    const int tage = Saison_Tage();
    for (int d = 0; d < tage; d++) {
        uint8_t v = Karten_Wert(d);
        if (d == Kalender_Cursor) v = KARTE_HEUTE;
        // Repeated here because Karten_Wert returns early for past days and today, among others; a
        // camp also outranks the mark of today.
        if (Find_Trainingslager(Manager_Aktuell, d)) v = KARTE_LAGER;
        Buchung_Karte[d] = v;
    }
    // the date fields describe day 0 again for the panel
    Calc_Datum(basis, nullptr, false);
    if (zeichnen)
        Get_Tabelle_Kalender(seite, arbeit, Monatslaengen, spalte_1_juli, Buchung_Karte,
                             Status_Zeile(datum_text).c_str(), erster_tag);
}

void Draw_Buchung_Titel(const char* text, int tag)
{
    std::string zeile = text ? text : "";
    if (zeile.empty()) Calc_Datum(Saison_Starttag() + tag, &zeile, false);
    Draw_Kalender_Statuszeile(Status_Zeile(zeile).c_str());
}

// Polled by the page. A camp click works on the day under the mouse, the other modes on the day
// last shown, whose details are in schwebe.
void Handle_Buchung_Klick(Bild* seite, Bild*)
{
    if (!Buchung_Kalender || !Buchung_Karte) return;
    int klick = 0;
    const int d = Handle_Kalender_Tag(seite, Buchung_Modus, Buchung_Tag, Monatslaengen, spalte_1_juli, Buchung_Karte,
                                      &klick);
    const bool tag_ok = d >= 0 && d < KALENDER_TAGE;
    if (Buchung_Modus == BUCHUNG_LAGER) {
        if (klick && tag_ok && (Buchung_Kalender[d] & BUCHBAR))
            Klick_Lager(d);
        else if (tag_ok)
            Draw_Buchung_Titel("", d);
        return;
    }
    if (!tag_ok) {
        // Goes back to today's line once on leaving the calendar; gezeigt = -1 then keeps it from
        // being drawn again.
        if (schwebe.gezeigt != -1) Draw_Buchung_Titel("", Kalender_Cursor);
        schwebe.gezeigt = -1;
        schwebe.letzter = -1;
        return;
    }
    if (!klick) {
        if (d != schwebe.letzter) {
            schwebe.letzter = d;
            if (d != schwebe.gezeigt) Zeige_Tag(d);
        }
        return;
    }
    const int tag = schwebe.gezeigt;
    if (tag < 0) return;
    switch (Buchung_Modus) {
    case BUCHUNG_FREUNDSCHAFT:
        if (Buchung_Moeglich && (Buchung_Kalender[tag] & BUCHBAR)) Buchung_Tag = static_cast<int16_t>(tag);
        break;
    case BUCHUNG_VERLEGEN:
        if (schwebe.gruppe != KEINE_GRUPPE || schwebe.ausgewaehlt) Klick_Verlegen(tag);
        break;
    default:
        break;
    }
    // one click acts once: a press still held at the next poll would cancel a selection
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

// May be called twice, since the pointers are cleared; Make_Buchung_Kalender allocates anew.
void Free_Buchung()
{
    if (Buchung_Kalender) Mem_Free(Buchung_Kalender);
    if (Buchung_Karte) Mem_Free(Buchung_Karte);
    Buchung_Kalender = nullptr;
    Buchung_Karte = nullptr;
}
