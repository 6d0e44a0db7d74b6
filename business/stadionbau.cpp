/*
 * Prices building work, takes the money for it and settles what a smaller stadium does to season
 * tickets. The discount, the stand cost and the offer to build faster work out an amount and a
 * time without booking anything; Pay_Bau then charges the current manager, after a waiting sponsor
 * has paid his part. Pay_Dauerkarten_Entschaedigung needs the building weeks already entered in
 * the record, because it leaves out blocks still being built when it recounts the capacity.
 */
#include "business/stadionbau.h"

#include "system/zahlen.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <cstdio>
#include <cstring>
#include <string>

const int32_t Tribuenen_Preise[8] = {300000, 350000, 300000, 300000, 300000, 350000, 300000, 300000};
const uint8_t Peripherie_Max[12] = {3, 1, 1, 1, 4, 1, 4, 4, 4, 4, 4, 255};
const uint8_t Peripherie_Reihenfolge[PERIPHERIE_GEZEIGT] = {4, 0, 6, 10, 2, 3, 1, 5};
const int32_t Dauerkarten_Entschaedigung[5] = {20, 18, 16, 16, 15};

// One shared array, not one per club: it describes the club last given to Set_Sperr_Modi, and a
// club number out of range leaves the earlier answer standing.
uint8_t Innenanlage_Ausbaubar[INNENANLAGEN];

namespace {

constexpr int NATIONALELF = 357;

}  // namespace

void Set_Sperr_Modi(int verein)
{
    if (verein < 0 || verein >= STADION_ANZAHL) return;
    const uint8_t* s = Vereinsstadion[verein];
    for (int k = 0; k < INNENANLAGEN; k++)
        Innenanlage_Ausbaubar[k] = uint8_t(s[ST_HALLEN_STUFE + k] != Innenanlagen_Max[k]);
}

int Get_Bau_Rabatt(int m, int position)
{
    // The state is saved here and must be restored before the return, or asking for a discount
    // would shift the game's later draws.
    const int32_t alt = Zufall_Spiel_Zustand;
    Zufall_Spiel_Zustand = Angebots_Startwert;
    // Skipping one draw per position gives each shown item its own place in the sequence, and the
    // same discount whenever it is asked for again.
    for (int i = 0; i < position; i++) Get_Zufall_Spiel(0, 100);
    // the weighted rating (0-1,100, 550 neutral) on the scale 0-2
    int r = 0;
    if (m >= 0 && m < MANAGER_MENSCHEN) r = Manager[m].Bewertung[5] / 550;
    if (r > 2) r = 2;
    // A neutral rating of 550 gives r = 1 and a draw from 1 to 6; a rating of 1,100 gives 2 to 7.
    const int d = Get_Zufall_Spiel(r, r + 5);
    Zufall_Spiel_Zustand = alt;
    return d;
}

int32_t Calc_Tribuene_Kosten(const uint8_t* stadion, int block, int32_t ziel, int dach, int sitze)
{
    if (!stadion || block < 0 || block >= STADION_BLOECKE) return 0;
    const int32_t alt = stadion[ST_KAPAZITAET + block] * 1000;
    // A stand is not made smaller here, so a lower target costs nothing for places, though newly
    // wanted seats or a roof are still charged.
    if (ziel < alt) ziel = alt;
    const int64_t preis = Tribuenen_Preise[block];
    const uint8_t flags = stadion[ST_BLOCK_FLAGS + block];
    int64_t kosten = ziel > alt ? (ziel - alt) / 1000 * preis : 0;
    if (sitze) kosten += ((flags & BLOCK_SITZE) ? ziel - alt : ziel) / 1000 * preis * 45 / 100;
    // Block 1 raised from 10,000 to 15,000 places, seats present and roof new: 1,750,000 for the
    // places, 787,500 for seats on the added 5,000 and 1,575,000 for a roof over all 15,000,
    // together 4,112,500.
    if (dach) kosten += ((flags & BLOCK_DACH) ? (ziel - alt) / 1000 : ziel / 1000) * preis * 30 / 100;
    return Begrenzt_32(kosten);
}

