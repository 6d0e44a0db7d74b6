// The world: "W5D.MAN" (clubs, players, referees, stadiums, squads), "W5.MEN"
// (the office hot spots), "W5.DAT" (formation presets) and "wap.blk" (crests),
// from the sources in data/welt/:
//   laender.txt    the 62 countries in national-team order, with the name pool
//                  of their players and a team class 0-7;
//   vereine.txt    the clubs 0-356 in club-number order;
//   namen/*.txt    surnames per name pool.
// Every name is UTF-8 in the sources and code page 437 in the files. What the
// sources do not fix (players, their values, kit colours, referees) is drawn
// from a generator with a fixed seed, so the same sources give the same bytes.

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/host/cp437.h"
#include "tools/generator.h"
#include "world/welt_datei.h"
#include "world/lookup.h"
#include "world/weltdaten.h"

namespace {

constexpr int ERSTE_POKAL_NATION = 5;
constexpr int POKAL_VEREINE_JE_NATION = 7;
constexpr int NAME_MAX = 19;     // club, player, referee and short names
constexpr int STADION_MAX = 21;  // the venue line shows 21 characters
constexpr int KAPAZITAET_MAX = 75000;
constexpr int KARTE_X = 196;     // the map area's top-left corner on the screen
constexpr int KARTE_Y = 76;
constexpr int KARTE_BREITE = 308;
constexpr int KARTE_HOEHE = 328;

// A small generator of our own: the same numbers on every machine.
class Wuerfel {
public:
    explicit Wuerfel(uint64_t saat) : s_(saat) {}
    uint64_t next()
    {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // in [a, b]
    int range(int a, int b) { return a + static_cast<int>(next() % static_cast<uint64_t>(b - a + 1)); }
    bool chance(int prozent) { return range(0, 99) < prozent; }

private:
    uint64_t s_;
};

struct Land {
    std::string name;  // code page 437
    std::string pool;
    int klasse;
};

struct Verein_Quelle {
    std::string name, kurz, stadion;  // code page 437
    int kapazitaet = 0, x = 0, y = 0;
};

struct Quellen {
    std::vector<Land> laender;
    std::vector<Verein_Quelle> vereine;                    // 0-356
    std::map<std::string, std::vector<std::string>> pools;  // code page 437
};

bool Fehler(const std::string& datei, int zeile, const std::string& was)
{
    std::fprintf(stderr, "data/welt/%s:%d: %s\n", datei.c_str(), zeile, was.c_str());
    return false;
}

std::vector<std::string> Teile(const std::string& z, char trenner)
{
    std::vector<std::string> teile(1);
    for (char c : z) {
        if (c == trenner)
            teile.emplace_back();
        else
            teile.back() += c;
    }
    return teile;
}

// The lines of a source that are neither empty nor comments, with their line numbers.
bool Lese_Zeilen(const Gen_Kontext& k, const std::string& datei, std::vector<std::pair<int, std::string>>& out)
{
    std::string text;
    if (!Gen_Lese_Quelle(k, "welt/" + datei, text)) return false;
    int nr = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t ende = text.find('\n', pos);
        if (ende == std::string::npos) ende = text.size();
        std::string z = text.substr(pos, ende - pos);
        pos = ende + 1;
        nr++;
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (z.empty() || z[0] == '#') continue;
        out.emplace_back(nr, z);
    }
    return true;
}

// A name in code page 437 that fits its slot.
bool Name_437(const std::string& datei, int zeile, const std::string& utf8, size_t max, std::string& out)
{
    bool ok = true;
    out = Utf8_To_Cp437(utf8, &ok);
    if (!ok) return Fehler(datei, zeile, "\"" + utf8 + "\" has a character outside code page 437");
    if (out.empty()) return Fehler(datei, zeile, "empty name");
    if (out.size() > max) return Fehler(datei, zeile, "\"" + utf8 + "\" is longer than " + std::to_string(max));
    return true;
}

bool Zahl(const std::string& s, int lo, int hi, int& out)
{
    if (s.empty() || s.size() > 9) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

bool Lese_Laender(const Gen_Kontext& k, Quellen& q)
{
    std::vector<std::pair<int, std::string>> zeilen;
    if (!Lese_Zeilen(k, "laender.txt", zeilen)) return false;
    for (const auto& [nr, z] : zeilen) {
        std::vector<std::string> f = Teile(z, '|');
        int nummer = 0;
        Land l;
        if (f.size() != 4 || !Zahl(f[0], 0, NATIONALTEAMS - 1, nummer) || !Zahl(f[3], 0, 7, l.klasse))
            return Fehler("laender.txt", nr, "expected: number | name | name pool | class 0-7");
        if (nummer != static_cast<int>(q.laender.size())) return Fehler("laender.txt", nr, "countries out of order");
        if (!Name_437("laender.txt", nr, f[1], NAME_MAX, l.name)) return false;
        l.pool = f[2];
        q.laender.push_back(l);
    }
    if (q.laender.size() != NATIONALTEAMS) return Fehler("laender.txt", 0, "62 countries expected");
    for (const Land& l : q.laender) {
        if (q.pools.count(l.pool)) continue;
        std::vector<std::pair<int, std::string>> namen;
        std::string datei = "namen/" + l.pool + ".txt";
        if (!Lese_Zeilen(k, datei, namen)) return false;
        std::vector<std::string>& pool = q.pools[l.pool];
        for (const auto& [nr, n] : namen) {
            std::string name;
            if (!Name_437(datei, nr, n, NAME_MAX, name)) return false;
            pool.push_back(name);
        }
        if (pool.size() < 10) return Fehler(datei, 0, "a name pool needs at least 10 names");
    }
    return true;
}

bool Lese_Vereine(const Gen_Kontext& k, Quellen& q)
{
    std::vector<std::pair<int, std::string>> zeilen;
    if (!Lese_Zeilen(k, "vereine.txt", zeilen)) return false;
    for (const auto& [nr, z] : zeilen) {
        std::vector<std::string> f = Teile(z, '|');
        Verein_Quelle v;
        bool stadion = q.vereine.size() < STADION_VEREINE;
        if (stadion) {
            if (f.size() != 6 || !Zahl(f[3], 500, KAPAZITAET_MAX, v.kapazitaet) ||
                !Zahl(f[4], 0, KARTE_BREITE - 1, v.x) || !Zahl(f[5], 0, KARTE_HOEHE - 1, v.y))
                return Fehler("vereine.txt", nr,
                              "expected: name | short name | stadium | capacity 500-75000 | map x 0-307 | map y 0-327");
            if (!Name_437("vereine.txt", nr, f[1], NAME_MAX, v.kurz) ||
                !Name_437("vereine.txt", nr, f[2], STADION_MAX, v.stadion))
                return false;
        } else if (f.size() != 1) {
            return Fehler("vereine.txt", nr, "a cup club has a name only");
        }
        if (!Name_437("vereine.txt", nr, f[0], NAME_MAX, v.name)) return false;
        q.vereine.push_back(v);
    }
    if (q.vereine.size() != NATIONALTEAM_HEIM)
        return Fehler("vereine.txt", 0, "357 clubs expected, " + std::to_string(q.vereine.size()) + " found");
    return true;
}

// ---- Players -------------------------------------------------------------------

struct Gewicht {
    int land, gewicht;
};

// Where the foreigners of each league come from.
const std::vector<Gewicht> AUSLAENDER_DEUTSCHLAND = {
    {5, 5}, {7, 5}, {8, 4}, {20, 3}, {10, 5}, {25, 5}, {29, 5}, {9, 4}, {12, 6}, {11, 4}, {27, 3}, {28, 3}, {30, 3},
    {23, 4}, {32, 5}, {33, 2}, {56, 3}, {45, 3}, {41, 2}, {6, 2}, {21, 1}, {17, 2}, {26, 2}, {22, 1}, {31, 1},
};
const std::vector<Gewicht> AUSLAENDER_LIGA[4] = {
    {{13, 8}, {15, 6}, {16, 4}, {14, 3}, {5, 3}, {20, 3}, {7, 3}, {3, 2}, {37, 1}, {36, 1}},        // England
    {{32, 5}, {33, 5}, {5, 3}, {0, 3}, {29, 2}, {3, 2}, {34, 3}, {21, 2}, {44, 1}},                 // Italien
    {{41, 4}, {45, 2}, {56, 2}, {42, 3}, {6, 3}, {32, 2}, {21, 2}, {33, 2}, {11, 1}, {55, 1}},      // Frankreich
    {{33, 6}, {32, 4}, {34, 3}, {5, 3}, {30, 2}, {38, 2}, {39, 2}, {21, 2}, {44, 2}, {7, 1}},       // Spanien
};

int Waehle(Wuerfel& w, const std::vector<Gewicht>& liste)
{
    int summe = 0;
    for (const Gewicht& g : liste) summe += g.gewicht;
    int r = w.range(0, summe - 1);
    for (const Gewicht& g : liste) {
        if (r < g.gewicht) return g.land;
        r -= g.gewicht;
    }
    return liste.back().land;
}

struct Spieler_Plan {
    int position = 0;
    int land = 0;
    int staerke = 50;  // the level the skills are drawn around
    int liga = LIGA_KEINE;
    bool stammland = true;  // a player of his league's country
};

class Welt_Bauer {
public:
    Welt_Bauer(const Quellen& q) : q_(q), w_(0x456C666D61726B31ull) {}

    bool Bauen(Welt_Datei& d);

private:
    void Plane_Spieler();
    std::string Spielername(int land, std::set<std::string>& vergeben);
    void Werte(Welt_Datei& d, int p, const Spieler_Plan& s);
    void Kader(Welt_Datei& d);
    void Vereinsdaten(Welt_Datei& d);
    bool Namen(Welt_Datei& d);

    const Quellen& q_;
    Wuerfel w_;
    std::vector<Spieler_Plan> plan_ = std::vector<Spieler_Plan>(SPIELER_ANZAHL);
    std::vector<std::string> spielernamen_ = std::vector<std::string>(SPIELER_ANZAHL);
};

// The level a club's players are drawn around: its league's range, the first
// club at the top, the last at the bottom.
int Vereins_Niveau(int verein)
{
    int liga = Get_Liga_Von_Verein(verein);
    int erster = 0;
    for (int l = 0; l < liga; l++) erster += Liga_Aufbau[l].teams;
    const Liga_Aufbau_Eintrag& a = Liga_Aufbau[liga];
    int k = verein - erster;
    return a.staerke_max - (a.staerke_max - a.staerke_min) * k / std::max(1, a.teams - 1);
}

void Welt_Bauer::Plane_Spieler()
{
    // German squads: 3 keepers, 6 defenders, 6 midfielders, 5 forwards.
    static const int POS_DEUTSCH[KADER_DEUTSCH_START] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    // Foreign squads: 2, 5, 5, 3.
    static const int POS_AUSLAND[KADER_AUSLAND_START] = {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3};
    static const int AUSLAENDER_PROZENT[5] = {25, 15, 10, 10, 5};
    // a squad keeps its country's face
    constexpr int MAX_AUSLAENDER_DEUTSCH = 6;
    constexpr int MAX_AUSLAENDER_AUSLAND = 5;
    // Of them, the nationalities that are not free at the start of a game
    // (LAENDER_MARKIERBAR on) count against the line-up's foreigner limit, 3
    // at a German club and 2 at a foreign one: a squad holds no more of them
    // than its eleven may, so that the automatic line-up never has to leave a
    // foreigner out for want of a home player on the bench. A drawn player
    // beyond that stays a home player.
    constexpr int MAX_NICHT_FREI_DEUTSCH = 3;
    constexpr int MAX_NICHT_FREI_AUSLAND = 2;
    auto nicht_frei = [](int land) { return land >= LAENDER_MARKIERBAR; };

    for (int c = 0; c < LIGA_VEREINE_DEUTSCH; c++) {
        int liga = Get_Liga_Von_Verein(c);
        int niveau = Vereins_Niveau(c);
        int auslaender = 0, nicht_freie = 0;
        for (int i = 0; i < KADER_DEUTSCH_START; i++) {
            Spieler_Plan& s = plan_[static_cast<size_t>(KADER_DEUTSCH_START * c + i)];
            s.position = POS_DEUTSCH[i];
            s.liga = liga;
            s.staerke = niveau;
            int prozent = AUSLAENDER_PROZENT[liga] / (s.position == POS_TOR ? 2 : 1);
            s.stammland = !w_.chance(prozent) || auslaender == MAX_AUSLAENDER_DEUTSCH;
            s.land = s.stammland ? 0 : Waehle(w_, AUSLAENDER_DEUTSCHLAND);
            if (nicht_frei(s.land) && nicht_freie == MAX_NICHT_FREI_DEUTSCH) {
                s.stammland = true;
                s.land = 0;
            }
            auslaender += s.stammland ? 0 : 1;
            nicht_freie += nicht_frei(s.land) ? 1 : 0;
        }
    }
    for (int k = 0; k < LIGA_VEREINE_AUSLAND; k++) {
        int c = LIGA_VEREINE_DEUTSCH + k;
        int liga = Get_Liga_Von_Verein(c);
        int heimat = liga - 4;  // England 1, Italien 2, Frankreich 3, Spanien 4
        int niveau = Vereins_Niveau(c);
        int auslaender = 0, nicht_freie = 0;
        for (int i = 0; i < KADER_AUSLAND_START; i++) {
            Spieler_Plan& s = plan_[static_cast<size_t>(SPIELER_LIGA_DEUTSCH + KADER_AUSLAND_START * k + i)];
            s.position = POS_AUSLAND[i];
            s.liga = liga;
            s.staerke = niveau;
            s.stammland = !w_.chance(s.position == POS_TOR ? 10 : 25) || auslaender == MAX_AUSLAENDER_AUSLAND;
            s.land = s.stammland ? heimat : Waehle(w_, AUSLAENDER_LIGA[heimat - 1]);
            if (nicht_frei(s.land) && nicht_freie == MAX_NICHT_FREI_AUSLAND) {
                s.stammland = true;
                s.land = heimat;
            }
            auslaender += s.stammland ? 0 : 1;
            nicht_freie += nicht_frei(s.land) ? 1 : 0;
        }
    }
    // The reserve players, free at the start. The last 32 are of the four
    // foreign league countries, two by two.
    for (int i = 0; i < RESERVE_SPIELER; i++) {
        Spieler_Plan& s = plan_[static_cast<size_t>(ERSTER_RESERVE_SPIELER + i)];
        s.position = i % 9 == 0 ? POS_TOR : 1 + i % 3;
        s.staerke = w_.range(35, 80);
        s.liga = LIGA_KEINE;
        if (i >= 22) {
            s.land = 1 + ((i - 22) / 2) % 4;
        } else {
            s.land = w_.chance(50) ? 0 : Waehle(w_, AUSLAENDER_DEUTSCHLAND);
        }
        s.stammland = s.land == 0;
    }
}

std::string Welt_Bauer::Spielername(int land, std::set<std::string>& vergeben)
{
    const std::vector<std::string>& pool = q_.pools.at(q_.laender[static_cast<size_t>(land)].pool);
    // a surname not yet in this squad; with a small pool a second try allows repeats
    for (int versuch = 0; versuch < 40; versuch++) {
        const std::string& n = pool[static_cast<size_t>(w_.range(0, static_cast<int>(pool.size()) - 1))];
        if (!vergeben.count(n)) {
            vergeben.insert(n);
            return n;
        }
    }
    return pool[static_cast<size_t>(w_.range(0, static_cast<int>(pool.size()) - 1))];
}

void Welt_Bauer::Werte(Welt_Datei& d, int p, const Spieler_Plan& s)
{
    uint32_t a = 0, b = 0, c = 0;
    int streuung = 6;
    auto faehigkeit = [&] { return std::clamp(s.staerke + w_.range(-streuung, streuung), 10, 99); };
    a = Put_Feld(a, A_FORM, static_cast<uint32_t>(w_.range(35, 65)));
    a = Put_Feld(a, A_FAEHIGKEIT_1, static_cast<uint32_t>(faehigkeit()));
    a = Put_Feld(a, A_FAEHIGKEIT_2, static_cast<uint32_t>(faehigkeit()));
    static const int ABWEHR_ANGRIFF[4][2] = {{3, 3}, {0, 2}, {2, 5}, {5, 7}};
    a = Put_Feld(a, A_ABWEHR_ANGRIFF,
                 static_cast<uint32_t>(w_.range(ABWEHR_ANGRIFF[s.position][0], ABWEHR_ANGRIFF[s.position][1])));
    a = Put_Feld(a, A_LINKS_RECHTS, static_cast<uint32_t>(s.position == POS_TOR ? 0 : w_.range(0, 7)));

    b = Put_Feld(b, B_POSITION, static_cast<uint32_t>(s.position));
    b = Put_Feld(b, B_ALTER, static_cast<uint32_t>(w_.range(18, 33) - 16));

    c = Put_Feld(c, C_EIGENSCHAFTEN, static_cast<uint32_t>(w_.range(0, 16383)));
    c = Put_Feld(c, C_LAND, static_cast<uint32_t>(s.land & 31));

    // international caps for the best players of the country's own leagues
    int caps = 0;
    if (s.stammland && s.liga < LIGA_KEINE) {
        if (s.staerke >= 80)
            caps = w_.chance(60) ? w_.range(1, 70) : 0;
        else if (s.staerke >= 65)
            caps = w_.chance(25) ? w_.range(1, 12) : 0;
    } else if (!s.stammland && s.staerke >= 75 && w_.chance(50)) {
        caps = w_.range(1, 45);
    }
    uint8_t l = static_cast<uint8_t>(caps);
    if (s.land & 32) l |= L_LAND_BIT5;

    d.wort_a[static_cast<size_t>(p)] = a;
    d.wort_b[static_cast<size_t>(p)] = b;
    d.wort_c[static_cast<size_t>(p)] = c;
    d.laenderspiele[static_cast<size_t>(p)] = l;
    // generation classes: mostly normal, some weaker, stronger and neutral players
    int r = w_.range(0, 99);
    d.spieler_klasse[static_cast<size_t>(p)] = static_cast<uint8_t>(r < 15 ? 0 : r < 70 ? 1 : r < 85 ? 2 : 3);
    d.sprache_spieler[static_cast<size_t>(p)] = static_cast<uint16_t>(p + 1);
}

void Welt_Bauer::Kader(Welt_Datei& d)
{
    d.kader.fill(KADER_LEER);
    for (int c = 0; c < LIGA_VEREINE_DEUTSCH; c++)
        for (int i = 0; i < KADER_DEUTSCH_START; i++)
            d.kader[static_cast<size_t>(KADER_DEUTSCH * c + i)] = static_cast<uint16_t>(KADER_DEUTSCH_START * c + i);
    for (int k = 0; k < LIGA_VEREINE_AUSLAND; k++)
        for (int i = 0; i < KADER_AUSLAND_START; i++)
            d.kader[static_cast<size_t>(ERSTER_AUSLAND_PLATZ + KADER_AUSLAND * k + i)] =
                static_cast<uint16_t>(SPIELER_LIGA_DEUTSCH + KADER_AUSLAND_START * k + i);
    // the reserve places hold the reserve players
    for (int i = 0; i < RESERVE_SPIELER && KADER_PLAETZE + i < KADER_DATEI_PLAETZE; i++)
        d.kader[static_cast<size_t>(KADER_PLAETZE + i)] = static_cast<uint16_t>(ERSTER_RESERVE_SPIELER + i);
}

// The nation of a cup club.
int Pokal_Nation(int verein) { return ERSTE_POKAL_NATION + (verein - ERSTER_POKAL_VEREIN) / POKAL_VEREINE_JE_NATION; }

void Welt_Bauer::Vereinsdaten(Welt_Datei& d)
{
    for (int c = 0; c < VEREINE_ANZAHL; c++) {
        d.sprache_verein[static_cast<size_t>(c)] = static_cast<uint16_t>(c + 1);
        // kit colours: two different colours of the 16-colour kit palette
        int erste = w_.range(0, 15);
        int zweite = (erste + w_.range(1, 15)) % 16;
        d.trikot[static_cast<size_t>(c)] = static_cast<uint8_t>(erste | (zweite << 4));
    }
    // crests of their own for the German league clubs and the further clubs
    for (int c = 0; c < LIGA_VEREINE_DEUTSCH; c++) d.wappen[static_cast<size_t>(c)] = static_cast<uint16_t>(c);
    for (int i = 0; i < WEITERE_STADION_VEREINE; i++)
        d.wappen[static_cast<size_t>(LIGA_VEREINE + i)] = static_cast<uint16_t>(LIGA_VEREINE_DEUTSCH + i);

    for (int c = 0; c < STADION_VEREINE; c++) {
        const Verein_Quelle& v = q_.vereine[static_cast<size_t>(c)];
        d.kapazitaet[static_cast<size_t>(c)] = static_cast<uint32_t>(v.kapazitaet);
        d.heimat_x[static_cast<size_t>(c)] = static_cast<uint16_t>(KARTE_X + v.x);
        d.heimat_y[static_cast<size_t>(c)] = static_cast<uint16_t>(KARTE_Y + v.y);
        // the row of the stadium item table: 0 for the great grounds down to 3
        int k = v.kapazitaet >= 45000 ? 0 : v.kapazitaet >= 20000 ? 1 : v.kapazitaet >= 8000 ? 2 : 3;
        d.stadion_klasse[static_cast<size_t>(c)] = static_cast<uint8_t>(k);
    }

    // class bytes: bits 5-7 the class, bits 1-3 the strong lines, bit 0 the side it leans to
    for (int c = ERSTER_POKAL_VEREIN; c < VEREINE_ANZAHL; c++) {
        int klasse;
        if (c >= NATIONALTEAM_HEIM) {
            klasse = q_.laender[static_cast<size_t>(c - NATIONALTEAM_HEIM)].klasse;
        } else {
            int rang = (c - ERSTER_POKAL_VEREIN) % POKAL_VEREINE_JE_NATION;
            klasse = std::max(0, q_.laender[static_cast<size_t>(Pokal_Nation(c))].klasse - 1 - rang / 2);
        }
        d.klasse[static_cast<size_t>(c - ERSTER_POKAL_VEREIN)] = static_cast<uint8_t>(klasse << 5 | w_.range(0, 31));
    }
    for (int c = ERSTER_POKAL_VEREIN; c < NATIONALTEAM_HEIM; c++)
        d.pokal[static_cast<size_t>(c - ERSTER_POKAL_VEREIN)] = static_cast<uint8_t>(Pokal_Nation(c));
    // referees: bits 0-1 strictness, bits 3-4 a second trait
    for (uint8_t& s : d.schiri) s = static_cast<uint8_t>(w_.range(0, 3) | w_.range(0, 3) << 3);
}

bool Welt_Bauer::Namen(Welt_Datei& d)
{
    std::vector<std::string> vereine, kurz, stadien, schiris;
    for (const Verein_Quelle& v : q_.vereine) vereine.push_back(v.name);
    for (const Land& l : q_.laender) vereine.push_back(l.name);
    for (int c = 0; c < STADION_VEREINE; c++) {
        kurz.push_back(q_.vereine[static_cast<size_t>(c)].kurz);
        stadien.push_back(q_.vereine[static_cast<size_t>(c)].stadion);
    }
    // referees: an initial and a German surname, no two alike
    const std::vector<std::string>& deutsch = q_.pools.at(q_.laender[0].pool);
    std::set<std::string> vergeben;
    while (static_cast<int>(schiris.size()) < SCHIEDSRICHTER_ANZAHL) {
        std::string n = std::string(1, static_cast<char>('A' + w_.range(0, 25))) + ". " +
                        deutsch[static_cast<size_t>(w_.range(0, static_cast<int>(deutsch.size()) - 1))];
        if (n[0] == 'Q' || n[0] == 'X' || n[0] == 'Y' || n.size() > NAME_MAX || !vergeben.insert(n).second) continue;
        schiris.push_back(n);
    }
    const std::vector<std::string>* listen[POOL_ANZAHL] = {&vereine, &spielernamen_, &schiris, &stadien, &kurz};
    uint16_t* offsets[POOL_ANZAHL] = {d.vereinsname_offset.data(), d.spielername_offset.data(), d.schiri_offset.data(),
                                      d.stadionname_offset.data(), d.kurzname_offset.data()};
    static const char* const POOL_NAME[POOL_ANZAHL] = {"club", "player", "referee", "stadium", "short"};
    for (int p = 0; p < POOL_ANZAHL; p++) {
        if (!Build_Pool(*listen[p], POOL_BREITE[p], &d.pool[static_cast<size_t>(p)], offsets[p])) {
            std::fprintf(stderr, "elfgen: the %s-name pool exceeds %d bytes\n", POOL_NAME[p], POOL_MAX);
            return false;
        }
    }
    return true;
}

bool Welt_Bauer::Bauen(Welt_Datei& d)
{
    Plane_Spieler();
    // names per squad, no surname twice in one squad
    for (int c = 0; c < LIGA_VEREINE; c++) {
        std::set<std::string> vergeben;
        int erster = c < LIGA_VEREINE_DEUTSCH ? KADER_DEUTSCH_START * c
                                              : SPIELER_LIGA_DEUTSCH + KADER_AUSLAND_START * (c - LIGA_VEREINE_DEUTSCH);
        int n = c < LIGA_VEREINE_DEUTSCH ? KADER_DEUTSCH_START : KADER_AUSLAND_START;
        for (int p = erster; p < erster + n; p++)
            spielernamen_[static_cast<size_t>(p)] = Spielername(plan_[static_cast<size_t>(p)].land, vergeben);
    }
    std::set<std::string> reserve;
    for (int p = ERSTER_RESERVE_SPIELER; p < SPIELER_ANZAHL; p++)
        spielernamen_[static_cast<size_t>(p)] = Spielername(plan_[static_cast<size_t>(p)].land, reserve);
    for (int p = 0; p < SPIELER_ANZAHL; p++) Werte(d, p, plan_[static_cast<size_t>(p)]);
    Kader(d);
    Vereinsdaten(d);
    return Namen(d);
}

// ---- "W5.DAT" and "W5.MEN" ---------------------------------------------------------

// Four presets on the 350 x 177 model pitch, keeper first: x then y of each player.
struct Aufstellung {
    int x[FORMATION_SPIELER], y[FORMATION_SPIELER];
};

const Aufstellung FELD[FORMATION_GEGEBEN] = {
    // 4-4-2
    {{8, 80, 80, 80, 80, 200, 200, 200, 200, 300, 300}, {88, 25, 65, 112, 152, 25, 65, 112, 152, 65, 112}},
    // 4-3-3
    {{8, 80, 80, 80, 80, 200, 200, 200, 300, 300, 300}, {88, 25, 65, 112, 152, 45, 88, 132, 30, 88, 146}},
    // 3-5-2
    {{8, 70, 70, 70, 190, 190, 190, 190, 190, 300, 300}, {88, 45, 88, 132, 20, 55, 88, 122, 157, 65, 112}},
    // 5-3-2
    {{8, 60, 60, 60, 60, 60, 200, 200, 200, 300, 300}, {88, 20, 55, 88, 122, 157, 45, 88, 132, 65, 112}},
};
// Indoors the lines stand closer together.
const Aufstellung HALLE[FORMATION_GEGEBEN] = {
    {{8, 100, 100, 100, 100, 180, 180, 180, 180, 280, 280}, {88, 35, 70, 106, 142, 35, 70, 106, 142, 70, 106}},
    {{8, 100, 100, 100, 100, 180, 180, 180, 280, 280, 280}, {88, 35, 70, 106, 142, 50, 88, 126, 40, 88, 136}},
    {{8, 90, 90, 90, 180, 180, 180, 180, 180, 280, 280}, {88, 50, 88, 126, 30, 60, 88, 116, 146, 70, 106}},
    {{8, 80, 80, 80, 80, 80, 190, 190, 190, 280, 280}, {88, 30, 60, 88, 116, 146, 50, 88, 126, 70, 106}},
};

Formation_Daten Formationen()
{
    Formation_Daten f{};
    for (int art = 0; art < FORMATION_ARTEN; art++) {
        const Aufstellung* satz = art == 0 ? FELD : HALLE;
        // presets 4-7 are the manager's own; they start as copies of 0-3
        for (int v = 0; v < FORMATION_PRESETS; v++) {
            const Aufstellung& a = satz[v % FORMATION_GEGEBEN];
            for (int i = 0; i < FORMATION_SPIELER; i++) {
                f.pos[art][v][i] = a.x[i];
                f.pos[art][v][FORMATION_SPIELER + i] = a.y[i];
            }
            // sliders in the middle of 0-39: zone shift, length, width, aggressiveness
            for (auto& regler : f.regler[art][v])
                for (uint8_t& r : regler) r = 20;
        }
    }
    return f;
}

// The office hot spots: 54 areas of a 320 x 240 layout, nine a row, each a
// chain of its own, kinds and groups by position.
std::vector<uint8_t> Menue_Block()
{
    std::vector<uint8_t> b(MENUE_BLOCK_GROESSE, 0);
    for (int i = 0; i < MENUE_BLOCK_GROESSE / 16; i++) {
        uint8_t* r = b.data() + 16 * i;
        int x = 35 * (i % 9) + 2, y = 40 * (i / 9) + 2;
        r[0] = static_cast<uint8_t>(x);
        r[1] = static_cast<uint8_t>(x >> 8);
        r[2] = static_cast<uint8_t>(y);
        r[3] = 32;  // width
        r[4] = 36;  // height
        r[12] = static_cast<uint8_t>(i % 8);   // kind
        r[13] = static_cast<uint8_t>(i / 9);   // group
    }
    return b;
}

bool Gen_Welt(const Gen_Kontext& k)
{
    Quellen q;
    if (!Lese_Laender(k, q) || !Lese_Vereine(k, q)) return false;
    Welt_Datei d;
    Welt_Bauer bauer(q);
    if (!bauer.Bauen(d)) return false;
    Formation_Daten f = Formationen();
    return Gen_Schreibe(k, "daten/w5d.man", Write_Welt_Datei(d)) &&
           Gen_Schreibe(k, "daten/w5.men", Menue_Block()) &&
           Gen_Schreibe(k, "daten/w5.dat", Write_Formation_Datei(f)) &&
           Gen_Schreibe(k, "text/wap.blk", Write_Wappen_Datei(d.wappen.data()));
}

}  // namespace

ELF_GENERATOR("welt", 20, Gen_Welt);
