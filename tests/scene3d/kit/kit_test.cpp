/*
 * Checks the small 3D kit under the scene: the actor tree, the registries that find objects by
 * name, and the pixelmaps. The tree owns its actors, so adding a child takes over a unique_ptr and
 * removing it gives one back. The registries take plain pointers, and the tests keep the objects
 * themselves. Registries and hook are shared state, which is why the fixture resets the kit around
 * each test.
 */
#include "scene3d/kit/kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests may end with entries or a hook still registered, such as the material alt or Hook.
// Resetting on both sides keeps them out of the next test.
class Kit_Test : public ::testing::Test {
protected:
    void SetUp() override { Kit3D_Reset(); }
    void TearDown() override { Kit3D_Reset(); }
};

// Direct children only, in list order, which makes the order of insertion visible.
std::vector<std::string> Kinder(const br_actor* a)
{
    std::vector<std::string> n;
    for (const auto& c : a->children) n.push_back(c->identifier);
    return n;
}

TEST_F(Kit_Test, NewChildComesFirstAndRemoveHandsItBack)
{
    auto root = Actor_Allocate(BR_ACTOR_NONE, "root");
    Actor_Add_Child(root.get(), Actor_Allocate(BR_ACTOR_NONE, "a"));
    // The returned pointer does not own the actor; it stays usable because the tree keeps b alive.
    br_actor* b = Actor_Add_Child(root.get(), Actor_Allocate(BR_ACTOR_MODEL, "b"));
    EXPECT_EQ(Kinder(root.get()), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(b->parent, root.get());

    // Ownership passes to los, so b is still valid for the checks that follow.
    std::unique_ptr<br_actor> los = Actor_Remove(b);
    ASSERT_EQ(los.get(), b);
    EXPECT_EQ(los->parent, nullptr);
    EXPECT_EQ(Kinder(root.get()), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Actor_Remove(root.get()), nullptr) << "a root has no parent to leave";
    EXPECT_EQ(Actor_Add_Child(root.get(), nullptr), nullptr);
}

TEST_F(Kit_Test, FindByPathSearchesTheTreeThenTheChildren)
{
    // root -> stadion -> (tribuene -> Light01, CamDum_01 -> Camera01), and a
    // second "Camera01" elsewhere that the path must not pick.
    auto root = Actor_Allocate(BR_ACTOR_NONE, "root");
    br_actor* stadion = Actor_Add_Child(root.get(), Actor_Allocate(BR_ACTOR_NONE, "stadion"));
    br_actor* dummy = Actor_Add_Child(stadion, Actor_Allocate(BR_ACTOR_NONE, "CamDum_01"));
    br_actor* kamera = Actor_Add_Child(dummy, Actor_Allocate(BR_ACTOR_CAMERA, "Camera01"));
    br_actor* tribuene = Actor_Add_Child(stadion, Actor_Allocate(BR_ACTOR_NONE, "tribuene"));
    br_actor* licht = Actor_Add_Child(tribuene, Actor_Allocate(BR_ACTOR_LIGHT, "Light01"));
    br_actor* falsch = Actor_Add_Child(tribuene, Actor_Allocate(BR_ACTOR_NONE, "Camera01"));

    // The first name is looked for at any depth below the start, each further name only among the
    // children of the last hit. So Light01 is found by itself, but not under CamDum_01. The bare
    // Camera01 gives falsch, because tribuene was added last and comes before CamDum_01. The start
    // actor is no candidate, hence nullptr for root.
    struct Fall {
        const char* pfad;
        br_actor* erwartet;
    } faelle[] = {
        {"Light01", licht},          {"CamDum_01/Camera01", kamera}, {"Camera01", falsch},
        {"stadion/tribuene/Light01", licht}, {"CamDum_01/Light01", nullptr}, {"root", nullptr},
        {"", nullptr},               {"fehlt", nullptr},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Actor_Find_By_Path(root.get(), f.pfad), f.erwartet) << f.pfad;
    EXPECT_EQ(Actor_Find_By_Path(root.get(), nullptr), nullptr);
    EXPECT_NE(kamera->camera, nullptr) << "a camera actor comes with its camera record";
    EXPECT_NE(licht->light, nullptr);
}

TEST_F(Kit_Test, FreeingADeepTreeDoesNotRecurse)
{
    auto root = Actor_Allocate(BR_ACTOR_NONE, "root");
    br_actor* a = root.get();
    // Each new actor becomes the parent of the next, giving a chain 200000 deep. Freeing it with
    // one call per level could exhaust the stack, so both ways of letting go of a tree are tried.
    for (int i = 0; i < 200000; i++) a = Actor_Add_Child(a, Actor_Allocate(BR_ACTOR_NONE));
    EXPECT_EQ(Actor_Free(std::move(root)), nullptr);
    auto zweite = Actor_Allocate(BR_ACTOR_NONE, "root");
    a = zweite.get();
    for (int i = 0; i < 200000; i++) a = Actor_Add_Child(a, Actor_Allocate(BR_ACTOR_NONE));
    zweite.reset();   // a tree that simply goes out of use, too
}

TEST_F(Kit_Test, RegistriesFindTheNewestAndForgetRemovedOnes)
{
    auto alt = Material_Allocate("gras");
    auto neu = Material_Allocate("gras");
    br_material* beide[] = {alt.get(), neu.get()};
    // Both have the same name and both are accepted. They are added in array order, which makes
    // neu the newer one.
    EXPECT_EQ(Material_Add_Many(beide, 2), 2);
    EXPECT_EQ(Material_Find("gras"), neu.get());
    // Removing only unregisters: neu still owns its material, so the same pointer can be offered a
    // second time below.
    EXPECT_EQ(Material_Remove(neu.get()), neu.get());
    EXPECT_EQ(Material_Find("gras"), alt.get());
    EXPECT_EQ(Material_Remove(neu.get()), nullptr) << "only registered materials can go";
    EXPECT_EQ(Material_Find("Gras"), nullptr) << "names are compared exactly";

    auto m = Model_Allocate("tor");
    br_model* modelle[] = {m.get()};
    Model_Add_Many(modelle, 1);
    EXPECT_EQ(Model_Find("tor"), m.get());
    EXPECT_EQ(Model_Remove_Many(modelle, 1), 1);
    EXPECT_EQ(Model_Find("tor"), nullptr);
    EXPECT_EQ(Model_Find(nullptr), nullptr);
}

// Hook is passed as a plain function and cannot capture anything, so its log and the map it
// creates live outside the test.
std::vector<std::string> gefragt;
std::unique_ptr<br_pixelmap> geladen;

// Notes each name before deciding, so failed requests show up in the log too. The registry does
// not own the map, so geladen has to keep it alive. It holds one map at a time, and the test lets
// only one name succeed.
br_pixelmap* Hook(const char* name)
{
    gefragt.push_back(name);
    if (std::string(name) == "fehlt") return nullptr;
    geladen = Pixelmap_Allocate(BR_PMT_RGB_555, 4, 4);
    geladen->identifier = name;
    return Map_Add(geladen.get());
}

TEST_F(Kit_Test, MapFindAsksTheHookOnlyForUnknownNames)
{
    gefragt.clear();
    auto da = Pixelmap_Allocate(BR_PMT_INDEX_8, 2, 2);
    da->identifier = "da.8";
    Map_Add(da.get());
    EXPECT_EQ(Map_Find("neu.15"), nullptr) << "no hook yet";
    // Installing a hook returns the one before it, here none.
    EXPECT_EQ(Map_Find_Failed_Hook(Hook), nullptr);

    EXPECT_EQ(Map_Find("da.8"), da.get());
    br_pixelmap* neu = Map_Find("neu.15");
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Map_Find("neu.15"), neu) << "registered by the hook, found without it";
    EXPECT_EQ(Map_Find("fehlt"), nullptr);
    // Only two questions reached the hook: da.8 was known from the start, and the second search
    // for neu.15 found what the first had registered.
    EXPECT_EQ(gefragt, (std::vector<std::string>{"neu.15", "fehlt"}));
    EXPECT_EQ(Table_Find("neu.15"), nullptr) << "textures and shade tables are separate registries";
    // Unregister first, then free, so that the registry never points to a map that is gone.
    Map_Remove(neu);
    geladen.reset();
}

