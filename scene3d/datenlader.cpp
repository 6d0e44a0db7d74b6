/*
 * Converts pixelmaps, materials, models and actors to and from the chunked data file. When
 * loading, the chunk loop passes a chunk to a handler from the table of the object kind, and
 * handlers cooperate through the object stack: one pushes a finished record, a later one pops it
 * and attaches it to the object then on top. The order of chunks in a file therefore matters, and
 * the writers emit them in the order the handlers need. Records travel as lists of values whose
 * positions must match the record description on both sides. Failures are not returned by handlers
 * but left in the shared failure mark, which the load and save loops check at the end.
 */
#include "scene3d/datenlader.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {
// ---- Records and objects --------------------------------------------------------------
df_value Zahl(int64_t i)
{
    // Carries integers, enums, colours, angles and fixed-point numbers alike, since they share the
    // field `i`.
    df_value v;
    v.i = i;
    return v;
}

df_value Name(const std::string& s)
{
    // An empty string becomes "no string", so an object without an identifier is written as having
    // none.
    df_value v;
    v.s = s;
    v.null = s.empty();
    return v;
}

df_value Vektor(const br_scalar* x, int n)
{
    df_value v;
    for (int j = 0; j < n; j++) v.v[j] = x[j];
    return v;
}

// Counterpart of Vektor. The value holds four components at most, so n must not exceed 4.
void Vektor_Holen(const df_value& v, br_scalar* x, int n)
{
    for (int j = 0; j < n; j++) x[j] = v.v[j];
}

br_scalar S(const df_value& v) { return static_cast<br_scalar>(v.i); }

// Records read as part of a chunk body; every one checks the failure mark, so
// a chunk stops at the first damaged record.
bool Lesen(df_file* df, const df_struct& s, df_values& v) { return Df_Struct_Read(df, &s, v); }

// Takes the first three values of a record, so it serves vertices, old vertices with map
// coordinates and pivots. The map coordinates of the result are left for the caller to set.
br_vertex Vertex_Aus(const df_values& v)
{
    br_vertex x;
    for (int j = 0; j < 3; j++) x.p.v[j] = S(v[static_cast<size_t>(j)]);
    return x;
}

df_values Vertex_Werte(const br_vertex& x) { return {Zahl(x.p.v[0]), Zahl(x.p.v[1]), Zahl(x.p.v[2])}; }

df_values Transform_Werte(const br_transform& t)
{
    // The values must stand in the order of the members in df_transform_structs, and Transform_Aus
    // takes them apart by the same positions. A quaternion, for instance, uses positions 0 to 3
    // for its parts and 4 for the translation. The identity has no record and gives an empty list.
    switch (t.type) {
    case BR_TRANSFORM_MATRIX34:
    case BR_TRANSFORM_MATRIX34_LP:
        return {Vektor(t.mat.m[0], 3), Vektor(t.mat.m[1], 3), Vektor(t.mat.m[2], 3), Vektor(t.mat.m[3], 3)};
    case BR_TRANSFORM_QUAT:
        return {Zahl(t.quat[0]), Zahl(t.quat[1]), Zahl(t.quat[2]), Zahl(t.quat[3]), Vektor(t.t.v, 3)};
    case BR_TRANSFORM_EULER:
        return {Zahl(t.euler.order), Zahl(t.euler.a), Zahl(t.euler.b), Zahl(t.euler.c), Vektor(t.t.v, 3)};
    case BR_TRANSFORM_LOOK_UP: return {Vektor(t.look.v, 3), Vektor(t.up.v, 3), Vektor(t.t.v, 3)};
    case BR_TRANSFORM_TRANSLATION: return {Vektor(t.t.v, 3)};
    default: return {};
    }
}

void Transform_Aus(br_transform& t, const df_values& v)
{
    // The caller must set t.type before the call, because it decides how the values are
    // interpreted and how many are accessed: the matrix cases need four, the translation one.
    switch (t.type) {
    case BR_TRANSFORM_MATRIX34:
    case BR_TRANSFORM_MATRIX34_LP:
        for (int i = 0; i < 4; i++) Vektor_Holen(v[static_cast<size_t>(i)], t.mat.m[i], 3);
        break;
    case BR_TRANSFORM_QUAT:
        for (int i = 0; i < 4; i++) t.quat[i] = S(v[static_cast<size_t>(i)]);
        Vektor_Holen(v[4], t.t.v, 3);
        break;
    case BR_TRANSFORM_EULER:
        t.euler.order = static_cast<uint8_t>(v[0].i);
        t.euler.a = static_cast<br_angle>(v[1].i);
        t.euler.b = static_cast<br_angle>(v[2].i);
        t.euler.c = static_cast<br_angle>(v[3].i);
        Vektor_Holen(v[4], t.t.v, 3);
        break;
    case BR_TRANSFORM_LOOK_UP:
        Vektor_Holen(v[0], t.look.v, 3);
        Vektor_Holen(v[1], t.up.v, 3);
        Vektor_Holen(v[2], t.t.v, 3);
        break;
    case BR_TRANSFORM_TRANSLATION: Vektor_Holen(v[0], t.t.v, 3); break;
    default: break;
    }
}

df_values Light_Werte(const br_light& l)
{
    return {Zahl(l.type),          Zahl(l.colour),     Zahl(l.attenuation_c), Zahl(l.attenuation_l),
            Zahl(l.attenuation_q), Zahl(l.cone_inner), Zahl(l.cone_outer),    Name(l.identifier)};
}

df_values Camera_Werte(const br_camera& c)
{
    return {Zahl(c.type), Zahl(c.field_of_view), Zahl(c.hither_z), Zahl(c.yon_z), Zahl(c.aspect), Name(c.identifier)};
}

df_values Material_Werte(const br_material& m)
{
    // Thirteen values: the three rows of the map transform take positions 7 to 9, so the index
    // base follows at 10 and the identifier at 12. Chunk_Material uses the same positions.
    return {Zahl(m.colour),     Zahl(m.opacity),
            Zahl(m.ka),         Zahl(m.kd),
            Zahl(m.ks),         Zahl(m.power),
            Zahl(m.flags),      Vektor(m.map_transform.m[0], 2),
            Vektor(m.map_transform.m[1], 2), Vektor(m.map_transform.m[2], 2),
            Zahl(m.index_base), Zahl(m.index_range),
            Name(m.identifier)};
}

df_values Pixelmap_Werte(const br_pixelmap& pm)
{
    return {Zahl(pm.type),     Zahl(pm.row_bytes), Zahl(pm.width),        Zahl(pm.height),
            Zahl(pm.origin_x), Zahl(pm.origin_y),  Name(pm.identifier)};
}

// ---- Chunk handlers -----------------------------------------------------------------
int Chunk_End(df_file*, uint32_t, uint32_t, uint32_t) { return 1; }

