#include "scene3d/kit/renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene3d/datenlader.h"
#include "scene3d/kit/kit.h"

namespace {

constexpr br_scalar Meter(double metres) { return static_cast<br_scalar>(metres * 65536.0); }

uint32_t Hash(const br_pixelmap& pm)
{
    uint32_t h = 2166136261u;
    for (uint8_t b : pm.pixels) h = (h ^ b) * 16777619u;
    return h;
}

uint16_t Px(const br_pixelmap& pm, int x, int y) { return static_cast<uint16_t>(Pixelmap_Pixel(&pm, x, y)); }

// A quad of two faces from four corners (counter-clockwise seen from its
// front), texture co-ordinates (0,0) top left to (1,1) bottom right.
std::unique_ptr<br_model> Quad(const char* name, br_vector3 unten_links, br_vector3 unten_rechts, br_vector3 oben_rechts,
                               br_vector3 oben_links)
{
    auto m = Model_Allocate(name);
    m->vertices = {{unten_links, {{0, BR_ONE}}}, {unten_rechts, {{BR_ONE, BR_ONE}}}, {oben_rechts, {{BR_ONE, 0}}}, {oben_links, {{0, 0}}}};
    br_face a, b;
    a.vertices[0] = 0, a.vertices[1] = 1, a.vertices[2] = 2;
    b.vertices[0] = 0, b.vertices[1] = 2, b.vertices[2] = 3;
    m->faces = {a, b};
    return m;
}

br_vector3 V(double x, double y, double z) { return {{Meter(x), Meter(y), Meter(z)}}; }

class Renderer_Test : public ::testing::Test {
protected:
    static constexpr int W = 64, H = 48;
    std::unique_ptr<br_actor> welt = Actor_Allocate(BR_ACTOR_NONE, "welt");
    br_actor* kamera = nullptr;
    std::unique_ptr<br_pixelmap> farbe = Pixelmap_Allocate(BR_PMT_RGB_555, W, H);
    std::unique_ptr<br_pixelmap> tiefe = Pixelmap_Allocate(BR_PMT_DEPTH_16, W, H);
    std::vector<std::unique_ptr<br_model>> modelle;
    std::vector<std::unique_ptr<br_material>> materialien;

