#pragma once
// Our 3-D kit: the scene graph the goal scenes are built on (pixelmaps,
// materials, models, actors), the registries by name with their find hooks,
// the failure path and the kit's file access. The fixed-point maths are in
// scene3d/kit/mathe.h.
//
// Conventions every user of the kit relies on:
// - Lengths are signed 16.16 fixed point (`br_scalar`, 65536 = one metre),
//   angles unsigned 16-bit (`br_angle`, 65536 to a full turn), colours
//   0x00RRGGBB (`br_colour`).
// - Vectors are rows: a point p goes to p x M. A `br_matrix34` holds the three
//   rows of the rotation part and, in row 3, the translation.
// - "Pre_" operations put the new operation in front: M := Op x M, so it acts
//   on a point before what M already did.
// - A positive angle about y turns +x toward +z; about x it turns +y toward
//   +z; about z it turns +x toward +y.
// - `Fixed_Atan2`(a, b) is the angle of the vector whose sine part is a and
//   whose cosine part is b: (0, 1) gives 0, (1, 0) 16384, (0, -1) 32768,
//   (-1, 0) 49152.
// - A `fixed_ufraction` (`br_ufraction`) is a value times 65536 in 16 bits,
//   so it holds at most 0.99998 (65535); 1.0 and more become 65535.
// - Material flag 0x0001 (BR_MATF_LIGHT) means the material is lit.
// - Palette index 0 of an 8-bit texture is transparent; 15-bit textures have
//   no key colour.
// - Pixelmap pixels are kept in the machine's order: a 16-bit pixel is a
//   little-endian word at row * row_bytes + 2 * column; coordinates count
//   from the top left corner.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Counts the live objects of one kind, so that a test sees what a release
// left behind (Kit3D_Lebende_Objekte).
template <int ART>
struct Kit3D_Zaehler {
    static inline long lebend = 0;
    Kit3D_Zaehler() noexcept { lebend++; }
    Kit3D_Zaehler(const Kit3D_Zaehler&) noexcept { lebend++; }
    Kit3D_Zaehler& operator=(const Kit3D_Zaehler&) noexcept { return *this; }
    ~Kit3D_Zaehler() { lebend--; }
};

using br_scalar = int32_t;     // 16.16 fixed point
using br_fraction = int16_t;   // value x 32768
using br_ufraction = uint16_t; // value x 65536, at most 0.99998
using br_angle = uint16_t;     // 65536 to a full turn
using br_colour = uint32_t;    // 0x00RRGGBB

inline constexpr br_scalar BR_ONE = 0x10000;

struct br_vector2 { br_scalar v[2] = {0, 0}; };
struct br_vector3 { br_scalar v[3] = {0, 0, 0}; };
struct br_vector4 { br_scalar v[4] = {0, 0, 0, 0}; };

// Three rows of rotation (or any linear part), then the translation.
struct br_matrix34 { br_scalar m[4][3] = {}; };
// The map transform of a material: two rows of linear part, then an offset.
struct br_matrix23 { br_scalar m[3][2] = {}; };

// ---- Pixelmaps -------------------------------------------------------------------
enum : uint8_t {
    BR_PMT_INDEX_1 = 0, BR_PMT_INDEX_2, BR_PMT_INDEX_4, BR_PMT_INDEX_8, BR_PMT_RGB_555, BR_PMT_RGB_565,
    BR_PMT_RGB_888, BR_PMT_RGBX_888, BR_PMT_RGBA_8888, BR_PMT_YUYV_8888, BR_PMT_YUV_888, BR_PMT_DEPTH_16,
    BR_PMT_DEPTH_32, BR_PMT_ALPHA_8, BR_PMT_INDEXA_88,
    BR_PMT_ANZAHL
};

struct Pixel_Typ_Info {
    const char* name;
    uint8_t bits;          // bits per pixel
    uint8_t element_bytes; // bytes of one element of a pixel block in a data file
    uint8_t row_align;     // row alignment in pixels
    uint8_t usage;
};
// The table of the pixel types; null for a type beyond it.
const Pixel_Typ_Info* Pixel_Typ(unsigned type);

struct br_pixelmap {
    std::string identifier;
    uint8_t type = BR_PMT_INDEX_8;
    int32_t row_bytes = 0;
    uint16_t width = 0, height = 0;
    uint16_t origin_x = 0, origin_y = 0;
    std::vector<uint8_t> pixels;        // row_bytes x height bytes, or empty
    std::unique_ptr<br_pixelmap> map;   // the palette of an indexed pixelmap
    Kit3D_Zaehler<0> zaehler_;
};

