#include "match/spielrunde.h"

#include "business/spieltag_einnahmen.h"
#include "match/spieltag.h"
#include "system/fehler.h"
#include "world/datum.h"
#include "world/freundschaftsspiele.h"
#include "world/hallenturnier.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/spielplan.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// ---- Today's match records ---------------------------------------------------------

Spielrunde Spielrunden[SPIELRUNDEN_MAX];

int Runden_Index(const Spielrunde* r)
{
    for (int i = 0; i < SPIELRUNDEN_MAX; i++)
        if (r == &Spielrunden[i]) return i;
    return -1;
}
uint8_t Spielrunden_Anzahl;
Spielrunde* Aktuelle_Spielrunde;
uint8_t Neutraler_Platz;

namespace {

// Temperature of a month (January first) and offset of a country code.
constexpr int8_t MONAT_TEMPERATUR[12] = {0, 8, 12, 15, 21, 26, 26, 18, 11, 6, 2, 0};
constexpr int8_t STUFE_TEMPERATUR[41] = {0,  -1, 5, 0,  0,  5,  0, -1, -5, -4, -2, 0, 0, -3,
                                         -1, -1, -1, 6, 6, 4,  -3, 4, -6, 7,  0,  0, 0, 0,
                                         0,  2,  0, -3, 8, 8, 8,  8,  10, 9, 3,  11, -47};

// While a loaded game's records are built again, the weather, temperatures
// and referees the save holds stay.
bool neubau_behaelt_wetter = false;

Spielrunde* Neue_Spielrunde()
{
    if (Spielrunden_Anzahl >= SPIELRUNDEN_MAX) return nullptr;
    Spielrunde* r = &Spielrunden[Spielrunden_Anzahl];
    if (!neubau_behaelt_wetter) {
        std::memset(r, 0, sizeof *r);
        return r;
    }
    // a loaded game: what the save holds of the record stays, the rest is built
    Spielrunde alt;
    std::memcpy(&alt, r, sizeof alt);
    std::memset(r, 0, sizeof *r);
    r->Frei_3 = alt.Frei_3;
    std::memcpy(r->Schiedsrichter, alt.Schiedsrichter, sizeof r->Schiedsrichter);
    std::memcpy(r->Wetter, alt.Wetter, sizeof r->Wetter);
    std::memcpy(r->Temperatur, alt.Temperatur, sizeof r->Temperatur);
    std::memcpy(r->Elf_Des_Tages, alt.Elf_Des_Tages, sizeof r->Elf_Des_Tages);
    std::memcpy(r->Konferenz, alt.Konferenz, sizeof r->Konferenz);
    r->Frei_155 = alt.Frei_155;
    r->Ereignis_Anzahl = alt.Ereignis_Anzahl;
    r->Frei_182 = alt.Frei_182;
    std::memcpy(r->Frei_188, alt.Frei_188, sizeof r->Frei_188);
    r->Entschieden = alt.Entschieden;
    r->Gelb = alt.Gelb;
    r->Rot = alt.Rot;
    r->Zuschauer_Summe = alt.Zuschauer_Summe;
    r->Tore = alt.Tore;
    return r;
}

// The clubs of a record are prepared for the day: the side in the state
// word, the squad's day marks, every player's cards for the record's card
// class (the match's end puts every player's league cards back) and the
// match squad. A loaded game's players carry the day's cards
// already: putting them in again would park the class's count as the league's.
void Vereine_Vorbereiten(Spielrunde* r, bool neu)
{
    const int klasse = Get_Karten_Klasse(r->Art);
    for (int j = 0; j < 2 * r->Anzahl; j++) {
        if (neu && j < r->Anzahl) Set_Spiel_Wetter(r, j);
        const int verein = r->Paare[j];
        // a rebuild after a load only links the records anew: the clubs keep
        // the side, the squads the marks and line-ups the day gave them
        if (!neu || verein < 0 || verein >= VEREINE_ANZAHL) continue;
        if (Vereins_Zustand) Vereins_Zustand[verein] = uint16_t((Vereins_Zustand[verein] & ~0xF0u) | ((j & 1) << 4));
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        for (int i = erster; i < erster + anzahl; i++) {
            Kader_Tabelle[i] &= uint16_t(~KADER_FLAGS_AUFSTELLUNG);
            const int spieler = Kader_Tabelle[i] & KADER_SPIELER_MASKE;
            if (spieler >= SPIELER_ANZAHL) continue;
            if (Set_Karten_Heute(spieler, klasse) != 0) Kader_Tabelle[i] &= uint16_t(~(KADER_FLAGS_AUFSTELLUNG | KADER_BANK | KADER_ELF));
        }
        Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    }
}

// The next day carrying the bit after day `tag` (-1: from the first day), or
// DATUM_KEIN_TAG once the search passes the season's last day.
int Naechster_Tag(int tag, uint32_t bit)
{
    for (int d = tag + 1; d < KALENDER_TAGE; d++)
        if (Get_Wettbewerbe_Heute(Kalender[d]) & bit) return d;
    return DATUM_KEIN_TAG;
}

}  // namespace

