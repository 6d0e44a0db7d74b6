#pragma once
// The plain blocks of a save file by name, and the comparison of two saves of
// one game block by block.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "setup/spielstand.h"
#include "setup/spielstand_bloecke.h"
#include "setup/spielstand_transfer.h"
#include "support/verzeichnis.h"

// A run of the program ends: the next one knows no game identity saved or
// loaded before, and loads what this one saved. (Within one run a save is
// not loaded again.)
inline void Neuer_Programmlauf() { Spielstand_Kennungen_Anzahl = 0; }

using Spielstand_Datei_Bloecke = std::map<std::string, std::vector<uint8_t>>;

// The stream behind the header of the file at a host path, unscrambled with
// the file's key byte, cut into its blocks.
inline Spielstand_Datei_Bloecke Lies_Spielstand_Bloecke(const std::string& host)
{
    const std::vector<uint8_t> d = Datei_Bytes(host);
    Spielstand_Datei_Bloecke bloecke;
    if (d.size() <= size_t(SPIELSTAND_STROM_ANFANG)) {
        ADD_FAILURE() << "no stream in " << host;
        return bloecke;
    }
    std::vector<uint8_t> strom(d.begin() + SPIELSTAND_STROM_ANFANG, d.end() - 1);
    uint8_t k = d[SPIELSTAND_STROM_ANFANG - 1], c = k;
    Spielstand_Entschluesseln(strom.data(), strom.size(), k, c);
    EXPECT_EQ(c, d.back());
    std::vector<Block_Stueck> s;
    EXPECT_TRUE(Spielstand_Zerlegen(strom, s));
    for (size_t i = 0; i < s.size(); i++)
        bloecke[Spielstand_Bloecke[i].name].assign(strom.begin() + long(s[i].anfang),
                                                  strom.begin() + long(s[i].anfang + s[i].laenge));
    return bloecke;
}

// Two saves of one game agree block by block, but for the generators' states:
// each save draws its own identity and key byte from the library generator.
inline void Gleiche_Spielstand_Bloecke(Spielstand_Datei_Bloecke erste, Spielstand_Datei_Bloecke zweite,
                                       const std::string& wo)
{
    ASSERT_EQ(erste.size(), zweite.size()) << wo;
    erste.erase("Zufall");
    zweite.erase("Zufall");
    for (const auto& [name, inhalt] : erste) EXPECT_TRUE(zweite[name] == inhalt) << name << " " << wo;
}
