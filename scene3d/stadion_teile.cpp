/*
 * Turns a club's stadium record into textures, attached model parts and shade tables, with all
 * state held in the global `Stadion_3D`. Init_Stadion_Teile runs once the model is built: it takes
 * the optional parts out of the tree and creates empty buffers and tables. For a scene,
 * Set_Stadion_Texturen fills in names and flags, Add_Stadion_Teile reads the flags, and
 * Load_Stadion_Texturen reads the names and copies pixels into the buffers. The pixel maps belong
 * to `Welt_3D.Kit.bilder`; `Stadion_3D` holds plain pointers to them, which Stadion_3D_Freigeben
 * clears.
 */
#include "scene3d/stadion_teile.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "scene3d/aufbau_3d.h"
#include "scene3d/datenlader.h"
#include "scene3d/spieler_3d.h"
#include "system/protokoll.h"

Stadion_3D_Satz Stadion_3D;

namespace {

// Indexed by the TEIL_* enum, so both must keep the same order. The number is the block counted
// from 1: block 0 of TEIL_DACH_A is "dachA01".
const char* const TEIL_NAMEN[STADION_TEILARTEN] = {"tribA%02d", "tribB%02d", "dachA%02d", "dachB%02d",
                                                   "wand%02d", "wandA%02d", "reling%02d"};
// Indexed by Rasenzustand - 1: state 1 gives RASEN05.15, state 3 gives RASEN01.15. RASEN09.15 is
// absent because only the snow flag selects it.
const char* const RASEN_TEXTUREN[8] = {"RASEN05.15", "RASEN03.15", "RASEN01.15", "RASEN02.15",
                                       "RASEN07.15", "RASEN08.15", "RASEN04.15", "RASEN06.15"};
const char* const WERBE_TEXTUREN[11] = {"WERB00.15", "WATERTAB.15", "NIETE.15", "TOPFIT.15", "ADIMA.15", "PUDAS.15",
                                        "RAUSCH.15", "WECH.15", "REHBOCK.15", "BANK.15", "KLAUMARK.15"};

// Packs the colour as 0xRRGGBB; rgb(7, 130, 7) becomes 0x078207. A name not listed falls through
// to the last colour.
br_colour Rasen_Farbe_Von(const char* textur)
{
    auto rgb = [](int r, int g, int b) { return static_cast<br_colour>(r << 16 | g << 8 | b); };
    const std::string t = textur;
    if (t == "RASEN03.15" || t == "RASEN04.15") return rgb(100, 130, 8);
    if (t == "RASEN01.15" || t == "RASEN02.15") return rgb(7, 130, 7);
    if (t == "RASEN07.15") return rgb(140, 90, 55);
    if (t == "RASEN08.15") return rgb(80, 80, 80);
    return rgb(90, 110, 5);   // RASEN05, RASEN06, RASEN09
}

// `ziel` must have room for 16 bytes, as the name fields of Stadion_3D_Satz do; a longer result is
// cut off there.
void Name(char* ziel, const char* fmt, int n)
{
    std::snprintf(ziel, 16, fmt, n);
}

// The result text of the record; false for the check that failed.
bool Pruefen(Stadion_Aussehen_Satz* a, int wert, int von, int bis, const char* feld)
{
    if (wert >= von && wert <= bis) return true;
    std::snprintf(a->Ergebnis_Text, sizeof a->Ergebnis_Text, "Wert f\x81r %s ung\x81ltig (%d)", feld, wert);
    return false;
}

void Keine(char* name) { std::snprintf(name, 16, "%s", TEXTUR_KEINE); }

// Moves ownership of a detached part to the world root, which leaves `frei` empty. A second call
// therefore does nothing, and neither does a part the model lacks. It never detaches: a part
// already hanging stays even when its flag is now 0.
void Haengen(Stadion_Teil& t)
{
    if (t.anhaengen && t.frei && Welt_3D.Welt) t.akteur = Actor_Add_Child(Welt_3D.Welt.get(), std::move(t.frei));
}

// The reverse of Haengen: ownership comes back into `frei`. The tests on `frei` and `parent` skip
// parts that are missing or already detached, so repeated calls do no harm.
void Loesen(Stadion_Teil& t)
{
    if (!t.frei && t.akteur && t.akteur->parent) t.frei = Actor_Remove(t.akteur);
    t.anhaengen = 0;
}

// Takes the part out of the stadium model and keeps it in `frei`, so it stays out of the scene
// until Haengen attaches it. When the model has no actor of that name, the part stays empty and
// the later steps pass over it.
void Teil_Finden(Stadion_Teil& t, const char* name)
{
    t = Stadion_Teil{};
    br_actor* a = Find_Stadion_Actor(name);
    if (!a) return;
    t.akteur = a;
    t.frei = Actor_Remove(a);
}

// Registers a table that has no shades yet; Make_Trikot_Shadetable fills it in
// Load_Stadion_Texturen. The raw pointer is taken before the move and stays valid, since only the
// owner changes and not the pixel map's address.
br_pixelmap* Neue_Tabelle(const char* name)
{
    auto t = Pixelmap_Allocate(BR_PMT_RGB_555, 256, 64);
    t->identifier = name;
    br_pixelmap* p = t.get();
    Welt_3D.Kit.bilder.push_back(std::move(t));
    Table_Add(p);
    return p;
}

std::string Wurzel_Pfad(const char* fmt, const char* name)
{
    char p[512];
    std::snprintf(p, sizeof p, fmt, Welt_3D.Wurzel, name);
    return p;
}

}  // namespace

