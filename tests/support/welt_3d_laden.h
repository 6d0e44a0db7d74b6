#pragma once
// The 3-D kit's loader on the generated game directory: the kit asks for the
// game's DOS paths ("<root>\3d\MATLIB.C8"), the generated tree holds them
// lower case with slashes ("<root>/3d/matlib.c8").

#include <cstdint>
#include <vector>

bool Welt_3D_Laden(const char* name, std::vector<uint8_t>& bytes);
