/*
 * Lets the active manager borrow from the bank or another manager by editing a draft that moves no
 * money until it is accepted. Select_Kreditgeber copies the stored credit into Kredit_Entwurf,
 * Edit_Kredit_Bedingung changes one term and derives others, and Accept_Kredit books the
 * difference and writes the draft back; Reset_Kredit throws it away. The fee, early-settlement and
 * refund globals belong to the current draft. Handle_Finanzen_Kredit drives these steps and
 * rebuilds the panel after a change. Show_Finanzen_Kredit has to run first, as it builds the
 * lender list that the rows index.
 */
#include "screens/club/kredit_seite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "business/kredit.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "match/interview.h"
#include "screens/club/finanz_seite.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/portrait.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "ui/textbutton.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/zufall.h"
#include "screens/office/menu_statistik.h"

// Entry 0 is the bank, marked -1; the entries after it are manager numbers, valid up to
// Kreditgeber_Anzahl.
int32_t Kreditgeber_Liste[KREDITGEBER_MAX] = {-1};
int32_t Kreditgeber_Anzahl = 1;
int32_t Kreditgeber_Zeile = 0;
// The column in Kredit_Matrix, not the row in the list: 0 for the bank, otherwise manager number
// plus 1. With the list -1, 1, 2 the row 1 means manager 1 and column 2.
int32_t Kreditgeber_Spalte = 0;
// The draft, indexed by the KE_ values. The stored credit stays unchanged until Accept_Kredit.
int32_t Kredit_Entwurf[KREDIT_ZEILEN] = {};
int32_t Kredit_Gebuehr = 0;
// Also serves as the sign that this draft has already been restructured: while it is 0, an edit
// works the settlement out from the stored credit.
int32_t Kredit_Vorfaelligkeit = 0;
int32_t Kredit_Erstattung = 0;
int32_t Kredit_Getilgt = 0;
// Set when a lender is selected, cleared after the first drawing; it decides how the KE_BEZAHLT
// row is shown.
uint8_t Kredit_Frisch = 0;

namespace {

constexpr int32_t KREDIT_HOECHSTSUMME = 8000000;
constexpr int32_t KREDIT_MINDESTSUMME = 1000;
constexpr int32_t BANK_GEBUEHR = 5000;
constexpr int LAUFZEIT_MAX = 48;
// Above this old sum a raise may make the press ask about the debts.
constexpr int32_t INTERVIEW_SUMME = 4000000;
constexpr int INTERVIEW_FRAGE_KREDIT = 42;

constexpr int PANEL_BR = 440, PANEL_HO = 350;
constexpr int ZEILE_X = 90, ZEILE_Y = 18, ZEILE_BR = 260, ZEILE_HO = 12, ZEILE_ABSTAND = 14;
constexpr int FUSS_Y = 170;
constexpr int GEBER_Y = 194, BANK_X = 42, ANDERE_X = 138, ANDERE_ABSTAND = 96;
constexpr int BILD_BR = 78, BILD_HO = 100;

TextButton knoepfe[2] = {
    {"Aufnehmen", 230, 200, 1, 0, 0, 0},
    {"Abbruch", 338, 200, 1, 0, 0, 0},
};

// The top band without text, so that another lender's name can be written without rebuilding the
// panel.
Bild* titel_band = nullptr;
std::string titel_text = "@TZ0220Kapital Bank AG";
// x below 0: no hot spot
struct Fleck {
    int x, y, w, h;
};
// The index is the row in Kreditgeber_Liste, so a hit can go straight to Select_Kreditgeber.
Fleck geber_flecken[KREDITGEBER_MAX];
// the page's clicks: a lender or a term row is chosen where it was pressed
Maus_Klicks klicks;

Kredit& Gespeichert()
{
    // Without an active manager or a valid column the caller gets an empty stand-by record,
    // cleared at each such call; writing to it stores nothing. Column MANAGER_MENSCHEN itself is
    // valid because column 0 belongs to the bank.
    static Kredit leer;
    const int m = Aktiver_Manager();
    if (m < 0 || Kreditgeber_Spalte < 0 || Kreditgeber_Spalte > MANAGER_MENSCHEN) {
        leer = Kredit{};
        return leer;
    }
    return Kredit_Matrix[m][Kreditgeber_Spalte];
}

bool Bank() { return Kreditgeber_Spalte == 0; }
// Meaningful for a manager as lender; for the bank it gives -1, so callers test Bank() first.
int Geber_Manager() { return Kreditgeber_Spalte - 1; }

int32_t Kontostand() { return Aktiver_Manager() >= 0 ? Manager[Aktiver_Manager()].Kontostand : 0; }
// Added in 64 bits, as the account and the credit line together may exceed 32.
int64_t Konto_Mit_Linie(int m) { return int64_t(Manager[m].Kontostand) + Manager[m].Kreditlinie; }

int32_t Auf_32(int64_t v) { return Begrenzt_32(v); }

}  // namespace

