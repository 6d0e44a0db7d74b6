/*
 * Runs the set-up dialogue for one manager and writes his choices into the byte record `satz` and
 * into `Manager[m]`. StartMenu_Manager first settles a valid portrait, then either fills in the
 * remaining fields without a dialogue or loops over presses: change a record field, redraw the
 * whole screen from the record, wait again. Club and portrait choice are nested modal loops that
 * draw over the screen themselves, so the outer loop repaints after they return. Pictures are
 * composed off screen, mostly in Global_Rasen_Bild, and then copied to Screen_Bild. Slots 0 to m -
 * 1 of the record count as already decided and are what the tests for a held club or portrait look
 * at.
 */
#include "setup/managerwahl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/pcx.h"
#include "gfx/screen.h"
#include "media/mapper.h"
#include "setup/bild_import.h"
#include "setup/startmenu.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/fehler.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/datei_laden.h"
#include "ui/portrait.h"
#include "ui/requester.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texteingabe.h"
#include "world/weltdaten.h"

namespace {

constexpr uint16_t GELB = 0xFFE0;
constexpr uint16_t WEISS = 0xFFFF;
constexpr uint16_t LIGA_FARBE = 31503;  // the league buttons not chosen
constexpr int SHEET_HOEHE = 23, SHEET_STUFE = 8;
constexpr int PORTRAITS = 12;
constexpr int NAME_MAX = 24;
constexpr int DEUTSCHE_LIGEN = 5;

uint16_t Ui_Farbe() { return Farbe_565(FARBE_START_SCHRITT); }

// A Manager_Aktuell above the last human slot falls back to that slot, so m stays below the end of
// the per-manager fields it indexes.
int Aktueller_Manager() { return std::min<int>(Manager_Aktuell, MANAGER_MENSCHEN - 1); }

// `format` must hold exactly one int conversion. The line is cut at 47 characters.
void Protokoll_Zahl(const char* format, int wert)
{
    char zeile[48];
    std::snprintf(zeile, sizeof zeile, format, wert);
    Protokoll(zeile);
}

// Looks at slots 0 to m - 1 alone, so manager m's own entry never blocks him: with m = 2 slots 0
// and 1 are compared, with m = 0 the answer is false.
bool Kopf_Vergeben(const uint8_t* satz, int portrait, int m)
{
    for (int i = 0; i < m; i++)
        if (satz[SM_PORTRAIT + i] == portrait) return true;
    return false;
}

// Reads the per-manager table at SM_VEREINE, not the single field SM_VEREIN that holds the choice
// being made now.
bool Verein_Vergeben(const uint8_t* satz, int verein, int m)
{
    for (int i = 0; i < m; i++)
        if (satz[SM_VEREINE + i] == verein) return true;
    return false;
}

// ---- The set-up screen ----------------------------------------------------------

struct Rechteck {
    // Serves both for cuts out of a picture sheet and for places on the 640 x 480 screen; which
    // one is meant depends on the constant.
    int x, y, w, h;
};
// The _KARTE and START_ rectangles up to START_GEDRUECKT are cuts from "button2.all". The lowest
// ends at row 152 + 164 = 316, which is the height laden() reads, so a cut reaching further down
// needs that number raised too.
constexpr Rechteck DRITTEL_KARTE = {283, 152, 172, 123};
constexpr Rechteck VEREIN_KARTE = {142, 152, 141, 164};
constexpr Rechteck MANAGER_KARTE = {455, 152, 141, 164};
constexpr Rechteck LIGA_KARTE = {0, 152, 142, 139};
constexpr Rechteck START_NORMAL = {280, 0, 140, 143}, START_GEDRUECKT = {420, 0, 140, 143};
// Screen places, used for testing presses. VEREIN_FELD and MANAGER_FELD repeat the positions at
// which zeichnen() puts the two cards, so moving a card means changing both.
constexpr Rechteck START_FELD = {500, 330, 140, 143};
constexpr Rechteck WAPPEN_FELD = {179, 265, 149, 148}, VEREIN_FELD = {131, 120, 141, 164};
constexpr Rechteck PORTRAIT_FELD = {321, 264, 146, 148}, MANAGER_FELD = {363, 118, 141, 164};

const char* const DRITTEL_NAME[3] = {"Unteres Drittel", "Mittleres Drittel", "Oberes Drittel"};
// Indexed by SM_STARTLIGA - 1, as the record counts leagues from 1. The leading blanks of the last
// entry shift the short word to the right, because every label is drawn from the same x.
const char* const LIGA_NAME[DEUTSCHE_LIGEN] = {"1. Kernliga", "2. Kernliga", "Regionalliga A", "Regionalliga B",
                                               "               Oberliga   "};

// Whether a press's place lies in the rectangle.
bool In(const Rechteck& r, int px, int py) { return Punkt_In_Rect(px, py, r.x, r.y, r.w, r.h) != 0; }

// The pictures of the set-up screen and the drawing done with them. There is no destructor: each
// laden() has to be matched by a freigeben().
struct Einrichtung {
    // Borrowed from the caller; drawing reads the record afresh each time, so a changed byte shows
    // at the next zeichnen().
    uint8_t* s;
    int m;
    Bild* grund = nullptr;  // "menu1.all"; null in low-memory mode (read again each time)
    Bild* karten = nullptr;
    Bild* ueber = nullptr;
    Bild* font = nullptr;
    Bild* streifen = nullptr;
    // One square work picture shared by crest and portrait, which are drawn into it and mapped one
    // after the other.
    Bild* textur = nullptr;
    Bild* beiwerk[4] = {};  // "button1.all" and the number strips: loaded as the start menu has them

