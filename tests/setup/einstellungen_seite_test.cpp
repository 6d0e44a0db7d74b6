// The settings tab: the option grid's shadow lists, the rules of the pages'
// clicks (driven through the options menu with scripted input), the settings
// file and the sound page's test sounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "media/sound.h"
#include "presentation/spieltag_optionen.h"
#include "platform/sound/kit.h"
#include "setup/einstellungen_datei.h"
#include "setup/einstellungen_seite.h"
#include "setup/menu_optionen.h"
#include "setup/optionen.h"
#include "setup/optionen_3d.h"
#include "setup/optionen_rahmen.h"
#include "support/bild_test.h"
#include "support/druck_runden.h"
#include "support/maus_test.h"
#include "support/ui_spiel.h"
#include "system/all_datei.h"
#include "system/protokoll.h"
#include "ui/bildschirm.h"
#include "ui/requester.h"
#include "ui/textbutton.h"
#include "world/manager.h"
#include "system/einstellungen.h"

namespace fs = std::filesystem;

namespace {

using Matrix = std::vector<uint8_t>;

Matrix Matrix_Kopie()
{
    const auto* p = &Optionen_Matrix[0][0];
    return Matrix(p, p + OPTIONEN_ZEILEN * OPTIONEN_SPALTEN);
}

class Einstellungen_Test : public Optionen_Rahmen {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Optionen_Rahmen::SetUp());
        for (const char* ordner : {"sounds", "komment"})
            fs::create_directory_symlink(fs::path(ELF_GAMEDIR) / ordner, fs::path(dir.pfad()) / ordner);
        dir.schreibe("save/.keep", "");
        Knopf_Masken();
        Schwierigkeit = 3;
        Start_Flags.PROTOKOLL = 1;
        Protokoll_Anlegen();
    }

    std::string Protokoll_Text() const { return dir.gibt_es("protokol.txt") ? dir.lese("protokol.txt") : ""; }

    // The options menu opened on the settings tab; the clicks scripted before
    // run in it, then a right click leaves it.
    void Menu_Laufen(uint64_t ab)
    {
        Menu_Zustand.navigation = OPT_EINSTELLUNGEN;
        Ui_Spiel_Klick(600, 20, 2, ab + 400000);
        int16_t gegner[4] = {-1, -1, -1, -1};
        uint8_t art[4] = {};
        Menu_Optionen(Optionen_FButtons, gegner, art);
    }

    static std::vector<uint8_t> Lies(const std::string& pfad)
    {
        std::ifstream f(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void Schreib(const std::string& pfad, const std::vector<uint8_t>& d)
    {
        std::ofstream f(pfad, std::ios::binary);
        f.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    }
    std::string Host(const char* name) const { return (fs::path(dir.pfad()) / "save" / name).string(); }
    static std::string Dos(const char* name) { return std::string(Make_Path(name, DIR_SAVE)); }
};

// ---- The shadow lists ---------------------------------------------------------------

TEST_F(Einstellungen_Test, UnmappedItemsNeverTouchTheGridAndKeepTheirBytes)
{
    Load_Einstellungen();
    const Matrix vorher = Matrix_Kopie();
    std::vector<uint8_t*> ungebunden;
    for (int l = 0; l < LISTEN; l++) {
        const Schatten_Liste s = Get_Schatten_Liste(l);
        for (int i = 0; i < s.anzahl; i++)
            if (s.zeilen[i] == ZEILE_UNGEBUNDEN) ungebunden.push_back(&s.bytes[i]);
    }
    ASSERT_EQ(ungebunden.size(), 17u + 0u + 6u + 5u);
    for (uint8_t* b : ungebunden) *b = 0x55;
    Store_Einstellungen();
    EXPECT_EQ(Matrix_Kopie(), vorher);
    Load_Einstellungen();
    for (uint8_t* b : ungebunden) EXPECT_EQ(*b, 0x55);
}

TEST_F(Einstellungen_Test, OnlyAChangedCellWritesATraceLine)
{
    Load_Einstellungen();
    Store_Einstellungen();
    EXPECT_EQ(Protokoll_Text().find("S: x:"), std::string::npos);

    Optionen_Schalter[0] = 1;                  // "Elemente verschiebbar" is cell (2, 5)
    Einstellungen_Bloecke.werte[1] = 7;        // "Übertragungen in der Sportschau" is cell (0, 7)
    Store_Einstellungen();
    const std::string p = Protokoll_Text();
    EXPECT_NE(p.find("S: x: 5 y: 2 A:0 N:1"), std::string::npos) << p;
    EXPECT_NE(p.find("S: x: 7 y: 0 A:0 N:7"), std::string::npos) << p;
    EXPECT_EQ(Optionen_Matrix[2][5], 1);
    EXPECT_EQ(Optionen_Matrix[0][7], 7);
}

TEST_F(Einstellungen_Test, BelowFullComplexityIndoorAndForeignLeaguesReadAsUnavailable)
{
    struct Fall {
        int stufe;
        bool gesperrt;
    };
    for (const Fall f : {Fall{2, true}, Fall{1, true}, Fall{3, false}}) {
        SCOPED_TRACE(f.stufe);
        Optionen_Reset();
        Schwierigkeit = static_cast<uint8_t>(f.stufe);
        Load_Einstellungen();
        Store_Einstellungen();
        Load_Einstellungen();
        for (int item : {19, 20}) {  // "Hallenturniere möglich", "Europäische Ligen möglich"
            EXPECT_EQ((Optionen_Schalter[item] & 0x80) != 0, f.gesperrt) << item;
            EXPECT_EQ(Get_Schalter_Farbe(Optionen_Schalter[item]) == SCHALTER_GESPERRT, f.gesperrt);
            // unavailable reads as switched off
            if (f.gesperrt) {
                EXPECT_NE(Optionen_Schalter[item], 0);
            }
        }
    }
}

TEST_F(Einstellungen_Test, StoringClearsWhatTheGameCannotUse)
{
    struct Fall {
        int manager;
        uint32_t modus;
        uint8_t schatten, nur_manager;
    };
    const Fall faelle[] = {
        {1, SPIELMODUS_VEREIN, 0, 1},
        {2, SPIELMODUS_VEREIN, 1, 1},
        {2, 2, 1, 0},  // the national coach alone
        {2, 3, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.manager << " " << f.modus);
        Optionen_Reset();
        Manager_Anzahl = static_cast<uint8_t>(f.manager);
        Spielmodus = f.modus;
        Optionen_Schalter[OPTION_KEINE_BUTTON_SCHATTEN] = 1;
        Optionen_Schalter[FUNKTION_NUR_MANAGERSPIELE] = 1;
        Store_Einstellungen();
        EXPECT_EQ(Optionen_Schalter[OPTION_KEINE_BUTTON_SCHATTEN], f.schatten);
        EXPECT_EQ(Optionen_Matrix[11][6] & 0x7F, f.schatten);
        EXPECT_EQ(Optionen_Schalter[FUNKTION_NUR_MANAGERSPIELE], f.nur_manager);
    }
}

// ---- The pages -------------------------------------------------------------------------

TEST_F(Einstellungen_Test, ClickingTheChosenTableModeLeavesItChosen)
{
    Einstellungen_Haupt[EINST_ANZEIGE].Gewaehlt = 0;
    Einstellungen_Haupt[EINST_OPTIONEN].Gewaehlt = 1;
    ASSERT_EQ(Optionen_Schalter[8], 0) << "the quick tables are chosen at first";
    // "schnelle Tabellen" (item 8) and "Tabellen einblenden" (item 6) on the
    // "Funktionen" page: the second row of "Spieloberfläche"
    uint64_t t = Ui_Spiel_Klick(150, 60 + 102 + 6, 1, Host_Time_Us() + 300000);
    Menu_Laufen(t);
    EXPECT_EQ(Optionen_Schalter[6], 1);
    EXPECT_EQ(Optionen_Schalter[7], 1);
    EXPECT_EQ(Optionen_Schalter[8], 0);

    t = Ui_Spiel_Klick(150, 60 + 88 + 6, 1, Host_Time_Us() + 300000);
    Menu_Laufen(t);
    EXPECT_EQ(Optionen_Schalter[6], 0);
    EXPECT_EQ(Optionen_Schalter[7], 1);
    EXPECT_EQ(Optionen_Schalter[8], 1);
}

TEST_F(Einstellungen_Test, TheTablePageStillTogglesTheCupDraws)
{
    Einstellungen_Spalten[EINST_HALBZEIT].Gewaehlt = 0;
    Einstellungen_Spalten[EINST_TABELLE].Gewaehlt = 1;
    ASSERT_EQ(Optionen_Matrix[5][0], 0);
    // the DFB-Pokal's hot spot: its icon is not drawn on this page
    const uint64_t t = Ui_Spiel_Klick(150, 175, 1, Host_Time_Us() + 300000);
    Menu_Laufen(t);
    EXPECT_EQ(Optionen_Matrix[5][0], 1);
    EXPECT_EQ(Optionen_Matrix[5][1], 1) << "the half-time column stays";
}

TEST_F(Einstellungen_Test, EveryToggleLabelStaysInsideItsBox)
{
    // the pages' boxes stand in two columns with a gap of four pixels; a
    // label that runs past its box writes into the gap. Under each box lie
    // two rows of the page's dark ground: a label whose letters reach below
    // the box is cut there (under the last row nothing covers them).
    constexpr uint16_t SCHRIFT = 2081;
    constexpr int LUECKE = SCHALTER_BR;
    for (auto seite : {Get_Tabelle_Einstellungen_Optionen_Funktionen, Get_Tabelle_Einstellungen_Spielmodi,
                       Get_Tabelle_Einstellungen_Sportschau, Get_Tabelle_Einstellungen_Sound}) {
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        seite(Arbeits_Bild, Global_Rasen_Bild);
        const Einstellungen_Schalter* s = nullptr;
        const int n = Get_Einstellungen_Liste(&s);
        ASSERT_GT(n, 0);
        for (int i = 0; i < n; i++) {
            for (int y = s[i].y; y < s[i].y + SCHALTER_HO; y++)
                for (int x = LUECKE; x < LUECKE + 4; x++)
                    EXPECT_NE(Px(Arbeits_Bild, OPTIONEN_PANEL_X + x, OPTIONEN_PANEL_Y + y), SCHRIFT)
                        << s[i].text << " at " << x << "," << y;
            int darunter = 0;
            for (int y = s[i].y + SCHALTER_HO; y < s[i].y + SCHALTER_ABSTAND; y++)
                for (int x = s[i].x; x < s[i].x + SCHALTER_BR; x++)
                    darunter += Px(Arbeits_Bild, OPTIONEN_PANEL_X + x, OPTIONEN_PANEL_Y + y) == SCHRIFT;
            EXPECT_EQ(darunter, 0) << s[i].text << ": letters below its box";
        }
    }
}

// The nine cup cards of the "Anzeige" page stand apart, each inside the
// place its row darkens and outside every other row's: a card lying under
// its neighbour's edge loses its label to it.
TEST_F(Einstellungen_Test, EachCupCardStandsApartInItsOwnRowsPlace)
{
    constexpr int ERSTE_ZEILE = 5, POKALE = 9, BR = 376, HO = 54, X = OPTIONEN_PANEL_X + 32, Y = OPTIONEN_PANEL_Y + 90;
    Bild* streifen = Load_All_Cut(Make_Path("einstopt.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 168, BR, HO);
    ASSERT_NE(streifen, nullptr);
    // the cards stand on black: runs of columns that hold a picture
    std::vector<std::pair<int, int>> karten;
    for (int x = 0; x < BR; x++) {
        bool bild = false;
        for (int y = 0; y < HO; y++) bild = bild || Px(streifen, x, y) != 0;
        if (!bild) continue;
        if (!karten.empty() && karten.back().second == x)
            karten.back().second = x + 1;
        else
            karten.push_back({x, x + 1});
    }
    ASSERT_EQ(karten.size(), size_t(POKALE)) << "nine cards, none touching another";
    // a game of clubs and national teams: every cup's cell can be set
    Spielmodus = SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL;
    // the page on the half-time column with nothing darkened, then with one cup darkened
    const auto seite = [&](int zeile) {
        for (int z = 0; z < OPTIONEN_ZEILEN; z++) Optionen_Matrix[z][1] = z == zeile ? 1 : 0;
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Get_Tabelle_Einstellungen_Anzeige(Arbeits_Bild, Global_Rasen_Bild, EINST_HALBZEIT);
        std::vector<uint16_t> p;
        for (int y = 0; y < HO; y++)
            for (int x = 0; x < BR; x++) p.push_back(Px(Arbeits_Bild, X + x, Y + y));
        return p;
    };
    const std::vector<uint16_t> hell = seite(-1);
    for (int r = 0; r < POKALE; r++) {
        const std::vector<uint16_t> dunkel = seite(ERSTE_ZEILE + r);
        for (int k = 0; k < POKALE; k++) {
            int bild = 0, abgedunkelt = 0;
            for (int y = 0; y < HO; y++)
                for (int x = karten[k].first; x < karten[k].second; x++) {
                    if (Px(streifen, x, y) == 0) continue;
                    bild++;
                    abgedunkelt += dunkel[y * BR + x] != hell[y * BR + x];
                }
            EXPECT_EQ(abgedunkelt, k == r ? bild : 0) << "row " << ERSTE_ZEILE + r << ", card " << k;
        }
    }
    Free_Bild(streifen);
}

// A press on a cup card goes to that card, on every edge of it: the hot
// spots of WQ and EM overlap, and WQ's right edge lies inside EM's. In the
// gap between those two cards a press inside both goes to the nearer one.
TEST_F(Einstellungen_Test, APressOnEveryEdgeOfACupCardIsThatCardsPress)
{
    constexpr int ERSTE_ZEILE = 5, POKALE = 9, BR = 376, HO = 54, X = OPTIONEN_PANEL_X + 32, Y = OPTIONEN_PANEL_Y + 90;
    constexpr int WQ = 10, EM = 11;
    Bild* streifen = Load_All_Cut(Make_Path("einstopt.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 168, BR, HO);
    ASSERT_NE(streifen, nullptr);
    // each card's drawn box (the cards stand on black), on the screen
    struct Karte {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    };
    std::vector<Karte> karten;
    for (int x = 0; x < BR; x++) {
        bool spalte = false;
        for (int y = 0; y < HO; y++) {
            if (Px(streifen, x, y) == 0) continue;
            if (!spalte && (karten.empty() || karten.back().x1 != X + x - 1)) karten.push_back({});
            spalte = true;
            Karte& k = karten.back();
            k.x0 = std::min(k.x0, X + x);
            k.x1 = X + x;
            k.y0 = std::min(k.y0, Y + y);
            k.y1 = std::max(k.y1, Y + y);
        }
    }
    Free_Bild(streifen);
    ASSERT_EQ(karten.size(), size_t(POKALE));

    Get_Tabelle_Einstellungen_Anzeige(Arbeits_Bild, Global_Rasen_Bild, EINST_HALBZEIT);
    const auto druck = [](int x, int y) {
        Host_Push_Event(Maus_Knopf(1, x, y));
        Host_Push_Event(Maus_Knopf(0, x, y));
        const int zeile = Hit_Einstellungen_Anzeige(Arbeits_Bild);
        Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
        Host_Poll();
        return zeile;
    };
    for (int k = 0; k < POKALE; k++) {
        const Karte& c = karten[k];
        std::vector<std::pair<int, int>> kante;
        for (int x = c.x0; x <= c.x1; x++) kante.insert(kante.end(), {{x, c.y0}, {x, c.y1}});
        for (int y = c.y0; y <= c.y1; y++) kante.insert(kante.end(), {{c.x0, y}, {c.x1, y}});
        for (const auto& [x, y] : kante) ASSERT_EQ(druck(x, y), ERSTE_ZEILE + k) << "card " << k << " at " << x << "," << y;
    }
    // just right of WQ, in the gap, inside both hot spots: WQ is nearer
    const Karte& wq = karten[WQ - ERSTE_ZEILE];
    ASSERT_LT(wq.x1 + 2, karten[EM - ERSTE_ZEILE].x0 - 2);
    EXPECT_EQ(druck(wq.x1 + 1, wq.y0 + 20), WQ);
}

// The display page's 20 rows: the hot spot on the screen, and where the
// card stands in the panel (the part its darkening covers). WQ's hot spot
// reaches six pixels into EM's, over the gap between their cards; that strip
// is WQ's (the nearer card), so EM's own part begins right of it.
struct Rechteck {
    int x, y, w, h;
};
struct Anzeige_Feld {
    const char* name;
    Rechteck feld, karte;
};
constexpr Anzeige_Feld ANZEIGE_FELDER[OPTIONEN_ZEILEN] = {
    {"1. Liga", {215, 90, 15, 20}, {100, 30, 48, 28}},
    {"2. Liga", {256, 90, 30, 20}, {148, 30, 48, 28}},
    {"Regionalliga A", {300, 90, 40, 20}, {196, 30, 48, 28}},
    {"Regionalliga B", {348, 90, 40, 20}, {244, 30, 48, 28}},
    {"Oberliga", {400, 90, 30, 20}, {292, 30, 48, 28}},
    {"DFB", {135, 150, 36, 54}, {35, 90, 36, 54}},
    {"UEFA", {178, 150, 30, 54}, {78, 90, 30, 54}},
    {"CL", {215, 150, 33, 54}, {115, 90, 33, 54}},
    {"EC", {254, 150, 37, 54}, {154, 90, 37, 54}},
    {"WM", {297, 150, 34, 54}, {197, 90, 34, 54}},
    {"WQ", {339, 150, 24, 54}, {239, 90, 22, 54}},
    {"EM", {363, 150, 47, 54}, {266, 90, 44, 54}},
    {"EQ", {415, 150, 29, 54}, {315, 90, 29, 54}},
    {"SC", {452, 150, 39, 54}, {352, 90, 39, 54}},
    {"Halle", {367, 224, 40, 30}, {255, 150, 70, 60}},
    {"Freundschaft", {295, 224, 40, 30}, {185, 150, 70, 60}},
    {"Verlegt", {232, 224, 40, 30}, {115, 150, 70, 60}},
    {"Ausland_S_F", {252, 271, 40, 30}, {149, 210, 48, 33}},
    {"England", {303, 271, 40, 30}, {197, 210, 47, 33}},
    {"Italien", {351, 271, 40, 30}, {244, 210, 47, 33}},
};

// The pixels of a card in the work picture.
std::vector<uint16_t> Karte(int zeile)
{
    const Rechteck& k = ANZEIGE_FELDER[zeile].karte;
    std::vector<uint16_t> p;
    for (int y = k.y; y < k.y + k.h; y++)
        for (int x = k.x; x < k.x + k.w; x++) p.push_back(Px(Arbeits_Bild, OPTIONEN_PANEL_X + x, OPTIONEN_PANEL_Y + y));
    return p;
}

// What the match day does with a cell: it runs its availability pass and
// shows what a cell of 0 stands for (a table, a draw, a board, the
// round-up); any other byte, a locked one too, leaves it out.
bool Spieltag_Zeigt(int zeile, int spalte)
{
    Set_Optionen_Raster(nullptr, 0);
    return Optionen_Matrix[zeile][spalte] == 0;
}

struct Anzeige_Spiel {
    const char* name;
    uint32_t modus;
};
class Einstellungen_Anzeige : public Einstellungen_Test, public testing::WithParamInterface<Anzeige_Spiel> {};

// Every row on every column page, pressed in the middle and on each edge of
// its hot spot, takes its own cell of the page's column and no other: 0
// becomes 1, anything else 0. The page and the match day agree after each
// press: every card the page shows light is one the match day shows, every
// dark one it leaves out. A club game locks the national team's cells (WM,
// WQ, EM, EQ), a national coach's game the clubs' ones: a locked card stays
// dark when pressed, every other card changes.
TEST_P(Einstellungen_Anzeige, EveryPressTakesItsOwnCellAndThePageShowsWhatTheMatchDayShows)
{
    Spielmodus = GetParam().modus;
    struct Seite {
        int knopf, spalte;
        bool (*gezeigt)(int zeile);  // the rows whose card the page draws
    };
    const Seite seiten[] = {
        {EINST_HALBZEIT, 1, [](int) { return true; }},
        {EINST_ENDERGEBNIS, 2, [](int) { return true; }},
        {EINST_SPORTSCHAU, 3, [](int) { return true; }},
        {EINST_TABELLE, 0, [](int z) { return z <= 4 || z >= 17; }},
        {EINST_AUSLOSUNG, 0, [](int z) { return z >= 5 && z <= 16 && z != 13; }},
    };
    const auto seite_bild = [] {
        // the panel above the help line, which only the screen shows
        const Bild_Map& m = *Arbeits_Bild->Map;
        constexpr int ZEILE = 2 * OPTIONEN_PANEL_BR, HO = 380 - OPTIONEN_PANEL_Y;
        std::vector<uint8_t> p(size_t(ZEILE) * HO);
        const uint8_t* links_oben = m.Pixel + OPTIONEN_PANEL_Y * m.Zeilen_Bytes + 2 * OPTIONEN_PANEL_X;
        for (int y = 0; y < HO; y++) std::memcpy(&p[size_t(y) * ZEILE], links_oben + y * m.Zeilen_Bytes, ZEILE);
        return p;
    };
    // Each card light and dark, from a page of a game with clubs and national
    // teams: nothing locked, every cell of the page's column 0, then 1.
    const auto karten = [&](int knopf, uint8_t wert) {
        const Matrix alt = Matrix_Kopie();
        const uint32_t modus = Spielmodus;
        Spielmodus = SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL;
        for (int z = 0; z < OPTIONEN_ZEILEN; z++)
            for (int c = 0; c <= 3; c++) Optionen_Matrix[z][c] = wert;
        Get_Tabelle_Einstellungen_Anzeige(Arbeits_Bild, Global_Rasen_Bild, knopf);
        std::vector<std::vector<uint16_t>> k;
        for (int z = 0; z < OPTIONEN_ZEILEN; z++) k.push_back(Karte(z));
        std::copy(alt.begin(), alt.end(), &Optionen_Matrix[0][0]);
        Spielmodus = modus;
        Load_Einstellungen();
        return k;
    };
    Show_Optionen_Einstellungen(Arbeits_Bild, Optionen_FButtons);
    int gesperrt = 0;
    for (const Seite& s : seiten) {
        const auto hell = karten(s.knopf, 0), dunkel = karten(s.knopf, 1);
        Select_TextButton(Einstellungen_Spalten, EINST_SPALTEN, s.knopf);
        Einstellungen_Seiten_Bauen(Arbeits_Bild);
        for (int z = 0; z < OPTIONEN_ZEILEN; z++) {
            const Rechteck& f = ANZEIGE_FELDER[z].feld;
            const int mx = f.x + f.w / 2, my = f.y + f.h / 2;
            const std::pair<const char*, std::pair<int, int>> punkte[] = {
                {"middle", {mx, my}}, {"left", {f.x, my}},          {"right", {f.x + f.w - 1, my}},
                {"top", {mx, f.y}},   {"bottom", {mx, f.y + f.h - 1}},
            };
            for (const auto& [wo, p] : punkte) {
                SCOPED_TRACE(testing::Message() << Einstellungen_Spalten[s.knopf].Text << " page, " << ANZEIGE_FELDER[z].name << " ("
                                                << z << "), " << wo << " " << p.first << "," << p.second);
                const Matrix vorher = Matrix_Kopie();
                const bool gesperrt_vorher = vorher[z * OPTIONEN_SPALTEN + s.spalte] & 0x80;
                gesperrt += gesperrt_vorher;
                const std::vector<uint8_t> bild = seite_bild();
                Host_Push_Event(Maus_Bewegung(p.first, p.second));
                Host_Push_Event(Maus_Knopf(1, p.first, p.second));
                Host_Push_Event(Maus_Knopf(0, p.first, p.second));
                Handle_Einstellungen();
                Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
                Host_Poll();
                const Matrix nachher = Matrix_Kopie();
                int anders = 0;
                for (int zz = 0; zz < OPTIONEN_ZEILEN; zz++)
                    for (int c = 0; c < OPTIONEN_SPALTEN; c++) {
                        const int i = zz * OPTIONEN_SPALTEN + c;
                        if (zz == z && c == s.spalte)
                            EXPECT_EQ(nachher[i], gesperrt_vorher ? 0x80 : vorher[i] ? 0 : 1) << "its own cell";
                        else  // the match day's locks follow the rules; the values stay
                            anders += (vorher[i] & 0x7F) != (nachher[i] & 0x7F);
                    }
                EXPECT_EQ(anders, 0) << "other cells changed";
                EXPECT_EQ(seite_bild() != bild, s.gezeigt(z) && !gesperrt_vorher)
                    << "the card changes where the page draws it, unless it is locked";
                for (int k = 0; k < OPTIONEN_ZEILEN; k++) {
                    if (!s.gezeigt(k)) continue;
                    const std::vector<uint16_t> karte = Karte(k);
                    ASSERT_TRUE(karte == hell[k] || karte == dunkel[k]) << ANZEIGE_FELDER[k].name;
                    EXPECT_EQ(karte == hell[k], Spieltag_Zeigt(k, s.spalte))
                        << ANZEIGE_FELDER[k].name << (karte == hell[k] ? " light" : " dark") << ", cell "
                        << int(Optionen_Matrix[k][s.spalte]);
                }
            }
        }
    }
    EXPECT_GT(gesperrt, 0) << "the game locks some cards";
    DeInit_Einstellungen();
}

INSTANTIATE_TEST_SUITE_P(Spiele, Einstellungen_Anzeige,
                         testing::Values(Anzeige_Spiel{"Verein", SPIELMODUS_VEREIN},
                                         Anzeige_Spiel{"Nationaltrainer", SPIELMODUS_NATIONAL}),
                         [](const testing::TestParamInfo<Anzeige_Spiel>& i) { return std::string(i.param.name); });

TEST_F(Einstellungen_Test, UnavailableItemsFlipOnlyBitZero)
{
    Optionen_Schalter[19] = 0x81;
    Einstellungen_Liste_Umschalten(LISTE_FUNKTIONEN, 19);
    EXPECT_EQ(Optionen_Schalter[19], 0x80);
    Einstellungen_Bloecke.spielmodi[3] = 0;
    Einstellungen_Liste_Umschalten(LISTE_SPIELMODI, 3);
    EXPECT_EQ(Einstellungen_Bloecke.spielmodi[3], 1);
}

TEST_F(Einstellungen_Test, WerteSlidersKeepTheirRanges)
{
    struct Fall {
        int manager, item, position, wert;
    };
    const Fall faelle[] = {
        {1, WERT_ZEIT_FUER_AKTION, 5, 0},  // one manager has no turn time to share
        {2, WERT_ZEIT_FUER_AKTION, 5, 5},
        {1, WERT_AUSWECHSLUNGEN, 0, 2},    // the slider runs 0..3 for 2..5
        {1, WERT_AUSWECHSLUNGEN, 3, 5},
        {1, WERT_AUSWECHSLUNGEN, 9, 5},
        {1, 12, 250, 200},
    };
    for (const Fall& f : faelle) {
        Manager_Anzahl = static_cast<uint8_t>(f.manager);
        Einstellungen_Wert_Setzen(f.item, f.position);
        EXPECT_EQ(Einstellungen_Bloecke.werte[f.item], f.wert) << f.item << " " << f.position;
    }
    // a value a second manager left behind goes when the page is built for one
    Manager_Anzahl = 2;
    Einstellungen_Wert_Setzen(WERT_ZEIT_FUER_AKTION, 4);
    Manager_Anzahl = 1;
    Get_Tabelle_Einstellungen(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_EQ(Einstellungen_Bloecke.werte[WERT_ZEIT_FUER_AKTION], 0);
    EXPECT_EQ(Optionen_Matrix[7][7], 0);
    DeInit_Einstellungen();
}

// ---- The settings file -------------------------------------------------------------

TEST_F(Einstellungen_Test, AFileWrittenAndReadBackGivesTheSameBlocks)
{
    Optionen_Schalter[0] = 1;
    Einstellungen_Bloecke.werte[4] = 5;
    Einstellungen_Bloecke.weitere[399] = 0x77;
    Sound_Einstellungen[34] = 9;
    Optionen_3D[1] = 1;
    Optionen_3D[0] = 0;
    ASSERT_EQ(Einstellungen_Datei_Schreiben(Dos("einstell.est").c_str()), 1);
    const std::vector<uint8_t> erste = Lies(Host("einstell.est"));
    ASSERT_EQ(erste.size(), size_t(EINSTELLUNGEN_DATEI_BYTES));

    Optionen_Reset();
    Optionen_3D_Reset();
    ASSERT_EQ(Einstellungen_Datei_Lesen(Dos("einstell.est").c_str()), 1);
    Store_Einstellungen();
    EXPECT_EQ(Optionen_Schalter[0], 1);
    EXPECT_EQ(Einstellungen_Bloecke.werte[4], 5);
    EXPECT_EQ(Einstellungen_Bloecke.weitere[399], 0x77);
    EXPECT_EQ(Sound_Einstellungen[34], 9);
    EXPECT_EQ(Optionen_3D[1], 1);
    ASSERT_EQ(Einstellungen_Datei_Schreiben(Dos("zweite.est").c_str()), 1);
    EXPECT_EQ(Lies(Host("zweite.est")), erste);
}

TEST_F(Einstellungen_Test, ReadingAFileReplacesTheGridAtOnce)
{
    ASSERT_EQ(Einstellungen_Datei_Schreiben(Dos("einstell.est").c_str()), 1);
    std::vector<uint8_t> d = Lies(Host("einstell.est"));
    constexpr size_t MATRIX = 585;
    d[MATRIX + 9 * 3 + 0] = 0;   // "Regionalliga B" table shown
    d[MATRIX + 9 * 14 + 7] = 4;  // a cell no list maps
    Schreib(Host("einstell.est"), d);
    ASSERT_EQ(Einstellungen_Datei_Lesen(Dos("einstell.est").c_str()), 1);
    EXPECT_EQ(Optionen_Matrix[3][0], 0);
    EXPECT_EQ(Optionen_Matrix[14][7], 4);
}

TEST_F(Einstellungen_Test, DamagedFilesAreRefusedAndChangeNothing)
{
    ASSERT_EQ(Einstellungen_Datei_Schreiben(Dos("einstell.est").c_str()), 1);
    const std::vector<uint8_t> gut = Lies(Host("einstell.est"));
    struct Fall {
        const char* name;
        size_t laenge;
        size_t stelle;
        uint8_t wert;
    };
    const Fall faelle[] = {
        {"one byte short", 777, 0, 0},
        {"one byte long", 779, 0, 0},
        {"two resolutions", 778, 525 + 4, 1},   // 3-D flag 1 beside flag 0
        {"no shadow mode", 778, 525 + 24, 0},   // 3-D flag 6 cleared, flag 7 is 0
        {"substitutions above five", 778, 765 + 3, 6},
        {"delay above 200", 778, 765 + 12, 201},
    };
    Optionen_Matrix[0][0] = 1;  // differs from the file
    Optionen_Schalter[1] = 1;
    const Matrix vorher = Matrix_Kopie();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> d = gut;
        d.resize(f.laenge, 0);
        if (f.stelle) d[f.stelle] = f.wert;
        Schreib(Host("kaputt.est"), d);
        EXPECT_EQ(Einstellungen_Datei_Lesen(Dos("kaputt.est").c_str()), -1);
        EXPECT_EQ(Matrix_Kopie(), vorher);
        EXPECT_EQ(Optionen_Schalter[1], 1);
        EXPECT_EQ(Optionen_3D[0], 1);
    }
    EXPECT_EQ(Einstellungen_Datei_Lesen(Dos("fehlt.est").c_str()), 0);
}

TEST_F(Einstellungen_Test, OnlyPlainNamesBecomeSettingsFiles)
{
    for (const char* gut : {"einstell", "a", "Abc_12-x"}) EXPECT_EQ(Einstellungen_Name_Gueltig(gut), 1) << gut;
    for (const char* schlecht : {"", "..", "a/b", "a\\b", "c:x", "neunzeich", "a b"})
        EXPECT_EQ(Einstellungen_Name_Gueltig(schlecht), 0) << schlecht;
}

TEST_F(Einstellungen_Test, SaveAsksForTheNameAndWritesTheFile)
{
    uint64_t t = Ui_Spiel_Taste(0x0E, 8);
    t = Ui_Spiel_Taste(0, '2', t);
    Ui_Spiel_Taste(0x1C, 13, t);
    Save_Einstellungen_Datei();
    EXPECT_TRUE(dir.gibt_es("save/einstel2.est"));
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

// ---- The sound page's test sounds --------------------------------------------------

class Einstellungen_Sound_Test : public Einstellungen_Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Einstellungen_Test::SetUp());
        dir.schreibe("drivers/dig.ini", "DEVICE_NAME Creative Labs Sound Blaster 16\nIO_ADDR 220\n");
        unsetenv("BLASTER");
        Sound_Status.midi_off = 1;
        ASSERT_EQ(Init_Sound(1, 1, 1), 1);
    }
};

TEST_F(Einstellungen_Sound_Test, AVolumeChangeReachesThePlayingSample)
{
    Einstellungen_Lautstaerke(TEST_REAKTION, 50);  // nothing plays: only the stored volume
    EXPECT_EQ(Einstellungen_Bloecke.test_pegel[TEST_REAKTION], 50);

    Einstellungen_Test_Umschalten(TEST_BALL);
    const int slot = Get_Einstellungen_Test_Slot(TEST_BALL);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, PLAY_SLOTS);
    const HSAMPLE h = Sample_Slot[slot].handle;
    EXPECT_EQ(AIL_sample_volume(h), 90 * 127 / 100);
    Einstellungen_Lautstaerke(TEST_BALL, 40);
    EXPECT_EQ(AIL_sample_volume(h), 40 * 127 / 100);
    EXPECT_EQ(Einstellungen_Bloecke.test_pegel[TEST_BALL], 40);
}

TEST_F(Einstellungen_Sound_Test, LeavingTheTabStopsEveryTestSound)
{
    for (int k = 0; k < TEST_KLAENGE; k++) Einstellungen_Test_Umschalten(k);
    std::vector<int> slots;
    for (int k = 0; k < TEST_KLAENGE; k++) {
        EXPECT_TRUE(Einstellungen_Test_An(k));
        slots.push_back(Get_Einstellungen_Test_Slot(k));
        EXPECT_GE(slots.back(), 0) << k;
    }
    EXPECT_EQ(slots[TEST_PUBLIKUM], STREAM_SLOT);
    std::vector<HSAMPLE> handles;
    for (int k = 1; k < TEST_KLAENGE; k++) handles.push_back(Sample_Slot[slots[k]].handle);
    DeInit_Einstellungen();
    for (int k = 0; k < TEST_KLAENGE; k++) EXPECT_FALSE(Einstellungen_Test_An(k));
    for (HSAMPLE h : handles) EXPECT_NE(AIL_sample_status(h), SMP_PLAYING);
    EXPECT_EQ(Sample_Slot[STREAM_SLOT].data, nullptr);
    for (int s = PRELOAD_ERSTER; s <= PRELOAD_LETZTER; s++) EXPECT_EQ(Sample_Slot[s].data, nullptr) << s;
}

// The press cases over two switches of a list, one above the other: a press
// takes the switch it was made on, once a press, never the one the hand went
// on to; a right press takes none.
class Einstellungen_Druck : public Einstellungen_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Einstellungen_Druck, APressTakesTheSwitchItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    uint8_t bytes[8] = {};
    const Einstellungen_Schalter liste[] = {{3, 10, 40, "Oben"}, {5, 10, 40 + SCHALTER_ABSTAND, "Unten"}};
    Draw_Einstellungen_Schalter(nullptr, liste, 2, bytes);
    const auto mitte = [](const Einstellungen_Schalter& s) {
        return std::pair{OPTIONEN_PANEL_X + s.x + SCHALTER_BR / 2, OPTIONEN_PANEL_Y + s.y + SCHALTER_HO / 2};
    };
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE(testing::Message() << "switch " << liste[a].item << ", the hand on to " << liste[b].item);
        const auto [x, y] = mitte(liste[a]);
        const auto [nx, ny] = mitte(liste[b]);
        const Druck_Zaehlung z = Druck_Runden(f, x, y, nx, ny, liste[a].item, liste[b].item,
                                              [] { return Hit_Einstellungen_Liste(Arbeits_Bild, 0); });
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, false));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Einstellungen_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace

