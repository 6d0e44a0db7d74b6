#pragma once
// What the game keeps from one use to the next of a file or of the game it
// runs (Vorräte: stores): pictures made of files, files read whole, what it
// knows of the goal-scene archives, tables computed from the results. Each
// store looks at its sources before it hands anything out; but a change of
// game replaces a slot's files wholesale, often within the file system's time
// step of the game's last look at them, and whatever was kept of the game
// before would only hold memory. So a change of game throws every store away.

// Every store emptied: the next use reads the disk (or the records) again.
// Called by a new game, a load, a change of a slot's folders and the whole
// reset.
void Vorraete_Vergessen();
