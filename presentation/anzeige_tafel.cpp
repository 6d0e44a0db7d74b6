#include "presentation/anzeige_tafel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "business/spielstaerke.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "match/ergebnis.h"
#include "match/konferenz.h"
#include "match/spieltag.h"
#include "match/spielrunde.h"
#include "match/spiel_anzeige.h"
#include "presentation/spieltag_optionen.h"
#include "presentation/statistik_tafel.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "system/text_puffer.h"
#include "ui/portrait.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "gfx/primitive.h"

int32_t Anzeige_Offen = 0;
int32_t Anzeige_Gesperrt = 0;
int32_t Anzeige_Hintergrund_Nr = 1;
TextButton Spiel_Menu_Buttons[SPIEL_MENU_BUTTONS] = {
    {"Taktik", 160, 426, 1, 0, 0, 0},
    {"Tabelle", 260, 426, 1, 0, 0, 0},
    {"Aufstellung", 160, 451, 1, 0, 0, 0},
    {"Optionen", 260, 451, 1, 0, 0, 0},
};
Szene_Tafel_Zustand Szene_Tafel;

namespace {

constexpr int BRETT_BR = STATISTIK_TAFEL_BREITE, BRETT_HO = STATISTIK_TAFEL_HOEHE;

struct Rechteck {
    int x, y, w, h;
};
constexpr Rechteck LINIEN[7] = {{26, 182, 315, 2}, {344, 28, 2, 152}, {483, 28, 2, 152}, {344, 187, 2, 154},
                                {483, 187, 2, 154}, {349, 182, 132, 2}, {487, 182, 130, 2}};
constexpr Rechteck ERGEBNIS_FELD{26, 28, 306, 112};
constexpr Rechteck MINUTEN_FELD{34, 144, 290, 32};
constexpr Rechteck TICKER_FELD{26, 188, 312, 158};
constexpr Rechteck REFRESH_FELD{18, 22, 604, 324};
// where the display's buttons lie in its background picture
constexpr Rechteck KNOEPFE_FELD{100, 400, 300, 80};
// The three small buttons of the conference: the league table, the day's
// results and the match-day options grid (keys "g", "t", "s").
constexpr const char* KLEINE_KNOEPFE[ANZEIGE_KLEINE_KNOEPFE] = {"Tab", "Erg", "Opt"};

constexpr uint16_t DUNKEL = 0x0821;  // the values on the boards
constexpr uint16_t ZUSCHAUER_NORMAL = 0xFFFF, ZUSCHAUER_AUSVERKAUFT = 0xD000;
constexpr uint16_t TAFEL_KASTEN = 0x18E3;  // the plate under the attendance
constexpr int BIGFONT_SCHRITT = 31, BIGFONT_ZELLE = 33, BIGFONT_ANDERE = 330;
constexpr int BIGFONT_BR = 31, BIGFONT_HO = 48;

// The display's own pictures, kept from opening to closing; the board
// background survives reopening within a day.
Bild* kamera[2] = {};
Bild* brett_grund = nullptr;
Bild* brett = nullptr;
Bild* wetter_bild = nullptr;
Bild* bigfont = nullptr;

int Tiefe() { return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16; }

Bild* Grafik_Cut(const char* name, int x, int y, int w, int h)
{
    return Load_All_Cut(Make_Path(name, DIR_GRAFIK), nullptr, Tiefe(), x, y, w, h);
}

void Wiederherstellen(const Rechteck& r)
{
    if (Global_Rasen_Bild && Arbeits_Bild)
        Blit_Bild(Global_Rasen_Bild, r.x, r.y, r.w, r.h, Arbeits_Bild, r.x, r.y);
}

// The background name of number n into Text_Puffer.
const char* Hintergrund_Datei(int n)
{
    std::snprintf(Text_Puffer, TEXT_PUFFER_LAENGE, "hinter_%d.all", n);
    return Text_Puffer;
}

Bild* Neues_Vollbild()
{
    return Alloc_Bild(640, 480, Tiefe() | BILD_UNGELOESCHT);
}

// The board background: the board's place of the first background with five
// rows of two dark boxes and their row symbols on either side.
void Baue_Brett_Grund()
{
    if (brett_grund) return;
    brett_grund = Grafik_Cut("hinter_1.all", Statistik_Tafel_Positionen[0].x, Statistik_Tafel_Positionen[0].y, BRETT_BR, BRETT_HO);
    if (!brett_grund) return;
    Bild* symbole = Grafik_Cut("anzsym.all", 0, 0, 105, 17);
    Bild* platte = Alloc_Bild(22, 16, Tiefe());
    Bild* unter = Alloc_Bild(22, 16, Tiefe());
    Bild* misch = Alloc_Bild(22, 16, Tiefe());
    if (symbole && platte && unter && misch) {
        Bild_Transparent(symbole);
        Fill_Rect(platte, 0, 0, 22, 16, Farbe_565(FARBE_STANDARD));
        for (int i = 0; i < 5; i++) {
            const int y = 28 + 18 * i;
            for (int x : {24, 92}) {
                Blit_Bild(brett_grund, x, y, 22, 16, unter, 0, 0);
                Blend_Bild(unter, platte, misch, 0, 0, BLEND_MISCHEN, 11);
                Blit_Bild(misch, 0, 0, 22, 16, brett_grund, x, y);
            }
            for (int x : {0, 68}) Blit_Masked(symbole, 21 * i, 0, 21, 16, brett_grund, x, y, 0);
        }
    }
    Free_Bild(misch);
    Free_Bild(unter);
    Free_Bild(platte);
    Free_Bild(symbole);
}

// The font printer's own centring also centres the height.
void Mitte(Bild* b, const char* text, int x, int y, uint16_t farbe) { Draw_Text_Mitte(b, text, x, y, farbe); }

void Text_Setzen(Bild* b, Font* f, int stil, int abstand)
{
    if (b && f) Set_Font(b, f, stil, abstand);
}

bool Zeichnen_Erlaubt() { return !Anzeige_Gesperrt && Arbeits_Bild && Global_Rasen_Bild; }

void Draw_Kleine_Knoepfe(Bild* b)
{
    if (!b) return;
    Text_Setzen(b, Helv08, 0, 0);
    for (int k = 0; k < ANZEIGE_KLEINE_KNOEPFE; k++) {
        const int x = ANZEIGE_KNOPF_X + ANZEIGE_KNOPF_BR * k, y = ANZEIGE_KNOPF_Y;
        Fill_Rect(b, x + 1, y, ANZEIGE_KNOPF_BR - 2, ANZEIGE_KNOPF_HO, TAFEL_KASTEN);
        Draw_Frame(b, x + 1, y, x + ANZEIGE_KNOPF_BR - 2, y + ANZEIGE_KNOPF_HO - 1, ANZEIGE_LINIE);
        Mitte(b, KLEINE_KNOEPFE[k], x + ANZEIGE_KNOPF_BR / 2, y + 3, Farbe_565(43));
    }
}

// ---- The engine's hooks -------------------------------------------------------------

std::string ticker[ANZEIGE_TICKER_ZEILEN];
// How many lines at the ticker's top are the goal list. The lines that come
// in after it scroll below it, so the score keeps its goals under it while a
// shot or a substitution is told; the list gives up its oldest goals only
// while the lines below it have no room for the longest message.
int ticker_tore = 0;
constexpr int TICKER_MELDUNG = 5;  // the lines of a shot's outcome or a substitution

void Ticker_Leeren()
{
    for (std::string& z : ticker) z.clear();
    ticker_tore = 0;
}

// What the four match buttons open, given by the game at start-up.
Spiel_Unterbrechung knopf_seiten = nullptr;

// What the boards and the score panel last showed this day. A 3-D scene or a
// page over the display takes its pictures away; reopened, the display draws
// these back before its first picture reaches the screen, or it would stand
// with grey bars where the boards were until the conference's next redraw (a
// minute and more away).
struct Gezeigte_Tafel {
    bool da = false;
    Konferenz_Tafel_Werte w;
};
Gezeigte_Tafel gezeigte_tafeln[STATISTIK_TAFELN];
struct Gezeigter_Stand {
    bool da = false;
    int heim = 0, gast = 0, tore_heim = 0, tore_gast = 0, seite = 3;
    std::string ort;
};
Gezeigter_Stand gezeigter_stand;

// The goal of the 3-D scene just shown, until the engine counts it. The
// engine books a goal, shows its scene and counts it on the score only after
// the shot's ticker lines; the scene's own panel shows the score with the
// goal. The display shows it so from its return on, or the player would see
// 1:0 in the scene, 0:0 back on the display and then 1:0 again.
struct Szenen_Tor {
    bool da = false;
    int heim = 0, gast = 0;  // the pairing
    int vorher[2] = {};      // its score before the goal
    int seite = 0;           // the side that scored
};
Szenen_Tor szenen_tor;

// The score of the pairing as it stands: the engine's (h, g), with the
// scene's goal while the engine's score is still the one before it.
void Stand_Mit_Szenen_Tor(int heim, int gast, int& h, int& g)
{
    const Szenen_Tor& t = szenen_tor;
    if (!t.da || heim != t.heim || gast != t.gast || h != t.vorher[0] || g != t.vorher[1]) return;
    (t.seite ? g : h)++;
}

void Gezeigtes_Vergessen()
{
    for (Gezeigte_Tafel& t : gezeigte_tafeln) t.da = false;
    gezeigter_stand.da = false;
    szenen_tor.da = false;
}

void Tafel_Zeichnen(Konferenz_Tafel_Werte w, int tafel)
{
    Stand_Mit_Szenen_Tor(w.heim, w.gast, w.tore_heim, w.tore_gast);
    // red attendance for a sold-out stadium; indoors no weather and 21 degrees
    Draw_Anzeige_Statistik(w.heim, w.gast, w.tore_heim, w.tore_gast, w.werte, int(w.zuschauer),
                           w.ausverkauft ? ZUSCHAUER_AUSVERKAUFT : ZUSCHAUER_NORMAL, TAFEL_KASTEN, tafel,
                           w.halle ? 0 : w.wetter, w.halle ? 21 : w.temperatur);
}

void Stand_Zeichnen(Gezeigter_Stand s)
{
    Stand_Mit_Szenen_Tor(s.heim, s.gast, s.tore_heim, s.tore_gast);
    Draw_Anzeige_Ergebnis(s.heim, s.gast, s.tore_heim, s.tore_gast, s.ort.c_str(), s.seite);
}

// A board's values as the conference reads them now, when its list still
// holds the board's pairing: a scene's shot is on the board at once.
void Tafel_Auffrischen(Konferenz_Tafel_Werte& w, int tafel)
{
    if (tafel >= Konferenz_Liste.Anzahl || Konferenz_Liste.Runde[tafel] >= Spielrunden_Anzahl) return;
    Spielrunde* r = &Spielrunden[Konferenz_Liste.Runde[tafel]];
    const int p = Konferenz_Liste.Paarung[tafel];
    if (!r->Paare || p >= r->Anzahl || r->Paare[2 * p] != w.heim || r->Paare[2 * p + 1] != w.gast) return;
    Get_Konferenz_Tafel_Werte(r, p, w, nullptr);
}

bool Anzeige_Aufbauen();

class Anzeige_Tafel_Hooks : public Spiel_Anzeige {
public:
    bool Offen() const override { return Anzeige_Offen && !Anzeige_Gesperrt; }
    void Minute(int minute) override
    {
        if (!Anzeige_Offen) return;
        Draw_Anzeige_Minute(minute);
        letzte_minute = minute;
    }
    // The minute line last drawn this day (0 none): a page that drew over
    // the display gives it back with it, as with the boards, or the last
    // wait of a day with extra time elsewhere would stand without it.
    int letzte_minute = 0;
    void Spielstand(const Spielrunde* r, int p, int seite) override
    {
        if (!Anzeige_Offen || !r || !r->Paare || p < 0 || p >= r->Anzahl) return;
        int h = 0, g = 0;
        Access_Ergebnis(const_cast<Spielrunde*>(r), 0, p, &h, &g, 0, 0, 0);
        Gezeigter_Stand& s = gezeigter_stand;
        s = {true, r->Paare[2 * p], r->Paare[2 * p + 1], h, g, seite, {}};
        Get_Spielort_Text(s.heim, s.ort);
        Stand_Zeichnen(s);
        Refresh_Anzeige();
    }
    void Ticker(const std::string& zeile) override
    {
        if (!Anzeige_Offen) return;
        // a new line comes in at the foot; the oldest line below the goal
        // list leaves at the top, or the list's oldest goal while fewer
        // lines than a message's stand below the list
        int von = ticker_tore;
        if (ANZEIGE_TICKER_ZEILEN - ticker_tore < TICKER_MELDUNG) {
            von = 0;
            ticker_tore--;
        }
        for (int i = von; i + 1 < ANZEIGE_TICKER_ZEILEN; i++) ticker[i] = ticker[i + 1];
        ticker[ANZEIGE_TICKER_ZEILEN - 1] = zeile;
        Ticker_Zeichnen();
    }
    void Torliste(const Spielrunde* r, int p, const std::vector<std::string>& zeilen) override
    {
        if (!Anzeige_Offen) return;
        // the goal list takes the ticker from its top; what comes next
        // scrolls in below it (of more goals than lines, the latest)
        const int n = int(zeilen.size()), erste = std::max(0, n - ANZEIGE_TICKER_ZEILEN);
        for (int i = 0; i < ANZEIGE_TICKER_ZEILEN; i++)
            ticker[i] = erste + i < n ? zeilen[size_t(erste + i)] : std::string();
        ticker_tore = n - erste;
        Spielstand(r, p, 3);
        Ticker_Zeichnen();
    }
    static void Ticker_Zeichnen()
    {
        const char* zeilen[ANZEIGE_TICKER_ZEILEN];
        for (int i = 0; i < ANZEIGE_TICKER_ZEILEN; i++) zeilen[i] = ticker[i].c_str();
        Draw_Anzeige_Ticker(zeilen, ANZEIGE_TICKER_ZEILEN, 0);
        Refresh_Anzeige();
    }

