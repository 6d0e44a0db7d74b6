#pragma once
// The ten warning conditions of a manager that light the lamps of the tool
// bar: shares in profit, overdraft with assets left, a free advertising slot,
// overtraining, an exhausted player in the eleven, too few in the line-up or
// on the bench, a reckless tactic, a running-out contract, a refused licence.

// Sets manager m's ten warning conditions anew and redraws the lamps when one
// changed; nothing for a manager who does not play, nor outside a turn.
void Set_Warnlampen(int manager);
