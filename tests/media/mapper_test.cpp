// The textured polygon mapper: the square seen head-on, transparency, the card
// edge-on, clipping, and a mapper whose set-up failed.

#include "media/mapper.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/bild.h"
#include "system/bytes.h"

namespace {

constexpr uint16_t GRUND = 0xFFFF;  // no texel of the test textures

uint16_t Mapper_Px(const Bild* b, int x, int y)
{
    return Lese_U16(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * static_cast<size_t>(x));
}
void Setzen(Bild* b, int x, int y, uint16_t w)
{
    Schreibe_U16(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * static_cast<size_t>(x), w);
}

Bild* Flaeche(int br, int ho, uint16_t w)
{
    Bild* b = Alloc_Bild(br, ho, 16);
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++) Setzen(b, x, y, w);
    return b;
}

// Texel (u, v): half of u in the low byte, half of v in the high byte, plus one
// so that no texel is 0.
Bild* Koordinaten_Textur()
{
    Bild* t = Alloc_Bild(256, 256, 16);
    for (int v = 0; v < 256; v++)
        for (int u = 0; u < 256; u++) Setzen(t, u, v, static_cast<uint16_t>(((v >> 1) << 8 | (u >> 1)) + 1));
    return t;
}

int Texel_U(uint16_t w) { return ((w - 1) & 0xFF) * 2; }
int Texel_V(uint16_t w) { return ((w - 1) >> 8) * 2; }

void Karte(Bild* ziel, const Bild* textur, int ax, int ay, int az, int tx, int ty, int tz)
{
    Mapper_Init(Mapper_Karte);
    Mapper_Set_Basis(0, 0);
    Mapper_Set_Position(tx, ty, tz);
    Mapper_Set_Winkel(ax, ay, az);
    Mappe_Polygone(ziel, textur);
    Mapper_Free();
}

}  // namespace

TEST(Mapper, SquareHeadOnCoversItsTextureAcrossTheCentre)
{
    Bild* ziel = Flaeche(640, 480, GRUND);
    Bild* textur = Koordinaten_Textur();
    Mapper_Init(Mapper_Karte);
    Mappe_Polygone(ziel, textur);
    int x, y;
    const int ecken[4][2] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
    for (int i = 0; i < 4; i++) {
        Mapper_Bildpunkt(i, &x, &y);
        EXPECT_EQ(x, ecken[i][0]);
        EXPECT_EQ(y, ecken[i][1]);
    }
    Mapper_Free();
    // rows 140..339 (the lowest vertex's row is not drawn), x 220..418
    for (int yy = 0; yy < 480; yy++)
        for (int xx = 0; xx < 640; xx++) {
            bool innen = yy >= 140 && yy <= 339 && xx >= 220 && xx <= 418;
            ASSERT_EQ(Mapper_Px(ziel, xx, yy) != GRUND, innen) << xx << "," << yy;
        }
    // the texture runs from its first to its last column and row, never backwards
    EXPECT_LE(Texel_U(Mapper_Px(ziel, 220, 200)), 2);
    EXPECT_GE(Texel_U(Mapper_Px(ziel, 418, 200)), 252);
    EXPECT_LE(Texel_V(Mapper_Px(ziel, 300, 140)), 2);
    EXPECT_GE(Texel_V(Mapper_Px(ziel, 300, 339)), 252);
    for (int xx = 221; xx <= 418; xx++) ASSERT_GE(Texel_U(Mapper_Px(ziel, xx, 250)), Texel_U(Mapper_Px(ziel, xx - 1, 250)));
    for (int yy = 141; yy <= 339; yy++) ASSERT_GE(Texel_V(Mapper_Px(ziel, 250, yy)), Texel_V(Mapper_Px(ziel, 250, yy - 1)));
    Free_Bild(textur);
    Free_Bild(ziel);
}

