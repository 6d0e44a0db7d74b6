/*
 * Lays out and shows a manager's newspaper and lets him turn pages, keep items and delete them.
 * Show_Zeitung charges the price, loads the pictures and then gathers, lays out, shows and reads;
 * the reading loop lays the page out again after a change. The lasting state is in News_Tabelle,
 * where one bit per manager marks recipients and kept items, while Zeitung_Lauf holds one sitting.
 * Drucke_News sets its limits in the shared Textbox_Zustand and has to put them back.
 * Check_Zeitung_Praemie opens the paper by itself as long as the manager's unread bit is set.
 */
#include "presentation/zeitung.h"

#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/portrait.h"
#include "ui/requester.h"
#include "ui/textbox.h"
#include "ui/wappen.h"
#include "world/datum.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/news.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// Chooses the advertisement. A short headline sets it from its letters and each advertisement at
// the end of a page adds 10, so the same page gets the same pictures each time it is laid out.
int32_t Zeitung_Werbezaehler = 0;

namespace {

constexpr uint16_t ZEITUNG_TINTE = 0x0821;
constexpr uint16_t ZEITUNG_WEISS = 0xFFFF;
constexpr uint16_t AN_ALLE_FARBE = 0x51CA;
constexpr uint16_t BEHALTEN_FARBE = 0xD000;

// The colour of the page at (40, 10): the bar behind some short headlines.
uint16_t Balken_Farbe = 0x8410;

// The six item areas, two columns of three.
constexpr int FLAECHEN = 6;
constexpr int SPALTE_LINKS[2] = {12, 216};
constexpr int SPALTE_RECHTS[2] = {207, 411};
constexpr int FLAECHE_OBEN[3] = {89, 169, 256};
constexpr int FLAECHE_ENDE[3] = {163, 250, 337};
// Areas 0 to 2 are the left column, 3 to 5 the right one: area 4 begins at x 216, y 169 and ends
// at y 250.
int Links(int t) { return SPALTE_LINKS[t / 3]; }
int Rechts(int t) { return SPALTE_RECHTS[t / 3]; }
int Oben(int t) { return FLAECHE_OBEN[t % 3]; }
int Ende(int t) { return FLAECHE_ENDE[t % 3]; }

// The four buttons at y 343 and their pictures in the strip.
constexpr int KNOPF_Y = 343, KNOPF_HO = 17;
struct Knopf {
    int x, br, normal_y, gedrueckt_y;
};
// In the order of the enum below, which indexes it. The last two numbers are the rows of the
// normal and the pressed picture in the strip.
constexpr Knopf KNOPF[4] = {{6, 21, 0, 36}, {394, 21, 18, 54}, {28, 38, 72, 90}, {74, 44, 108, 126}};
enum { KNOPF_ZURUECK, KNOPF_VOR, KNOPF_BEHALTEN, KNOPF_LOESCHEN };

constexpr int TRENNER_BR = 194, TRENNER_HO = 2;

// The advertisements of the picture directory.
const char* const WERBUNG_KLEIN[] = {"brauereig.all", "autohausg.all", "sportg.all",  "reiseng.all",
                                     "versichg.all",  "zeitschg.all",  "getraenkg.all"};
const char* const WERBUNG_GROSS[] = {"bankg.all", "elektrog.all"};
constexpr int WERBUNG_KLEIN_HO = 81, WERBUNG_GROSS_HO = 165;

bool Ist_Farbbild(const Bild* b) { return b && b->Map && b->Map->Tiefe >= 15; }

uint16_t Als_Rgb565(uint32_t p, int tiefe)
{
    // From 5-5-5 to 5-6-5: red and green move up one bit, blue stays and the new lowest green bit
    // is 0, so 0x7FFF becomes 0xFFDF.
    if (tiefe == 15) return static_cast<uint16_t>(((p & 0x7FE0) << 1) | (p & 0x1F));
    return static_cast<uint16_t>(p);
}

// The day is stored in two bytes: high 1 and low 4 make day 260.
uint32_t Tag_Von(const News_Eintrag& e) { return (uint32_t{e.Tag_Hoch} << 8) | e.Tag_Tief; }

// The picture of an item's kind in a picture of its own (null: none).
Bild* News_Bild(int art, int32_t id, int* br, int* ho)
{
    // The caller owns the picture and frees it. Width and height are set for the known kinds even
    // if loading fails, so the picture itself must be tested; for an unknown kind they are left
    // alone.
    const int tiefe = Ui_Farbtiefe();
    Bild* b = nullptr;
    switch (art) {
    case NEWS_WAPPEN:
        *br = *ho = WAPPEN_SEITE;
        b = Alloc_Bild(*br, *ho, tiefe);
        if (!b) return nullptr;
        // Numbers above NATIONALTEAM_HEIM mean a flag, others a club crest; the first number above
        // it asks for flag 2.
        if (id > NATIONALTEAM_HEIM)
            Draw_Fahne(b, id - NATIONALTEAM_HEIM + 1, 0, 0, *br, *ho);
        else
            Draw_Wappen_Nummer(id, b, 0, 0);
        return b;
    case NEWS_SPIELER:
        *br = *ho = 64;
        b = Alloc_Bild(*br, *ho, tiefe);
        if (b) Draw_Spieler_Bild(id, b, 0, 0, *br, *ho);
        return b;
    case NEWS_PORTRAIT:
        *br = *ho = 80;
        b = Alloc_Bild(*br, *ho, tiefe);
        if (b) Draw_Manager_Bild(id, b, 0, 0, *br, *ho);
        return b;
    case NEWS_SONDER: {
        char name[24];
        std::snprintf(name, sizeof name, "sonder%d.all", id);
        *br = *ho = 70;
        return Load_All_Cut(Make_Path(name, DIR_GRAFIK), nullptr, tiefe, 0, 0, *br, *ho);
    }
    case NEWS_SZENE: {
        char name[24], pfad[256];
        std::snprintf(name, sizeof name, "tor%d.all", id);
        *br = 80;
        *ho = 100;
        // Scene pictures belong to the saved game, not to the picture directory. An empty path
        // gives an item without a picture.
        Get_Spielstand_Pfad(pfad, name);
        return pfad[0] ? Load_All_Cut(pfad, nullptr, tiefe, 0, 0, *br, *ho) : nullptr;
    }
    default: return nullptr;
    }
}

// ---- The viewer ---------------------------------------------------------------------

struct Zeitung_Bilder {
    // Auslegen paints the buttons into this page too, so that a part restored from it brings its
    // buttons back.
    Bild* seite = nullptr;    // the page as loaded
    Bild* arbeit = nullptr;   // the page being laid out
    Bild* knoepfe = nullptr;  // the button strip
    Bild* trenner = nullptr;  // the line between two items
    bool da() const { return seite && arbeit && knoepfe && trenner; }
    void frei()
    {
        seite = Free_Bild(seite);
        arbeit = Free_Bild(arbeit);
        knoepfe = Free_Bild(knoepfe);
        trenner = Free_Bild(trenner);
    }
};

struct Zeitung_Rechteck {
    int x = 0, y = 0, br = 0, ho = 0;
    bool drin(int px, int py) const { return px >= x && px < x + br && py >= y && py < y + ho; }
};

// One sitting with the paper. The list holds table slots sorted by day, start is the list index of
// the page's first item. The rectangles are valid for the page last laid out and only up to
// gezeigt.
struct Zeitung_Lauf {
    int m = 0;
    uint16_t liste[NEWS_LISTE] = {};
    int anzahl = 0, behalten = 0;
    int start = 0;
    int modus = ZEITUNG_LESEN;
    bool geburtstag = false;  // the paper holds only the opening items
    // the items on the page: their slots and click rectangles (screen)
    int gezeigt = 0;
    int slot[FLAECHEN] = {};
    Zeitung_Rechteck feld[FLAECHEN];
};

void Knopf_Zeichnen(Zeitung_Bilder& b, Bild* ziel, int k, bool gedrueckt, int dx, int dy)
{
    // The offset is 0 for the work page and the paper's position when drawing straight to the
    // screen.
    const Knopf& kn = KNOPF[k];
    Blit_Bild(b.knoepfe, 0, gedrueckt ? kn.gedrueckt_y : kn.normal_y, kn.br, KNOPF_HO, ziel, dx + kn.x, dy + KNOPF_Y);
}

// Step 3: the items, the page start on the newest page; the opening items when
// there is none.
void Sammeln(Zeitung_Lauf& z)
{
    z.anzahl = Zeitung_Sammeln(z.m, z.liste, &z.behalten);
    if (z.anzahl == 0 && !z.geburtstag) {
        // Sending the opening items could mark the paper unread again, so the unread bits are put
        // back afterwards. The flag stops a second sending when the list is still empty, and
        // Show_Zeitung uses it to clear the items away on closing. This path is also taken when
        // the manager deletes his last item.
        const uint32_t ungelesen = News_Ungelesen;
        Send_News_Geburtstag(z.m);
        News_Ungelesen = ungelesen;
        z.geburtstag = true;
        z.modus = ZEITUNG_LESEN;
        z.anzahl = Zeitung_Sammeln(z.m, z.liste, &z.behalten);
    }
    // The list ends with the newest items, so the page starts ZEITUNG_SEITE before the end, or at
    // 0 when there are fewer.
    z.start = std::max(0, z.anzahl - ZEITUNG_SEITE);
}

// An advertisement into area t, `frei_oben` the free top of its column.
void Werbung(Bild* arbeit, int t, int offset, int frei_oben)
{
    // More than 100 free rows take a large advertisement, less a small one; Draw_Zeitung_Bild
    // shrinks it if the space is lower than the picture.
    const int hoehe = ZEITUNG_UNTEN - frei_oben;
    Draw_Zeitung_Bild(arbeit, Links(t), Oben(t) + offset + 1, hoehe > 100, hoehe);
}

// Steps 4 to 6: the page laid out in the work page.
void Auslegen(Zeitung_Lauf& z, Zeitung_Bilder& b)
{
    Bild* a = b.arbeit;
    Blit_Bild(b.seite, 0, 0, ZEITUNG_BR, ZEITUNG_HO, a, 0, 0);
    for (int k = 0; k < 4; k++)
        Knopf_Zeichnen(b, a, k, (k == KNOPF_BEHALTEN && z.modus == ZEITUNG_BEHALTEN) ||
                                    (k == KNOPF_LOESCHEN && z.modus == ZEITUNG_LOESCHEN),
                       0, 0);
    // The page with its buttons is copied back, because the restoring below reaches into the
    // button row and would otherwise wipe them out.
    Blit_Bild(a, 0, 0, ZEITUNG_BR, ZEITUNG_HO, b.seite, 0, 0);
    Zeitung_Werbezaehler = 0;

    // The offset is how far the item above has pushed down the start of area t; it falls back to 0
    // at the top of a column. i runs through the items and t through the areas, and they part when
    // an item does not fit.
    int t = 0, offset = 0, frei_oben = FLAECHE_OBEN[0];
    int i = z.start;
    z.gezeigt = 0;
    while (i < z.anzahl && t < FLAECHEN) {
        const int oben = Oben(t) + offset + 1;
        // Three kinds of answer: 0 the item was not placed, negative its text could not be loaded,
        // otherwise the row where it ends.
        const int r = Drucke_News(a, z.liste[i], Links(t), oben, Rechts(t), ZEITUNG_UNTEN);
        if (r == 0) {
            // the item gives up the area, which becomes an advertisement
            const int y0 = Oben(t) + offset;
            // A refused item may already have drawn its headline or part of its text, so the area
            // is restored down to the bottom before the advertisement goes in. The item's index is
            // not advanced: it tries again in the next area, where it may have more room.
            Blit_Bild(b.seite, Links(t) - 1, y0, Rechts(t) - Links(t) + 2, ZEITUNG_UNTEN + 25 - y0, a, Links(t) - 1,
                      y0);
            Werbung(a, t, offset, frei_oben);
            offset = 0;
            t++;
            if (t == 3) frei_oben = FLAECHE_OBEN[0];
            continue;
        }
        int unten = r < 0 ? (t + 1 < FLAECHEN ? Oben(t + 1) : ZEITUNG_UNTEN) : r;
        Zeitung_Rechteck& f = z.feld[z.gezeigt];
        // Stored in screen coordinates, since the clicks in Lesen come in those; the height is at
        // least 1.
        f.x = Links(t) + ZEITUNG_X;
        f.y = oben + ZEITUNG_Y;
        f.br = Rechts(t) - Links(t);
        f.ho = std::max(1, unten - oben);
        z.slot[z.gezeigt++] = z.liste[i];
        t++;
        i++;
        if (t == 3) {
            offset = 0;
            frei_oben = FLAECHE_OBEN[0];
        } else if (t < FLAECHEN) {
            // An item that runs past its area moves the next one down by the excess and a gap of
            // 4: ending at 180 with area 1 starting at 169 gives offset 15, and the next item
            // begins at 185. One ending at 169 or above leaves the next at its usual place.
            offset = unten > Oben(t) ? unten - Oben(t) + 4 : 0;
            Blit_Bild(b.trenner, 0, 0, TRENNER_BR, TRENNER_HO, a, Links(t - 1) + 2, Ende(t - 1) + offset - 1);
            frei_oben = Ende(t - 1) + offset + 2;
        }
    }
    // step 6: the rest of the page goes to the advertisers
    while (i >= z.anzahl && t < FLAECHEN) {
        // Fewer than 40 free rows are left blank: in the left column the filling moves on to the
        // right one, in the right column it ends.
        if (ZEITUNG_UNTEN - frei_oben < 40) {
            if (t > 3) break;
            t = 3;
            offset = 0;
            frei_oben = FLAECHE_OBEN[0];
        }
        const bool gross = ZEITUNG_UNTEN - frei_oben > 100;
        Werbung(a, t, offset, frei_oben);
        // A large advertisement takes two areas, so t moves on twice.
        if (gross) t++;
        Zeitung_Werbezaehler += 10;
        t++;
        if (t == 3) offset = 0;
        if (t < FLAECHEN) frei_oben = t == 3 ? FLAECHE_OBEN[0] : Oben(t) + offset;
    }
}

void Zeigen(Zeitung_Bilder& b) { Weich_Einblenden(&Screen_Bild, b.arbeit, ZEITUNG_X, ZEITUNG_Y); }

// Which of the four buttons lies under the point (screen), or -1.
int Knopf_Bei(int x, int y)
{
    for (int k = 0; k < 4; k++) {
        const Knopf& kn = KNOPF[k];
        if (x >= ZEITUNG_X + kn.x && x < ZEITUNG_X + kn.x + kn.br && y >= ZEITUNG_Y + KNOPF_Y &&
            y < ZEITUNG_Y + KNOPF_Y + KNOPF_HO)
            return k;
    }
    return -1;
}

// Step 8: the manager reads until he closes the paper.
void Lesen(Zeitung_Lauf& z, Zeitung_Bilder& b)
{
    // The press that opened the paper must be over before the reader starts, or it would count as
    // the first click in it.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // each press where it was made, however soon the hand went on: two quick
    // presses on a page button turn two pages
    Maus_Klicks leser;
    leser.Start();
    int klicks = 0;  // unattended: the script's clicks taken
    for (;;) {
        // unattended: one page on, then a click beside the paper closes it
        if (klicks == 0) {
            const Knopf& vor = KNOPF[KNOPF_VOR];
            Auto_Klick_Ziel(ZEITUNG_X + vor.x + vor.br / 2, ZEITUNG_Y + KNOPF_Y + KNOPF_HO / 2);
        } else {
            Auto_Klick_Ziel(ZEITUNG_X / 2, ZEITUNG_Y / 2);
        }
        if (Modal_Abfragen()) return;  // the window closed
        Maus_Klick druck;
        if (!leser.Naechster(&druck)) continue;
        const int x = druck.X, y = druck.Y;
        if (druck.Taste & 2) return;
        if (druck.Taste != 1) continue;
        klicks++;
        // A left click beside the paper closes it, as the right button does anywhere.
        if (x < ZEITUNG_X || y < ZEITUNG_Y || x >= ZEITUNG_X + ZEITUNG_BR || y >= ZEITUNG_Y + ZEITUNG_HO) return;
        const int k = Knopf_Bei(x, y);
            bool neu = false;
        if (k == KNOPF_ZURUECK || k == KNOPF_VOR) {
            // Drawn on the screen alone; the next layout shows the button in its normal state
            // again.
            Knopf_Zeichnen(b, &Screen_Bild, k, true, ZEITUNG_X, ZEITUNG_Y);
            z.start = k == KNOPF_ZURUECK ? Zeitung_Zurueck(z.start, z.anzahl)
                                         : Zeitung_Vor(z.start, z.gezeigt, z.anzahl);
            neu = true;
        } else if (k == KNOPF_BEHALTEN || k == KNOPF_LOESCHEN) {
            const int modus = k == KNOPF_BEHALTEN ? ZEITUNG_BEHALTEN : ZEITUNG_LOESCHEN;
            // The opening items can be neither kept nor deleted, so both buttons do nothing for
            // them. Otherwise a second click on the active button returns to plain reading.
            if (!z.geburtstag) {
                z.modus = z.modus == modus ? ZEITUNG_LESEN : modus;
                neu = true;
            }
        } else if (z.modus != ZEITUNG_LESEN) {
            for (int i = 0; i < z.gezeigt; i++) {
                if (!z.feld[i].drin(x, y)) continue;
                const int geaendert = z.modus == ZEITUNG_BEHALTEN ? Zeitung_Markieren(z.m, z.slot[i], z.behalten)
                                                                  : Zeitung_Loeschen(z.m, z.slot[i]);
                // A refused change, such as deleting a kept item, leaves the page as it is. After
                // a real one the list is gathered again, which also goes back to the newest page.
                if (geaendert) {
                    Sammeln(z);
                    neu = true;
                }
                break;
            }
        }
        // the button shows pressed until it is let go; a press made meanwhile
        // is the paper's next, not spent as a wait for the release would
        while (!Auto_Klick && !Modal_Abfragen() && Get_Maus_Gehalten() != 0) {
        }
        if (neu) {
            Auslegen(z, b);
            Zeigen(b);
        }
    }
}

}  // namespace

