/*
 * Holds the data side of the 3-D kit in plain memory: pixelmaps, actor trees, name registries, a
 * failure path and buffered files. Ownership runs through unique_ptr, with each actor owning its
 * children, while the registries keep bare pointers and free nothing. An object must therefore
 * leave its registry before it is destroyed, because a search reads the name of the entries it
 * passes. Files are loaded whole when opened and saved whole when closed, through an exchangeable
 * pair of functions. The registries, their hooks, the failure handler and that pair are shared by
 * the whole program; Kit3D_Reset puts them all back.
 */
#include "scene3d/kit/kit.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/dos/dos.h"

// ---- Pixelmaps -------------------------------------------------------------------
namespace {
// Indexed directly by the type number, so the order of the rows has to follow the BR_PMT_ values.
constexpr Pixel_Typ_Info PIXEL_TYPEN[BR_PMT_ANZAHL] = {
    {"BR_PMT_INDEX_1", 1, 1, 32, 1},    {"BR_PMT_INDEX_2", 2, 1, 16, 1},   {"BR_PMT_INDEX_4", 4, 1, 8, 1},
    {"BR_PMT_INDEX_8", 8, 1, 4, 1},     {"BR_PMT_RGB_555", 16, 2, 2, 2},   {"BR_PMT_RGB_565", 16, 2, 2, 2},
    {"BR_PMT_RGB_888", 24, 3, 4, 2},    {"BR_PMT_RGBX_888", 32, 4, 1, 2},  {"BR_PMT_RGBA_8888", 32, 4, 1, 10},
    {"BR_PMT_YUYV_8888", 16, 1, 2, 16}, {"BR_PMT_YUV_888", 32, 1, 1, 16},  {"BR_PMT_DEPTH_16", 16, 2, 4, 4},
    {"BR_PMT_DEPTH_32", 32, 4, 4, 4},   {"BR_PMT_ALPHA_8", 8, 1, 4, 8},    {"BR_PMT_INDEXA_88", 16, 2, 2, 9},
};

// Whole bytes only: types below 8 bits, like unknown types, give 0, which the callers take as not
// addressable.
int Pixel_Bytes(const br_pixelmap* pm)
{
    const Pixel_Typ_Info* t = Pixel_Typ(pm->type);
    return t ? t->bits / 8 : 0;
}

// True when the pixel at (x, y) lies inside the pixel memory.
uint8_t* Pixel_Adresse(br_pixelmap* pm, int x, int y)
{
    // Gives the address of the pixel, or null when it lies outside the map or its bytes are not
    // all present, as in a map whose pixel memory is still empty. With 640 bytes a row and 2 bytes
    // a pixel, (10, 2) is at 1280 + 20 = 1300.
    const int b = Pixel_Bytes(pm);
    if (b == 0 || x < 0 || y < 0 || x >= pm->width || y >= pm->height) return nullptr;
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(pm->row_bytes) + static_cast<size_t>(x) * b;
    if (at + b > pm->pixels.size()) return nullptr;
    return pm->pixels.data() + at;
}

// Low byte first, whatever the host's byte order: 0x7C1F in two bytes is stored as 1F 7C. Higher
// bits of the colour are dropped.
void Pixel_Schreiben(uint8_t* p, int b, uint32_t colour)
{
    for (int i = 0; i < b; i++) p[i] = static_cast<uint8_t>(colour >> (8 * i));
}

// n 16-bit pixels of the value the first already holds, wherever the row
// starts (a byte copy of the two-byte pattern for an odd address).
void Pixel_Reihe_Fuellen16(uint8_t* p, size_t n, uint16_t wert)
{
    if (reinterpret_cast<uintptr_t>(p) % alignof(uint16_t) == 0) {
        std::fill_n(reinterpret_cast<uint16_t*>(p), n, wert);
        return;
    }
    for (size_t i = 1; i < n; i++) std::memcpy(p + 2 * i, &wert, 2);
}
}  // namespace

const Pixel_Typ_Info* Pixel_Typ(unsigned type) { return type < BR_PMT_ANZAHL ? &PIXEL_TYPEN[type] : nullptr; }