TEST_F(Kit_Test, PixelmapsKeepPixelsInMachineOrderAndClipEveryRectangle)
{
    auto pm = Pixelmap_Allocate(BR_PMT_RGB_555, 4, 3);
    ASSERT_NE(pm, nullptr);
    // Four pixels of two bytes make a row of 8 bytes, and three rows make 24.
    EXPECT_EQ(pm->row_bytes, 8);
    ASSERT_EQ(pm->pixels.size(), 24u);
    // 419 is 0x01A3, so the low byte 0xA3 comes first and 0x01 second. The two bytes differ, which
    // makes a swapped order show.
    Pixelmap_Fill(pm.get(), 419);
    EXPECT_EQ(pm->pixels[0], 419 & 0xFF);
    EXPECT_EQ(pm->pixels[1], 419 >> 8) << "a 16-bit pixel is a little-endian word";

    // Asks for columns 3 to 12 and rows -5 to 1; only column 3 in rows 0 and 1 lies inside the
    // map.
    Pixelmap_Rectangle_Fill(pm.get(), 3, -5, 10, 7, 0x7FFF);
    EXPECT_EQ(Pixelmap_Pixel(pm.get(), 3, 0), 0x7FFFu);
    EXPECT_EQ(Pixelmap_Pixel(pm.get(), 3, 1), 0x7FFFu);
    EXPECT_EQ(Pixelmap_Pixel(pm.get(), 3, 2), 419u) << "the rectangle ends at y = 1";
    EXPECT_EQ(Pixelmap_Pixel(pm.get(), 2, 0), 419u);

    auto quelle = Pixelmap_Allocate(BR_PMT_RGB_555, 2, 2);
    Pixelmap_Set_Pixel(quelle.get(), 0, 0, 1);
    Pixelmap_Set_Pixel(quelle.get(), 1, 0, 2);
    Pixelmap_Set_Pixel(quelle.get(), 0, 1, 3);
    Pixelmap_Set_Pixel(quelle.get(), 1, 1, 4);
    // Clipping the target at the left must move the source start along with it. Source column 0
    // would land on -1 and drops out, column 1 lands on 0, and only source row 0 fits, in the last
    // row.
    Pixelmap_Rectangle_Copy(pm.get(), -1, 2, quelle.get(), 0, 0, 5, 5);
    EXPECT_EQ(Pixelmap_Pixel(pm.get(), 0, 2), 2u) << "source column 1 lands on column 0";
    EXPECT_EQ(Pixelmap_Pixel(pm.get(), 1, 2), 419u) << "nothing beyond the source";

    auto tiefe = Pixelmap_Allocate(BR_PMT_DEPTH_32, 2, 2);
    Pixelmap_Rectangle_Copy(pm.get(), 0, 0, tiefe.get(), 0, 0, 2, 2);
    EXPECT_EQ(Pixelmap_Pixel(pm.get(), 0, 0), 419u) << "pixel sizes differ: nothing copied";
    // A pixel type the kit does not support and an unknown type number both give no map instead of
    // an error.
    EXPECT_EQ(Pixelmap_Allocate(BR_PMT_INDEX_4, 8, 8), nullptr);
    EXPECT_EQ(Pixelmap_Allocate(99, 8, 8), nullptr);
}

