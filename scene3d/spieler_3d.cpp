/*
 * Keeps the players and the ball of the running scene in global tables and turns their game state
 * into quads, materials and matrices. The Make functions need the world roots, the loaded
 * materials and the shade tables first. For each frame, position and action are stored before the
 * view and shadow step, which reads both. Shade tables are computed through the shared palette,
 * whose ramps are overwritten on the way. Labels are drawn straight into the colour picture from
 * the stored positions. Actors belong to their trees and the frames and shadow parts to the kit
 * lists in `Welt_3D`, so the tables hold plain pointers to them.
 */
#include "scene3d/spieler_3d.h"

#include "match/szenen_namen.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "scene3d/aufbau_3d.h"
#include "scene3d/datenlader.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/kit/mathe.h"
#include "scene3d/kit/renderer.h"
#include "scene3d/kit/schrift.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/szenen_track.h"

// Each entry owns its player's material and model. Its actors, shadow materials and shadow actors
// are borrowed and must be forgotten when their owners release them.
Spieler_3D_Satz Spieler_3D[SPIELER_3D];
Ball_3D_Satz Ball_3D;
br_pixelmap* Spieler_Frames[SATZ3D_FRAMES] = {};
int32_t Label_Modus = 0;

namespace {

constexpr br_scalar Spieler_Meter(double m) { return static_cast<br_scalar>(m * 65536.0); }

std::array<br_vector2, SATZ3D_FRAMES> Skalierung_Bauen()
{
    std::array<br_vector2, SATZ3D_FRAMES> t{};
    for (int f = 0; f < SATZ3D_FRAMES; f++) {
        // 16.16 factors, so a frame 25 wide and 81 high gives 0x8000 and 0x10000, half width and
        // full height.
        t[static_cast<size_t>(f)].v[0] = static_cast<br_scalar>(int64_t{Sprite_Groessen[f].breite} * BR_ONE / 50);
        t[static_cast<size_t>(f)].v[1] = static_cast<br_scalar>(int64_t{Sprite_Groessen[f].hoehe} * BR_ONE / 81);
    }
    return t;
}
// Filled at program start, so Sprite_Groessen has to be a constant table that needs no start-up
// code of its own.
const std::array<br_vector2, SATZ3D_FRAMES> SKALIERUNG = Skalierung_Bauen();

// Our kit turns +y toward +z about x: a quad standing in the x-y plane lies
// on the lawn, its top toward +z, after this turn.
constexpr br_angle FLACH = 0x3FFC;

// Writes only the translation row and leaves rotation and scale alone. A null actor is ignored, so
// positions can be set for players or shadows that were not built.
void Position_Setzen(br_actor* a, const br_vector3& p)
{
    if (!a) return;
    for (int j = 0; j < 3; j++) a->t.mat.m[3][j] = p.v[j];
}

// Index into the shade tables: 0 and 2 for the keepers (players 0 and 11), 1 and 3 for the others.
int Kit_Nummer(int i) { return i == 0 ? 0 : i < 11 ? 1 : i == 11 ? 2 : 3; }

}  // namespace

const br_vector2* const Sprite_Skalierung = SKALIERUNG.data();

// Replaces the model's whole geometry with two triangles that share the diagonal. `w` is half the
// width, and u runs backwards, from 1 at -w to 0 at +w. The callers here fill the model before
// they register it with Model_Add.
void Make_Billboard(br_model* model, br_scalar w, br_scalar b, br_scalar t)
{
    if (!model) return;
    model->vertices = {{{{-w, b, 0}}, {{BR_ONE, BR_ONE}}},
                       {{{w, b, 0}}, {{0, BR_ONE}}},
                       {{{-w, t, 0}}, {{BR_ONE, 0}}},
                       {{{w, t, 0}}, {{0, 0}}}};
    br_face f1, f2;
    f1.vertices[0] = 0, f1.vertices[1] = 1, f1.vertices[2] = 2;
    f2.vertices[0] = 1, f2.vertices[1] = 3, f2.vertices[2] = 2;
    f1.smoothing = f2.smoothing = 0;
    model->faces = {f1, f2};
}

