#include "match/stadion_aussehen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "match/spieltag.h"
#include "match/spielrunde.h"
#include "match/trikot.h"
#include "system/farben.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/stadion_alterung.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "world/zufall.h"


const uint8_t Zuschauer_Tabelle[11][4] = {
    {0, 0, 1, 0}, {0, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 2, 1},
    {2, 1, 2, 1}, {2, 1, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2},
};

namespace {

constexpr int32_t ZUFALL_BEREICH = 4000000;  // the game generator's states 0..3,999,999
constexpr int32_t NAME_SAAT = 12340;
constexpr int32_t SALZ_SCHRITT = 23232;
constexpr int UEBERVOLL = 76;  // the capacity (thousands) an overfull stadium counts with
constexpr int SCHNEE_WETTER = 5;  // weather codes above it bring snow

// The generator's state moved by d and brought back into its range.
int32_t Zustand_Plus(int32_t zustand, int64_t d)
{
    int64_t s = (int64_t(zustand) + d) % ZUFALL_BEREICH;
    if (s < 0) s += ZUFALL_BEREICH;
    return int32_t(s);
}

// The generator's state once a name has been stirred in. One draw moves the
// state the same way whatever its range, so the state depends on the name
// alone. The goal-scene archive builds the home stadium's look again for
// every shot it books, while the day's pairings take turns; so the states of
// the last names are kept, the name itself the key (a kept state cannot go
// stale: a renamed club, another pairing or a loaded game brings another
// name or the same state).
struct Namens_Zustand {
    bool gueltig = false;
    std::string name;
    int32_t zustand = 0;
};
constexpr int NAMEN_GEMERKT = 32;  // more than a match day has home clubs
Namens_Zustand Gemerkte_Namen[NAMEN_GEMERKT];
int Naechster_Platz = 0;

int32_t Zustand_Nach_Name(const char* name)
{
    if (!name) return NAME_SAAT;
    const std::string_view gesucht(name);
    for (const Namens_Zustand& g : Gemerkte_Namen)
        if (g.gueltig && g.name == gesucht) return g.zustand;
    const int32_t gerettet = Zufall_Spiel_Zustand;
    Zufall_Spiel_Zustand = NAME_SAAT;
    for (const char* p = name; *p; p++) {
        Zufall_Spiel_Zustand = Zustand_Plus(Zufall_Spiel_Zustand, 10 * int64_t(int8_t(*p)));
        Get_Zufall_Spiel(0, 0);
    }
    Namens_Zustand& neu = Gemerkte_Namen[Naechster_Platz];
    Naechster_Platz = (Naechster_Platz + 1) % NAMEN_GEMERKT;
    neu.gueltig = true;
    neu.name = name;
    neu.zustand = Zufall_Spiel_Zustand;
    Zufall_Spiel_Zustand = gerettet;
    return neu.zustand;
}

// A draw lo..hi from the state a name left, the game generator left as it
// was found.
int Wurf(int32_t nach_name, int lo, int hi, int salz)
{
    const int32_t gerettet = Zufall_Spiel_Zustand;
    Zufall_Spiel_Zustand = Zustand_Plus(nach_name, int64_t(SALZ_SCHRITT) * salz);
    const int ergebnis = Get_Zufall_Spiel(lo, hi);
    Zufall_Spiel_Zustand = gerettet;
    return ergebnis;
}

// The fixed kit colours of the two goalkeepers.
constexpr uint8_t TORWART_A[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
constexpr uint8_t TORWART_B[3][3] = {{60, 255, 60}, {78, 160, 0}, {90, 0, 160}};

struct RGB {
    uint8_t r, g, b;
};

// A screen colour split into 8-bit parts: 5-6-5 on a 16-bit screen, 5-5-5 on
// a 15-bit one.
RGB Farbe_Teilen(uint16_t v, int tiefe)
{
    RGB c;
    if (tiefe == 15) {
        c.r = uint8_t(((v >> 10) & 31) * 255 / 31);
        c.g = uint8_t(((v >> 5) & 31) * 255 / 31);
    } else {
        c.r = uint8_t((v >> 11) * 255 / 31);
        c.g = uint8_t(((v >> 5) & 63) * 255 / 63);
    }
    c.b = uint8_t((v & 31) * 255 / 31);
    return c;
}

void Setze(uint8_t* ziel, RGB c)
{
    ziel[0] = c.r;
    ziel[1] = c.g;
    ziel[2] = c.b;
}

// The kit colours of home and away side (Set_Trikotfarben) into kits 1 and 3;
// the goalkeepers' kits 0 and 2 are fixed.
void Trikots_Setzen(Stadion_Aussehen_Satz& s, int heim, int gast)
{
    Set_Trikotfarben(heim, 0);
    Set_Trikotfarben(gast, 1);
    // home first, home second, away first, away second
    const int nummer[4] = {Trikotfarben[0][1], Trikotfarben[0][0], Trikotfarben[1][1], Trikotfarben[1][0]};
    RGB farbe[4];
    for (int i = 0; i < 4; i++) {
        // the kit palette of "tricol1a.all"; Farb_Tabelle keeps it as 5-6-5
        // values on every screen
        const int32_t v = Farb_Tabelle[FARBE_TEAM_A + (nummer[i] & 15)];
        farbe[i] = Farbe_Teilen(uint16_t(v), 16);
        // the lines go to the protocol alone: with it off they are not made
        if (!Start_Flags.PROTOKOLL) continue;
        char zeile[40];
        std::snprintf(zeile, sizeof zeile, "R:%d G:%d B:%d", farbe[i].r, farbe[i].g, farbe[i].b);
        Debug_Zeile(zeile, 1, v);
    }
    std::memcpy(s.Trikotfarben[0], TORWART_A, sizeof TORWART_A);
    std::memcpy(s.Trikotfarben[2], TORWART_B, sizeof TORWART_B);
    for (int seite = 0; seite < 2; seite++) {
        uint8_t(*kit)[3] = s.Trikotfarben[1 + 2 * seite];
        Setze(kit[0], farbe[2 * seite]);
        Setze(kit[1], farbe[2 * seite + 1]);
        Setze(kit[2], farbe[2 * seite]);
    }
}

// The boards: a human club shows its running contracts, any other club
// boards drawn from its name and the season.
void Banden_Setzen(Stadion_Aussehen_Satz& s, int heim, int32_t nach_name)
{
    int m = 255;
    if (Get_Manager_Von_Verein(heim, &m) && m < MANAGER_SLOTS) {
        for (int c = 0; c < AUSSEHEN_BANDEN; c++) {
            const uint8_t* vertrag = Manager[m].Werbeplatz[c];
            const int firma = vertrag[WERBUNG_FIRMA];
            // a damaged sponsor number shows the plain board
            s.Bandenwerbung[c] = uint8_t(vertrag[WERBUNG_MONATE] > 0 && firma <= 9 ? firma + 2 : 1);
        }
        return;
    }
    for (int c = 0; c < AUSSEHEN_BANDEN; c++)
        s.Bandenwerbung[c] = uint8_t(Wurf(nach_name, 1, 11, Saison_Basistag + c));
}

// The counts the hall roof is judged by.
struct Zaehlung {
    int unten = 0, oben = 0, bestuhlt = 0;
};

uint8_t Hallendach(const Zaehlung& z, bool halle)
{
    return uint8_t(z.unten == AUSSEHEN_BLOECKE && z.oben == AUSSEHEN_BLOECKE &&
                   (z.bestuhlt == AUSSEHEN_BLOECKE || halle));
}

// The stands of a club with a stadium record; returns the fill in percent.
int Bloecke_Aus_Stadion(Stadion_Aussehen_Satz& s, const uint8_t* st, int32_t zuschauer, bool halle, uint8_t q,
                        int32_t nach_name)
{
    const int gesamt = st[ST_GESAMT];
    const int32_t tausend = zuschauer / 1000;
    const int k = tausend > gesamt ? UEBERVOLL : gesamt;
    s.Rasenzustand = halle ? uint8_t(Wurf(nach_name, 5, 6, 10))
                           : uint8_t(std::min(Get_Stadion_Stufe(st, ERSTER_HALLEN_TEIL + 4) + 1, 4));
    Zaehlung z;
    for (int b = 0; b < AUSSEHEN_BLOECKE; b++) {
        const int gespeichert = st[ST_KAPAZITAET + b];
        const bool im_bau = st[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] != 0;
        const int g = im_bau ? 0 : gespeichert;
        const int d = g > 1 ? g - 1 : g;
        const int t = d * 3 / std::max<int>(Block_Kapazitaet_Max[b], 1) + 1;
        const bool beide = halle || t > 1 || k == UEBERVOLL;
        const bool unten_selbst = halle || (t != 0 && gespeichert > 1);
        s.Tribuene_Oben[b] = uint8_t(beide);
        s.Tribuene_Unten[b] = uint8_t(beide || gespeichert > 1);
        const uint8_t flags = st[ST_BLOCK_FLAGS + b];
        s.Bestuhlt[b] = uint8_t((flags & BLOCK_SITZE) != 0);
        s.Sitzfarbe[b] = s.Bestuhlt[b] ? q : 0;
        s.Dach[b] = uint8_t((flags & BLOCK_DACH) != 0);
        z.unten += unten_selbst;
        z.oben += beide;
        z.bestuhlt += s.Bestuhlt[b];
    }
    s.Hallendach = Hallendach(z, halle);
    return gesamt != 0 ? int(int64_t(tausend) * 100 / k) : 0;
}

// The stands of a club without a stadium record, drawn from its name and
// the crowd; returns the fill in percent.
int Bloecke_Aus_Namen(Stadion_Aussehen_Satz& s, int32_t zuschauer, bool halle, uint8_t q, int32_t nach_name)
{
    s.Rasenzustand = uint8_t(halle ? Wurf(nach_name, 5, 6, 10) : Wurf(nach_name, 1, 4, 10));
    const int32_t tausend = std::max<int32_t>(zuschauer / 1000, 0);
    const int32_t k = std::max<int32_t>(tausend + Wurf(nach_name, 0, tausend, 30), 10);
    int32_t budget = k;
    const uint8_t bestuhlt = uint8_t(Wurf(nach_name, 0, 1, 25));
    const uint8_t dach = uint8_t(Wurf(nach_name, 0, 1, 30));
    Zaehlung z;
    for (int b = 0; b < AUSSEHEN_BLOECKE; b++) {
        const int teil = Block_Kapazitaet_Max[b] * 2 / 3;
        s.Tribuene_Unten[b] = s.Tribuene_Oben[b] = 0;
        if (halle || budget > 0) {
            s.Tribuene_Unten[b] = 1;
            budget -= teil;
            if (halle || budget > 36) {
                s.Tribuene_Oben[b] = 1;
                budget -= teil;
            }
        }
        s.Bestuhlt[b] = bestuhlt;
        s.Sitzfarbe[b] = bestuhlt ? q : 0;
        s.Dach[b] = dach;
        z.unten += s.Tribuene_Unten[b];
        z.oben += s.Tribuene_Oben[b];
        z.bestuhlt += bestuhlt;
    }
    s.Hallendach = Hallendach(z, halle);
    return int(int64_t(zuschauer) * 100 / 1000 / k);
}

}  // namespace

void Name_Zufall_Reset()
{
    for (Namens_Zustand& g : Gemerkte_Namen) g = Namens_Zustand{};
    Naechster_Platz = 0;
    Stadion_Aussehen_Neuer_Spieltag();
}

int Calc_Name_Zufall(int lo, int hi, const char* name, int salz)
{
    return Wurf(Zustand_Nach_Name(name), lo, hi, salz);
}

namespace {

// What a pairing's look is built from besides its clubs' records.
struct Aussehen_Tag {
    int32_t zuschauer = 0;
    int wetter = 0;
    bool halle = false;
};

Aussehen_Tag Tag_Von(int runde, int paarung)
{
    Aussehen_Tag t;
    if (runde >= 0 && runde < SPIELRUNDEN_MAX && paarung >= 0 && paarung < RUNDE_PAARUNGEN_MAX) {
        t.zuschauer = Spielrunden[runde].Zuschauer[paarung];
        t.wetter = Spielrunden[runde].Wetter[paarung];
    }
    t.halle = Hallen_Spiel != 0;
    return t;
}

// Every field of the look but the kits and Ergebnis_Text.
void Stadion_Bauen(Stadion_Aussehen_Satz& s, int heim, const Aussehen_Tag& t)
{
    std::string name;
    if (Vereinsname_Offset) Get_Vereinsname(name, heim);
    // the name is stirred into the dice once for all the look's draws
    const int32_t n = Zustand_Nach_Name(name.c_str());

    Banden_Setzen(s, heim, n);
    const uint8_t q = uint8_t(Wurf(n, 0, 1, 20));
    const int fuellung = heim >= 0 && heim < STADION_ANZAHL
                             ? Bloecke_Aus_Stadion(s, Vereinsstadion[heim], t.zuschauer, t.halle, q, n)
                             : Bloecke_Aus_Namen(s, t.zuschauer, t.halle, q, n);

    s.Bestuhl_Var1 = uint8_t(Wurf(n, 1, 6, 10));
    s.Bestuhl_Var2 = uint8_t(Wurf(n, 7, 8, 10));
    s.Wandteile = uint8_t(Wurf(n, 1, 6, 10));
    s.Gelaender = uint8_t(Wurf(n, 1, 4, 11));
    s.Dach_Innenflaechen = uint8_t(Wurf(n, 1, 4, 12));
    s.Dach_Reeling = uint8_t(Wurf(n, 1, 3, 13));
    s.Dach_Mittelflaeche = uint8_t(Wurf(n, 1, 2, 14));

    s.Schnee = uint8_t(!t.halle && !s.Hallendach && t.wetter > SCHNEE_WETTER);

    const int f = std::clamp(fuellung / 10, 0, 10);
    s.Zuschauer_Var1 = uint8_t(Zuschauer_Tabelle[f][0] + 1);
    s.Zuschauer_Var1_Trib2 = uint8_t(Zuschauer_Tabelle[f][1] + 1);
    s.Zuschauer_Var2 = uint8_t(Zuschauer_Tabelle[f][2] + 1);
    s.Zuschauer_Var2_Trib2 = uint8_t(Zuschauer_Tabelle[f][3] + 1);
}

// The looks of the match day's pairings as their first shot built them.
// Nothing a look is drawn from changes while the day is played (the home
// club's name, stadium and boards, the gate, the weather, the season), and
// its draws leave the game generator as they found it: the later shots of a
// pairing take the look of its first. The gate, the weather and the home
// club are checked all the same, so that a record used for another pairing
// builds anew.
struct Gemerktes_Aussehen {
    bool gueltig = false;
    int heim = 0;
    Aussehen_Tag tag;
    int32_t basistag = 0;
    Stadion_Aussehen_Satz satz;
};
Gemerktes_Aussehen Tages_Aussehen[SPIELRUNDEN_MAX][RUNDE_PAARUNGEN_MAX];

bool Gleicher_Tag(const Aussehen_Tag& a, const Aussehen_Tag& b)
{
    return a.zuschauer == b.zuschauer && a.wetter == b.wetter && a.halle == b.halle;
}

// The built fields of `von` into `s`, its kits and verdict left as they are.
void Gebaut_Uebernehmen(Stadion_Aussehen_Satz& s, const Stadion_Aussehen_Satz& von)
{
    uint8_t trikots[sizeof s.Trikotfarben];
    char urteil[sizeof s.Ergebnis_Text];
    std::memcpy(trikots, s.Trikotfarben, sizeof trikots);
    std::memcpy(urteil, s.Ergebnis_Text, sizeof urteil);
    s = von;
    std::memcpy(s.Trikotfarben, trikots, sizeof trikots);
    std::memcpy(s.Ergebnis_Text, urteil, sizeof urteil);
}

}  // namespace

Stadion_Aussehen_Satz* Set_Stadion_Aussehen(int heim, int gast, int runde, int paarung)
{
    Stadion_Aussehen_Satz& s = Stadion_Aussehen;
    Stadion_Bauen(s, heim, Tag_Von(runde, paarung));
    Trikots_Setzen(s, heim, gast);
    return &s;
}

Stadion_Aussehen_Satz* Set_Stadion_Aussehen_Spieltag(int heim, int gast, int runde, int paarung)
{
    if (runde < 0 || runde >= SPIELRUNDEN_MAX || paarung < 0 || paarung >= RUNDE_PAARUNGEN_MAX)
        return Set_Stadion_Aussehen(heim, gast, runde, paarung);
    Stadion_Aussehen_Satz& s = Stadion_Aussehen;
    const Aussehen_Tag tag = Tag_Von(runde, paarung);
    Gemerktes_Aussehen& g = Tages_Aussehen[runde][paarung];
    if (!g.gueltig || g.heim != heim || !Gleicher_Tag(g.tag, tag) || g.basistag != Saison_Basistag) {
        Stadion_Bauen(s, heim, tag);
        g.gueltig = true;
        g.heim = heim;
        g.tag = tag;
        g.basistag = Saison_Basistag;
        g.satz = s;
    } else {
        Gebaut_Uebernehmen(s, g.satz);
    }
    // the kits follow the home/away phase of Set_Trikotfarben, which a
    // line-up screen during the match may have turned: set anew each time
    Trikots_Setzen(s, heim, gast);
    return &s;
}

void Stadion_Aussehen_Neuer_Spieltag()
{
    for (auto& runde : Tages_Aussehen)
        for (Gemerktes_Aussehen& g : runde) g.gueltig = false;
}
