#pragma once
// The screen driver: finds out what the graphics card can do, switches it into
// one of four graphics modes and back to text mode, and tells every drawing
// routine where the visible picture lies: in the linear frame buffer, or behind
// the 64 KB window through which the card's memory is reached one bank at a
// time. All access to the card goes through video BIOS interrupt 10h issued as
// a real-mode interrupt call, and, for bank switches, through the BIOS's
// protected-mode window function when it has one.

#include <cstdint>

#include "gfx/bild.h"

struct Real_Regs;

// One slot of the driver's mode table. Only the modes of this table can ever
// be opened.
struct Screen_Modus_Slot {
    uint32_t Set_Funktion;     // 0 = not available; 0x13 (VGA) or 0x4F02 (VESA)
    uint32_t Modus;            // VESA mode number
    int32_t Breite, Hoehe;
    uint32_t Zeilen_Bytes;     // bytes per scan line from the mode information
    uint32_t Granularitaet;    // window granularity in KB (64 when the card gives 0)
    uint16_t Schreib_Fenster;  // 0 = window A, 1 = window B
    uint16_t Lese_Fenster;
    uint32_t Lfb_Physisch;     // physical address of the linear frame buffer, 0 = none
};
constexpr int SCREEN_SLOTS = 4;
extern Screen_Modus_Slot Screen_Treiber_Modi[SCREEN_SLOTS];

using Bank_Funktion = void (*)(uint16_t bank);

// State of the selected mode.
struct Screen_Treiber_Zustand {
    uint32_t Adapter;          // 0 none, 1 VGA only, 2 VESA
    uint32_t Set_Funktion;
    uint32_t Modus;            // bit 14 (0x4000) set when the linear frame buffer is used
    int32_t Breite, Hoehe;
    int32_t Zeilen_Bytes;      // bytes per line (the width when the card reports 0)
    uint8_t* Start;            // frame-buffer start: the window, or the mapped linear buffer
    uint8_t* Ende;
    uint32_t Fenster_Groesse;  // end minus start
    uint16_t* Bank_Tabelle;    // Bank_Tabelle; unused with a linear frame buffer
    uint16_t Schreib_Fenster, Lese_Fenster;
    uint8_t Banked;            // 1 = the bank window is in use
    uint32_t Lfb_Physisch;     // frame buffer in use: physical and mapped address (0 = none)
    uint8_t* Lfb_Linear;
    uint32_t PM_Fenster;       // address of the protected-mode window function, 0 = none
    Bank_Funktion Bank_Schreiben;  // bank-switch operations of the mode (null when linear)
    Bank_Funktion Bank_Lesen;
};
extern Screen_Treiber_Zustand Screen_Treiber;

// Entry i: the bank number that puts the i-th 64 KB block of the card's memory
// into the window (24 entries cover 1.5 MB).
constexpr int BANK_EINTRAEGE = 24;
extern uint16_t Bank_Tabelle[BANK_EINTRAEGE];

// Bank state, shared with the pointer code's interrupt-time drawing.
struct Bank_Zustand_Record {
    uint16_t Schreib_Bank;     // bank last switched into the write window; 0xFFFF none
    uint16_t Lese_Bank;
    uint16_t Letztes_Fenster;  // 0 = the last switch was of the write window, 1 = read
    volatile uint32_t Busy;    // 1 while a bank switch runs
    volatile uint16_t Irq_Zeichnen;  // 1 between Bank_Save and Bank_Restore
    uint16_t Gesichert_Lese, Gesichert_Schreib, Gesichert_Fenster;
};
extern Bank_Zustand_Record Bank_Zustand;

// Screen values used everywhere (copied into Screen_Bild by Init_Screen_Bild).
extern int32_t Screen_Breite;      // 640 until the first mode is set
extern int32_t Screen_Hoehe;       // 480 until the first mode is set
extern uint8_t* Screen_Adresse;    // frame-buffer start of the open mode
extern uint8_t Grafik_An;          // 1 after a mode was set, 0 after text mode
extern uint32_t Screen_Banked;     // the banked flag of the open mode
extern uint32_t Screen_Meldungen;  // 1: mode errors are printed
// Colour depth of the screen (15 or 16), set at start-up and kept by every
// reset of the game's state: the depth of new off-screen pages and the pixel
// layout colour effects assume.
extern uint8_t Farbtiefe;

// The palette of an 8-bit screen: 256 x (red, green, blue), 6 bits each;
// cleared by every Screen_Open.
extern uint8_t Screen_Palette[768];

// The visible screen's picture (static, never allocated or freed).
extern Bild Screen_Bild;

// The screen modes the program knows by name (start-up and the options).
struct Screen_Modus_Name {
    uint16_t Modus;
    const char* Name;
};
constexpr int SCREEN_MODUS_ANZAHL = 10;
extern const Screen_Modus_Name Screen_Modus_Liste[SCREEN_MODUS_ANZAHL];

// Runs Vesa_Init: 1 when at least one mode of the table is usable, else 0.
int Init_Grafik();
// VGA check, VESA detection and the table set-up; 1 = usable, 0 = none.
int Vesa_Init();
int Check_VGA();
int Vesa_Detect();
void Vesa_Scan();
// 1 when the mode is in the table and its slot available; selects the slot.
int Screen_Mode_Available(uint32_t modus);
// Switches to the mode and points Screen_Bild at it: 3 on success, 0 when the
// mode is not available ("Modus nicht vorhanden!" on the text screen).
int Screen_Open(uint32_t modus);
// Back to 80x25 text mode.
void Screen_Close();
// The mode switch below Screen_Open: 3 = done, 0 = refused.
int Vesa_Set_Mode(uint32_t modus);
void Vesa_Select_Mode(int slot);
// Copies the screen's width, height and frame-buffer address into the picture
// and marks it as the screen.
void Init_Screen_Bild(Bild* b);
// Whether a graphics mode is open and the screen picture has its pixels: the
// screens draw, and wait for the player, only then (a text-mode or test run
// without a screen goes through them without drawing).
bool Screen_Da();
// Returns at once: nothing may depend on a delay here.
void Wait_Retrace(int schritt);
// Maps the linear frame buffer of a standard VESA mode; null on failure.
uint8_t* Map_VESA_LFB(uint32_t modus);

// The extender's services the detection needs.
void Dpmi_Real_Int(int nummer, Real_Regs& r);
// A DOS memory block of `paragraphen` x 16 bytes: its real-mode linear address
// (segment x 16), 0 on failure.
uint32_t Dos_Mem_Alloc(uint32_t paragraphen);
void Dos_Mem_Free(uint32_t adresse);

// Bank switches (0xFFFF does nothing).
void Bank_Write_Int10(uint16_t bank);
void Bank_Read_Int10(uint16_t bank);
void Bank_Write_PM(uint16_t bank);
void Bank_Read_PM(uint16_t bank);
// Bracket interrupt-time drawing so the main code finds its bank as it left it.
void Bank_Save();
void Bank_Restore();

// Puts the driver back to its start state (no mode, tables cleared). Tests.
void Screen_Reset();