namespace {
// Copies field by field under a new name and leaves `index_shade` to the caller. A material field
// that starts to matter for players has to be added here too. Null when the set has no "SPIELER".
std::unique_ptr<br_material> Kopie_Von_Spieler(const char* name)
{
    const br_material* s = Material_Find("SPIELER");
    if (!s) return nullptr;
    auto m = Material_Allocate(name);
    m->flags = s->flags;
    m->ka = s->ka;
    m->kd = s->kd;
    m->ks = s->ks;
    m->power = s->power;
    m->colour = s->colour;
    m->index_base = s->index_base;
    m->index_range = s->index_range;
    m->index_blend = s->index_blend;
    m->colour_map = s->colour_map;
    m->map_transform = s->map_transform;
    return m;
}
}  // namespace

void Make_Spieler_Material(int i)
{
    if (i < 0 || i >= SPIELER_3D) return;
    char n[16];
    std::snprintf(n, sizeof n, "PLAYER%02d", i);
    auto m = Kopie_Von_Spieler(n);
    if (!m) return;
    // The table pointer is taken as it is now, so the kit's tables must exist before the players
    // are made.
    m->index_shade = Stadion_3D.Trikot_Tabellen[Kit_Nummer(i)];
    Material_Add(m.get());
    Spieler_3D[i].material = std::move(m);
}

// A player that already exists must go through Remove_Spieler first, because the assignments here
// free the old material and model without taking them out of the registries.
void Make_Spieler(int i)
{
    if (i < 0 || i >= SPIELER_3D || !Welt_3D.Welt) return;
    Spieler_3D_Satz& s = Spieler_3D[i];
    Make_Spieler_Material(i);
    char n[16];
    std::snprintf(n, sizeof n, "PLAYER%02d", i);
    auto a = Actor_Allocate(BR_ACTOR_MODEL, n);
    a->material = s.material.get();
    a->render_style = BR_RSTYLE_DEFAULT;
    s.model = Model_Allocate(n);
    Make_Billboard(s.model.get(), Spieler_Meter(0.625), 0, Spieler_Meter(2.0));
    Model_Add(s.model.get());
    a->model = s.model.get();
    a->t.type = BR_TRANSFORM_MATRIX34;
    Matrix34_Identity(&a->t.mat);
    // A placeholder until Set_Spieler_Position is called: the players stand in a row along x,
    // player 5 at (5, 1, 0).
    s.position = {{i * BR_ONE, BR_ONE, 0}};
    Position_Setzen(a.get(), s.position);
    // The world root now owns the actor; the entry keeps a plain pointer.
    s.akteur = Actor_Add_Child(Welt_3D.Welt.get(), std::move(a));
}

// Unlike the player's own material, this one is owned by the kit list, so Remove_Spieler leaves it
// alone. It starts without a frame and with an ambient part of about 0.2, which the shadow step
// later replaces by distance.
void Make_Schatten_Material(int i, int j)
{
    if (i < 0 || i >= SPIELER_3D || j < 0 || j >= SCHATTEN_MAX) return;
    char n[32];
    std::snprintf(n, sizeof n, "PLAYER%02d_SHADOW%02d", i, j);
    auto m = Kopie_Von_Spieler(n);
    if (!m) return;
    m->ka = 0x3333;
    m->colour_map = nullptr;
    m->index_shade = Stadion_3D.Schatten_Tabelle;
    Material_Add(m.get());
    Spieler_3D[i].schatten_material[j] = m.get();
    Welt_3D.Kit.materialien.push_back(std::move(m));
}

