/*
 * Keeps the season's friendlies in two parallel arrays sorted by day and arranges new ones. A
 * request passes through Handle_Freundschaftsspiel_Anfrage, which takes the payments and fills the
 * pending arrangement, then through Book_Freundschaftsspiel, which puts it on the list or pays the
 * money back. On the match day Add_Freundschaftsspiele_Heute moves the pairs into the playable
 * stage. Changes to the list have to be followed by Gebuchte_Runde_Abgleichen so that the stage of
 * competition 12 matches it.
 */
#include "world/freundschaftsspiele.h"

#include "ui/requester.h"
#include "world/geld.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstring>
#include <string>

uint16_t Freundschaftsspiel_Termine[FREUNDSCHAFTSSPIELE_MAX];
uint16_t Freundschaftsspiel_Paare[FREUNDSCHAFTSSPIELE_MAX][2];
Freundschaftsspiel_Vereinbarung_Satz Freundschaftsspiel_Vereinbarung;

namespace {

// The season's booked friendlies are competition 12's stage: its club list
// mirrors the pairs, its count of teams is twice the friendlies.
void Gebuchte_Runde_Abgleichen()
{
    Wettbewerb_Runde* r = Find_Runde(WB_GEBUCHT, 0);
    if (!r) return;
    int n = 0;
    for (int i = 0; i < FREUNDSCHAFTSSPIELE_MAX; i++) {
        if (Freundschaftsspiel_Termine[i] == 0) continue;
        for (int s = 0; s < 2 && n < r->Vereine_Anzahl; s++) r->Vereine[n++] = Freundschaftsspiel_Paare[i][s];
    }
    for (int i = n; i < r->Vereine_Anzahl; i++) r->Vereine[i] = PLATZ_LEER;
    r->Teams = static_cast<uint8_t>(n);
}

// Closes the gap so that the days stay ascending and the free slots stay at the end. The caller
// has to bring the booked stage into line afterwards.
void Entferne(int j)
{
    for (int i = j; i < FREUNDSCHAFTSSPIELE_MAX - 1; i++) {
        Freundschaftsspiel_Termine[i] = Freundschaftsspiel_Termine[i + 1];
        Freundschaftsspiel_Paare[i][0] = Freundschaftsspiel_Paare[i + 1][0];
        Freundschaftsspiel_Paare[i][1] = Freundschaftsspiel_Paare[i + 1][1];
    }
    Freundschaftsspiel_Termine[FREUNDSCHAFTSSPIELE_MAX - 1] = 0;
    Freundschaftsspiel_Paare[FREUNDSCHAFTSSPIELE_MAX - 1][0] = KEIN_VEREIN;
    Freundschaftsspiel_Paare[FREUNDSCHAFTSSPIELE_MAX - 1][1] = KEIN_VEREIN;
}


int Staerke(int verein)
{
    int16_t s = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(verein, 0xFF, &s, &n);
    return s;
}

// The asker's or the other manager's payment goes back as forced income and
// leaves the season's line of other expenses.
void Erstatte(int m, int32_t betrag)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    // Sonstiges_Flag is not set here, so the refund does not count as other income; the expense
    // line is lowered directly instead.
    Book_Geld(m, -betrag, 1);
    Manager[m].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN] -= betrag;
}

}  // namespace

void Freundschaftsspiele_Reset()
{
    std::fill(std::begin(Freundschaftsspiel_Termine), std::end(Freundschaftsspiel_Termine), 0);
    for (auto& p : Freundschaftsspiel_Paare) p[0] = p[1] = KEIN_VEREIN;
    Freundschaftsspiel_Vereinbarung = {KEIN_VEREIN, KEIN_VEREIN, 0, 0, VEREINBARUNG_KEINER, 0, 0, 0};
}

