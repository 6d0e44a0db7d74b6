/*
 * Turns the current manager's squad entries and today's opponent into two drawable line-ups, and
 * writes moves made on the screen back into the squad. Init_TeamVars has to run first, because it
 * sets the squad ranges through which the other functions reach the table. Swapping and dropping
 * check the rules, change the shared tables and then call Init_TeamVars again, so the view follows
 * the tables. The substitution count is also kept in the club's state word, from which each
 * rebuild reads it. Aufstellung_Freigeben ends the visit and, during a match, writes back the
 * count and who has played.
 */
#include "screens/squad/aufstellung_team.h"

#include <cstdlib>
#include <cstring>

#include "business/spielstaerke.h"
#include "match/spieltag.h"
#include "match/trikot.h"
#include "screens/squad/formation_seite.h"
#include "screens/squad/menu_setup.h"
#include "system/einstellungen.h"
#include "ui/requester.h"
#include "world/formation.h"
#include "world/gegner_bilanz.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"

// Index 0 is the own side, 1 the opponent. This is a derived view: Init_TeamVars clears and
// refills it, so a lasting change must go into the squad tables.
Aufstellung_Team Aufstellung_Teams[2];
int32_t Aufstellung_Verein[2] = {-1, -1};
// Place i of side s is entry Aufstellung_Erster[s] + i of Kader_Tabelle; the count that follows
// bounds i.
int32_t Aufstellung_Erster[2];
int32_t Aufstellung_Anzahl[2];
int32_t Auswechslungen;
int32_t Aufstellung_Auslaender;
// Minimum and maximum start the wrong way round so that the first player sets both. Both sides
// share the one range.
int32_t Aufstellung_Staerke_Min = 99, Aufstellung_Staerke_Max;
int32_t Aufstellung_Aktuell = -1;
int32_t Aufstellung_Gebaut;

