#include "world/news.h"

#include "platform/dos/dos.h"
#include "system/datei_vorrat.h"
#include "system/fehler.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/text_puffer.h"
#include "ui/wappen.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

News_Eintrag News_Tabelle[NEWS_PLAETZE];
int32_t News_Kontext[NEWS_KONTEXTE] = {-1, -1, -1, -1, -1};
uint32_t News_Ungelesen;
int32_t News_Geburtstag_Plaetze[3];

namespace {

// The news files as the game last wrote or read them. Every match day's
// autosave carries all texts of the list, most of them unchanged since the
// day before: a file that still stands as it did is not opened again. The
// game's own write is recorded as kept; a file read follows the rule for a
// kept file (see Dos_Stand).
Datei_Vorrat texte_vorrat(NEWS_PLAETZE, true);
// The folder the kept texts lie in: the host's game directory and the slot's
// DOS path (the same DOS path names another file in another game directory).
std::string gehalten_ordner;

}  // namespace

void News_Gehalten_Vergessen()
{
    // the texts go back as well: a new game starts with none
    texte_vorrat.Leeren();
    gehalten_ordner.clear();
}

void News_Reset()
{
    std::memset(News_Tabelle, 0, sizeof News_Tabelle);
    for (auto& k : News_Kontext) k = -1;
    News_Ungelesen = 0;
    for (auto& p : News_Geburtstag_Plaetze) p = 0;
    News_Gehalten_Vergessen();
}

namespace {

void Kontext_Loeschen()
{
    for (auto& k : News_Kontext) k = -1;
}

uint32_t Tag_Von(const News_Eintrag& e) { return (uint32_t{e.Tag_Hoch} << 8) | e.Tag_Tief; }

// The picture of the next item: when callers set several, the later in the
// order player, club, manager, special, scene wins.
void Kontext_Bild(int* art, int32_t* id)
{
    *art = NEWS_KEIN_BILD;
    *id = 0;
    if (News_Kontext[KONTEXT_SPIELER] != -1) {
        *art = NEWS_SPIELER;
        *id = News_Kontext[KONTEXT_SPIELER];
    }
    if (News_Kontext[KONTEXT_VEREIN] != -1) {
        int32_t flagge = 0;
        *art = NEWS_WAPPEN;
        *id = Get_Wappen_Nummer(News_Kontext[KONTEXT_VEREIN], &flagge);
        if (flagge) *id += NATIONALTEAM_HEIM;
    }
    if (News_Kontext[KONTEXT_MANAGER] != -1) {
        *art = NEWS_PORTRAIT;
        *id = News_Kontext[KONTEXT_MANAGER];
    }
    if (News_Kontext[KONTEXT_SONDER] != -1) {
        *art = NEWS_SONDER;
        *id = News_Kontext[KONTEXT_SONDER];
    }
    if (News_Kontext[KONTEXT_SZENE] != -1) {
        *art = NEWS_SZENE;
        *id = News_Kontext[KONTEXT_SZENE];
    }
}

const char* News_Pfad(int slot, char* puffer)
{
    char name[16];
    std::snprintf(name, sizeof name, "news%d.nws", slot);
    return Get_Spielstand_Pfad(puffer, name);
}

// What was kept of another folder is forgotten.
void Ordner_Pruefen()
{
    char ordner[PFAD_LAENGE];
    Get_Spielstand_Pfad(ordner, "");
    const std::string& wurzel = Dos_Host_Spiel_Verzeichnis();
    const size_t w = wurzel.size();
    if (gehalten_ordner.size() != w + 1 + std::strlen(ordner) || gehalten_ordner.compare(0, w, wurzel) != 0 ||
        gehalten_ordner.compare(w + 1, std::string::npos, ordner) != 0) {
        News_Gehalten_Vergessen();
        gehalten_ordner = wurzel + "|" + ordner;
    }
}

// A news file as stored: the picture's kind and number and the text (without
// the added zero byte).
struct News_Datei {
    uint8_t art = 0;
    int32_t id = 0;
    const char* text = nullptr;
    uint32_t laenge = 0;
};

// The text of a slot's file, kept or read anew; it stays until the next use
// of the news files. False when the file cannot be read or is damaged.
bool Text_Holen(int slot, News_Datei& t)
{
    char pfad[PFAD_LAENGE];
    News_Pfad(slot, pfad);
    Ordner_Pruefen();
    const std::vector<uint8_t>* d = texte_vorrat.Lesen(pfad);
    if (!d) return false;
    Byte_Leser r(*d);
    t.art = r.u8();
    t.id = r.i32();
    t.laenge = r.u32();
    // a file shorter than its length says is damaged: no text
    if (!r.ok() || t.laenge > r.left()) return false;
    t.text = reinterpret_cast<const char*>(r.here());
    return true;
}

}  // namespace

