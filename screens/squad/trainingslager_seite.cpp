/*
 * Shows a map with eight camp locations, a card for the location under the pointer, and the
 * booking dialog for a location that is pressed. Get_Tabelle_TrainingsLager builds the map panel
 * and starts the click readers; Handle_Trainingslager_Seite is then polled and returns 1 when the
 * switch has changed the map and the page must be built again. The static `s` keeps pictures,
 * hover and click readers between these calls. The work picture holds the page without card or
 * hover light: those go to the screen alone and are wiped by copying the work picture back over
 * them.
 */
#include "screens/squad/trainingslager_seite.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "business/trainingslager.h"
#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "platform/host/host.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/schnellsprung.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "gfx/bild.h"
#include "ui/requester.h"
#include "ui/textbutton.h"
#include "world/buchung.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/team.h"

int32_t Lager_Ausland = 0;

namespace {

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 330;
constexpr int FUSS_Y = 314;
constexpr int ORTE = 8;
constexpr int ORT_BR = 30, ORT_HO = 34, LICHT = 40;
constexpr int KARTE_X = 342, KARTE_Y = 164, KARTE_BR = 198, KARTE_HO = 200;
constexpr int FOTO_HO = 120;
constexpr int SCHALTER_Y = 390, SCHALTER_BR = 64, SCHALTER_HO = 80;
constexpr int SCHALTER_X[2] = {236, 336};
constexpr int BUCHUNGEN = 3;
constexpr int32_t PREIS_SPIELER = 5000;
constexpr uint16_t TEXT = 0x0821;

// Upper left corners of the markers in screen coordinates, home map first; drawing into the panel
// has to take off PANEL_X and PANEL_Y.
constexpr int ORT_XY[2][ORTE][2] = {
    {{311, 101}, {267, 137}, {294, 177}, {267, 217}, {239, 233}, {229, 173}, {299, 253}, {394, 101}},
    {{160, 244}, {198, 274}, {236, 150}, {256, 200}, {296, 177}, {309, 209}, {292, 276}, {323, 90}},
};
// Which photo of the strip belongs to each camp number, as the strip does not follow the camp
// order throughout: camp 9 takes photo 10, cut at x = 198 * 10 = 1980.
constexpr int FOTO[TRAININGSLAGER_ANZAHL] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 15, 13, 14, 12};

// The day programme's dialog.
constexpr int DIALOG_X = 120, DIALOG_Y = 166, DIALOG_BR = 216, DIALOG_HO = 200;
constexpr int REGLER_X = 208, REGLER_Y = 210, REGLER_ABSTAND = 28, REGLER_BR = 114;
constexpr int PROGRAMM = 4, ERHOLUNG = 3;
constexpr const char* PROGRAMM_NAME[PROGRAMM] = {"Kondition", "Technik", "Spiel", "Erholung"};
constexpr int PROGRAMM_Y[PROGRAMM] = {50, 78, 106, 132};

// What the page keeps from one poll to the next. The pictures in `bilder` belong to it and go in
// Free_Trainingslager_Seite; `arbeit` is the caller's and is not freed here.
struct Seite {
    Bild* bilder[8] = {};
    Bild* arbeit = nullptr;
    int hover = -1;          // the location whose card is shown
    int hover_schalter = -1;
    int erste_frei = 0;      // the first free booking, 3 none
    // the presses since the page was shown, for the switch and for the map
    Maus_Klicks schalter_klicks, ort_klicks;
    Maus_Klick schalter_druck;  // the press that took the switch
    // the page is built again for the other map: the presses made meanwhile
    // stay the page's (a quick player's next click)
    bool umschalten = false;
};
Seite s;

Regler Programm_Regler[PROGRAMM];
int erholung_zaehler = 0;  // the programme value the Erholung loop moves next

// Loads a picture on first use and keeps it, so callers must not free the result. A load that
// failed leaves null and is tried again at the next call.
Bild* Bild_Von(int art)
{
    if (art < 0 || art >= 8) return nullptr;
    if (!s.bilder[art]) s.bilder[art] = Load_Training_Bild(art);
    return s.bilder[art];
}