// Describes a map without giving it pixel memory; until pixels is filled, reads give 0 and writes
// do nothing. Rows are packed without padding: 320 pixels of 16 bits take 640 bytes.
std::unique_ptr<br_pixelmap> Pixelmap_Mem_Allocate(uint8_t type, uint16_t width, uint16_t height)
{
    auto pm = std::make_unique<br_pixelmap>();
    pm->type = type;
    pm->width = width;
    pm->height = height;
    const Pixel_Typ_Info* t = Pixel_Typ(type);
    pm->row_bytes = t ? (t->bits / 8) * width : 0;
    return pm;
}

// Adds zeroed pixel memory. Types below 8 bits are refused because Pixel_Adresse cannot address
// their pixels.
std::unique_ptr<br_pixelmap> Pixelmap_Allocate(uint8_t type, uint16_t width, uint16_t height)
{
    const Pixel_Typ_Info* t = Pixel_Typ(type);
    if (!t || t->bits < 8) return nullptr;
    auto pm = Pixelmap_Mem_Allocate(type, width, height);
    pm->pixels.assign(static_cast<size_t>(pm->row_bytes) * height, 0);
    return pm;
}

// The object dies with the parameter; the null returned lets a caller clear its own pointer in the
// same statement. The other Free functions work alike.
std::unique_ptr<br_pixelmap> Pixelmap_Free(std::unique_ptr<br_pixelmap>) { return nullptr; }

void Pixelmap_Fill(br_pixelmap* pm, uint32_t colour)
{
    if (pm) Pixelmap_Rectangle_Fill(pm, 0, 0, pm->width, pm->height, colour);
}

void Pixelmap_Rectangle_Fill(br_pixelmap* pm, int x, int y, int w, int h, uint32_t colour)
{
    if (!pm) return;
    const int b = Pixel_Bytes(pm);
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // Summed in 64 bits, so a large x + w is clipped to the map instead of overflowing. Negative
    // starts are cut to 0 above without shifting the far edge.
    const int x1 = static_cast<int>(std::min<int64_t>(int64_t{x} + w, pm->width));
    const int y1 = static_cast<int>(std::min<int64_t>(int64_t{y} + h, pm->height));
    if (x0 >= x1) return;
    for (int yy = y0; yy < y1; yy++) {
        // the scenes clear their buffers every frame: a row whose ends lie in
        // the pixel memory is filled from its first pixel in doubling copies
        uint8_t* erstes = Pixel_Adresse(pm, x0, yy);
        // With both ends of the row in memory everything between them is too, so one test serves
        // the whole row.
        if (erstes && Pixel_Adresse(pm, x1 - 1, yy)) {
            Pixel_Schreiben(erstes, b, colour);
            const size_t laenge = static_cast<size_t>(x1 - x0) * static_cast<size_t>(b);
            if (b == 2) {
                // the 16-bit buffers (colour, depth) in wide stores; the
                // doubling copies below were a dozen small calls a row
                uint16_t wert;
                // Read back from the bytes just written, so the wide fill repeats exactly the
                // layout of Pixel_Schreiben on any host.
                std::memcpy(&wert, erstes, 2);
                Pixel_Reihe_Fuellen16(erstes, laenge / 2, wert);
                continue;
            }
            // Copies what is finished onto the rest: ten 3-byte pixels grow as 3, 6, 12, 24, 30
            // bytes. Source and target never overlap, as n is at most fertig.
            for (size_t fertig = static_cast<size_t>(b); fertig < laenge;) {
                const size_t n = std::min(fertig, laenge - fertig);
                std::memcpy(erstes + fertig, erstes, n);
                fertig += n;
            }
            continue;
        }
        // Reached when the row runs past the pixel memory or the type has no whole bytes; pixels
        // without an address are left out.
        for (int xx = x0; xx < x1; xx++)
            if (uint8_t* p = Pixel_Adresse(pm, xx, yy)) Pixel_Schreiben(p, b, colour);
    }
}

