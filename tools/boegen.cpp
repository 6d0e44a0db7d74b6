/*
 * Checks the registry of sheet rectangles, then draws the shared sheets from it. Registration
 * fills two lists before the generator runs; any error in them stops it before a sheet is written.
 * Each sheet with at least one painter is then composed in 16 bits, converted to 15 bits and
 * stored with both depths.
 */
#include "tools/boegen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "gfx/bild.h"
#include "tools/bild_schreiber.h"
#include "tools/generator.h"

std::vector<Bogen_Stueck>& Bogen_Stuecke()
{
    // A function-local static is built on first use, so registrations that run during static
    // initialisation in other source files find a finished list, whatever their order.
    static std::vector<Bogen_Stueck> liste;
    return liste;
}

std::vector<Eigener_Bogen>& Eigene_Boegen()
{
    static std::vector<Eigener_Bogen> liste;
    return liste;
}

namespace {

const Eigener_Bogen* Eigener(const char* datei)
{
    for (const Eigener_Bogen& e : Eigene_Boegen())
        if (std::strcmp(e.datei, datei) == 0) return &e;
    return nullptr;
}

bool Innerhalb(const Bogen_Stueck& teil, const Bogen_Stueck& s)
{
    // Shared edges count as inside, so a part may fill its piece completely.
    return teil.x >= s.x && teil.y >= s.y && teil.x + teil.w <= s.x + s.w && teil.y + teil.h <= s.y + s.h;
}

}  // namespace

std::vector<std::string> Bogen_Fehler()
{
    std::vector<std::string> fehler;
    const auto& s = Bogen_Stuecke();
    char zeile[240];
    for (size_t i = 0; i < s.size(); i++) {
        const Bogen_Stueck& a = s[i];
        const Eigener_Bogen* eigen = Eigener(a.datei);
        const int br = eigen ? eigen->br : BOGEN_BR, ho = eigen ? eigen->ho : BOGEN_HO;
        if (a.x < 0 || a.y < 0 || a.w <= 0 || a.h <= 0 || a.x + a.w > br || a.y + a.h > ho) {
            std::snprintf(zeile, sizeof zeile, "%s: %s (%d, %d, %d x %d) lies off the sheet", a.datei, a.was, a.x, a.y,
                          a.w, a.h);
            fehler.push_back(zeile);
        }
        // Exactly one side must draw a piece: both true means two would draw it, both false means
        // none would.
        if ((eigen != nullptr) == (a.malen != nullptr)) {
            std::snprintf(zeile, sizeof zeile, eigen ? "%s: %s has a painter, but its generator draws the sheet"
                                                     : "%s: %s has no painter, and no generator draws the sheet",
                          a.datei, a.was);
            fehler.push_back(zeile);
        }
        if (a.art & BOGEN_TEIL) {
            bool umfasst = false;
            // One whole piece of the same sheet must hold the part; two neighbours that cover it
            // together do not count, nor does another part.
            for (const Bogen_Stueck& b : s)
                umfasst = umfasst || (!(b.art & BOGEN_TEIL) && std::strcmp(a.datei, b.datei) == 0 && Innerhalb(a, b));
            if (!umfasst) {
                std::snprintf(zeile, sizeof zeile, "%s: %s lies in no piece of its sheet", a.datei, a.was);
                fehler.push_back(zeile);
            }
            // Parts lie on top of another piece by design, so they skip the overlap test.
            continue;
        }
        // Starting behind i reports each overlapping pair once.
        for (size_t j = i + 1; j < s.size(); j++) {
            const Bogen_Stueck& b = s[j];
            if ((b.art & BOGEN_TEIL) || std::strcmp(a.datei, b.datei) != 0) continue;
            // Right and lower edges are exclusive: a piece at x 0 with width 10 and one at x 10
            // only touch, since 10 < 10 is false.
            if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) {
                std::snprintf(zeile, sizeof zeile, "%s: %s and %s overlap", a.datei, a.was, b.was);
                fehler.push_back(zeile);
            }
        }
    }
    return fehler;
}

namespace {

// Green loses its lowest bit, red and blue keep all five: the ground 0x18E4 (3, 7, 4) becomes
// 0x0C64 (3, 3, 4).
uint16_t Als_555(uint16_t c) { return static_cast<uint16_t>(((c >> 11) << 10) | (((c >> 6) & 0x1F) << 5) | (c & 0x1F)); }

// One sheet: a dark neutral ground with every registered piece on it.
bool Bogen_Schreiben(const Gen_Kontext& k, const std::string& datei)
{
    Bild* p16 = Alloc_Bild(BOGEN_BR, BOGEN_HO, 16);
    Bild* p15 = Alloc_Bild(BOGEN_BR, BOGEN_HO, 15);
    if (!p16 || !p15) return false;
    uint16_t* z16 = reinterpret_cast<uint16_t*>(p16->Map->Pixel);
    std::fill(z16, z16 + BOGEN_BR * BOGEN_HO, static_cast<uint16_t>(0x18E4));
    for (const Bogen_Stueck& s : Bogen_Stuecke()) {
        if (datei != s.datei || !s.malen) continue;
        Bild* stueck = Alloc_Bild(s.w, s.h, 16);
        if (!stueck) return false;
        // The painter gets a picture of its own and works from 0, 0; the copy below moves it to
        // its place. Pieces are copied in registry order, so a part must be registered after the
        // piece around it or be covered by it.
        s.malen(stueck, s.n);
        for (int y = 0; y < s.h; y++)
            std::memcpy(p16->Map->Pixel + (static_cast<size_t>(s.y + y) * BOGEN_BR + s.x) * 2,
                        stueck->Map->Pixel + static_cast<size_t>(y) * stueck->Map->Zeilen_Bytes, static_cast<size_t>(s.w) * 2);
        Free_Bild(stueck);
    }
    uint16_t* z15 = reinterpret_cast<uint16_t*>(p15->Map->Pixel);
    for (int i = 0; i < BOGEN_BR * BOGEN_HO; i++) z15[i] = Als_555(z16[i]);
    std::vector<uint8_t> bytes = All_Datei(p16, p15, nullptr, All_Form::GEPACKT);
    Free_Bild(p16);
    Free_Bild(p15);
    return !bytes.empty() && Gen_Schreibe(k, "grafik/" + datei, bytes);
}

bool Gen_Boegen(const Gen_Kontext& k)
{
    std::vector<std::string> fehler = Bogen_Fehler();
    for (const std::string& f : fehler) std::fprintf(stderr, "%s\n", f.c_str());
    if (!fehler.empty()) return false;
    // Each sheet is written once however many pieces it has, in name order rather than registry
    // order.
    std::set<std::string> boegen;
    for (const Bogen_Stueck& s : Bogen_Stuecke())
        if (s.malen) boegen.insert(s.datei);
    for (const std::string& b : boegen)
        if (!Bogen_Schreiben(k, b)) return false;
    return true;
}

}  // namespace

ELF_GENERATOR("picture sheets", 31, Gen_Boegen);