// Clears the earlier choice first, so nothing of the last club survives, even when `a` is null.
// The checks then run in order and stop at the first bad field. Part flags are set only after the
// last check, so a rejected record attaches no optional part, though some names may already be
// filled in.
int Set_Stadion_Texturen(Stadion_Aussehen_Satz* a)
{
    Stadion_3D_Satz& s = Stadion_3D;
    for (char* n : {s.Rasen, s.Wand, s.Mauer, s.Dach, s.Reling, s.Top}) Keine(n);
    for (auto& n : s.Tribuene) Keine(n);
    for (auto& n : s.Werbung) Keine(n);
    s.Schnee = 0;
    s.Oberrang = 0;
    s.Laden_Dach3 = s.Laden_Dach1 = s.Laden_Dach2 = s.Laden_Wand1 = s.Laden_Wand2 = s.Laden_TribB = 0;
    std::memset(s.Teil_Anhaengen, 0, sizeof s.Teil_Anhaengen);
    s.Hallendach_Anhaengen = 0;
    if (!a) return 1;

    for (int k = 0; k < 4; k++)
        for (int c = 0; c < 3; c++) {
            // Three bytes become one 0xRRGGBB value: 255, 128, 0 gives 0xFF8000.
            const uint8_t* f = a->Trikotfarben[k][c];
            s.Trikot[k][c] = static_cast<br_colour>(f[0] << 16 | f[1] << 8 | f[2]);
        }
    if (!Pruefen(a, a->Rasenzustand, 1, 8, "Rasenzustand")) return 1;
    std::snprintf(s.Rasen, 16, "%s", RASEN_TEXTUREN[a->Rasenzustand - 1]);
    s.Rasen_Farbe = Rasen_Farbe_Von(s.Rasen);
    // Snow replaces the lawn chosen above, but Rasenzustand must still have passed its check.
    if (a->Schnee == 1) {
        std::snprintf(s.Rasen, 16, "RASEN09.15");
        s.Rasen_Farbe = Rasen_Farbe_Von(s.Rasen);
        s.Schnee = 1;
    }
    if (!Pruefen(a, a->Zuschauer_Var1, 1, 3, "Zuschauer_Var1")) return 1;
    if (!Pruefen(a, a->Zuschauer_Var2, 1, 3, "Zuschauer_Var2")) return 1;
    // One block with an upper tier is enough to make the upper-tier fields below count for the
    // whole stadium.
    for (int b = 0; b < STADION_BLOECKE; b++)
        if (a->Tribuene_Oben[b]) s.Oberrang = 1;
    // Without an upper tier these fields are not checked, and Dach, Reling and Top stay at
    // TEXTUR_KEINE, which Load_Textur_Puffer skips.
    if (s.Oberrang) {
        if (!Pruefen(a, a->Zuschauer_Var1_Trib2, 1, 3, "Zuschauer_Var1_Trib2")) return 1;
        if (!Pruefen(a, a->Zuschauer_Var2_Trib2, 1, 3, "Zuschauer_Var2_Trib2")) return 1;
        if (!Pruefen(a, a->Dach_Innenflaechen, 1, 4, "Dach_Innenflaechen")) return 1;
        if (!Pruefen(a, a->Dach_Reeling, 1, 3, "Dach_Reeling")) return 1;
        if (!Pruefen(a, a->Dach_Mittelflaeche, 1, 2, "Dach_Mittelflaeche")) return 1;
        Name(s.Dach, "DACH%02d.15", a->Dach_Innenflaechen);
        Name(s.Reling, "RELING%02d.15", a->Dach_Reeling);
        Name(s.Top, "TOP%02d.15", a->Dach_Mittelflaeche);
    }
    if (!Pruefen(a, a->Bestuhl_Var1, 1, 8, "Bestuhl_Var1")) return 1;
    if (!Pruefen(a, a->Bestuhl_Var2, 1, 8, "Bestuhl_Var2")) return 1;
    // Seating gives the number and crowd the letter: bestuhl 3 with zuschauer 2 gives
    // "TRIB03B.15". The checks above keep the letter within A to C.
    auto tribuene = [](char* ziel, int bestuhl, int zuschauer) {
        std::snprintf(ziel, 16, "TRIB%02d%c.15", bestuhl, static_cast<char>('A' + zuschauer - 1));
    };
    tribuene(s.Tribuene[TRIB_A1], a->Bestuhl_Var1, a->Zuschauer_Var1);
    tribuene(s.Tribuene[TRIB_A2], a->Bestuhl_Var2, a->Zuschauer_Var2);
    if (s.Oberrang) {
        tribuene(s.Tribuene[TRIB_B1], a->Bestuhl_Var1, a->Zuschauer_Var1_Trib2);
        tribuene(s.Tribuene[TRIB_B2], a->Bestuhl_Var2, a->Zuschauer_Var2_Trib2);
    }
    // Reduced to 0 or 1 because Load_Stadion_Texturen uses it to pick between the two buffers of
    // TribA and TribB.
    for (int b = 0; b < STADION_BLOECKE; b++) s.Dach_Variante[b] = a->Dach[b] ? 1 : 0;
    for (int i = 0; i < STADION_BANDEN; i++) {
        const int w = a->Bandenwerbung[i];
        // Checked here and not through Pruefen because the message also names the board's index.
        if (w < 1 || w > 11) {
            std::snprintf(a->Ergebnis_Text, sizeof a->Ergebnis_Text, "Wert f\x81r Bandenwerbung[%d] ung\x81ltig (%d)", i, w);
            return 1;
        }
        std::snprintf(s.Werbung[i], 16, "%s", WERBE_TEXTUREN[w - 1]);
    }
    if (!Pruefen(a, a->Wandteile, 1, 6, "Wandteile")) return 1;
    if (!Pruefen(a, a->Gelaender, 1, 4, "Gelaender")) return 1;
    Name(s.Wand, "WAND%02d.15", a->Wandteile);
    Name(s.Mauer, "MAUER%02d.15", a->Gelaender);

    if (a->Hallendach) s.Hallendach_Anhaengen = 1, s.Laden_Dach3 = 1;
    s.Laden_Wand1 = 1;
    // An upper tier brings its walls and railing with it for the same block. The dachA parts
    // follow the record's Bestuhlt flag and the dachB parts its Sitzfarbe flag.
    for (int b = 0; b < STADION_BLOECKE; b++) {
        if (a->Tribuene_Unten[b]) s.Teil_Anhaengen[TEIL_TRIB_A][b] = 1;
        if (a->Tribuene_Oben[b]) {
            for (int t : {TEIL_TRIB_B, TEIL_WAND, TEIL_WAND_A, TEIL_RELING}) s.Teil_Anhaengen[t][b] = 1;
            s.Laden_TribB = s.Laden_Wand2 = 1;
        }
        if (a->Bestuhlt[b]) s.Teil_Anhaengen[TEIL_DACH_A][b] = 1, s.Laden_Dach1 = 1;
        if (a->Sitzfarbe[b]) s.Teil_Anhaengen[TEIL_DACH_B][b] = 1, s.Laden_Dach2 = 1;
    }
    // With the background off, these textures are dropped while the stand names, part flags and
    // Rasen_Farbe stay. The boards then show plain grey in Load_Stadion_Texturen. The record still
    // counts as good.
    if (!Welt_3D.Hintergrund) {
        for (char* n : {s.Rasen, s.Wand, s.Mauer, s.Dach, s.Reling, s.Top}) Keine(n);
        for (auto& n : s.Werbung) Keine(n);
    }
    std::snprintf(a->Ergebnis_Text, sizeof a->Ergebnis_Text, "AOK");
    return 0;
}

