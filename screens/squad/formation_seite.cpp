/*
 * Carries out the manager's work with his eight line-up presets. A press on the bar goes from
 * Balken_Druck to Automatikbalken_Pass, where the time it is held decides between storing and
 * choosing. Either way the choice byte is set first, then Make_Aufstellung picks the eleven,
 * Init_TeamVars rebuilds the view and the bar is drawn again. The bar is composed in the work
 * picture and copied to the screen, so a hover frame is removed by copying that picture back. The
 * weights dialog runs a loop of its own and ends with a new line-up.
 */
#include "screens/squad/formation_seite.h"

#include <cstdlib>

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "match/spieltag.h"
#include "screens/squad/aufstellung_team.h"
#include "screens/squad/menu_setup.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "gfx/font.h"
#include "ui/requester.h"
#include "ui/textbutton.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"

namespace {

constexpr int BALKEN_BR = 440, BALKEN_HO = 23;
constexpr int BALKEN_QUELLE_Y = 442;  // in the symbol sheet
constexpr int BALKEN_X = 100, BALKEN_Y = 292;
constexpr int BALKEN_PANEL_Y = 232;
constexpr int FELD_BR = 50, FELD_HO = 22;
constexpr int FELD_X[FORMATION_PRESETS] = {0, 54, 109, 164, 219, 273, 328, 383};
constexpr int EIGENE_PRESETS = 4;  // 0-3 are given and cannot be overwritten
constexpr uint16_t RAHMEN_FARBE = 0xFFE0;
constexpr uint16_t FARBE_TOR = 0x0821, FARBE_ABWEHR = 0xD000, FARBE_MITTELFELD = 0xAEFF, FARBE_ANGRIFF = 0xFFE0;
constexpr int HALTEN_TICKS = 50;  // one second decides between choosing and storing
constexpr int AUFSTELLUNG_IM_SPIEL_MODUS = AUFSTELLUNG_ELF | AUFSTELLUNG_ZWEITER_DURCHGANG;  // 229

// The column tendency (word A bits 21-23) and the row tendency (bits 24-26).
constexpr Bitfeld SPALTEN_TENDENZ{21, 7};
constexpr Bitfeld ZEILEN_TENDENZ{24, 7};
constexpr int SPALTE_LINIE[4] = {0, 3, 9, 16};  // keeper, defence, midfield, attack

// -1 when the active manager has no row in the preset tables; the result has to be tested before
// it is used as an index.
int Manager_Jetzt() { return Manager_Aktuell < FORMATION_MANAGER ? Manager_Aktuell : -1; }

// A bit mask, bit p standing for preset p. It comes back as a reference because Store_Formation
// sets a bit through it.
uint8_t& Verfuegbar(int m, int art) { return art ? Manager[m].Formationen_Halle : Manager[m].Formationen_Feld; }

int Erster_Platz(int m)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
    return anzahl > 0 ? erster : -1;
}

// During a match the line-up is made with the match mode, otherwise with the mode for a human
// manager.
void Aufstellung_Neu(int m)
{
    Make_Aufstellung(Manager[m].Verein, Aufstellung_Im_Spiel ? AUFSTELLUNG_IM_SPIEL_MODUS : AUFSTELLUNG_MENSCH);
}

int Letztes_Feld = -1;  // the field framed under the pointer
Maus_Klicks balken_klicks;  // the fields' presses since the bar was drawn

// The field at a point, -1 none.
int Feld_Bei(int x, int y)
{
    // The fields are 50 wide but start 54 or 55 apart, so the gaps belong to no field: field 0
    // takes x 100-149, field 1 starts at 154.
    for (int p = 0; p < FORMATION_PRESETS; p++) {
        const int fx = BALKEN_X + FELD_X[p];
        if (x >= fx && x < fx + FELD_BR && y >= BALKEN_Y && y < BALKEN_Y + FELD_HO) return p;
    }
    return -1;
}

}  // namespace

int Formation_Art() { return Hallen_Spiel ? 1 : 0; }

