#include "world/highscore.h"

void Show_Highscore(int) {}