br_actor* Find_Stadion_Actor(const char* name) { return Actor_Find_By_Path(Welt_3D.Stadion, name); }

br_material* Find_Stadion_Material(const char* name) { return Material_Find(name); }

std::unique_ptr<br_pixelmap> Load_Textur(const char* name)
{
    if (!name) return nullptr;
    return Pixelmap_Load(Wurzel_Pfad(Welt_3D.Hires ? "%s\\3D\\HIRES\\%s" : "%s\\3D\\LORES\\%s", name).c_str());
}

// The buffer is created even when the material is missing, so Load_Textur_Puffer can still fill
// it. `p->bild` only points at the pixel map; the kit list owns it.
void Init_Textur_Puffer(Textur_Puffer* p, int breite, int hoehe, const char* material, int laden)
{
    *p = Textur_Puffer{};
    p->laden = static_cast<uint8_t>(laden);
    p->breite = static_cast<uint16_t>(breite);
    p->hoehe = static_cast<uint16_t>(hoehe);
    p->material = Find_Stadion_Material(material);
    auto bild = Pixelmap_Allocate(BR_PMT_RGB_555, p->breite, p->hoehe);
    if (!bild) return;
    bild->identifier = material;
    p->bild = bild.get();
    Welt_3D.Kit.bilder.push_back(std::move(bild));
    // With the background off, only materials whose name starts with BALL get their buffer as a
    // texture; the others keep the look they had.
    if (p->material && (Welt_3D.Hintergrund || std::strncmp(material, "BALL", 4) == 0)) {
        Map_Add(p->bild);
        p->material->colour_map = p->bild;
        Material_Update(p->material, 0x7FFF);
    }
}

