#pragma once
// The program's flow: start-up, the game, shut-down. The start switches, the
// colour table and the command line it fills live in system/start.

// The version text the start-up report shows.
inline constexpr const char* ELFMARK_VERSION = "1.30";

// The program's entry: start-up, the game, shut-down. Never returns.
[[noreturn]] void Elfmark_Main(int argc, char** argv);

// The start-up's share of the end (the routine it gives Programm_Ende): the
// end picture, then the interface pictures, sound, mouse and screen; the
// message on the text screen once it is back in text mode; then pointers,
// fonts and CD audio. Programm_Ende goes on with the cache and memory.
void Ende_Freigeben(const char* meldung);

// Ends the program with a one-line message when a directory the game writes
// into (installation, save, tmp, daten, text) cannot be written.
void Schreibrechte_Pruefen();

// After the game: releases the world arrays, the text block and the other
// buffers the world-data load and the new game hold. Nothing reads them after.
void Free_Globale_Puffer();

// Opens the program file twenty times at once and closes them again (a check
// of the DOS file handles that ignores every failure).
void Test_File_Handles();