int Add_Freundschaftsspiel(int heim, int gast, int tag)
{
    if (tag <= 0 || tag >= KALENDER_TAGE) return 0;
    if (Freundschaftsspiel_Termine[FREUNDSCHAFTSSPIELE_MAX - 1] != 0) return 0;
    int am_tag = 0, i = -1;
    for (int j = 0; j < FREUNDSCHAFTSSPIELE_MAX; j++) {
        if (Freundschaftsspiel_Termine[j] == tag) am_tag++;
        // With days 5, 9 and 0 in the list, a new day 9 takes slot 1 and the older 9 moves to slot
        // 2.
        if (i < 0 && (Freundschaftsspiel_Termine[j] == 0 || Freundschaftsspiel_Termine[j] >= tag)) i = j;
    }
    // the friendlies stage of one day holds eight pairings
    if (am_tag >= FREUNDSCHAFTSSPIELE_TAG_MAX || i < 0) return 0;
    for (int j = FREUNDSCHAFTSSPIELE_MAX - 1; j > i; j--) {
        Freundschaftsspiel_Termine[j] = Freundschaftsspiel_Termine[j - 1];
        Freundschaftsspiel_Paare[j][0] = Freundschaftsspiel_Paare[j - 1][0];
        Freundschaftsspiel_Paare[j][1] = Freundschaftsspiel_Paare[j - 1][1];
    }
    Freundschaftsspiel_Termine[i] = static_cast<uint16_t>(tag);
    Freundschaftsspiel_Paare[i][0] = static_cast<uint16_t>(heim);
    Freundschaftsspiel_Paare[i][1] = static_cast<uint16_t>(gast);
    Kalender[tag] |= KALENDER_FREUNDSCHAFT;
    Gebuchte_Runde_Abgleichen();
    return 1;
}

void Add_Freundschaftsspiele_Heute()
{
    Wettbewerb_Runde* f = Find_Runde(WB_FREUNDSCHAFT, 0);
    int k = 0;
    for (int j = 0; j < FREUNDSCHAFTSSPIELE_MAX; j++) {
        if (Freundschaftsspiel_Termine[j] == 0 || Freundschaftsspiel_Termine[j] != Kalender_Cursor) continue;
        if (f && k + 1 < f->Vereine_Anzahl && k / 2 < f->Ergebnis_Anzahl) {
            f->Vereine[k] = Freundschaftsspiel_Paare[j][0];
            f->Vereine[k + 1] = Freundschaftsspiel_Paare[j][1];
            if (f->Ergebnis[0]) f->Ergebnis[0][k / 2] = WORT_OFFEN;
            k += 2;
        }
    }
    // Has to wait until the loop is done, since removing entries shifts later ones into the slots
    // being read.
    Remove_Freundschaftsspiele_Tag(Kalender_Cursor);
    if (f) f->Teams = static_cast<uint8_t>(k);
}

void Remove_Freundschaftsspiele_Tag(int tag)
{
    for (int j = 0; j < FREUNDSCHAFTSSPIELE_MAX;) {
        // After a removal j stays put because the next entry has moved into its slot. Day 0 must
        // be excluded: a free slot would be replaced by another free one and the loop would not
        // end.
        if (tag != 0 && Freundschaftsspiel_Termine[j] == tag) Entferne(j);
        else j++;
    }
    Gebuchte_Runde_Abgleichen();
}

int Is_Termin_Belegt(int a, int b, uint16_t wort, int tag)
{
    // No event, a lone friendly mark or a word with bit 15 set leaves the decision to the list;
    // other words mean busy.
    if (wort != 0 && wort != KALENDER_FREUNDSCHAFT && !(wort & 0x8000)) return 1;
    if (tag == 0) return 0;
    for (int j = 0; j < FREUNDSCHAFTSSPIELE_MAX; j++) {
        if (Freundschaftsspiel_Termine[j] != tag) continue;
        for (uint16_t v : Freundschaftsspiel_Paare[j])
            if (v == NATIONALTEAM_HEIM || v == a || v == b) return 1;
    }
    return 0;
}

int32_t Calc_Freundschaftsspiel_Betrag(int staerke_a, int staerke_b)
{
    // The integer divisions set the steps: strengths 60 and 70 give 130000, times 10 is 1300000,
    // divided by 7000 is 185, so 185000 DM. A sum below 13 costs nothing.
    int32_t f = 1000 * (staerke_a + staerke_b);
    f = f * (f / 13000);
    f = f / 7000;
    return f * 1000;
}

