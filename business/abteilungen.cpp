#include "business/abteilungen.h"

#include "system/bytes.h"
#include "world/manager.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstring>

uint8_t Umfeld_Kandidaten[UMFELD_KANDIDATEN];
uint8_t Umfeld_Eingestellt[UMFELD_KANDIDATEN];

namespace {

// the quality a youth team needs for place 0 in class 0, 1, 2
const int ZIEL_BASIS[3] = {85, 70, 57};
constexpr int STUFEN = 44;
constexpr int JUGEND_PLAETZE = 12;
constexpr int OBERSTE_LIGA = 0;

const int32_t UMFELD_GEHALT[UMFELD_ARTEN][UMFELD_ANGEBOTEN] = {
    {3500, 5000, 10000, 13000, 17000, 20000, 25000, 32000},
    {6000, 9000, 11000, 15000, 18000, 22000, 28000, 38000},
    {4000, 5500, 7000, 12000, 14000, 18000, 23000, 29000},
};
// Per kind and candidate the speciality, an index into the staff page's list
// of names (-1 none). A co-trainer's index + 2 is the training attribute he
// trains: the names run in the order of attributes 2-8, and "Freistoss"
// stands where the attributes have "Kopfball", since a free kick into the box
// is won with the head (the taker's own kick is his shot, the "Schuss"
// coach's field).
const int8_t SPEZIALITAET[UMFELD_ARTEN][UMFELD_ANGEBOTEN] = {
    {0, 2, 6, 3, 1, 3, 4, 5},
    {7, 9, 8, 11, 10, 8, 10, 12},
    {-1, -1, -1, -1, -1, -1, -1, -1},
};
constexpr int32_t UMFELD_GEHALT_GRENZE = 30000;

int Vorzeichen(int x) { return (x > 0) - (x < 0); }

// A history entry inside the department record's own bytes.
uint8_t* Historie(Abteilungen_Satz& a, int d, int i) { return a.Rest + (d * JUGEND_HISTORIE + i) * 4; }

}  // namespace

void Init_Jugend_Historie(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    for (int d = 0; d < JUGENDTEAMS; d++)
        for (int i = 0; i < JUGEND_HISTORIE; i++) Schreibe_U32(Historie(Manager_Abteilungen[m], d, i), 0xFFFFFFFFu);
}

int32_t Get_Jugend_Historie(int m, int d, int i)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || d < 0 || d >= JUGENDTEAMS || i < 0 || i >= JUGEND_HISTORIE) return 0;
    return int32_t(Lese_U32(Historie(Manager_Abteilungen[m], d, i)));
}

void Calc_Abteilungen()
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN) return;
    Abteilungen_Satz& a = Manager_Abteilungen[Manager_Aktuell];
    // early in the season the places move in larger steps
    int stufe[STUFEN];
    stufe[0] = 4;
    for (int i = 1; i < STUFEN; i++) stufe[i] = stufe[i - 1] - (stufe[i - 1] > 0 && Get_Zufall(0, 8) == 0);
    const int runden = std::clamp<int>(Liga_Status.Runden_Gespielt[0], 0, STUFEN - 1);
    for (int d = 0; d < JUGENDTEAMS; d++) {
        const int32_t foerderung = a.Budget[d];
        int q = int8_t(a.Qualitaet[d]);
        int p = std::clamp<int>(int8_t(a.Stufe[d]), 0, JUGEND_PLAETZE - 1);
        const int c = std::clamp<int>(a.Wert[d], 0, 2);
        const int ziel = ZIEL_BASIS[c] - p;
        // 40 without funding, 65 at 10,000 x 2^d DM, 90 at twice that
        int x = int(std::clamp<int64_t>(int64_t(foerderung) * 50 / (10000 << d), -1000000, 1000000)) / 2 + 40;
        x = q != 0 ? x * 100 / q : 100;
        int s = Vorzeichen(x - 100);
        if (Get_Zufall(0, 4) == 0) s = Get_Zufall(0, 2) - 1;
        const int schritt = Get_Zufall(0, 30) < std::abs(x - 100) ? s : 0;
        if (Get_Zufall(0, 2) == 0) q += schritt;
        q = std::clamp(q, 10, 85);
        a.Qualitaet[d] = uint8_t(q);
        const int diff = q - ziel;
        int s2 = Vorzeichen(diff);
        if (Get_Zufall(0, 4) == 0) s2 = Get_Zufall(0, 2) - 1;
        if (Get_Zufall(0, 3) != 0 && Get_Zufall(1, 18) > 2 * std::abs(diff)) s2 = 0;
        p -= s2 * Get_Zufall(1, stufe[runden]);
        p = std::clamp(p, 0, JUGEND_PLAETZE - 1);
        a.Stufe[d] = uint8_t(p);
        std::memmove(Historie(a, d, 0), Historie(a, d, 1), (JUGEND_HISTORIE - 1) * 4);
        Schreibe_U32(Historie(a, d, JUGEND_HISTORIE - 1), uint32_t(c * JUGEND_PLAETZE + p));
    }
}