namespace {

constexpr int BANK_ERSTER = 11;
constexpr uint16_t KADER_BIT_13 = 0x2000;
constexpr uint16_t KADER_BANK_ELF = KADER_BANK | KADER_ELF;
constexpr uint16_t WECHSEL_MASKE = 0xE0;  // substitutions of the running match in the club's state word
constexpr int WECHSEL_SHIFT = 5;
// Written to a place's Gedeckt entry when the opponent it marked is given to somebody else.
constexpr uint16_t MARKE_KEINE = 4095;
constexpr uint8_t PARTNER_KEINER = 255;
constexpr const char* NICHT_EINWECHSELN = "Diesen Spieler d\x81rfen Sie nicht einwechseln";

// Gives -1 when the current manager has no row in the formation tables; callers test for it before
// indexing by manager.
int Manager_Von_Sicht() { return Manager_Aktuell < FORMATION_MANAGER ? Manager_Aktuell : -1; }

// A reference into the live squad table, so assigning to it changes the squad itself. It has no
// bounds check: the place must be below Aufstellung_Anzahl[0].
uint16_t& Eintrag(int platz) { return Kader_Tabelle[Aufstellung_Erster[0] + platz]; }

// The player of an own place, -1 for an empty one.
int Spieler_Von(int platz)
{
    const int s = Eintrag(platz) & KADER_SPIELER_MASKE;
    return s < SPIELER_ANZAHL ? s : -1;
}

// An empty place reports 0 weeks here and no status below, so it passes the injury checks instead
// of being indexed with -1.
int Wochen_Aus(int spieler) { return spieler < 0 ? 0 : int(Get_Feld(Spieler_Wort_B[spieler], B_AUSFALL)); }
int Sonderstatus(int spieler) { return spieler < 0 ? 0 : int(Get_Feld(Spieler_Wort_A[spieler], A_STATUS)); }
bool Ist_Auslaender(int spieler) { return spieler >= 0 && !Is_Land_Markiert(Get_Spieler_Land(spieler)); }
bool Hat_Gespielt(int spieler) { return spieler >= 0 && (Spieler_Wort_B[spieler] & B_SPIELTAG_FLAG); }

// A player with a knock that keeps him out of no match holds his place of the
// eleven even without its flag. Not during a match: the knock that took him
// off the pitch there frees his place for a player from the bench.
bool Haelt_Elf_Platz(int spieler)
{
    return Sonderstatus(spieler) && !Wochen_Aus(spieler) && !Aufstellung_Im_Spiel;
}

// Places 0-10 count as a group, the bench and the stand as the other.
bool Elf_Gruppe(int platz) { return platz < BANK_ERSTER; }

int Wechsel_Limit()
{
    // An option value of 0 means no limit of its own was set, and the standard one applies.
    const int limit = Option_Auswechsellimit;
    return limit ? limit : AUSWECHSELLIMIT_STANDARD;
}

void Wechsel_Schreiben(int verein)
{
    if (verein < 0 || !Vereins_Zustand) return;
    // Replaces bits 5 to 7 and keeps the rest of the word. Three substitutions are stored as 3 <<
    // 5 = 0x60; the mask with 7 stops a larger count from spilling into the neighbouring bits.
    Vereins_Zustand[verein] = uint16_t((Vereins_Zustand[verein] & ~WECHSEL_MASKE) |
                                       ((uint32_t(Auswechslungen) & 7u) << WECHSEL_SHIFT));
}

void Hinweis(int text) { Show_Hinweis(Get_Text(text)); }

// A side: kind flags, positions and the rest of each place.
void Baue_Seite(int seite, int manager, bool mensch)
{
    Aufstellung_Team& t = Aufstellung_Teams[seite];
    const int erster = Aufstellung_Erster[seite];
    const int anzahl = Aufstellung_Anzahl[seite];
    const int im_spiel = Aufstellung_Im_Spiel != 0;
    // Place numbers match squad order, and an entry without a valid player is skipped, leaving its
    // place zeroed.
    for (int i = 0; i < AUFSTELLUNG_PLAETZE && i < anzahl; i++) {
        const uint16_t e = Kader_Tabelle[erster + i];
        const int s = e & KADER_SPIELER_MASKE;
        if (s >= SPIELER_ANZAHL) continue;
        uint32_t art;
        // Weeks out outrank both flags, so such a player is shown on the stand even if his entry
        // says eleven. Bench is tested before eleven, so an entry with both flags shows as bench.
        if (Get_Feld(Spieler_Wort_B[s], B_AUSFALL) != 0) art = ART_TRIBUENE_SPIELER;
        else if (e & KADER_BANK) art = ART_BANK_SPIELER;
        else if (e & KADER_ELF) art = ART_FELD_SPIELER;
        else art = ART_TRIBUENE_SPIELER | (im_spiel ? uint32_t(ART_FEST) : 0u);
        if (Get_Feld(Spieler_Wort_B[s], B_POSITION) == POS_TOR) art |= ART_TORWART;
        if (seite == 1 || !mensch) art |= ART_FEST | ART_GEGNER;
        t.Art[i] = art;
        int x = 0, y = 0;
        Get_Spieler_Position(manager, Aufstellung_Verein[seite], i, &x, &y);
        // The opponent plays towards the other side, so his x is mirrored: 100 becomes 310. y
        // stays as it is.
        t.X[i] = seite == 1 ? 410 - x : x;
        t.Y[i] = y;
        if (seite == 0 && mensch) {
            // Class 5 is kept for a player with a special status but no weeks out. Otherwise the
            // note is scaled in whole numbers: 9 gives 4, 5 gives 20 / 9 = 2.
            if (Sonderstatus(s) && !Get_Feld(Spieler_Wort_B[s], B_AUSFALL)) t.Klasse[i] = 5;
            else t.Klasse[i] = Calc_Positions_Note(erster + i, x, y) * 4 / 9;
            for (int r = 0; r < AUFSTELLUNG_REGLER; r++)
                t.Regler[i][r] = Kaderplatz_Tabelle[manager][i].Regler[r] * AUFSTELLUNG_REGLER_BEREICH[r] / 39;
        } else {
            t.Klasse[i] = 2;
        }
        // Shirt numbers are stored from zero, so a stored 9 is shown as 10.
        t.Nummer[i] = int32_t(Get_Feld(Spieler_Trikot[s], T_NUMMER)) + 1;
        t.Platz[i] = i;
        const int32_t st = Calc_Spielerstaerke(Spieler_Wort_A[s], 1);
        if (st < Aufstellung_Staerke_Min) Aufstellung_Staerke_Min = st;
        if (st > Aufstellung_Staerke_Max) Aufstellung_Staerke_Max = st;
    }
}

// The three kit values of a side from the pair Set_Trikotfarben chose.
void Farben_Setzen(int seite, int slot)
{
    Aufstellung_Team& t = Aufstellung_Teams[seite];
    t.Farbe[0] = t.Farbe[2] = Trikotfarben[slot][1];
    t.Farbe[1] = Trikotfarben[slot][0];
}

}  // namespace

