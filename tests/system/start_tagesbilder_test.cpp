// Unattended games on the in-memory machine, every frame they present looked
// at: on the days that pass without an office or an open live display (the
// indoor weeks, June) the window shows each page the game puts up by itself,
// and once a page has shown its own picture, nothing older than the page left
// just before it (a league table weeks old, last week's indoor match, the cup
// final's other matches, the office's bare room).

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "match/konferenz.h"
#include "match/spieltag.h"
#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "presentation/anzeige_tafel.h"
#include "setup/spielstand.h"
#include "support/bilder_aufnahme.h"
#include "support/programm_im_prozess.h"
#include "support/test_pfade.h"
#include "support/verzeichnis.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "world/datum.h"
#include "world/gegner_bilanz.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"

// named: the test sources of a folder are built as one
namespace tagesbilder {

// ---- in the child that plays ----------------------------------------------------

struct Seite {
    std::string name;
    size_t erstes_bild = 0;  // the first frame presented after it came
    bool ohne_schirm = false;  // put up by the game itself outside the office and the matches
    bool halle = false;        // on a day of the indoor tournaments
    bool juni = false;
};

std::vector<uint64_t>& bilder = Aufgenommene_Bilder();
std::vector<Seite> seiten;
std::string befund_datei;
std::string spielstand;  // the save the first turn loads (empty: none)
bool geladen = false;

void Laden(int)
{
    if (geladen || spielstand.empty()) return;
    geladen = true;
    char pfad[256];
    std::string ziel;
    if (!Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), ziel)) return;
    Spielstand_Verzeichnis_Anlegen();
    std::filesystem::copy_file(spielstand, ziel, std::filesystem::copy_options::overwrite_existing);
    Spielstand_Reset();
    Load_Spielstand(SPIELSTAND_LAUFEND, Heute_Gegner, Heute_Status);
}

bool Beenden(const char* schirm)
{
    if (std::strcmp(schirm, "Menu_Haupt") != 0) return false;
    // a new game: the league's round after the winter break is played
    if (spielstand.empty()) return Liga_Status.Runden_Gespielt[0] >= 18;
    // a loaded one: the next season's first office
    return geladen && Kalender_Cursor < 100;
}

void Notieren(const char* schirm)
{
    Calc_Datum(Tag_Absolut, nullptr, false);
    // pages named at the same frame are one (a jump and its menu)
    if (seiten.empty() || seiten.back().erstes_bild != bilder.size())
        seiten.push_back({schirm, bilder.size(), !Zug_Laeuft && !Anzeige_Offen && !Spiele_Laufen,
                          Hallen_Spiel != 0, Datum_Monat == 6});
    Szenen_Aus_Nach_Der_Ersten(schirm);
    if (Beenden(schirm) && !Host_Quit_Requested()) {
        Host_Event e;
        e.art = HOST_EV_QUIT;
        Host_Push_Event(e);
    }
}

// At the program's end: a line "page <name> indoor|june|other" for each page
// put up outside the office and the matches, and under it one line for each
// frame that, after the page has shown a picture of its own, shows a picture
// of an earlier page of another name.
void Befund_Schreiben()
{
    std::ofstream f(befund_datei);
    std::map<uint64_t, std::set<std::string>> frueher;  // each picture and whose it was
    for (size_t i = 0; i < seiten.size(); i++) {
        const Seite& s = seiten[i];
        const size_t ende = i + 1 < seiten.size() ? seiten[i + 1].erstes_bild : bilder.size();
        if (s.ohne_schirm) {
            f << "page " << s.name << (s.halle ? " indoor" : s.juni ? " june" : " other") << '\n';
            bool eigenes = false;
            for (size_t b = s.erstes_bild; b < ende && b < bilder.size(); b++) {
                auto alt = frueher.find(bilder[b]);
                if (alt == frueher.end()) eigenes = true;
                else if (eigenes && !alt->second.count(s.name))
                    f << "  frame " << b << " shows a picture of " << *alt->second.begin() << '\n';
            }
        }
        for (size_t b = s.erstes_bild; b < ende && b < bilder.size(); b++) frueher[bilder[b]].insert(s.name);
    }
}

}  // namespace tagesbilder

// ---- in the test ------------------------------------------------------------------

namespace {

struct Befund {
    int halle = 0, juni = 0, andere = 0;
    std::string alte_bilder, text;
};

// Plays the generated game, from its start or from `spielstand` loaded in the
// first turn, and reads what the child found.
Befund Spielen(const std::string& spielstand)
{
    Temp_Verzeichnis aussen;
    // a copy of the game, the speech folders linked (the game never writes them)
    const Temp_Verzeichnis spiel(ELF_GAMEDIR);
    EXPECT_EQ(Zeiger_Durchsichtig_Machen(spiel.pfad()), "");
    const std::vector<std::string> umgebung = {"ELFMARK_HOST=memory", "ELFMARK_UHR=virtuell", "ELFMARK_AUTOKLICK=100"};
    const Programm_Lauf lauf =
        Programm_Im_Prozess(spiel.pfad(), aussen.datei("ausgabe.txt"), {"NOVIDEO"}, umgebung, [&] {
            tagesbilder::befund_datei = aussen.datei("befund.txt");
            tagesbilder::spielstand = spielstand;
            Zug_Vor_Menu = tagesbilder::Laden;
            Schirm_Beobachter = tagesbilder::Notieren;
            Host_Set_Present_Beobachter(Bild_Aufnehmen, nullptr);
            std::atexit(tagesbilder::Befund_Schreiben);
        });
    EXPECT_EQ(lauf.code, 0) << lauf.ausgabe;
    Befund b;
    std::ifstream f(aussen.datei("befund.txt"));
    std::string zeile;
    while (std::getline(f, zeile)) {
        b.text += zeile + "\n";
        if (zeile.rfind("page ", 0) != 0) b.alte_bilder += zeile + "\n";
        else if (zeile.find(" indoor") != std::string::npos) b.halle++;
        else if (zeile.find(" june") != std::string::npos) b.juni++;
        else b.andere++;
    }
    return b;
}

}  // namespace

// A new game through the winter: its indoor weeks bring the series' draws,
// their other matches, interviews and contract talks on days without an office.
TEST(Start_Tagesbilder, TheIndoorWeeksShowNoPictureOlderThanThePageJustLeft)
{
    const Befund b = Spielen("");
    EXPECT_GT(b.halle, 0) << b.text;
    EXPECT_EQ(b.alte_bilder, "") << b.text;
}

// A game of four managers saved in May, loaded in the first turn and played
// into the next season: June brings the season's winners, the cup final's
// other matches, contract talks and the new season's draws.
TEST(Start_Tagesbilder, JuneShowsNoPictureOlderThanThePageJustLeft)
{
    const Befund b = Spielen(std::string(ELF_FIXTURES) + "/save-4-managers-day-301.ek");
    EXPECT_GT(b.juni, 0) << b.text;
    EXPECT_EQ(b.alte_bilder, "") << b.text;
}
