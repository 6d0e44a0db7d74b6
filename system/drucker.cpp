/*
 * Prints text lists byte by byte through the parallel port's registers. Drucker_Bereit has to come
 * first, since it closes a leftover list, sets the character set and finds the port that
 * Drucker_Zeichen then writes to. The text, line and title routines all end in Drucker_Zeichen,
 * which translates and sends each byte. Druck_Titel_Breite carries the last title's length on to
 * later underlines and the page header.
 */
#include "system/drucker.h"

#include <cstdio>
#include <cstring>

#include "match/spieltag_datum.h"
#include "platform/host/host.h"
#include "platform/printer/lpt.h"
#include "system/protokoll.h"
#include "ui/requester.h"

uint8_t Drucker_Aus = 1;
uint8_t Drucker_Seitenvorschub = 1;
uint8_t Drucker_Zeichensatz = 1;
uint8_t Drucker_Zeilenende[2] = {13, 10};
const char Drucker_Kennung[] = "<by Elfmark>";
uint16_t Druck_Titel_Breite = 0;

namespace {

uint16_t drucker_port = 0;

// (printed byte, screen character) for the two character sets, tried in order.
struct Uebersetzung {
    uint8_t satz0, satz1, zeichen;
};
constexpr Uebersetzung TABELLE[] = {
    {0x40, 0x40, 0x15},  // §
    {0x7D, 0xCF, 0x81},  // ü
    {0x7B, 0xCC, 0x84},  // ä
    {0x5B, 0xD8, 0x8E},  // Ä
    {0x7C, 0xCE, 0x94},  // ö
    {0x5C, 0xDA, 0x99},  // Ö
    {0x5D, 0xDB, 0x9A},  // Ü
    {0x7E, 0xDE, 0xE1},  // ß
    {0x20, 0x20, 0x25},  // % is the digit gap of the number texts
    {0xFE, 0xFE, 0x7F},
};

void Zeichen_Folge(char c, int n)
{
    for (int i = 0; i < n; i++) Drucker_Zeichen(static_cast<uint8_t>(c));
}

}  // namespace

uint8_t Drucker_Uebersetzen(uint8_t zeichen, int satz)
{
    // The first matching row wins and a character without a row passes unchanged, so CR, LF and
    // form feed get through. Example: 0x81 becomes 0xCF in set 1 and 0x7D in set 0.
    for (const Uebersetzung& u : TABELLE)
        if (u.zeichen == zeichen) return satz == 1 ? u.satz1 : u.satz0;
    return zeichen;
}

int Drucker_Status()
{
    drucker_port = Lpt_Bios_Port();
    if (drucker_port == 0) return 0;
    return Lpt_In(static_cast<uint16_t>(drucker_port + 1)) & LPT_NICHT_BELEGT;
}

int Drucker_Bereit()
{
    if (Drucker_Aus) return 0;
    // A list left without its end is closed before the next one starts.
    if (const char* alt = Lpt_Liste_Ende(); alt[0]) Protokoll(alt);
    // Uses the same test for 1 as Drucker_Uebersetzen, so the set announced here matches the bytes
    // sent later.
    Lpt_Set_Zeichensatz(Drucker_Zeichensatz == 1 ? LPT_ROMAN8 : LPT_ISO646_DE);
    return Drucker_Status();
}

int Drucker_Zeichen(uint8_t zeichen)
{
    // The port stays 0 until Drucker_Status has found one. Drucker_Aus is not looked at here, so
    // callers must heed a 0 from Drucker_Bereit.
    if (drucker_port == 0) return 0xFF;
    uint8_t b = Drucker_Uebersetzen(zeichen, Drucker_Zeichensatz);
    auto status = static_cast<uint16_t>(drucker_port + 1);
    // A printer that stays busy gets a limited wait, then counts as failed.
    for (int gewartet = 0;; gewartet++) {
        uint8_t s = Lpt_In(status);
        if (!(s & LPT_KEIN_FEHLER)) return 0xFF;
        if (s & LPT_NICHT_BELEGT) break;
        // Checked after the status read, so a printer that frees up during the last of the 2000
        // waits still gets its byte.
        if (gewartet >= DRUCKER_WARTEN_MS) return 0xFF;
        Host_Delay_Ms(1);
    }
    Lpt_Out(drucker_port, b);
    // The data byte must already be on the port: setting bit 0 starts the strobe, clearing it in
    // the next write ends it.
    Lpt_Out(static_cast<uint16_t>(drucker_port + 2), 0x0D);
    Lpt_Out(static_cast<uint16_t>(drucker_port + 2), 0x0C);
    return 0;
}

int Druck_Text(const char* text, int zeilenende)
{
    int r = 0;
    if (text)
        for (const char* p = text; *p; p++) r = Drucker_Zeichen(static_cast<uint8_t>(*p));
    if (zeilenende) {
        r = Drucker_Zeichen(Drucker_Zeilenende[0]);
        r = Drucker_Zeichen(Drucker_Zeilenende[1]);
    }
    return r;
}

void Druck_Linie()
{
    Zeichen_Folge('-', Druck_Titel_Breite);
    Druck_Text(nullptr, 1);
}

void Druck_Titel(const char* titel)
{
    Druck_Text(nullptr, 1);
    Druck_Text(titel, 1);
    Druck_Titel_Breite = static_cast<uint16_t>(titel ? std::strlen(titel) : 0);
    Druck_Linie();
}

void Druck_Ueberschrift(const char* ueberschrift, const char* titel)
{
    Druck_Text(ueberschrift, 1);
    Druck_Titel_Breite = static_cast<uint16_t>(ueberschrift ? std::strlen(ueberschrift) : 0);
    Druck_Linie();
    Druck_Titel(titel);
}

void Druck_Kopf(int wettbewerb, int runde, int spiel, int wert1, int wert2, int wert3, const char* text)
{
    std::string datum;
    // The date string is declared outside this block because text points into it until the end.
    if (!text) {
        Make_Spieltag_Datum(datum, Get_Stufe(wettbewerb), runde, spiel, wert1, wert2, wert3);
        text = datum.c_str();
    }
    Druck_Linie();
    size_t laenge = std::strlen(text);
    size_t kennung = std::strlen(Drucker_Kennung);
    Druck_Text(text, 0);
    // With width 40 and a text of 20, the 12-character tag follows 8 blanks; if both do not fit,
    // the tag is left out.
    if (laenge + kennung <= Druck_Titel_Breite) {
        Zeichen_Folge(' ', static_cast<int>(Druck_Titel_Breite - laenge - kennung));
        Druck_Text(Drucker_Kennung, 0);
    }
    Druck_Text(nullptr, 1);
    Druck_Linie();
}

void Druck_Seitenende()
{
    // The form feed goes out before Lpt_Liste_Ende so that it still belongs to this list.
    if (Drucker_Seitenvorschub) Drucker_Zeichen(0x0C);
    const char* name = Lpt_Liste_Ende();
    if (!name[0]) return;
    char text[160];
    std::snprintf(text, sizeof text, "Die Liste wurde in die Datei %s gedruckt.", name);
    Protokoll(text);
    Show_Hinweis(text);
}

void Drucker_Reset()
{
    Drucker_Aus = 1;
    Drucker_Seitenvorschub = 1;
    Drucker_Zeichensatz = 1;
    Drucker_Zeilenende[0] = 13;
    Drucker_Zeilenende[1] = 10;
    Druck_Titel_Breite = 0;
    drucker_port = 0;
}
