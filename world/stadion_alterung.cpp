/*
 * Wears down, repairs, damages and extends the stadium records in Vereinsstadion, one byte array
 * per club. For each of thirty items an array holds remaining lifetime and building weeks; items
 * 0-21 also have a level byte, items 22-29 a block's capacity and flags. Angebot picks an item and
 * passes it to Block_Angebot or Einrichtung_Angebot, which only note the new state beside the old
 * one and set the weeks. Handle_Stadion_Alterung later counts these down and lets Bau_Fertig put
 * the new state in force. Handle_Stadion_Ereignisse makes offers and causes accidents. Manager
 * index -1 stands for a computer club throughout.
 */
#include "world/stadion_alterung.h"

#include "business/ereignisse.h"
#include "business/stadion.h"
#include "business/stadionbau.h"
#include "system/protokoll.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <cstdio>
#include <string>

const int32_t Peripherie_Preise[PERIPHERIE_TEILE] = {2000000, 1700000, 1800000, 1000000, 1100000,
                                                     1800000, 280000,  280000,  280000,  280000,
                                                     350000,  350000,  350000,  350000};
const int32_t Innenanlagen_Preise[INNENANLAGEN] = {900000, 750000, 1600000, 1700000, 350000, 600000, 550000, 700000};
const uint8_t Innenanlagen_Max[INNENANLAGEN] = {4, 4, 1, 1, 3, 3, 3, 3};

// Item 0, for example, takes 45 weeks to build and draws a new lifetime from 15 to 30, which is
// stored as 60 to 120.
const Stadion_Bauteil Stadion_Bauteile[30] = {
    {2, 45, 15, 30, 0}, {3, 30, 15, 22, 0}, {3, 28, 15, 22, 0}, {7, 40, 22, 30, 0}, {6, 30, 13, 19, 0},
    {2, 20, 15, 22, 0}, {1, 6, 7, 12, 0},   {1, 6, 7, 12, 0},   {1, 6, 7, 12, 0},   {1, 6, 7, 12, 0},
    {1, 5, 7, 12, 0},   {1, 5, 7, 12, 0},   {1, 5, 7, 12, 0},   {1, 5, 7, 12, 0},   {2, 15, 12, 16, 0},
    {1, 12, 12, 16, 0}, {2, 25, 18, 22, 0}, {1, 20, 18, 22, 0}, {1, 4, 3, 6, 0},    {2, 7, 4, 7, 0},
    {2, 9, 4, 7, 0},    {3, 5, 5, 7, 0},    {0, 30, 30, 50, 0}, {0, 37, 30, 50, 0}, {0, 30, 30, 50, 0},
    {0, 25, 30, 50, 0}, {0, 30, 30, 50, 0}, {0, 37, 30, 50, 0}, {0, 30, 30, 50, 0}, {0, 25, 30, 50, 0},
};

const uint8_t Block_Kapazitaet_Max[8] = {8, 12, 8, 10, 8, 12, 8, 10};

uint8_t Wochen_Zaehler;
int32_t Angebots_Startwert;

