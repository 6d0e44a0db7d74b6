// Builds the interview texts from data/interview/interview.txt (UTF-8): a C++
// source with the 70 questions and their six answers each in code page 437,
// the effect of every answer and the ten persons, and the list of the recorded
// phrases of every question and answer for the speech samples. Runs at build
// time; stops the build on a line it cannot take.
//
//   interview_uebersetzer <interview.txt> <texte.cpp> <phrasen.txt>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/cp437.h"
#include "tools/uebersetzer_hilfe.h"

namespace {

// Lesen holds the input to these counts. The generated arrays take their dimensions from
// match/interview.h, so the constants there have to agree: a smaller dimension would refuse the
// surplus rows at compile time, a larger one would quietly fill up with null texts.
constexpr int FRAGEN = 70;
constexpr int ANTWORTEN = 6;
constexpr int PERSONEN = 10;

struct Antwort {
    std::string text;
    // Eight two-bit digits packed into 16 bits, the first digit of the source in the lowest bits.
    unsigned effekt = 0;
    int te = 0, sp = 0;
};

// An empty text marks a question opened by '=' whose 'F' line has not come yet. Lesen relies on
// this, which works because Text refuses empty texts.
struct Frage {
    std::string text;
    std::vector<Antwort> antworten;
};

// Only the placeholders of the question record: %is, %ig and %i2.
bool Platzhalter_Gut(const std::string& s)
{
    // A '%' needs two more characters behind it, so "100%" at the end of a text is refused. After
    // a good placeholder i moves on by three in all, and its letters are not looked at again.
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] == '#') return false;
        if (s[i] != '%') continue;
        if (i + 2 >= s.size() || s[i + 1] != 'i') return false;
        const char c = s[i + 2];
        if (c != 's' && c != 'g' && c != '2') return false;
        i += 2;
    }
    return true;
}

// Converts first and checks afterwards, so the checks see the very bytes that go into the table.
// On failure aus may already be overwritten; the callers give up then and do not use it.
bool Text(const std::string& datei, int nr, const std::string& roh, std::string& aus)
{
    bool ok = true;
    aus = Utf8_To_Cp437(roh, &ok);
    if (!ok) return Fehler(datei, nr, "a character has no code page 437 form");
    if (aus.empty()) return Fehler(datei, nr, "an empty text");
    if (!Platzhalter_Gut(aus)) return Fehler(datei, nr, "only %is, %ig and %i2 may stand in a text, and no '#'");
    return true;
}

