/*
 * Prices a stand block, takes the money for a building and settles season tickets that no longer
 * fit the stadium. Calc_Tribuene_Kosten only returns a sum, while Pay_Bau and
 * Pay_Dauerkarten_Entschaedigung tell the manager in a message and book through Book_Geld. The
 * stadium bytes hold capacities in thousands of places, hence the factor 1000 wherever they meet
 * real place counts.
 */
#include "screens/club/stadionbau.h"

#include "business/stadion.h"
#include "system/zahlen.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/zufall.h"

#include <string>

bool Pay_Bau(int32_t kosten, int sponsor)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return false;
    Manager_Satz& mg = Manager[m];
    const uint8_t v = mg.Ereignis[1];
    // The full price must be covered by the account before the sponsor's share is taken off;
    // otherwise he is not asked and his byte stays set.
    if (sponsor && v != 0 && kosten <= mg.Kontostand) {
        // The sponsor's byte packs two steps of 0 to 7: bits 2-4 set the limit, bits 5-7 the
        // share. With 0x48 both are 2, so the limit is 676000 and the share 50 percent: a building
        // for 400000 brings 200000. From the limit upwards he pays only a random 10 to 20 percent.
        const int32_t grenze = 325000 * ((v >> 2) & 7) + 26000;
        int32_t anteil;
        std::string text;
        if (kosten < grenze) {
            anteil = static_cast<int32_t>(int64_t(kosten) * (((v >> 5) & 7) + 3) * 10 / 100);
            text = std::string(Get_Text(875)) + Get_Betrag_DM(anteil) + Get_Text(965) + Get_Betrag_DM(kosten) + ".";
        } else {
            const int prozent = 5 * Get_Zufall(2, 4);
            anteil = static_cast<int32_t>(int64_t(kosten) * prozent / 100);
            text = "Der Sponsor f\x81hlt sich ausgenutzt. Er zahlt nur " + std::to_string(prozent) +
                   " Prozent der Kaufsumme...";
        }
        Show_Meldung(m, text.c_str());
        mg.Ereignis[1] = 0;
        kosten -= anteil;
    }
    return Book_Geld(m, kosten, 0) != 0;
}

int32_t Calc_Tribuene_Kosten(const uint8_t* stadion, int block, int32_t neue, int sitze, int dach)
{
    if (block < 0 || block >= STADION_BLOECKE) return 0;
    const int32_t alt = stadion[ST_KAPAZITAET + block] * 1000;
    if (neue < alt) neue = alt;
    const int32_t preis = (block == 1 || block == 5) ? 350000 : 300000;
    const uint8_t flags = stadion[ST_BLOCK_FLAGS + block] & 0x07;
    // Block 1 from 4000 to 10000 places costs 6 x 350000 = 2100000.
    int32_t kosten = (neue - alt) / 1000 * preis;
    auto zuschlag = [&](uint8_t flag, int prozent) {
        // A block that already has the roof or seats pays the surcharge for the added places only,
        // any other for its whole new size.
        const int32_t n = (flags & flag) ? neue - alt : neue;
        kosten += n / 1000 * preis * prozent / 100;
    };
    if (dach) zuschlag(BLOCK_DACH, 45);
    if (sitze) zuschlag(BLOCK_SITZE, 30);
    return kosten;
}

void Pay_Dauerkarten_Entschaedigung(int verein, uint8_t* stadion)
{
    int gesamt = 0;
    // Blocks still under construction do not count; the sum is held at 255 because it is stored in
    // one byte.
    for (int b = 0; b < STADION_BLOECKE; b++)
        if (stadion[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] == 0) gesamt += stadion[ST_KAPAZITAET + b];
    stadion[ST_GESAMT] = static_cast<uint8_t>(gesamt > 255 ? 255 : gesamt);
    int m;
    if (verein < 0 || verein >= STADION_ANZAHL || !Get_Manager_Von_Verein(verein, &m)) return;
    const int32_t plaetze = stadion[ST_GESAMT] * 1000;
    if (Dauerkarten[verein] <= plaetze) return;
    const int32_t betrag = (Dauerkarten[verein] - plaetze) * int32_t(Dauerkarten_Preis[verein]);
    // The sold tickets are cut to the places, so a second call finds no surplus and pays nothing.
    Dauerkarten[verein] = static_cast<uint16_t>(plaetze);
    if (betrag <= 0) return;
    const std::string text = "Da nicht mehr alle Dauerkartenbesitzer Platz im Stadion haben, Zahlen Sie " +
                             Get_Betrag_DM(betrag) + " Entsch\x84" "digung.";
    Show_Meldung(m, text.c_str());
    Book_Geld(m, betrag, 1);
}