    void laden()
    {
        const int tiefe = Ui_Farbtiefe();
        struct Teil {
            Bild** ziel;
            const char* datei;
            uint16_t fehler;
        } teile[] = {{&font, "font23.all", 1722},        {&ueber, "uebers.all", 1724},
                     {&beiwerk[1], "nummer1.all", 1725}, {&beiwerk[2], "nummer2.all", 1726},
                     {&beiwerk[3], "nummer3.all", 1727}, {&beiwerk[0], "button1.all", 1728}};
        // A null here is not reported, because zeichnen() then reads the background from the file
        // straight into the target.
        if (!Start_Flags.LOWMEM) grund = Load_All(Make_Path("menu1.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 1);
        for (const Teil& t : teile) {
            *t.ziel = t.ziel == &font ? Load_All(Make_Path(t.datei, DIR_GRAFIK), Paletten_Puffer, tiefe, 1)
                                      : Startmenu_Bild(t.datei);
            if (!*t.ziel) Programm_Fehler(t.fehler);
        }
        if (!(streifen = Alloc_Bild(640, SHEET_HOEHE, tiefe))) Programm_Fehler(1723);
        karten = Load_All_Cut(Make_Path("button2.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 0, 0, 640, 316);
        if (!karten) Programm_Fehler(1729);
        Bild_Transparent(karten);
        if (!(textur = Alloc_Bild(WAPPEN_GROSS, WAPPEN_GROSS, tiefe))) Programm_Fehler(1730);
        // The captions are stamped into the card sheet once, so each later cut carries its caption
        // along. The last one starts at row 142 while LIGA_KARTE starts at 152, so its top ten
        // rows are not part of the league card.
        if (karten && ueber) {
            Blit_Masked(ueber, 0, 60, 40, 60, karten, 180, 160, 0);
            Blit_Masked(ueber, 45, 60, 80, 60, karten, 320, 160, 0);
            Blit_Masked(ueber, 135, 60, 100, 60, karten, 495, 160, 0);
            Blit_Masked(ueber, 46, 90, 90, 60, karten, 21, 142, 0);
        }
    }
    void freigeben()
    {
        // Each pointer is overwritten with what Free_Bild returns, ready for another laden(). A
        // picture field added to the struct has to be added to this list as well.
        for (Bild** b : {&grund, &karten, &ueber, &font, &streifen, &textur, &beiwerk[0], &beiwerk[1], &beiwerk[2],
                         &beiwerk[3]})
            *b = Free_Bild(*b);
    }

    // Draws into Global_Rasen_Bild only; nothing is visible until that picture is copied to the
    // screen.
    void stueck(const Rechteck& r, int x, int y)
    {
        if (karten) Blit_Masked(karten, r.x, r.y, r.w, r.h, Global_Rasen_Bild, x, y, 0);
    }

    // A card turned in space: the texture seen through the mapper.
    void karte_mappen(int tx, int ty, int tz, int ax, int ay, int az)
    {
        // Position and angles have to be set between Mapper_Init and the mapping call, and
        // `textur` must already hold the picture to be shown.
        Mapper_Init(Mapper_Karte);
        Mapper_Set_Position(tx, ty, tz);
        Mapper_Set_Winkel(ax, ay, az);
        Mappe_Polygone(Global_Rasen_Bild, textur);
        Mapper_Free();
    }

    // The name written along a slope: one pixel up (richtung -1) or down
    // every three pixels from (x, y), centred on a run of 100 pixels.
    void schraeg(const std::string& text, int x, int y, int richtung)
    {
        // The text is first drawn level into a small picture, then copied in slices three pixels
        // wide, each slice one row higher or lower than the one before.
        if (!Helv08 || !Helv08->Datei_Streifen) return;
        const int ho = Helv08->Datei_Streifen->Map->Ho + 2;
        // The width includes a pixel on either side for the outline; a name wider than 320 pixels
        // is cut off.
        const int br = std::min(Text_Width(Helv08, text.c_str()) + 2, 320);
        // The last slice can start at column br - 1 and is three wide, so the picture needs the
        // extra columns to keep the read inside it.
        Bild* schrift = Alloc_Bild(br + 3, ho, Global_Rasen_Bild->Map->Tiefe);
        if (!schrift) return;
        Set_Font(schrift, Helv08, TEXT_UMRISS_DUNKEL, Helv08->Abstand);
        Draw_Text(schrift, text.c_str(), 1, 1, GELB);
        // Centres the text on the 100-pixel run: a width of 70 gives 15, and a width of 130 gives
        // -15, so a long name starts left of x.
        const int versatz = (100 - br) / 2;
        for (int c = 0; c < br; c += 3) {
            const int lauf = versatz + c;
            // With x = 145, y = 203, richtung = -1, a width of 70 and ho = 12, the first slice has
            // lauf = 15 and lands at (160, 188); the last has lauf = 84 and lands at (229, 165).
            Blit_Masked(schrift, c, 0, 3, ho, Global_Rasen_Bild, x + lauf, y + richtung * (lauf / 3) - ho + 2, 0);
        }
        Free_Bild(schrift);
    }

    void text(const char* t, int x, int y)
    {
        if (!Helv08) return;
        Set_Font(Global_Rasen_Bild, Helv08, TEXT_UMRISS_DUNKEL, Helv08->Abstand);
        Draw_Text(Global_Rasen_Bild, t, x, y, GELB);
        // The font setting stays with the picture, so the outline style is switched off again for
        // whoever draws next.
        Set_Font(Global_Rasen_Bild, Helv08, 0, Helv08->Abstand);
    }

    // Rebuilds the complete frame from the record and copies it to the screen in one go, so
    // callers change a field and call this without erasing anything. Later pieces cover earlier
    // ones, which makes the order part of the layout.
    void zeichnen()
    {
        if (grund) Blit_Bild(grund, 0, 0, 640, 480, Global_Rasen_Bild, 0, 0);
        else Load_All_Into(Global_Rasen_Bild, Make_Path("menu1.all", DIR_GRAFIK));
        if (textur) {
            Fill_Rect(textur, 0, 0, WAPPEN_GROSS, WAPPEN_GROSS, 0);
            Draw_Wappen_Gross(s[SM_VEREIN], textur, 0, 0);
            karte_mappen(-180, 235, 192, 8, 7, 5);
            // Without this second clearing, parts of the crest could remain around the portrait in
            // the shared texture.
            Fill_Rect(textur, 0, 0, WAPPEN_GROSS, WAPPEN_GROSS, 0);
            Draw_Manager_Bild(s[SM_PORTRAIT + m], textur, 0, 0, 255, 255);
            karte_mappen(188, 232, 202, 7, -8, -6);
        }
        // Values above 2 are shown as the top third. The third is drawn as a pile: 0 gives one
        // card at y = 53, 2 gives three at 53, 47 and 41, and the label moves up with the top card
        // to y = 98.
        const int drittel = std::min<int>(s[SM_DRITTEL], 2);
        for (int i = 0; i <= drittel; i++) stueck(DRITTEL_KARTE, 232, 53 - 6 * i);
        text(DRITTEL_NAME[drittel], 275, 110 - 6 * drittel);
        stueck(VEREIN_KARTE, 131, 120);
        stueck(MANAGER_KARTE, 363, 118);
        stueck(START_NORMAL, START_FELD.x, START_FELD.y);
        Draw_Sheet_Label(font, Global_Rasen_Bild, "Start", 540, 390, 80, Ui_Farbe());
        std::string name;
        Get_Vereinsname(name, s[SM_VEREIN] | NAME_NEU);
        schraeg(name, 145, 203, -1);
        schraeg(Manager[m].Name, 395, 170, 1);
        // Drawn after its neighbours because it overlaps them: it spans x = 248 to 390, while the
        // club card ends at 272 and the manager card begins at 363.
        stueck(LIGA_KARTE, 248, 176);
        // The clamp keeps the table index in range for an unset record: 0 is shown as the first
        // league, 0xFF as the fifth.
        text(LIGA_NAME[std::clamp<int>(s[SM_STARTLIGA], 1, DEUTSCHE_LIGEN) - 1], 285, 235);
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    }

    // A screen of its own: in low-memory mode this screen's pictures make
    // room for it.
    template <typename Fn>
    void anderer_schirm(Fn fn)
    {
        // In low-memory mode the picture pointers are released while fn runs, so fn must not draw
        // with them. laden() only fetches the pictures again; the screen itself comes back with
        // the caller's next zeichnen().
        if (Start_Flags.LOWMEM) freigeben();
        fn();
        if (Start_Flags.LOWMEM) laden();
    }
};

// ---- The club choice ------------------------------------------------------------

constexpr int LIGA_KNOPF_X = 415, LIGA_KNOPF_Y0 = 100, LIGA_KNOPF_DY = 70;
constexpr int LIGA_KNOPF_BR = 640 - LIGA_KNOPF_X;
const char* const LIGA_KNOPF[DEUTSCHE_LIGEN] = {"1. KERNLIGA", "2. KERNLIGA", "REGIONALLIGA A", "REGIONALLIGA B",
                                                "OBERLIGA"};
// Five columns of 70 make the crest area 350 pixels wide, and 480 rows hold eight lines of crests,
// so there is room for 40 clubs.
constexpr int ZELLE_BR = 70, ZELLE_HO = 60, SPALTEN = 5;
constexpr int NAME_X = 365, NAME_Y = 446, NAME_BR = 275;

// Takes the league counted from 0. Outside the German leagues it returns 0, so no cell counts as
// occupied.
int Liga_Vereine(int liga) { return liga >= 0 && liga < DEUTSCHE_LIGEN ? Liga_Aufbau[liga].teams : 0; }

// The crest cell at a point: the last one while the point is on a dividing
// line or over an empty cell.
int Vereins_Zelle(int liga, int letzte, int x, int y)
{
    // The caller picks the meaning of a miss through `letzte`: hovering passes the current cell so
    // the name stays put, a press passes -1 so a miss is recognisable.
    if (x < 0 || y < 0 || x >= SPALTEN * ZELLE_BR || y >= 480) return letzte;
    if (x % ZELLE_BR == 0 || y % ZELLE_HO == 0) return letzte;
    // At (150, 130) this is row 2, column 2, so cell 12. Cell 19 in a league of 18 clubs is empty
    // and yields `letzte`.
    const int zelle = (y / ZELLE_HO) * SPALTEN + x / ZELLE_BR;
    return zelle < Liga_Vereine(liga) ? zelle : letzte;
}

// ---- The portrait choice --------------------------------------------------------

constexpr int KOPF_BR = 82, KOPF_HO = 90;
// Four portraits to a row, with steps of 85 and 100 pixels against cells of 82 x 90, so cells
// never touch: portrait 6 sits at (170, 100).
int Kopf_X(int p) { return (p % 4) * 85; }
int Kopf_Y(int p) { return (p / 4) * 100; }
constexpr Rechteck EIGENES_BILD = {340, 120, 150, 150};
constexpr Rechteck NAME_FELD = {362, 336, 200, 14};
constexpr Rechteck ABBRUCH = {360, 370, 95, 96}, OK = {530, 370, 93, 97};

}  // namespace

int Freies_Portrait(const uint8_t* satz, int m)
{
    for (int p = 0; p < PORTRAITS; p++)
        if (!Kopf_Vergeben(satz, p, m)) return p;
    // Reached only when the earlier managers hold all twelve portraits between them, which takes m
    // of at least 12. The result is a valid index either way.
    return 0;
}

int StartMenu_Manager(uint8_t* satz)
{
    if (!satz) return 0;
    const int m = Aktueller_Manager();
    // Done before the branch below, so a manager set up without a dialogue gets a valid portrait
    // too. Record and manager entry are changed together.
    if (satz[SM_PORTRAIT + m] == 0xFF || satz[SM_PORTRAIT + m] >= PORTRAITS) {
        satz[SM_PORTRAIT + m] = uint8_t(Freies_Portrait(satz, m));
        Manager[m].Portrait = satz[SM_PORTRAIT + m];
    }
    // a game set up without a player at the screen (no screen, the preset
    // of the season runs, a scripted run of the whole program) keeps the
    // preset's club, or the club the driver gave, in its own league with the
    // middle third
    if (!Global_Rasen_Bild || StartMenu_Vorgabe || Auto_Klick) {
        // 0xFF in the preset means that no club was given for this slot; the club already in the
        // record then stays.
        if (StartMenu_Vorgabe && StartMenu_Vorgabe[SM_VEREINE + m] != 0xFF)
            satz[SM_VEREIN] = StartMenu_Vorgabe[SM_VEREINE + m];
        const int liga = Get_Liga_Von_Verein(satz[SM_VEREIN]);
        satz[SM_DRITTEL] = 1;
        // The lookup counts leagues from 0 and the record from 1, so 2 is stored as 3. A club
        // outside the five German leagues starts in league 1.
        satz[SM_STARTLIGA] = uint8_t(liga >= 0 && liga < DEUTSCHE_LIGEN ? liga + 1 : 1);
        return 0;
    }
    Einrichtung e{satz, m};
    Fill_Rect(Global_Rasen_Bild, 0, 0, 640, 480, 0);
    e.laden();
    Show_StdPointer();
    Protokoll_Zahl("Kopf vor: %d", satz[SM_PORTRAIT + m]);
    e.zeichnen();
    // Runs until "Start" is pressed. A press that hits nothing goes round with `continue` and
    // skips the redraw; every other change ends in zeichnen(). Fields are tested in order, so
    // where two overlap the earlier test wins.
    for (;;) {
        // the press counts where it was made, wherever the hand has gone since
        int px = 0, py = 0;
        const int knopf = Startmenu_Knopf(&px, &py);
        if (knopf == 1) {
            if (In(START_FELD, px, py)) {
                e.stueck(START_GEDRUECKT, START_FELD.x, START_FELD.y);
                Draw_Sheet_Label(e.font, Global_Rasen_Bild, "Start", 540, 390, 80, Ui_Farbe());
                // Only the button's rectangle is copied, enough to show it pressed as the loop is
                // left.
                Blit_Bild(Global_Rasen_Bild, START_FELD.x, START_FELD.y, START_FELD.w, START_FELD.h, &Screen_Bild,
                          START_FELD.x, START_FELD.y);
                Startmenu_Klick();
                break;
            }
            Protokoll("links");
            if (Punkt_In_Circle(px, py, 317, 101, 150)) {
                Startmenu_Klick();
                // Steps 0, 1, 2 and back to 0; a value out of range also becomes 0.
                satz[SM_DRITTEL] = uint8_t(satz[SM_DRITTEL] >= 2 ? 0 : satz[SM_DRITTEL] + 1);
            } else if (In(VEREIN_FELD, px, py) || In(WAPPEN_FELD, px, py)) {
                Startmenu_Klick();
                Protokoll_Zahl("Vereinnummer: %d", satz[SM_VEREIN]);
                // Leaving the club choice with the right button returns the number passed in, so
                // the record then stays as it was. Only SM_VEREIN is written, not the table at
                // SM_VEREINE.
                e.anderer_schirm([&] { satz[SM_VEREIN] = uint8_t(Show_Vereinswahl(satz[SM_VEREIN], satz)); });
                Protokoll_Zahl("vereinnummer: %d", satz[SM_VEREIN]);
            } else if (In(MANAGER_FELD, px, py) || In(PORTRAIT_FELD, px, py)) {
                Startmenu_Klick();
                Protokoll("Manager");
                // Nothing is returned here: the portrait screen writes name and portrait into the
                // record and the manager entry itself.
                e.anderer_schirm([&] { Show_Managerwahl(satz); });
            } else if (Punkt_In_Circle(px, py, 316, 237, 150)) {
                Startmenu_Klick();
                // Steps 1 to 5 and back to 1, since the record counts leagues from 1.
                satz[SM_STARTLIGA] = uint8_t(satz[SM_STARTLIGA] >= DEUTSCHE_LIGEN ? 1 : satz[SM_STARTLIGA] + 1);
            } else {
                continue;
            }
        } else {
            // Any button other than the left one steps the same two values backwards; the cards
            // for club and manager do not react to it.
            Protokoll("Rechts");
            if (Punkt_In_Circle(px, py, 317, 101, 150)) {
                // Runs 2, 1, 0 and back to 2; a value above 2 also becomes 2.
                satz[SM_DRITTEL] = uint8_t(satz[SM_DRITTEL] == 0 || satz[SM_DRITTEL] > 2 ? 2 : satz[SM_DRITTEL] - 1);
            } else if (Punkt_In_Circle(px, py, 316, 237, 150)) {
                // Runs 5 down to 1 and back to 5; 0 and values above 5 become 5.
                satz[SM_STARTLIGA] = uint8_t(satz[SM_STARTLIGA] <= 1 || satz[SM_STARTLIGA] > DEUTSCHE_LIGEN
                                                 ? DEUTSCHE_LIGEN
                                                 : satz[SM_STARTLIGA] - 1);
            } else {
                continue;
            }
            Startmenu_Klick();
        }
        e.zeichnen();
    }
    e.freigeben();
    Protokoll("Startmenu finished!");
    Protokoll_Zahl("Wahl: %d", satz[SM_PORTRAIT + m]);
    Show_UhrPointer();
    return 0;
}

// Each button is put together in the strip, background first, and then copied over the old one.
// That removes the previous colour without a visible gap, so this can be called again just to move
// the highlight.
void Draw_Liga_Knoepfe(Bild* font, Bild* streifen, Bild* grund, int liga)
{
    if (!font || !streifen || !grund) return;
    // A strip narrower than the 225 pixels up to the screen edge limits the copy instead of being
    // read past its end.
    const int br = std::min<int>(LIGA_KNOPF_BR, streifen->Map->Br);
    for (int i = 0; i < DEUTSCHE_LIGEN; i++) {
        const int y = LIGA_KNOPF_Y0 + LIGA_KNOPF_DY * i;
        Blit_Bild(grund, LIGA_KNOPF_X, y, br, SHEET_HOEHE, streifen, 0, 0);
        Draw_Text_Sheet(font, -1, SHEET_HOEHE, SHEET_STUFE, i == liga ? GELB : LIGA_FARBE, 1, streifen, LIGA_KNOPF[i],
                        0, 0);
        Blit_Bild(streifen, 0, 0, br, SHEET_HOEHE, &Screen_Bild, LIGA_KNOPF_X, y);
    }
}

// Counts `liga` from 1, unlike Draw_Liga_Knoepfe, so callers holding a league counted from 0 pass
// liga + 1.
void Draw_Vereinswahl_Wappen(int liga, Bild* grund)
{
    if (liga < 1 || liga > DEUTSCHE_LIGEN || !grund) return;
    constexpr int FLAECHE_BR = 400;
    Bild* flaeche = Alloc_Bild(FLAECHE_BR, 480, grund->Map->Tiefe);
    if (!flaeche) return;
    Blit_Bild(grund, 0, 0, FLAECHE_BR, 480, flaeche, 0, 0);
    const int erster = Liga_Status.Erster_Verein[liga - 1];
    // Club i of the league goes to column i % 5 and row i / 5, the same layout Vereins_Zelle
    // reverses: club 7 is drawn at (140, 60).
    for (int i = 0; i < Liga_Vereine(liga - 1); i++)
        Draw_Wappen(erster + i, flaeche, (i % SPALTEN) * ZELLE_BR, (i / SPALTEN) * ZELLE_HO);
    Blit_Bild(flaeche, 0, 0, FLAECHE_BR, 480, &Screen_Bild, 0, 0);
    Free_Bild(flaeche);
}

// Works with the league and cell on show and turns them into a club number only when a crest is
// pressed. The record is read to find clubs already held but not changed; the caller stores the
// result.
int Show_Vereinswahl(int verein, uint8_t* satz)
{
    if (!satz) return verein;
    const int m = Aktueller_Manager();
    const int tiefe = Ui_Farbtiefe();
    Bild* grund = Load_All(Make_Path("verein.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 1);
    if (!grund) {
        // If control comes back from the error call, a blank picture stands in for the background
        // so the choice can still be made. Font and strip may be null from here on as well, hence
        // the checks before drawing.
        Programm_Fehler(1731);
        grund = Alloc_Bild(640, 480, tiefe);
        if (!grund) return verein;
    }
    Bild* font = Load_All(Make_Path("font23.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 1);
    if (!font) Programm_Fehler(1732);
    Bild* streifen = Alloc_Bild(300, SHEET_HOEHE, tiefe);
    if (!streifen) Programm_Fehler(1733);
    int liga = Get_Liga_Von_Verein(verein);
    // A club outside the German leagues opens the screen on the first league.
    if (liga < 0 || liga >= DEUTSCHE_LIGEN) liga = 0;

    Blit_Bild(grund, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    if (font && streifen) {
        Blit_Bild(grund, 415, 5, 200, SHEET_HOEHE, streifen, 0, 0);
        Draw_Text_Sheet(font, -1, SHEET_HOEHE, SHEET_STUFE, Ui_Farbe(), 1, streifen, "VEREINSWAHL", 0, 0);
        Blit_Bild(streifen, 0, 0, 200, SHEET_HOEHE, &Screen_Bild, 415, 5);
    }
    Draw_Liga_Knoepfe(font, streifen, grund, liga);
    Draw_Vereinswahl_Wappen(liga + 1, grund);
    Show_StdPointer();

    // the club's name under the pointer: the sheet font, or the short name
    // when the full one is too wide for its strip
    auto name_zeigen = [&](int zelle) {
        // `liga` is captured by reference, so after a league button the same cell gives the new
        // league's club. Copying the background into the strip first wipes the previous name.
        if (!streifen) return;
        std::string name;
        Get_Vereinsname(name, (Liga_Status.Erster_Verein[liga] + zelle) | NAME_NEU);
        Blit_Bild(grund, NAME_X, NAME_Y, NAME_BR, SHEET_HOEHE, streifen, 0, 0);
        if (font && Text_Width_Sheet(font, name.c_str()) > NAME_BR)
            Get_Vereinsname_Kurz(Liga_Status.Erster_Verein[liga] + zelle, name);
        if (font) Draw_Text_Sheet(font, -1, SHEET_HOEHE, SHEET_STUFE, GELB, 1, streifen, name.c_str(), 0, 0);
        Blit_Bild(streifen, 0, 0, NAME_BR, SHEET_HOEHE, &Screen_Bild, NAME_X, NAME_Y);
    };

    // -1 means undecided, because club number 0 is a valid result.
    int ergebnis = -1, zelle = -1;
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // the presses before are spent: the next one is the screen's
    Maus_Klicks klicks;
    klicks.Start();
    while (ergebnis < 0) {
        Eingabe_Abfragen();
        Maus_Klick k;
        if (!klicks.Naechster(&k)) {
            // The name is redrawn only when the pointer reaches another cell. Over a line or an
            // empty cell the old cell comes back and its name stays.
            const int neu = Vereins_Zelle(liga, zelle, Get_Maus_X(), Get_Maus_Y());
            if (neu != zelle && neu >= 0) name_zeigen(neu);
            zelle = neu;
            continue;
        }
        if (k.Taste == 2) {
            Protokoll("Rechts");
            Maus_Loslassen_Warten(k.Nummer);
            ergebnis = verein;
            break;
        }
        if (k.Taste != 1) continue;
        // the button or crest the press was made on, wherever the hand has gone since
        const int px = k.X, py = k.Y;
        bool knopf_liga = false;
        for (int i = 0; i < DEUTSCHE_LIGEN; i++) {
            // The sensitive area is larger than the text: the first button reacts from x = 405 and
            // over rows 92 to 130. With 70 rows between buttons the areas do not overlap.
            if (!Punkt_In_Rect(px, py, LIGA_KNOPF_X - 10, LIGA_KNOPF_Y0 + LIGA_KNOPF_DY * i - 8, LIGA_KNOPF_BR, 39))
                continue;
            knopf_liga = true;
            Startmenu_Klick();
            if (i != liga) {
                liga = i;
                // Forgetting the cell makes the next hover pass show a name even if the pointer
                // rests on the same cell number as before.
                zelle = -1;
                Draw_Liga_Knoepfe(font, streifen, grund, liga);
                Draw_Vereinswahl_Wappen(liga + 1, grund);
                // the crest area reaches into the name field: the old league's
                // name would stay there cut off, so the field starts empty
                Blit_Bild(grund, NAME_X, NAME_Y, NAME_BR, SHEET_HOEHE, &Screen_Bild, NAME_X, NAME_Y);
            }
        }
        if (knopf_liga) continue;
        // a press over a crest, not beside the crests
        const int unter = Vereins_Zelle(liga, -1, px, py);
        if (unter < 0) {
            Maus_Loslassen_Warten(k.Nummer);
            continue;
        }
        Startmenu_Klick();
        int nummer = unter;
        // Adds the clubs of all leagues before this one: with two leagues of 18 ahead, cell 4 of
        // the third becomes 40. This needs the leagues numbered back to back from 0, in step with
        // Erster_Verein, which the crests and names use.
        for (int l = 0; l < liga; l++) nummer += Liga_Vereine(l);
        Protokoll_Zahl("Nummer: %d", nummer);
        // a club an earlier manager holds gives way to the smallest free one
        if (Verein_Vergeben(satz, nummer, m)) {
            // The search starts at club 0, not in the league on show, so the result can belong to
            // another league: if earlier managers hold 0 and 1, it is 2. It stops at the last
            // German club at the latest.
            nummer = 0;
            while (nummer < LIGA_VEREINE_DEUTSCH - 1 && Verein_Vergeben(satz, nummer, m)) nummer++;
        }
        ergebnis = nummer;
    }
    Free_Bild(streifen);
    Free_Bild(font);
    Free_Bild(grund);
    return ergebnis;
}

int Hit_Portrait_Feld(Bild* dunkel, Bild* voll, int* zustand, int x, int y, int w, int h)
{
    if (!zustand) return 0;
    const int innen = Maus_In_Rect(x, y, w, h) ? 1 : 0;
    // Copies only when the pointer crosses the cell's edge, so calling this in every pass does not
    // keep redrawing the cell.
    if (innen && !*zustand && voll) Blit_Bild(voll, x, y, w, h, &Screen_Bild, x, y);
    if (!innen && *zustand && dunkel) Blit_Bild(dunkel, x, y, w, h, &Screen_Bild, x, y);
    *zustand = innen;
    return innen;
}

// Changes take effect in the manager entry and the record at once; "ABBRUCH" undoes them from
// copies taken at the start. Both places have to be written together, since the tests for held
// portraits read the record while this screen draws from the manager entry.
void Show_Managerwahl(uint8_t* satz)
{
    if (!Global_Rasen_Bild || !Arbeits_Bild || !satz) return;
    const int m = Aktueller_Manager();
    Manager_Satz& mg = Manager[m];
    const int tiefe = Ui_Farbtiefe();
    Bild* grund = Load_All(Make_Path("manager.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 1);
    Bild* knoepfe = Startmenu_Bild("managbut.all");
    Bild* font = Load_All(Make_Path("font23.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 1);
    // All three pictures are needed. Whatever did load is released, and name and portrait stay
    // untouched.
    if (!grund || !knoepfe || !font) {
        Free_Bild(grund);
        Free_Bild(knoepfe);
        Free_Bild(font);
        return;
    }
    char name_vorher[sizeof mg.Name];
    std::memcpy(name_vorher, mg.Name, sizeof name_vorher);
    const uint8_t kopf_vorher = mg.Portrait;
    const bool wenig = Start_Flags.LOWMEM != 0;
    Protokoll_Zahl("Low_Mem: %d", wenig);
    // the full-colour grid; in low-memory mode the screen's picture itself
    Bild* voll = wenig ? Global_Rasen_Bild : Arbeits_Bild;
    // Editing the name sets another font on the shared work picture, so its font and style are
    // kept and put back on leaving.
    Font* const schrift_vorher = Arbeits_Bild->Schrift;
    const int32_t stil_vorher = Arbeits_Bild->Text_Stil;
    Bild* zelle = Alloc_Bild(KOPF_BR, KOPF_HO, tiefe);
    int zustand[PORTRAITS] = {};

    // Builds two versions of the portrait grid: full colour in `voll`, dimmed in
    // Global_Rasen_Bild. Hovering later swaps single cells between them. In low-memory mode both
    // are the same picture, so the background must be laid down before the portraits.
    auto aufbauen = [&] {
        Blit_Bild(grund, 0, 0, 640, 480, Global_Rasen_Bild, 0, 0);
        Blit_Masked(knoepfe, 373, 0, 95, 96, Global_Rasen_Bild, ABBRUCH.x, ABBRUCH.y, 0);
        Blit_Masked(knoepfe, 468, 0, 93, 97, Global_Rasen_Bild, OK.x, OK.y, 0);
        Draw_Text_Sheet(font, -1, SHEET_HOEHE, SHEET_STUFE, Ui_Farbe(), 1, Global_Rasen_Bild, "MANAGERWAHL", 425, 10);
        Draw_Text_Sheet(font, -1, SHEET_HOEHE, SHEET_STUFE, Ui_Farbe(), 1, Global_Rasen_Bild, "EIGENES BILD", 400, 95);
        Draw_Text_Sheet(font, -1, SHEET_HOEHE, SHEET_STUFE, Ui_Farbe(), 1, Global_Rasen_Bild, "MANAGERNAME", 380, 300);
        if (Helv13) {
            Set_Font(Global_Rasen_Bild, Helv13, 0, Helv13->Abstand);
            Draw_Text(Global_Rasen_Bild, "ABBRUCH", 375, 410, WEISS);
            Draw_Text(Global_Rasen_Bild, "OK", 560, 410, WEISS);
            Draw_Text(Global_Rasen_Bild, mg.Name, 400, 341, WEISS);
        }
        for (int p = 0; p < PORTRAITS; p++) {
            const int x = Kopf_X(p), y = Kopf_Y(p);
            Draw_Manager_Bild(p, voll, x, y, KOPF_BR, KOPF_HO);
            // a portrait an earlier manager holds is tinted red in both pictures
            if (Kopf_Vergeben(satz, p, m) && zelle) {
                // The cell goes through a copy so that the tint does not read and write the same
                // picture. If the copy could not be allocated, the tint is left out.
                Blit_Bild(voll, x, y, KOPF_BR, KOPF_HO, zelle, 0, 0);
                Blit_Effect(zelle, 0, 0, KOPF_BR, KOPF_HO, voll, x, y, EFFEKT_GETOENT, 65, 35, 35, 0);
            }
            // The manager's own portrait stays in full colour as the mark of the current choice.
            // In low-memory mode every cell does, and nothing needs copying.
            if (wenig || p == mg.Portrait) {
                if (voll != Global_Rasen_Bild) Blit_Bild(voll, x, y, KOPF_BR, KOPF_HO, Global_Rasen_Bild, x, y);
            } else {
                Blit_Effect(voll, x, y, KOPF_BR, KOPF_HO, Global_Rasen_Bild, x, y, EFFEKT_GETOENT, 75, 75, 75, 0);
            }
        }
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        // The screen now shows the dimmed grid, so each cell counts as left; a pointer still
        // resting on one lights it up again in the next pass.
        std::fill(std::begin(zustand), std::end(zustand), 0);
    };

    aufbauen();
    Show_StdPointer();
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // the presses before are spent: the next one is the screen's
    Maus_Klicks klicks;
    klicks.Start();
    for (;;) {
        Eingabe_Abfragen();
        // Needs separate full and dimmed pictures, so there is no hover effect in low-memory mode.
        if (!wenig)
            for (int p = 0; p < PORTRAITS; p++)
                Hit_Portrait_Feld(Global_Rasen_Bild, voll, &zustand[p], Kopf_X(p), Kopf_Y(p), KOPF_BR, KOPF_HO);
        // the field the press was made on, wherever the hand has gone since
        int px = 0, py = 0;
        if (!klicks.Links(&px, &py)) continue;
        int gewaehlt = -1;
        for (int p = 0; p < PORTRAITS; p++)
            if (Punkt_In_Rect(px, py, Kopf_X(p), Kopf_Y(p), KOPF_BR, KOPF_HO)) gewaehlt = p;
        if (gewaehlt >= 0) {
            Startmenu_Klick();
            Protokoll_Zahl("Bild %d", gewaehlt);
            // in low-memory mode a held portrait may be clicked; "OK" sorts it out
            if (wenig || !Kopf_Vergeben(satz, gewaehlt, m)) {
                mg.Portrait = uint8_t(gewaehlt);
                satz[SM_PORTRAIT + m] = mg.Portrait;
                aufbauen();
            }
        } else if (In(EIGENES_BILD, px, py)) {
            Startmenu_Klick();
            char datei[PFAD_LAENGE] = {};
            if (Show_Datei_Laden_Manager(290, 80, "", "*.pcx", datei)) {
                Protokoll(("Filename " + std::string(datei)).c_str());
                // Portraits count from 0 and their files from 1: portrait 0 is replaced through
                // "m01.pcx", portrait 11 through "m12.pcx". The file belongs to the portrait
                // currently selected.
                Import_Managerbild(datei, mg.Portrait + 1);
            }
            aufbauen();
        } else if (In(NAME_FELD, px, py)) {
            if (Helv13) {
                Set_Font(Arbeits_Bild, Helv13, 0, Helv13->Abstand);
                // the field holds one line of the font, also where the font
                // is taller than the field's 14 rows
                const int zeile = std::max(14, Helv13->Datei_Streifen ? Helv13->Datei_Streifen->Map->Ho + 1 : 14);
                // the field is edited on the bare background: the name as it
                // stood would show under the name being typed
                Hide_Pointer();
                Blit_Bild(grund, 400, 341, 200, zeile, &Screen_Bild, 400, 341);
                Show_Pointer();
                Handle_Texteingabe(mg.Name, NAME_MAX, 400, 341, 200, zeile, WEISS, GELB);
                Maus_Loslassen_Warten(Maus_Druck_Nummer());
            }
            aufbauen();
        } else if (In(ABBRUCH, px, py)) {
            Startmenu_Klick();
            // Name and portrait go back in both places. An imported picture is not undone, as it
            // has already been written to its file.
            std::memcpy(mg.Name, name_vorher, sizeof name_vorher);
            mg.Portrait = kopf_vorher;
            satz[SM_PORTRAIT + m] = kopf_vorher;
            break;
        } else if (In(OK, px, py)) {
            Startmenu_Klick();
            // Falls back to the portrait held on entry, while a name typed in the meantime is
            // kept.
            if (Kopf_Vergeben(satz, mg.Portrait, m)) {
                mg.Portrait = kopf_vorher;
                satz[SM_PORTRAIT + m] = kopf_vorher;
            }
            break;
        } else {
            Maus_Loslassen_Warten(klicks.Genommen());
        }
    }
    char zeile[48];
    std::snprintf(zeile, sizeof zeile, "Spielernummer:%d Kopf: %d", m, mg.Portrait);
    Protokoll(zeile);
    Arbeits_Bild->Schrift = schrift_vorher;
    Arbeits_Bild->Text_Stil = stil_vorher;
    Free_Bild(zelle);
    Free_Bild(font);
    Free_Bild(knoepfe);
    Free_Bild(grund);
}

int Import_Managerbild(const char* pfad, int k)
{
    Debug_Zeile("ManagerTausch!!", 1, Farb_Tabelle[FARBE_SCHREIBFEHLER]);
    // The range 0 to 99 matches the two digits of the file name.
    if (!pfad || k < 0 || k > 99) return 0;
    char name[16];
    std::snprintf(name, sizeof name, "m%02d.pcx", k);
    char ziel[PFAD_LAENGE], temp[PFAD_LAENGE];
    std::snprintf(ziel, sizeof ziel, "%s", Make_Path(name, DIR_MANAGER));
    // The temporary file lies in the same directory as the target, so putting it in place is a
    // rename within one directory.
    std::snprintf(temp, sizeof temp, "%s", Make_Path("mbild.tmp", DIR_MANAGER));
    Protokoll(ziel);
    return Pcx_Importieren(pfad, ziel, temp);
}