int Erste_Freie_Buchung()
{
    const int m = Aktiver_Manager();
    if (m < 0) return BUCHUNGEN;
    for (int i = 0; i < BUCHUNGEN; i++)
        if (Manager[m].Lagerbuchung[LAGER_BEGINN][i] == 0) return i;
    return BUCHUNGEN;
}

// Turns a map position into a camp number, the index of Trainingslager_Tabelle and FOTO: position
// 3 is camp 3 at home and ERSTES_AUSLANDSLAGER + 3 abroad.
int Lager_Von(int ausland, int ort) { return std::clamp(ort, 0, ORTE - 1) + (ausland ? ERSTES_AUSLANDSLAGER : 0); }

bool In(int mx, int my, int x, int y, int w, int h) { return mx >= x && mx < x + w && my >= y && my < y + h; }

// Source and screen share the same coordinates, so `quelle` has to be a picture of the whole
// screen, not a panel. The pointer is off while the copy runs so that the two do not draw over
// each other.
void Bereich_Zeigen(Bild* quelle, int x, int y, int w, int h)
{
    if (!quelle || !Screen_Da()) return;
    Hide_Pointer();
    Blit_Bild(quelle, x, y, w, h, &Screen_Bild, x, y);
    Show_Pointer();
}

// Points into the manager's own record: what is written through it counts at once, with no step
// that confirms or undoes it. Null without an active manager.
uint8_t* Programm()
{
    const int m = Aktiver_Manager();
    return m >= 0 ? Manager[m].Trainingsstufen : nullptr;
}

int Summe_Drei(const uint8_t* w) { return int(w[0]) + int(w[1]) + int(w[2]); }

void Regler_Rueckruf_Leer() {}

// The highlight around a location's marker on the screen, or the marker's
// area put back from the work picture.
void Licht(int ort, bool an)
{
    if (ort < 0 || !Screen_Da()) return;
    int x = 0, y = 0;
    Lager_Ort_Position(Lager_Ausland, ort, &x, &y);
    x -= (LICHT - ORT_BR) / 2;
    y -= (LICHT - ORT_HO) / 2;
    Bild* licht = an ? Bild_Von(5) : nullptr;
    if (an && !licht) return;
    Hide_Pointer();
    if (licht)
        Blit_Masked(licht, 0, 0, LICHT, LICHT, &Screen_Bild, x, y, 0);
    else if (s.arbeit)
        Blit_Bild(s.arbeit, x, y, LICHT, LICHT, &Screen_Bild, x, y);
    Show_Pointer();
}

}  // namespace

Bild* Load_Training_Bild(int art)
{
    struct Stueck {
        const char* datei;
        int x, y, w, h;
    };
    // 0 and 1 are the switch faces, 2 and 3 their shadows, 4 the marker, 5 the light. 6 is a strip
    // of four quality names of 42 pixels (168 wide), 7 one of six star ratings of 54 (324 wide).
    static constexpr Stueck STUECKE[8] = {
        {"saison.all", 0, 0, 64, 80},    {"saison.all", 64, 0, 64, 80},  {"saison.all", 496, 0, 64, 80},
        {"saison.all", 560, 0, 64, 80},  {"traini2.all", 0, 66, 30, 34}, {"traini3.all", 0, 30, 40, 40},
        {"tlqual.all", 0, 0, 168, 24},   {"tlqual.all", 0, 28, 324, 24},
    };
    if (art < 0 || art >= 8) return nullptr;
    const Stueck& st = STUECKE[art];
    Bild* b = Load_All_Cut(Make_Path(st.datei, DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), st.x, st.y, st.w, st.h);
    Bild_Transparent(b);
    return b;
}

void Lager_Ort_Position(int ausland, int ort, int* x, int* y)
{
    const int a = ausland ? 1 : 0, o = std::clamp(ort, 0, ORTE - 1);
    *x = ORT_XY[a][o][0];
    *y = ORT_XY[a][o][1];
}

