/*
 * Edits a caller's text buffer in place by polling keys and mouse until the input ends. Each pass
 * of Handle_Texteingabe draws the field, then polls; a key goes to Sondertaste first and, if
 * unknown there, to Zeichen. Both change the buffer and the cursor in the shared text box state T,
 * and the next draw shows the result. Zeichen also leaves an undo record in E, from which
 * Draw_Texteingabe takes back a character that made the text overflow. The state is global, so two
 * fields cannot be edited at once.
 */
#include "world/texteingabe.h"

#include <cstring>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"
#include "ui/textbox.h"
#include "world/lookup.h"

Texteingabe_Zustand_Satz Texteingabe_Zustand;

namespace {

Texteingabe_Zustand_Satz& E = Texteingabe_Zustand;
Textbox_Zustand_Satz& T = Textbox_Zustand;

// Extended key codes the field knows.
enum : int {
    POS1 = 71, HOCH = 72, LINKS = 75, RECHTS = 77, ENDE = 79, RUNTER = 80, EINFG = 82, ENTF = 83,
    STRG_LINKS = 115, STRG_RECHTS = 116, STRG_HOCH = 141, STRG_RUNTER = 145,
};
constexpr int RUECKTASTE = 8, EINGABE = 13;

int Laenge(const char* text) { return static_cast<int>(std::strlen(text)); }

// Gives 0 when the picture, its font or the strip is missing; the caller adds 1, so its division
// by the line step still works.
int Zeilen_Hoehe(Bild* bild)
{
    if (!bild || !bild->Schrift) return 0;
    const Font* f = bild->Schrift;
    const Bild* streifen = f->Streifen ? f->Streifen : f->Datei_Streifen;
    return streifen && streifen->Map ? streifen->Map->Ho : 0;
}

// The cursor and editing keys. 1 when the key acted (the field is drawn again),
// 0 when it did nothing.
int Sondertaste(char* text, int erweitert)
{
    const int laenge = Laenge(text);
    switch (erweitert) {
    case POS1: T.cursor_abs = 0; break;
    // Up and down change no index here: they leave a request in cursor_bewegen, because the line
    // breaks are known to the text box and not to this function.
    case HOCH: T.cursor_bewegen = 1; break;
    case LINKS: if (T.cursor_abs > 0) T.cursor_abs--; break;
    case RECHTS: if (T.cursor_abs < laenge) T.cursor_abs++; break;
    case ENDE: T.cursor_abs = laenge; break;
    case RUNTER: T.cursor_bewegen = 2; break;
    case EINFG: T.einfuegen = T.einfuegen ? 0 : 1; break;
    case ENTF:
        // Cleared even when nothing can be deleted. The cursor starts at the end, so Entf as the
        // first key leaves a preset text standing and the next character is added to it.
        E.erste_taste = 0;
        if (T.cursor_abs >= laenge) return 0;
        // The count takes the closing NUL along: in "ABC" with the cursor at 1, two bytes move and
        // "AC" remains.
        std::memmove(text + T.cursor_abs, text + T.cursor_abs + 1, static_cast<size_t>(laenge - T.cursor_abs));
        break;
    // the start or end of the cursor's line: a move "down" from the line above
    case STRG_LINKS:
    case STRG_RECHTS:
        T.cursor_zeile_y -= E.zeilen_schritt;
        T.cursor_spalte_x = erweitert == STRG_LINKS ? 0 : 600;
        T.cursor_bewegen = 2;
        break;
    case STRG_HOCH: T.cursor_abs = 0; break;
    case STRG_RUNTER: T.cursor_abs = laenge; break;
    // -1 means the code is not an editing key, which sends the caller on to Zeichen; 0 would
    // swallow the character.
    default: return -1;
    }
    // Once the cursor has been moved, a preset text is being edited and typing no longer replaces
    // it.
    E.erste_taste = 0;
    return 1;
}

// Backspace, Enter and the characters. 1 acted, 0 nothing, 2 the input ends.
int Zeichen(char* text, int maximum, int c)
{
    const int laenge = Laenge(text);
    if (c == RUECKTASTE) {
        if (T.cursor_abs <= 0) return 0;
        std::memmove(text + T.cursor_abs - 1, text + T.cursor_abs, static_cast<size_t>(laenge - T.cursor_abs + 1));
        T.cursor_abs--;
        E.erste_taste = 0;
        return 1;
    }
    // In a field of two or more lines Enter does not end the input; it goes through the same
    // checks as a character.
    if (c == EINGABE && E.zeilen < 2) return 2;
    if (c <= 0 || c > 0xFF || laenge >= maximum || T.ueberlauf || !Get_Zeichenklasse(2, static_cast<uint8_t>(c)))
        return 0;
    if (E.erste_taste) {
        // typing replaces a preset text
        text[0] = 0;
        T.cursor_abs = 0;
        E.erste_taste = 0;
    }
    // Measured again, since laenge is out of date when a preset text was just dropped.
    const int n = Laenge(text);
    int pos = T.cursor_abs < 0 ? 0 : T.cursor_abs > n ? n : T.cursor_abs;
    // Taken before the text changes. At the end of the text the saved character is the NUL, 0,
    // which still counts as a record because only a negative value means none; in overwrite mode
    // putting it back shortens the text again.
    E.undo_spalte_x = T.cursor_spalte_x;
    E.undo_zeile_y = T.cursor_zeile_y;
    E.undo_zeichen = static_cast<uint8_t>(text[pos]);
    E.undo_pos = pos;
    // Inserting shifts the rest with its NUL: for "AC" at position 1, two bytes move up and a "B"
    // gives "ABC". Overwriting at the end needs a new NUL behind the character; the length check
    // above leaves room for it.
    if (T.einfuegen) std::memmove(text + pos + 1, text + pos, static_cast<size_t>(n - pos + 1));
    else if (pos == n) text[pos + 1] = 0;
    text[pos] = static_cast<char>(c);
    T.cursor_abs = pos + 1;
    return 1;
}

}  // namespace