void Pixelmap_Rectangle_Copy(br_pixelmap* dst, int dx, int dy, const br_pixelmap* src, int sx, int sy, int w, int h)
{
    if (!dst || !src) return;
    const int b = Pixel_Bytes(dst);
    // Only the pixel size has to match, not the type: the bits are copied unconverted, so 555 data
    // in a 565 map keeps its 555 layout.
    if (b == 0 || b != Pixel_Bytes(src)) return;
    // The cast only serves the signature of Pixel_Adresse; the source is never written.
    auto* quelle = const_cast<br_pixelmap*>(src);
    for (int yy = 0; yy < h; yy++) {
        // a whole row of one map into another at once (within one map the
        // pixel order of the copy matters where the rows overlap)
        if (w > 0 && dst != src) {
            const uint8_t* s0 = Pixel_Adresse(quelle, sx, sy + yy);
            uint8_t* d0 = Pixel_Adresse(dst, dx, dy + yy);
            if (s0 && d0 && Pixel_Adresse(quelle, sx + w - 1, sy + yy) && Pixel_Adresse(dst, dx + w - 1, dy + yy)) {
                std::memcpy(d0, s0, static_cast<size_t>(w) * static_cast<size_t>(b));
                continue;
            }
        }
        // Clips pixel by pixel: one outside either map is skipped and the others keep their
        // places. Copies within one map come here too, going left to right and top to bottom.
        for (int xx = 0; xx < w; xx++) {
            const uint8_t* s = Pixel_Adresse(quelle, sx + xx, sy + yy);
            uint8_t* d = Pixel_Adresse(dst, dx + xx, dy + yy);
            if (s && d) std::memcpy(d, s, static_cast<size_t>(b));
        }
    }
}

uint32_t Pixelmap_Pixel(const br_pixelmap* pm, int x, int y)
{
    if (!pm) return 0;
    const uint8_t* p = Pixel_Adresse(const_cast<br_pixelmap*>(pm), x, y);
    if (!p) return 0;
    uint32_t v = 0;
    // Reverses Pixel_Schreiben by starting from the highest byte. A pixel outside the map also
    // reads as 0 and cannot be told from a stored 0.
    for (int i = Pixel_Bytes(pm) - 1; i >= 0; i--) v = (v << 8) | p[i];
    return v;
}

void Pixelmap_Set_Pixel(br_pixelmap* pm, int x, int y, uint32_t colour)
{
    if (!pm) return;
    if (uint8_t* p = Pixel_Adresse(pm, x, y)) Pixel_Schreiben(p, Pixel_Bytes(pm), colour);
}

// ---- Materials and models -----------------------------------------------------------
std::unique_ptr<br_material> Material_Allocate(const char* name)
{
    auto m = std::make_unique<br_material>();
    if (name) m->identifier = name;
    m->ka = 0x1999;   // 0.1
    m->kd = 0xB333;   // 0.7
    m->power = 20 * BR_ONE;
    m->flags = BR_MATF_LIGHT;
    // An identity scale, so texture co-ordinates pass unchanged; row 2 is the offset that the
    // rolling ball shifts.
    m->map_transform.m[0][0] = BR_ONE;
    m->map_transform.m[1][1] = BR_ONE;
    m->index_range = 63;
    return m;
}

std::unique_ptr<br_material> Material_Free(std::unique_ptr<br_material>) { return nullptr; }

void Material_Update(br_material*, uint16_t) {}

std::unique_ptr<br_model> Model_Allocate(const char* name)
{
    auto m = std::make_unique<br_model>();
    if (name) m->identifier = name;
    return m;
}

std::unique_ptr<br_model> Model_Free(std::unique_ptr<br_model>) { return nullptr; }

// ---- Actors ----------------------------------------------------------------------
std::unique_ptr<br_actor> Actor_Allocate(uint8_t type, const char* name)
{
    auto a = std::make_unique<br_actor>();
    a->type = type;
    if (name) a->identifier = name;
    // The rotation starts as identity. Only light and camera actors get a record of their own, so
    // code has to test that pointer before using it.
    for (int i = 0; i < 3; i++) a->t.mat.m[i][i] = BR_ONE;
    if (type == BR_ACTOR_LIGHT) a->light = std::make_unique<br_light>();
    if (type == BR_ACTOR_CAMERA) a->camera = std::make_unique<br_camera>();
    return a;
}

br_actor::~br_actor()
{
    // Takes the tree apart with a list instead of recursion, since a deep chain of children could
    // exhaust the stack. Each actor hands its children to the list before it dies, so the nested
    // destructor call finds none.
    std::vector<std::unique_ptr<br_actor>> offen = std::move(children);
    while (!offen.empty()) {
        std::unique_ptr<br_actor> x = std::move(offen.back());
        offen.pop_back();
        for (auto& c : x->children) offen.push_back(std::move(c));
        x->children.clear();
    }
}

std::unique_ptr<br_actor> Actor_Free(std::unique_ptr<br_actor>) { return nullptr; }