int Zeitung_Absatz(Bild* bild, const char* text, int x, int y, int breite, uint16_t farbe)
{
    if (!bild) return y;
    // Opens the box, draws the text and closes the paragraph, which gives the row below it. An
    // overflow returns the y passed in, so callers have to read ueberlauf to tell the two apart.
    Handle_Textbox(bild, "", breite, x, y, TEXTBOX_OEFFNEN, 0, farbe);
    Textbox_Zustand.ueberlauf = 0;  // a refusal of an earlier box says nothing about this one
    Draw_Textbox(bild, text, breite, farbe);
    if (Textbox_Zustand.ueberlauf) return y;
    return Handle_Textbox(bild, "", breite, x, y, TEXTBOX_ABSATZ, 0, farbe);
}

// Nobody reads without a screen or without a mouse.
bool Zeitung_Schirm_Da()
{
    return Screen_Da() && Maus_Zustand.Treiber;
}

void Zeitung_Reset()
{
    Zeitung_Werbezaehler = 0;
    Balken_Farbe = 0x8410;
}

int Zeitung_Sammeln(int m, uint16_t* liste, int* behalten)
{
    uint32_t schluessel[NEWS_LISTE];
    int n = 0, b = 0;
    // Each manager has one bit in the masks; & 31 keeps the shift within 32 bits.
    const uint32_t bit = 1u << (m & 31);
    for (int s = 0; s < NEWS_LISTE; s++) {
        const News_Eintrag& e = News_Tabelle[s];
        if (!(e.Empfaenger & bit)) continue;
        if (e.Behalten & bit) b++;
        liste[n] = static_cast<uint16_t>(s);
        // The day stands above nine bits of slot number, so items of one day stay in slot order:
        // day 300, slot 5 gives 300 * 512 + 5 = 153605. The slots must stay below 512, or they
        // would spill into the day.
        schluessel[n] = Tag_Von(e) << 9 | static_cast<uint32_t>(s);
        n++;
    }
    Sortiere_Quick(liste, schluessel, static_cast<uint16_t>(n), 1);
    if (behalten) *behalten = b;
    return n;
}