// A pixelmap record without pixel memory.
std::unique_ptr<br_pixelmap> Pixelmap_Mem_Allocate(uint8_t type, uint16_t width, uint16_t height);
// A pixelmap with zeroed pixel memory (row length = bytes per pixel x width).
// Null for a pixel type below 8 bits or beyond the table.
std::unique_ptr<br_pixelmap> Pixelmap_Allocate(uint8_t type, uint16_t width, uint16_t height);
std::unique_ptr<br_pixelmap> Pixelmap_Free(std::unique_ptr<br_pixelmap> pm);
// Fills every pixel with the colour (as many low bytes of it as a pixel has).
void Pixelmap_Fill(br_pixelmap* pm, uint32_t colour);
// A rectangle of the pixelmap filled with the colour; clipped to the pixelmap.
void Pixelmap_Rectangle_Fill(br_pixelmap* pm, int x, int y, int w, int h, uint32_t colour);
// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst, clipped to
// both. Both must have the same pixel size; otherwise nothing is copied.
void Pixelmap_Rectangle_Copy(br_pixelmap* dst, int dx, int dy, const br_pixelmap* src, int sx, int sy, int w, int h);
// The pixel at (x, y) as a number (0 outside the pixelmap).
uint32_t Pixelmap_Pixel(const br_pixelmap* pm, int x, int y);
void Pixelmap_Set_Pixel(br_pixelmap* pm, int x, int y, uint32_t colour);

// ---- Materials -------------------------------------------------------------------
enum : uint16_t {
    BR_MATF_LIGHT = 0x0001,
    BR_MATF_PRELIT = 0x0002,
    BR_MATF_SMOOTH = 0x0004,
    BR_MATF_ENVIRONMENT_I = 0x0008,
    BR_MATF_ENVIRONMENT_L = 0x0010,
    BR_MATF_PERSPECTIVE = 0x0020,
    BR_MATF_DECAL = 0x0040,
    BR_MATF_ALWAYS_VISIBLE = 0x0080,
    BR_MATF_TWO_SIDED = 0x0100,
    BR_MATF_FORCE_Z_0 = 0x0200,
    BR_MATF_DITHER = 0x0400,
};

struct br_material {
    std::string identifier;
    br_colour colour = 0xFFFFFF;
    uint8_t opacity = 255;
    br_ufraction ka = 0, kd = 0, ks = 0;
    br_scalar power = 0;
    uint16_t flags = 0;
    br_matrix23 map_transform;
    uint8_t index_base = 0, index_range = 0;
    // Not owned: textures and shade tables live in their registries' owners.
    br_pixelmap* colour_map = nullptr;
    br_pixelmap* index_blend = nullptr;
    br_pixelmap* index_shade = nullptr;
    br_pixelmap* screendoor = nullptr;
    Kit3D_Zaehler<1> zaehler_;
};

// A copy of the kit's default material (white, lit, ka 0.1, kd 0.7, power 20,
// identity map transform, index range 63).
std::unique_ptr<br_material> Material_Allocate(const char* name);
std::unique_ptr<br_material> Material_Free(std::unique_ptr<br_material> m);
// Takes the changed fields of a material into use; the renderer reads
// materials as they stand, so nothing needs preparing.
void Material_Update(br_material* m, uint16_t flags);

// ---- Models ----------------------------------------------------------------------
struct br_vertex {
    br_vector3 p;
    br_vector2 map;   // texture co-ordinates u, v
};

struct br_face {
    uint16_t vertices[3] = {0, 0, 0};
    uint16_t smoothing = 0xFFFF;
    uint8_t flags = 0;
    br_material* material = nullptr;   // not owned; null: the actor's material
};

enum : uint16_t { BR_MODF_KEEP_ORIGINAL = 0x01, BR_MODF_UPDATEABLE = 0x02, BR_MODF_PREPARED = 0x04, BR_MODF_CUSTOM = 0x10 };

struct br_model {
    std::string identifier;
    uint16_t flags = 0;
    std::vector<br_vertex> vertices;
    std::vector<br_face> faces;
    br_vector3 pivot;
    Kit3D_Zaehler<2> zaehler_;
};

std::unique_ptr<br_model> Model_Allocate(const char* name);
std::unique_ptr<br_model> Model_Free(std::unique_ptr<br_model> m);

// ---- Transforms, lights, cameras -----------------------------------------------------
enum : uint16_t {
    BR_TRANSFORM_MATRIX34 = 0, BR_TRANSFORM_MATRIX34_LP, BR_TRANSFORM_QUAT, BR_TRANSFORM_EULER,
    BR_TRANSFORM_LOOK_UP, BR_TRANSFORM_TRANSLATION, BR_TRANSFORM_IDENTITY,
};