int Get_Karten_Klasse(int art)
{
    static const int8_t klasse[20] = {0, 1, 2, 2, 2, 3, 3, 3, 3, -1, 0, -1, 4, -1, -1, -1, -1, -1, -1, 1};
    return art >= 0 && art < 20 ? klasse[art] : -1;
}

bool Is_Karten_Fit(int spieler)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return false;
    return Get_Feld(Spieler_Wort_A[spieler], A_STATUS) == 0 || Get_Feld(Spieler_Wort_B[spieler], B_AUSFALL) == 0;
}

void Put_Sperre(int spieler, uint32_t sperre, bool halten)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return;
    const uint32_t feld = std::min<uint32_t>(sperre, 0xF) | (halten ? 0x10u : 0u);
    Spieler_Wort_B[spieler] = Put_Feld(Spieler_Wort_B[spieler], B_AUSFALL, feld);
    if (feld != 0) Spieler_Wort_A[spieler] = Put_Feld(Spieler_Wort_A[spieler], A_STATUS, 0);
}

int Set_Karten_Heute(int spieler, int klasse)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return 0;
    const bool fit = Is_Karten_Fit(spieler);
    uint32_t b = Spieler_Wort_B[spieler];
    uint32_t c = Spieler_Wort_C[spieler];
    uint16_t t = Spieler_Trikot[spieler];
    // the league's cards wait in the shirt word until the match is over
    t = uint16_t((t & ~TRIKOT_LIGA_KARTEN) | (Get_Feld(c, C_GELB) << 5) | (Get_Feld(c, C_ROT) << 9));
    Spieler_Wort_D[spieler] &= ~D_HEUTE_GESPIELT;
    uint32_t sperre = 0;
    if (klasse != 0) {
        c = Put_Feld(Put_Feld(c, C_GELB, 0), C_ROT, 0);
        int zahl = -1;
        switch (klasse) {
        case 1: zahl = int((b >> 8) & 3); break;
        case 2: zahl = int((b >> 10) & 3); break;
        case 3: zahl = (t >> 14) & 3; break;
        case 4: zahl = (t >> 12) & 3; break;
        }
        if (zahl >= 0) {
            c = Put_Feld(c, C_GELB, uint32_t(zahl));
            if (zahl >= 2) sperre = 1;
        }
    } else {
        sperre = (b >> 16) & 0xF;
    }
    Spieler_Wort_C[spieler] = c;
    Spieler_Trikot[spieler] = t;
    // an injured player's field holds his weeks out: no ban to park or set
    if (!fit) return 0;
    // the league ban is kept in bits 13-15 while the day's ban stands in
    // 16-20; the rules ban for 7 matches at most, a longer one (damaged data)
    // is kept as 7 rather than wrapped round
    const uint32_t liga_sperre = std::min<uint32_t>((b >> 16) & 0xF, 7);
    b &= ~(0xFu << 12);
    b |= liga_sperre << 13;
    Spieler_Wort_B[spieler] = b;
    Put_Sperre(spieler, sperre, false);
    return int(sperre);
}

