#include "ui/textvorlage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "match/spielzustand.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/fonts.h"
#include "system/zahlen.h"
#include "gfx/font.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

int32_t Textvorlage_Tiefe = 0;
int32_t Textvorlage_Fehler = 0;

Sprach_Puffer_Record Sprach_Puffer;
Bericht_Werte_Satz Bericht_Werte;

namespace {

constexpr int MAX_TIEFE = 5;
constexpr int SKIP_ZEICHEN = 200;

// A text that is filled bit by bit: appends never pass its end.
struct Ausgabe {
    char* text;
    size_t groesse;
    size_t laenge;
    void dazu(const char* s)
    {
        while (*s && laenge + 1 < groesse) text[laenge++] = *s++;
        text[laenge] = 0;
    }
    void dazu(const char* s, size_t n)
    {
        n = std::min(n, groesse - 1 - laenge);
        std::memcpy(text + laenge, s, n);
        laenge += n;
        text[laenge] = 0;
    }
    void zahl(int32_t wert) { dazu(Zahl_Text(nullptr, wert, 1)); }
};

const char* Spieler_Name(int32_t nummer)
{
    if (nummer < 0 || nummer >= SPIELER_ANZAHL || !Spielername_Offset || !Spielername_Pool) return nullptr;
    return Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[nummer]);
}

void Spieler_Name(Ausgabe& a, int32_t nummer)
{
    if (const char* n = Spieler_Name(nummer)) a.dazu(n);
}

bool Verein_Gueltig(int32_t verein) { return verein >= 0 && verein < VEREINE_ANZAHL; }

void Verein_Name(Ausgabe& a, int32_t verein)
{
    if (!Verein_Gueltig(verein) || !Vereinsname_Offset) return;
    std::string s;
    Get_Vereinsname(s, verein);
    a.dazu(s.c_str());
}

int32_t Szenen_Spieler_Von(int szenen_nummer)
{
    return szenen_nummer >= 1 && szenen_nummer <= SZENEN_SPIELER ? Szenen_Spieler[szenen_nummer - 1] : -1;
}

// A field of the reported match ("%y" and its character).
bool Bericht_Feld(Ausgabe& a, char c)
{
    const Spielbericht* b = Bericht_Spiel;
    if (c == 'e') return false;
    if (!b) return true;
    int k = b->Seite & 1, o = 1 - k;
    switch (c) {
    case '0': a.zahl(b->Tore[k]); break;
    case '1': a.zahl(b->Tore[o]); break;
    // the home side's lowest difference is the away side's largest lead
    case '2': a.zahl((k ? b->Fuehrung_Tore : b->Rueckstand_Tore)[k]); break;
    case '3': a.zahl((k ? b->Fuehrung_Tore : b->Rueckstand_Tore)[o]); break;
    case '4': a.zahl((k ? b->Rueckstand_Tore : b->Fuehrung_Tore)[k]); break;
    case '5': a.zahl((k ? b->Rueckstand_Tore : b->Fuehrung_Tore)[o]); break;
    case '9': a.zahl(b->Zuschauer); break;
    case 'a': Verein_Name(a, b->Verein[k]); break;
    case 'b': Verein_Name(a, b->Verein[o]); break;
    case 'c': Spieler_Name(a, b->Spieler[k][0]); break;
    case 'd': Spieler_Name(a, b->Spieler[k][1]); break;
    case 't': {
        int m = 0;
        if (Get_Manager_Von_Verein(b->Verein[k], &m) && m >= 0 && m < MANAGER_SLOTS)
            a.dazu(Manager[m].Name);
        else
            a.dazu("TRAINER");
        break;
    }
    default: break;
    }
    return true;
}

