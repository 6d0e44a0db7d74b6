#pragma once
// The Verein menu's pages with a game of money on the forecast's stand
// (support/prognose_stand.h): manager 0 of two on 12 January 1997.

#include "support/finanz_spiel.h"
#include "support/prognose_stand.h"
#include "world/manager.h"
#include "world/weltdaten.h"

class Verein_Seiten : public Finanz_Spiel {
protected:
    void SetUp() override
    {
        Finanz_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Prognose_Stand();
    }
    static Manager_Satz& mg() { return Manager[0]; }
};