void Spielrunde_Tagespuffer(Spielrunde* r)
{
    r->Gelb = r->Rot = r->Zuschauer_Summe = r->Tore = 0;
    r->Entschieden = 0;
    r->Ereignis_Anzahl = 0;
    std::memset(r->Abpfiff, 0, sizeof r->Abpfiff);
    std::memset(r->Zuschauer, 0, sizeof r->Zuschauer);
    std::memset(r->Chancen, 0, sizeof r->Chancen);
    std::memset(r->Bericht, 0, sizeof r->Bericht);
    // no best and worst players until the results boards name them
    for (Spielbericht& b : r->Bericht)
        for (auto& seite : b.Spieler) seite[0] = seite[1] = 0xFFF;
    std::memset(r->Ereignisse, 0, sizeof r->Ereignisse);
    r->Puffer = 1;
}

void Spielrunde_Puffer_Frei(Spielrunde* r) { r->Puffer = 0; }

void Add_Spiel_Ereignis(Spielrunde* r, int verein, int art, int spieler, int wert)
{
    if (!r || !r->Puffer) return;
    const int platz = std::min<int>(r->Anzahl, RUNDE_PAARUNGEN_MAX) * EREIGNIS_PRO_PAARUNG + EREIGNIS_REST;
    if (r->Ereignis_Anzahl + 2 > platz) {
        Programm_Fehler(102);
        return;
    }
    r->Ereignisse[r->Ereignis_Anzahl] = uint16_t(((art & 15) << 12) | (spieler & 0xFFF));
    r->Ereignisse[r->Ereignis_Anzahl + 1] = uint16_t(((verein & 0x1FF) << 7) | (wert & 0x7F));
    r->Ereignis_Anzahl = uint16_t(r->Ereignis_Anzahl + 2);
}

Spiel_Ereignis Get_Spiel_Ereignis(const Spielrunde& r, int i)
{
    const uint16_t a = r.Ereignisse[i], b = r.Ereignisse[i + 1];
    return {a >> 12, a & 0xFFF, b >> 7 & 0x1FF, b & 0x7F};
}

int Get_Spieltag_Tag(const Wettbewerb_Runde* stufe, int liga, int n)
{
    if (n < 0) return DATUM_KEIN_TAG;
    int tag = -1;
    if (!stufe) {
        if (liga < 0 || liga >= LIGEN) return DATUM_KEIN_TAG;
        const uint32_t bit = 1u << (liga > 4 ? 4 : Liga_Aufbau[liga].kalender_bit);
        for (int i = 0; i <= n && tag != DATUM_KEIN_TAG; i++) tag = Naechster_Tag(tag, bit);
        return tag;
    }
    const int id = stufe->Wettbewerb;
    if (id < 0 || id > 16) return DATUM_KEIN_TAG;
    const uint32_t bit = 1u << (id + 5);
    // the indoor stages serve each tournament of the series anew: their days
    // are the running tournament's, behind the pair of days of each one played
    if (id == WB_HALLE)
        for (int i = 0; i < HALLEN_TURNIER_TAGE * Hallenturnier_Nr && tag != DATUM_KEIN_TAG; i++)
            tag = Naechster_Tag(tag, bit);
    // the chain starts at its first stage
    const Wettbewerb_Runde* s = stufe;
    for (int i = 0; i < WETTBEWERB_RUNDEN && s->Vorige >= 0 && s->Vorige < WETTBEWERB_RUNDEN; i++)
        s = &Wettbewerb_Runden[s->Vorige];
    for (int schritt = 0; schritt < WETTBEWERB_RUNDEN; schritt++) {
        // the groups of a stage share its days
        const Wettbewerb_Runde* g = s;
        for (int i = 0; i < WETTBEWERB_RUNDEN && g != stufe && g->Naechste_Gruppe && g->Naechste_Gruppe < WETTBEWERB_RUNDEN; i++)
            g = &Wettbewerb_Runden[g->Naechste_Gruppe];
        if (g == stufe) {
            if (id == WB_HALLE && stufe->Flags == 0) return tag < 0 ? DATUM_KEIN_TAG : tag;  // the day of the stage before it
            for (int i = 0; i <= n && tag != DATUM_KEIN_TAG; i++) tag = Naechster_Tag(tag, bit);
            return tag;
        }
        const bool zwei = (g->Flags & RUNDE_KO) && (g->Flags & RUNDE_ZWEI_SPIELE);
        const int tage = id == WB_HALLE ? 1 : g->Runden * (zwei ? 2 : 1);
        for (int i = 0; i < tage && tag != DATUM_KEIN_TAG; i++) tag = Naechster_Tag(tag, bit);
        if (tag == DATUM_KEIN_TAG || g->Naechste == 0 || g->Naechste >= WETTBEWERB_RUNDEN) return DATUM_KEIN_TAG;
        s = &Wettbewerb_Runden[g->Naechste];
    }
    return DATUM_KEIN_TAG;
}

