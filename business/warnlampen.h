#pragma once
// The warning checks of a manager (overdraft, free advertising slots,
// line-up, contracts, ...) that light the lamps of the tool bar.

// Sets manager m's ten warning conditions anew and redraws the lamps when one
// changed. Least form until the club business is built: it checks nothing.
void Set_Warnlampen(int manager);