void Draw_Trainingslager_Buttons(Bild* arbeit)
{
    if (!arbeit) return;
    for (int i = 0; i < 2; i++) {
        // each switch shows its own map's face: the sheet holds the abroad
        // face first (the Saison menu's switch while the foreign leagues are
        // up), the home face second, each with its shadow
        const int gesicht = i == 0 ? 1 : 0;
        Bild* schatten = Bild_Von(2 + gesicht);
        Bild* icon = Bild_Von(gesicht);
        if (schatten) Blit_Masked(schatten, 0, 0, SCHALTER_BR, SCHALTER_HO, arbeit, SCHALTER_X[i] + 4, SCHALTER_Y + 4, 0);
        if (icon) Blit_Masked(icon, 0, 0, SCHALTER_BR, SCHALTER_HO, arbeit, SCHALTER_X[i], SCHALTER_Y, 0);
    }
    // the switch of the map shown is lit
    Bild* platte = Alloc_Bild(80, 96, arbeit->Map->Tiefe);
    if (platte) {
        const int x = SCHALTER_X[Lager_Ausland ? 1 : 0] - 8;
        Blit_Bild(arbeit, x, SCHALTER_Y - 8, 80, 96, platte, 0, 0);
        if (Alpha_Platte(0, platte, platte)) Blit_Bild(platte, 0, 0, 80, 96, arbeit, x, SCHALTER_Y - 8);
        Free_Bild(platte);
    }
}

// Lights the switch of the other map while the pointer is on it and returns that map's number once
// it is pressed, else -1. The switch of the map already shown neither lights nor takes a press.
int Hit_Inland_Ausland()
{
    const int mx = Maus_Zustand.Hot_X, my = Maus_Zustand.Hot_Y;
    const int andere = Lager_Ausland ? 0 : 1;
    const int neu = In(mx, my, SCHALTER_X[andere], SCHALTER_Y, SCHALTER_BR, SCHALTER_HO) ? andere : -1;
    if (neu != s.hover_schalter) {
        const int alt = s.hover_schalter;
        s.hover_schalter = neu;
        if (alt >= 0) Bereich_Zeigen(s.arbeit, SCHALTER_X[alt] - 8, SCHALTER_Y - 8, 80, 96);
        if (neu >= 0 && Screen_Da() && s.arbeit) {
            Bild* platte = Alloc_Bild(80, 96, s.arbeit->Map->Tiefe);
            if (platte) {
                Blit_Bild(s.arbeit, SCHALTER_X[neu] - 8, SCHALTER_Y - 8, 80, 96, platte, 0, 0);
                if (Alpha_Platte(1, platte, platte)) {
                    Hide_Pointer();
                    Blit_Bild(platte, 0, 0, 80, 96, &Screen_Bild, SCHALTER_X[neu] - 8, SCHALTER_Y - 8);
                    Show_Pointer();
                }
                Free_Bild(platte);
            }
        }
    }
    // Takes the waiting clicks in order and drops those that miss. `k` is a reference to
    // s.schalter_druck, so the press that hit outlives this call and Handle_Trainingslager_Seite
    // can wait for its release.
    for (Maus_Klick& k = s.schalter_druck; s.schalter_klicks.Naechster(&k);)
        if (k.Taste == 1 && In(k.X, k.Y, SCHALTER_X[andere], SCHALTER_Y, SCHALTER_BR, SCHALTER_HO)) return andere;
    return -1;
}

namespace {
// The location at a point, -1 none.
int Ort_Bei(int px, int py)
{
    for (int i = 0; i < ORTE; i++) {
        int x = 0, y = 0;
        Lager_Ort_Position(Lager_Ausland, i, &x, &y);
        // Where markers overlap the lower number wins: on the home map (268, 240) lies in both
        // location 3, from (267, 217), and location 4, from (239, 233), and gives 3.
        if (In(px, py, x, y, ORT_BR, ORT_HO)) return i;
    }
    return -1;
}
}  // namespace