int Send_News(int empfaenger, const char* text)
{
    // While manager slot 0 runs the national team the coach reads no news:
    // in the national-team-only game nothing is kept, and on the days the
    // coach is swapped in only what is addressed to his slot is dropped, so
    // the club managers still get theirs.
    if (Manager[0].Verein == NATIONALTEAM_HEIM) {
        const bool nur_national = !(Spielmodus & SPIELMODUS_VEREIN);
        if (nur_national || empfaenger == 0) {
            Kontext_Loeschen();
            return 0;
        }
    }
    if (empfaenger >= MANAGER_MENSCHEN) {
        Kontext_Loeschen();
        return 0;
    }

    int slot = -1;
    for (int i = 0; i < NEWS_LISTE; i++) {
        if (News_Tabelle[i].Empfaenger == 0) {
            slot = i;
            break;
        }
    }
    if (slot < 0) Find_News_Platz(&slot);

    uint32_t wort;
    if (empfaenger == -1) {
        // while the coach is swapped in the count says 1; all means the real managers
        const int n = Nationaltrainer_Tausch ? Manager_Anzahl_Gesichert : Manager_Anzahl;
        wort = NEWS_AN_ALLE;
        for (int m = 0; m < n && m < MANAGER_MENSCHEN; m++) wort |= 1u << m;
    } else if (empfaenger >= 0) {
        wort = 1u << empfaenger;
    } else {
        wort = static_cast<uint32_t>(empfaenger);
    }

    News_Eintrag& e = News_Tabelle[slot];
    e.Empfaenger = wort;
    e.Behalten = 0;
    const uint32_t tag = Tag_Absolut > 0xFFFF ? 0xFFFF : Tag_Absolut;
    e.Tag_Hoch = static_cast<uint8_t>(tag >> 8);
    e.Tag_Tief = static_cast<uint8_t>(tag);

    int art;
    int32_t id;
    Kontext_Bild(&art, &id);
    Save_News_Text(slot, text, static_cast<uint32_t>(std::strlen(text) + 1), art, id);

    Kontext_Loeschen();
    News_Ungelesen |= wort;
    return slot;
}

News_Eintrag* Find_News_Platz(int* index)
{
    int beste = 0;
    uint32_t bester_schluessel = 0xFFFFFFFFu;
    for (int i = 0; i < NEWS_LISTE; i++) {
        // marked items go only when every slot is marked
        const uint32_t schluessel = Tag_Von(News_Tabelle[i]) + (News_Tabelle[i].Behalten ? 0xF0000u : 0u);
        if (schluessel < bester_schluessel) {
            bester_schluessel = schluessel;
            beste = i;
        }
    }
    News_Tabelle[beste].Empfaenger = 0;
    *index = beste;
    return &News_Tabelle[beste];
}

