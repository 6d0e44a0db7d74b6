#pragma once
// The values a load takes from a save, checked before the game goes on with
// them. A save can hold a sound check sum and still carry numbers the game
// would use as an index (a club, a manager, a round) or in 32-bit sums; such a
// save is refused like a damaged file instead of crashing days later.

// True when the game state a load has just installed is one the game can go
// on with. Looks only; changes nothing.
bool Spielstand_Werte_Pruefen();
