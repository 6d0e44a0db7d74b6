#pragma once
// Movies of the office: a competition won by a human club plays its movie.
//
// Least form until the office screens play movies.

// Plays the movie file of the movie directory; nothing for null.
void Play_Film(const char* datei);
