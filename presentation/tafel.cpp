#include "presentation/tafel.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "business/spielstaerke.h"
#include "gfx/maus.h"
#include "match/ergebnis.h"
#include "match/konferenz.h"
#include "match/spielrunde.h"
#include "presentation/sporttv.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

Tafel_Listen_Eintrag Tafel_Liste[TAFEL_LISTEN][TAFEL_LISTE_EINTRAEGE];
Tafel_Eintraege_Liste Tafel_Eintraege;
int Tafel_Runde = -1;
int Tafel_Paarung = -1;
uint16_t Elf_Des_Tages_Platz[TAFEL_LISTEN][11];

namespace {

// Cells of the options grid the boards read.
bool Option(int zeile, int spalte) { return Optionen_Matrix[zeile][spalte] != 0; }
constexpr int ZEILE_LISTE = 0, SPALTE_LISTE_N = 7;      // board entries that count as "on the board"
constexpr int TAFEL_SPALTE_OHNE_SPORTTV = 3;                  // the competition is left out of the round-up
constexpr int TAFEL_ZEILE_ALLE_VOLL = 3, ZEILE_OHNE_3D = 4, ZEILE_OHNE_TAFEL = 5, ZEILE_OHNE_ELF = 6,
              ZEILE_OHNE_UEBERSICHT = 7, ZEILE_MENSCH_OHNE_BONUS = 16, TAFEL_SPALTE_SCHALTER = 6;
constexpr int ZEILE_TAFEL_WARTEN = 7;  // the option delay of a board's minute
constexpr int DEUTSCHE_LIGEN_ANZAHL = 5;  // leagues 0-4; 5-8 the foreign ones

// The whole squad, every skill: the strength the ranking reads.
constexpr int STAERKE_KADER = 511;
constexpr int MENSCH_BONUS = 300;
constexpr int AUSLAND_MALUS = 50;  // no German league club

// Per side of the board being walked: the players who scored, missed and
// passed, twelve of each at most.
constexpr int LISTE_MAX = 12;
struct Spieler_Liste {
    int anzahl = 0;
    uint16_t spieler[LISTE_MAX] = {};
    void add(int s)
    {
        if (anzahl < LISTE_MAX) spieler[anzahl++] = uint16_t(s);
    }
    int zaehle(int s) const
    {
        int n = 0;
        for (int i = 0; i < anzahl; i++) n += spieler[i] == s;
        return n;
    }
};

// What a line (0 keeper, 1 defence, 2 midfield, 3 attack) makes of the match.
constexpr int LINIE_GEGEN[4] = {3, 1, 1, 0};   // per opponent's miss, minus per goal against
constexpr int LINIE_BETEILIGT[4] = {1, 2, 1, 1};  // per goal or pass, minus per own miss
constexpr int LINIE_MANNSCHAFT[4] = {0, 0, 1, 0};  // per own shot
constexpr int LINIE_TORE[4] = {0, 1, 1, 4};    // per own goal
constexpr int LINIE_GRENZEN[4] = {1, 7, 12, 22};  // of x * 19 / 350
constexpr int BESTER_START = 24, SCHLECHTESTER_START = 4;
constexpr int NOTEN_GRENZEN[5] = {4, 10, 14, 18, 26};
// The team-of-the-day slots of each line.
constexpr int LINIE_SLOT_ERSTER[4] = {0, 1, 4, 8};
constexpr int LINIE_SLOTS[4] = {1, 3, 4, 3};
constexpr int ELF_SUCHE_START = 120;

int Linie_Von_X(int x)
{
    const int xs = x * 19 / 350;
    for (int l = 0; l < 4; l++)
        if (xs < LINIE_GRENZEN[l]) return l;
    return 3;
}

bool Ist_Folge_Ereignis(int art) { return art == EREIGNIS_VORLAGE || (art >= EREIGNIS_FREISTOSS && art <= EREIGNIS_ECKE); }

// The ratings of one side's players who took part.
struct Seite_Bilanz {
    int tore = 0, fehl = 0;
    Spieler_Liste schuetzen, fehlschuetzen, vorlagen;
};

void Bewerte_Seite(Spielrunde* r, int k, int p, int s, const Seite_Bilanz& eigen, const Seite_Bilanz& gegner)
{
    const int verein = r->Paare[2 * p + s];
    if (verein >= LIGA_VEREINE || !Kader_Tabelle || !Spieler_Wort_A || !Spieler_Wort_B || !Spieler_Wort_D) return;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    const int m = Get_Manager_Index(verein);
    int bester = BESTER_START, schlechtester = SCHLECHTESTER_START;
    Spielbericht& bericht = r->Bericht[p];
    for (int i = 0; i < anzahl; i++) {
        const int platz = erster + i;
        const int spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
        if (spieler >= SPIELER_ANZAHL) continue;
        if (!(Spieler_Wort_B[spieler] & B_SPIELTAG_FLAG) || Get_Feld(Spieler_Wort_A[spieler], A_STATUS) != 0) continue;
        int wert = Get_Zufall(0, 7) + 5;
        int x = 0, y = 0;
        Get_Spieler_Position(m, verein, i, &x, &y);
        const int l = Linie_Von_X(x);
        wert += LINIE_GEGEN[l] * (gegner.fehl - gegner.tore);
        if (l == 1) wert += Get_Zufall(0, 4);
        const int tore = eigen.schuetzen.zaehle(spieler);
        wert += LINIE_BETEILIGT[l] * (tore + eigen.vorlagen.zaehle(spieler));
        wert -= LINIE_BETEILIGT[l] * eigen.fehlschuetzen.zaehle(spieler);
        wert += LINIE_MANNSCHAFT[l] * (eigen.tore + eigen.fehl);
        wert += LINIE_TORE[l] * tore;

        if (wert > bester) {
            bester = wert;
            bericht.Spieler[s][0] = uint16_t(spieler);
        }
        if (wert < schlechtester) {
            schlechtester = wert;
            bericht.Spieler[s][1] = uint16_t(spieler);
        }
        // the weakest slot of his line, the first of equals
        int slot = -1, niedrigster = ELF_SUCHE_START;
        for (int j = LINIE_SLOT_ERSTER[l]; j < LINIE_SLOT_ERSTER[l] + LINIE_SLOTS[l]; j++)
            if (r->Elf_Des_Tages[j] < niedrigster) {
                niedrigster = r->Elf_Des_Tages[j];
                slot = j;
            }
        if (slot >= 0 && k >= 0 && wert >= niedrigster) {
            r->Elf_Des_Tages[slot] = uint8_t(std::min(wert, 255));
            Elf_Des_Tages_Platz[k][slot] = uint16_t(platz);
        }
        int note = 6;
        for (int g : NOTEN_GRENZEN) note -= wert > g;
        Spieler_Wort_D[spieler] = Put_Feld(Spieler_Wort_D[spieler], D_MARKE, uint32_t(note));
    }
}

// The round's events as the boards walk them: a shot with the record after it
// that names its passer or set piece is one step. The walk is the same for
// every pairing of the round (only the clubs it keeps differ), so it is made
// once while the round's list stays as it was, and each board walks only the
// steps of its two clubs instead of the whole round's list.
struct Tafel_Schritt {
    Spiel_Ereignis e;
    int folge_art, folge_spieler;
};
constexpr int SCHRITT_VEREINE = 512;  // the club field's 9 bits
struct Runden_Schritte {
    const Spielrunde* r = nullptr;
    std::vector<uint16_t> ereignisse;  // the list the steps were read from
    std::vector<Tafel_Schritt> schritte;
    std::vector<int> nach_verein;  // step numbers, club by club, each in order
    std::vector<int> anfang;       // per club its first entry in nach_verein
};
Runden_Schritte runden_schritte;

const Runden_Schritte& Schritte_Der_Runde(const Spielrunde& r, int n)
{
    Runden_Schritte& rs = runden_schritte;
    if (rs.r == &r && rs.ereignisse.size() == size_t(n) &&
        std::equal(r.Ereignisse, r.Ereignisse + n, rs.ereignisse.begin()))
        return rs;
    rs.r = &r;
    rs.ereignisse.assign(r.Ereignisse, r.Ereignisse + n);
    rs.schritte.clear();
    for (int i = 0; i + 1 < n; i += 2) {
        Tafel_Schritt t{Get_Spiel_Ereignis(r, i), -1, KEIN_ZWEITER};
        if ((t.e.art == EREIGNIS_TOR || t.e.art == EREIGNIS_SCHUSS) && i + 3 < n) {
            const Spiel_Ereignis folge = Get_Spiel_Ereignis(r, i + 2);
            if (Ist_Folge_Ereignis(folge.art) && folge.verein == t.e.verein) {
                t.folge_art = folge.art;
                t.folge_spieler = folge.spieler;
                i += 2;
            }
        }
        rs.schritte.push_back(t);
    }
    rs.anfang.assign(SCHRITT_VEREINE + 1, 0);
    for (const Tafel_Schritt& t : rs.schritte) rs.anfang[t.e.verein + 1]++;
    for (int v = 0; v < SCHRITT_VEREINE; v++) rs.anfang[v + 1] += rs.anfang[v];
    rs.nach_verein.assign(rs.schritte.size(), 0);
    std::vector<int> frei(rs.anfang.begin(), rs.anfang.end() - 1);
    for (int k = 0; k < int(rs.schritte.size()); k++) rs.nach_verein[frei[rs.schritte[k].e.verein]++] = k;
    return rs;
}

}  // namespace