void Make_Spieler_Schatten(int i)
{
    if (i < 0 || i >= SPIELER_3D || !Welt_3D.Schatten_Welt) return;
    for (int j = 0; j < SCHATTEN_MAX; j++) {
        // Made first, because the actor below picks up the material pointer from the player's
        // entry.
        Make_Schatten_Material(i, j);
        char n[32];
        std::snprintf(n, sizeof n, "PLAYER%02d_SHADOW%02d", i, j);
        auto a = Actor_Allocate(BR_ACTOR_MODEL, n);
        a->material = Spieler_3D[i].schatten_material[j];
        auto m = Model_Allocate(n);
        Make_Billboard(m.get(), Spieler_Meter(0.48076922), 0, Spieler_Meter(2.0));
        Model_Add(m.get());
        a->model = m.get();
        Welt_3D.Kit.modelle.push_back(std::move(m));
        a->t.type = BR_TRANSFORM_MATRIX34;
        Matrix34_Identity(&a->t.mat);
        Matrix34_Pre_Rotate_X(&a->t.mat, FLACH);
        // Acts before the tipping above: the quad makes about half a turn in its own plane and is
        // then laid flat. The shadow step rebuilds this matrix and keeps only its position.
        Matrix34_Pre_Rotate_Z(&a->t.mat, 0x7FF8);
        Spieler_3D[i].schatten[j] = Actor_Add_Child(Welt_3D.Schatten_Welt.get(), std::move(a));
    }
}

// Takes down the player but not the shadows. The actor goes before the model and material are
// freed, so it never points at freed memory. Parts that were not built are skipped.
void Remove_Spieler(int i)
{
    if (i < 0 || i >= SPIELER_3D) return;
    Spieler_3D_Satz& s = Spieler_3D[i];
    if (s.model) Model_Remove(s.model.get());
    if (s.akteur) Actor_Remove(s.akteur);   // freed here
    s.akteur = nullptr;
    s.model.reset();
    if (s.material) {
        // Frame and shade table are borrowed from the kit and the stadium, so the links are only
        // cut.
        s.material->colour_map = nullptr;
        s.material->index_shade = nullptr;
        Material_Remove(s.material.get());
        s.material.reset();
    }
}

void Make_Ball()
{
    if (!Welt_3D.Welt) return;
    Ball_3D_Satz& b = Ball_3D;
    auto ball = Actor_Allocate(BR_ACTOR_MODEL, "Ball");
    ball->material = Material_Find("BALL");
    // Limits the quad to one eighth of the texture's width, the share of a single ball picture.
    if (ball->material) ball->material->map_transform.m[0][0] = BR_ONE / 8;
    b.model = Model_Allocate("Ball");
    Make_Billboard(b.model.get(), Spieler_Meter(0.8), Spieler_Meter(-0.8), Spieler_Meter(0.8));
    Model_Add(b.model.get());
    ball->model = b.model.get();
    ball->t.type = BR_TRANSFORM_MATRIX34;
    auto schatten = Actor_Allocate(BR_ACTOR_MODEL, "Ball_Shadow");
    schatten->material = Material_Find("BALL_SHADOW");
    b.schatten_model = Model_Allocate("Ball_Shadow");
    Make_Billboard(b.schatten_model.get(), Spieler_Meter(0.15), Spieler_Meter(-0.15), Spieler_Meter(0.15));
    Model_Add(b.schatten_model.get());
    schatten->model = b.schatten_model.get();
    schatten->t.type = BR_TRANSFORM_MATRIX34;
    Matrix34_Pre_Rotate_X(&schatten->t.mat, FLACH);
    // Both actors hang in the main world, so the ball's shadow is drawn with the main scene, while
    // the players' shadows live in the separate shadow tree.
    b.akteur = Actor_Add_Child(Welt_3D.Welt.get(), std::move(ball));
    b.schatten = Actor_Add_Child(Welt_3D.Welt.get(), std::move(schatten));
}

void Remove_Ball()
{
    Ball_3D_Satz& b = Ball_3D;
    if (b.model) Model_Remove(b.model.get());
    if (b.schatten_model) Model_Remove(b.schatten_model.get());
    if (b.akteur) Actor_Remove(b.akteur);
    // The shadow leaves the world with the world root; it draws nothing now.
    if (b.schatten) b.schatten->model = nullptr;
    b.akteur = nullptr;
    b.schatten = nullptr;
    // Freed last, when neither the removed ball nor the remaining shadow actor refers to a model.
    b.model.reset();
    b.schatten_model.reset();
}