int Get_Schiedsrichter(int flag)
{
    if (flag == 0) {
        for (uint8_t& s : Schiedsrichter_Tabelle) s &= 0x7F;
        return 0;
    }
    // 49 referees and at most 49 drawn a day; a day that would need more gets none
    bool frei = false;
    for (int i = 1; i < SCHIEDSRICHTER_ANZAHL; i++) frei |= !(Schiedsrichter_Tabelle[i] & 0x80);
    if (!frei) return 0;
    for (;;) {
        const int s = Get_Zufall_Spiel(1, SCHIEDSRICHTER_ANZAHL - 1);
        if (!(Schiedsrichter_Tabelle[s] & 0x80)) {
            Schiedsrichter_Tabelle[s] |= 0x80;
            return s;
        }
    }
}

int Get_Klima_Temperatur(int verein)
{
    Calc_Datum(Tag_Absolut, nullptr, false);
    const int stufe = std::clamp(Get_Liga_Stufe(verein), 0, 40);
    return MONAT_TEMPERATUR[(Datum_Monat + 11) % 12] + STUFE_TEMPERATUR[stufe] + Get_Zufall(0, 6) - 3;
}

void Set_Spiel_Wetter(Spielrunde* r, int j)
{
    const uint16_t heim = r->Paare[2 * j];
    const uint16_t gast = r->Paare[2 * j + 1];
    const int t = Get_Klima_Temperatur(heim);
    r->Temperatur[j] = int8_t(t);
    int wetter = Get_Zufall(0, 5);
    if (t < 2 && wetter > 3) wetter += 2;
    r->Wetter[j] = uint8_t(wetter);
    r->Schiedsrichter[j] = 0;
    if (heim < NATIONALTEAM_HEIM && gast < NATIONALTEAM_HEIM && !(r->Flags & SR_OHNE_SCHIRI))
        r->Schiedsrichter[j] = uint8_t(Get_Schiedsrichter(1));
}

int Set_Manager_Spiele(Spielrunde* r, uint8_t* status, int16_t* gegner)
{
    for (int i = 0; i < 2 * r->Anzahl; i++) {
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
            if (Manager[m].Verein != r->Paare[i]) continue;
            // a rebuild after a load keeps the side the save holds
            if (!neubau_behaelt_wetter) Manager[m].Heim_Gast = uint8_t(i & 1);
            gegner[m] = int16_t(r->Paare[i ^ 1]);
            if (r->Art == 0) {
                if (Is_Liga_Marke(r->Liga_Ergebnis[i / 2], ERGEBNIS_OFFEN))
                    status[m] = Liga_Aufbau[r->Liga].kalender_bit;
                else
                    gegner[m] = -1;  // decided already or postponed
            } else {
                status[m] = uint8_t(r->Art - 1 + 5);
            }
        }
    }
    return 2 * r->Anzahl;
}