int Zeitung_Zurueck(int s, int anzahl)
{
    // From the first item it wraps round to the last page; from further in it stops at 0 first,
    // even if less than a page lies before.
    if (s == 0) return std::max(0, anzahl - ZEITUNG_SEITE);
    return std::max(0, s - ZEITUNG_SEITE);
}

int Zeitung_Vor(int s, int gezeigt, int anzahl)
{
    // Moves on by the items really shown, which can be fewer than a full page when some were long.
    // Counting at least one keeps a page without items from standing still. Past the end it wraps
    // to the start.
    s += std::max(gezeigt, 1);
    if (s >= anzahl) return 0;
    // A short remainder is filled up with earlier items, so the last page may repeat some already
    // seen.
    if (anzahl - s < ZEITUNG_SEITE) return std::max(0, anzahl - ZEITUNG_SEITE);
    return s;
}

int Zeitung_Markieren(int m, int slot, int behalten)
{
    if (slot < 0 || slot >= NEWS_LISTE) return 0;
    const uint32_t bit = 1u << (m & 31);
    News_Eintrag& e = News_Tabelle[slot];
    // Taking the mark away works at any count; only setting a new one is held to
    // ZEITUNG_BEHALTEN_MAX. The result says whether something changed.
    if (e.Behalten & bit) {
        e.Behalten &= ~bit;
        return 1;
    }
    if (behalten >= ZEITUNG_BEHALTEN_MAX) return 0;
    e.Behalten |= bit;
    return 1;
}