namespace {

// By league index (0 the top tier .. 3 the Oberliga).
const int32_t KAPAZITAET_MIN[4] = {25000, 15000, 9000, 5000};
// Subtracted from the stadium's appeal in Angebot, so a top-tier club with the same appeal as an
// Oberliga club comes out 100 points lower and is offered works sooner.
const int REIZ_BASIS[4] = {110, 60, 30, 10};
// Level each indoor facility (items 14-21) should reach in that league; Angebot offers a facility
// below its target before it draws an item at random.
const uint8_t HALLE_ZIEL[4][8] = {
    {2, 2, 1, 1, 2, 2, 2, 2}, {1, 1, 1, 1, 2, 2, 2, 2}, {0, 1, 1, 1, 1, 2, 2, 2}, {0, 0, 1, 1, 1, 1, 2, 2}};
// Article before an item (text 510 + value) and before a cause, light and heavy damage.
const uint8_t TEIL_ARTIKEL[30] = {0, 5, 4, 4, 4, 4, 5, 5, 5, 5, 4, 4, 4, 4, 5,
                                  5, 5, 5, 4, 4, 4, 5, 5, 5, 5, 4, 5, 5, 5, 4};
// Both cause tables run in step with the cause texts from 504 on. Index 5 is kept for the forced
// accident, since random causes are drawn from 0 to 4.
const uint8_t LEICHT_ARTIKEL[6] = {6, 2, 8, 3, 9, 6};
const uint8_t SCHWER_ARTIKEL[6] = {0, 1, 7, 3, 1, 0};

bool Gueltig(int verein) { return verein >= 0 && verein < LIGA_VEREINE_DEUTSCH; }

int Mensch(int verein)
{
    int m;
    return Get_Manager_Von_Verein(verein, &m) ? m : -1;
}

// Clamped to 0..3 because the result indexes the four-row tables above; a negative answer counts
// as the top tier.
int Liga_Index(int verein)
{
    const int l = Get_Liga_Bit_Von_Verein(verein);
    return l < 0 ? 0 : (l > 3 ? 3 : l);
}

std::string Teil_Name(int teil) { return Get_Text(564 + teil); }


// The largest table value, 50, gives 200, so the result still fits the record's byte. Ageing takes
// one step every twelve weeks, so one table unit lasts 48 weeks.
int Neue_Lebensdauer(int teil)
{
    const Stadion_Bauteil& t = Stadion_Bauteile[teil];
    return 4 * Get_Zufall(t.lebensdauer_min, t.lebensdauer_max);
}

// A worn-out item: what it loses; true when something changed.
bool Verschleiss(uint8_t* s, int teil)
{
    // Only the low half, the level in use, is cleared. The lifetime stays 0, so the item ages no
    // further until it is built again.
    if (teil < ERSTER_HALLEN_TEIL) {
        s[ST_STUFE + teil] &= 0xF0;
        return true;
    }
    if (teil < ERSTER_BLOCK_TEIL) {
        uint8_t& b = s[ST_HALLEN_STUFE + teil - ERSTER_HALLEN_TEIL];
        // A facility at level 1 keeps it and reports no change. Above that it loses one level and
        // starts again with the shortest lifetime, without a random draw.
        if ((b & 0x07) <= 1) return false;
        b = static_cast<uint8_t>((b & 0xF8) | ((b & 0x07) - 1));
        s[ST_LEBENSDAUER + teil] = static_cast<uint8_t>(4 * Stadion_Bauteile[teil].lebensdauer_min);
        return true;
    }
    const int block = teil - ERSTER_BLOCK_TEIL;
    uint8_t& kap = s[ST_KAPAZITAET + block];
    if (s[ST_GESAMT] == 0 || kap == 0) return false;
    // Integer division shrinks a worn block quickly: 10 becomes 3, then 1, then 0. While places
    // remain the block gets a new minimum lifetime; at 0 it stops ageing.
    kap = static_cast<uint8_t>(kap / 3);
    if (kap != 0) s[ST_LEBENSDAUER + teil] = static_cast<uint8_t>(4 * Stadion_Bauteile[teil].lebensdauer_min);
    return true;
}

// Called when the building weeks reach 0. The planned level waits in the high half of the byte, so
// shifting by four puts it in force and clears the plan: 0x32 (level 2, building 3) becomes 0x03.
// Blocks do the same with their flags and take the capacity from its own waiting byte.
void Bau_Fertig(uint8_t* s, int teil)
{
    s[ST_LEBENSDAUER + teil] = static_cast<uint8_t>(Neue_Lebensdauer(teil));
    if (teil < ERSTER_BLOCK_TEIL) {
        uint8_t& b = Stadion_Stufe_Byte(s, teil);
        b = static_cast<uint8_t>(b >> 4);
        return;
    }
    const int block = teil - ERSTER_BLOCK_TEIL;
    s[ST_BLOCK_FLAGS + block] = static_cast<uint8_t>(s[ST_BLOCK_FLAGS + block] >> 4);
    s[ST_KAPAZITAET + block] = s[ST_KAPAZITAET_NEU + block];
    s[ST_KAPAZITAET_NEU + block] = 0;
}

// The damage text of an item other than the catastrophe; empty when the item
// takes heavy damage that changes nothing worth telling.
std::string Schaden(uint8_t* s, int teil, int erzwungen, int m)
{
    int d = teil < ERSTER_HALLEN_TEIL ? Get_Zufall(0, 2) : Get_Zufall(0, 1);
    uint8_t& leben = s[ST_LEBENSDAUER + teil];
    // Halving a lifetime of 1 would give 0, so such an item always takes heavy damage.
    if (leben < 2) d = 0;
    // Clearing the mark uses up the forced accident, so it does not strike again.
    if (erzwungen && m >= 0) Manager[m].Ereignis[8] = 0;
    const int x = erzwungen ? 5 : Get_Zufall(0, 4);
    const std::string artikel = Get_Text(510 + TEIL_ARTIKEL[teil]);
    if (d != 0) {
        leben = static_cast<uint8_t>(leben / 2);
        return artikel + Teil_Name(teil) + Get_Text(927) + Get_Text(510 + LEICHT_ARTIKEL[x]) + Get_Text(504 + x) +
               Get_Text(teil >= 18 && teil <= 21 ? 928 : 929);
    }
    leben = 0;
    if (teil < ERSTER_HALLEN_TEIL)
        return artikel + Teil_Name(teil) + Get_Text(922) + Get_Text(510 + SCHWER_ARTIKEL[x]) + Get_Text(504 + x) +
               Get_Text(923);
    if (teil < ERSTER_BLOCK_TEIL) {
        uint8_t& b = s[ST_HALLEN_STUFE + teil - ERSTER_HALLEN_TEIL];
        if ((b & 0x07) <= 1) return "";
        // Drops the facility to level 1 or by one level: from level 3 it ends at 1 or 2.
        const int stufe = Get_Zufall(0, 2) == 0 ? 1 : (b & 0x07) - 1;
        b = static_cast<uint8_t>((b & 0xF8) | stufe);
        return artikel + Teil_Name(teil) + Get_Text(924) + Get_Text(923);
    }
    // The level of item 20 protects the stands: level 3 always prevents the collapse because the
    // draw ends at 3, level 0 never does.
    if (s[ST_GESAMT] == 0 || Get_Stadion_Stufe(s, 20) >= Get_Zufall(1, 3)) return "";
    // a block with places; the total may disagree with the blocks in a damaged record
    int block = -1;
    // The limit on draws ends the search even when no block has places.
    for (int n = 0; n < 100 && block < 0; n++) {
        const int b = Get_Zufall(0, 7);
        if (s[ST_KAPAZITAET + b] != 0) block = b;
    }
    if (block < 0) return "";
    s[ST_KAPAZITAET + block] = 0;
    return Get_Text(925) + Teil_Name(teil) + Get_Text(926);
}

// Whether item teil may be offered at all (items 0-13 while absent, item 0
// also when nearly worn out; nothing under construction).
bool Anbietbar(const uint8_t* s, int teil, int hallen_im_bau)
{
    if (s[ST_BAUWOCHEN + teil] != 0) return false;
    // No stand block is offered while two indoor facilities are under construction.
    if (teil >= ERSTER_BLOCK_TEIL) return hallen_im_bau < 2;
    if (teil == 0) return s[ST_LEBENSDAUER] < 4;
    if (teil < ERSTER_HALLEN_TEIL) return s[ST_LEBENSDAUER + teil] == 0;
    // Facilities at their highest level pass here too; Einrichtung_Angebot turns them down.
    return true;
}

// The question of an offer to a human manager, when his delegation asks.
bool Zugestimmt(int m, const std::string& frage)
{
    // With this setting at 0 the works go ahead without a question.
    if (Manager[m].Automatik_Einstellungen[AUTOMATIK_STADIONAUSBAU + 1] == 0) return true;
    return Show_Anfrage(m, frage.c_str(), 0x202) == 1;
}

// Adds one to three thousand places, or two to four when gross is 1, up to the block's limit. A
// full block ends here without an offer. For a human manager nothing is written to the record
// until he has agreed and the payment has succeeded.
void Block_Angebot(int verein, int block, int gross, int m)
{
    uint8_t* s = Vereinsstadion[verein];
    const int kap = s[ST_KAPAZITAET + block];
    int neu = kap + Get_Zufall(gross + 1, gross + 3);
    if (neu > Block_Kapazitaet_Max[block]) neu = Block_Kapazitaet_Max[block];
    if (neu == kap) return;
    const int alt_flags = s[ST_BLOCK_FLAGS + block] & 0x07;
    int f = alt_flags;
    if (f < 3) {
        f += Get_Zufall(0, 1) + 2 * gross;
        if (f > 3) f = 3;
    }
    int32_t kosten = Calc_Tribuene_Kosten(s, block, neu * 1000, f & BLOCK_DACH, f & BLOCK_SITZE);
    if (m >= 0) {
        // Runs at most twice. If the extras are too dear, the price is worked out again with the
        // block's present flags; if that is still too much, the offer lapses. The 64-bit sum keeps
        // balance plus credit from overflowing.
        while (int64_t(Manager[m].Kontostand) + Manager[m].Kreditlinie < kosten) {
            if (f <= alt_flags) return;
            f = alt_flags;
            kosten = Calc_Tribuene_Kosten(s, block, neu * 1000, f & BLOCK_DACH, f & BLOCK_SITZE);
        }
        std::string extras;
        if (f & BLOCK_DACH) extras = "plus Dach";
        if (f & BLOCK_SITZE) extras += std::string(extras.empty() ? "" : ", ") + "plus Sitze";
        char frage[400];
        std::snprintf(frage, sizeof frage, "Wollen Sie Ihr Stadion ausbauen: %s von %d auf %d Pl\x84tze. %s.\rKosten: %s",
                      Teil_Name(ERSTER_BLOCK_TEIL + block).c_str(), kap * 1000, neu * 1000, extras.c_str(),
                      Get_Betrag_DM(kosten).c_str());
        if (!Zugestimmt(m, frage) || !Pay_Bau(kosten, 0)) return;
    }
    // The old capacity and flags stay in use during the works; a block growing from 5 to 8 keeps 5
    // until Bau_Fertig copies the 8 over.
    s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + block] = Stadion_Bauteile[ERSTER_BLOCK_TEIL + block].wochen;
    s[ST_BLOCK_FLAGS + block] = static_cast<uint8_t>((s[ST_BLOCK_FLAGS + block] & 0x0F) | (f << 4));
    s[ST_KAPAZITAET_NEU + block] = static_cast<uint8_t>(neu);
    Pay_Dauerkarten_Entschaedigung(verein, s);
}

