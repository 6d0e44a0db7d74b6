#pragma once
// The match-day newspaper: after the matches every pairing with a human club
// gets a page with a generated headline and article, written for one human
// side from the course of the match, a photo of the last 3-D scene and a
// report column with the line-ups, the goals, the chance ratio and the cards.
// The running values the article is written from are kept shot by shot
// during the match (Update_Spielverlauf).

#include <cstdint>

#include "ui/textvorlage.h"

struct Bild;
struct Spielbericht;
struct Spielrunde;

// `Schlagzeilen_Tabelle`: rows 0-69 the headlines in 24 categories, rows 70-178
// the article sentences in 20 groups; row 179 is never used.
constexpr int SCHLAGZEILEN_ZEILEN = 180;
constexpr int SCHLAGZEILEN_KATEGORIEN = 24;
constexpr int SATZ_GRUPPEN = 20;
constexpr int SATZ_ERSTE_ZEILE = 70;
extern const char* const Schlagzeilen_Tabelle[SCHLAGZEILEN_ZEILEN];
extern const uint8_t SCHLAGZEILEN_ANZAHL[SCHLAGZEILEN_KATEGORIEN];
extern const uint8_t SAETZE_ANZAHL[SATZ_GRUPPEN];
// The first row of a headline category or a sentence group.
int Schlagzeilen_Erste_Zeile(int kategorie);
int Satz_Erste_Zeile(int gruppe);

// The pair of clubs of the page being written.
extern int32_t Bericht_Heim, Bericht_Gast;
// The expanded headline of the last page.
constexpr int SCHLAGZEILE_LAENGE = 256;
extern char Schlagzeile[SCHLAGZEILE_LAENGE];

// After every decided shot: kind 0 goal, 1 no goal; side 0 home, 1 away.
void Update_Spielverlauf(Spielbericht* bericht, int art, int seite);
// The pages of today's matches with a human club (not while the newspaper is
// switched off or manager 0 coaches the national team only).
void Show_Zeitungen_Spieltag();
// The page of pairing p of a match record.
void Show_Zeitung_Seite(Spielrunde* r, int p);
// The report column into the picture (null: nothing drawn) and the article's
// values in Bericht_Werte.
void Make_Spielbericht(Bild* bild, Spielrunde* r, int p);
// Headline row `zeile` expanded into Schlagzeile: its first part, a blank,
// the rest.
void Make_Schlagzeile(int manager, int zeile);
// The headline's choice rule: the current row stays when a draw of 1..weight
// is at most the counter; else the counter becomes 1 and a row of
// first..last is drawn.
int Get_Zufall_Zeile(int gewicht, int zeile, int* zaehler, int erste, int letzte);
// Chooses the article for the values in Bericht_Werte and its report (which
// already speaks for the perspective side): fills the sentence list and
// returns the headline row.
int Waehle_Artikel();
// The whole article (headline, 0x01, sentences) into the buffer.
void Schreibe_Artikel(int zeile, char* puffer, int groesse);

// Bericht_Werte and the pair back to their start values (tests).
void Spielbericht_Reset();
