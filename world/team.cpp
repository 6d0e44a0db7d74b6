/*
 * Works on a club's squad: makes its line-up, measures its strength, gives shirt numbers and adds,
 * swaps or removes entries. A squad is a run of words in Kader_Tabelle, each a player number with
 * eleven and bench bits; a managed club also has a parallel record per place in
 * Kaderplatz_Tabelle, and the two must move together. Make_Aufstellung fills the slots by swapping
 * places, so the order of the squad becomes the line-up: places 0 to 10 are the pitch slots, 11 to
 * 16 the bench. The strength functions read the bits it sets and leave the best player's ability
 * in Team_Bester_Wert.
 */
#include "world/team.h"

#include "business/fitness.h"
#include "business/spielerwert.h"
#include "business/spielstaerke.h"
#include "match/spieltag.h"
#include "system/fehler.h"
#include "ui/requester.h"
#include "world/formation.h"
#include "world/lookup.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

// A side result of the strength functions: the highest mean of the two abilities among the players
// counted. The next strength call overwrites it, so it has to be read straight after the call it
// belongs to.
int32_t Team_Bester_Wert;
uint8_t Auslaenderregel = 1;

namespace {

// Marks a player who is out. It is tested by equality before a score is formed, because a score
// may itself be negative.
constexpr int KEINE_WERTUNG = -32000;
constexpr int BANK_ENDE = 17;  // places 11-16 are the bench
// What the bench slots 11-16 ask for: a keeper, a defender, two midfielders,
// two attackers; 9 = any (the reserve places).
constexpr int BANK_POSITION[6] = {0, 1, 2, 2, 3, 3};
constexpr int POSITION_BELIEBIG = 9;

uint16_t Kader_Spieler_Von(int platz) { return Kader_Tabelle[platz] & KADER_SPIELER_MASKE; }

int Position_Von(int platz) { return static_cast<int>(Get_Feld(Spieler_Wort_B[Kader_Spieler_Von(platz)], B_POSITION)); }

// Everything the line-up of one club works with.
struct Aufstellung {
    int verein;
    int erster;          // first squad place
    int mg;              // manager slot of a human club, -1 for a computer club
    int art;             // 0 outdoor, 1 indoor
    const int32_t* xy;   // the preset: 11 x, then 11 y
    int koordinaten;     // coordinate slot, -1 none
    // The weights of a human club come from its manager's settings. For a computer club the last
    // two stay 0, which switches off the tests that use them.
    int art_gewicht, staerke_gewicht, zustand_gewicht;
    int bewertet;        // places rated
    // Indexed by the place within the squad, like the Kaderplatz records, not by the place in
    // Kader_Tabelle.
    int wertung[KADER_DEUTSCH];
    int position[KADER_DEUTSCH];  // of the rated places, kept in step with them
    int punkte[11];      // the score each pitch slot was won with
};

int Slot_Gruppe(const Aufstellung& a, int s)
{
    // The group of a pitch slot follows from where the preset puts it on the field, so a preset
    // alone decides how many defenders or attackers are asked for.
    if (s < 11) return Position_Von_X[Feld_X(a.xy[s])];
    return s < BANK_ENDE ? BANK_POSITION[s - 11] : POSITION_BELIEBIG;
}

int Positions_Strafe(const Aufstellung& a, int position, int gruppe)
{
    if (gruppe == POSITION_BELIEBIG) return 0;
    // a keeper out of goal, or a field player in it, costs most
    if ((position == POS_TOR) != (gruppe == POS_TOR)) return 25 * a.art_gewicht;
    // With a computer club's weight of 64 an attacker on a defender's slot loses 2 x 64 = 128,
    // while a keeper in the field loses 25 x 64 = 1600.
    return std::abs(position - gruppe) * a.art_gewicht;
}

int Wertung(const Aufstellung& a, int index)
{
    const int platz = a.erster + index;
    const uint16_t spieler = Kader_Spieler_Von(platz);
    if (Get_Feld(Spieler_Wort_B[spieler], B_AUSFALL) != 0) return KEINE_WERTUNG;
    const uint32_t w = Spieler_Wort_A[spieler];
    int wertung = static_cast<int>(Get_Feld(w, A_FAEHIGKEIT_1) + Get_Feld(w, A_FAEHIGKEIT_2) + Get_Feld(w, A_FORM) / 3);
    if (a.mg >= 0 && a.zustand_gewicht) {
        // Exhaustion counts from 25 up, and below that it adds to the rating. With a weight of 50,
        // exhaustion 60 costs 50 x 35 / 100 = 17.
        int e = Kaderplatz_Tabelle[a.mg][index].Erschoepfung - 25;
        // Beyond 70 it weighs more: exhaustion 80 gives 55, raised to 55 + 30 = 85.
        if (e > 45) e = e + (e - 25);
        wertung -= a.zustand_gewicht * e / 100;
    }
    return wertung;
}

// The score of the player of place index for pitch slot s, whose group
// costs each position the penalty of `strafe`.
int Punkte(const Aufstellung& a, int index, int s, const int strafe[4])
{
    const int platz = a.erster + index;
    const int position = a.position[index];
    // A computer club has a staerke_gewicht of 0, so its score is the rating less the position
    // penalty at any level.
    int punkte = a.wertung[index];
    // at the higher levels the automatic line-up also looks at how well the
    // player's tendencies suit the slot
    if (s < 11 && Spielstufe > 5 && a.staerke_gewicht && position != POS_TOR) {
        const uint32_t w = Spieler_Wort_A[Kader_Spieler_Von(platz)];
        const int x = Feld_X(a.xy[s]), y = Feld_Y(a.xy[11 + s]);
        const int abwehr_angriff = static_cast<int>(Get_Feld(w, A_ABWEHR_ANGRIFF));
        const int links_rechts = static_cast<int>(Get_Feld(w, A_LINKS_RECHTS));
        // With a field y of 88, a tendency of 5 and a weight of 7 this is 400 x |3 - 5| / 8 = 100.
        // The + 1 belongs to the divisor, so a higher weight makes the deviation count less.
        const int tiefe = 400 * std::abs(8 * y / 177 - abwehr_angriff) / (a.staerke_gewicht + 1);
        // The slot's x is scaled by 19 / 350 and compared with a base that depends on the
        // position, shifted by the player's left-right tendency. For a midfielder with tendency 0
        // at x 175 it is |9 - 8| = 1.
        const int breite = std::abs(19 * x / 350 - (7 * (position - 1) + (position == POS_MITTELFELD ? 1 : 0) +
                                                    500 * links_rechts / (a.staerke_gewicht + 1)));
        const int f = (tiefe + breite) / 2;
        // Depth 100 and breadth 1 give f = 50 and halve the rating. f has no upper bound, so above
        // 100 a positive rating turns negative.
        punkte = punkte * (100 - f) / 100;
    }
    return punkte - strafe[position];
}

void Setze_Position(Aufstellung& a, int index, int s)
{
    // Bench and reserve places have no pitch position. For the eleven the preset's point goes to
    // the match's coordinate slot and to the manager's record, where those exist.
    if (s >= 11) return;
    if (a.koordinaten >= 0) {
        Aufstellung_Koordinaten[a.koordinaten][s][0] = a.xy[s];
        Aufstellung_Koordinaten[a.koordinaten][s][1] = a.xy[11 + s];
    }
    if (a.mg >= 0) {
        Kaderplatz_Tabelle[a.mg][index].Position_X = static_cast<int16_t>(a.xy[s]);
        Kaderplatz_Tabelle[a.mg][index].Position_Y = static_cast<int16_t>(a.xy[11 + s]);
    }
}

// Exchanges the players of a starting slot s and a later place j: places,
// ratings and the eleven and bench bits; the slot keeps its pitch position.
void Tausche_In_Elf(Aufstellung& a, int s, int j)
{
    // This swaps the whole manager records, pitch positions included. The positions are swapped
    // back below, so that they stay with the slot while the players change.
    Swap_Kaderplaetze(a.mg, s, j, a.erster + s, a.erster + j);
    std::swap(a.wertung[s], a.wertung[j]);
    std::swap(a.position[s], a.position[j]);
    if (a.mg >= 0) {
        Kaderplatz& ks = Kaderplatz_Tabelle[a.mg][s];
        Kaderplatz& kj = Kaderplatz_Tabelle[a.mg][j];
        std::swap(ks.Position_X, kj.Position_X);
        std::swap(ks.Position_Y, kj.Position_Y);
    }
    uint16_t& es = Kader_Tabelle[a.erster + s];
    uint16_t& ej = Kader_Tabelle[a.erster + j];
    // The bits travelled with the squad words, so both places get theirs anew: slot s the eleven
    // bit, place j the bench bit if it lies on the bench, otherwise none.
    es = static_cast<uint16_t>((es & ~(KADER_ELF | KADER_BANK)) | KADER_ELF);
    ej = static_cast<uint16_t>(ej & ~(KADER_ELF | KADER_BANK));
    if (j < BANK_ENDE) ej |= KADER_BANK;
}

bool Ist_Auslaender(int platz, int land)
{
    const int n = Get_Spieler_Land(Kader_Spieler_Von(platz));
    // A marked country counts as home here, but such a player is not taken as a replacement below,
    // where the country itself must match.
    return n != land && !Is_Land_Markiert(n);
}

// The foreigner limit: too many foreigners in the eleven are replaced by home
// players of a near position from the bench on, or simply dropped.
void Auslaender_Begrenzen(Aufstellung& a)
{
    const int land = Get_Liga_Stufe(a.verein);
    const int grenze = land == 0 ? 3 : 2;
    int toleranz = 0;
    for (int runde = 0;; runde++) {
        int letzter = -1, anzahl = 0;
        // Ends with the hindmost foreigner in the eleven, so the later slots give way first. The
        // eleven bit is tested because a dropped player keeps his place and must not be counted
        // again.
        for (int i = 0; i < 11 && i < a.bewertet; i++) {
            if ((Kader_Tabelle[a.erster + i] & KADER_ELF) && Ist_Auslaender(a.erster + i, land)) {
                letzter = i;
                anzahl++;
            }
        }
        if (anzahl <= grenze) return;
        if (runde >= 200) {
            Programm_Fehler(105);
            return;
        }
        toleranz++;
        const int position = Position_Von(a.erster + letzter);
        int ersatz = -1;
        for (int j = 11; j < a.bewertet; j++) {
            const int platz = a.erster + j;
            if (a.wertung[j] == KEINE_WERTUNG) continue;
            if (Get_Spieler_Land(Kader_Spieler_Von(platz)) != land) continue;
            const int p = Position_Von(platz);
            // The tolerance grows by one a round: at 1 the replacement must have the same
            // position, at 2 a neighbouring one will do. The scan runs from place 11, so the bench
            // is preferred to the reserves.
            if (std::abs(p - position) >= toleranz) continue;
            // A keeper replaces a field player only once the tolerance has reached 8, long after
            // every field position was open.
            if (p == POS_TOR && position != POS_TOR && toleranz < 8) continue;
            ersatz = j;
            break;
        }
        // once no home player came in below a tolerance of 100, none will:
        // every further foreigner too many leaves the eleven at once, so that
        // several of them fit in the 200 rounds
        if (ersatz >= 0) {
            Tausche_In_Elf(a, letzter, ersatz);
            // The next foreigner starts again with his own position.
            toleranz = 0;
        } else if (toleranz > 100) {
            Kader_Tabelle[a.erster + letzter] &= static_cast<uint16_t>(~KADER_ELF);
        }
    }
}

}  // namespace

