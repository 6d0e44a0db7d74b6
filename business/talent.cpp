/*
 * Brings young players into the current manager's squad by rejuvenating existing ones, since the
 * player table does not grow. The scout's way has two calls: Find_Talent names a veteran who fits
 * the profile, and Add_Talent_Kader looks up his place again and moves him. The youth department's
 * way starts at Add_Jugendspieler, which checks room and quality and lets Make_Jugendspieler pick
 * a player, redraw his values and move him. Both ways end in In_Kader, which sets the new age. The
 * functions work on Manager_Aktuell and refuse when he is no human manager.
 */
#include "business/talent.h"

#include "business/suchprofil.h"
#include "business/transfermarkt.h"
#include "business/vertraege.h"
#include "match/spieltag.h"
#include "ui/requester.h"
#include "world/leihliste.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/dataload.h"
#include "world/zufall.h"

#include <algorithm>

namespace {

constexpr int TALENT_KADER_GRENZE = 23;        // registered players that leave no room
constexpr int TALENT_ZUFRIEDEN = 120;   // contentment of the scout's find
constexpr int JUGEND_ZUFRIEDEN = 105;
constexpr int JUGEND_MINDEST = 30;      // youth quality below which nobody is fit to play

// A place without a club gives a negative number and counts as not human, so the players there
// remain eligible.
bool Talent_Ist_Mensch(int verein) { return verein >= 0 && verein < VEREINE_ANZAHL && (Vereins_Flags[verein] & F_MENSCH); }

bool Am_Markt(int spieler)
{
    for (int i = 0; i < TRANSFERMARKT_PLAETZE; i++)
        if ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE) == spieler) return true;
    return false;
}

// Neither on loan nor promised to another club.
bool Frei_Verfuegbar(int spieler) { return Find_Leihspieler(spieler) < 0 && Find_Vertragsangebot(spieler) < 0; }

int Talent_Eigener_Verein() { return Manager[Manager_Aktuell].Verein; }

bool Kein_Platz() { return Count_Spieler_Einsatzbereit(Talent_Eigener_Verein(), 3) >= TALENT_KADER_GRENZE; }

// The player leaves squad place x for the current manager's squad with the
// contentment and a new age of 16-20. False when the squad has no place.
bool In_Kader(int x, int spieler, int zufrieden)
{
    const int verein = Get_Verein_Von_Platz(x);
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(Talent_Eigener_Verein(), &erster, &anzahl);
    // Room is checked before the player is taken from his old place; the other way round, a full
    // squad would lose him.
    if (Find_Kaderplatz_Frei(erster, std::min(anzahl, KADERPLATZ_PLAETZE)) < 0) return false;
    // A club's squad is closed up by its own removal routine, while a place without a club is
    // simply emptied.
    if (verein >= 0)
        Remove_Kader_Spieler(verein, spieler);
    else
        Kader_Tabelle[x] = KADER_LEER;
    Kaderplatz* k = Add_Spieler_Kader(Manager_Aktuell, KADER_SPIELER_WERT | spieler, -1, erster);
    if (!k) return false;
    k->Forderung = uint8_t(zufrieden);
    Set_Rueckennummer(spieler, erster);
    // The age field is age minus 16, so 0 to 4 means 16 to 20.
    Spieler_Wort_B[spieler] = Put_Feld(Spieler_Wort_B[spieler], B_ALTER, uint32_t(Get_Zufall(0, 4)));
    return true;
}

}  // namespace

int Find_Talent(const uint8_t* profil, int positionen, int gebiet)
{
    if (!Kader_Tabelle || Manager_Aktuell >= MANAGER_MENSCHEN || Kein_Platz()) return 0;
    // Drawn once for the whole search. Fields up to this value are passed over, so a draw of 13
    // admits players from 30 on and a draw of 15 from 32 on.
    const int alter = Get_Zufall_Spiel(13, 15);
    const int ende = (gebiet & TALENT_GEBIET_AUSLAND) ? ERSTER_NATIONAL_PLATZ : ERSTER_AUSLAND_PLATZ;
    for (int x = ende - 1; x >= 0; x--) {
        if (x >= ERSTER_TRANSFER_PLATZ && x < ERSTER_FREI_INLAND_PLATZ) continue;
        const int spieler = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
        if (spieler >= SPIELER_ANZAHL || Am_Markt(spieler) || !Frei_Verfuegbar(spieler)) continue;
        const int verein = Get_Verein_Von_Platz(x);
        if (Talent_Ist_Mensch(verein)) continue;
        const uint32_t b = Spieler_Wort_B[spieler];
        const int position = int(Get_Feld(b, B_POSITION));
        // a club never gives its keeper away; the pool's keepers are free
        if (verein >= 0 && position == POS_TOR) continue;
        // One bit per position group: with mask 6, group 1 and group 2 pass, groups 0 and 3 do
        // not.
        if (!((positionen >> position) & 1)) continue;
        if (int(Get_Feld(b, B_ALTER)) <= alter) continue;
        // No transfer place is given, as players on the market were passed over above.
        if (!Check_Suchprofil_Satz(Manager_Aktuell, nullptr, spieler, profil)) continue;
        return spieler;
    }
    // 0 stands for nobody, which Add_Talent_Kader turns down as a player number.
    return 0;
}

