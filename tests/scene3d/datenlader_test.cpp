/*
 * Checks the loaders and writers for pixelmaps, materials, models and actors in the binary and the
 * text form. Good files come from the scene in Szene and the writer, special and damaged ones are
 * put together by hand with Bin or from text lines. The loaders leave half-built objects on the
 * shared stack of the data format and look up named references in the kit's registries, so
 * referenced objects have to be registered before a file is loaded. After a load, good or bad, the
 * stack has to be empty, and a damaged file delivers no object and one message.
 */
#include "scene3d/datenlader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "scene3d/datenformat.h"
#include "scene3d/kit/kit.h"
#include "scene3d/kit_umgebung.h"
#include "support/verzeichnis.h"

namespace {

// One in the kit's fixed-point numbers, so M + M / 2 stands for 1.5.
constexpr br_scalar M = BR_ONE;

// A binary file built byte by byte, most significant byte first.
struct Bin {
    std::vector<uint8_t> b;
    // Keeps the low 8 bits only, which u16 and u32 rely on: u16(0x1234) passes 0x12 and then
    // 0x1234, of which 0x34 is stored. Each call returns the object itself so that records can be
    // written as one chain.
    Bin& u8(uint32_t v)
    {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bin& u16(uint32_t v) { return u8(v >> 8).u8(v); }
    Bin& u32(uint32_t v) { return u16(v >> 16).u16(v); }
    // Writes the bit pattern of the float and not its value as an integer: 1.0f becomes the bytes
    // 3F 80 00 00.
    Bin& f32(float f)
    {
        uint32_t x;
        std::memcpy(&x, &f, 4);
        return u32(x);
    }
    Bin& str(const char* s)
    {
        while (*s) u8(static_cast<uint8_t>(*s++));
        return u8(0);
    }
    // The length counts the body alone, without the 8 bytes of id and length. The default empty
    // body gives a bare 8-byte chunk, as END needs it.
    Bin& chunk(uint32_t id, const Bin& body = Bin{})
    {
        u32(id).u32(static_cast<uint32_t>(body.b.size()));
        b.insert(b.end(), body.b.begin(), body.b.end());
        return *this;
    }
    // Built from iterators, so NUL bytes inside the data survive.
    std::string s() const { return std::string(b.begin(), b.end()); }
};

// The head that the binary files made here begin with: 8 bytes of id and length, then type and
// version, so the first chunk of a test starts at offset 16. Its id and length are also the eight
// bytes by which the form is recognised.
Bin Bin_Datei() { return Bin().chunk(FID_FILE_INFO, Bin().u32(DF_FILE_TYPE_NONE).u32(2)); }

// An indexed 2 x 2 pixelmap record without pixels.
Bin Bin_Pixelmap() { return Bin_Datei().chunk(FID_PIXELMAP, Bin().u8(BR_PMT_INDEX_8).u16(0).u16(2).u16(2).u16(0).u16(0).str("pm")); }

// The text counterpart of Bin_Datei. The 3 after the chunk name is the number of lines that follow
// it.
const std::string TEXT_KOPF =
    "*FILE_INFO        3\n"
    "  struct    file_info\n"
    "    enum_32   FILE_TYPE_NONE # type\n"
    "    uint_32   2 # version\n";

class Datenlader_Test : public Kit3D_Umgebung {
protected:
    Temp_Verzeichnis dir;

    std::string Datei(const std::string& name, const std::string& inhalt)
    {
        dir.schreibe(name, inhalt);
        return dir.datei(name);
    }
    std::string Pfad(const std::string& name) { return dir.datei(name); }
    std::string Inhalt(const std::string& name) { return dir.lese(name); }

    // A file the writer made, without its closing END chunk, so that a test
    // can append chunks to the open object.
    std::string Ohne_Ende(const std::string& name, int form)
    {
        // An END chunk is one line in text and 8 bytes, id and length 0, in binary. The check on
        // the size matters because the subtraction below would wrap around on a shorter file.
        std::string s = Inhalt(name);
        const size_t weg = form == DF_FORM_TEXT ? std::string("*END              0\n").size() : 8;
        EXPECT_GE(s.size(), weg);
        return s.substr(0, s.size() - weg);
    }
};

// ---- Round trips ---------------------------------------------------------------------

// Everything the writer can put into a file: pixelmaps with a palette,
// materials with every map reference, a model, and an actor tree with every
// transform type and every kind of type data.
struct Szene {
    // The maps, materials and the model are tied together by bare pointers, so the order of
    // declaration counts: members are destroyed in reverse, the actor tree first, then the model,
    // the materials and last the pixelmaps they point to.
    std::unique_ptr<br_pixelmap> textur, hintergrund, tiefe, schatten, blend, tuer;
    std::unique_ptr<br_material> spieler, weiss;
    std::unique_ptr<br_model> tor;
    std::unique_ptr<br_actor> stadion;