// Compares the cell the position falls in (19 columns by 8 rows) with the player's ideal cell and
// turns the distance into a grade, one step for each 150 hundredths of a cell.
int Calc_Positions_Note(int e, int x, int y)
{
    if (e < 0) return -1;
    if (e >= KADER_TABELLE_GROESSE || !Kader_Tabelle) return 9;
    const uint16_t eintrag = Kader_Tabelle[e];
    const int s = eintrag & KADER_SPIELER_MASKE;
    // The player number is tested first, since it indexes the word tables in the same condition.
    if (s >= SPIELER_ANZAHL || !(eintrag & (KADER_BANK | KADER_ELF)) || Get_Feld(Spieler_Wort_B[s], B_AUSFALL))
        return 9;
    const int spalte = Feld_X(x) * 19 / 350, zeile = Feld_Y(y) * 8 / 177;
    const uint32_t a = Spieler_Wort_A[s];
    // Half the tendency (0-3) less 2 moves the base column by -2 to +1: a midfielder with tendency
    // 4 has 9 - 2 + 2 = 9.
    const int ideal_spalte =
        SPALTE_LINIE[Get_Feld(Spieler_Wort_B[s], B_POSITION)] - 2 + int(Get_Feld(a, SPALTEN_TENDENZ)) / 2;
    // Rows are reckoned in hundredths so that the fraction counts: tendency 3 gives 342.
    const int ideal_zeile = int(Get_Feld(a, ZEILEN_TENDENZ)) * 800 / 7;
    // With that midfielder at column 9, row 3 the sum is 0 + 42, grade 0; a defender with the same
    // tendencies has ideal column 3, so 600 + 42 gives grade 4.
    const int note = (std::abs(ideal_spalte - spalte) * 100 + std::abs(ideal_zeile - zeile * 100)) / 150;
    return note > 9 ? 9 : note;
}

void Store_Formation(int erster, int b)
{
    const int m = Manager_Jetzt();
    if (m < 0 || erster < 0 || b < 0 || b >= FORMATION_PRESETS || !Kader_Tabelle) return;
    const int art = Formation_Art();
    int32_t* xy = Formation_Tabelle[m][art][b];
    for (int i = 0; i < FORMATION_SPIELER && erster + i < KADER_TABELLE_GROESSE; i++) {
        // A place without the flag is passed over and keeps what the preset held there before.
        if (!(Kader_Tabelle[erster + i] & KADER_ELF)) continue;
        // Index i counts from the club's first place here but from `erster` in the squad table, so
        // the two agree only if `erster` is the active manager's first squad place.
        const Kaderplatz& k = Kaderplatz_Tabelle[m][i];
        xy[i] = k.Position_X;
        xy[FORMATION_SPIELER + i] = k.Position_Y;
        for (int r = 0; r < FORMATION_REGLER; r++) Formation_Regler_Tabelle[m][art][b][r][i] = k.Regler[r];
    }
    // Stored one higher because 0 means the manual line-up.
    Formation_Wahl[m][0] = uint8_t(b + 1);
    Verfuegbar(m, art) = uint8_t(Verfuegbar(m, art) | (1u << b));
}

int Save_Formation(int n)
{
    const int m = Manager_Jetzt();
    if (m < 0 || n < EIGENE_PRESETS || n >= FORMATION_PRESETS) return 0;
    const int erster = Erster_Platz(m);
    if (erster < 0) return 0;
    // All eleven places are checked before the first write, so a refusal leaves the old preset
    // whole.
    for (int i = 0; i < FORMATION_SPIELER; i++) {
        if (!(Kader_Tabelle[erster + i] & KADER_ELF)) {
            Show_Hinweis(Get_Text(1081));
            return 0;
        }
    }
    Store_Formation(erster, n);
    Aufstellung_Neu(m);
    Init_TeamVars();
    Refresh_Automatikbalken();
    return 1;
}

int Select_Formation(int n)
{
    const int m = Manager_Jetzt();
    if (m < 0 || n < 0 || n >= FORMATION_PRESETS || Aufstellung_Im_Spiel) return 0;
    if (!(Verfuegbar(m, Formation_Art()) & (1u << n)) || Formation_Wahl[m][0] == n + 1) return 0;
    Formation_Wahl[m][0] = uint8_t(n + 1);
    Make_Aufstellung(Manager[m].Verein, AUFSTELLUNG_MENSCH);
    Init_TeamVars();
    Refresh_Automatikbalken();
    return 1;
}

