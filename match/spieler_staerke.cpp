#include "match/spieler_staerke.h"

#include "match/spielzustand.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr Bitfeld SKILL_A{7, 0x7F};   // the one a cold, wet day punishes
constexpr Bitfeld SKILL_B{14, 0x7F};  // the one a hot day punishes
constexpr Bitfeld PLATZ_SPALTE{21, 3};
constexpr Bitfeld PLATZ_ZEILE{24, 3};

int Spezial(uint32_t c, int k) { return int((c >> (2 * k)) & 3); }

// The basis; the factor and form are read only for a mask that weighs them,
// and whether the club is a human manager's only when the player's place
// may count. A single rating of the scene reads no more than it uses.
Spieler_Staerke_Basis Basis_Lesen(int spieler, int verein, bool mit_faktor, bool mit_mensch)
{
    Spieler_Staerke_Basis r;
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Spieler_Wort_A || !Spieler_Wort_B || !Spieler_Wort_C) return r;
    r.gueltig = true;
    r.a = Spieler_Wort_A[spieler];
    r.b = Spieler_Wort_B[spieler];
    r.c = Spieler_Wort_C[spieler];
    r.skill_a = int(Get_Feld(r.a, SKILL_A));
    r.skill_b = int(Get_Feld(r.a, SKILL_B));
    r.pos = int(Get_Feld(r.b, B_POSITION));
    if (mit_faktor) {
        r.form = int(Get_Feld(r.a, A_FORM)) / 8 - 6;
        const int caps = Spieler_Laenderspiele ? int(Get_Feld(Spieler_Laenderspiele[spieler], L_SPIELE)) : 0;
        const int laune = (Vereins_Flags && verein >= 0 && verein < VEREINE_ANZAHL)
                              ? int(Get_Feld(Vereins_Flags[verein], F_LAUNE))
                              : 0;
        r.faktor = 100 + std::min(caps, 50) / 2 - (6 - laune / 4);
        const int wetter = Spielzustand.Wetter;
        const int grad = Spielzustand.Temperatur;
        if (r.skill_a > r.skill_b && (wetter > 2 || grad < 0)) r.faktor -= 3 * wetter;
        if (r.skill_a < r.skill_b && grad > 25) r.faktor -= grad - 25;
    }
    // only a field player's place is weighed, and that only for human clubs
    int m = 255;
    r.mensch = mit_mensch && r.pos != 0 && verein >= 0 && verein < VEREINE_ANZAHL && Get_Manager_Von_Verein(verein, &m);
    return r;
}

// The place terms count above finance level 3 for a rating on a cell.
bool Platz_Gewogen(int spalte) { return Spielstufe > 3 && spalte != SS_KEINE_SPALTE; }

}  // namespace

Spieler_Staerke_Basis Get_Spieler_Staerke_Basis(int spieler, int verein)
{
    return Basis_Lesen(spieler, verein, true, true);
}

int Calc_Spieler_Staerke(const Spieler_Staerke_Basis& basis, int maske, int skala, int spalte, int zeile)
{
    if (!basis.gueltig) return 0;
    const uint32_t a = basis.a, b = basis.b, c = basis.c;
    const int skill_a = basis.skill_a, skill_b = basis.skill_b, pos = basis.pos;
    const bool mit_skill = (maske & (SS_FAEHIGKEIT_A | SS_FAEHIGKEIT_B)) != 0;

    int32_t s = 0, w = 0;
    if (maske & SS_FAEHIGKEIT_B) s += skill_b, w += 100;
    if (maske & SS_FAEHIGKEIT_A) s += skill_a, w += 100;
    if (maske & SS_ABWEHR) s += 9 - 3 * pos, w += 9;
    if (maske & SS_ANGRIFF) s += 3 * pos, w += 9;
    if (maske & SS_TORE) s += std::min(3 * int(Get_Feld(b, B_TORE)), 20), w += 20;
    for (int j = 5; j <= 11; j++)
        if (maske & (1 << j)) s += 5 * Spezial(c, j - 5), w += 15;

    int f = 100;
    if (mit_skill) f = basis.faktor + ((maske & SS_FORM) ? basis.form : 0);
    if (maske & SS_FEST) f = 105;

    if (Platz_Gewogen(spalte) && pos != 0 && (basis.mensch || (maske & SS_FEST))) {
        const int r = int(Get_Feld(a, PLATZ_ZEILE)) * 8 / 7;
        static const int platz_basis[4] = {0, 4, 10, 16};
        const int cpos = platz_basis[pos] + int(Get_Feld(a, PLATZ_SPALTE)) - 3;
        if (spalte <= 30) {
            // a line-up cell: the special skills that pay on their own ground
            if ((maske & 0x0200) && spalte >= 1 && spalte <= 3 && zeile >= 3 && zeile <= 5)
                f += Spezial(c, 4) - 10 + (skill_b > skill_a ? 5 : 0);
            if ((maske & 0x0020) && (maske & 0x0100) && spalte >= 10 && spalte <= 12 && zeile >= 3 && zeile <= 5)
                f += Spezial(c, 0) + Spezial(c, 3) - 20 + (skill_a > skill_b ? 10 : 0);
            if ((maske & 0x0040) && spalte > 11 && (zeile < 2 || zeile > 6)) f += Spezial(c, 1) - 7;
        } else {
            spalte = (spalte * 10 - 300) / 14;
        }
        if (zeile > 30) zeile = std::clamp(4 - (420 - zeile * 10) / 25, 0, 8);
        f -= std::abs(cpos - spalte) / 2 + std::abs(r - zeile) / 2;
        const int alter = int(Get_Feld(b, B_ALTER));
        if (alter > 14) f -= alter - 14;
        if (alter < 6) f -= 6 - alter;
    }

    s = s * f / 100;
    if (Get_Feld(a, A_STATUS) != 0) w += w / 20;
    return w ? int(s * skala / w) : 0;
}

int Calc_Spieler_Staerke(int spieler, int maske, int skala, int verein, int spalte, int zeile)
{
    // a fixed factor replaces the weighed one and counts the place for anyone
    const bool fest = (maske & SS_FEST) != 0;
    const bool mit_skill = (maske & (SS_FAEHIGKEIT_A | SS_FAEHIGKEIT_B)) != 0;
    return Calc_Spieler_Staerke(Basis_Lesen(spieler, verein, mit_skill && !fest, !fest && Platz_Gewogen(spalte)), maske,
                                skala, spalte, zeile);
}
