#include "screens/squad/info.h"

void Show_Team_Information(int, int) {}

void Show_Spieler_Info(int, int) {}