void Add_Liga_Spiele(int gruppe, int16_t* gegner, uint8_t* status, int neu)
{
    for (int l = 0; l < LIGEN; l++) {
        const int bit = Liga_Aufbau[l].kalender_bit;
        if (gruppe < 4 ? bit != gruppe : bit < 4) continue;
        const int runde = Liga_Status.Runden_Gespielt[l];
        if (runde >= Liga_Status.Runden_Saison[l] || runde >= ERGEBNIS_RUNDEN) continue;
        Spielrunde* r = Neue_Spielrunde();
        if (!r) return;
        if (neu) Calc_Spielausfall_Wetter(Kalender_Cursor, l);
        Get_Paarungen(r->Paare_Puffer, runde + 1, Liga_Status.Runden_Saison[l] / 2, Spielplan_Zeiger[l],
                      Liga_Status.Erster_Verein[l]);
        uint8_t* erg = Liga_Ergebnisse[l][runde];
        for (int p = 0; p < ERGEBNIS_PAARUNGEN; p++)
            if (Is_Liga_Marke(erg[p], ERGEBNIS_ABGESAGT)) erg[p] = ERGEBNIS_VERLEGT;
        r->Art = 0;
        r->Flags = SR_HEIMPLATZ;
        r->Liga = uint8_t(l);
        r->Anzahl = uint8_t(Liga_Aufbau[l].teams / 2);
        r->Liga_Ergebnis = erg;
        r->Paare = r->Paare_Puffer;
        Set_Manager_Spiele(r, status, gegner);
        Spielrunden_Anzahl++;
    }
}

void Add_Wettbewerb_Spiele(int k, int16_t* gegner, uint8_t* status)
{
    Wettbewerb_Runde* s = Find_Runde(k, 0);
    if (!s) return;
    // the postponed matches' stage is saved with the game as the day built it
    if (k == WB_VERLEGT && !neubau_behaelt_wetter) Add_Nachholspiele_Heute();
    if (k == WB_FREUNDSCHAFT) {
        // A loaded game finds today's friendlies in the stage the save holds,
        // and booked once more by the save: the copies leave the list and the
        // stage stays, also when the load's rebuild is followed by the day's
        // resumed run, which would otherwise find nothing booked and empty it.
        if (neubau_behaelt_wetter && s->Teams > 0) Remove_Freundschaftsspiele_Tag(Kalender_Cursor);
        else Add_Freundschaftsspiele_Heute();
    }
    // registering is the day's work: a rebuild after a load leaves the
    // running list as the save holds it (a save made between two days holds
    // the last day's mask, whose competitions must not come back)
    if (k > WB_VERLEGT && s->Teams && !neubau_behaelt_wetter) Add_Wettbewerb_Heute(k);
    // the stage being played: the first one with rounds left
    for (int i = 0; i < WETTBEWERB_RUNDEN && Get_Runden_Gespielt(s) >= s->Runden; i++) {
        if (s->Naechste == 0 || s->Naechste >= WETTBEWERB_RUNDEN) return;
        s = &Wettbewerb_Runden[s->Naechste];
    }
    if (Get_Runden_Gespielt(s) >= s->Runden) return;
    const int gruppen = s->Gruppen & 15;
    Wettbewerb_Runde* g = s;
    for (int i = 0; i < std::max(gruppen, 1) && g; i++) {
        if (g->Teams > 0) {
            Spielrunde* r = Neue_Spielrunde();
            if (!r) return;
            r->Art = uint8_t(k + 1);
            r->Flags = g->Flags;
            r->Runde = g;
            if (k == WB_SUPERCUP) Neutraler_Platz = 1;
            if (k == WB_HALLE && Manager[0].Verein != NATIONALTEAM_HEIM) Hallen_Spiel = 1;
            const bool zwei = (g->Flags & RUNDE_KO) && (g->Flags & RUNDE_ZWEI_SPIELE);
            if (zwei && !(g->Gespielt & 1)) r->Flags &= uint8_t(~SR_ENTSCHEIDUNG);  // a first leg decides nothing
            int erste = 0;
            if (g->Flags & RUNDE_KO) {
                const int q = Get_Runden_Gespielt(g);
                const int start = Get_Runde_Start(g, q);
                const int n = std::min<int>((g->Teams >> q) / 2, RUNDE_PAARUNGEN_MAX);
                r->Anzahl = uint8_t(std::max(0, std::min(n, (g->Vereine_Anzahl - start) / 2)));
                r->Paare = g->Vereine + start;
                erste = start / 2;
            } else if (g->Spielplan) {
                const int halb = (g->Flags & RUNDE_ZWEI_SPIELE) ? g->Runden / 2 : g->Runden;
                uint16_t paare[2 * RUNDE_PAARUNGEN_MAX];
                Get_Paarungen(paare, g->Gespielt + 1, halb, g->Spielplan, 0);
                r->Anzahl = uint8_t(std::min(g->Teams / 2, 3));
                for (int p = 0; p < 2 * r->Anzahl; p++)
                    r->Paare_Puffer[p] = paare[p] < g->Vereine_Anzahl ? g->Vereine[paare[p]] : uint16_t(KEIN_VEREIN);
                r->Paare = r->Paare_Puffer;
                erste = g->Teams * g->Gespielt / 2;
            } else {
                // postponed matches and friendlies: the list holds the pairs in order
                r->Anzahl = uint8_t(std::min<int>(g->Teams / 2, RUNDE_PAARUNGEN_MAX));
                r->Paare = g->Vereine;
            }
            if (k == WB_DFB_POKAL && r->Anzahl == 1) {
                r->Flags &= uint8_t(~SR_HEIMPLATZ);
                Neutraler_Platz = 1;
            }
            Set_Manager_Spiele(r, status, gegner);
            if (g->Ergebnis[0] && erste + r->Anzahl <= g->Ergebnis_Anzahl) {
                r->Ergebnis = g->Ergebnis[0] + erste;
                if (zwei && g->Ergebnis[1]) r->Ergebnis_Anderes = g->Ergebnis[1] + erste;
            } else {
                r->Anzahl = 0;  // no room for the results: nothing is played
            }
            Spielrunden_Anzahl++;
        }
        g = g->Naechste_Gruppe && g->Naechste_Gruppe < WETTBEWERB_RUNDEN ? &Wettbewerb_Runden[g->Naechste_Gruppe] : nullptr;
    }
}

