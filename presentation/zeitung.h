#pragma once
// The newspaper as the main menu opens it at the start of a turn.
//
// Least form until the match presentation is built: the place premium of the
// season-end day and the opening of the paper while news wait unread.

// The current manager's place premium on the season-end day (event byte 6:
// the place to reach), then the paper while his news are unread (not for the
// national coach).
void Check_Zeitung_Praemie();

// The newspaper page of the current manager; his news count as read.
void Show_Zeitung();