    // ---- the conference drives the display's frame
    void Statistik_Tafel(const Konferenz_Tafel_Werte& w, int tafel, int /*modus*/) override
    {
        if (!Anzeige_Offen) return;
        if (tafel >= 0 && tafel < STATISTIK_TAFELN) gezeigte_tafeln[tafel] = {true, w};
        Tafel_Zeichnen(w, tafel);
        Refresh_Anzeige();
    }
    void Oeffnen(bool erstes_mal) override
    {
        if (erstes_mal) {
            // the day's display comes by itself; back after a scene or a
            // page, it keeps the presses made for it
            Maus_Seite_Von_Selbst();
            letzte_minute = 0;
            Gezeigtes_Vergessen();
            Anzeige_Gesperrt = 0;
            // named before its fade in: the fade's pictures are the display's
            Schirm_Gezeigt("Spiel_Anzeige");
            Set_Anzeige_Hintergrund(1, 1);
            Init_Anzeige_Tafel();
        } else if (Anzeige_Aufbauen()) {
            // back after a scene or a page: whole in its first picture, and
            // as the match stands now, a scene's goal on the score, the
            // boards and the goal list under the score. The conference still
            // finds its boards gone (Tafel_Marke) and draws them as it did;
            // only the screen no longer waits for that.
            Anzeige_Offen = 1;
            for (int t = 0; t < STATISTIK_TAFELN; t++) {
                if (!gezeigte_tafeln[t].da) continue;
                Tafel_Auffrischen(gezeigte_tafeln[t].w, t);
                Tafel_Zeichnen(gezeigte_tafeln[t].w, t);
            }
            if (gezeigter_stand.da) Stand_Zeichnen(gezeigter_stand);
            Refresh_Konferenz_Torliste();
            if (Screen_Bild.Map) Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        }
        Anzeige_Offen = 1;
        Refresh_Anzeige();
    }
    void Schliessen() override
    {
        if (!Anzeige_Offen) return;
        Close_Anzeige_Tafel();
        Anzeige_Offen = 0;
        letzte_minute = 0;
    }
    void Sperren(bool an) override { Anzeige_Gesperrt = an ? 1 : 0; }
    // the replays of a shot: its goal is on the score from the scene on
    void Szene_Aufgenommen(const Chance_Bericht& b) override
    {
        Szenen_Tor_Merken(b);
        Spiel_Anzeige::Szene_Aufgenommen(b);
    }
    void Standard_Aufgenommen(const Chance_Bericht& b) override
    {
        Szenen_Tor_Merken(b);
        Spiel_Anzeige::Standard_Aufgenommen(b);
    }
    static void Szenen_Tor_Merken(const Chance_Bericht& b)
    {
        if (!b.tor || !b.r || !b.r->Paare || b.p < 0 || b.p >= b.r->Anzahl) return;
        Szenen_Tor& t = szenen_tor;
        t = {true, b.r->Paare[2 * b.p], b.r->Paare[2 * b.p + 1], {0, 0}, b.e ? 1 : 0};
        Access_Ergebnis(b.r, 0, b.p, &t.vorher[0], &t.vorher[1], 0, 0, 0);
    }
    // the engine has counted the shot's goal by now
    void Ausgang_Zeigen(const Chance_Bericht& b) override
    {
        szenen_tor.da = false;
        Spiel_Anzeige::Ausgang_Zeigen(b);
    }
    bool Gesperrt() const override { return Anzeige_Gesperrt != 0; }
    // The picture rebuilt from its background (a page drew over the display
    // and gave it back) holds no board: the conference draws them afresh,
    // once, and after that they stand again.
    bool Tafel_Marke() override
    {
        const bool stand = !tafeln_weg;
        tafeln_weg = false;
        return stand;
    }
    bool tafeln_weg = false;
    void Tafeln_Leeren() override
    {
        if (!Anzeige_Offen || Anzeige_Gesperrt) return;
        for (const Tafel_Punkt& t : Statistik_Tafel_Positionen)
            Wiederherstellen({t.x, t.y, STATISTIK_TAFEL_BREITE, STATISTIK_TAFEL_HOEHE});
        for (Gezeigte_Tafel& t : gezeigte_tafeln) t.da = false;
    }
    void Startaufstellung(int heim, int gast, const Spielrunde* r) override { Show_Startaufstellung(heim, gast, r); }
    void Spieltag_Optionen() override
    {
        if (!Anzeige_Offen || Anzeige_Gesperrt) return;
        Menu_Spieltag_Optionen();
        // the grid's window is gone again: the display as it stood
        if (Arbeits_Bild && Screen_Bild.Map) Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    }
    bool Unterbrochen() override
    {
        if (!knopf_seiten || !knopf_seiten("Spiel ist unterbrochen")) return false;
        // the page drew over everything: the display comes back whole
        Anzeige_Offen = 0;
        Oeffnen(false);
        return true;
    }
};

Anzeige_Tafel_Hooks hooks;
// While the game runs in a window the display answers the engine for good;
// otherwise only from opening to closing.
bool dauerhaft = false;

void Anzeige_Bilder_Freigeben()
{
    for (Bild*& b : kamera) b = Free_Bild(b);
    brett_grund = Free_Bild(brett_grund);
    brett = Free_Bild(brett);
    wetter_bild = Free_Bild(wetter_bild);
    bigfont = Free_Bild(bigfont);
}

}  // namespace

