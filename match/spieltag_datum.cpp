/*
 * Turns match-day numbers into date text by adding the calendar day to the season's base day, and
 * maps stage numbers to their records.
 */
#include "match/spieltag_datum.h"

#include "match/spielrunde.h"
#include "world/datum.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/wettbewerb.h"

#include <cstdio>

namespace {

// The date of a calendar day of the season, appended; nothing for none.
void Datum_Dazu(std::string& text, int tag)
{
    if (tag == DATUM_KEIN_TAG) return;
    Calc_Datum(Kalender_Basistag() + uint32_t(tag), &text, false);
}

}  // namespace

void Make_Spieltag_Datum(std::string& text, const Wettbewerb_Runde* stufe, int liga, int n, int mit_rueckspiel,
                         int runde, int versatz)
{
    text.clear();
    // A nonzero round takes precedence and mit_rueckspiel is then ignored: n = 3 with versatz = 17
    // dates match day 20, while runde only supplies the printed number.
    if (runde) {
        Datum_Dazu(text, Get_Spieltag_Tag(stufe, liga, n + versatz));
        char zahl[64];
        std::snprintf(zahl, sizeof zahl, Get_Text(1001), runde);
        text += "  ";
        text += zahl;
        return;
    }
    Datum_Dazu(text, Get_Spieltag_Tag(stufe, liga, n));
    if (mit_rueckspiel) {
        text += "  (";
        Datum_Dazu(text, Get_Spieltag_Tag(stufe, liga, n + 1));
        text += ")";
    }
}

const Wettbewerb_Runde* Get_Stufe(int nummer)
{
    // The table size itself is already out of range and gives null.
    return nummer >= 0 && nummer < WETTBEWERB_RUNDEN ? &Wettbewerb_Runden[nummer] : nullptr;
}