// A short file is no error here: if 240 frames load, entries 240 to 242 become null, and users of
// the table must expect that.
void Load_Spieler_Animation()
{
    std::vector<std::unique_ptr<br_pixelmap>> frames(SATZ3D_FRAMES);
    char pfad[512];
    std::snprintf(pfad, sizeof pfad, "%s\\3D\\PLAYER\\PL_ANIM.8", Welt_3D.Wurzel);
    const int n = Pixelmap_Load_Many(pfad, frames.data(), SATZ3D_FRAMES);
    for (int f = 0; f < SATZ3D_FRAMES; f++) {
        Spieler_Frames[f] = f < n ? frames[static_cast<size_t>(f)].get() : nullptr;
        if (!Spieler_Frames[f]) continue;
        // Registered and noted by plain pointer before the move; the kit list then owns the frame
        // at the same address.
        Map_Add(Spieler_Frames[f]);
        Welt_3D.Kit.bilder.push_back(std::move(frames[static_cast<size_t>(f)]));
    }
}

void Set_Spieler_Position(int i, const br_vector3& p, int richtung)
{
    if (i < 0 || i >= SPIELER_3D) return;
    Spieler_3D_Satz& s = Spieler_3D[i];
    s.position = p;
    s.richtung = richtung;
    Position_Setzen(s.akteur, p);
    br_vector3 q = p;
    // 0x1999 is about 0.1 in 16.16. It lifts the shadow off the lawn so that their depths do not
    // coincide.
    q.v[1] += 0x1999;
    for (br_actor* a : s.schatten) Position_Setzen(a, q);
}

// Only stores the values; the view step uses the action. That step turns action 12 into 11, so 12
// has to be set again before each further view step, or the player appears unmirrored.
void Set_Spieler_Aktion(int i, int aktion, int phase)
{
    if (i < 0 || i >= SPIELER_3D) return;
    Spieler_3D[i].aktion = aktion;
    Spieler_3D[i].phase = phase;
}

void Set_Ball_Position(const br_vector3& p)
{
    Ball_3D.position = p;
    br_vector3 q = p;
    q.v[1] += 0x1999;
    Position_Setzen(Ball_3D.akteur, q);
    // Here the height is replaced, not raised: a ball at height 3 is drawn at 3.1 while its shadow
    // stays at 0.1.
    q.v[1] = 0x1999;
    Position_Setzen(Ball_3D.schatten, q);
}

// Needs the current position and action. The view is always updated; the shadow matrices and their
// brightness only while shadows are on. The matrix parameter is not used.
void Set_Spieler_Richtung_Schatten(const br_matrix34*, int i, int sektor)
{
    if (i < 0 || i >= SPIELER_3D) return;
    Spieler_3D_Satz& s = Spieler_3D[i];
    // Direction and sector are eighths of a circle, wrapped to 0-7 below. Action 12 counts the
    // other way round: direction 1 and sector 2 give 8 - 3 = 5.
    int v = s.aktion == 12 ? 8 - (s.richtung + sektor) : sektor + s.richtung;
    while (v < 0) v += 8;
    while (v > 7) v -= 8;
    s.gespiegelt = 0;
    // These actions store views 0 to 4 only, so the other side is a mirrored picture: direction 4
    // and sector 2 give 6, shown as view 2 mirrored. Views 0 and 4 need no mirroring.
    if (s.aktion >= 0 && s.aktion <= 10 && v > 4) {
        v = 8 - v;
        s.gespiegelt = 1;
    } else if (s.aktion == 12) {
        s.gespiegelt = 1;
        // Action 12 has no pictures of its own in this step: it becomes action 11 with all eight
        // views, mirrored.
        s.aktion = 11;
    }
    s.sicht = v;
    if (!Welt_3D.Schatten) return;
    for (int j = 0; j < SCHATTEN_MAX; j++) {
        br_actor* a = s.schatten[j];
        if (!a) continue;
        br_matrix34& m = a->t.mat;
        // Saved because resetting the matrix also clears the translation row; it is written back
        // after the scaling.
        const br_vector3 pos = {{m.m[3][0], m.m[3][1], m.m[3][2]}};
        Matrix34_Identity(&m);
        const br_vector3& licht = Flutlicht_Positionen[j & 3];
        const br_scalar wx = s.position.v[0] - licht.v[0], wz = s.position.v[2] - licht.v[2];
        const br_angle gier = Fixed_Atan2(wx, wz);
        const br_scalar laenge = Fixed_Length2(wx, wz);
        // Lying on the lawn, its length pointing away from the floodlight.
        Matrix34_Pre_Rotate_X(&m, FLACH);
        // The Pre steps act in reverse order: stretch along the height, turn in the quad's plane,
        // then tip flat. So the stretch always follows the shadow's length, which is 1.5 at a
        // distance of 90 and has no upper limit here.
        Matrix34_Pre_Rotate_Z(&m, static_cast<br_angle>(-gier));
        Matrix34_Pre_Scale(&m, BR_ONE, laenge / 60, BR_ONE);
        for (int k = 0; k < 3; k++) m.m[3][k] = pos.v[k];
        if (br_material* mat = s.schatten_material[j]) {
            // Ambient light grows with the distance from the floodlight: 90 gives 0x3333, about
            // 0.2. The limits take effect below about 13.5 and above about 198.
            int64_t ka = int64_t{laenge} / 450;
            if (ka < 0x07AE) ka = 0x07AE;
            if (ka > 0x70A3) ka = 0x70A3;
            mat->ka = static_cast<br_ufraction>(ka);
        }
    }
}

