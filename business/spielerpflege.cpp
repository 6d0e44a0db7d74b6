#include "business/spielerpflege.h"

#include "match/spielrunde.h"
#include "world/weltdaten.h"

namespace {

constexpr int LIGA_SPERRE_SHIFT = 13;  // the league ban parked for the day, word B bits 13-15
constexpr uint32_t SPERRE_HALTEN = 1u << 20;
constexpr Bitfeld B_SPERRE{16, 0xF};

void Karten_Nach_Spiel(int spieler, uint16_t& eintrag, int klasse)
{
    uint32_t b = Spieler_Wort_B[spieler];
    uint32_t c = Spieler_Wort_C[spieler];
    uint16_t t = Spieler_Trikot[spieler];
    const bool fit = Get_Feld(Spieler_Wort_A[spieler], A_STATUS) == 0;
    if (fit && klasse >= 0) {
        if (Get_Feld(b, B_SPERRE) != 0 && !(b & SPERRE_HALTEN)) {
            b = Put_Feld(b, B_SPERRE, Get_Feld(b, B_SPERRE) - 1);
            if (klasse != 0) {
                if (Get_Feld(c, C_ROT) != 0) c = Put_Feld(c, C_ROT, 0);
                else c = Put_Feld(Put_Feld(c, C_ROT, 0), C_GELB, 1);
            }
        } else if (klasse == 0 && (eintrag & 0x1000)) {
            const uint32_t gelb = Get_Feld(c, C_GELB);
            if (gelb > 4 && gelb % 5 == 0) b = Put_Feld(b, B_SPERRE, 1);
        }
    }
    if (fit) eintrag &= uint16_t(~KADER_FLAGS_AUFSTELLUNG);
    if (klasse != 0) {
        // a sending-off counts as a full count of the competition's yellows
        if (Get_Feld(c, C_ROT) != 0) c |= 3u << 14;
        const uint32_t zahl = Get_Feld(c, C_GELB) & 3;
        switch (klasse) {
        case 1: b = (b & ~(3u << 8)) | zahl << 8; break;
        case 2: b = (b & ~(3u << 10)) | zahl << 10; break;
        case 3: t = uint16_t((t & ~(3u << 14)) | zahl << 14); break;
        case 4: t = uint16_t((t & ~(3u << 12)) | zahl << 12); break;
        }
        c = Put_Feld(Put_Feld(c, C_GELB, (t >> 5) & 0xF), C_ROT, (t >> 9) & 7);
        if (fit) b = Put_Feld(b, B_SPERRE, (b >> LIGA_SPERRE_SHIFT) & 7);
    }
    Spieler_Wort_B[spieler] = b;
    Spieler_Wort_C[spieler] = c;
    Spieler_Trikot[spieler] = t;
}

}  // namespace

void Spieltag_Spielerpflege(const Spielrunde* r, int p)
{
    if (!r || p < 0 || p >= r->Anzahl || !r->Paare || !Kader_Tabelle) return;
    for (int seite = 0; seite < 2; seite++) {
        const int verein = r->Paare[2 * p + seite];
        if (verein >= LIGA_VEREINE && verein != NATIONALTEAM_HEIM) continue;
        int klasse = Get_Karten_Klasse(r->Art);
        if (r->Art == 11 && verein == NATIONALTEAM_HEIM) klasse = 3;
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        for (int i = erster; i < erster + anzahl; i++) {
            const int spieler = Kader_Tabelle[i] & KADER_SPIELER_MASKE;
            if (spieler == KADER_LEER) break;
            if (spieler >= SPIELER_ANZAHL) continue;
            Karten_Nach_Spiel(spieler, Kader_Tabelle[i], klasse);
        }
    }
}