void Get_Automatikbalken(Bild* bild, int x, int y)
{
    const int m = Manager_Jetzt();
    if (!bild || m < 0) return;
    const int art = Formation_Art();
    Bild* balken = Load_All_Cut(Make_Path(art ? "haufsym.all" : "aufsymbo.all", DIR_GRAFIK), Paletten_Puffer,
                                Ui_Farbtiefe(), 0, BALKEN_QUELLE_Y, BALKEN_BR, BALKEN_HO);
    if (!balken) return;
    for (int p = 0; p < FORMATION_PRESETS; p++) {
        if (!(Verfuegbar(m, art) & (1u << p))) continue;
        const int32_t* xy = Formation_Tabelle[m][art][p];
        for (int i = 0; i < FORMATION_SPIELER; i++) {
            const int fx = Feld_X(xy[i]), fy = Feld_Y(xy[FORMATION_SPIELER + i]);
            // Shrinks the 350 x 177 pitch to 45 x 19 inside the field: x 175 in preset 1 gives 22
            // + 54 + 2 = 78, and y 88 gives r 9, so the figure covers rows 10 to 12.
            const int bx = fx * 45 / 350 + FELD_X[p] + 2;
            const int r = fy * 19 / 177;
            const int spalte = fx * 19 / 350;
            const uint16_t farbe = spalte <= 0    ? FARBE_TOR
                                   : spalte <= 7  ? FARBE_ABWEHR
                                   : spalte <= 13 ? FARBE_MITTELFELD
                                                  : FARBE_ANGRIFF;
            // a little figure: head, body and two feet
            const int punkte[4][2] = {{bx, r + 1}, {bx, r + 2}, {bx - 1, r + 3}, {bx + 1, r + 3}};
            for (const auto& pt : punkte)
                if (pt[0] >= 0 && pt[0] < BALKEN_BR && pt[1] >= 0 && pt[1] < BALKEN_HO)
                    Write_Pixel(balken, pt[0], pt[1], farbe);
        }
    }
    // The sheet's top-left pixel supplies the transparent colour. Figures at non-negative
    // positions start at column 1, row 1 and so leave that pixel alone.
    Blit_Masked(balken, 0, 0, BALKEN_BR, BALKEN_HO, bild, x, y, Read_Pixel(balken, 0, 0));
    Free_Bild(balken);
}

void Get_Automatikleiste(Bild* bild, int n, int x, int y)
{
    if (!bild || n < 0 || n >= FORMATION_PRESETS) return;
    Draw_Frame(bild, x + FELD_X[n], y + BALKEN_PANEL_Y, x + FELD_X[n] + FELD_BR, y + BALKEN_PANEL_Y + FELD_HO,
               RAHMEN_FARBE);
}

void Refresh_Automatikbalken()
{
    balken_klicks.Start();
    const int m = Manager_Jetzt();
    Bild* arbeit = Arbeits_Bild;
    if (!arbeit || m < 0) return;
    // The bar is laid on with a transparent colour, so the grass has to go down first or old
    // figures and the old frame would show through.
    if (Global_Rasen_Bild)
        Blit_Bild(Global_Rasen_Bild, BALKEN_X, BALKEN_Y, BALKEN_BR, BALKEN_HO, arbeit, BALKEN_X, BALKEN_Y);
    Get_Automatikbalken(arbeit, BALKEN_X, BALKEN_Y);
    // Get_Automatikleiste adds the bar's panel offset of 232 itself, so it is taken off here. A
    // manual line-up passes -1 and gets no frame.
    Get_Automatikleiste(arbeit, Formation_Wahl[m][0] - 1, BALKEN_X, BALKEN_Y - BALKEN_PANEL_Y);
    if (Screen_Da())
        Blit_Bild(arbeit, BALKEN_X, BALKEN_Y, BALKEN_BR, BALKEN_HO + 1, &Screen_Bild, BALKEN_X, BALKEN_Y);
    // The copy has wiped any hover frame from the screen; with -1 the next poll draws it afresh
    // under the pointer.
    Letztes_Feld = -1;
}

namespace {
// The hover frame, and the field the next left press was made on (-1 none),
// with the press in *k.
int Balken_Druck(Maus_Klick* k)
{
    int16_t mx = 0, my = 0;
    Maus_Position(&mx, &my);
    const int feld = Feld_Bei(mx, my);
    const bool schirm = Screen_Da();
    if (feld != Letztes_Feld && schirm) {
        // One pixel more each way than the field, because the frame's far edges lie at x + 50 and
        // y + 22.
        if (Letztes_Feld >= 0 && Arbeits_Bild) {
            const int x = BALKEN_X + FELD_X[Letztes_Feld];
            Blit_Bild(Arbeits_Bild, x, BALKEN_Y, FELD_BR + 1, FELD_HO + 1, &Screen_Bild, x, BALKEN_Y);
        }
        if (feld >= 0) {
            const int x = BALKEN_X + FELD_X[feld];
            Draw_Frame(&Screen_Bild, x, BALKEN_Y, x + FELD_BR, BALKEN_Y + FELD_HO, RAHMEN_FARBE);
        }
    }
    Letztes_Feld = feld;
    // the field a press was made on, wherever the hand is now
    while (balken_klicks.Naechster(k))
        if (const int p = Feld_Bei(k->X, k->Y); p >= 0 && k->Taste == 1) return p;
    return -1;
}
}  // namespace

int Hit_Automatikbalken()
{
    Maus_Klick k;
    return Balken_Druck(&k);
}