void Build_Kreditgeber_Liste()
{
    Kreditgeber_Liste[0] = -1;
    Kreditgeber_Anzahl = 1;
    // The active manager can't lend to himself and is skipped. With four managers and number 2
    // active, the list becomes -1, 0, 1, 3.
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        if (m != Manager_Aktuell && Kreditgeber_Anzahl < KREDITGEBER_MAX) Kreditgeber_Liste[Kreditgeber_Anzahl++] = m;
}

void Select_Kreditgeber(int zeile)
{
    // These sums were worked out for the previous draft and would otherwise be charged on the new
    // one.
    Kredit_Gebuehr = Kredit_Vorfaelligkeit = Kredit_Erstattung = 0;
    Kredit_Frisch = 1;
    // A row outside the list falls back to the bank.
    if (zeile < 0 || zeile >= Kreditgeber_Anzahl) zeile = 0;
    Kreditgeber_Zeile = zeile;
    Kreditgeber_Spalte = zeile == 0 ? 0 : Kreditgeber_Liste[zeile] + 1;
    // The draft starts as a copy of the stored terms with no special repayment, so accepting it
    // unedited moves no money.
    const Kredit& k = Gespeichert();
    Kredit_Entwurf[KE_SUMME] = k.Betrag;
    Kredit_Entwurf[KE_GESAMT] = k.Summe;
    Kredit_Entwurf[KE_RATE] = k.Rate;
    Kredit_Entwurf[KE_LAUFZEIT] = k.Laufzeit;
    Kredit_Entwurf[KE_BEZAHLT] = k.Bezahlt;
    Kredit_Entwurf[KE_GETILGT] = k.Getilgt;
    Kredit_Entwurf[KE_SONDER] = 0;
    Kredit_Entwurf[KE_KONTO] = Kontostand();
}

// Selecting the same row again reloads the stored credit and drops the edits.
void Reset_Kredit() { Select_Kreditgeber(Kreditgeber_Zeile); }