// Any failure leaves the buffer's earlier pixels in place. The pixel map itself is never replaced,
// so materials that point at it stay valid.
void Load_Textur_Puffer(Textur_Puffer* p, const char* name)
{
    if (!p || !p->bild || !name || std::strcmp(name, TEXTUR_KEINE) == 0) return;
    std::unique_ptr<br_pixelmap> t = Load_Textur(name);
    if (!t) return;
    // Width, height and format must match exactly, as nothing is scaled. The test on the pixel
    // count keeps the copy below from reading past the end of a short file.
    if (t->type != BR_PMT_RGB_555 || t->width != p->breite || t->height != p->hoehe ||
        t->pixels.size() < p->bild->pixels.size()) {
        char text[160];
        // The literal is split after \xE1 because the following "e" is a hex digit and would be
        // read as part of the escape.
        std::snprintf(text, sizeof text, "3-D: %s hat nicht die Gr\x94\xE1" "e %dx%d", name, p->breite, p->hoehe);
        Protokoll(text);
        return;
    }
    std::memcpy(p->bild->pixels.data(), t->pixels.data(), p->bild->pixels.size());
}

// Unlike Load_Textur_Puffer this takes a texture of any size, gives it to the kit list and
// registers it under its name. A name that merely begins with TEXTUR_KEINE is refused too.
br_pixelmap* Find_Textur_Hook(const char* name)
{
    if (!name || std::strncmp(name, TEXTUR_KEINE, std::strlen(TEXTUR_KEINE)) == 0) return nullptr;
    std::unique_ptr<br_pixelmap> t = Load_Textur(name);
    if (!t) return nullptr;
    t->identifier = name;
    br_pixelmap* p = t.get();
    Welt_3D.Kit.bilder.push_back(std::move(t));
    return Map_Add(p);
}

