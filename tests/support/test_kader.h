#pragma once
// A league club's squad for the tests of cards and substitutions.

#include "world/weltdaten.h"

// The line of place i of Test_Kader: places 0-10 the starters (a keeper,
// four defenders, three midfielders, three forwards), 11-15 the bench (a
// keeper, a defender, a midfielder, two forwards).
inline int Test_Kader_Linie(int i)
{
    if (i == 0 || i == 11) return POS_TOR;
    if (i < 5 || i == 12) return POS_ABWEHR;
    if (i < 8 || i == 13) return POS_MITTELFELD;
    return POS_ANGRIFF;
}

// The club's squad place i (an index of its squad).
inline uint16_t& Test_Kader_Eintrag(int verein, int i)
{
    int e, n;
    Get_Kader_Bereich(verein, &e, &n);
    return Kader_Tabelle[e + i];
}

// Sixteen players from player number `erster_spieler` on, with the two
// skills and form 50, no cards, fit; the club's other places empty.
inline void Test_Kader(int verein, int erster_spieler, uint32_t faehigkeit_1, uint32_t faehigkeit_2)
{
    int e, n;
    Get_Kader_Bereich(verein, &e, &n);
    for (int i = 0; i < n; i++) Kader_Tabelle[e + i] = KADER_LEER;
    for (int i = 0; i < 16; i++) {
        const int s = erster_spieler + i;
        Kader_Tabelle[e + i] = uint16_t(s | (i < 11 ? KADER_ELF : KADER_BANK));
        Spieler_Wort_A[s] =
            Put_Feld(Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, faehigkeit_1), A_FAEHIGKEIT_2, faehigkeit_2), A_FORM, 50);
        Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, uint32_t(Test_Kader_Linie(i)));
        Spieler_Wort_C[s] = 0;
    }
}
