#pragma once
// The store of recorded 3-D goal scenes in a save-slot directory.

// Deletes the scene store of the directory: the index "TORSZENE.IDX", then the
// data "TORSZENE.DAT". 0 when both went, -1 as soon as one fails (the data
// file is not tried when the index could not be deleted).
int Remove_Torszenen_Archiv(const char* verzeichnis);