struct br_euler {
    uint8_t order = 0;   // BR_EULER_* below
    br_angle a = 0, b = 0, c = 0;
};
// Euler orders: axes named in the order the rotations are made. "_S" turns
// about the fixed axes, "_R" about the axes as the earlier rotations left them.
enum : uint8_t {
    BR_EULER_XYZ_S = 0, BR_EULER_XYX_S = 8, BR_EULER_XZY_S = 4, BR_EULER_XZX_S = 12, BR_EULER_YZX_S = 1,
    BR_EULER_YZY_S = 9, BR_EULER_YXZ_S = 5, BR_EULER_YXY_S = 13, BR_EULER_ZXY_S = 2, BR_EULER_ZXZ_S = 10,
    BR_EULER_ZYX_S = 6, BR_EULER_ZYZ_S = 14, BR_EULER_ZYX_R = 16, BR_EULER_XYX_R = 24, BR_EULER_YZX_R = 20,
    BR_EULER_XZX_R = 28, BR_EULER_XZY_R = 17, BR_EULER_YZY_R = 25, BR_EULER_ZXY_R = 21, BR_EULER_YXY_R = 29,
    BR_EULER_YXZ_R = 18, BR_EULER_ZXZ_R = 26, BR_EULER_XYZ_R = 22, BR_EULER_ZYZ_R = 30,
};

// One transform; `type` says which of the members holds it.
struct br_transform {
    uint16_t type = BR_TRANSFORM_MATRIX34;
    br_matrix34 mat;                  // MATRIX34, MATRIX34_LP
    br_scalar quat[4] = {0, 0, 0, BR_ONE};   // x, y, z, w
    br_euler euler;
    br_vector3 look, up;              // LOOK_UP
    br_vector3 t;                     // translation of QUAT, EULER, LOOK_UP, TRANSLATION
};

enum : uint8_t { BR_LIGHT_POINT = 0, BR_LIGHT_DIRECT = 1, BR_LIGHT_SPOT = 2, BR_LIGHT_VIEW = 4 };
struct br_light {
    std::string identifier;
    uint8_t type = BR_LIGHT_DIRECT;
    br_colour colour = 0xFFFFFF;
    br_scalar attenuation_c = BR_ONE, attenuation_l = 0, attenuation_q = 0;
    br_angle cone_inner = 0, cone_outer = 0;
};

enum : uint8_t { BR_CAMERA_PARALLEL = 0, BR_CAMERA_PERSPECTIVE = 1 };
struct br_camera {
    std::string identifier;
    uint8_t type = BR_CAMERA_PERSPECTIVE;
    br_angle field_of_view = 8192;
    br_scalar hither_z = BR_ONE / 10, yon_z = 100 * BR_ONE, aspect = BR_ONE;
};

struct br_bounds3 { br_vector3 min, max; };
struct br_plane { br_vector4 eqn; };

// ---- Actors ----------------------------------------------------------------------
enum : uint8_t {
    BR_ACTOR_NONE = 0, BR_ACTOR_MODEL, BR_ACTOR_LIGHT, BR_ACTOR_CAMERA, BR_ACTOR_RESERVED,
    BR_ACTOR_BOUNDS, BR_ACTOR_BOUNDS_CORRECT, BR_ACTOR_CLIP_PLANE,
};
enum : uint8_t {
    BR_RSTYLE_DEFAULT = 0, BR_RSTYLE_NONE, BR_RSTYLE_POINTS, BR_RSTYLE_EDGES, BR_RSTYLE_FACES,
    BR_RSTYLE_BOUNDING_POINTS, BR_RSTYLE_BOUNDING_EDGES, BR_RSTYLE_BOUNDING_FACES,
};

// An actor owns its children (first child first) and the record of its type;
// model and material are the registries' and not owned.
struct br_actor {
    std::string identifier;
    uint8_t type = BR_ACTOR_NONE;
    uint8_t render_style = BR_RSTYLE_DEFAULT;
    br_model* model = nullptr;
    br_material* material = nullptr;
    br_transform t;
    std::unique_ptr<br_light> light;
    std::unique_ptr<br_camera> camera;
    std::unique_ptr<br_bounds3> bounds;
    std::unique_ptr<br_plane> plane;
    br_actor* parent = nullptr;
    std::vector<std::unique_ptr<br_actor>> children;
    Kit3D_Zaehler<3> zaehler_;

    br_actor() = default;
    br_actor(const br_actor&) = delete;
    br_actor& operator=(const br_actor&) = delete;
    // Frees the subtree level by level: a deep tree never recurses deeply.
    ~br_actor();
};

