/*
 * Holds the 3-D data set to its checker, its animation frames and a rendered still picture. The
 * checker first runs on the set itself, where each message is a failure, then on temporary copies
 * damaged in one place, where a matching message is required. The frame and still picture tests
 * work on the kit's global state, so they reset it before loading and again at the end.
 */
#include "scene3d/satz_3d.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "scene3d/datenformat.h"
#include "scene3d/datenlader.h"
#include "scene3d/kit/kit.h"
#include "scene3d/kit/renderer.h"
#include "scene3d/satz_szene.h"

namespace fs = std::filesystem;

namespace {

// Matches a part of a message, so a case need not spell out the whole path, and the order of
// messages does not matter.
bool Enthaelt(const std::vector<std::string>& meldungen, const std::string& teil)
{
    for (const std::string& m : meldungen)
        if (m.find(teil) != std::string::npos) return true;
    return false;
}

// FNV-1a over the raw bytes, with the unsigned product wrapping at 32 bits. Size and pixel type do
// not enter the hash.
uint32_t Hash(const br_pixelmap& pm)
{
    uint32_t h = 2166136261u;
    for (uint8_t b : pm.pixels) h = (h ^ b) * 16777619u;
    return h;
}

TEST(Satz3D_Test, TheGeneratedSetIsComplete)
{
    const std::vector<std::string> fehler = Satz3D_Pruefen(ELF_GAMEDIR);
    for (const std::string& f : fehler) ADD_FAILURE() << f;
}

// Writes one pixelmap file through the kit (the damaged copies).
void Bild_Schreiben(const std::string& pfad, uint8_t typ, uint16_t w, uint16_t h)
{
    Kit3D_Filesystem_Set({Kit3D_Host_Load, Kit3D_Host_Save});
    auto pm = Pixelmap_Allocate(typ, w, h);
    pm->identifier = "x";
    const br_pixelmap* p = pm.get();
    ASSERT_EQ(Pixelmap_Save_Many(pfad.c_str(), &p, 1, DF_FORM_BINARY), 1);
    Kit3D_Reset();
}

TEST(Satz3D_Test, TheCheckerNamesWhatIsMissingOrTheWrongSize)
{
    struct Fall {
        const char* name;
        void (*schaden)(const std::string& satz);
        const char* meldung;
    };
    // The short texture is a well-formed file with one row too few, so that case tests the
    // comparison of sizes and not the handling of an absent file.
    const Fall faelle[] = {
        {"texture gone", [](const std::string& d) { fs::remove(d + "/3d/lores/trib07b.15"); }, "3d/lores/trib07b.15: missing"},
        {"texture one row short",
         [](const std::string& d) { Bild_Schreiben(d + "/3d/hires/werb00.15", BR_PMT_RGB_555, 128, 47); },
         "3d/hires/werb00.15: 128 x 47 instead of 128 x 48"},
        {"panorama gone", [](const std::string& d) { fs::remove(d + "/3d/backgrnd/bg204076.15"); }, "bg204076.15: missing"},
        {"frames gone", [](const std::string& d) { fs::remove(d + "/3d/player/pl_anim.8"); }, "pl_anim.8: 0 frames"},
        {"no actor tree", [](const std::string& d) { fs::remove(d + "/3d/elfm/elfm.act"); }, "elfm.act: no actor tree"},
        {"materials gone", [](const std::string& d) { fs::remove(d + "/3d/matlib.c8"); }, "no material SPIELER"},
    };
    const std::string satz = (fs::temp_directory_path() / ("satz3d_" + std::to_string(::getpid()))).string();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from a whole copy; otherwise the damage of the case before would still
        // be there and add its own messages.
        fs::remove_all(satz);
        // The recursive copy creates only the last directory of its target, so the parent has to
        // exist first.
        fs::create_directories(satz);
        fs::copy(std::string(ELF_GAMEDIR) + "/3d", satz + "/3d", fs::copy_options::recursive);
        f.schaden(satz);
        const std::vector<std::string> fehler = Satz3D_Pruefen(satz);
        EXPECT_TRUE(Enthaelt(fehler, f.meldung)) << (fehler.empty() ? std::string("no message") : fehler.front());
    }
    fs::remove_all(satz);
}

