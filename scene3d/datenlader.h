#pragma once
// Loading pixelmaps, materials, models and actor trees from 3-D data files,
// and writing them in either form (the 3-D data generator and the tests).
//
// A load reads up to n objects of its kind; 0 when the file cannot be opened.
// A damaged file raises its message through the kit's failure path; when the
// failure handler returns, the load frees what it read and delivers nothing.
// Names in files refer to registered objects: materials and models through
// Material_Find and Model_Find, textures and shade tables through Map_Find and
// Table_Find (which ask the find hooks for names not registered yet).

#include <cstdint>
#include <memory>

#include "scene3d/datenformat.h"
#include "scene3d/kit/kit.h"

// The chunk tables of the four object kinds.
extern const df_chunk_table df_pixelmap_chunks, df_material_chunks, df_model_chunks, df_actor_chunks;

int Pixelmap_Load_Many(const char* name, std::unique_ptr<br_pixelmap>* out, uint16_t n);
int Material_Load_Many(const char* name, std::unique_ptr<br_material>* out, uint16_t n);
int Model_Load_Many(const char* name, std::unique_ptr<br_model>* out, uint16_t n);
int Actor_Load_Many(const char* name, std::unique_ptr<br_actor>* out, uint16_t n);
// The first pixelmap of the file, or null.
std::unique_ptr<br_pixelmap> Pixelmap_Load(const char* name);

// The chunk sequences a model can be written in. The old ones keep what their
// chunks can carry: DF_MODELL_ALT no texture co-ordinates, no face flags;
// DF_MODELL_ALT_UV no face flags; DF_MODELL_ALT_1 no model flags, smoothing
// only as one group a face. The two first old forms exist in the binary form only.
enum Df_Modell_Form : int { DF_MODELL = 0, DF_MODELL_ALT, DF_MODELL_ALT_UV, DF_MODELL_ALT_1 };

// Each writes a file of n objects in the form (DF_FORM_BINARY or DF_FORM_TEXT)
// and returns n, or 0 when the file could not be written.
int Pixelmap_Save_Many(const char* name, const br_pixelmap* const* pm, int n, int form);
int Material_Save_Many(const char* name, const br_material* const* m, int n, int form);
int Model_Save_Many(const char* name, const br_model* const* m, int n, int form, Df_Modell_Form modell_form = DF_MODELL);
int Actor_Save_Many(const char* name, const br_actor* const* a, int n, int form);