// ---- The ranking ------------------------------------------------------------------------

int Get_Tafel_Wert(int heim, int gast)
{
    int wert = 0;
    for (int verein : {heim, gast}) {
        if (verein < 0 || verein >= VEREINE_ANZAHL) continue;
        if (!Option(ZEILE_MENSCH_OHNE_BONUS, TAFEL_SPALTE_SCHALTER) && Get_Manager_Index(verein) >= 0) wert -= MENSCH_BONUS;
        int16_t staerke = 0;
        uint8_t anzahl = 0;
        Calc_Team_Staerke(verein, STAERKE_KADER, &staerke, &anzahl);
        wert += (100 - staerke) / 2;
        wert += std::max(Get_Tabellenplatz(verein), 0);
        if (verein >= LIGA_VEREINE_DEUTSCH) wert += AUSLAND_MALUS;
        wert += 10 * Get_Liga_Von_Verein(verein);
    }
    // a score beyond the byte would wrap into a top place: it is capped
    return std::clamp(wert, 1, int(TAFEL_WERT_MAX));
}

int Update_Tafel_Liste(int heim, int gast, int operation, int tafel)
{
    if (operation == TAFEL_LEEREN) {
        for (auto& liste : Tafel_Liste)
            for (Tafel_Listen_Eintrag& e : liste) e.wert = TAFEL_LEER;
        return 0;
    }
    if (tafel < 0 || tafel >= TAFEL_LISTEN) return 0;
    Tafel_Listen_Eintrag* liste = Tafel_Liste[tafel];
    if (operation == TAFEL_AUF_LISTE) {
        const int n = std::min<int>(Optionen_Matrix[ZEILE_LISTE][SPALTE_LISTE_N], TAFEL_LISTE_EINTRAEGE);
        for (int i = 0; i < n; i++)
            if (liste[i].wert != TAFEL_LEER && liste[i].verein == heim) return 1;
        return 0;
    }
    if (operation != TAFEL_EINTRAGEN) return 0;
    int i = TAFEL_LISTE_EINTRAEGE - 1;
    liste[i] = {uint16_t(heim), uint8_t(Get_Tafel_Wert(heim, gast))};
    // a tie stays below
    for (; i > 0 && liste[i].wert < liste[i - 1].wert; i--) std::swap(liste[i], liste[i - 1]);
    return 1;
}

