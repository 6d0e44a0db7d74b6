#pragma once
// The Spieler menu (submenu 3): page 0 "Transfer" the transfer market, page 1
// "Suchen" the search profiles, youth players, talent scout and expiring
// contracts, page 2 "Verträge" the contracts of the own squad. One loop shows
// the chosen page and hands every event to it until the manager leaves.

#include <cstdint>

#include "ui/fbutton.h"
#include "ui/textbutton.h"

struct Bild;

// The bar: 0 "Transfer", 1 "Suchen", 2 "Verträge", 8 "Haupt@Menu".
extern FButton Spieler_FButtons[FBUTTON_LEISTE];
// The page shown last, for all managers (1 "Suchen" at program start).
extern int32_t Spieler_Seite;

// `Transfer_Buttons`: "Abwerben", "Verkaufen" (a radio pair with
// "Verleihen"), "Verleihen", "Markieren" (a switch), "Transfer", "Filter".
enum : int {
    TB_ABWERBEN = 0,
    TB_VERKAUFEN = 1,
    TB_VERLEIHEN = 2,
    TB_MARKIEREN = 3,
    TB_TRANSFER = 4,
    TB_FILTER = 5,
    TRANSFER_KNOEPFE = 6,
};
extern TextButton Transfer_Buttons[TRANSFER_KNOEPFE];
// `Suchmodus_Buttons`: the search modes "Jugend", "Talentsucher",
// "Auslaufend", "Auto Suche" (one chosen at a time) and the actions
// "Vorschlag" and "Suchen".
enum : int {
    SM_JUGEND = 0,
    SM_TALENTSUCHER = 1,
    SM_VORSCHLAG = 2,
    SM_SUCHEN = 3,
    SM_AUSLAUFEND = 4,
    SM_AUTO = 5,
    SUCHMODUS_KNOEPFE = 6,
};
extern TextButton Suchmodus_Buttons[SUCHMODUS_KNOEPFE];
// `Suchpositionen_Buttons`: "Tor", "Abwehr", "Mittelfeld", "Angriff", the
// wanted position groups of the profile shown.
constexpr int SUCHPOSITIONEN_KNOEPFE = 4;
extern TextButton Suchpositionen_Buttons[SUCHPOSITIONEN_KNOEPFE];

// The profile blocks of the modes.
enum : int { PROFIL_AUTO = 0, PROFIL_FILTER = 1, PROFIL_JUGEND = 2, PROFIL_AUSLAUFEND = 3, PROFIL_TALENT = 4 };

// 1 while "Verkaufen" is chosen (offers are transfers), 0 for "Verleihen"
// (loans).
extern int32_t Transfer_Verkaufen;
// 1 while "Markieren" is on: a click on a row marks it instead of opening
// the player card.
extern int32_t Transfer_Markiermodus;
// The profile block the search page shows (null when none).
extern uint8_t* Aktuelles_Suchprofil;
// The squad place (counted from the club's first) whose negotiation the
// contracts page opens at once; -1 none. Written by the contracts jump.
extern int8_t Vertrag_Vorwahl;
// `Transfer_Puffer`: the 440 x 340 composition picture of the menu's panels.
extern Bild* Transfer_Puffer;
void Alloc_Transfer_Puffer();  // only when it is null
void Free_Transfer_Puffer();

// Runs the menu on the work picture with the given bar until it is left. The
// quick jumps set Spieler_Seite and the modal flag of Menu_Zustand and pass
// their reduced bar with modal 1.
void Menu_Spieler(Bild* arbeit, int, FButton* leiste, int modal);

// The profile block of the first chosen search mode in the order "Auto
// Suche", "Jugend", "Auslaufend", "Talentsucher" (null when none), kept in
// Aktuelles_Suchprofil; its position bits go into Suchpositionen_Buttons and
// the squad analysis of the manager's club is made anew.
uint8_t* Select_Suchprofil(TextButton* modi);
// Page 2's set-up (the contracts panel is the contracts page's).
void Show_Spieler_Vertraege(Bild* arbeit, FButton* leiste);
// Frees what the pages hold.
void Leave_Spieler_Seite();
// The action "Transfer": the marked own players go on the market, an offer
// opens for every marked market player.
void Check_Transfer_Hinweis();
// The action "Suchen" of the mode "Auslaufend": the players of other clubs
// whose contracts run out and who fit profile block 3, one question each.
void Ask_Vertragsende_Spieler();

// Tests: bar, page, buttons and state back to their start.
void Menu_Spieler_Reset();
