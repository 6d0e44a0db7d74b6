/*
 * Answers small questions about clubs, managers, players and leagues from the world tables, and
 * builds the texts the screens show from them. Most club questions with a human side go through
 * Get_Manager_Von_Verein, and the name helpers build on Get_Vereinsname. Swap_Vereine is the one
 * routine here that rewrites the world: it walks the per-club arrays, the squads, the
 * Vereins_Tabellen list and the managers' records in a single pass. The rest is shared screen
 * state, namely the row list, the headline, the window stack and the view settings, which
 * Lookup_Reset clears. Saved windows and saved row lists are heap blocks, so each save needs its
 * matching free or restore.
 */
#include "world/lookup.h"

#include <cmath>
#include <vector>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "screens/squad/info.h"
#include "system/einstellungen.h"
#include "system/fehler.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/farben.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "world/datum.h"
#include "world/formation.h"
#include "world/freundschaftsspiele.h"
#include "world/gegner_bilanz.h"
#include "world/hallenturnier.h"
#include "world/leihliste.h"
#include "world/manager.h"
#include "world/nationalteam.h"
#include "world/saison_stand.h"
#include "world/tabelle.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

// ---- The tables of club numbers ------------------------------------------------

const Vereins_Tabelle Vereins_Tabellen[] = {
    {"title history", &Titel_Historie[0][0], TITEL_ZEILEN * TITEL_SAISONS, true},
    {"last champion and cup winner", Letzte_Sieger, 2, true},
    {"fixed MASTERS entries", Masters_Fest, 3, false},
    // every club list of the competition stages, left alone during the set-up
    {"competition club lists", Wettbewerb_Vereine, WETTBEWERB_VEREINE_WORTE, false},
    {"MASTERS list", Masters_Liste, MASTERS_PLAETZE, false},
    {"booked friendlies", &Freundschaftsspiel_Paare[0][0], 2 * FREUNDSCHAFTSSPIELE_MAX, true},
};
// Derived from the initialiser, so a new row in the table is followed by Swap_Vereine without a
// second edit.
const int VEREINS_TABELLEN_ANZAHL = sizeof Vereins_Tabellen / sizeof Vereins_Tabellen[0];

// Starts zeroed, which means depth 0. Level 0 of the array stays unused because Fenster_Neu raises
// the depth before it writes an entry.
Fenster_Stapel_Satz Fenster_Stapel;
// Spelled out as ones because a plain global would start at zero, and then every player would
// count as a foreigner. Lookup_Reset restores the same state.
int32_t Land_Markiert[LAENDER_MARKIERBAR] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                             1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int Spielerinfo_Modus;
char Titel_Text[TITEL_LAENGE];
char Untertitel_Text[TITEL_LAENGE];
uint8_t Ansicht_Wettbewerb_Alt[4];
uint8_t Ansicht_Spielplan[4];
uint16_t Ansicht_Spieltag[4];
uint16_t Ansicht_Ergebnisse[4];
uint16_t Ansicht_Weitere[4];
uint16_t Ansicht_Marktfilter[4];
uint8_t Ansicht_Entwicklung_Alt[12];
Zeilen_Liste Zeilen_Ids;

namespace {

template <class T>
void Tausche(T* feld, int a, int b)
{
    std::swap(feld[a], feld[b]);
}

void Tausche_Bytes(uint8_t* a, uint8_t* b, size_t n)
{
    for (size_t i = 0; i < n; i++) std::swap(a[i], b[i]);
}

// Exchanges a and b in one bit field of a packed word and leaves the other bits alone. The value
// is read once before the tests, so a number just changed to b is not changed back. With a = 5 and
// b = 9 a field of 5 becomes 9, 9 becomes 5 and 7 stays.
uint32_t Tausche_Verein_Im_Feld(uint32_t wort, Bitfeld f, int a, int b)
{
    const int v = static_cast<int>(Get_Feld(wort, f));
    if (v == a) return Put_Feld(wort, f, static_cast<uint32_t>(b));
    if (v == b) return Put_Feld(wort, f, static_cast<uint32_t>(a));
    return wort;
}

bool Ist_Trenner(char c) { return c == ' ' || c == '%' || c == '.' || c == '1' || c == '-'; }

}  // namespace

// ---- Clubs, managers and formations --------------------------------------------

int Get_Manager_Von_Verein(int verein, int* m)
{
    // The lowest slot wins should two managers hold the same club. Both limits are needed: slots
    // from Manager_Anzahl on are not in play, and slots from MANAGER_MENSCHEN on are not human
    // managers.
    for (int i = 0; i < Manager_Anzahl && i < MANAGER_MENSCHEN; i++) {
        if (Manager[i].Verein == verein) {
            *m = i;
            return 1;
        }
    }
    if (Manager[0].Verein == NATIONALTEAM_HEIM && Manager[4].Verein == verein) {
        *m = 4;
        return 1;
    }
    *m = 255;
    return 0;
}