int Edit_Kredit_Bedingung(int f)
{
    // Works in three steps: find the permitted range for term f, ask for a value with the
    // calculator, then bring the dependent terms into line. A return of 0 means that no term of
    // the draft was changed.
    const int m = Aktiver_Manager();
    if (m < 0) return 0;
    int32_t* e = Kredit_Entwurf;
    const Kredit& k = Gespeichert();
    // The principal repaid so far, in equal monthly parts: 480,000 over 48 months with 12 paid
    // gives 10,000 * 12 = 120,000. A term of 0 would divide by zero, hence the test.
    if (Kredit_Vorfaelligkeit == 0)
        Kredit_Getilgt = Auf_32(int64_t(k.Laufzeit != 0 ? k.Betrag / k.Laufzeit : k.Betrag) * k.Bezahlt);
    // what it would cost to settle the credit as it stands
    int64_t s = 0;
    if (e[KE_SUMME] != 0) {
        // At least one month is reckoned, even if none has been paid.
        const int n = e[KE_BEZAHLT] != 0 ? e[KE_BEZAHLT] : 1;
        s = int64_t(Calc_Kredit_Rate(n, e[KE_SUMME])) * n - e[KE_GETILGT];
    }
    // The regular rate for the draft after the special repayment. It is the middle of the range
    // for KE_RATE and the value the calculator is given there.
    const int32_t a = Calc_Kredit_Rate(e[KE_LAUFZEIT], Auf_32(int64_t(e[KE_SUMME]) - e[KE_SONDER]));
    int64_t min = 0, max = 0;
    switch (f) {
    case KE_SUMME:
        min = KREDIT_MINDESTSUMME;
        max = KREDIT_HOECHSTSUMME - s;
        if (!Bank() && Konto_Mit_Linie(Geber_Manager()) < max) max = Konto_Mit_Linie(Geber_Manager()) - s;
        break;
    case KE_RATE:
        // The bank's rate is not negotiable. With a manager it may differ by a fifth either way: a
        // regular rate of 10,000 allows 8,000 to 12,000.
        if (Bank()) return 0;
        min = a - a / 5;
        max = a + a / 5;
        break;
    case KE_LAUFZEIT:
        min = 1;
        // With a regular rate of 0 the range runs from 1 to 0, and the test below ends the edit.
        max = a == 0 ? 0 : LAUFZEIT_MAX;
        break;
    case KE_SONDER:
        // A special repayment needs a stored credit; a sum that exists in the draft alone can't be
        // repaid early.
        if (k.Betrag == 0) return 0;
        min = 0;
        max = e[KE_SUMME];
        // When settling would cost more than the account and credit line hold, those means become
        // the limit.
        if (s > Konto_Mit_Linie(m)) max = Konto_Mit_Linie(m);
        break;
    default: return 0;
    }
    // Tested before the clamping below, so an empty or negative range never reaches the
    // calculator.
    if (min >= max) return 0;
    // a running credit can only be raised
    if (f == KE_SUMME && k.Betrag > KREDIT_MINDESTSUMME) {
        min = k.Betrag;
        max = KREDIT_HOECHSTSUMME;
    }
    // Both limits are brought into the calculator's range while still 64 bits wide; the casts to
    // 32 bits below rely on it.
    min = std::clamp<int64_t>(min, 0, RECHNER_HOECHSTWERT);
    max = std::clamp<int64_t>(max, 0, RECHNER_HOECHSTWERT);

    std::string titel;
    Get_Kontostand_Text(titel);
    int32_t wert;
    const int32_t geld_max = int32_t(max) | (f == KE_LAUFZEIT ? 0 : RECHNER_MAX_MARKE);
    if (f == KE_LAUFZEIT)
        wert = Show_Rechner(titel.c_str(), int32_t(min), int32_t(max), 6, 1, 6, min == 1 ? 0 : int32_t(min));
    else if (f == KE_RATE)
        wert = Show_Rechner(titel.c_str(), int32_t(min), geld_max, -1, min >= 100000 ? 1000 : 1, 0, a);
    else
        wert = Show_Rechner(titel.c_str(), int32_t(min), geld_max, -2, 0, 0, min == 1 ? 0 : int32_t(min));
    // A result of 0 or less leaves the draft as it was.
    if (wert <= 0) return 0;

    e[f] = wert;
    // Worked out afresh at each edit, so repeated changes don't add up. The bank charges it on a
    // stored credit for a special repayment or a changed term.
    Kredit_Gebuehr = 0;
    if (Bank() && k.Betrag != 0 && (e[KE_SONDER] != 0 || e[KE_LAUFZEIT] != k.Laufzeit)) Kredit_Gebuehr = BANK_GEBUEHR;
    // restructuring: the interest the bank no longer earns on the principal
    // repaid, and that principal back
    if (Kredit_Vorfaelligkeit == 0 && (f == KE_SUMME || f == KE_LAUFZEIT || f == KE_SONDER)) {
        // Replaces a term of 0, since both divisions below use it.
        const int64_t monate = k.Laufzeit != 0 ? k.Laufzeit : 1;
        const int32_t summe = k.Betrag, rest = Auf_32(int64_t(k.Betrag) - Kredit_Getilgt);
        // The rate over one month minus the sum is one month's interest. The difference between
        // full sum and remainder is the interest on the part repaid.
        const int64_t zins = (int64_t(Calc_Kredit_Rate(1, summe)) - summe) - (int64_t(Calc_Kredit_Rate(1, rest)) - rest);
        // Scaled by the share of the term still open. If a month cost 1 %, 480,000 with 120,000
        // repaid would give 4,800 - 3,600 = 1,200, and with 36 of 48 months open 900.
        Kredit_Vorfaelligkeit = Auf_32(zins * (int64_t(k.Laufzeit) - k.Bezahlt) / monate);
        // The principal already paid comes back, here 480,000 / 48 * 12 = 120,000, because the new
        // terms begin again at the full sum.
        Kredit_Erstattung = Auf_32(summe / monate * k.Bezahlt);
        // The restructured credit starts with no month paid.
        e[KE_BEZAHLT] = e[KE_GETILGT] = 0;
        Kredit_Getilgt = 0;
    }
    // a new sum always starts with the longest term
    if (f == KE_SUMME) e[KE_LAUFZEIT] = LAUFZEIT_MAX;
    // A rate agreed with a manager lasts until another term is edited; then the regular rate
    // replaces it.
    if (f != KE_RATE) {
        const int32_t netto = Auf_32(int64_t(e[KE_SUMME]) - e[KE_SONDER]);
        // Repaying the whole sum leaves 0 here and so a total of 0, which Accept_Kredit takes as
        // closing the credit.
        e[KE_RATE] = netto == 0 ? 0 : Calc_Kredit_Rate(e[KE_LAUFZEIT], netto);
    }
    // One month's interest on the special repayment is added to the flat fee. At 1 % a month,
    // 100,000 would make it 5,000 + 1,000 = 6,000.
    if (Kredit_Gebuehr != 0)
        Kredit_Gebuehr = Auf_32(int64_t(Kredit_Gebuehr) + Calc_Kredit_Rate(1, e[KE_SONDER]) - e[KE_SONDER]);
    const int64_t gesamt = int64_t(e[KE_RATE]) * e[KE_LAUFZEIT];
    // an offer that overflows is thrown away
    e[KE_GESAMT] = gesamt > INT32_MAX || gesamt < INT32_MIN ? -1 : int32_t(gesamt);
    if (e[KE_SUMME] < 0 || e[KE_GESAMT] < 0 || e[KE_RATE] < 0 || e[KE_LAUFZEIT] < 0)
        std::fill(e, e + KE_SONDER, 0);
    return 1;
}

