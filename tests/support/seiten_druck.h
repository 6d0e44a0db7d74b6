#pragma once
// What the tests of the pages share when they run the press table
// (support/druck_faelle.h) over a page's button and its neighbour.

#include "platform/host/host.h"
#include "support/druck_faelle.h"

// The case's events run out before the next case (or test) begins: no press
// of it is left over for the page after.
inline void Druck_Fall_Ausklingen()
{
    while (Host_Events_Pending()) Host_Advance_Us(10000);
}