    Szene()
    {
        textur = Pixelmap_Allocate(BR_PMT_INDEX_8, 3, 2);
        textur->identifier = "spieler.8";
        textur->origin_x = 1;
        textur->origin_y = 2;
        for (size_t i = 0; i < textur->pixels.size(); i++) textur->pixels[i] = static_cast<uint8_t>(i * 40);
        textur->map = Pixelmap_Allocate(BR_PMT_RGBX_888, 1, 4);
        textur->map->identifier = "palette";
        // The entries are 0x102030, 0x204060, 0x306090 and 0x4080C0: all differ, and so do the
        // three colour bytes within each, so a mixed-up order would show.
        for (int i = 0; i < 4; i++) Pixelmap_Set_Pixel(textur->map.get(), 0, i, 0x102030u * (i + 1));
        hintergrund = Pixelmap_Allocate(BR_PMT_RGB_555, 2, 2);
        hintergrund->identifier = "BG204076.15";
        // Gives 0x7C1F, 0x77FE, 0x73DD and 0x6FBC. The two bytes of each value differ, so a swap
        // while saving or loading cannot go unseen.
        for (int i = 0; i < 4; i++) Pixelmap_Set_Pixel(hintergrund.get(), i % 2, i / 2, 0x7C1Fu - i * 0x421);
        // Left without a name on purpose of the round trip below, which tells the two 16-bit maps
        // apart by the empty identifier.
        tiefe = Pixelmap_Allocate(BR_PMT_DEPTH_16, 1, 1);
        Pixelmap_Fill(tiefe.get(), 0xBEEF);
        schatten = Pixelmap_Allocate(BR_PMT_RGB_555, 1, 1);
        schatten->identifier = "trikot";
        blend = Pixelmap_Allocate(BR_PMT_INDEX_8, 1, 1);
        blend->identifier = "blend";
        tuer = Pixelmap_Allocate(BR_PMT_INDEX_8, 1, 1);
        tuer->identifier = "tuer";
        // A file stores references by name, and the loader finds them again in the registries.
        // Colour maps are looked up in one, shade, blend and screendoor tables in another, so each
        // goes where its reference is sought. The other two pixelmaps stay unregistered, as no
        // material refers to them.
        Map_Add(textur.get());
        Table_Add(schatten.get());
        Table_Add(blend.get());
        Table_Add(tuer.get());

        spieler = Material_Allocate("SPIELER");
        spieler->colour = 0x1B1125;
        spieler->opacity = 200;
        spieler->ka = 0xA666;
        spieler->kd = 0x8000;
        spieler->ks = 0xFFFF;
        spieler->power = 25 * M + M / 2;
        spieler->flags = BR_MATF_LIGHT | BR_MATF_SMOOTH;
        // A negative fraction here and a value 7 smallest steps above 3 in the next line show that
        // neither the sign nor the lowest bits get lost on the way through the file.
        spieler->map_transform.m[0][0] = -M / 4;
        spieler->map_transform.m[2][1] = 3 * M + 7;
        spieler->index_base = 10;
        spieler->colour_map = textur.get();
        spieler->index_shade = schatten.get();
        spieler->index_blend = blend.get();
        spieler->screendoor = tuer.get();
        weiss = Material_Allocate("WHITE");
        weiss->flags = 0;
        Material_Add(spieler.get());
        Material_Add(weiss.get());

        tor = Model_Allocate("tor");
        // Just the flag bits that the loader keeps; with others set the model would not come back
        // equal.
        tor->flags = 0x17;
        // A row holds x, y, z and the two map coordinates. The values mix zero, negative numbers,
        // thirds and single smallest steps, where a rounding slip in the text or float form would
        // show first.
        const br_scalar punkte[4][5] = {
            {0, 0, 0, 0, 0}, {M, 0, -M / 3, M, 0}, {M, 2 * M + 1, -1, M, M}, {-7 * M / 2, M, 52 * M + M / 2, 0, M}};
        for (const auto& p : punkte) tor->vertices.push_back(br_vertex{{{p[0], p[1], p[2]}}, {{p[3], p[4]}}});
        // The numbers after the corners are the smoothing groups and the face flags. The faces
        // cover the cases of the material reference: two different materials and none at all.
        // 0xFFFF means all smoothing groups.
        tor->faces.push_back(br_face{{0, 1, 2}, 1, 3, spieler.get()});
        tor->faces.push_back(br_face{{0, 2, 3}, 0xFFFF, 0, nullptr});
        tor->faces.push_back(br_face{{1, 2, 3}, 4, 1, weiss.get()});
        tor->pivot = br_vector3{{M, -M, M / 2}};
        Model_Add(tor.get());

        stadion = Actor_Allocate(BR_ACTOR_NONE, "stadion");
        stadion->t.mat.m[3][1] = -M;   // a plain matrix
        // Children are put in front of those already there, so the order in the tree is the
        // reverse of the order of these calls: clip, box, tor, CamDum_01, Light01.
        br_actor* licht = Kind(stadion.get(), BR_ACTOR_LIGHT, "Light01", BR_TRANSFORM_TRANSLATION);
        licht->light->type = BR_LIGHT_SPOT | BR_LIGHT_VIEW;
        licht->light->colour = 0xFFEEDD;
        licht->light->attenuation_c = M / 2;
        licht->light->cone_inner = 1000;
        licht->light->cone_outer = 65535;
        licht->light->identifier = "sonne";
        br_actor* dummy = Kind(stadion.get(), BR_ACTOR_NONE, "CamDum_01", BR_TRANSFORM_LOOK_UP);
        dummy->t.look = br_vector3{{0, 0, -M}};
        dummy->t.up = br_vector3{{0, M, 0}};
        br_actor* kamera = Kind(dummy, BR_ACTOR_CAMERA, "Camera01", BR_TRANSFORM_EULER);
        // Angles are unsigned 16-bit parts of a full turn: 1 is the smallest step, 16384 a quarter
        // turn and 65535 the largest value, which a signed reading would turn into -1.
        kamera->t.euler = {BR_EULER_ZYX_R, 1, 16384, 65535};
        kamera->camera->field_of_view = 5460;
        kamera->camera->hither_z = M / 2;
        kamera->camera->yon_z = 500 * M;
        kamera->camera->aspect = 91000;
        br_actor* modell = Kind(stadion.get(), BR_ACTOR_MODEL, "tor", BR_TRANSFORM_QUAT);
        modell->model = tor.get();
        modell->material = weiss.get();
        modell->render_style = BR_RSTYLE_EDGES;
        modell->t.quat[0] = -12345;
        br_actor* box = Kind(stadion.get(), BR_ACTOR_BOUNDS, "box", BR_TRANSFORM_IDENTITY);
        // Bounds and planes are made here, while light and camera actors already carry their data
        // when Actor_Allocate returns them.
        box->bounds = std::make_unique<br_bounds3>(br_bounds3{{{-M, -M, -M}}, {{M, 2 * M, 3 * M}}});
        br_actor* clip = Kind(stadion.get(), BR_ACTOR_CLIP_PLANE, "clip", BR_TRANSFORM_MATRIX34_LP);
        clip->plane = std::make_unique<br_plane>(br_plane{{{0, M, 0, -5 * M}}});
    }