void Accept_Kredit()
{
    // The order matters: consent to the fee comes first, so a refusal leaves the accounts alone.
    // Then follow the refund, the change in principal and last the stored record, whose old sum is
    // needed until then.
    const int m = Aktiver_Manager();
    if (m < 0) return;
    int32_t* e = Kredit_Entwurf;
    if (Kredit_Erstattung != 0) e[KE_BEZAHLT] = 0;
    Kredit_Gebuehr = Auf_32(int64_t(Kredit_Gebuehr) + Kredit_Vorfaelligkeit);
    // The fee is asked for and booked with the bank alone; a manager as lender receives none.
    if (Kredit_Gebuehr != 0 && Bank()) {
        const std::string frage = std::string(Get_Text(1132)) + Finanz_Geld(Kredit_Gebuehr) + Get_Text(1133);
        if (Show_Anfrage(m, frage.c_str(), ANFRAGE_JA_NEIN) != 1) {
            Reset_Kredit();
            return;
        }
        // Sonstiges_Flag is set anew before each booking in this method; a booking added here
        // should keep to that.
        Sonstiges_Flag = 1;
        Book_Geld(m, Kredit_Gebuehr, 1);
    }
    // Refund and payment work together. Settling 480,000 after 12 of 48 months returns 120,000
    // here and takes 480,000 below, so the borrower pays the remaining 360,000.
    if (Kredit_Erstattung != 0) {
        // The bank has no account to debit, while a manager pays the refund from his own.
        if (!Bank()) {
            Sonstiges_Flag = 1;
            Book_Geld(Geber_Manager(), Kredit_Erstattung, 1);
        }
        Sonstiges_Flag = 1;
        Book_Geld(m, -Kredit_Erstattung, 1);
        const std::string geber = Bank() ? Get_Text(1134) : Manager[Geber_Manager()].Name;
        const std::string text = geber + Get_Text(1135) + Finanz_Geld(Kredit_Erstattung) + Get_Text(1136);
        Show_Meldung(m, text.c_str());
    }
    // A reference to the stored record; its Betrag is still the old sum when the payment is worked
    // out.
    Kredit& k = Gespeichert();
    // positive: the borrower pays back; negative: he receives money
    const int32_t zahlung = Auf_32(int64_t(k.Betrag) - e[KE_SUMME] + e[KE_SONDER]);
    // Asked on a raise of a stored sum above 4,000,000, and then only if the draw comes out 0.
    if (zahlung < 0 && k.Betrag > INTERVIEW_SUMME && Get_Zufall(0, 3) == 0) Add_Interviewfrage(m, INTERVIEW_FRAGE_KREDIT);
    // A first credit of 1,000,000 gives -1,000,000, money received. An unchanged sum with a
    // special repayment of 100,000 gives +100,000, money paid.
    if (zahlung != 0) {
        Sonstiges_Flag = 1;
        Book_Geld(m, zahlung, 1);
        if (!Bank()) {
            Sonstiges_Flag = 1;
            // The lender's booking mirrors the borrower's, so what one pays the other receives.
            Book_Geld(Geber_Manager(), Auf_32(-int64_t(zahlung)), 1);
        }
        // said of every payment, a repayment as well
        Show_Meldung(m, "Die Kreditsumme steht Ihnen\rnun zur Verf\x81gung.");
    }
    // A total of 0 or less means there is nothing left to pay and leads to the closing branch.
    if (e[KE_GESAMT] > 0) {
        // The special repayment leaves the sum only now; the payment above needed both figures
        // separately.
        e[KE_SUMME] = Auf_32(int64_t(e[KE_SUMME]) - e[KE_SONDER]);
        if (e[KE_GESAMT] < e[KE_SUMME]) e[KE_GESAMT] = Auf_32(int64_t(e[KE_GESAMT]) + e[KE_SUMME]);
        k.Betrag = e[KE_SUMME];
        k.Summe = e[KE_GESAMT];
        k.Rate = e[KE_RATE];
        k.Laufzeit = e[KE_LAUFZEIT];
        k.Bezahlt = e[KE_BEZAHLT];
        e[KE_GETILGT] = e[KE_SONDER] = 0;
        if (Kredit_Erstattung != 0) k.Getilgt = 0;
        // A stored sum of 0 is read elsewhere as "no credit", so a running one keeps at least 1.
        if (k.Betrag <= 0) k.Betrag = 1;
    } else {
        // the credit is closed
        k = Kredit{};
        std::fill(e, e + KE_KONTO, 0);
    }
    // With the settlement back at 0, the next edit counts as the first on the newly stored credit.
    Kredit_Gebuehr = Kredit_Vorfaelligkeit = Kredit_Erstattung = 0;
}

