#pragma once
// A case of the press table (support/druck_faelle.h) run out to its end, for
// the tests of the pages that run the table over a button and its neighbour.

#include "platform/host/host.h"
#include "support/druck_faelle.h"

// The case's events run out before the next case (or test) begins, up to
// the time its script ends, with the polls that hand a release the driver
// held back over: no press of it is left over for the page after, nor one
// missing for the page around.
inline void Druck_Fall_Ausklingen(uint64_t bis = 0)
{
    while (Host_Events_Pending() || Host_Time_Us() < bis) {
        Host_Advance_Us(10000);
        Host_Poll();
    }
}