namespace {

// Presses on two switches of the "Funktionen" page, run through the page's
// handler, the wait after a switch and the page built anew: each press
// toggles the switch it was made on, the second of a quick pair too, and a
// resting press after a burst on the neighbour toggles its own.
class Einstellungen_Zwei_Stellen : public Einstellungen_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Einstellungen_Zwei_Stellen, EachPressTogglesTheSwitchItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    constexpr int OBEN = 12, UNTEN = 13;  // "Spielerbilder zeigen", "Druckfunktion an"
    Einstellungen_Haupt[EINST_ANZEIGE].Gewaehlt = 0;
    Einstellungen_Haupt[EINST_OPTIONEN].Gewaehlt = 1;
    Clear_TextButtons_Auswahl(Einstellungen_Unterseiten, EINST_UNTERSEITEN);
    Einstellungen_Unterseiten[EINST_FUNKTIONEN].Gewaehlt = 1;
    Show_Optionen_Einstellungen(Arbeits_Bild, Optionen_FButtons);
    const Einstellungen_Schalter* s = nullptr;
    const int n = Get_Einstellungen_Liste(&s);
    std::pair<int, int> mitte[2] = {{-1, -1}, {-1, -1}};
    for (int i = 0; i < n; i++)
        if (s[i].item == OBEN || s[i].item == UNTEN)
            mitte[s[i].item - OBEN] = {OPTIONEN_PANEL_X + s[i].x + SCHALTER_BR / 2,
                                       OPTIONEN_PANEL_Y + s[i].y + SCHALTER_HO / 2};
    ASSERT_GE(mitte[0].first, 0);
    ASSERT_GE(mitte[1].first, 0);
    const uint8_t oben_vorher = Optionen_Schalter[OBEN];
    // a pass of the page works off every press its round brings
    static std::vector<int> umgeschaltet;
    static uint64_t nachbar_um;
    nachbar_um = 0;
    Einstellungen_Schalter_Beobachter = [](int item, int) {
        umgeschaltet.push_back(item);
        if (item == UNTEN && !nachbar_um) nachbar_um = Host_Time_Us();
    };
    const uint64_t start = Druck_Runden_Start();
    const Druck_Zaehlung z =
        Druck_Runden(f, mitte[0].first, mitte[0].second, mitte[1].first, mitte[1].second, OBEN, UNTEN, [] {
            umgeschaltet.clear();
            Handle_Einstellungen();
            return umgeschaltet;
        });
    Einstellungen_Schalter_Beobachter = nullptr;
    EXPECT_EQ(z.gedrueckt, f.druecke);
    if (f.nachbar >= 0) {
        EXPECT_EQ(z.nachbar, f.nachbar);
    }
    EXPECT_EQ(z.andere, 0);
    // each press toggles: the switch ends as its count of presses leaves it
    EXPECT_EQ(Optionen_Schalter[OBEN], f.druecke % 2 ? oben_vorher ^ 1 : oben_vorher);
    if (f.nachbar_gemacht) {
        EXPECT_LE(nachbar_um, start + f.nachbar_gemacht + DRUCK_NACHBAR_BINNEN_US)
            << "the press after the burst waited for it";
    }
    DeInit_Einstellungen();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Einstellungen_Zwei_Stellen, testing::ValuesIn(Druck_Faelle_Zwei_Stellen()),
                         Druck_Fall_Name);

}  // namespace
