#pragma once
// Tab 2 of the options menu: the 3-D options. Thirteen picture buttons under
// the panel set the flags of `Optionen_3D` (resolution, detail, shadows,
// window size); above them the preview of a corner kick runs with its frame
// rate while the tab is open.

#include "gfx/bild.h"
#include "setup/optionen_3d.h"
#include "ui/fbutton.h"

// The buttons' places on the screen, flag by flag.
struct Knopf_3D {
    int cx, cy, w, h;   // the cut in "3doptbut.all"
    int x, y;           // the place on the screen
};
extern const Knopf_3D Knoepfe_3D[OPTIONEN_3D_FLAGGEN];

// The tab's set-up: the page, the buttons, the preview started.
void Show_Optionen_3D(Bild* arbeit, FButton* leiste);
// The 13 buttons, each darkened where its flag is 0; then the panel and the
// button row copied to the screen (in low-memory mode drawn onto it).
void Draw_3D_Optionen(Bild* arbeit, Bild* hintergrund);
// Hover frame and click: the flag of the clicked button, else -1. In
// low-memory mode the detail buttons, shadows on and the full screen are
// refused.
int Hit_3D_Option();
// One pass of the open tab: a preview frame, then the buttons.
void Handle_Optionen_3D();
// Takes flag k: the others of its group cleared, the window and resolution
// applied at once, detail and shadows rebuild the preview. Nothing happens
// for the flag already set.
void Set_3D_Option(int k);
// Ends the preview and frees the tab's picture; nothing while the tab is closed.
void Leave_3D_Optionen();
// An empty step between ending and restarting the preview.
int Pass_Through_3D(int wert);
// An empty routine the release order keeps in its place.
void Stub_Leer_3D();

// Tests: the tab closed.
void Optionen_3D_Seite_Reset();
