// A test screen of the toolkit's buttons with the generated pictures: a menu
// bar of icon buttons (one page shown, one disabled) and a group of text
// buttons in several colours (two selected), drawn the way a menu screen draws
// them. Its picture is compared with a stored hash; ELFMARK_TEST_BILD names a
// file that receives it as raw RGB565 rows for a look.

#include <cstdio>
#include <cstdlib>

#include "support/knopf_test.h"
#include "ui/fbutton.h"
#include "ui/textbutton.h"

namespace {

class Knopf_Schirm_Test : public Knopf_Test {
protected:
    void SetUp() override
    {
        Knopf_Test::SetUp();
        Spiel_Kopie(dir, {"grafik/buttons.all", "grafik/saison.all", "grafik/butneu.all", "grafik/alpha0.img",
                          "grafik/alpha1.img"});
        Load_FButtons();
        Load_TextButtons();
    }
    void TearDown() override
    {
        Free_FButtons();
        Free_TextButtons();
        Pfade_Reset();
        Knopf_Test::TearDown();
    }
    Temp_Verzeichnis dir;
};

TEST_F(Knopf_Schirm_Test, ABarOfIconButtonsAndAGroupOfTextButtons)
{
    const Menu_Zustand_Satz& m = Menu_Zustand;
    for (const Bild* b : {m.icon_gesicht, m.icon_schatten, m.icon_hover_maske, m.icon_druck_maske, m.icon_druck_glanz,
                          m.icon_hover_glanz, m.text_hover_maske, m.text_auswahl_maske, m.text_schatten})
        ASSERT_NE(b, nullptr);
    for (int c = 0; c < TEXTBUTTON_FARBEN; c++) ASSERT_TRUE(m.text_platte[c] && m.text_glanz[c]) << c;

    // a background with some structure, so that shadows and glows show
    Bild* schirm = Alloc_Bild(640, 480, 16);
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            uint16_t c = static_cast<uint16_t>(((x / 40 + y / 40) % 2 ? 0x2945 : 0x18C3) + (y / 16));
            std::memcpy(schirm->Map->Pixel + (y * 640 + x) * 2, &c, 2);
        }
    const char* namen[FBUTTON_LEISTE] = {"Optionen", "Verein", "Finanzen", "Spieler", "Statistik",
                                         "Saison",   "Termine", "Setup",   "Haupt@Menu"};
    FButton leiste[FBUTTON_LEISTE];
    for (int i = 0; i < FBUTTON_LEISTE; i++)
        leiste[i] = {namen[i], FBUTTON_PLATZ[i][0], FBUTTON_PLATZ[i][1], static_cast<uint8_t>(i != 7),
                     static_cast<uint8_t>(i == 5), 0};
    TextButton gruppe[6] = {
        {"Gesamt", 142, 388, 1, 1, 0, 0}, {"Punkte", 220, 388, 1, 0, 1, 0}, {"Heim", 296, 388, 1, 0, 3, 0},
        {"Tore", 142, 410, 1, 0, 7, 0},   {"Alle Spiele", 220, 410, 1, 1, 9, 0}, {"Ausw\x84rts", 296, 410, 0, 0, 2, 0},
    };
    Draw_FButtons(schirm, leiste, FBUTTON_LEISTE);
    Draw_TextButtons(schirm, gruppe, 6);

    if (const char* aus = std::getenv("ELFMARK_TEST_BILD")) {
        if (FILE* f = std::fopen(aus, "wb")) {
            std::fwrite(schirm->Map->Pixel, 2, 640 * 480, f);
            std::fclose(f);
        }
    }
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < 640 * 480 * 2; i++) h = (h ^ schirm->Map->Pixel[i]) * 1099511628211ull;
    EXPECT_EQ(h, 16976730500578823375u);
    Free_Bild(schirm);
}

}  // namespace
