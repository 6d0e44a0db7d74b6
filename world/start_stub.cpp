// Least forms: the world model replaces these with the real loader, the new
// game set-up and the season loop. Until then start-up passes straight through
// to the end.

#include "world/start_stub.h"

int DataInit() { return 0; }
void Go(int) {}
void Init_Spielzeit() {}