int Chunk_Pixelmap(df_file* df, uint32_t, uint32_t, uint32_t)
{
    df_values v;
    if (!Lesen(df, df_pixelmap_struct, v)) return 0;
    // Refuses unknown pixel types here, because Chunk_Pixels later uses the type's description
    // without a null check.
    if (!Pixel_Typ(static_cast<unsigned>(v[0].i))) {
        Df_Failure("Unknown enum string: %u", static_cast<unsigned>(v[0].i));
        return 0;
    }
    // The row length is the pixel size times the width, whatever the file says.
    auto pm = Pixelmap_Mem_Allocate(static_cast<uint8_t>(v[0].i), static_cast<uint16_t>(v[2].i),
                                    static_cast<uint16_t>(v[3].i));
    pm->origin_x = static_cast<uint16_t>(v[4].i);
    pm->origin_y = static_cast<uint16_t>(v[5].i);
    pm->identifier = v[6].s;
    // The header goes on the stack by itself; a following PIXELS chunk finds it on top and
    // supplies the picture data.
    DfPush(DFST_PIXELMAP, pm.release(), 1);
    return 0;
}

int Chunk_Pixels(df_file* df, uint32_t, uint32_t, uint32_t)
{
    auto* pm = Df_Top<br_pixelmap>(DFST_PIXELMAP);
    if (!pm) return 0;
    const uint32_t size = Pixel_Typ(pm->type)->element_bytes;
    // The full picture size in bytes sets the limit for the block. With 128 bytes a row, 32 rows
    // and two-byte elements, voll is 4096 and max is 2048 elements. A picture of size zero has no
    // limit on the count, and the later check on too few bytes then passes as well.
    const size_t voll = static_cast<size_t>(pm->row_bytes) * pm->height;
    const uint32_t max = voll ? static_cast<uint32_t>(voll / size) : std::numeric_limits<uint32_t>::max();
    uint32_t n = 0;
    std::vector<uint8_t> block;
    if (!Df_Block_Read(df, block, &n, size, max)) return 0;
    // The picture's size comes from its header; only pixels the file holds
    // make it. A shorter block is damage (the renderer would read past it),
    // and no picture memory is taken for what the file does not hold.
    if (block.size() < voll) {
        Df_Failure("Pixels: too few entries: %u", n);
        return 0;
    }
    pm->pixels = std::move(block);
    return 0;
}

int Chunk_Add_Map(df_file*, uint32_t, uint32_t, uint32_t)
{
    // The colour map was pushed after the picture it belongs to, so it is popped first and its
    // owner is then on top. If there is no pixelmap below, the failure is marked and the popped
    // map is freed on return.
    auto map = Df_Pop<br_pixelmap>(DFST_PIXELMAP);
    auto* pm = Df_Top<br_pixelmap>(DFST_PIXELMAP);
    if (map && pm) pm->map = std::move(map);
    return 0;
}

int Chunk_Material(df_file* df, uint32_t, uint32_t, uint32_t)
{
    df_values v;
    if (!Lesen(df, df_material_struct, v)) return 0;
    auto m = Material_Allocate(nullptr);
    m->colour = static_cast<br_colour>(v[0].i);
    m->opacity = static_cast<uint8_t>(v[1].i);
    m->ka = static_cast<br_ufraction>(v[2].i);
    m->kd = static_cast<br_ufraction>(v[3].i);
    m->ks = static_cast<br_ufraction>(v[4].i);
    m->power = S(v[5]);
    m->flags = static_cast<uint16_t>(v[6].i);
    // The map transform rows stand at positions 7, 8 and 9 of the record, as Material_Werte lays
    // them out.
    for (int i = 0; i < 3; i++) Vektor_Holen(v[static_cast<size_t>(7 + i)], m->map_transform.m[i], 2);
    m->index_base = static_cast<uint8_t>(v[10].i);
    m->index_range = static_cast<uint8_t>(v[11].i);
    m->identifier = v[12].s;
    DfPush(DFST_MATERIAL, m.release(), 1);
    return 0;
}

// Which field of the material a map reference sets, and whether the name is a
// shade table or a texture.
struct df_map_ref {
    uint32_t id;
    // A pointer to member lets one loop set the right field when loading and get it when saving.
    br_pixelmap* br_material::*field;
    bool table;
};
// Used by Chunk_Map_Ref and by Material_Schreiben. A new reference needs a row here and an entry
// in material_entries, otherwise it would be written without a handler to load it.
constexpr df_map_ref df_map_refs[] = {
    {FID_COLOUR_MAP_REF, &br_material::colour_map, false},
    {FID_INDEX_BLEND_REF, &br_material::index_blend, true},
    {FID_INDEX_SHADE_REF, &br_material::index_shade, true},
    {FID_SCREENDOOR_REF, &br_material::screendoor, true},
};

int Chunk_Map_Ref(df_file* df, uint32_t id, uint32_t, uint32_t)
{
    // The material is looked at but not popped, so several references in a row can apply to it.
    auto* m = Df_Top<br_material>(DFST_MATERIAL);
    std::string name;
    bool null = false;
    if (!m || !Df_Name_Read(df, name, &null)) return 0;
    // The name is resolved at this moment and the pointer found is stored, so the maps and tables
    // have to be registered before the material is loaded. A missing name clears the field.
    for (const df_map_ref& r : df_map_refs)
        if (r.id == id) m->*r.field = null ? nullptr : r.table ? Table_Find(name.c_str()) : Map_Find(name.c_str());
    return 0;
}

int Chunk_Old_Material_Index(df_file* df, uint32_t, uint32_t length, uint32_t)
{
    // The buffer is limited to the bytes left in the file, so a damaged length cannot cause a huge
    // allocation. If the length was larger than that, the next check raises the failure.
    std::vector<uint8_t> b(std::min<size_t>(length, BrFileLeft(df->file.get())));
    if (b.size() < length || Df_Raw_Read(df, b.data(), b.size()) < length) {
        Df_Failure("could not read material index");
        return 0;
    }
    auto liste = std::make_unique<df_material_list>();
    auto anfang = b.begin();
    // Splits the bytes at the zero terminators. The nine bytes of "rot" and "blau" with their
    // terminators give two entries, with indices 0 and 1. Bytes after the last terminator are
    // dropped. Unlike the newer material index, this list has no empty entry in front.
    for (auto nul = std::find(anfang, b.end(), uint8_t{0}); nul != b.end(); nul = std::find(anfang, b.end(), uint8_t{0})) {
        liste->push_back(Material_Find(std::string(anfang, nul).c_str()));
        anfang = nul + 1;
    }
    const auto n = static_cast<uint32_t>(liste->size());
    DfPush(DFST_MATERIAL_LIST, liste.release(), n);
    return 0;
}

