#include "screens/squad/trainingslager.h"

#include "business/trainingslager.h"
#include "screens/office/termine.h"
#include "world/buchung.h"
#include "world/manager.h"

int Show_Tagesprogramm(int ort)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_SLOTS || ort < 0 || ort > 15) return 0;
    auto& b = Manager[m].Lagerbuchung;
    int frei = -1;
    for (int i = 2; i >= 0; i--)
        if (b[LAGER_BEGINN][i] == 0) frei = i;
    // with three camps booked the calendar would confirm a booking that has no place
    if (frei < 0) return 0;
    const int verein = Manager[m].Verein;
    Lager_Ort = ort;
    Lager_Beginn = Lager_Ende = -1;
    Call_Kalender(BUCHUNG_LAGER, verein, verein);
    if (Lager_Beginn == -1 || Lager_Ende == -1) return 0;
    b[LAGER_BEGINN][frei] = static_cast<int16_t>(Lager_Beginn);
    b[LAGER_ENDE][frei] = static_cast<int16_t>(Lager_Ende);
    b[LAGER_ORT][frei] = static_cast<int16_t>(ort);
    return frei + 1;
}