int32_t Calc_Kredit_Neuer_Kontostand()
{
    // Foresees the bookings of Accept_Kredit. With the bank, an account of 500,000, an unchanged
    // sum, 100,000 special repayment, 120,000 refund, 6,000 fee and 900 settlement, it gives
    // 513,100.
    const int32_t* e = Kredit_Entwurf;
    return Auf_32(int64_t(Kontostand()) + e[KE_SUMME] + Kredit_Erstattung - Gespeichert().Betrag - e[KE_SONDER] -
                  Kredit_Gebuehr - Kredit_Vorfaelligkeit);
}

void Format_Kredit_Zeile(char* ziel, int i)
{
    const int32_t* e = Kredit_Entwurf;
    int32_t wert = e[i];
    // The sum row shows what remains after the special repayment, though the draft still holds the
    // two apart.
    if (i == KE_SUMME) wert = Auf_32(int64_t(e[KE_SUMME]) - e[KE_SONDER]);
    // A freshly selected credit shows the months still to run: a term of 48 with 12 paid reads 36.
    if (i == KE_BEZAHLT && Kredit_Frisch) wert = Auf_32(int64_t(e[KE_LAUFZEIT]) - e[KE_BEZAHLT]);
    char zahl[ZAHL_PUFFER + 1] = "";
    Zahl_Text(zahl, wert, 8);
    std::string einheit = Get_Text(1125);
    if (i == KE_LAUFZEIT || i == KE_BEZAHLT) {
        einheit = Get_Text(1126);
        // The unit gets its plural ending for every number but 1, including 0.
        if (wert != 1) einheit += "e";
    }
    // The caller's buffer must hold 160 characters; a longer line is cut off.
    std::snprintf(ziel, 160, "@TL0098%s@TR0342%s  %s", Get_Text(196 + i), zahl, einheit.c_str());
}

