#include "business/spielerpflege.h"

#include "match/ergebnis.h"
#include "match/spielrunde.h"
#include "world/lookup.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdint>

int32_t Welt_Staerke_Bilanz;
uint8_t Trend_Zyklus;

namespace {

// How far the world balance may drift before the switches go against it.
constexpr int32_t BILANZ_GRENZE = 50;
constexpr int FORM_MIN = 35, FORM_MAX = 65;
constexpr int FAEHIGKEIT_MAX = 99;
constexpr int EIGENSCHAFTEN = 7;

// Word B: the competition cards and the saved league suspension.
constexpr Bitfeld B_KARTEN_POKAL{8, 3};
constexpr Bitfeld B_KARTEN_EUROPA{10, 3};
constexpr Bitfeld B_SPERRE_LIGA{13, 7};
constexpr Bitfeld B_SPERRE{16, 0xF};
constexpr uint32_t B_SPERRE_HALTEN = 1u << 20;
// Shirt word: the league cards saved before a match of another competition,
// and the two-bit counters of the national-team matches and of class 4.
constexpr Bitfeld T_GELB_LIGA{5, 0xF};
constexpr Bitfeld T_ROT_LIGA{9, 7};
constexpr Bitfeld T_KARTEN_KLASSE_4{12, 3};
constexpr Bitfeld T_KARTEN_NATIONAL{14, 3};
// The low two bits of the yellow count: a competition's own counter.
constexpr Bitfeld C_GELB_KLASSE{14, 3};
// Squad entry: the player was booked today (the first of the match's two
// marks in KADER_FLAGS_AUFSTELLUNG).
constexpr uint16_t KADER_GEBUCHT = 0x1000;

constexpr int KEINE_KLASSE = -1;

void Trend_Wechsel(int verein)
{
    if (Get_Zufall_Spiel(0, 10) != 0) return;
    if (Welt_Staerke_Bilanz < -BILANZ_GRENZE) Trend_Zyklus = 2;
    if (Welt_Staerke_Bilanz > BILANZ_GRENZE) Trend_Zyklus = 0;
    Vereins_Zustand[verein] =
        uint16_t((Vereins_Zustand[verein] & ~ZUSTAND_TREND_MASKE) | (Trend_Zyklus % 3) << ZUSTAND_TREND_SHIFT);
    Trend_Zyklus = uint8_t((Trend_Zyklus + 1) % 3);
}

// Form and both skills move by the step, once or twice; a run of skills at
// the top makes the next ones move for sure.
void Faehigkeiten_Drift(uint32_t& a, int schritt, int seltenheit, int& ueberlauf)
{
    static const Bitfeld felder[3] = {A_FORM, A_FAEHIGKEIT_2, A_FAEHIGKEIT_1};
    for (int f = 0; f < 3; f++) {
        if (ueberlauf == 0 && Get_Zufall_Spiel(0, seltenheit) != 0) continue;
        const int alt = int(Get_Feld(a, felder[f]));
        int neu = alt + schritt;
        if (ueberlauf != 0 || Get_Zufall_Spiel(0, 1) == 1) neu += schritt;
        if (f == 0) {
            neu = std::clamp(neu, FORM_MIN, FORM_MAX);
        } else if (neu < 0) {
            neu = 0;
        } else if (neu > FAEHIGKEIT_MAX) {
            neu = FAEHIGKEIT_MAX;
            ueberlauf++;
        } else if (ueberlauf > 0) {
            ueberlauf--;
        }
        // a damaged save may bring any balance: it saturates instead of wrapping
        Welt_Staerke_Bilanz = int32_t(std::clamp<int64_t>(int64_t(Welt_Staerke_Bilanz) + (neu - alt), INT32_MIN, INT32_MAX));
        a = Put_Feld(a, felder[f], uint32_t(neu));
    }
}

void Eigenschaften_Drift(uint32_t& c, int d)
{
    for (int i = 0; i < EIGENSCHAFTEN; i++) {
        if (Get_Zufall_Spiel(0, 8) != 0) continue;
        const Bitfeld f{2 * i, 3};
        c = Put_Feld(c, f, uint32_t(std::clamp(int(Get_Feld(c, f)) + d, 0, 3)));
    }
}

void Sperren(int spieler, uint16_t eintrag, int klasse)
{
    uint32_t& b = Spieler_Wort_B[spieler];
    uint32_t& c = Spieler_Wort_C[spieler];
    const uint32_t sperre = Get_Feld(b, B_SPERRE);
    if (sperre != 0 && !(b & B_SPERRE_HALTEN)) {
        b = Put_Feld(b, B_SPERRE, sperre - 1);
        // a ban served in a competition wipes its cards: a red card alone,
        // else the yellows down to one
        if (klasse != 0) {
            if (Get_Feld(c, C_ROT) == 0) c = Put_Feld(c, C_GELB, 1);
            c = Put_Feld(c, C_ROT, 0);
        }
    } else if (klasse == 0 && (eintrag & KADER_GEBUCHT)) {
        const uint32_t gelb = Get_Feld(c, C_GELB);
        if (gelb > 4 && gelb % 5 == 0) Put_Sperre(spieler, 1, b & B_SPERRE_HALTEN);
    }
}

// After a match of another competition: its counter goes back to its store
// and the league's cards and suspension come back.
void Liga_Karten_Zurueck(int spieler, int klasse, bool fit)
{
    uint32_t& b = Spieler_Wort_B[spieler];
    uint32_t& c = Spieler_Wort_C[spieler];
    uint16_t& t = Spieler_Trikot[spieler];
    if (Get_Feld(c, C_ROT) != 0) c = Put_Feld(c, C_GELB_KLASSE, 3);
    const uint32_t zaehler = Get_Feld(c, C_GELB_KLASSE);
    switch (klasse) {
    case 1: b = Put_Feld(b, B_KARTEN_POKAL, zaehler); break;
    case 2: b = Put_Feld(b, B_KARTEN_EUROPA, zaehler); break;
    case 3: t = uint16_t(Put_Feld(t, T_KARTEN_NATIONAL, zaehler)); break;
    case 4: t = uint16_t(Put_Feld(t, T_KARTEN_KLASSE_4, zaehler)); break;
    default: break;
    }
    c = Put_Feld(c, C_GELB, Get_Feld(t, T_GELB_LIGA));
    c = Put_Feld(c, C_ROT, Get_Feld(t, T_ROT_LIGA));
    if (fit) Put_Sperre(spieler, Get_Feld(b, B_SPERRE_LIGA), b & B_SPERRE_HALTEN);
}

void Verein_Pflege(const Spielrunde* r, int verein)
{
    int klasse = Get_Karten_Klasse(r->Art);
    // a friendly of the national team counts among its matches
    if (r->Art == WB_FREUNDSCHAFT + 1 && verein == NATIONALTEAM_HEIM) klasse = 3;
    int m = 255;
    const bool mensch = Get_Manager_Von_Verein(verein, &m) != 0;
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);

