#pragma once
// The options menu's tabs whose pages are still to come: the 3-D options
// (tab 2) and the data editor (tab 4). The menu calls them as it will call
// the finished pages; until then each shows its empty panel and holds
// nothing to release. The settings (tab 3) live in setup/einstellungen.h.

#include "gfx/bild.h"
#include "setup/einstellungen.h"
#include "setup/optionen.h"
#include "ui/fbutton.h"

void Show_Optionen_3D(Bild* arbeit, FButton* leiste);
void Init_Editor(Bild* arbeit, FButton* leiste);
// One pass of the open tab.
void Handle_Optionen_3D();
void Handle_Editor();
// Releases; each does nothing while its tab holds nothing.
void DeInit_Editor();
void Leave_3D_Optionen();
// An empty routine the release order keeps in its place.
void Stub_Leer_3D();
