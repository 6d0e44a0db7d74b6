/*
 * Lists what a set of 3D data files has to contain (image paths and sizes, sprite frame sizes,
 * material names, actor paths) and checks a game directory against those lists. The list functions
 * build their vectors afresh on each call and touch no shared state. Satz3D_Pruefen loads the
 * files through the kit, compares them with the lists and collects one text per deviation. While
 * it runs, a file-level pointer leads the kit's failure messages into the same result.
 */
#include "scene3d/satz_3d.h"

#include <cstdio>
#include <memory>

#include "scene3d/datenformat.h"
#include "scene3d/datenlader.h"
#include "scene3d/kit/kit.h"

// The numbers fit together as blocks of five: a row covers five times its first number, starting
// at its second. {6, 5} covers 5 to 34 and the next row starts at 35; {6, 213} ends at 242, the
// last of the 243 size pairs below. The rows are not in ascending order, and the last two share
// the block at 165.
const Spieler_Animation Spieler_Animationen[13] = {
    {1, 0}, {6, 5}, {2, 35}, {4, 45}, {4, 65}, {4, 85}, {3, 105}, {1, 120}, {6, 213}, {4, 125}, {4, 145}, {6, 165}, {6, 165},
};

// Width and height in pixels, indexed by the frame's position in the animation file, so inserting
// or dropping a pair shifts the check of every later frame. With too few pairs the compiler fills
// the rest with zeros without complaint.
const Sprite_Groesse Sprite_Groessen[SATZ3D_FRAMES] = {
    {31, 84}, {26, 89}, {16, 85}, {25, 87}, {31, 82}, {34, 79}, {40, 79}, {36, 79}, {24, 79}, {32, 79},
    {30, 80}, {42, 80}, {48, 80}, {32, 80}, {34, 80}, {34, 80}, {34, 79}, {48, 80}, {46, 80}, {38, 80},
    {32, 79}, {24, 79}, {34, 79}, {30, 79}, {32, 79}, {34, 80}, {38, 80}, {44, 80}, {38, 80}, {30, 80},
    {40, 80}, {44, 80}, {48, 80}, {38, 79}, {34, 80}, {34, 80}, {34, 79}, {48, 80}, {30, 79}, {38, 80},
    {32, 79}, {42, 80}, {48, 80}, {44, 80}, {36, 79}, {32, 88}, {56, 78}, {77, 80}, {46, 76}, {30, 77},
    {36, 84}, {46, 78}, {73, 74}, {40, 78}, {32, 73}, {36, 65}, {56, 57}, {75, 43}, {58, 43}, {33, 49},
    {36, 68}, {54, 65}, {61, 66}, {50, 65}, {32, 73}, {29, 76}, {25, 81}, {27, 79}, {35, 84}, {31, 75},
    {29, 86}, {25, 89}, {17, 90}, {35, 90}, {31, 84}, {29, 84}, {31, 90}, {35, 90}, {31, 90}, {31, 87},
    {29, 80}, {29, 80}, {37, 78}, {31, 82}, {31, 79}, {32, 80}, {39, 76}, {39, 76}, {32, 76}, {31, 80},
    {42, 69}, {43, 67}, {55, 57}, {52, 62}, {33, 70}, {34, 52}, {73, 49}, {79, 39}, {66, 51}, {29, 59},
    {34, 48}, {83, 35}, {83, 35}, {60, 37}, {35, 44}, {33, 91}, {28, 95}, {16, 94}, {26, 93}, {31, 91},
    {31, 64}, {42, 68}, {38, 71}, {36, 71}, {33, 72}, {31, 63}, {42, 68}, {38, 71}, {36, 72}, {33, 72},
    {32, 90}, {26, 91}, {16, 91}, {26, 91}, {32, 90}, {33, 80}, {29, 89}, {23, 85}, {25, 86}, {33, 80},
    {29, 77}, {45, 86}, {35, 82}, {39, 83}, {29, 78}, {29, 81}, {43, 87}, {39, 84}, {39, 85}, {29, 82},
    {29, 85}, {35, 90}, {23, 86}, {29, 89}, {29, 84}, {33, 80}, {29, 89}, {23, 85}, {25, 86}, {33, 80},
    {29, 78}, {35, 86}, {25, 82}, {33, 85}, {29, 79}, {29, 77}, {45, 86}, {33, 82}, {39, 83}, {29, 78},
    {29, 81}, {43, 87}, {39, 84}, {39, 85}, {29, 82}, {37, 78}, {35, 84}, {24, 81}, {35, 87}, {41, 78},
    {38, 87}, {22, 81}, {37, 85}, {37, 76}, {37, 82}, {30, 79}, {41, 81}, {37, 75}, {42, 83}, {20, 81},
    {33, 82}, {37, 75}, {35, 79}, {34, 79}, {35, 82}, {37, 74}, {38, 83}, {22, 81}, {37, 81}, {69, 76},
    {57, 85}, {28, 80}, {59, 85}, {67, 77}, {64, 78}, {26, 81}, {53, 81}, {79, 54}, {77, 56}, {30, 50},
    {85, 61}, {81, 53}, {82, 70}, {26, 67}, {75, 64}, {81, 25}, {73, 37}, {36, 35}, {81, 29}, {79, 23},
    {82, 36}, {26, 45}, {75, 33}, {30, 85}, {32, 84}, {32, 85}, {22, 81}, {34, 83}, {32, 84}, {28, 86},
    {26, 83}, {16, 81}, {32, 82}, {30, 84}, {34, 85}, {30, 84}, {18, 82}, {30, 82}, {30, 85}, {30, 85},
    {34, 84}, {28, 81}, {32, 82}, {30, 84}, {24, 86}, {20, 82}, {22, 81}, {30, 83}, {32, 85}, {22, 85},
    {26, 84}, {22, 81}, {30, 82},
};

