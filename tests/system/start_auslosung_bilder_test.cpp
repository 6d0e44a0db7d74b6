// An unattended game on the in-memory machine from its start through the
// winter's indoor tournaments, every frame it presents looked at: between a
// draw and the page of the other matches that follows it, the window shows the
// draw, then that page, never a picture of an earlier screen (the live display
// of a match weeks old, the season's last promoted club).

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "match/spieltag.h"
#include "platform/host/host.h"
#include "support/bilder_aufnahme.h"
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

std::vector<uint64_t>& bilder = Aufgenommene_Bilder();  // each presented frame's hash, in order
std::vector<Schirm> schirme;
std::string befund_datei;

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
    ASSERT_EQ(Zeiger_Durchsichtig_Machen(ordner), "");
    // the run ends after the indoor tournaments
    const std::vector<std::string> umgebung = {"ELFMARK_HOST=memory", "ELFMARK_UHR=virtuell", "ELFMARK_AUTOKLICK=100"};
    const Programm_Lauf lauf = Programm_Im_Prozess(ordner, aussen.datei("ausgabe.txt"), {"NOVIDEO"}, umgebung, [&] {
        auslosung_bilder::befund_datei = aussen.datei("befund.txt");
        Schirm_Beobachter = auslosung_bilder::Notieren;
        Host_Set_Present_Beobachter(Bild_Aufnehmen, nullptr);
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