// Rates the squad, gives each slot in turn its best remaining player, optionally lets bench
// players challenge the eleven, applies the foreigner limit, and for a human club sets indoor
// marking and the preset's sliders. The order matters: the later steps exchange players by the
// ratings and scores the first pass stored. While Aufstellung_Sperre is set nothing changes at
// all.
void Make_Aufstellung(int verein, int modus)
{
    if (Aufstellung_Sperre) return;
    const int m = modus & 0x7F;
    const int art = Hallen_Spiel ? 1 : 0;
    // A low value of m names the slot that receives the pitch coordinates; with a value from
    // KOORDINATEN_SLOTS on, no coordinates are written.
    const int koordinaten = m < KOORDINATEN_SLOTS ? m : -1;

    // clubs without a squad of their own take manager 0's first preset
    if (verein >= LIGA_VEREINE && verein != NATIONALTEAM_HEIM) {
        if (koordinaten >= 0) {
            const int32_t* xy = Formation_Tabelle[0][art][0];
            for (int s = 0; s < 11; s++) {
                Aufstellung_Koordinaten[koordinaten][s][0] = xy[s];
                Aufstellung_Koordinaten[koordinaten][s][1] = xy[11 + s];
            }
        }
        return;
    }

    // Zeroed as a whole, because a computer club sets only the first of the three weights.
    Aufstellung a{};
    a.verein = verein;
    a.art = art;
    a.koordinaten = m < 100 ? koordinaten : -1;
    int anzahl;
    Get_Kader_Bereich(verein, &a.erster, &anzahl);

    int manager, besitzer, preset;
    const bool mit_preset = Get_Spieler_Verein_Info(verein, &manager, &besitzer, &preset);
    const bool mensch = manager != 255;
    // A club flagged as human for which no manager was found is reported as an error, since the
    // line-up would otherwise treat it as a computer club.
    if (!mensch && (Vereins_Flags[verein] & F_MENSCH)) {
        Programm_Fehler(103);
        return;
    }
    a.mg = mensch ? manager : -1;
    if (mensch && !mit_preset) {
        // a manual line-up stands as long as it was made for this kind of match
        if (((Wappen_Nummer[verein] & W_HALLE) != 0) == (art != 0)) {
            if (m < 100) {
                if (a.koordinaten >= 0) {
                    // The manager's own positions are copied out for the match; the order of his
                    // players stays untouched.
                    for (int s = 0; s < 11 && s < anzahl; s++) {
                        Aufstellung_Koordinaten[a.koordinaten][s][0] = Kaderplatz_Tabelle[a.mg][s].Position_X;
                        Aufstellung_Koordinaten[a.koordinaten][s][1] = Kaderplatz_Tabelle[a.mg][s].Position_Y;
                    }
                }
            } else if (m != AUFSTELLUNG_ELF) {
                Sort_Kader_Verletzte(a.mg, a.erster, anzahl);
            }
            return;
        }
        // A manual line-up made for the other kind of match is replaced by an automatic one from
        // preset 0. The bit then records the new kind, so the next manual call for that kind
        // leaves the result alone.
        preset = 0;
        Wappen_Nummer[verein] = static_cast<uint16_t>((Wappen_Nummer[verein] & 0x1FF) | (art ? W_HALLE : 0));
    }
    // the parked club of slot 4 plays with manager 0's presets
    const int tabelle = besitzer < FORMATION_MANAGER ? besitzer : 0;
    a.xy = Formation_Tabelle[tabelle][art][preset & 7];

    Vereins_Zustand[verein] &= static_cast<uint16_t>(~1u);
    if (mensch) {
        // The added 16 keeps a position penalty even at a setting of 0. A computer club's 64
        // equals a setting of 48.
        a.art_gewicht = Manager[a.mg].Aufstellung_Gewicht[0] + 16;
        a.staerke_gewicht = Manager[a.mg].Aufstellung_Gewicht[1];
        a.zustand_gewicht = Manager[a.mg].Aufstellung_Gewicht[2];
        // 255 means marking nobody. The indoor step below pairs only players who still carry it.
        for (auto& k : Kaderplatz_Tabelle[a.mg]) k.Deckung = 255;
    } else {
        a.art_gewicht = 64;
    }

    // rate the places up to the first empty one
    const bool nur_elf = m < 100 || m == AUFSTELLUNG_ELF;
    // With just the eleven asked for, players are rearranged within the first 11 places. The
    // second pass and the foreigner limit, which search from place 11, then find no candidates.
    const int grenze = nur_elf ? std::min(anzahl, 11) : anzahl;
    for (a.bewertet = 0; a.bewertet < grenze; a.bewertet++) {
        const int platz = a.erster + a.bewertet;
        // Players behind a gap are not rated and keep their old bits, so a squad has to be without
        // gaps; Kader_Aufruecken closes one.
        if (Kader_Spieler_Von(platz) == KADER_LEER) break;
        a.wertung[a.bewertet] = Wertung(a, a.bewertet);
        a.position[a.bewertet] = Position_Von(platz);
        Kader_Tabelle[platz] &= static_cast<uint16_t>(~(KADER_ELF | KADER_BANK));
    }

    // fill the pitch slots, then the bench in its order, each with the best
    // score among the players not yet chosen
    for (int s = 0; s < a.bewertet; s++) {
        const int gruppe = Slot_Gruppe(a, s);
        int strafe[4];
        for (int position = 0; position < 4; position++) strafe[position] = Positions_Strafe(a, position, gruppe);
        // The start at -1 lets the first available player in even with a negative score. On equal
        // scores the earlier place wins.
        int beste = -1, beste_punkte = 0;
        for (int i = s; i < a.bewertet; i++) {
            if (a.wertung[i] == KEINE_WERTUNG) continue;
            const int p = Punkte(a, i, s, strafe);
            if (beste < 0 || p > beste_punkte) {
                beste = i;
                beste_punkte = p;
            }
        }
        // Only players who are out remain; they stay behind the filled slots without eleven or
        // bench bits.
        if (beste < 0) break;
        // The player who stood on slot s goes to the chosen one's old place and remains a
        // candidate for the later slots. Ratings and positions must follow, as they are read by
        // place.
        Swap_Kaderplaetze(a.mg, s, beste, a.erster + s, a.erster + beste);
        std::swap(a.wertung[s], a.wertung[beste]);
        std::swap(a.position[s], a.position[beste]);
        Setze_Position(a, s, s);
        if (s < 11) {
            Kader_Tabelle[a.erster + s] |= KADER_ELF;
            a.punkte[s] = beste_punkte;
        } else if (s < BANK_ENDE) {
            Kader_Tabelle[a.erster + s] |= KADER_BANK;
        }
    }

    // second pass: a field player from the bench on who scores better for a
    // slot takes it
    if (modus & AUFSTELLUNG_ZWEITER_DURCHGANG) {
        // Starts at 1, so the first pass's choice for slot 0 is not challenged.
        for (int s = 1; s < 11 && s < a.bewertet; s++) {
            if (!(Kader_Tabelle[a.erster + s] & KADER_ELF)) continue;
            const int gruppe = Slot_Gruppe(a, s);
            for (int j = 11; j < a.bewertet; j++) {
                if (a.wertung[j] == KEINE_WERTUNG) continue;
                const int position = a.position[j];
                if (position == POS_TOR) continue;
                // The tendencies are not considered here; the rating and the position penalty
                // alone are set against the score stored by the first pass.
                const int p = a.wertung[j] - std::abs(position - gruppe) * a.art_gewicht;
                if (p > a.punkte[s]) {
                    Tausche_In_Elf(a, s, j);
                    // Raises the mark, so a later challenger must beat the new player. The one
                    // displaced now stands on place j and may still win a later slot.
                    a.punkte[s] = p;
                }
            }
        }
    }

    // Comes after both passes, since neither looks at a player's country and the second could
    // bring a foreigner back in.
    if (Auslaenderregel) Auslaender_Begrenzen(a);

    // two players with one shirt word in front: every rated place takes its
    // index as its number
    if (!nur_elf && a.bewertet >= 2 && Spieler_Trikot[Kader_Spieler_Von(a.erster)] == Spieler_Trikot[Kader_Spieler_Von(a.erster + 1)]) {
        for (int i = 0; i < a.bewertet; i++) {
            uint16_t& t = Spieler_Trikot[Kader_Spieler_Von(a.erster + i)];
            t = static_cast<uint16_t>(Put_Feld(t, T_NUMMER, static_cast<uint32_t>(i)));
        }
    }

    // Marking and sliders live in the manager's records, which a computer club does not have.
    if (!mensch) return;

    // indoors every player marks the first nearby team-mate still free
    if (art) {
        Kaderplatz* k = Kaderplatz_Tabelle[a.mg];
        for (int i = 0; i < 10; i++) {
            if (k[i].Deckung != 255) continue;
            for (int j = i + 1; j < 11; j++) {
                if (k[j].Deckung != 255) continue;
                // Both players point at each other, so nobody belongs to two pairs, and with
                // eleven players at least one stays unpaired.
                if (std::abs(k[i].Position_Y - k[j].Position_Y) <= 44 && std::abs(k[i].Position_X - k[j].Position_X) <= 36) {
                    k[i].Deckung = static_cast<uint8_t>(j);
                    k[j].Deckung = static_cast<uint8_t>(i);
                    break;
                }
            }
        }
    }

    // Sliders belong to the slot, not to the player: whoever now stands on place i takes the
    // preset's values for it.
    for (int i = 0; i < 11 && i < anzahl; i++)
        for (int r = 0; r < FORMATION_REGLER; r++)
            Kaderplatz_Tabelle[a.mg][i].Regler[r] = Formation_Regler_Tabelle[tabelle][art][preset & 7][r][i];
}