// Overwrites the shared palette from black at `von` to the full colour at `bis`, both included. An
// empty or reversed range does nothing, which also keeps the division by `l` from meeting zero.
void Set_Farbverlauf(int von, int bis, br_colour farbe)
{
    br_pixelmap* pal = Welt_3D.Palette.get();
    if (!pal || bis <= von) return;
    const int l = bis - von;
    for (int n = 0; n <= l; n++) {
        const br_colour r = (farbe >> 16 & 255) * n / l, g = (farbe >> 8 & 255) * n / l, b = (farbe & 255) * n / l;
        Pixelmap_Set_Pixel(pal, von + n, 0, r << 16 | g << 8 | b);
    }
}

// Works on each colour part alone. A part of 128 becomes 64 at level 24, stays 128 at level 48 and
// becomes 191 at level 56, halfway to white.
br_colour Calc_Schattierung(br_colour farbe, int stufe)
{
    const double f = stufe / 64.0;
    br_colour aus = 0;
    for (int k = 16; k >= 0; k -= 8) {
        const double c = (farbe >> k) & 255;
        double v;
        if (f < 0.75) {
            v = c * f / 0.75;
        } else {
            const double d = (f - 0.75) / 0.25;
            v = c * (1 - d) + 255 * d;
        }
        aus |= static_cast<br_colour>(static_cast<int>(v) & 255) << k;
    }
    return aus;
}

void Make_Trikot_Shadetable(br_pixelmap* tabelle, br_colour a, br_colour b, br_colour c)
{
    br_pixelmap* pal = Welt_3D.Palette.get();
    if (!pal || !tabelle) return;
    // The ramps must be in the palette before the columns are read. They stay there until the next
    // call, so the palette shows the kit handled last; entries 0-31 and 160-191 are not touched.
    Set_Farbverlauf(32, 95, a);
    Set_Farbverlauf(96, 159, b);
    Set_Farbverlauf(192, 255, c);
    // With the marker in both colours every column gets the lawn colour, so the table no longer
    // depends on the palette index.
    const bool rasen = a == RASEN_MARKE && b == RASEN_MARKE;
    for (int p = 0; p < 256; p++) {
        const br_colour farbe = rasen ? Stadion_3D.Rasen_Farbe : (Pixelmap_Pixel(pal, p, 0) & 0xFFFFFF);
        for (int l = 0; l < 64; l++) {
            const br_colour s = Calc_Schattierung(farbe, l);
            const uint32_t r = s >> 16 & 255, g = s >> 8 & 255, bl = s & 255;
            // Keeps the top five bits of each part: red 227 is cut to 224 and lands as 28 in bits
            // 10 to 14.
            Pixelmap_Set_Pixel(tabelle, p, l, (r & 0xF8) << 7 | (g & 0xF8) << 2 | bl >> 3);
        }
    }
}