int Get_Manager_Index(int verein)
{
    int m = 255;
    return Get_Manager_Von_Verein(verein, &m) ? m : -1;
}

// For a computer club, bit 4 of Vereins_Zustand selects which choice counts: set takes bits 10-11,
// clear takes bits 8-9. A state of 0x0810 has bit 4 set, and 0x0810 >> 10 is 2, so the preset is
// 2.
int Get_Spieler_Verein_Info(int verein, int* manager, int* besitzer, int* preset)
{
    if (!Get_Manager_Von_Verein(verein, manager)) {
        // a computer club plays one of its two formation choices with
        // manager 0's presets
        const uint16_t zustand = Vereins_Zustand[verein];
        *besitzer = 0;
        *preset = (zustand & 0x10) ? (zustand >> 10) & 3 : (zustand >> 8) & 3;
        return 1;
    }
    *besitzer = *manager;
    *preset = *manager < FORMATION_MANAGER ? (Formation_Wahl[*manager][0] - 1) & 0xFF : 255;
    // Formation_Wahl counts from 1, so a stored 3 gives preset 2. A stored 0 becomes -1, which the
    // mask turns into 255, the same value managers without a formation record get.
    return *preset != 255;
}

int Get_Verein_Auf_Platz(int liga, int platz, const uint8_t* plaetze)
{
    if (liga < 0 || liga >= LIGEN) return 0;
    // Clubs are numbered league after league, so a league's first club is the sum of the sizes
    // before it. With leagues of 18 and 18 ahead, slot 3 of the third league is club 39.
    int erster = 0;
    for (int l = 0; l < liga; l++) erster += Liga_Aufbau[l].teams;
    for (int slot = 0; slot < Liga_Aufbau[liga].teams && slot < TABELLE_TEAMS; slot++) {
        const int p = plaetze ? plaetze[slot] : Tabelle_Platz(Tabelle_Zaehler.Spiele[slot]);
        if (p == platz) return erster + slot;
    }
    return 0;
}

int Get_Transferplatz_Nummer(int platz)
{
    const uint16_t spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    if (spieler == KADER_LEER) {
        Programm_Fehler(55);
        return 0;
    }
    // Only the player bits are compared, since the flag bits of the two places may differ. The
    // result counts from 1 to leave 0 free for "none".
    for (int i = 0; i < ERSTER_FREI_INLAND_PLATZ - ERSTER_TRANSFER_PLATZ; i++) {
        if ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE) == spieler) return i + 1;
    }
    return 0;
}

// The caller must pass a valid league and room in `aus` for one value per club of it. The league
// is not checked here.
void Calc_Liga_Altersschnitt(int liga, int32_t* aus, int nur_startelf)
{
    int erster = 0;
    for (int l = 0; l < liga; l++) erster += Liga_Aufbau[l].teams;
    for (int i = 0; i < Liga_Aufbau[liga].teams; i++) {
        int platz, anzahl;
        Get_Kader_Bereich(erster + i, &platz, &anzahl);
        int32_t summe = 0, spieler = 0;
        for (int p = platz; p < platz + anzahl; p++) {
            const uint16_t e = Kader_Tabelle[p];
            if ((e & KADER_SPIELER_MASKE) == KADER_LEER) continue;
            // Empty places were dropped just before, so this test only separates starters from the
            // rest of the squad.
            if (nur_startelf && !(e & KADER_ELF)) continue;
            summe += static_cast<int32_t>(Get_Feld(Spieler_Wort_B[e & KADER_SPIELER_MASKE], B_ALTER));
            spieler++;
        }
        // Multiplying before the integer division keeps one decimal, cut off and not rounded: a
        // sum of 95 over 11 players gives 950 / 11 = 86, that is 8.6 above 16. The fixed value
        // also avoids a division by zero.
        aus[i] = spieler ? summe * 10 / spieler : 34;
    }
}

int Is_Land_Markiert(int land) { return land >= 0 && land < LAENDER_MARKIERBAR && Land_Markiert[land] != 0; }

uint16_t Get_Vereinsfarbe(int verein, uint16_t farbe)
{
    auto eintrag = [](int i) { return static_cast<uint16_t>(Farb_Tabelle[i]); };
    const bool zug = Zug_Index < Manager_Anzahl && Manager_Aktuell < MANAGER_MENSCHEN;
    // Must come before the next test: the club of the manager in turn is also found by
    // Get_Manager_Von_Verein and would otherwise get the colour of the other human clubs.
    if (zug && Manager[Manager_Aktuell].Verein == verein) return eintrag(35);
    int m;
    if (Get_Manager_Von_Verein(verein, &m) && Manager[m].Name[0]) return eintrag(37);
    if (Manager_Aktuell < MANAGER_MENSCHEN && Heute_Gegner[Manager_Aktuell] == verein) return eintrag(33);
    return farbe;
}

