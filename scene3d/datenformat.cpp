#include "scene3d/datenformat.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

// ---- Tables ------------------------------------------------------------------------
const char* const df_chunk_names[FID_ANZAHL] = {
    "END", "IMAGE_PLANE", "RLE_IMAGE_PLANE", "PIXELMAP", "MATERIAL", "ADD_MATERIAL", "OLD_ACTOR",
    "OLD_ADD_SIBLING", "OLD_ADD_CHILD", "OLD_MATERIAL_INDEX", "OLD_VERTICES", "OLD_VERTICES_UV", "OLD_FACES",
    "OLD_MODEL", "ADD_MODEL", "ANIM", "ANIM_TRANSFORM", "ANIM_RATE", "FILE_INFO", "OLD_LIGHT", "OLD_CAMERA",
    "PIVOT", "MATERIAL_INDEX", "VERTICES", "VERTEX_UV", "OLD_FACES_1", "FACE_MATERIAL", "OLD_MODEL_1",
    "COLOUR_MAP_REF", "OPACITY_MAP_REF", "INDEX_BLEND_REF", "INDEX_SHADE_REF", "SCREENDOOR_REF", "PIXELS",
    "ADD_MAP", "ACTOR", "ACTOR_MODEL", "ACTOR_TRANSFORM", "ACTOR_MATERIAL", "ACTOR_LIGHT", "ACTOR_CAMERA",
    "ACTOR_BOUNDS", "ACTOR_ADD_CHILD", "TRANSFORM_MATRIX34", "TRANSFORM_MATRIX34_LP", "TRANSFORM_QUAT",
    "TRANSFORM_EULER", "TRANSFORM_LOOK_UP", "TRANSFORM_TRANSLATION", "TRANSFORM_IDENTITY", "BOUNDS", "LIGHT",
    "CAMERA", "FACES", "MODEL", "ACTOR_CLIP_PLANE", "PLANE", "SATURN_FACES", "SATURN_MODEL",
};

const char* const df_type_names[DF_TYPE_ANZAHL] = {
    "int_8", "uint_8", "int_16", "uint_16", "int_32", "uint_32", "fixed", "angle", "float", "double", "scalar",
    "fraction", "ufraction", "enum_8", "enum_16", "enum_32", "struct", "asciz", "colour", "vector2", "vector3",
    "vector4", "fixed_fraction", "fixed_ufraction", "float_fraction", "float_ufraction", "fixed_vector2",
    "fixed_vector3", "fixed_vector4", "float_vector2", "float_vector3", "float_vector4",
};

