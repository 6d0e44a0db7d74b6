#pragma once
// Quick jumps that run one page of a menu modally from outside the office.
//
// Least forms until the jumps are built: the pools page shows nothing; the
// search page runs the Spieler menu modally on page 1; the league tables in
// picking mode show nothing.

// The pools page of the current manager with the day's results beside his
// tips, after his tips have won.
void Call_TOTO();
// The search page of the Spieler menu, modal, editing the transfer filter.
void Call_Suchen();
// The league tables in picking mode (0, 0, 2): the manager browses clubs and
// opens player cards.
void Call_LigaStaerkenTabelle(int a, int b, int modus);

// Called by every Call_LigaStaerkenTabelle (tests stand in for the manager's
// choice with it); null: nobody watches.
extern void (*Call_LigaStaerkenTabelle_Beobachter)(int modus);