// Two answers that may differ: the return value is the location under the pointer now, `gedrueckt`
// the one where the first waiting left press that met a marker was made. Presses beside the
// markers are used up on the way.
int Hit_Lager_Ort(int* gedrueckt)
{
    *gedrueckt = -1;
    int px = 0, py = 0;
    while (*gedrueckt < 0 && s.ort_klicks.Links(&px, &py)) *gedrueckt = Ort_Bei(px, py);
    return Ort_Bei(Maus_Zustand.Hot_X, Maus_Zustand.Hot_Y);
}

int32_t Calc_Lager_Preis(int verein, int lager, int tage, int ausland)
{
    const Trainingslager_Satz& t = Trainingslager_Tabelle[std::clamp(lager, 0, TRAININGSLAGER_ANZAHL - 1)];
    int16_t staerke = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(verein, STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN, &staerke, &n);
    // With n = 20 and preis_tag 10000 a day costs 10000 + 5000 * 20 = 110000. Five days come to
    // 550000 at home, and abroad to three paid days, 330000, plus the flight. The sums run in 64
    // bits and are narrowed at the end by Begrenzt_32.
    const int64_t je_tag = int64_t(t.preis_tag) + PREIS_SPIELER * int64_t(n);
    // a stay abroad shorter than its two travel days costs the flight alone
    const int64_t preis = ausland ? je_tag * std::max(tage - 2, 0) + t.flug_spieler : je_tag * std::max(tage, 0);
    return Begrenzt_32(preis);
}