int Chunk_Material_Index(df_file* df, uint32_t, uint32_t, uint32_t count)
{
    // A name takes at least one byte in the file, so a count above the remaining bytes is refused
    // before the list is allocated.
    if (!Df_Count_Fits(df, count, 1)) {
        Df_Failure("no name");
        return 0;
    }
    // Entry 0 is no material: face indices count from 1.
    auto liste = std::make_unique<df_material_list>(static_cast<size_t>(count) + 1, nullptr);
    // Two names A and B give the list {null, A, B}; a face index of 2 then means B and 0 means no
    // material.
    for (uint32_t i = 1; i <= count; i++) {
        std::string name;
        bool null = false;
        if (!Df_Name_Read(df, name, &null)) return 0;
        (*liste)[i] = null ? nullptr : Material_Find(name.c_str());
    }
    DfPush(DFST_MATERIAL_LIST, liste.release(), count + 1);
    return 0;
}

// Recognises the form by the label of the operation table, so the text must stay equal to the
// label used there. A file open for writing does not count as text here.
bool Ist_Text(df_file* df) { return std::strcmp(DfPrimitivesLabel(df), "Read Text") == 0; }

// Records counted by the chunk length; the remainder is ignored.
uint32_t Anzahl_Aus_Laenge(df_file* df, uint32_t length, uint32_t bytes, const df_struct& s)
{
    // The chunk length counts lines in the text form and bytes in the binary form. A text record
    // takes one line more than it has members: a vertex of three members is 4 lines, so 40 lines
    // give 10 vertices, as do 120 bytes at 12 bytes each.
    const uint32_t je = Ist_Text(df) ? static_cast<uint32_t>(s.count) + 1 : bytes;
    return length / je;
}

// A count of records that the rest of the file cannot hold is a cut-off file.
bool Passt(df_file* df, uint32_t n, uint32_t bytes)
{
    // The check has to come before the vectors are sized, since a damaged length or count would
    // otherwise decide how much memory is taken.
    if (Df_Count_Fits(df, n, bytes)) return true;
    Df_Failure("Unexpected EOF in strructure");
    return false;
}

int Chunk_Old_Vertices(df_file* df, uint32_t id, uint32_t length, uint32_t)
{
    const bool uv = id == FID_OLD_VERTICES_UV;
    const df_struct& s = uv ? df_old_vertex_uv_struct : df_vertex_struct;
    // A position is three 32-bit numbers, 12 bytes in the binary form; the two map coordinates add
    // 8 more.
    const uint32_t n = Anzahl_Aus_Laenge(df, length, uv ? 20 : 12, s);
    if (!Passt(df, n, uv ? 20 : 12)) return 0;
    auto vertices = std::make_unique<std::vector<br_vertex>>(n);
    df_values v;
    for (br_vertex& x : *vertices) {
        if (!Lesen(df, s, v)) return 0;
        // This assignment replaces the whole vertex, so the map coordinates have to be set after
        // it.
        x = Vertex_Aus(v);
        if (uv) {
            x.map.v[0] = S(v[3]);
            x.map.v[1] = S(v[4]);
        }
    }
    DfPush(DFST_VERTICES, vertices.release(), n);
    return 0;
}

// Keeps the low 16 bits as a mask of smoothing groups; an empty mask means every group. So 5 stays
// 5, while 0 and 0x10000 both become 0xFFFF.
uint16_t Glaettung(int64_t s) { return (s & 0xFFFF) == 0 ? 0xFFFF : static_cast<uint16_t>(s & 0xFFFF); }

int Chunk_Old_Faces(df_file* df, uint32_t, uint32_t length, uint32_t)
{
    // Expects the vertices on top of the stack and the material list directly below. Both are
    // popped to reach the list, which is used up here and freed on return.
    uint32_t nv = 0;
    auto vertices = Df_Pop<std::vector<br_vertex>>(DFST_VERTICES, &nv);
    auto liste = Df_Pop<df_material_list>(DFST_MATERIAL_LIST);
    if (!vertices || !liste) return 0;
    // The vertices go back before the faces are pushed, so that Chunk_Old_Model finds the faces on
    // top and the vertices below them.
    DfPush(DFST_VERTICES, vertices.release(), nv);
    const uint32_t n = Anzahl_Aus_Laenge(df, length, 12, df_old_face_struct);
    if (!Passt(df, n, 12)) return 0;
    auto faces = std::make_unique<std::vector<br_face>>(n);
    df_values v;
    for (br_face& f : *faces) {
        if (!Lesen(df, df_old_face_struct, v)) return 0;
        for (int j = 0; j < 3; j++) f.vertices[j] = static_cast<uint16_t>(v[static_cast<size_t>(j)].i);
        // Old indices count from 0 into the list. An index outside it, such as the 0xFFFF that the
        // writer uses for a face without material, or a negative one made huge by the cast, gives
        // no material.
        const auto index = static_cast<size_t>(v[3].i);
        f.material = index < liste->size() ? (*liste)[index] : nullptr;
        f.smoothing = Glaettung(v[4].i);
    }
    DfPush(DFST_FACES, faces.release(), n);
    return 0;
}

std::unique_ptr<br_model> Neues_Modell(df_file* df, const df_struct& s)
{
    df_values v;
    if (!Lesen(df, s, v)) return nullptr;
    auto m = Model_Allocate(nullptr);
    // The two model records are told apart by their member count: flags and name, or the name
    // alone. With the name alone the flags stay as Model_Allocate set them.
    if (s.count == 2) {
        // The mask keeps bits 0, 1, 2 and 4 and drops the others: a stored 0x1F becomes 0x17.
        m->flags = static_cast<uint16_t>(v[0].i & 0x17);
        m->identifier = v[1].s;
    } else {
        m->identifier = v[0].s;
    }
    return m;
}

int Chunk_Old_Model(df_file* df, uint32_t, uint32_t, uint32_t)
{
    auto m = Neues_Modell(df, df_model_struct);
    if (!m) return 0;
    // In the old layout the model chunk comes last and gathers what lies on the stack, the faces
    // first because they were pushed last. If one of the two is missing, nothing is pushed and the
    // parts already popped are freed.
    auto faces = Df_Pop<std::vector<br_face>>(DFST_FACES);
    auto vertices = Df_Pop<std::vector<br_vertex>>(DFST_VERTICES);
    if (!faces || !vertices) return 0;
    m->faces = std::move(*faces);
    m->vertices = std::move(*vertices);
    DfPush(DFST_MODEL, m.release(), 1);
    return 0;
}

int Chunk_Model(df_file* df, uint32_t id, uint32_t, uint32_t)
{
    // In the newer layout the model is pushed first, still empty, and the vertex, face, material
    // and pivot chunks that follow fill it in place on the stack.
    auto m = Neues_Modell(df, id == FID_OLD_MODEL_1 ? df_old_model_1_struct : df_model_struct);
    if (m) DfPush(DFST_MODEL, m.release(), 1);
    return 0;
}

