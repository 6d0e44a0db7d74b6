#include "screens/squad/menu_setup.h"

#include "business/toto.h"
#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/statuszeile.h"
#include "screens/office/uhr.h"
#include "screens/office/untermenu.h"
#include "screens/squad/aufstellung.h"
#include "screens/squad/taktik.h"
#include "screens/squad/toto_seite.h"
#include "screens/squad/training_seite.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/schirm_bilder.h"
#include "ui/fbutton.h"
#include "ui/ftasten.h"
#include "ui/knopf_bilder.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "ui/textbutton.h"
#include "ui/warnlampen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"

namespace {

constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},        {"", 41, 39, 0, 0, 0},        {"", 16, 82, 0, 0, 0},
    {"", 0, 129, 0, 0, 0},       {"TOTO", 0, 303, 1, 0, 0},    {"Training", 16, 350, 1, 0, 0},
    {"Taktik", 41, 393, 1, 0, 0}, {"Aufstel@lung", 73, 431, 1, 0, 0}, {"Haupt@Menu", 576, 416, 1, 0, 0},
};

constexpr int UNTERMENU = 7;
constexpr int SEITE_TOTO = 4, SEITE_TRAINING = 5, SEITE_TAKTIK = 6, SEITE_AUFSTELLUNG = 7, SEITE_ENDE = 8;
constexpr int TOTO_TEXT = 1139;

// The pools can only be tipped with eleven fixtures today.
bool Toto_Moeglich() { return Set_Toto_Spiele() >= 2 * TOTO_SPIELE; }

// The steps every page set-up shares; the line-up page builds its panel.
void Zeige_Seite(Bild* arbeit, FButton* leiste, int seite)
{
    Show_UhrPointer();
    if (arbeit && Global_Rasen_Bild)
        Blit_Bild(Global_Rasen_Bild, 0, 0, Global_Rasen_Bild->Map->Br, Global_Rasen_Bild->Map->Ho, arbeit, 0, 0);
    Setup_Seite = seite;
    Select_Seite(leiste, seite);
    if (arbeit) {
        Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (seite == SEITE_AUFSTELLUNG) Draw_TextButtons(arbeit, Aufstellung_Buttons, AUFSTELLUNG_KNOEPFE);
        Draw_Statuszeile();
        if (Screen_Da()) {
            Hide_Pointer();
            Blit_Bild(arbeit, 0, 0, arbeit->Map->Br, arbeit->Map->Ho, &Screen_Bild, 0, 0);
            Show_Pointer();
        }
    }
    if (seite == SEITE_AUFSTELLUNG) Get_Tabelle_Aufstellung(arbeit, Global_Rasen_Bild);
    if (seite == SEITE_TRAINING) Show_Setup_Training(arbeit);
    if (seite == SEITE_TAKTIK) Get_Tabelle_Taktik(arbeit, Global_Rasen_Bild);
    if (seite == SEITE_TOTO && Init_Toto())
        Get_Tabelle_Toto(arbeit, Global_Rasen_Bild, Toto_Aktuell ? Toto_Aktuell->Tipp : nullptr, Toto_Zeile);
    Show_StdPointer();
}

}  // namespace

FButton Setup_FButtons[FBUTTON_LEISTE];
int32_t Setup_Seite = SEITE_TRAINING;
int32_t Aufstellung_Im_Spiel;
const uint8_t* Toto_Ergebnis_Anzeige;

void Draw_Aufstellung_Titel()
{
    Set_Titel(0, Get_Text(1073), Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell + 1 : 0);
}

void Leave_Setup_Seite()
{
    // the training list's scroll bar stands outside the panel
    if (Screen_Da() && Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, 545, 155, 20, 176, &Screen_Bild, 545, 155);
    Free_Toto();
    DeInit_Aufstellung();
    Training_DeInit();
    DeInit_Taktik();
}

