/*
 * Keeps a fixed table of contract offers, where a salary of 0 marks a free record, and works out
 * how players answer. Lookup, writing and removal all rest on that mark. Calc_Wechselbereitschaft
 * turns the depth of a squad and the player's strength into a demand in percent;
 * Ask_Vertragsverlaengerung scores that demand together with mood and a rival offer, then writes
 * the contract and drops the offer. The table is saved and loaded field by field in one fixed
 * order.
 */
#include "business/vertraege.h"

#include "business/assistent_transfer.h"
#include "business/spielerwert.h"
#include "business/spielstaerke.h"
#include "business/tageslauf.h"
#include "business/transfermarkt.h"
#include "match/spieltag.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

Vertragsangebot Vertragsangebote[VERTRAGSANGEBOTE];

namespace {

constexpr int TEXT_ZU_WENIGE = 1156, TEXT_ZU_WENIGE_ENDE = 1157, TEXT_POSITION_FEHLT = 1158,
              TEXT_ZU_TEUER = 1159;
// The squad places a club cannot go below when it lets a player go: German
// clubs field more competitions.
constexpr int REST_DEUTSCH = 17, REST_AUSLAND = 14;

bool Vertrag_Ist_Mensch(int verein) { return verein >= 0 && verein < VEREINE_ANZAHL && (Vereins_Flags[verein] & F_MENSCH); }

std::string Vereinsname(int verein)
{
    std::string s;
    Get_Vereinsname(s, verein);
    return s;
}

const char* Vertrag_Spielername(int spieler)
{
    if (!Spielername_Offset || spieler < 0 || spieler >= SPIELER_ANZAHL) return "";
    return Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
}

// With m = -1 the notice is dropped, so a calculation made without a manager stays silent.
void Hinweis(int m, const std::string& text)
{
    if (m >= 0) Show_Hinweis(text.c_str());
}

}  // namespace

int Get_Vertragsangebot_Status(int spieler)
{
    const int i = Find_Vertragsangebot(spieler);
    return i < 0 ? -1 : Vertragsangebote[i].Status;
}

// The salary must be tested as well as the number, because a removed offer keeps its player until
// the record is used again.
int Find_Vertragsangebot(int spieler)
{
    for (int i = 0; i < VERTRAGSANGEBOTE; i++)
        if (Vertragsangebote[i].Gehalt != 0 && Vertragsangebote[i].Spieler == spieler) return i;
    return -1;
}

void Remove_Vertragsangebot(int angebot, int melden)
{
    if (angebot < 0 || angebot >= VERTRAGSANGEBOTE) return;
    Vertragsangebot& a = Vertragsangebote[angebot];
    // A record already free still carries its old bidder; without this test he would get the same
    // news twice.
    if (a.Gehalt == 0) return;
    const int m = Get_Manager_Index(a.Bieter);
    if (melden && Vertrag_Ist_Mensch(a.Bieter) && m >= 0 && m < MANAGER_MENSCHEN) {
        char text[NEWS_PUFFER];
        std::snprintf(text, sizeof text, "Der von Ihnen umworbene Spieler %s lehnt Ihr Angebot ab.",
                      Vertrag_Spielername(a.Spieler));
        News_Kontext[KONTEXT_SPIELER] = a.Spieler;
        Send_News_Titel(m, "Angebot abgelehnt", text);
    }
    a.Gehalt = 0;
}