int Chunk_Faces(df_file* df, uint32_t id, uint32_t, uint32_t count)
{
    auto* m = Df_Top<br_model>(DFST_MODEL);
    const bool alt = id == FID_OLD_FACES_1;
    // The byte sizes are the least a face record takes in the file; the count is checked against
    // them before the faces are allocated.
    if (!m || !Passt(df, count, alt ? 8 : 9)) return 0;
    // Replaces the faces the model had, together with their materials, so FACE_MATERIAL has to
    // follow this chunk.
    m->faces.assign(count, br_face{});
    df_values v;
    for (br_face& f : m->faces) {
        if (!Lesen(df, alt ? df_old_face_1_struct : df_face_struct, v)) return 0;
        for (int j = 0; j < 3; j++) f.vertices[j] = static_cast<uint16_t>(v[static_cast<size_t>(j)].i);
        f.flags = static_cast<uint8_t>(v[4].i);
        // Position 3 is a mask in the newer record but a group number in the old one. Number 3
        // becomes 1 << 2, which is 4, and 17 wraps round to the first group, 1. Number 0 gives
        // 0xFFFF, every group.
        if (!alt) {
            f.smoothing = Glaettung(v[3].i);
        } else {
            // The old faces name one smoothing group, 1 and up.
            f.smoothing = v[3].i == 0 ? 0xFFFF : static_cast<uint16_t>(1u << ((v[3].i - 1) % 16));
        }
    }
    return 0;
}

int Chunk_Vertices(df_file* df, uint32_t, uint32_t, uint32_t count)
{
    auto* m = Df_Top<br_model>(DFST_MODEL);
    if (!m || !Passt(df, count, 12)) return 0;
    // Starts from fresh vertices, so map coordinates set earlier are lost; VERTEX_UV has to come
    // after VERTICES.
    m->vertices.assign(count, br_vertex{});
    df_values v;
    for (br_vertex& x : m->vertices) {
        if (!Lesen(df, df_vertex_struct, v)) return 0;
        x.p = Vertex_Aus(v).p;
    }
    return 0;
}

int Chunk_Vertex_Uv(df_file* df, uint32_t, uint32_t, uint32_t count)
{
    auto* m = Df_Top<br_model>(DFST_MODEL);
    if (!m) return 0;
    // Coordinates are stored into existing vertices, so a larger count would write past the end of
    // the vector. With a smaller count the remaining vertices keep the coordinates they have.
    if (count > m->vertices.size()) {
        Df_Failure("Vertex UV: too many entries");
        return 0;
    }
    df_values v;
    for (uint32_t i = 0; i < count; i++) {
        if (!Lesen(df, df_vertex_uv_struct, v)) return 0;
        m->vertices[i].map.v[0] = S(v[0]);
        m->vertices[i].map.v[1] = S(v[1]);
    }
    return 0;
}

int Chunk_Face_Material(df_file* df, uint32_t, uint32_t, uint32_t)
{
    // The list lies above the model, so it must be popped before the model can be reached. It
    // serves this one chunk and is freed on return.
    auto liste = Df_Pop<df_material_list>(DFST_MATERIAL_LIST);
    auto* m = Df_Top<br_model>(DFST_MODEL);
    if (!liste || !m) return 0;
    std::vector<uint8_t> block;
    uint32_t n = 0;
    // The block gets no limit of its own here; the count is compared with the number of faces
    // right after.
    if (!Df_Block_Read(df, block, &n, 2, std::numeric_limits<uint32_t>::max())) return 0;
    if (n > m->faces.size()) {
        Df_Failure("Face Materials: too many entries");
        return 0;
    }
    for (uint32_t i = 0; i < n; i++) {
        // Puts the index together low byte first: the bytes 0x02 0x01 give 0x0102, which is 258.
        // Face_Materialien_Schreiben fills its block in the same order. An index beyond the list
        // means no material.
        const size_t index = block[2 * i] | (block[2 * i + 1] << 8);
        m->faces[i].material = index < liste->size() ? (*liste)[index] : nullptr;
    }
    return 0;
}

int Chunk_Pivot(df_file* df, uint32_t, uint32_t, uint32_t)
{
    auto* m = Df_Top<br_model>(DFST_MODEL);
    df_values v;
    // The pivot is three numbers like a vertex position, so the vertex conversion is reused. The
    // model must already be on the stack.
    if (m && Lesen(df, df_pivot_struct, v)) m->pivot = Vertex_Aus(v).p;
    return 0;
}

int Chunk_Actor(df_file* df, uint32_t, uint32_t, uint32_t)
{
    df_values v;
    if (!Lesen(df, df_actor_struct, v)) return 0;
    auto a = Actor_Allocate(BR_ACTOR_NONE);
    // Only the type number is set here. The light, camera, bounds or plane data arrive as records
    // of their own and are attached by the later ACTOR chunks.
    a->type = static_cast<uint8_t>(v[0].i);
    a->render_style = static_cast<uint8_t>(v[1].i);
    a->identifier = v[2].s;
    DfPush(DFST_ACTOR, a.release(), 1);
    return 0;
}

int Chunk_Actor_Name(df_file* df, uint32_t id, uint32_t, uint32_t)
{
    auto* a = Df_Top<br_actor>(DFST_ACTOR);
    std::string name;
    bool null = false;
    if (!a || !Df_Name_Read(df, name, &null)) return 0;
    // Two chunk ids share this handler; the id decides whether the name is looked up among the
    // models or the materials. The lookup happens now, so the named object must already be
    // registered.
    if (id == FID_ACTOR_MODEL)
        a->model = null ? nullptr : Model_Find(name.c_str());
    else
        a->material = null ? nullptr : Material_Find(name.c_str());
    return 0;
}

int Chunk_Actor_Transform(df_file*, uint32_t, uint32_t, uint32_t)
{
    auto t = Df_Pop<br_transform>(DFST_TRANSFORM);
    auto* a = Df_Top<br_actor>(DFST_ACTOR);
    // The transform is copied into the actor, and the popped one is freed on return.
    if (t && a) a->t = *t;
    return 0;
}

// The type data of an actor: the record on the stack becomes the actor's.
template <typename T>
int Typ_Daten(uint32_t type, std::unique_ptr<T> br_actor::*field)
{
    // The record was pushed after the actor, so it is popped first. Ownership then moves into the
    // given field, replacing a record already there; without an actor below, the record is freed
    // and the failure is marked.
    auto x = Df_Pop<T>(type);
    auto* a = Df_Top<br_actor>(DFST_ACTOR);
    if (x && a) a->*field = std::move(x);
    return 0;
}

