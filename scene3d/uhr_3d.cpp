#include "scene3d/uhr_3d.h"

int32_t Timer_3D_Ticks = 0;
int32_t Timer_3D_Laeuft = 0;
int32_t Ticker_Rahmen_Neu = 0;

void Start_Timer_3D()
{
    Timer_3D_Ticks = 0;
    Timer_3D_Laeuft = 1;
}

void Stop_Timer_3D() { Timer_3D_Laeuft = 0; }

void Timer_Tick_3D()
{
    if (Timer_3D_Laeuft) Timer_3D_Ticks++;
}