uint16_t Lesbare_Farbe(uint16_t farbe, uint16_t band, uint16_t ersatz, double mindestens)
{
    // the relative luminance of the screen's colours and their contrast
    auto hell = [](uint16_t c) {
        // Undoes the sRGB curve, because luminance has to be summed from linear light. The callers
        // below scale each RGB565 channel to 0..1 first, green by 63 because it has six bits.
        auto kanal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal((c >> 11) / 31.0) + 0.7152 * kanal(((c >> 5) & 63) / 63.0) + 0.0722 * kanal((c & 31) / 31.0);
    };
    const double a = hell(farbe), b = hell(band);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, two equal colours give 1. The substitute colour itself is not
    // tested against the band.
    const double kontrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    return kontrast >= mindestens ? farbe : ersatz;
}

// ---- Exchanging two clubs ------------------------------------------------------

void Swap_Vereine_In_Liste(int n, uint16_t* liste, int a, int b)
{
    for (int i = 0; i < n; i++) {
        // The else matters: without it an entry just changed from a to b would be changed straight
        // back. With a = 3 and b = 7 the list 3, 7, 9 becomes 7, 3, 9.
        if (liste[i] == a)
            liste[i] = static_cast<uint16_t>(b);
        else if (liste[i] == b)
            liste[i] = static_cast<uint16_t>(a);
    }
}

std::vector<uint32_t> Kapazitaet_Nach_Identitaet()
{
    std::vector<uint32_t> k;
    // Vereins_Identitaet_Gut must hold before the identities serve as indexes: it proves each lies
    // below STADION_VEREINE and occurs once, so every element of k is filled.
    if (!Stadion_Kapazitaet || !Vereins_Identitaet_Gut()) return k;
    k.resize(STADION_VEREINE);
    for (int c = 0; c < STADION_VEREINE; c++) k[Vereins_Identitaet[c]] = Stadion_Kapazitaet[c];
    return k;
}

void Kapazitaet_Einsetzen(const std::vector<uint32_t>& nach_identitaet)
{
    // An empty vector, as Kapazitaet_Nach_Identitaet returns without a sound world, fails the size
    // test and leaves the capacities unchanged.
    if (nach_identitaet.size() != size_t(STADION_VEREINE) || !Stadion_Kapazitaet || !Vereins_Identitaet_Gut()) return;
    // Looks up by the identities valid now. If club 2 had identity 5 when the values were taken
    // and club 9 has it after loading, club 9 receives that capacity.
    for (int c = 0; c < STADION_VEREINE; c++) Stadion_Kapazitaet[c] = nach_identitaet[Vereins_Identitaet[c]];
}

bool Vereins_Identitaet_Gut()
{
    if (!Vereins_Identitaet) return false;
    std::vector<bool> gesehen(STADION_VEREINE, false);
    for (int c = 0; c < VEREINE_ANZAHL; c++) {
        const int id = Vereins_Identitaet[c];
        if (c >= STADION_VEREINE) {
            if (id != c) return false;
            continue;
        }
        // Refusing repeats is enough to prove completeness: STADION_VEREINE different numbers, all
        // below STADION_VEREINE, must use each number exactly once.
        if (id >= STADION_VEREINE || gesehen[size_t(id)]) return false;
        gesehen[size_t(id)] = true;
    }
    return true;
}

