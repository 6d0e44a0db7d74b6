/*
 * Composes the youth panel and ties its slider to the shown team's budget in Manager_Abteilungen.
 * Get_Tabelle_Nachwuchs_Knaben has to come first: it fixes Nachwuchs_Team, draws the panel and
 * sets the slider to the stored budget. Handle_Foerderbetrag then draws the slider on each pass of
 * the loop, and a new position reaches Callback_Foerderbetrag, which writes the budget and redraws
 * just the amount. Both share regler_letzter, so a position already known changes nothing.
 */
#include "screens/club/nachwuchs.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "business/abteilungen.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/club/finanz_seite.h"
#include "system/protokoll.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "world/manager.h"
#include "screens/office/menu_statistik.h"

int32_t Nachwuchs_Team = 0;
Regler Foerder_Regler;

namespace {

constexpr int REGLER_X = 220, REGLER_Y = 336, REGLER_BR = 200;
// The amount's plate lies exactly over a field of the panel: the panel stands at (100, 60), so its
// field at (324, 277) is (424, 337) on the screen. If one moves, the other has to follow.
constexpr int BETRAG_X = 424, BETRAG_Y = 337, BETRAG_BR = 116, BETRAG_HO = 16;
constexpr uint16_t KURVE = 2;
constexpr int KURVE_X = 24, KURVE_Y = 40, KURVE_UNTEN = 268;
constexpr int LIGA_GRENZE_1 = 115, LIGA_GRENZE_2 = 192;
constexpr int PUNKTE_MAX = JUGEND_HISTORIE - 1;

const char* const TEAM_NAME[NACHWUCHS_TEAMS] = {"Sch\x81lermannschaft", "Jugendmannschaft", "Juniorenmannschaft"};

int regler_letzter = -1;  // the position last reported

std::string Betrag(int32_t foerderung)
{
    char t[64];
    std::snprintf(t, sizeof t, "@TR0110%s", Finanz_Geld(foerderung).c_str());
    return t;
}

// A league strip at the left edge with its name turned upwards.
void Liga_Streifen(Bild* p, int y, int liga, uint16_t farbe)
{
    // The name is written on a lying 75 x 16 picture and turned afterwards. The width of 16 shows
    // that the turn took place; otherwise the strip is left out.
    Bild* s = Alloc_Bild(75, 16, p->Map->Tiefe);
    if (!s) return;
    Fill_Rect(s, 0, 0, 75, 16, farbe);
    Finanz_Schrift(s);
    char t[32];
    std::snprintf(t, sizeof t, "@TZ0038%d. Liga", liga);
    Draw_Text_Tags(s, t, 0, 3, FINANZ_TEXTFARBE, nullptr);
    Rotate_Bild(s, 1);
    if (s->Map->Br == 16) Blit_Bild(s, 0, 0, 16, 75, p, 0, y);
    Free_Bild(s);
}

// The curve of the places and the leagues' colours below it.
void Kurve(Bild* p, const int32_t* punkte, int n)
{
    if (n <= 0) return;
    // Places 0 to 35 are spread downwards from y 40: place 12 gives 12 * 227 / 36 = 75 and so y
    // 115, the first league line, and place 35 gives y 260.
    auto y_von = [](int32_t v) { return (v * 227 / 36) % 228 + KURVE_Y; };
    if (n == 1) Write_Pixel(p, KURVE_X, y_von(punkte[0]), KURVE);
    for (int j = 0; j + 1 < n; j++)
        Draw_Line(p, KURVE_X + 4 * j, y_von(punkte[j]), KURVE_X + 4 * (j + 1), y_von(punkte[j + 1]), KURVE);
    const uint16_t erste = Finanz_Farbe(FINANZ_FARBE_ERSTE), zweite = Finanz_Farbe(FINANZ_FARBE_ZWEITE),
                   oben = Finanz_Farbe(39);
    // Each column is filled from the bottom up until it meets the curve's colour, so the curve has
    // to be drawn before. With 101 points the last column is 427, still inside the 440 wide panel.
    for (int x = KURVE_X; x < KURVE_X + 4 * n; x++)
        for (int y = KURVE_UNTEN; y >= KURVE_Y && Read_Pixel(p, x, y) != KURVE; y--)
            Write_Pixel(p, x, y, y >= LIGA_GRENZE_2 ? erste : y >= LIGA_GRENZE_1 ? zweite : oben);
}

}  // namespace

std::string Nachwuchs_Platz_Text(int platz, int liga)
{
    char t[64];
    std::snprintf(t, sizeof t, "@TZ0220%d. Tabellenplatz in der %d. Liga", platz + 1, liga + 1);
    return t;
}

int Nachwuchs_Kurve(int m, int team, int32_t* punkte)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || team < 0 || team >= NACHWUCHS_TEAMS) return 0;
    // entries not yet recorded hold -1; the newest stand last
    int n = 0;
    // Gaps before the first place are skipped, but a later gap ends the curve: -1, -1, 5, 40, -1
    // gives the points 5 and 35.
    for (int i = 0; i < JUGEND_HISTORIE && n < PUNKTE_MAX; i++) {
        const int32_t v = Get_Jugend_Historie(m, team, i);
        if (v < 0) {
            if (n > 0) break;
            continue;
        }
        punkte[n++] = std::min<int32_t>(v, 35);
    }
    return n;
}