    void SetUp() override
    {
        Kit3D_Reset();
        ASSERT_TRUE(Renderer_Load(BR_PMT_RGB_555, BR_PMT_DEPTH_16));
        kamera = Actor_Add_Child(welt.get(), Actor_Allocate(BR_ACTOR_CAMERA, "kamera"));
        Schauen(V(0, 0, 4), V(0, 0, 0));
        kamera->camera->field_of_view = 5460;
        kamera->camera->hither_z = Meter(0.5);
        kamera->camera->yon_z = Meter(500);
        kamera->camera->aspect = BR_ONE * W / H;
        Loeschen();
    }
    void TearDown() override
    {
        Renderer_Unload();
        Kit3D_Reset();
    }
    void Schauen(br_vector3 von, br_vector3 auf)
    {
        kamera->t.type = BR_TRANSFORM_LOOK_UP;
        kamera->t.t = von;
        for (int i = 0; i < 3; i++) kamera->t.look.v[i] = auf.v[i] - von.v[i];
        kamera->t.up = V(0, 1, 0);
    }
    void Loeschen(uint16_t hintergrund = 0)
    {
        Pixelmap_Fill(farbe.get(), hintergrund);
        Pixelmap_Fill(tiefe.get(), 0xFFFF);
    }
    br_material* Material(const char* name, br_colour colour, uint16_t flags)
    {
        materialien.push_back(Material_Allocate(name));
        br_material* m = materialien.back().get();
        m->colour = colour;
        m->flags = flags;
        return m;
    }
    br_actor* Stellen(std::unique_ptr<br_model> model, br_material* mat, br_actor* eltern = nullptr)
    {
        br_actor* a = Actor_Add_Child(eltern ? eltern : welt.get(), Actor_Allocate(BR_ACTOR_MODEL, model->identifier.c_str()));
        a->model = model.get();
        a->material = mat;
        modelle.push_back(std::move(model));
        return a;
    }
    void Render(br_actor* root = nullptr) { Scene_Render(root ? root : welt.get(), kamera, farbe.get(), tiefe.get()); }
};

TEST_F(Renderer_Test, PerspectiveTexturePutsTheQuadsMiddleWhereItsPointProjects)
{
    // A floor of 2 x 8 m seen from above its near end: the far half is
    // red, the near half blue. Linear texturing would put the change half way
    // between the projected edges; in perspective it is where z = 0 lands.
    auto tex = Pixelmap_Allocate(BR_PMT_RGB_555, 4, 2);
    for (int x = 0; x < 4; x++) {
        Pixelmap_Set_Pixel(tex.get(), x, 0, 0x7C00);   // v = 0: far
        Pixelmap_Set_Pixel(tex.get(), x, 1, 0x001F);   // v = 1: near
    }
    br_material* mat = Material("boden", 0xFFFFFF, 0);
    mat->colour_map = tex.get();
    Stellen(Quad("boden", V(-1, 0, 4), V(1, 0, 4), V(1, 0, -4), V(-1, 0, -4)), mat);
    Schauen(V(0, 1.5, 6), V(0, 0, 0));
    Render();

    int mitte_x, mitte_y, fern_y, nah_y;
    ASSERT_TRUE(Point_To_Screen(V(0, 0, 0), &mitte_x, &mitte_y));
    ASSERT_TRUE(Point_To_Screen(V(0, 0, -4), &mitte_x, &fern_y));
    ASSERT_TRUE(Point_To_Screen(V(0, 0, 4), &mitte_x, &nah_y));
    ASSERT_GT(nah_y - mitte_y, 2 * (mitte_y - fern_y)) << "the near half must look larger";
    int wechsel = -1;
    for (int y = 1; y < H; y++)
        if (Px(*farbe, W / 2, y - 1) == 0x7C00 && Px(*farbe, W / 2, y) == 0x001F) wechsel = y;
    EXPECT_NEAR(wechsel, mitte_y, 1);
    EXPECT_EQ(Px(*farbe, W / 2, 0), 0) << "above the far edge the background stays";
    EXPECT_EQ(Hash(*farbe), 0x1108B1E1u);
}

TEST_F(Renderer_Test, IndexedSpriteGoesThroughTheShadeTableAndLeavesHolesAtIndexZero)
{
    // 4 x 4 sprite: a hole in the left column, index 5 elsewhere.
    auto sprite = Pixelmap_Allocate(BR_PMT_INDEX_8, 4, 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) Pixelmap_Set_Pixel(sprite.get(), x, y, x == 0 ? 0 : 5);
    auto table = Pixelmap_Allocate(BR_PMT_RGB_555, 256, 64);
    Pixelmap_Set_Pixel(table.get(), 5, 48, 0x03E0);   // the plain row
    Pixelmap_Set_Pixel(table.get(), 5, 10, 0x7FFF);
    br_material* mat = Material("sprite", 0xFFFFFF, 0);
    mat->colour_map = sprite.get();
    mat->index_shade = table.get();
    Stellen(Quad("sprite", V(-1, -1, 0), V(1, -1, 0), V(1, 1, 0), V(-1, 1, 0)), mat);
    Loeschen(0x1234);
    Render();

    int lx, ly, rx, ry;
    ASSERT_TRUE(Point_To_Screen(V(-0.75, 0, 0), &lx, &ly));
    ASSERT_TRUE(Point_To_Screen(V(0.5, 0, 0), &rx, &ry));
    EXPECT_EQ(Px(*farbe, lx, ly), 0x1234) << "index 0 draws nothing";
    EXPECT_EQ(Px(*tiefe, lx, ly), 0xFFFF) << "and writes no depth";
    EXPECT_EQ(Px(*farbe, rx, ry), 0x03E0);
    EXPECT_LT(Px(*tiefe, rx, ry), 0xFFFF);
    EXPECT_EQ(Hash(*farbe), 0xCA11D285u);
}

TEST_F(Renderer_Test, LitFacesTakeAmbientAndDiffuseUnlitOnesTheirPlainColour)
{
    struct Fall {
        const char* name;
        uint16_t flags;
        br_vector3 licht_blick;   // where the light shines
        uint16_t erwartet;
    };
    // White, ka 0.1 and kd 0.7: facing the light 0.8 of the colour (level
    // 38: channel 31 x 38 / 48 = 24), turned away only ka (level 4: 2).
    const Fall faelle[] = {
        {"unlit", 0, V(0, 0, -1), 0x7FFF},
        {"facing the light", BR_MATF_LIGHT, V(0, 0, -1), 24 << 10 | 24 << 5 | 24},
        {"light from behind", BR_MATF_LIGHT, V(0, 0, 1), 2 << 10 | 2 << 5 | 2},
    };
    br_material* mat = Material("wand", 0xFFFFFF, 0);
    Stellen(Quad("wand", V(-1, -1, 0), V(1, -1, 0), V(1, 1, 0), V(-1, 1, 0)), mat);
    br_actor* licht = Actor_Add_Child(welt.get(), Actor_Allocate(BR_ACTOR_LIGHT, "licht"));
    Light_Enable(licht);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mat->flags = f.flags;
        licht->t.type = BR_TRANSFORM_LOOK_UP;
        licht->t.look = f.licht_blick;
        licht->t.up = V(0, 1, 0);
        Loeschen();
        Render();
        EXPECT_EQ(Px(*farbe, W / 2, H / 2), f.erwartet);
    }
}

