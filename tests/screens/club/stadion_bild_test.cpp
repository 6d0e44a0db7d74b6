#include "screens/club/stadion_bild.h"

#include "gfx/bild.h"
#include "gfx/primitive.h"
#include "support/ein_mensch.h"
#include "world/manager.h"
#include "support/spiel_ordner.h"
#include "world/vereinsstadion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"

namespace {

// A stadium record: block A with `kap` thousand places and flags, the rest empty.
void Block(uint8_t* s, int b, int kap, int flags, int neu = 0, int neu_flags = 0, int wochen = 0)
{
    s[ST_KAPAZITAET + b] = uint8_t(kap);
    s[ST_BLOCK_FLAGS + b] = uint8_t(flags | neu_flags << 4);
    s[ST_KAPAZITAET_NEU + b] = uint8_t(neu);
    s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] = uint8_t(wochen);
}

class Stadion_Bild_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Ein_Mensch(5, Mensch_Flagge::Lassen);
    }
    void TearDown() override { Stadion_Reset(); }
    static const int8_t* Z() { return Stadion_Bild_Zustand; }
};

TEST_F(Stadion_Bild_Test, TiersRoofsAndSeatsOfTheBlocks)
{
    struct Fall {
        const char* name;
        int block, kap, flags;
        int raenge, dach, sitze;
    } faelle[] = {
        {"block A full: 7 x 3 / 8 + 1", 0, 8, 0, 3, 0, 0},
        {"block A with 3: 2 x 3 / 8 + 1", 0, 3, 0, 1, 0, 0},
        {"one thousand places: one tier", 0, 1, 0, 1, 0, 0},
        {"no places: no stand", 0, 0, BLOCK_DACH, 0, 0, 0},
        {"a roof covers every tier", 1, 12, BLOCK_DACH, 3, 3, 0},
        {"seats", 3, 5, BLOCK_SITZE, 2, 0, 1},
    };
    for (const Fall& f : faelle) {
        Stadion_Reset();
        Block(Vereinsstadion[5], f.block, f.kap, f.flags);
        Set_Stadion_Bild(0, 5);
        EXPECT_EQ(Z()[SZ_RAENGE + f.block], f.raenge) << f.name;
        EXPECT_EQ(Z()[SZ_DACH + f.block], f.dach) << f.name;
        EXPECT_EQ(Z()[SZ_SITZE + f.block], f.sitze) << f.name;
    }
}

TEST_F(Stadion_Bild_Test, ABlockBeingBuiltIsEmptyNowAndShowsItsPlanInTheFuture)
{
    uint8_t* s = Vereinsstadion[5];
    Block(s, 2, 3, 0, 8, BLOCK_DACH | BLOCK_SITZE, 12);
    s[ST_HALLEN_STUFE + 4] = 0x21;  // pitch: level 1 now, 2 planned
    s[ST_STUFE + 0] = 0x02;         // periphery item 0: level 2, nothing planned
    s[ST_STUFE + 4] = 0x31;         // item 4: level 1, 3 planned
    Set_Stadion_Bild_Peripherie(0);
    EXPECT_EQ(Z()[SZ_RAENGE + 2], 0);
    EXPECT_EQ(Z()[SZ_ANLAGE_4], 1);
    EXPECT_EQ(Z()[SZ_PERIPHERIE + 0], 1) << "item 4 shown first";
    EXPECT_EQ(Z()[SZ_PERIPHERIE + 1], 2);
    Set_Stadion_Bild_Peripherie(1);
    EXPECT_EQ(Z()[SZ_RAENGE + 2], 3);
    EXPECT_EQ(Z()[SZ_DACH + 2], 3);
    EXPECT_EQ(Z()[SZ_SITZE + 2], 1);
    EXPECT_EQ(Z()[SZ_ANLAGE_4], 2);
    EXPECT_EQ(Z()[SZ_PERIPHERIE + 0], 3);
    EXPECT_EQ(Z()[SZ_PERIPHERIE + 1], 2) << "a planned level 0 falls back to the current one";
    Set_Stadion_Bild(0, 400);
    for (int i = 0; i < SZ_PERIPHERIE; i++) EXPECT_EQ(Z()[i], 0) << "a club without stadium: bare ground";
}

// ---- the file --------------------------------------------------------------------

void Le32(std::string& out, int32_t v)
{
    for (int i = 0; i < 4; i++) out.push_back(char(uint32_t(v) >> (8 * i)));
}

// A file whose every slot points to one sprite record; the record is w x h
// with 565 pixel value a and 555 value b (or whatever `rest` says).
std::string Datei(int32_t w, int32_t h, uint16_t a, uint16_t b, int32_t pixel_bytes = -1, int32_t offset = 600)
{
    std::string out;
    for (int i = 0; i < 150; i++) Le32(out, offset);
    Le32(out, w);
    Le32(out, h);
    const int64_t n = pixel_bytes >= 0 ? pixel_bytes / 2 : int64_t(w) * h * 2;
    for (int64_t i = 0; i < n; i++) {
        const uint16_t v = i < int64_t(w) * h ? a : b;
        out.push_back(char(v));
        out.push_back(char(v >> 8));
    }
    return out;
}

class Stadion_Datei_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(ordner.pfad() + "/grafik");
        ordner.oeffnen();
    }
    void Schreibe(const std::string& inhalt)
    {
        std::ofstream(ordner.pfad() + "/grafik/stadion.img", std::ios::binary) << inhalt;
    }
    Spiel_Ordner ordner;
};

