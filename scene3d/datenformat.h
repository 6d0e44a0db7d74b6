#pragma once
// The chunked 3-D data-file format in its binary and text forms: chunk ids,
// record descriptions, member types, the operations of each form and
// direction, the object stack and the chunk loop. The chunk handlers and the
// load and save operations are in scene3d/datenlader.h.
//
// Binary form: every number most significant byte first; a chunk is id and
// length (bytes) as 32-bit words, then the body. Text form: one keyword and
// one value a line; chunk lengths count lines. Every read is bounded by the
// file's bytes; a damaged file raises a message through the kit's failure
// path (BrFailure) and the read ends.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene3d/kit/kit.h"

// ---- Chunk ids ------------------------------------------------------------------
enum : uint32_t {
    FID_END = 0, FID_IMAGE_PLANE, FID_RLE_IMAGE_PLANE, FID_PIXELMAP, FID_MATERIAL, FID_ADD_MATERIAL, FID_OLD_ACTOR,
    FID_OLD_ADD_SIBLING, FID_OLD_ADD_CHILD, FID_OLD_MATERIAL_INDEX, FID_OLD_VERTICES, FID_OLD_VERTICES_UV,
    FID_OLD_FACES, FID_OLD_MODEL, FID_ADD_MODEL, FID_ANIM, FID_ANIM_TRANSFORM, FID_ANIM_RATE, FID_FILE_INFO,
    FID_OLD_LIGHT, FID_OLD_CAMERA, FID_PIVOT, FID_MATERIAL_INDEX, FID_VERTICES, FID_VERTEX_UV, FID_OLD_FACES_1,
    FID_FACE_MATERIAL, FID_OLD_MODEL_1, FID_COLOUR_MAP_REF, FID_OPACITY_MAP_REF, FID_INDEX_BLEND_REF,
    FID_INDEX_SHADE_REF, FID_SCREENDOOR_REF, FID_PIXELS, FID_ADD_MAP, FID_ACTOR, FID_ACTOR_MODEL,
    FID_ACTOR_TRANSFORM, FID_ACTOR_MATERIAL, FID_ACTOR_LIGHT, FID_ACTOR_CAMERA, FID_ACTOR_BOUNDS,
    FID_ACTOR_ADD_CHILD, FID_TRANSFORM_MATRIX34, FID_TRANSFORM_MATRIX34_LP, FID_TRANSFORM_QUAT,
    FID_TRANSFORM_EULER, FID_TRANSFORM_LOOK_UP, FID_TRANSFORM_TRANSLATION, FID_TRANSFORM_IDENTITY, FID_BOUNDS,
    FID_LIGHT, FID_CAMERA, FID_FACES, FID_MODEL, FID_ACTOR_CLIP_PLANE, FID_PLANE, FID_SATURN_FACES,
    FID_SATURN_MODEL,
    FID_ANZAHL
};
// The chunk names (also the text form's chunk keywords), by id.
extern const char* const df_chunk_names[FID_ANZAHL];

// The file types of FILE_INFO.
enum : uint32_t {
    DF_FILE_TYPE_NONE = 0, DF_FILE_TYPE_ACTORS = 1, DF_FILE_TYPE_PIXELMAP = 2, DF_FILE_TYPE_LIGHT = 3,
    DF_FILE_TYPE_CAMERA = 4, DF_FILE_TYPE_MATERIAL = 5, DF_FILE_TYPE_MODEL = 0xFACE,
    DF_FILE_TYPE_ANIMATION = 0x0A11, DF_FILE_TYPE_TREE = 0x5EED,
};