int Set_Vertragsangebot(int index, int spieler, int verein, int bieter, int32_t gehalt, const uint8_t* boni,
                        int monate, int status)
{
    if (spieler >= 0 && Find_Leihspieler(spieler) >= 0) return -3;
    // the player is promised elsewhere: no club may buy him off the market any more
    if (spieler >= 0 && Kader_Tabelle)
        for (int i = 0; i < TRANSFERMARKT_OEFFENTLICH; i++)
            if ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE) == spieler) {
                Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] = KADER_LEER;
                std::memset(Transfermarkt_Plaetze[i] + TM_BIETER, 0xFF, 2 * TM_BIETER_ANZAHL);
            }
    if (index == -1) {
        for (int i = 0; i < VERTRAGSANGEBOTE && index == -1; i++)
            if (Vertragsangebote[i].Gehalt == 0) index = i;
        if (index == -1) return -1;
        // Starts from defaults, so that fields the caller leaves at -1 do not inherit values from
        // the offer that used the record before.
        Vertragsangebote[index] = Vertragsangebot{};
    }
    if (index < 0 || index >= VERTRAGSANGEBOTE) return -1;
    Vertragsangebot& a = Vertragsangebote[index];
    // Since -1 leaves a field alone, a caller can change just the status of an existing offer. A
    // salary of 0 would free the record.
    if (spieler != -1) a.Spieler = int16_t(spieler);
    if (verein != -1) a.Verein = int16_t(verein);
    if (bieter != -1) a.Bieter = int16_t(bieter);
    if (gehalt != -1) a.Gehalt = gehalt;
    if (boni) std::memcpy(a.Boni, boni, VERTRAG_BONI);
    if (monate != -1) a.Monate = uint8_t(monate);
    if (status != -1) a.Status = uint8_t(status);
    return index;
}

// Refusals over squad size and position come first. Then a base demand follows from the spare
// players in his position, a late-season surcharge is added, and his strength against the squad's
// average moves the result up or down.
int Calc_Wechselbereitschaft(int spieler, int c, int m)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Kader_Tabelle) return WECHSEL_VERWEIGERT;
    // A player of a human-run club is not judged by squad depth when a manager asks: his demand is
    // a flat 100.
    if (m >= 0 && Vertrag_Ist_Mensch(c)) return 100;
    const std::string name = c >= 0 && c < VEREINE_ANZAHL ? Vereinsname(c) : std::string();
    const int rest = Count_Spieler_Einsatzbereit(c, 0);
    if (rest < (c < LIGA_VEREINE_DEUTSCH ? REST_DEUTSCH : REST_AUSLAND)) {
        Hinweis(m, Get_Text(TEXT_ZU_WENIGE) + name + Get_Text(TEXT_ZU_WENIGE_ENDE));
        return WECHSEL_VERWEIGERT;
    }
    // per position group: the strength sum of the players available and their number
    int32_t summe[4] = {}, anzahl[4] = {};
    int erster = 0, plaetze = 0;
    Get_Kader_Bereich(c, &erster, &plaetze);
    for (int i = erster; i < erster + plaetze; i++) {
        const int s = Kader_Tabelle[i] & KADER_SPIELER_MASKE;
        // Places without a valid player number and players who are out do not count as available.
        if (s >= SPIELER_ANZAHL || Get_Feld(Spieler_Wort_B[s], B_AUSFALL) != 0) continue;
        anzahl[Get_Feld(Spieler_Wort_B[s], B_POSITION)]++;
    }
    for (int g = 0; g < 4; g++) {
        if (!anzahl[g]) continue;
        int16_t s = 0;
        uint8_t n = 0;
        // The shift needs the four position flags of the strength call to be consecutive bits in
        // the order of the position numbers.
        Calc_Team_Staerke(c, STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_SUMME | STAERKE_FIT |
                                 (STAERKE_TOR << g),
                          &s, &n);
        summe[g] = s;
    }
    const int pos = int(Get_Feld(Spieler_Wort_B[spieler], B_POSITION));
    // Positive when fewer players are available than the position's minimum, negative when there
    // are some to spare.
    const int bedarf = Get_Kader_Minimum(c)[pos] - anzahl[pos];
    if (bedarf > 2 || (bedarf == 0 && pos == POS_TOR)) {
        Hinweis(m, name + Get_Text(TEXT_POSITION_FEHLT));
        return WECHSEL_VERWEIGERT;
    }
    // With a minimum of 3 and 5 available, bedarf is -2 and the base is 140 - 48 = 92; with only 2
    // available it is 1 and the base is 130 + 16 = 146.
    int32_t forderung = bedarf >= 0 ? 130 + 16 * bedarf : 140 + 24 * bedarf;
    // late in the season nobody strengthens a rival close by in the table
    if (m >= 0 && m < MANAGER_SLOTS) {
        const int eigen = Manager[m].Verein;
        const int liga = Get_Liga_Von_Verein(c);
        if (c < LIGA_VEREINE && eigen < LIGA_VEREINE && liga == Get_Liga_Von_Verein(eigen) && liga < LIGA_ANZAHL) {
            const int rest_runden = Liga_Status.Runden_Saison[liga] - Liga_Status.Runden_Gespielt[liga];
            if (rest_runden < 15 && std::abs(Get_Tabellenplatz(c) - Get_Tabellenplatz(eigen)) < 5) {
                // The surcharge grows as the season runs out: with 5 rounds left k is 10 and the
                // draw lies between 30 and 45.
                const int k = 15 - rest_runden;
                forderung += Get_Zufall(2 * k + 10, 2 * k + 25);
            }
        }
    }
    // The floor applies before the strength term, which can still take off up to 20, so 70 is the
    // lowest demand before the closing random part.
    forderung = std::max<int32_t>(forderung, 90);
    // a group without players available is left out of the average
    int32_t t = 0, gruppen = 0;
    for (int g = 0; g < 4; g++)
        if (anzahl[g]) {
            t += summe[g] / anzahl[g];
            gruppen++;
        }
    t = gruppen ? t / gruppen : 0;
    // His strength in percent of the average group strength. At 120 the demand rises by 10 x 10 =
    // 100, at 80 it falls by 20, the largest discount. Without an average, 100 leaves the demand
    // unchanged.
    const int32_t q = t > 0 ? 100 * Calc_Spielerstaerke(Spieler_Wort_A[spieler], 1) / t : 100;
    if (q > 100)
        forderung += ((q - 100) / 2) * ((q - 100) / 2);
    else
        forderung -= std::min<int32_t>(100 - q, 20);
    // With exactly the minimum available, a demand this high does not refuse but runs into the cap
    // below.
    if (bedarf != 0 && forderung > WECHSEL_VERWEIGERT) {
        Hinweis(m, Get_Text(TEXT_ZU_TEUER));
        return WECHSEL_VERWEIGERT;
    }
    // The cap of 190 plus at most 20 stays below 255, so a willing player is not mistaken for a
    // refusal.
    return int(std::min<int32_t>(forderung, 190)) + Get_Zufall(12, 20);
}

