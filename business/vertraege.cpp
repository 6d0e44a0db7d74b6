#include "business/vertraege.h"

int Get_Vertragsangebot_Status(int) { return -1; }
int Find_Vertragsangebot(int) { return -1; }
void Remove_Vertragsangebot(int, int) {}
