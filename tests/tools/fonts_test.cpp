// The generated fonts against the outline font they are rasterised from: a
// letter printed with the game's usual letter spacing of one pixel takes the
// outline font's advance, so words neither run together nor drift apart. Only
// a letter whose ink is as wide as its advance ("v", "W") takes one pixel
// more, or it would touch its neighbour.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "gfx/bild.h"
#include "gfx/font.h"
#include "gfx/primitive.h"
#include "platform/dos/dos.h"
#include "platform/host/cp437.h"
#include "scene3d/kit/schrift.h"
#include "system/all_datei.h"
#include "world/lookup.h"
#include "world/texte.h"
#include "world/welt_datei.h"
#include "world/weltdaten.h"

namespace {

// Every character of the sources the generators turn into texts, names and
// commentary, in code page 437: the quoted texts of the text table and the
// lines of the name lists, club and country lists and commentary rows.
std::set<uint8_t> Benutzte_Zeichen()
{
    namespace fs = std::filesystem;
    const fs::path daten = fs::path(ELF_SOURCE_DIR) / "data";
    std::vector<fs::path> listen = {daten / "welt" / "vereine.txt", daten / "welt" / "laender.txt",
                                    daten / "kommentar" / "kommentar.txt"};
    for (const auto& e : fs::directory_iterator(daten / "welt" / "namen")) listen.push_back(e.path());
    std::set<uint8_t> zeichen;
    auto nehmen = [&](const std::string& utf8) {
        for (char c : Utf8_To_Cp437(utf8)) zeichen.insert(static_cast<uint8_t>(c));
    };
    std::string zeile;
    for (const fs::path& p : listen) {
        std::ifstream ein(p);
        while (std::getline(ein, zeile))
            if (!zeile.empty() && zeile[0] != '#' && zeile[0] != ';') nehmen(zeile);
    }
    std::ifstream texte(daten / "texte" / "texte.txt");
    while (std::getline(texte, zeile)) {
        const size_t a = zeile.find('"');
        if (zeile.empty() || zeile[0] == '#' || a == std::string::npos) continue;
        std::string text;
        for (size_t i = a + 1; i < zeile.size() && zeile[i] != '"'; i++) {
            if (zeile[i] == '\\' && i + 1 < zeile.size()) {
                i++;
                if (zeile[i] == 'r') continue;
            }
            text += zeile[i];
        }
        nehmen(text);
    }
    return zeichen;
}

constexpr int TEXT_MANAGER_NAME = 674;  // "Manager 1" to "Manager 4", the default names

// Every character of the names the generated world holds (clubs, players,
// referees, stadiums, short names) and of the managers' default names.
std::set<uint8_t> Namen_Zeichen()
{
    std::set<uint8_t> zeichen;
    std::ifstream ein(std::string(ELF_GAMEDIR) + "/daten/w5d.man", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    auto welt = std::make_unique<Welt_Datei>();
    if (Read_Welt_Datei(bytes, welt.get()) != Welt_Status::OK) return zeichen;
    const struct {
        Welt_Pool pool;
        const uint16_t* offsets;
        int anzahl;
    } pools[] = {
        {POOL_VEREIN, welt->vereinsname_offset.data(), VEREINE_ANZAHL},
        {POOL_SPIELER, welt->spielername_offset.data(), SPIELER_ANZAHL},
        {POOL_SCHIRI, welt->schiri_offset.data(), SCHIEDSRICHTER_ANZAHL},
        {POOL_STADION, welt->stadionname_offset.data(), STADION_VEREINE},
        {POOL_KURZ, welt->kurzname_offset.data(), STADION_VEREINE},
    };
    for (const auto& p : pools)
        for (int i = 0; i < p.anzahl; i++)
            for (char c : Get_Datei_Name(*welt, p.pool, p.offsets[i])) zeichen.insert(static_cast<uint8_t>(c));
    std::ifstream texte(std::string(ELF_GAMEDIR) + "/text/textd.blk", std::ios::binary);
    if (Parse_Texte(std::vector<uint8_t>((std::istreambuf_iterator<char>(texte)), std::istreambuf_iterator<char>())) ==
        Texte_Status::OK)
        for (int m = 0; m < 4; m++)
            for (const char* c = Get_Text(TEXT_MANAGER_NAME + m); *c; c++) zeichen.insert(static_cast<uint8_t>(*c));
    Reset_Texte();
    return zeichen;
}

// Whether the font's glyph of the character has ink.
bool Font_Glyphe(const Font* font, uint8_t c)
{
    if (c < font->Erstes || c > font->Letztes) return false;
    const int x0 = font->Positionen[c - font->Erstes], br = font->Breiten[c - font->Erstes];
    for (int y = 0; y < font->Streifen->Map->Ho; y++)
        for (int x = x0; x < x0 + br; x++)
            if (Read_Pixel(font->Streifen, x, y) != 0) return true;
    return false;
}

// Whether the 3-D scenes' font draws ink for the character.
bool Kit_Glyphe(uint8_t c)
{
    auto pm = Pixelmap_Allocate(BR_PMT_RGB_555, KIT_SCHRIFT_BREITE, KIT_SCHRIFT_HOEHE);
    const char text[2] = {static_cast<char>(c), 0};
    Kit_Draw_Text(pm.get(), 0, 0, 1, text);
    for (int y = 0; y < KIT_SCHRIFT_HOEHE; y++)
        for (int x = 0; x < KIT_SCHRIFT_BREITE; x++)
            if (Pixelmap_Pixel(pm.get(), x, y) != 0) return true;
    return false;
}

std::string Utf8(uint8_t c) { return Cp437_To_Utf8(std::string(1, static_cast<char>(c))); }

const char* const INTERFACE_FONTS[] = {"C:\\ELFM\\FONT\\HELV08.FNT", "C:\\ELFM\\FONT\\HELV09.FNT",
                                       "C:\\ELFM\\FONT\\HELV11.FNT", "C:\\ELFM\\FONT\\HELV13.FNT"};

}  // namespace

// Whatever a text, a name or a sentence of the commentary holds, every font
// draws it: no letter of a name goes blank ("V zquez"). The text printer's
// own marks ('@' tags, the '%' digit gap) and the blank carry no ink.
TEST(Fonts, EveryCharacterOfTheTextsAndNamesHasItsGlyph)
{
    const std::set<uint8_t> zeichen = Benutzte_Zeichen();
    ASSERT_GT(zeichen.size(), 60u);
    ASSERT_TRUE(zeichen.count(0xA0)) << "the names' \"\u00e1\"";
    ASSERT_TRUE(Dos_Open(ELF_GAMEDIR));
    for (const char* datei : INTERFACE_FONTS) {
        Font* font = Load_Font(datei, 0, 16);
        ASSERT_NE(font, nullptr) << datei;
        for (uint8_t c : zeichen) {
            if (c == ' ' || c == '%' || c == '@' || c == 0xFF) continue;
            EXPECT_TRUE(Font_Glyphe(font, c)) << datei << ": character " << int(c) << " '" << Utf8(c) << "' has no glyph";
        }
        Free_Font(font);
    }
    // the 23-pixel sheet writes names in the round-up and the club choice
    Bild* sheet = Load_All("C:\\ELFM\\GRAFIK\\FONT23.ALL", nullptr, 16, 1);
    ASSERT_NE(sheet, nullptr);
    for (uint8_t c : zeichen) {
        if (c > ' ' && c != '%' && c != '@' && c != 0xFF) {
            EXPECT_GT(Sheet_Char_Width(sheet, c), 0) << "font23: character " << int(c) << " '" << Utf8(c) << "'";
        }
    }
    Free_Bild(sheet);
    Font_Reset();
}

// The names the generated world holds print whole in every font that writes
// names: the four interface fonts, the 23-pixel sheet (the round-up, the club
// choice) and the 3-D scenes' font of the ticker and the players' labels,
// where "Kunz gibt den Ball weiter an M ndez." lost the "é".
TEST(Fonts, EveryCharacterOfTheWorldsNamesPrintsInEveryFontThatWritesNames)
{
    const std::set<uint8_t> zeichen = Namen_Zeichen();
    ASSERT_GT(zeichen.size(), 60u);
    ASSERT_TRUE(zeichen.count(0x82)) << "the names' \"\u00e9\"";
    ASSERT_TRUE(Dos_Open(ELF_GAMEDIR));
    std::vector<Font*> fonts;
    for (const char* datei : INTERFACE_FONTS) fonts.push_back(Load_Font(datei, 0, 16));
    Bild* sheet = Load_All("C:\\ELFM\\GRAFIK\\FONT23.ALL", nullptr, 16, 1);
    ASSERT_NE(sheet, nullptr);
    for (uint8_t c : zeichen) {
        if (c == ' ') continue;
        for (size_t f = 0; f < fonts.size(); f++) {
            ASSERT_NE(fonts[f], nullptr) << INTERFACE_FONTS[f];
            EXPECT_TRUE(Font_Glyphe(fonts[f], c)) << INTERFACE_FONTS[f] << ": '" << Utf8(c) << "' (" << int(c) << ")";
        }
        EXPECT_GT(Sheet_Char_Width(sheet, c), 0) << "font23: '" << Utf8(c) << "' (" << int(c) << ")";
        EXPECT_TRUE(Kit_Glyphe(c)) << "the 3-D scenes' font: '" << Utf8(c) << "' (" << int(c) << ")";
    }
    for (Font* f : fonts) Free_Font(f);
    Free_Bild(sheet);
    Font_Reset();
}

// The calculator copies its characters cell by cell (7 x 10) from a sheet
// drawn with helv09: each letter that fits a cell stands whole in its own,
// and nothing of a neighbour shows in it (an "M" lost its last stroke, the
// "D" under the "$" carried the tail of it).
TEST(Fonts, TheCalculatorSheetHoldsEachCharacterInItsOwnCell)
{
    ASSERT_TRUE(Dos_Open(ELF_GAMEDIR));
    Font* font = Load_Font("C:\\ELFM\\FONT\\HELV09.FNT", 0, 16);
    Bild* bild = Load_All("C:\\ELFM\\GRAFIK\\RECHNER.ALL", nullptr, 16, 1);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(bild, nullptr);
    constexpr int SX = 416, BR = 7, HO = 10;
    const uint32_t grund = Read_Pixel(bild, SX, 0);  // the cells of codes below 32 stay empty
    int geprueft = 0;
    for (int c = 33; c < 256; c++) {
        if (c < font->Erstes || c > font->Letztes) continue;
        const int x0 = font->Positionen[c - font->Erstes], gw = font->Breiten[c - font->Erstes];
        int n = 0, links = gw, rechts = -1, oben = 99, unten = -1;
        for (int y = 0; y < font->Streifen->Map->Ho; y++)
            for (int x = 0; x < gw; x++)
                if (Read_Pixel(font->Streifen, x0 + x, y) != 0) {
                    n++;
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
        int zelle = 0;
        for (int y = 0; y < HO; y++)
            for (int x = 0; x < BR; x++) zelle += Read_Pixel(bild, SX + (c % 32) * BR + x, (c / 32) * HO + y) != grund;
        if (n == 0 || rechts - links >= BR || unten - oben >= HO) {
            EXPECT_LE(zelle, n) << "character " << c;
            continue;
        }
        EXPECT_EQ(zelle, n) << "character " << c << " '" << Cp437_To_Utf8(std::string(1, char(c))) << "'";
        geprueft++;
    }
    EXPECT_GT(geprueft, 150);
    Free_Bild(bild);
    Free_Font(font);
    Font_Reset();
}

#ifdef ELF_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

const char* const OUTLINE_PFADE[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

// What a character should take: the outline font's advance at the size the
// generator renders it (hinted, one bit per pixel: "x" by the font's own
// hints, the rest by the autohinter), or its ink and a pixel.
int Soll_Breite(FT_Face face, uint32_t c)
{
    const FT_Int32 hinweise = c == 'x' ? 0 : FT_LOAD_FORCE_AUTOHINT;
    if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | hinweise) != 0) return -1;
    const FT_Bitmap& b = face->glyph->bitmap;
    int erste = static_cast<int>(b.width), letzte = -1;
    for (unsigned y = 0; y < b.rows; y++)
        for (int x = 0; x < static_cast<int>(b.width); x++)
            if (b.buffer[y * static_cast<unsigned>(b.pitch) + static_cast<unsigned>(x >> 3)] & (0x80 >> (x & 7))) {
                erste = std::min(erste, x);
                letzte = std::max(letzte, x);
            }
    int vorschub = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    return std::max(vorschub, letzte - erste + 2);
}

}  // namespace

