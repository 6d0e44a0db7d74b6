/*
 * Holds the transfer error flag and caps Manager_Aktuell at 3.
 */
#include "world/spielstand_transfer.h"

#include "world/manager.h"

uint8_t Transfer_Fehler = 0;

void Check_Manager_Index()
{
    if (Manager_Aktuell > 3) Manager_Aktuell = 3;
}
