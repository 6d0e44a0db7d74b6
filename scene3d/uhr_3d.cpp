/*
 * Counts scene time in a callback registered with the sound kit's timer service; a handle of -1
 * means no timer, and then stopping or waking does nothing to the service.
 */
#include "scene3d/uhr_3d.h"

#include "platform/sound/kit.h"

int32_t Timer_3D_Ticks = 0;
int32_t Timer_3D_Laeuft = 0;
int32_t Ticker_Rahmen_Neu = 0;

namespace {

HTIMER uhr = -1;

void Uhr_Rueckruf(uint32_t) { Timer_Tick_3D(); }

}  // namespace

void Start_Timer_3D()
{
    // Releases a timer from an earlier start, whose handle would otherwise be overwritten and
    // lost.
    Stop_Timer_3D();
    Timer_3D_Ticks = 0;
    Timer_3D_Laeuft = 1;
    uhr = AIL_register_timer(Uhr_Rueckruf);
    if (uhr == -1) return;
    AIL_set_timer_frequency(uhr, 100);
    AIL_start_timer(uhr);
}

void Stop_Timer_3D()
{
    Timer_3D_Laeuft = 0;
    if (uhr == -1) return;
    AIL_stop_timer(uhr);
    AIL_release_timer_handle(uhr);
    uhr = -1;
}

void Timer_Tick_3D()
{
    if (Timer_3D_Laeuft) Timer_3D_Ticks++;
}

void Timer_3D_Wecken(bool an)
{
    if (uhr != -1) Kit_Timer_Weckt(uhr, an);
}

bool Timer_3D_Weckt() { return uhr != -1 && Kit_Timer_Weckt_An(uhr); }