// Whole rows are filled and copied at once: every pixel of the row gets the
// whole colour of its size, and none beside the rectangle is touched.
TEST_F(Kit_Test, RowsAreFilledAndCopiedWholeForEveryPixelSize)
{
    struct Fall { uint8_t typ; uint32_t farbe, maske; };
    // Within each multi-byte colour the bytes differ, so a lost or swapped byte cannot go
    // unnoticed.
    const Fall faelle[] = {{BR_PMT_RGB_555, 0x7C1F, 0xFFFF}, {BR_PMT_RGB_888, 0x123456, 0xFFFFFF},
                           {BR_PMT_DEPTH_32, 0x89ABCDEF, 0xFFFFFFFF}, {BR_PMT_INDEX_8, 0xA5, 0xFF}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.typ));
        auto pm = Pixelmap_Allocate(f.typ, 7, 3);
        ASSERT_NE(pm, nullptr);
        // Fills columns 1 to 5 of the middle row, leaving a border on every side that must keep
        // the 0 of a new map.
        Pixelmap_Rectangle_Fill(pm.get(), 1, 1, 5, 1, f.farbe);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 7; x++)
                EXPECT_EQ(Pixelmap_Pixel(pm.get(), x, y), y == 1 && x >= 1 && x <= 5 ? f.farbe & f.maske : 0u) << x << "," << y;

        auto quelle = Pixelmap_Allocate(f.typ, 3, 2);
        // The values are 1, 2, 3 and 11, 12, 13: all different, none 0, and small enough for an
        // 8-bit pixel.
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 3; x++) Pixelmap_Set_Pixel(quelle.get(), x, y, static_cast<uint32_t>(10 * y + x + 1));
        // Lands on columns 4 to 6 of rows 1 and 2, right up to the map's edge, and covers columns
        // 4 and 5 of the earlier fill.
        Pixelmap_Rectangle_Copy(pm.get(), 4, 1, quelle.get(), 0, 0, 3, 2);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 7; x++) {
                uint32_t soll = y == 1 && x >= 1 && x <= 5 ? f.farbe & f.maske : 0u;
                // Where both overlap, the later copy wins. Pixel (5, 2) expects 10 * 1 + 1 + 1 =
                // 12.
                if (x >= 4 && y >= 1) soll = static_cast<uint32_t>(10 * (y - 1) + (x - 4) + 1);
                EXPECT_EQ(Pixelmap_Pixel(pm.get(), x, y), soll) << x << "," << y;
            }
    }
}

}  // namespace