int Zeitung_Loeschen(int m, int slot)
{
    if (slot < 0 || slot >= NEWS_LISTE) return 0;
    const uint32_t bit = 1u << (m & 31);
    News_Eintrag& e = News_Tabelle[slot];
    // A kept item has to be released before it can be deleted, and an item not addressed to this
    // manager is left alone.
    if ((e.Behalten & bit) || !(e.Empfaenger & bit)) return 0;
    e.Empfaenger &= ~bit;
    // Deleting takes away this manager's bit and leaves the item to the others. When no recipient
    // is left, apart from the mark for everybody, the slot is cleared and the scene picture saved
    // under its number is removed, so that a later item in the slot does not find it.
    if (e.Empfaenger == 0 || e.Empfaenger == NEWS_AN_ALLE) {
        e.Empfaenger = 0;
        e.Behalten = 0;
        char name[24], pfad[256];
        std::snprintf(name, sizeof name, "tor%d.all", slot);
        Get_Spielstand_Pfad(pfad, name);
        if (pfad[0]) Datei_Loeschen(pfad);
    }
    return 1;
}

int Drucke_News(Bild* bild, int slot, int x, int y, int rechts, int unten)
{
    if (!bild || slot < 0 || slot >= NEWS_PLAETZE) return 0;
    const News_Eintrag& e = News_Tabelle[slot];
    if (e.Empfaenger == 0) return 0;
    if (!Helv13 || !Helv09) return 0;
    int art = 0;
    int32_t id = 0;
    uint32_t laenge = 0;
    char* text = Load_News_Text(slot, &art, &laenge, &id);
    if (!text) return -1;
    // The last loaded byte is overwritten with the end mark, so the text is terminated whatever
    // the file held.
    if (laenge == 0) text[0] = 0;
    else text[laenge - 1] = 0;
    char* koerper = text;
    const char* titel = "";
    Split_News_Titel(&koerper, &titel);

    // The limit belongs to the text boxes of the whole program, so the old value is kept and put
    // back below.
    const int32_t grenze_vorher = Textbox_Zustand.unten_grenze;
    Textbox_Zustand.unten_grenze = unten;
    int ergebnis = 0;
    Bild* foto = nullptr;
    // A block run once: a break on overflow leaves the result at 0 and still reaches the clean-up.
    do {
        // the headline, some short ones white on a bar
        Set_Font(bild, Helv13, 0, 1);
        uint16_t titel_farbe = ZEITUNG_TINTE;
        if (std::strlen(titel) < 25) {
            int32_t s = 0;
            // The headline's letters decide its look and the next advertisement. "AC" sums to 132:
            // the counter becomes 32, and 132 % 5 = 2 gives a bar in ink. "AB" sums to 131, leaves
            // 1 and gets no bar. Letters above 127 count as negative, so the sum may be negative;
            // then there is no bar, and Draw_Zeitung_Bild clamps its choice.
            for (const char* p = titel; *p; p++) s += static_cast<signed char>(*p);
            Zeitung_Werbezaehler = s % 50;
            const int r = s % 5;
            if (r >= 2 && r <= 4) {
                const Bild* strip = Helv13->Streifen ? Helv13->Streifen : Helv13->Datei_Streifen;
                const int hoehe = strip && strip->Map ? strip->Map->Ho : 13;
                Fill_Rect(bild, x + 1, y - 1, rechts - x - 2, hoehe + 2, r == 4 ? Balken_Farbe : ZEITUNG_TINTE);
                titel_farbe = ZEITUNG_WEISS;
            }
        }
        int ty = Zeitung_Absatz(bild, titel, x + 2, y, rechts - x - 4, titel_farbe);
        if (Textbox_Zustand.ueberlauf) break;
        ty += 1;

        // sender and date
        Set_Font(bild, Helv09, 0, 1);
        const bool an_alle = (e.Empfaenger & NEWS_AN_ALLE) != 0;
        const int m = Manager_Aktuell < MANAGER_SLOTS ? Manager_Aktuell : 0;
        const uint16_t farbe = an_alle ? AN_ALLE_FARBE : ZEITUNG_TINTE;
        Draw_Text(bild, an_alle ? Get_Text(843) : Manager[m].Name, x, ty + 4, farbe);
        std::string datum;
        Calc_Datum(Tag_Von(e), &datum, false);
        // The keep colour marks the date and the body; the sender's line keeps its own colour.
        const uint16_t text_farbe = (e.Behalten & (1u << m)) ? BEHALTEN_FARBE : farbe;
        Draw_Text_Right(bild, datum.c_str(), rechts, ty + 4, text_farbe);
        ty += 17;

        // the picture, the body flowing round it
        int bild_unten = 0;
        int br = 0, ho = 0;
        foto = News_Bild(art, id, &br, &ho);
        if (foto) {
            // A picture that would cross the lower limit makes the whole item fail rather than
            // being cut off.
            if (ty + ho > unten) break;
            if (Ist_Farbbild(foto)) Blit_Effect(foto, 0, 0, br, ho, foto, 0, 0, EFFEKT_SCHATTEN, 0, 0, 0, 0);
            Blit_Masked(foto, 0, 0, br, ho, bild, x, ty, 0);
            // The text box leaves this rectangle free, so the body flows round the picture. It has
            // to be set before the body is drawn and taken back afterwards, or the next text on
            // the page would avoid it as well.
            Textbox_Zustand.inset_links = x;
            Textbox_Zustand.inset_rechts = x + br + 2;
            Textbox_Zustand.inset_oben = ty;
            Textbox_Zustand.inset_unten = ty + ho + 2;
            bild_unten = ty + ho + 2;
        }
        const int ky = Zeitung_Absatz(bild, koerper, x, ty, rechts - x, text_farbe);
        if (Textbox_Zustand.ueberlauf) break;
        // A short text can end above its picture, so the lower of the two ends counts: a picture
        // 80 high at row 110 gives 192, even if the text ends at 140.
        ergebnis = std::max(ky + 1, bild_unten);
    } while (false);

    Textbox_Zustand.inset_links = -1;
    Textbox_Zustand.unten_grenze = grenze_vorher;
    Free_Bild(foto);
    Mem_Free(text);
    return ergebnis;
}