// A number as "%04d" writes it: at least four characters, zeros between
// the sign and the digits. Every sentence of a commentary or an interview
// writes several of these, so they are not left to the printf machinery.
char* Vierstellig(char* s, int32_t zahl)
{
    uint32_t u = zahl < 0 ? 0u - uint32_t(zahl) : uint32_t(zahl);
    if (zahl < 0) *s++ = '-';
    char ziffern[10];
    int n = 0;
    do {
        ziffern[n++] = char('0' + u % 10);
        u /= 10;
    } while (u);
    for (int k = n + (zahl < 0 ? 1 : 0); k < 4; k++) *s++ = '0';
    while (n) *s++ = ziffern[--n];
    return s;
}

// The speech script of a text module: the current buffer of Sprach_Puffer.
// Its length is kept while the expansion appends to it; nothing else writes
// into the buffer meanwhile.
struct Skript {
    char* puffer = nullptr;
    size_t laenge = 0;
    explicit Skript(char* p) : puffer(p), laenge(p ? std::strlen(p) : 0) {}
    void code(char art, int32_t zahl)
    {
        char s[16];
        s[0] = art;
        char* e = Vierstellig(s + 1, zahl < 0 ? 0 : zahl % 10000);
        e[0] = ' ';
        e[1] = 0;
        dazu(s);
    }
    void dazu(const char* s)
    {
        if (!puffer) return;
        size_t n = laenge;
        while (*s && n + 1 < SPRACH_PUFFER_GROESSE) puffer[n++] = *s++;
        puffer[n] = 0;
        laenge = n;
    }
    // the code of a literal segment: the counter goes up first
    void segment()
    {
        Sprach_Puffer_Record& sp = Sprach_Puffer;
        const int32_t c = ++sp.Segment;
        int32_t zeile = sp.Zeile, nummer = c, variante = sp.Variante;
        bool mit_variante = true;
        switch (sp.Modus) {
        case SPRACHE_FRAGE: mit_variante = false; break;
        case SPRACHE_ANTWORT: break;
        case SPRACHE_AUSLOSUNG:
            zeile++;
            nummer++;
            mit_variante = false;
            break;
        default: variante++; break;
        }
        char s[40];
        char* e = s;
        *e++ = 'T';
        e = Vierstellig(e, zeile % 10000);
        *e++ = 'X';
        e = Vierstellig(e, nummer % 10000);
        if (mit_variante) {
            *e++ = 'X';
            e = Vierstellig(e, variante % 10000);
        }
        e[0] = ' ';
        e[1] = 0;
        dazu(s);
    }
};

// One expansion, newspaper template or text module. Both share the syntax,
// the names and the choices; a text module also writes its speech script,
// draws its random numbers from the game generator and reads the caller's
// record.
struct Lauf {
    Ausgabe& a;
    const Vorlage_Personen& p;
    Skript* skript;            // null: a newspaper template
    const uint8_t* satz;       // the caller's record, null inside a choice
    size_t satz_laenge;
    bool baustein() const { return skript != nullptr; }
    int zufall(int von, int bis) const { return baustein() ? Get_Zufall_Spiel(von, bis) : Get_Zufall(von, bis); }
    int satz_byte(size_t i) const { return satz && i < satz_laenge ? satz[i] : -1; }
    int32_t satz_wort(size_t i) const
    {
        if (!satz || i + 1 >= satz_laenge) return -1;
        return static_cast<int16_t>(satz[i] | satz[i + 1] << 8);
    }
};

void Spieler_Mit_Code(Lauf& l, int32_t nummer, char art = 'S')
{
    const char* name = Spieler_Name(nummer);
    if (!name) return;
    l.a.dazu(name);
    if (l.skript && Spieler_Sprachnummer) l.skript->code(art, Spieler_Sprachnummer[nummer]);
}

void Verein_Mit_Code(Lauf& l, int32_t verein)
{
    if (!Verein_Gueltig(verein) || !Vereinsname_Offset) return;
    Verein_Name(l.a, verein);
    if (l.skript && Vereins_Sprachnummer) l.skript->code('E', Vereins_Sprachnummer[verein]);
}