void Swap_Vereine(int a, int b)
{
    // The only early return. It stands before End_Nationaltrainer, so the national coach's role is
    // not left suspended.
    if (a < 0 || b < 0 || a >= STADION_VEREINE || b >= STADION_VEREINE) return;

    // the records exchanged here must be the clubs', not the coach's
    const bool national = Manager[0].Verein == NATIONALTEAM_HEIM;
    if (national) End_Nationaltrainer();

    // Loans, reserves, place histories and squads are exchanged only between two league clubs. If
    // either number is LIGA_VEREINE or above, those four stay where they are.
    const bool liga = a < LIGA_VEREINE && b < LIGA_VEREINE;
    if (liga) {
        for (uint32_t& leihe : Leihliste) {
            // A free entry has owner and borrower 0, which would match club 0. Exchanging clubs 0
            // and 5 would turn it into a non-zero word, and the free entry would look like a loan
            // of player 0.
            if (leihe == 0) continue;
            leihe = Tausche_Verein_Im_Feld(leihe, LEIHE_BESITZER, a, b);
            leihe = Tausche_Verein_Im_Feld(leihe, LEIHE_LEIHER, a, b);
        }
    }

    // From here on every array indexed by club number is exchanged element by element. A new
    // per-club array has to join these lines, or its values stay behind with the old number.
    Tausche(Vereinsname_Offset, a, b);
    Tausche(Vereins_Flags, a, b);
    Tausche(Trikotfarbe, a, b);
    Tausche(Wappen_Nummer, a, b);
    Tausche(Vereins_Sprachnummer, a, b);
    Tausche(Vereins_Zustand, a, b);
    Tausche(Vereins_Identitaet, a, b);
    Tausche(Vereins_Taktikwort, a, b);

    Tausche(Stadionname_Offset, a, b);
    Tausche(Kurzname_Offset, a, b);
    Tausche(Stadion_Kapazitaet, a, b);
    Tausche(Dauerkarten, a, b);
    Tausche(Dauerkarten_Preis, a, b);
    Tausche(Zuschauer_Basis_Heim, a, b);
    Tausche(Zuschauer_Basis_Gast, a, b);
    // The history is a separate block that may be absent. It is flat, so a club's record starts at
    // its number times the record size.
    if (Vereins_Historie)
        Tausche_Bytes(Vereins_Historie + a * VEREINS_HISTORIE_GROESSE, Vereins_Historie + b * VEREINS_HISTORIE_GROESSE,
                      VEREINS_HISTORIE_GROESSE);
    Tausche_Bytes(Vereinsstadion[a], Vereinsstadion[b], STADION_GROESSE);

    if (liga) {
        Tausche(Vereins_Reserve, a, b);
        Tausche_Bytes(reinterpret_cast<uint8_t*>(Platz_Historie + a * PLATZ_HISTORIE_WORTE),
                      reinterpret_cast<uint8_t*>(Platz_Historie + b * PLATZ_HISTORIE_WORTE),
                      PLATZ_HISTORIE_WORTE * sizeof(uint16_t));
        int erster_a, anzahl_a, erster_b, anzahl_b;
        Get_Kader_Bereich(a, &erster_a, &anzahl_a);
        Get_Kader_Bereich(b, &erster_b, &anzahl_b);
        // callers exchange clubs of one squad size; never step into the next club's places
        const int anzahl = std::min(anzahl_a, anzahl_b);
        // Whole entries change places, flag bits included, so each squad keeps its line-up and its
        // order.
        for (int i = 0; i < anzahl; i++) std::swap(Kader_Tabelle[erster_a + i], Kader_Tabelle[erster_b + i]);
    }

    for (int t = 0; t < VEREINS_TABELLEN_ANZAHL; t++) {
        const Vereins_Tabelle& tab = Vereins_Tabellen[t];
        // While managers are being set up, tables marked false keep their numbers, so their
        // entries then stand for whichever club takes over the number.
        if (Einrichtung_Laeuft && !tab.bei_einrichtung) continue;
        Swap_Vereine_In_Liste(tab.anzahl, tab.eintraege, a, b);
    }

    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        Manager_Satz& mg = Manager[m];
        if (mg.Verein == a)
            mg.Verein = static_cast<uint16_t>(b);
        else if (mg.Verein == b)
            mg.Verein = static_cast<uint16_t>(a);
        // Both the list of recent pairings and the record against each opponent are kept per
        // manager and name clubs by number, so they follow the exchange for every manager, not
        // just for those whose club moved.
        Swap_Vereine_In_Liste(12, mg.Letzte_Paarungen, a, b);
        Tausche_Bytes(Gegner_Bilanz_Tabelle[m][a], Gegner_Bilanz_Tabelle[m][b], GEGNER_BILANZ_GROESSE);
    }

    // Taken up again only when every record has moved. The flag was read before
    // End_Nationaltrainer, since the manager's club number can differ afterwards.
    if (national) Start_Nationaltrainer();
}

// ---- Names and texts -----------------------------------------------------------

void Get_Vereinsname(std::string& text, int verein)
{
    // The flag has to be stripped before the range tests: 0x4000 + 5 becomes club 5. A plain -1
    // also has bit 14 set, so it empties the text and becomes 4095.
    if (verein & NAME_NEU) {
        text.clear();
        verein &= 0xFFF;
    }
    if (verein == KEIN_VEREIN) {
        text += Get_Text(769);
    } else if (verein >= 0 && verein < VEREINE_ANZAHL) {
        text += Get_Pool_Name(Vereinsname_Pool, Vereinsname_Pool_Groesse, Vereinsname_Offset[verein]);
    }
}

// Takes a squad place, not a player number, and reads the player from the place. A place whose
// number is not below SPIELER_ANZAHL adds nothing.
void Get_Spielername(std::string& text, int platz)
{
    if (platz & NAME_NEU) {
        text.clear();
        platz &= 0xFFF;
    }
    if (platz == KEIN_VEREIN) {
        text += Get_Text(770);
    } else if (platz >= 0 && platz < KADER_TABELLE_GROESSE) {
        const uint16_t spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
        if (spieler < SPIELER_ANZAHL)
            text += Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
    }
}