// Takes ownership and puts the new child first: adding A, then B gives the order B, A, and
// searches meet B first. With a null parent the actor is destroyed on return.
br_actor* Actor_Add_Child(br_actor* parent, std::unique_ptr<br_actor> a)
{
    if (!parent || !a) return nullptr;
    a->parent = parent;
    br_actor* p = a.get();
    parent->children.insert(parent->children.begin(), std::move(a));
    return p;
}

std::unique_ptr<br_actor> Actor_Remove(br_actor* a)
{
    if (!a || !a->parent) return nullptr;
    auto& geschwister = a->parent->children;
    for (auto it = geschwister.begin(); it != geschwister.end(); ++it)
        if (it->get() == a) {
            // Moved out before the erase, which would otherwise destroy the actor. The caller now
            // owns the whole subtree and frees it by dropping the result; an actor without a
            // parent gives null.
            std::unique_ptr<br_actor> los = std::move(*it);
            geschwister.erase(it);
            los->parent = nullptr;
            return los;
        }
    return nullptr;
}

namespace {
br_actor* Suche_Unten(br_actor* root, const std::string& name)
{
    std::vector<br_actor*> offen;
    // Pushed in reverse so that the first child is popped first: the search goes depth first in
    // child order. The root's own name is not tested.
    for (auto it = root->children.rbegin(); it != root->children.rend(); ++it) offen.push_back(it->get());
    while (!offen.empty()) {
        br_actor* a = offen.back();
        offen.pop_back();
        if (a->identifier == name) return a;
        for (auto it = a->children.rbegin(); it != a->children.rend(); ++it) offen.push_back(it->get());
    }
    return nullptr;
}
}  // namespace

br_actor* Actor_Find_By_Path(br_actor* root, const char* path)
{
    if (!root || !path || !*path) return nullptr;
    std::string p = path;
    size_t von = 0;
    size_t bis = p.find('/');
    // The first part may lie at any depth below the root, but each later part must be a direct
    // child of the one before. For "CamDum_01/Camera01" the slash is at 9, so the second part
    // starts at 10.
    br_actor* a = Suche_Unten(root, p.substr(0, bis));
    while (a && bis != std::string::npos) {
        von = bis + 1;
        bis = p.find('/', von);
        const std::string teil = p.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
        br_actor* kind = nullptr;
        for (auto& c : a->children)
            if (c->identifier == teil) {
                kind = c.get();
                break;
            }
        a = kind;
    }
    return a;
}

// ---- Registries ------------------------------------------------------------------
namespace {
// Bare pointers without ownership. The same object or name may be entered more than once; searches
// and removals start from the newest, so a later entry hides an older one of the same name until
// it is removed.
template <typename T>
struct Register {
    std::vector<T*> eintraege;   // newest last
    br_find_failed_cbfn hook = nullptr;

    T* add(T* x)
    {
        if (!x) return nullptr;
        eintraege.push_back(x);
        return x;
    }
    T* remove(T* x)
    {
        for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it)
            if (*it == x) {
                // A reverse iterator's base lies one past the element it shows, so the step
                // forward is needed to erase exactly *it.
                eintraege.erase(std::next(it).base());
                return x;
            }
        return nullptr;
    }
    T* find(const char* name) const
    {
        if (!name) return nullptr;
        for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it)
            if ((*it)->identifier == name) return *it;
        return nullptr;
    }
    // A registered entry, else what the hook makes of the name.
    T* find_or_ask(const char* name) const
    {
        // The hook's result is passed on but not entered here; unless the hook registers it, the
        // next search asks again.
        if (T* x = find(name)) return x;
        return name && hook ? hook(name) : nullptr;
    }
};

// Textures and tables are kept apart, so one name can stand for both. Material_Find and Model_Find
// never ask a hook.
Register<br_material> materialien;
Register<br_model> modelle;
Register<br_pixelmap> texturen;
Register<br_pixelmap> tabellen;

// Counts the entries f accepted: null pointers, and on removal objects that were not registered,
// do not count. A null array gives 0.
template <typename T>
int Viele(T* (*f)(T*), T* const* x, int n)
{
    int k = 0;
    for (int i = 0; x && i < n; i++)
        if (f(x[i])) k++;
    return k;
}
}  // namespace