int Chunk_Actor_Light(df_file*, uint32_t, uint32_t, uint32_t) { return Typ_Daten(DFST_LIGHT, &br_actor::light); }
int Chunk_Actor_Camera(df_file*, uint32_t, uint32_t, uint32_t) { return Typ_Daten(DFST_CAMERA, &br_actor::camera); }
int Chunk_Actor_Bounds(df_file*, uint32_t, uint32_t, uint32_t) { return Typ_Daten(DFST_BOUNDS, &br_actor::bounds); }
int Chunk_Actor_Clip_Plane(df_file*, uint32_t, uint32_t, uint32_t) { return Typ_Daten(DFST_PLANE, &br_actor::plane); }

int Chunk_Actor_Add_Child(df_file*, uint32_t, uint32_t, uint32_t)
{
    // The child on top is complete with its own subtree and is moved into the actor below it. With
    // A, B and C nested, the stack holds all three until C joins B and B joins A, so the nesting
    // depth is limited by DF_STACK_SIZE.
    auto kind = Df_Pop<br_actor>(DFST_ACTOR);
    auto* a = Df_Top<br_actor>(DFST_ACTOR);
    if (kind && a) Actor_Add_Child(a, std::move(kind));
    return 0;
}

int Chunk_Transform(df_file* df, uint32_t id, uint32_t, uint32_t)
{
    auto t = std::make_unique<br_transform>();
    // Relies on the transform chunk ids being consecutive and in the order of the transform types:
    // FID_TRANSFORM_EULER lies three after FID_TRANSFORM_MATRIX34 and gives type 3. Inserting an
    // id between them would shift the types that follow.
    t->type = static_cast<uint16_t>(id - FID_TRANSFORM_MATRIX34);
    // The identity has a null description, so nothing is read and the bare type is pushed.
    if (const df_struct* s = df_transform_structs[t->type]) {
        df_values v;
        if (!Lesen(df, *s, v)) return 0;
        Transform_Aus(*t, v);
    }
    DfPush(DFST_TRANSFORM, t.release(), 1);
    return 0;
}

int Chunk_Bounds(df_file* df, uint32_t, uint32_t, uint32_t)
{
    df_values v;
    if (!Lesen(df, df_bounds3_struct, v)) return 0;
    auto b = std::make_unique<br_bounds3>();
    Vektor_Holen(v[0], b->min.v, 3);
    Vektor_Holen(v[1], b->max.v, 3);
    DfPush(DFST_BOUNDS, b.release(), 1);
    return 0;
}

int Chunk_Plane(df_file* df, uint32_t, uint32_t, uint32_t)
{
    df_values v;
    if (!Lesen(df, df_plane_struct, v)) return 0;
    auto p = std::make_unique<br_plane>();
    Vektor_Holen(v[0], p->eqn.v, 4);
    DfPush(DFST_PLANE, p.release(), 1);
    return 0;
}

int Chunk_Light(df_file* df, uint32_t, uint32_t, uint32_t)
{
    df_values v;
    if (!Lesen(df, df_light_struct, v)) return 0;
    auto l = std::make_unique<br_light>();
    // The positions are those of Light_Werte. The light stays on the stack until an ACTOR_LIGHT
    // chunk hands it to the actor.
    l->type = static_cast<uint8_t>(v[0].i);
    l->colour = static_cast<br_colour>(v[1].i);
    l->attenuation_c = S(v[2]);
    l->attenuation_l = S(v[3]);
    l->attenuation_q = S(v[4]);
    l->cone_inner = static_cast<br_angle>(v[5].i);
    l->cone_outer = static_cast<br_angle>(v[6].i);
    l->identifier = v[7].s;
    DfPush(DFST_LIGHT, l.release(), 1);
    return 0;
}

int Chunk_Camera(df_file* df, uint32_t, uint32_t, uint32_t)
{
    df_values v;
    if (!Lesen(df, df_camera_struct, v)) return 0;
    auto c = std::make_unique<br_camera>();
    c->type = static_cast<uint8_t>(v[0].i);
    c->field_of_view = static_cast<br_angle>(v[1].i);
    c->hither_z = S(v[2]);
    c->yon_z = S(v[3]);
    c->aspect = S(v[4]);
    c->identifier = v[5].s;
    DfPush(DFST_CAMERA, c.release(), 1);
    return 0;
}

constexpr df_chunk_entry pixelmap_entries[] = {
    {FID_END, false, Chunk_End},
    {FID_PIXELMAP, false, Chunk_Pixelmap},
    {FID_PIXELS, false, Chunk_Pixels},
    {FID_ADD_MAP, false, Chunk_Add_Map},
};
constexpr df_chunk_entry material_entries[] = {
    {FID_END, false, Chunk_End},
    {FID_MATERIAL, false, Chunk_Material},
    {FID_COLOUR_MAP_REF, false, Chunk_Map_Ref},
    {FID_INDEX_BLEND_REF, false, Chunk_Map_Ref},
    {FID_INDEX_SHADE_REF, false, Chunk_Map_Ref},
    {FID_SCREENDOOR_REF, false, Chunk_Map_Ref},
};
// The second field tells the chunk loop that the body starts with an element count, which the
// handler then receives as `count`. It must agree with what the writers emit: the old lists have
// no count and derive it from the length, and FACE_MATERIAL is not marked because its block read
// delivers the number itself.
constexpr df_chunk_entry model_entries[] = {
    {FID_END, false, Chunk_End},
    {FID_OLD_MATERIAL_INDEX, false, Chunk_Old_Material_Index},
    {FID_OLD_VERTICES, false, Chunk_Old_Vertices},
    {FID_OLD_VERTICES_UV, false, Chunk_Old_Vertices},
    {FID_OLD_FACES, false, Chunk_Old_Faces},
    {FID_OLD_MODEL, false, Chunk_Old_Model},
    {FID_OLD_FACES_1, true, Chunk_Faces},
    {FID_OLD_MODEL_1, false, Chunk_Model},
    {FID_MODEL, false, Chunk_Model},
    {FID_MATERIAL_INDEX, true, Chunk_Material_Index},
    {FID_VERTICES, true, Chunk_Vertices},
    {FID_VERTEX_UV, true, Chunk_Vertex_Uv},
    {FID_FACES, true, Chunk_Faces},
    {FID_FACE_MATERIAL, false, Chunk_Face_Material},
    {FID_PIVOT, false, Chunk_Pivot},
};
// Actors need more entries than the other kinds because the records an actor takes over, such as
// transforms and lights, are chunks of their own, followed by a chunk that attaches them.
constexpr df_chunk_entry actor_entries[] = {
    {FID_END, false, Chunk_End},
    {FID_ACTOR, false, Chunk_Actor},
    {FID_ACTOR_MODEL, false, Chunk_Actor_Name},
    {FID_ACTOR_TRANSFORM, false, Chunk_Actor_Transform},
    {FID_ACTOR_MATERIAL, false, Chunk_Actor_Name},
    {FID_ACTOR_LIGHT, false, Chunk_Actor_Light},
    {FID_ACTOR_CAMERA, false, Chunk_Actor_Camera},
    {FID_ACTOR_BOUNDS, false, Chunk_Actor_Bounds},
    {FID_ACTOR_CLIP_PLANE, false, Chunk_Actor_Clip_Plane},
    {FID_ACTOR_ADD_CHILD, false, Chunk_Actor_Add_Child},
    {FID_TRANSFORM_MATRIX34, false, Chunk_Transform},
    {FID_TRANSFORM_MATRIX34_LP, false, Chunk_Transform},
    {FID_TRANSFORM_QUAT, false, Chunk_Transform},
    {FID_TRANSFORM_EULER, false, Chunk_Transform},
    {FID_TRANSFORM_LOOK_UP, false, Chunk_Transform},
    {FID_TRANSFORM_TRANSLATION, false, Chunk_Transform},
    {FID_TRANSFORM_IDENTITY, false, Chunk_Transform},
    {FID_BOUNDS, false, Chunk_Bounds},
    {FID_LIGHT, false, Chunk_Light},
    {FID_CAMERA, false, Chunk_Camera},
    {FID_PLANE, false, Chunk_Plane},
};
}  // namespace