// ---- Opening and closing ---------------------------------------------------------------

void Init_Anzeige_Tafel()
{
    if (Anzeige_Aufbauen() && Screen_Bild.Map) Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
}

void Anzeige_Zurueckholen() { hooks.Oeffnen(false); }

namespace {

// All of the opening but the copy to the screen; false when nothing was built.
bool Anzeige_Aufbauen()
{
    if (Anzeige_Gesperrt) return false;
    Arbeits_Bild = Free_Bild(Arbeits_Bild);
    Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
    // the 3-D panel's selectors and buttons are drawn afresh at the next scene
    Szene_Tafel.kamera_gezeigt = -1;
    Szene_Tafel.beschriftung_gezeigt = -1;
    Szene_Tafel.knoepfe_neu = 1;
    for (int i = 0; i < 10; i++) Debug_Zeile("Init_Anzeige_Tafel!!!!!", 3, 0xFFFF);
    if (!kamera[0]) {
        kamera[0] = Grafik_Cut("kamera.all", 0, 67, 84, 20);
        Bild_Transparent(kamera[0]);
    }
    if (!kamera[1]) {
        kamera[1] = Grafik_Cut("kamera.all", 75, 1, 72, 64);
        Bild_Transparent(kamera[1]);
    }
    Baue_Brett_Grund();
    if (!brett) brett = Alloc_Bild(BRETT_BR, BRETT_HO, Tiefe());
    if (!wetter_bild) wetter_bild = Grafik_Cut("wettersy.all", 0, 0, 57, 182);
    if (!bigfont) {
        bigfont = Grafik_Cut("bigfont.all", 0, 0, 352, 48);
        Bild_Transparent(bigfont);
    }
    Anzeige_Hintergrund_Nr = std::clamp<int32_t>(Anzeige_Hintergrund_Nr, 1, 6);
    // an indoor tournament is played in the hall of the first background
    if (Hallen_Spiel) Anzeige_Hintergrund_Nr = 1;

    Arbeits_Bild = Neues_Vollbild();
    Debug_Zeile(Hintergrund_Datei(Anzeige_Hintergrund_Nr), 3, 0xFFFF);
    Global_Rasen_Bild = Load_All(Make_Path(Hintergrund_Datei(Anzeige_Hintergrund_Nr), DIR_GRAFIK), nullptr, Tiefe(), 1);
    if (!Global_Rasen_Bild) Global_Rasen_Bild = Alloc_Bild(640, 480, Tiefe());
    if (!Arbeits_Bild || !Global_Rasen_Bild) return false;
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Draw_TextButtons(Arbeits_Bild, Spiel_Menu_Buttons, SPIEL_MENU_BUTTONS);
    Draw_Kleine_Knoepfe(Arbeits_Bild);
    Draw_Kleine_Knoepfe(Global_Rasen_Bild);
    // the buttons belong to the background, so a restored rectangle keeps them
    const Rechteck& k = KNOEPFE_FELD;
    Blit_Bild(Arbeits_Bild, k.x, k.y, k.w, k.h, Global_Rasen_Bild, k.x, k.y);
    for (const Rechteck& l : LINIEN) {
        Fill_Rect(Arbeits_Bild, l.x, l.y, l.w, l.h, ANZEIGE_LINIE);
        Fill_Rect(Global_Rasen_Bild, l.x, l.y, l.w, l.h, ANZEIGE_LINIE);
    }
    Ticker_Leeren();
    hooks.tafeln_weg = true;
    Set_Spiel_Anzeige(&hooks);
    if (hooks.letzte_minute > 0) Draw_Anzeige_Minute(hooks.letzte_minute);
    return true;
}

}  // namespace