// "%i" and its letter: a field of the caller's record.
void Satz_Feld(Lauf& l, char c)
{
    switch (c) {
    case '0':
    case '1':
    case '2':
        if (int z = l.satz_byte(3 + (c - '0')); z >= 0) {
            l.a.zahl(z);
            l.skript->code('Z', z);
        }
        break;
    case 'c':
    case 'z': Spieler_Mit_Code(l, l.satz_wort(6), 'N'); break;
    case 's': Spieler_Mit_Code(l, l.satz_wort(2)); break;
    case 'g': Verein_Mit_Code(l, l.satz_wort(8)); break;
    case 't': Verein_Mit_Code(l, l.satz_wort(6)); break;
    // 'p' writes nothing: no text uses it, the interview persons' names come with the interviews
    default: break;
    }
}

int Auswahl_Wert(const Lauf& l, bool zeitung, int d1, int d2)
{
    if (d1 == 0) return l.zufall(1, d2);
    int n = d1 + 10 * d2;
    return zeitung ? static_cast<uint8_t>(Bericht_Variablen[n]) : Auswahl_Variablen[n];
}

// The next character behind an alternative: its '#' (or NUL), nested blocks
// passed over whole.
const char* Alternative_Ueberspringen(const char* p)
{
    while (*p && *p != '#') {
        if (p[0] == '%' && p[1] == 'x' && p[2] && p[3]) {
            p = Skip_Textvorlage_Auswahl(p + 4);
            if (Textvorlage_Fehler || !*p) return p;
        }
        p++;
    }
    return p;
}

const char* Expandieren(const char* p, Lauf& l);

// A choice block from just behind its "%x": the chosen alternative into the
// output; returns the position behind the closing "#x".
const char* Auswahl(const char* p, Lauf& l)
{
    bool zeitung = !l.baustein() && *p == 'z';
    if (zeitung) p++;
    if (!p[0] || !p[1]) return p + std::strlen(p);
    int d1 = p[0] - '0', d2 = p[1] - '0';
    if (d1 < 0 || d1 > 9 || d2 < 0 || d2 > 9) d1 = d2 = 0;
    p += 2;
    uint8_t wert = static_cast<uint8_t>(Auswahl_Wert(l, zeitung, d1, d2));
    for (;;) {
        if (wert >= 2) {
            p = Alternative_Ueberspringen(p);
        } else {
            // an alternative has no record of the caller
            Lauf innen{l.a, l.p, l.skript, nullptr, 0};
            p = Expandieren(p, innen);
        }
        if (Textvorlage_Fehler || !*p) return p;
        wert--;
        p++;  // the '#'
        if (*p == 'x') wert = 0;
        if (wert == 0) break;
    }
    // on to the closing "#x"
    while (*p && !(*p == 'x' && p[-1] == '#')) {
        if (p[0] == '%' && p[1] == 'x' && p[2] && p[3]) {
            p = Skip_Textvorlage_Auswahl(p + 4);
            if (Textvorlage_Fehler || !*p) return p;
        }
        p++;
    }
    return *p ? p + 1 : p;
}

// The distance placeholder: metres from the cells, rounded down to a
// multiple of 5 above 20. A shot from right in front never comes out below 0.
int Meter(const Lauf& l)
{
    int m = (l.p.distanz * 25 + l.zufall(0, 26) - 12) / 10;
    if (m < 0) m = 0;
    if (!l.baustein()) m &= 0xFF;
    if (m > 20) m -= m % 5;
    return m;
}

