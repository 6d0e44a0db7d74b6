#include "scene3d/szenen_ton.h"

std::vector<std::string> Szenen_Ton_Log;

void Play_Szenen_Sound(int art, int wert)
{
    Szenen_Ton_Log.push_back("sound " + std::to_string(art) + " " + std::to_string(wert));
}

void Play_Kommentar(int n) { Szenen_Ton_Log.push_back("kommentar " + std::to_string(n)); }

void Free_Kommentar(int) {}

void Save_Snapshot_Kamera(const char* name) { Szenen_Ton_Log.push_back(std::string("snapshot ") + (name ? name : "")); }