void Anzeige_Grund_Legen(Bild* ziel)
{
    if (!ziel) return;
    const std::string name = Hintergrund_Datei(std::clamp<int32_t>(Anzeige_Hintergrund_Nr, 1, 6));
    Bild* grund = Grafik_Cut(name.c_str(), 0, 0, 640, 480);
    if (grund) Blit_Bild(grund, 0, 0, 640, 480, ziel, 0, 0);
    Free_Bild(grund);
}

void Live_Anzeige_Anmelden(Spiel_Unterbrechung unterbrechung)
{
    dauerhaft = true;
    knopf_seiten = unterbrechung;
    Set_Spiel_Anzeige(&hooks);
}

void Close_Anzeige_Tafel()
{
    Set_Spiel_Anzeige(dauerhaft ? &hooks : nullptr);
    Anzeige_Bilder_Freigeben();
    Arbeits_Bild = Free_Bild(Arbeits_Bild);
    Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
    Arbeits_Bild = Neues_Vollbild();
    Global_Rasen_Bild = Neues_Vollbild();
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
    if (Global_Rasen_Bild) Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    if (Arbeits_Bild && Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
}

void Anzeige_Tafel_Reset()
{
    Anzeige_Bilder_Freigeben();
    dauerhaft = false;
    knopf_seiten = nullptr;
    hooks.letzte_minute = 0;
    hooks.tafeln_weg = false;
    Gezeigtes_Vergessen();
    Ticker_Leeren();
}

void Set_Anzeige_Hintergrund(int n, int blenden)
{
    if (Anzeige_Hintergrund_Nr < 1) Anzeige_Hintergrund_Nr = 1;
    if (n < 0) n = Anzeige_Hintergrund_Nr;
    Anzeige_Hintergrund_Nr = std::clamp(n, 1, 6);
    Bild* neu = Load_All(Make_Path(Hintergrund_Datei(Anzeige_Hintergrund_Nr), DIR_GRAFIK), nullptr, Tiefe(), 1);
    if (!neu) return;
    if (!Arbeits_Bild) Arbeits_Bild = Neues_Vollbild();
    if (!Global_Rasen_Bild) Global_Rasen_Bild = Neues_Vollbild();
    if (!Arbeits_Bild || !Global_Rasen_Bild || !Screen_Bild.Map) {
        Free_Bild(neu);
        return;
    }
    Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    if (blenden && !Start_Flags.Modus_486) {
        Bild* alt = Neues_Vollbild();
        if (alt) {
            Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, alt, 0, 0);
            for (int stufe = 0; stufe <= 16; stufe += 2) {
                Blend_Bild(alt, neu, Arbeits_Bild, 0, 0, BLEND_MISCHEN, stufe);
                Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
                Wait_Ticks(1);
            }
            Free_Bild(alt);
        }
    }
    Blit_Bild(neu, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Blit_Bild(neu, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Blit_Bild(neu, 0, 0, 640, 480, Global_Rasen_Bild, 0, 0);
    Free_Bild(neu);
}

void Refresh_Anzeige()
{
    if (!Zeichnen_Erlaubt() || !Screen_Bild.Map) return;
    const Rechteck& r = REFRESH_FELD;
    Blit_Bild(Arbeits_Bild, r.x, r.y, r.w, r.h, &Screen_Bild, r.x, r.y);
}

// ---- The drawers -----------------------------------------------------------------------

int Anzeige_Ergebnis_X(const char* text) { return 179 - 16 * static_cast<int>(std::strlen(text)); }

void Draw_Anzeige_Ergebnis(int heim, int gast, int heim_tore, int gast_tore, const char* ort, int seite)
{
    if (!Zeichnen_Erlaubt()) return;
    Wiederherstellen(ERGEBNIS_FELD);
    Text_Setzen(Arbeits_Bild, Helv13, 0, 1);
    if (ort) Mitte(Arbeits_Bild, ort, 179, 28, ANZEIGE_LINIE);
    char stand[32];
    std::snprintf(stand, sizeof stand, "%d:%d", heim_tore, gast_tore);
    Draw_Bigfont(Arbeits_Bild, stand, Anzeige_Ergebnis_X(stand), 58);
    Draw_Wappen(heim, Arbeits_Bild, 36, 68);
    Draw_Wappen(gast, Arbeits_Bild, 266, 68);
    Text_Setzen(Arbeits_Bild, Helv08, 0, 1);
    std::string name;
    Get_Vereinsname(name, NAME_NEU | heim);
    int w = Text_Width(Helv08, name.c_str());
    Draw_Text(Arbeits_Bild, name.c_str(), std::max(36, 64 - w / 2), 126, Farbe_565(seite == 0 ? 41 : 43));
    Get_Vereinsname(name, NAME_NEU | gast);
    w = Text_Width(Helv08, name.c_str());
    Draw_Text(Arbeits_Bild, name.c_str(), std::min(289 - w / 2, 312 - w), 126, Farbe_565(seite == 1 ? 41 : 43));
    // the boards expect their work copy set up for the score
    Text_Setzen(brett, Helv13, 0, 6);
}

void Draw_Anzeige_Minute(int minute)
{
    if (!Zeichnen_Erlaubt()) return;
    Wiederherstellen(MINUTEN_FELD);
    std::snprintf(Text_Puffer, TEXT_PUFFER_LAENGE, "%d.     Spielminute", minute == 0 ? 1 : minute);
    Debug_Zeile(Text_Puffer, 3, 0xFFFF);
    Text_Setzen(Arbeits_Bild, Helv13, 0, 1);
    Mitte(Arbeits_Bild, Text_Puffer, 179, 144, Farbe_565(43));
    const Rechteck& r = MINUTEN_FELD;
    if (Screen_Bild.Map) Blit_Bild(Arbeits_Bild, r.x, r.y, r.w, r.h, &Screen_Bild, r.x, r.y);
}

void Draw_Anzeige_Ticker(const char* const* zeilen, int anzahl, int zentriert)
{
    if (!Zeichnen_Erlaubt()) return;
    Wiederherstellen(TICKER_FELD);
    Text_Setzen(Arbeits_Bild, Helv13, TEXT_UMRISS_DUNKEL, 1);
    for (int i = 0; zeilen && i < anzahl && i < ANZEIGE_TICKER_ZEILEN; i++) {
        if (!zeilen[i] || !zeilen[i][0]) continue;
        std::snprintf(Text_Puffer, TEXT_PUFFER_LAENGE, "%s", zeilen[i]);
        const int y = 188 + 16 * i;
        if (zentriert)
            Mitte(Arbeits_Bild, Text_Puffer, (26 + 338) / 2, y, Farbe_565(43));
        else
            Draw_Text_Tags_Box(Arbeits_Bild, Text_Puffer, 26, y, Farbe_565(43), nullptr);
    }
}

int Anzeige_Temperatur(int wert)
{
    int t = wert & 0xFF;
    if (t > 128) t -= 256;
    return std::min(t, 50);
}

void Draw_Anzeige_Statistik(int heim, int gast, int heim_tore, int gast_tore, const int* werte, int zuschauer,
                            uint16_t zuschauer_farbe, uint16_t kasten_farbe, int brett_nr, int wetter,
                            int temperatur)
{
    if (!Zeichnen_Erlaubt() || !brett || brett_nr < 0 || brett_nr > 3) return;
    if (brett_grund) Blit_Bild(brett_grund, 0, 0, BRETT_BR, BRETT_HO, brett, 0, 0);
    char text[32];
    Text_Setzen(brett, Helv09, 0, 1);
    for (int s = 0; werte && s < 2; s++)
        for (int r = 0; r < 5; r++) {
            std::snprintf(text, sizeof text, "%d", werte[5 * s + r]);
            Mitte(brett, text, 68 * s + 35, 18 * r + 31, DUNKEL);
        }
    // the lowest strip: attendance on a plate of the box colour, the weather, the temperature
    Bild* unter = Alloc_Bild(57, 13, Tiefe());
    Bild* platte = Alloc_Bild(57, 13, Tiefe());
    if (unter && platte) {
        Blit_Bild(brett, 0, 0, 57, 13, unter, 0, 0);
        Fill_Rect(platte, 0, 0, 57, 13, kasten_farbe);
        Blend_Bild(unter, platte, unter, 0, 0, BLEND_MISCHEN, 11);
        Blit_Bild(unter, 0, 0, 57, 13, brett, 0, 119);
    }
    Free_Bild(platte);
    Free_Bild(unter);
    std::snprintf(text, sizeof text, "%d", zuschauer);
    Draw_Text(brett, text, 4, 122, zuschauer_farbe);
    if (wetter_bild && wetter >= 0 && wetter <= 7) {
        const int reihe = wetter > 4 ? wetter - 1 : wetter;
        Blit_Bild(wetter_bild, 0, 26 * reihe + 4, 57, 13, brett, 57, 119);
    }
    std::snprintf(text, sizeof text, "%d Grad", Anzeige_Temperatur(temperatur));
    Draw_Text_Right(brett, text, 110, 122, DUNKEL);
    Draw_Wappen_Klein(heim, brett, 0, 0);
    Draw_Wappen_Klein(gast, brett, 90, 0);
    std::snprintf(text, sizeof text, "%d:%d", heim_tore, gast_tore);
    Text_Setzen(brett, Helv13, 0, 6);
    Mitte(brett, text, 57, 0, Farbe_565(43));
    Blit_Bild(brett, 0, 0, BRETT_BR, BRETT_HO, Arbeits_Bild, Statistik_Tafel_Positionen[brett_nr].x, Statistik_Tafel_Positionen[brett_nr].y);
}

int Draw_Bigfont(Bild* bild, const char* text, int x, int y)
{
    if (!text) return 0;
    if (!bigfont) {
        bigfont = Grafik_Cut("bigfont.all", 0, 0, 352, 48);
        Bild_Transparent(bigfont);
    }
    const int n = static_cast<int>(std::strlen(text));
    if (!bild || !bigfont) return n;
    for (int i = 0; i < n; i++) {
        const char c = text[i];
        const int sx = (c >= '0' && c <= '9') ? BIGFONT_ZELLE * (c - '0') : BIGFONT_ANDERE;
        Blit_Masked(bigfont, sx, 0, std::min(BIGFONT_BR, 352 - sx), BIGFONT_HO, bild, x + BIGFONT_SCHRITT * i, y, 0);
    }
    return n;
}

// ---- The pre-match board ---------------------------------------------------------------

int Startaufstellung_Linie(int zone, int belegt[4])
{
    // a full line sends the player on: the keeper forward, the others first to
    // the neighbouring outfield line, the keeper's line last
    static constexpr int FOLGE[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 1, 3, 0}, {3, 2, 1, 0}};
    if (zone < 0 || zone > 3) zone = 2;
    for (int l : FOLGE[zone])
        if (belegt[l] < 4) {
            belegt[l]++;
            return l;
        }
    return -1;
}

int Startaufstellung_Foto_Y(int n, int i)
{
    static constexpr int Y[4][4] = {{184}, {157, 218}, {119, 179, 240}, {101, 157, 218, 280}};
    if (n < 1 || n > 4 || i < 0 || i >= n) return 184;
    return Y[n - 1][i];
}

int Get_Startaufstellung_Fotos(int verein, int seite, Startaufstellung_Foto* fotos)
{
    static constexpr int SPALTE[2][4] = {{44, 114, 184, 262}, {558, 482, 412, 342}};
    if (!Kader_Tabelle || verein < 0 || verein >= VEREINE_ANZAHL || !fotos) return 0;
    int manager = 255;
    if (!Get_Manager_Von_Verein(verein, &manager)) manager = -1;
    struct Eintrag {
        int spieler, platz, y;
    };
    Eintrag linien[4][4];
    int belegt[4] = {};
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++) {
        const uint16_t e = Kader_Tabelle[erster + i];
        const int spieler = e & KADER_SPIELER_MASKE;
        if (!(e & KADER_ELF) || spieler == KADER_LEER || spieler >= SPIELER_ANZAHL) continue;
        int x = 0, y = 0;
        Get_Spieler_Position(manager, verein, i, &x, &y);
        const int zone = Position_Von_X[x];
        const int vorher[4] = {belegt[0], belegt[1], belegt[2], belegt[3]};
        const int l = Startaufstellung_Linie(zone, belegt);
        if (l < 0) continue;
        linien[l][vorher[l]] = {spieler, erster + i, y};
    }
    int n = 0;
    for (int l = 0; l < 4; l++) {
        std::stable_sort(linien[l], linien[l] + belegt[l], [](const Eintrag& a, const Eintrag& b) { return a.y < b.y; });
        for (int i = 0; i < belegt[l]; i++)
            fotos[n++] = {linien[l][i].spieler, linien[l][i].platz, SPALTE[seite ? 1 : 0][l], Startaufstellung_Foto_Y(belegt[l], i)};
    }
    return n;
}