br_pixelmap* Find_Shadetable_Hook(const char* name)
{
    // Only below the data root: a name from a data file never reaches outside it.
    if (!name || !*name || std::strstr(name, "..")) return nullptr;
    std::unique_ptr<br_pixelmap> t = Pixelmap_Load(Wurzel_Pfad("%s\\3D\\%s", name).c_str());
    if (!t) return nullptr;
    t->identifier = name;
    br_pixelmap* p = t.get();
    Welt_3D.Kit.bilder.push_back(std::move(t));
    return Table_Add(p);
}

// Expects the stadium model and its materials to be loaded and the Hires, Schatten and Hintergrund
// settings to be final, because buffer sizes, the shadow table and the material links are fixed
// here.
void Init_Stadion_Teile()
{
    Stadion_3D_Satz& s = Stadion_3D;
    Teil_Finden(s.Hallendach, "hallendach");
    for (int t = 0; t < STADION_TEILARTEN; t++)
        for (int b = 0; b < STADION_BLOECKE; b++) {
            char n[16];
            Name(n, TEIL_NAMEN[t], b + 1);
            Teil_Finden(s.Teile[t][b], n);
        }
    for (int k = 0; k < 4; k++) {
        char n[16];
        Name(n, "TRIKOT%d", k);
        s.Trikot_Tabellen[k] = Neue_Tabelle(n);
    }
    s.Schatten_Tabelle = Welt_3D.Schatten ? Neue_Tabelle("SCHATTEN") : nullptr;
    // Load_Textur_Puffer accepts only files of exactly this size, so a change of Hires needs new
    // buffers.
    const int b = Welt_3D.Hires ? 256 : 128;
    Init_Textur_Puffer(&s.Ball, 512, 64, "BALL", 1);
    Init_Textur_Puffer(&s.Rasen_Puffer, b, b, "RASEN", 1);
    Init_Textur_Puffer(&s.Dach3, b, b, "DACH3", 0);
    // Both buffers name the same material, so the second call leaves TRIBA01 pointing at TribA[1];
    // the TRIBB01 pair works alike. Load_Stadion_Texturen later gives each block its own variant.
    Init_Textur_Puffer(&s.TribA[0], b, b, "TRIBA01", 1);
    Init_Textur_Puffer(&s.TribA[1], b, b, "TRIBA01", 1);
    Init_Textur_Puffer(&s.TribB[0], b, b, "TRIBB01", 0);
    Init_Textur_Puffer(&s.TribB[1], b, b, "TRIBB01", 0);
    Init_Textur_Puffer(&s.Dach1, b, b, "DACH1", 0);
    Init_Textur_Puffer(&s.Dach2, 128, 48, "DACH2", 0);
    Init_Textur_Puffer(&s.Wand1, 128, 64, "WAND1", 1);
    Init_Textur_Puffer(&s.Wand2, 128, 64, "WAND2", 0);
    br_material* a01 = Find_Stadion_Material("TRIBA01");
    br_material* b01 = Find_Stadion_Material("TRIBB01");
    // Until a scene's textures are loaded, every stand block shares the map of the first one.
    for (int j = 0; j < STADION_BLOECKE; j++) {
        char n[16];
        Name(n, "TRIBA%02d", j + 1);
        if (br_material* m = Find_Stadion_Material(n); m && a01) m->colour_map = a01->colour_map;
        Name(n, "TRIBB%02d", j + 1);
        if (br_material* m = Find_Stadion_Material(n); m && b01) m->colour_map = b01->colour_map;
    }
    for (int i = 0; i < STADION_BANDEN; i++) {
        char n[16];
        Name(n, "WERBUNG%d", i + 1);
        Init_Textur_Puffer(&s.Banden[i], Welt_3D.Hires ? 128 : 96, Welt_3D.Hires ? 48 : 32, n, 1);
    }
}