namespace {

// The sums of the players one strength figure counts.
struct Team_Summe {
    int32_t faehigkeit = 0, form = 0, stimmung = 0, n = 0, bester = 0;
};

// Whether the squad entry counts for the flags, whatever its position.
bool Team_Zaehlt(uint16_t eintrag, int flags)
{
    // An empty place never counts. A player who is out is left out only if STAERKE_FIT is asked
    // for.
    const uint16_t spieler = eintrag & KADER_SPIELER_MASKE;
    if (spieler == KADER_LEER) return false;
    if ((flags & STAERKE_STARTELF) && !(eintrag & KADER_ELF)) return false;
    return !((flags & STAERKE_FIT) && Get_Feld(Spieler_Wort_B[spieler], B_AUSFALL) != 0);
}

void Team_Zaehlen(Team_Summe& t, int flags, uint32_t w, int32_t laune)
{
    const int32_t f1 = static_cast<int32_t>(Get_Feld(w, A_FAEHIGKEIT_1));
    const int32_t f2 = static_cast<int32_t>(Get_Feld(w, A_FAEHIGKEIT_2));
    if (flags & STAERKE_FAEHIGKEIT_1) t.faehigkeit += f1;
    if (flags & STAERKE_FAEHIGKEIT_2) t.faehigkeit += f2;
    if (flags & STAERKE_FORM) t.form += static_cast<int32_t>(Get_Feld(w, A_FORM));
    // The mood belongs to the club and is added once per player, so dividing by the number of
    // players later gives twice the mood again.
    if (flags & STAERKE_LAUNE) t.stimmung += 2 * laune;
    // Uses both abilities whatever the flags ask for, so the best value is comparable between
    // calls.
    t.bester = std::max(t.bester, (f1 + f2) / 2);
    t.n++;
}

void Team_Ergebnis(const Team_Summe& t, int flags, int16_t* ergebnis, uint8_t* anzahl)
{
    int32_t n = t.n;
    // the whole eleven is averaged over eleven, present or not
    if ((flags & STAERKE_POSITIONEN) == STAERKE_POSITIONEN && (flags & STAERKE_STARTELF)) n = 11;

    int32_t s;
    const int faehigkeiten = ((flags & STAERKE_FAEHIGKEIT_1) ? 1 : 0) + ((flags & STAERKE_FAEHIGKEIT_2) ? 1 : 0);
    if (faehigkeiten) {
        s = t.faehigkeit / faehigkeiten;
        // Average form shifts the strength by an eighth of its distance from 50: a form of 74
        // gives 103 percent. The mood works in the same way on the result.
        if ((flags & STAERKE_FORM) && n) s = s * (100 + (t.form / n - 50) / 8) / 100;
        if ((flags & STAERKE_LAUNE) && n) s = s * (100 + (t.stimmung / n - 50) / 8) / 100;
    } else if ((flags & (STAERKE_FORM | STAERKE_LAUNE | STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2)) ==
               (STAERKE_FORM | STAERKE_LAUNE)) {
        s = (t.form + t.stimmung) / 2;
    } else if (flags & STAERKE_FORM) {
        s = t.form;
    } else {
        s = t.stimmung;
    }
    if (!(flags & STAERKE_SUMME)) {
        // An average is held to 0-99, a sum is not. For an empty group nothing is divided and both
        // strength and count come out as 1.
        if (n) s /= n;
        s = std::clamp<int32_t>(s, 0, 99);
    }
    if (s == 0) s = 1;
    *ergebnis = static_cast<int16_t>(s);
    *anzahl = static_cast<uint8_t>(t.n ? t.n : 1);
}

// A cup club has no players to be best: nothing of the club asked before may
// stay behind.
bool Team_Ohne_Kader(int verein, int16_t* ergebnis, uint8_t* anzahl)
{
    // Cleared before the test, so it is 0 for a cup club, whose strength comes from a figure for
    // the whole club and whose count is 0.
    Team_Bester_Wert = 0;
    if (verein < ERSTER_POKAL_VEREIN || verein == NATIONALTEAM_HEIM) return false;
    *ergebnis = static_cast<int16_t>(Calc_Mannschaftsstaerke(verein, 0));
    *anzahl = 0;
    return true;
}

}  // namespace