void Show_Startaufstellung(int heim, int gast, const Spielrunde* r)
{
    // it comes by itself after "Zudada": a press aimed at the office is none of its
    Maus_Seite_Von_Selbst();
    const int tiefe = Tiefe();
    Bild* ueber = Load_All(Make_Path("saufstell.all", DIR_GRAFIK), nullptr, tiefe, 1);
    Bild* font = Load_All(Make_Path("font23.all", DIR_GRAFIK), nullptr, tiefe, 1);
    if (!font) {
        Free_Bild(ueber);
        return;
    }
    const bool eigenes = !Arbeits_Bild;
    if (eigenes) Arbeits_Bild = Neues_Vollbild();
    if (!Arbeits_Bild || !Screen_Bild.Map) {
        Free_Bild(ueber);
        Free_Bild(font);
        if (eigenes) Arbeits_Bild = Free_Bild(Arbeits_Bild);
        return;
    }
    // The board stands on black, not on the screen it covers: around its
    // edge the office's stock ticker stood frozen.
    Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, 0);
    if (ueber) {
        Bild_Transparent(ueber);
        Blit_Masked(ueber, 0, 0, 640, 480, Arbeits_Bild, 0, 0, 0);
        ueber = Free_Bild(ueber);
    }
    std::string text;
    Draw_Wappen(heim, Arbeits_Bild, 28, 28);
    Text_Setzen(Arbeits_Bild, Helv08, TEXT_UMRISS_DUNKEL, 1);
    Get_Vereinsname(text, NAME_NEU | heim);
    Draw_Text(Arbeits_Bild, text.c_str(), 85, 70, Farbe_565(43));
    Draw_Wappen(gast, Arbeits_Bild, 554, 28);
    Get_Vereinsname(text, NAME_NEU | gast);
    Draw_Text_Right(Arbeits_Bild, text.c_str(), 550, 70, Farbe_565(43));

    text.clear();
    if (r && r->Art == 0) {
        Liganame_Schalter = 1;
        Get_Liganame(text, r->Liga);
        Liganame_Schalter = 0;
    } else if (r) {
        const int art = r->Art;  // the competition kind, counted from 1
        text = Get_Text(art == 12 ? 456 : 422 + art);
    }
    const int w = Text_Width_Sheet(font, text.c_str());
    Draw_Text_Sheet(font, -1, 23, 8, Farbe_565(43), 1, Arbeits_Bild, text.c_str(), 320 - std::max(w, 0) / 2, 28);

    Get_Spielort_Text(heim, text);
    Text_Setzen(Arbeits_Bild, Helv13, TEXT_UMRISS_DUNKEL, 2);
    Mitte(Arbeits_Bild, text.c_str(), 320, 64, ANZEIGE_LINIE);

    Text_Setzen(Arbeits_Bild, Helv08, TEXT_UMRISS_DUNKEL, 1);
    for (int seite = 0; seite < 2; seite++) {
        Startaufstellung_Foto fotos[16];
        const int n = Get_Startaufstellung_Fotos(seite ? gast : heim, seite, fotos);
        // the photos first: in a line of four a name reaches down to the
        // next photo's top, and lies over it rather than under it
        for (int i = 0; i < n; i++) Draw_Spieler_Bild(fotos[i].spieler, Arbeits_Bild, fotos[i].x, fotos[i].y, 40, 46);
        for (int i = 0; i < n; i++) {
            Get_Spielername(text, NAME_NEU | fotos[i].platz);
            Mitte(Arbeits_Bild, text.c_str(), fotos[i].x + 20, fotos[i].y + 47, Farbe_565(43));
        }
    }
    Free_Bild(font);
    Set_Pointer(StdPointer);
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    // a click goes on (an unattended run and a close request at once)
    Klick_Warten();
    Set_Pointer(UhrPointer);
    if (eigenes) Arbeits_Bild = Free_Bild(Arbeits_Bild);
}

const std::string& Get_Anzeige_Ticker_Zeile(int i) { return ticker[std::clamp(i, 0, ANZEIGE_TICKER_ZEILEN - 1)]; }

void Draw_Text_Mitte(Bild* bild, const char* text, int x, int y, uint16_t farbe)
{
    if (bild && bild->Schrift && text) Draw_Text(bild, text, x - Text_Width(bild->Schrift, text) / 2, y, farbe);
}

int Warte_Maus_Klick(Maus_Klicks& klicks, int* x, int* y)
{
    // an unattended run clicks at once; a close request gives up like a right click
    if (Auto_Klick) return 1;
    for (;;) {
        if (Modal_Abfragen()) return 2;
        Maus_Klick k;
        if (!klicks.Naechster(&k)) continue;
        if (k.Taste & 2) return 2;
        if (!(k.Taste & 1)) continue;
        if (x) *x = k.X;
        if (y) *y = k.Y;
        return 1;
    }
}