uint8_t Liganame_Schalter;

void Get_Liganame(std::string& text, int liga)
{
    // Must be tested before the range check, which would refuse these values.
    if (liga & 0x80) {
        const int l = liga & 0x7F;
        // Leagues 5-8 map onto the same countries as 1-4: 0x85 gives 5 - 4 = 1, the same offset as
        // 0x81.
        Get_Vereinsname(text, NATIONALTEAM_HEIM + l - (l > 4 ? 4 : 0));
        return;
    }
    if (liga < 0 || liga >= LIGEN) return;
    const char* name = Liganame[liga] ? Liganame[liga] : "";
    if (liga <= 4) {
        text += name;
        // the two Regionalligen share one name and differ by the letter
        if (Liga_Aufbau[liga].suffix) {
            text += ' ';
            text += Liga_Aufbau[liga].suffix;
        }
        return;
    }
    if (Liganame_Schalter) {
        text += name;
        // Adds one blank unless the name already ends in one. The empty test protects back(),
        // which needs at least one character.
        if (!text.empty() && text.back() != ' ') text += ' ';
    }
    Get_Vereinsname(text, NATIONALTEAM_HEIM + liga - 4);
}

void Get_Vereinsname_Kurz(int verein, std::string& text)
{
    if (verein >= 0 && verein < STADION_VEREINE) {
        text = Get_Pool_Name(Kurzname_Pool, Kurzname_Pool_Groesse, Kurzname_Offset[verein]);
        return;
    }
    std::string voll;
    Get_Vereinsname(voll, verein);
    // The cut comes before the search, so a word past the twentieth character cannot win and one
    // that crosses the limit counts with its shortened length.
    voll = voll.substr(0, 20);
    // the longest part between the separators, the later of equal length
    std::string bester;
    size_t anfang = 0;
    for (size_t i = 0; i <= voll.size(); i++) {
        // The extra step at the end of the string closes the last part, which has no separator
        // after it.
        if (i == voll.size() || Ist_Trenner(voll[i])) {
            // The >= lets the later of two equal parts win, and i > anfang keeps out the empty
            // parts between neighbouring separators.
            if (i - anfang >= bester.size() && i > anfang) bester = voll.substr(anfang, i - anfang);
            anfang = i + 1;
        }
    }
    const size_t n = bester.size();
    // Tested first because every "HER" also ends in "ER", and here only the R goes. "WANDERER 05"
    // takes the second branch: its longest part WANDERER loses two letters and becomes WANDER.
    if (n >= 3 && bester.compare(n - 3, 3, "HER") == 0)
        bester.resize(n - 1);
    else if (n >= 2 && bester.compare(n - 2, 2, "ER") == 0)
        bester.resize(n - 2);
    text = bester;
}

void Get_Vereinsname_Breite(std::string& text, int verein, int breite)
{
    if (verein >= 0 && verein < LIGA_VEREINE)
        text = Get_Pool_Name(Kurzname_Pool, Kurzname_Pool_Groesse, Kurzname_Offset[verein]);
    else
        Get_Vereinsname(text, verein | NAME_NEU);
    const Font* font = Arbeits_Bild ? Arbeits_Bild->Schrift : nullptr;
    // Without a work picture or font nothing can be measured, so every name counts as fitting and
    // stays whole.
    Name_Kuerzen(text, [&](const std::string& t) { return !font || Text_Width(font, t.c_str()) <= breite; });
}

void Name_Kuerzen(std::string& text, const std::function<bool(const std::string&)>& passt)
{
    // A name that fits keeps all its words; shortening starts only after this first refusal.
    if (passt(text)) return;
    // the longest word, the first of equal length
    std::string wort;
    size_t anfang = 0;
    for (size_t i = 0; i <= text.size(); i++) {
        if (i == text.size() || text[i] == ' ') {
            // The strict > keeps the first of equally long words, the opposite choice to
            // Get_Vereinsname_Kurz.
            if (i - anfang > wort.size()) wort = text.substr(anfang, i - anfang);
            anfang = i + 1;
        }
    }
    // A single character left is dropped too, so the loop ends even if the test refuses
    // everything. If only two characters fit, ABCDE goes to ABC and then to A.
    text = wort;
    while (!text.empty() && !passt(text)) text.resize(text.size() >= 2 ? text.size() - 2 : 0);
}