// ---- Member types and record descriptions -------------------------------------------
enum : uint8_t {
    DF_TYPE_INT_8 = 0, DF_TYPE_UINT_8, DF_TYPE_INT_16, DF_TYPE_UINT_16, DF_TYPE_INT_32, DF_TYPE_UINT_32,
    DF_TYPE_FIXED, DF_TYPE_ANGLE, DF_TYPE_FLOAT, DF_TYPE_DOUBLE, DF_TYPE_SCALAR, DF_TYPE_FRACTION,
    DF_TYPE_UFRACTION, DF_TYPE_ENUM_8, DF_TYPE_ENUM_16, DF_TYPE_ENUM_32, DF_TYPE_STRUCT, DF_TYPE_ASCIZ,
    DF_TYPE_COLOUR, DF_TYPE_VECTOR2, DF_TYPE_VECTOR3, DF_TYPE_VECTOR4, DF_TYPE_FIXED_FRACTION,
    DF_TYPE_FIXED_UFRACTION, DF_TYPE_FLOAT_FRACTION, DF_TYPE_FLOAT_UFRACTION, DF_TYPE_FIXED_VECTOR2,
    DF_TYPE_FIXED_VECTOR3, DF_TYPE_FIXED_VECTOR4, DF_TYPE_FLOAT_VECTOR2, DF_TYPE_FLOAT_VECTOR3,
    DF_TYPE_FLOAT_VECTOR4,
    DF_TYPE_ANZAHL
};
extern const char* const df_type_names[DF_TYPE_ANZAHL];

// In-memory scalar forms a file can be opened with; the kit keeps fixed point.
enum : int { DF_SCALAR_FIXED = 11, DF_SCALAR_FLOAT = 12 };

struct df_enum_entry { uint32_t value; const char* name; };
struct df_enum { int count; const df_enum_entry* entries; };
struct df_member { uint8_t type; const char* name; const df_enum* enums; };
struct df_struct { const char* name; int count; const df_member* members; };

// The records of the format.
extern const df_struct df_file_info_struct, df_pixelmap_struct, df_vertex_struct, df_vertex_uv_struct,
    df_old_vertex_uv_struct, df_face_struct, df_old_face_1_struct, df_old_face_struct, df_model_struct,
    df_old_model_1_struct, df_pivot_struct, df_material_struct, df_actor_struct, df_matrix34_struct,
    df_quat_struct, df_euler_struct, df_look_up_struct, df_translation_struct, df_bounds3_struct,
    df_plane_struct, df_light_struct, df_camera_struct;
// The record of each transform type 0-6 (null for the identity).
extern const df_struct* const df_transform_structs[7];

// One member's value as read or to be written: integers, enums, colours,
// angles and fixed-point values in `i`; vectors in `v`; floats in `d`; a
// string in `s`, with `null` for no string.
struct df_value {
    int64_t i = 0;
    br_scalar v[4] = {0, 0, 0, 0};
    double d = 0;
    std::string s;
    bool null = false;
};
using df_values = std::vector<df_value>;

// ---- Open files and their operations --------------------------------------------------
enum : int { DF_FORM_BINARY = 0, DF_FORM_TEXT = 1, DF_FORM_UNKNOWN = 2 };

struct df_primitives;
struct df_file {
    std::unique_ptr<br_file> file;
    const df_primitives* prims = nullptr;
    int scalar_form = DF_SCALAR_FIXED;
    uint64_t lines = 0;   // text lines read so far (empty ones not counted)
};

// The form of a file from its first 8 bytes.
int DfIdentify(const uint8_t first[8]);

// Opens a file for reading (form from its first bytes) or for writing in the
// given form (`form` is only used for writing). Null when it cannot be opened.
df_file* DfOpen(const char* name, bool write, int scalar_form, int form = DF_FORM_BINARY);
// Drops every stack entry above the file's, frees their objects, and closes
// the file (a written file is saved now). False when saving failed.
bool DfClose(df_file* df);
// The label of the operation table in use: "NULL", "Read Binary", ...
const char* DfPrimitivesLabel(const df_file* df);