// Drops the count, but sets Team_Bester_Wert like the full call.
int Team_Staerke(int verein, int flags)
{
    int16_t s = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(verein, flags, &s, &n);
    return s;
}

void Calc_Team_Staerke(int verein, int flags, int16_t* ergebnis, uint8_t* anzahl)
{
    if (Team_Ohne_Kader(verein, ergebnis, anzahl)) return;
    int erster, plaetze;
    Get_Kader_Bereich(verein, &erster, &plaetze);
    const int32_t laune = static_cast<int32_t>(Get_Feld(Vereins_Flags[verein], F_LAUNE));
    Team_Summe t;
    for (int platz = erster; platz < erster + plaetze; platz++) {
        const uint16_t e = Kader_Tabelle[platz];
        if (!Team_Zaehlt(e, flags)) continue;
        const uint16_t spieler = e & KADER_SPIELER_MASKE;
        // The four position flags are consecutive bits from STAERKE_TOR on. With none of them set
        // no player counts, and the result is strength 1 and count 1.
        if (!(flags & (STAERKE_TOR << Get_Feld(Spieler_Wort_B[spieler], B_POSITION)))) continue;
        Team_Zaehlen(t, flags, Spieler_Wort_A[spieler], laune);
    }
    Team_Bester_Wert = t.bester;
    Team_Ergebnis(t, flags, ergebnis, anzahl);
}