// Items 0-21: a level more, for the price of the item; a human manager pays
// when his money covers it, a computer club builds for nothing.
void Einrichtung_Angebot(int verein, int teil, int m)
{
    // Items 6-9 share one level and one building slot, kept under item 6; items 10-12 do the same
    // under item 10.
    if (teil >= 7 && teil <= 9) teil = 6;
    if (teil >= 11 && teil <= 12) teil = 10;
    uint8_t* s = Vereinsstadion[verein];
    if (s[ST_BAUWOCHEN + teil] != 0) return;
    uint8_t& b = Stadion_Stufe_Byte(s, teil);
    int stufe = teil == 0 ? 0 : Get_Stadion_Stufe(s, teil);
    // Periphery levels may go up to 15, the most that half a byte can hold.
    const int hoechste = teil < ERSTER_HALLEN_TEIL ? 15 : Innenanlagen_Max[teil - ERSTER_HALLEN_TEIL];
    if (stufe + 1 > hoechste) return;
    const int32_t preis =
        teil < ERSTER_HALLEN_TEIL ? Peripherie_Preise[teil] : Innenanlagen_Preise[teil - ERSTER_HALLEN_TEIL];
    if (m >= 0) {
        if (int64_t(Manager[m].Kontostand) + Manager[m].Kreditlinie < preis) return;
        char frage[300];
        std::snprintf(frage, sizeof frage, "Wollen Sie Ihr Stadion ausbauen:%s\rKosten: %s", Teil_Name(teil).c_str(),
                      Get_Betrag_DM(preis).c_str());
        if (!Zugestimmt(m, frage) || !Pay_Bau(preis, teil >= 13 ? 1 : 0)) return;
    }
    // Item 0 is always rebuilt from nothing: its present level goes at once, the byte becomes
    // 0x10, and 0x01 when the works are done.
    if (teil == 0) b &= 0xF0;
    b = static_cast<uint8_t>((b & 0x0F) | ((stufe + 1) << 4));
    s[ST_BAUWOCHEN + teil] = Stadion_Bauteile[teil].wochen;
}