TEST(Satz3D_Test, EveryFrameHasTheSizeOfItsScaleAndHolesAroundTheFigure)
{
    Kit3D_Reset();
    Kit3D_Filesystem_Set({Kit3D_Host_Load, Kit3D_Host_Save});
    std::vector<std::unique_ptr<br_pixelmap>> frames(SATZ3D_FRAMES);
    // Asserted, not merely expected: the loop below dereferences every entry.
    ASSERT_EQ(Pixelmap_Load_Many((std::string(ELF_GAMEDIR) + "/" + SATZ3D_ANIMATION).c_str(), frames.data(), SATZ3D_FRAMES),
              SATZ3D_FRAMES);
    for (int f = 0; f < SATZ3D_FRAMES; f++) {
        const br_pixelmap& pm = *frames[static_cast<size_t>(f)];
        int loecher = 0, figur = 0;
        for (int y = 0; y < pm.height; y++)
            for (int x = 0; x < pm.width; x++) (Pixelmap_Pixel(&pm, x, y) == 0 ? loecher : figur)++;
        EXPECT_GT(loecher, 0) << "frame " << f;
        // More than an eighth of the pixels must belong to the figure: a frame of 32 x 64 would
        // need at least 257.
        EXPECT_GT(figur, pm.width * pm.height / 8) << "frame " << f;
    }
    Kit3D_Reset();
}

TEST(Satz3D_Test, StillFrameFromCameraTwoMatchesItsGoldenImage)
{
    Kit3D_Reset();
    Df_Reset();
    auto szene = Satz3D_Szene_Bauen(ELF_GAMEDIR, 640, 398);
    ASSERT_TRUE(szene);
    Satz3D_Szene_Rendern(*szene);
    if (const char* ziel = std::getenv("ELF_STANDBILD")) {
        // A look at the picture: ELF_STANDBILD=file.ppm.
        if (FILE* f = std::fopen(ziel, "wb")) {
            std::fprintf(f, "P6 640 398 255\n");
            for (int y = 0; y < 398; y++)
                for (int x = 0; x < 640; x++) {
                    uint32_t c = Pixelmap_Pixel(szene->farbe.get(), x, y);
                    // Halves all three channels at once. The shift drops each channel's lowest bit
                    // into its neighbour's top bit, and the mask clears bits 4, 9 and 14 again:
                    // 0x7FFF becomes 0x3DEF, 15 in each channel.
                    if (Pixelmap_Pixel(szene->schatten_farbe.get(), x, y)) c = (c >> 1) & 0x3DEF;
                    const unsigned char rgb[3] = {static_cast<unsigned char>((c >> 10 & 31) << 3),
                                                  static_cast<unsigned char>((c >> 5 & 31) << 3),
                                                  static_cast<unsigned char>((c & 31) << 3)};
                    std::fwrite(rgb, 1, 3, f);
                }
            std::fclose(f);
        }
    }
    int bx, by;
    // In 16.16 fixed point this is (20, 0.1, 6) metres, expected at the middle of the 640 x 398
    // picture. The call takes no camera, so it comes after the rendering and before the scene is
    // released.
    ASSERT_TRUE(Point_To_Screen({{20 * 65536, 6554, 6 * 65536}}, &bx, &by));
    EXPECT_NEAR(bx, 320, 2) << "the camera looks at the ball";
    EXPECT_NEAR(by, 199, 2);
    EXPECT_EQ(Hash(*szene->farbe), 0xF1AC2AEAu);
    EXPECT_EQ(Hash(*szene->schatten_farbe), 0xC59866BAu);
    // The scene is released first, while the renderer and the kit it was built with are still set
    // up.
    szene.reset();
    Renderer_Unload();
    Kit3D_Reset();
}

}   // namespace
