#include "presentation/zeitung.h"

#include "world/geld.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison.h"
#include "world/team.h"
#include "world/weltdaten.h"

#include <cstdio>
#include <string>

namespace {

void Praemie(int m)
{
    Manager_Satz& mg = Manager[m];
    const int v = mg.Ereignis[6];
    if (v == 0) return;
    const int platz = Get_Tabellenplatz(mg.Verein) + 1;
    char text[NEWS_PUFFER];
    if (platz >= 1 && platz <= v) {
        const int32_t betrag = 50000 * (4 - Get_Manager_Stufe(m)) * (v - platz + 1);
        Sonstiges_Flag = 1;
        Book_Geld(m, -betrag, 1);
        std::snprintf(text, sizeof text - 12,
                      "Ihr G\x94""nner h\x84""lt Wort: F\x81""r Platz %d zahlt er Ihnen eine Pr\x84""mie von %s.", platz,
                      Get_Betrag_DM(betrag).c_str());
    } else {
        std::snprintf(text, sizeof text - 12,
                      "Ihr G\x94""nner hatte mindestens Platz %d erwartet. Die versprochene Pr\x84""mie bleibt aus.", v);
    }
    Send_News(m, Add_News_Titel(text, "Wahnsinn!"));
    mg.Ereignis[6] = 0;
}

}  // namespace

void Check_Zeitung_Praemie()
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return;
    if (Saisonende_Flag) Praemie(m);
    if (Manager[m].Verein == NATIONALTEAM_HEIM) return;
    while (News_Ungelesen & (1u << m)) Show_Zeitung();
}

void Show_Zeitung()
{
    if (Manager_Aktuell < MANAGER_MENSCHEN) News_Ungelesen &= ~(1u << Manager_Aktuell);
}