int Automatikbalken_Pass()
{
    const int m = Manager_Jetzt();
    Maus_Klick k;
    const int p = Balken_Druck(&k);
    if (p < 0 || m < 0) return 0;
    // The decision falls after the full wait, so a short click also takes effect only then.
    Wait_Ticks(HALTEN_TICKS);
    // Brings the button state up to date; the test below would otherwise judge the state from
    // before the wait.
    Eingabe_Abfragen();
    // a click let go before the wait ended is a choice, however short it
    // was; so is one pressed again since (a double click the window handed
    // over at once, whose second press the driver may still show down)
    if (Get_Maus_Gehalten() != 0 && Maus_Druck_Nummer() == k.Nummer) {
        Save_Formation(p);
        Maus_Loslassen_Warten(k.Nummer);
        return 0;
    }
    if (!(Verfuegbar(m, Formation_Art()) & (1u << p))) return 0;
    return Select_Formation(p);
}

namespace {

Regler Gewicht_Regler[3];

// The callback takes no arguments, so the number of the weight is built into the function, one
// instance for each slider.
template <int I>
void Gewicht_Rueckruf()
{
    // Writes straight into the manager's record while the slider moves; closing the dialog has
    // nothing left to store and no way to take it back.
    if (Regler_Wert >= 0 && Manager_Aktuell < FORMATION_MANAGER)
        Manager[Manager_Aktuell].Aufstellung_Gewicht[I] = uint8_t(Regler_Wert);
}

}  // namespace

void Show_Aufstellung_Automatik()
{
    const int m = Manager_Jetzt();
    if (m < 0) return;
    Show_UhrPointer();
    constexpr int DX = 100, DY = 316, BR = 440, HO = 74;
    constexpr int REGLER_X[3] = {125, 233, 340};
    constexpr Regler_Callback RUECKRUF[3] = {Gewicht_Rueckruf<0>, Gewicht_Rueckruf<1>, Gewicht_Rueckruf<2>};
    const bool schirm = Screen_Da();
    Bild* dialog = Load_All_Cut(Make_Path("aufauto.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 0, 0, BR, HO);
    if (dialog && schirm) {
        Set_Font(dialog, Helv09, 0, 1);
        Draw_Text_Tags(dialog, "@TZ0067Spielerart@TZ0179Spielerst\x84rken@TZ0285Spielerzustand", 0, 26, 0xFFFF,
                       nullptr);
        Weich_Einblenden(&Screen_Bild, dialog, DX, DY);
    }
    for (int i = 0; i < 3; i++)
        Regler_Ball_Einrichten(&Gewicht_Regler[i], REGLER_X[i], 358, 90, 99, Manager[m].Aufstellung_Gewicht[i],
                               RUECKRUF[i]);
    TextButton ok{};
    ok.Text = "Ok";
    ok.X = 449;
    ok.Y = 352;
    ok.Aktiv = 1;
    Show_StdPointer();
    Bild* grund = nullptr;
    // Without a screen, mouse driver or work picture the loop is skipped, but the clean-up and the
    // new line-up below still run.
    if (schirm && Maus_Zustand.Treiber && Arbeits_Bild) {
        Draw_TextButtons(&Screen_Bild, &ok, 1);
        // the glow taken off "Ok" puts its ground back: the dialog with the
        // button, not the page under the dialog
        grund = Alloc_Bild(640, 480, Screen_Bild.Map->Tiefe);
        if (grund) {
            // The pointer is taken off first, or its image would become part of the saved ground.
            Hide_Pointer();
            Blit_Bild(&Screen_Bild, 0, 0, 640, 480, grund, 0, 0);
            Show_Pointer();
        }
        // Lets go of the press that opened the dialog before the loop starts to listen.
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        // a right press anywhere closes the dialog as "Ok" does
        Maus_Klicks klicks;
        klicks.Start();
        for (;;) {
            // a new slider starts at the manager's weight
            for (int i = 0; i < 3; i++)
                Regler_Zeichnen(&Gewicht_Regler[i], &Screen_Bild,
                                Gewicht_Regler[i].Sheet ? -1 : int(Manager[m].Aufstellung_Gewicht[i]), -1);
            if (Handle_TextButtons_Hover(grund ? grund : Arbeits_Bild, &ok, 1, 0, 0) == 0) break;
            if (Modal_Abfragen() || klicks.Zurueck()) break;
        }
    }
    for (auto& r : Gewicht_Regler) Regler_Freigeben(&r);
    Free_Bild(grund);
    if (dialog) Free_Bild(dialog);
    // A manual line-up (0) switches to preset 0 here, however the dialog was closed; a preset
    // already chosen stays.
    if (Formation_Wahl[m][0] == 0) Formation_Wahl[m][0] = 1;
    Aufstellung_Neu(m);
}