char* Add_News_Titel(char* text, const char* titel)
{
    const size_t l = std::strlen(text);
    const size_t h = std::strlen(titel);
    if (l + h + 2 > NEWS_PUFFER) {
        Programm_Fehler(403);
        // the first character stands as the headline; a one-character text
        // keeps its terminator behind the separator
        if (l == 1) text[2] = 0;
        if (l >= 1) text[1] = NEWS_TRENNER;
        return text;
    }
    std::memmove(text + h + 1, text, l + 1);
    std::memcpy(text, titel, h);
    text[h] = NEWS_TRENNER;
    return text;
}

int Send_News_Titel(int empfaenger, const char* titel, const char* text)
{
    char puffer[NEWS_PUFFER];
    const size_t platz = NEWS_PUFFER - std::min<size_t>(std::strlen(titel) + 2, NEWS_PUFFER - 2);
    std::snprintf(puffer, platz, "%s", text);
    return Send_News(empfaenger, Add_News_Titel(puffer, titel));
}

void Sende_Ereignis_News(int m, const char* titel, const std::string& text)
{
    Send_News_Titel(m, titel, text.c_str());
}

void Split_News_Titel(char** cursor, const char** titel)
{
    static const char* const feste_titel[6] = {
        "UNGLAUBLICH!", "DER HIT!", "WAHNSINN!", "Das gibt's nicht!", "Die Sensation!", "Einmalig!",
    };
    char* text = *cursor;
    char* trenner = std::strchr(text, NEWS_TRENNER);
    if (trenner) {
        *trenner = 0;
        *titel = text;
        *cursor = trenner + 1;
        return;
    }
    *titel = feste_titel[std::strlen(text) % 6];
}

void Save_News_Text(int slot, const char* text, uint32_t laenge, int art, int32_t id)
{
    char pfad[PFAD_LAENGE];
    News_Pfad(slot, pfad);
    Ordner_Pruefen();
    texte_vorrat.Vergessen(pfad);
    FILE* f = fi_fopen(pfad, "wb");
    if (!f) return;
    Byte_Schreiber w;
    w.u8(static_cast<uint8_t>(art));
    w.i32(id);
    w.u32(laenge);
    w.bytes(text, laenge);
    const bool ganz = std::fwrite(w.data().data(), 1, w.size(), f) == w.size();
    // only a file written whole holds what was written
    if (fi_fclose(f) != 0 || !ganz) return;
    texte_vorrat.Geschrieben(pfad, w.data().data(), w.size());
}

char* Load_News_Text(int slot, int* art, uint32_t* laenge, int32_t* id)
{
    News_Datei t;
    if (!Text_Holen(slot, t)) return nullptr;
    *id = t.id;
    // one byte more than stored, so that the text is terminated even when
    // the file's text lacks its zero byte
    char* text = static_cast<char*>(Mem_Alloc(t.laenge + 1));
    if (!text) return nullptr;
    // an empty text has no bytes to copy (and no block to copy them from)
    if (t.laenge > 0) std::memcpy(text, t.text, t.laenge);
    text[t.laenge] = 0;
    if (laenge) *laenge = t.laenge;
    if (art) *art = t.art;
    return text;
}

void Send_News_Geburtstag(int manager)
{
    static const struct {
        int text;
        const char* titel;
    } eroeffnung[3] = {
        {845, "Happy Birthday!"},
        {846, "Er war dabei!"},
        {847, "Jehooovaaa!"},
    };
    static_assert(TEXT_PUFFER_LAENGE >= NEWS_PUFFER, "an item is built in the scratch buffer");
    for (int i = 0; i < 3; i++) {
        std::snprintf(Text_Puffer, NEWS_PUFFER, "%s", Get_Text(eroeffnung[i].text));
        Add_News_Titel(Text_Puffer, eroeffnung[i].titel);
        News_Geburtstag_Plaetze[i] = Send_News(manager == 255 ? -1 : manager, Text_Puffer);
    }
}

namespace {

struct News_Text {
    uint16_t slot;
    uint8_t art;
    int32_t id;
    std::vector<char> text;
};
// The texts of a load, until the load is taken or refused.
std::vector<News_Text> texte_geladen;
bool texte_da = false;

}  // namespace

