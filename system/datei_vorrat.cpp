#include "system/datei_vorrat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "system/pfade.h"

long Datei_Vorrat::Lesen(const char* pfad, uint8_t* puffer, size_t n)
{
    if (!pfad) return -1;
    const auto alt = std::find_if(dateien_.begin(), dateien_.end(), [pfad](const Datei& d) { return d.pfad == pfad; });
    if (alt != dateien_.end()) {
        if (alt->verlangt == n && Dos_Datei_Gleich(pfad, alt->stand)) {
            std::memcpy(puffer, alt->daten.data(), alt->daten.size());
            return long(alt->daten.size());
        }
        dateien_.erase(alt);
    }
    // the clock before the open: a change after it shows at the next look
    const int64_t uhr = Dos_Datei_Uhr();
    FILE* f = fi_fopen(pfad, "rb");
    if (!f) return -1;
    Dos_Stand stand;
    const bool haelt = Dos_Strom_Stand(f, stand) && Dos_Stand_Haelt(stand, uhr);
    const size_t gelesen = verfolgt_ ? fi_fread(puffer, 1, n, f) : std::fread(puffer, 1, n, f);
    fi_fclose(f);
    if (haelt) {
        if (dateien_.size() >= max_) dateien_.clear();
        dateien_.push_back({pfad, stand, n, std::vector<uint8_t>(puffer, puffer + gelesen)});
    }
    return long(gelesen);
}

void Datei_Vorrat::Vergessen(const char* pfad)
{
    std::erase_if(dateien_, [pfad](const Datei& d) { return pfad && d.pfad == pfad; });
}
