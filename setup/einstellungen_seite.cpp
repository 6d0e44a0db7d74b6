/*
 * Builds and runs the settings tab: the display grid, four option pages, the sound page and the
 * buttons that load and save a settings file. Show_Optionen_Einstellungen opens the tab,
 * Handle_Einstellungen does one pass of its loop, and DeInit_Einstellungen releases pictures,
 * sliders and sounds. Which page is shown follows from the Gewaehlt flags of the radio groups,
 * read anew by each build. A click changes a byte in the settings blocks, then the page is built
 * again from them, after a store and reload that lets locks and limits take effect. The list of
 * switches on show, its bytes and its click reader are shared state that the sound page uses too.
 */
#include "setup/einstellungen_seite.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "screens/office/statuszeile.h"
#include "setup/einstellungen_datei.h"
#include "setup/menu_optionen.h"
#include "setup/optionen.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "world/manager.h"
#include "system/einstellungen.h"

// The choice of page and column lives only in the Gewaehlt flags of these groups. The two file
// buttons are not a radio group: their flags are cleared after each use.
TextButton Einstellungen_Haupt[EINST_HAUPT];
TextButton Einstellungen_Datei_Knoepfe[2];
TextButton Einstellungen_Spalten[EINST_SPALTEN];
TextButton Einstellungen_Unterseiten[EINST_UNTERSEITEN];