void Menu_Setup(Bild* arbeit, int, FButton* leiste, int modal)
{
    Protokoll("Menu_Setup");
    Menu_Zustand_Satz& mz = Menu_Zustand;
    if (mz.navigation >= 0) {
        Setup_Seite = mz.navigation % 10;
        mz.navigation = -1;
    }
    if (!modal) Toto_Ergebnis_Anzeige = nullptr;
    if (!modal && Setup_Seite == SEITE_TOTO && !Toto_Moeglich()) Setup_Seite = SEITE_TRAINING;
    bool ende = false;
    if (Setup_Seite == SEITE_ENDE) ende = true;
    else Zeige_Seite(arbeit, leiste, Setup_Seite);
    Show_StdPointer();
    // without a mouse nobody chooses anything here
    if (!Maus_Zustand.Treiber) ende = true;
    int klicks = 0;  // unattended: the script's clicks taken
    if (!ende) Schirm_Gezeigt("Menu_Setup");
    // a right press anywhere leaves the menu, unless the page took it; the
    // pages and the bar read their own presses
    Maus_Klicks rechts_klicks;
    rechts_klicks.Start();
    while (!ende) {
        Untermenu_Auto_Klick(leiste, Setup_Seite, SEITE_TRAINING, SEITE_AUFSTELLUNG, klicks);
        Eingabe_Abfragen();
        int b = Handle_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (b >= 0) klicks++;
        if (b == SEITE_TOTO && !Toto_Moeglich()) {
            b = -1;
            Show_Hinweis(Get_Text(TOTO_TEXT));
            rechts_klicks.Start();  // the notice's presses were its own
            // no page follows that would redraw the bar: the pressed icon's
            // glow goes by hand, or it stays lit over the page shown
            Knopf_Zurueck(arbeit, leiste[SEITE_TOTO].X - 8, leiste[SEITE_TOTO].Y - 8, FBUTTON_GLANZ, FBUTTON_GLANZ);
            mz.icon_hover = -1;
        }
        if (b >= 0) {
            Leave_Setup_Seite();
            if (b == SEITE_ENDE) break;
            Zeige_Seite(arbeit, leiste, b == SEITE_TRAINING || b == SEITE_TAKTIK || b == SEITE_AUFSTELLUNG ? b
                                                                                                           : SEITE_TOTO);
        }
        if (Setup_Seite == SEITE_TOTO) Toto_Seite_Pass(arbeit);
        if (Setup_Seite == SEITE_TAKTIK) Taktik_Seite_Pass(arbeit);
        if (Setup_Seite == SEITE_AUFSTELLUNG) Aufstellung_Seite_Pass(arbeit);
        if (Setup_Seite == SEITE_TRAINING) Training_Seite_Pass(arbeit);
        if (Setup_Seite == SEITE_ENDE) ende = true;
        // the right press back, once the page had its go at it
        if (!ende && rechts_klicks.Zurueck()) break;
        // a jump to the page shown stays; any other leaves the menu
        if (Handle_FTasten(FTasten, UNTERMENU, leiste) >= 0 || Handle_Warnlampen() >= 0) {
            if (mz.navigation == 10 * UNTERMENU + Setup_Seite) mz.navigation = -1;
            else if (mz.navigation >= 0) ende = true;
        }
        Draw_Uhr(arbeit);
        if (Global_Rasen_Bild) Draw_Uhr(Global_Rasen_Bild);
        if (Menu_Verlassen()) ende = true;
    }
    Leave_Setup_Seite();
}

void Menu_Setup_Reset()
{
    Untermenu_Leiste_Reset(Setup_FButtons, LEISTE, &Setup_Seite, SEITE_TRAINING);
    Aufstellung_Im_Spiel = 0;
    Toto_Ergebnis_Anzeige = nullptr;
}

namespace {
// the bar holds its start state from program load on
const int bereit = (Menu_Setup_Reset(), 0);
}  // namespace