TEST_F(Renderer_Test, BackFacesAreCulledUnlessTwoSided)
{
    struct Fall {
        const char* name;
        bool von_hinten;
        uint16_t flags;
        bool sichtbar;
    };
    const Fall faelle[] = {
        {"front", false, 0, true},
        {"back", true, 0, false},
        {"back, two-sided", true, BR_MATF_TWO_SIDED, true},
    };
    br_material* mat = Material("wand", 0xFF0000, 0);
    Stellen(Quad("wand", V(-1, -1, 0), V(1, -1, 0), V(1, 1, 0), V(-1, 1, 0)), mat);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mat->flags = f.flags;
        Schauen(V(0, 0, f.von_hinten ? -4 : 4), V(0, 0, 0));
        Loeschen();
        Render();
        EXPECT_EQ(Px(*farbe, W / 2, H / 2) == 0x7C00, f.sichtbar);
    }
}

TEST_F(Renderer_Test, FacesThroughTheHitherPlaneAndBeyondThePictureAreClipped)
{
    // A long floor from behind the camera to far away, much wider than the view.
    Stellen(Quad("boden", V(-50, -1, 10), V(50, -1, 10), V(50, -1, -100), V(-50, -1, -100)), Material("boden", 0x00FF00, 0));
    Render();
    EXPECT_EQ(Px(*farbe, 0, H - 1), 0x03E0);
    EXPECT_EQ(Px(*farbe, W - 1, H - 1), 0x03E0);
    EXPECT_EQ(Px(*farbe, W / 2, 0), 0) << "the sky above the horizon";
    EXPECT_EQ(Hash(*farbe), 0x8A73C2C5u);
}

TEST_F(Renderer_Test, TheMapTransformPicksThePartOfTheTextureShown)
{
    // Eight columns of colour 1..8; scaled to an eighth and moved by frames,
    // as the rolling ball shows one of its eight pictures.
    auto tex = Pixelmap_Allocate(BR_PMT_RGB_555, 8, 1);
    for (int x = 0; x < 8; x++) Pixelmap_Set_Pixel(tex.get(), x, 0, static_cast<uint32_t>(x + 1));
    br_material* mat = Material("ball", 0xFFFFFF, 0);
    mat->colour_map = tex.get();
    mat->map_transform.m[0][0] = BR_ONE / 8;
    Stellen(Quad("ball", V(-1, -1, 0), V(1, -1, 0), V(1, 1, 0), V(-1, 1, 0)), mat);
    for (int frame = 0; frame < 8; frame += 3) {
        SCOPED_TRACE(frame);
        mat->map_transform.m[2][0] = frame * BR_ONE / 8;
        Loeschen();
        Render();
        int lx, ly, rx, ry;
        ASSERT_TRUE(Point_To_Screen(V(-0.9, 0, 0), &lx, &ly));
        ASSERT_TRUE(Point_To_Screen(V(0.9, 0, 0), &rx, &ry));
        EXPECT_EQ(Px(*farbe, lx, ly), frame + 1);
        EXPECT_EQ(Px(*farbe, rx, ry), frame + 1);
    }
}

TEST_F(Renderer_Test, DamagedModelsDrawWhatIsSoundAndNothingElse)
{
    // Vertices at the end of the number range, texture co-ordinates far
    // beyond any texture and a face naming a vertex that does not exist.
    auto tex = Pixelmap_Allocate(BR_PMT_RGB_555, 2, 2);
    Pixelmap_Fill(tex.get(), 0x001F);
    br_material* mat = Material("gross", 0xFFFFFF, BR_MATF_TWO_SIDED);
    mat->colour_map = tex.get();
    auto m = Quad("gross", V(-32000, -1, 32000), V(32000, -1, 32000), V(32000, -1, -32000), V(-32000, -1, -32000));
    for (br_vertex& v : m->vertices) v.map = {{0x7FFFFFFF, static_cast<br_scalar>(0x80000000u)}};
    br_face kaputt;
    kaputt.vertices[0] = 0, kaputt.vertices[1] = 1, kaputt.vertices[2] = 9;
    m->faces.push_back(kaputt);
    Stellen(std::move(m), mat);
    Render();
    EXPECT_EQ(Px(*farbe, W / 2, H - 1), 0x001F);
}

