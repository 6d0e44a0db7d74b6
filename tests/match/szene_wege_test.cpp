// The paths and the counts of a scene tick against their plain cell-by-cell
// forms: the movers' and the ball's paths are taken from a table, the counts
// around a cell without branches, and every scene must still see exactly the
// cells and counts the plain forms give.

#include "match/szene_feld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>

#include "world/zufall.h"

namespace {

// The straight path by its two accumulators, step by step.
void Weg_Einzeln(Weg& weg, int x0, int y0, int x1, int y1, int schritte)
{
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int m = std::max(dx, dy);
    const int fx = m ? dx * 100 / m : 0;
    const int fy = m ? dy * 100 / m : 0;
    const int sx = (x1 > x0) - (x1 < x0), sy = (y1 > y0) - (y1 < y0);
    int x = x0, y = y0, ax = 0, ay = 0, n = 0;
    while (!(x == x1 && y == y1) && n < schritte) {
        weg.x[n] = uint8_t(x);
        weg.y[n] = uint8_t(y);
        if (++n >= WEG_MAX - 1) break;
        const int rest = std::max(std::abs(x1 - x), std::abs(y1 - y));
        const bool x_muss = std::abs(x1 - x) >= rest, y_muss = std::abs(y1 - y) >= rest;
        if (x != x1) {
            ax += fx;
            if (ax >= 100 - fx || x_muss) {
                x += sx;
                ax -= 100;
            }
        }
        if (y != y1) {
            ay += fy;
            if (ay >= 100 - fy || y_muss) {
                y += sy;
                ay -= 100;
            }
        }
    }
    weg.x[n] = uint8_t(x);
    weg.y[n] = uint8_t(y);
    weg.laenge = uint8_t(n + 1);
}

// The same path, its first steps and the cell a mover reaches all agree
// with the step-by-step path.
void Pruefe_Weg(int x0, int y0, int x1, int y1)
{
    Weg soll;
    Weg_Einzeln(soll, x0, y0, x1, y1, WEG_MAX);
    Weg ist;
    Calc_Ballweg(ist, x0, y0, x1, y1);
    ASSERT_EQ(ist.laenge, soll.laenge) << x0 << "," << y0 << " -> " << x1 << "," << y1;
    for (int k = 0; k < soll.laenge; k++) {
        ASSERT_EQ(ist.x[k], soll.x[k]) << x0 << "," << y0 << " -> " << x1 << "," << y1 << " entry " << k;
        ASSERT_EQ(ist.y[k], soll.y[k]) << x0 << "," << y0 << " -> " << x1 << "," << y1 << " entry " << k;
    }
    for (int schritte : {-1, 0, 1, 2, 3, 7, 41, 42, 43, 48, 49, 50, 60}) {
        Weg anfang_soll;
        Weg_Einzeln(anfang_soll, x0, y0, x1, y1, std::clamp(schritte, 0, WEG_MAX));
        Weg anfang;
        Calc_Weg_Anfang(anfang, x0, y0, x1, y1, schritte);
        ASSERT_EQ(anfang.laenge, anfang_soll.laenge) << x0 << "," << y0 << " -> " << x1 << "," << y1 << " " << schritte;
        for (int k = 0; k < anfang_soll.laenge; k++) {
            ASSERT_EQ(anfang.x[k], anfang_soll.x[k]);
            ASSERT_EQ(anfang.y[k], anfang_soll.y[k]);
        }
        // a mover takes the entry of his steps, the last one when the target is nearer
        const int k = std::clamp(schritte, 0, anfang_soll.laenge - 1);
        int x = -1, y = -1;
        Calc_Weg_Zelle(x0, y0, x1, y1, schritte, &x, &y);
        ASSERT_EQ(x, anfang_soll.x[k]) << x0 << "," << y0 << " -> " << x1 << "," << y1 << " " << schritte;
        ASSERT_EQ(y, anfang_soll.y[k]) << x0 << "," << y0 << " -> " << x1 << "," << y1 << " " << schritte;
    }
}

// Every direction and every pair of lengths up to the pitch's corners, from
// the corners and the middle.
TEST(Szenen_Wege, EveryPathOnThePitchIsTheStepByStepPath)
{
    const int starts[][2] = {{0, 0}, {42, 24}, {0, 24}, {42, 0}, {21, 12}, {7, 19}};
    for (const auto& s : starts)
        for (int x1 = 0; x1 <= SZENE_LETZTE_SPALTE; x1++)
            for (int y1 = 0; y1 <= SZENE_LETZTE_ZEILE; y1++) ASSERT_NO_FATAL_FAILURE(Pruefe_Weg(s[0], s[1], x1, y1));
}

// Paths beyond the pitch (a zone or a target off it, in tests and in damaged
// scenes) are longer than the table and cut at WEG_MAX entries.
TEST(Szenen_Wege, PathsBeyondThePitchAndCutAtTheLimitAreTheStepByStepPath)
{
    struct Fall {
        int x0, y0, x1, y1;
    } faelle[] = {
        {0, 0, 43, 0},  {0, 12, 48, 20}, {0, 0, 49, 49}, {0, 0, 50, 3},   {-5, 12, 60, 12},
        {42, 24, -30, -40}, {0, 0, 0, 120}, {10, 10, 10, -80}, {200, 5, 0, 5}, {20, 12, 20, 12},
    };
    for (const Fall& f : faelle) ASSERT_NO_FATAL_FAILURE(Pruefe_Weg(f.x0, f.y0, f.x1, f.y1));
    std::mt19937 zufall(102);
    std::uniform_int_distribution<int> koord(-60, 110);
    for (int n = 0; n < 20000; n++) {
        const int x0 = koord(zufall), y0 = koord(zufall), x1 = koord(zufall), y1 = koord(zufall);
        ASSERT_NO_FATAL_FAILURE(Pruefe_Weg(x0, y0, x1, y1));
    }
}

// ---- counts around a cell and along a path --------------------------------------

int Nahe_Einzeln(int x, int y, int seite, int reichweite, bool tor_seitig)
{
    int n = 0;
    const int erster = Erster_Index(seite & 1);
    for (int i = erster; i < erster + SZENE_SEITE; i++) {
        if (!Ist_Auf_Feld(i)) continue;
        const int px = Szenen_Zellen_X[i], py = Spielzustand.Szenen_Zellen_Y[i];
        if (std::abs(py - y) > reichweite || std::abs(px - x) > reichweite) continue;
        if (tor_seitig && (seite ? px < x : px > x)) continue;
        n++;
    }
    return n;
}

int Auf_Weg_Einzeln(const Weg& weg, int seite, bool waehlen)
{
    seite &= 1;
    if (waehlen) Spielzustand.Abfang[seite] = 0;
    int n = 0;
    for (int k = 0; k + 1 < weg.laenge && k < WEG_MAX; k++) {
        const uint8_t wer = Get_Raster(seite, weg.x[k], weg.y[k]);
        if (!wer) continue;
        n++;
        if (waehlen && (Spielzustand.Abfang[seite] == 0 || Get_Zufall(0, 1) == 1)) Spielzustand.Abfang[seite] = wer;
    }
    return n;
}

// Random crowded scenes: both sides on random cells, some players off the
// pitch with the cell they last stood on.
void Zufalls_Szene(std::mt19937& zufall)
{
    Szene_Reset();
    std::uniform_int_distribution<int> spalte(0, SZENE_LETZTE_SPALTE), zeile(0, SZENE_LETZTE_ZEILE), wurf(0, 9);
    for (int i = 0; i < SZENEN_SPIELER; i++) {
        while (!Set_Spieler_Feld(i, spalte(zufall), zeile(zufall), Szenen_Seite(i))) {
        }
        if (wurf(zufall) == 0) {
            Clear_Spieler_Feld(i);
            Szenen_Frame_X[i] = 0;
        }
    }
}

TEST(Szenen_Zaehlen, PlayersNearACellAreThoseCountedOneByOne)
{
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> spalte(-3, SZENE_BREITE + 3), zeile(-3, SZENE_HOEHE + 3);
    for (int szene = 0; szene < 300; szene++) {
        Zufalls_Szene(zufall);
        for (int n = 0; n < 60; n++) {
            const int x = spalte(zufall), y = zeile(zufall);
            for (int seite = 0; seite < 2; seite++)
                for (int reichweite : {-1, 0, 1, 2, 3, 4, 9})
                    for (bool tor_seitig : {false, true})
                        ASSERT_EQ(Count_Spieler_Nahe(x, y, seite, reichweite, tor_seitig),
                                  Nahe_Einzeln(x, y, seite, reichweite, tor_seitig))
                            << x << "," << y << " side " << seite << " reach " << reichweite << " " << tor_seitig;
            // the two counts of one pass, as the tick takes them around the ball
            for (int seite = 0; seite < 2; seite++)
                for (const auto& [weit, nah] : {std::pair{4, 2}, std::pair{3, 2}, std::pair{2, 3}, std::pair{-1, 3},
                                                std::pair{3, -1}})
                    for (bool tor_seitig : {false, true}) {
                        uint8_t n_weit = 99, n_nah = 99;
                        Count_Spieler_Nahe_Zwei(x, y, seite, weit, nah, tor_seitig, &n_weit, &n_nah);
                        ASSERT_EQ(n_weit, Nahe_Einzeln(x, y, seite, weit, false)) << x << "," << y << " " << weit;
                        ASSERT_EQ(n_nah, Nahe_Einzeln(x, y, seite, nah, tor_seitig)) << x << "," << y << " " << nah;
                    }
        }
    }
}

// The interceptor is picked with the same draws in the same order.
TEST(Szenen_Zaehlen, PlayersOnAPathAndTheInterceptorAreThoseCountedOneByOne)
{
    std::mt19937 zufall(11);
    std::uniform_int_distribution<int> spalte(0, SZENE_LETZTE_SPALTE), zeile(0, SZENE_LETZTE_ZEILE),
        fern(-20, 70);
    for (int szene = 0; szene < 300; szene++) {
        Zufalls_Szene(zufall);
        for (int n = 0; n < 30; n++) {
            Weg weg;
            // now and then a path that leaves the pitch
            const bool weit = n % 5 == 0;
            const int x0 = spalte(zufall), y0 = zeile(zufall);
            const int x1 = weit ? fern(zufall) : spalte(zufall), y1 = weit ? fern(zufall) : zeile(zufall);
            Calc_Ballweg(weg, x0, y0, x1, y1);
            for (int seite = 0; seite < 2; seite++)
                for (bool waehlen : {false, true}) {
                    Init_Zufall(uint32_t(n + 1));
                    const int soll = Auf_Weg_Einzeln(weg, seite, waehlen);
                    const uint8_t abfang_soll = Spielzustand.Abfang[seite];
                    const uint32_t zustand_soll = Get_Zufall_Zustand();
                    Init_Zufall(uint32_t(n + 1));
                    ASSERT_EQ(Count_Gegner_Auf_Weg(weg, seite, waehlen), soll);
                    ASSERT_EQ(Spielzustand.Abfang[seite], abfang_soll);
                    ASSERT_EQ(Get_Zufall_Zustand(), zustand_soll) << "the same draws";
                    // the same count along the path without drawing it
                    Init_Zufall(uint32_t(n + 1));
                    int laenge = -1;
                    ASSERT_EQ(Count_Gegner_Auf_Strecke(x0, y0, x1, y1, seite, waehlen, &laenge), soll)
                        << x0 << "," << y0 << " -> " << x1 << "," << y1;
                    ASSERT_EQ(laenge, weg.laenge);
                    ASSERT_EQ(Spielzustand.Abfang[seite], abfang_soll);
                    ASSERT_EQ(Get_Zufall_Zustand(), zustand_soll) << "the same draws";
                }
        }
    }
    Reset_Zufall();
}

// The men up front of a side, counted one by one as the wide run counted them.
int Vorn_Einzeln(int seite)
{
    int n = 0;
    for (int j = Erster_Index(seite); j < Erster_Index(seite) + SZENE_SEITE; j++)
        if (Ist_Auf_Feld(j) && Szenen_Zellen_X[j] > 8 && Spielzustand.Szenen_Zellen_Y[j] < 16) n++;
    return n;
}

TEST(Szenen_Zaehlen, TheMenUpFrontAreThoseCountedOneByOne)
{
    std::mt19937 zufall(13);
    std::uniform_int_distribution<int> wurf(0, 7), index(0, SZENE_OBJEKTE - 1), rahmen(-300, 300);
    for (int szene = 0; szene < 2000; szene++) {
        Zufalls_Szene(zufall);
        // the ball stands up front (it never counts), and now and then
        // everybody on the edges of column 8 and row 16
        Set_Spieler_Feld(SZENE_BALL, 9 + szene % 30, szene % 16, SZENE_LAYER_BALL);
        if (wurf(zufall) == 0)
            for (int i = 0; i < SZENEN_SPIELER; i++) {
                Clear_Spieler_Feld(i);
                Set_Spieler_Feld(i, 7 + i % 4, 14 + i / 7, Szenen_Seite(i));
            }
        // a frame x with a low byte of 0 is on the pitch all the same
        if (wurf(zufall) == 0) Szenen_Frame_X[index(zufall)] = int16_t(256 * (rahmen(zufall) / 256));
        for (int seite = 0; seite < 2; seite++) ASSERT_EQ(Count_Spieler_Vorn(seite), Vorn_Einzeln(seite)) << szene;
    }
}

// ---- offside, the line taken once ----------------------------------------------

// The line taken once answers for every column as the question asked anew,
// while the attackers move; a defender's move asks for it anew.
TEST(Szenen_Abseits, TheLineTakenOnceAnswersAsTheQuestionAskedAnew)
{
    std::mt19937 zufall(17);
    std::uniform_int_distribution<int> spalte(0, SZENE_LETZTE_SPALTE), zeile(0, SZENE_LETZTE_ZEILE), wurf(0, 1);
    const uint8_t angriff_vorher = Spielzustand.Angriff;
    int abseits = 0, verschoben = 0;
    for (int szene = 0; szene < 500; szene++) {
        Zufalls_Szene(zufall);
        Spielzustand.Angriff = uint8_t(wurf(zufall));
        const int angriff = Spielzustand.Angriff;
        Set_Spieler_Feld(SZENE_BALL, spalte(zufall), zeile(zufall), SZENE_LAYER_BALL);
        Abseits_Lage lage = Get_Abseits_Lage();
        for (int zug = 0; zug < 12; zug++) {
            for (int x = -3; x <= SZENE_BREITE + 2; x++) {
                ASSERT_EQ(Check_Abseits(lage, x), Check_Abseits(x)) << "scene " << szene << " column " << x;
                abseits += Check_Abseits(x);
            }
            // an attacker moves
            const int i = Erster_Index(angriff) + zug % SZENE_SEITE;
            Clear_Spieler_Feld(i);
            Set_Spieler_Feld(i, spalte(zufall), zeile(zufall), angriff);
        }
        // a defender's move may shift the line: the moment is over
        const int v = Erster_Index(1 - angriff) + 1 + szene % 10;
        Clear_Spieler_Feld(v);
        if (Set_Spieler_Feld(v, angriff ? 1 : SZENE_LETZTE_SPALTE - 1, zeile(zufall), 1 - angriff))
            for (int x = 0; x <= SZENE_LETZTE_SPALTE; x++) verschoben += Check_Abseits(lage, x) != Check_Abseits(x);
    }
    EXPECT_GT(abseits, 1000) << "offside columns met";
    EXPECT_GT(verschoben, 0) << "the line moves with the defenders";
    Spielzustand.Angriff = angriff_vorher;
}

// ---- the attacker a defender goes for -------------------------------------------

// Every defender of a tick weighs the attackers taken once: the same man and
// value as the search of the window, ties to the first cell in column and
// row order.
TEST(Szenen_Gegenspieler, TheTicksAttackerCellsGiveTheWindowsChoice)
{
    std::mt19937 zufall(5);
    std::uniform_int_distribution<int> spalte(0, SZENE_LETZTE_SPALTE), zeile(0, SZENE_LETZTE_ZEILE),
        fern_x(-8, SZENE_BREITE + 8), fern_y(-8, SZENE_HOEHE + 8), wert(-20, 160), wurf(0, 3);
    for (int szene = 0; szene < 400; szene++) {
        Zufalls_Szene(zufall);
        // crowd one corner now and then, so that equal values meet
        if (wurf(zufall) == 0)
            for (int i = 0; i < SZENE_SEITE; i++) {
                Clear_Spieler_Feld(i);
                Set_Spieler_Feld(i, 30 + i % 4, 10 + i / 4, 0);
            }
        // a holder who found no cell is off the layer, his cell kept
        if (wurf(zufall) == 0) Clear_Spieler_Feld(szene % SZENEN_SPIELER);
        // the ball on a man of either side now and then: his cell is worth more
        const int am_ball = wurf(zufall) == 0 ? szene % SZENEN_SPIELER : -1;
        Set_Spieler_Feld(SZENE_BALL, am_ball >= 0 ? Szenen_Zellen_X[am_ball] : spalte(zufall),
                         am_ball >= 0 ? Spielzustand.Szenen_Zellen_Y[am_ball] : zeile(zufall), SZENE_LAYER_BALL);
        for (int seite = 0; seite < 2; seite++) {
            Angreifer_Zellen liste;
            Get_Angreifer_Zellen(seite, liste);
            for (int n = 0; n < 40; n++) {
                const bool weit = n % 8 == 0;
                const int x = weit ? fern_x(zufall) : spalte(zufall), y = weit ? fern_y(zufall) : zeile(zufall);
                const int w = wert(zufall);
                for (bool deckung : {false, true}) {
                    int aus_soll = -1, aus = -2;
                    const uint8_t soll = Find_Gegenspieler(x, y, seite, w, deckung, &aus_soll);
                    ASSERT_EQ(Find_Gegenspieler(liste, x, y, seite, w, deckung, &aus), soll)
                        << x << "," << y << " side " << seite << " value " << w;
                    ASSERT_EQ(aus, aus_soll);
                }
            }
        }
    }
}

}  // namespace
