#pragma once
// The Saison menu in its least form: the step of its friendlies page that
// arranges a friendly with a club clicked in the page's table. The menu, its
// pages and the table fit around it.

// The current manager asks the club for a friendly; when the arrangement is
// made, the calendar page chooses its day and the friendly is booked, or its
// payments go back. A national coach plays national teams only (clubs above
// 357). Returns 1 when a friendly was booked.
int Handle_Freundschaftsspiel_Klick(int verein);
