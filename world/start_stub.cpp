// Least forms: the world model replaces these with the real loader, the new
// game set-up and the season loop. Until then the game is the main menu's
// office shown until a click.

#include "world/start_stub.h"

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "system/eingabe.h"
#include "system/start.h"

int DataInit() { return 0; }

void Go(int)
{
    if (!Global_Rasen_Bild || !Screen_Bild.Map) return;
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Show_Pointer();
    Klick_Warten();
}