TEST(Mapper, ZeroTexelsLeaveTheDestinationAlone)
{
    Bild* ziel = Flaeche(640, 480, GRUND);
    Bild* textur = Flaeche(256, 256, 0x1234);
    for (int v = 100; v < 150; v++)
        for (int u = 100; u < 150; u++) Setzen(textur, u, v, 0);
    // the crest card of the manager set-up
    Karte(ziel, textur, 8, 7, 5, -180, 235, 192);
    int gemalt = 0, loch = 0;
    for (int yy = 0; yy < 480; yy++)
        for (int xx = 0; xx < 640; xx++) {
            uint16_t p = Mapper_Px(ziel, xx, yy);
            ASSERT_TRUE(p == GRUND || p == 0x1234) << xx << "," << yy;
            gemalt += p == 0x1234;
        }
    // the hole shows as background inside the drawn card: rows with paint on both sides of it
    for (int yy = 0; yy < 480; yy++) {
        int erste = -1, letzte = -1;
        for (int xx = 0; xx < 640; xx++)
            if (Mapper_Px(ziel, xx, yy) == 0x1234) {
                if (erste < 0) erste = xx;
                letzte = xx;
            }
        for (int xx = erste + 1; erste >= 0 && xx < letzte; xx++) loch += Mapper_Px(ziel, xx, yy) == GRUND;
    }
    // the card is about 100 pixels wide, the hole about a fifth of that
    EXPECT_GT(gemalt, 7000);
    EXPECT_GT(loch, 250);
    Free_Bild(textur);
    Free_Bild(ziel);
}

TEST(Mapper, CardsThatDrawNothing)
{
    struct Fall {
        const char* was;
        int ay, tx;
        bool init;
        int tiefe;
    } faelle[] = {
        // turned about y the card stands at x = 199 (the angle constant is a
        // little short of a right angle); moved onto the eye it is seen edge-on
        {"edge-on", 90, -199, true, 16},
        {"set-up failed or freed", 0, 0, false, 16},
        {"destination of one byte a pixel", 0, 0, true, 8},
    };
    Bild* textur = Flaeche(256, 256, 0x1234);
    for (const Fall& f : faelle) {
        Bild* ziel = Alloc_Bild(640, 480, f.tiefe);
        std::memset(ziel->Map->Pixel, 0x0F, static_cast<size_t>(ziel->Map->Zeilen_Bytes) * 480);
        Mapper_Free();
        if (f.init) Mapper_Init(Mapper_Karte);
        Mapper_Set_Winkel(0, f.ay, 0);
        Mapper_Set_Position(f.tx, 0, 300);
        Mappe_Polygone(ziel, textur);
        Mapper_Free();
        size_t anders = 0;
        for (size_t i = 0; i < static_cast<size_t>(ziel->Map->Zeilen_Bytes) * 480; i++) anders += ziel->Map->Pixel[i] != 0x0F;
        EXPECT_EQ(anders, 0u) << f.was;
        Free_Bild(ziel);
    }
    Free_Bild(textur);
}

TEST(Mapper, ACardLargerThanTheDestinationIsClipped)
{
    // 100 x 80 pixels hold only the middle of the 200 x 200 square; a short
    // texture is read only down to its last row.
    Bild* ziel = Flaeche(100, 80, GRUND);
    Bild* textur = Flaeche(256, 40, 0x1234);
    Karte(ziel, textur, 0, 0, 0, 0, 0, 0);
    int gemalt = 0;
    for (int yy = 0; yy < 80; yy++)
        for (int xx = 0; xx < 100; xx++) gemalt += Mapper_Px(ziel, xx, yy) == 0x1234;
    // every row but the last, every column but the last two
    EXPECT_EQ(gemalt, 79 * 98);
    // a card far off to the side draws nothing and writes nowhere
    Bild* leer = Flaeche(100, 80, GRUND);
    Karte(leer, textur, 0, 0, 0, -5000, 3000, 200);
    for (int yy = 0; yy < 80; yy++)
        for (int xx = 0; xx < 100; xx++) ASSERT_EQ(Mapper_Px(leer, xx, yy), GRUND);
    Free_Bild(leer);
    Free_Bild(textur);
    Free_Bild(ziel);
}