// True once a read or write failed since the last Df_Failed_Clear; every
// operation then does nothing.
bool Df_Failed();
void Df_Failed_Clear();
// Raises a format message through the kit's failure path and marks the failure.
void Df_Failure(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The operations of the form. Read operations return false at a failure (and
// Df_Chunk_Read also at the end of the file).
void Df_Skip(df_file* df, uint32_t length);
void Df_Chunk_Write(df_file* df, uint32_t id, uint32_t length);
bool Df_Chunk_Read(df_file* df, uint32_t* id, uint32_t* length);
void Df_Count_Write(df_file* df, uint32_t count);
bool Df_Count_Read(df_file* df, uint32_t* count);
uint32_t Df_Count_Size(df_file* df);
void Df_Struct_Write(df_file* df, const df_struct* s, const df_values& v);
bool Df_Struct_Read(df_file* df, const df_struct* s, df_values& v);
uint32_t Df_Struct_Size(df_file* df, const df_struct* s, const df_values& v);
// A block of count elements of `size` bytes, each in the machine's order in
// memory (most significant byte first in the file).
void Df_Block_Write(df_file* df, const uint8_t* block, uint32_t count, uint32_t size);
// Reads a block whose elements must be `size` bytes and which may hold at most
// max_count of them.
bool Df_Block_Read(df_file* df, std::vector<uint8_t>& block, uint32_t* count, uint32_t size, uint32_t max_count);
uint32_t Df_Block_Size(df_file* df, uint32_t count, uint32_t size);
void Df_Name_Write(df_file* df, const char* name);
// A name; *null is set for no string.
bool Df_Name_Read(df_file* df, std::string& name, bool* null);
uint32_t Df_Name_Size(df_file* df, const char* name);
// Raw bytes of the body (binary form only); the number read.
size_t Df_Raw_Read(df_file* df, uint8_t* out, size_t n);
// True when a count of elements of at least `bytes` file bytes each can be
// in the rest of the file; guards every allocation made from a count.
bool Df_Count_Fits(df_file* df, uint64_t count, uint32_t bytes);

// ---- The object stack ---------------------------------------------------------------
enum : uint32_t {
    DFST_NONE = 0, DFST_PIXELMAP = 2, DFST_MATERIAL = 3, DFST_ACTOR = 4, DFST_MATERIAL_LIST = 5,
    DFST_VERTICES = 6, DFST_FACES = 7, DFST_MODEL = 8, DFST_TRANSFORM = 16, DFST_LIGHT = 17, DFST_CAMERA = 18,
    DFST_BOUNDS = 19, DFST_PLANE = 20, DFST_FILE = 21,
};
inline constexpr int DF_STACK_SIZE = 1024;

// A material index list: entry i is the material of face index i (null: none).
using df_material_list = std::vector<br_material*>;

// Pushes an object, which the stack owns from now on (a file entry is not
// owned). On overflow the object is freed.
void DfPush(uint32_t type, void* object, uint32_t count);
// The top object after checking its type; popping hands it to the caller.
// Null (and a failure) for an empty stack or another type.
void* DfPop(uint32_t type, uint32_t* count);
void* DfTop(uint32_t type, uint32_t* count);
uint32_t DfTopType();
int DfStackDepth();
// Frees an object of a stack type.
void Df_Object_Free(uint32_t type, void* object);

template <typename T>
std::unique_ptr<T> Df_Pop(uint32_t type, uint32_t* count = nullptr)
{
    return std::unique_ptr<T>(static_cast<T*>(DfPop(type, count)));
}
template <typename T>
T* Df_Top(uint32_t type, uint32_t* count = nullptr)
{
    return static_cast<T*>(DfTop(type, count));
}

// ---- The chunk loop ---------------------------------------------------------------
using df_chunk_cbfn = int (*)(df_file* df, uint32_t id, uint32_t length, uint32_t count);
struct df_chunk_entry { uint32_t id; bool counted; df_chunk_cbfn handler; };
struct df_chunk_table { int count; const df_chunk_entry* entries; };

// Runs the chunks of the file through the table: 0 at the end of the file, a
// handler's non-zero result (END gives 1), -1 at a failure.
int DfReadChunks(df_file* df, const df_chunk_table* table);

// Empties the stack and clears the failure mark (tests).
void Df_Reset();
