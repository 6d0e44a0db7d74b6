#include "world/saison.h"

#include "business/aktien.h"
#include "business/ereignisse.h"
#include "business/festgeld.h"
#include "business/finanzen.h"
#include "business/fitness.h"
#include "business/kredit.h"
#include "business/tageslauf.h"
#include "business/training.h"
#include "gfx/auslagern.h"
#include "platform/dos/dos.h"
#include "setup/neues_spiel.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "world/auslosung.h"
#include "world/buchung.h"
#include "world/datum.h"
#include "world/hallenturnier.h"
#include "world/highscore.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/nationalteam.h"
#include "world/saison_stand.h"
#include "world/saisonende.h"
#include "world/spieltag.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"
#include "world/wettbewerb_heute.h"

#include <cstdio>

Go_Beobachter Go_Halt;

namespace {

void Trace(const char* text) { Debug_Zeile(text, 1, 0); }

// The calendar word of a day; nothing beyond the calendar.
uint16_t Kalender_Wort(int tag) { return tag >= 0 && tag < KALENDER_TAGE ? Kalender[tag] : 0; }

// The temporary files of the calendar views.
void Loesche_Kalender_Dateien()
{
    Dos_Remove(Make_Path("koord.tmp", DIR_TMP));
    Dos_Remove(Make_Path("kalender.tmp", DIR_TMP));
}

bool Ist_1_Juli()
{
    Calc_Datum(Tag_Absolut, nullptr, false);
    return Datum_Tag == 1 && Datum_Monat == 7;
}

bool Vereinsspiel() { return (Spielmodus & SPIELMODUS_VEREIN) != 0; }

// A day's run of the match day, unless the observer stops the loop first:
// SPIELTAG_ENDE when Go is to end, SPIELTAG_GELADEN when a game was loaded
// in a turn.
int Spieltag_Lauf(int resume)
{
    Spiel_Geladen = 0;
    if (Go_Halt && Go_Halt(Kalender_Cursor)) return SPIELTAG_ENDE;
    return Spieltag(resume);
}

}  // namespace

void Handle_Neuer_Tag()
{
    char text[8];
    Calc_Datum(Tag_Absolut, nullptr, false);
    std::snprintf(text, sizeof text, "%d", Datum_Tag);
    Trace(text);
    Tag_Absolut++;
    Calc_Datum(Tag_Absolut - 1, nullptr, false);
    const int monat_vorher = Datum_Monat;
    const bool training = Datum_Wochentag == 2 || Datum_Wochentag == 6;
    Calc_Datum(Tag_Absolut, nullptr, false);
    const bool monat = Vereinsspiel() && monat_vorher != Datum_Monat;
    const int wochentag = Datum_Wochentag;

    // the daily processing sees the managers' own club records
    const bool national = Manager[0].Verein == NATIONALTEAM_HEIM;
    if (national) End_Nationaltrainer();
    if (Manager[0].Verein == NATIONALTEAM_HEIM && training) Calc_Erholung();

    Pay_Festgeld_Faellig();
    Trace("2");
    Calc_Zinsen_Tag(1);
    Trace("3");
    Calc_Trainingslager();
    Trace("4");
    Trace("5");
    if (training) {
        if (Vereinsspiel() && wochentag == 3) Handle_Wochen_Ereignisse();
        Trace("6");
        Calc_Erholung();
        Trace("1");
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
            Manager_Aktuell = uint8_t(m);
            Calc_Training();
        }
        Trace("7");
    }
    if (monat) {
        Trace("8");
        Calc_Vertraege_Monat();
        Trace("9");
    }
    if (national) Start_Nationaltrainer();
}

int Handle_Saisonwechsel()
{
    Wettbewerb_Heute_Id = 0;
    Saisonende_Flag = 0;
    // the draws below are shown before the new season's first day is reached
    Saisonwechsel_Laeuft = 1;
    Saison_Nummer++;
    Init_Vereine_Saison(0);
    Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL);
    if (Vereinsspiel()) {
        Calc_Saisonabschluss_Finanzen();
        Handle_Saisonende();
        for (int m = 0; m < MANAGER_MENSCHEN; m++) Manager[m].Lizenz_Auflage = Lizenz_Auflage_Neu[m];
    }
    Make_Saison_Auslosung(AUSLOSUNG_DFB_POKAL);
    if (Vereinsspiel()) {
        Shuffle_Ligen();
        Sort_Paarungen(64, 0);
    }
    Init_Saison();
    Shift_Historie();
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) Set_Saisonbilanz(m, 0, 0xFE);
    Show_Highscore(0);
    if (Saisons_Rest < 8) Saisons_Rest--;
    if (Saisons_Rest == 0) {
        Saisonwechsel_Laeuft = 0;
        return 1;
    }
    // the season starts on the first Saturday on or after 1 July
    for (int i = 0; i < 7; i++) {
        Calc_Datum(Tag_Absolut, nullptr, false);
        if (Datum_Wochentag == 5) break;
        Handle_Neuer_Tag();
    }
    Calc_Transfermarkt_Angebot();
    Saison_Basistag = uint16_t(Tag_Absolut);
    Saisonwechsel_Laeuft = 0;
    Kalender_Cursor = 0;
    Hallenturnier_Nr = 0;
    Reset_Hallen_Turnier();
    Loesche_Kalender_Dateien();
    Calc_Kalender_Monatsanfang();
    // last season's postponed-match days and friendly days go
    for (uint16_t& w : Kalender)
        if ((w & 0x4F0E) == 0x4000) w = 0;
    return 0;
}