const char* Expandieren(const char* p, Lauf& l)
{
    Textvorlage_Fehler = 0;
    if (Textvorlage_Tiefe > MAX_TIEFE) {
        Textvorlage_Fehler = 1;
        return p;
    }
    Textvorlage_Tiefe++;
    bool segment = true;  // a literal segment of the script may start
    while (*p && *p != '#') {
        if (*p != '%') {
            // a stretch of literal text up to the next code or end at once
            const char* ende = p;
            while (*ende && *ende != '#' && *ende != '%') ende++;
            if (l.skript && segment) {
                const char* q = p;
                while (q < ende && *q == ' ') q++;
                if (q < ende) {
                    l.skript->segment();
                    segment = false;
                }
            }
            l.a.dazu(p, size_t(ende - p));
            p = ende;
            continue;
        }
        char code = p[1];
        if (!code) {
            p++;
            break;
        }
        p += 2;
        switch (code) {
        case '0': {
            const int m = Meter(l);
            l.a.zahl(m);
            if (l.skript) l.skript->code('Z', m / 5);
            break;
        }
        case 'a': Verein_Mit_Code(l, l.p.verein[0]); break;
        case 'b': Verein_Mit_Code(l, l.p.verein[1]); break;
        case 'c': Spieler_Mit_Code(l, l.p.spieler_c); break;
        case 'd': Spieler_Mit_Code(l, l.p.spieler_d); break;
        case 'f': Spieler_Mit_Code(l, l.p.spieler_f); break;
        case 'z': Spieler_Mit_Code(l, l.p.spieler_z); break;
        case 's':
            if (l.p.schiri > 0 && l.p.schiri < SCHIEDSRICHTER_ANZAHL && Schiedsrichter_Offset &&
                Schiedsrichtername_Pool) {
                l.a.dazu(Get_Text(686));
                l.a.dazu(Get_Pool_Name(Schiedsrichtername_Pool, Schiedsrichtername_Pool_Groesse,
                                       Schiedsrichter_Offset[l.p.schiri]));
            } else {
                l.a.dazu(Get_Text(687));
            }
            break;
        case 'e':
            Textvorlage_Tiefe--;
            return p;
        case 'x':
            p = Auswahl(p, l);
            if (Textvorlage_Fehler) {
                Textvorlage_Tiefe--;
                return p;
            }
            break;
        case 'y': {
            if (l.baustein()) continue;
            char c = *p;
            if (c) p++;
            if (!Bericht_Feld(l.a, c)) {
                Textvorlage_Tiefe--;
                return p;
            }
            break;
        }
        case 'i': {
            if (!l.baustein()) continue;
            char c = *p;
            if (c) p++;
            Satz_Feld(l, c);
            break;
        }
        default: continue;  // an unknown letter writes nothing
        }
        segment = true;
    }
    Textvorlage_Tiefe--;
    return p;
}

}  // namespace

Vorlage_Personen Vorlage_Personen_Der_Szene()
{
    const Spielzustand_Record& s = Spielzustand;
    Vorlage_Personen p;
    p.verein[0] = s.Verein[0];
    p.verein[1] = s.Verein[1];
    p.spieler_c = s.Spieler_Aktiv;
    p.spieler_d = s.Spieler_Zweiter;
    p.spieler_f = Szenen_Spieler_Von(s.Abfang[1 - (s.Angriff & 1)]);
    p.spieler_z = Szenen_Spieler_Von(s.Dritter);
    p.schiri = s.Schiri;
    p.distanz = s.Distanz;
    return p;
}

const char* Expand_Textvorlage(const char* vorlage, char* ausgabe, size_t groesse)
{
    if (!ausgabe || groesse == 0) return vorlage;
    ausgabe[0] = 0;
    if (!vorlage) return vorlage;
    Ausgabe a{ausgabe, groesse, 0};
    const Vorlage_Personen p = Vorlage_Personen_Der_Szene();
    Lauf l{a, p, nullptr, nullptr, 0};
    return Expandieren(vorlage, l);
}

void Start_Sprachskript()
{
    const Sprach_Puffer_Record& sp = Sprach_Puffer;
    if (sp.Index < 0 || sp.Index >= SPRACH_PUFFER_ANZAHL || !sp.Puffer[sp.Index]) return;
    static const char buchstabe[] = {'F', 'A', 'L', 'K'};
    const char b = sp.Modus >= 0 && sp.Modus <= 3 ? buchstabe[sp.Modus] : 'K';
    char* puffer = sp.Puffer[sp.Index];
    puffer[0] = b;
    puffer[1] = ' ';
    puffer[2] = 0;
}