void Init_Spiele_Heute(int16_t* gegner, uint8_t* status, int neu)
{
    for (int m = 0; m < MANAGER_MENSCHEN; m++) gegner[m] = -1;
    if (Saisonende_Flag) {
        for (int m = 0; m < MANAGER_MENSCHEN; m++) status[m] = STATUS_SAISONENDE;
        return;
    }
    for (int m = 0; m < MANAGER_MENSCHEN; m++) status[m] = STATUS_KEIN_WETTBEWERB;
    if (Wettbewerbe_Heute == (1u << 23)) Wettbewerbe_Heute = 0;
    Spielrunden_Anzahl = 0;
    neubau_behaelt_wetter = !neu;
    Hallen_Spiel = 0;
    if (neu) Get_Schiedsrichter(0);
    Neutraler_Platz = 0;
    bool erstes = true;
    for (int i = 0; i <= 21; i++) {
        if (!(Wettbewerbe_Heute & (1u << i))) continue;
        if (erstes) {
            for (int m = 0; m < MANAGER_MENSCHEN; m++) status[m] = STATUS_NICHT_DABEI;
            erstes = false;
        }
        const int vorher = Spielrunden_Anzahl;
        if (i <= 4) {
            Add_Liga_Spiele(i, gegner, status, neu);
            if (i == 0 && neu && Liga_Status.Runden_Gespielt[0] == 16) {
                char text[NEWS_PUFFER];
                std::snprintf(text, sizeof text, "%s", Get_Text(1018));
                Send_News(-1, Add_News_Titel(text, "DFB bittet um Bilanz"));
            }
        } else {
            Add_Wettbewerb_Spiele(i - 5, gegner, status);
            if (Spielrunden_Anzahl > vorher) Wettbewerb_Heute_Id = uint8_t(i - 5 == WB_VERLEGT ? 0 : i - 5);
        }
    }
    neubau_behaelt_wetter = false;
    for (int k = 0; k < Spielrunden_Anzahl; k++) Vereine_Vorbereiten(&Spielrunden[k], neu != 0);
    // the line-ups a red card left due are made when the next day's records
    // are built; a rebuild after a load only links, or a game loaded between
    // two days would make them a day early
    if (neu)
        for (int v = 0; v < LIGA_VEREINE; v++)
            if (Vereins_Zustand && (Vereins_Zustand[v] & 1)) Make_Aufstellung(v, AUFSTELLUNG_VOLL);
    Next_Formation_Auto();
}

void Spielrunden_Reset()
{
    std::memset(Spielrunden, 0, sizeof Spielrunden);
    Spielrunden_Anzahl = 0;
    Aktuelle_Spielrunde = nullptr;
    Neutraler_Platz = 0;
}