const df_chunk_table df_pixelmap_chunks = {static_cast<int>(std::size(pixelmap_entries)), pixelmap_entries};
const df_chunk_table df_material_chunks = {static_cast<int>(std::size(material_entries)), material_entries};
const df_chunk_table df_model_chunks = {static_cast<int>(std::size(model_entries)), model_entries};
const df_chunk_table df_actor_chunks = {static_cast<int>(std::size(actor_entries)), actor_entries};

// ---- Loading ---------------------------------------------------------------------
namespace {
template <typename T>
int Load_Many(const char* name, std::unique_ptr<T>* out, uint16_t n, const df_chunk_table& table, uint32_t kind)
{
    // Returns the number of objects stored in `out`, which must have room for n; 0 also stands for
    // a failure.
    if (n == 0 || !out) return 0;
    // A mark left from earlier would turn every file operation into a no-op, so it is cleared
    // before opening.
    Df_Failed_Clear();
    df_file* df = DfOpen(name, false, DF_SCALAR_FIXED);
    if (!df) return 0;
    int taken = 0;
    // One round reads one object, up to its END. A file with two objects, each with END, gives 1,
    // 1 and then 0 with no further object on top, so two are taken. Once n objects are taken, the
    // rest of the file is left unread.
    while (taken < n) {
        const int r = DfReadChunks(df, &table);
        if (r < 0) break;
        // The last object needs no END: the end of the file finishes it too.
        if (DfTopType() == kind) out[taken++] = Df_Pop<T>(kind);
        // At the end of the file nothing more can follow, so the loop stops even if fewer than n
        // objects were found.
        if (r == 0) break;
    }
    const bool failed = Df_Failed();
    // Also frees what is still on the stack above the file entry, such as a half-built object
    // after a failure.
    DfClose(df);
    if (failed) {
        // A load succeeds as a whole or not at all: damage in the third object also gives up the
        // two already taken.
        for (int i = 0; i < taken; i++) out[i].reset();
        Df_Failed_Clear();
        return 0;
    }
    return taken;
}
}  // namespace

int Pixelmap_Load_Many(const char* name, std::unique_ptr<br_pixelmap>* out, uint16_t n)
{
    return Load_Many(name, out, n, df_pixelmap_chunks, DFST_PIXELMAP);
}
int Material_Load_Many(const char* name, std::unique_ptr<br_material>* out, uint16_t n)
{
    return Load_Many(name, out, n, df_material_chunks, DFST_MATERIAL);
}
int Model_Load_Many(const char* name, std::unique_ptr<br_model>* out, uint16_t n)
{
    return Load_Many(name, out, n, df_model_chunks, DFST_MODEL);
}
int Actor_Load_Many(const char* name, std::unique_ptr<br_actor>* out, uint16_t n)
{
    return Load_Many(name, out, n, df_actor_chunks, DFST_ACTOR);
}

std::unique_ptr<br_pixelmap> Pixelmap_Load(const char* name)
{
    std::unique_ptr<br_pixelmap> pm;
    // The result is ignored because the pointer itself tells the outcome: it stays null when
    // nothing was loaded.
    Pixelmap_Load_Many(name, &pm, 1);
    return pm;
}

