/*
 * Handles fixed-term deposits from the bank's offers to the payout. A random walk moves the market
 * rate, the offers are built from it, and a daily check pays matured deposits with compound
 * interest. Records stay in their 12-byte form and pass through Get_Festgeld and Set_Festgeld; an
 * amount of 0 marks a slot as free.
 */
#include "business/festgeld.h"

#include "world/geld.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/zufall.h"

#include <cstdio>
#include <cstring>
#include <limits>

uint8_t Festgeld_Angebote[FESTGELD_SLOTS][FESTGELD_GROESSE];
int32_t Marktzins = MARKTZINS_START;

Festgeld Get_Festgeld(const uint8_t* s)
{
    // Assembles the number byte by byte, lowest first, to match Set_Festgeld whatever the
    // machine's byte order.
    auto lies = [&](int o) { return int32_t(uint32_t(s[o]) | uint32_t(s[o + 1]) << 8 | uint32_t(s[o + 2]) << 16 | uint32_t(s[o + 3]) << 24); };
    return {lies(0), lies(4), s[8], s[9], s[10]};
}

void Set_Festgeld(uint8_t* s, const Festgeld& f)
{
    for (int i = 0; i < 4; i++) {
        s[i] = uint8_t(uint32_t(f.Betrag) >> (8 * i));
        s[4 + i] = uint8_t(uint32_t(f.Faellig) >> (8 * i));
    }
    s[8] = f.Zinssatz;
    s[9] = f.Laufzeit;
    s[10] = f.Ausgeber;
    s[11] = 0;
}

int Find_Festgeld_Platz(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return 255;
    for (int i = 0; i < FESTGELD_SLOTS; i++)
        if (Get_Festgeld(Manager[m].Festgeld[i]).Betrag == 0) return i;
    return 255;
}

int32_t Calc_Festgeld_Summe(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return 0;
    // Summed unsigned because signed overflow would be undefined.
    uint32_t summe = 0;
    for (int i = 0; i < FESTGELD_SLOTS; i++) summe += uint32_t(Get_Festgeld(Manager[m].Festgeld[i]).Betrag);
    return int32_t(summe);
}

void Calc_Marktzins()
{
    // The rate moves by -5 to 5 on about half the calls; the loops then draw until it is back
    // within 40 to 90.
    if (Get_Zufall(0, 1) == 0) Marktzins += Get_Zufall_Spiel(0, 10) - 5;
    while (Marktzins > 90) Marktzins -= Get_Zufall_Spiel(0, 5);
    while (Marktzins < 40) Marktzins += Get_Zufall_Spiel(0, 5);
}

void Init_Festgeld_Angebote()
{
    for (int i = 0; i < FESTGELD_SLOTS; i++) {
        // At a market rate of 70 the first and last offers both pay 71 or 72. At 40 they pay 41 or
        // 42 against 68 or 69, and at 90 they pay 91 or 92 against 73 or 74.
        Festgeld f{};
        f.Betrag = Get_Zufall_Spiel(1, 10) * 100000;
        // a low market rate makes the long terms the better buy, a high one the short
        f.Zinssatz = uint8_t((10 - i) * Marktzins / 10 + 7 * i + 2 - Get_Zufall_Spiel(0, 1));
        f.Laufzeit = uint8_t(i + 1);
        f.Ausgeber = uint8_t(Get_Zufall(0, 9));
        Set_Festgeld(Festgeld_Angebote[i], f);
    }
}

int32_t Calc_Zinseszins(int32_t betrag, int jahre, int zinssatz)
{
    double wert = betrag;
    for (int j = 0; j < jahre; j++) {
        // Cutting to whole DM each year compounds: 1,000 at 70 per mille becomes 1,070, then
        // 1,144.
        wert = double(int64_t(wert * (zinssatz + 1000) / 1000.0));
        // a damaged deposit must not run past what a balance can hold
        if (wert > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (wert < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    }
    return int32_t(wert);
}

void Pay_Festgeld_Faellig()
{
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        for (int i = 0; i < FESTGELD_SLOTS; i++) {
            const Festgeld f = Get_Festgeld(Manager[m].Festgeld[i]);
            // The day must match exactly, so this has to run every day; a skipped maturity day
            // would leave the deposit unpaid.
            if (f.Betrag == 0 || uint32_t(f.Faellig) != Tag_Absolut) continue;
            const int32_t auszahlung = Calc_Zinseszins(f.Betrag, f.Laufzeit, f.Zinssatz);
            // the purchase counted as an expense; the payout counts in no line
            Book_Geld(m, -auszahlung, 1);
            char text[NEWS_PUFFER];
            std::snprintf(text, sizeof text - 24, "Ein Wertpapier kam zur Auszahlung. Ihnen werden %s gutgeschrieben.",
                          Get_Betrag_DM(auszahlung).c_str());
            Send_News(m, Add_News_Titel(text, "Wertpapier f\x84llig!"));
            // Clearing the record frees the slot and prevents a second payout on the same day.
            std::memset(Manager[m].Festgeld[i], 0, FESTGELD_GROESSE);
        }
}

void Festgeld_Reset()
{
    std::memset(Festgeld_Angebote, 0, sizeof Festgeld_Angebote);
    Marktzins = MARKTZINS_START;
}
