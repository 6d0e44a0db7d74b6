#pragma once
// The working values of the newspaper article being written, which the text
// templates read and the match's interview fills.

#include <cstdint>

struct Spielbericht;

// `Bericht_Werte`: the working values of the newspaper article being written,
// rebuilt for every page.
constexpr int BERICHT_VARIABLEN = 100;  // "%xz" reads entries 1..99
constexpr int BERICHT_SAETZE = 15;
struct Bericht_Werte_Satz {
    int32_t Schuesse[2] = {};  // every shot of the match, home and away
    // The choice variables that "%xz" reads (entry n is variable n):
    // 1 perspective (1 home, 2 away), 2 the match's quality (1-4), 3 the
    // outcome for the perspective side (1 draw, 2 win, 3 loss), 4 the
    // trainer's mood (1 unsatisfied, 2 satisfied), 5 the verdict (1 deserved,
    // 2 lucky).
    int32_t Variablen[BERICHT_VARIABLEN] = {};
    int32_t Fruehe_Fuehrung = 0;    // a goal before minute 8 for the perspective side
    int32_t Frueher_Rueckstand = 0; // ... against it
    int32_t Schussbilanz = 0;       // home minus away shots, later the winner's view
    int32_t Karten = 0;             // yellow, yellow-red and red cards of the match
    int32_t Spaete_Entscheidung = 0;  // 0, or the side (1 home, 2 away) that levelled or went ahead after minute 80
    const Spielbericht* Bericht = nullptr;  // the report "%y" reads (null: none)
    int32_t Saetze[BERICHT_SAETZE] = {};    // rows of the article, counted from row 70
    int32_t Satz_Anzahl = 0;
    int32_t Ohne_Seite = 0;  // a competition round: everything but the drawing
};
extern Bericht_Werte_Satz Bericht_Werte;

// The names the template interpreter reads them by: `Bericht_Variablen` is the
// table of choice variables, `Bericht_Spiel` the report.
inline int32_t (&Bericht_Variablen)[BERICHT_VARIABLEN] = Bericht_Werte.Variablen;
inline const Spielbericht*& Bericht_Spiel = Bericht_Werte.Bericht;