void Draw_Zeitung_Bild(Bild* bild, int x, int y, int gross, int hoehe)
{
    if (!bild) return;
    const char* const* liste = gross ? WERBUNG_GROSS : WERBUNG_KLEIN;
    const int n = gross ? 2 : 7;
    const int liste_ho = gross ? WERBUNG_GROSS_HO : WERBUNG_KLEIN_HO;
    // Spreads the counter over the list: among the seven small pictures 0 gives entry 0, 10 gives
    // 1, 20 gives 3 and 40 gives 6. The clamp catches negative counters and those that have grown
    // past the end.
    int eintrag = (n + 1) * Zeitung_Werbezaehler / 49;
    eintrag = std::clamp(eintrag, 0, n - 1);
    Bild* w = Load_All(Make_Path(liste[eintrag], DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 1);
    if (!w) return;
    int h = liste_ho;
    if (hoehe < liste_ho) {
        // Two rows are cut off the picture when it is drawn, so a height below 3 would leave
        // nothing to show.
        if (hoehe < 3) {
            Free_Bild(w);
            return;
        }
        Bild* klein = Alloc_Bild(199, hoehe, Ui_Farbtiefe());
        if (klein) Scale_Bild(w, klein, 199, hoehe);
        Free_Bild(w);
        w = klein;
        h = hoehe;
        if (!w) return;
    }
    if (Ist_Farbbild(w) && Ist_Farbbild(bild))
        Blit_Effect(w, 1, 1, 195, h - 2, bild, x, y - 1, EFFEKT_SCHATTEN, 0, 0, 0, 0);
    else
        Blit_Bild(w, 1, 1, 195, h - 2, bild, x, y - 1);
    Free_Bild(w);
}

namespace {

void Praemie(int m)
{
    Manager_Satz& mg = Manager[m];
    // The promised table place; 0 means that nothing is promised. It is cleared at the end, so the
    // bonus is settled once.
    const int ziel = mg.Ereignis[6];
    if (ziel == 0) return;
    const int platz = Get_Tabellenplatz(mg.Verein) + 1;
    char text[NEWS_PUFFER];
    if (ziel < platz) {
        std::snprintf(text, sizeof text - 12, "%s%d%s", Get_Text(1064), ziel, Get_Text(1065));
    } else {
        // Each place better than the target adds another share: target 5, place 3 and manager
        // level 1 give 50000 * 3 * 3 = 450000. Meeting the target exactly gives one share.
        const int32_t betrag = 50000 * (4 - Get_Manager_Stufe(m)) * (ziel - platz + 1);
        Sonstiges_Flag = 1;
        Book_Geld(m, -betrag, 1);
        char geld[64] = "";
        Betrag_Text(geld, betrag, BETRAG_DM | 1, Get_Text(973));
        std::snprintf(text, sizeof text - 12, "%s%s%d%s%d%s", Get_Text(1061), geld, platz, Get_Text(1062), ziel,
                      Get_Text(1063));
    }
    Send_News(m, Add_News_Titel(text, "Wahnsinn!"));
    mg.Ereignis[6] = 0;
}

}  // namespace

void Check_Zeitung_Praemie()
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return;
    // Comes before the unread test, so the message about the bonus is already sent when the paper
    // opens, and before the national team's manager is turned away.
    if (Saisonende_Flag) Praemie(m);
    if (Manager[m].Verein == NATIONALTEAM_HEIM) return;
    // the paper comes by itself after the day: a press made before it had
    // stood its time was aimed at the page before
    while (News_Ungelesen & (1u << m)) {
        Maus_Seite_Von_Selbst();
        Show_Zeitung();
    }
}