namespace {

// The format must take exactly one int. Results longer than 31 characters are cut off by snprintf;
// the names used here stay well below that. "rasen%02d.15" with 3 gives "rasen03.15".
std::string Nummer(const char* fmt, int n)
{
    char b[32];
    std::snprintf(b, sizeof b, fmt, n);
    return b;
}

}   // namespace

// Lists the complete hires set first, then the same names under lores, 65 images each. Paths are
// relative to the game directory.
std::vector<Satz3D_Bild> Satz3D_Texturen()
{
    std::vector<Satz3D_Bild> t;
    for (int hires = 1; hires >= 0; hires--) {
        const std::string ordner = hires ? "3d/hires/" : "3d/lores/";
        // Edge length of the square textures only; the wall, railing and ball images below keep
        // one size in both sets.
        const uint16_t b = hires ? 256 : 128;
        auto dazu = [&](const std::string& name, uint16_t w, uint16_t h) { t.push_back({ordner + name, w, h}); };
        for (int i = 1; i <= 9; i++) dazu(Nummer("rasen%02d.15", i), b, b);
        for (int i = 1; i <= 6; i++) dazu(Nummer("wand%02d.15", i), 128, 64);
        for (int i = 1; i <= 4; i++) dazu(Nummer("mauer%02d.15", i), 128, 64);
        for (int i = 1; i <= 4; i++) dazu(Nummer("dach%02d.15", i), b, b);
        for (int i = 1; i <= 3; i++) dazu(Nummer("reling%02d.15", i), 128, 48);
        for (int i = 1; i <= 2; i++) dazu(Nummer("top%02d.15", i), b, b);
        // Nummer makes the numbered stem and the letter is appended afterwards, giving trib01a.15
        // to trib08c.15, 24 images per set.
        for (int i = 1; i <= 8; i++)
            for (char c : {'a', 'b', 'c'}) dazu(Nummer("trib%02d", i) + c + ".15", b, b);
        for (const char* w : {"werb00", "watertab", "niete", "topfit", "adima", "pudas", "rausch", "wech", "rehbock", "bank", "klaumark"})
            dazu(std::string(w) + ".15", hires ? 128 : 96, hires ? 48 : 32);
        dazu("ball.15", 512, 64);
        dazu("snowball.15", 512, 64);
    }
    return t;
}

// The digits in a name are three for the width and three for the height, so bg204076 is 204 x 76.
std::vector<Satz3D_Bild> Satz3D_Panoramen()
{
    return {{"3d/backgrnd/bg640240.15", 640, 240}, {"3d/backgrnd/bg408152.15", 408, 152},
            {"3d/backgrnd/bg320240.15", 320, 240}, {"3d/backgrnd/bg204152.15", 204, 152},
            {"3d/backgrnd/bg320120.15", 320, 120}, {"3d/backgrnd/bg204076.15", 204, 76}};
}

