/*
 * Keeps one table of named rectangles on shared picture sheets and checks it against a sheet's
 * size. The table is built on first use, partly from a fixed list and partly from loops for the
 * slider knobs and digits, and stays unchanged afterwards. A check filters the table by file name,
 * then tests each rectangle against the borders and each pair of separate pieces for overlap.
 * Faults come back as lines of text, so an empty list means that none was found.
 */
#include "tools/rechtecke.h"

#include <cstdio>

namespace {

constexpr Rechteck_Art S = Rechteck_Art::STUECK;
constexpr Rechteck_Art B = Rechteck_Art::BOGEN;

// Knob frames of the slider: 20 x 20 cells, frames-per-column cells stacked
// downwards, 38 frames in all (the horizontal sheet leaves the lower cells of
// its last column to other pieces).
constexpr int KNOPF = 20, KNOPF_BILDER = 38;

void Knopf_Zellen(std::vector<Rechteck>& r, const char* name, int x0, int y0, int pro_spalte)
{
    // Cells run down a column before moving right. With 9 per column, frame 37 is column 4, row 1,
    // so from (136, 60) it lies at (216, 80); with 19 per column it is column 1, row 18.
    for (int i = 0; i < KNOPF_BILDER; i++)
        r.push_back({"buttons.all", name, x0 + KNOPF * (i / pro_spalte), y0 + KNOPF * (i % pro_spalte), KNOPF, KNOPF, S});
}

std::vector<Rechteck> Aufbauen()
{
    // An entry keeps only pointers to its texts, so these must live as long as the register;
    // string literals do.
    std::vector<Rechteck> r = {
        // icon buttons
        {"buttons.all", "Icon-Knopf", 128, 0, 48, 48, S},
        {"buttons.all", "Icon-Knopf Schatten", 176, 0, 48, 48, S},
        {"buttons.all", "Icon-Knopf Art 1", 224, 0, 48, 48, S},
        // player icon strips of the symbol pictures
        {"buttons.all", "TD-Symbole", 128, 48, 60, 12, S},
        {"buttons.all", "L,R-Symbole", 252, 48, 84, 12, S},
        {"buttons.all", "D,O-Symbole", 252, 60, 84, 12, S},
        // slider
        {"buttons.all", "Reglerbogen waagrecht", 136, 60, 100, 180, B},
        {"buttons.all", "Reglerbogen senkrecht", 96, 64, 40, 380, B},
        {"buttons.all", "Reglerschatten", 216, 120, 20, 20, S},
        // frame corners
        {"buttons.all", "Ecke vertieft unten links", 216, 112, 8, 8, S},
        {"buttons.all", "Ecke vertieft oben rechts", 228, 100, 8, 8, S},
        {"buttons.all", "Ecke erhaben unten links", 216, 152, 8, 8, S},
        {"buttons.all", "Ecke erhaben oben rechts", 228, 140, 8, 8, S},
        // text buttons
        {"buttons.all", "Textknopf Platte 0", 0, 384, 72, 16, S},
        {"buttons.all", "Textknopf Schatten", 0, 400, 72, 16, S},
        // F-key bar
        {"buttons.all", "F-Leiste oben", 442, 241, 94, 118, S},
        {"buttons.all", "F-Leiste unten", 442, 361, 94, 118, S},
        {"buttons.all", "F-Tasten Schwebeflaeche", 230, 160, 98, 320, S},
        {"buttons.all", "F-Tasten Druckflaeche", 334, 160, 98, 320, S},
        // page arrows of the league tables
        {"buttons.all", "Pfeil rechts", 520, 72, 40, 56, S},
        {"buttons.all", "Pfeil rechts gross", 504, 0, 56, 72, S},
        {"buttons.all", "Pfeil links", 480, 72, 40, 56, S},
        {"buttons.all", "Pfeil links gross", 448, 0, 56, 72, S},
        // the button of the home-region window
        {"buttons.all", "Heimatregion-Knopf", 0, 416, 90, 64, S},

        // the turn clock
        {"zeit.all", "Uhr Zellen", 0, 0, 480, 24, S},
        {"zeit.all", "Uhr Zifferblatt", 0, 24, 72, 72, S},
    };
    // Nine per column leaves the sheet free from y 100 down in its last column, where the slider
    // shadow and the four frame corners lie. The upright sheet is filled completely by its 2 x 19
    // cells.
    Knopf_Zellen(r, "Reglerknopf waagrecht", 136, 60, 9);
    Knopf_Zellen(r, "Reglerknopf senkrecht", 96, 64, 19);
    // the play-time digits and words of the end picture
    static const char* const ZIFFERN[10] = {"Ziffer 0", "Ziffer 1", "Ziffer 2", "Ziffer 3", "Ziffer 4",
                                            "Ziffer 5", "Ziffer 6", "Ziffer 7", "Ziffer 8", "Ziffer 9"};
    // Digits are 22 wide at steps of 23, leaving one free column between them; digit 9 ends before
    // x 229 and the first word starts at 230.
    for (int d = 0; d < 10; d++) r.push_back({"end_zahl.all", ZIFFERN[d], 23 * d, 1, 22, 29, S});
    r.push_back({"end_zahl.all", "Stunde", 230, 1, 93, 29, S});
    r.push_back({"end_zahl.all", "Stunden", 324, 1, 107, 29, S});
    r.push_back({"end_zahl.all", "Minute", 432, 1, 87, 29, S});
    r.push_back({"end_zahl.all", "Minuten", 520, 1, 101, 29, S});
    return r;
}

bool Ueberlappen(const Rechteck& a, const Rechteck& b)
{
    // Strict comparisons let pieces touch: the icon button ends at x 176, just where its shadow
    // begins, and the two do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

const std::vector<Rechteck>& Rechteck_Register()
{
    static const std::vector<Rechteck> r = Aufbauen();
    return r;
}

const std::vector<Bild_Mass>& Bild_Masse()
{
    // The sizes must cover the registered pieces: the clock face ends at y 24 + 72 = 96, the
    // height given for its file. A piece added beyond these limits needs a larger entry here.
    static const std::vector<Bild_Mass> m = {
        {"colozel.all", 32, 1},   {"tricol1a.all", 32, 16}, {"tricol1b.all", 32, 16},
        {"start.all", 640, 480},  {"hghauptm.all", 640, 480}, {"sp_endpi.all", 640, 480},
        {"buttons.all", 640, 480}, {"zeit.all", 480, 96},    {"end_zahl.all", 640, 30},
    };
    return m;
}

std::vector<Rechteck> Rechtecke_Von(const std::string& datei)
{
    std::vector<Rechteck> aus;
    for (const Rechteck& r : Rechteck_Register())
        if (datei == r.datei) aus.push_back(r);
    return aus;
}

// A file without registered pieces yields no faults, so an empty result does not show that the
// name is known. One piece can appear in several lines, once for the border and once per overlap.
std::vector<std::string> Rechtecke_Pruefen(const std::string& datei, int br, int ho)
{
    std::vector<std::string> fehler;
    std::vector<Rechteck> liste = Rechtecke_Von(datei);
    char zeile[200];
    for (size_t i = 0; i < liste.size(); i++) {
        const Rechteck& a = liste[i];
        // The far edges are exclusive, so a piece may end exactly at br or ho.
        if (a.w <= 0 || a.h <= 0 || a.x < 0 || a.y < 0 || a.x + a.w > br || a.y + a.h > ho) {
            std::snprintf(zeile, sizeof zeile, "%s: %s (%d, %d, %d x %d) outside %d x %d", datei.c_str(), a.name, a.x,
                          a.y, a.w, a.h, br, ho);
            fehler.push_back(zeile);
        }
        // A whole sheet covers its own cells by design, so it takes no part in the overlap test,
        // neither here nor as the partner below.
        if (a.art != Rechteck_Art::STUECK) continue;
        // Starting after i reports each pair once and never compares a piece with itself.
        for (size_t j = i + 1; j < liste.size(); j++) {
            const Rechteck& b = liste[j];
            if (b.art == Rechteck_Art::STUECK && Ueberlappen(a, b)) {
                std::snprintf(zeile, sizeof zeile, "%s: %s and %s overlap", datei.c_str(), a.name, b.name);
                fehler.push_back(zeile);
            }
        }
    }
    return fehler;
}
