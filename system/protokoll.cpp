#include "system/protokoll.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "system/fonts.h"
#include "system/start.h"

namespace {

// The debug column right of the 640 pixels of the game in the 800x600 test
// mode: 58 lines of 10 pixels, the newest marked red.
constexpr int SPALTE_X = 640;
constexpr int SPALTE_ZEILEN = 58;
constexpr uint16_t SPALTE_GRUND = 0x0821;
constexpr uint16_t SPALTE_ROT = 0xD000;

void Spalte_Zeichnen(const char* text, int stufe, int32_t farbe)
{
    if (!Grafik_An || !Screen_Bild.Map || Screen_Bild.Map->Br <= SPALTE_X) return;
    if (!Helv08) {
        Text_Printf("%s\n", text);
        return;
    }
    int32_t& zeile = Protokoll_Status.Zeile;
    Fill_Rect(&Screen_Bild, SPALTE_X + 1, zeile * 10, 3, 10, SPALTE_GRUND);
    zeile = zeile % SPALTE_ZEILEN + 1;
    Fill_Rect(&Screen_Bild, SPALTE_X, zeile * 10, 160, 10, SPALTE_GRUND);
    // The line is white, then recoloured: red for errors, else the given
    // colour. On the plain band that is the text drawn in its final colour.
    uint16_t tinte = stufe == -1 ? SPALTE_ROT : uint16_t(farbe);
    Font* alt_font = Screen_Bild.Schrift;
    int32_t alt_stil = Screen_Bild.Text_Stil;
    int32_t alt_abstand = Helv08->Abstand;
    Set_Font(&Screen_Bild, Helv08, 0, alt_abstand);
    Draw_Text(&Screen_Bild, text, SPALTE_X + 5, zeile * 10, tinte);
    Set_Font(&Screen_Bild, alt_font, alt_stil, alt_abstand);
    Fill_Rect(&Screen_Bild, SPALTE_X + 1, zeile * 10, 3, 10, SPALTE_ROT);
}

// The protocol file held open between lines, and the game directory it lies
// in (a new game directory, as tests set one, opens the file there).
FILE* protokoll_datei = nullptr;
std::string protokoll_ordner;

void Protokoll_Schliessen()
{
    if (protokoll_datei) std::fclose(protokoll_datei);
    protokoll_datei = nullptr;
    protokoll_ordner.clear();
}

}  // namespace

Protokoll_Zustand Protokoll_Status;
char PrgPos_Stack[PRGPOS_TIEFE + 1][PRGPOS_NAME] = {"main"};
int32_t PrgPos_Tiefe = 0;

void Protokoll_Anlegen()
{
    Protokoll_Schliessen();
    if (!Start_Flags.PROTOKOLL) return;
    if (FILE* f = Dos_fopen(PROTOKOLL_DATEI, "wb+")) std::fclose(f);
}

void Protokoll(const char* text)
{
    if (!Start_Flags.PROTOKOLL || !text) return;
    // Every line goes to the file at once, so that the trace up to a crash is
    // there. The file stays open between lines: a run writes tens of
    // thousands of them, and opening it for each cost more than a match.
    // Text mode: every LF, also the one of the line end, becomes CR LF.
    if (!protokoll_datei || protokoll_ordner != Dos_Host_Spiel_Verzeichnis()) {
        Protokoll_Schliessen();
        protokoll_datei = Dos_fopen(PROTOKOLL_DATEI, "at");
        if (!protokoll_datei) return;
        protokoll_ordner = Dos_Host_Spiel_Verzeichnis();
        // the program's end closes it: a stream left open at the exit is
        // flushed but never given back
        static const bool am_ende = std::atexit(Protokoll_Schliessen) == 0;
        (void)am_ende;
    }
    std::fputs(text, protokoll_datei);
    std::fputs("\r\n", protokoll_datei);
    std::fflush(protokoll_datei);
}

void Debug_Zeile(const char* text, int stufe, int32_t farbe)
{
    if (!Start_Flags.PROTOKOLL || !text) return;
    Protokoll(text);
    bool zeigen = stufe == -1 || (stufe >= 1 && stufe <= 3 && Protokoll_Status.Trace_Stufe >= stufe);
    if (zeigen) Spalte_Zeichnen(text, stufe, farbe);
}

void Push_PrgPos(const char* name)
{
    if (PrgPos_Tiefe < PRGPOS_TIEFE) {
        PrgPos_Tiefe++;
        std::strncpy(PrgPos_Stack[PrgPos_Tiefe], name ? name : "", PRGPOS_NAME - 1);
        PrgPos_Stack[PrgPos_Tiefe][PRGPOS_NAME - 1] = 0;
    }
    Poll_Maus();
}

void Pop_PrgPos()
{
    if (PrgPos_Tiefe > 0) PrgPos_Tiefe--;
    Poll_Maus();
}

void Wait_Ticks(int n)
{
    if (n > 0) Host_Delay_Ms(uint32_t(n) * 20);
}

void Protokoll_Reset()
{
    Protokoll_Schliessen();
    Protokoll_Status = Protokoll_Zustand{};
    std::memset(PrgPos_Stack, 0, sizeof PrgPos_Stack);
    std::strcpy(PrgPos_Stack[0], "main");
    PrgPos_Tiefe = 0;
}
