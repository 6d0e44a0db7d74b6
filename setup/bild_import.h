#pragma once
// Taking a picture file from outside into one of the game's picture
// directories (a manager's portrait, a player's photo). The file is looked at
// before it is decoded: only a PCX picture of at most 2 MB and 640 x 480
// points is taken, decoded whole and written anew under a temporary name that
// is then renamed over the target. A refused or failed copy leaves the target
// as it was and says so in a notice.

// 1 when `quelle` now stands as `ziel`; `temp` is the temporary name (in the
// target's directory).
int Pcx_Importieren(const char* quelle, const char* ziel, const char* temp);
