#include "setup/spielstand_transfer.h"

#include <algorithm>
#include <cstring>

#include "system/pfade.h"
#include "system/speicher.h"


namespace {

struct Transfer_Zustand {
    uint8_t* puffer = nullptr;
    int32_t pos = 0;       // fill position
    int32_t gefuellt = 0;  // filled length (reading)
    FILE* datei = nullptr;
    bool schreiben = false;
    bool kurz = false;
    uint8_t schluessel = 0;
    uint8_t summe = 0;
    uint8_t gespeichert = 0;
};
Transfer_Zustand T;

void Puffer_Freigeben()
{
    if (T.puffer) Mem_Free(T.puffer);
    T.puffer = nullptr;
}

// Writes the filled part of the buffer; a failed write counts as an I/O error.
void Puffer_Ausschreiben()
{
    if (T.pos > 0 && Data_Write(T.datei, T.puffer, T.pos) != T.pos) Spielstand_IO_Fehler = 1;
    T.pos = 0;
}

// Moves the unread rest to the front and fills the buffer behind it; false
// when the file gives nothing more.
bool Puffer_Nachfuellen()
{
    const int32_t rest = T.gefuellt - T.pos;
    if (rest > 0) std::memmove(T.puffer, T.puffer + T.pos, size_t(rest));
    const size_t n = std::fread(T.puffer + rest, 1, size_t(TRANSFER_PUFFER_GROESSE - rest), T.datei);
    T.gefuellt = rest + int32_t(n);
    T.pos = 0;
    return n > 0;
}

}  // namespace

void Spielstand_Verschluesseln(uint8_t* p, size_t n, uint8_t& k, uint8_t& c)
{
    for (size_t i = 0; i < n; i++) {
        c = uint8_t(c + p[i]);
        p[i] = uint8_t((p[i] ^ k) + k);
        k = uint8_t(k + SPIELSTAND_SCHRITT);
    }
}

void Spielstand_Entschluesseln(uint8_t* p, size_t n, uint8_t& k, uint8_t& c)
{
    for (size_t i = 0; i < n; i++) {
        p[i] = uint8_t(uint8_t(p[i] - k) ^ k);
        k = uint8_t(k + SPIELSTAND_SCHRITT);
        c = uint8_t(c + p[i]);
    }
}

void Transfer_Spielstand_Block(int modus, void* daten, int32_t anzahl)
{
    if (Spielstand_IO_Fehler) {
        // a transfer that failed on the way still gives its buffer back at its end
        if (modus & TRANSFER_ENDE) Puffer_Freigeben();
        return;
    }
    if (modus & TRANSFER_BEGINN) {
        Puffer_Freigeben();
        T.puffer = static_cast<uint8_t*>(Mem_Alloc(TRANSFER_PUFFER_GROESSE));
        if (!T.puffer) {
            Spielstand_IO_Fehler = 1;
            return;
        }
        T.datei = static_cast<FILE*>(daten);
        T.schreiben = (modus & TRANSFER_SCHREIBEN) != 0;
        T.kurz = false;
        T.pos = 0;
        T.gefuellt = T.schreiben ? TRANSFER_PUFFER_GROESSE : 0;
        return;
    }
    if (!T.puffer || !T.datei) return;
    if (modus & TRANSFER_ENDE) {
        if (T.schreiben) {
            Puffer_Ausschreiben();
        } else {
            // the check sum is the file's last byte, after the stream
            uint8_t b = 0;
            if (std::fseek(T.datei, -1, SEEK_END) == 0 && std::fread(&b, 1, 1, T.datei) == 1)
                T.gespeichert = b;
            else
                T.kurz = true;
        }
        Puffer_Freigeben();
        return;
    }
    if (anzahl <= 0 || !daten) return;
    const bool klar = (modus & TRANSFER_KLAR) != 0;
    auto* p = static_cast<uint8_t*>(daten);
    if (T.schreiben) {
        // a block larger than the buffer goes out in buffer-sized pieces
        while (anzahl > 0 && !Spielstand_IO_Fehler) {
            if (T.pos == TRANSFER_PUFFER_GROESSE) Puffer_Ausschreiben();
            const int32_t n = std::min(anzahl, TRANSFER_PUFFER_GROESSE - T.pos);
            uint8_t* ziel = T.puffer + T.pos;
            std::memcpy(ziel, p, size_t(n));
            if (!klar) Spielstand_Verschluesseln(ziel, size_t(n), T.schluessel, T.summe);
            T.pos += n;
            p += n;
            anzahl -= n;
        }
        return;
    }
    // Reading: a block that is not wholly in the file is not transferred at
    // all, so its destination keeps what it held.
    if (T.kurz) return;
    if (anzahl > TRANSFER_PUFFER_GROESSE) {
        T.kurz = true;
        return;
    }
    if (T.pos + anzahl > T.gefuellt) {
        Puffer_Nachfuellen();
        if (T.pos + anzahl > T.gefuellt) {
            T.kurz = true;
            return;
        }
    }
    uint8_t* quelle = T.puffer + T.pos;
    if (!klar) Spielstand_Entschluesseln(quelle, size_t(anzahl), T.schluessel, T.summe);
    std::memcpy(p, quelle, size_t(anzahl));
    T.pos += anzahl;
}

void Transfer_Schluessel_Setzen(uint8_t schluessel)
{
    T.schluessel = schluessel;
    T.summe = schluessel;
}

uint8_t Transfer_Pruefsumme() { return T.summe; }
uint8_t Transfer_Gespeicherte_Pruefsumme() { return T.gespeichert; }
bool Transfer_Zu_Kurz() { return T.kurz; }

int32_t Read_Datei_Geprueft(FILE*& datei, void* puffer, int32_t anzahl)
{
    if (Spielstand_IO_Fehler || !datei) return 0;
    const bool kurz_erlaubt = (anzahl & DATEI_KURZ_ERLAUBT) != 0;
    const int32_t n = anzahl & (DATEI_KURZ_ERLAUBT - 1);
    const auto gelesen = int32_t(std::fread(puffer, 1, size_t(n), datei));
    if (gelesen < n && !kurz_erlaubt) {
        // The caller reads into a staging copy, so the running game is not
        // touched: the file is closed and the load reports a damaged save.
        std::fclose(datei);
        datei = nullptr;
        Spielstand_IO_Fehler = 1;
    }
    return gelesen;
}

void Transfer_Reset()
{
    Puffer_Freigeben();
    T = Transfer_Zustand{};
    Spielstand_IO_Fehler = 0;
}