// A face as large as the number range allows, far off: its normal is too
// long for the products of the facing test and the lighting, which must
// still see it facing the camera and the light.
TEST_F(Renderer_Test, TheLargestFacesAreSeenFacingAndLitLikeSmallOnes)
{
    br_material* mat = Material("wand", 0xFFFFFF, BR_MATF_LIGHT);
    Stellen(Quad("wand", V(-32000, -32000, -400), V(32000, -32000, -400), V(32000, 32000, -400),
                 V(-32000, 32000, -400)),
            mat);
    br_actor* licht = Actor_Add_Child(welt.get(), Actor_Allocate(BR_ACTOR_LIGHT, "licht"));
    licht->t.type = BR_TRANSFORM_LOOK_UP;
    licht->t.look = V(0, 0, -1);
    licht->t.up = V(0, 1, 0);
    Light_Enable(licht);
    Render();
    EXPECT_EQ(Px(*farbe, W / 2, H / 2), 24 << 10 | 24 << 5 | 24);
}

TEST_F(Renderer_Test, NearerFacesWinAndTheShadowPassSkipsWhatTheFirstPassHid)
{
    // Main pass: a floor, and a wall in front of its left half.
    Stellen(Quad("boden", V(-2, -1, 1), V(2, -1, 1), V(2, -1, -3), V(-2, -1, -3)), Material("boden", 0x00FF00, 0));
    Stellen(Quad("wand", V(-2, -1, 2), V(0, -1, 2), V(0, 1, 2), V(-2, 1, 2)), Material("wand", 0xFF0000, 0));
    Schauen(V(0, 2, 6), V(0, -1, 0));
    Render();
    // Shadow pass: a flat quad a little above the floor, across both halves.
    auto schatten_welt = Actor_Allocate(BR_ACTOR_NONE, "schatten");
    Stellen(Quad("schatten", V(-1.5, -0.95, 0.5), V(1.5, -0.95, 0.5), V(1.5, -0.95, -0.5), V(-1.5, -0.95, -0.5)),
            Material("schatten", 0xFFFFFF, 0), schatten_welt.get());
    auto schatten = Pixelmap_Allocate(BR_PMT_RGB_555, W, H);
    Actor_Add_Child(schatten_welt.get(), Actor_Remove(kamera));
    Scene_Render(schatten_welt.get(), kamera, schatten.get(), tiefe.get());

    int wx, wy, bx, by;
    ASSERT_TRUE(Point_To_Screen(V(-1, -0.95, 0), &wx, &wy));
    ASSERT_TRUE(Point_To_Screen(V(1, -0.95, 0), &bx, &by));
    EXPECT_EQ(Px(*farbe, wx, wy), 0x7C00) << "the wall hides the floor";
    EXPECT_EQ(Px(*schatten, wx, wy), 0) << "and the shadow behind it";
    EXPECT_EQ(Px(*farbe, bx, by), 0x03E0);
    EXPECT_EQ(Px(*schatten, bx, by), 0x7FFF) << "the shadow on the open floor";
    EXPECT_EQ(Hash(*farbe), 0x0CE4B485u);
    EXPECT_EQ(Hash(*schatten), 0xC46E1B8Bu);
}

TEST_F(Renderer_Test, NothingIsDrawnWithoutRendererCameraOrFittingBuffers)
{
    Stellen(Quad("wand", V(-1, -1, 0), V(1, -1, 0), V(1, 1, 0), V(-1, 1, 0)), Material("wand", 0xFF0000, 0));
    auto klein = Pixelmap_Allocate(BR_PMT_DEPTH_16, W / 2, H);
    Scene_Render(welt.get(), kamera, farbe.get(), klein.get());
    Scene_Render(welt.get(), welt.get(), farbe.get(), tiefe.get());
    Scene_Render(welt.get(), kamera, tiefe.get(), tiefe.get());
    EXPECT_EQ(Px(*farbe, W / 2, H / 2), 0);
    EXPECT_FALSE(Renderer_Load(BR_PMT_RGB_565, BR_PMT_DEPTH_16));
    Render();
    EXPECT_EQ(Px(*farbe, W / 2, H / 2), 0);
}

// An actor file whose transforms multiply to sums past 2^63 (found by
// fuzzing) renders with the sums held at their ends; nothing is drawn where
// it leads.
TEST_F(Renderer_Test, AnActorWhoseMatricesSumPastSixtyFourBitsRendersHeld)
{
    Kit3D_Filesystem_Set({Kit3D_Host_Load, nullptr});
    std::unique_ptr<br_actor> a[8];
    const int n = Actor_Load_Many((std::string(ELF_FIXTURES) + "/akteur-matrix-sum-overflow.bin").c_str(), a, 8);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; i++) {
        if (!a[i]) continue;
        br_actor* drin = Actor_Add_Child(welt.get(), std::move(a[i]));
        Loeschen();
        Render();
        a[i] = Actor_Remove(drin);
    }
}

}   // namespace
