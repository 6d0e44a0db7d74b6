#include "world/texte.h"

#include "system/bytes.h"
#include "system/pfade.h"

const char* Texte[TEXTE_ANZAHL];
uint8_t Texte_Kennung[4];

namespace {

// The loaded block with one NUL more behind it, so that a last text the file
// did not end still ends inside the block.
std::vector<char> block;

const char LEER[] = "";

struct Anfang {
    Anfang() { Reset_Texte(); }
} anfang;

}  // namespace

void Reset_Texte()
{
    block.clear();
    block.shrink_to_fit();
    for (const char*& t : Texte) t = LEER;
    for (uint8_t& b : Texte_Kennung) b = 0;
}

const char* Get_Text(int nummer) { return Get_Text_Eintrag(nummer + TEXT_BASIS); }

const char* Get_Text_Eintrag(int eintrag)
{
    if (eintrag < 0 || eintrag >= TEXTE_ANZAHL || !Texte[eintrag]) return LEER;
    return Texte[eintrag];
}

Texte_Status Parse_Texte(const uint8_t* daten, size_t groesse)
{
    Reset_Texte();
    Byte_Leser r(daten, groesse);
    // an empty file is a damaged one, not one of an older version
    const uint8_t version = r.u8();
    if (!r.ok()) return Texte_Status::KAPUTT;
    const int16_t s = r.i16();
    uint8_t kennung[4];
    r.bytes(kennung, sizeof kennung);
    // Another version byte means an older file only when the rest is a text
    // file: a size the file holds, ending with a text's NUL. A zeroed or
    // overwritten file is damaged, and telling the player to update it would
    // send him the wrong way.
    if (version != TEXTD_VERSION) {
        const bool textdatei = r.ok() && s > 0 && r.left() >= static_cast<size_t>(s) &&
                               daten[TEXTD_KOPF + static_cast<size_t>(s) - 1] == '\0';
        return textdatei ? Texte_Status::ALT : Texte_Status::KAPUTT;
    }
    if (!r.ok() || s < 0) return Texte_Status::KAPUTT;
    for (int i = 0; i < 4; i++) Texte_Kennung[i] = kennung[i];

    // A file shorter than its size keeps what it holds.
    const size_t n = r.left() < static_cast<size_t>(s) ? r.left() : static_cast<size_t>(s);
    bool voll = n == static_cast<size_t>(s);
    block.assign(n + 1, '\0');
    r.bytes(block.data(), n);

    size_t pos = 0;
    int e = 0;
    while (e < TEXTE_ANZAHL && pos < n) {
        Texte[e++] = block.data() + pos;
        while (pos < n && block[pos] != '\0') pos++;
        if (pos == n) voll = false;  // the last text had no NUL of its own
        pos++;
    }
    return voll && e == TEXTE_ANZAHL ? Texte_Status::OK : Texte_Status::KAPUTT;
}

Texte_Status Load_Texte()
{
    FILE* f = Data_Open(TEXTD_NAME, 0, DIR_TEXT);
    if (!f) {
        Reset_Texte();
        return Texte_Status::FEHLT;
    }
    const int32_t n = File_Length(f);
    std::vector<uint8_t> daten(n > 0 ? static_cast<size_t>(n) : 0);
    const int32_t gelesen = daten.empty() ? 0 : Data_Read(f, daten.data(), static_cast<int32_t>(daten.size()));
    Data_Close(f);
    daten.resize(gelesen > 0 ? static_cast<size_t>(gelesen) : 0);
    return Parse_Texte(daten);
}

long Texte_Blockgroesse(const std::vector<std::string>& texte)
{
    long s = 0;
    for (const std::string& t : texte) s += static_cast<long>(t.size()) + 1;
    return s;
}

bool Write_Texte(const std::vector<std::string>& texte, std::vector<uint8_t>& out)
{
    if (texte.size() != TEXTE_ANZAHL) return false;
    const long s = Texte_Blockgroesse(texte);
    if (s > TEXTD_MAX_GROESSE) return false;
    for (const std::string& t : texte)
        if (t.find('\0') != std::string::npos) return false;

    Byte_Schreiber w;
    w.u8(TEXTD_VERSION);
    w.i16(static_cast<int16_t>(s));
    w.zeros(4);
    for (const std::string& t : texte) {
        w.bytes(t.data(), t.size());
        w.u8(0);
    }
    out = w.data();
    return true;
}
