#include "match/karten.h"

#include "business/spielstaerke.h"
#include "business/verletzung.h"
#include "match/auswechslung.h"
#include "match/konferenz.h"
#include "match/spielrunde.h"
#include "match/spielzustand.h"
#include "match/spiel_anzeige.h"
#include "screens/office/schnellsprung.h"
#include "system/einstellungen.h"
#include "world/formation.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstring>
#include <string>

uint32_t Vereins_Karten[KARTEN_VEREINE];
Wechsel_Vormerkung Auswechslung_Vorgemerkt;
int32_t Platzverweis_Spieler[4];

uint32_t Karten_Plus(uint32_t w, int art)
{
    switch (art) {
    case KARTE_GELB:
        if (Karten_Gelb(w) < 0xFF) w += 1;
        break;
    case KARTE_GELB_ROT:
        if (Karten_Gelb_Rot(w) < 0xFF) w += 1u << 8;
        break;
    default:
        if (Karten_Rot(w) < 0xFFFF) w += 1u << 16;
        break;
    }
    return w;
}

void Add_Vereins_Karte(int verein, int art)
{
    if (verein >= 0 && verein < KARTEN_VEREINE) Vereins_Karten[verein] = Karten_Plus(Vereins_Karten[verein], art);
}

void Karten_Reset() { std::memset(Vereins_Karten, 0, sizeof Vereins_Karten); }

void Karten_Alles_Reset()
{
    Karten_Reset();
    Auswechslung_Vorgemerkt = Wechsel_Vormerkung{};
    std::memset(Platzverweis_Spieler, 0, sizeof Platzverweis_Spieler);
}

namespace {

constexpr uint16_t KADER_GEBUCHT = 0x1000;        // booked in this match
constexpr uint16_t KADER_IM_SPIEL = 0xF000;       // bits 12-15 of a player in the match squad
constexpr int GELB_MAX = 15;
constexpr int ROT_MAX = 7;
constexpr int TEXT_VORFALL = 78;                  // 78 yellow, 79 red, 80 injury, 81 yellow-red
constexpr int KARTEN_INTERVALLE = 18;
constexpr int ZEILE_GELB = 2 * KARTEN_INTERVALLE;  // the card rows of the season statistics
constexpr int ZEILE_ROT = 3 * KARTEN_INTERVALLE;

enum Art { GELB, GELB_ROT, ROT, VERLETZUNG };

// Who takes the foul: the first try that passes; players whose skill in
// word A bits 14-20 lies well above that in bits 7-13 are the rough ones. Keepers are hardly ever booked. -1:
// nobody (a drawn place without a starter, or a given player who can no
// longer be taken).
int Waehle_Spieler(int platz, int erster, int anzahl, bool verletzung)
{
    const bool gegeben = platz >= 0;
    // the skills differ by at most 127: after that many tries nobody passes
    constexpr int VERSUCHE = 15 + 127 + 1;
    int i = gegeben ? platz : Get_Zufall(0, 11);
    for (int n = 0; n < VERSUCHE; n++) {
        if (i < 0 || i >= anzahl) return -1;
        const uint16_t e = Kader_Tabelle[erster + i];
        const int spieler = e & KADER_SPIELER_MASKE;
        if (spieler >= SPIELER_ANZAHL || !(e & KADER_ELF)) return -1;
        const uint32_t a = Spieler_Wort_A[spieler];
        const int d = int8_t(uint8_t(Get_Feld(a, A_FAEHIGKEIT_1) - Get_Feld(a, A_FAEHIGKEIT_2)));
        if (gegeben && d + 15 - n < 0) return -1;
        if (Get_Zufall(0, 20) <= d + 15 - n) {
            const bool torwart = Get_Feld(Spieler_Wort_B[spieler], B_POSITION) == POS_TOR;
            if (!torwart || Get_Zufall(0, verletzung ? 1 : 4) == 0) return i;
        }
        if (!gegeben) i = Get_Zufall(0, 11);
    }
    return -1;
}

// Whether the ticker shows the incident: human pairings show everything but
// yellow cards when those are switched off; clubs with flag bit 6 and no
// human club have settings of their own; all others show nothing.
bool Im_Ticker(int c, int o, Art art)
{
    const bool markiert = Vereins_Flags[c] & F_MARKIERT;
    const bool mensch = (Vereins_Flags[c] & F_MENSCH) || (Vereins_Flags[o] & F_MENSCH);
    const bool gelb = art == GELB;
    if (mensch && !markiert) return !gelb || !Spiel_Einstellungen.Gelb_Mensch_Aus;
    if (markiert && !mensch)
        return gelb ? !Spiel_Einstellungen.Gelb_Markiert_Aus : !Spiel_Einstellungen.Rest_Markiert_Aus;
    return false;
}

// The conference board that shows the pairing, drawn again.
void Tafel_Neu(Spielrunde* r, int p)
{
    const int k = int(r - Spielrunden);
    if (k >= 0 && k < SPIELRUNDEN_MAX) Show_Konferenz_Statistik(2 | 4, k, p);  // draw, on the board that shows it
}

}  // namespace

