#pragma once
// The two jumps into the game's set-up: loading a game from the new-game
// screen (the options menu in load-only mode, with only "Laden@Sichern" and
// "Weiter" in its bar) and the set-up of a manager who joins the running game.

// 1 when a game was loaded. `sichern`: the work picture and the screen are
// kept and put back afterwards.
int Call_Laden(int, int sichern);
// Runs the new-game driver for one more manager around the running game.
// 1 when a game was loaded (the driver never loads for a joining manager).
int Call_Laden_Neustart(int, int sichern);