// Parts still hanging from an earlier scene are not taken down here, so Remove_Stadion_Teile has
// to run before a different record is applied.
void Add_Stadion_Teile()
{
    Stadion_3D_Satz& s = Stadion_3D;
    s.Hallendach.anhaengen = s.Hallendach_Anhaengen;
    Haengen(s.Hallendach);
    for (int t = 0; t < STADION_TEILARTEN; t++)
        for (int b = 0; b < STADION_BLOECKE; b++) {
            s.Teile[t][b].anhaengen = s.Teil_Anhaengen[t][b];
            Haengen(s.Teile[t][b]);
        }
}

void Remove_Stadion_Teile()
{
    Stadion_3D_Satz& s = Stadion_3D;
    Loesen(s.Hallendach);
    for (auto& art : s.Teile)
        for (auto& t : art) Loesen(t);
}

// Needs the buffers from Init_Stadion_Teile and the names from Set_Stadion_Texturen. Materials are
// changed first and then passed to Material_Update, so that the renderer sees the new values.
void Load_Stadion_Texturen()
{
    Stadion_3D_Satz& s = Stadion_3D;
    if (br_material* w = Find_Stadion_Material("WHITE")) {
        w->colour = s.Schnee ? 0x5A5A5A : 0xF0DCD2;
        Material_Update(w, 0x7FFF);
    }
    Load_Textur_Puffer(&s.Ball, s.Schnee ? "SNOWBALL.15" : "BALL.15");
    s.Boden_Farbe = s.Schnee ? BODEN_SCHNEE : BODEN_GRUEN;
    Load_Textur_Puffer(&s.Rasen_Puffer, s.Rasen);
    Load_Textur_Puffer(&s.TribA[0], s.Tribuene[TRIB_A1]);
    Load_Textur_Puffer(&s.TribA[1], s.Tribuene[TRIB_A2]);
    if (s.Oberrang) {
        Load_Textur_Puffer(&s.TribB[0], s.Tribuene[TRIB_B1]);
        Load_Textur_Puffer(&s.TribB[1], s.Tribuene[TRIB_B2]);
    }
    for (int j = 0; j < STADION_BLOECKE; j++) {
        // Picks the stand texture per block: with Dach_Variante 1, block 2 shows TribA[1] on
        // TRIBA03 and, if there is an upper tier, TribB[1] on TRIBB03.
        const int v = s.Dach_Variante[j] ? 1 : 0;
        char n[16];
        Name(n, "TRIBA%02d", j + 1);
        if (br_material* m = Find_Stadion_Material(n)) {
            m->colour_map = s.TribA[v].bild;
            Material_Update(m, 0x7FFF);
        }
        Name(n, "TRIBB%02d", j + 1);
        if (br_material* m = Find_Stadion_Material(n); m && s.Oberrang) {
            m->colour_map = s.TribB[v].bild;
            Material_Update(m, 0x7FFF);
        }
    }
    if (s.Laden_Dach3) Load_Textur_Puffer(&s.Dach3, s.Top);
    if (s.Laden_Dach1) Load_Textur_Puffer(&s.Dach1, s.Dach);
    if (s.Laden_Dach2) Load_Textur_Puffer(&s.Dach2, s.Reling);
    if (s.Laden_Wand1) Load_Textur_Puffer(&s.Wand1, s.Wand);
    if (s.Laden_Wand2) Load_Textur_Puffer(&s.Wand2, s.Mauer);
    for (int i = 0; i < STADION_BANDEN; i++) {
        Textur_Puffer& p = s.Banden[i];
        if (!p.material) continue;
        // A board without a texture loses its map and turns grey. The other branch must set the
        // map again each time, since an earlier scene may have removed it.
        if (std::strcmp(s.Werbung[i], TEXTUR_KEINE) == 0) {
            p.material->colour_map = nullptr;
            p.material->colour = 0xA0A0A0;
        } else {
            Load_Textur_Puffer(&p, s.Werbung[i]);
            p.material->colour_map = p.bild;
        }
        Material_Update(p.material, 0x7FFF);
    }
    for (int k = 0; k < 4; k++) Make_Trikot_Shadetable(s.Trikot_Tabellen[k], s.Trikot[k][0], s.Trikot[k][1], s.Trikot[k][2]);
    for (int i = 0; i < SPIELER_3D; i++) {
        br_material* m = Spieler_3D[i].material.get();
        if (!m) continue;
        // Matches the order of `Trikot`: entry 0 takes table 0, entries 1 to 10 table 1, entry 11
        // table 2 and those from 12 on table 3.
        m->index_shade = s.Trikot_Tabellen[i == 0 ? 0 : i < 11 ? 1 : i == 11 ? 2 : 3];
        Material_Update(m, 0x7FFF);
    }
    // The table exists only if shadows were on during Init_Stadion_Teile; switching them on later
    // has no effect here until the next build.
    if (Welt_3D.Schatten && s.Schatten_Tabelle) {
        Make_Trikot_Shadetable(s.Schatten_Tabelle, RASEN_MARKE, RASEN_MARKE, RASEN_MARKE);
        for (auto& sp : Spieler_3D)
            for (br_material* m : sp.schatten_material)
                if (m) m->index_shade = s.Schatten_Tabelle;
    }
}