    Trend_Wechsel(verein);
    const int d = std::min<int>((Vereins_Zustand[verein] & ZUSTAND_TREND_MASKE) >> ZUSTAND_TREND_SHIFT, 2) - 1;
    int ueberlauf = 0;
    for (int i = erster; i < erster + anzahl; i++) {
        uint16_t& eintrag = Kader_Tabelle[i];
        const int spieler = eintrag & KADER_SPIELER_MASKE;
        if (spieler >= SPIELER_ANZAHL) break;
        if (d != 0 && Get_Zufall_Spiel(0, 3) == 0) {
            const int schritt = Get_Zufall(0, 4) == 0 ? -d : d;
            Faehigkeiten_Drift(Spieler_Wort_A[spieler], schritt, mensch ? 6 : 3, ueberlauf);
            Eigenschaften_Drift(Spieler_Wort_C[spieler], d);
        }
        if (Spieler_Wort_B[spieler] & B_SPIELTAG_FLAG)
            Add_Spieler_Statistik(r->Art, i, STATISTIK_VEREIN, verein, STATISTIK_EINSATZ, 90);
        // a player with a knock played like a fit one and keeps his books
        const bool fit = Is_Karten_Fit(spieler);
        if (fit && klasse != KEINE_KLASSE) Sperren(spieler, eintrag, klasse);
        if (fit) eintrag &= uint16_t(~KADER_FLAGS_AUFSTELLUNG);
        if (klasse != 0) Liga_Karten_Zurueck(spieler, klasse, fit);
    }
}

}  // namespace

void Spieltag_Spielerpflege(Spielrunde* r, int p)
{
    if (!r || p < 0 || p >= r->Anzahl || !r->Paare || !Kader_Tabelle || !Spieler_Wort_A || !Vereins_Zustand) return;
    for (int seite = 0; seite < 2; seite++) {
        const int verein = r->Paare[2 * p + seite];
        if (verein < LIGA_VEREINE || verein == NATIONALTEAM_HEIM) Verein_Pflege(r, verein);
    }
}

void Spielerpflege_Reset()
{
    Welt_Staerke_Bilanz = 0;
    Trend_Zyklus = 0;
}
