#pragma once
// The whole game back to its state at program load, in one call: what the
// test set-ups need between cases instead of listing every module's reset in
// an order that has to be right.

// Every module's state back to its load state. The screens and pages go
// first (they free their pictures, sliders and scenes through the layers
// below), then the game's records, the toolkit, sound and graphics, the
// system layer's cache, memory log and paths, and last the machine: the DOS
// layer and the in-memory host (clock 0, no timers, no events). The world's
// records are given back as well. Pictures and fonts a caller still points
// to are freed under it with the memory log: free them before.
void Alles_Zuruecksetzen();

// The first step of it: the 3-D options tab, the preview and the scenes end
// what they built while the 3-D kit still knows it, then the kit goes. (A file
// of its own: the 3-D stadium's names clash with the club stadium's.)
void Szenen_3D_Zuruecksetzen();
