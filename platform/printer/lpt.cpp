/*
 * Emulates a printer behind three port registers and turns each byte handed over by the strobe
 * into UTF-8 text in a numbered file. Port writes only latch the data and control bytes; the
 * strobe's falling edge sends the latched byte on to be translated and appended. The file is
 * opened by the first byte that prints and closed by Lpt_Liste_Ende, so the byte after that begins
 * a new list. One static Drucker holds the latches, the open file and the error flags.
 */
#include "platform/printer/lpt.h"

#include <cstdio>
#include <string>

#include "platform/dos/dos.h"
#include "platform/host/cp437.h"

namespace {

constexpr const char* DRUCK_ORDNER = "C:\\ELFM\\DRUCK";
constexpr int LISTEN_MAX = 999;

struct Drucker {
    bool vorhanden = true;
    bool belegt = false;
    bool fehler = false;
    int satz = LPT_ROMAN8;
    uint8_t daten = 0;
    // Bit 0 starts clear, so the strobe must be set and then cleared before anything prints.
    uint8_t steuer = 0x0C;
    FILE* datei = nullptr;
    std::string name;
    // Stays set until Lpt_Liste_Ende. It clears the status register's no-error bit but does not
    // stop Lpt_Out from printing.
    bool schreib_fehler = false;
};

Drucker& D()
{
    static Drucker d;
    return d;
}

// What the printer prints for a byte, as Unicode.
uint32_t Zeichen(int satz, uint8_t b)
{
    if (satz == LPT_ISO646_DE) {
        switch (b) {
        case 0x40: return 0xA7;  // §
        case 0x5B: return 0xC4;  // Ä
        case 0x5C: return 0xD6;  // Ö
        case 0x5D: return 0xDC;  // Ü
        case 0x7B: return 0xE4;  // ä
        case 0x7C: return 0xF6;  // ö
        case 0x7D: return 0xFC;  // ü
        case 0x7E: return 0xDF;  // ß
        default: break;
        }
        // the upper half is the PC character set
        return b < 0x80 ? b : Cp437_To_Unicode(b);
    } else {
        switch (b) {
        case 0xCC: return 0xE4;
        case 0xCE: return 0xF6;
        case 0xCF: return 0xFC;
        case 0xD8: return 0xC4;
        case 0xDA: return 0xD6;
        case 0xDB: return 0xDC;
        case 0xDE: return 0xDF;
        case 0xFE: return 0xB1;  // ±
        default: break;
        }
    }
    // Only the Roman-8 branch gets here: an unlisted byte from 0x80 up prints as U+FFFD.
    return b < 0x80 ? b : 0xFFFD;
}

// The list's file: the first free number in the "druck" folder.
bool Datei_Oeffnen()
{
    auto& d = D();
    if (!Dos_Exists(DRUCK_ORDNER) && Dos_Mkdir(DRUCK_ORDNER) != 0) return false;
    for (int n = 1; n <= LISTEN_MAX; n++) {
        char pfad[64];
        std::snprintf(pfad, sizeof pfad, "%s\\LISTE%03d.TXT", DRUCK_ORDNER, n);
        // Existing lists are kept: with 001 and 003 present, the new one is 002.
        if (Dos_Exists(pfad)) continue;
        d.datei = Dos_fopen(pfad, "wb");
        if (!d.datei) return false;
        d.name = pfad;
        return true;
    }
    return false;
}

void Drucken(uint8_t b)
{
    auto& d = D();
    // Tested before the file is opened, so a lone page eject creates no list.
    if (b == 0x0C) return;  // the page eject: the file goes on
    if (!d.datei && !Datei_Oeffnen()) {
        d.schreib_fehler = true;
        return;
    }
    std::string s;
    Utf8_Append(s, Zeichen(d.satz, b));
    if (std::fwrite(s.data(), 1, s.size(), d.datei) != s.size()) d.schreib_fehler = true;
}

}  // namespace

uint16_t Lpt_Bios_Port() { return D().vorhanden ? LPT1_PORT : 0; }

uint8_t Lpt_In(uint16_t port)
{
    auto& d = D();
    if (!d.vorhanden) return 0xFF;
    if (port == LPT1_PORT + 1) {
        uint8_t s = 0x07;  // unused low bits read as set
        if (!d.belegt) s |= LPT_NICHT_BELEGT;
        if (!d.fehler && !d.schreib_fehler) s |= LPT_KEIN_FEHLER;
        // A ready printer reads 0xBF, a busy one without an error 0x3F.
        return s | 0x30;   // selected, paper present
    }
    if (port == LPT1_PORT) return d.daten;
    if (port == LPT1_PORT + 2) return d.steuer;
    return 0xFF;
}

void Lpt_Out(uint16_t port, uint8_t wert)
{
    auto& d = D();
    if (!d.vorhanden) return;
    if (port == LPT1_PORT) {
        d.daten = wert;
    } else if (port == LPT1_PORT + 2) {
        // The printer takes the byte when the strobe (bit 0) is let go.
        bool war_an = d.steuer & 0x01;
        d.steuer = wert;
        // Writing 0x0D and then 0x0C prints once; a second 0x0C prints nothing.
        if (war_an && !(wert & 0x01) && !d.belegt && !d.fehler) Drucken(d.daten);
    }
}

void Lpt_Set_Zeichensatz(int satz) { D().satz = satz == LPT_ISO646_DE ? LPT_ISO646_DE : LPT_ROMAN8; }

const char* Lpt_Liste_Ende()
{
    // Static because the caller gets a pointer into it, good until the next call clears it.
    static std::string fertig;
    auto& d = D();
    fertig.clear();
    if (d.datei) {
        // Closing flushes buffered text and can still fail; the name is then withheld.
        if (std::fclose(d.datei) == 0) fertig = d.name;
        d.datei = nullptr;
    }
    d.name.clear();
    d.schreib_fehler = false;
    return fertig.c_str();
}

void Lpt_Einbauen(bool vorhanden) { D().vorhanden = vorhanden; }

void Lpt_Set_Zustand(bool belegt, bool fehler)
{
    D().belegt = belegt;
    D().fehler = fehler;
}

void Lpt_Reset()
{
    // Must come first: overwriting the state would lose the open file's pointer.
    Lpt_Liste_Ende();
    D() = Drucker{};
}