// These names are looked up exactly as spelled here. The numbering differs between groups: TRIBA01
// is padded to two digits, WERBUNG1 is not.
std::vector<std::string> Satz3D_Materialien()
{
    std::vector<std::string> m = {"SPIELER", "BALL", "BALL_SHADOW", "RASEN", "DACH1", "DACH2", "DACH3"};
    for (int i = 1; i <= 8; i++) m.push_back(Nummer("TRIBA%02d", i));
    for (int i = 1; i <= 8; i++) m.push_back(Nummer("TRIBB%02d", i));
    m.push_back("WAND1");
    m.push_back("WAND2");
    for (int i = 1; i <= 14; i++) m.push_back(Nummer("WERBUNG%d", i));
    for (const char* n : {"WHITE", "TOR", "NETZ", "MAST", "FLUTLICHT", "BETON"}) m.push_back(n);
    return m;
}

// Paths for Actor_Find_By_Path, searched from the loaded tree's top actor; a slash steps down to a
// child, as in CamDum_01/Camera01.
std::vector<std::string> Satz3D_Akteure()
{
    std::vector<std::string> a = {"Light01", "CamDum_01", "CamDum_01/Camera01", "hallendach"};
    for (int i = 1; i <= 18; i++) a.push_back(Nummer("rasen%02d", i));
    // Each string is itself the format for Nummer, so a new entry needs its own %02d.
    for (const char* teil : {"tribA%02d", "tribB%02d", "dachA%02d", "dachB%02d", "wand%02d", "wandA%02d", "reling%02d"})
        for (int j = 1; j <= 8; j++) a.push_back(Nummer(teil, j));
    return a;
}

namespace {

// Points at the result list of the running Satz3D_Pruefen and is null otherwise. It does not own
// the list, and there is only one, so two checks must not overlap.
std::vector<std::string>* pruef_meldungen = nullptr;
// The handler receives only the message text, so it finds its list through pruef_meldungen.
// Without a running check the message is dropped.
void Pruef_Fehler(const char* m)
{
    if (pruef_meldungen) pruef_meldungen->push_back(std::string("reader: ") + m);
}

}   // namespace

