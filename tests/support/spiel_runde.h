#pragma once
// One match record of cup clubs for the tests of the minute loop and the
// shoot-outs: the world allocated, the record's day buffers in use, both
// sides' strengths computed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/zuruecksetzen.h"
#include "business/spielstaerke.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spiel_anzeige.h"
#include "world/liga_ergebnisse.h"
#include "world/weltdaten.h"

// `anzahl` pairings of the clubs 168 + 2p and 169 + 2p (or the given home
// and away club for every pairing), results 0:0 of today.
inline Spielrunde& Test_Spielrunde(uint16_t* worte, int anzahl, uint8_t flags, int heim = -1, int gast = -1)
{
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    r.Art = 1;
    r.Flags = flags;
    r.Anzahl = uint8_t(anzahl);
    for (int p = 0; p < anzahl; p++) {
        r.Paare_Puffer[2 * p] = uint16_t(heim >= 0 ? heim : ERSTER_POKAL_VEREIN + 2 * p);
        r.Paare_Puffer[2 * p + 1] = uint16_t(gast >= 0 ? gast : ERSTER_POKAL_VEREIN + 2 * p + 1);
        worte[p] = Make_Ergebnis_Wort(0, 0, MARKE_NORMAL);
        r.Temperatur[p] = 10;
    }
    r.Paare = r.Paare_Puffer;
    r.Ergebnis = worte;
    Spielrunden_Anzahl = 1;
    Spielrunde_Tagespuffer(&r);
    for (int p = 0; p < anzahl; p++) {
        Calc_Spielstaerke(&r, p, 0, r.Paare[2 * p], r.Paare[2 * p + 1]);
        Calc_Spielstaerke(&r, p, 1, r.Paare[2 * p + 1], r.Paare[2 * p]);
    }
    return r;
}

// Counts the events of a kind (0 goal, 1 shot without goal, ...) of a club.
inline int Zaehle_Ereignisse(const Spielrunde& r, int verein, int art, int minute = -1)
{
    int n = 0;
    for (int i = 0; i + 1 < r.Ereignis_Anzahl; i += 2) {
        const Spiel_Ereignis e = Get_Spiel_Ereignis(r, i);
        if (e.art == art && e.verein == verein && (minute < 0 || e.wert == minute)) n++;
    }
    return n;
}

// The world allocated and every match-day table at its start; cup clubs of
// equal class. A test may set its own display; it is taken down afterwards.
class Spieltag_Welt : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        std::fill(std::begin(Vereins_Klasse), std::end(Vereins_Klasse), uint8_t(0x60));
    }
    void TearDown() override
    {
        Set_Spiel_Anzeige(nullptr);
        Hallen_Spiel = 0;
        Alles_Zuruecksetzen();
    }
};
