#pragma once
// Quick jumps that run one page of a menu modally from outside the office.
//
// Least form until the pools page is built: the jump shows nothing.

// The pools page of the current manager with the day's results beside his
// tips, after his tips have won.
void Call_TOTO();
