#include "ui/textvorlage.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "match/spielzustand.h"
#include "presentation/schalter.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/start.h"
#include "system/zahlen.h"
#include "gfx/font.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

int32_t Textvorlage_Tiefe = 0;
int32_t Textvorlage_Fehler = 0;

namespace {

constexpr int MAX_TIEFE = 5;
constexpr int SKIP_ZEICHEN = 200;

// The output: appends never pass its end.
struct Ausgabe {
    char* text;
    size_t groesse;
    size_t laenge;
    void dazu(const char* s)
    {
        while (*s && laenge + 1 < groesse) text[laenge++] = *s++;
        text[laenge] = 0;
    }
    void dazu(char c)
    {
        const char s[2] = {c, 0};
        dazu(s);
    }
    void zahl(int32_t wert) { dazu(Zahl_Text(nullptr, wert, 1)); }
};

void Spieler_Name(Ausgabe& a, uint32_t nummer)
{
    if (nummer < SPIELER_ANZAHL && Spielername_Offset && Spielername_Pool)
        a.dazu(Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[nummer]));
}

void Verein_Name(Ausgabe& a, int verein)
{
    std::string s;
    Get_Vereinsname(s, verein);
    a.dazu(s.c_str());
}

void Szenen_Name(Ausgabe& a, int szenen_nummer)
{
    if (szenen_nummer >= 1 && szenen_nummer <= SZENEN_SPIELER) Spieler_Name(a, Szenen_Spieler[szenen_nummer - 1]);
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

int Auswahl_Wert(bool zeitung, int d1, int d2)
{
    if (d1 == 0) return Get_Zufall(1, d2);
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

const char* Expandieren(const char* p, Ausgabe& a);

// A choice block from just behind its "%x": the chosen alternative into the
// output; returns the position behind the closing "#x".
const char* Auswahl(const char* p, Ausgabe& a)
{
    bool zeitung = *p == 'z';
    if (zeitung) p++;
    if (!p[0] || !p[1]) return p + std::strlen(p);
    int d1 = p[0] - '0', d2 = p[1] - '0';
    if (d1 < 0 || d1 > 9 || d2 < 0 || d2 > 9) d1 = d2 = 0;
    p += 2;
    uint8_t wert = static_cast<uint8_t>(Auswahl_Wert(zeitung, d1, d2));
    for (;;) {
        if (wert >= 2) {
            p = Alternative_Ueberspringen(p);
        } else {
            p = Expandieren(p, a);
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

const char* Expandieren(const char* p, Ausgabe& a)
{
    Textvorlage_Fehler = 0;
    if (Textvorlage_Tiefe > MAX_TIEFE) {
        Textvorlage_Fehler = 1;
        return p;
    }
    Textvorlage_Tiefe++;
    const Spielzustand_Record& s = Spielzustand;
    while (*p && *p != '#') {
        if (*p != '%') {
            a.dazu(*p++);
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
            int m = (s.Distanz * 25 + Get_Zufall(0, 26) - 12) / 10;
            // a shot from right in front would come out as 255 metres
            uint8_t meter = static_cast<uint8_t>(m < 0 ? 0 : m);
            if (meter > 20) meter = static_cast<uint8_t>(meter - meter % 5);
            a.zahl(meter);
            break;
        }
        case 'a': Verein_Name(a, s.Verein[0]); break;
        case 'b': Verein_Name(a, s.Verein[1]); break;
        case 'c': Spieler_Name(a, s.Spieler_Aktiv); break;
        case 'd': Spieler_Name(a, s.Spieler_Zweiter); break;
        case 'f': Szenen_Name(a, s.Abfang[1 - (s.Angriff & 1)]); break;
        case 'z': Szenen_Name(a, s.Dritter); break;
        case 's':
            if (s.Schiri && s.Schiri < SCHIEDSRICHTER_ANZAHL && Schiedsrichter_Offset && Schiedsrichtername_Pool) {
                a.dazu(Get_Text(686));
                a.dazu(Get_Pool_Name(Schiedsrichtername_Pool, Schiedsrichtername_Pool_Groesse,
                                     Schiedsrichter_Offset[s.Schiri]));
            } else {
                a.dazu(Get_Text(687));
            }
            break;
        case 'e':
            Textvorlage_Tiefe--;
            return p;
        case 'x':
            p = Auswahl(p, a);
            if (Textvorlage_Fehler) {
                Textvorlage_Tiefe--;
                return p;
            }
            break;
        case 'y': {
            char c = *p;
            if (c) p++;
            if (!Bericht_Feld(a, c)) {
                Textvorlage_Tiefe--;
                return p;
            }
            break;
        }
        default: break;
        }
    }
    Textvorlage_Tiefe--;
    return p;
}

}  // namespace

const char* Expand_Textvorlage(const char* vorlage, char* ausgabe, size_t groesse)
{
    if (!ausgabe || groesse == 0) return vorlage;
    ausgabe[0] = 0;
    if (!vorlage) return vorlage;
    Ausgabe a{ausgabe, groesse, 0};
    return Expandieren(vorlage, a);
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