void Draw_Lager_Liste(int ausland, int ort)
{
    const int m = Aktiver_Manager();
    if (!Screen_Da() || m < 0) return;
    const int lager = Lager_Von(ausland, ort);
    Bild* karte = Alloc_Bild(KARTE_BR, KARTE_HO, Ui_Farbtiefe());
    if (!karte) return;
    if (s.arbeit) Blit_Bild(s.arbeit, KARTE_X, KARTE_Y, KARTE_BR, KARTE_HO, karte, 0, 0);
    const Statistik_Feld felder[] = {{0, FOTO_HO, KARTE_BR, 16, Farbe_565(43)},
                                     {0, 136, KARTE_BR, 52, Farbe_565(41)},
                                     {0, 188, KARTE_BR, 12, Farbe_565(42)}};
    Bild* grund = Compose_Panel(karte, 0, 0, KARTE_BR, KARTE_HO, felder, 3, 11);
    if (grund) {
        Blit_Bild(grund, 0, 0, KARTE_BR, KARTE_HO, karte, 0, 0);
        Free_Bild(grund);
    }
    Bild* foto = Load_All_Cut(Make_Path("alles.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(),
                              KARTE_BR * FOTO[lager], 0, KARTE_BR, FOTO_HO);
    if (foto) Blit_Bild(foto, 0, 0, KARTE_BR, FOTO_HO, karte, 0, 0);
    Free_Bild(foto);
    Bild* namen = Bild_Von(6);
    Bild* sterne = Bild_Von(7);
    constexpr int FELD_XY[4][2] = {{0, 136}, {100, 136}, {0, 162}, {100, 162}};
    for (int q = 0; q < 4; q++) {
        if (namen) Blit_Masked(namen, 42 * q, 0, 42, 24, karte, FELD_XY[q][0], FELD_XY[q][1], 0);
        // Keeps the cut inside the strip of six: a value of 4 starts at 54 * 3 = 162, and 0 or a
        // damaged value cannot reach outside it.
        const int wert = std::clamp(int(Trainingslager_Tabelle[lager].q[q]), 1, 6);
        if (sterne) Blit_Masked(sterne, 54 * (wert - 1), 0, 54, 24, karte, FELD_XY[q][0] + 44, FELD_XY[q][1], 0);
    }
    if (Helv09) {
        Set_Font(karte, Helv09, 0, 1);
        char text[120];
        std::snprintf(text, sizeof text, "@TZ0089%s", Get_Trainingslager_Name(lager).c_str());
        Draw_Text_Tags(karte, text, 0, 124, TEXT, nullptr);
        char betrag[48] = "";
        // The card names the price of one day. It passes 0 for `ausland` even for a camp abroad,
        // since one day there would count as travel and give the flight cost alone.
        Betrag_Text(betrag, Calc_Lager_Preis(Manager[m].Verein, lager, 1, 0), BETRAG_DM, "");
        std::snprintf(text, sizeof text, "@TL0004Preis@TR0174%s", betrag);
        Draw_Text_Tags(karte, text, 0, 188, TEXT, nullptr);
    }
    Hide_Pointer();
    Blit_Bild(karte, 0, 0, KARTE_BR, KARTE_HO, &Screen_Bild, KARTE_X, KARTE_Y);
    Show_Pointer();
    Free_Bild(karte);
}

void Refresh_Lager_Liste() { Bereich_Zeigen(s.arbeit, KARTE_X, KARTE_Y, KARTE_BR, KARTE_HO); }

void Get_Tabelle_TrainingsLager(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_TrainingsLager");
    s.arbeit = arbeit;
    // The flag holds for one rebuild and is cleared as soon as it is read. When it was set, the
    // click readers are not started again, so presses made during the switch stay waiting.
    const bool umschalten = s.umschalten;
    s.umschalten = false;
    if (!umschalten) {
        s.schalter_klicks.Start();
        s.ort_klicks.Start();
    }
    s.hover = -1;
    s.erste_frei = Erste_Freie_Buchung();
    const int m = Aktiver_Manager();
    Bild* hg = hintergrund ? hintergrund : Global_Rasen_Bild;
    const Statistik_Feld fuss{0, FUSS_Y, PANEL_BR, 16, Farbe_565(43)};
    Bild* p = Compose_Panel(hg, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, &fuss, 1, 11);
    if (!p) return;
    // only the footer is a plate: the map stays as the background shows it
    if (hg) {
        Bild* klar = Alloc_Bild(PANEL_BR, FUSS_Y, p->Map->Tiefe);
        if (klar && klar->Map->Tiefe == hg->Map->Tiefe) {
            Blit_Bild(hg, PANEL_X, PANEL_Y, PANEL_BR, FUSS_Y, klar, 0, 0);
            Blit_Bild(klar, 0, 0, PANEL_BR, FUSS_Y, p, 0, 0);
        }
        Free_Bild(klar);
    }
    std::string verein;
    if (m >= 0) Get_Vereinsname(verein, NAME_NEU | Manager[m].Verein);
    char rechts[FUSSZEILE_LAENGE];
    const int rest = BUCHUNGEN - s.erste_frei;
    if (rest > 0)
        std::snprintf(rechts, sizeof rechts, "Noch %d Buchung%s m\x94glich.", rest, rest > 1 ? "en" : "");
    else
        std::snprintf(rechts, sizeof rechts, "Leider  keine  Buchung  mehr  m\x94glich !!");
    Copy_String(verein.c_str(), rechts);
    Draw_Tabelle_Fusszeile(p, 0, FUSS_Y + 2);
    if (Bild* marke = Bild_Von(4))
        for (int i = 0; i < ORTE; i++) {
            int x = 0, y = 0;
            Lager_Ort_Position(Lager_Ausland, i, &x, &y);
            // The markers become part of the panel, so the screen position loses the panel's
            // origin: (311, 101) is drawn at (211, 41).
            Blit_Masked(marke, 0, 0, ORT_BR, ORT_HO, p, x - PANEL_X, y - PANEL_Y, 0);
        }
    if (arbeit) {
        // faded in step by step; a click, or the simpler graphics, shows it at once
        if (Screen_Da() && hg && hg->Map->Tiefe == p->Map->Tiefe && !Start_Flags.Modus_486) {
            Bild* stufe = Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe);
            Bild* unten = Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe);
            if (stufe && unten) {
                Blit_Bild(hg, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, unten, 0, 0);
                // Five steps at most, with `st` at 0, 4, 8, 12 and 16. Eingabe_Abfragen at the end
                // of each lets the loop see a left press made during the fade.
                for (int st = 0; st <= 16 && Get_Maus_Buttons() != 1; st += 4) {
                    Blend_Bild(unten, p, stufe, PANEL_X, PANEL_Y, BLEND_MISCHEN, st);
                    Wait_Retrace(1);
                    Hide_Pointer();
                    Blit_Bild(stufe, 0, 0, PANEL_BR, PANEL_HO, &Screen_Bild, PANEL_X, PANEL_Y);
                    Show_Pointer();
                    Eingabe_Abfragen();
                }
            }
            Free_Bild(stufe);
            Free_Bild(unten);
        }
        Blit_Bild(p, 0, 0, PANEL_BR, PANEL_HO, arbeit, PANEL_X, PANEL_Y);
        Bereich_Zeigen(arbeit, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO);
        // the page opened: the press that brought it, or that cut the fade
        // short, is spent; the page built again for the other map spends
        // nothing, its switch's press is spent already
        if (umschalten) Maus_Gehalten_Abwarten(1);
        else Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
    Free_Bild(p);
}