void News_Texte_Schreiben(Byte_Schreiber& w)
{
    Byte_Schreiber rumpf;
    uint16_t anzahl = 0;
    for (int slot = 0; slot < NEWS_LISTE; slot++) {
        if (!News_Tabelle[slot].Empfaenger) continue;
        News_Datei t;
        if (!Text_Holen(slot, t)) continue;
        const uint32_t laenge = std::min(t.laenge, NEWS_TEXT_MAX);
        rumpf.u16(static_cast<uint16_t>(slot));
        rumpf.u8(t.art);
        rumpf.i32(t.id);
        rumpf.u32(laenge);
        // a longer text is cut and keeps a zero byte at its end
        if (laenge < t.laenge) {
            rumpf.bytes(t.text, laenge - 1);
            rumpf.u8(0);
        } else {
            rumpf.bytes(t.text, laenge);
        }
        anzahl++;
    }
    w.u32(static_cast<uint32_t>(2 + rumpf.size()));
    w.u16(anzahl);
    w.bytes(rumpf.data().data(), rumpf.size());
}

bool News_Texte_Lesen(Byte_Leser& r)
{
    const uint32_t groesse = r.u32();
    const uint16_t anzahl = r.u16();
    if (!r.ok() || groesse != r.left() + 2 || anzahl > NEWS_LISTE) return false;
    std::vector<News_Text> neu;
    int vorige = -1;
    for (int i = 0; i < anzahl; i++) {
        News_Text t;
        t.slot = r.u16();
        t.art = r.u8();
        t.id = r.i32();
        const uint32_t laenge = r.u32();
        // each slot once, in order, and never beyond the list or the text limit
        if (!r.ok() || t.slot >= NEWS_LISTE || int(t.slot) <= vorige || laenge > NEWS_TEXT_MAX || laenge > r.left())
            return false;
        vorige = t.slot;
        t.text.resize(laenge);
        r.bytes(t.text.data(), laenge);
        neu.push_back(std::move(t));
    }
    if (!r.ok()) return false;
    texte_geladen = std::move(neu);
    texte_da = true;
    return true;
}

void News_Texte_Einsetzen()
{
    if (!texte_da) return;
    size_t i = 0;
    for (int slot = 0; slot < NEWS_LISTE; slot++) {
        if (i < texte_geladen.size() && texte_geladen[i].slot == slot) {
            const News_Text& t = texte_geladen[i++];
            Save_News_Text(slot, t.text.data(), static_cast<uint32_t>(t.text.size()), t.art, t.id);
            continue;
        }
        // a slot the save holds no text for keeps none of the running game's
        char pfad[PFAD_LAENGE];
        News_Pfad(slot, pfad);
        texte_vorrat.Vergessen(pfad);
        if (pfad[0]) Datei_Loeschen(pfad);
    }
    News_Texte_Verwerfen();
}

void News_Texte_Verwerfen()
{
    texte_geladen.clear();
    texte_da = false;
}

void News_Tabelle_Schreiben(Byte_Schreiber& w)
{
    for (int i = 0; i < NEWS_LISTE; i++) {
        const News_Eintrag& e = News_Tabelle[i];
        w.u32(e.Empfaenger);
        w.u32(e.Behalten);
        w.u8(e.Tag_Hoch);
        w.u8(e.Tag_Tief);
    }
}

bool News_Tabelle_Lesen(Byte_Leser& r)
{
    News_Eintrag neu[NEWS_LISTE];
    for (auto& e : neu) {
        e.Empfaenger = r.u32();
        e.Behalten = r.u32();
        e.Tag_Hoch = r.u8();
        e.Tag_Tief = r.u8();
    }
    if (!r.ok()) return false;
    std::memcpy(News_Tabelle, neu, sizeof neu);
    return true;
}
