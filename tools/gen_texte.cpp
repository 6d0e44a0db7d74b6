// The text table "textd.blk" from data/texte/texte.txt.
//
// Source lines: a text number, blanks, the text in double quotes, and after
// it an optional comment starting with '#'; lines starting with '#' are
// comments. Numbers ascend and are text numbers as the code uses them
// (-156..1225, text N being entry N + 156); a number not listed is an empty
// text. Inside the quotes \" \\ \r and \n stand for themselves; the text is
// UTF-8 and becomes code page 437.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/cp437.h"
#include "system/pfade.h"
#include "tools/generator.h"
#include "world/texte.h"

namespace {

bool Fehler(int zeile, const char* was)
{
    std::fprintf(stderr, "data/texte/texte.txt:%d: %s\n", zeile, was);
    return false;
}

// One entry line: number, quoted text, optional comment.
bool Lese_Zeile(const std::string& z, int zeile, int& nummer, std::string& text)
{
    size_t p = 0;
    bool minus = false;
    if (p < z.size() && z[p] == '-') {
        minus = true;
        p++;
    }
    if (p >= z.size() || z[p] < '0' || z[p] > '9') return Fehler(zeile, "expected a text number");
    long n = 0;
    while (p < z.size() && z[p] >= '0' && z[p] <= '9' && n < 100000) n = n * 10 + (z[p++] - '0');
    nummer = static_cast<int>(minus ? -n : n);
    while (p < z.size() && (z[p] == ' ' || z[p] == '\t')) p++;
    if (p >= z.size() || z[p] != '"') return Fehler(zeile, "expected the text in double quotes");
    p++;
    std::string utf8;
    for (;;) {
        if (p >= z.size()) return Fehler(zeile, "text not closed by a double quote");
        const char c = z[p++];
        if (c == '"') break;
        if (c != '\\') {
            utf8 += c;
            continue;
        }
        if (p >= z.size()) return Fehler(zeile, "backslash at the end of the line");
        const char e = z[p++];
        if (e == '"' || e == '\\') utf8 += e;
        else if (e == 'r') utf8 += '\r';
        else if (e == 'n') utf8 += '\n';
        else
            return Fehler(zeile, "unknown escape");
    }
    while (p < z.size() && (z[p] == ' ' || z[p] == '\t')) p++;
    if (p < z.size() && z[p] != '#') return Fehler(zeile, "only a comment may follow the text");

    bool ok = true;
    text = Utf8_To_Cp437(utf8, &ok);
    if (!ok) return Fehler(zeile, "a character has no code page 437 form");
    return true;
}

bool Gen_Texte(const Gen_Kontext& k)
{
    std::string quelle;
    if (!Gen_Lese_Quelle(k, "texte/texte.txt", quelle)) return false;

    std::vector<std::string> texte(TEXTE_ANZAHL);
    int zeile = 0;
    int vorige = TEXT_ERSTER - 1;
    size_t p = 0;
    bool gut = true;
    while (p < quelle.size()) {
        size_t e = quelle.find('\n', p);
        if (e == std::string::npos) e = quelle.size();
        std::string z = quelle.substr(p, e - p);
        p = e + 1;
        zeile++;
        if (!z.empty() && z.back() == '\r') z.pop_back();
        size_t a = z.find_first_not_of(" \t");
        if (a == std::string::npos || z[a] == '#') continue;
        int nummer = 0;
        std::string text;
        if (!Lese_Zeile(z.substr(a), zeile, nummer, text)) {
            gut = false;
            continue;
        }
        if (nummer < TEXT_ERSTER || nummer > TEXT_LETZTER) {
            gut = Fehler(zeile, "text number outside -156..1225");
            continue;
        }
        if (nummer <= vorige) {
            gut = Fehler(zeile, "text numbers must ascend, each once");
            continue;
        }
        vorige = nummer;
        texte[nummer + TEXT_BASIS] = text;
    }
    if (!gut) return false;

    const long s = Texte_Blockgroesse(texte);
    std::printf("textd.blk: %ld of %d bytes (%d texts)\n", s, TEXTD_MAX_GROESSE, TEXTE_ANZAHL);
    std::vector<uint8_t> datei;
    if (!Write_Texte(texte, datei)) {
        std::fprintf(stderr, "textd.blk: the texts take %ld bytes, more than the %d the file can hold\n", s,
                     TEXTD_MAX_GROESSE);
        return false;
    }
    std::string verzeichnis;
    for (const Pfad_Art& a : Pfad_Arten)
        if (a.nummer == DIR_TEXT) verzeichnis = a.name;
    return Gen_Schreibe(k, verzeichnis + "/" + TEXTD_NAME, datei);
}

}  // namespace

ELF_GENERATOR("textd.blk", 10, Gen_Texte);
