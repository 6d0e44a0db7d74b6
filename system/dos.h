#pragma once
// The DOS services of the game: Ctrl-Break and Ctrl-C made harmless, critical
// errors answered with ignore, and two blocks of DOS memory held in reserve
// for the sound drivers and the movie player.

#include <cstdint>

// Registers Hard_Error_Handler as the critical-error handler; returns 1.
int Install_Hard_Error();
// Answers every critical error with 0, ignore.
int Hard_Error_Handler(unsigned geraet_fehler, unsigned fehler_code);
// Once only: Ctrl-Break and Ctrl-C do nothing from now on.
void Install_Break_Handler();
// Gives Ctrl-Break and Ctrl-C back what they did before.
void Remove_Break_Handler();

// Reserve a DOS block of 2048 or 1024 paragraphs and remember its selector
// (0 when it failed); the free calls give it back. All return 1.
int Reserve_DOS_Speicher_32K();
int Reserve_DOS_Speicher_16K();
int Free_DOS_Speicher_32K();
int Free_DOS_Speicher_16K();
// The selectors held (0: none).
uint16_t DOS_Speicher_32K();
uint16_t DOS_Speicher_16K();

// Tests: hooks off, blocks given back.
void Dos_Dienste_Reset();
