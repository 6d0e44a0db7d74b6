/*
 * Serves file contents from memory while the file's stand is unchanged. Both Lesen calls go
 * through Holen, which checks the kept entry, reads the file if that fails, and passes the bytes
 * to Halten only when the stand can be relied on. Geschrieben fills the same map straight from the
 * writer's buffer.
 */
#include "system/datei_vorrat.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "system/pfade.h"

const std::vector<uint8_t>* Datei_Vorrat::Holen(const char* pfad, size_t n)
{
    if (!pfad) return nullptr;
    const auto alt = dateien_.find(pfad);
    if (alt != dateien_.end()) {
        // The requested size must match too: bytes kept for n = 100 don't answer a request for 200
        // or for the whole file.
        if (alt->second.verlangt == n && Dos_Datei_Gleich(pfad, alt->second.stand)) return &alt->second.daten;
        dateien_.erase(alt);
    }
    // the clock before the open: a change after it shows at the next look
    const int64_t uhr = Dos_Datei_Uhr();
    FILE* f = fi_fopen(pfad, "rb");
    if (!f) return nullptr;
    Dos_Stand stand;
    const bool haelt = Dos_Strom_Stand(f, stand) && Dos_Stand_Haelt(stand, uhr);
    std::vector<uint8_t> daten;
    auto lies = [&](uint8_t* wohin, size_t m) { return verfolgt_ ? fi_fread(wohin, 1, m, f) : std::fread(wohin, 1, m, f); };
    if (n != GANZ) {
        daten.resize(n);
        daten.resize(lies(daten.data(), n));
    } else {
        uint8_t block[4096];
        size_t m;
        while ((m = lies(block, sizeof block)) > 0) daten.insert(daten.end(), block, block + m);
    }
    fi_fclose(f);
    // An unkept reading lives in gelesen_, so the returned pointer stays valid although the map
    // has no entry.
    if (!haelt) {
        gelesen_ = std::move(daten);
        return &gelesen_;
    }
    Halten(pfad, stand, n, std::move(daten));
    return &dateien_.find(pfad)->second.daten;
}

void Datei_Vorrat::Halten(const char* pfad, const Dos_Stand& stand, size_t verlangt, std::vector<uint8_t>&& daten)
{
    // A full store is emptied completely before the insert, so the new entry is present when Holen
    // looks it up again.
    if (dateien_.size() >= max_) dateien_.clear();
    dateien_[pfad] = Datei{stand, verlangt, std::move(daten)};
}

long Datei_Vorrat::Lesen(const char* pfad, uint8_t* puffer, size_t n)
{
    const std::vector<uint8_t>* d = Holen(pfad, n);
    if (!d) return -1;
    if (!d->empty()) std::memcpy(puffer, d->data(), d->size());
    return long(d->size());
}

const std::vector<uint8_t>* Datei_Vorrat::Lesen(const char* pfad) { return Holen(pfad, GANZ); }

void Datei_Vorrat::Geschrieben(const char* pfad, const void* daten, size_t n)
{
    if (!pfad) return;
    dateien_.erase(pfad);
    Dos_Stand stand;
    // The stand is taken after the write. Being kept as GANZ, the entry serves whole-file reads; a
    // counted Lesen drops it and reads anew.
    if (!Dos_Datei_Stand(pfad, stand)) return;
    const auto* b = static_cast<const uint8_t*>(daten);
    Halten(pfad, stand, GANZ, std::vector<uint8_t>(b, b + n));
}

void Datei_Vorrat::Vergessen(const char* pfad)
{
    if (pfad) dateien_.erase(pfad);
}