namespace {

enum { WEITER_SAISON = 0, WEITER_ENDE = 1, WEITER_GELADEN = 2 };

// 1 July: the season end's turn and the season change. WEITER_GELADEN when
// a game loaded during the turn replaced the state.
int Saisonende_Erreicht()
{
    if (Manager[0].Verein == NATIONALTEAM_HEIM) End_Nationaltrainer();
    Saisonende_Flag = 1;
    Give_Saison_Praemien();
    if (Vereinsspiel()) {
        const int lauf = Spieltag_Lauf(0);
        if (lauf == SPIELTAG_ENDE) return WEITER_ENDE;
        if (lauf == SPIELTAG_GELADEN) return WEITER_GELADEN;
    }
    return Handle_Saisonwechsel() ? WEITER_ENDE : WEITER_SAISON;
}

}  // namespace

int Go(int resume)
{
    Push_PrgPos("Go");
    const Schirm_Lage tageslauf(true);
    Autosave_Monat = 7;
    Einrichtung_Laeuft = 0;
    if (!resume) {
        Loesche_Kalender_Dateien();
        // a new game shuffles in every mode; only the season change leaves it to a club game
        Shuffle_Ligen();
        Calc_Transfermarkt_Angebot();
    }
    bool ereignistag = resume != 0;
    // A game loaded in a turn: its day is taken up as a game loaded at the start
    // takes it up (Go(1)), so that nothing of the day the last game was in steers it.
    const auto geladen = [&] {
        Autosave_Monat = 7;
        resume = 1;
        ereignistag = true;
    };
    for (;;) {
        const bool ruhig =
            !ereignistag && Tag_Wiederholungen == 0 && Kalender_Cursor != 0 && Kalender_Wort(Kalender_Cursor) == 0;
        if (ruhig) {
            Kalender_Cursor++;
            if (Vereinsspiel()) Calc_Aktienkurse();
            Handle_Neuer_Tag();
            if (!Saisonende_Flag && !Ist_1_Juli()) continue;
            const int w = Saisonende_Erreicht();
            if (w == WEITER_ENDE) break;
            if (w == WEITER_SAISON) continue;
            geladen();
            continue;
        } else {
            // an event day: its runs of the match day
            if (Tag_Wiederholungen == 0) {
                Tag_Wiederholungen = 1;
                if (Kalender_Wort(Kalender_Cursor) == KALENDER_HALLE)
                    Tag_Wiederholungen = Kalender_Wort(Kalender_Cursor + 1) == KALENDER_HALLE ? 3 : 2;
            }
            const int lauf = Spieltag_Lauf(resume);
            if (lauf == SPIELTAG_ENDE) break;
            if (lauf == SPIELTAG_GELADEN) {
                geladen();
                continue;
            }
            resume = 0;
            ereignistag = false;
            if (Saisonende_Flag) {
                // a game saved on the season-end day was loaded
                if (Handle_Saisonwechsel()) break;
                continue;
            }
        }
        // the end of an event day's run
        if (Tag_Wiederholungen > 0) Tag_Wiederholungen--;
        if (Tag_Wiederholungen > 0) continue;
        for (Manager_Satz& m : Manager) m.Trainingslager &= 0x7F;
        Calc_Datum(Tag_Absolut, nullptr, false);
        if (Datum_Tag == 30 && Datum_Monat == 6) {
            // the last day of the season advances like a quiet day, so that an
            // event word left on it cannot hold the loop on that day
            Kalender_Cursor++;
            if (Vereinsspiel()) Calc_Aktienkurse();
            Handle_Neuer_Tag();
            const int w = Saisonende_Erreicht();
            if (w == WEITER_ENDE) break;
            if (w == WEITER_GELADEN) geladen();
            continue;
        }
        Kalender_Cursor++;
        Handle_Neuer_Tag();
        if (Vereinsspiel()) Calc_Aktienkurse();
    }
    Pop_PrgPos();
    return 0;
}

void Saison_Reset() { Go_Halt = nullptr; }
