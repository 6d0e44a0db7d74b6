// The whole reset cannot fall behind: every module reset a header of the game
// declares is reached from `Alles_Zuruecksetzen`, directly or through another
// reset it calls, or is named below as an exception with its reason. The test
// reads the sources (the tree the build was configured from), so a new
// module's reset that nobody calls fails here, not as state left over from one
// test case to the next.
//
// A module reset is a function without parameters that returns nothing and is
// named `..._Reset`, `..._Reset_...` or `Reset_...`.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game's folders (the house's folder order); tests, tools and benches
// keep their own resets.
const char* const PRODUKT_ORDNER[] = {"platform", "system", "gfx",          "media",   "ui",
                                      "world",    "match",  "business",     "presentation",
                                      "screens",  "setup",  "scene3d",      "app"};

// Resets the whole reset does not call, each with its reason.
struct Reset_Ausnahme {
    const char* name;
    const char* grund;
};
const Reset_Ausnahme RESET_AUSNAHMEN[] = {
    {"Interview_Speicher_Reset", "the saved interview state of a save without it; Interview_Reset clears the module"},
    {"Reset_Hallen_Turnier", "a season step: the indoor stages unplayed again"},
    {"Reset_Kredit", "the loan page's \"Abbruch\": the chosen lender's stored terms again"},
    {"Reset_Prognose", "the forecast page's \"Vorgabe\": the corrections cleared"},
    {"Reset_Spieltag_Bereich", "the table page's range of match days set from the season"},
    {"Reset_Tabelle_Hover", "the table panel forgets its highlighted row"},
    {"Reset_Uhr", "the turn clock started for a turn, its pictures loaded"},
};

bool Ist_Reset_Name(const std::string& n)
{
    const std::string r = "_Reset";
    return n.rfind("Reset_", 0) == 0 || n.find("_Reset_") != std::string::npos ||
           (n.size() > r.size() && n.compare(n.size() - r.size(), r.size(), r) == 0);
}

bool Ist_Wort_Zeichen(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The source as tokens (words and single punctuation characters), without
// comments, preprocessor lines and the contents of string and character
// literals.
std::vector<std::string> Token(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream puffer;
    puffer << ein.rdbuf();
    const std::string s = puffer.str();
    std::vector<std::string> t;
    bool zeilenanfang = true;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\n') {
            zeilenanfang = true;
            i++;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            i++;
        } else if (c == '#' && zeilenanfang) {
            // to the end of the line and its continuations
            while (i < s.size() && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
        } else if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') i++;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t e = s.find("*/", i + 2);
            i = e == std::string::npos ? s.size() : e + 2;
        } else if (c == '"' || (c == '\'' && (i == 0 || !Ist_Wort_Zeichen(s[i - 1])))) {
            // a quote after a digit is a digit separator
            size_t j = i + 1;
            while (j < s.size() && s[j] != c && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            t.emplace_back(1, c);
            i = j + 1;
            zeilenanfang = false;
        } else if (Ist_Wort_Zeichen(c)) {
            size_t j = i;
            while (j < s.size() && Ist_Wort_Zeichen(s[j])) j++;
            t.push_back(s.substr(i, j - i));
            i = j;
            zeilenanfang = false;
        } else {
            t.emplace_back(1, c);
            i++;
            zeilenanfang = false;
        }
    }
    return t;
}

bool Ist_Bezeichner(const std::string& w)
{
    static const std::set<std::string> schluesselwoerter = {"if", "for", "while", "switch", "catch", "return",
                                                           "sizeof", "decltype", "alignof", "noexcept"};
    return !w.empty() && (std::isalpha(static_cast<unsigned char>(w[0])) || w[0] == '_') &&
           !schluesselwoerter.count(w);
}

// The index of the brace that closes the one at i (or the end).
size_t Schliessende(const std::vector<std::string>& t, size_t i)
{
    int tiefe = 0;
    for (size_t j = i; j < t.size(); j++) {
        if (t[j] == "{") tiefe++;
        if (t[j] == "}" && --tiefe == 0) return j;
    }
    return t.size();
}

struct Quellen {
    std::map<std::string, std::string> resets;  // declared module reset -> its header
    // every free function defined at namespace level -> the names its bodies call
    std::map<std::string, std::set<std::string>> aufrufe;
};

void Deklarationen_Lesen(const std::vector<std::string>& t, const std::string& datei, Quellen& q)
{
    for (size_t i = 0; i + 4 < t.size(); i++) {
        if (t[i] != "void" || !Ist_Reset_Name(t[i + 1]) || t[i + 2] != "(") continue;
        size_t j = i + 3;
        if (t[j] == "void") j++;
        if (j + 1 < t.size() && t[j] == ")" && t[j + 1] == ";") q.resets.emplace(t[i + 1], datei);
    }
}