// Decides whether a club gets an offer, then which item. The tests run from left to right and draw
// random numbers only when the earlier ones pass, so reordering them changes the random sequence.
void Angebot(int verein, int m)
{
    uint8_t* s = Vereinsstadion[verein];
    const int l = Liga_Index(verein);
    int p = Get_Tabellenplatz(verein);
    // Wealth counts like a worse table place and makes offers rarer: third place with 3,000,000
    // gives p = 3 + 6 + 1 = 10, so the appeal must lie below the league's base.
    if (m >= 0 && Manager[m].Kontostand > 1000000) p += Manager[m].Kontostand / 500000 + 1;
    const int x = Calc_Stadion_Reiz(verein, 1) - REIZ_BASIS[l];
    const int a = Calc_Vereins_Ansehen(verein, 0);
    if (x >= 10 - p || a <= Get_Zufall(30, 80) || Get_Zufall(0, 2) != 0) return;
    const int liga = Get_Liga_Von_Verein(verein);
    int rest = 0;
    if (liga >= 0 && liga < LIGA_ANZAHL) rest = Liga_Status.Runden_Saison[liga] - Liga_Status.Runden_Gespielt[liga];
    // Offers grow likelier towards the end of the season: with 20 rounds left the draw runs from 0
    // to 5, with three or fewer it is always 0.
    if (Get_Zufall(0, rest < 0 ? 0 : rest / 4) != 0) return;

    int kandidat = -1;
    for (int b = 0; b < STADION_BLOECKE; b++) {
        const int kap = s[ST_KAPAZITAET + b];
        // Skips blocks that are full, under construction or above an eighth of the total; with 40
        // thousand places only blocks up to 5 thousand qualify. The smallest wins, and on a tie
        // the lower index.
        if (kap >= Block_Kapazitaet_Max[b] || kap * 8 > s[ST_GESAMT] || s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] != 0)
            continue;
        if (kandidat < 0 || kap < s[ST_KAPAZITAET + kandidat]) kandidat = b;
    }
    const int gross = (kandidat >= 0 && a > 75) ? 1 : 0;
    int hallen_im_bau = 0;
    for (int t = ERSTER_HALLEN_TEIL; t < ERSTER_BLOCK_TEIL; t++)
        if (s[ST_BAUWOCHEN + t] != 0) hallen_im_bau++;

    int teil = -1;
    // A stadium below the league's minimum gets a stand block first, or item 21 when no block
    // qualifies.
    if (s[ST_GESAMT] * 1000 < KAPAZITAET_MIN[l] && hallen_im_bau < 2) {
        teil = kandidat >= 0 ? ERSTER_BLOCK_TEIL + kandidat : 21;
    } else {
        for (int k = 0; k < 8; k++) {
            const int t = ERSTER_HALLEN_TEIL + k;
            // The loop does not stop at the first match, so the last facility below its target is
            // the one offered.
            if (Get_Stadion_Stufe(s, t) < HALLE_ZIEL[l][k] && s[ST_BAUWOCHEN + t] == 0) teil = t;
        }
        // After 100 draws without a suitable item the club gets no offer.
        for (int n = 0; n < 100 && teil < 0; n++) {
            const int t = Get_Zufall(0, 29);
            if (Anbietbar(s, t, hallen_im_bau)) teil = t;
        }
    }
    if (teil < 0) return;
    if (teil >= ERSTER_BLOCK_TEIL)
        Block_Angebot(verein, teil - ERSTER_BLOCK_TEIL, gross, m);
    else
        Einrichtung_Angebot(verein, teil, m);
}

}  // namespace

