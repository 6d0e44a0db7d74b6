#include "world/vereins_historie.h"

uint8_t* Vereins_Historie;
void Give_Saison_Praemien() {}
