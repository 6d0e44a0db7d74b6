#pragma once
// The season-end presentations: a competition's winner or participants, and
// the promoted and relegated clubs of each boundary of the league pyramid.
//
// Least form until the match presentation is built: nothing is shown.

#include <cstdint>

// The background of the season-end presentations (picture number).
void Set_Praesentation_Hintergrund(int bild);
// One club of a winner or participant presentation.
void Show_Sieger(const char* titel, const char* untertitel, int verein);
// One pair of the promotion presentation, on the boundary's picture.
void Show_Auf_Absteiger(const char* bildname, int aufsteiger, int absteiger);
