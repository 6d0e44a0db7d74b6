/*
 * Turns an injury kind into weeks out and writes both into the player's packed data words. For a
 * human manager it also reports the insurance payment, adjusts the weeks by his staff's rating and
 * may raise an interview question about a long absence.
 */
#include "business/verletzung.h"

#include "match/interview.h"
#include "world/geld_historie.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <string>

namespace {

// Weeks out by injury kind 6-30; the light kinds 0-5 cost none.
constexpr int ERSTE_ART_MIT_WOCHEN = 6;
// Indexed by kind minus 6, so its 25 entries must reach exactly to kind 30.
constexpr int WOCHEN[25] = {3, 2, 3, 2, 1, 1, 1, 1, 2, 3, 3, 2, 3, 3, 4, 2, 6, 13, 13, 8, 14, 18, 20, 22, 24};
constexpr int WOCHEN_MAX = 30;
constexpr int FRAGE_LANGE_VERLETZUNG = 46;

// The text with its first "%d" replaced by the number; a text without one
// gets the number in front.
std::string Mit_Zahl(const char* vorlage, int32_t zahl)
{
    std::string text = vorlage;
    const size_t pos = text.find("%d");
    if (pos == std::string::npos) return std::to_string(zahl) + text;
    return text.replace(pos, 2, std::to_string(zahl));
}

void Versicherung_Meldet(int m, int platz, const Kaderplatz& k)
{
    std::string text = Get_Text(664);
    Get_Spielername(text, platz);
    text += " ";
    text += Mit_Zahl(Get_Text(665), Calc_Verletzten_Zahlung(k));
    Sende_Ereignis_News(m, "Versicherung zahlt!", text);
}

}  // namespace

int Calc_Verletzung(int platz, int art, int wiederholung, int manager)
{
    art = std::max(art, 0);
    // The redraw makes the severest kinds rarer and also keeps the table index in range, since no
    // kind above 30 can remain.
    if (art > Get_Zufall(18, 22)) art = Get_Zufall(10, 30);
    int wochen = art >= ERSTE_ART_MIT_WOCHEN ? WOCHEN[art - ERSTE_ART_MIT_WOCHEN] : 0;
    if (platz < 0 || platz >= KADER_TABELLE_GROESSE || !Kader_Tabelle || !Spieler_Wort_A) return art;
    const int spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    if (spieler >= SPIELER_ANZAHL) return art;
    // a hurt player hurt again keeps his injury and needs longer
    const bool behalten = wiederholung && Get_Feld(Spieler_Wort_A[spieler], A_STATUS) != 0;
    // The weeks come from the new kind, not from the injury he keeps: 13 weeks become 13 + 6 = 19.
    if (behalten) wochen += wochen / 2;
    if (manager >= 0 && manager < MANAGER_MENSCHEN) {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(Manager[manager].Verein, &erster, &anzahl);
        const int i = platz - erster;
        if (i >= 0 && i < anzahl && i < KADERPLATZ_PLAETZE && wochen > 0 && Is_Versichert(Kaderplatz_Tabelle[manager][i]))
            Versicherung_Meldet(manager, platz, Kaderplatz_Tabelle[manager][i]);
        // good medical staff shortens the time out, poor staff lengthens it
        const int r = Manager[manager].Bewertung[2] / 100 - 5;
        // A rating of 900 gives r = 4 and cuts 8 weeks to 4; a rating of 100 gives r = -4 and
        // makes them 12.
        wochen -= wochen * r / 8;
        if (wochen > 3 && Get_Zufall(0, 4) == 0) {
            // The player is set only while the question is added and cleared again afterwards.
            Interview_Spieler = spieler;
            Add_Interviewfrage(Manager_Aktuell, FRAGE_LANGE_VERLETZUNG);
            Interview_Spieler = KADER_LEER;
        }
    }
    wochen = std::clamp(wochen, 0, WOCHEN_MAX);
    // The status holds the kind plus one, because 0 means not injured and kind 0 must remain
    // distinguishable.
    if (!behalten) Spieler_Wort_A[spieler] = Put_Feld(Spieler_Wort_A[spieler], A_STATUS, uint32_t(art + 1));
    Spieler_Wort_B[spieler] = Put_Feld(Spieler_Wort_B[spieler], B_AUSFALL, uint32_t(wochen));
    return art;
}
