/*
 * Lowers case and turns backslashes only behind the game root, which must stay as the host spells
 * it; a name outside the root passes unchanged.
 */
#include "support/welt_3d_laden.h"

#include <cctype>
#include <string>

#include "scene3d/kit/kit.h"

bool Welt_3D_Laden(const char* name, std::vector<uint8_t>& bytes)
{
    static const std::string wurzel = ELF_GAMEDIR;
    std::string n = name ? name : "";
    if (n.rfind(wurzel, 0) == 0) {
        std::string rest = n.substr(wurzel.size());
        for (char& c : rest) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        n = wurzel + rest;
    }
    return Kit3D_Host_Load(n.c_str(), bytes);
}