bool Lesen(const std::string& datei, std::vector<Frage>& fragen, std::vector<std::string>& personen)
{
    std::ifstream f(datei, std::ios::binary);
    if (!f) return Fehler(datei, 0, "cannot be read");
    std::string zeile;
    int nr = 0;
    while (std::getline(f, zeile)) {
        nr++;
        // The file is opened in binary mode, so a CR LF line end leaves its CR here.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        // Blank lines and ';' comments are skipped after nr was raised, so error messages still
        // count the lines as an editor does.
        if (zeile.empty() || zeile[0] == ';') continue;
        if (zeile.size() < 3 || zeile[1] != ' ') return Fehler(datei, nr, "a line starts with a letter and a blank");
        const std::string rest = zeile.substr(2);
        switch (zeile[0]) {
        // Persons may stand anywhere between the questions; only their order in the file counts,
        // as it becomes the order of the array.
        case 'P': {
            std::string t;
            if (!Text(datei, nr, rest, t)) return false;
            personen.push_back(t);
            break;
        }
        case '=': {
            // atoi gives 0 for a text without a number, which can never be the next number, as
            // that is at least 1.
            const int n = std::atoi(rest.c_str());
            if (n != int(fragen.size()) + 1) return Fehler(datei, nr, "questions must follow each other from 1");
            // A question is checked for completeness when the next one opens; the last one is
            // checked after the loop.
            if (!fragen.empty() && fragen.back().antworten.size() != ANTWORTEN)
                return Fehler(datei, nr, "the question before needs six answers");
            fragen.emplace_back();
            break;
        }
        case 'F':
            // Refuses both a text before the first '=' and a second text for the same question.
            if (fragen.empty() || !fragen.back().text.empty()) return Fehler(datei, nr, "one question text after '='");
            if (!Text(datei, nr, rest, fragen.back().text)) return false;
            break;
        case 'A': {
            if (fragen.empty() || fragen.back().text.empty()) return Fehler(datei, nr, "an answer before its question");
            if (fragen.back().antworten.size() >= ANTWORTEN) return Fehler(datei, nr, "more than six answers");
            char e[16] = {};
            int te = 0, sp = 0, n = 0;
            // The %n is not counted in the result, so three fields make a full match; n then holds
            // where the answer text begins, behind the blanks. In "01230000 5 -3 Ja" that is
            // offset 14, and substr yields "Ja".
            if (std::sscanf(rest.c_str(), "%8s %d %d %n", e, &te, &sp, &n) != 3 || std::string(e).size() != 8)
                return Fehler(datei, nr, "an answer is: eight effect digits 0-3, te, sp, text");
            Antwort a;
            for (int k = 0; k < 8; k++) {
                // The check also keeps the shift below to two bits a digit; a larger value would
                // spill into its neighbour's bits.
                if (e[k] < '0' || e[k] > '3') return Fehler(datei, nr, "effect digits are 0-3");
                // Digit k lands in bits 2k and 2k+1: "01230000" gives 1 << 2 | 2 << 4 | 3 << 6 =
                // 0xE4.
                a.effekt |= unsigned(e[k] - '0') << (2 * k);
            }
            if (te < -20 || te > 20 || sp < -20 || sp > 20) return Fehler(datei, nr, "form changes lie in -20..20");
            a.te = te;
            a.sp = sp;
            if (!Text(datei, nr, rest.substr(size_t(n)), a.text)) return false;
            fragen.back().antworten.push_back(a);
            break;
        }
        default:
            return Fehler(datei, nr, "unknown line kind");
        }
    }
    // This test has to come before the next one, since back() on an empty list is undefined.
    if (int(fragen.size()) != FRAGEN) return Fehler(datei, nr, "the file needs questions 1..70");
    if (fragen.back().antworten.size() != ANTWORTEN) return Fehler(datei, nr, "the last question needs six answers");
    if (int(personen.size()) != PERSONEN) return Fehler(datei, nr, "the file needs ten persons");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: interview_uebersetzer <interview.txt> <texte.cpp> <phrasen.txt>\n";
        return 2;
    }
    std::vector<Frage> fragen;
    std::vector<std::string> personen;
    // Both output files are opened only after the whole input was accepted, so a faulty source
    // leaves the earlier ones as they were.
    if (!Lesen(argv[1], fragen, personen)) return 1;

    std::ostringstream cpp;
    cpp << "// Made by the build from data/interview/interview.txt; edit that file.\n"
           "#include \"match/interview.h\"\n\n"
           "const char* const Interview_Texte[INTERVIEW_FRAGEN][1 + INTERVIEW_ANTWORTEN] = {\n";
    // Column 0 of a row is the question and columns 1 to 6 are its answers; the phrase list below
    // numbers them the same way.
    for (size_t q = 0; q < fragen.size(); q++) {
        cpp << "    { // " << q + 1 << "\n        " << Literal(fragen[q].text) << ",\n";
        for (const Antwort& a : fragen[q].antworten) cpp << "        " << Literal(a.text) << ",\n";
        cpp << "    },\n";
    }
    cpp << "};\n\nconst Interview_Wirkung_Satz Interview_Wirkung[INTERVIEW_FRAGEN][INTERVIEW_ANTWORTEN] = {\n";
    for (size_t q = 0; q < fragen.size(); q++) {
        cpp << "    {";
        // std::hex stays in force on the stream, so std::dec has to follow the effect: a te of -3
        // would otherwise come out as a large hexadecimal number.
        for (const Antwort& a : fragen[q].antworten)
            cpp << "{0x" << std::hex << a.effekt << std::dec << ", " << a.te << ", " << a.sp << "}, ";
        cpp << "}, // " << q + 1 << "\n";
    }
    cpp << "};\n\nconst char* const Interview_Personen[INTERVIEW_GAESTE + INTERVIEW_JOURNALISTEN] = {\n";
    for (const std::string& p : personen) cpp << "    " << Literal(p) << ",\n";
    cpp << "};\n";
    std::ofstream(argv[2], std::ios::binary) << cpp.str();

    // The question's script is "T" question "X" phrase, an answer's adds "X"
    // and the answer's number 1-6; the file names keep two digits of the
    // question and one of the rest.
    std::ostringstream liste;
    liste << "; The recorded phrases of the press interviews: sample, question,\n"
             "; answer (0 the question itself), phrase and its text (UTF-8), separated by tabs.\n";
    // Here a runs one past the answer index: 0 is the question, a > 0 is answer a - 1 of the
    // vector.
    for (size_t q = 0; q < fragen.size(); q++)
        for (size_t a = 0; a <= fragen[q].antworten.size(); a++) {
            const std::vector<std::string> phrasen = Phrasen(a == 0 ? fragen[q].text : fragen[q].antworten[a - 1].text);
            if (phrasen.size() > 9) return Fehler(argv[1], 0, "question " + std::to_string(q + 1) + " has a text of more than nine phrases");
            for (size_t k = 0; k < phrasen.size(); k++) {
                // Question 7, second phrase, becomes F07Z2.WAV; question 12, answer 3, first
                // phrase, becomes A12Z3Z1.WAV. The name has to match the recorded sample, so a
                // change in how Phrasen cuts a text renumbers the files.
                char name[32];
                if (a == 0)
                    std::snprintf(name, sizeof name, "F%02dZ%d.WAV", int(q + 1) % 100, int(k + 1));
                else
                    std::snprintf(name, sizeof name, "A%02dZ%dZ%d.WAV", int(q + 1) % 100, int(a), int(k + 1));
                // The texts are held in code page 437 by now and are turned back into UTF-8, the
                // encoding the list's heading promises.
                liste << name << "\t" << q + 1 << "\t" << a << "\t" << k + 1 << "\t" << Cp437_To_Utf8(phrasen[k]) << "\n";
            }
        }
    std::ofstream(argv[3], std::ios::binary) << liste.str();
    return 0;
}