void Stadion_Alterung_Reset()
{
    Wochen_Zaehler = 0;
    Angebots_Startwert = 0;
}

void Handle_Stadion_Alterung(int verein)
{
    if (!Gueltig(verein)) return;
    // Only club 0 advances the counter, so it must be handled first each week for all clubs to see
    // the same count.
    if (verein == 0 && ++Wochen_Zaehler >= 12) Wochen_Zaehler = 0;
    // At count 0 every club stores the state, at 3, 4, 6, 8 and 9 it depends on the draw,
    // otherwise none does. A later club overwrites an earlier one's value.
    if (Wochen_Zaehler % (3 + Get_Zufall(0, 1)) == 0) Angebots_Startwert = Zufall_Spiel_Zustand;
    if (verein == Manager[0].Verein && Wochen_Zaehler == 0) Protokoll("LEBENSDAUER RUNTER");
    const int m = Mensch(verein);
    uint8_t* s = Vereinsstadion[verein];
    for (int teil = 0; teil < STADION_TEILE; teil++) {
        uint8_t& leben = s[ST_LEBENSDAUER + teil];
        uint8_t& wochen = s[ST_BAUWOCHEN + teil];
        // Items under construction do not age. Ageing also comes before the works are counted
        // down, so an item finished this week keeps its full new lifetime.
        if (Wochen_Zaehler == 0 && leben != 0 && wochen == 0) {
            // Verschleiss must stand before the manager test, or computer clubs' items would never
            // wear.
            if (--leben == 0 && Verschleiss(s, teil) && m >= 0)
                Sende_Ereignis_News(m, "Altersschwach!", Get_Text(930) + Teil_Name(teil));
        }
        if (wochen != 0 && --wochen == 0) {
            Bau_Fertig(s, teil);
            if (m >= 0)
                Sende_Ereignis_News(m, "Ausbau abgeschlossen!",
                                    Get_Text(931) + Teil_Name(teil) + Get_Text(932));
        }
    }
    Pay_Dauerkarten_Entschaedigung(verein, s);
}