void Get_Tabelle_Nachwuchs_Knaben(Bild* arbeit, Bild* hintergrund, int team)
{
    Protokoll("Get_Tabelle_Nachwuchs_Knaben");
    team = std::clamp(team, 0, NACHWUCHS_TEAMS - 1);
    Nachwuchs_Team = team;
    const int m = Aktiver_Manager();
    const Abteilungen_Satz* a = m >= 0 ? &Manager_Abteilungen[m] : nullptr;
    const int32_t foerderung = a ? a->Budget[team] : 0;
    const uint16_t erste = Finanz_Farbe(FINANZ_FARBE_ERSTE), zweite = Finanz_Farbe(FINANZ_FARBE_ZWEITE),
                   band = Finanz_Farbe(FINANZ_FARBE_BAND), oben = Finanz_Farbe(39);
    const Statistik_Feld felder[] = {{0, 0, 440, 16, band},      {0, 20, 440, 16, zweite},
                                     {0, 40, 16, 75, oben},      {0, 117, 16, 75, zweite},
                                     {0, 194, 16, 75, erste},    {0, 277, 116, 16, erste},
                                     {324, 277, 116, 16, erste}, {0, 297, 440, 16, band}};
    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, FINANZ_PANEL_BR, 340, felder,
                            int(std::size(felder)));
    if (!p) return;
    int32_t punkte[JUGEND_HISTORIE];
    const int n = Nachwuchs_Kurve(m, team, punkte);
    Kurve(p, punkte, n);
    // Drawn after the curve, whose filling would otherwise cover the two lines.
    Fill_Rect(p, 0, LIGA_GRENZE_1, 440, 2, 0);
    Fill_Rect(p, 0, LIGA_GRENZE_2, 440, 2, 0);
    Liga_Streifen(p, 40, 1, oben);
    Liga_Streifen(p, 117, 2, zweite);
    Liga_Streifen(p, 194, 3, erste);
    Finanz_Schrift(p);
    char t[128];
    std::snprintf(t, sizeof t, "@TZ0220%s", TEAM_NAME[team]);
    Draw_Text_Tags(p, t, 0, 4, FINANZ_TEXTFARBE, nullptr);
    Draw_Text_Tags(p, Nachwuchs_Platz_Text(a ? int8_t(a->Stufe[team]) : 0, a ? a->Wert[team] : 0).c_str(), 0, 24,
                   FINANZ_TEXTFARBE, nullptr);
    Draw_Text_Tags(p, "@TL0004F\x94rderungsbetrag", 0, 282, FINANZ_TEXTFARBE, nullptr);
    std::snprintf(t, sizeof t, "@TR0434%s", Finanz_Geld(foerderung).c_str());
    Draw_Text_Tags(p, t, 0, 282, FINANZ_TEXTFARBE, nullptr);
    Draw_Fusszeile(p, 297);
    Clear_Effekt_Rechtecke();
    for (const auto& [y, h] : {std::pair{0, 16}, {20, 16}, {40, 75}, {117, 75}, {194, 75}, {275, 20}, {297, 16}})
        Add_Effekt_Rechteck(0, y, 440, h);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    Free_Bild(p);
    const int einheit = FOERDER_EINHEIT[team] * 60;
    // Rounded down to a whole step: for team 1 a step is 8 * 60 = 480, so a budget of 5000 gives
    // position 10, although ten steps are only 4800.
    const int pos = std::clamp<int64_t>(foerderung / einheit, 0, FOERDER_STUFEN);
    Regler_Ball_Einrichten(&Foerder_Regler, REGLER_X, REGLER_Y, REGLER_BR, FOERDER_STUFEN, pos, nullptr);
    // Keeps the callback from answering this first position, so a budget between two steps stays
    // as it is until the slider is moved.
    regler_letzter = pos;
}

void Draw_Foerderbetrag(const char* text, int x, int y, int w, int h)
{
    if (!Screen_Da()) return;
    const Statistik_Feld feld[] = {{0, 0, w, h, Finanz_Farbe(FINANZ_FARBE_ERSTE)}};
    Bild* b = Compose_Panel(Global_Rasen_Bild, x, y, w, h, feld, 1);
    if (!b) return;
    Finanz_Schrift(b);
    if (text) Draw_Text_Tags(b, text, 0, 5, FINANZ_TEXTFARBE, nullptr);
    Hide_Pointer();
    Blit_Bild(b, 0, 0, w, h, &Screen_Bild, x, y);
    Show_Pointer();
    Free_Bild(b);
}

void Callback_Foerderbetrag()
{
    const int p = Regler_Wert;
    const int m = Aktiver_Manager();
    if (p < 0 || p == regler_letzter || m < 0) return;
    regler_letzter = p;
    const int team = std::clamp<int>(Nachwuchs_Team, 0, NACHWUCHS_TEAMS - 1);
    // Position 180 of team 2 gives 10 * 180 * 60 = 108000, the largest budget the slider can set.
    const int32_t foerderung = FOERDER_EINHEIT[team] * p * 60;
    Manager_Abteilungen[m].Budget[team] = foerderung;
    Draw_Foerderbetrag(Betrag(foerderung).c_str(), BETRAG_X, BETRAG_Y, BETRAG_BR, BETRAG_HO);
}

void Handle_Foerderbetrag()
{
    // Free_Tabelle_Nachwuchs empties the whole slider, callback included, so it is put in again
    // here when missing.
    if (!Foerder_Regler.Rueckruf) Foerder_Regler.Rueckruf = Callback_Foerderbetrag;
    // created at the team's position, then kept where the manager leaves it
    const int wert = Foerder_Regler.Komposition ? -1 : Foerder_Regler.Wert_X;
    if (Screen_Da()) Regler_Zeichnen(&Foerder_Regler, &Screen_Bild, wert, 0);
}

void Free_Tabelle_Nachwuchs()
{
    // Released first, because the assignment below would lose what the slider still holds.
    Regler_Freigeben(&Foerder_Regler);
    Foerder_Regler = Regler{};
    regler_letzter = -1;
}

void Nachwuchs_Reset()
{
    Free_Tabelle_Nachwuchs();
    Nachwuchs_Team = 0;
}
