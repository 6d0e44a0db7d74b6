/*
 * Holds the one record the menu screens share and hands its clock part to the timer. The record is
 * built with its cell positions before the timer learns of it, at program load and again on a
 * reset.
 */
#include "ui/menu_zustand.h"

#include "platform/host/host.h"

namespace {

// The cells of the turn clock, clockwise from twelve o'clock.
const int32_t UHR_POSITIONEN[UHR_ZELLEN][2] = {
    {29, 0},  {33, 0},  {36, 0},  {39, 1},  {42, 2},  {44, 3},  {46, 5},  {48, 6},  {50, 9},  {52, 11},
    {54, 14}, {55, 17}, {56, 21}, {57, 24}, {57, 27}, {57, 30}, {57, 33}, {57, 36}, {56, 39}, {55, 41},
    {54, 44}, {52, 46}, {50, 48}, {48, 50}, {46, 52}, {44, 54}, {41, 55}, {39, 56}, {36, 57}, {33, 57},
    {30, 57}, {27, 57}, {24, 57}, {21, 56}, {17, 55}, {14, 54}, {11, 52}, {9, 50},  {6, 48},  {5, 46},
    {3, 44},  {2, 41},  {1, 39},  {0, 36},  {0, 33},  {0, 30},  {0, 27},  {0, 24},  {1, 21},  {2, 17},
    {3, 14},  {5, 11},  {6, 9},   {9, 6},   {11, 5},  {14, 3},  {17, 2},  {21, 1},  {24, 0},  {27, 0},
};

Menu_Zustand_Satz Anfang()
{
    Menu_Zustand_Satz m;
    for (int i = 0; i < UHR_ZELLEN; i++) {
        m.uhr_positionen[i][0] = UHR_POSITIONEN[i][0];
        m.uhr_positionen[i][1] = UHR_POSITIONEN[i][1];
    }
    return m;
}

}  // namespace

// Must stay above uhr_gegeben: initialisers in one source file run from top to bottom, so the
// timer gets a record that is already filled.
Menu_Zustand_Satz Menu_Zustand = Anfang();

namespace {
// the timer moves the menus' clock from program load on
const int uhr_gegeben = (Set_Maus_Uhr(&Menu_Zustand), 0);
}  // namespace

void Menu_Zustand_Reset()
{
    Menu_Zustand = Anfang();
    Set_Maus_Uhr(&Menu_Zustand);
}

// Either condition alone ends the loop.
bool Menu_Verlassen() { return Menu_Zustand.uhr_abgelaufen || Host_Quit_Requested(); }
