#include "world/geld_historie.h"

void Pay_Verletzten_Zahlung(int, int, int) {}

void Add_Finanz_Historie(int) {}