    // Adds an actor to the parent, which owns it from then on; the pointer returned is only for
    // filling in the rest. The translation is set for all children alike, and the transform type
    // decides which members count, so callers add the turn or the look vectors themselves.
    static br_actor* Kind(br_actor* parent, uint8_t type, const char* name, uint16_t transform)
    {
        br_actor* a = Actor_Add_Child(parent, Actor_Allocate(type, name));
        a->t.type = transform;
        a->t.t = br_vector3{{3 * M, -M / 8, 45 * M}};
        return a;
    }
};

TEST_F(Datenlader_Test, EveryChunkKindComesBackUnchangedInBothForms)
{
    Szene s;
    for (int form : {DF_FORM_BINARY, DF_FORM_TEXT}) {
        SCOPED_TRACE(form == DF_FORM_TEXT ? "text" : "binary");
        // Each kind written, read back, and written again: the same file.
        auto zweimal = [&](const std::string& name, auto speichern, auto laden) {
            // `speichern` is called with null for the scene's own object and then with the loaded
            // one. Comparing the two files catches a member that was lost or altered even if none
            // of the checks further down names it.
            const std::string a = name + ".1", b = name + ".2";
            EXPECT_EQ(speichern(Pfad(a), nullptr), 1) << name;
            auto x = laden(Pfad(a));
            // A failed load is reported here and handed on as null, so that the caller's ASSERT
            // ends the test before anything is read through it.
            if (x) {
                EXPECT_EQ(speichern(Pfad(b), x.get()), 1) << name;
                EXPECT_EQ(Inhalt(a), Inhalt(b)) << name;
            } else {
                ADD_FAILURE() << name << " did not load";
            }
            EXPECT_TRUE(meldungen.empty()) << name << ": " << (meldungen.empty() ? "" : meldungen[0]);
            return x;
        };

        auto pm = zweimal(
            "pix",
            [&](const std::string& p, const br_pixelmap* x) {
                // Null stands for the original in the scene, so the same function writes the first
                // file and the second.
                const br_pixelmap* v[] = {x ? x : s.textur.get()};
                return Pixelmap_Save_Many(p.c_str(), v, 1, form);
            },
            [](const std::string& p) { return Pixelmap_Load(p.c_str()); });
        ASSERT_NE(pm, nullptr);
        EXPECT_EQ(pm->identifier, "spieler.8");
        EXPECT_EQ(pm->pixels, s.textur->pixels);
        EXPECT_EQ(pm->origin_y, 2);
        ASSERT_NE(pm->map, nullptr);
        EXPECT_EQ(Pixelmap_Pixel(pm->map.get(), 0, 3), 0x102030u * 4) << "palette entries are 0x00RRGGBB words";

        for (br_pixelmap* p : {s.hintergrund.get(), s.tiefe.get()}) {
            auto x = zweimal(
                p->identifier.empty() ? "tiefe" : "bg",
                [&](const std::string& q, const br_pixelmap* y) {
                    const br_pixelmap* v[] = {y ? y : p};
                    return Pixelmap_Save_Many(q.c_str(), v, 1, form);
                },
                [](const std::string& q) { return Pixelmap_Load(q.c_str()); });
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(x->pixels, p->pixels) << "16-bit pixels keep their machine order";
            EXPECT_EQ(x->type, p->type);
        }

        auto mat = zweimal(
            "mat",
            [&](const std::string& p, const br_material* x) {
                const br_material* v[] = {x ? x : s.spieler.get()};
                return Material_Save_Many(p.c_str(), v, 1, form);
            },
            [](const std::string& p) {
                std::unique_ptr<br_material> m;
                Material_Load_Many(p.c_str(), &m, 1);
                return m;
            });
        ASSERT_NE(mat, nullptr);
        EXPECT_EQ(mat->colour, 0x1B1125u);
        EXPECT_EQ(mat->ka, 0xA666);
        EXPECT_EQ(mat->ks, 0xFFFF);
        EXPECT_EQ(mat->power, 25 * M + M / 2);
        EXPECT_EQ(mat->map_transform.m[2][1], 3 * M + 7);
        // The references resolve to the very objects of the scene, as these are what the
        // registries hold under the stored names.
        EXPECT_EQ(mat->colour_map, s.textur.get());
        EXPECT_EQ(mat->index_shade, s.schatten.get());
        EXPECT_EQ(mat->index_blend, s.blend.get());
        EXPECT_EQ(mat->screendoor, s.tuer.get());

        // The four model forms differ in what they can store, and a part that a form lacks comes
        // back as 0. DF_MODELL_ALT has neither map coordinates nor face flags, DF_MODELL_ALT_UV
        // lacks the face flags, and DF_MODELL_ALT_1 lacks the model flags. The two files are still
        // equal, because the second write leaves out the same parts. DF_MODELL_ALT and
        // DF_MODELL_ALT_UV have no text form, and saving them as text returns 0.
        for (Df_Modell_Form mf : {DF_MODELL, DF_MODELL_ALT, DF_MODELL_ALT_UV, DF_MODELL_ALT_1}) {
            if (form == DF_FORM_TEXT && (mf == DF_MODELL_ALT || mf == DF_MODELL_ALT_UV)) {
                const br_model* v[] = {s.tor.get()};
                EXPECT_EQ(Model_Save_Many(Pfad("alt").c_str(), v, 1, form, mf), 0) << "binary only";
                continue;
            }
            SCOPED_TRACE(mf);
            auto mod = zweimal(
                "mod",
                [&](const std::string& p, const br_model* x) {
                    const br_model* v[] = {x ? x : s.tor.get()};
                    return Model_Save_Many(p.c_str(), v, 1, form, mf);
                },
                [](const std::string& p) {
                    std::unique_ptr<br_model> m;
                    Model_Load_Many(p.c_str(), &m, 1);
                    return m;
                });
            ASSERT_NE(mod, nullptr);
            ASSERT_EQ(mod->vertices.size(), 4u);
            ASSERT_EQ(mod->faces.size(), 3u);
            EXPECT_EQ(mod->vertices[3].p.v[2], 52 * M + M / 2);
            EXPECT_EQ(mod->vertices[2].p.v[1], 2 * M + 1);
            EXPECT_EQ(mod->vertices[3].map.v[1], mf == DF_MODELL_ALT ? 0 : M);
            EXPECT_EQ(mod->faces[0].material, s.spieler.get());
            EXPECT_EQ(mod->faces[1].material, nullptr);
            EXPECT_EQ(mod->faces[2].material, s.weiss.get());
            EXPECT_EQ(mod->faces[2].smoothing, 4);
            EXPECT_EQ(mod->faces[1].smoothing, 0xFFFF);
            EXPECT_EQ(mod->faces[0].flags, mf == DF_MODELL_ALT || mf == DF_MODELL_ALT_UV ? 0 : 3);
            EXPECT_EQ(mod->flags, mf == DF_MODELL_ALT_1 ? 0 : 0x17);
            EXPECT_EQ(mod->pivot.v[2], M / 2);
        }

        auto baum = zweimal(
            "act",
            [&](const std::string& p, const br_actor* x) {
                const br_actor* v[] = {x ? x : s.stadion.get()};
                return Actor_Save_Many(p.c_str(), v, 1, form);
            },
            [](const std::string& p) {
                std::unique_ptr<br_actor> a;
                Actor_Load_Many(p.c_str(), &a, 1);
                return a;
            });
        ASSERT_NE(baum, nullptr);
        std::vector<std::string> namen;
        for (const auto& c : baum->children) namen.push_back(c->identifier);
        EXPECT_EQ(namen, (std::vector<std::string>{"clip", "box", "tor", "CamDum_01", "Light01"}))
            << "children keep their order";
        br_actor* kamera = Actor_Find_By_Path(baum.get(), "CamDum_01/Camera01");
        ASSERT_NE(kamera, nullptr);
        ASSERT_NE(kamera->camera, nullptr);
        EXPECT_EQ(kamera->camera->field_of_view, 5460);
        EXPECT_EQ(kamera->t.type, BR_TRANSFORM_EULER);
        // The largest angle has to come back unsigned, also by way of the text form.
        EXPECT_EQ(kamera->t.euler.c, 65535);
        EXPECT_EQ(kamera->parent->t.type, BR_TRANSFORM_LOOK_UP);
        br_actor* modell = Actor_Find_By_Path(baum.get(), "tor");
        EXPECT_EQ(modell->model, s.tor.get());
        EXPECT_EQ(modell->material, s.weiss.get());
        EXPECT_EQ(modell->render_style, BR_RSTYLE_EDGES);
        EXPECT_EQ(Actor_Find_By_Path(baum.get(), "box")->t.type, BR_TRANSFORM_IDENTITY);
        EXPECT_EQ(Actor_Find_By_Path(baum.get(), "clip")->plane->eqn.v[3], -5 * M);
        EXPECT_EQ(Actor_Find_By_Path(baum.get(), "Light01")->light->type, BR_LIGHT_SPOT | BR_LIGHT_VIEW);
        EXPECT_EQ(baum->t.mat.m[3][1], -M);
        // The loads of this round have taken all their objects off the stack, which the next form
        // starts with.
        EXPECT_EQ(DfStackDepth(), 0);
    }
}

TEST_F(Datenlader_Test, WriterFormsAreTheOnesOfTheFormat)
{
    Szene s;
    const br_material* v[] = {s.weiss.get()};
    Material_Save_Many(Pfad("b").c_str(), v, 1, DF_FORM_BINARY);
    Material_Save_Many(Pfad("t").c_str(), v, 1, DF_FORM_TEXT);
    const std::string bin = Inhalt("b");
    EXPECT_EQ(bin.substr(0, 8), std::string("\0\0\0\x12\0\0\0\x08", 8));
    // MATERIAL: id 4, 48 bytes of record plus "WHITE" and its NUL.
    EXPECT_EQ(bin.substr(16, 8), std::string("\0\0\0\x04\0\0\0\x36", 8));
    const std::string text = Inhalt("t");
    EXPECT_EQ(text.substr(0, 8), "*FILE_IN");
    // White is what a material has when nothing sets its colour: the scene gives this one a name
    // and cleared flags only.
    EXPECT_NE(text.find("*MATERIAL         14\n  struct    br_material\n    colour    255,255,255 # colour\n"),
              std::string::npos)
        << text;
    // The start value 0.1 is held as 6553 / 65536, since 6553.6 is truncated. The writer prints
    // that fraction in full, so reading it back gives 6553 again and not a neighbour.
    EXPECT_NE(text.find("    ufraction 0.0999908447265625 # ka\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    asciz     \"WHITE\" # identifier\n"), std::string::npos) << text;
}

// ---- Reading files made by hand ------------------------------------------------------

TEST_F(Datenlader_Test, BinaryRecordsDecodeMemberByMember)
{
    Bin d = Bin_Datei();
    // The members in file order: colour 3 bytes, opacity 1, ka, kd, ks and power 16, flags 2, the
    // map transform 24, index base and range 2. That makes the 48 bytes before the name.
    d.chunk(FID_MATERIAL, Bin()
                              .u8(0x12).u8(0x34).u8(0x56)   // a colour is 3 bytes
                              .u8(0x78)
                              .f32(0.65f).f32(1.0f).f32(-0.5f)   // ka, kd, ks as 16-bit fractions
                              .f32(-2.75f)
                              .u16(0x0101)
                              .f32(1).f32(0).f32(0).f32(1).f32(0.5f).f32(0.25f)
                              .u8(7).u8(63)
                              .str("m"));
    d.chunk(FID_END);
    std::unique_ptr<br_material> m;
    ASSERT_EQ(Material_Load_Many(Datei("m", d.s()).c_str(), &m, 1), 1);
    EXPECT_EQ(m->colour, 0x123456u);
    EXPECT_EQ(m->opacity, 0x78);
    // 0.65 x 65536 is 42598.4, and 42598 is 0xA666.
    EXPECT_EQ(m->ka, 0xA666) << "0.65 x 65536, truncated";
    EXPECT_EQ(m->kd, 0xFFFF) << "1.0 is held at 0.99998";
    EXPECT_EQ(m->ks, 0) << "below 0 is held at 0";
    EXPECT_EQ(m->power, -2 * M - 3 * M / 4);
    EXPECT_EQ(m->flags, 0x0101);
    // The six floats fill the three rows of two one after the other, so the fifth of them, 0.5,
    // lands in m[2][0].
    EXPECT_EQ(m->map_transform.m[2][0], M / 2);
    EXPECT_EQ(m->index_range, 63);
    EXPECT_EQ(m->identifier, "m");

    Bin md = Bin_Datei();
    // All flag bits are set in the file, so the check below shows which of them the loader lets
    // through.
    md.chunk(FID_MODEL, Bin().u16(0xFFFF).str("tor"));
    md.chunk(FID_VERTICES, Bin().u32(1).f32(1.5f).f32(-2.25f).f32(1e20f));
    // After the count a face has three corner numbers, the smoothing groups and one byte of flags.
    // Smoothing 0 is given here because the loader turns it into 0xFFFF.
    md.chunk(FID_FACES, Bin().u32(1).u16(0).u16(0).u16(0).u16(0).u8(1));
    md.chunk(FID_PIVOT, Bin().f32(0).f32(0).f32(-1));
    std::unique_ptr<br_model> mod;
    ASSERT_EQ(Model_Load_Many(Datei("mod", md.s()).c_str(), &mod, 1), 1);
    EXPECT_EQ(mod->flags, 0x17) << "only the kept flag bits";
    EXPECT_EQ(mod->vertices[0].p.v[0], M + M / 2);
    EXPECT_EQ(mod->vertices[0].p.v[1], -2 * M - M / 4);
    EXPECT_EQ(mod->vertices[0].p.v[2], INT32_MAX) << "out of range saturates";
    EXPECT_EQ(mod->faces[0].smoothing, 0xFFFF) << "smoothing 0 is every group";
    EXPECT_EQ(mod->pivot.v[2], -M);
}

TEST_F(Datenlader_Test, TextValuesConvertByTheirTypes)
{
    // The members are found by their order and the type word before the value; the names after #
    // are remarks and may be missing. The blank line between two members is passed over.
    // ACTOR_CAMERA ties the camera read just before it to the actor, and with no END chunk the end
    // of the file completes the object.
    const std::string t = TEXT_KOPF +
                          "*ACTOR 4\n"
                          "  struct br_actor\n"
                          "    enum_8 BR_ACTOR_CAMERA\n"
                          "    enum_8 BR_RSTYLE_DEFAULT\n"
                          "    asciz NULL\n"
                          "*CAMERA 7\n"
                          "  struct br_camera\n"
                          "    enum_8 BR_CAMERA_PARALLEL\n"
                          "    angle 30 # field_of_view\n"
                          "    scalar -0.5\n"
                          "    scalar 0x10 # integers and decimals alike\n"
                          "\n"
                          "    scalar 1.00001\n"
                          "    asciz \"Kamera mit Blanks\" # quoted values may hold blanks\n"
                          "*ACTOR_CAMERA 0\n";
    std::unique_ptr<br_actor> a;
    ASSERT_EQ(Actor_Load_Many(Datei("t", t).c_str(), &a, 1), 1) << (meldungen.empty() ? "" : meldungen[0]);
    ASSERT_NE(a->camera, nullptr);
    EXPECT_EQ(a->camera->type, BR_CAMERA_PARALLEL);
    // 30 / 360 of 65536 is 5461.33, and the fraction is dropped.
    EXPECT_EQ(a->camera->field_of_view, 5461) << "30 degrees";
    EXPECT_EQ(a->camera->hither_z, -M / 2);
    EXPECT_EQ(a->camera->yon_z, 16 * M);
    // 1.00001 lies about 0.66 of a smallest step above 1, so rounding to the nearest value would
    // have given M + 1.
    EXPECT_EQ(a->camera->aspect, M) << "truncated toward zero";
    EXPECT_EQ(a->camera->identifier, "Kamera mit Blanks");
    EXPECT_EQ(a->identifier, "");
}

TEST_F(Datenlader_Test, LongNamesAreReadWholeInBinaryAndCutAtTheLineLengthInText)
{
    const std::string lang(255, 'x');
    Bin d = Bin_Datei().chunk(FID_ACTOR, Bin().u8(0).u8(0).str(lang.c_str()));
    std::unique_ptr<br_actor> a;
    ASSERT_EQ(Actor_Load_Many(Datei("b", d.s()).c_str(), &a, 1), 1);
    EXPECT_EQ(a->identifier, lang);

    // A text line holds at most 255 characters; the rest of it is dropped.
    const std::string t = TEXT_KOPF + "*ACTOR 4\n  struct br_actor\n    enum_8 BR_ACTOR_NONE\n    enum_8 BR_RSTYLE_NONE\n" +
                          "  asciz \"" + std::string(300, 'y') + "\"\n";
    ASSERT_EQ(Actor_Load_Many(Datei("t", t).c_str(), &a, 1), 1) << (meldungen.empty() ? "" : meldungen[0]);
    // The 9 characters before the name, two blanks, the word asciz, a blank and the opening quote,
    // count towards the 255, so 246 of the 300 remain. The closing quote is cut off too, and the
    // value is taken all the same.
    EXPECT_EQ(a->identifier, std::string(255 - 9, 'y'));
    EXPECT_EQ(a->render_style, BR_RSTYLE_NONE);
}

// ---- Edge cases of the format -----------------------------------------------------------

TEST_F(Datenlader_Test, ObjectsEndAtEndOrAtTheEndOfTheFile)
{
    // Two materials, the second without END; an unknown binary chunk between.
    Bin d = Bin_Datei();
    // The zero members need only their total size: 4 bytes of colour and opacity, 40 of floats and
    // 4 for flags and indices again make 48 before the name.
    auto material = [](const char* name) {
        Bin b;
        b.u8(1).u8(2).u8(3).u8(255);
        for (int i = 0; i < 10; i++) b.f32(0);
        b.u16(0).u8(0).u8(0).str(name);
        return b;
    };
    // The loader can step over the unknown id 99 because its length, 5 bytes, is stored with it.
    d.chunk(FID_MATERIAL, material("a")).chunk(99, Bin().u32(0xDEADBEEF).u8(1)).chunk(FID_END);
    d.chunk(FID_MATERIAL, material("b")).chunk(FID_OPACITY_MAP_REF, Bin().str("egal"));
    const std::string datei = Datei("zwei", d.s());

    std::unique_ptr<br_material> m[3];
    EXPECT_EQ(Material_Load_Many(datei.c_str(), m, 3), 2);
    EXPECT_EQ(m[0]->identifier, "a");
    EXPECT_EQ(m[1]->identifier, "b");
    EXPECT_EQ(m[1]->colour, 0x010203u);
    // Both slots are emptied, so that m[1] being null after the next load shows that the loader
    // did not touch it.
    m[0].reset();
    m[1].reset();
    EXPECT_EQ(Material_Load_Many(datei.c_str(), m, 1), 1) << "stops at N";
    EXPECT_EQ(m[1], nullptr);
    EXPECT_EQ(Material_Load_Many(datei.c_str(), m, 0), 0);
    EXPECT_EQ(Material_Load_Many(Pfad("fehlt").c_str(), m, 3), 0) << "a missing file is no error";
    EXPECT_EQ(Pixelmap_Load(datei.c_str()), nullptr) << "no pixelmap in the file";
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(DfStackDepth(), 0);
}

TEST_F(Datenlader_Test, TextSkipsUnnamedChunksAndLosesAnUnendedLastLine)
{
    Szene s;
    const br_material* v[] = {s.weiss.get()};
    Material_Save_Many(Pfad("w").c_str(), v, 1, DF_FORM_TEXT);
    // The numbered chunk is passed over together with its body. The indented *BOGUS line inside it
    // would give a message if it were taken for the head of a chunk.
    const std::string t = Ohne_Ende("w", DF_FORM_TEXT) +
                          "*0x00000063 2\n"
                          "  whatever comes here\n"
                          "  *BOGUS 1\n"
                          "*END 0\n"
                          "*BOGUS 0";   // no line break: the line is lost
    std::unique_ptr<br_material> m;
    EXPECT_EQ(Material_Load_Many(Datei("t", t).c_str(), &m, 1), 1);
    EXPECT_TRUE(meldungen.empty()) << meldungen[0];
}

// Global, because the hook is a plain function pointer and has no other place for the names it is
// asked for.
std::vector<std::string> gesucht;
// Notes the name and delivers nothing, so the reference stays empty and the load goes on.
br_pixelmap* Hook(const char* name)
{
    gesucht.push_back(name);
    return nullptr;
}

TEST_F(Datenlader_Test, MapReferencesAskTheHookAndNullWithoutQuotesIsNoName)
{
    // The list outlives a single test, so names from an earlier run in the same process have to go
    // first.
    gesucht.clear();
    Map_Find_Failed_Hook(Hook);
    Table_Find_Failed_Hook(Hook);
    Szene s;
    const br_material* v[] = {s.weiss.get()};
    Material_Save_Many(Pfad("w").c_str(), v, 1, DF_FORM_TEXT);
    const std::string t = Ohne_Ende("w", DF_FORM_TEXT) +
                          "*COLOUR_MAP_REF 1\n  name NULL\n"
                          "*INDEX_SHADE_REF 1\n  name \"NULL\"\n"
                          "*COLOUR_MAP_REF 1\n  name \"gras.15\"\n"
                          "*END 0\n";
    std::unique_ptr<br_material> m;
    ASSERT_EQ(Material_Load_Many(Datei("t", t).c_str(), &m, 1), 1);
    EXPECT_EQ(gesucht, (std::vector<std::string>{"NULL", "gras.15"})) << "NULL without quotes asks for nothing";
    EXPECT_EQ(m->colour_map, nullptr);
}

TEST_F(Datenlader_Test, OldFacesTakeTheirMaterialsFromTheOldIndex)
{
    Szene s;
    Bin d = Bin_Datei();
    // In the old form the names follow one another without a count, and the chunk length tells
    // where they end. The parts also come before the model chunk, which then gathers them from the
    // stack, whereas in the newer form the model stands first.
    d.chunk(FID_OLD_MATERIAL_INDEX, Bin().str("WHITE").str("unbekannt").str("SPIELER"));
    // Nine floats are 36 bytes, three vertices of 12 bytes each; the byte after them is too little
    // for a fourth.
    d.chunk(FID_OLD_VERTICES, Bin().f32(0).f32(0).f32(0).f32(1).f32(0).f32(0).f32(0).f32(1).f32(0).u8(9));
    Bin faces;
    const uint16_t material[] = {0, 1, 2, 3};
    // A face takes 12 bytes: three corners, the material number and a 32-bit smoothing word of
    // which only the low half counts. For k = 0 that half is 0 and becomes 0xFFFF, for k = 1 it
    // stays 1; the 5 in the upper half has no effect.
    for (uint16_t k : material) faces.u16(0).u16(1).u16(2).u16(k).u32(0x00050000u + k);
    d.chunk(FID_OLD_FACES, faces);
    d.chunk(FID_OLD_MODEL, Bin().u16(0xFF).str("alt"));
    std::unique_ptr<br_model> m;
    ASSERT_EQ(Model_Load_Many(Datei("alt", d.s()).c_str(), &m, 1), 1) << (meldungen.empty() ? "" : meldungen[0]);
    EXPECT_EQ(m->vertices.size(), 3u) << "the odd byte is left over";
    ASSERT_EQ(m->faces.size(), 4u);
    EXPECT_EQ(m->faces[0].material, s.weiss.get()) << "the old index counts from 0";
    EXPECT_EQ(m->faces[1].material, nullptr) << "an unregistered name";
    EXPECT_EQ(m->faces[2].material, s.spieler.get());
    EXPECT_EQ(m->faces[3].material, nullptr) << "an index beyond the list";
    EXPECT_EQ(m->faces[0].smoothing, 0xFFFF) << "low 16 bits 0";
    EXPECT_EQ(m->faces[1].smoothing, 1);
}

// ---- Damaged files ------------------------------------------------------------------

enum Art { PIXELMAP, MATERIAL, MODEL, ACTOR };

// Returns how many objects the file delivered, at most four, and frees them on return, so callers
// see the count, the messages and the stack only.
int Laden(Art art, const std::string& p)
{
    std::unique_ptr<br_pixelmap> pm[4];
    std::unique_ptr<br_material> ma[4];
    std::unique_ptr<br_model> mo[4];
    std::unique_ptr<br_actor> ac[4];
    switch (art) {
    case PIXELMAP: return Pixelmap_Load_Many(p.c_str(), pm, 4);
    case MATERIAL: return Material_Load_Many(p.c_str(), ma, 4);
    case MODEL: return Model_Load_Many(p.c_str(), mo, 4);
    case ACTOR: return Actor_Load_Many(p.c_str(), ac, 4);
    }
    // No loader result looks like this, so a value outside the enum could not pass for an empty
    // file.
    return -1;
}

TEST_F(Datenlader_Test, DamagedFilesGiveTheirMessageAndDeliverNothing)
{
    Szene s;
    const br_material* mv[] = {s.weiss.get()};
    Material_Save_Many(Pfad("tm").c_str(), mv, 1, DF_FORM_TEXT);
    // A sound material that is still open: a case appends its damaged chunk, which is then read
    // while the material lies on the stack.
    const std::string tm = Ohne_Ende("tm", DF_FORM_TEXT);
    // A pixelmap with its size but without pixels, so that a case can append the only PIXELS chunk
    // of the file itself.
    auto ohne_pixel = Pixelmap_Mem_Allocate(BR_PMT_INDEX_8, 2, 2);
    const br_pixelmap* pv[] = {ohne_pixel.get()};
    Pixelmap_Save_Many(Pfad("tp").c_str(), pv, 1, DF_FORM_TEXT);
    const std::string tp = Ohne_Ende("tp", DF_FORM_TEXT);
    // None of these actors is ended, so they pile up on the stack. The open file already takes one
    // entry, and the last of the DF_STACK_SIZE actors therefore finds no room.
    std::string ueberlauf = Bin_Datei().s();
    for (int i = 0; i < DF_STACK_SIZE; i++) ueberlauf += Bin().chunk(FID_ACTOR, Bin().u8(0).u8(0).str("")).s();

    // Each case carries one kind of damage. The index cut at 26 bytes, for instance, has the file
    // head (16), the chunk head (8) and the first name with its NUL (2), so the second name is
    // missing although the chunk length promises it. The pixel cases all build on a 2 x 2 indexed
    // map, which takes 4 bytes: a block of 5 is too long, and 3 are too few.
    const struct Fall {
        Art art;
        std::string inhalt;
        const char* meldung;
    } faelle[] = {
        {MATERIAL, TEXT_KOPF + "PIXELMAP 8\n", "Chunk ID not found"},
        {MATERIAL, TEXT_KOPF + "*BOGUS 0\n", "Chunk ID not known: BOGUS"},
        {MODEL, TEXT_KOPF + "*MATERIAL_INDEX 2\n  name \"a\"\n", "no element count for chunk"},
        {MATERIAL, tm + "*COLOUR_MAP_REF 1\n  count 3\n", "no name"},
        {MATERIAL, tm + "*COLOUR_MAP_REF 1\n  name abc\n", "no name string"},
        {MATERIAL, TEXT_KOPF + "*MATERIAL 14\n  strukt br_material\n", "Unknown text identifer \"strukt\""},
        {MATERIAL, TEXT_KOPF + "*MATERIAL 14\n  struct br_model\n", "Incorrect structure name \"br_model\""},
        {MODEL, TEXT_KOPF + "*MODEL 3\n  struct br_model\n    fixed 1 # flags\n", "Unknown member identifer \"fixed\""},
        {MODEL, TEXT_KOPF + "*MODEL 3\n  struct br_model\n    uint_16 1\n", "Unexpected EOF in strructure"},
        {MATERIAL, TEXT_KOPF + "*MATERIAL 14\n  struct br_material\n    colour 255;0;0\n", "Incorrect colour"},
        {ACTOR, TEXT_KOPF + "*TRANSFORM_TRANSLATION 2\n  struct br_transform_translation\n    vector3 1,2\n",
         "Incorrect vector"},
        {ACTOR, TEXT_KOPF + "*ACTOR 4\n  struct br_actor\n    enum_8 BR_ACTOR_TREE\n",
         "Unknown enum string: BR_ACTOR_TREE"},
        {PIXELMAP, tp + "*PIXELS 3\n  count 1\n", "no block"},
        {PIXELMAP, tp + "*PIXELS 3\n  block 1\n  grosse 1\n", "no size"},
        {PIXELMAP, Bin_Pixelmap().chunk(FID_PIXELS, Bin().u32(4).u32(2).u32(0).u32(0)).s(), "block size mismatch"},
        {PIXELMAP, tp + "*PIXELS 3\n  block 4\n  size 1\n    00000010: 01020304\n", "block address mismatch"},
        {PIXELMAP, Bin_Pixelmap().chunk(FID_PIXELS, Bin().u32(5).u32(1).u32(0).u8(0)).s(),
         "DfBlockReadBinary: block too long: 5"},
        {PIXELMAP, Bin_Pixelmap().chunk(FID_PIXELS, Bin().u32(4000000000u).u32(1)).s(),
         "DfBlockReadBinary: block too long: 4000000000"},
        {PIXELMAP, tp + "*PIXELS 3\n  block 5\n  size 1\n    00000000: 0102030405\n",
         "DfBlockReadText: block too long: 5"},
        {MODEL, Bin_Datei().chunk(FID_OLD_MATERIAL_INDEX, Bin().str("a").str("b")).s().substr(0, 26),
         "could not read material index"},
        {MODEL,
         Bin_Datei()
             .chunk(FID_MODEL, Bin().u16(0).str("m"))
             .chunk(FID_VERTICES, Bin().u32(1).f32(0).f32(0).f32(0))
             .chunk(FID_VERTEX_UV, Bin().u32(2).f32(0).f32(0).f32(0).f32(0))
             .s(),
         "Vertex UV: too many entries"},
        {MODEL,
         Bin_Datei()
             .chunk(FID_MODEL, Bin().u16(0).str("m"))
             .chunk(FID_FACES, Bin().u32(1).u16(0).u16(0).u16(0).u16(0).u8(0))
             .chunk(FID_MATERIAL_INDEX, Bin().u32(0))
             .chunk(FID_FACE_MATERIAL, Bin().u32(2).u32(2).u16(0).u16(0))
             .s(),
         "Face Materials: too many entries"},
        {MODEL,
         Bin_Datei()
             .chunk(FID_MODEL, Bin().u16(0).str("m"))
             .chunk(FID_VERTICES, Bin().u32(3000000000u))
             .s(),
         "Unexpected EOF in strructure"},
        {MODEL,
         Bin_Datei()
             .chunk(FID_MODEL, Bin().u16(0).str("m"))
             .chunk(FID_MATERIAL_INDEX, Bin().u32(0))
             .chunk(FID_VERTICES, Bin().u32(0))
             .s(),
         "DatafileStack type mismatch, wanted 8, got 5"},
        {MODEL, Bin_Datei().chunk(FID_MODEL, Bin().u16(0).u8('m')).s(), "Unexpected EOF in strructure"},
        {ACTOR, " " + TEXT_KOPF, "Invald file primitive call"},
        {ACTOR, ueberlauf, "DatafileStack Overflow"},
        {PIXELMAP, Bin_Datei().chunk(FID_PIXELMAP, Bin().u8(15).u16(0).u16(1).u16(1).u16(0).u16(0).str("")).s(),
         "Unknown enum string: 15"},
        // an Euler order of axis code 3, which picks no turn
        {ACTOR,
         Bin_Datei()
             .chunk(FID_TRANSFORM_EULER, Bin().u8(3).u16(0).u16(0).u16(0).f32(0).f32(0).f32(0))
             .s(),
         "Unknown enum string: 3"},
        {ACTOR, Bin_Datei().chunk(FID_ACTOR, Bin().u8(8).u8(0).str("a")).s(), "Unknown enum string: 8"},
        // the 2 x 2 picture with 3 of its 4 pixels
        {PIXELMAP, Bin_Pixelmap().chunk(FID_PIXELS, Bin().u32(3).u32(1).u8(1).u8(2).u8(3)).s(),
         "Pixels: too few entries: 3"},
        {PIXELMAP, tp + "*PIXELS 3\n  block 0\n  size 1\n", "Pixels: too few entries: 0"},
    };
    for (const Fall& f : faelle) {
        meldungen.clear();
        EXPECT_EQ(Laden(f.art, Datei("kaputt", f.inhalt)), 0) << f.meldung;
        // The whole list is compared, so a follow-up message after the first one would fail the
        // case as well.
        EXPECT_EQ(meldungen, (std::vector<std::string>{f.meldung}));
        EXPECT_EQ(DfStackDepth(), 0) << f.meldung;
    }
}

TEST_F(Datenlader_Test, DamagedFilesFoundByFuzzingAreRefusedBeforeTheyAskForMemory)
{
    // An actor tree whose Euler order picked a turn past the table of turns
    // (its first damage is a render style of no name), and a palette and a
    // texture whose headers asked for 17 and 8.5 GB of pixels that their few
    // bytes do not hold.
    const struct Fall {
        Art art;
        const char* datei;
        const char* meldung;
    } faelle[] = {
        {ACTOR, "akteur-rotation-axis-index.bin", "Unknown enum string: 128"},
        {PIXELMAP, "palette-86-bytes-oom.bin", "Pixels: too few entries: 4"},
        {PIXELMAP, "textur-oom.bin", "Pixels: too few entries: 3072"},
    };
    for (const Fall& f : faelle) {
        meldungen.clear();
        EXPECT_EQ(Laden(f.art, std::string(ELF_FIXTURES) + "/" + f.datei), 0) << f.datei;
        EXPECT_EQ(meldungen, (std::vector<std::string>{f.meldung})) << f.datei;
        EXPECT_EQ(DfStackDepth(), 0) << f.datei;
    }
    // with the render style mended, the Euler order 0x3F is what is refused
    std::ifstream datei(std::string(ELF_FIXTURES) + "/akteur-rotation-axis-index.bin", std::ios::binary);
    std::string akteur(std::istreambuf_iterator<char>(datei), {});
    // The edit below goes by a fixed offset, so a changed fixture has to be noticed first.
    ASSERT_EQ(akteur.size(), 1927u);
    // The file head takes 16 bytes, the head of the actor chunk 8 and the actor type 1, which puts
    // the render style at offset 25. With 0 there the load gets as far as the Euler order, and
    // 0x3F appears as 63 in the message.
    akteur[25] = 0;
    meldungen.clear();
    EXPECT_EQ(Laden(ACTOR, Datei("akteur", akteur)), 0);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Unknown enum string: 63"}));
}

// One file held in memory, for tests that load thousands of variants.
std::string im_speicher;
// Stands in for reading from disk and ignores the name, so whatever path a loader asks for gives
// the bytes in `im_speicher`.
bool Aus_Speicher(const char*, std::vector<uint8_t>& bytes)
{
    bytes.assign(im_speicher.begin(), im_speicher.end());
    return true;
}

TEST_F(Datenlader_Test, EveryCutOrSpoiltByteEndsInAResultOrAMessage)
{
    // Loads of every prefix of good files, and of the files with each byte
    // spoilt: whatever comes out, the stack is empty again and nothing is
    // read outside the file (the sanitizer run watches the memory).
    Szene s;
    const br_model* mv[] = {s.tor.get()};
    const br_actor* av[] = {s.stadion.get()};
    for (int form : {DF_FORM_BINARY, DF_FORM_TEXT}) {
        Model_Save_Many(Pfad("m").c_str(), mv, 1, form);
        Actor_Save_Many(Pfad("a").c_str(), av, 1, form);
        for (const auto& [name, art] : {std::pair{"m", MODEL}, std::pair{"a", ACTOR}}) {
            // Saved and read back through the real file system, which is why the memory loader is
            // set only after this line.
            const std::string gut = Inhalt(name);
            Kit3D_Filesystem_Set({Aus_Speicher, nullptr});
            // Starts with the empty file. What Laden returns is not checked, since a spoilt byte
            // inside a name or a number can still leave a loadable file.
            for (size_t n = 0; n < gut.size(); n++) {
                im_speicher = gut.substr(0, n);
                Laden(art, "k");
                ASSERT_EQ(DfStackDepth(), 0) << name << " cut at " << n;
                std::string kaputt = gut;
                // The mask is not 0, so the byte is certain to change: a 0x00 becomes 0xA5, which
                // in the top byte of a length or count asks for more than the file holds.
                kaputt[n] = static_cast<char>(kaputt[n] ^ 0xA5);
                im_speicher = kaputt;
                Laden(art, "k");
                ASSERT_EQ(DfStackDepth(), 0) << name << " spoilt at " << n;
            }
            // The next form writes its files to disk again and needs the host functions back.
            Kit3D_Filesystem_Set({Kit3D_Host_Load, Kit3D_Host_Save});
        }
    }
}

TEST_F(Datenlader_Test, OnlyTheFixedPointFormResolvesGenericMembers)
{
    // The model chunk has only flags and a name and is read without trouble. The pivot is the
    // first chunk with scalar members, so the error comes when the model already lies on the
    // stack.
    Bin d = Bin_Datei().chunk(FID_MODEL, Bin().u16(0).str("m")).chunk(FID_PIVOT, Bin().f32(1).f32(2).f32(3));
    const std::string p = Datei("m", d.s());
    // Opened by hand, because the load functions used elsewhere take no scalar form.
    df_file* df = DfOpen(p.c_str(), false, DF_SCALAR_FLOAT);
    ASSERT_NE(df, nullptr);
    EXPECT_STREQ(DfPrimitivesLabel(df), "Read Binary");
    EXPECT_EQ(DfReadChunks(df, &df_model_chunks), -1);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Incorrect scalar type"}));
    DfClose(df);
    EXPECT_EQ(DfStackDepth(), 0) << "the model left on the stack went with the file";
}

TEST_F(Datenlader_Test, WithoutAHandlerAFormatErrorEndsTheProgram)
{
    const std::string p = Datei("kaputt", TEXT_KOPF + "*BOGUS 0\n");
    // The statement runs in a child process, so taking away the failure handler does not affect
    // the tests that follow. The child has to end with code 10 and print the message to its error
    // output.
    EXPECT_EXIT(
        {
            Kit3D_Failure_Handler_Set(nullptr);
            std::unique_ptr<br_material> m;
            Material_Load_Many(p.c_str(), &m, 1);
        },
        ::testing::ExitedWithCode(10), "Failure: Chunk ID not known: BOGUS");
}

}  // namespace
