#pragma once
// The world of the generated game directory in the world arrays (a gtest
// failure when it cannot be loaded).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/dataload.h"
#include "world/weltdaten.h"
#include "support/verzeichnis.h"

inline void Generierte_Welt_Laden()
{
    ASSERT_TRUE(Alloc_Weltdaten());
    const std::vector<uint8_t> welt = Datei_Bytes(std::string(ELF_GAMEDIR) + "/daten/w5d.man");
    ASSERT_EQ(Load_Weltdatenbank(welt), Welt_Status::OK);
}
