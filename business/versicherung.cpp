/*
 * Works out insurance amounts and keeps a place's cover packed in one byte, the level in the top
 * two bits and the months in the low six. The getters decode that byte, the eligibility check
 * reads the months through them, and the setter writes it together with the premium word, which
 * shares its bits with a flag.
 */
#include "business/versicherung.h"

#include <algorithm>

#include "business/tageslauf.h"
#include "world/manager.h"
#include "world/weltdaten.h"

const char* const Versicherer_Namen[VERSICHERUNG_STUFEN] = {"Raff Und Gier KG", "K\x81hne & Hobel", "Unfall GmbH",
                                                             "Deutsche Vers. AG"};

namespace {

constexpr int TEXT_KARRIEREENDE = 808, TEXT_VERHANDELT = 809, TEXT_VERSICHERT = 810, TEXT_VERLETZT = 811;

uint8_t& Versicherung_Byte(Kaderplatz& k) { return k.Versicherung; }
uint8_t Versicherung_Byte(const Kaderplatz& k) { return k.Versicherung; }

}  // namespace

int32_t Calc_Verletzungspauschale(int32_t basis, int stufe, int art)
{
    // Basis 100 at level 1 gives 100 % of 1000 = 1000 here, and 6 x 1000 = 6000 for the other
    // kind.
    if (art == 0) return (50 * stufe + 50) * (10 * basis) / 100;
    return (3 * stufe + 3) * 10 * basis;
}

int32_t Calc_Versicherung_Praemie(int32_t gehalt, int stufe)
{
    return int32_t(int64_t(10 * stufe + 10) * std::max(gehalt, 0) / 100);
}

int Get_Versicherung_Monate(const Kaderplatz& k) { return Versicherung_Byte(k) & 0x3F; }

int Get_Versicherung_Stufe(const Kaderplatz& k) { return Versicherung_Byte(k) >> 6; }

int Check_Versicherung(const Kaderplatz& k, int spieler)
{
    if (k.Flags & KADERPLATZ_KARRIEREENDE) return TEXT_KARRIEREENDE;
    if (k.Flags & KADERPLATZ_VERHANDELT) return TEXT_VERHANDELT;
    if (Get_Versicherung_Monate(k) != 0) return TEXT_VERSICHERT;
    // A player number out of range skips the injury test instead of reading past the table.
    if (spieler >= 0 && spieler < SPIELER_ANZAHL && Get_Feld(Spieler_Wort_A[spieler], A_STATUS) != 0)
        return TEXT_VERLETZT;
    return 0;
}

void Set_Versicherung(Kaderplatz& k, int stufe, int monate)
{
    stufe = std::clamp(stufe, 0, VERSICHERUNG_STUFEN - 1);
    monate = std::clamp(monate, 1, 60);
    // The limit of 60 keeps the months inside six bits: 24 months at level 2 are stored as 24 +
    // 128 = 152.
    Versicherung_Byte(k) = uint8_t(monate + 64 * stufe);
    // premium / 10, kept in 14 bits: a larger one would spill into the flags
    const int64_t zehntel = int64_t(10 * stufe + 10) * std::max(k.Gehalt, 0) / 1000;
    k.Praemie = uint16_t((k.Praemie & PRAEMIE_GESPRAECH_ABGELEHNT) | std::min<int64_t>(zehntel, PRAEMIE_BETRAG));
}