char* Format_Tribuene_Kosten(char* puffer, const uint8_t* stadion, int block, int32_t ziel, int dach, int sitze)
{
    puffer[0] = 0;
    return Betrag_Text(puffer, Calc_Tribuene_Kosten(stadion, block, ziel, dach, sitze), BETRAG_DM, "");
}

void Ask_Bau_Beschleunigung(int* wochen, int32_t* kosten)
{
    // Drawn before the question so that the percentage named is the one charged; a refusal leaves
    // both values untouched.
    const int p = Get_Zufall(6, 14);
    const std::string frage = std::string(Get_Text(963)) + std::to_string(p) + Get_Text(964);
    if (Show_Anfrage(Manager_Aktuell, frage.c_str(), ANFRAGE_JA_NEIN) != 1) return;
    *kosten = Begrenzt_32(int64_t(100 + p) * *kosten / 100);
    *wochen -= Get_Zufall(*wochen / 8, *wochen / 2);
}

int Pay_Bau(int32_t kosten, int sponsor)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return 0;
    Manager_Satz& mg = Manager[m];
    const uint8_t v = mg.Ereignis[1];
    // The balance must cover the full cost before the sponsor steps in; otherwise he is kept for a
    // later building.
    if (sponsor && v != 0 && kosten <= mg.Kontostand) {
        // Bits 2-4 of the byte set the limit and bits 5-7 the share. With 4 and 2 in them, costs
        // below 1,326,000 DM are met to (2 + 3) * 10 = 50 %.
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
    Sonstiges_Flag = 1;
    // The last argument 0 lets the booking be refused, unlike the compensation below, which passes
    // 1.
    return Book_Geld(m, kosten, 0) != 0 ? 1 : 0;
}

void Pay_Dauerkarten_Entschaedigung(int verein, uint8_t* stadion)
{
    if (verein == NATIONALELF || !stadion) return;
    int gesamt = 0;
    for (int b = 0; b < STADION_BLOECKE; b++)
        if (stadion[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] == 0) gesamt += stadion[ST_KAPAZITAET + b];
    // The total is one byte in thousands, so it stops at 255.
    stadion[ST_GESAMT] = static_cast<uint8_t>(gesamt > 255 ? 255 : gesamt);
    // The recount above also serves a record without a club in the table; the season tickets need
    // a valid index.
    if (verein < 0 || verein >= STADION_ANZAHL) return;
    const int32_t plaetze = stadion[ST_GESAMT] * 1000;
    const int32_t zuviel = int32_t(Dauerkarten[verein]) - plaetze;
    if (zuviel <= 0) return;
    int m;
    if (Get_Manager_Von_Verein(verein, &m) && m >= 0 && m < MANAGER_MENSCHEN) {
        const int liga = Get_Liga_Von_Verein(verein);
        const int satz = Dauerkarten_Entschaedigung[liga < 0 ? 0 : (liga > 4 ? 4 : liga)];
        // After 5 rounds 12 are left to pay: 2,000 lost tickets in league 0 cost 2,000 * 20 * 12 =
        // 480,000 DM. The clamp keeps the count within 0-15.
        int runden = 17 - (liga >= 0 && liga < LIGA_ANZAHL ? Liga_Status.Runden_Gespielt[liga] : 0);
        runden = runden < 0 ? 0 : (runden > 15 ? 15 : runden);
        const int32_t betrag = Begrenzt_32(int64_t(zuviel) * satz * runden);
        const std::string text = "Da nicht mehr alle Dauerkartenbesitzer Platz im Stadion haben, Zahlen Sie " +
                                 Get_Betrag_DM(betrag) + " Entsch\x84" "digung.";
        Show_Meldung(m, text.c_str());
        Sonstiges_Flag = 1;
        Book_Geld(m, betrag, 1);
    }
    // Computer clubs are cut back too, without paying. The cast loses nothing, as plaetze is below
    // the old 16-bit count here.
    Dauerkarten[verein] = static_cast<uint16_t>(plaetze);
}
