#include "screens/office/statistik_wm.h"

namespace {
std::vector<int> aufrufe;
}

void Get_Tabelle_WM_Land(Bild*, int nationalteam) { aufrufe.push_back(nationalteam); }

const std::vector<int>& Statistik_WM_Aufrufe() { return aufrufe; }

void Statistik_WM_Reset() { aufrufe.clear(); }