void Calc_Team_Staerke_Gruppen(int verein, int flags, int16_t ergebnis[4], uint8_t anzahl[4])
{
    // Each group gets exactly one position flag below. Flags left in by the caller could make all
    // four set, and a starting-eleven group would be divided by eleven.
    flags &= ~STAERKE_POSITIONEN;
    int erster = 0, plaetze = 0;
    Get_Kader_Bereich(verein, &erster, &plaetze);
    if (verein >= ERSTER_POKAL_VEREIN && verein != NATIONALTEAM_HEIM) {
        for (int g = 0; g < 4; g++) Calc_Team_Staerke(verein, flags | (STAERKE_TOR << g), &ergebnis[g], &anzahl[g]);
        return;
    }
    const int32_t laune = static_cast<int32_t>(Get_Feld(Vereins_Flags[verein], F_LAUNE));
    Team_Summe t[4];
    for (int platz = erster; platz < erster + plaetze; platz++) {
        const uint16_t e = Kader_Tabelle[platz];
        if (!Team_Zaehlt(e, flags)) continue;
        const uint16_t spieler = e & KADER_SPIELER_MASKE;
        // One walk over the squad sorts the players into four sums by position, with the same
        // tests as four separate calls.
        Team_Zaehlen(t[Get_Feld(Spieler_Wort_B[spieler], B_POSITION)], flags, Spieler_Wort_A[spieler], laune);
    }
    for (int g = 0; g < 4; g++) Team_Ergebnis(t[g], flags | (STAERKE_TOR << g), &ergebnis[g], &anzahl[g]);
    // as after the four groups asked one by one: the forwards' best
    Team_Bester_Wert = t[3].bester;
}