// Counts the foreigners of the eleven as if the player of place `rein` stood on place `raus`. With
// -1, -1 it counts the present eleven; a `raus` with `rein` -1 counts that place as empty.
int Count_Aufstellung_Auslaender(int raus, int rein)
{
    int n = 0;
    for (int i = 0; i < BANK_ERSTER && i < Aufstellung_Anzahl[0]; i++) {
        // `raus` is examined even without the eleven flag, because a swap may have set that flag
        // only in its local copy so far.
        if (!(Eintrag(i) & KADER_ELF) && i != raus) continue;
        if (Ist_Auslaender(i == raus ? (rein >= 0 ? Spieler_Von(rein) : -1) : Spieler_Von(i))) n++;
    }
    return n;
}

// Rebuilds the whole view from the squad tables. Without a valid manager, club or squad table it
// stops early and leaves both sides empty.
void Init_TeamVars()
{
    const int m = Manager_Von_Sicht();
    std::memset(Aufstellung_Teams, 0, sizeof Aufstellung_Teams);
    Aufstellung_Verein[0] = m >= 0 ? Manager[m].Verein : -1;
    Aufstellung_Verein[1] = -1;
    Aufstellung_Erster[0] = Aufstellung_Erster[1] = Aufstellung_Anzahl[0] = Aufstellung_Anzahl[1] = 0;
    Aufstellung_Staerke_Min = 99;
    Aufstellung_Staerke_Max = 0;
    const int verein = Aufstellung_Verein[0];
    if (m < 0 || verein < 0 || verein >= VEREINE_ANZAHL || !Kader_Tabelle) return;
    // Runs before the squad is read, so the view shows its result. It is skipped during a match,
    // where the line-up must stay as the play and the substitutions left it.
    if (!Aufstellung_Im_Spiel) Make_Aufstellung(verein, AUFSTELLUNG_MENSCH);

    // The count comes from the club's state word, so a new substitution must be written there
    // before this runs or it is lost.
    Auswechslungen = Vereins_Zustand ? (Vereins_Zustand[verein] & WECHSEL_MASKE) >> WECHSEL_SHIFT : 0;
    const int gegner = Heute_Gegner[m];
    if (gegner >= 0 && gegner < VEREINE_ANZAHL && gegner != verein) Aufstellung_Verein[1] = gegner;
    for (int s = 0; s < 2; s++) {
        int erster = 0, anzahl = 0;
        if (Aufstellung_Verein[s] >= 0) Get_Kader_Bereich(Aufstellung_Verein[s], &erster, &anzahl);
        Aufstellung_Erster[s] = erster;
        Aufstellung_Anzahl[s] = anzahl;
    }
    Draw_Aufstellung_Titel();

    // the kits of the pairing: the home side chooses first
    Trikotfarben_Reset();
    // Slot 0 belongs to the home club and slot 1 to the visitors. When the own club is the guest,
    // its colours are therefore taken from slot 1 below.
    const bool gast = Manager[m].Heim_Gast != 0 && Aufstellung_Verein[1] >= 0;
    const int heim = gast ? Aufstellung_Verein[1] : verein;
    const int auswaerts = gast ? verein : Aufstellung_Verein[1];
    Set_Trikotfarben(heim, 0);
    if (auswaerts >= 0) Set_Trikotfarben(auswaerts, 1);
    Farben_Setzen(0, gast ? 1 : 0);
    Farben_Setzen(1, gast ? 0 : 1);

    Baue_Seite(0, m, true);
    if (Aufstellung_Verein[1] >= 0) {
        // An opponent without a valid manager slot is built with -1 as manager for the position
        // lookup.
        const int gm = Get_Manager_Index(Aufstellung_Verein[1]);
        Baue_Seite(1, gm >= 0 && gm < MANAGER_SLOTS ? gm : -1, false);
    }
    Aufstellung_Auslaender = Count_Aufstellung_Auslaender(-1, -1);
    Aufstellung_Gebaut = 1;
}

