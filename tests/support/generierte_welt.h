#pragma once
// The world of the generated game directory in the world arrays (a gtest
// failure when it cannot be loaded).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "world/dataload.h"
#include "world/weltdaten.h"

inline void Generierte_Welt_Laden()
{
    ASSERT_TRUE(Alloc_Weltdaten());
    std::ifstream f(std::string(ELF_GAMEDIR) + "/daten/w5d.man", std::ios::binary);
    const std::vector<uint8_t> welt(std::istreambuf_iterator<char>(f), {});
    ASSERT_EQ(Load_Weltdatenbank(welt), Welt_Status::OK);
}
