#include "world/geld_historie.h"

#include "business/finanzen.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/weltdaten.h"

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

void Pay_Verletzten_Zahlung(int, int, int) {}

void Add_Finanz_Historie(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[m];
    const int i = Naechster_Eintrag(mg.Wochen_Anzahl, 52, mg.Wochen_Vermoegen, mg.Wochen_Werbung,
                                    mg.Wochen_Kontostand, mg.Wochen_Stadionkosten, mg.Wochen_Zuschauer);
    const uint8_t aktuell = Manager_Aktuell;
    Manager_Aktuell = uint8_t(m);
    mg.Wochen_Vermoegen[i] = Calc_Finanz_Summe(0x9F, 0, 0xFF);
    Manager_Aktuell = aktuell;
    mg.Wochen_Werbung[i] = 0;
    mg.Wochen_Stadionkosten[i] = 0;
    mg.Wochen_Zuschauer[i] = 0;
    mg.Wochen_Kontostand[i] = mg.Kontostand;
}

void Add_Platz_Historie(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[m];
    const int i = Naechster_Eintrag(mg.Runden_Anzahl, 38, mg.Runden_Staerke, mg.Runden_Platz);
    const int platz = Get_Tabellenplatz(mg.Verein);
    const int liga = Get_Liga_Von_Verein(mg.Verein);
    mg.Runden_Staerke[i] = uint8_t(platz);
    mg.Runden_Platz[i] = uint8_t(platz >= 0 ? platz : (Liga_Aufbau[liga < LIGEN ? liga : 0].teams - 1) / 2);
}