// Adds up mood, unwillingness to leave and the club's setting, corrects the sum by a rival salary
// and agrees when it exceeds 90. Contract and offer are changed only after the last possible
// refusal.
int Ask_Vertragsverlaengerung(int c, int x, int laune, int m)
{
    if (!Kader_Tabelle || x < 0 || x >= KADER_TABELLE_GROESSE) return 0;
    const int spieler = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
    if (spieler >= SPIELER_ANZAHL) return 0;
    const int o = Find_Vertragsangebot(spieler);
    // An offer by his own club is no rival bid, so it affects neither the score nor the terms.
    const Vertragsangebot* angebot = o >= 0 && Vertragsangebote[o].Bieter != c ? &Vertragsangebote[o] : nullptr;
    // A high demand for leaving speaks for staying. The -1 suppresses notices and the rival
    // surcharge. Ordinary demands reach 230 at most after the added 20, so a flat refusal to move,
    // 255, still weighs more.
    int w = Calc_Wechselbereitschaft(spieler, c, -1);
    if (w < 230) w += 20;
    const int zurueckhaltung = c >= 0 && c < VEREINE_ANZAHL ? (Vereins_Zustand[c] >> 12) & 3 : 0;
    // A rival's contract length is matched, without its top bit; otherwise the length is drawn in
    // whole years.
    const int monate = angebot ? (angebot->Monate & 0x7F) : Get_Zufall_Spiel(1, 3) * 12;
    int32_t wert = 0, gehalt = 0;
    // The value calculation takes years, rounded to the nearest: 17 months count as 1, 18 as 2.
    Calc_Spielerwert(x, 0, 100, &wert, &gehalt, (monate + 6) / 12, 0);
    int32_t h = (10 * laune + w + 10 * (3 - zurueckhaltung)) / 2;
    // An equal rival salary changes nothing. One twice as high costs 50 - 25 = 25 points, one half
    // as high adds 50.
    if (angebot && angebot->Gehalt > 0) h -= 50 - int32_t(int64_t(100) * gehalt / angebot->Gehalt) / 2;
    if (h <= 90) return 0;
    int32_t neu = gehalt;
    if (m >= 0 && m < MANAGER_MENSCHEN) {
        if (angebot) {
            // The manager has to beat the rival by a tenth, reckoned from full hundreds: 3450
            // becomes 3400 and then 3740.
            const int32_t grund = angebot->Gehalt / 100 * 100;
            neu = grund + grund / 10;
        }
        // With this switch off the extension goes through without a question.
        if (Manager[m].Automatik_Einstellungen[AUTOMATIK_VERTRAEGE + 1]) {
            std::string name;
            Get_Spielername(name, x);
            char text[400];
            std::snprintf(text, sizeof text, "Soll der Vertrag mit Spieler %s auf %d Monate verl\204ngert werden\rGehalt: %s?",
                          name.c_str(), monate, Get_Betrag_DM(neu).c_str());
            if (Show_Anfrage(m, text, 0x0304) != 1) return 255;
        }
        int erster = 0, plaetze = 0;
        Get_Kader_Bereich(c, &erster, &plaetze);
        const int platz = x - erster;
        if (platz >= 0 && platz < KADERPLATZ_PLAETZE) Kaderplatz_Tabelle[m][platz].Gehalt = neu;
    }
    Spieler_Wort_D[spieler] = Put_Feld(Spieler_Wort_D[spieler], D_VERTRAG, uint32_t(monate));
    // Uses o rather than angebot, so an offer by the player's own club is cleared as well.
    if (o >= 0) Remove_Vertragsangebot(o, 1);
    return monate;
}