bool Add_Talent_Kader(int spieler)
{
    if (!Kader_Tabelle || spieler <= 0 || spieler >= SPIELER_ANZAHL || Manager_Aktuell >= MANAGER_MENSCHEN) return false;
    // The caller passes only the player, so his place is searched anew, over the same range as the
    // scout's widest search.
    for (int x = 0; x < ERSTER_NATIONAL_PLATZ; x++) {
        if (x >= ERSTER_TRANSFER_PLATZ && x < ERSTER_FREI_INLAND_PLATZ) continue;
        if ((Kader_Tabelle[x] & KADER_SPIELER_MASKE) == spieler) return In_Kader(x, spieler, TALENT_ZUFRIEDEN);
    }
    return false;
}

int Make_Jugendspieler(int stufe, int still)
{
    if (!Kader_Tabelle || Manager_Aktuell >= MANAGER_MENSCHEN) return 0;
    const uint8_t* p = Manager[Manager_Aktuell].Suchprofil[2];
    // Only bit 0 of the keeper byte is a wish; bit 6 is the profile's off switch and must not
    // count as one. A profile with no wish at all accepts the four groups.
    int gruppen = (p[SP_TOR] & 1) | (p[SP_ABWEHR] ? 2 : 0) | (p[SP_MITTELFELD] ? 4 : 0) | (p[SP_ANGRIFF] ? 8 : 0);
    if (!gruppen) gruppen = 15;
    int16_t schnitt = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(Talent_Eigener_Verein(),
                      STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_LAUNE | STAERKE_POSITIONEN,
                      &schnitt, &n);
    // With a squad average of 60 the ceiling is 57, so a requested level of 70 is lowered to 57.
    const int grenze = schnitt * 95 / 100;
    stufe = std::clamp(stufe, 0, grenze);
    // Sixteen passes with a falling age limit, so the oldest are used up first: the first pass
    // wants a field above 15 to 18, the last one above 0 to 3.
    for (int a = 15; a >= 0; a--) {
        const int alter = Get_Zufall_Spiel(a, a + 3);
        for (int x = ERSTER_AUSLAND_PLATZ - 1; x >= 0; x--) {
            const int spieler = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
            if (spieler >= SPIELER_ANZAHL || Talent_Ist_Mensch(Get_Verein_Von_Platz(x))) continue;
            const uint32_t b = Spieler_Wort_B[spieler];
            if (!((gruppen >> Get_Feld(b, B_POSITION)) & 1) || !Frei_Verfuegbar(spieler)) continue;
            if (int(Get_Feld(b, B_ALTER)) <= alter) continue;
            Init_Spieler_Werte(spieler, stufe);
            // the skills are drawn around the level; the youth never outshines the squad
            uint32_t& w = Spieler_Wort_A[spieler];
            // The draw can land above the level, so each skill is cut back to the ceiling: 63
            // becomes 57. The ceiling is taken as at least 10 for very weak squads.
            w = Put_Feld(w, A_FAEHIGKEIT_1, std::min<uint32_t>(Get_Feld(w, A_FAEHIGKEIT_1), uint32_t(std::max(grenze, 10))));
            w = Put_Feld(w, A_FAEHIGKEIT_2, std::min<uint32_t>(Get_Feld(w, A_FAEHIGKEIT_2), uint32_t(std::max(grenze, 10))));
            if (!In_Kader(x, spieler, JUGEND_ZUFRIEDEN)) return 0;
            if (!still) {
                // The quality is halved only once the player has joined, for example from 60 to
                // 30. It is handled as a signed byte, as in Add_Jugendspieler.
                int8_t& q = reinterpret_cast<int8_t&>(Manager_Abteilungen[Manager_Aktuell].Qualitaet[JUGEND_ABTEILUNG]);
                q = int8_t(q / 2);
            }
            return 1;
        }
    }
    return 0;
}

int Add_Jugendspieler(int automatisch, int stufe, int still)
{
    if (!Kader_Tabelle || Manager_Aktuell >= MANAGER_MENSCHEN) return 0;
    if (Count_Spieler_Einsatzbereit(Talent_Eigener_Verein(), 3) > TALENT_KADER_GRENZE - 1) {
        Show_Hinweis("Sie haben keinen Platz in Ihrem Kader!");
        // 1 here means that the manager has already had his notice, not that a player came.
        return 1;
    }
    if (stufe == 0) stufe = int8_t(Manager_Abteilungen[Manager_Aktuell].Qualitaet[JUGEND_ABTEILUNG]);
    // At this difficulty no youth player comes, and no message is shown.
    if (Schwierigkeit == 1) return 0;
    if (!automatisch && stufe < JUGEND_MINDEST) {
        Show_Hinweis("Keine tauglichen Spieler vorhanden.");
        return 1;
    }
    if (automatisch) {
        int16_t schnitt = 0;
        uint8_t n = 0;
        Calc_Team_Staerke(Talent_Eigener_Verein(), STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_POSITIONEN, &schnitt, &n);
        // At the season end the level may be at most 25 below the squad's average: with 60, a
        // level of 34 ends here and 35 goes on.
        if (stufe < schnitt - 25) return 0;
    }
    int neu = 0;
    if (!automatisch)
        neu = Make_Jugendspieler(stufe, still);
    else
        for (int chance = 0; chance < 2; chance++)
            if (Get_Zufall_Spiel(0, 4) == 0) neu |= Make_Jugendspieler(stufe, still);
    Show_Meldung(Manager_Aktuell, neu ? "Ihr Team wurde durch einen Jugendspieler erg\x84nzt."
                                      : "Leider fand sich kein passender Jugendspieler.");
    return neu;
}
