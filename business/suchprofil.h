#pragma once
// The managers' search profiles for players: five 26-byte profiles in each
// manager record (0 the market watch, 1 the transfer list's filter, 2 the
// youth players, 3 the contract-end players, 4 the scout), the suggested
// profile built from the squad's gaps, and the transfer ban check.

#include <cstdint>

struct Manager_Satz;

// The bytes of a profile.
enum : int {
    SP_TOR = 0,          // bit 0 keepers wanted; bit 6 the profile is switched off
    SP_ABWEHR = 1,       // 1 defenders wanted
    SP_MITTELFELD = 2,
    SP_ANGRIFF = 3,
    SP_ALTER_MIN = 4,    // age field (age - 16)
    SP_ALTER_MAX = 5,
    SP_STAERKE_MIN = 6,  // 0-99
    SP_STAERKE_MAX = 7,
    SP_KO = 8,           // measure the first skill
    SP_TE = 9,           // measure the second skill
    SP_FORM = 10,        // measure the form
    SP_LINKS_DEF = 11,
    SP_LINKS_OFF = 12,
    SP_RECHTS_DEF = 13,
    SP_RECHTS_OFF = 14,
    SP_PREIS = 15,       // 15-17: price classes accepted (listing percent below 90, 90-109, 110 and above)
    SP_VORSCHLAG = 18,   // the bytes a suggestion fills
};
constexpr uint8_t SP_AUS = 0x40;

// Whether player `spieler` matches manager m's search profile k; with a
// transfer place (`satz`) the place's listing percent counts, and a match of
// profile 0 tells the manager (with `melden` as news, else as a message).
int Check_Suchprofil(int m, const uint8_t* satz, int spieler, int melden, int k);
// The same test against any profile (the scout's) without telling anyone.
int Check_Suchprofil_Satz(int m, const uint8_t* satz, int spieler, const uint8_t* profil);
// Fills the first 18 bytes of a profile with a suggestion for club c: the
// groups below the German squad minimum and the weakest line (s: the four
// line strengths), the skill the squad lacks, ages 18-28 and strengths from
// the squad's average second skill.
void Make_Suchprofil_Vorschlag(uint8_t* profil, const int32_t* staerken, int verein);
// 1 (and notice 1148) when the manager's licence condition is a transfer ban.
int Check_Transfersperre(const Manager_Satz* manager);