Bild* Load_Kredit_Bild(int n)
{
    // Number 0 is the bank's picture, every other number the second one. The caller owns the
    // result and frees it.
    return Load_All_Cut(Make_Path(n == 0 ? "picfina1.all" : "picfina2.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 0,
                        BILD_BR, BILD_HO);
}

namespace {

// The lender's picture: the bank's, or the manager's face.
void Geber_Bild(Bild* ziel, int zeile, int x, int y)
{
    if (zeile == 0) {
        if (Bild* b = Load_Kredit_Bild(0)) {
            Blit_Bild(b, 0, 0, BILD_BR, BILD_HO, ziel, x, y);
            Free_Bild(b);
        }
    } else if (zeile < Kreditgeber_Anzahl) {
        Draw_Manager_Bild(Manager[Kreditgeber_Liste[zeile]].Portrait, ziel, x, y, BILD_BR, BILD_HO);
    }
}

Bild* Kredit_Panel(Bild* hintergrund, int andere, const int32_t* liste)
{
    const uint16_t erste = Finanz_Farbe(FINANZ_FARBE_ERSTE), zweite = Finanz_Farbe(FINANZ_FARBE_ZWEITE),
                   band = Finanz_Farbe(FINANZ_FARBE_BAND);
    // Room for one plate per term row plus the top and foot bands; another plate needs a larger
    // array.
    Statistik_Feld felder[KREDIT_ZEILEN + 2];
    int n = 0;
    felder[n++] = {0, 0, PANEL_BR, 16, band};
    felder[n++] = {0, FUSS_Y, PANEL_BR, 16, band};
    for (int i = 0; i < KREDIT_ZEILEN; i++)
        felder[n++] = {ZEILE_X, ZEILE_Y + ZEILE_ABSTAND * i, ZEILE_BR, ZEILE_HO, i == 0 || i == 7 ? zweite : erste};
    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, PANEL_BR, PANEL_HO, felder, n);
    if (!p) return nullptr;
    Finanz_Schrift(p);
    // Refreshed here because each edit shifts the expected balance; the rows below print it from
    // the draft.
    Kredit_Entwurf[KE_KONTO] = Calc_Kredit_Neuer_Kontostand();
    for (int i = 0; i < KREDIT_ZEILEN; i++) {
        char zeile[160];
        Format_Kredit_Zeile(zeile, i);
        // The text sits 2 pixels below the top of its plate: row 3 has its plate at y 60 and its
        // text at 62.
        Draw_Text_Tags(p, zeile, 0, 20 + ZEILE_ABSTAND * i, FINANZ_TEXTFARBE, nullptr);
    }
    // the first drawing shows the months left of the stored credit
    Kredit_Frisch = 0;
    Kredit_Entwurf[KE_GETILGT] = 0;
    if (Bild* b = Load_Kredit_Bild(1)) {
        Blit_Bild(b, 0, 0, BILD_BR, BILD_HO, p, 362, 22);
        Free_Bild(b);
    }
    Geber_Bild(p, Kreditgeber_Zeile, 0, 22);
    Draw_Fusszeile(p, FUSS_Y);
    Draw_TextButtons_Versetzt(p, knoepfe, 2, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    // the lenders
    for (Fleck& f : geber_flecken) f = {-1, 0, 0, 0};
    Geber_Bild(p, 0, BANK_X, GEBER_Y);
    geber_flecken[0] = {FINANZ_PANEL_X + BANK_X, FINANZ_PANEL_Y + GEBER_Y, BILD_BR, BILD_HO};
    for (int i = 0; i < andere && i + 1 < KREDITGEBER_MAX && liste; i++) {
        const int x = ANDERE_X + ANDERE_ABSTAND * i;
        // The bank holds entry 0, so the other lenders start at entry 1. The second of them, i =
        // 1, stands at x 138 + 96 = 234.
        Draw_Manager_Bild(Manager[liste[i + 1]].Portrait, p, x, GEBER_Y, BILD_BR, BILD_HO);
        geber_flecken[i + 1] = {FINANZ_PANEL_X + x, FINANZ_PANEL_Y + GEBER_Y, BILD_BR, BILD_HO};
    }
    return p;
}

// The lender picture at (px, py), -1 for none.
int Geber_Bei(int px, int py)
{
    for (int i = 0; i < Kreditgeber_Anzahl && i < KREDITGEBER_MAX; i++) {
        const Fleck& f = geber_flecken[i];
        // Places without a lender have a negative x and are passed over.
        if (f.x >= 0 && Punkt_In_Rect(px, py, f.x, f.y, f.w - 1, f.h - 1)) return i;
    }
    return -1;
}

// The editable term row at (px, py), -1 for none.
int Zeile_Bei(int px, int py)
{
    const int x = FINANZ_PANEL_X + ZEILE_X, y = FINANZ_PANEL_Y + ZEILE_Y;
    if (!Punkt_In_Rect(px, py, x, y, ZEILE_BR - 1, ZEILE_ABSTAND * KREDIT_ZEILEN - 1)) return -1;
    // Rows follow every 14 pixels but their plates are 12 high, so the gap counts to the row
    // above: offset 13 is still row 0, offset 14 is row 1.
    const int zeile = (py - y) / ZEILE_ABSTAND;
    // The same terms that Edit_Kredit_Bedingung accepts, the rate again being closed with the
    // bank.
    const bool editierbar = zeile == KE_SUMME || zeile == KE_LAUFZEIT || zeile == KE_SONDER ||
                            (zeile == KE_RATE && !Bank());
    return editierbar ? zeile : -1;
}

}  // namespace

void Get_Tabelle_Kredit(Bild* arbeit, Bild* hintergrund, int andere, const int32_t* liste, int oeffnen)
{
    Protokoll("Get_Tabelle_Kredit");
    Bild* p = Kredit_Panel(hintergrund, andere, liste);
    if (!p) return;
    // The strips serve the cross-fade on opening; a redraw after an edit is shown directly and
    // needs none.
    if (oeffnen) {
        Clear_Effekt_Rechtecke();
        Add_Effekt_Rechteck(0, 0, PANEL_BR, 16);
        for (int i = 0; i < KREDIT_ZEILEN; i++) Add_Effekt_Rechteck(0, ZEILE_Y + ZEILE_ABSTAND * i, PANEL_BR, ZEILE_HO);
        Add_Effekt_Rechteck(0, FUSS_Y, PANEL_BR, 16);
        Add_Effekt_Rechteck(0, GEBER_Y, PANEL_BR, BILD_HO);
    }
    SchowTabelle(p, arbeit, oeffnen ? PANEL_BLENDEN : PANEL_DIREKT, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    // the title band is the panel's own top band with the lender's name
    titel_band = Free_Bild(titel_band);
    titel_band = Alloc_Bild(PANEL_BR, 16, Ui_Farbtiefe());
    // Must be copied before p is freed. The panel itself carries no name yet, which leaves this
    // band clean.
    if (titel_band) Blit_Bild(p, 0, 0, PANEL_BR, 16, titel_band, 0, 0);
    Free_Bild(p);
}

void Set_Kredit_Titel()
{
    titel_text = "@TZ0220";
    // Reads the lender from the current row, so Select_Kreditgeber has to come first.
    titel_text += Kreditgeber_Zeile == 0 ? "Kapital Bank AG" : Manager[Kreditgeber_Liste[Kreditgeber_Zeile]].Name;
}

void Draw_Kredit_Titel()
{
    if (!titel_band) return;
    // The name is drawn on a copy, which keeps titel_band clean for the next one.
    Bild* b = Alloc_Bild(PANEL_BR, 16, titel_band->Map->Tiefe);
    if (!b) return;
    Blit_Bild(titel_band, 0, 0, PANEL_BR, 16, b, 0, 0);
    Finanz_Schrift(b);
    Draw_Text_Tags(b, titel_text.c_str(), 0, 4, FINANZ_TEXTFARBE, nullptr);
    Finanz_Zeigen(b, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    Free_Bild(b);
}

void Show_Finanzen_Kredit(Bild* arbeit, Bild* hintergrund)
{
    klicks.Start();
    // The list must exist before a lender is selected, as Select_Kreditgeber checks the row
    // against its length. The page opens with the bank.
    Build_Kreditgeber_Liste();
    Select_Kreditgeber(0);
    // The count leaves out the bank, which the panel draws separately.
    Get_Tabelle_Kredit(arbeit, hintergrund, Kreditgeber_Anzahl - 1, Kreditgeber_Liste, 1);
    Set_Kredit_Titel();
    Draw_Kredit_Titel();
}

namespace {

// What the pointer marks: an editable term row (a frame in its plate's
// highlight) or a lender's picture (a soft frame of 4 pixels); the mark is
// taken away by copying the clean place back from the work picture.
struct Marke {
    // A negative x means that no mark is on the screen.
    int x = -1, y = 0, w = 0, h = 0;
};
Marke marke;

void Marke_Weg(Bild* arbeit)
{
    if (marke.x < 0) return;
    // The pointer is taken off while the screen is changed and put back afterwards, here and in
    // Marke_Setzen.
    if (arbeit && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(arbeit, marke.x, marke.y, marke.w, marke.h, &Screen_Bild, marke.x, marke.y);
        Show_Pointer();
    }
    marke = Marke{};
}

void Marke_Setzen(Bild* arbeit, Marke neu, int rand, uint16_t farbe)
{
    // An unchanged place is left alone, which avoids redrawing the frame in each round.
    if (neu.x == marke.x && neu.y == marke.y) return;
    Marke_Weg(arbeit);
    if (neu.x < 0 || !arbeit || !Screen_Da()) return;
    marke = neu;
    Hide_Pointer();
    // Each pass lies one pixel further in, so a rand of 4 gives four nested lines.
    for (int i = 0; i < rand; i++)
        Draw_Frame(&Screen_Bild, neu.x + i, neu.y + i, neu.x + neu.w - i, neu.y + neu.h - i, farbe);
    Show_Pointer();
}

void Marken_Zeigen(Bild* arbeit)
{
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    // A term row is looked for first, then a lender; with neither under the pointer the old mark
    // is removed.
    const int zeile = Zeile_Bei(mx, my);
    if (zeile >= 0) {
        const uint16_t farbe = Finanz_Farbe(zeile == KE_SUMME ? FINANZ_FARBE_ZWEITE : FINANZ_FARBE_BAND);
        Marke_Setzen(arbeit, {FINANZ_PANEL_X + ZEILE_X, FINANZ_PANEL_Y + ZEILE_Y + ZEILE_ABSTAND * zeile, ZEILE_BR,
                              ZEILE_HO},
                     1, farbe);
        return;
    }
    const int geber = Geber_Bei(mx, my);
    if (geber >= 0) {
        const Fleck& f = geber_flecken[geber];
        // Grown by 4 pixels on each side, so the four lines begin outside the picture rather than
        // on it.
        Marke_Setzen(arbeit, {f.x - 4, f.y - 4, f.w + 8, f.h + 8}, 4, Finanz_Farbe(FINANZ_FARBE_ERSTE));
        return;
    }
    Marke_Weg(arbeit);
}

}  // namespace

int Handle_Finanzen_Kredit(Bild* arbeit, Bild* hintergrund)
{
    // One pass marks what is under the pointer, then takes either a button or one click. It
    // returns 1 if the panel was rebuilt.
    Marken_Zeigen(arbeit);
    bool neu = false;
    switch (Handle_TextButtons_Hover(arbeit ? arbeit : hintergrund, knoepfe, 2, 0, 0)) {
    case 0: Accept_Kredit(); neu = true; break;
    case 1: Reset_Kredit(); neu = true; break;
    default: break;
    }
    int kx = 0, ky = 0;
    // A click is taken when no button has acted, so that one round does one thing.
    if (!neu && klicks.Links(&kx, &ky)) {
        const int zeile = Zeile_Bei(kx, ky);
        const int geber = Geber_Bei(kx, ky);
        // The button is released before the calculator or a new panel appears.
        if (zeile >= 0 || geber >= 0) Maus_Loslassen_Warten(klicks.Genommen());
        if (zeile >= 0) {
            // The result is not looked at: the panel is rebuilt even after a cancelled entry,
            // since the calculator was shown in between.
            Edit_Kredit_Bedingung(zeile);
            neu = true;
        } else if (geber >= 0 && geber != Kreditgeber_Zeile) {
            Select_Kreditgeber(geber);
            Set_Kredit_Titel();
            neu = true;
        }
    }
    if (!neu) return 0;
    // what the calculator and the boxes were clicked with is not the page's
    klicks.Start();
    // Forgotten rather than wiped, because the redraw below replaces the panel together with the
    // mark.
    marke = Marke{};
    Get_Tabelle_Kredit(arbeit, hintergrund, Kreditgeber_Anzahl - 1, Kreditgeber_Liste, 0);
    Draw_Kredit_Titel();
    return 1;
}

void Free_Kredit_Bilder()
{
    titel_band = Free_Bild(titel_band);
    // Without this, a mark at the same place would be taken as already drawn when the page is
    // opened again.
    marke = Marke{};
}

void Kredit_Seite_Reset()
{
    Free_Kredit_Bilder();
    // Back to the bank as the sole lender; Show_Finanzen_Kredit adds the managers again.
    Kreditgeber_Liste[0] = -1;
    Kreditgeber_Anzahl = 1;
    Kreditgeber_Zeile = Kreditgeber_Spalte = 0;
    std::fill(std::begin(Kredit_Entwurf), std::end(Kredit_Entwurf), 0);
    Kredit_Gebuehr = Kredit_Vorfaelligkeit = Kredit_Erstattung = Kredit_Getilgt = 0;
    Kredit_Frisch = 0;
    titel_text = "@TZ0220Kapital Bank AG";
    knoepfe[0].Gewaehlt = knoepfe[1].Gewaehlt = 0;
}
