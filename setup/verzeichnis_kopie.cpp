/*
 * Copies files by walking the matches of a DOS search and calling itself for directories, and
 * turns path separators in names into underscores and back. Copy_Verzeichnis builds a source and
 * target path for each match and hands plain files to Datei_Kopieren. One failed file does not
 * stop the walk. The incomplete flag is only ever set, through all levels, so the caller must
 * clear it first.
 */
#include "setup/verzeichnis_kopie.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/dos/dos.h"
#include "system/speicher.h"

namespace {

// Copies one file in pieces of the buffer's size, never more than the limit.
// False when it could not be opened, made or written whole.
bool Datei_Kopieren(const std::string& quelle, const std::string& ziel, int32_t limit)
{
    FILE* ein = Dos_fopen(quelle.c_str(), "rb");
    if (!ein) return false;
    FILE* aus = Dos_fopen(ziel.c_str(), "wb");
    if (!aus) {
        std::fclose(ein);
        return false;
    }
    auto* puffer = static_cast<uint8_t*>(Mem_Alloc(KOPIE_PUFFER));
    if (!puffer) {
        std::fclose(ein);
        std::fclose(aus);
        return false;
    }
    // The limit holds for each file, not for the whole tree. With 300000 the pieces are 220000 and
    // 80000 bytes; the second is smaller than the buffer, which ends the loop.
    int64_t rest = limit > 0 ? limit : INT64_MAX;
    bool ganz = true;
    for (;;) {
        const auto stueck = size_t(std::min<int64_t>(KOPIE_PUFFER, rest));
        const size_t n = std::fread(puffer, 1, stueck, ein);
        if (n && std::fwrite(puffer, 1, n, aus) != n) ganz = false;
        rest -= int64_t(n);
        if (!ganz || n < size_t(KOPIE_PUFFER) || rest <= 0) break;
    }
    // A read error gives a short piece just as the end of the file does; only this check tells
    // them apart.
    if (std::ferror(ein)) ganz = false;
    Mem_Free(puffer);
    std::fclose(ein);
    // a full disk often shows only when the last piece goes out
    if (std::fclose(aus) != 0) ganz = false;
    return ganz;
}

}  // namespace

int Copy_Verzeichnis(const char* quelle, const char* ziel, int flags, int32_t limit, bool* unvollstaendig)
{
    if (!quelle || !ziel) return 0;
    const std::string q = quelle;
    // Found names come without a directory, so it is taken from the pattern: "C:\A\*.*" gives
    // "C:\A\", and "C:*.*" gives "C:".
    const size_t schnitt = q.find_last_of("\\:");
    const std::string q_dir = schnitt == std::string::npos ? std::string() : q.substr(0, schnitt + 1);
    std::string z = ziel;
    if ((flags & KOPIE_MUSTER) && !z.empty() && z.back() != '\\') z += '\\';

    int ergebnis = 0;
    Dos_Find f;
    for (int e = Dos_Findfirst(quelle, DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR, &f); e == 0; e = Dos_Findnext(&f)) {
        const std::string name = f.name;
        if (name == "." || name == "..") continue;
        std::string von = q, nach = ziel;
        if (flags & KOPIE_MUSTER) {
            von = q_dir + name;
            nach = z + name;
        }
        if (f.attrib & DOS_A_SUBDIR) {
            if (flags & KOPIE_UNTERVERZEICHNISSE) {
                // An existing directory is merged into. A failed creation is noted, yet the
                // descent still goes on.
                if (!Dos_Exists(nach.c_str()) && Dos_Mkdir(nach.c_str()) != 0 && unvollstaendig)
                    *unvollstaendig = true;
                if (Copy_Verzeichnis((von + "\\*.*").c_str(), (nach + "\\").c_str(), flags, limit, unvollstaendig))
                    ergebnis = 1;
            }
        } else if (Datei_Kopieren(von, nach, limit)) {
            ergebnis = 1;
        } else if (unvollstaendig) {
            *unvollstaendig = true;
        }
        if (!(flags & KOPIE_MUSTER)) break;
    }
    return ergebnis;
}

void Convert_Dateiname(const char* text, char* out, int n, int richtung)
{
    if (!out || n <= 0) return;
    int i = 0;
    // Stopping at n - 1 keeps room for the NUL; a null text gives an empty name.
    for (; text && text[i] && i < n - 1; i++) {
        char c = text[i];
        if (richtung && c == '\\') c = '_';
        else if (!richtung && c == '_') c = '\\';
        out[i] = c;
    }
    out[i] = 0;
}

int Handle_Datei_Auswahl(char* name, int n)
{
    if (name && n > 0) name[0] = 0;
    return 0;
}