// A record takes 6 + 4 + 1 + 7 + 1 = 19 bytes, the factor in VERTRAGSANGEBOTE_BYTES. A new field
// has to be added here, in the reader at the same position, and in that size.
void Vertragsangebote_Schreiben(Byte_Schreiber& w)
{
    for (const Vertragsangebot& a : Vertragsangebote) {
        w.i16(a.Spieler);
        w.i16(a.Verein);
        w.i16(a.Bieter);
        w.i32(a.Gehalt);
        w.u8(a.Monate);
        w.bytes(a.Boni, VERTRAG_BONI);
        w.u8(a.Status);
    }
}

bool Vertragsangebote_Lesen(Byte_Leser& r)
{
    // Read into a local table first, so that a short or implausible block leaves the live offers
    // as they were.
    Vertragsangebot neu[VERTRAGSANGEBOTE];
    for (Vertragsangebot& a : neu) {
        a.Spieler = r.i16();
        a.Verein = r.i16();
        a.Bieter = r.i16();
        a.Gehalt = r.i32();
        a.Monate = r.u8();
        r.bytes(a.Boni, VERTRAG_BONI);
        a.Status = r.u8();
        // a pending offer names a real player and a salary the screen could enter
        if (a.Gehalt != 0 && (a.Spieler < 0 || a.Spieler >= SPIELER_ANZAHL || a.Gehalt < 0)) return false;
    }
    if (!r.ok()) return false;
    std::copy(std::begin(neu), std::end(neu), std::begin(Vertragsangebote));
    return true;
}

void Vertragsangebote_Reset()
{
    for (Vertragsangebot& a : Vertragsangebote) a = Vertragsangebot{};
}