// ---- The items --------------------------------------------------------------------------

void Add_Tafel_Eintrag(int minute, int seite, int tor, int gelb, int rot, int schuss, int wiederholung,
                       int32_t spieler, int32_t zweiter)
{
    if (Tafel_Eintraege.anzahl >= TAFEL_EINTRAEGE_MAX) return;
    Tafel_Eintrag& e = Tafel_Eintraege.eintrag[Tafel_Eintraege.anzahl++];
    e = Tafel_Eintrag{};
    e.minute = uint8_t(minute);
    e.seite = uint8_t(seite);
    e.tor = uint8_t(tor);
    e.gelb = uint8_t(gelb);
    e.rot = uint8_t(rot);
    e.schuss = uint8_t(schuss);
    e.wiederholung = uint8_t(wiederholung);
    e.spieler = spieler;
    e.zweiter = zweiter;
}

// ---- The board ---------------------------------------------------------------------------

namespace {
// The board's reader of clicks, begun with the board: only a press made
// since ends its waits (the click that left the page before may still be
// held).
Maus_Klicks tafel_klicks;
}  // namespace

int Wait_Tafel_Schritt(int warten, int /*minute*/)
{
    if (!warten) return warten;
    Eingabe_Abfragen();
    // a click: the rest of this board goes by without waiting
    if (tafel_klicks.Naechster(nullptr)) return 0;
    Wait_Option(ZEILE_TAFEL_WARTEN);
    return warten;
}