// Exchanges two own places. It returns 0 with the tables untouched if a rule forbids it, or 1
// after rebuilding the view. `keep` lets players take their pitch positions along, but only within
// one group.
int Swap_Aufstellung_Slots(int a, int b, int keep)
{
    const int m = Manager_Von_Sicht();
    const int anzahl = Aufstellung_Anzahl[0];
    if (m < 0 || a == b || a < 0 || b < 0 || a >= anzahl || b >= anzahl || a >= AUFSTELLUNG_PLAETZE ||
        b >= AUFSTELLUNG_PLAETZE)
        return 0;
    const bool im_spiel = Aufstellung_Im_Spiel != 0;
    const int pa = Spieler_Von(a), pb = Spieler_Von(b);

    // 1. a player who is out cannot be moved at all
    if ((Wochen_Aus(pa) && !Sonderstatus(pa)) || (Wochen_Aus(pb) && !Sonderstatus(pb))) {
        Hinweis(1075);
        return 0;
    }
    // True when the swap crosses between the eleven and the bench or stand. Only then do the
    // foreigner limit, the substitution limit and the ban on returning apply.
    const bool quer = Elf_Gruppe(a) != Elf_Gruppe(b);
    // Local copies: the special case below adds the eleven flag here, and the table is not touched
    // until every check has passed.
    uint16_t ea = Eintrag(a), eb = Eintrag(b);
    int raus = -1, rein = -1;
    int ersetzt = -1;  // the place whose player loses every flag (special case)
    if (quer) {
        // 3. the outgoing place carries the eleven flag
        if (ea & KADER_ELF) raus = a, rein = b;
        else if (eb & KADER_ELF) raus = b, rein = a;
        else {
            // a hurt player who still stands on a place of the eleven
            // without its flag may be replaced from the bench
            if (Elf_Gruppe(b) && Sonderstatus(pb) && !Haelt_Elf_Platz(pb)) {
                // Only a player carrying the bench flag may step in for the hurt one, not one from
                // the stand.
                if (!(ea & KADER_BANK)) return 0;
                raus = b, rein = a, ersetzt = b;
                // Flags stay with the places, so giving this place the eleven flag now makes the
                // incoming player a member of the eleven after the exchange.
                eb = uint16_t(eb | KADER_ELF);
            } else if (Elf_Gruppe(a) && Sonderstatus(pa) && !Haelt_Elf_Platz(pa)) {
                if (!(eb & KADER_BANK)) return 0;
                raus = a, rein = b, ersetzt = a;
                ea = uint16_t(ea | KADER_ELF);
            } else {
                if (im_spiel) Show_Hinweis(NICHT_EINWECHSELN);
                return 0;
            }
        }
        // 4. nobody who is out comes on
        if (Wochen_Aus(Spieler_Von(rein))) {
            Hinweis(1077);
            return 0;
        }
    }
    if (im_spiel) {
        // 5. the stand plays no part in a match
        if (!(ea & KADER_BANK_ELF) || !(eb & KADER_BANK_ELF)) return 0;
        // Two players changing places within the eleven use up no substitution, so they may do so
        // even at the limit.
        if (quer && Auswechslungen >= Wechsel_Limit()) {
            Hinweis(1080);
            return 0;
        }
    }
    if (quer) {
        // 6. the foreigner limit holds for the eleven as it would stand
        if (Count_Aufstellung_Auslaender(raus, rein) > AUFSTELLUNG_AUSLAENDER_MAX) {
            Hinweis(1078);
            return 0;
        }
        if (im_spiel && Hat_Gespielt(Spieler_Von(rein))) {
            Hinweis(1079);
            return 0;
        }
    }

    // 7. committed
    const int erster = Aufstellung_Erster[0];
    if (im_spiel && quer) {
        Kaderplatz_Tabelle[m][rein].Spielmarke = 0;
        // both have now played: the one taken off cannot come back later in
        // this visit either
        for (const int s : {Spieler_Von(rein), Spieler_Von(raus)})
            if (s >= 0) Spieler_Wort_B[s] |= B_SPIELTAG_FLAG;
    }
    // 8. players and records change places; flags and, unless the players
    // keep their spots inside a group, pitch positions stay with the places
    Eintrag(a) = ea;
    Eintrag(b) = eb;
    Kaderplatz& ka = Kaderplatz_Tabelle[m][a];
    Kaderplatz& kb = Kaderplatz_Tabelle[m][b];
    // Saved beforehand because ka and kb refer to places: after the exchange they show the other
    // player's record.
    const int16_t ax = ka.Position_X, ay = ka.Position_Y, bx = kb.Position_X, by = kb.Position_Y;
    Swap_Kaderplaetze(m, a, b, erster + a, erster + b);
    if (quer || !keep) {
        ka.Position_X = ax, ka.Position_Y = ay;
        kb.Position_X = bx, kb.Position_Y = by;
    }
    // The entry now holds the other player, so its flags are replaced by those the place had. If a
    // was eleven and b bench, b's player ends in the eleven and a's on the bench. KADER_BIT_13 is
    // cleared on both.
    Eintrag(a) = uint16_t((Eintrag(a) & ~(KADER_BANK_ELF | KADER_BIT_13)) | (ea & KADER_BANK_ELF));
    Eintrag(b) = uint16_t((Eintrag(b) & ~(KADER_BANK_ELF | KADER_BIT_13)) | (eb & KADER_BANK_ELF));
    if (ersetzt >= 0) {
        // the replaced player now stands where the incoming one was
        const int dort = ersetzt == a ? b : a;
        // Keeps just the player number. With no bench flag left, the view puts him on the stand,
        // and during a match he is fixed there.
        Eintrag(dort) = uint16_t(Eintrag(dort) & KADER_SPIELER_MASKE);
    }
    // 9. the substitution counts
    if (im_spiel && quer) {
        Auswechslungen++;
        // Must come before Init_TeamVars below, which reads the count back from the club's state
        // word.
        Wechsel_Schreiben(Aufstellung_Verein[0]);
    }
    // 10. a player taken off leaves his indoor pairing behind
    if (quer) {
        // Cleared from both ends, so no other place still points to one whose player has changed.
        Kaderplatz_Tabelle[m][raus].Deckung = PARTNER_KEINER;
        for (auto& k : Kaderplatz_Tabelle[m])
            if (k.Deckung == raus) k.Deckung = PARTNER_KEINER;
    }
    Init_TeamVars();
    return 1;
}

