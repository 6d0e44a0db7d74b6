#include "ui/bildschirm.h"

#include "gfx/effekte.h"

int Ui_Farbtiefe()
{
    const int tiefe = Screen_Farbtiefe();
    return tiefe ? tiefe : 16;
}
