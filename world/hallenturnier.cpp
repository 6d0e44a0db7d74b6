#include "world/hallenturnier.h"

#include "world/geld.h"
#include "world/lookup.h"
#include "world/news.h"
#include "world/spieltag.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>

uint16_t Hallen_Punkte[HALLEN_VEREINE];
uint8_t Hallen_Teilnahmen[HALLEN_VEREINE];
uint8_t Hallen_Faktor = 1;
uint8_t Hallenturnier_Nr;
uint16_t Masters_Liste[MASTERS_PLAETZE];
uint8_t Masters_Anzahl;

void Hallenturnier_Reset()
{
    std::fill(std::begin(Hallen_Punkte), std::end(Hallen_Punkte), 0);
    std::fill(std::begin(Hallen_Teilnahmen), std::end(Hallen_Teilnahmen), 0);
    Hallen_Faktor = 1;
    Hallenturnier_Nr = 0;
    Masters_Anzahl = 0;
    std::fill(std::begin(Masters_Liste), std::end(Masters_Liste), PLATZ_LEER);
}

void Reset_Hallen_Turnier()
{
    for (Wettbewerb_Runde& r : Wettbewerb_Runden)
        if (r.Wettbewerb == WB_HALLE) Reset_Runden_Ergebnisse(&r);
}

namespace {

bool Im_Feld(const uint16_t* feld, int n, int verein)
{
    return std::find(feld, feld + n, uint16_t(verein)) != feld + n;
}

// Adds clubs of the league drawn at random until the field holds `bis`.
void Ziehe_Aus_Liga(uint16_t* feld, int* n, int bis, int erster)
{
    int fehlversuche = 0;
    while (*n < bis) {
        const int verein = erster + Get_Zufall(0, 17);
        const bool oft = Hallen_Teilnahmen[verein] >= 2 && fehlversuche <= 21;
        if (oft || Im_Feld(feld, *n, verein)) {
            fehlversuche++;
            continue;
        }
        feld[(*n)++] = uint16_t(verein);
    }
}

}  // namespace

void Make_Hallen_Auslosung()
{
    if (Hallenturnier_Nr == 0) {
        std::fill(std::begin(Hallen_Punkte), std::end(Hallen_Punkte), 0);
        std::fill(std::begin(Hallen_Teilnahmen), std::end(Hallen_Teilnahmen), 0);
    }
    Wettbewerb_Name_Text[WB_HALLE] = 1042;
    Reset_Hallen_Turnier();
    uint16_t feld[MASTERS_PLAETZE];
    int n = 0;
    if (Masters_Anzahl > 0) {
        for (; n < Masters_Anzahl && n < MASTERS_PLAETZE; n++) feld[n] = Masters_Liste[n];
    } else {
        if (Get_Zufall(0, 1)) feld[n++] = uint16_t(Get_Zufall(LIGA_VEREINE_DEUTSCH, LIGA_VEREINE - 1));
        Ziehe_Aus_Liga(feld, &n, n + Get_Zufall(5, 7), 0);
        Ziehe_Aus_Liga(feld, &n, MASTERS_PLAETZE, 18);
    }
    for (int i = 0; i < n; i++) {
        int m;
        if (Get_Manager_Von_Verein(feld[i], &m)) {
            char text[NEWS_PUFFER];
            std::snprintf(text, sizeof text, "%s",
                          "Sie erhalten 100.000 DM Startpr\x84mie f\x81r Ihre Teilnahme am Hallenturnier");
            Send_News(m, Add_News_Titel(text, "Geldsegen!"));
            Book_Geld(m, -100000, 1);
        }
        if (feld[i] < HALLEN_VEREINE) Hallen_Teilnahmen[feld[i]]++;
    }
    Shuffle_Liste(n, feld);
    // the two groups' lists stand one after the other
    Wettbewerb_Runde* a = Find_Runde(WB_HALLE, 0);
    if (!a || !a->Naechste_Gruppe) return;
    Wettbewerb_Runde* b = &Wettbewerb_Runden[a->Naechste_Gruppe];
    for (int i = 0; i < n; i++) (i < 4 ? a : b)->Vereine[i % 4] = feld[i];
}

void Add_Hallen_Punkte(int verein, int platz)
{
    static const uint8_t punkte[4] = {6, 4, 2, 1};
    if (verein < 0 || verein >= 36 || platz < 1 || platz > 4) return;
    Hallen_Punkte[verein] = uint16_t(Hallen_Punkte[verein] + punkte[platz - 1] * Hallen_Faktor);
}

int Is_Masters_Teilnehmer(int verein)
{
    return Im_Feld(Masters_Liste, std::min<int>(Masters_Anzahl, MASTERS_PLAETZE), verein) ? 1 : 0;
}

void Make_Masters_Liste()
{
    Masters_Anzahl = 0;
    auto add = [](int verein) {
        if (verein < VEREINE_ANZAHL && Masters_Anzahl < MASTERS_PLAETZE && !Is_Masters_Teilnehmer(verein))
            Masters_Liste[Masters_Anzahl++] = uint16_t(verein);
    };
    for (uint16_t fest : Masters_Fest) add(fest);
    uint16_t vereine[HALLEN_VEREINE];
    for (int i = 0; i < HALLEN_VEREINE; i++) vereine[i] = uint16_t(i);
    std::stable_sort(vereine, vereine + HALLEN_VEREINE,
                     [](uint16_t a, uint16_t b) { return Hallen_Punkte[a] > Hallen_Punkte[b]; });
    for (uint16_t v : vereine) add(v);
}

void Show_Hallen_Tabelle(int) {}