const char* Expand_Textbaustein(const char* vorlage, char* zeile, size_t groesse, const uint8_t* satz,
                                size_t satz_laenge, const Vorlage_Personen* personen)
{
    if (!zeile || groesse == 0) return vorlage;
    zeile[0] = 0;
    if (!vorlage) return vorlage;
    Ausgabe a{zeile, groesse, 0};
    const Vorlage_Personen p = personen ? *personen : Vorlage_Personen_Der_Szene();
    const Sprach_Puffer_Record& sp = Sprach_Puffer;
    Skript skript(sp.Index >= 0 && sp.Index < SPRACH_PUFFER_ANZAHL ? sp.Puffer[sp.Index] : nullptr);
    Lauf l{a, p, &skript, satz, satz ? satz_laenge : 0};
    return Expandieren(vorlage, l);
}

const char* Skip_Textvorlage_Auswahl(const char* p)
{
    if (Textvorlage_Tiefe > MAX_TIEFE) {
        Textvorlage_Fehler = 1;
        return p;
    }
    Textvorlage_Tiefe++;
    for (int i = 0; i < SKIP_ZEICHEN && *p; i++, p++) {
        if (*p == 'x' && p[-1] == '#') break;
        if (p[0] == '%' && p[1] == 'x' && p[2] && p[3]) {
            p = Skip_Textvorlage_Auswahl(p + 4);
            if (Textvorlage_Fehler || !*p) break;
        }
    }
    Textvorlage_Tiefe--;
    return p;
}

// ---- The info viewer ------------------------------------------------------------

void Wait_Infofile_Seite()
{
    Stub_Text(Null_Fenster, Get_Text(685), 275, 238, 0xFFFF, 0, 0);
    Klick_Warten();
}

void Show_Infofile()
{
    constexpr int32_t BLOCK = 20000;
    if (Speicher_Frei_Abfragen() < 21000) return;
    FILE* f = Data_Open(Get_Text(683), 0, DIR_TEXT);
    if (!f) {
        Stub_Text(Null_Fenster, "KEIN INFOFILE VORHANDEN !", 0, 100, 255, 0, 0);
        Wait_Infofile_Seite();
        return;
    }
    std::string text(BLOCK, '\0');
    int32_t n = Data_Read(f, text.data(), BLOCK);
    fi_fclose(f);
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    // The older layer has no font; the smallest interface font measures.
    auto breite = [](char c) {
        const char s[2] = {c, 0};
        return Helv08 ? Text_Width(Helv08, s) : 6;
    };
    auto seite = [] {
        Stub_Text(Null_Fenster, Get_Text(684), 0, 7, 255, 0, 0);
        Stub_Rechteck(Null_Fenster, 0, 9, 319, 9, 255);
    };
    int x = 0, y = 19;
    bool schatten = false;
    seite();
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        bool ende = false;
        if (c == '\n') {
            x = 0;
            y += 8;
        } else if (c == '\t') {
            if (x < 285) x = (x / 20 + 1) * 20;
        } else if (c == '#' && i + 1 < text.size() && (text[i + 1] == '0' || text[i + 1] == '1')) {
            schatten = text[++i] == '1';
        } else if (c == '#') {
            ende = true;  // the next character is read as text on the new page
        } else {
            const char s[2] = {c, 0};
            if (schatten) Stub_Text(Null_Fenster, s, x + 1, y + 1, 243, 0, 0);
            Stub_Text(Null_Fenster, s, x, y, 255, 0, 0);
            x += breite(c);
        }
        if (x > 310) {
            x = 0;
            y += 8;
        }
        if (y > 230 || ende) {
            Wait_Infofile_Seite();
            x = 0;
            y = 19;
            seite();
        }
    }
    Wait_Infofile_Seite();
}