void Draw_Texteingabe(char* text, int x, int y, int breite, int hoehe, uint16_t farbe)
{
    Bild* arbeit = Arbeits_Bild;
    if (!arbeit || !text) return;
    // Runs at most twice: a pass that takes a character back sets undo_zeichen to -1, and the next
    // one then leaves even if the text still overflows.
    for (;;) {
        Copy_Fenster_Teil(arbeit, x, y, breite, hoehe, x, y, -1);
        Handle_Textbox(arbeit, nullptr, breite, x, y, TEXTBOX_OEFFNEN, TEXTBOX_BLOCKSATZ, farbe);
        Draw_Textbox(arbeit, text, breite, farbe);
        const int laenge = Laenge(text);
        T.letzte_zeile = laenge > 0 && text[laenge - 1] == ' ' ? 2 : 1;
        Handle_Textbox(arbeit, nullptr, breite, 0, 0, TEXTBOX_ABSATZ, 0, farbe);
        if (!T.ueberlauf || E.undo_zeichen < 0) break;
        // the last keystroke made the text overflow: it is taken back, once
        const int pos = E.undo_pos;
        if (pos >= 0 && pos < laenge) {
            if (T.einfuegen) std::memmove(text + pos, text + pos + 1, static_cast<size_t>(laenge - pos));
            else text[pos] = static_cast<char>(E.undo_zeichen);
        }
        T.cursor_spalte_x = E.undo_spalte_x;
        T.cursor_zeile_y = E.undo_zeile_y;
        T.letzte_zeile = 0;
        // Typing left the cursor one behind undo_pos, so one step back returns it to where the
        // character went in.
        T.cursor_abs--;
        E.undo_zeichen = -1;
    }
    // The screen is written after the loop, so a layout that overflowed and was taken back is
    // never shown.
    Blit_Bild(arbeit, x, y, breite, hoehe, &Screen_Bild, x, y);
    T.letzte_zeile = 0;
}

int Handle_Texteingabe(char* text, int maximum, int x, int y, int breite, int hoehe, uint16_t farbe,
                       uint16_t cursor_farbe)
{
    T.cursor_farbe = cursor_farbe;
    T.einfuegen = 1;
    T.cursor_bewegen = 0;
    T.cursor_an = 1;
    E.undo_zeichen = -1;
    T.cursor_abs = Laenge(text);
    E.zeilen_hoehe = Zeilen_Hoehe(Arbeits_Bild);
    E.zeilen_schritt = E.zeilen_hoehe + 1;
    T.unten_grenze = y + hoehe;
    // Decides what Enter does: with a glyph height of 12 the step is 13, so a height of 20 gives
    // one line and Enter ends the input, while 40 gives three.
    E.zeilen = hoehe / E.zeilen_schritt;
    E.erste_taste = 1;

    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // Has to come before the first draw, which starts from the saved rectangle on each pass.
    Save_Fenster(x, y, breite, hoehe);
    Tasten_Leeren();
    // a left press made since ends the input, a right one cancels it; the
    // press is the input's, spent for the page around it
    Maus_Klicks klicks;
    klicks.Start();

    int ergebnis = -1, letzte = 0;
    while (ergebnis < 0) {
        // After an up or down key the text box is told to hold the column, so that a run of such
        // moves does not drift; any other key that acted ends this.
        T.spalte_halten = letzte == HOCH || letzte == RUNTER ? 1 : 0;
        Tasten_Puffer.Taste = 0;
        Tasten_Puffer.Erweitert = 0;
        Draw_Texteingabe(text, x, y, breite, hoehe, farbe);
        for (;;) {
            Taste_Lesen();
            const int erweitert = Tasten_Puffer.Erweitert;
            // With no key waiting both codes are 0: Sondertaste gives -1, Zeichen gives 0, and the
            // poll goes on to the mouse.
            int wirkung = Sondertaste(text, erweitert);
            if (wirkung < 0) {
                wirkung = Zeichen(text, maximum, Tasten_Puffer.Taste);
                if (wirkung == 2) {
                    ergebnis = 1;
                    break;
                }
            }
            // a key taken is not looked at again by the next poll
            Tasten_Puffer.Taste = 0;
            Tasten_Puffer.Erweitert = 0;
            // Leaves the polling loop alone; ergebnis is still -1, so the outer loop draws the
            // changed field and polls again.
            if (wirkung == 1) {
                letzte = erweitert;
                break;
            }
            Maus_Klick k;
            if (klicks.Naechster(&k) && (k.Taste == 1 || k.Taste == 2)) {
                ergebnis = k.Taste == 1 ? 1 : 0;
                Maus_Klick_Verbrauchen(k);
                break;
            }
        }
    }

    // One last draw without the cursor leaves the plain text on the screen. It still needs the
    // saved rectangle, so Free_Fenster comes after it.
    T.cursor_an = 0;
    Draw_Texteingabe(text, x, y, breite, hoehe, farbe);
    Free_Fenster();
    T.unten_grenze = 0;
    return ergebnis;
}

// Resets the field's own record; the text box state is not touched.
void Texteingabe_Reset() { Texteingabe_Zustand = Texteingabe_Zustand_Satz{}; }
