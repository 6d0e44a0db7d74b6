// An unattended game on the in-memory machine from its start through the
// winter's indoor tournaments, every frame it presents looked at: between a
// draw and the page of the other matches that follows it, the window shows the
// draw, then that page, never a picture of an earlier screen (the live display
// of a match weeks old, the season's last promoted club).

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "gfx/maus.h"
#include "match/spieltag.h"
#include "platform/host/host.h"
#include "support/programm_im_prozess.h"
#include "support/verzeichnis.h"
#include "system/eingabe.h"
#include "world/manager.h"

// named: the test sources of a folder are built as one
namespace auslosung_bilder {

// ---- in the child that plays ----------------------------------------------------

struct Schirm {
    std::string name;
    size_t erstes_bild = 0;  // the number of the first frame presented after it came
    bool halle = false;      // on a day of the indoor tournaments
};

std::vector<uint64_t> bilder;  // each presented frame's hash, in order
std::vector<Schirm> schirme;
std::string befund_datei;

void Bild_Merken(const std::vector<uint32_t>& frame, int breite, int hoehe, void*)
{
    // a slow machine: the clock moves on so far at every poll point that each
    // one shows what is drawn by then, also a screen on its way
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

void Notieren(const char* schirm)
{
    schirme.push_back({schirm, bilder.size(), Hallen_Spiel != 0});
    Szenen_Aus_Nach_Der_Ersten(schirm);
    // the league's round after the winter break is played: the indoor
    // tournaments are over, and the player closes the window
    if (std::strcmp(schirm, "Menu_Haupt") == 0 && Liga_Status.Runden_Gespielt[0] >= 18 && !Host_Quit_Requested()) {
        Host_Event e;
        e.art = HOST_EV_QUIT;
        Host_Push_Event(e);
    }
}

// At the program's end: a line for each draw followed by its page of the other
// matches, "draw <n> indoor|other", and after it one line for each frame
// between the draw's start and the page that shows a picture of an earlier
// screen other than a draw or such a page.
void Befund_Schreiben()
{
    std::ofstream f(befund_datei);
    // the frames of the screens before and whose they were, draws and their pages left out
    std::map<uint64_t, std::string> frueher;
    size_t gesehen = 0;  // the frames up to here are in `frueher` or were a draw's
    size_t schirm = 0;   // the screen of frame `gesehen`
    for (size_t i = 0; i < schirme.size(); i++) {
        if (schirme[i].name != "Auslosung") continue;
        size_t seite = i + 1;
        while (seite < schirme.size() && schirme[seite].name != "Menu_Saison" && schirme[seite].name != "Auslosung")
            seite++;
        if (seite == schirme.size() || schirme[seite].name != "Menu_Saison") continue;
        for (; gesehen < schirme[i].erstes_bild; gesehen++) {
            while (schirm + 1 < schirme.size() && schirme[schirm + 1].erstes_bild <= gesehen) schirm++;
            frueher.emplace(bilder[gesehen], schirme[schirm].name);
        }
        // the page's first frame is presented before the page says it stands
        const size_t ende = std::min(bilder.size(), schirme[seite].erstes_bild);
        f << "draw " << i << (schirme[i].halle ? " indoor" : " other") << '\n';
        for (size_t b = schirme[i].erstes_bild; b < ende; b++)
            if (auto alt = frueher.find(bilder[b]); alt != frueher.end())
                f << "  frame " << b << " after the draw's start is a frame of " << alt->second << '\n';
        gesehen = ende;
    }
}

}  // namespace auslosung_bilder

// ---- in the test ------------------------------------------------------------------

TEST(Start_Auslosung_Bilder, BetweenADrawAndItsPageTheWindowShowsNoEarlierScreen)
{
    Temp_Verzeichnis aussen;
    // a copy of the game, the speech folders linked (the game never writes them)
    const Temp_Verzeichnis spiel(ELF_GAMEDIR);
    const std::string ordner = spiel.pfad();
    // the pointers drawn with the see-through colour alone: an old screen's
    // picture is the same wherever the hand stood on it
    for (const char* name : {"std.ptr", "uhr.ptr", "krz.ptr", "low.ptr"}) {
        const std::string pfad = ordner + "/ptr/" + name;
        std::ifstream ein(pfad, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(ein), {}};
        Pointer_Datei p;
        ASSERT_TRUE(Pointer_Datei_Lesen(bytes.data(), bytes.size(), p)) << name;
        std::fill(p.pixel.begin(), p.pixel.end(), uint8_t(0));
        const std::vector<uint8_t> neu = Pointer_Datei_Bytes(p);
        std::ofstream(pfad, std::ios::binary)
            .write(reinterpret_cast<const char*>(neu.data()), std::streamsize(neu.size()));
    }
    // the run ends after the indoor tournaments
    const std::vector<std::string> umgebung = {"ELFMARK_HOST=memory", "ELFMARK_UHR=virtuell", "ELFMARK_AUTOKLICK=100"};
    const Programm_Lauf lauf = Programm_Im_Prozess(ordner, aussen.datei("ausgabe.txt"), {"NOVIDEO"}, umgebung, [&] {
        auslosung_bilder::befund_datei = aussen.datei("befund.txt");
        Schirm_Beobachter = auslosung_bilder::Notieren;
        Host_Set_Present_Beobachter(auslosung_bilder::Bild_Merken, nullptr);
        std::atexit(auslosung_bilder::Befund_Schreiben);
    });
    ASSERT_EQ(lauf.code, 0) << lauf.ausgabe;
    std::ifstream f(aussen.datei("befund.txt"));
    std::string zeile, alte_bilder, befund;
    int halle = 0, andere = 0;
    while (std::getline(f, zeile)) {
        befund += zeile + "\n";
        if (zeile.rfind("draw ", 0) == 0) (zeile.find("indoor") != std::string::npos ? halle : andere)++;
        else alte_bilder += zeile + "\n";
    }
    EXPECT_GT(andere, 0) << "the cup's draws\n" << befund;
    EXPECT_GT(halle, 0) << "the indoor tournaments' draws\n" << befund;
    EXPECT_EQ(alte_bilder, "") << befund;
}