// Two searches in one. For pitch players it takes a point and returns the first place whose symbol
// box contains it, edges excluded. For other kinds it takes a running number: with bench players
// on places 12 and 14, number 1 gives 14, and y is ignored.
int Find_Aufstellung_Slot(const Aufstellung_Team& team, uint32_t art, int n_oder_x, int y)
{
    int n = 0;
    for (int i = 0; i < AUFSTELLUNG_PLAETZE; i++) {
        if ((team.Art[i] & ART_GRUND) != art) continue;
        if (art == ART_FELD_SPIELER) {
            if (n_oder_x > team.X[i] && n_oder_x < team.X[i] + AUFSTELLUNG_SYMBOL_BR && y > team.Y[i] &&
                y < team.Y[i] + AUFSTELLUNG_SYMBOL_HO)
                return i;
        } else if (n++ == n_oder_x) {
            return i;
        }
    }
    return -1;
}

// Pairs place a with an eleven player near the drop point (x, y), indoors only. Pairs are stored
// as place numbers on both partners.
void Set_Manndeckung_Halle(int a, int x, int y)
{
    const int m = Manager_Von_Sicht();
    if (!Hallen_Spiel || m < 0 || a < 0 || a >= AUFSTELLUNG_PLAETZE) return;
    int kandidat = -1;
    for (int i = 0; i < BANK_ERSTER && i < Aufstellung_Anzahl[0]; i++) {
        if (!(Eintrag(i) & KADER_ELF)) continue;
        const int dx = std::abs(Kaderplatz_Tabelle[m][i].Position_X - x);
        const int dy = std::abs(Kaderplatz_Tabelle[m][i].Position_Y - y);
        // standing on the very spot: that is the dragged player himself
        if (dx < 5 && dy < 5) break;
        // A player 20 across and 10 down from the drop qualifies. Later places overwrite earlier
        // ones, so the last match counts, not the nearest.
        if (dx < 30 && dy < 40) kandidat = i;
    }
    // Frees former partners of both players first, otherwise a third player would keep pointing at
    // one who is now paired elsewhere.
    for (auto& k : Kaderplatz_Tabelle[m])
        if (k.Deckung == a || (kandidat >= 0 && k.Deckung == kandidat)) k.Deckung = PARTNER_KEINER;
    Kaderplatz_Tabelle[m][a].Deckung = PARTNER_KEINER;
    // Dropped near nobody, the player just ends up without a partner.
    if (kandidat < 0) return;
    Kaderplatz_Tabelle[m][kandidat].Deckung = PARTNER_KEINER;
    Kaderplatz_Tabelle[m][a].Deckung = uint8_t(kandidat);
    Kaderplatz_Tabelle[m][kandidat].Deckung = uint8_t(a);
}

