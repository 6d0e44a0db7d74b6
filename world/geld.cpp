#include "world/geld.h"

#include "business/warnlampen.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "system/zahlen.h"
#include "world/texte.h"

uint8_t Sonstiges_Flag;
Geld_Beobachter Book_Geld_Beobachter = nullptr;
Geld_Beobachter Gutschrift_Beobachter = nullptr;

void Geld_Reset() { Sonstiges_Flag = 0; }

int Book_Geld(int m, int32_t amount, int force)
{
    // without money nothing is booked, and the flag stays for the next booking
    if (Spielstufe == 0) return 1;

    Manager_Satz& mg = Manager[m];
    const uint8_t aktuell = Manager_Aktuell;
    Manager_Aktuell = static_cast<uint8_t>(m);  // the notice goes to m

    // The limit test in full width: balance plus credit line must not wrap
    // round and refuse a payment that is covered.
    const int64_t limit = int64_t{mg.Kontostand} + mg.Kreditlinie;
    if (!force && amount >= 0 && limit < amount) {
        Show_Hinweis(Get_Text(681));
        Sonstiges_Flag = 0;
        Manager_Aktuell = aktuell;
        return 0;
    }

    // the balance is a 32-bit DM amount and wraps as one
    mg.Kontostand = static_cast<int32_t>(static_cast<uint32_t>(mg.Kontostand) - static_cast<uint32_t>(amount));
    Set_Warnlampen(m);
    if (Book_Geld_Beobachter) Book_Geld_Beobachter(m, amount);

    if (Sonstiges_Flag) {
        Sonstiges_Flag = 0;
        int32_t& zeile = amount < 0 ? mg.Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN]
                                    : mg.Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN];
        const uint32_t betrag = amount < 0 ? 0u - static_cast<uint32_t>(amount) : static_cast<uint32_t>(amount);
        zeile = static_cast<int32_t>(static_cast<uint32_t>(zeile) + betrag);
    }

    Manager_Aktuell = aktuell;
    return 1;
}

void Gutschrift_Direkt(int m, int32_t amount)
{
    Manager_Satz& mg = Manager[m];
    mg.Kontostand = static_cast<int32_t>(static_cast<uint32_t>(mg.Kontostand) + static_cast<uint32_t>(amount));
    if (Gutschrift_Beobachter) Gutschrift_Beobachter(m, amount);
}

std::string Get_Betrag_DM(int32_t betrag)
{
    char puffer[64] = "";
    Betrag_Text(puffer, betrag, BETRAG_DM | 1, "");
    return puffer;
}

void Get_Kontostand_Text(std::string& text)
{
    // with thousands points, as every other balance the manager reads
    const int32_t stand = Manager_Aktuell < MANAGER_SLOTS ? Manager[Manager_Aktuell].Kontostand : 0;
    text = Get_Text(682);
    text += Get_Betrag_DM(stand);
}