// At namespace level a brace opens a namespace (read on inside it), a
// function's body (after "name(...)" and its qualifiers) or something else
// (skipped whole).
void Definitionen_Lesen(const std::vector<std::string>& t, Quellen& q)
{
    size_t kopf = 0;
    for (size_t i = 0; i < t.size(); i++) {
        if (t[i] == ";" || t[i] == "}") {
            kopf = i + 1;
            continue;
        }
        if (t[i] != "{") continue;
        const std::vector<std::string> k(t.begin() + long(kopf), t.begin() + long(i));
        const bool ns = std::find(k.begin(), k.end(), "namespace") != k.end() ||
                        (k.size() == 2 && k[0] == "extern" && k[1] == "\"");
        if (ns) {
            kopf = i + 1;
            continue;
        }
        const size_t ende = Schliessende(t, i);
        long e = long(k.size()) - 1;
        while (e >= 0 && (k[size_t(e)] == "const" || k[size_t(e)] == "noexcept" || k[size_t(e)] == "override" ||
                          k[size_t(e)] == "final"))
            e--;
        if (e >= 0 && k[size_t(e)] == ")") {
            int tiefe = 0;
            long a = e;
            for (; a >= 0; a--) {
                if (k[size_t(a)] == ")") tiefe++;
                if (k[size_t(a)] == "(" && --tiefe == 0) break;
            }
            if (a > 0 && Ist_Bezeichner(k[size_t(a - 1)])) {
                std::set<std::string>& ruft = q.aufrufe[k[size_t(a - 1)]];
                for (size_t j = i + 1; j + 1 < ende; j++)
                    if (t[j + 1] == "(" && Ist_Bezeichner(t[j])) ruft.insert(t[j]);
            }
        }
        i = ende;
        kopf = ende + 1;
    }
}

Quellen Quellen_Lesen(const fs::path& wurzel)
{
    Quellen q;
    for (const char* ordner : PRODUKT_ORDNER) {
        const fs::path o = wurzel / ordner;
        if (!fs::is_directory(o)) continue;
        for (const auto& e : fs::recursive_directory_iterator(o)) {
            const std::string endung = e.path().extension().string();
            if (!e.is_regular_file() || (endung != ".h" && endung != ".cpp")) continue;
            const std::vector<std::string> t = Token(e.path());
            if (endung == ".h") Deklarationen_Lesen(t, fs::relative(e.path(), wurzel).generic_string(), q);
            Definitionen_Lesen(t, q);
        }
    }
    return q;
}

// The names called from the whole reset: its own steps (the functions named
// "..._Zuruecksetzen") and every reset they reach are followed.
std::set<std::string> Erreicht(const Quellen& q)
{
    std::set<std::string> erreicht;
    std::vector<std::string> offen = {"Alles_Zuruecksetzen"};
    const std::string schritt = "Zuruecksetzen";
    while (!offen.empty()) {
        const std::string n = offen.back();
        offen.pop_back();
        if (!erreicht.insert(n).second) continue;
        const bool folgen = Ist_Reset_Name(n) || (n.size() >= schritt.size() &&
                                                  n.compare(n.size() - schritt.size(), schritt.size(), schritt) == 0);
        const auto it = q.aufrufe.find(n);
        if (!folgen || it == q.aufrufe.end()) continue;
        for (const std::string& r : it->second)
            if (!erreicht.count(r)) offen.push_back(r);
    }
    return erreicht;
}

TEST(Alles_Zuruecksetzen_Vollstaendig, EveryModuleResetIsReachedOrNamedAsAnException)
{
    const Quellen q = Quellen_Lesen(ELF_SOURCE_DIR);
    ASSERT_TRUE(q.aufrufe.count("Alles_Zuruecksetzen")) << "the whole reset is not found under " << ELF_SOURCE_DIR;
    // the scan finds the game's resets at all
    ASSERT_GT(q.resets.size(), 100u);
    const std::set<std::string> erreicht = Erreicht(q);
    std::map<std::string, const char*> ausnahmen;
    for (const Reset_Ausnahme& a : RESET_AUSNAHMEN) ausnahmen[a.name] = a.grund;

    for (const auto& [name, header] : q.resets) {
        const bool gerufen = erreicht.count(name) > 0, ausnahme = ausnahmen.count(name) > 0;
        EXPECT_TRUE(gerufen || ausnahme)
            << name << " (" << header
            << ") is reached by neither Alles_Zuruecksetzen nor an exception: call it in its layer's step of "
               "app/zuruecksetzen.cpp or from its owner's reset, or name it in RESET_AUSNAHMEN with its reason";
        EXPECT_FALSE(gerufen && ausnahme) << name << " is reached by the whole reset: take it out of RESET_AUSNAHMEN";
    }
    for (const Reset_Ausnahme& a : RESET_AUSNAHMEN)
        EXPECT_TRUE(q.resets.count(a.name)) << a.name << " in RESET_AUSNAHMEN is no longer declared";
}

}  // namespace
