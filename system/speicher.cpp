#include "system/speicher.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "system/cache.h"

#ifdef ELF_SANITIZE
#include <sanitizer/asan_interface.h>
#endif

Mem_Log_Satz Mem_Log = {{}, {}, {}, 0, 0, 1, 0};

namespace {

constexpr uint16_t STATUS_GRUND = 0x0821;  // background of the test status line

// Logs a block in the first free slot. When every slot is taken the log is
// switched off for good; the block then stays unlogged.
void Log_Eintragen(void* block, uint32_t groesse)
{
    Mem_Log.Pause = 1;
    int frei = -1;
    for (int i = 0; i < MEM_LOG_SLOTS; i++) {
        if (!Mem_Log.Block[i]) {
            frei = i;
            break;
        }
    }
    if (frei < 0) {
        Mem_Log.An = 0;
        Mem_Log.Pause = 0;
        // the memory figures of the test status line (800x600) stop here
        if (Grafik_An && Screen_Breite > 640) Fill_Rect(&Screen_Bild, 0, 490, 639, 19, STATUS_GRUND);
        return;
    }
    Mem_Log.Block[frei] = block;
    Mem_Log.Groesse[frei] = int32_t(groesse);
    Mem_Log.Ist_Bild[frei] = 0;
    Mem_Log.Belegt += int32_t(groesse);
    if (Mem_Log.Belegt > Mem_Log.Max_Belegt) Mem_Log.Max_Belegt = Mem_Log.Belegt;
    Mem_Log.Pause = 0;
}

int Log_Suchen(const void* block)
{
    for (int i = 0; i < MEM_LOG_SLOTS; i++)
        if (Mem_Log.Block[i] == block) return i;
    return -1;
}

}  // namespace

void* Mem_Alloc(uint32_t groesse)
{
    if (groesse == 0) groesse = 1;
    void* block = Dos_Heap_Alloc(groesse);
    // On a shortage the image cache gives back room, entry by entry, until the
    // block fits or there is nothing more to give.
    while (!block && Mem_Liste_Purge(int32_t(groesse > 0x7FFFFFFF ? 0x7FFFFFFF : groesse)))
        block = Dos_Heap_Alloc(groesse);
    if (block && Mem_Log.An && Mem_Log.Pause == 0) Log_Eintragen(block, groesse);
    return block;
}

void* Mem_Free(void* block)
{
    if (!block) return nullptr;
    if (Mem_Log.An && Mem_Log.Pause == 0) {
        Mem_Log.Pause = 1;
        int i = Log_Suchen(block);
        if (i >= 0) {
            Mem_Log.Block[i] = nullptr;
            Mem_Log.Belegt -= Mem_Log.Groesse[i];
            Mem_Log.Groesse[i] = 0;
            Mem_Log.Ist_Bild[i] = 0;
            Mem_Log.Pause = 0;
            Dos_Heap_Free(block);
            return nullptr;
        }
        // Not a block the log knows (freed already, or taken while the log
        // was paused): leave it alone rather than free it twice.
        Mem_Log.Pause = 0;
#ifdef ELF_SANITIZE
        // A pointer kept to a block given back already (by its owner, or by
        // the log's reset): here it is harmless, but once the address is
        // handed out again the log knows it, and this free takes the block
        // of whoever got it. The sanitizer's quarantine keeps the address
        // from coming back, so that case never shows under it: the stale
        // free itself is the fault.
        if (__asan_address_is_poisoned(block)) {
            __sanitizer_print_stack_trace();
            __asan_describe_address(block);
            std::abort();
        }
#endif
        return nullptr;
    }
    Dos_Heap_Free(block);
    return nullptr;
}

void Mem_Log_Bild(void* block)
{
    if (!block) return;
    int i = Log_Suchen(block);
    if (i >= 0) Mem_Log.Ist_Bild[i] = 1;
}

void* Speicher_Holen(uint32_t groesse, int flags)
{
    if (groesse == 0) return nullptr;
    return Alloc_Speicher_Flag(groesse, flags);
}

