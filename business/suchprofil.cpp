/*
 * Matches players against a manager's stored search profiles and can fill a profile from the
 * weaknesses of a squad. Check_Suchprofil is the entry for a manager: it settles the special
 * cases, hands the profile to Check_Suchprofil_Satz for the actual filter, and reports a hit on
 * profile 0 to a human manager. The filter rejects at the first wish not met, and a group of
 * wishes left blank does not restrict. Check_Transfersperre stands apart and reads the manager's
 * licence condition.
 */
#include "business/suchprofil.h"

#include "business/transfermarkt.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/texte.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int TEXT_TREFFER = 858, TEXT_TREFFER_NEWS = 1145, TEXT_TREFFER_MELDUNG = 1146, TEXT_SPERRE = 1148;
constexpr int NATIONALTEAM = 357;
// Fewest players wanted per position, in the order goal, defence, midfield, attack that B_POSITION
// also uses.
constexpr uint8_t PROFIL_MINIMUM_DEUTSCH[4] = {2, 6, 7, 5};
constexpr int PROFIL_LIZENZ_TRANSFERSPERRE = 1;

const char* Name(int spieler)
{
    if (!Spielername_Offset) return "";
    return Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
}

}  // namespace

int Check_Suchprofil_Satz(int, const uint8_t* satz, int spieler, const uint8_t* p)
{
    if (!p || spieler < 0 || spieler >= SPIELER_ANZAHL) return 0;
    // The goal byte also carries the flag that switches the profile off, which is why the
    // goalkeeper wish below tests bit 0 and not the whole byte.
    if (p[SP_TOR] & SP_AUS) return 0;
    const uint32_t a = Spieler_Wort_A[spieler], b = Spieler_Wort_B[spieler];
    const bool gruppe[4] = {(p[SP_TOR] & 1) != 0, p[SP_ABWEHR] != 0, p[SP_MITTELFELD] != 0, p[SP_ANGRIFF] != 0};
    // With no position ticked every position passes.
    if ((gruppe[0] || gruppe[1] || gruppe[2] || gruppe[3]) && !gruppe[Get_Feld(b, B_POSITION)]) return 0;
    const int alter = int(Get_Feld(b, B_ALTER));
    if (alter < p[SP_ALTER_MIN] || alter > p[SP_ALTER_MAX]) return 0;
    // no measure chosen measures all three: the halved strength
    bool ko = p[SP_KO] != 0, te = p[SP_TE] != 0, form = p[SP_FORM] != 0;
    if (!ko && !te && !form) ko = te = form = true;
    const int f = int(Get_Feld(a, A_FORM));
    int x;
    if (ko || te) {
        // The divisor is the number of abilities chosen, 1 or 2. Form then scales the mean: 70
        // with form 80 becomes 70 * 104 / 100 = 72, and form 48 leaves it unchanged.
        x = ((ko ? int(Get_Feld(a, A_FAEHIGKEIT_1)) : 0) + (te ? int(Get_Feld(a, A_FAEHIGKEIT_2)) : 0)) / (ko + te);
        if (form) x = x * (f / 8 + 94) / 100;
    } else {
        // Form alone is stretched to a strength-like scale: 35 gives 10, 50 gives 55.
        x = (f - 35) * 3 + 10;
    }
    if (x < p[SP_STAERKE_MIN] || x > p[SP_STAERKE_MAX]) return 0;
    // a wish for both sides (or both ends) of the pitch cancels that wish
    bool links = p[SP_LINKS_DEF] || p[SP_LINKS_OFF], rechts = p[SP_RECHTS_DEF] || p[SP_RECHTS_OFF];
    bool def = p[SP_LINKS_DEF] || p[SP_RECHTS_DEF], off = p[SP_LINKS_OFF] || p[SP_RECHTS_OFF];
    // Left and right defence ticked together cancel the side but keep the wish for defence, since
    // the two axes are judged separately.
    if (links && rechts) links = rechts = false;
    if (def && off) def = off = false;
    const int seite = int(Get_Feld(a, A_LINKS_RECHTS)), angriff = int(Get_Feld(a, A_ABWEHR_ANGRIFF));
    // Values 3 and 4 lie in the middle and meet neither wish of an axis.
    if ((links && seite > 2) || (rechts && seite < 5) || (def && angriff > 2) || (off && angriff < 5)) return 0;
    int hoechste = -1;
    for (int c = 0; c < 3; c++)
        if (p[SP_PREIS + c]) hoechste = c;
    // The highest ticked class is an upper limit, so cheaper classes pass even when not ticked.
    if (hoechste >= 0) {
        // Below 90 % is class 0, 90-109 % class 1, and from 110 % class 2. Without a transfer
        // record the player counts as class 0.
        const int klasse = satz ? std::clamp((int(satz[TM_PROZENT]) - 70) / 20, 0, 2) : 0;
        if (klasse > hoechste) return 0;
    }
    return 1;
}