// Decides what a drop means, in this order: onto another own player it is a swap, onto an opponent
// a marking order, and elsewhere a new position or a place in the eleven.
void Aufstellung_Ablegen(int a, int sx, int sy, int bewegt, int ziel_eigen, int ziel_gegner)
{
    const int m = Manager_Von_Sicht();
    if (!bewegt || m < 0 || a < 0 || a >= AUFSTELLUNG_PLAETZE) return;
    // Any real move gives up the chosen preset, even if the drop itself is then refused.
    Formation_Wahl[m][0] = 0;
    Aufstellung_Team& t = Aufstellung_Teams[0];
    const int alt_x = t.X[a], alt_y = t.Y[a];
    // Screen to panel coordinates, the panel standing at (100, 60): a drop at (300, 200) becomes
    // (200, 140).
    const int x = sx - 100, y = sy - 60;
    t.X[a] = x, t.Y[a] = y;
    if (ziel_eigen >= 0 && ziel_eigen != a) {
        Swap_Aufstellung_Slots(a, ziel_eigen, 0);
        return;
    }
    if (ziel_gegner >= 0 && Aufstellung_Verein[1] >= 0) {
        // one marker per opponent
        const int spieler = Kader_Tabelle[Aufstellung_Erster[1] + ziel_gegner] & KADER_SPIELER_MASKE;
        for (int i = 0; i < BANK_ERSTER; i++)
            if (Kaderplatz_Tabelle[m][i].Gedeckt[0] == spieler) Kaderplatz_Tabelle[m][i].Gedeckt[0] = MARKE_KEINE;
        Kaderplatz_Tabelle[m][a].Gedeckt[0] = uint16_t(spieler);
        // Marking does not move the player, and this branch returns without a rebuild, so the view
        // position is put back by hand.
        t.X[a] = alt_x, t.Y[a] = alt_y;
        return;
    }
    const uint32_t art = t.Art[a] & ART_GRUND;
    // a substitute brought on indoors is not paired at the drop point
    if (art == ART_FELD_SPIELER) Set_Manndeckung_Halle(a, x, y);
    // Counts the occupied places of the eleven, including those held through a knock; `frei` ends
    // as the highest unoccupied one.
    int zaehlt = 0, frei = -1;
    for (int i = 0; i < BANK_ERSTER && i < Aufstellung_Anzahl[0]; i++) {
        const int s = Spieler_Von(i);
        if ((Eintrag(i) & KADER_ELF) || Haelt_Elf_Platz(s)) zaehlt++;
        else frei = i;
    }
    bool erlaubt = true;
    if (zaehlt < AUFSTELLUNG_ELF_PLAETZE && frei >= 0 && art != ART_FELD_SPIELER) {
        const int s = Spieler_Von(a);
        // He is not yet in the count, hence the + 1.
        if (Ist_Auslaender(s) && Count_Aufstellung_Auslaender(-1, -1) + 1 > AUFSTELLUNG_AUSLAENDER_MAX) {
            Hinweis(1078);
            erlaubt = false;
        } else if (Aufstellung_Im_Spiel && Hat_Gespielt(s)) {
            Hinweis(1079);
            erlaubt = false;
        } else if (art == ART_TRIBUENE_SPIELER && !Aufstellung_Im_Spiel) {
            Eintrag(a) = uint16_t(Eintrag(a) | KADER_ELF);
        } else if (art == ART_BANK_SPIELER) {
            if (Swap_Aufstellung_Slots(a, frei, 1)) {
                Eintrag(frei) = uint16_t(Eintrag(frei) | KADER_ELF);
                // The player now lives on the former free place, so the position below must be
                // stored there and not on his old bench place.
                a = frei;
            } else {
                erlaubt = false;
            }
        } else {
            erlaubt = false;
        }
    } else if (art != ART_FELD_SPIELER) {
        // with a full eleven a player off the pitch has nowhere to stand
        erlaubt = false;
    }
    if (erlaubt) {
        Kaderplatz_Tabelle[m][a].Position_X = int16_t(x);
        Kaderplatz_Tabelle[m][a].Position_Y = int16_t(y);
    }
    // Runs for a refused drop too: the view is refilled from the stored positions, which discards
    // the provisional coordinates set above.
    Init_TeamVars();
}