int Get_Vereinsname_Liga(std::string& text, int verein, int flags, int stil)
{
    int m;
    // A cup club with a human manager skips this branch and shows real strengths like a league
    // club.
    if (verein >= ERSTER_POKAL_VEREIN && !Get_Manager_Von_Verein(verein, &m)) {
        // a cup club shows its class and three trend marks
        const uint8_t klasse = verein < VEREINE_ANZAHL ? Vereins_Klasse[verein - ERSTER_POKAL_VEREIN] : 0;
        // The class byte holds the class in bits 5-7 and the marks in bits 3-1. For 0x4A the class
        // is 2, so text 346, and the marks read "(+-+)".
        text += Get_Text(344 + (klasse >> 5));
        text += '(';
        for (int bit = 3; bit >= 1; bit--) text += (klasse & (1 << bit)) ? '+' : '-';
        text += ')';
        return 90;
    }
    static const char* const tz[3] = {"@TZ0209", "@TZ0238", "@TZ0265"};
    static const char* const tl[3] = {"@TL0152T:", "@TL0196F:", "@TL0240M:"};
    const char* const* trenner = stil == 2 ? tz : stil == 3 ? tl : nullptr;
    const int positionen = flags & STAERKE_POSITIONEN;
    // Each call asks Calc_Team_Staerke for one value over the positions in flags. The second
    // result, n, is needed for the call but not used.
    auto staerke = [&](int wert_bits) {
        int16_t s;
        uint8_t n;
        Calc_Team_Staerke(verein, positionen | wert_bits, &s, &n);
        return static_cast<int>(s);
    };
    // the separators stand between the four values, where the short form
    // has its texts; the panel form (style 2) starts under its own heading
    if (stil != 2) text += "K ";
    text += std::to_string(staerke(STAERKE_FAEHIGKEIT_1));
    text += trenner ? trenner[0] : Get_Text(678);
    text += std::to_string(staerke(STAERKE_FAEHIGKEIT_2));
    text += trenner ? trenner[1] : Get_Text(679);
    text += std::to_string(staerke(STAERKE_FORM));
    text += trenner ? trenner[2] : Get_Text(680);
    text += std::to_string(staerke(STAERKE_LAUNE));
    // Asked for with all four value bits in one call and not added up from the numbers shown. It
    // is worked out for every style because it is also the return value.
    const int gesamt =
        staerke(STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_LAUNE);
    if (stil == 1) {
        text += ", } ";
        text += std::to_string(gesamt);
    }
    return gesamt;
}

void Get_Zahl_Text(std::string& text, int32_t n, int flags, const char* einheit, const char* plural,
                   const char* suffix)
{
    // Betrag_Text is not told the buffer size, so the amount together with its unit has to fit
    // into 64 bytes.
    char puffer[64] = "";
    Betrag_Text(puffer, n, static_cast<uint16_t>(flags), einheit ? einheit : "");
    text += puffer;
    // The plural follows every number except 1, so 0 and negative amounts get it as well.
    if (n != 1 && plural) text += plural;
    if (suffix) text += suffix;
}

void Get_Zahl_Klammer(std::string& text, int32_t n, int flags)
{
    char puffer[64] = "";
    Betrag_Text(puffer, n, static_cast<uint16_t>(flags), "");
    text += '(';
    text += puffer;
    text += ')';
}

void Get_Vorzeichen_Text(std::string& text, int32_t* erster, int32_t* zweiter)
{
    // The second value is looked at only when the first pointer is null. A first value of 0 or
    // more ends the call even if the second is negative.
    int32_t* wert = erster ? erster : zweiter;
    if (!wert || *wert >= 0) return;
    // -250 adds "-" and leaves 250 behind. The negation runs in unsigned arithmetic because the
    // smallest int32_t has no positive counterpart and a plain minus would overflow.
    text += '-';
    *wert = static_cast<int32_t>(0u - static_cast<uint32_t>(*wert));
}

int Get_Zeichenklasse(int art, uint8_t zeichen)
{
    if ((zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= '0' && zeichen <= '9'))
        return 1;
    // code page 437: ä ö ü Ä Ö Ü ß
    static const char namen_0[] = " ,:.'\\\x84\x94\x81\x8E\x99\x9A\xE1";
    static const char namen_1[] = " ,:.'/\x84\x94\x81\x8E\x99\x9A\xE1";
    static const char freitext[] = "'-()\r%\\\"+=;?! ,:";
    // An unknown kind gets an empty list, so only letters and digits pass.
    const char* liste = art == 0 ? namen_0 : art == 1 ? namen_1 : art == 2 ? freitext : "";
    // strchr also finds the terminating zero of the list, so without the first test character 0
    // would count as allowed.
    return zeichen != 0 && std::strchr(liste, static_cast<char>(zeichen)) ? 1 : 0;
}

// Needs n of at least 1, since the first value is read before the loop; the same holds for
// Get_Maximum.
int32_t Get_Minimum(const int32_t* werte, int n)
{
    int32_t m = werte[0];
    for (int i = 1; i < n; i++) m = std::min(m, werte[i]);
    return m;
}

int32_t Get_Maximum(const int32_t* werte, int n)
{
    int32_t m = werte[0];
    for (int i = 1; i < n; i++) m = std::max(m, werte[i]);
    return m;
}