void Set_Rueckennummer(int spieler, int erster_platz)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return;
    // the squad the place starts: never look past its last place
    int ende = erster_platz + KADER_DEUTSCH;
    const int verein = Get_Verein_Von_Platz(erster_platz);
    if (verein >= 0) {
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        ende = erster + anzahl;
    }
    ende = std::min(ende, KADER_TABELLE_GROESSE);

    // Numbers are stored one below the shirt's, so 0 is shirt 1. A player who already stands in
    // this squad blocks his own number and gets another.
    bool belegt[31] = {};
    for (int platz = erster_platz; platz < ende; platz++) {
        const uint16_t s = Kader_Spieler_Von(platz);
        if (s == KADER_LEER) break;
        const uint32_t n = Get_Feld(Spieler_Trikot[s], T_NUMMER);
        if (n < 31) belegt[n] = true;
    }
    // The search starts by position: keeper 0, defender 1, midfielder 4, attacker 6, and takes the
    // first free number upwards.
    static const int ab[4] = {0, 1, 4, 6};
    const int position = static_cast<int>(Get_Feld(Spieler_Wort_B[spieler], B_POSITION));
    int nummer = -1;
    for (int n = ab[position]; n < 31 && nummer < 0; n++) {
        // a keeper wears 1 or a number from 12 on
        if (position == POS_TOR && n > 0 && n < 11) continue;
        if (!belegt[n]) nummer = n;
    }
    // Reached when nothing suitable is free from the start on. It searches down from 30 through
    // all numbers, so a defender may end up with 0 here.
    for (int n = 30; n >= 0 && nummer < 0; n--)
        if (!belegt[n]) nummer = n;
    // With all 31 numbers taken the player keeps the one he has.
    if (nummer < 0) return;
    Spieler_Trikot[spieler] = static_cast<uint16_t>(Put_Feld(Spieler_Trikot[spieler], T_NUMMER, static_cast<uint32_t>(nummer)));
}