// ---- Writing ---------------------------------------------------------------------
namespace {
void Struct_Chunk(df_file* df, uint32_t id, const df_struct& s, const df_values& v)
{
    // The length stands in front of the body, so it is computed from the same values beforehand.
    // It depends on them because names vary in size, and on the form, since text lengths count
    // lines.
    Df_Chunk_Write(df, id, Df_Struct_Size(df, &s, v));
    Df_Struct_Write(df, &s, v);
}

// Chunks without a body act through the stack alone: they end an object or attach the one on top
// to the one below.
void Leer_Chunk(df_file* df, uint32_t id) { Df_Chunk_Write(df, id, 0); }

void Name_Chunk(df_file* df, uint32_t id, const char* name)
{
    Df_Chunk_Write(df, id, Df_Name_Size(df, name));
    Df_Name_Write(df, name);
}

// A list of records, with an element count in front when `gezaehlt`.
void Listen_Chunk(df_file* df, uint32_t id, const df_struct& s, const std::vector<df_values>& liste, bool gezaehlt)
{
    // The length must include the count when one is written. `gezaehlt` has to match the counted
    // field of the chunk's entry in the load table, otherwise the handler would take the count for
    // data or data for the count.
    uint32_t laenge = gezaehlt ? Df_Count_Size(df) : 0;
    for (const df_values& v : liste) laenge += Df_Struct_Size(df, &s, v);
    Df_Chunk_Write(df, id, laenge);
    if (gezaehlt) Df_Count_Write(df, static_cast<uint32_t>(liste.size()));
    for (const df_values& v : liste) Df_Struct_Write(df, &s, v);
}

void Block_Chunk(df_file* df, uint32_t id, const uint8_t* block, uint32_t count, uint32_t size)
{
    Df_Chunk_Write(df, id, Df_Block_Size(df, count, size));
    Df_Block_Write(df, block, count, size);
}

// Turns an empty name into "no string". The pointer belongs to the given string and is valid only
// while that string lives unchanged.
const char* Name_Von(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

// Opens the file, writes FILE_INFO and the objects, and closes it.
template <typename T, typename F>
int Save_Many(const char* name, const T* const* x, int n, int form, uint32_t file_type, F schreibe)
{
    Df_Failed_Clear();
    df_file* df = DfOpen(name, true, DF_SCALAR_FIXED, form);
    if (!df) return 0;
    Struct_Chunk(df, FID_FILE_INFO, df_file_info_struct, {Zahl(file_type), Zahl(2)});
    for (int i = 0; i < n; i++) schreibe(df, *x[i]);
    const bool failed = Df_Failed();
    // DfClose stands first so that it runs even after a failed write; with the operands swapped
    // the file would stay open in that case.
    const bool ok = DfClose(df) && !failed;
    Df_Failed_Clear();
    return ok ? n : 0;
}

void Pixelmap_Schreiben(df_file* df, const br_pixelmap& pm)
{
    // Writes no END, because the function calls itself for the colour map and an END inside would
    // finish the object too early.
    Struct_Chunk(df, FID_PIXELMAP, df_pixelmap_struct, Pixelmap_Werte(pm));
    const Pixel_Typ_Info* t = Pixel_Typ(pm.type);
    // The block is counted in elements, not bytes: 4096 bytes of two-byte elements are written as
    // 2048. A picture without pixels gets its header alone.
    if (t && !pm.pixels.empty())
        Block_Chunk(df, FID_PIXELS, pm.pixels.data(), static_cast<uint32_t>(pm.pixels.size() / t->element_bytes),
                    t->element_bytes);
    if (pm.map) {
        // The map is written complete, including a map of its own, before ADD_MAP attaches it,
        // matching the order in which Chunk_Add_Map pops.
        Pixelmap_Schreiben(df, *pm.map);
        Leer_Chunk(df, FID_ADD_MAP);
    }
}

void Material_Schreiben(df_file* df, const br_material& m)
{
    Struct_Chunk(df, FID_MATERIAL, df_material_struct, Material_Werte(m));
    // Stores just the names of the maps, not their contents, so they have to be saved and
    // registered separately for a later load to find them.
    for (const df_map_ref& r : df_map_refs)
        if (const br_pixelmap* pm = m.*r.field) Name_Chunk(df, r.id, pm->identifier.c_str());
    Leer_Chunk(df, FID_END);
}

// The materials of the faces, each once, in the order they first appear.
std::vector<const br_material*> Face_Materialien(const br_model& m)
{
    std::vector<const br_material*> liste;
    for (const br_face& f : m.faces)
        if (f.material && std::find(liste.begin(), liste.end(), f.material) == liste.end()) liste.push_back(f.material);
    return liste;
}

uint16_t Index_Von(const std::vector<const br_material*>& liste, const br_material* m, uint16_t keins, int basis)
{
    // One search serves both numberings. For the list {A, B}, B gives 1 with basis 0 and 2 with
    // basis 1. A material not in the list, including null, gives `keins`, which is 0xFFFF for the
    // old faces and 0 for the newer ones.
    const auto it = std::find(liste.begin(), liste.end(), m);
    return it == liste.end() ? keins : static_cast<uint16_t>(it - liste.begin() + basis);
}

// MATERIAL_INDEX and FACE_MATERIAL, written together because FACE_MATERIAL
// takes the list off the stack again.
void Face_Materialien_Schreiben(df_file* df, const br_model& m)
{
    const auto liste = Face_Materialien(m);
    // Without materials both chunks are left out, and the faces keep no material when loaded.
    if (liste.empty()) return;
    // The names are measured with the same Name_Von conversion used for writing, so length and
    // body agree for empty names too.
    uint32_t laenge = Df_Count_Size(df);
    for (const br_material* x : liste) laenge += Df_Name_Size(df, Name_Von(x->identifier));
    Df_Chunk_Write(df, FID_MATERIAL_INDEX, laenge);
    Df_Count_Write(df, static_cast<uint32_t>(liste.size()));
    for (const br_material* x : liste) Df_Name_Write(df, Name_Von(x->identifier));
    std::vector<uint8_t> block(2 * m.faces.size());
    for (size_t i = 0; i < m.faces.size(); i++) {
        // Numbers from 1 with 0 for no material, matching the empty entry that
        // Chunk_Material_Index puts in front of its list.
        const uint16_t k = Index_Von(liste, m.faces[i].material, 0, 1);
        // Low byte first, as Chunk_Face_Material puts it together again: 258 becomes 0x02, 0x01.
        block[2 * i] = static_cast<uint8_t>(k);
        block[2 * i + 1] = static_cast<uint8_t>(k >> 8);
    }
    Block_Chunk(df, FID_FACE_MATERIAL, block.data(), static_cast<uint32_t>(m.faces.size()), 2);
}

void Vertices_Schreiben(df_file* df, const br_model& m)
{
    std::vector<df_values> punkte, uv;
    for (const br_vertex& x : m.vertices) {
        punkte.push_back(Vertex_Werte(x));
        uv.push_back({Zahl(x.map.v[0]), Zahl(x.map.v[1])});
    }
    // The positions come first because Chunk_Vertex_Uv stores into vertices that must already
    // exist.
    Listen_Chunk(df, FID_VERTICES, df_vertex_struct, punkte, true);
    Listen_Chunk(df, FID_VERTEX_UV, df_vertex_uv_struct, uv, true);
}

void Pivot_Schreiben(df_file* df, const br_model& m)
{
    // Borrows the vertex conversion by wrapping the pivot in a temporary vertex with empty map
    // coordinates.
    Struct_Chunk(df, FID_PIVOT, df_pivot_struct, Vertex_Werte(br_vertex{m.pivot, {}}));
}

// The smoothing group number of an old face: the lowest bit set, counted from
// 1; 0 (every group) for 0xFFFF.
int64_t Gruppe(uint16_t s)
{
    // The test for 0 is also needed for the loop below, which would never find a set bit in it. An
    // old face can name a single group, so 0x0004 gives 3, while 0x0006 gives 2 and loses its
    // higher group.
    if (s == 0xFFFF || s == 0) return 0;
    int n = 1;
    while (!(s & 1)) {
        s >>= 1;
        n++;
    }
    return n;
}

void Model_Schreiben(df_file* df, const br_model& m, Df_Modell_Form form)
{
    std::vector<df_values> faces;
    // The old layout runs from the parts to the whole: material names, vertices, faces, then the
    // model that collects them. The newer layout below starts with the model.
    if (form == DF_MODELL_ALT || form == DF_MODELL_ALT_UV) {
        const auto liste = Face_Materialien(m);
        uint32_t laenge = 0;
        for (const br_material* x : liste) laenge += static_cast<uint32_t>(x->identifier.size() + 1);
        // Written even when there are no materials, with length 0, because Chunk_Old_Faces needs a
        // list on the stack.
        Df_Chunk_Write(df, FID_OLD_MATERIAL_INDEX, laenge);
        // The names go out as raw bytes with their terminators, bypassing the operations of the
        // form. That works in the binary form only, which Model_Save_Many ensures.
        for (const br_material* x : liste) BrFileWrite(df->file.get(), x->identifier.c_str(), x->identifier.size() + 1);
        const bool uv = form == DF_MODELL_ALT_UV;
        std::vector<df_values> punkte;
        for (const br_vertex& x : m.vertices) {
            df_values v = Vertex_Werte(x);
            if (uv) {
                v.push_back(Zahl(x.map.v[0]));
                v.push_back(Zahl(x.map.v[1]));
            }
            punkte.push_back(v);
        }
        Listen_Chunk(df, uv ? FID_OLD_VERTICES_UV : FID_OLD_VERTICES, uv ? df_old_vertex_uv_struct : df_vertex_struct,
                     punkte, false);
        // The old record has no place for the face flags, so they are not stored. Material indices
        // count from 0, with 0xFFFF for none.
        for (const br_face& f : m.faces)
            faces.push_back({Zahl(f.vertices[0]), Zahl(f.vertices[1]), Zahl(f.vertices[2]),
                             Zahl(Index_Von(liste, f.material, 0xFFFF, 0)), Zahl(f.smoothing)});
        Listen_Chunk(df, FID_OLD_FACES, df_old_face_struct, faces, false);
        Struct_Chunk(df, FID_OLD_MODEL, df_model_struct, {Zahl(m.flags), Name(m.identifier)});
    } else {
        const bool alt = form == DF_MODELL_ALT_1;
        if (alt)
            Struct_Chunk(df, FID_OLD_MODEL_1, df_old_model_1_struct, {Name(m.identifier)});
        else
            Struct_Chunk(df, FID_MODEL, df_model_struct, {Zahl(m.flags), Name(m.identifier)});
        // The vertices, faces and materials must follow the model chunk, since their handlers look
        // for the model on top of the stack.
        Vertices_Schreiben(df, m);
        for (const br_face& f : m.faces)
            faces.push_back({Zahl(f.vertices[0]), Zahl(f.vertices[1]), Zahl(f.vertices[2]),
                             Zahl(alt ? Gruppe(f.smoothing) : f.smoothing), Zahl(f.flags)});
        Listen_Chunk(df, alt ? FID_OLD_FACES_1 : FID_FACES, alt ? df_old_face_1_struct : df_face_struct, faces, true);
        // Must come after the faces, because loading a face chunk replaces the faces and would
        // discard materials set before it.
        Face_Materialien_Schreiben(df, m);
    }
    // In both layouts the model is on the stack by now, which Chunk_Pivot requires.
    Pivot_Schreiben(df, m);
    Leer_Chunk(df, FID_END);
}

// An actor with its subtree, without END: children are written last first,
// since each ACTOR_ADD_CHILD puts its child in front of the ones before.
void Actor_Schreiben(df_file* df, const br_actor& a)
{
    Struct_Chunk(df, FID_ACTOR, df_actor_struct, {Zahl(a.type), Zahl(a.render_style), Name(a.identifier)});
    // Models and materials are stored by name alone, so they must be registered before the actor
    // is loaded.
    if (a.model) Name_Chunk(df, FID_ACTOR_MODEL, Name_Von(a.model->identifier));
    if (a.material) Name_Chunk(df, FID_ACTOR_MATERIAL, Name_Von(a.material->identifier));
    // Chunk ids follow the transform types in order. A type above the identity is limited to it
    // and so written as an identity chunk, which also keeps the index into df_transform_structs in
    // range.
    const uint32_t tid = FID_TRANSFORM_MATRIX34 + std::min<uint16_t>(a.t.type, BR_TRANSFORM_IDENTITY);
    if (const df_struct* s = df_transform_structs[tid - FID_TRANSFORM_MATRIX34])
        Struct_Chunk(df, tid, *s, Transform_Werte(a.t));
    else
        Leer_Chunk(df, tid);
    // Attaches the transform at once. Left on the stack, it would cover the actor, and the
    // following handlers would fail to find the actor on top; the records below are each followed
    // by their attaching chunk for the same reason.
    Leer_Chunk(df, FID_ACTOR_TRANSFORM);
    if (a.light) {
        Struct_Chunk(df, FID_LIGHT, df_light_struct, Light_Werte(*a.light));
        Leer_Chunk(df, FID_ACTOR_LIGHT);
    }
    if (a.camera) {
        Struct_Chunk(df, FID_CAMERA, df_camera_struct, Camera_Werte(*a.camera));
        Leer_Chunk(df, FID_ACTOR_CAMERA);
    }
    if (a.bounds) {
        Struct_Chunk(df, FID_BOUNDS, df_bounds3_struct, {Vektor(a.bounds->min.v, 3), Vektor(a.bounds->max.v, 3)});
        Leer_Chunk(df, FID_ACTOR_BOUNDS);
    }
    if (a.plane) {
        Struct_Chunk(df, FID_PLANE, df_plane_struct, {Vektor(a.plane->eqn.v, 4)});
        Leer_Chunk(df, FID_ACTOR_CLIP_PLANE);
    }
    // Children X, Y, Z are written as Z, Y, X. Loading puts Z in first, then Y in front of it,
    // then X, which restores the order X, Y, Z.
    for (auto it = a.children.rbegin(); it != a.children.rend(); ++it) {
        Actor_Schreiben(df, **it);
        Leer_Chunk(df, FID_ACTOR_ADD_CHILD);
    }
}
}  // namespace

int Pixelmap_Save_Many(const char* name, const br_pixelmap* const* pm, int n, int form)
{
    // END is added here, once for the whole pixelmap, and not by the recursive writer.
    return Save_Many(name, pm, n, form, DF_FILE_TYPE_PIXELMAP, [](df_file* df, const br_pixelmap& x) {
        Pixelmap_Schreiben(df, x);
        Leer_Chunk(df, FID_END);
    });
}

int Material_Save_Many(const char* name, const br_material* const* m, int n, int form)
{
    // Material_Schreiben writes its own END, so it can be passed directly.
    return Save_Many(name, m, n, form, DF_FILE_TYPE_MATERIAL, Material_Schreiben);
}

int Model_Save_Many(const char* name, const br_model* const* m, int n, int form, Df_Modell_Form modell_form)
{
    // The old material index is a run of bytes the text form has no lines for.
    if (form == DF_FORM_TEXT && (modell_form == DF_MODELL_ALT || modell_form == DF_MODELL_ALT_UV)) return 0;
    return Save_Many(name, m, n, form, DF_FILE_TYPE_MODEL,
                     [modell_form](df_file* df, const br_model& x) { Model_Schreiben(df, x, modell_form); });
}

int Actor_Save_Many(const char* name, const br_actor* const* a, int n, int form)
{
    // END follows the whole tree; written inside the recursion, it would end the load at the first
    // finished child.
    return Save_Many(name, a, n, form, DF_FILE_TYPE_ACTORS, [](df_file* df, const br_actor& x) {
        Actor_Schreiben(df, x);
        Leer_Chunk(df, FID_END);
    });
}