void Wait_Option(int zeile)
{
    if (zeile < 0 || zeile >= OPTIONEN_ZEILEN) return;
    int ticks = Optionen_Matrix[zeile][8];
    if (ticks == 0) return;
    // Integer halving: 5 becomes 2 and 1 becomes 0, while 6 and more stay as they are.
    if (ticks < 6) ticks /= 2;
    Wait_Ticks(ticks);
}

// ---- Row identities ------------------------------------------------------------

void Clear_Zeilenliste() { Zeilen_Ids.anzahl = 0; }

void Add_Zeilen_Id(int id)
{
    // Rows beyond ZEILEN_MAX are dropped silently, and the id is stored in 16 bits.
    if (Zeilen_Ids.anzahl < ZEILEN_MAX) Zeilen_Ids.ids[Zeilen_Ids.anzahl++] = static_cast<int16_t>(id);
}

int Get_Zeilen_Id(int i)
{
    if (i < 0 || i >= Zeilen_Ids.anzahl) return -1;
    return Zeilen_Ids.ids[i];
}

// The block belongs to the caller, who hands it to Restore_Zeilenliste exactly once; that call
// frees it. The live list is left as it is.
void* Save_Zeilenliste()
{
    auto* block = static_cast<Zeilen_Liste*>(Mem_Alloc(sizeof(Zeilen_Liste)));
    if (!block) return nullptr;
    *block = Zeilen_Ids;
    return block;
}

void Restore_Zeilenliste(void* block)
{
    if (!block) return;
    Zeilen_Ids = *static_cast<const Zeilen_Liste*>(block);
    // The count limits every read and write of ids, so a value outside 0-32 would let
    // Get_Zeilen_Id index past the array.
    Zeilen_Ids.anzahl = std::clamp<int32_t>(Zeilen_Ids.anzahl, 0, ZEILEN_MAX);
    Mem_Free(block);
}

int Show_Zeile_Teaminfo(int i)
{
    const int id = Get_Zeilen_Id(i);
    if (id < 0) return 0;
    // A row without a club still exists, so the result stays 1 although no window opens.
    if (id != KEIN_VEREIN) Show_Team_Information(1, id);
    return 1;
}

int Show_Zeile_Spielerinfo(int modus, int i)
{
    const int id = Get_Zeilen_Id(i);
    if (id < 0) return 0;
    // Set before the card opens, so that the mode is already current while the card runs.
    Spielerinfo_Modus = modus;
    Show_Spieler_Info(1, id);
    return 1;
}

// ---- The headline --------------------------------------------------------------

void Set_Titel(int32_t, const char* titel, const char* untertitel)
{
    if (!titel || !untertitel) return;
    // A refused call keeps both old lines, so the headline and subheadline never mix two calls.
    // The limit of 70 leaves room in the 80-byte buffers.
    if (std::strlen(titel) > 70 || std::strlen(untertitel) > 70) return;
    std::snprintf(Titel_Text, sizeof Titel_Text, "%s", titel);
    std::snprintf(Untertitel_Text, sizeof Untertitel_Text, "%s", untertitel);
}

void Set_Titel(int32_t fenster, const char* titel, int wert)
{
    if (wert < 1 || wert > MANAGER_MENSCHEN) return;
    std::string name;
    Get_Vereinsname(name, Manager[wert - 1].Verein);
    // Cut to 30 characters, which also keeps a long club name from failing the 70-character test
    // and losing the whole headline.
    Set_Titel(fenster, titel, name.substr(0, 30).c_str());
}

void Set_Titel_Halle(int32_t fenster, const char* titel, const char* untertitel)
{
    Set_Titel(fenster, titel, untertitel);
}

void Set_Titel_Datum(const char* name)
{
    if (!name) name = Manager_Aktuell < MANAGER_SLOTS ? Manager[Manager_Aktuell].Name : "";
    std::string datum;
    Calc_Datum(Tag_Absolut, &datum, true);
    // strnlen stops at the size of the name field, so a name that fills it without a terminating
    // zero is still read correctly.
    std::string kopf(name, strnlen(name, sizeof Manager[0].Name));
    Set_Titel(0, kopf.c_str(), datum.c_str());
}

// ---- The window stack ----------------------------------------------------------

namespace {

int Screen_Tiefe() { return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16; }

// Saves one rectangle as a new top entry that remembers its screen position (px, py). The depth
// changes only once the picture is allocated; a full stack or failed allocation returns the old
// depth.
int Fenster_Neu(Bild* quelle, int x, int y, int w, int h, int px, int py)
{
    if (Fenster_Stapel.Tiefe >= FENSTER_MAX) {
        Programm_Fehler(402);
        return Fenster_Stapel.Tiefe;
    }
    Bild* b = Alloc_Bild(w, h, Screen_Tiefe());
    if (!b) return Fenster_Stapel.Tiefe;
    if (quelle && quelle->Map) Blit_Bild(quelle, x, y, w, h, b, 0, 0);
    Fenster_Eintrag& e = Fenster_Stapel.Ebene[++Fenster_Stapel.Tiefe];
    e.bild = b;
    e.x = px;
    e.y = py;
    return Fenster_Stapel.Tiefe;
}

}  // namespace