std::string Umlaute_Umschreiben(const char* text, size_t grenze)
{
    std::string aus;
    // Bytes are read unsigned, or the codes above 0x7F would not match the cases. The length is
    // tested before each piece, so the result can reach `grenze` + 2 when the last piece has two
    // letters. Null gives an empty text.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p && aus.size() <= grenze; p++) {
        switch (*p) {
        case 0x84: case 0xE4: aus += "ae"; break;
        case 0x94: case 0xF6: aus += "oe"; break;
        case 0x81: case 0xFC: aus += "ue"; break;
        case 0x8E: case 0xC4: aus += "Ae"; break;
        case 0x99: case 0xD6: aus += "Oe"; break;
        case 0x9A: case 0xDC: aus += "Ue"; break;
        case 0xE1: case 0xDF: aus += "ss"; break;
        default: aus += static_cast<char>(*p); break;
        }
    }
    return aus;
}

void Label_Umschreiben(const char* text, char* ziel, int groesse)
{
    // At most 38 characters arrive here, and `groesse` includes the closing zero, so a smaller
    // target gets a cut text.
    std::snprintf(ziel, static_cast<size_t>(groesse), "%s", Umlaute_Umschreiben(text, 36).c_str());
}

void Draw_Spieler_Label(int i, const char* text)
{
    if (i < 0 || i >= SPIELER_3D || !text || !*text || !Welt_3D.Farbe) return;
    char t[48];
    Label_Umschreiben(text, t, sizeof t);
    const br_vector3& p = Spieler_3D[i].position;
    int x, y;
    // The anchor is at height 2, the top of an unscaled player quad, whatever the player's own
    // height. A point that cannot be projected gets no label.
    if (!Point_To_Screen({{p.v[0], 2 * BR_ONE, p.v[2]}}, &x, &y)) return;
    const int w = Kit_Text_Width(t);
    // The dark copy goes first, one pixel left and down, so that the bright text covers it and
    // keeps an edge. A text 40 wide starts at x - 20.
    Kit_Draw_Text(Welt_3D.Farbe.get(), x - w / 2 - 1, y - 8, 0, t);
    Kit_Draw_Text(Welt_3D.Farbe.get(), x - w / 2, y - 9, 28512, t);
}

void Draw_Namen()
{
    const int modus = Label_Modus;
    if (modus < 1 || modus > 4) return;
    // Modes 1 and 3 restrict the labels to two players, modes 3 and 4 show numbers instead of
    // names.
    const bool zwei = modus == 1 || modus == 3, nummern = modus >= 3;
    for (int i = 0; i < SPIELER_3D; i++) {
        if (zwei && Szenen_Zustand.Label_Spieler[0] != i && Szenen_Zustand.Label_Spieler[1] != i) continue;
        // the labels are the scene recording's players, team A first
        const Szenen_Name& l = Szenen_Namen[i];
        if (l.nummer == -1) continue;
        if (nummern) {
            char n[8];
            // Numbers are stored from zero, so 9 is shown as "10"; -1 was skipped above as no
            // player.
            std::snprintf(n, sizeof n, "%d", l.nummer + 1);
            Draw_Spieler_Label(i, n);
        } else {
            Draw_Spieler_Label(i, l.name);
        }
    }
}

// Only forgets borrowed pointers, as their targets belong to the trees and the kit lists. The
// players' own materials and models stay in their entries.
void Spieler_3D_Freigeben()
{
    for (auto& f : Spieler_Frames) f = nullptr;
    for (auto& s : Spieler_3D) {
        for (auto& m : s.schatten_material) m = nullptr;
        for (auto& a : s.schatten) a = nullptr;
        s.akteur = nullptr;
    }
    // The fresh value also resets position and roll, and frees the ball's models if they are still
    // held.
    Ball_3D = Ball_3D_Satz{};
}