br_material* Material_Add(br_material* m) { return materialien.add(m); }
int Material_Add_Many(br_material* const* m, int n) { return Viele(Material_Add, m, n); }
br_material* Material_Remove(br_material* m) { return materialien.remove(m); }
int Material_Remove_Many(br_material* const* m, int n) { return Viele(Material_Remove, m, n); }
br_material* Material_Find(const char* name) { return materialien.find(name); }

br_model* Model_Add(br_model* m) { return modelle.add(m); }
int Model_Add_Many(br_model* const* m, int n) { return Viele(Model_Add, m, n); }
br_model* Model_Remove(br_model* m) { return modelle.remove(m); }
int Model_Remove_Many(br_model* const* m, int n) { return Viele(Model_Remove, m, n); }
br_model* Model_Find(const char* name) { return modelle.find(name); }

br_pixelmap* Map_Add(br_pixelmap* pm) { return texturen.add(pm); }
br_pixelmap* Map_Remove(br_pixelmap* pm) { return texturen.remove(pm); }
br_pixelmap* Map_Find(const char* name) { return texturen.find_or_ask(name); }
// Hands back the previous hook, so a caller can install its own for a while and then restore the
// old one.
br_find_failed_cbfn Map_Find_Failed_Hook(br_find_failed_cbfn hook) { return std::exchange(texturen.hook, hook); }

br_pixelmap* Table_Add(br_pixelmap* pm) { return tabellen.add(pm); }
br_pixelmap* Table_Remove(br_pixelmap* pm) { return tabellen.remove(pm); }
br_pixelmap* Table_Find(const char* name) { return tabellen.find_or_ask(name); }
br_find_failed_cbfn Table_Find_Failed_Hook(br_find_failed_cbfn hook) { return std::exchange(tabellen.hook, hook); }

// ---- Failure path ----------------------------------------------------------------
namespace {
br_failure_cbfn failure_handler = nullptr;

void Melden(const char* fmt, va_list args)
{
    char text[512];
    // Longer messages are cut to 511 characters and stay terminated.
    std::vsnprintf(text, sizeof text, fmt, args);
    if (failure_handler) {
        // A handler may return, and then BrFailure and BrFatal return as well, so the code that
        // raised the message must be ready to go on. Without a handler the program ends with code
        // 10.
        failure_handler(text);
        return;
    }
    std::fprintf(stderr, "Failure: %s\n", text);
    std::fflush(stderr);
    std::exit(10);
}
}  // namespace

br_failure_cbfn Kit3D_Failure_Handler_Set(br_failure_cbfn handler) { return std::exchange(failure_handler, handler); }

void BrFailure(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Melden(fmt, args);
    va_end(args);
}

void BrFatal(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Melden(fmt, args);
    va_end(args);
}

// ---- Files -----------------------------------------------------------------------
namespace {
// Reads or writes a whole open file and closes it.
bool Alles_Lesen(FILE* f, std::vector<uint8_t>& bytes)
{
    if (!f) return false;
    bytes.clear();
    uint8_t puffer[65536];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) bytes.insert(bytes.end(), puffer, puffer + n);
    // Asked before fclose, after which the stream may no longer be used. An empty file counts as
    // read, with no bytes.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool Alles_Schreiben(FILE* f, const std::vector<uint8_t>& bytes)
{
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The close comes first in the condition so that it also happens after a failed write;
    // buffered data may fail only at this point.
    return std::fclose(f) == 0 && ok;
}

bool Dos_Load(const char* name, std::vector<uint8_t>& bytes) { return name && Alles_Lesen(Dos_fopen(name, "rb"), bytes); }
bool Dos_Save(const char* name, const std::vector<uint8_t>& bytes) { return name && Alles_Schreiben(Dos_fopen(name, "wb"), bytes); }

// The default pair goes through Dos_fopen. The Kit3D_Host_ functions have the same form with the
// plain fopen and can be installed with Kit3D_Filesystem_Set.
br_filesystem dateisystem = {Dos_Load, Dos_Save};
}  // namespace

br_filesystem Kit3D_Filesystem_Set(const br_filesystem& fs) { return std::exchange(dateisystem, fs); }

bool Kit3D_Host_Load(const char* name, std::vector<uint8_t>& bytes) { return name && Alles_Lesen(std::fopen(name, "rb"), bytes); }

