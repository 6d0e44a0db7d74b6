#include "business/spieltag_einnahmen.h"

#include <gtest/gtest.h>

#include "match/spieltag.h"
#include "screens/squad/formation.h"
#include "world/manager.h"

namespace {

// On a match day the automatic formation moves on to a stored one.
TEST(Next_Formation_Auto, TheChoiceMovesToTheNextStoredFormation)
{
    struct Fall {
        const char* name;
        uint8_t wahl;
        uint8_t feld, halle;
        uint8_t hallentag;
        uint8_t danach;
    } faelle[] = {
        {"its own formation is stored", 3, 0x04, 0, 0, 3},
        {"the next stored one", 2, 0x30, 0, 0, 5},
        {"round past the eighth", 7, 0x02, 0, 0, 2},
        {"an empty mask changes nothing", 4, 0, 0xFF, 0, 4},
        {"indoors the indoor mask", 1, 0x01, 0x80, 1, 8},
        {"no automatic choice", 0, 0xFF, 0xFF, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Manager_Reset();
        Manager_Anzahl = 2;
        Formation_Reset();
        Formation_Wahl[1][0] = f.wahl;
        Formation_Wahl[0][0] = 3;
        Manager[1].Formationen_Feld = f.feld;
        Manager[1].Formationen_Halle = f.halle;
        Hallen_Spiel = f.hallentag;
        Next_Formation_Auto();
        EXPECT_EQ(Formation_Wahl[1][0], f.danach);
        EXPECT_EQ(Formation_Wahl[0][0], 3) << "a manager with an empty mask keeps his";
    }
    Hallen_Spiel = 0;
}

}  // namespace