void Handle_Stadion_Ereignisse(int verein)
{
    if (!Gueltig(verein)) return;
    const int m = Mensch(verein);
    const bool erzwungen = m >= 0 && Manager[m].Ereignis[8] != 0 && Get_Zufall(0, 52) == 0;
    if (m < 0 || Manager[m].Automatik_Einstellungen[AUTOMATIK_STADIONAUSBAU] != 0) Handle_Stadion_Angebot(verein);
    if (!erzwungen) {
        // The chance rises with Spielstufe: at 3, only draws 0 to 2 out of 0 to 175 go on.
        if (Get_Zufall(0, 175) >= Spielstufe) return;
        const int stufe = m >= 0 ? Manager[m].Liga : Liga_Index(verein);
        // At 0 the accident always goes ahead, at 3 or more never.
        if (stufe >= Get_Zufall(1, 3)) return;
    }
    int teil;
    do {
        // A forced accident starts at item 1, so it is never the catastrophe of item 0. Items 7-9
        // and 11-13 are drawn again.
        teil = erzwungen ? Get_Zufall_Spiel(1, 29) : Get_Zufall_Spiel(0, 29);
    } while (teil >= 7 && teil <= 13 && teil != 10);
    uint8_t* s = Vereinsstadion[verein];
    if (teil == 0) {
        // Six tries to find a block with seats, which then loses them; if all six miss, nothing
        // happens.
        for (int n = 0; n < 6; n++) {
            const int b = Get_Zufall(8, 15) - 8;
            if (!(s[ST_BLOCK_FLAGS + b] & BLOCK_SITZE)) continue;
            s[ST_BLOCK_FLAGS + b] &= static_cast<uint8_t>(~BLOCK_SITZE);
            if (m >= 0)
                Sende_Ereignis_News(m, "Stadionkatastrophe!",
                                    Get_Text(920) + std::string(Get_Text(586 + b)) + Get_Text(921));
            break;
        }
    } else if (s[ST_LEBENSDAUER + teil] != 0 && s[ST_BAUWOCHEN + teil] == 0) {
        // Read before Schaden changes the lifetime. Damage counts as light only if the lifetime
        // was at least 2 and is still above 0: 2 halved to 1 is light.
        const bool leicht_vorher = s[ST_LEBENSDAUER + teil] >= 2;
        const std::string text = Schaden(s, teil, erzwungen, m);
        const bool leicht = leicht_vorher && s[ST_LEBENSDAUER + teil] != 0;
        if (m >= 0 && !text.empty()) Sende_Ereignis_News(m, leicht ? "Unglaublich!" : "Bauliche M\x84ngel!", text);
    }
    Pay_Dauerkarten_Entschaedigung(verein, s);
}

void Handle_Stadion_Angebot(int verein)
{
    if (!Gueltig(verein)) return;
    const uint8_t aktuell = Manager_Aktuell;
    const int m = Mensch(verein);
    // 255 marks a computer club; with m at -1 the offer skips both question and payment.
    Manager_Aktuell = static_cast<uint8_t>(m >= 0 ? m : 255);
    Angebot(verein, m);
    Manager_Aktuell = aktuell;
}

// The reader expects this order, one byte and then four.
void Stadion_Alterung_Schreiben(Byte_Schreiber& w)
{
    w.u8(Wochen_Zaehler);
    w.i32(Angebots_Startwert);
}

// The length is checked before anything is read. A counter outside 0-11 is taken as 0.
bool Stadion_Alterung_Lesen(Byte_Leser& r)
{
    if (r.left() < 5) return false;
    const uint8_t zaehler = r.u8();
    Wochen_Zaehler = zaehler < 12 ? zaehler : 0;
    Angebots_Startwert = r.i32();
    return true;
}
