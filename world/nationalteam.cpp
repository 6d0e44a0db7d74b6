#include "world/nationalteam.h"

void Start_Nationaltrainer() {}

void End_Nationaltrainer() {}
