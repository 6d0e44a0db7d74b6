#include "world/geld_historie.h"

#include "business/finanzen.h"
#include "business/stadion.h"
#include "business/versicherung.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "system/bytes.h"
#include "system/zahlen.h"

#include <algorithm>
#include <cstring>

namespace {

// The index of the new entry of a history of n places: when it is full every
// entry moves one towards the start and the new one goes last.
template <typename... H>
int Naechster_Eintrag(uint8_t& anzahl, int n, H*... historien)
{
    if (anzahl < n) return anzahl++;
    (std::memmove(historien, historien + 1, (n - 1) * sizeof *historien), ...);
    return n - 1;
}

}  // namespace

bool Is_Versichert(const Kaderplatz& k) { return (k.Versicherung & 0x3F) != 0; }

int32_t Calc_Verletzten_Zahlung(const Kaderplatz& k, int art)
{
    return Calc_Verletzungspauschale(k.Praemie & 0x3FFF, k.Versicherung >> 6, art);
}

int32_t Pay_Verletzten_Zahlung(int m, int platz, int spieler)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || spieler < 0 || spieler >= SPIELER_ANZAHL) return 0;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
    const int i = platz - erster;
    if (i < 0 || i >= anzahl || i >= KADERPLATZ_PLAETZE) return 0;
    const Kaderplatz& k = Kaderplatz_Tabelle[m][i];
    if (Get_Feld(Spieler_Wort_A[spieler], A_STATUS) == 0 || Get_Feld(Spieler_Wort_B[spieler], B_AUSFALL) == 0 ||
        !Is_Versichert(k))
        return 0;
    const int32_t betrag = Calc_Verletzten_Zahlung(k);
    if (betrag > 0) Book_Geld(m, -betrag, 1);
    return betrag;
}

void Add_Finanz_Historie(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[m];
    const int i = Naechster_Eintrag(mg.Wochen_Anzahl, 52, mg.Wochen_Vermoegen, mg.Wochen_Werbung,
                                    mg.Wochen_Kontostand, mg.Wochen_Stadionkosten, mg.Wochen_Zuschauer);
    // the wealth is what he owns beside his account: the balance has a
    // history of its own
    mg.Wochen_Vermoegen[i] = Calc_Finanz_Summe_Von(m, FINANZ_VERMOEGEN, 0, FINANZ_ALLE_GELDGEBER);
    // the monthly amounts of the running advertising contracts
    // (sixteen amounts of up to 2^31 each: summed in 64 bits)
    int64_t werbung = 0;
    for (const uint8_t* platz : mg.Werbeplatz) werbung += int32_t(Lese_U32(platz + WERBUNG_BETRAG));
    mg.Wochen_Werbung[i] = Begrenzt_32(werbung);
    mg.Wochen_Stadionkosten[i] = Calc_Stadion_Unterhalt(m);
    mg.Wochen_Zuschauer[i] = uint8_t(std::clamp(2 * Calc_Stadion_Reiz(mg.Verein, 0), 0, 255));
    mg.Wochen_Kontostand[i] = mg.Kontostand;
}

void Add_Platz_Historie(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[m];
    const int i = Naechster_Eintrag(mg.Runden_Anzahl, 38, mg.Runden_Staerke, mg.Runden_Platz);
    const int platz = Get_Tabellenplatz(mg.Verein);
    const int liga = Get_Liga_Von_Verein(mg.Verein);
    // the whole squad, both skills, form and mood: the average of 1-99 the
    // Statistik curve charts
    int16_t staerke = 0;
    uint8_t gezaehlt = 0;
    Calc_Team_Staerke(mg.Verein, STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_LAUNE |
                                     STAERKE_POSITIONEN,
                      &staerke, &gezaehlt);
    mg.Runden_Staerke[i] = uint8_t(std::clamp<int>(staerke, 0, 255));
    mg.Runden_Platz[i] = uint8_t(platz >= 0 ? platz : (Liga_Aufbau[liga < LIGEN ? liga : 0].teams - 1) / 2);
}
