/*
 * Ranks the scorers of one league and leafs through the stored goals of a chosen row.
 * Init_Torjaegerliste turns button states into flags and has Make_Torjaegerliste rebuild the
 * shared Torjaegerliste; Choose_Torszene works on the rows of that list, so it must be built
 * first. Each row keeps its count of stored goals and the position last shown, which
 * Choose_Torszene updates as it goes.
 */
#include "match/torjaeger.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gfx/font.h"
#include "match/torszenen.h"
#include "system/fonts.h"
#include "system/pfade.h"
#include "ui/requester.h"
#include "world/lookup.h"
#include "world/manager.h"

Torjaeger_Liste Torjaegerliste;

namespace {

// The width of a text line in the question box.
constexpr int FRAGE_ZEILE_BREITE = 197;

}  // namespace

void Make_Torjaegerliste(int liga, int flags)
{
    Torjaeger_Liste& l = Torjaegerliste;
    l = Torjaeger_Liste{};
    l.flags = flags;
    if (Kader_Tabelle && Spieler_Wort_B && Spieler_Wort_C) {
        for (int verein = 0; verein < LIGA_VEREINE; verein++) {
            if (Get_Liga_Von_Verein(verein) != liga) continue;
            if ((flags & 1) && Get_Manager_Index(verein) < 0) continue;
            int erster = 0, anzahl = 0;
            Get_Kader_Bereich(verein, &erster, &anzahl);
            for (int i = 0; i < anzahl; i++) {
                const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
                if (spieler >= SPIELER_ANZAHL) continue;
                const int tore = int(Get_Feld(Spieler_Wort_B[spieler], B_TORE));
                const int vorlagen = int(Get_Feld(Spieler_Wort_C[spieler], C_VORLAGEN));
                auto summe = [&](const Torjaeger_Eintrag& e) {
                    return ((flags & 2) ? e.tore : 0) + ((flags & 4) ? e.vorlagen : 0);
                };
                Torjaeger_Eintrag neu;
                neu.spieler = uint16_t(spieler);
                neu.verein = int16_t(verein);
                neu.tore = uint8_t(tore);
                neu.vorlagen = uint8_t(vorlagen);
                const int s = summe(neu);
                // With neither bit 2 nor bit 4 in flags every sum is 0 and the list stays empty.
                if (s == 0) continue;
                // Sorted insertion, highest sum first. Equal sums keep the order in which they
                // were found: a new 7 against 9, 7, 7, 4 takes index 3 and the 4 moves to index 4.
                int platz = 0;
                while (platz < l.anzahl && summe(l.eintrag[platz]) >= s) platz++;
                if (platz >= TORJAEGER_MAX) continue;
                // The highest index written: in a full list the last entry is overwritten by the
                // one before it, so the shift stays inside the array.
                const int bis = std::min(l.anzahl, TORJAEGER_MAX - 1);
                for (int j = bis; j > platz; j--) l.eintrag[j] = l.eintrag[j - 1];
                l.eintrag[platz] = neu;
                l.anzahl = std::min(l.anzahl + 1, TORJAEGER_MAX);
            }
        }
    }
    // the stored goals of every scorer in one pass over the index
    if (l.anzahl > 0) {
        char archiv[PFAD_LAENGE];
        Get_Spielstand_Pfad(archiv, "torsch");
        Torszenen_Abfrage abfragen[TORJAEGER_MAX];
        // Query i belongs to row i, so the results below are copied back by index.
        for (int i = 0; i < l.anzahl; i++) abfragen[i].schuetze = l.eintrag[i].spieler;
        if (archiv[0]) Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, abfragen, l.anzahl);
        for (int i = 0; i < l.anzahl; i++) {
            l.eintrag[i].gespeichert = abfragen[i].treffer;
            l.eintrag[i].szene = abfragen[i];
        }
    }
    // Bits 2 and 4 become 1 to 3: goals give heading 110, assists 111, both (flags 6) 112. Neither
    // gives 110 too.
    const int art = (flags >> 1) & 3;
    l.ueberschrift = art ? 109 + art : 110;
    l.unterzeile = (flags & 1) ? 114 : 113;
}

int Init_Torjaegerliste(const uint8_t knoepfe[5])
{
    int flags = 0;
    if (knoepfe) {
        // Button 2 stands for goals and assists together; button 3 is not read.
        if (knoepfe[0] || knoepfe[2]) flags |= 2;
        if (knoepfe[1] || knoepfe[2]) flags |= 4;
        if (knoepfe[4]) flags |= 1;
    }
    const int m = Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : 0;
    const int verein = Manager[m].Verein;
    Make_Torjaegerliste(verein < LIGA_VEREINE ? Get_Liga_Von_Verein(verein) : 0, flags);
    // The number of rows beyond the first four: 10 entries give 6, 3 give 0.
    return std::max(Torjaegerliste.anzahl - 4, 0);
}

int Choose_Torszene(int zeile)
{
    if (zeile < 0 || zeile >= Torjaegerliste.anzahl) return 0;
    Torjaeger_Eintrag& e = Torjaegerliste.eintrag[zeile];
    if (e.gespeichert <= 0) return 0;
    char archiv[PFAD_LAENGE];
    Get_Spielstand_Pfad(archiv, "torsch");
    // Each pass asks about one goal; answer 0 goes on to the next, and another answer ends the
    // loop and is returned.
    for (;;) {
        // on from the goal the row shows, to the first again after the last
        e.szene_index++;
        if (e.szene_index < 0 || e.szene_index >= e.gespeichert) e.szene_index = 0;
        Torszenen_Abfrage a;
        a.schuetze = e.spieler;
        a.ueberspringen = e.szene_index;
        Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, &a, 1);
        // the index lost entries since the list was made: the count follows it
        if (a.ueberspringen != -1) {
            e.gespeichert = a.treffer;
            if (a.treffer <= 0) return 0;
            // The increment at the top makes this 0, so the search restarts at the first goal.
            // With 3 counted, index 2 wanted and 2 found, the count becomes 2 and goal 0 is next.
            e.szene_index = -1;
            continue;
        }
        e.szene = a;
        std::string heim, gast;
        Get_Vereinsname(heim, a.heim);
        Get_Vereinsname(gast, a.gast);
        // a pairing too long for one line of the question would push the
        // score out of its box: the short names then
        if (Helv11 && Text_Width(Helv11, (heim + "-" + gast).c_str()) + int(heim.size() + gast.size()) + 1 >
                          FRAGE_ZEILE_BREITE) {
            Get_Vereinsname_Kurz(a.heim, heim);
            Get_Vereinsname_Kurz(a.gast, gast);
        }
        char text[200];
        std::snprintf(text, sizeof text, "Spiel:\r%s-%s\r%d.Minute\r%d  :  %d", heim.c_str(), gast.c_str(),
                      int(a.minute), int(a.tore_heim), int(a.tore_gast));
        const int antwort = Show_Anfrage(Manager_Aktuell, text, 772);
        if (antwort != 0) return antwort;
    }
}