bool Kit3D_Host_Save(const char* name, const std::vector<uint8_t>& bytes)
{
    return name && Alles_Schreiben(std::fopen(name, "wb"), bytes);
}

std::unique_ptr<br_file> BrFileOpenRead(const char* name, br_identify_cbfn identify, int* mode)
{
    auto f = std::make_unique<br_file>();
    if (!name || !dateisystem.load || !dateisystem.load(name, f->bytes)) return nullptr;
    f->name = name;
    if (identify) {
        // Zero-filled, so identify can read eight bytes even from a shorter file. Its answer is
        // stored only if the caller passed mode.
        uint8_t erste[8] = {};
        if (!f->bytes.empty()) std::memcpy(erste, f->bytes.data(), std::min<size_t>(8, f->bytes.size()));
        const int m = identify(erste);
        if (mode) *mode = m;
    }
    return f;
}

// Touches no file yet: a path that cannot be written shows only when BrFileClose saves.
std::unique_ptr<br_file> BrFileOpenWrite(const char* name)
{
    if (!name) return nullptr;
    auto f = std::make_unique<br_file>();
    f->name = name;
    f->writing = true;
    return f;
}

size_t BrFileRead(br_file* f, void* out, size_t n)
{
    if (!f || f->writing) return 0;
    // A request past the end is shortened: 16 bytes asked with 10 left returns 10, so callers
    // compare the result with what they wanted.
    n = std::min(n, BrFileLeft(f));
    if (n) std::memcpy(out, f->bytes.data() + f->pos, n);
    f->pos += n;
    return n;
}

int BrFileGetChar(br_file* f)
{
    if (!f || f->writing || f->pos >= f->bytes.size()) return -1;
    return f->bytes[f->pos++];
}

bool BrFileGetLine(br_file* f, std::string& line, size_t max)
{
    line.clear();
    if (!f || f->writing) return false;
    const auto anfang = f->bytes.begin() + static_cast<std::ptrdiff_t>(f->pos);
    const auto ende = std::find(anfang, f->bytes.end(), static_cast<uint8_t>('\n'));
    // A last line without a newline is not delivered: the position jumps to the end and the call
    // returns false with an empty line.
    if (ende == f->bytes.end()) {
        f->pos = f->bytes.size();
        return false;
    }
    line.assign(anfang, ende);
    // Moves past the whole line before it is cut to max, so the surplus is dropped and does not
    // turn up as the next line. The carriage return goes first and does not count toward max.
    f->pos = static_cast<size_t>(ende - f->bytes.begin()) + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > max) line.resize(max);
    return true;
}

bool BrFileEof(const br_file* f) { return !f || f->pos >= f->bytes.size(); }

size_t BrFileLeft(const br_file* f) { return f && f->pos < f->bytes.size() ? f->bytes.size() - f->pos : 0; }

void BrFileWrite(br_file* f, const void* p, size_t n)
{
    if (!f || !f->writing || !n) return;
    const auto* b = static_cast<const uint8_t*>(p);
    f->bytes.insert(f->bytes.end(), b, b + n);
}

bool BrFileClose(std::unique_ptr<br_file> f)
{
    if (!f) return false;
    if (!f->writing) return true;
    // The bytes written so far reach the file system only here, so a writer destroyed without this
    // call leaves nothing behind, and this result is the only sign of a failed save.
    return dateisystem.save && dateisystem.save(f->name.c_str(), f->bytes);
}

// Empties the registries along with their find hooks but frees no objects, as those belong to
// others. The failure handler and the file functions stay installed, unlike in Kit3D_Reset.
void Kit3D_End()
{
    materialien = {};
    modelle = {};
    texturen = {};
    tabellen = {};
}

// Counts entries, not objects: something registered twice counts twice.
int Kit3D_Registriert()
{
    return static_cast<int>(materialien.eintraege.size() + modelle.eintraege.size() + texturen.eintraege.size() +
                            tabellen.eintraege.size());
}

long Kit3D_Lebende_Objekte()
{
    return Kit3D_Zaehler<0>::lebend + Kit3D_Zaehler<1>::lebend + Kit3D_Zaehler<2>::lebend + Kit3D_Zaehler<3>::lebend;
}

void Kit3D_Reset()
{
    materialien = {};
    modelle = {};
    texturen = {};
    tabellen = {};
    failure_handler = nullptr;
    dateisystem = {Dos_Load, Dos_Save};
}
