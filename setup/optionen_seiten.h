#pragma once
// The options menu's tab whose page is still to come: the 3-D options (tab
// 2). The menu calls it as it will call the finished page; until then it
// shows its empty panel and holds nothing to release. The settings (tab 3)
// live in setup/einstellungen.h, the data editor (tab 4) in setup/editor.h.

#include "gfx/bild.h"
#include "setup/einstellungen.h"
#include "setup/optionen.h"
#include "ui/fbutton.h"

void Show_Optionen_3D(Bild* arbeit, FButton* leiste);
// One pass of the open tab.
void Handle_Optionen_3D();
// Releases; does nothing while the tab holds nothing.
void Leave_3D_Optionen();
// An empty routine the release order keeps in its place.
void Stub_Leer_3D();