void* Alloc_Speicher_Flag(uint32_t groesse, int flags)
{
    void* p = Mem_Alloc(groesse);
    if (p && (flags & 1)) std::memset(p, 0, groesse ? groesse : 1);
    return p;
}

void* Speicher_Freigeben(void* block, uint32_t groesse)
{
    (void)groesse;
    if (block) Mem_Free(block);
    return nullptr;
}

void* Free_Speicher_Wenn(void* block)
{
    if (block) Mem_Free(block);
    return nullptr;
}

int32_t Speicher_Frei_Abfragen()
{
    size_t frei = Dos_Heap_Frei();
    return frei > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(frei);
}

int32_t Speicher_Messen()
{
    std::vector<void*> bloecke;
    int64_t summe = 0;
    uint32_t groesse = 4000000;
    while (bloecke.size() < 200 && summe < 80000000 && groesse > 10000) {
        void* p = Dos_Heap_Alloc(groesse);
        if (p) {
            bloecke.push_back(p);
            summe += groesse;
        } else {
            groesse /= 2;
        }
    }
    for (void* p : bloecke) Dos_Heap_Free(p);
    Mem_Log.Max_Belegt = 0;
    return int32_t(summe);
}

void Speicher_Statistik()
{
    if (Mem_Log.Belegt == 0) return;
    Text_Printf("Belegt %7ld\nMax belegt:%7ld\nAvail %8ld\n", long(Mem_Log.Belegt), long(Mem_Log.Max_Belegt),
                long(Speicher_Frei_Abfragen()));
}

void Speicher_Aufraeumen()
{
    if (!Mem_Log.An) return;
    // Pictures first (they may hold further blocks), then the rest.
    for (int bild = 1; bild >= 0; bild--) {
        for (int i = 0; i < MEM_LOG_SLOTS; i++) {
            if (!Mem_Log.Block[i] || Mem_Log.Ist_Bild[i] != bild) continue;
            Dos_Heap_Free(Mem_Log.Block[i]);
            Mem_Log.Belegt -= Mem_Log.Groesse[i];
            Mem_Log.Block[i] = nullptr;
            Mem_Log.Groesse[i] = 0;
            Mem_Log.Ist_Bild[i] = 0;
        }
    }
}

void Mem_Set(void* ziel, int32_t anzahl, uint8_t wert)
{
    if (ziel && anzahl > 0) std::memset(ziel, wert, size_t(anzahl));
}

void Mem_Set16(void* ziel, int32_t anzahl, uint16_t wert)
{
    uint8_t* p = static_cast<uint8_t*>(ziel);
    for (int32_t i = 0; p && i < anzahl; i++) {
        p[2 * i] = uint8_t(wert);
        p[2 * i + 1] = uint8_t(wert >> 8);
    }
}

void Mem_Move(const void* quelle, void* ziel, int32_t anzahl)
{
    if (quelle && ziel && anzahl > 0) std::memmove(ziel, quelle, size_t(anzahl));
}

void Mem_Copy_Dwords(const void* quelle, void* ziel, int32_t anzahl)
{
    if (quelle && ziel && anzahl > 0) std::memmove(ziel, quelle, size_t(anzahl) * 4);
}

void Mem_Tauschen(void* a, void* b, int32_t anzahl)
{
    uint8_t* x = static_cast<uint8_t*>(a);
    uint8_t* y = static_cast<uint8_t*>(b);
    for (int32_t i = 0; x && y && i < anzahl; i++) {
        uint8_t t = x[i];
        x[i] = y[i];
        y[i] = t;
    }
}

void Stub_Speicher_Marke(int, const char*) {}
void Stub_Speicher_Check() {}

namespace {
uint32_t speicher_resets = 0;
}

void Speicher_Reset()
{
    for (int i = 0; i < MEM_LOG_SLOTS; i++)
        if (Mem_Log.Block[i]) Dos_Heap_Free(Mem_Log.Block[i]);
    std::memset(&Mem_Log, 0, sizeof Mem_Log);
    Mem_Log.An = 1;
    speicher_resets++;
}

uint32_t Speicher_Resets() { return speicher_resets; }