void Calc_Abteilungen_Saison()
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN) return;
    Abteilungen_Satz& a = Manager_Abteilungen[Manager_Aktuell];
    for (int d = JUGENDTEAMS - 1; d >= 0; d--) {
        const int p = int8_t(a.Stufe[d]);
        int c = a.Wert[d];
        int neu = 5;
        if (p < 2 && c > OBERSTE_LIGA) {
            c--;
            neu = p + 10;
        } else if (p > 10 && c < 2) {
            c++;
            neu = p - 10;
        }
        // an older team takes on some of the quality of the one below it
        if (d > 0) a.Qualitaet[d] = uint8_t((2 * int8_t(a.Qualitaet[d]) + int8_t(a.Qualitaet[d - 1])) / 3);
        a.Stufe[d] = uint8_t(neu);
        a.Wert[d] = uint8_t(c);
    }
}

void Book_Umfeld_Kosten(int art, int kandidat, int add)
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN || art < 0 || art >= UMFELD_ARTEN || kandidat < 1 ||
        kandidat > UMFELD_ANGEBOTEN)
        return;
    int32_t& budget = Manager_Abteilungen[Manager_Aktuell].Budget[3 + art];
    const int32_t gehalt = UMFELD_GEHALT[art][kandidat - 1];
    budget = int32_t(std::clamp<int64_t>(int64_t(budget) + (add ? gehalt : -gehalt), INT32_MIN, INT32_MAX));
}

int32_t Get_Umfeld_Kandidat_Gehalt(int art, int kandidat)
{
    if (art < 0 || art >= UMFELD_ARTEN || kandidat < 0 || kandidat >= UMFELD_ANGEBOTEN) return 0;
    return UMFELD_GEHALT[art][kandidat];
}

int Get_Umfeld_Spezialitaet(int art, int kandidat)
{
    if (art < 0 || art >= UMFELD_ARTEN || kandidat < 0 || kandidat >= UMFELD_ANGEBOTEN) return -1;
    return SPEZIALITAET[art][kandidat];
}

int32_t Get_Umfeld_Gehalt(int art)
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN || art < 0 || art >= UMFELD_ARTEN) return 0;
    for (int k = UMFELD_ANGEBOTEN - 1; k >= 0; k--)
        if (Umfeld_Kandidaten[art * UMFELD_JE_ART + k] == Manager_Aktuell + 1)
            return std::min(UMFELD_GEHALT[art][k], UMFELD_GEHALT_GRENZE);
    return 0;
}

int Check_Spezialtrainer(int m, int attribut)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || attribut < 2) return 0;
    for (int k = 0; k < UMFELD_ANGEBOTEN; k++)
        if (Umfeld_Kandidaten[k] == m + 1 && SPEZIALITAET[0][k] == attribut - 2) return 1;
    return 0;
}

int Check_Umfeld_Behandlung(int, uint32_t) { return 0; }

void Free_Umfeld_Kandidaten(int m)
{
    for (int i = 0; i < UMFELD_KANDIDATEN; i++)
        if (Umfeld_Kandidaten[i] == m + 1) Umfeld_Kandidaten[i] = 0, Umfeld_Eingestellt[i] = 0;
}

void Umfeld_Kandidaten_Reset()
{
    std::memset(Umfeld_Kandidaten, 0, sizeof Umfeld_Kandidaten);
    std::memset(Umfeld_Eingestellt, 0, sizeof Umfeld_Eingestellt);
}