void Tafel(Spielrunde* r, int p)
{
    if (!r || p < 0 || p >= r->Anzahl || p >= RUNDE_PAARUNGEN_MAX || !r->Paare) return;
    Spieltag_Marke("Tafel");
    const int k = Runden_Index(r);
    const int heim = r->Paare[2 * p], gast = r->Paare[2 * p + 1];
    const int zeile = Get_Optionen_Zeile(r);
    const bool zeigen =
        SportTV_Aktiv && !Option(zeile, TAFEL_SPALTE_OHNE_SPORTTV) && !Option(ZEILE_OHNE_TAFEL, TAFEL_SPALTE_SCHALTER);
    int warten = Option(TAFEL_ZEILE_ALLE_VOLL, TAFEL_SPALTE_SCHALTER) ? 0 : Update_Tafel_Liste(heim, gast, TAFEL_AUF_LISTE, k);
    Tafel_Eintraege.anzahl = 0;
    if (zeigen) {
        Maus_Seite_Von_Selbst();
        tafel_klicks.Start();
    }

    Seite_Bilanz bilanz[2];
    int tore[2] = {0, 0};
    bool erstes = true;
    int uhr = 1;
    const int n = std::min<int>(r->Ereignis_Anzahl, EREIGNIS_MAX);
    const Runden_Schritte& rs = Schritte_Der_Runde(*r, n);
    // the steps of both clubs in the list's order
    auto bereich = [&rs](int verein) {
        if (verein < 0 || verein >= SCHRITT_VEREINE) return std::pair<const int*, const int*>{nullptr, nullptr};
        const int* a = rs.nach_verein.data();
        return std::pair<const int*, const int*>{a + rs.anfang[verein], a + rs.anfang[verein + 1]};
    };
    auto [h_von, h_bis] = bereich(heim);
    auto [g_von, g_bis] = heim == gast ? bereich(-1) : bereich(gast);
    while (h_von != h_bis || g_von != g_bis) {
        const bool von_heim = g_von == g_bis || (h_von != h_bis && *h_von < *g_von);
        const Tafel_Schritt& t = rs.schritte[size_t(von_heim ? *h_von++ : *g_von++)];
        const auto [art, spieler, verein, wert] = t.e;
        const bool schuss = art == EREIGNIS_TOR || art == EREIGNIS_SCHUSS;
        const int folge_art = t.folge_art, folge_spieler = t.folge_spieler;
        const int seite = verein == heim ? 0 : 1;
        if (erstes) {
            int h = 0, g = 0;
            Access_Ergebnis(r, 1, p, &h, &g, 0, 0xFF, 0);
            erstes = false;
        }
        for (; uhr < wert; uhr++)
            if (zeigen) warten = Wait_Tafel_Schritt(warten, uhr);

        const bool gelb = art == EREIGNIS_GELB;
        const bool rot = art == EREIGNIS_GELB_ROT || art == EREIGNIS_ROT;
        int standard = 0;  // 1 free kick, 2 penalty, 3 corner
        int32_t zweiter = KEIN_ZWEITER;
        if (schuss) {
            if (folge_art >= EREIGNIS_FREISTOSS) standard = folge_art - 6;
            const bool mit_vorlage = standard == 0 || standard == 3;
            if (folge_art >= 0 && !(mit_vorlage && folge_spieler == KEIN_ZWEITER)) zweiter = folge_spieler;
            if (mit_vorlage && folge_spieler != KEIN_ZWEITER) bilanz[seite].vorlagen.add(folge_spieler);
            if (art == EREIGNIS_TOR) {
                tore[seite]++;
                bilanz[seite].tore++;
                bilanz[seite].schuetzen.add(spieler);
                int h = tore[0], g = tore[1];
                Access_Ergebnis(r, 1, p, &h, &g, 0, 0xFF, 0);
            } else {
                bilanz[seite].fehl++;
                bilanz[seite].fehlschuetzen.add(spieler);
            }
        }
        if (zeigen && (schuss || gelb || rot)) {
            const int schuss_art = !schuss ? SCHUSS_KEINER : standard == 0 ? SCHUSS_SPIEL : 2 + standard;
            const int wiederholung = schuss && standard != 0 && !Option(ZEILE_OHNE_3D, TAFEL_SPALTE_SCHALTER);
            Add_Tafel_Eintrag(wert, seite, art == EREIGNIS_TOR, gelb, rot, schuss_art, wiederholung, spieler, zweiter);
        }
    }

    if (zeigen) {
        std::string ort;
        Get_Spielort_Text(heim, ort);
        Tafel_Runde = k;
        Tafel_Paarung = p;
        Show_SportTV_Spiel(ort.c_str(), r->Zuschauer[p], heim, gast, r->Abpfiff[p]);
    }
    Tafel_Eintraege.anzahl = 0;

    for (int s = 0; s < 2; s++) Bewerte_Seite(r, k, p, s, bilanz[s], bilanz[1 - s]);
}