TEST(Fonts, LettersTakeTheOutlineFontsAdvance)
{
    FT_Library lib;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    for (const char* p : OUTLINE_PFADE)
        if (FT_New_Face(lib, p, 0, &face) == 0) break;
    if (!face) {
        FT_Done_FreeType(lib);
        GTEST_SKIP() << "no outline font: the fonts were made without it";
    }
    ASSERT_TRUE(Dos_Open(ELF_GAMEDIR));
    struct Plan {
        const char* datei;
        int pixel;
    } const plaene[] = {
        {"C:\\ELFM\\FONT\\HELV08.FNT", 9},
        {"C:\\ELFM\\FONT\\HELV09.FNT", 10},
        {"C:\\ELFM\\FONT\\HELV11.FNT", 12},
        {"C:\\ELFM\\FONT\\HELV13.FNT", 14},
    };
    for (const Plan& p : plaene) {
        Font* font = Load_Font(p.datei, 0, 16);
        ASSERT_NE(font, nullptr) << p.datei;
        font->Abstand = 1;
        ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(p.pixel)), 0);
        // the letters and the blank; the digits are set in one fixed width
        // for the tables, the umlauts are built from their letters
        for (const char* z = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ "; *z; z++) {
            const char text[2] = {*z, 0};
            EXPECT_EQ(Text_Width(font, text), Soll_Breite(face, static_cast<uint8_t>(*z)))
                << p.datei << ": '" << *z << "'";
        }
        // '}' is the tables' average sign
        EXPECT_EQ(Text_Width(font, "}"), Soll_Breite(face, 0x00D8)) << p.datei;
        EXPECT_NE(Text_Width(font, "}"), Soll_Breite(face, '}')) << p.datei;
        // '%' is the printer's digit gap: the texts write a per cent as '#';
        // a difference of nought takes the sign 0x7F, a plus-minus
        EXPECT_EQ(Text_Width(font, "#"), Soll_Breite(face, '%')) << p.datei;
        EXPECT_EQ(Text_Width(font, "\x7F"), Soll_Breite(face, 0x00B1)) << p.datei;
        Free_Font(font);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

#endif