int Get_Tabellenplatz(int verein)
{
    // Clubs outside the leagues have no place history and get the fixed value 2; a league club
    // before its first match day gets -1.
    if (verein >= LIGA_VEREINE) return 2;
    const int r = Liga_Status.Runden_Gespielt[Get_Liga_Von_Verein(verein)];
    if (r <= 0) return -1;
    // A word holds three places of five bits. After 5 match days the place is in the club's second
    // word (4 / 3 = 1), shifted by 5 x (4 % 3) = 5 bits.
    const uint16_t wort = Platz_Historie[verein * PLATZ_HISTORIE_WORTE + (r - 1) / 3];
    return (wort >> (5 * ((r - 1) % 3))) & 0x1F;
}

int Find_Kaderplatz_Frei(int erster, int anzahl)
{
    for (int platz = erster; platz < erster + anzahl; platz++)
        if (Kader_Tabelle[platz] == KADER_LEER) return platz;
    return -1;
}

// The index pair and the place pair must name the same two players, or squad words and manager
// records drift apart. With m = -1 there are no records to move.
void Swap_Kaderplaetze(int m, int index_a, int index_b, int platz_a, int platz_b)
{
    std::swap(Kader_Tabelle[platz_a], Kader_Tabelle[platz_b]);
    if (m != -1) std::swap(Kaderplatz_Tabelle[m][index_a], Kaderplatz_Tabelle[m][index_b]);
}