// Ends the visit. Clearing Aufstellung_Gebaut makes a second call without a new build do nothing
// to the tables.
void Aufstellung_Freigeben()
{
    if (Aufstellung_Gebaut && Aufstellung_Im_Spiel && Aufstellung_Verein[0] >= 0 && Kader_Tabelle) {
        Wechsel_Schreiben(Aufstellung_Verein[0]);
        // a player taken off cannot come back in this match
        for (int i = 0; i < BANK_ERSTER && i < Aufstellung_Anzahl[0]; i++) {
            const int s = Spieler_Von(i);
            if (s >= 0 && (Eintrag(i) & KADER_BANK_ELF)) Spieler_Wort_B[s] |= B_SPIELTAG_FLAG;
        }
    }
    Aufstellung_Gebaut = 0;
}

// Restores the load values of the view alone; squad entries, stored positions and the club's state
// word stay as they are.
void Aufstellung_Team_Reset()
{
    std::memset(Aufstellung_Teams, 0, sizeof Aufstellung_Teams);
    Aufstellung_Verein[0] = Aufstellung_Verein[1] = -1;
    Aufstellung_Erster[0] = Aufstellung_Erster[1] = Aufstellung_Anzahl[0] = Aufstellung_Anzahl[1] = 0;
    Auswechslungen = Aufstellung_Auslaender = 0;
    Aufstellung_Staerke_Min = 99;
    Aufstellung_Staerke_Max = 0;
    Aufstellung_Aktuell = -1;
    Aufstellung_Gebaut = 0;
}