namespace {

constexpr int PANEL_X = OPTIONEN_PANEL_X, PANEL_Y = OPTIONEN_PANEL_Y;
constexpr int PANEL_BR = OPTIONEN_PANEL_BR, PANEL_HO = OPTIONEN_PANEL_HO;
constexpr uint16_t TEXTFARBE = 2081;
constexpr int HILFE_X = 100, HILFE_Y = 380, HILFE_BR = 440, HILFE_HO = 16;
constexpr int STREIFEN_X = 545, STREIFEN_Y = 155, STREIFEN_BR = 20, STREIFEN_HO = 176;
constexpr int ANZEIGE_ZEILEN = OPTIONEN_ZEILEN;

// Column of Optionen_Matrix behind each of the five column buttons. "Tabelle" and "Auslosung"
// share column 0; the pages show different rows, leagues and foreign tables on the one, cups,
// indoor and friendly matches on the other.
constexpr int SPALTE_VON_KNOPF[EINST_SPALTEN] = {1, 2, 3, 0, 0};

// The row names, shown in the help line of the "Anzeige" page.
const char* const ZEILEN_NAMEN[ANZEIGE_ZEILEN] = {
    "1. Liga", "2. Liga", "Regionalliga A", "Regionalliga B", "Oberliga", "DFB-Pokal", "UEFA-Pokal",
    "Champion's League Cup", "Europapokal der Pokalsieger", "Weltmeisterschaft", "WM-Qualifikation",
    "Europameisterschaft", "EM Qualifikation", "Super-Cup", "Hallenturnier", "Freundschaftsspiele",
    "Verlegte Spiele", "Tabelle Spanien und Frankreich", "Tabelle England", "Tabelle Italien",
};

// Used for screen as well as panel coordinates. ANZEIGE_FELDER is in screen coordinates and
// ANZEIGE_BILDER in panel coordinates, so a point must be converted before it is compared with the
// latter.
struct Rechteck {
    int x, y, w, h;
};
// The hot spots of the 20 rows on the screen.
constexpr Rechteck ANZEIGE_FELDER[ANZEIGE_ZEILEN] = {
    {215, 90, 15, 20},  {256, 90, 30, 20},  {300, 90, 40, 20},  {348, 90, 40, 20},  {400, 90, 30, 20},
    {135, 150, 36, 54}, {178, 150, 30, 54}, {215, 150, 33, 54}, {254, 150, 37, 54}, {297, 150, 34, 54},
    {339, 150, 24, 54}, {357, 150, 53, 54}, {415, 150, 29, 54}, {452, 150, 39, 54}, {367, 224, 40, 30},
    {295, 224, 40, 30}, {232, 224, 40, 30}, {252, 271, 40, 30}, {303, 271, 40, 30}, {351, 271, 40, 30},
};
// Where each row's icon stands in the panel (what the darkening covers); the
// WM-Qualifikation's and the Europameisterschaft's stand apart inside their
// overlapping hot spots.
constexpr Rechteck ANZEIGE_BILDER[ANZEIGE_ZEILEN] = {
    {100, 30, 48, 28},  {148, 30, 48, 28},  {196, 30, 48, 28},  {244, 30, 48, 28},  {292, 30, 48, 28},
    {35, 90, 36, 54},   {78, 90, 30, 54},   {115, 90, 33, 54},  {154, 90, 37, 54},  {197, 90, 34, 54},
    {239, 90, 22, 54},  {266, 90, 44, 54},  {315, 90, 29, 54},  {352, 90, 39, 54},  {255, 150, 70, 60},
    {185, 150, 70, 60}, {115, 150, 70, 60}, {149, 210, 48, 33}, {197, 210, 47, 33}, {244, 210, 47, 33},
};

// The four icon pictures: league, cup, indoor and friendly, foreign tables.
enum : int { BILD_LIGA, BILD_POKAL, BILD_HALLE, BILD_AUSLAND, BILDER };
// `schnitt` is the part cut out of the file; x and y say where that part goes in the panel. One
// file can serve several entries.
struct Icon_Schnitt {
    const char* datei;
    Rechteck schnitt;
    int x, y;  // in the panel
};
constexpr Icon_Schnitt ICONS[BILDER] = {
    {"optio_4.all", {0, 32, 240, 28}, 100, 30},
    {"einstopt.all", {0, 168, 376, 54}, 32, 90},
    {"3doptbu3.all", {0, 0, 210, 60}, 115, 150},
    {"3doptbu3.all", {0, 85, 142, 33}, 149, 210},
};
// The cup strip begins at panel column 32, so 322 columns end at 353, about where the Super-Cup's
// icon begins (352).
constexpr int POKAL_AUSLOSUNG_BR = 322;  // the Super-Cup has no draw

// The "Funktionen" page: four groups of paired items (-1: no item).
struct Gruppe {
    const char* titel;
    int zeilen;
    int items[5][2];
};
// The numbers index both FUNKTIONEN_TEXTE and the bytes of Optionen_Schalter. Items 4 and 5 stand
// in no group and so cannot be clicked.
constexpr Gruppe FUNKTIONEN_GRUPPEN[] = {
    {"@TZ0220Hauptmen\x81", 2, {{0, 1}, {2, 3}}},
    {"@TZ0220Spieloberfl\x84""che", 4, {{6, 7}, {8, 9}, {10, 11}, {12, 13}}},
    {"@TZ0220Spielkomplexit\x84t", 5, {{14, 15}, {16, 17}, {18, 19}, {20, 21}, {22, 23}}},
    {"@TZ02203D Spielszenen", 2, {{24, 25}, {26, 27}}},
};
const char* const FUNKTIONEN_TEXTE[28] = {
    "Elemente verschiebbar", "Nur Titelbild", "Keine Button Schatten", "nicht belegt", "", "",
    "Tabellen einblenden", "Tabellen animieren", "schnelle Tabellen", "Scrollball h\x81pft hinein",
    "Vereinswappen animiert", "Teamkabine", "Spielerbilder zeigen", "Druckfunktion an",
    "Wettbewerbssieger zeigen", "dt. Wettbewerbsteilnehmer zeigen", "Transferinfos in die Zeitung",
    "Transferinfo nur zu Tabellennachbarn", "Spielausf\x84lle m\x94glich", "Hallenturniere m\x94glich",
    "Europ\x84ische Ligen m\x94glich", "Pokalanimationen", "Nur bei Managerspielen ins Men\x81", "nicht belegt",
    "Normale 3D Szenen zeigen", "3D Standardszenen zeigen", "Zeitung anzeigen", "Programmwarnungen ausgeben",
};
const char* const MODUS_TEXTE[8] = {
    "Spielanzeige zeigen", "Gelbe Karte zeigen", "Mit aktiver Kamera Gelbe Karte zeigen",
    "Mit aktivem Kopfh\x94rer Gelbe Karte zeigen", "Mit aktivem Kopfh\x94rer Rote Karte",
    "Mit aktivem Kopfh\x94rer Chance zeigen", "Auf Mausklick warten nach Chance", "Auf Mausklick warten nach Spielende",
};
const char* const SPORTSCHAU_TEXTE[8] = {
    "Sportschau zeigen", "Intro zeigen", "Chancen zeigen", "Sportschau mit Animationen",
    "Ergebnistafeln", "Elf des Tages", ("Spieltag\x81" "bersicht"), "nicht belegt",
};
// The order is that of the bytes in the "Werte" block and of the two limit tables below.
const char* const WERTE_TEXTE[WERTE_ANZAHL] = {
    "Alle X Monate Autosave ausf\x81hren", ("\x9a" "bertragungen in der Sportschau"), "Zeit f\x81r Aktion pro Spieltag",
    "Maximale Spielerauswechslungen", "Maximale Anzahl Spielausf\x84lle", "Verz\x94gerung im Spiel",
    "Verz\x94gerung Toranzeige", "Verz\x94gerung Vergebene", "Verz\x94gerung Gelb anzeigen",
    "Verz\x94gerung Rot und Verletzte", "Verz\x94gerung Sportschau", "Verz\x94gerung Spannung",
    "Verz\x94gerung Auswechselanzeige",
};
// These limits serve the sliders and, through the two getters, the check of a settings file.
// Widening or narrowing one also changes which saved files are accepted.
constexpr int WERTE_MIN[WERTE_ANZAHL] = {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int WERTE_MAX[WERTE_ANZAHL] = {6, 9, 9, 5, 5, 200, 200, 200, 200, 200, 200, 200, 200};
constexpr int WERT_REGLER_X = 300, WERT_REGLER_Y = 80, WERT_REGLER_BR = 200, WERT_ZEILE = 20;
constexpr int WERT_FELD_X = 500, WERT_FELD_Y = 82, WERT_FELD_BR = 40, WERT_FELD_HO = 16;

// The three table modes exclude one another; Einstellungen_Liste_Umschalten keeps exactly one of
// them on.
constexpr int TABELLEN_MODI[3] = {OPTION_TABELLEN_EINBLENDEN, OPTION_TABELLEN_ANIMIEREN, OPTION_SCHNELLE_TABELLEN};

// The page state: the icon pictures, the toggle list shown and its hover,
// the "Werte" sliders.
Bild* icons[BILDER] = {};
// Set even when a picture could not be loaded, so a missing file is not tried again at every
// build, only after DeInit_Einstellungen.
bool icons_geladen = false;
// Copies of the clickable switches on show. liste_hover is an index into this vector, whereas
// `item` is the byte a switch stands for; the two must not be mixed up.
std::vector<Einstellungen_Schalter> liste_aktuell;
// Points into the settings block of the list shown and is not owned. It belongs to liste_aktuell
// and is replaced with it.
uint8_t* liste_bytes = nullptr;
int liste_hover = -1;
int anzeige_hover = -1;
Maus_Klicks liste_klicks, anzeige_klicks;  // the switches' and the display rows' clicks
Regler Werte_Regler[WERTE_ANZAHL];
// True only while the "Werte" page is on show with its sliders set up.
bool werte_offen = false;
// The page picture, not owned. Hover boxes and the help line are put back from it, at the same
// coordinates as on the screen.
Bild* arbeit_bild = nullptr;
bool tab_offen = false;

void Knoepfe_Einrichten()
{
    static const char* const HAUPT[] = {"Anzeige", "Optionen", "Sound"};
    static const int HAUPT_POS[][2] = {{204, 412}, {282, 412}, {360, 412}};
    static const char* const DATEI[] = {"Laden", "Speichern"};
    static const int DATEI_POS[][2] = {{230, 448}, {322, 448}};
    static const char* const SPALTEN[] = {"Halbzeit", "Endergebnis", "Sportschau", "Tabelle", "Auslosung"};
    static const int SPALTEN_POS[][2] = {{126, 350}, {204, 350}, {282, 350}, {360, 350}, {438, 350}};
    static const char* const UNTER[] = {"Funktionen", "Werte", "Modus", "Sportschau"};
    static const int UNTER_POS[][2] = {{156, 350}, {238, 350}, {330, 350}, {412, 350}};
    // All positions are screen coordinates. The column and sub-page groups both lie at y 350,
    // which works because a page shows only one of them.
    Set_TextButtons(Einstellungen_Haupt, EINST_HAUPT, HAUPT, HAUPT_POS);
    Set_TextButtons(Einstellungen_Datei_Knoepfe, 2, DATEI, DATEI_POS);
    Set_TextButtons(Einstellungen_Spalten, EINST_SPALTEN, SPALTEN, SPALTEN_POS);
    Set_TextButtons(Einstellungen_Unterseiten, EINST_UNTERSEITEN, UNTER, UNTER_POS);
}

// A radio group with nothing chosen (a fresh store) chooses its first button.
int Gewaehlt(TextButton* b, int n)
{
    // The lowest chosen button wins should several flags be set.
    for (int i = 0; i < n; i++)
        if (b[i].Gewaehlt) return i;
    b[0].Gewaehlt = 1;
    return 0;
}

// A click on a radio group: an unselected button is chosen and `danach`
// runs. True when the group took the click.
template <typename Fn>
bool Radio_Klick(Bild* arbeit, TextButton* b, int n, Fn danach)
{
    const int k = Handle_TextButtons(arbeit, b, n, 0, 0);
    if (k < 0) return false;
    // A click on the button already chosen is taken but builds nothing. A new choice is entered
    // before `danach` runs, since the rebuild reads the page from the flags.
    if (!b[k].Gewaehlt) {
        Select_TextButton(b, n, k);
        danach();
    }
    return true;
}

void Icons_Laden()
{
    if (icons_geladen) return;
    icons_geladen = true;
    for (int i = 0; i < BILDER; i++) {
        const Rechteck& s = ICONS[i].schnitt;
        icons[i] = Load_All_Cut(Make_Path(ICONS[i].datei, DIR_GRAFIK), nullptr, Ui_Farbtiefe(), s.x, s.y, s.w, s.h);
    }
}

void Schatten_Auffrischen()
{
    // one human manager has no turn time to share out
    if (Manager_Anzahl < 2) Einstellungen_Bloecke.werte[WERT_ZEIT_FUER_AKTION] = 0;
    // The blocks are stored before they are loaded, so that a change just made goes in first. This
    // store is also what puts the lock back on a cell cleared by Einstellungen_Anzeige_Umschalten.
    Store_Einstellungen();
    Load_Einstellungen();
}

// First step of every page but the sound page. The former page's list and hover are dropped, so
// that no index points into a list that is gone, and both click readers start anew.
Bild* Seite_Anfangen(const char* titel, const char* protokoll)
{
    Schatten_Auffrischen();
    Protokoll(protokoll);
    liste_aktuell.clear();
    liste_bytes = nullptr;
    liste_hover = anzeige_hover = -1;
    liste_klicks.Start();
    anzeige_klicks.Start();
    return Panel_Aufbau(titel);
}

// Last step of a page. It takes over the panel and frees it, so the caller must not use it
// afterwards. The page's buttons are drawn in before the panel is shown.
void Seite_Zeigen(Bild* panel, Bild* arbeit, TextButton* knoepfe, int n)
{
    if (!panel) return;
    if (knoepfe) Draw_TextButtons_Versetzt(panel, knoepfe, n, PANEL_X, PANEL_Y);
    Panel_Zeigen(panel, arbeit, PANEL_DIREKT);
    Free_Bild(panel);
}

// Clears werte_offen along with the sliders, so that Handle_Einstellungen does not draw empty
// ones.
void Werte_Regler_Freigeben()
{
    for (Regler& r : Werte_Regler) {
        Regler_Freigeben(&r);
        r = Regler{};
    }
    werte_offen = false;
}

int Wert_Position(int item)
{
    // Sliders count from 0, values from their minimum: 4 substitutions with a minimum of 2 give
    // position 2. A stored byte outside the range is clamped first, so that 0 substitutions also
    // land on position 0.
    return std::clamp<int>(Einstellungen_Bloecke.werte[item], WERTE_MIN[item], WERTE_MAX[item]) - WERTE_MIN[item];
}

void Werte_Regler_Einrichten(int i)
{
    // The slider's range is the distance between the limits: for 2 to 5 substitutions it is 3,
    // which gives the positions 0 to 3.
    Regler_Ball_Einrichten(&Werte_Regler[i], WERT_REGLER_X, WERT_REGLER_Y + WERT_ZEILE * i, WERT_REGLER_BR,
                           WERTE_MAX[i] - WERTE_MIN[i], Wert_Position(i), Callback_Einstellungen_Werte);
}

void Neu_Bauen()
{
    // Nothing has been shown yet, so there is no picture to build into.
    if (!arbeit_bild) return;
    Show_UhrPointer();
    Einstellungen_Seiten_Bauen(arbeit_bild);
    Show_StdPointer();
}

// The page built anew after a switch or a row of its own took a press keeps
// its readers: a quick second press made meanwhile is the page's, where it
// was made.
void Nach_Klick_Neu_Bauen()
{
    // Copied by value, because the build calls Start on both readers.
    const Maus_Klicks liste = liste_klicks, anzeige = anzeige_klicks;
    Neu_Bauen();
    liste_klicks = liste;
    anzeige_klicks = anzeige;
}

// The font for a toggle label: a label that runs past its box takes the
// smaller font, and closes up its letters when even that is too wide, so
// that no label is cut at the box's edges. Returns the row the label is
// drawn at below the box's top: its line centred in the box. Our fonts'
// lines are as tall as the box; drawn 2 pixels down, the letters' lower
// edge fell below it, hidden by the next row's box and, under the last
// row, by the page's dark ground.
int Schalter_Schrift(Bild* bild, const char* text)
{
    if (!bild || !Helv09) return 2;
    const Font* font = Helv09;
    Set_Font(bild, Helv09, 0, 1);
    // The width is measured with the normal font first, and the smaller one is measured only if
    // that fails, so short labels keep the normal look.
    if (text && Text_Width(Helv09, text) > SCHALTER_TEXT_BR && Helv08) {
        font = Helv08;
        Set_Font(bild, Helv08, 0, 1);
        if (Text_Width(Helv08, text) > SCHALTER_TEXT_BR) Set_Font(bild, Helv08, 0, 0);
    }
    // Half the spare height: a font 2 pixels lower than the box gives 1. A font taller than the
    // box gives 0 instead of a negative row, and the result never exceeds 2.
    return std::clamp((SCHALTER_HO - Font_Hoehe(font)) / 2, 0, 2);
}

// The box of a toggle item on the screen, stamped in its own colour with
// its label, or put back from the page picture.
void Schalter_Stempeln(const Einstellungen_Schalter& s, bool an)
{
    if (!Screen_Da() || !arbeit_bild) return;
    const int x = PANEL_X + s.x, y = PANEL_Y + s.y;
    // The pointer is taken off while the visible screen is drawn on, so that neither drawing
    // disturbs the other.
    Hide_Pointer();
    if (an) {
        Bild* box = Alloc_Bild(SCHALTER_BR, SCHALTER_HO, Ui_Farbtiefe());
        if (box) {
            const uint8_t b = liste_bytes[s.item];
            // A byte of 0 means on, anything else off. Locked items do not come here, as
            // Hit_Einstellungen_Liste leaves them without a hover.
            Fill_Rect(box, 0, 0, SCHALTER_BR, SCHALTER_HO, b ? SCHALTER_AUS : static_cast<uint16_t>(Farb_Tabelle[41]));
            const int text_y = Schalter_Schrift(box, s.text);
            char text[80];
            // The centre is given in the small box's own coordinates, unlike the label in the
            // panel, whose tag includes the switch's x.
            std::snprintf(text, sizeof text, "@TZ0109%s", s.text);
            Draw_Text_Tags(box, text, 0, text_y, TEXTFARBE, nullptr);
            Blit_Bild(box, 0, 0, SCHALTER_BR, SCHALTER_HO, &Screen_Bild, x, y);
            Free_Bild(box);
        }
    } else {
        // The page picture has the same layout as the screen, so source and target position are
        // equal.
        Blit_Bild(arbeit_bild, x, y, SCHALTER_BR, SCHALTER_HO, &Screen_Bild, x, y);
    }
    Show_Pointer();
}

bool In(const Rechteck& r, int px, int py) { return Punkt_In_Rect(px, py, r.x, r.y, r.w - 1, r.h - 1) != 0; }

// The switch of the list at a point, -1 none.
int Schalter_Bei(int px, int py)
{
    // Returns the index in liste_aktuell, not the item number. The switches hold panel coordinates
    // and are moved to the screen for the test.
    int treffer = -1;
    for (size_t i = 0; i < liste_aktuell.size(); i++) {
        const Einstellungen_Schalter& s = liste_aktuell[i];
        if (In({PANEL_X + s.x, PANEL_Y + s.y, SCHALTER_BR, SCHALTER_HO}, px, py)) treffer = static_cast<int>(i);
    }
    return treffer;
}

}  // namespace

// An unknown button yields column 0. The two limit getters likewise answer 0 for an unknown item.
int Get_Einstellungen_Spalte(int knopf) { return knopf >= 0 && knopf < EINST_SPALTEN ? SPALTE_VON_KNOPF[knopf] : 0; }
int Get_Einstellungen_Wert_Max(int item) { return item >= 0 && item < WERTE_ANZAHL ? WERTE_MAX[item] : 0; }
int Get_Einstellungen_Wert_Min(int item) { return item >= 0 && item < WERTE_ANZAHL ? WERTE_MIN[item] : 0; }

uint16_t Get_Schalter_Farbe(uint8_t byte)
{
    // The lock in bit 7 comes before the value: 0x80 and 0x81 are both shown as locked, 1 as off
    // and 0 as on.
    if (byte & 0x80) return SCHALTER_GESPERRT;
    if (byte) return SCHALTER_AUS;
    return static_cast<uint16_t>(Farb_Tabelle[41]);
}

void Clear_Knopf_Auswahl(TextButton* buttons, int anzahl) { Clear_TextButtons_Auswahl(buttons, anzahl); }

void Draw_Einstellungen_Balken(Bild* panel, int x, int y, int br, const char* text)
{
    if (!panel) return;
    Fill_Rect(panel, x, y, br, 14, static_cast<uint16_t>(Farb_Tabelle[42]));
    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    // The horizontal position is in the text's own tag, counted from the panel's edge, which is
    // why 0 is passed even for a bar in the right half.
    if (text) Draw_Text_Tags(panel, text, 0, y + 3, TEXTFARBE, nullptr);
}

// Draws the switches and makes them the current clickable list in one go. `bytes` is kept as a
// pointer and must outlive the page. With a null panel nothing is drawn, but the list is still
// registered.
void Draw_Einstellungen_Schalter(Bild* panel, const Einstellungen_Schalter* s, int anzahl, uint8_t* bytes)
{
    liste_aktuell.clear();
    liste_bytes = bytes;
    liste_hover = -1;
    liste_klicks.Start();
    if (Helv09 && panel) Set_Font(panel, Helv09, 0, 1);
    for (int i = 0; i < anzahl; i++) {
        if (s[i].item < 0) continue;
        if (panel) Fill_Rect(panel, s[i].x, s[i].y, SCHALTER_BR, SCHALTER_HO, Get_Schalter_Farbe(bytes[s[i].item]));
        // A switch without a label gets its coloured box but does not enter the list, so it shows
        // no hover and takes no click.
        if (!s[i].text) continue;
        if (panel) {
            char text[80];
            std::snprintf(text, sizeof text, "@TZ%04d%s", s[i].x + SCHALTER_BR / 2 + 1, s[i].text);
            const int text_y = Schalter_Schrift(panel, s[i].text);
            Draw_Text_Tags(panel, text, 0, s[i].y + text_y, TEXTFARBE, nullptr);
        }
        liste_aktuell.push_back(s[i]);
    }
}

int Get_Einstellungen_Liste(const Einstellungen_Schalter** liste)
{
    // The pointer leads into the vector itself and holds only until the next page build fills the
    // list again.
    if (liste) *liste = liste_aktuell.data();
    return static_cast<int>(liste_aktuell.size());
}


int Hit_Einstellungen_Liste(Bild* arbeit, int)
{
    // Two positions are at work: the hover follows where the pointer is now, the result comes from
    // where the button was pressed. The return value is the item number, ready to index the list's
    // bytes.
    if (arbeit) arbeit_bild = arbeit;
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    int treffer = Schalter_Bei(mx, my);
    if (treffer != liste_hover) {
        // The old box is put back before the new one is stamped, so that only one switch stands
        // out at a time.
        if (liste_hover >= 0) Schalter_Stempeln(liste_aktuell[liste_hover], false);
        liste_hover = treffer;
        // an unavailable item shows no hover, but it takes a click
        if (treffer >= 0 && !(liste_bytes[liste_aktuell[treffer].item] & 0x80))
            Schalter_Stempeln(liste_aktuell[treffer], true);
    }
    // the switch the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    treffer = liste_klicks.Links(&px, &py) ? Schalter_Bei(px, py) : -1;
    return treffer >= 0 ? liste_aktuell[treffer].item : -1;
}

// Names the press last taken from the list, for Maus_Loslassen_Warten. It must be asked before the
// reader is started again, or after Nach_Klick_Neu_Bauen has restored it.
uint32_t Einstellungen_Liste_Druck() { return liste_klicks.Genommen(); }

void Draw_Einstellungen_Hilfe(int zeile)
{
    if (!Screen_Da()) return;
    const int tiefe = Ui_Farbtiefe();
    Bild* streifen = Alloc_Bild(HILFE_BR, HILFE_HO, tiefe);
    Bild* grund = Alloc_Bild(HILFE_BR, HILFE_HO, tiefe);
    if (streifen && grund) {
        // The strip starts from the page picture each time, so the name shown before disappears. A
        // row outside the table, such as -1, therefore just restores the background.
        if (arbeit_bild) Blit_Bild(arbeit_bild, HILFE_X, HILFE_Y, HILFE_BR, HILFE_HO, streifen, 0, 0);
        if (zeile >= 0 && zeile < ANZEIGE_ZEILEN) {
            Fill_Rect(grund, 0, 0, HILFE_BR, HILFE_HO, static_cast<uint16_t>(Farb_Tabelle[41]));
            // The strip is both source and target of the blend: the fill colour is mixed into the
            // background already copied there.
            Blend_Bild(streifen, grund, streifen, 0, 0, BLEND_MISCHEN, 10);
            if (Helv09) Set_Font(streifen, Helv09, 0, 1);
            Draw_Text(streifen, ZEILEN_NAMEN[zeile], 4, 4, TEXTFARBE);
        }
        Hide_Pointer();
        Blit_Bild(streifen, 0, 0, HILFE_BR, HILFE_HO, &Screen_Bild, HILFE_X, HILFE_Y);
        Show_Pointer();
    }
    Free_Bild(streifen);
    Free_Bild(grund);
}

int Hit_Einstellungen_Anzeige(Bild* arbeit)
{
    if (arbeit) arbeit_bild = arbeit;
    // The hot spots of WQ and EM overlap: a press there is the card's drawn
    // under it, or, in the gap between the two cards, the nearer card's.
    const auto zeile_bei = [](int px, int py) {
        int z = -1, abstand = 0;
        for (int i = 0; i < ANZEIGE_ZEILEN; i++) {
            if (!In(ANZEIGE_FELDER[i], px, py)) continue;
            const Rechteck& b = ANZEIGE_BILDER[i];
            const int bx = px - PANEL_X, by = py - PANEL_Y;
            // Horizontal plus vertical distance to the row's picture, 0 inside it. With bx at 262
            // the WM-Qualifikation's picture (columns 239 to 260) is 2 away and the
            // Europameisterschaft's (from 266) is 4, so the former is nearer.
            const int d = std::max({b.x - bx, bx - (b.x + b.w - 1), 0}) + std::max({b.y - by, by - (b.y + b.h - 1), 0});
            // A strict comparison: at equal distance the lower row number keeps the point.
            if (z < 0 || d < abstand) {
                z = i;
                abstand = d;
            }
        }
        return z;
    };
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    const int treffer = zeile_bei(mx, my);
    // The help line is drawn only when the pointer reaches another row or leaves them, not on
    // every pass.
    if (treffer != anzeige_hover) {
        anzeige_hover = treffer;
        Draw_Einstellungen_Hilfe(treffer);
    }
    // the row the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    return anzeige_klicks.Links(&px, &py) ? zeile_bei(px, py) : -1;
}

void Einstellungen_Anzeige_Umschalten(int zeile)
{
    if (zeile < 0 || zeile >= ANZEIGE_ZEILEN) return;
    // The column comes from the button chosen at this moment: with "Sportschau" chosen, a click on
    // a row changes column 3 of it.
    const int spalte = Get_Einstellungen_Spalte(Gewaehlt(Einstellungen_Spalten, EINST_SPALTEN));
    // The whole byte: a locked cell (the match day's lock, e.g. the national
    // team's cells in a club game) reads as off and goes to 0, and the page's
    // next store locks it again, so that it stays off as the match day keeps
    // it off.
    uint8_t& zelle = Optionen_Matrix[zeile][spalte];
    zelle = zelle ? 0 : 1;
}

void Einstellungen_Liste_Umschalten(int liste, int item)
{
    const Schatten_Liste s = Get_Schatten_Liste(liste);
    // The "Funktionen" list is checked against its full size OPTIONEN_ANZAHL, the other lists
    // against the size they report themselves.
    if (!s.bytes || item < 0 || item >= (liste == LISTE_FUNKTIONEN ? OPTIONEN_ANZAHL : s.anzahl)) return;
    if (liste == LISTE_FUNKTIONEN && std::find(std::begin(TABELLEN_MODI), std::end(TABELLEN_MODI), item) !=
                                         std::end(TABELLEN_MODI)) {
        // the table modes: exactly one is chosen, and a click chooses
        for (int m : TABELLEN_MODI) s.bytes[m] = 1;
    }
    // Flips bit 0 and leaves a lock in bit 7 alone: 0x80 becomes 0x81 and still reads as locked.
    // For a table mode all three were just set to 1 (off), so the flip turns the clicked one to 0
    // (on); clicking the active mode leaves it on.
    s.bytes[item] ^= 1;
}

void Einstellungen_Wert_Setzen(int item, int position)
{
    if (item < 0 || item >= WERTE_ANZAHL) return;
    // The way back from a slider position: position 1 of the substitutions is 1 + 2 = 3. Positions
    // beyond the ends are held at the limits.
    int wert = std::clamp(position + WERTE_MIN[item], WERTE_MIN[item], WERTE_MAX[item]);
    // The same rule as in Schatten_Auffrischen, applied here too so that the number drawn right
    // after the move already shows 0.
    if (item == WERT_ZEIT_FUER_AKTION && Manager_Anzahl < 2) wert = 0;
    Einstellungen_Bloecke.werte[item] = static_cast<uint8_t>(wert);
}

// ---- The pages ---------------------------------------------------------------------

void Get_Tabelle_Einstellungen_Anzeige(Bild* arbeit, Bild*, int knopf)
{
    Bild* panel = Seite_Anfangen("@TZ0220Einstellungen", "Get_Tabelle_Einstellungen_Anzeige");
    if (!panel) return;
    // Loaded at the first display of this page and kept for later builds.
    Icons_Laden();
    const int spalte = Get_Einstellungen_Spalte(knopf);
    const bool tabelle = knopf == EINST_TABELLE, auslosung = knopf == EINST_AUSLOSUNG;
    for (int i = 0; i < BILDER; i++) {
        if (!icons[i]) continue;  // a missing picture leaves its icons out; the hot spots stay
        // "Tabelle" keeps the league and foreign icons, "Auslosung" the cup strip and the indoor
        // and friendly ones; the other three buttons show all four pictures.
        if ((tabelle && (i == BILD_POKAL || i == BILD_HALLE)) || (auslosung && (i == BILD_LIGA || i == BILD_AUSLAND)))
            continue;
        const int br = i == BILD_POKAL && auslosung ? POKAL_AUSLOSUNG_BR : icons[i]->Map->Br;
        // the pictures stand on black, which lets the panel show through
        Blit_Masked(icons[i], 0, 0, br, icons[i]->Map->Ho, panel, ICONS[i].x, ICONS[i].y, 0);
    }
    for (int z = 0; z < ANZEIGE_ZEILEN; z++) {
        // only the icons this page shows are darkened
        const bool liga = z <= 4 || z >= 17;
        // Mirrors the choice of pictures above in row numbers: rows 0 to 4 and 17 to 19 belong to
        // "Tabelle", the rest to "Auslosung" except row 13, the Super-Cup. Without this test,
        // empty panel would be darkened where no icon stands.
        if ((tabelle && !liga) || (auslosung && (liga || z == 13))) continue;
        // a card is dark when its cell is off, as the match day reads it: a
        // locked cell is off whatever lies under the lock
        if (Optionen_Matrix[z][spalte]) {
            const Rechteck& r = ANZEIGE_BILDER[z];
            Panel_Abdunkeln(panel, r.x, r.y, r.w, r.h);
        }
    }
    Seite_Zeigen(panel, arbeit, Einstellungen_Spalten, EINST_SPALTEN);
}

void Get_Tabelle_Einstellungen_Optionen_Funktionen(Bild* arbeit, Bild*)
{
    Bild* panel = Seite_Anfangen("@TZ0220Spielfunktionen aktivieren oder deaktivieren",
                                 "Get_Tabelle_Einstellungen_Optionen_Funktionen");
    if (!panel) return;
    std::vector<Einstellungen_Schalter> s;
    // y runs down the panel through all groups: a heading takes 18 pixels, each row
    // SCHALTER_ABSTAND, and 4 more separate the groups. The first heading stands at 20 and its
    // first row at 38.
    int y = 20;
    for (const Gruppe& g : FUNKTIONEN_GRUPPEN) {
        Draw_Einstellungen_Balken(panel, 0, y, PANEL_BR, g.titel);
        y += 18;
        for (int z = 0; z < g.zeilen; z++, y += SCHALTER_ABSTAND)
            for (int seite = 0; seite < 2; seite++) {
                // The number serves as index of the label here and of the byte in
                // Optionen_Schalter when the switch is drawn and clicked.
                const int item = g.items[z][seite];
                s.push_back({item, 222 * seite, y, FUNKTIONEN_TEXTE[item]});
            }
        y += 4;
    }
    Draw_Einstellungen_Schalter(panel, s.data(), static_cast<int>(s.size()), Optionen_Schalter);
    Seite_Zeigen(panel, arbeit, Einstellungen_Unterseiten, EINST_UNTERSEITEN);
}

// Redraws one number directly on the screen while its slider moves, without building the page
// again.
void Draw_Einstellungen_Wert(int item)
{
    if (item < 0 || item >= WERTE_ANZAHL || !Screen_Da()) return;
    const int tiefe = Ui_Farbtiefe();
    Bild* feld = Alloc_Bild(WERT_FELD_BR, WERT_FELD_HO, tiefe);
    Bild* grund = Alloc_Bild(WERT_FELD_BR, WERT_FELD_HO, tiefe);
    const int y = WERT_FELD_Y + WERT_ZEILE * item;
    if (feld && grund) {
        Fill_Rect(feld, 0, 0, WERT_FELD_BR, WERT_FELD_HO, 0);
        // The field is composed anew from the background picture, so the digits of the previous
        // value do not show through the new ones.
        if (Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, WERT_FELD_X, y, WERT_FELD_BR, WERT_FELD_HO, feld, 0, 0);
        Fill_Rect(grund, 0, 0, WERT_FELD_BR, WERT_FELD_HO, static_cast<uint16_t>(Farb_Tabelle[41]));
        Blend_Bild(feld, grund, feld, 0, 0, BLEND_MISCHEN, 11);
        if (Helv09) Set_Font(feld, Helv09, 0, 1);
        char zahl[8];
        std::snprintf(zahl, sizeof zahl, "%d", Einstellungen_Bloecke.werte[item]);
        Draw_Text_Right(feld, zahl, WERT_FELD_BR - 4, 4, TEXTFARBE);
        Hide_Pointer();
        Blit_Bild(feld, 0, 0, WERT_FELD_BR, WERT_FELD_HO, &Screen_Bild, WERT_FELD_X, y);
        Show_Pointer();
    }
    Free_Bild(feld);
    Free_Bild(grund);
}

void Callback_Einstellungen_Werte()
{
    // One callback serves all the sliders, so it needs Regler_Aktuell to find out which one moved.
    // Without a position or a current slider it does nothing.
    if (Regler_Wert < 0 || !Regler_Aktuell) return;
    for (int i = 0; i < WERTE_ANZAHL; i++)
        if (Regler_Aktuell == &Werte_Regler[i]) {
            // The value is set before it is drawn, as the drawing reads the settings block and so
            // shows the limited value.
            Einstellungen_Wert_Setzen(i, Regler_Wert);
            Draw_Einstellungen_Wert(i);
        }
}

void Get_Tabelle_Einstellungen(Bild* arbeit, Bild*)
{
    Bild* panel = Seite_Anfangen("@TZ0220Einstellungen Werte", "Get_Tabelle_Einstellungen");
    if (!panel) return;
    const auto grund = static_cast<uint16_t>(Farb_Tabelle[41]);
    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    for (int i = 0; i < WERTE_ANZAHL; i++) {
        const int y = 22 + WERT_ZEILE * i;
        Fill_Rect(panel, 0, y, 200, 16, grund);
        // The box for the number, which Draw_Einstellungen_Wert later replaces on the screen as
        // the slider moves.
        Fill_Rect(panel, 400, y, 40, 16, grund);
        Draw_Text(panel, WERTE_TEXTE[i], 4, y + 4, TEXTFARBE);
        char zahl[8];
        std::snprintf(zahl, sizeof zahl, "%d", Einstellungen_Bloecke.werte[i]);
        Draw_Text_Right(panel, zahl, 436, y + 4, TEXTFARBE);
    }
    // The panel has to be on the screen before the sliders, which are drawn directly onto it and
    // would otherwise be covered.
    Seite_Zeigen(panel, arbeit, Einstellungen_Unterseiten, EINST_UNTERSEITEN);
    werte_offen = true;
    for (int i = 0; i < WERTE_ANZAHL; i++) {
        // Relies on the former sliders having been released, which Einstellungen_Seiten_Bauen does
        // ahead of each build.
        Werte_Regler_Einrichten(i);
        if (Screen_Da()) Regler_Zeichnen(&Werte_Regler[i], &Screen_Bild, Wert_Position(i), -1);
    }
}

namespace {

// A page of eight paired items under one heading, with an empty fifth row.
void Liste_Seite(Bild* arbeit, const char* titel, const char* protokoll, const char* kopf,
                 const char* const* texte, uint8_t* bytes, bool leere_zeile)
{
    Bild* panel = Seite_Anfangen(titel, protokoll);
    if (!panel) return;
    Draw_Einstellungen_Balken(panel, 0, 20, PANEL_BR, kopf);
    std::vector<Einstellungen_Schalter> s;
    // Even items go left, odd ones right, two to a row: item 5 stands at x 222 in the third row,
    // at 38 + 2 * SCHALTER_ABSTAND.
    for (int i = 0; i < 8; i++) s.push_back({i, 222 * (i % 2), 38 + SCHALTER_ABSTAND * (i / 2), texte[i]});
    if (leere_zeile)
        for (int i = 8; i < 10; i++) s.push_back({i, 222 * (i % 2), 38 + SCHALTER_ABSTAND * 4, nullptr});
    Draw_Einstellungen_Schalter(panel, s.data(), static_cast<int>(s.size()), bytes);
    Seite_Zeigen(panel, arbeit, Einstellungen_Unterseiten, EINST_UNTERSEITEN);
}

}  // namespace

void Get_Tabelle_Einstellungen_Spielmodi(Bild* arbeit, Bild*)
{
    // Ten boxes but eight labels: bytes 8 and 9 give the colour of the empty fifth row, which
    // cannot be clicked.
    Liste_Seite(arbeit, "@TZ0220Einstellungen zu verschiedenen Spielmodi", "Get_Tabelle_Einstellungen_Spielmodi",
                "@TZ0220Modus", MODUS_TEXTE, Einstellungen_Bloecke.spielmodi, true);
}

void Get_Tabelle_Einstellungen_Sportschau(Bild* arbeit, Bild*)
{
    Liste_Seite(arbeit, "@TZ0220Einstellungen f\x81r die Sportschau", "Get_Tabelle_Einstellungen_Sportschau",
                "@TZ0220Umfang der Informationen in der Sportschau", SPORTSCHAU_TEXTE,
                Einstellungen_Bloecke.highlights, false);
}

// ---- The tab -----------------------------------------------------------------------

void Einstellungen_Seiten_Bauen(Bild* arbeit)
{
    arbeit_bild = arbeit;
    // Comes before any page is built: the "Werte" page sets its sliders up again, and on the other
    // pages none may remain.
    Werte_Regler_Freigeben();
    const int haupt = Gewaehlt(Einstellungen_Haupt, EINST_HAUPT);
    // Leaving the sound page stops the test sounds. When that page is rebuilt they go on playing,
    // since this call is left out.
    if (haupt != EINST_SOUND) DeInit_Einstellungen_Sound();
    Bild* grund = Global_Rasen_Bild;
    switch (haupt) {
    case EINST_ANZEIGE:
        Get_Tabelle_Einstellungen_Anzeige(arbeit, grund, Gewaehlt(Einstellungen_Spalten, EINST_SPALTEN));
        break;
    case EINST_OPTIONEN:
        switch (Gewaehlt(Einstellungen_Unterseiten, EINST_UNTERSEITEN)) {
        case EINST_FUNKTIONEN: Get_Tabelle_Einstellungen_Optionen_Funktionen(arbeit, grund); break;
        case EINST_WERTE: Get_Tabelle_Einstellungen(arbeit, grund); break;
        case EINST_MODUS: Get_Tabelle_Einstellungen_Spielmodi(arbeit, grund); break;
        default: Get_Tabelle_Einstellungen_Sportschau(arbeit, grund); break;
        }
        break;
    default:
        // The sound page does not pass through Seite_Anfangen, so the refresh that the other pages
        // get there is done here.
        Schatten_Auffrischen();
        liste_aktuell.clear();
        Get_Tabelle_Einstellungen_Sound(arbeit, grund);
        break;
    }
}

namespace {

void Tab_Knoepfe_Zeigen(Bild* arbeit)
{
    if (!arbeit) return;
    Redraw_TextButtons(arbeit, Global_Rasen_Bild, Einstellungen_Haupt, EINST_HAUPT);
    Redraw_TextButtons(arbeit, Global_Rasen_Bild, Einstellungen_Datei_Knoepfe, 2);
}

// Full redraw after a change of the main page or a file dialog. A mere change of column or
// sub-page goes through Neu_Bauen instead.
void Tab_Neu(Bild* arbeit)
{
    Tab_Knoepfe_Zeigen(arbeit);
    if (arbeit && Screen_Da()) {
        Hide_Pointer();
        // Sliders and hover boxes are drawn on the screen alone, so copying the panel's area from
        // the page picture takes them away before the next page is built.
        Blit_Bild(arbeit, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, &Screen_Bild, PANEL_X, PANEL_Y);
        if (Global_Rasen_Bild)
            Blit_Bild(Global_Rasen_Bild, STREIFEN_X, STREIFEN_Y, STREIFEN_BR, STREIFEN_HO, &Screen_Bild, STREIFEN_X,
                      STREIFEN_Y);
        Show_Pointer();
    }
    Einstellungen_Seiten_Bauen(arbeit);
}

}  // namespace

void Show_Optionen_Einstellungen(Bild* arbeit, FButton* leiste)
{
    Optionen_Seite_Vorbereiten(arbeit, leiste, OPT_EINSTELLUNGEN);
    Einstellungen_Offen = 1;
    // Handle_Einstellungen does nothing until this is set.
    tab_offen = true;
    Knoepfe_Einrichten();
    // The blocks must be filled before the first build, because each build begins by storing them.
    Load_Einstellungen();
    Tab_Knoepfe_Zeigen(arbeit);
    Einstellungen_Seiten_Bauen(arbeit);
    Optionen_Seite_Fertig();
}

// Called after each change by a click, before the page is rebuilt: (-1, row) for the display grid,
// (item, -1) for an option list. It may be null, and the sound page's switches do not report to
// it.
void (*Einstellungen_Schalter_Beobachter)(int item, int zeile) = nullptr;

void Handle_Einstellungen()
{
    if (!tab_offen) return;
    Bild* arbeit = Arbeits_Bild;
    arbeit_bild = arbeit;
    // The main buttons come first, as they stand on every page; when they take a click the pass
    // ends, because the page below has changed.
    if (Radio_Klick(arbeit, Einstellungen_Haupt, EINST_HAUPT, [arbeit] { Tab_Neu(arbeit); })) return;
    if (const int k = Handle_TextButtons(arbeit, Einstellungen_Datei_Knoepfe, 2, 0, 0); k >= 0) {
        Maus_Loslassen_Warten(TextButtons_Druck(Einstellungen_Datei_Knoepfe));
        // Stops the test sounds before the file dialog, whose own loop would not feed the stream.
        DeInit_Einstellungen_Sound();
        if (k == EINST_LADEN) {
            Load_Einstellungen_Datei();
            Einstellungen_Offen = 1;
        } else {
            Save_Einstellungen_Datei();
        }
        // These are push buttons, not a choice, so the pressed look is removed before the tab is
        // redrawn.
        Clear_Knopf_Auswahl(Einstellungen_Datei_Knoepfe, 2);
        Tab_Neu(arbeit);
        return;
    }
    switch (Gewaehlt(Einstellungen_Haupt, EINST_HAUPT)) {
    case EINST_ANZEIGE: {
        if (Radio_Klick(arbeit, Einstellungen_Spalten, EINST_SPALTEN, Neu_Bauen)) return;
        // every press the round brings acts at once, each where made, and
        // the page is built again once before the wait for the last one's
        // release: a burst is worked off in one round, and a press made
        // after it shows at the next
        bool umgeschaltet = false;
        // Ends when the reader has no further press on a row. The row changed is the one under
        // each press, even if the pointer has moved on.
        for (int z; (z = Hit_Einstellungen_Anzeige(arbeit)) >= 0; umgeschaltet = true) {
            Einstellungen_Anzeige_Umschalten(z);
            if (Einstellungen_Schalter_Beobachter) Einstellungen_Schalter_Beobachter(-1, z);
        }
        if (!umgeschaltet) break;
        Nach_Klick_Neu_Bauen();
        // Still names the right press after the rebuild, because Nach_Klick_Neu_Bauen put the
        // reader back.
        Maus_Loslassen_Warten(anzeige_klicks.Genommen());
        break;
    }
    case EINST_OPTIONEN: {
        if (Radio_Klick(arbeit, Einstellungen_Unterseiten, EINST_UNTERSEITEN, Neu_Bauen)) return;
        const int seite = Gewaehlt(Einstellungen_Unterseiten, EINST_UNTERSEITEN);
        if (seite == EINST_WERTE) {
            // Drawn every pass with -1 in place of a position, in contrast to the first drawing.
            // Changes arrive through Callback_Einstellungen_Werte, so this page needs no rebuild.
            if (werte_offen && Screen_Da())
                for (Regler& r : Werte_Regler) Regler_Zeichnen(&r, &Screen_Bild, -1, -1);
            break;
        }
        // Picks the byte list that belongs to the sub-page, so that item numbers from the hit test
        // reach the right block.
        const int liste = seite == EINST_FUNKTIONEN ? LISTE_FUNKTIONEN
                          : seite == EINST_MODUS    ? LISTE_SPIELMODI
                                                    : LISTE_SPORTSCHAU;
        bool umgeschaltet = false;
        for (int item; (item = Hit_Einstellungen_Liste(arbeit, liste)) >= 0; umgeschaltet = true) {
            Einstellungen_Liste_Umschalten(liste, item);
            // The crests are loaded anew when their animation is switched, in either direction,
            // but not when running with little memory.
            if (liste == LISTE_FUNKTIONEN && item == FUNKTION_WAPPEN_ANIMIERT && !Start_Flags.LOWMEM) Load_Menu_Wappen();
            if (Einstellungen_Schalter_Beobachter) Einstellungen_Schalter_Beobachter(item, -1);
        }
        if (!umgeschaltet) break;
        Nach_Klick_Neu_Bauen();
        Maus_Loslassen_Warten(Einstellungen_Liste_Druck());
        break;
    }
    default: Handle_Einstellungen_Sound(arbeit); break;
    }
}

void DeInit_Einstellungen()
{
    Werte_Regler_Freigeben();
    DeInit_Einstellungen_Sound();
    // Each pointer takes over what Free_Bild returns, and the flag is cleared with them, so the
    // next display of the grid loads the icons again.
    for (Bild*& b : icons) b = Free_Bild(b);
    icons_geladen = false;
    liste_aktuell.clear();
    liste_bytes = nullptr;
    liste_hover = anzeige_hover = -1;
    tab_offen = false;
}

void Einstellungen_Reset()
{
    DeInit_Einstellungen();
    Einstellungen_Sound_Reset();
    // Each radio group starts with its first button chosen and the rest cleared, the same default
    // that Gewaehlt falls back on.
    for (TextButton* g : {Einstellungen_Haupt, Einstellungen_Spalten, Einstellungen_Unterseiten})
        g[0].Gewaehlt = 1;
    Clear_Knopf_Auswahl(Einstellungen_Haupt + 1, EINST_HAUPT - 1);
    Clear_Knopf_Auswahl(Einstellungen_Spalten + 1, EINST_SPALTEN - 1);
    Clear_Knopf_Auswahl(Einstellungen_Unterseiten + 1, EINST_UNTERSEITEN - 1);
    Clear_Knopf_Auswahl(Einstellungen_Datei_Knoepfe, 2);
    Knoepfe_Einrichten();
    arbeit_bild = nullptr;
}

namespace {
// the tab's groups travel with each manager's button store
const int angemeldet = (Einstellungen_Reset(), S_Buttons_Gruppe(42, Einstellungen_Haupt),
                        S_Buttons_Gruppe(43, Einstellungen_Unterseiten), S_Buttons_Gruppe(45, Einstellungen_Spalten), 0);
}  // namespace