// An actor of the type with the identity transform (a matrix); a light or
// camera actor gets a default record of its kind.
std::unique_ptr<br_actor> Actor_Allocate(uint8_t type, const char* name = nullptr);
// Frees the actor with its whole subtree; returns null.
std::unique_ptr<br_actor> Actor_Free(std::unique_ptr<br_actor> a);
// Makes a the first child of parent; returns a (now owned by the parent).
// A null a is refused (null).
br_actor* Actor_Add_Child(br_actor* parent, std::unique_ptr<br_actor> a);
// Detaches a from its parent and hands it to the caller; null when a has no
// parent (a root belongs to whoever holds it).
std::unique_ptr<br_actor> Actor_Remove(br_actor* a);
// "A/B/C": the first actor named A anywhere below root (depth first, first
// child first, root itself not counted), then B among A's children and C
// among B's. Null when a part is not found or path is null or empty.
br_actor* Actor_Find_By_Path(br_actor* root, const char* path);

// ---- Registries ------------------------------------------------------------------
// The registries hold pointers only; whoever allocated an object frees it after
// removing it. Names are compared exactly; the newest registration of a name
// is found first.
using br_find_failed_cbfn = br_pixelmap* (*)(const char* name);

br_material* Material_Add(br_material* m);
int Material_Add_Many(br_material* const* m, int n);   // number added
br_material* Material_Remove(br_material* m);
int Material_Remove_Many(br_material* const* m, int n);
br_material* Material_Find(const char* name);

br_model* Model_Add(br_model* m);
int Model_Add_Many(br_model* const* m, int n);
br_model* Model_Remove(br_model* m);
int Model_Remove_Many(br_model* const* m, int n);
br_model* Model_Find(const char* name);

br_pixelmap* Map_Add(br_pixelmap* pm);
br_pixelmap* Map_Remove(br_pixelmap* pm);
// A registered texture, else what the find hook delivers (the hook registers
// it itself), else null.
br_pixelmap* Map_Find(const char* name);
br_find_failed_cbfn Map_Find_Failed_Hook(br_find_failed_cbfn hook);   // returns the old hook

br_pixelmap* Table_Add(br_pixelmap* pm);
br_pixelmap* Table_Remove(br_pixelmap* pm);
br_pixelmap* Table_Find(const char* name);
br_find_failed_cbfn Table_Find_Failed_Hook(br_find_failed_cbfn hook);

// ---- Failure path ----------------------------------------------------------------
// What the kit does with a failure message. Without a handler the kit ends the
// program: "Failure: " and the message go to standard error, exit code 10.
// A handler that returns lets the failing operation end with an error of its
// own (a data-file load then delivers nothing).
using br_failure_cbfn = void (*)(const char* message);
br_failure_cbfn Kit3D_Failure_Handler_Set(br_failure_cbfn handler);   // returns the old one
void BrFailure(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void BrFatal(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// ---- Files -----------------------------------------------------------------------
// The kit reads and writes whole files through a file-access record; the
// default goes through the DOS layer (game paths such as "C:\ELFM\3d\x.c8").
// Tools and tests may put host paths in its place.
struct br_filesystem {
    bool (*load)(const char* name, std::vector<uint8_t>& bytes);
    bool (*save)(const char* name, const std::vector<uint8_t>& bytes);
};
br_filesystem Kit3D_Filesystem_Set(const br_filesystem& fs);   // returns the old one
// Plain host files, for tools and tests.
bool Kit3D_Host_Load(const char* name, std::vector<uint8_t>& bytes);
bool Kit3D_Host_Save(const char* name, const std::vector<uint8_t>& bytes);

// An open file: all its bytes and a read position, or the bytes written so far.
struct br_file {
    std::string name;
    bool writing = false;
    std::vector<uint8_t> bytes;
    size_t pos = 0;
};
// Identify callback: the first 8 bytes of a file (zero-padded when shorter);
// its answer is handed back by BrFileOpenRead.
using br_identify_cbfn = int (*)(const uint8_t first[8]);
std::unique_ptr<br_file> BrFileOpenRead(const char* name, br_identify_cbfn identify, int* mode);
std::unique_ptr<br_file> BrFileOpenWrite(const char* name);
// Reads up to n bytes; the number read.
size_t BrFileRead(br_file* f, void* out, size_t n);
int BrFileGetChar(br_file* f);   // -1 at the end
// The next line without its line break, at most `max` characters (the rest of
// a longer line is dropped). False at the end of the file, and for a last
// line without a line break, which is lost.
bool BrFileGetLine(br_file* f, std::string& line, size_t max);
bool BrFileEof(const br_file* f);
size_t BrFileLeft(const br_file* f);
void BrFileWrite(br_file* f, const void* p, size_t n);
// Closes the file; a file written is saved now. False when saving failed.
bool BrFileClose(std::unique_ptr<br_file> f);

// Puts the registries, hooks, failure handler and file access back to their
// start state (tests).
void Kit3D_Reset();
// The end of the kit's use: the registries are emptied and the find hooks
// removed (the failure handler and the file access stay).
void Kit3D_End();
// The number of registrations in the four registries.
int Kit3D_Registriert();
// Pixelmaps, materials, models and actors that exist.
long Kit3D_Lebende_Objekte();
