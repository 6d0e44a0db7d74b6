/*
 * Keeps the player loans in two separate tables. Leihliste packs player, owner and borrower into
 * one word, with the months at the same index of Leih_Monate; a word of 0 is no loan. The three
 * Leihgaben arrays also share an index, and a place there is free when its masked player number is
 * not a valid one.
 */
#include "world/leihliste.h"

#include <cstring>

uint32_t Leihliste[LEIHEN_ANZAHL];
uint8_t Leih_Monate[LEIHEN_ANZAHL];
uint16_t Leihgaben_Spieler[LEIHGABEN_ANZAHL];
uint8_t Leihgaben_Manager[LEIHGABEN_ANZAHL];
Kaderplatz Leihgaben_Kaderplatz[LEIHGABEN_ANZAHL];

int Find_Leihgabe_Frei()
{
    for (int i = 0; i < LEIHGABEN_ANZAHL; i++)
        if ((Leihgaben_Spieler[i] & KADER_SPIELER_MASKE) >= SPIELER_ANZAHL) return i;
    return -1;
}

int Find_Leihgabe(int spieler)
{
    // The check on spieler keeps a search for an invalid number from matching a free place.
    for (int i = 0; i < LEIHGABEN_ANZAHL; i++)
        if ((Leihgaben_Spieler[i] & KADER_SPIELER_MASKE) == spieler && spieler < SPIELER_ANZAHL) return i;
    return -1;
}

void Set_Leihgabe(int i, int spieler, int manager, const Kaderplatz& platz)
{
    // The -1 that Find_Leihgabe_Frei returns for a full table ends here, and nothing is stored.
    if (i < 0 || i >= LEIHGABEN_ANZAHL) return;
    Leihgaben_Spieler[i] = uint16_t(spieler);
    Leihgaben_Manager[i] = uint8_t(manager);
    Leihgaben_Kaderplatz[i] = platz;
}

int Find_Leihspieler(int spieler)
{
    return Find_Leihspieler(spieler, nullptr, nullptr, nullptr) - 1;
}

int Find_Leihspieler(int spieler, int* besitzer, int* leiher, int* monate)
{
    // Most players are on no loan, and the monthly run asks for every squad
    // place: one pass without branches over the whole list tells that at once.
    uint32_t treffer = 0;
    // The test for a non-zero word is needed because an empty word would otherwise match player 0.
    for (uint32_t w : Leihliste) treffer |= uint32_t(w != 0) & uint32_t(int(Get_Feld(w, LEIHE_SPIELER)) == spieler);
    if (!treffer) return 0;
    for (int i = 0; i < LEIHEN_ANZAHL; i++) {
        const uint32_t w = Leihliste[i];
        if (w == 0 || int(Get_Feld(w, LEIHE_SPIELER)) != spieler) continue;
        if (besitzer) *besitzer = int(Get_Feld(w, LEIHE_BESITZER));
        if (leiher) *leiher = int(Get_Feld(w, LEIHE_LEIHER));
        if (monate) *monate = Leih_Monate[i];
        return i + 1;
    }
    return 0;
}

void Leihliste_Reset()
{
    std::memset(Leihliste, 0, sizeof Leihliste);
    std::memset(Leih_Monate, 0, sizeof Leih_Monate);
    // Zero is a valid player number, so these places need the empty marker instead of a plain
    // clear.
    for (uint16_t& s : Leihgaben_Spieler) s = KADER_LEER;
    std::memset(Leihgaben_Manager, 0, sizeof Leihgaben_Manager);
    std::memset(Leihgaben_Kaderplatz, 0, sizeof Leihgaben_Kaderplatz);
}