int Check_Suchprofil(int m, const uint8_t* satz, int spieler, int melden, int k)
{
    if (m < 0 || m >= MANAGER_SLOTS || k < 0 || k >= 5 || spieler < 0 || spieler >= SPIELER_ANZAHL) return 0;
    const Manager_Satz& mg = Manager[m];
    const bool eigen = satz && Get_Transfer_Verkaeufer(satz) == mg.Verein;
    // the national coach and the own listed players only meet the list page's filter
    if (mg.Verein == NATIONALTEAM || eigen) {
        if (k != 1) return 0;
        // An own listed player passes without the profile being read; the national coach goes on
        // to the filter.
        if (eigen) return 1;
    }
    if (!Check_Suchprofil_Satz(m, satz, spieler, mg.Suchprofil[k])) return 0;
    if (satz && k == 0 && m < MANAGER_MENSCHEN) {
        const std::string name = Name(spieler);
        // melden chooses the channel: a news item when set, otherwise a message shown at once. The
        // return value is the same.
        if (melden) {
            const std::string text = Get_Text(TEXT_TREFFER) + name + Get_Text(TEXT_TREFFER_NEWS);
            News_Kontext[KONTEXT_SPIELER] = spieler;
            Send_News_Titel(m, "Erfolgreich!", text.c_str());
        } else {
            Show_Meldung(m, (Get_Text(TEXT_TREFFER) + name + Get_Text(TEXT_TREFFER_MELDUNG)).c_str());
        }
    }
    return 1;
}

void Make_Suchprofil_Vorschlag(uint8_t* p, const int32_t* s, int verein)
{
    if (!p || !s) return;
    std::memset(p, 0, SP_VORSCHLAG);
    int anzahl[4] = {};
    int32_t ko = 0, te = 0, n = 0;
    int erster = 0, plaetze = 0;
    // Without a squad table the loop does not run: every position counts as short and no ability
    // is preferred.
    if (Kader_Tabelle) Get_Kader_Bereich(verein, &erster, &plaetze);
    for (int i = 0; i < plaetze; i++) {
        const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
        // The first entry that is no valid player ends the squad, so filled places must come
        // first.
        if (spieler >= SPIELER_ANZAHL) break;
        anzahl[Get_Feld(Spieler_Wort_B[spieler], B_POSITION)]++;
        ko += int32_t(Get_Feld(Spieler_Wort_A[spieler], A_FAEHIGKEIT_1));
        te += int32_t(Get_Feld(Spieler_Wort_A[spieler], A_FAEHIGKEIT_2));
        n++;
    }
    int schwaechste = 0;
    // On a tie the earlier position stays the weakest.
    for (int g = 1; g < 4; g++)
        if (s[g] < s[schwaechste]) schwaechste = g;
    // Relies on the four position bytes of the profile lying in a row from SP_TOR.
    for (int g = 0; g < 4; g++)
        if (anzahl[g] < PROFIL_MINIMUM_DEUTSCH[g] || g == schwaechste) p[SP_TOR + g] = 1;
    const int32_t ko_schnitt = n ? ko / n : 0, te_schnitt = n ? te / n : 0;
    const int32_t r = te_schnitt ? 100 * ko_schnitt / te_schnitt : 100;
    // The ability that lags by about a tenth is sought: averages of 66 and 60 give r = 110 and
    // tick SP_TE.
    if (std::abs(100 - r) > 9) p[r > 100 ? SP_TE : SP_KO] = 1;
    p[SP_ALTER_MIN] = 2;
    p[SP_ALTER_MAX] = 12;
    p[SP_STAERKE_MIN] = uint8_t(te_schnitt);
    // The upper bound stops at 99, so an average of 85 gives 99 and not 105.
    p[SP_STAERKE_MAX] = uint8_t(std::min<int32_t>(te_schnitt + 20, 99));
}

int Check_Transfersperre(const Manager_Satz* manager)
{
    // The condition sits in the top three bits of the byte. The notice is shown here, so a caller
    // needs only the result.
    if (!manager || ((manager->Lizenz_Auflage >> 5) & 7) != PROFIL_LIZENZ_TRANSFERSPERRE) return 0;
    Show_Hinweis(Get_Text(TEXT_SPERRE));
    return 1;
}
