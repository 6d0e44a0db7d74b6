/*
 * Copies the selected flags of the announced button arrays into and out of a byte store with one
 * slot per manager. Flaggen pairs flags with slot bytes and Einstellungen pairs settings blocks
 * with slot 0; Get and Set hand both walks a lambda that picks the direction, so reading and
 * writing share one layout. A menu has to announce its array before a Get or Set can reach its
 * flags. The copies to and from a buffer move the raw store and leave the flags alone.
 */
#include "ui/s_buttons.h"

#include <cstdio>
#include <cstring>

#include "system/einstellungen.h"
#include "system/protokoll.h"
#include "ui/liga_auswahl.h"
#include "system/farben.h"

uint8_t S_Buttons_Speicher[S_BUTTONS_SLOTS][S_BUTTONS_SLOT_BYTES];
uint8_t Desktop_Widget[DESKTOP_WIDGET_BYTES];

namespace {

// Entry g - 1 belongs to group g. The entries add up to 247, so the groups fill bytes 90 to 336;
// changing one size moves every later group and misreads stores saved before.
const uint8_t GRUPPEN_GROESSE[S_BUTTONS_GRUPPEN] = {9, 12, 4, 7, 12, 9, 2, 5, 8, 8, 4, 6, 7, 2, 2, 2, 1, 2,
                                                     2, 2, 8, 6, 4, 9, 4, 4, 2, 5, 9, 6, 1, 6, 4, 1, 4, 2,
                                                     6, 6, 3, 2, 2, 3, 4, 4, 5, 4, 4, 7, 3, 4, 2, 3, 4};

constexpr int LEISTEN_OFFSET = 0, GRUPPEN_OFFSET = 90;
constexpr int LIGA_OFFSET = 592, DESKTOP_OFFSET = 616;

// Borrowed pointers, null until a menu announces its array, which must then outlive the entry
// here.
FButton* Leisten[S_BUTTONS_LEISTEN];
TextButton* Gruppen[S_BUTTONS_GRUPPEN + 1];

// One block of the settings copy: where it lies in slot 0 and what it moves.
struct Block {
    int offset;
    uint8_t* daten;
    int laenge;
};

// The offsets are fixed numbers, not running sums, so a block that grows can run into its
// neighbour: test_pegel ends before 1122, test_slots starts at 1124.
template <typename Fn>
void Einstellungen(Fn fn)
{
    Einstellungen_Bloecke_Satz& e = Einstellungen_Bloecke;
    const Block bloecke[] = {
        {1016, Optionen_Schalter, OPTIONEN_ANZAHL},
        {1046, e.spielmodi, sizeof e.spielmodi},
        {1058, e.werte, sizeof e.werte},
        {1071, e.highlights, sizeof e.highlights},
        {1083, Sound_Einstellungen, SOUND_EINSTELLUNGEN_BYTES},
        {1118, e.test_pegel, sizeof e.test_pegel},
        {1124, e.test_slots, sizeof e.test_slots},
        {1140, e.test_handles, sizeof e.test_handles},
        {1156, e.weitere, sizeof e.weitere},
    };
    for (const Block& b : bloecke) fn(S_Buttons_Speicher[0] + b.offset, b.daten, b.laenge);
}

// Walks every announced flag with its byte of slot m; the Verein bar's second
// place in the group part comes last, so that it is what Get leaves behind.
template <typename Fn>
void Flaggen(int m, Fn fn)
{
    uint8_t* slot = S_Buttons_Speicher[m];
    for (int l = 0; l < S_BUTTONS_LEISTEN; l++)
        if (Leisten[l])
            for (int i = 0; i < FBUTTON_LEISTE; i++) fn(slot[LEISTEN_OFFSET + 9 * l + i], Leisten[l][i].Gewaehlt);
    int offset = GRUPPEN_OFFSET;
    // The loop header moves the offset on, so groups not announced and the `continue` below still
    // take up their bytes: group 1 lies at 90, group 2 at 99, group 3 at 111.
    for (int g = 1; g <= S_BUTTONS_GRUPPEN; offset += GRUPPEN_GROESSE[g - 1], g++) {
        // The Verein bar's flags lie at 72 among the bars and again at 214 here.
        if (g == S_GRUPPE_VEREIN_LEISTE) {
            if (FButton* v = Leisten[S_LEISTE_VEREIN])
                for (int i = 0; i < FBUTTON_LEISTE; i++) fn(slot[offset + i], v[i].Gewaehlt);
            continue;
        }
        if (Gruppen[g])
            for (int i = 0; i < GRUPPEN_GROESSE[g - 1]; i++) fn(slot[offset + i], Gruppen[g][i].Gewaehlt);
    }
}

void Protokoll_Zeile(const char* muster, int m, int farbe)
{
    char zeile[40];
    std::snprintf(zeile, sizeof zeile, muster, m);
    Debug_Zeile(zeile, 1, Farb_Tabelle[farbe]);
}

}  // namespace

