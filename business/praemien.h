#pragma once
// Premiums of the club business that the competitions pay out.
//
// Least form until the club business's premiums are built.

// Pays the national coach's premiums at the end of the World Cup.
void Book_Turnier_Platzierung();