void Set_Tagesprogramm(int regler, int wert)
{
    uint8_t* w = Programm();
    if (!w || regler < 0 || regler >= PROGRAMM) return;
    // a damaged save may hold values beyond the sliders' range
    for (int i = 0; i < PROGRAMM; i++) w[i] = uint8_t(std::min<int>(w[i], 100));
    wert = std::clamp(wert, 0, 100);
    w[regler] = uint8_t(wert);
    if (regler != ERHOLUNG) {
        // Erholung is 100 less the mean of the other three: 60, 50 and 40 add up to 150, so it
        // becomes 50. Each of the three is at most 100, which keeps the result within 0 to 100.
        w[ERHOLUNG] = uint8_t(100 - Summe_Drei(w) / 3);
        return;
    }
    // the three move one step at a time, in turn, until their sum is what
    // Erholung leaves them; the target is a multiple of three inside 0..300,
    // so the loop ends, and the bound only guards against what cannot happen
    const int ziel = 300 - 3 * wert;
    for (int schritt = 0; schritt < 4 * 300 + 4; schritt++) {
        const int d = Summe_Drei(w) - ziel;
        uint8_t& v = w[erholung_zaehler];
        if (d > 0) {
            // The values are unsigned, so one at 0 passes its turn to the next instead of wrapping
            // to 255.
            if (v > 0) v--;
        } else if (v < 100) {
            v++;
        }
        // The counter lives on after the call, so small moves of the slider take turns among the
        // three rather than starting with Kondition each time.
        erholung_zaehler = (erholung_zaehler + 1) % 3;
        if (d == 0) break;
    }
}

// Lays all four sliders anew, as Set_Tagesprogramm changes others than the one that was moved. The
// dialog must already be in Arbeits_Bild, from which the ground under each slider is copied.
void Draw_Tagesprogramm_Regler()
{
    const uint8_t* w = Programm();
    if (!w || !Screen_Da()) return;
    // each slider is laid anew over the dialog as the work picture holds it,
    // so that no knob of an earlier value stays behind
    for (int i = 0; i < PROGRAMM; i++) {
        Regler& r = Programm_Regler[i];
        const int y = REGLER_Y + REGLER_ABSTAND * i;
        Regler_Freigeben(&r);
        Bereich_Zeigen(Arbeits_Bild, REGLER_X, y, REGLER_BR, 20);
        Regler_Ball_Einrichten(&r, REGLER_X, y, REGLER_BR, 100, w[i], Regler_Rueckruf_Leer);
        Regler_Zeichnen(&r, &Screen_Bild, w[i], -1);
    }
}

