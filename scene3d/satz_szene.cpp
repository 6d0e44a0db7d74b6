/*
 * Builds one fixed scene from the set on disk and draws it in two passes. The build goes from
 * files to registered materials and models, then the actor tree, camera, textures, and last the
 * player, shadow and ball quads. Everything loaded or made is moved into the scene's lists, while
 * materials and actors keep plain pointers into them, so the scene must outlive any drawing. Any
 * failed load that is checked returns null and drops what was built so far. Rendering needs a
 * finished scene and leaves its trees as it found them, so it can be repeated.
 */
#include "scene3d/satz_szene.h"

#include <algorithm>

#include "scene3d/datenlader.h"
#include "scene3d/kit/mathe.h"
#include "scene3d/kit/renderer.h"
#include "scene3d/satz_3d.h"

namespace {

// Converts to 16.16 fixed point and cuts the rest toward zero: 0.1 becomes 6553, not 6554.
constexpr br_scalar Satz_Meter(double m) { return static_cast<br_scalar>(m * 65536.0); }

// The scene owns the picture and the caller gets a plain pointer. It stays valid when the list
// grows, because only the unique_ptr moves, not the picture. On failure the list is unchanged.
br_pixelmap* Laden(Satz3D_Szene& s, const std::string& pfad)
{
    std::unique_ptr<br_pixelmap> pm = Pixelmap_Load(pfad.c_str());
    if (!pm) return nullptr;
    s.bilder.push_back(std::move(pm));
    return s.bilder.back().get();
}

// A 256 x 64 table of the palette's colours from dark (row 0) over plain
// (row 48) toward white, with the three kit ramps in the colours given.
br_pixelmap* Tabelle(Satz3D_Szene& s, const br_pixelmap& palette, br_colour a, br_colour b, br_colour c, br_colour alle = 0)
{
    // The column is the palette index and the row the light level. A non-zero `alle` replaces
    // every column's colour; zero means "not given", so black cannot be asked for this way.
    auto t = Pixelmap_Allocate(BR_PMT_RGB_555, 256, 64);
    for (int p = 0; p < 256; p++) {
        br_colour f = Pixelmap_Pixel(&palette, p, 0) & 0xFFFFFF;
        auto rampe = [p](int von, int bis, br_colour k) {
            const int n = p - von, l = bis - von;
            // Integer steps from black at `von` to the full colour at `bis`. For p = 63 in the
            // first ramp n is 31 and l is 63, so a green part of 192 gives 94.
            return static_cast<br_colour>(((k >> 16 & 255) * n / l) << 16 | ((k >> 8 & 255) * n / l) << 8 | (k & 255) * n / l);
        };
        if (p >= 32 && p < 96) f = rampe(32, 95, a);
        if (p >= 96 && p < 160) f = rampe(96, 159, b);
        if (p >= 192) f = rampe(192, 255, c);
        if (alle) f = alle;
        for (int l = 0; l < 64; l++) {
            int k[3] = {static_cast<int>(f >> 16 & 255), static_cast<int>(f >> 8 & 255), static_cast<int>(f & 255)};
            // A part of 200 becomes 100 in row 24, stays 200 in row 48 and becomes 227 in row 56.
            // Row 63 reaches 251, just short of white.
            for (int& v : k) v = l < 48 ? v * l / 48 : v + (255 - v) * (l - 48) / 16;
            Pixelmap_Set_Pixel(t.get(), p, l, static_cast<uint32_t>((k[0] >> 3) << 10 | (k[1] >> 3) << 5 | (k[2] >> 3)));
        }
    }
    s.bilder.push_back(std::move(t));
    return s.bilder.back().get();
}

// `w` is half the width, `b` and `t` the bottom and top edge. The texture runs backwards, u = 1 at
// -w and 0 at +w, which the player matrices undo with a negative x scale.
br_model* Billboard(Satz3D_Szene& s, const char* name, double w, double b, double t)
{
    auto m = Model_Allocate(name);
    m->vertices = {{{{Satz_Meter(-w), Satz_Meter(b), 0}}, {{BR_ONE, BR_ONE}}},
                   {{{Satz_Meter(w), Satz_Meter(b), 0}}, {{0, BR_ONE}}},
                   {{{Satz_Meter(-w), Satz_Meter(t), 0}}, {{BR_ONE, 0}}},
                   {{{Satz_Meter(w), Satz_Meter(t), 0}}, {{0, 0}}}};
    br_face f1, f2;
    f1.vertices[0] = 0, f1.vertices[1] = 1, f1.vertices[2] = 2;
    f2.vertices[0] = 1, f2.vertices[1] = 3, f2.vertices[2] = 2;
    f1.smoothing = f2.smoothing = 0;
    m->faces = {f1, f2};
    s.modelle.push_back(std::move(m));
    return s.modelle.back().get();
}

// Copies all fields as they are at this moment, so changes meant for every copy must be made to
// the source first. The copy shares the source's pictures and is not registered.
br_material* Kopie(Satz3D_Szene& s, const br_material& von, const char* name)
{
    auto m = std::make_unique<br_material>(von);
    m->identifier = name;
    s.materialien.push_back(std::move(m));
    return s.materialien.back().get();
}

}   // namespace