int S_Buttons_Gruppe_Groesse(int n) { return n >= 1 && n <= S_BUTTONS_GRUPPEN ? GRUPPEN_GROESSE[n - 1] : 0; }

void S_Buttons_Leiste(int nr, FButton* leiste)
{
    if (nr >= 0 && nr < S_BUTTONS_LEISTEN) Leisten[nr] = leiste;
}

// The Verein bar's group number is refused, since Flaggen takes those flags from the bar itself;
// its entry stays null.
void S_Buttons_Gruppe(int nr, TextButton* gruppe)
{
    if (nr >= 1 && nr <= S_BUTTONS_GRUPPEN && nr != S_GRUPPE_VEREIN_LEISTE) Gruppen[nr] = gruppe;
}

FButton* S_Buttons_Leiste_Von(int nr) { return nr >= 0 && nr < S_BUTTONS_LEISTEN ? Leisten[nr] : nullptr; }
TextButton* S_Buttons_Gruppe_Von(int nr) { return nr >= 1 && nr <= S_BUTTONS_GRUPPEN ? Gruppen[nr] : nullptr; }

void Get_S_Buttons(int m)
{
    if (m < 0 || m >= S_BUTTONS_SLOTS) return;
    Protokoll_Zeile("Get S Buttons %d", m, FARBE_TRACE_ROT);
    Flaggen(m, [](uint8_t& byte, uint8_t& flagge) { flagge = byte; });
    Liga_Auswahl_Lesen(Liga_Auswahl, S_Buttons_Speicher[m] + LIGA_OFFSET);
    std::memcpy(Desktop_Widget, S_Buttons_Speicher[m] + DESKTOP_OFFSET, DESKTOP_WIDGET_BYTES);
    // Read from slot 0 whatever m is, so settings changed since the last Set are overwritten.
    Einstellungen([](uint8_t* slot, uint8_t* daten, int n) { std::memcpy(daten, slot, n); });
}

void Set_S_Buttons(int m)
{
    if (m < 0 || m >= S_BUTTONS_SLOTS) return;
    Protokoll_Zeile("Set S Buttons %d", m, FARBE_START_SCHRITT);
    Flaggen(m, [](uint8_t& byte, uint8_t& flagge) { byte = flagge; });
    Liga_Auswahl_Schreiben(Liga_Auswahl, S_Buttons_Speicher[m] + LIGA_OFFSET);
    std::memcpy(S_Buttons_Speicher[m] + DESKTOP_OFFSET, Desktop_Widget, DESKTOP_WIDGET_BYTES);
    Set_S_Buttons_Einstellungen();
}

void Set_S_Buttons_Einstellungen()
{
    Einstellungen([](uint8_t* slot, uint8_t* daten, int n) { std::memcpy(slot, daten, n); });
}

// Arrays announced after this call are not in the slots until a later Set.
void Init_S_Buttons()
{
    for (int m = 0; m < S_BUTTONS_SLOTS; m++) Set_S_Buttons(m);
}

int Get_S_Buttons_Groesse() { return S_BUTTONS_GROESSE; }

// The buffer must hold all 7,780 bytes; null is ignored.
void Copy_S_Buttons_Aus(uint8_t* puffer)
{
    if (puffer) std::memcpy(puffer, S_Buttons_Speicher, S_BUTTONS_GROESSE);
}

// The flags on screen keep their state until the next Get_S_Buttons.
void Copy_S_Buttons_Ein(const uint8_t* puffer)
{
    if (puffer) std::memcpy(S_Buttons_Speicher, puffer, S_BUTTONS_GROESSE);
}

void Clear_Buttons(FButton* buttons, int n)
{
    for (int i = 0; i < n; i++) {
        buttons[i].Text = "";
        buttons[i].Aktiv = buttons[i].Gewaehlt = 0;
    }
}

void Clear_Buttons(TextButton* buttons, int n)
{
    for (int i = 0; i < n; i++) {
        buttons[i].Text = "";
        buttons[i].Aktiv = buttons[i].Gewaehlt = 0;
    }
}

// Desktop_Widget and the settings keep their values.
void S_Buttons_Reset()
{
    std::memset(S_Buttons_Speicher, 0, sizeof S_Buttons_Speicher);
    for (FButton*& l : Leisten) l = nullptr;
    for (TextButton*& g : Gruppen) g = nullptr;
}