int Calc_Spiel_Vorfall(int platz, int aus_szene, int e)
{
    Spielrunde* r = Aktuelle_Spielrunde;
    const int p = Spielzustand.Paarung;
    if (!r || !r->Paare || p >= r->Anzahl || !Kader_Tabelle || !Spieler_Wort_A) return 0;
    const int c = r->Paare[2 * p + e];
    const int o = r->Paare[2 * p + 1 - e];
    if (c < 0 || c >= VEREINE_ANZAHL || o < 0 || o >= VEREINE_ANZAHL) return 0;

    // 1.-3. most fouls go unpunished; a strict referee punishes more
    if (Get_Zufall_Spiel(0, 3) == 0) return 0;
    const int schiri = r->Schiedsrichter[p] < SCHIEDSRICHTER_ANZAHL ? r->Schiedsrichter[p] : 0;
    const int t = (Schiedsrichter_Tabelle[schiri] >> 3) & 3;
    if (Get_Zufall(0, 4 - t) != 0) return 0;
    if (c >= LIGA_VEREINE_DEUTSCH && Get_Zufall(0, 1) != 0) return 0;
    if (c >= LIGA_VEREINE && (c != NATIONALTEAM_HEIM || Manager[0].Verein != NATIONALTEAM_HEIM)) return 0;

    // 4. what it is
    Art art;
    int verletzung = 0, sperre = 0;
    if (!aus_szene && Get_Zufall(0, 38) == 0) {
        art = VERLETZUNG;
        verletzung = Get_Zufall(10, 30);
    } else {
        if (Get_Zufall(0, 2) == 0) return 0;
        if (Get_Zufall(0, 27) == 0) {
            art = ROT;
            sperre = Get_Zufall(3, 7);
        } else {
            art = GELB;
        }
    }

    // 5.-6. who
    int erster, anzahl;
    Get_Kader_Bereich(c, &erster, &anzahl);
    if (anzahl <= 0) return 0;
    const int i = Waehle_Spieler(platz, erster, anzahl, art == VERLETZUNG);
    if (i < 0) return 0;
    uint16_t& eintrag = Kader_Tabelle[erster + i];
    const int spieler = eintrag & KADER_SPIELER_MASKE;
    int m = 255;
    const bool mit_manager = Get_Manager_Von_Verein(c, &m) != 0;

    // 7. a human club's fresh players mostly shake a knock off
    if (art == VERLETZUNG) {
        if (mit_manager && Get_Zufall(0, 2) != 0) {
            const int muede = i < KADERPLATZ_PLAETZE ? Kaderplatz_Tabelle[m][i].Erschoepfung : 0;
            if (muede < Get_Zufall(0, 60)) return 0;
        }
        Calc_Verletzung(erster + i, verletzung, 1, mit_manager ? m : -1);
    }

    // 8.-10. the cards
    uint32_t karten = c < KARTEN_VEREINE ? Vereins_Karten[c] : 0;
    uint32_t& wort_b = Spieler_Wort_B[spieler];
    uint32_t& wort_c = Spieler_Wort_C[spieler];
    if (art == GELB && (eintrag & KADER_GEBUCHT)) {
        art = GELB_ROT;
        sperre = 1;
        karten = Karten_Plus(karten, KARTE_GELB_ROT);
    } else if (art == GELB) {
        wort_c = Put_Feld(wort_c, C_GELB, std::min<uint32_t>(Get_Feld(wort_c, C_GELB) + 1, GELB_MAX));
        eintrag |= KADER_GEBUCHT;
        karten = Karten_Plus(karten, KARTE_GELB);
        if (r->Gelb < UINT32_MAX) r->Gelb++;
    }
    if (art == ROT || art == GELB_ROT) {
        karten = Karten_Plus(karten, KARTE_ROT);
        if (r->Rot < UINT32_MAX) r->Rot++;
        Put_Sperre(spieler, uint32_t(sperre), true);
        Vereins_Zustand[c] |= 1;
        wort_c = Put_Feld(wort_c, C_ROT, std::min<uint32_t>(Get_Feld(wort_c, C_ROT) + 1, ROT_MAX));
        if (mit_manager && m < MANAGER_MENSCHEN) Platzverweis_Spieler[m] = spieler + 1;
    }
    // 11. off the pitch and off the bench
    if (art != GELB) eintrag &= uint16_t(~KADER_IM_SPIEL);

    // 12.
    static constexpr int EREIGNIS[] = {EREIGNIS_GELB, EREIGNIS_GELB_ROT, EREIGNIS_ROT, EREIGNIS_VERLETZUNG};
    Add_Spiel_Ereignis(r, c, EREIGNIS[art], spieler, Spielzustand.Minute);
    int ergebnis = EREIGNIS[art] - 2;

    // 13. the ticker
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    const bool gezeigt = !aus_szene && anzeige.Offen() && Konferenz_Liste.Anzahl > 0 && Im_Ticker(c, o, art);
    if (gezeigt) {
        static constexpr int TEXT[] = {0, 3, 1, 2};
        std::string zeile = Get_Text(TEXT_VORFALL + TEXT[art]);
        Get_Spielername(zeile, erster + i);
        if (art == GELB) {
            zeile += ' ';
            Get_Zahl_Klammer(zeile, int32_t(Get_Feld(wort_c, C_GELB)), 0);
        }
        anzeige.Spielstand(r, p, e | 0x40);
        anzeige.Ticker(zeile);
        Tafel_Neu(r, p);
        anzeige.Warte_Option(art == GELB ? 3 : 4);
        Refresh_Konferenz_Torliste();
    }

    // 14. who deals with it: a manager who makes his own substitutions in a
    // live match, else the computer
    const int position = int(Get_Feld(wort_b, B_POSITION));
    const bool mensch = mit_manager && m < FORMATION_MANAGER && !Option_Spielanzeige_Aus &&
                        (Vereins_Flags[c] & F_MENSCH) && Formation_Wahl[m][1] == 0;
    if (mensch) {
        if (art != GELB) {
            Manager_Aktuell = uint8_t(m);
            if (aus_szene) Auswechslung_Vorgemerkt = {uint16_t(o), 0xFF, uint8_t(m)};
            else Call_Aufstellung(1);
            ergebnis |= VORFALL_MANAGER;
        }
    } else if (art == VERLETZUNG || (art == GELB && Get_Zufall(0, 12) == 0)) {
        if (aus_szene) {
            Auswechslung_Vorgemerkt = {uint16_t(c), uint16_t(i), uint8_t(20 + position)};
        } else {
            Make_Auswechslung(c, i, 20 + position);
            if (gezeigt) Tafel_Neu(r, p);
        }
    }

    // 15. the season's card statistics count league matches only
    if (art != VERLETZUNG && Get_Karten_Klasse(r->Art) == 0) {
        if (mit_manager) {
            const int intervall = std::min<int>(Spielzustand.Minute, 89) / 5;
            uint8_t& n = Manager[m].Saison_Statistik[(art == GELB ? ZEILE_GELB : ZEILE_ROT) + intervall];
            if (n < 0xFF) n++;
        }
        if (c < KARTEN_VEREINE) Vereins_Karten[c] = karten;
    }

    // 16.
    if (art != GELB) Calc_Spielstaerke(r, p, e, c, o);
    return ergebnis;
}