void Show_Zeitung()
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return;
    Sonstiges_Flag = 1;
    // The price is booked before anything is loaded, so it is due even when the paper closes
    // unread.
    Book_Geld(m, ZEITUNG_PREIS, 1);

    Zeitung_Lauf z;
    z.m = m;
    Zeitung_Bilder b;
    const bool schirm = Zeitung_Schirm_Da();
    const bool geparkt = schirm && Start_Flags.LOWMEM;
    if (geparkt) Offscreen_Auslagern(2);
    if (schirm) {
        const int tiefe = Ui_Farbtiefe();
        const char* pfad = Make_Path("zeitung.all", DIR_GRAFIK);
        b.seite = Load_All_Cut(pfad, nullptr, tiefe, 0, 0, ZEITUNG_BR, ZEITUNG_HO);
        // One file holds the page and, to its right, the button strip: the lowest button picture
        // starts at row 126 and is 17 high, which makes 143. The separating line lies just below.
        b.knoepfe = Load_All_Cut(pfad, nullptr, tiefe, 422, 0, 44, 143);
        b.trenner = Load_All_Cut(pfad, nullptr, tiefe, 422, 144, TRENNER_BR, TRENNER_HO);
        b.arbeit = Alloc_Bild(ZEITUNG_BR, ZEITUNG_HO, tiefe);
        if (b.seite && b.seite->Map) Balken_Farbe = Als_Rgb565(Read_Pixel(b.seite, 40, 10), b.seite->Map->Tiefe);
    }
    // without its pictures, or with nobody to read it, the paper closes at once
    if (b.da()) {
        Schirm_Gezeigt("Zeitung");
        Sammeln(z);
        Auslegen(z, b);
        Zeigen(b);
        Show_StdPointer();
        Lesen(z, b);
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }

    // closing
    if (z.geburtstag) {
        // Opening items are meant for this sitting alone. A slot is cleared only if this manager
        // is its sole recipient, so an item addressed to others stays.
        for (int32_t s : News_Geburtstag_Plaetze)
            if (s >= 0 && s < NEWS_LISTE && News_Tabelle[s].Empfaenger == (1u << m))
                News_Tabelle[s].Empfaenger = News_Tabelle[s].Behalten = 0;
    }
    News_Ungelesen &= ~(1u << m);
    b.frei();
    if (geparkt) Offscreen_Zurueckholen(2);
    // The paper was drawn over the screen but not into Arbeits_Bild, which therefore still holds
    // what was underneath.
    if (schirm && Arbeits_Bild)
        Blit_Bild(Arbeits_Bild, ZEITUNG_X, ZEITUNG_Y, ZEITUNG_BR, ZEITUNG_HO, &Screen_Bild, ZEITUNG_X, ZEITUNG_Y);
}