TEST_F(Stadion_Datei_Test, ASpriteIsReadOnlyWhenItFitsTheFileAndTheScreen)
{
    struct Fall {
        const char* name;
        std::string datei;
        bool da;
    } faelle[] = {
        {"a sound sprite", Datei(3, 2, 0x1234, 0x0567), true},
        {"pixels cut short", Datei(3, 2, 1, 2, 20), false},
        {"the second block cut short", Datei(3, 2, 1, 2, 14), false},
        {"width 0", Datei(0, 2, 1, 2, 0), false},
        {"negative height", Datei(3, -2, 1, 2, 0), false},
        {"wider than the screen", Datei(641, 1, 1, 2), false},
        {"a width that overflows", Datei(0x40000000, 0x40000000, 1, 2, 8), false},
        {"an offset past the end", Datei(3, 2, 1, 2, -1, 100000), false},
        {"a negative offset", Datei(3, 2, 1, 2, -1, -8), false},
    };
    for (const Fall& f : faelle) {
        Schreibe(f.datei);
        Stadion_Datei d;
        ASSERT_TRUE(Open_Stadion_Datei(d, STADION_SPRITES)) << f.name;
        Bild* b = Load_Stadion_Sprite(d, 7);
        EXPECT_EQ(b != nullptr, f.da) << f.name;
        if (b) {
            EXPECT_EQ(b->Map->Br, 3);
            EXPECT_EQ(b->Map->Ho, 2);
            EXPECT_EQ(Read_Pixel(b, 2, 1), 0x1234u) << "the 16-bit block on a 16-bit screen";
        }
        Free_Bild(b);
        EXPECT_EQ(Load_Stadion_Sprite(d, 150), nullptr) << "past the table";
        EXPECT_EQ(Load_Stadion_Sprite(d, -1), nullptr);
        Close_Stadion_Datei(d);
    }
    Schreibe(std::string(599, '\0'));
    Stadion_Datei d;
    EXPECT_FALSE(Open_Stadion_Datei(d, STADION_SPRITES)) << "shorter than its table";
    EXPECT_TRUE(Open_Stadion_Datei(d, STADION_PERIPHERIE_SPRITES)) << "the periphery reads 107 offsets";
    Close_Stadion_Datei(d);
    EXPECT_EQ(Load_Stadion_Sprite(Stadion_Datei{}, 0), nullptr) << "no file";
}

TEST_F(Stadion_Datei_Test, WithoutTheFileNothingIsDrawn)
{
    Bild* b = Alloc_Bild(400, 230, 16);
    ASSERT_NE(b, nullptr);
    std::memset(Stadion_Bild_Zustand, 1, sizeof Stadion_Bild_Zustand);
    Blit_Stadion_Image(b, 0, 0, Stadion_Bild_Zustand);
    Blit_Stadion_Peripherie(b, 0, 0, Stadion_Bild_Zustand, Stadion_Bild_Zustand + SZ_PERIPHERIE);
    for (int y = 0; y < 230; y += 7)
        for (int x = 0; x < 400; x += 7) ASSERT_EQ(Read_Pixel(b, x, y), 0u);
    Free_Bild(b);
}

// The generated file composes a crafted stadium the same way every time.
uint32_t Pruefsumme(const Bild* b)
{
    uint32_t h = 2166136261u;
    const size_t n = size_t(b->Map->Br) * b->Map->Ho * 2;
    for (size_t i = 0; i < n; i++) h = (h ^ b->Map->Pixel[i]) * 16777619u;
    return h;
}

TEST(Stadion_Komposition, TheCraftedStadiumAndItsSurroundingsMatchTheirPictures)
{
    Spiel_Ordner ordner;
    std::filesystem::create_directories(ordner.pfad() + "/grafik");
    std::filesystem::copy_file(std::string(ELF_GAMEDIR) + "/grafik/stadion.img",
                               ordner.pfad() + "/grafik/stadion.img");
    ordner.oeffnen();
    Stadion_Reset();
    Manager_Reset();
    Ein_Mensch(5, Mensch_Flagge::Lassen);
    uint8_t* s = Vereinsstadion[5];
    const int kap[8] = {8, 12, 3, 5, 1, 0, 6, 10};
    for (int b = 0; b < 8; b++) Block(s, b, kap[b], b % 4);
    const uint8_t hallen[8] = {3, 2, 1, 1, 2, 1, 1, 2};
    for (int k = 0; k < 8; k++) s[ST_HALLEN_STUFE + k] = hallen[k];
    const uint8_t stufen[14] = {2, 1, 1, 0, 3, 1, 4, 0, 0, 0, 2, 0, 0, 0};
    for (int k = 0; k < 14; k++) s[ST_STUFE + k] = stufen[k];
    Set_Stadion_Bild_Peripherie(0);
    Bild* bild = Alloc_Bild(STADION_PANEL_BILD_BR, STADION_PANEL_BILD_HO, 16);
    Bild* umfeld = Alloc_Bild(STADION_PANEL_BILD_BR, STADION_PANEL_BILD_HO, 16);
    ASSERT_TRUE(bild && umfeld);
    Blit_Stadion_Image(bild, 0, 0, Stadion_Bild_Zustand);
    Blit_Stadion_Peripherie(umfeld, 0, 0, Stadion_Bild_Zustand, Stadion_Bild_Zustand + SZ_PERIPHERIE);
    EXPECT_EQ(Pruefsumme(bild), 1645447804u);
    EXPECT_EQ(Pruefsumme(umfeld), 2945901029u);
    Free_Bild(bild);
    Free_Bild(umfeld);
    Stadion_Reset();
}

}  // namespace