int Save_Fenster(int x, int y, int w, int h) { return Fenster_Neu(&Screen_Bild, x, y, w, h, x, y); }

int Save_Fenster_Bild(int x, int y, int w, int h, Bild* bild, int dx, int dy)
{
    return Fenster_Neu(bild, x, y, w, h, x + dx, y + dy);
}

void Restore_Fenster(int x, int y, int w, int h)
{
    // The level offset is packed into h: at depth 3 a height of 10120 means two levels down, so
    // level 1 with height 120. An offset past the bottom ends at 0 and draws nothing.
    const int ebene = std::max(0, Fenster_Stapel.Tiefe - h / 5000);
    if (ebene == 0 || !Screen_Bild.Map) return;
    const Fenster_Eintrag& e = Fenster_Stapel.Ebene[ebene];
    Wait_Retrace(0);
    // Subtracting the entry's origin turns screen coordinates into picture coordinates: for an
    // entry saved at (100, 50), the part at (110, 60) starts at (10, 10).
    Blit_Bild(e.bild, x - e.x, y - e.y, w, h % 5000, &Screen_Bild, x, y);
}

void Copy_Fenster_Teil(Bild* ziel, int x, int y, int w, int h, int dx, int dy, int ebene)
{
    if (ebene < 0) ebene = Fenster_Stapel.Tiefe;
    // Levels above the current depth are refused because their pictures have already been freed.
    if (ebene < 1 || ebene > Fenster_Stapel.Tiefe || !ziel || !ziel->Map) return;
    const Fenster_Eintrag& e = Fenster_Stapel.Ebene[ebene];
    Blit_Bild(e.bild, x - e.x, y - e.y, w, h, ziel, dx, dy);
}

void Free_Fenster()
{
    if (Fenster_Stapel.Tiefe == 0) return;
    // The level number is used first and lowered afterwards, so the entry being freed is the old
    // top.
    Fenster_Eintrag& e = Fenster_Stapel.Ebene[Fenster_Stapel.Tiefe--];
    e.bild = Free_Bild(e.bild);
}

// ---- Per-manager view settings -------------------------------------------------

void Init_Manager_Anzeige()
{
    for (int m = 0; m < 4; m++) {
        Ansicht_Wettbewerb_Alt[m] = 128;
        Ansicht_Spielplan[m] = 1;
        Ansicht_Spieltag[m] = 17;
        Ansicht_Ergebnisse[m] = 511;
        Ansicht_Weitere[m] = 21;
        Ansicht_Marktfilter[m] = 0x0DF0;
    }
    // memset works bytewise, so all twelve entries become 64; it fits only because the array holds
    // single bytes.
    std::memset(Ansicht_Entwicklung_Alt, 64, sizeof Ansicht_Entwicklung_Alt);
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        for (auto& z : Manager[m].Abwerbe_Ziele) z = -1;
}

// ---- The older window layer ----------------------------------------------------

void Draw_Rahmen(int32_t, int, int, int, int) {}
void Draw_Kasten(int32_t, int, int, int, int, int) {}
void Draw_Schatten(int32_t, int, int, int, int) {}
void Stub_Leerlauf() {}

void Lookup_Reset()
{
    while (Fenster_Stapel.Tiefe > 0) Free_Fenster();
    // The marks return to 1, not 0, to match their initialiser.
    for (auto& l : Land_Markiert) l = 1;
    Zeilen_Ids = Zeilen_Liste{};
    Spielerinfo_Modus = 0;
    Titel_Text[0] = 0;
    Untertitel_Text[0] = 0;
    // Zero is what these arrays hold at program start. The working values come from
    // Init_Manager_Anzeige, so it has to run again after a reset before the views are used.
    std::memset(Ansicht_Wettbewerb_Alt, 0, sizeof Ansicht_Wettbewerb_Alt);
    std::memset(Ansicht_Spielplan, 0, sizeof Ansicht_Spielplan);
    std::memset(Ansicht_Spieltag, 0, sizeof Ansicht_Spieltag);
    std::memset(Ansicht_Ergebnisse, 0, sizeof Ansicht_Ergebnisse);
    std::memset(Ansicht_Weitere, 0, sizeof Ansicht_Weitere);
    std::memset(Ansicht_Marktfilter, 0, sizeof Ansicht_Marktfilter);
    std::memset(Ansicht_Entwicklung_Alt, 0, sizeof Ansicht_Entwicklung_Alt);
}