// Resetting a part destroys its actor if it is detached, because `frei` owns it; an attached actor
// is only forgotten and stays with its tree. Tables and buffers are merely forgotten too. The
// chosen names and flags are kept.
void Stadion_3D_Freigeben()
{
    Stadion_3D_Satz& s = Stadion_3D;
    s.Hallendach = Stadion_Teil{};
    for (auto& art : s.Teile)
        for (auto& t : art) t = Stadion_Teil{};
    for (auto& t : s.Trikot_Tabellen) t = nullptr;
    s.Schatten_Tabelle = nullptr;
    for (Textur_Puffer* p : {&s.Ball, &s.Rasen_Puffer, &s.Dach3, &s.TribA[0], &s.TribA[1], &s.TribB[0], &s.TribB[1], &s.Dach1,
                             &s.Dach2, &s.Wand1, &s.Wand2})
        *p = Textur_Puffer{};
    for (auto& p : s.Banden) p = Textur_Puffer{};
}

// The texture names are left alone, as Set_Stadion_Texturen clears them at the start of each call.
void Stadion_3D_Reset()
{
    Stadion_3D_Freigeben();
    Stadion_3D_Satz leer;
    Stadion_3D_Satz& s = Stadion_3D;
    std::memcpy(s.Teil_Anhaengen, leer.Teil_Anhaengen, sizeof s.Teil_Anhaengen);
    s.Hallendach_Anhaengen = 0;
    s.Schnee = s.Oberrang = 0;
    s.Boden_Farbe = BODEN_GRUEN;
}