// The member lists stay private to this file; each description itself is one
// of the header's globals, so DF_STRUCT steps out of the unnamed namespace for it.
namespace {
#define DF_ENUM(name, ...)                                          \
    constexpr df_enum_entry name##_entries[] = {__VA_ARGS__};       \
    constexpr df_enum name = {static_cast<int>(std::size(name##_entries)), name##_entries}
#define DF_STRUCT(var, label, ...)                              \
    constexpr df_member var##_members[] = {__VA_ARGS__};          \
    }                                                             \
    const df_struct var = {label, static_cast<int>(std::size(var##_members)), var##_members}; \
    namespace {

DF_ENUM(file_type_enum, {DF_FILE_TYPE_NONE, "FILE_TYPE_NONE"}, {DF_FILE_TYPE_ACTORS, "FILE_TYPE_ACTORS"},
        {DF_FILE_TYPE_PIXELMAP, "FILE_TYPE_PIXELMAP"}, {DF_FILE_TYPE_LIGHT, "FILE_TYPE_LIGHT"},
        {DF_FILE_TYPE_CAMERA, "FILE_TYPE_CAMERA"}, {DF_FILE_TYPE_MATERIAL, "FILE_TYPE_MATERIAL"},
        {DF_FILE_TYPE_MODEL, "FILE_TYPE_MODEL"}, {DF_FILE_TYPE_ANIMATION, "FILE_TYPE_ANIMATION"},
        {DF_FILE_TYPE_TREE, "FILE_TYPE_TREE"});
DF_ENUM(pixel_type_enum, {0, "BR_PMT_INDEX_1"}, {1, "BR_PMT_INDEX_2"}, {2, "BR_PMT_INDEX_4"},
        {3, "BR_PMT_INDEX_8"}, {4, "BR_PMT_RGB_555"}, {5, "BR_PMT_RGB_565"}, {6, "BR_PMT_RGB_888"},
        {7, "BR_PMT_RGBX_888"}, {8, "BR_PMT_RGBA_8888"}, {9, "BR_PMT_YUYV_8888"}, {10, "BR_PMT_YUV_888"},
        {11, "BR_PMT_DEPTH_16"}, {12, "BR_PMT_DEPTH_32"}, {13, "BR_PMT_ALPHA_8"}, {14, "BR_PMT_INDEXA_88"});
DF_ENUM(actor_type_enum, {0, "BR_ACTOR_NONE"}, {1, "BR_ACTOR_MODEL"}, {2, "BR_ACTOR_LIGHT"},
        {3, "BR_ACTOR_CAMERA"}, {4, "_BR_ACTOR_RESERVED"}, {5, "BR_ACTOR_BOUNDS"}, {6, "BR_ACTOR_BOUNDS_CORRECT"},
        {7, "BR_ACTOR_CLIP_PLANE"});
DF_ENUM(render_style_enum, {0, "BR_RSTYLE_DEFAULT"}, {1, "BR_RSTYLE_NONE"}, {2, "BR_RSTYLE_POINTS"},
        {3, "BR_RSTYLE_EDGES"}, {4, "BR_RSTYLE_FACES"}, {5, "BR_RSTYLE_BOUNDING_POINTS"},
        {6, "BR_RSTYLE_BOUNDING_EDGES"}, {7, "BR_RSTYLE_BOUNDING_FACES"});
DF_ENUM(light_type_enum, {0, "BR_LIGHT_POINT"}, {1, "BR_LIGHT_DIRECT"}, {2, "BR_LIGHT_SPOT"},
        {4, "BR_LIGHT_VIEW|BR_LIGHT_POINT"}, {5, "BR_LIGHT_VIEW|BR_LIGHT_DIRECT"}, {6, "BR_LIGHT_VIEW|BR_LIGHT_SPOT"});
DF_ENUM(camera_type_enum, {0, "BR_CAMERA_PARALLEL"}, {1, "BR_CAMERA_PERSPECTIVE"});
DF_ENUM(euler_order_enum, {0, "BR_EULER_XYZ_S"}, {8, "BR_EULER_XYX_S"}, {4, "BR_EULER_XZY_S"},
        {12, "BR_EULER_XZX_S"}, {1, "BR_EULER_YZX_S"}, {9, "BR_EULER_YZY_S"}, {5, "BR_EULER_YXZ_S"},
        {13, "BR_EULER_YXY_S"}, {2, "BR_EULER_ZXY_S"}, {10, "BR_EULER_ZXZ_S"}, {6, "BR_EULER_ZYX_S"},
        {14, "BR_EULER_ZYZ_S"}, {16, "BR_EULER_ZYX_R"}, {24, "BR_EULER_XYX_R"}, {20, "BR_EULER_YZX_R"},
        {28, "BR_EULER_XZX_R"}, {17, "BR_EULER_XZY_R"}, {25, "BR_EULER_YZY_R"}, {21, "BR_EULER_ZXY_R"},
        {29, "BR_EULER_YXY_R"}, {18, "BR_EULER_YXZ_R"}, {26, "BR_EULER_ZXZ_R"}, {22, "BR_EULER_XYZ_R"},
        {30, "BR_EULER_ZYZ_R"});

DF_STRUCT(df_file_info_struct, "file_info", {DF_TYPE_ENUM_32, "type", &file_type_enum},
          {DF_TYPE_UINT_32, "version", nullptr})
DF_STRUCT(df_pixelmap_struct, "br_pixelmap", {DF_TYPE_ENUM_8, "type", &pixel_type_enum},
          {DF_TYPE_UINT_16, "row_bytes", nullptr}, {DF_TYPE_UINT_16, "width", nullptr},
          {DF_TYPE_UINT_16, "height", nullptr}, {DF_TYPE_UINT_16, "origin_x", nullptr},
          {DF_TYPE_UINT_16, "origin_y", nullptr}, {DF_TYPE_ASCIZ, "identifier", nullptr})
DF_STRUCT(df_vertex_struct, "br_vertex", {DF_TYPE_SCALAR, "p.v[X]", nullptr}, {DF_TYPE_SCALAR, "p.v[Y]", nullptr},
          {DF_TYPE_SCALAR, "p.v[Z]", nullptr})
DF_STRUCT(df_vertex_uv_struct, "br_vertex_uv", {DF_TYPE_SCALAR, "map.v[0]", nullptr},
          {DF_TYPE_SCALAR, "map.v[1]", nullptr})
DF_STRUCT(df_old_vertex_uv_struct, "br_old_vertex_uv", {DF_TYPE_SCALAR, "p.v[X]", nullptr},
          {DF_TYPE_SCALAR, "p.v[Y]", nullptr}, {DF_TYPE_SCALAR, "p.v[Z]", nullptr},
          {DF_TYPE_SCALAR, "map.v[0]", nullptr}, {DF_TYPE_SCALAR, "map.v[1]", nullptr})
DF_STRUCT(df_face_struct, "br_face", {DF_TYPE_UINT_16, "vertices[0]", nullptr},
          {DF_TYPE_UINT_16, "vertices[1]", nullptr}, {DF_TYPE_UINT_16, "vertices[2]", nullptr},
          {DF_TYPE_UINT_16, "smoothing", nullptr}, {DF_TYPE_UINT_8, "flags", nullptr})
DF_STRUCT(df_old_face_1_struct, "br_old_face_1", {DF_TYPE_UINT_16, "vertices[0]", nullptr},
          {DF_TYPE_UINT_16, "vertices[1]", nullptr}, {DF_TYPE_UINT_16, "vertices[2]", nullptr},
          {DF_TYPE_UINT_8, "smoothing", nullptr}, {DF_TYPE_UINT_8, "flags", nullptr})
DF_STRUCT(df_old_face_struct, "br_old_face", {DF_TYPE_UINT_16, "vertices[0]", nullptr},
          {DF_TYPE_UINT_16, "vertices[1]", nullptr}, {DF_TYPE_UINT_16, "vertices[2]", nullptr},
          {DF_TYPE_UINT_16, "material", nullptr}, {DF_TYPE_UINT_32, "smoothing", nullptr})
DF_STRUCT(df_model_struct, "br_model", {DF_TYPE_UINT_16, "flags", nullptr}, {DF_TYPE_ASCIZ, "identifier", nullptr})
DF_STRUCT(df_old_model_1_struct, "br_old_model_1", {DF_TYPE_ASCIZ, "identifier", nullptr})
DF_STRUCT(df_pivot_struct, "br_pivot", {DF_TYPE_SCALAR, "pivot.v[X]", nullptr},
          {DF_TYPE_SCALAR, "pivot.v[Y]", nullptr}, {DF_TYPE_SCALAR, "pivot.v[Z]", nullptr})
DF_STRUCT(df_material_struct, "br_material", {DF_TYPE_COLOUR, "colour", nullptr},
          {DF_TYPE_UINT_8, "opacity", nullptr}, {DF_TYPE_UFRACTION, "ka", nullptr},
          {DF_TYPE_UFRACTION, "kd", nullptr}, {DF_TYPE_UFRACTION, "ks", nullptr}, {DF_TYPE_SCALAR, "power", nullptr},
          {DF_TYPE_UINT_16, "flags", nullptr}, {DF_TYPE_VECTOR2, "map_transform.m[0]", nullptr},
          {DF_TYPE_VECTOR2, "map_transform.m[1]", nullptr}, {DF_TYPE_VECTOR2, "map_transform.m[2]", nullptr},
          {DF_TYPE_UINT_8, "index_base", nullptr}, {DF_TYPE_UINT_8, "index_range", nullptr},
          {DF_TYPE_ASCIZ, "identifier", nullptr})
DF_STRUCT(df_actor_struct, "br_actor", {DF_TYPE_ENUM_8, "type", &actor_type_enum},
          {DF_TYPE_ENUM_8, "render_style", &render_style_enum}, {DF_TYPE_ASCIZ, "identifier", nullptr})
DF_STRUCT(df_matrix34_struct, "br_transform_matrix34", {DF_TYPE_VECTOR3, "t.mat.m[0]", nullptr},
          {DF_TYPE_VECTOR3, "t.mat.m[1]", nullptr}, {DF_TYPE_VECTOR3, "t.mat.m[2]", nullptr},
          {DF_TYPE_VECTOR3, "t.mat.m[3]", nullptr})
DF_STRUCT(df_quat_struct, "br_transform_quat", {DF_TYPE_SCALAR, "t.quat.q.x", nullptr},
          {DF_TYPE_SCALAR, "t.quat.q.y", nullptr}, {DF_TYPE_SCALAR, "t.quat.q.z", nullptr},
          {DF_TYPE_SCALAR, "t.quat.q.w", nullptr}, {DF_TYPE_VECTOR3, "t.quat.t", nullptr})
DF_STRUCT(df_euler_struct, "br_transform_euler", {DF_TYPE_ENUM_8, "t.euler.e.order", &euler_order_enum},
          {DF_TYPE_ANGLE, "t.euler.e.a", nullptr}, {DF_TYPE_ANGLE, "t.euler.e.b", nullptr},
          {DF_TYPE_ANGLE, "t.euler.e.c", nullptr}, {DF_TYPE_VECTOR3, "t.euler.t", nullptr})
DF_STRUCT(df_look_up_struct, "br_transform_look_up", {DF_TYPE_VECTOR3, "t.look_up.look", nullptr},
          {DF_TYPE_VECTOR3, "t.look_up.up", nullptr}, {DF_TYPE_VECTOR3, "t.look_up.t", nullptr})
DF_STRUCT(df_translation_struct, "br_transform_translation", {DF_TYPE_VECTOR3, "t.translate.t", nullptr})
DF_STRUCT(df_bounds3_struct, "br_bounds3", {DF_TYPE_VECTOR3, "min", nullptr}, {DF_TYPE_VECTOR3, "max", nullptr})
DF_STRUCT(df_plane_struct, "br_plane", {DF_TYPE_VECTOR4, "eqn", nullptr})
DF_STRUCT(df_light_struct, "br_light", {DF_TYPE_ENUM_8, "type", &light_type_enum},
          {DF_TYPE_COLOUR, "colour", nullptr}, {DF_TYPE_SCALAR, "attenuation_c", nullptr},
          {DF_TYPE_SCALAR, "attenuation_l", nullptr}, {DF_TYPE_SCALAR, "attenuation_q", nullptr},
          {DF_TYPE_ANGLE, "cone_inner", nullptr}, {DF_TYPE_ANGLE, "cone_outer", nullptr},
          {DF_TYPE_ASCIZ, "identifier", nullptr})
DF_STRUCT(df_camera_struct, "br_camera", {DF_TYPE_ENUM_8, "type", &camera_type_enum},
          {DF_TYPE_ANGLE, "field_of_view", nullptr}, {DF_TYPE_SCALAR, "hither_z", nullptr},
          {DF_TYPE_SCALAR, "yon_z", nullptr}, {DF_TYPE_SCALAR, "aspect", nullptr},
          {DF_TYPE_ASCIZ, "identifier", nullptr})
}  // namespace

const df_struct* const df_transform_structs[7] = {&df_matrix34_struct, &df_matrix34_struct, &df_quat_struct,
                                                   &df_euler_struct,    &df_look_up_struct,  &df_translation_struct,
                                                   nullptr};

// ---- Failure mark --------------------------------------------------------------------
namespace {
bool df_fehler = false;

constexpr int ZEILE_MAX = 255;

// The type a generic member type stands for in memory; 0xFF when the file was
// opened with a scalar form the kit does not keep.
uint8_t Aufgeloest(const df_file* df, uint8_t type)
{
    static constexpr uint8_t FEST[] = {DF_TYPE_FIXED,         DF_TYPE_FIXED_FRACTION, DF_TYPE_FIXED_UFRACTION, 0,
                                       0,                     0,                      0,
                                       0,                     0,                      DF_TYPE_FIXED_VECTOR2,
                                       DF_TYPE_FIXED_VECTOR3, DF_TYPE_FIXED_VECTOR4};
    const bool generisch = (type >= DF_TYPE_SCALAR && type <= DF_TYPE_UFRACTION) ||
                           (type >= DF_TYPE_VECTOR2 && type <= DF_TYPE_VECTOR4);
    if (!generisch) return type;
    if (df->scalar_form != DF_SCALAR_FIXED) return 0xFF;
    return FEST[type - DF_TYPE_SCALAR];
}

int Vektor_Laenge(uint8_t t)
{
    if (t >= DF_TYPE_FIXED_VECTOR2 && t <= DF_TYPE_FIXED_VECTOR4) return t - DF_TYPE_FIXED_VECTOR2 + 2;
    if (t >= DF_TYPE_FLOAT_VECTOR2 && t <= DF_TYPE_FLOAT_VECTOR4) return t - DF_TYPE_FLOAT_VECTOR2 + 2;
    return 0;
}

// value x faktor truncated toward zero, held in [lo, hi].
int64_t Gekappt(double x, double faktor, int64_t lo, int64_t hi)
{
    if (std::isnan(x)) return 0;
    const double y = std::trunc(x * faktor);
    if (y <= static_cast<double>(lo)) return lo;
    if (y >= static_cast<double>(hi)) return hi;
    return static_cast<int64_t>(y);
}

// An exact decimal of v / 2^shift: every fixed-point value has one, so the
// text form gives back the very same value.
std::string Dezimal(int64_t v, int shift)
{
    const bool minus = v < 0;
    const uint64_t a = minus ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    const uint64_t ganz = a >> shift;
    uint64_t bruch = a & ((uint64_t{1} << shift) - 1);
    std::string s = (minus ? "-" : "") + std::to_string(ganz);
    if (bruch == 0) return s;
    uint64_t fuenf = 1;
    for (int i = 0; i < shift; i++) fuenf *= 5;
    bruch *= fuenf;   // the fraction in units of 10^-shift
    std::string ziffern = std::to_string(bruch);
    ziffern.insert(0, static_cast<size_t>(shift) - ziffern.size(), '0');
    while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
    return s + "." + ziffern;
}

const char* Enum_Name(const df_enum* e, int64_t v)
{
    for (int i = 0; e && i < e->count; i++)
        if (e->entries[i].value == v) return e->entries[i].name;
    return nullptr;
}
}  // namespace

bool Df_Failed() { return df_fehler; }
void Df_Failed_Clear() { df_fehler = false; }

void Df_Failure(const char* fmt, ...)
{
    df_fehler = true;
    char text[400];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    BrFailure("%s", text);
}

// ---- Binary form ----------------------------------------------------------------------
namespace {
bool Bin_Lesen(df_file* df, uint8_t* out, size_t n)
{
    if (BrFileLeft(df->file.get()) < n) return false;
    BrFileRead(df->file.get(), out, n);
    return true;
}

uint64_t Bin_Zahl(df_file* df, int n, bool* ok)
{
    uint8_t b[8] = {};
    *ok = Bin_Lesen(df, b, static_cast<size_t>(n));
    uint64_t v = 0;
    for (int i = 0; i < n; i++) v = (v << 8) | b[i];
    return v;
}

void Bin_Schreiben(df_file* df, uint64_t v, int n)
{
    uint8_t b[8];
    for (int i = 0; i < n; i++) b[i] = static_cast<uint8_t>(v >> (8 * (n - 1 - i)));
    BrFileWrite(df->file.get(), b, static_cast<size_t>(n));
}

double Bin_Float(df_file* df, bool* ok)
{
    const uint32_t bits = static_cast<uint32_t>(Bin_Zahl(df, 4, ok));
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

void Bin_Float_Schreiben(df_file* df, double x)
{
    const float f = static_cast<float>(x);
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    Bin_Schreiben(df, bits, 4);
}

void Bin_Skip(df_file* df, uint32_t length)
{
    br_file* f = df->file.get();
    f->pos += std::min<size_t>(length, BrFileLeft(f));
}

void Bin_Chunk_Write(df_file* df, uint32_t id, uint32_t length)
{
    Bin_Schreiben(df, id, 4);
    Bin_Schreiben(df, length, 4);
}

bool Bin_Chunk_Read(df_file* df, uint32_t* id, uint32_t* length)
{
    // A header cut short by the end of the file ends the file.
    if (BrFileLeft(df->file.get()) < 8) return false;
    bool ok;
    *id = static_cast<uint32_t>(Bin_Zahl(df, 4, &ok));
    *length = static_cast<uint32_t>(Bin_Zahl(df, 4, &ok));
    return true;
}

void Bin_Count_Write(df_file* df, uint32_t count) { Bin_Schreiben(df, count, 4); }

bool Bin_Count_Read(df_file* df, uint32_t* count)
{
    bool ok;
    *count = static_cast<uint32_t>(Bin_Zahl(df, 4, &ok));
    if (!ok) Df_Failure("no element count for chunk");
    return ok;
}

uint32_t Bin_Count_Size(df_file*) { return 4; }

uint32_t Bin_Member_Size(df_file* df, const df_member& m, const df_value& v)
{
    const uint8_t t = Aufgeloest(df, m.type);
    switch (t) {
    case DF_TYPE_INT_8: case DF_TYPE_UINT_8: case DF_TYPE_ENUM_8: return 1;
    case DF_TYPE_INT_16: case DF_TYPE_UINT_16: case DF_TYPE_ENUM_16: case DF_TYPE_ANGLE: return 2;
    case DF_TYPE_COLOUR: return 3;
    case DF_TYPE_DOUBLE: return 8;
    case DF_TYPE_ASCIZ: return static_cast<uint32_t>(v.null ? 1 : v.s.size() + 1);
    default: break;
    }
    if (int n = Vektor_Laenge(t)) return 4u * static_cast<uint32_t>(n);
    return 4;
}

void Bin_Struct_Write(df_file* df, const df_struct* s, const df_values& werte)
{
    for (int k = 0; k < s->count; k++) {
        const df_value& v = werte[static_cast<size_t>(k)];
        const uint8_t t = Aufgeloest(df, s->members[k].type);
        switch (t) {
        case DF_TYPE_FIXED: Bin_Float_Schreiben(df, v.i / 65536.0); break;
        case DF_TYPE_FIXED_FRACTION: Bin_Float_Schreiben(df, v.i / 32768.0); break;
        case DF_TYPE_FIXED_UFRACTION: Bin_Float_Schreiben(df, v.i / 65536.0); break;
        case DF_TYPE_FLOAT: case DF_TYPE_FLOAT_FRACTION: case DF_TYPE_FLOAT_UFRACTION:
            Bin_Float_Schreiben(df, v.d);
            break;
        case DF_TYPE_DOUBLE: {
            uint64_t bits;
            std::memcpy(&bits, &v.d, 8);
            Bin_Schreiben(df, bits, 8);
            break;
        }
        case DF_TYPE_ASCIZ:
            if (!v.null) BrFileWrite(df->file.get(), v.s.data(), v.s.size());
            Bin_Schreiben(df, 0, 1);
            break;
        case DF_TYPE_COLOUR: Bin_Schreiben(df, static_cast<uint64_t>(v.i) & 0xFFFFFF, 3); break;
        default:
            if (int n = Vektor_Laenge(t)) {
                for (int j = 0; j < n; j++)
                    Bin_Float_Schreiben(df, t >= DF_TYPE_FLOAT_VECTOR2 ? v.v[j] : v.v[j] / 65536.0);
            } else {
                Bin_Schreiben(df, static_cast<uint64_t>(v.i), static_cast<int>(Bin_Member_Size(df, s->members[k], v)));
            }
            break;
        }
    }
}

bool Bin_Struct_Read(df_file* df, const df_struct* s, df_values& werte)
{
    werte.assign(static_cast<size_t>(s->count), df_value{});
    for (int k = 0; k < s->count; k++) {
        df_value& v = werte[static_cast<size_t>(k)];
        const df_member& m = s->members[k];
        const uint8_t t = Aufgeloest(df, m.type);
        if (t == 0xFF) {
            Df_Failure("Incorrect scalar type");
            return false;
        }
        bool ok = true;
        switch (t) {
        case DF_TYPE_INT_8: v.i = static_cast<int8_t>(Bin_Zahl(df, 1, &ok)); break;
        case DF_TYPE_INT_16: v.i = static_cast<int16_t>(Bin_Zahl(df, 2, &ok)); break;
        case DF_TYPE_INT_32: v.i = static_cast<int32_t>(Bin_Zahl(df, 4, &ok)); break;
        case DF_TYPE_FIXED: v.i = Gekappt(Bin_Float(df, &ok), 65536.0, INT32_MIN, INT32_MAX); break;
        case DF_TYPE_FIXED_FRACTION: v.i = Gekappt(Bin_Float(df, &ok), 32768.0, INT16_MIN, INT16_MAX); break;
        case DF_TYPE_FIXED_UFRACTION: v.i = Gekappt(Bin_Float(df, &ok), 65536.0, 0, UINT16_MAX); break;
        case DF_TYPE_FLOAT: case DF_TYPE_FLOAT_FRACTION: case DF_TYPE_FLOAT_UFRACTION:
            v.d = Bin_Float(df, &ok);
            break;
        case DF_TYPE_DOUBLE: {
            const uint64_t bits = Bin_Zahl(df, 8, &ok);
            std::memcpy(&v.d, &bits, 8);
            break;
        }
        case DF_TYPE_ASCIZ: {
            br_file* f = df->file.get();
            const auto anfang = f->bytes.begin() + static_cast<std::ptrdiff_t>(f->pos);
            const auto nul = std::find(anfang, f->bytes.end(), uint8_t{0});
            ok = nul != f->bytes.end();
            if (ok) {
                v.s.assign(anfang, nul);
                f->pos = static_cast<size_t>(nul - f->bytes.begin()) + 1;
                // A missing string is the NUL byte alone.
                v.null = v.s.empty();
            }
            break;
        }
        default:
            if (int n = Vektor_Laenge(t)) {
                for (int j = 0; j < n && ok; j++) {
                    const double x = Bin_Float(df, &ok);
                    v.v[j] = t >= DF_TYPE_FLOAT_VECTOR2 ? static_cast<br_scalar>(Gekappt(x, 1.0, INT32_MIN, INT32_MAX))
                                                        : static_cast<br_scalar>(Gekappt(x, 65536.0, INT32_MIN, INT32_MAX));
                }
            } else if (t == DF_TYPE_STRUCT) {
                ok = false;
            } else {
                v.i = static_cast<int64_t>(Bin_Zahl(df, static_cast<int>(Bin_Member_Size(df, m, v)), &ok));
            }
            break;
        }
        if (!ok) {
            Df_Failure("Unexpected EOF in strructure");
            return false;
        }
        // A value the member's list does not name is damage, as an unknown
        // name is in the text form: the kit picks functions and table rows
        // by these values (an Euler order picks the turns about the axes).
        if ((t == DF_TYPE_ENUM_8 || t == DF_TYPE_ENUM_16 || t == DF_TYPE_ENUM_32) && m.enums &&
            !Enum_Name(m.enums, v.i)) {
            Df_Failure("Unknown enum string: %u", static_cast<unsigned>(v.i));
            return false;
        }
    }
    return true;
}

uint32_t Bin_Struct_Size(df_file* df, const df_struct* s, const df_values& werte)
{
    uint32_t n = 0;
    for (int k = 0; k < s->count; k++) n += Bin_Member_Size(df, s->members[k], werte[static_cast<size_t>(k)]);
    return n;
}

void Bin_Block_Write(df_file* df, const uint8_t* block, uint32_t count, uint32_t size)
{
    Bin_Schreiben(df, count, 4);
    Bin_Schreiben(df, size, 4);
    for (uint32_t e = 0; e < count; e++)
        for (uint32_t b = size; b-- > 0;) Bin_Schreiben(df, block[static_cast<size_t>(e) * size + b], 1);
}

// Turns file elements (most significant byte first) into the machine's order.
void Elemente_Drehen(std::vector<uint8_t>& block, uint32_t size)
{
    for (size_t e = 0; size > 1 && e + size <= block.size(); e += size)
        std::reverse(block.begin() + static_cast<std::ptrdiff_t>(e), block.begin() + static_cast<std::ptrdiff_t>(e + size));
}

bool Bin_Block_Read(df_file* df, std::vector<uint8_t>& block, uint32_t* count, uint32_t size, uint32_t max_count)
{
    bool ok1, ok2;
    const uint32_t n = static_cast<uint32_t>(Bin_Zahl(df, 4, &ok1));
    const uint32_t s = static_cast<uint32_t>(Bin_Zahl(df, 4, &ok2));
    if (!ok1 || !ok2) {
        Df_Failure("no block");
        return false;
    }
    if (s != size) {
        Df_Failure("block size mismatch");
        return false;
    }
    if (n > max_count || uint64_t{n} * s > BrFileLeft(df->file.get())) {
        Df_Failure("DfBlockReadBinary: block too long: %u", n);
        return false;
    }
    block.resize(static_cast<size_t>(n) * s);
    Bin_Lesen(df, block.data(), block.size());
    Elemente_Drehen(block, s);
    *count = n;
    return true;
}

uint32_t Bin_Block_Size(df_file*, uint32_t count, uint32_t size) { return 8 + count * size; }

void Bin_Name_Write(df_file* df, const char* name)
{
    if (name) BrFileWrite(df->file.get(), name, std::strlen(name));
    Bin_Schreiben(df, 0, 1);
}

bool Bin_Name_Read(df_file* df, std::string& name, bool* null)
{
    br_file* f = df->file.get();
    const auto anfang = f->bytes.begin() + static_cast<std::ptrdiff_t>(f->pos);
    const auto nul = std::find(anfang, f->bytes.end(), uint8_t{0});
    if (nul == f->bytes.end()) {
        Df_Failure("no name string");
        return false;
    }
    name.assign(anfang, nul);
    f->pos = static_cast<size_t>(nul - f->bytes.begin()) + 1;
    *null = name.empty();
    return true;
}

uint32_t Bin_Name_Size(df_file*, const char* name) { return static_cast<uint32_t>((name ? std::strlen(name) : 0) + 1); }

// ---- Text form ---------------------------------------------------------------------------
bool Ist_Leer(char c) { return c == ' ' || c == '\t'; }

// The next line that holds anything; false at the end of the file.
bool Text_Zeile(df_file* df, std::string& zeile)
{
    while (BrFileGetLine(df->file.get(), zeile, ZEILE_MAX)) {
        for (char c : zeile)
            if (!Ist_Leer(c)) {
                df->lines++;
                return true;
            }
    }
    return false;
}

// Keyword and value of a line: the value ends at its first blank, except that
// a quoted value runs to its closing quote (the quotes are kept).
void Zerlegen(const std::string& zeile, std::string& wort, std::string& wert)
{
    size_t i = 0;
    while (i < zeile.size() && Ist_Leer(zeile[i])) i++;
    size_t a = i;
    while (i < zeile.size() && !Ist_Leer(zeile[i])) i++;
    wort = zeile.substr(a, i - a);
    while (i < zeile.size() && Ist_Leer(zeile[i])) i++;
    a = i;
    if (i < zeile.size() && zeile[i] == '"') {
        const size_t zu = zeile.find('"', i + 1);
        wert = zeile.substr(a, zu == std::string::npos ? std::string::npos : zu + 1 - a);
        return;
    }
    while (i < zeile.size() && !Ist_Leer(zeile[i])) i++;
    wert = zeile.substr(a, i - a);
}

// The line's keyword must be `wort`; its value goes to wert.
bool Text_Schluessel(df_file* df, const char* wort, std::string& wert, std::string* gefunden = nullptr)
{
    std::string zeile, w;
    if (!Text_Zeile(df, zeile)) {
        if (gefunden) gefunden->clear();
        return false;
    }
    Zerlegen(zeile, w, wert);
    if (gefunden) *gefunden = w;
    return w == wort;
}

void Text_Schreiben(df_file* df, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void Text_Schreiben(df_file* df, const char* fmt, ...)
{
    char text[600];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    n = std::clamp(n, 0, static_cast<int>(sizeof text) - 1);
    BrFileWrite(df->file.get(), text, static_cast<size_t>(n));
    BrFileWrite(df->file.get(), "\n", 1);
}

void Text_Skip(df_file* df, uint32_t length)
{
    std::string zeile;
    for (uint32_t i = 0; i < length && Text_Zeile(df, zeile); i++) {}
}

void Text_Chunk_Write(df_file* df, uint32_t id, uint32_t length)
{
    if (id < FID_ANZAHL)
        Text_Schreiben(df, "*%-16s %u", df_chunk_names[id], length);
    else
        Text_Schreiben(df, "*0x%08x %u", id, length);
}

bool Text_Chunk_Read(df_file* df, uint32_t* id, uint32_t* length)
{
    std::string zeile, wort, wert;
    if (!Text_Zeile(df, zeile)) return false;
    Zerlegen(zeile, wort, wert);
    if (wort.empty() || wort[0] != '*') {
        Df_Failure("Chunk ID not found");
        return false;
    }
    wort.erase(0, 1);
    *length = static_cast<uint32_t>(std::strtoul(wert.c_str(), nullptr, 0));
    if (wort.size() > 2 && wort[0] == '0' && (wort[1] == 'x' || wort[1] == 'X')) {
        *id = static_cast<uint32_t>(std::strtoul(wort.c_str() + 2, nullptr, 16));
        return true;
    }
    for (uint32_t i = 0; i < FID_ANZAHL; i++)
        if (wort == df_chunk_names[i]) {
            *id = i;
            return true;
        }
    Df_Failure("Chunk ID not known: %s", wort.c_str());
    return false;
}

void Text_Count_Write(df_file* df, uint32_t count) { Text_Schreiben(df, " count %u", count); }

bool Text_Count_Read(df_file* df, uint32_t* count)
{
    std::string wert;
    if (!Text_Schluessel(df, "count", wert)) {
        Df_Failure("no element count for chunk");
        return false;
    }
    *count = static_cast<uint32_t>(std::strtoul(wert.c_str(), nullptr, 0));
    return true;
}

uint32_t Text_Count_Size(df_file*) { return 1; }

std::string Text_Wert(df_file* df, const df_member& m, const df_value& v)
{
    const uint8_t t = Aufgeloest(df, m.type);
    char b[64];
    switch (t) {
    case DF_TYPE_INT_8: case DF_TYPE_INT_16: case DF_TYPE_INT_32: case DF_TYPE_UINT_8: case DF_TYPE_UINT_16:
    case DF_TYPE_UINT_32:
        return std::to_string(v.i);
    case DF_TYPE_FIXED: return Dezimal(v.i, 16);
    case DF_TYPE_FIXED_FRACTION: return Dezimal(v.i, 15);
    case DF_TYPE_FIXED_UFRACTION: return Dezimal(v.i, 16);
    case DF_TYPE_ANGLE: return Dezimal(v.i * 360, 16);   // degrees that give back the same angle
    case DF_TYPE_FLOAT: case DF_TYPE_FLOAT_FRACTION: case DF_TYPE_FLOAT_UFRACTION:
        std::snprintf(b, sizeof b, "%.9g", v.d);
        return b;
    case DF_TYPE_DOUBLE:
        std::snprintf(b, sizeof b, "%.17g", v.d);
        return b;
    case DF_TYPE_ENUM_8: case DF_TYPE_ENUM_16: case DF_TYPE_ENUM_32: {
        const char* n = Enum_Name(m.enums, v.i);
        return n ? n : std::to_string(v.i);
    }
    case DF_TYPE_ASCIZ: return v.null ? "NULL" : "\"" + v.s + "\"";
    case DF_TYPE_COLOUR:
        std::snprintf(b, sizeof b, "%u,%u,%u", static_cast<unsigned>((v.i >> 16) & 0xFF),
                      static_cast<unsigned>((v.i >> 8) & 0xFF), static_cast<unsigned>(v.i & 0xFF));
        return b;
    default: break;
    }
    std::string s;
    for (int j = 0; j < Vektor_Laenge(t); j++) {
        if (j) s += ',';
        if (t >= DF_TYPE_FLOAT_VECTOR2) {
            std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v.v[j]));
            s += b;
        } else {
            s += Dezimal(v.v[j], 16);
        }
    }
    return s;
}

void Text_Struct_Write(df_file* df, const df_struct* s, const df_values& werte)
{
    Text_Schreiben(df, "  struct    %s", s->name);
    for (int k = 0; k < s->count; k++) {
        const df_member& m = s->members[k];
        Text_Schreiben(df, "    %-10s%s # %s", df_type_names[m.type], Text_Wert(df, m, werte[static_cast<size_t>(k)]).c_str(),
                       m.name);
    }
}

// Comma-separated decimals; false when fewer than n are there.
bool Zahlen_Liste(const std::string& wert, int n, double* out)
{
    const char* p = wert.c_str();
    for (int j = 0; j < n; j++) {
        char* ende;
        out[j] = std::strtod(p, &ende);
        if (ende == p) return false;
        p = ende;
        if (j + 1 < n) {
            if (*p != ',') return false;
            p++;
        }
    }
    return true;
}

bool Text_Member_Read(const df_member& m, uint8_t t, const std::string& wert, df_value& v)
{
    switch (t) {
    case DF_TYPE_INT_8: case DF_TYPE_INT_16: case DF_TYPE_INT_32:
        v.i = std::strtoll(wert.c_str(), nullptr, 0);
        return true;
    case DF_TYPE_UINT_8: case DF_TYPE_UINT_16: case DF_TYPE_UINT_32:
        v.i = static_cast<int64_t>(std::strtoull(wert.c_str(), nullptr, 0) & 0xFFFFFFFFu);
        return true;
    case DF_TYPE_FIXED: v.i = Gekappt(std::strtod(wert.c_str(), nullptr), 65536.0, INT32_MIN, INT32_MAX); return true;
    case DF_TYPE_FIXED_FRACTION:
        v.i = Gekappt(std::strtod(wert.c_str(), nullptr), 32768.0, INT16_MIN, INT16_MAX);
        return true;
    case DF_TYPE_FIXED_UFRACTION:
        v.i = Gekappt(std::strtod(wert.c_str(), nullptr), 65536.0, 0, UINT16_MAX);
        return true;
    case DF_TYPE_ANGLE: {
        // Degrees as 16.16, then scaled to 65536 units a turn.
        const int64_t f = Gekappt(std::strtod(wert.c_str(), nullptr), 65536.0, INT32_MIN, INT32_MAX);
        v.i = static_cast<int64_t>(static_cast<uint64_t>(f * 65536 / 23592960) & 0xFFFF);
        return true;
    }
    case DF_TYPE_FLOAT: case DF_TYPE_FLOAT_FRACTION: case DF_TYPE_FLOAT_UFRACTION: case DF_TYPE_DOUBLE:
        v.d = std::strtod(wert.c_str(), nullptr);
        if (t != DF_TYPE_DOUBLE) v.d = static_cast<float>(v.d);
        return true;
    case DF_TYPE_ENUM_8: case DF_TYPE_ENUM_16: case DF_TYPE_ENUM_32:
        for (int i = 0; m.enums && i < m.enums->count; i++)
            if (wert == m.enums->entries[i].name) {
                v.i = m.enums->entries[i].value;
                return true;
            }
        Df_Failure("Unknown enum string: %s", wert.c_str());
        return false;
    case DF_TYPE_ASCIZ:
        if (wert == "NULL") {
            v.null = true;
        } else if (!wert.empty() && wert[0] == '"') {
            v.s = wert.substr(1, wert.size() >= 2 && wert.back() == '"' ? wert.size() - 2 : std::string::npos);
        } else {
            v.s = wert;
        }
        return true;
    case DF_TYPE_COLOUR: {
        unsigned r, g, b;
        char rest;
        if (std::sscanf(wert.c_str(), "%u,%u,%u%c", &r, &g, &b, &rest) != 3) {
            Df_Failure("Incorrect colour");
            return false;
        }
        v.i = ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
        return true;
    }
    default: break;
    }
    const int n = Vektor_Laenge(t);
    double x[4];
    if (n == 0 || !Zahlen_Liste(wert, n, x)) {
        Df_Failure("Incorrect vector");
        return false;
    }
    for (int j = 0; j < n; j++)
        v.v[j] = static_cast<br_scalar>(Gekappt(x[j], t >= DF_TYPE_FLOAT_VECTOR2 ? 1.0 : 65536.0, INT32_MIN, INT32_MAX));
    return true;
}

bool Text_Struct_Read(df_file* df, const df_struct* s, df_values& werte)
{
    werte.assign(static_cast<size_t>(s->count), df_value{});
    std::string zeile, wort, wert;
    if (!Text_Zeile(df, zeile)) {
        Df_Failure("Unexpected EOF in strructure");
        return false;
    }
    Zerlegen(zeile, wort, wert);
    if (wort != "struct") {
        Df_Failure("Unknown text identifer \"%s\"", wort.c_str());
        return false;
    }
    if (wert != s->name) {
        Df_Failure("Incorrect structure name \"%s\"", wert.c_str());
        return false;
    }
    for (int k = 0; k < s->count; k++) {
        const df_member& m = s->members[k];
        const uint8_t t = Aufgeloest(df, m.type);
        if (t == 0xFF) {
            Df_Failure("Incorrect scalar type");
            return false;
        }
        if (!Text_Zeile(df, zeile)) {
            Df_Failure("Unexpected EOF in strructure");
            return false;
        }
        Zerlegen(zeile, wort, wert);
        if (wort != df_type_names[m.type]) {
            Df_Failure("Unknown member identifer \"%s\"", wort.c_str());
            return false;
        }
        if (!Text_Member_Read(m, t, wert, werte[static_cast<size_t>(k)])) return false;
    }
    return true;
}

uint32_t Text_Struct_Size(df_file*, const df_struct* s, const df_values&) { return static_cast<uint32_t>(s->count) + 1; }

void Text_Block_Write(df_file* df, const uint8_t* block, uint32_t count, uint32_t size)
{
    Text_Schreiben(df, "  block %u", count);
    Text_Schreiben(df, "  size %u", size);
    const size_t bytes = static_cast<size_t>(count) * size;
    static const char HEX[] = "0123456789abcdef";
    for (size_t a = 0; a < bytes; a += 32) {
        char kopf[32];
        std::snprintf(kopf, sizeof kopf, "    %08zx: ", a);
        std::string z = kopf;
        for (size_t i = a; i < bytes && i < a + 32; i++) {
            // File order: each element most significant byte first.
            const size_t e = i / size, b = i % size;
            const uint8_t x = block[e * size + (size - 1 - b)];
            z += HEX[x >> 4];
            z += HEX[x & 15];
        }
        Text_Schreiben(df, "%s", z.c_str());
    }
}

int Hex_Ziffer(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Text_Block_Read(df_file* df, std::vector<uint8_t>& block, uint32_t* count, uint32_t size, uint32_t max_count)
{
    std::string wert;
    if (!Text_Schluessel(df, "block", wert)) {
        Df_Failure("no block");
        return false;
    }
    const uint32_t n = static_cast<uint32_t>(std::strtoul(wert.c_str(), nullptr, 0));
    if (!Text_Schluessel(df, "size", wert)) {
        Df_Failure("no size");
        return false;
    }
    if (std::strtoul(wert.c_str(), nullptr, 0) != size) {
        Df_Failure("block size mismatch");
        return false;
    }
    // Every byte takes two hexadecimal digits of the file.
    if (n > max_count || uint64_t{n} * size * 2 > BrFileLeft(df->file.get())) {
        Df_Failure("DfBlockReadText: block too long: %u", n);
        return false;
    }
    block.assign(static_cast<size_t>(n) * size, 0);
    std::string zeile;
    size_t at = 0;
    while (at < block.size()) {
        if (!Text_Zeile(df, zeile)) {
            Df_Failure("block address mismatch");
            return false;
        }
        size_t i = 0;
        while (i < zeile.size() && Ist_Leer(zeile[i])) i++;
        char* ende;
        const unsigned long adresse = std::strtoul(zeile.c_str() + i, &ende, 16);
        if (*ende != ':' || adresse != at) {
            Df_Failure("block address mismatch");
            return false;
        }
        const char* p = ende + 1;
        while (Ist_Leer(*p)) p++;
        for (; at < block.size(); p += 2) {
            const int h = Hex_Ziffer(p[0]);
            const int l = h < 0 ? -1 : Hex_Ziffer(p[1]);
            if (l < 0) break;
            block[at++] = static_cast<uint8_t>(h * 16 + l);
        }
    }
    Elemente_Drehen(block, size);
    *count = n;
    return true;
}

uint32_t Text_Block_Size(df_file*, uint32_t count, uint32_t size) { return (count * size + 31) / 32 + 2; }

void Text_Name_Write(df_file* df, const char* name)
{
    if (name)
        Text_Schreiben(df, "  name \"%s\"", name);
    else
        Text_Schreiben(df, "  name NULL");
}

bool Text_Name_Read(df_file* df, std::string& name, bool* null)
{
    std::string wert;
    if (!Text_Schluessel(df, "name", wert)) {
        Df_Failure("no name");
        return false;
    }
    *null = false;
    if (wert == "NULL") {
        *null = true;
        name.clear();
        return true;
    }
    if (wert.empty() || wert[0] != '"') {
        Df_Failure("no name string");
        return false;
    }
    name = wert.substr(1, wert.size() >= 2 && wert.back() == '"' ? wert.size() - 2 : std::string::npos);
    return true;
}

uint32_t Text_Name_Size(df_file*, const char*) { return 1; }
}  // namespace

// ---- Operation tables -------------------------------------------------------------------
struct df_primitives {
    const char* label;
    void (*skip)(df_file*, uint32_t);
    void (*chunk_write)(df_file*, uint32_t, uint32_t);
    bool (*chunk_read)(df_file*, uint32_t*, uint32_t*);
    void (*count_write)(df_file*, uint32_t);
    bool (*count_read)(df_file*, uint32_t*);
    uint32_t (*count_size)(df_file*);
    void (*struct_write)(df_file*, const df_struct*, const df_values&);
    bool (*struct_read)(df_file*, const df_struct*, df_values&);
    uint32_t (*struct_size)(df_file*, const df_struct*, const df_values&);
    void (*block_write)(df_file*, const uint8_t*, uint32_t, uint32_t);
    bool (*block_read)(df_file*, std::vector<uint8_t>&, uint32_t*, uint32_t, uint32_t);
    uint32_t (*block_size)(df_file*, uint32_t, uint32_t);
    void (*name_write)(df_file*, const char*);
    bool (*name_read)(df_file*, std::string&, bool*);
    uint32_t (*name_size)(df_file*, const char*);
};

namespace {
// An empty slot is the invalid operation.
const df_primitives df_primitive_tables[5] = {
    {"NULL", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"Read Binary", Bin_Skip, nullptr, Bin_Chunk_Read, nullptr, Bin_Count_Read, Bin_Count_Size, nullptr,
     Bin_Struct_Read, Bin_Struct_Size, nullptr, Bin_Block_Read, Bin_Block_Size, nullptr, Bin_Name_Read,
     Bin_Name_Size},
    {"Write Binary", nullptr, Bin_Chunk_Write, nullptr, Bin_Count_Write, nullptr, Bin_Count_Size, Bin_Struct_Write,
     nullptr, Bin_Struct_Size, Bin_Block_Write, nullptr, Bin_Block_Size, Bin_Name_Write, nullptr, Bin_Name_Size},
    {"Read Text", Text_Skip, nullptr, Text_Chunk_Read, nullptr, Text_Count_Read, Text_Count_Size, nullptr,
     Text_Struct_Read, Text_Struct_Size, nullptr, Text_Block_Read, Text_Block_Size, nullptr, Text_Name_Read,
     Text_Name_Size},
    {"Write Text", nullptr, Text_Chunk_Write, nullptr, Text_Count_Write, nullptr, Text_Count_Size,
     Text_Struct_Write, nullptr, Text_Struct_Size, Text_Block_Write, nullptr, Text_Block_Size, Text_Name_Write,
     nullptr, Text_Name_Size},
};

// The operation, or null after reporting the invalid call (and after an
// earlier failure, silently).
template <typename F>
F Op(df_file* df, F df_primitives::*slot)
{
    if (df_fehler || !df) return nullptr;
    F f = df->prims ? df->prims->*slot : nullptr;
    if (!f) {
        df_fehler = true;
        BrFatal("Invald file primitive call");
    }
    return f;
}
}  // namespace

const char* DfPrimitivesLabel(const df_file* df) { return df && df->prims ? df->prims->label : "NULL"; }

void Df_Skip(df_file* df, uint32_t length)
{
    if (auto f = Op(df, &df_primitives::skip)) f(df, length);
}
void Df_Chunk_Write(df_file* df, uint32_t id, uint32_t length)
{
    if (auto f = Op(df, &df_primitives::chunk_write)) f(df, id, length);
}
bool Df_Chunk_Read(df_file* df, uint32_t* id, uint32_t* length)
{
    auto f = Op(df, &df_primitives::chunk_read);
    return f && f(df, id, length);
}
void Df_Count_Write(df_file* df, uint32_t count)
{
    if (auto f = Op(df, &df_primitives::count_write)) f(df, count);
}
bool Df_Count_Read(df_file* df, uint32_t* count)
{
    auto f = Op(df, &df_primitives::count_read);
    return f && f(df, count);
}
uint32_t Df_Count_Size(df_file* df)
{
    auto f = Op(df, &df_primitives::count_size);
    return f ? f(df) : 0;
}
void Df_Struct_Write(df_file* df, const df_struct* s, const df_values& v)
{
    if (auto f = Op(df, &df_primitives::struct_write)) f(df, s, v);
}
bool Df_Struct_Read(df_file* df, const df_struct* s, df_values& v)
{
    auto f = Op(df, &df_primitives::struct_read);
    return f && f(df, s, v);
}
uint32_t Df_Struct_Size(df_file* df, const df_struct* s, const df_values& v)
{
    auto f = Op(df, &df_primitives::struct_size);
    return f ? f(df, s, v) : 0;
}
void Df_Block_Write(df_file* df, const uint8_t* block, uint32_t count, uint32_t size)
{
    if (auto f = Op(df, &df_primitives::block_write)) f(df, block, count, size);
}
bool Df_Block_Read(df_file* df, std::vector<uint8_t>& block, uint32_t* count, uint32_t size, uint32_t max_count)
{
    auto f = Op(df, &df_primitives::block_read);
    return f && f(df, block, count, size, max_count);
}
uint32_t Df_Block_Size(df_file* df, uint32_t count, uint32_t size)
{
    auto f = Op(df, &df_primitives::block_size);
    return f ? f(df, count, size) : 0;
}
void Df_Name_Write(df_file* df, const char* name)
{
    if (auto f = Op(df, &df_primitives::name_write)) f(df, name);
}
bool Df_Name_Read(df_file* df, std::string& name, bool* null)
{
    auto f = Op(df, &df_primitives::name_read);
    return f && f(df, name, null);
}
uint32_t Df_Name_Size(df_file* df, const char* name)
{
    auto f = Op(df, &df_primitives::name_size);
    return f ? f(df, name) : 0;
}

size_t Df_Raw_Read(df_file* df, uint8_t* out, size_t n)
{
    if (df_fehler || !df || df->prims != &df_primitive_tables[1]) return 0;
    return BrFileRead(df->file.get(), out, n);
}

bool Df_Count_Fits(df_file* df, uint64_t count, uint32_t bytes)
{
    // A text record takes at least two bytes a line and one line a member.
    const uint64_t je = df->prims == &df_primitive_tables[3] ? 2 : std::max<uint32_t>(bytes, 1);
    return count <= BrFileLeft(df->file.get()) / je;
}

int DfIdentify(const uint8_t first[8])
{
    static const uint8_t BINAER[8] = {0, 0, 0, 0x12, 0, 0, 0, 8};
    if (std::memcmp(first, "*FILE_IN", 8) == 0) return DF_FORM_TEXT;
    if (std::memcmp(first, BINAER, 8) == 0) return DF_FORM_BINARY;
    return DF_FORM_UNKNOWN;
}

df_file* DfOpen(const char* name, bool write, int scalar_form, int form)
{
    auto df = std::make_unique<df_file>();
    df->scalar_form = scalar_form;
    if (write) {
        df->file = BrFileOpenWrite(name);
        if (!df->file) return nullptr;
        df->prims = &df_primitive_tables[form == DF_FORM_TEXT ? 4 : 2];
    } else {
        int mode = DF_FORM_UNKNOWN;
        df->file = BrFileOpenRead(name, DfIdentify, &mode);
        if (!df->file) return nullptr;
        df->prims = &df_primitive_tables[mode == DF_FORM_BINARY ? 1 : mode == DF_FORM_TEXT ? 3 : 0];
    }
    df_file* p = df.release();
    DfPush(DFST_FILE, p, 1);
    return p;
}

// ---- The object stack ---------------------------------------------------------------
namespace {
struct df_stack_entry {
    uint32_t type;
    void* object;
    uint32_t count;
};
df_stack_entry df_stack[DF_STACK_SIZE];
int df_stack_depth = 0;
}  // namespace

void Df_Object_Free(uint32_t type, void* o)
{
    switch (type) {
    case DFST_PIXELMAP: delete static_cast<br_pixelmap*>(o); break;
    case DFST_MATERIAL: delete static_cast<br_material*>(o); break;
    case DFST_ACTOR: delete static_cast<br_actor*>(o); break;
    case DFST_MATERIAL_LIST: delete static_cast<df_material_list*>(o); break;
    case DFST_VERTICES: delete static_cast<std::vector<br_vertex>*>(o); break;
    case DFST_FACES: delete static_cast<std::vector<br_face>*>(o); break;
    case DFST_MODEL: delete static_cast<br_model*>(o); break;
    case DFST_TRANSFORM: delete static_cast<br_transform*>(o); break;
    case DFST_LIGHT: delete static_cast<br_light*>(o); break;
    case DFST_CAMERA: delete static_cast<br_camera*>(o); break;
    case DFST_BOUNDS: delete static_cast<br_bounds3*>(o); break;
    case DFST_PLANE: delete static_cast<br_plane*>(o); break;
    default: break;   // a file entry belongs to whoever opened it
    }
}

void DfPush(uint32_t type, void* object, uint32_t count)
{
    if (df_stack_depth >= DF_STACK_SIZE) {
        Df_Object_Free(type, object);
        Df_Failure("DatafileStack Overflow");
        return;
    }
    df_stack[df_stack_depth++] = {type, object, count};
}

namespace {
df_stack_entry* Oben(uint32_t type)
{
    if (df_fehler) return nullptr;
    if (df_stack_depth == 0) {
        Df_Failure("DatafileStack Underflow");
        return nullptr;
    }
    df_stack_entry* e = &df_stack[df_stack_depth - 1];
    if (e->type != type) {
        Df_Failure("DatafileStack type mismatch, wanted %u, got %u", type, e->type);
        return nullptr;
    }
    return e;
}
}  // namespace

void* DfPop(uint32_t type, uint32_t* count)
{
    df_stack_entry* e = Oben(type);
    if (!e) return nullptr;
    if (count) *count = e->count;
    df_stack_depth--;
    return e->object;
}

void* DfTop(uint32_t type, uint32_t* count)
{
    df_stack_entry* e = Oben(type);
    if (!e) return nullptr;
    if (count) *count = e->count;
    return e->object;
}

uint32_t DfTopType() { return df_stack_depth ? df_stack[df_stack_depth - 1].type : 0; }

int DfStackDepth() { return df_stack_depth; }

bool DfClose(df_file* df)
{
    if (!df) return false;
    int unten = df_stack_depth;
    while (unten > 0 && !(df_stack[unten - 1].type == DFST_FILE && df_stack[unten - 1].object == df)) unten--;
    if (unten > 0) {
        // What a damaged or cut-off file left above its entry is freed here.
        while (df_stack_depth > unten) {
            const df_stack_entry& e = df_stack[--df_stack_depth];
            Df_Object_Free(e.type, e.object);
        }
        df_stack_depth--;
    }
    const bool ok = BrFileClose(std::move(df->file));
    delete df;
    return ok;
}

int DfReadChunks(df_file* df, const df_chunk_table* table)
{
    for (;;) {
        uint32_t id = 0, length = 0;
        if (!Df_Chunk_Read(df, &id, &length)) return Df_Failed() ? -1 : 0;
        const df_chunk_entry* e = nullptr;
        for (int i = 0; i < table->count && !e; i++)
            if (table->entries[i].id == id) e = &table->entries[i];
        if (!e) {
            Df_Skip(df, length);
            if (Df_Failed()) return -1;
            continue;
        }
        // Where the body began, in bytes or in lines of the form.
        const bool text = df->prims && df->prims->chunk_read == Text_Chunk_Read;
        const uint64_t anfang = text ? df->lines : df->file->pos;
        uint32_t count = 0;
        if (e->counted && !Df_Count_Read(df, &count)) return -1;
        const int r = e->handler(df, id, length, count);
        if (Df_Failed()) return -1;
        // What a handler leaves of the body (the remainder of records counted
        // by the length) is skipped, so that the next chunk starts in place.
        const uint64_t gelesen = (text ? df->lines : df->file->pos) - anfang;
        if (gelesen < length) Df_Skip(df, static_cast<uint32_t>(length - gelesen));
        if (r) return r;
    }
}

void Df_Reset()
{
    while (df_stack_depth > 0) {
        const df_stack_entry& e = df_stack[--df_stack_depth];
        if (e.type == DFST_FILE) {
            delete static_cast<df_file*>(e.object);
        } else {
            Df_Object_Free(e.type, e.object);
        }
    }
    df_fehler = false;
}