void Elf_Des_Tages(Spielrunde* r)
{
    const int k = Runden_Index(r);
    if (k < 0) return;
    Spieltag_Marke("11 des Tages");
    for (uint8_t wert : r->Elf_Des_Tages)
        if (wert == 0) return;
    int vereine[11], spieler[11];
    for (int slot = 0; slot < 11; slot++) {
        const int platz = Elf_Des_Tages_Platz[k][slot];
        const int verein = Get_Verein_Von_Platz(platz);
        const int m = verein >= 0 ? Get_Manager_Index(verein) : -1;
        if (m >= 0 && Manager[m].Elf_Des_Tages < 255) Manager[m].Elf_Des_Tages++;
        // shown the other way round: the attack first, the keeper last
        vereine[10 - slot] = verein;
        spieler[10 - slot] = Kader_Tabelle && platz < KADER_TABELLE_GROESSE ? Kader_Tabelle[platz] & KADER_SPIELER_MASKE
                                                                            : KADER_LEER;
    }
    if (SportTV_Aktiv && !Option(ZEILE_OHNE_ELF, TAFEL_SPALTE_SCHALTER) &&
        !Option(Get_Optionen_Zeile(r), TAFEL_SPALTE_OHNE_SPORTTV))
        Show_SportTV_Elf(vereine, spieler);
}

void Uebersicht(Spielrunde* r)
{
    if (!r) return;
    Spieltag_Marke("\x9A" "bersicht");
    if (SportTV_Aktiv && !Option(ZEILE_OHNE_UEBERSICHT, TAFEL_SPALTE_SCHALTER) &&
        !Option(Get_Optionen_Zeile(r), TAFEL_SPALTE_OHNE_SPORTTV)) {
        std::string name;
        Get_Wettbewerb_Name(r, name);
        Show_SportTV_Ergebnis(name.c_str(), int32_t(r->Gelb), int32_t(r->Rot), int32_t(r->Zuschauer_Summe),
                              int32_t(r->Tore));
    }
}

bool Is_Runde_Im_SportTV(const Spielrunde* r)
{
    if (Option(Get_Optionen_Zeile(r), TAFEL_SPALTE_OHNE_SPORTTV)) return false;
    for (int zeile : {ZEILE_OHNE_TAFEL, ZEILE_OHNE_ELF, ZEILE_OHNE_UEBERSICHT})
        if (!Option(zeile, TAFEL_SPALTE_SCHALTER)) return true;
    return false;
}

// ---- Rows and names ------------------------------------------------------------------------

int Get_Optionen_Zeile(const Spielrunde* r)
{
    if (!r) return Get_Optionen_Zeile_Wettbewerb(0);
    // a competition number beyond the grid takes its last row
    if (r->Art != 0) return std::min(Get_Optionen_Zeile_Wettbewerb(r->Art - 1), OPTIONEN_ZEILEN - 1);
    return Get_Liga_Optionen_Zeile(r->Liga);
}

int Get_Liga_Optionen_Zeile(int liga)
{
    // the cards stand E/F, ENG, ITA in rows 17-19, not in the leagues' order
    static constexpr int AUSLAND[LIGEN - DEUTSCHE_LIGEN_ANZAHL] = {18, 19, 17, 17};
    if (liga < DEUTSCHE_LIGEN_ANZAHL) return std::max(liga, 0);
    return AUSLAND[std::min(liga, LIGEN - 1) - DEUTSCHE_LIGEN_ANZAHL];
}

void Get_Wettbewerb_Name(const Spielrunde* r, std::string& text)
{
    text.clear();
    if (!r) return;
    if (r->Art != 0) text = Get_Text(423 + r->Art - 1);
    else Get_Liganame(text, r->Liga);
}

void Tafel_Reset()
{
    for (auto& liste : Tafel_Liste)
        for (Tafel_Listen_Eintrag& e : liste) e = Tafel_Listen_Eintrag{};
    Tafel_Eintraege.anzahl = 0;
    std::memset(Elf_Des_Tages_Platz, 0, sizeof Elf_Des_Tages_Platz);
    Tafel_Runde = Tafel_Paarung = -1;
}