int Show_Tagesprogramm(int ausland, int ort)
{
    const int m = Aktiver_Manager();
    if (m < 0 || ort < 0 || ort >= ORTE) return 0;
    const int frei = Erste_Freie_Buchung();
    if (frei >= BUCHUNGEN) {
        Show_Hinweis("Der Vorstand verbietet\rweitere Trainingslagerbesuche.");
        return 0;
    }
    const int lager = Lager_Von(ausland, ort);
    uint8_t* w = Manager[m].Trainingsstufen;
    for (int i = 0; i < PROGRAMM; i++) w[i] = uint8_t(std::min<int>(w[i], 100));
    // Brings Erholung into line with the other three before the sliders are first drawn. The cap
    // of 100 has to come first: a sum of 303 would give -1 here.
    const int erholung = 100 - Summe_Drei(w) / 3;
    if (w[ERHOLUNG] != erholung) w[ERHOLUNG] = uint8_t(erholung);
    // without a mouse nobody can weigh or book anything
    if (!Maus_Zustand.Treiber || !Screen_Da() || !Arbeits_Bild) return 0;

    Bild* arbeit = Arbeits_Bild;
    Bild* unter = Alloc_Bild(DIALOG_BR, DIALOG_HO, arbeit->Map->Tiefe);
    if (!unter) return 0;
    // The dialog is painted into the work picture itself, so the ground under it is saved here and
    // put back after the loop.
    Blit_Bild(arbeit, DIALOG_X, DIALOG_Y, DIALOG_BR, DIALOG_HO, unter, 0, 0);
    Bild* dialog =
        Load_All_Cut(Make_Path("sandreq.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 228, 96, DIALOG_BR, DIALOG_HO);
    Bild_Transparent(dialog);
    if (dialog) Blit_Masked(dialog, 0, 0, DIALOG_BR, DIALOG_HO, arbeit, DIALOG_X, DIALOG_Y, 0);
    Free_Bild(dialog);
    if (Helv09) {
        Set_Font(arbeit, Helv09, 0, 1);
        Draw_Text_Tags(arbeit, "@TZ0228Tagesprogramm", 0, DIALOG_Y + 23, TEXT, nullptr);
        for (int i = 0; i < PROGRAMM; i++)
            Draw_Text(arbeit, PROGRAMM_NAME[i], DIALOG_X + 24, DIALOG_Y + PROGRAMM_Y[i], TEXT);
    }
    TextButton knoepfe[2] = {{"Abbruch", 140, 326, 1, 0, 1, 0}, {"Buchen", 240, 326, 1, 0, 1, 0}};
    Draw_TextButtons(arbeit, knoepfe, 2);
    Bereich_Zeigen(arbeit, DIALOG_X, DIALOG_Y, DIALOG_BR, DIALOG_HO);
    Draw_Tagesprogramm_Regler();

    int gebucht = 0;
    bool kalender = false;
    // a right press anywhere cancels the booking as "Abbruch" does
    Maus_Klicks klicks;
    klicks.Start();
    for (;;) {
        if (Modal_Abfragen()) break;
        if (klicks.Zurueck()) break;
        // A moved slider writes its value through Set_Tagesprogramm at once, straight into the
        // manager's record. The programme set here therefore stays even when the dialog ends with
        // "Abbruch".
        for (int i = 0; i < PROGRAMM; i++)
            if (Regler_Zeichnen(&Programm_Regler[i], &Screen_Bild, -1, -1) &&
                Programm_Regler[i].Wert_X != w[i]) {
                Set_Tagesprogramm(i, Programm_Regler[i].Wert_X);
                Draw_Tagesprogramm_Regler();
            }
        const int k = Handle_TextButtons_Hover(arbeit, knoepfe, 2, 0, 0);
        if (k == 0) break;
        if (k != 1) continue;
        const int32_t flug = Trainingslager_Tabelle[lager].flug_spieler;
        if (flug > 0) {
            char betrag[48] = "";
            Betrag_Text(betrag, flug, BETRAG_DM, "");
            char frage[160];
            std::snprintf(frage, sizeof frage, "Zus\x84tzlich werden Flugkosten in H\x94he von %s f\x84llig.", betrag);
            if (Show_Anfrage(m, frage, 0x0100) != 1) break;
        }
        // the calendar's own background replaces both pictures while it runs
        const int32_t bytes = arbeit->Map->Zeilen_Bytes * arbeit->Map->Ho;
        if (Global_Rasen_Bild)
            Block_Schreiben("trl1.tmp", Global_Rasen_Bild->Map->Pixel,
                            Global_Rasen_Bild->Map->Zeilen_Bytes * Global_Rasen_Bild->Map->Ho);
        Block_Schreiben("trl2.tmp", arbeit->Map->Pixel, bytes);
        Lager_Ort = lager;
        Lager_Beginn = Lager_Ende = -1;
        const int verein = Manager[m].Verein;
        Call_Kalender(BUCHUNG_LAGER, verein, verein);
        if (Global_Rasen_Bild)
            Block_Lesen("trl1.tmp", Global_Rasen_Bild->Map->Pixel,
                        Global_Rasen_Bild->Map->Zeilen_Bytes * Global_Rasen_Bild->Map->Ho);
        Block_Lesen("trl2.tmp", arbeit->Map->Pixel, bytes);
        if (Lager_Beginn != -1 && Lager_Ende != -1) {
            auto& b = Manager[m].Lagerbuchung;
            // `frei` was found before the dialog opened. LAGER_ORT gets the camp number across
            // both maps, not the position on the map.
            b[LAGER_BEGINN][frei] = int16_t(Lager_Beginn);
            b[LAGER_ENDE][frei] = int16_t(Lager_Ende);
            b[LAGER_ORT][frei] = int16_t(lager);
            gebucht = frei + 1;
        }
        kalender = true;
        break;
    }
    for (auto& r : Programm_Regler) Regler_Freigeben(&r);
    Blit_Bild(unter, 0, 0, DIALOG_BR, DIALOG_HO, arbeit, DIALOG_X, DIALOG_Y);
    Free_Bild(unter);
    // The calendar covered the whole page. Building it anew also looks up the first free booking
    // again, so the footer takes in the one just made.
    if (kalender) {
        Bereich_Zeigen(arbeit, 0, 0, arbeit->Map->Br, arbeit->Map->Ho);
        Get_Tabelle_TrainingsLager(arbeit, Global_Rasen_Bild);
    } else {
        Bereich_Zeigen(arbeit, DIALOG_X, DIALOG_Y, DIALOG_BR, DIALOG_HO);
    }
    return gebucht;
}

int Handle_Trainingslager_Seite(Bild* arbeit)
{
    s.arbeit = arbeit;
    if (Hit_Inland_Ausland() >= 0) {
        Lager_Ausland = Lager_Ausland ? 0 : 1;
        // the press is the switch's: its own release ends it, and it alone is
        // spent; the page built anew keeps its readers
        const Maus_Klick& k = s.schalter_druck;
        // The quit test keeps the wait from going on when the program is closed with the button
        // still down.
        while (!Maus_Klick_Los(k, nullptr, nullptr) && !Host_Quit_Requested()) {
        }
        Maus_Klick_Verbrauchen(k);
        s.umschalten = true;
        return 1;
    }
    int gedrueckt = -1;
    const int ort = Hit_Lager_Ort(&gedrueckt);
    // the location pressed, though the hand may be over another by now
    const int karte = gedrueckt >= 0 ? gedrueckt : ort;
    if (karte >= 0 && (karte != s.hover || gedrueckt >= 0)) {
        // The old light has to go before the card is drawn. Abroad, the light of location 5 spans
        // x 304 to 343 and the card starts at 342, so wiping it afterwards would put a strip of
        // map over the card.
        Licht(s.hover, false);
        s.hover = karte;
        Draw_Lager_Liste(Lager_Ausland, karte);
        Licht(karte, true);
    }
    if (gedrueckt >= 0) {
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        Show_Tagesprogramm(Lager_Ausland, gedrueckt);
        Refresh_Lager_Liste();
        s.hover = -1;
    } else if (ort < 0 && s.hover >= 0) {
        Licht(s.hover, false);
        Refresh_Lager_Liste();
        s.hover = -1;
    }
    return 0;
}

void Free_Trainingslager_Seite()
{
    // Each place takes Free_Bild's result, so no freed picture is left in it for Bild_Von to hand
    // out again.
    for (Bild*& b : s.bilder) b = Free_Bild(b);
    s.hover = s.hover_schalter = -1;
}
