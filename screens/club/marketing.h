#pragma once
// The marketing page of the Verein menu: the 14 perimeter boards, the shirt
// and the TV rights, sold through monthly contracts with sponsors, and the
// three marketing investments. Four sub-pages: "Banden", "Trikot",
// "TV-Rechte" and "Investitionen".
//
// This file holds the page's state and the rules behind it (the offer list,
// the slot states, the count of a contract's boards, the option that falls
// due); marketing_bilder.cpp draws the pictures and builds the panels. The
// menu loop (menu_verein.cpp) handles the clicks.

#include <cstdint>

#include "gfx/regler.h"

struct Bild;

constexpr int MARKETING_BANDEN = 0, MARKETING_TRIKOT = 1, MARKETING_TV = 2, MARKETING_INVESTITIONEN = 3;
constexpr int TV_ANGEBOTE = 5;
constexpr uint8_t KEIN_BUCHSTABE = 255;

// The board strip: a 1280 x 158 picture, a 440-wide window of it visible.
constexpr int STREIFEN_BR = 1280, STREIFEN_HO = 158;
constexpr int STREIFEN_FENSTER_X = 100, STREIFEN_FENSTER_Y = 80, STREIFEN_FENSTER_BR = 440;
constexpr int STREIFEN_SCROLL_MAX = STREIFEN_BR - STREIFEN_FENSTER_BR;  // 840

// `Marketing_Zustand`: shared by the panels and the menu loop.
struct Marketing_Zustand_Satz {
    int Art = 0;      // the kind K shown: 0 boards, 1 shirt, 2 TV (3 investments)
    int Ansicht = 0;  // 0 running contracts, 1 follow-up contracts
    // The record in the contract box: a slot half or an offer; null none.
    uint8_t* Gezeigt = nullptr;
    uint8_t Laufend = 0;       // a running contract is shown ("Einnahme", else "Angebot")
    uint8_t Ist_Angebot = 0;   // the shown record is an offer (its boards counted as wanted)
    uint8_t Zeige_Angebote = 0;
    int Liste[10] = {};  // offer numbers of the kind with an amount
    int Liste_Anzahl = 0;
    int Liste_Pos = 0;   // list position of the shown offer
    int Letzter_Wert = -1;  // the offer-list slider's last value
    uint8_t Frei[16] = {};  // per slot of the kind: free in the view
    int Frei_Anzahl = 0;
    uint8_t Buchstabe[14] = {};          // board sponsor letters of the view (255 none)
    uint8_t Buchstabe_Laufend[14] = {};  // those of the running contracts
    uint8_t Klasse[14] = {};             // income class of the running board contracts
    int Trikot_Logo = 0, TV_Logo = 0;    // sponsor index + 1 of the view, 0 none
    // The strip.
    Bild* Streifen = nullptr;
    int Banden_Von[14] = {}, Banden_Bis[14] = {};
    int Scroll = 0;
    int Hervorgehoben = -1;
    Regler Scroll_Regler;
    Regler Angebot_Regler;
    // Cached pictures.
    Bild* Logos[10] = {};
    Bild* Trikot_Bild = nullptr;   // the coloured shirt, 302 x 191
    Bild* Trikot_Panel = nullptr;  // the shirt page's boxes
    Bild* Satellit_Anim = nullptr;
    Bild* Boxen_Grund = nullptr;  // the panel's box rows without their texts
    Bild* Arbeit = nullptr;  // the work picture the page was built on
};
extern Marketing_Zustand_Satz Marketing_Zustand;

// The offer list of kind K: offers with an amount, in order; the first of the
// largest amount is shown. 5 for TV (its offers), else 0.
int Build_Werbe_Angebote();
// Free flags and count, the board letters, the income classes and the shirt
// and TV logos of kind K in the view.
void Build_Banden_Status();
// Board status twice, as the panels need it: the running boards' letters
// for the class row, then kind K in the view.
void Build_Marketing_Status();
// Board slots 0-13 whose record in the half (0 running, 1 follow-up) has an
// amount and carries the contract number.
int Count_Sponsor_Banden(int teil, int nummer);
// Settles the option of the contract shown when it falls due: the sponsor
// stays when the club's standing beats his value and the manager says yes.
// 1 when the contract ended (the caller rebuilds the panel), else 0.
int Handle_Werbe_Option();
// The shown record as slot and half of the current manager: slot 0-15, -1
// when it is none of them.
int Get_Gezeigter_Platz(int* teil);
// The offer of kind K number n of the current manager.
uint8_t* Get_Werbe_Angebot(int art, int n);
// The file of board i (0-13) with the sponsor letter (0-9, above 9 as 9;
// KEIN_BUCHSTABE empty): "bandeA01.all" ... "bandeX14.all".
void Banden_Datei_Name(char* ziel, int i, int buchstabe);

// What "annehmen" did with the shown offer.
enum class Annahme { KEIN_ANGEBOT, KEIN_PLATZ, ANGENOMMEN };
// Signs the offer shown for kind K in the view's half: boards from slot 13
// down under one new contract number, shirt and TV into their slot. Without
// room nothing is copied (the caller tells the manager).
Annahme Accept_Werbe_Angebot();
// The tip after the notice that no place is free.
void Show_Werbung_Tip();

// The three investments k = 0 (campaign), 1 and 2 (monthly items) on
// "investieren": the calculator asks the amount.
void Marketing_Investieren(int k);

// The panels of the four sub-pages (destination, background).
void Get_Tabelle_Marketing_Banden(Bild* ziel, Bild* hintergrund);
void Get_Tabelle_Marketing_Trikot(Bild* ziel, Bild* hintergrund);
void Get_Tabelle_Marketing_TV(Bild* ziel, Bild* hintergrund);
void Get_Tabelle_Marketing_Investitionen(Bild* ziel, Bild* hintergrund);
// The panel of kind K (or the investments).
void Get_Tabelle_Marketing(Bild* ziel, Bild* hintergrund);

// Pictures.
// The strip of the letters with the free boards brightened.
void Draw_Banden_Streifen(const uint8_t* buchstaben, const uint8_t* frei);
void Refresh_Banden_Streifen();
void Callback_Banden_Scroll();
// The board under the mouse (0-13) or -1, highlighted on the screen.
int Hit_Banden();
void Callback_Werbe_Angebot();
void Draw_Marketing_Saldo(Bild* bild, int y);
void Refresh_Marketing_Saldo();
void Draw_Werbevertrag(Bild* bild, int x, int y);
void Refresh_Werbevertrag();
// The shirt in the kit colours (low and high nibble of the club's colour byte).
Bild* Draw_Trikot(int a, int b);
void Draw_Trikot_Logo(Bild* bild, int x, int y, int logo);
void Refresh_Trikot(int logo);
void Draw_TV_Werbung(Bild* bild, int x, int y, int logo);
void Refresh_TV_Werbung(int logo);
void Draw_Werbe_Kategorien(Bild* bild, int x, int y, const uint8_t* buchstaben, const uint8_t* klassen);
// Stops the satellite animation (for a dialog of the TV page) and starts it
// again.
void Stop_Satellit();
void Start_Satellit();
// Frees the strip, the shirt, the sliders, the logos and the animation.
void Free_Tabelle_Marketing();

// Tests: the page state back to its start.
void Marketing_Reset();