int Handle_Freundschaftsspiel_Anfrage(int gegner)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return 0;
    const int eigener = Manager[m].Verein;
    if (gegner == eigener) {
        Show_Hinweis("So, so...\rSie m\x94" "chten also gegen sich selbst spielen??");
        return 0;
    }
    const bool gastgeber = Show_Anfrage(m, Get_Text(1068), 0x0606) == 1;
    const int s_q = Staerke(eigener), s_o = Staerke(gegner);
    const int32_t f = Calc_Freundschaftsspiel_Betrag(s_q, s_o);
    bool anfrager_bezahlt = false;
    if (gastgeber || gegner == NATIONALTEAM_HEIM) {
        const std::string frage = Get_Text(1069) + Get_Betrag_DM(f);
        if (Show_Anfrage(m, frage.c_str(), 0x0404) != 1) return 0;
        Sonstiges_Flag = 1;
        // A refused payment drops the request before the other manager is asked and before the
        // arrangement is touched.
        if (!Book_Geld(m, f, 0)) return 0;
        anfrager_bezahlt = true;
    }
    // n starts as the slot of the opponent's manager and ends up in v.Anderer, so a refusal or a
    // failed payment overwrites it with 254, and no other human manager gives 255.
    int n = -1;
    bool bezahlt = false;
    if (Get_Manager_Von_Verein(gegner, &n) && n != m) {
        std::string frage = Get_Text(1070);
        if (!gastgeber) frage += " Sie zahlen dann " + Get_Betrag_DM(f) + ".";
        if (Show_Anfrage(n, frage.c_str(), 0x0303) != 1) {
            n = VEREINBARUNG_ABGELEHNT;
        } else if (!gastgeber) {
            Sonstiges_Flag = 1;
            if (Book_Geld(n, f, 0))
                bezahlt = true;
            else
                n = VEREINBARUNG_ABGELEHNT;
        }
    } else {
        n = VEREINBARUNG_KEINER;
    }
    Freundschaftsspiel_Vereinbarung_Satz& v = Freundschaftsspiel_Vereinbarung;
    v.Heim = static_cast<uint16_t>(gastgeber ? eigener : gegner);
    v.Gast = static_cast<uint16_t>(gastgeber ? gegner : eigener);
    v.Betrag = f;
    v.Staerke_Gegner = static_cast<int16_t>(s_o);
    v.Anderer = static_cast<uint8_t>(n);
    v.Gastgeber = gastgeber ? 1 : 0;
    v.Bezahlt = bezahlt ? 1 : 0;
    v.Anfrager_Bezahlt = anfrager_bezahlt ? 1 : 0;
    // Also 1 after a refusal: the asker's payment may already be booked, and
    // Book_Freundschaftsspiel has to run to return it.
    return 1;
}

void Book_Freundschaftsspiel(int tag)
{
    const int m = Manager_Aktuell;
    const Freundschaftsspiel_Vereinbarung_Satz& v = Freundschaftsspiel_Vereinbarung;
    // The tests run left to right, so nothing is added without a day or after a refusal, and a
    // full list or day also ends in the refunds below. The arrangement is not cleared, so a second
    // call would book or refund it again.
    if (tag != -1 && v.Anderer != VEREINBARUNG_ABGELEHNT && Add_Freundschaftsspiel(v.Heim, v.Gast, tag)) {
        if (m < MANAGER_SLOTS && Manager[m].Verein == NATIONALTEAM_HEIM && v.Staerke_Gegner > Get_Zufall_Spiel(60, 90))
            Manager[m].Liga++;
        return;
    }
    // a friendly against the national team was paid by the asker also as guest
    if (v.Anfrager_Bezahlt) Erstatte(m, v.Betrag);
    if (v.Bezahlt) Erstatte(v.Anderer, v.Betrag);
}

void Freundschaftsspiele_Schreiben(Byte_Schreiber& w)
{
    for (const auto& p : Freundschaftsspiel_Paare) {
        w.u16(p[0]);
        w.u16(p[1]);
    }
    for (uint16_t t : Freundschaftsspiel_Termine) w.u16(t);
}

bool Freundschaftsspiele_Lesen(Byte_Leser& r)
{
    // Each friendly takes six bytes, four for the pair and two for the day, so 180 must be there
    // before the first read.
    if (r.left() < FREUNDSCHAFTSSPIELE_MAX * 6) return false;
    uint16_t paare[FREUNDSCHAFTSSPIELE_MAX][2], termine[FREUNDSCHAFTSSPIELE_MAX];
    for (auto& p : paare) {
        p[0] = r.u16();
        p[1] = r.u16();
    }
    for (uint16_t& t : termine) t = r.u16();
    // a damaged list is taken only as far as it keeps its order
    uint16_t vorher = 1;
    for (int i = 0; i < FREUNDSCHAFTSSPIELE_MAX; i++) {
        // Equal days are allowed, a falling one is not: 12, 20, 15 keeps the first two and frees
        // the rest.
        if (termine[i] == 0 || termine[i] >= KALENDER_TAGE || termine[i] < vorher) {
            for (int j = i; j < FREUNDSCHAFTSSPIELE_MAX; j++) {
                termine[j] = 0;
                paare[j][0] = paare[j][1] = KEIN_VEREIN;
            }
            break;
        }
        vorher = termine[i];
    }
    std::memcpy(Freundschaftsspiel_Paare, paare, sizeof paare);
    std::memcpy(Freundschaftsspiel_Termine, termine, sizeof termine);
    Gebuchte_Runde_Abgleichen();
    return true;
}
