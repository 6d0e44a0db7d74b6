#include "screens/office/sprung.h"

#include "system/protokoll.h"

void (*Call_Aufstellung_Beobachter)(int) = nullptr;

void Call_Aufstellung(int sichern)
{
    Protokoll("Call_Aufstellung");
    if (Call_Aufstellung_Beobachter) Call_Aufstellung_Beobachter(sichern);
}
