#include "support/bilder_aufnahme.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "gfx/maus.h"
#include "platform/host/host.h"

Bilder_Aufnahme::Bilder_Aufnahme() { Host_Set_Present_Beobachter(&Bilder_Aufnahme::Bild, this); }

Bilder_Aufnahme::~Bilder_Aufnahme() { Host_Set_Present_Beobachter(nullptr, nullptr); }

void Bilder_Aufnahme::Bild(const std::vector<uint32_t>& frame, int breite, int, void* user)
{
    auto* a = static_cast<Bilder_Aufnahme*>(user);
    if (!a->an || breite != 640) return;
    a->bilder.push_back(frame);
    a->marken.push_back(a->marke ? a->marke() : 0);
}

std::vector<uint64_t>& Aufgenommene_Bilder()
{
    static std::vector<uint64_t> bilder;
    return bilder;
}

void Bild_Aufnehmen(const std::vector<uint32_t>& frame, int breite, int hoehe, void*)
{
    std::vector<uint64_t>& bilder = Aufgenommene_Bilder();
    if (bilder.empty()) Host_Set_Auto_Advance_Us(50000);
    // every other row, every fourth pixel: a screen differs from another in
    // more than a few pixels, and a season presents tens of thousands. Four
    // hashes side by side, each over every fourth of those pixels: one chain
    // of multiplications waits on each step, four keep the processor busy.
    uint64_t h[4] = {1469598103934665603u, 1469598103934665603u ^ 1, 1469598103934665603u ^ 2,
                     1469598103934665603u ^ 3};
    const size_t w = size_t(breite);
    for (size_t y = 0; y < size_t(hoehe); y += 2) {
        const uint32_t* zeile = frame.data() + y * w;
        size_t x = 0;
        for (; x + 12 < w; x += 16) {
            h[0] = (h[0] ^ zeile[x]) * 1099511628211u;
            h[1] = (h[1] ^ zeile[x + 4]) * 1099511628211u;
            h[2] = (h[2] ^ zeile[x + 8]) * 1099511628211u;
            h[3] = (h[3] ^ zeile[x + 12]) * 1099511628211u;
        }
        for (; x < w; x += 4) h[0] = (h[0] ^ zeile[x]) * 1099511628211u;
    }
    bilder.push_back(h[0] ^ (h[1] * 3) ^ (h[2] * 5) ^ (h[3] * 7));
}

std::string Zeiger_Durchsichtig_Machen(const std::string& ordner)
{
    for (const char* name : {"std.ptr", "uhr.ptr", "krz.ptr", "low.ptr"}) {
        const std::string pfad = ordner + "/ptr/" + name;
        std::ifstream ein(pfad, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(ein), {}};
        Pointer_Datei p;
        if (!Pointer_Datei_Lesen(bytes.data(), bytes.size(), p)) return name;
        std::fill(p.pixel.begin(), p.pixel.end(), uint8_t(0));
        const std::vector<uint8_t> neu = Pointer_Datei_Bytes(p);
        std::ofstream(pfad, std::ios::binary)
            .write(reinterpret_cast<const char*>(neu.data()), std::streamsize(neu.size()));
    }
    return {};
}
