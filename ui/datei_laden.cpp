/*
 * Runs a modal file chooser over the live screen, with all its state in one shared record, so one
 * chooser can be open at a time. Opening saves the screen area, keeps a clean copy of the window,
 * changes the current directory and reads the list. A loop then turns mouse presses into a
 * directory change, a file page with buttons, or the end. Redraws go from the clean copy into the
 * window picture and from there to the screen. The scroll-bar callbacks work on the same record,
 * and Free_Datei_Laden puts the saved area back.
 */
#include "ui/datei_laden.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/pcx.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "ui/bildschirm.h"
#include "ui/textbutton.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"

namespace {

constexpr uint16_t DUNKEL = 0x0821;
constexpr int LISTE_LINKS = 309;  // the redrawn part left of the scroll bar
constexpr int VORSCHAU_BR = 84, VORSCHAU_HO = 96;

// What differs between the window and the portrait variant.
struct Form {
    // The portrait variant takes its background from the screen itself and has no title, drive
    // letter or shadow.
    bool manager;
    // Visible rows, 10 pixels apart: the last of 14 starts at 64 + 130 = 194, inside the height of
    // 220.
    int zeilen;
    int pfad_x, pfad_y;
    int zeile_x, zeile_y, zeile_br;
    int vorschau_x, vorschau_y;
};
constexpr Form FENSTER{false, 14, 132, 40, 110, 64, 190, 8, 90};
constexpr Form MANAGER{true, 10, 108, 50, 210, 84, 80, 88, 96};

struct Zustand {
    const Form* form = &FENSTER;
    Bild* fenster = nullptr;
    // The window without any text; redraws start from it, so old rows need no erasing.
    Bild* sauber = nullptr;
    Bild* sicher = nullptr;
    bool gesichert = false;  // the screen area lies in `sicher`
    char verzeichnis[PFAD_LAENGE] = "";
    char muster[16] = "";
    std::vector<std::string> namen;
    // Entries of `namen` below this index are directories, the rest are files.
    int verzeichnisse = 0;
    // `erste` is the list index of the top row, `markiert` a row counted from there: the marked
    // entry is erste + markiert.
    int erste = 0, markiert = 0;
    int x = 0, y = 0;
    char vorher[PFAD_LAENGE] = "";
    char letzte[16] = "";
    Regler regler;
};
Zustand z;

uint16_t Zeilen_Farbe(bool markiert)
{
    if (z.form->manager) return static_cast<uint16_t>(Farb_Tabelle[markiert ? FARBE_START_SCHRITT : FARBE_STANDARD]);
    return markiert ? static_cast<uint16_t>(Farb_Tabelle[FARBE_START_SCHRITT]) : DUNKEL;
}

void Ohne_Schraegstrich(char* pfad)
{
    size_t n = std::strlen(pfad);
    // Up to three characters stay as they are, so the root "C:\" keeps its backslash while
    // "C:\SPIEL\" becomes "C:\SPIEL". The length test also keeps an empty path from being read
    // before its start.
    if (n > 3 && pfad[n - 1] == '\\') pfad[n - 1] = '\0';
}

void Kopf_Zeichnen(const char* pfad_text)
{
    Bild* f = z.fenster;
    if (!Helv09) return;
    Set_Font(f, Helv09, 0, 1);
    const uint16_t farbe = z.form->manager ? static_cast<uint16_t>(Farb_Tabelle[FARBE_STANDARD]) : DUNKEL;
    if (!z.form->manager) {
        Draw_Text(f, "Datei laden", 106, 14, DUNKEL);
        const char laufwerk[2] = {z.verzeichnis[0], '\0'};
        Draw_Text(f, laufwerk, 104, 40, DUNKEL);
    }
    Draw_Text(f, pfad_text, z.form->pfad_x, z.form->pfad_y, farbe);
}

void Pfad_Kopf()
{
    // The 20 extra bytes hold the backslash, at most 15 characters of pattern and the terminator.
    char text[PFAD_LAENGE + 20];
    std::snprintf(text, sizeof text, "%s\\%s", z.verzeichnis, z.muster);
    Kopf_Zeichnen(text);
}

// The window from the clean copy with header and the visible rows.
void Liste_Zeichnen(bool ganz)
{
    if (!z.fenster || !z.sauber) return;
    // A partial redraw ends at x 309, so the scroll bar, which starts at x 310, is not painted
    // over.
    const int br = ganz ? DATEI_FENSTER_BR : LISTE_LINKS;
    Blit_Bild(z.sauber, 0, 0, br, DATEI_FENSTER_HO, z.fenster, 0, 0);
    Pfad_Kopf();
    if (!Helv09) return;
    const int n = static_cast<int>(z.namen.size());
    for (int r = 0; r < z.form->zeilen && z.erste + r < n; r++)
        Draw_Text(z.fenster, z.namen[static_cast<size_t>(z.erste + r)].c_str(), z.form->zeile_x, z.form->zeile_y + 10 * r,
                  Zeilen_Farbe(r == z.markiert));
}

void Zeigen(int br)
{
    // Colour 0 is the key: where the window has it, the screen stays visible.
    if (z.fenster) Blit_Masked(z.fenster, 0, 0, br, DATEI_FENSTER_HO, &Screen_Bild, z.x, z.y, 0);
}

void Liste_Laden()
{
    // Lists the current directory, not `z.verzeichnis`, so Set_Dir has to come first.
    z.namen = Datei_Liste_Bauen(z.muster, &z.verzeichnisse);
    z.erste = 0;
    z.markiert = 0;
    for (const std::string& s : z.namen) Debug_Zeile(s.c_str(), 2, Farb_Tabelle[FARBE_STANDARD]);
}

void Regler_Setzen()
{
    // Only the entries beyond the visible rows can be scrolled: 20 entries in 14 rows give a range
    // of 6. A list that fits gives 0, and no bar is put up. Call it after Liste_Laden, since the
    // range comes from the new list.
    const int bereich = static_cast<int>(z.namen.size()) - z.form->zeilen;
    Regler& r = z.regler;
    Regler_Liste_Einrichten(&r, z.x + 310, z.y + 60, 20, 146, bereich > 0 ? bereich : 0, 0,
                            z.form->manager ? Draw_Datei_Liste_Manager : Draw_Datei_Liste);
    if (r.Max_Y > 0) Regler_Anlegen(&r, &Screen_Bild, 0, 0);
}

// The row at (x, y), or -1.
int Zeile_Bei(int x, int y)
{
    const int n = static_cast<int>(z.namen.size());
    // The same bounds as the drawing loop, so the empty rows under a short list hit nothing.
    for (int r = 0; r < z.form->zeilen && z.erste + r < n; r++)
        if (Punkt_In_Rect(x, y, z.x + z.form->zeile_x, z.y + z.form->zeile_y + 10 * r, z.form->zeile_br, 9)) return r;
    return -1;
}

void Vorschau(const char* pfad)
{
    // The pattern decides, not the file: under "*.*" a PCX file gets no preview.
    if (strcasecmp(z.muster, "*.pcx") != 0) return;
    Set_Pointer(UhrPointer);
    if (Bild* pcx = Load_PCX(pfad, nullptr)) {
        // Converted to the working depth at full size first, then scaled to 84 x 96 whatever its
        // proportions.
        Bild* b = Alloc_Bild(pcx->Map->Br, pcx->Map->Ho, Ui_Farbtiefe());
        Bild* klein = Alloc_Bild(VORSCHAU_BR, VORSCHAU_HO, Ui_Farbtiefe());
        if (b && klein && Convert_Bild(pcx, b, 0)) {
            Scale_Bild(b, klein, VORSCHAU_BR, VORSCHAU_HO);
            Blit_Bild(klein, 0, 0, VORSCHAU_BR, VORSCHAU_HO, z.fenster, z.form->vorschau_x, z.form->vorschau_y);
        }
        // The window holds its own copy of the pixels by now, so the three pictures can go.
        Free_Bild(b);
        Free_Bild(klein);
        Free_Bild(pcx);
    }
    Set_Pointer(StdPointer);
}

// A file was clicked: path, buttons and preview; 1 "Laden", 0 back to the
// list, -1 the right button.
int Datei_Gewaehlt(const std::string& name, char* ergebnis)
{
    // Written before the player has decided, so the buffer holds a path even after "Abbruch"; only
    // the return value 1 makes it count.
    std::snprintf(ergebnis, PFAD_LAENGE, "%s\\%s", z.verzeichnis, name.c_str());
    std::snprintf(z.letzte, sizeof z.letzte, "%s", name.c_str());
    Blit_Bild(z.sauber, 0, 0, LISTE_LINKS, DATEI_FENSTER_HO, z.fenster, 0, 0);
    Kopf_Zeichnen(ergebnis);
    TextButton knoepfe[2];
    knoepfe[0].Text = "Laden";
    knoepfe[1].Text = "Abbruch";
    for (int i = 0; i < 2; i++) {
        knoepfe[i].Aktiv = 1;
        knoepfe[i].X = z.form->manager ? 96 : 12;
        knoepfe[i].Y = z.form->manager ? 76 : 20 + 32 * i;
    }
    // The portrait variant offers "Laden" alone; there the way back to the list is the click area
    // tested below.
    const int anzahl = z.form->manager ? 1 : 2;
    Draw_TextButtons(z.fenster, knoepfe, anzahl);
    Vorschau(ergebnis);
    Zeigen(DATEI_FENSTER_BR);
    // The press that chose the file is waited out before the buttons are polled.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    Maus_Klicks klicks;
    klicks.Start();
    for (;;) {
        const int b = Handle_TextButtons(z.fenster, knoepfe, anzahl, z.x, z.y);
        if (b == 0) return 1;
        if (b == 1) return 0;
        // a right press anywhere cancels; a left click on the preview goes
        // back to the list
        Maus_Klick k;
        bool vorschau = false;
        while (klicks.Naechster(&k)) {
            if (k.Taste == 2) return -1;
            // The area starts at (100, 60) in the window and measures 240 x 160. In the window
            // variant it covers the emptied list, to the right of the picture at x 8 to 91.
            vorschau |= Klick_In_Rect(k, z.x + 100, z.y + 60, 240, 160);
        }
        if (vorschau) {
            Maus_Loslassen_Warten(k.Nummer);
            return 0;
        }
        if (z.form->manager) Zeigen(DATEI_FENSTER_BR);
    }
}

int Chooser(const Form& form, int x, int y, const char* start, const char* muster, char* ergebnis)
{
    z.form = &form;
    z.x = x;
    z.y = y;
    const int tiefe = Ui_Farbtiefe();
    z.sauber = Alloc_Bild(DATEI_FENSTER_BR, DATEI_FENSTER_HO, tiefe);
    if (form.manager) {
        z.fenster = Alloc_Bild(DATEI_FENSTER_BR, DATEI_FENSTER_HO, tiefe);
        z.sicher = Alloc_Bild(DATEI_FENSTER_BR, DATEI_FENSTER_HO, tiefe);
        // What the screen shows now becomes the background of the list.
        if (z.fenster) Blit_Bild(&Screen_Bild, x, y, DATEI_FENSTER_BR, DATEI_FENSTER_HO, z.fenster, 0, 0);
    } else {
        // 6 pixels more each way, because the shadow lies 6 pixels right and down and has to
        // vanish on closing too.
        z.sicher = Alloc_Bild(DATEI_FENSTER_BR + 6, DATEI_FENSTER_HO + 6, tiefe);
        z.fenster = Load_All_Cut(Make_Path("optio_1.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 0, 0, DATEI_FENSTER_BR,
                                 DATEI_FENSTER_HO);
        Bild_Transparent(z.fenster);
    }
    // Leaves before the current directory has been changed, so only the pictures need undoing.
    if (!z.sauber || !z.sicher || !z.fenster) {
        Free_Datei_Laden();
        return 0;
    }
    // Must come before the shadow and the window are drawn, or closing would put those back
    // instead of the old screen.
    Blit_Bild(&Screen_Bild, x, y, z.sicher->Map->Br, z.sicher->Map->Ho, z.sicher, 0, 0);
    z.gesichert = true;
    // Taken before the first text goes into the window, which keeps the copy free of rows and
    // header.
    Blit_Bild(z.fenster, 0, 0, DATEI_FENSTER_BR, DATEI_FENSTER_HO, z.sauber, 0, 0);
    Stub_Speicher_Check();

    // Remembered before the first Set_Dir, for the way out.
    Get_Dir(z.vorher);
    char ziel[PFAD_LAENGE];
    std::snprintf(ziel, sizeof ziel, "%s", start ? start : "");
    Ohne_Schraegstrich(ziel);
    if (ziel[0]) Set_Dir(ziel);
    Debug_Zeile(ziel, 1, Farb_Tabelle[FARBE_TRACE_ROT]);
    // Read back instead of copied from `ziel`, which may be empty: the header then names the
    // directory the list really comes from.
    Get_Dir(z.verzeichnis);
    Ohne_Schraegstrich(z.verzeichnis);
    // No pattern means all files; a longer one is cut to 15 characters.
    std::snprintf(z.muster, sizeof z.muster, "%s", muster ? muster : "*.*");
    Liste_Laden();
    Liste_Zeichnen(true);
    Regler_Setzen();
    // Drawn before the window, which then covers all of the shadow but its right and lower edges.
    if (!form.manager) Schatten_Zeichnen(z.fenster, &Screen_Bild, x + 6, y + 6, 50);
    Zeigen(DATEI_FENSTER_BR);
    Stub_Speicher_Check();

    // a scripted run leaves at once, as with the right button
    int ergebnis_wert = Auto_Klick ? 0 : -1;
    Maus_Klicks klicks;
    klicks.Start();
    // -1 stands for undecided; 0 and 1 are the values handed to the caller.
    while (ergebnis_wert < 0) {
        // the mark follows the hand
        int mx = 0, my = 0;
        Maus_Hot_Spot(&mx, &my);
        const int unter = Zeile_Bei(mx, my);
        // Redraws only when the hand reaches another row; off the list the last mark stays.
        if (unter >= 0 && unter != z.markiert) {
            z.markiert = unter;
            Liste_Zeichnen(false);
            Zeigen(LISTE_LINKS);
        }
        // a row is chosen where the press was made, one press a round
        Maus_Klick k;
        const int tasten = klicks.Naechster(&k) ? k.Taste : 0;
        const int r = tasten == 1 ? Zeile_Bei(k.X, k.Y) : -1;
        if (tasten == 2) {
            Maus_Loslassen_Warten(k.Nummer);
            ergebnis_wert = 0;
        } else if (r >= 0) {
            const size_t eintrag = static_cast<size_t>(z.erste + r);
            const std::string name = z.namen[eintrag];
            // Directories come first in the list, so the index alone tells the two kinds apart.
            if (static_cast<int>(eintrag) < z.verzeichnisse) {
                char neu[PFAD_LAENGE + 20];
                // Takes off the brackets: "[DATEN]" has 7 characters, and substr(1, 5) leaves
                // "DATEN".
                std::snprintf(neu, sizeof neu, "%s\\%s", z.verzeichnis, name.substr(1, name.size() - 2).c_str());
                Set_Dir(neu);
                // Asked for again, so path and list still agree if the change did not succeed.
                Get_Dir(z.verzeichnis);
                Ohne_Schraegstrich(z.verzeichnis);
                Liste_Laden();
                Liste_Zeichnen(true);
                Regler_Setzen();
                Zeigen(DATEI_FENSTER_BR);
                Maus_Loslassen_Warten(k.Nummer);
            } else {
                const int wahl = Datei_Gewaehlt(name, ergebnis);
                if (wahl == 1) {
                    ergebnis_wert = 1;
                } else if (wahl == -1) {
                    Maus_Loslassen_Warten(k.Nummer);
                    ergebnis_wert = 0;
                } else {
                    // The file page has overwritten the list in the window picture, so all of it
                    // is drawn anew.
                    Liste_Zeichnen(true);
                    Zeigen(DATEI_FENSTER_BR);
                }
            }
        }
        if (z.regler.Max_Y > 0) Regler_Zeichnen(&z.regler, &Screen_Bild, -1, -1);
        Stub_Speicher_Check();
    }
    Free_Datei_Laden();
    // The clean-up leaves `z.vorher` alone, so it is still valid here.
    Set_Dir(z.vorher);
    z.verzeichnis[0] = '\0';
    return ergebnis_wert;
}

void Liste_Vom_Regler()
{
    // A negative value changes nothing. Otherwise it is the index of the new top entry, while the
    // mark keeps its row: with row 2 marked, scrolling from 0 to 5 moves the mark from entry 2 to
    // entry 7.
    if (Regler_Wert < 0) return;
    z.erste = Regler_Wert;
    Liste_Zeichnen(false);
    Zeigen(LISTE_LINKS);
}

}  // namespace

std::vector<std::string> Datei_Liste_Bauen(const char* muster, int* verzeichnisse)
{
    std::vector<std::string> namen;
    const int dirs = Count_Dirs("*.");
    const int dateien = Count_Files(muster);
    // Both lists use this buffer in turn, and either fits. The extra slot keeps it from being
    // empty when nothing is found: 3 directories and 10 files give 14 slots.
    std::vector<char> puffer(static_cast<size_t>(dirs + dateien + 1) * LISTEN_SLOT, '\0');
    if (dirs > 0) List_Dirs("*.", puffer.data(), dirs);
    int n = 0;
    for (int i = 0; i < dirs; i++) {
        const char* s = puffer.data() + static_cast<size_t>(i) * LISTEN_SLOT;
        // Slots left empty are skipped, and strnlen stops at the slot's end if a name fills it
        // without a terminator.
        if (*s) namen.emplace_back(s, strnlen(s, LISTEN_SLOT));
    }
    // Counted from the names kept, not from `dirs`: a skipped slot would otherwise make the first
    // file pass for a directory.
    n = static_cast<int>(namen.size());
    if (verzeichnisse) *verzeichnisse = n;
    // Without this, directory names could reappear as files if fewer files are listed than were
    // counted.
    std::fill(puffer.begin(), puffer.end(), '\0');
    if (dateien > 0) List_Files(muster, puffer.data(), dateien);
    for (int i = 0; i < dateien; i++) {
        const char* s = puffer.data() + static_cast<size_t>(i) * LISTEN_SLOT;
        if (*s) namen.emplace_back(s, strnlen(s, LISTEN_SLOT));
    }
    return namen;
}

int Show_Datei_Laden(int x, int y, const char* start, const char* muster, char* ergebnis)
{
    // Without a result buffer the chooser does not open and counts as left.
    return ergebnis ? Chooser(FENSTER, x, y, start, muster, ergebnis) : 0;
}

int Show_Datei_Laden_Manager(int x, int y, const char* start, const char* muster, char* ergebnis)
{
    return ergebnis ? Chooser(MANAGER, x, y, start, muster, ergebnis) : 0;
}

// Both callbacks can share one redraw, since `z.form` holds the variant that is open.
void Draw_Datei_Liste() { Liste_Vom_Regler(); }

void Draw_Datei_Liste_Manager() { Liste_Vom_Regler(); }

void Free_Datei_Laden()
{
    // only what was saved goes back: a chooser that failed to open saved nothing
    if (z.sicher && z.gesichert)
        Blit_Bild(z.sicher, 0, 0, z.sicher->Map->Br, z.sicher->Map->Ho, &Screen_Bild, z.x, z.y);
    // A second call then leaves the screen alone.
    z.gesichert = false;
    z.fenster = Free_Bild(z.fenster);
    z.sauber = Free_Bild(z.sauber);
    z.sicher = Free_Bild(z.sicher);
    Regler_Freigeben(&z.regler);
    z.regler = Regler{};
    z.namen.clear();
}
