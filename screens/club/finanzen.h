#pragma once
// The finance pages as the match day uses them: the season forecast and the
// automatic finance actions of a manager who delegated them.
//
// Least form until the finance pages are built: both leave the accounts as
// they are.

// Recomputes the current manager's season forecast (its two mode words set
// to 1).
void Calc_Prognose();
// The automatic finance actions of manager m, at the start of his turn.
void Handle_Finanz_Automatik(int m);