void Kader_Aufruecken(int verein, int i)
{
    if (verein < 0 || verein >= VEREINE_ANZAHL) return;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    if (i < 0 || i >= anzahl) return;
    // Overwrites entry i with everything behind it moved up by one, so the caller must have saved
    // that player if he is still needed. Eleven and bench bits move with the words.
    std::copy(&Kader_Tabelle[erster + i + 1], &Kader_Tabelle[erster + anzahl], &Kader_Tabelle[erster + i]);
    Kader_Tabelle[erster + anzahl - 1] = KADER_LEER;
    int m;
    // The manager's records shift in the same way, so they go on describing the player beside
    // them.
    if (Get_Manager_Von_Verein(verein, &m) && m < MANAGER_MENSCHEN && i < KADERPLATZ_PLAETZE - 1)
        std::copy(&Kaderplatz_Tabelle[m][i + 1], &Kaderplatz_Tabelle[m][KADERPLATZ_PLAETZE], &Kaderplatz_Tabelle[m][i]);
}

Kaderplatz* Add_Spieler_Kader(int m, int wert, int index, int erster_platz)
{
    int platz;
    // An index of -1 asks for the first free place; with a full squad the hint is shown and null
    // comes back, so a caller has to test the result.
    if (index == -1) {
        platz = Find_Kaderplatz_Frei(erster_platz, KADERPLATZ_PLAETZE);
        if (platz < 0) {
            Show_Hinweis(Get_Text(947));
            return nullptr;
        }
    } else {
        platz = erster_platz + index;
    }
    index = platz - erster_platz;
    // Checked before anything is written, so a refused call leaves both tables unchanged.
    if (m < 0 || m >= MANAGER_SLOTS || index < 0 || index >= KADERPLATZ_PLAETZE) return nullptr;
    // wert is either a player number marked by the KADER_SPIELER_WERT bits or a squad place whose
    // word is copied, bits included; the source entry stays. If wert is the target place itself or
    // out of range, the entry already there is used.
    if ((wert & KADER_SPIELER_WERT) == KADER_SPIELER_WERT)
        Kader_Tabelle[platz] = static_cast<uint16_t>(wert & KADER_SPIELER_MASKE);
    else if (wert != platz && wert >= 0 && wert < KADER_TABELLE_GROESSE)
        Kader_Tabelle[platz] = Kader_Tabelle[wert];
    const uint16_t spieler = Kader_Spieler_Von(platz);

    Kaderplatz& k = Kaderplatz_Tabelle[m][index];
    // The record may still hold a former player's values. The fields set here start afresh, while
    // Position_X and Position_Y keep theirs until a line-up writes them.
    for (auto& r : k.Regler) r = static_cast<uint8_t>(index < 2 ? 1 : Get_Zufall(2, 39));
    for (auto& b : k.Spiele_Klasse) b = 0;
    k.Training = 2;
    k.Flags = 0;
    k.Vertrag = 24;
    k.TD = 89;
    k.Erschoepfung = static_cast<uint8_t>(Get_Zufall(40, 60));
    k.Countdown = 0;
    for (auto& b : k.Boni) b = 0;
    for (auto& b : k.Verlauf) b = 0;
    // The groups follow the line-up's division: eleven, bench, reserves.
    k.Gruppe = static_cast<uint8_t>(index < 11 ? 0 : index < BANK_ENDE ? 1 : 2);
    k.Deckung = 255;
    k.Angeboten = 0;
    k.Position2_X = 184;
    k.Position2_Y = 88;
    k.Gedeckt[0] = KEIN_VEREIN;
    k.Gedeckt[1] = KEIN_VEREIN;
    k.Praemie = 0;
    // The 24 is held twice, in the record and in the player's own word; an empty place has no
    // player word to write.
    if (spieler != KADER_LEER)
        Spieler_Wort_D[spieler] = Put_Feld(Spieler_Wort_D[spieler], D_VERTRAG, 24);
    int32_t wert_dm = 0, gehalt = 0;
    // Only the salary is kept from this call; the player's value is dropped.
    Calc_Spielerwert(platz, 0, Get_Zufall(95, 105), &wert_dm, &gehalt, 1, 0);
    k.Gehalt = gehalt;
    return &k;
}