std::unique_ptr<Satz3D_Szene> Satz3D_Szene_Bauen(const std::string& spiel, int breite, int hoehe)
{
    auto s = std::make_unique<Satz3D_Szene>();
    auto pfad = [&](const std::string& rel) { return spiel + "/" + rel; };
    // Set before the first load, since everything below reads through the kit. The formats given
    // to the renderer are also those of the buffers allocated at the end.
    Kit3D_Filesystem_Set({Kit3D_Host_Load, Kit3D_Host_Save});
    if (!Renderer_Load(BR_PMT_RGB_555, BR_PMT_DEPTH_16)) return nullptr;
    const br_pixelmap* palette = Laden(*s, pfad(SATZ3D_PALETTE));
    if (!palette) return nullptr;

    std::vector<std::unique_ptr<br_material>> mats(200);
    const int n_mats = Material_Load_Many(pfad(SATZ3D_MATERIALIEN).c_str(), mats.data(), 200);
    for (int i = 0; i < n_mats; i++) {
        // The registry gets the plain pointer before the move; the move changes the owner but not
        // the address, so the entry stays good.
        Material_Add(mats[static_cast<size_t>(i)].get());
        s->materialien.push_back(std::move(mats[static_cast<size_t>(i)]));
    }
    std::vector<std::unique_ptr<br_model>> mods(200);
    const int n_mods = Model_Load_Many(pfad(SATZ3D_MODELLE).c_str(), mods.data(), 200);
    for (int i = 0; i < n_mods; i++) {
        Model_Add(mods[static_cast<size_t>(i)].get());
        s->modelle.push_back(std::move(mods[static_cast<size_t>(i)]));
    }
    std::unique_ptr<br_actor> stadion;
    if (n_mats == 0 || n_mods == 0 || Actor_Load_Many(pfad(SATZ3D_AKTEURE).c_str(), &stadion, 1) != 1) return nullptr;

    s->welt = Actor_Allocate(BR_ACTOR_NONE, "world");
    s->schatten = Actor_Allocate(BR_ACTOR_NONE, "shadows");
    br_actor* baum = Actor_Add_Child(s->welt.get(), std::move(stadion));
    // All lookups come before the first move, because the paths start at the stadium root and the
    // camera's path leads through the dummy.
    br_actor* licht = Actor_Find_By_Path(baum, "Light01");
    br_actor* dummy = Actor_Find_By_Path(baum, "CamDum_01");
    s->kamera = Actor_Find_By_Path(baum, "CamDum_01/Camera01");
    if (!licht || !dummy || !s->kamera || !Material_Find("SPIELER")) return nullptr;
    // Taking an actor out hands over its ownership, and adding it passes that to the world root.
    // From here its transform counts from the world, no longer from the stadium.
    licht = Actor_Add_Child(s->welt.get(), Actor_Remove(licht));
    licht->light->attenuation_c = BR_ONE / 2;
    Light_Enable(licht);
    dummy = Actor_Add_Child(s->welt.get(), Actor_Remove(dummy));

    // Camera 2: high above the near touch line, looking at the ball.
    const br_vector3 ball = {{Satz_Meter(20), Satz_Meter(0.1), Satz_Meter(6)}};
    // The view direction is the target minus the position: (20, 0.1, 6) - (0, 25, -45) = (20,
    // -24.9, 51). The player quads take their rotation from this transform later, so it must be
    // set first.
    dummy->t.type = BR_TRANSFORM_LOOK_UP;
    dummy->t.t = {{0, Satz_Meter(25), Satz_Meter(-45)}};
    for (int i = 0; i < 3; i++) dummy->t.look.v[i] = ball.v[i] - dummy->t.t.v[i];
    dummy->t.up = {{0, BR_ONE, 0}};
    s->kamera->camera->type = 4;
    // Widened to 64 bits because the width times 65536 can exceed 32 bits. A 640 x 480 picture
    // gives 87381, about 1.333; the height must not be zero.
    s->kamera->camera->aspect = static_cast<br_scalar>(int64_t{breite} * BR_ONE / hoehe);

    // The textures of a full-detail stadium look.
    const std::string hi = "3d/hires/";
    const struct { const char* material; const char* textur; } karte[] = {
        {"RASEN", "rasen01.15"}, {"DACH1", "dach01.15"}, {"DACH2", "reling01.15"}, {"DACH3", "top01.15"},
        {"WAND1", "wand01.15"}, {"WAND2", "mauer01.15"}, {"BALL", "ball.15"},
    };
    // A material the set lacks is skipped without loading its texture. A texture that fails to
    // load leaves the material with a null map and does not stop the build.
    for (const auto& k : karte)
        if (br_material* m = Material_Find(k.material)) m->colour_map = Laden(*s, pfad(hi + k.textur));
    br_pixelmap* trib_a = Laden(*s, pfad(hi + "trib03c.15"));
    br_pixelmap* trib_b = Laden(*s, pfad(hi + "trib05b.15"));
    static const char* const werbung[5] = {"adima.15", "topfit.15", "pudas.15", "bank.15", "werb00.15"};
    // The stand materials end at 8 while the boards run to 14, hence the test on j. The boards
    // cycle through five pictures: j = 5 and 10 take entry 0, j = 1, 6 and 11 entry 1.
    for (int j = 1; j <= 14; j++) {
        char n[16];
        std::snprintf(n, sizeof n, "TRIBA%02d", j);
        if (br_material* m = j <= 8 ? Material_Find(n) : nullptr) m->colour_map = trib_a;
        std::snprintf(n, sizeof n, "TRIBB%02d", j);
        if (br_material* m = j <= 8 ? Material_Find(n) : nullptr) m->colour_map = trib_b;
        std::snprintf(n, sizeof n, "WERBUNG%d", j);
        if (br_material* m = Material_Find(n)) m->colour_map = Laden(*s, pfad(hi + werbung[j % 5]));
    }
    // Scales u by an eighth, so the ball's quad shows only the first eighth of the texture's
    // width.
    if (br_material* b = Material_Find("BALL")) b->map_transform.m[0][0] = BR_ONE / 8;

    // Players: one frame each from a standing and a running pose, in the
    // colours of the four kits; each with a shadow cast away from a floodlight.
    std::vector<std::unique_ptr<br_pixelmap>> frames(SATZ3D_FRAMES);
    // All frames are required, since a frame's number also selects its size in Sprite_Groessen.
    if (Pixelmap_Load_Many(pfad(SATZ3D_ANIMATION).c_str(), frames.data(), SATZ3D_FRAMES) != SATZ3D_FRAMES) return nullptr;
    std::vector<br_pixelmap*> frame;
    for (auto& f : frames) {
        frame.push_back(f.get());
        s->bilder.push_back(std::move(f));
    }
    // The order is keeper and players of the first side, then keeper and players of the second;
    // the index chosen for `index_shade` below relies on it.
    br_pixelmap* kits[4] = {Tabelle(*s, *palette, 0x20C020, 0x101010, 0x20C020), Tabelle(*s, *palette, 0xD02020, 0xF0F0F0, 0xD02020),
                            Tabelle(*s, *palette, 0xE0E020, 0x101010, 0xE0E020), Tabelle(*s, *palette, 0x2040D0, 0x2040D0, 0xF0F0F0)};
    br_pixelmap* schatten_tabelle = Tabelle(*s, *palette, 0, 0, 0, 0x5A6E05);
    // The players' ambient light as the 3-D set gives it when it loads.
    br_material& spieler = *Material_Find("SPIELER");
    // Must come before the loop, as each player's material is a copy of this one.
    spieler.ka = 0xA666;
    br_matrix34 dreh;
    // Keeps only the rotation of the camera's dummy. With it as a base the quads face along the
    // view, and each gets its own position in row 3.
    Actor_To_World(&dreh, dummy);
    dreh.m[3][0] = dreh.m[3][1] = dreh.m[3][2] = 0;
    static const double aufstellung[11][2] = {{-50, 0}, {-35, -20}, {-37, -7}, {-36, 7}, {-34, 21}, {-15, -25},
                                              {-18, -8}, {-16, 9}, {-14, 24}, {-3, -4}, {-2, 6}};
    for (int i = 0; i < 22; i++) {
        const int seite = i < 11 ? -1 : 1, k = i % 11;
        // The second side is the first turned by half a circle, and each is then shifted along x.
        // Entry (-35, -20) puts player 1 at (-15, 20) and player 12 at (30, -20).
        const double x = seite < 0 ? aufstellung[k][0] + 20 : -aufstellung[k][0] - 5, z = aufstellung[k][1] * seite;
        // Player 1 gets 5 + 5 + 1 = 11. The largest possible result is 5 + 25 + 4 = 34, well
        // inside the frame list.
        const int f = (i % 3 == 0) ? 2 : 5 + 5 * (i % 6) + (i % 5);   // standing or running, various views
        char n[24];
        std::snprintf(n, sizeof n, "PLAYER%02d", i);
        br_material* mat = Kopie(*s, spieler, n);
        mat->colour_map = frame[static_cast<size_t>(f)];
        mat->index_shade = kits[(i == 0 ? 0 : i < 11 ? 1 : i == 11 ? 2 : 3)];
        auto a = Actor_Allocate(BR_ACTOR_MODEL, n);
        a->model = Billboard(*s, n, 0.625, 0, 2.0);
        a->material = mat;
        br_matrix34 m = dreh;
        const br_scalar sx = static_cast<br_scalar>(int64_t{Sprite_Groessen[f].breite} * BR_ONE / 50);
        const br_scalar sy = static_cast<br_scalar>(int64_t{Sprite_Groessen[f].hoehe} * BR_ONE / 81);
        // The minus swaps left and right and so cancels the backward u of the quad. The bottom
        // edge is at 0, so scaling the height keeps the feet on the lawn.
        Matrix34_Pre_Scale(&m, -sx, sy, BR_ONE);
        m.m[3][0] = Satz_Meter(x), m.m[3][1] = 0, m.m[3][2] = Satz_Meter(z);
        a->t.type = BR_TRANSFORM_MATRIX34;
        a->t.mat = m;
        Actor_Add_Child(s->welt.get(), std::move(a));

        std::snprintf(n, sizeof n, "PLAYER%02d_SHADOW00", i);
        br_material* smat = Kopie(*s, spieler, n);
        // The shadow needs its own copy because its light and table differ, but it takes the
        // player's frame and so has the same outline.
        smat->ka = 0x3333;
        smat->colour_map = frame[static_cast<size_t>(f)];
        smat->index_shade = schatten_tabelle;
        auto sa = Actor_Allocate(BR_ACTOR_MODEL, n);
        sa->model = Billboard(*s, n, 0.48076922, 0, 2.0);
        sa->material = smat;
        // Lying on the lawn, pointing away from the floodlight at (-85, 30, 69).
        const br_scalar wx = Satz_Meter(x + 85), wz = Satz_Meter(z - 69);
        br_matrix34 sm;
        // Each Pre step acts on the quad before those already in the matrix. The quad is therefore
        // stretched along its height first, then tipped flat, then turned on the lawn; another
        // order would stretch or tip it along the wrong axis.
        Matrix34_Identity(&sm);
        Matrix34_Pre_Rotate_Y(&sm, static_cast<br_angle>(Fixed_Atan2(wz, wx) + 0x4000));
        Matrix34_Pre_Rotate_X(&sm, 0xC000);
        // The length is 1 at a distance of 60 and is capped at 3 from 180 on. The keeper at (45,
        // 0) is about 147 away and gets about 2.45.
        Matrix34_Pre_Scale(&sm, BR_ONE, std::min<br_scalar>(Fixed_Length2(wx, wz) / 60, 3 * BR_ONE), BR_ONE);
        // Lifted slightly, because the shadow pass tests against the lawn's depth and an equal
        // height would compete with it.
        sm.m[3][0] = Satz_Meter(x), sm.m[3][1] = Satz_Meter(0.1), sm.m[3][2] = Satz_Meter(z);
        sa->t.type = BR_TRANSFORM_MATRIX34;
        sa->t.mat = sm;
        Actor_Add_Child(s->schatten.get(), std::move(sa));
    }
    auto ball_actor = Actor_Allocate(BR_ACTOR_MODEL, "Ball");
    ball_actor->model = Billboard(*s, "Ball", 0.8, -0.8, 0.8);
    ball_actor->material = Material_Find("BALL");
    br_matrix34 bm = dreh;
    // The quad's half height of 0.8 shrinks to 0.2. The centre is set to 0.1 + 0.1 = 0.2 below, so
    // the ball rests about on the lawn.
    Matrix34_Pre_Scale(&bm, BR_ONE / 4, BR_ONE / 4, BR_ONE / 4);
    bm.m[3][0] = ball.v[0], bm.m[3][1] = ball.v[1] + Satz_Meter(0.1), bm.m[3][2] = ball.v[2];
    ball_actor->t.type = BR_TRANSFORM_MATRIX34;
    ball_actor->t.mat = bm;
    Actor_Add_Child(s->welt.get(), std::move(ball_actor));

    // All three buffers have the same size, since both colour pictures are drawn against the one
    // depth buffer.
    s->farbe = Pixelmap_Allocate(BR_PMT_RGB_555, static_cast<uint16_t>(breite), static_cast<uint16_t>(hoehe));
    s->schatten_farbe = Pixelmap_Allocate(BR_PMT_RGB_555, static_cast<uint16_t>(breite), static_cast<uint16_t>(hoehe));
    s->tiefe = Pixelmap_Allocate(BR_PMT_DEPTH_16, static_cast<uint16_t>(breite), static_cast<uint16_t>(hoehe));
    return s;
}

void Satz3D_Szene_Rendern(Satz3D_Szene& s)
{
    // The farthest depth, so that the first surface drawn at a pixel wins.
    Pixelmap_Fill(s.tiefe.get(), 0xFFFF);
    Pixelmap_Fill(s.farbe.get(), 419);
    Scene_Render(s.welt.get(), s.kamera, s.farbe.get(), s.tiefe.get());
    // The shadows are drawn against the depth of the main pass, from the same
    // camera: its dummy moves to the shadow tree for the pass.
    br_actor* dummy = s.kamera->parent;
    // Moving the dummy takes the camera along as its child, and `s.kamera` stays valid. The depth
    // buffer is deliberately not cleared here, so that players and stands hide the shadows behind
    // them.
    Actor_Add_Child(s.schatten.get(), Actor_Remove(dummy));
    Pixelmap_Fill(s.schatten_farbe.get(), 0);
    Scene_Render(s.schatten.get(), s.kamera, s.schatten_farbe.get(), s.tiefe.get());
    // Puts the camera back under the world root, where the next call's main pass needs it.
    Actor_Add_Child(s.welt.get(), Actor_Remove(dummy));
}
