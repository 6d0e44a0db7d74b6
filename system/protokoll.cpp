#include "system/protokoll.h"

#include <cstring>

#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "system/start.h"

Protokoll_Zustand Protokoll_Status;
char PrgPos_Stack[PRGPOS_TIEFE + 1][PRGPOS_NAME] = {"main"};
int32_t PrgPos_Tiefe = 0;

void Protokoll_Anlegen()
{
    if (!Start_Flags.PROTOKOLL) return;
    if (FILE* f = Dos_fopen(PROTOKOLL_DATEI, "wb+")) std::fclose(f);
}

void Protokoll(const char* text)
{
    if (!Start_Flags.PROTOKOLL || !text) return;
    // Opened and closed for every line, so that the trace up to a crash is on
    // disk. Text mode: every LF, also the one of the line end, becomes CR LF.
    FILE* f = Dos_fopen(PROTOKOLL_DATEI, "at");
    if (!f) return;
    std::fputs(text, f);
    std::fputs("\r\n", f);
    std::fclose(f);
}

void Debug_Zeile(const char* text, int stufe, int32_t farbe)
{
    (void)farbe;
    if (!Start_Flags.PROTOKOLL || !text) return;
    Protokoll(text);
    bool zeigen = stufe == -1 || (stufe >= 1 && stufe <= 3 && Protokoll_Status.Trace_Stufe >= stufe);
    if (!zeigen) return;
    // The debug column exists only in the 800x600 test mode; no screen is open
    // here yet, so a shown line goes nowhere.
}

void Push_PrgPos(const char* name)
{
    if (PrgPos_Tiefe < PRGPOS_TIEFE) {
        PrgPos_Tiefe++;
        std::strncpy(PrgPos_Stack[PrgPos_Tiefe], name ? name : "", PRGPOS_NAME - 1);
        PrgPos_Stack[PrgPos_Tiefe][PRGPOS_NAME - 1] = 0;
    }
}

void Pop_PrgPos()
{
    if (PrgPos_Tiefe > 0) PrgPos_Tiefe--;
}

void Wait_Ticks(int n)
{
    if (n > 0) Host_Delay_Ms(uint32_t(n) * 20);
}

void Protokoll_Reset()
{
    Protokoll_Status = Protokoll_Zustand{};
    std::memset(PrgPos_Stack, 0, sizeof PrgPos_Stack);
    std::strcpy(PrgPos_Stack[0], "main");
    PrgPos_Tiefe = 0;
}
