// The headless match-day driver on the command line (a tool for checking the
// match engine, not part of the game):
//   spieltag_treiber [--seed S] [--mensch C | --ohne-mensch] (--spiel H A KIND | --tag N | --saison)
// prints the results, the events and last a line "digest <hex>".

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/spieltag_treiber.h"

namespace {

int Zahl(const char* s, bool* ok)
{
    char* ende = nullptr;
    const long v = std::strtol(s, &ende, 10);
    if (!ende || *ende || v < 0 || v > 1000000000L) *ok = false;
    return int(v);
}

int Aufruf()
{
    std::fputs("usage: spieltag_treiber [--seed S] [--mensch C | --ohne-mensch] (--spiel H A KIND | --tag N | --saison)\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Treiber_Auftrag a;
    bool ok = true, auftrag = false;
    for (int i = 1; i < argc; i++) {
        const std::string w = argv[i];
        if (w == "--seed" && i + 1 < argc) a.saat = uint32_t(Zahl(argv[++i], &ok));
        else if (w == "--mensch" && i + 1 < argc) a.mensch = Zahl(argv[++i], &ok);
        else if (w == "--ohne-mensch") a.ohne_mensch = true;
        else if (w == "--spiel" && i + 3 < argc) {
            a.heim = Zahl(argv[++i], &ok);
            a.gast = Zahl(argv[++i], &ok);
            a.art = Zahl(argv[++i], &ok);
            auftrag = true;
        } else if (w == "--tag" && i + 1 < argc) {
            a.tag = Zahl(argv[++i], &ok);
            auftrag = a.tag > 0;
        } else if (w == "--saison") {
            a.saison = true;
            auftrag = true;
        } else {
            ok = false;
        }
    }
    if (!ok || !auftrag) return Aufruf();
    const std::string text = Spieltag_Treiber(a);
    std::fputs(text.c_str(), stdout);
    return text.rfind("Fehler", 0) == 0 || text.find("\nFehler") != std::string::npos ? 1 : 0;
}