// Returns an empty list when everything matches. It carries on after a deviation, so one run
// reports as many as it can. It resets the kit and the loader at both ends and installs its own
// filesystem and failure handler after the first resets, so these cannot undo them.
std::vector<std::string> Satz3D_Pruefen(const std::string& spiel)
{
    std::vector<std::string> fehler;
    Kit3D_Reset();
    Df_Reset();
    Kit3D_Filesystem_Set({Kit3D_Host_Load, Kit3D_Host_Save});
    pruef_meldungen = &fehler;
    Kit3D_Failure_Handler_Set(Pruef_Fehler);
    auto pfad = [&](const std::string& rel) { return spiel + "/" + rel; };

    // Tests for a failed load first, because the second condition reads the pixelmap. Besides type
    // and size, the pixel store must hold height times row_bytes: 64 rows of 256 bytes need at
    // least 16384.
    auto bild_pruefen = [&](const std::string& rel, uint8_t typ, uint16_t w, uint16_t h) {
        std::unique_ptr<br_pixelmap> pm = Pixelmap_Load(pfad(rel).c_str());
        if (!pm)
            fehler.push_back(rel + ": missing");
        else if (pm->type != typ || pm->width != w || pm->height != h || pm->pixels.size() < size_t{pm->height} * pm->row_bytes)
            fehler.push_back(rel + ": " + std::to_string(pm->width) + " x " + std::to_string(pm->height) + " instead of " +
                             std::to_string(w) + " x " + std::to_string(h));
    };

    bild_pruefen(SATZ3D_PALETTE, BR_PMT_RGBX_888, 256, 1);
    for (const Satz3D_Bild& b : Satz3D_Texturen()) bild_pruefen(b.pfad, BR_PMT_RGB_555, b.breite, b.hoehe);
    for (const Satz3D_Bild& b : Satz3D_Panoramen()) bild_pruefen(b.pfad, BR_PMT_RGB_555, b.breite, b.hoehe);

    // One slot more than expected, so that a file with too many frames can give a count that
    // differs from SATZ3D_FRAMES.
    std::vector<std::unique_ptr<br_pixelmap>> frames(SATZ3D_FRAMES + 1);
    const int n_frames = Pixelmap_Load_Many(pfad(SATZ3D_ANIMATION).c_str(), frames.data(), static_cast<uint16_t>(frames.size()));
    if (n_frames != SATZ3D_FRAMES) fehler.push_back(std::string(SATZ3D_ANIMATION) + ": " + std::to_string(n_frames) + " frames");
    // Bounded twice: by the number loaded, as later slots are empty, and by SATZ3D_FRAMES, as the
    // size table ends there.
    for (int f = 0; f < n_frames && f < SATZ3D_FRAMES; f++) {
        const br_pixelmap& pm = *frames[static_cast<size_t>(f)];
        if (pm.type != BR_PMT_INDEX_8 || pm.width != Sprite_Groessen[f].breite || pm.height != Sprite_Groessen[f].hoehe)
            fehler.push_back(std::string(SATZ3D_ANIMATION) + ": frame " + std::to_string(f) + " has the wrong size");
    }

    // mats keeps ownership and has to outlive the kit's use of the raw pointers in mat_zeiger. The
    // materials must be added before the loop below can find them by name.
    std::vector<std::unique_ptr<br_material>> mats(200);
    const int n_mats = Material_Load_Many(pfad(SATZ3D_MATERIALIEN).c_str(), mats.data(), 200);
    std::vector<br_material*> mat_zeiger;
    for (int i = 0; i < n_mats; i++) mat_zeiger.push_back(mats[static_cast<size_t>(i)].get());
    Material_Add_Many(mat_zeiger.data(), n_mats);
    for (const std::string& name : Satz3D_Materialien())
        if (!Material_Find(name.c_str())) fehler.push_back(std::string(SATZ3D_MATERIALIEN) + ": no material " + name);

    // Same split between owner and raw pointers as for the materials. Only an empty result is
    // reported here; model names are not compared with a list.
    std::vector<std::unique_ptr<br_model>> modelle(200);
    const int n_modelle = Model_Load_Many(pfad(SATZ3D_MODELLE).c_str(), modelle.data(), 200);
    if (n_modelle == 0) fehler.push_back(std::string(SATZ3D_MODELLE) + ": no models");
    std::vector<br_model*> mod_zeiger;
    for (int i = 0; i < n_modelle; i++) mod_zeiger.push_back(modelle[static_cast<size_t>(i)].get());
    Model_Add_Many(mod_zeiger.data(), n_modelle);

    // Without a tree there is nothing to search, so a failed load gives this one message instead
    // of one for each expected actor.
    std::unique_ptr<br_actor> baum;
    if (Actor_Load_Many(pfad(SATZ3D_AKTEURE).c_str(), &baum, 1) != 1 || !baum) {
        fehler.push_back(std::string(SATZ3D_AKTEURE) + ": no actor tree");
    } else {
        for (const std::string& name : Satz3D_Akteure())
            if (!Actor_Find_By_Path(baum.get(), name.c_str())) fehler.push_back(std::string(SATZ3D_AKTEURE) + ": no actor " + name);
        // A missing camera or light actor was already reported by the loop above, as both paths
        // are in its list. These checks only add the case where the actor exists but lacks its
        // camera or light record.
        const br_actor* kamera = Actor_Find_By_Path(baum.get(), "CamDum_01/Camera01");
        if (kamera && !kamera->camera) fehler.push_back(std::string(SATZ3D_AKTEURE) + ": Camera01 is no camera");
        const br_actor* licht = Actor_Find_By_Path(baum.get(), "Light01");
        if (licht && !licht->light) fehler.push_back(std::string(SATZ3D_AKTEURE) + ": Light01 is no light");
    }

    // The tree goes first, while its materials and models still exist. The pointer is cleared
    // before fehler leaves this function, so no later failure message can write to a dead list.
    // The resets come before mats and modelle are destroyed on return.
    baum.reset();
    pruef_meldungen = nullptr;
    Df_Reset();
    Kit3D_Reset();
    return fehler;
}
