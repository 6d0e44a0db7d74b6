/*
 * Keeps the property market in five parallel tables that share the index [category][property], so
 * one index pair describes one property throughout. The monthly step credits each human owner with
 * rent and then lets the value grow, and since rent is worked out from the value, this month's
 * growth first shows in next month's rent. The land-register countdown is a separate monthly call.
 * Writing and reading go through the tables in one fixed order, which both sides must keep in
 * step.
 */
#include "business/immobilien.h"

#include "world/geld.h"
#include "world/manager.h"
#include "world/zufall.h"

#include <cstring>

uint8_t Immobilien_Tabelle[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];
int32_t Immobilien_Grundbuch[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];
int32_t Immobilien_Kaufpreis[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];
int32_t Immobilien_Preis[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];
int32_t Immobilien_Wert[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];

namespace {

// Monthly rent per 10,000 of the value: the dearer the category, the better it pays.
constexpr int MIETSATZ[IMMOBILIEN_KATEGORIEN] = {15, 18, 21, 24, 27, 30};

bool Immobilie_Gueltig(int c, int p) { return c >= 0 && c < IMMOBILIEN_KATEGORIEN && p >= 0 && p < IMMOBILIEN_JE_KATEGORIE; }

}  // namespace

int32_t Calc_Immobilien_Miete(int kategorie, int index)
{
    if (!Immobilie_Gueltig(kategorie, index)) return 0;
    // The product is formed in 64 bits because a large value times the rate can pass 2^31. The
    // division drops the remainder: a value of 1,000,000 in category 0 gives 1,000,000 * 15 /
    // 10000 = 1,500.
    return int32_t(int64_t(Immobilien_Wert[kategorie][index]) * MIETSATZ[kategorie] / 10000);
}

int32_t Calc_Immobilien_Wert(int m)
{
    // Summed unsigned, because signed overflow would be undefined while this simply wraps.
    uint32_t summe = 0;
    for (int c = 0; c < IMMOBILIEN_KATEGORIEN; c++)
        for (int p = 0; p < IMMOBILIEN_JE_KATEGORIE; p++)
            if (Immobilien_Tabelle[c][p] == m + 1) summe += uint32_t(Immobilien_Wert[c][p]);
    return int32_t(summe);
}

void Calc_Grundbuch_Monat()
{
    for (auto& reihe : Immobilien_Grundbuch)
        for (int32_t& monate : reihe)
            if (monate > 0) monate--;
}

void Calc_Immobilien_Monat()
{
    for (int c = 0; c < IMMOBILIEN_KATEGORIEN; c++)
        for (int p = 0; p < IMMOBILIEN_JE_KATEGORIE; p++) {
            for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
                if (Immobilien_Tabelle[c][p] != m + 1) continue;
                // Taken before the value grows further down, so the owner is paid on the old
                // value.
                const int32_t miete = Calc_Immobilien_Miete(c, p);
                // Book_Geld counts costs as positive, so income goes in with a minus sign, while
                // the finance line takes the plain amount.
                Book_Geld(m, -miete, 1);
                int32_t& zeile = Manager[m].Finanzzeilen[FINANZZEILE_ZINSEN_MIETEN];
                zeile = int32_t(uint32_t(zeile) + uint32_t(miete));
            }
            // the growth draws for every property, owned or not
            int32_t& wert = Immobilien_Wert[c][p];
            // Integer steps make the growth a multiple of 10: a value of 1,030,000 with a draw of
            // 10,000 gives 103, then 2575, 257 and finally 2,570. A value below the draw gives 0
            // and does not grow at all.
            const int64_t zuwachs = int64_t(wert / Get_Zufall(9000, 11000)) * 25 / 10 * 10;
            wert = int32_t(uint32_t(wert) + uint32_t(zuwachs));
        }
}

void Immobilien_Schreiben(Byte_Schreiber& w)
{
    for (auto* t : {&Immobilien_Kaufpreis, &Immobilien_Wert, &Immobilien_Preis})
        for (const auto& reihe : *t)
            for (int32_t v : reihe) w.i32(v);
    w.bytes(Immobilien_Tabelle, sizeof Immobilien_Tabelle);
    for (const auto& reihe : Immobilien_Grundbuch)
        for (int32_t v : reihe) w.i32(v);
}

bool Immobilien_Lesen(Byte_Leser& r)
{
    // Everything is read into local copies first; the live tables are touched only once the whole
    // block has arrived.
    int32_t kauf[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE], wert[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE],
        preis[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE], grund[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];
    uint8_t besitzer[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];
    // Same order as in Immobilien_Schreiben: purchase price, value, asking price, then owners as
    // single bytes, then the land register.
    for (auto* t : {&kauf, &wert, &preis})
        for (auto& reihe : *t)
            for (int32_t& v : reihe) v = r.i32();
    r.bytes(besitzer, sizeof besitzer);
    for (auto& reihe : grund)
        for (int32_t& v : reihe) v = r.i32();
    if (!r.ok()) return false;
    std::memcpy(Immobilien_Kaufpreis, kauf, sizeof kauf);
    std::memcpy(Immobilien_Wert, wert, sizeof wert);
    std::memcpy(Immobilien_Preis, preis, sizeof preis);
    std::memcpy(Immobilien_Tabelle, besitzer, sizeof besitzer);
    std::memcpy(Immobilien_Grundbuch, grund, sizeof grund);
    return true;
}

void Immobilien_Reset()
{
    std::memset(Immobilien_Tabelle, 0, sizeof Immobilien_Tabelle);
    std::memset(Immobilien_Grundbuch, 0, sizeof Immobilien_Grundbuch);
    std::memset(Immobilien_Kaufpreis, 0, sizeof Immobilien_Kaufpreis);
    std::memset(Immobilien_Preis, 0, sizeof Immobilien_Preis);
    std::memset(Immobilien_Wert, 0, sizeof Immobilien_Wert);
}
