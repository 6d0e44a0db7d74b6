#include "setup/spielstand.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "platform/dos/dos.h"
#include "setup/spielstand_bloecke.h"
#include "setup/spielstand_transfer.h"
#include "setup/verzeichnis_kopie.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "ui/requester.h"
#include "ui/wappen.h"
#include "world/buchung.h"
#include "world/datum.h"
#include "world/freundschaftsspiele.h"
#include "world/kalender.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison.h"
#include "world/spieltag.h"
#include "world/stadion_alterung.h"
#include "world/vereinswahl.h"
#include "world/wettbewerb.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

int32_t Spielstand_Nummer = 0;
int32_t Spielstand_Gesichert = 0;

uint32_t Spielstand_Kennung = 0;
uint32_t Spielstand_Kennungen[SPIELSTAND_KENNUNGEN] = {};
int32_t Spielstand_Kennungen_Anzahl = 0;
uint32_t Spielstand_Kennung_Gesichert = 0;
std::string Spielstand_Letzter_Pfad;

namespace fs = std::filesystem;

namespace {

constexpr int32_t PLATZ_MINDESTENS = 200000;
constexpr int SIGNATUR_BYTES = 10;
constexpr int VERSION_BYTES = 6;
constexpr int VERSION_VERGLEICH = 4;
constexpr const char* SPIELSTAND_DATEI = "game.ek";
constexpr const char* GRAFINFO_DATEI = "grafinfo.sav";
// The file a save is written into before it takes the place of "game.ek".
constexpr const char* SPIELSTAND_TEMP = "spstand.tmp";

// A name below the slot directory: no drive, no root, no way up.
bool Name_Bleibt_Im_Slot(const char* name)
{
    if (!name) return true;
    if (std::strchr(name, ':') || name[0] == '\\' || name[0] == '/') return false;
    std::string teil;
    for (const char* p = name;; p++) {
        if (*p == '\\' || *p == '/' || *p == 0) {
            if (teil == "..") return false;
            teil.clear();
            if (*p == 0) break;
        } else {
            teil += *p;
        }
    }
    return true;
}

int Meldung_Manager() { return Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : 0; }

void Melde_Text(int nummer) { Show_Meldung(Meldung_Manager(), Get_Text(nummer)); }

// The message of a save that is damaged or was changed: its check sum or its
// blocks do not hold. Nothing of it was taken.
void Melde_Kaputt()
{
    std::string text = std::string(Get_Text(381)) + "\r" + Get_Text(382) + "\r" + Get_Text(379);
    Show_Meldung(Meldung_Manager(), text.c_str());
}

void Kennung_Merken(uint32_t kennung)
{
    for (int i = 0; i < Spielstand_Kennungen_Anzahl; i++)
        if (Spielstand_Kennungen[i] == kennung) return;
    if (Spielstand_Kennungen_Anzahl < SPIELSTAND_KENNUNGEN) {
        Spielstand_Kennungen[Spielstand_Kennungen_Anzahl++] = kennung;
        return;
    }
    std::memmove(Spielstand_Kennungen, Spielstand_Kennungen + 1, sizeof(uint32_t) * (SPIELSTAND_KENNUNGEN - 1));
    Spielstand_Kennungen[SPIELSTAND_KENNUNGEN - 1] = kennung;
}

bool Kennung_Bekannt(uint32_t kennung)
{
    for (int i = 0; i < Spielstand_Kennungen_Anzahl; i++)
        if (Spielstand_Kennungen[i] == kennung) return true;
    return false;
}

// The directory part of a DOS path, with its last backslash.
std::string Verzeichnis_Von(const char* pfad)
{
    const std::string p = pfad;
    const size_t i = p.find_last_of("\\/:");
    return i == std::string::npos ? std::string() : p.substr(0, i + 1);
}

std::string Datum_Text(uint32_t tag)
{
    Calc_Datum(tag, nullptr, false);
    char b[16];
    std::snprintf(b, sizeof b, "%02d.%02d.%04d", Datum_Tag % 100, Datum_Monat % 100, Datum_Jahr % 10000);
    return b;
}

// A slot's new directory while a game is written into it, and its old one
// while the new one takes its place; both beside the slots.
constexpr const char* NEUER_SLOT = "spielneu";
constexpr const char* ALTER_SLOT = "spielalt";

// The complete new directory (host path) takes the place of the slot's
// directory (DOS path with its last backslash); false when it could not, and
// then the slot's directory is as it was.
bool Slot_Ersetzen(const std::string& neu_host, std::string ziel)
{
    if (ziel.empty()) return false;
    ziel.pop_back();
    const std::string alt = Make_Path(ALTER_SLOT, DIR_SAVE);
    std::string ziel_host, alt_host;
    if (!Dos_Host_Pfad(ziel.c_str(), ziel_host) || !Dos_Host_Pfad(alt.c_str(), alt_host)) return false;
    std::error_code fehler;
    fs::remove_all(alt_host, fehler);
    const bool da = fs::exists(ziel_host, fehler);
    if (da) {
        fs::rename(ziel_host, alt_host, fehler);
        if (fehler) return false;
    }
    fs::rename(neu_host, ziel_host, fehler);
    if (fehler) {
        std::error_code zurueck;
        if (da) fs::rename(alt_host, ziel_host, zurueck);
        return false;
    }
    fs::remove_all(alt_host, fehler);
    return true;
}

// Today's friendlies left the booked table for today's stage when the day
// began. The saved game has them booked for today again, so that a loaded
// game builds today's stage with them anew; the running game's table, the
// calendar word and the booked stage are put back once the work is done.
template <typename F>
void Mit_Heutigen_Freundschaftsspielen(F arbeit)
{
    const Wettbewerb_Runde* heute = Find_Runde(WB_FREUNDSCHAFT, 0);
    if (!heute || !heute->Vereine || !(Wettbewerbe_Heute & (1u << (5 + WB_FREUNDSCHAFT))) || heute->Teams < 2 ||
        Kalender_Cursor >= KALENDER_TAGE) {
        arbeit();
        return;
    }
    uint16_t termine[FREUNDSCHAFTSSPIELE_MAX];
    uint16_t paare[FREUNDSCHAFTSSPIELE_MAX][2];
    std::memcpy(termine, Freundschaftsspiel_Termine, sizeof termine);
    std::memcpy(paare, Freundschaftsspiel_Paare, sizeof paare);
    const uint16_t tag = Kalender_Cursor;
    const uint16_t wort = Kalender[tag];
    Wettbewerb_Runde* gebucht = Find_Runde(WB_GEBUCHT, 0);
    std::vector<uint16_t> liste;
    uint8_t teams = 0;
    if (gebucht && gebucht->Vereine) {
        liste.assign(gebucht->Vereine, gebucht->Vereine + gebucht->Vereine_Anzahl);
        teams = gebucht->Teams;
    }
    for (int i = 0; i + 1 < heute->Teams && i + 1 < heute->Vereine_Anzahl; i += 2)
        Add_Freundschaftsspiel(heute->Vereine[i], heute->Vereine[i + 1], tag);
    arbeit();
    std::memcpy(Freundschaftsspiel_Termine, termine, sizeof termine);
    std::memcpy(Freundschaftsspiel_Paare, paare, sizeof paare);
    Kalender[tag] = wort;
    if (gebucht && gebucht->Vereine) {
        std::copy(liste.begin(), liste.end(), gebucht->Vereine);
        gebucht->Teams = teams;
    }
}

// A host file's or directory's data on the disk; false when it cannot be.
bool Sync(const char* host, int art)
{
    const int fd = ::open(host, art);
    if (fd < 0) return false;
    const bool gut = ::fsync(fd) == 0;
    return ::close(fd) == 0 && gut;
}

int32_t Datei_Laenge(FILE* f)
{
    const long pos = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fseek(f, pos, SEEK_SET);
    return int32_t(n);
}

}  // namespace

char* Get_Spielstand_Pfad(char* buf, const char* name)
{
    if (!buf) return buf;
    if (Spielstand_Nummer < 0 || Spielstand_Nummer > SPIELSTAND_LAUFEND || !Name_Bleibt_Im_Slot(name)) {
        buf[0] = 0;
        return buf;
    }
    std::string dir = Make_Path("spiel", DIR_SAVE);
    std::snprintf(buf, PFAD_LAENGE, "%s%d\\%s", dir.c_str(), int(Spielstand_Nummer), name ? name : "");
    return buf;
}

void Spielstand_Verzeichnis_Anlegen()
{
    char pfad[PFAD_LAENGE];
    Get_Spielstand_Pfad(pfad, "");
    if (!pfad[0]) return;
    pfad[std::strlen(pfad) - 1] = 0;  // without the last backslash
    if (!Dos_Exists(pfad)) Dos_Mkdir(pfad);
}

void Write_Spielstand_Kopf(FILE* datei)
{
    Byte_Schreiber w;
    w.u8(Manager_Anzahl);
    w.text(Datum_Text(Tag_Absolut), 11);
    for (int m = 0; m < MANAGER_MENSCHEN; m++) {
        const Manager_Satz& s = Manager[m];
        const bool national = s.Verein == NATIONALTEAM_HEIM;
        w.u8(uint8_t(national ? 30 : Get_Liga_Von_Verein(s.Verein)));
        w.u8(national ? 1 : 0);
        w.text(s.Name, 19);
        std::string verein;
        if (m < Manager_Anzahl && s.Verein < VEREINE_ANZAHL) Get_Vereinsname(verein, s.Verein);
        w.text(verein, 19);
    }
    Data_Write(datei, w.data().data(), int32_t(w.size()));
}

int Check_Spielstand_Kopf(FILE*& datei)
{
    uint8_t sig[SIGNATUR_BYTES] = {};
    uint8_t frei[4];
    uint8_t version[VERSION_BYTES] = {};
    Read_Datei_Geprueft(datei, sig, SIGNATUR_BYTES);
    if (Spielstand_IO_Fehler || std::strncmp(reinterpret_cast<char*>(sig), SPIELSTAND_SIGNATUR, SIGNATUR_BYTES) != 0) {
        Melde_Text(658);
        if (datei) std::fclose(datei);
        datei = nullptr;
        Spielstand_IO_Fehler = 0;
        return 0;
    }
    Read_Datei_Geprueft(datei, frei, 4);
    Read_Datei_Geprueft(datei, version, VERSION_BYTES);
    if (Spielstand_IO_Fehler || std::memcmp(version, SPIELSTAND_VERSION, VERSION_VERGLEICH) != 0) {
        Show_Hinweis(Get_Text(659));
        if (datei) std::fclose(datei);
        datei = nullptr;
        Spielstand_IO_Fehler = 0;
        return 0;
    }
    return 1;
}

int Check_Platz(int speichern, const char* pfad)
{
    const std::string dir = Verzeichnis_Von(pfad);
    std::string host;
    if (dir.empty() || !Dos_Host_Pfad(dir.c_str(), host) || !std::filesystem::is_directory(host)) {
        Show_Hinweis(Get_Text(653));
        return 0;
    }
    if (!speichern) return 1;
    std::error_code fehler;
    const auto platz = std::filesystem::space(host, fehler);
    uint64_t frei = fehler ? 0 : platz.available;
    if (Dos_Exists(pfad)) frei += PLATZ_MINDESTENS;
    if (frei < uint64_t(PLATZ_MINDESTENS)) {
        Show_Hinweis(Get_Text(656));
        return 0;
    }
    return 1;
}

int Write_Spielstand(const char* pfad)
{
    Spielstand_IO_Fehler = 0;
    // The file selector of an empty path never chooses a file in this build.
    if (!pfad || !pfad[0]) return 0;
    if (!Check_Platz(1, pfad)) return 0;
    // a pool keeps a 16-bit size in the file; a larger one could not be read back
    for (int32_t g : {Vereinsname_Pool_Groesse, Spielername_Pool_Groesse, Schiedsrichtername_Pool_Groesse,
                      Stadionname_Pool_Groesse})
        if (g > 0xFFFF) return 0;
    const std::string neu = Verzeichnis_Von(pfad) + SPIELSTAND_TEMP;
    FILE* f = Dos_fopen(neu.c_str(), "wb");
    if (!f) return 0;

    Write_Spielstand_Kopf(f);
    const uint32_t kennung = uint32_t(Get_Zufall(0, 36863)) * 65536u + uint32_t(Get_Zufall(0, 36863)) + 1u;
    const auto schluessel = uint8_t(Get_Zufall(0, 255));
    Byte_Schreiber w;
    w.text(SPIELSTAND_SIGNATUR, SIGNATUR_BYTES);
    w.zeros(4);
    w.text(SPIELSTAND_VERSION, VERSION_BYTES);
    w.u32(kennung);
    w.u8(uint8_t(Get_Zufall(0, 255)));
    w.u8(schluessel);
    Data_Write(f, w.data().data(), int32_t(w.size()));

    Transfer_Spielstand_Block(TRANSFER_BEGINN | TRANSFER_SCHREIBEN, f, 0);
    Transfer_Schluessel_Setzen(schluessel);
    std::vector<uint8_t> daten;
    Mit_Heutigen_Freundschaftsspielen([&] { Transfer_Spielstand_Daten(2, daten); });
    Transfer_Spielstand_Block(TRANSFER_ENDE | TRANSFER_SCHREIBEN, nullptr, 0);
    const uint8_t summe = Transfer_Pruefsumme();
    bool gut = !Spielstand_IO_Fehler && Data_Write(f, &summe, 1) == 1;
    gut = (std::fflush(f) == 0) && gut;
    gut = (std::fclose(f) == 0) && gut;
    Spielstand_IO_Fehler = 0;

    std::string host_neu, host_ziel;
    if (gut) gut = Dos_Host_Pfad(neu.c_str(), host_neu) && Dos_Host_Pfad(pfad, host_ziel);
    // on the disk before it takes the old file's place: a crash after the
    // rename must not leave a file whose blocks never reached the disk
    if (gut) gut = Sync(host_neu.c_str(), O_RDONLY);
    if (gut) gut = std::rename(host_neu.c_str(), host_ziel.c_str()) == 0;
    if (!gut) {
        Dos_Remove(neu.c_str());
        return 0;
    }
    // and the rename itself: the directory that holds the new file
    Sync(fs::path(host_ziel).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    Spielstand_Kennung = kennung;
    Kennung_Merken(kennung);
    Spielstand_Kennung_Gesichert = kennung;
    Spielstand_Letzter_Pfad = pfad;
    return 1;
}

int Read_Spielstand(const char* pfad, int keine_neubildung, int16_t* gegner, uint8_t* status)
{
    Spielstand_IO_Fehler = 0;
    if (!pfad || !pfad[0]) return 0;
    if (!Check_Platz(0, pfad)) return 0;
    FILE* f = Dos_fopen(pfad, "rb");
    if (!f) return 0;
    const int32_t laenge = Datei_Laenge(f);

    uint8_t kopf[SPIELSTAND_KOPF];
    Read_Datei_Geprueft(f, kopf, SPIELSTAND_KOPF);
    if (!Check_Spielstand_Kopf(f)) return 0;
    uint8_t rest[6] = {};
    Read_Datei_Geprueft(f, rest, 6);
    if (Spielstand_IO_Fehler) {
        Spielstand_IO_Fehler = 0;
        Melde_Kaputt();
        return 0;
    }
    const uint32_t kennung = Lese_U32(rest);
    if (Kennung_Bekannt(kennung) && kennung != Spielstand_Kennung_Gesichert) {
        Show_Hinweis(Get_Text(657));
        std::fclose(f);
        return 2;
    }

    Transfer_Spielstand_Block(TRANSFER_BEGINN, f, 0);
    Transfer_Schluessel_Setzen(rest[5]);
    std::vector<uint8_t> daten;
    // a save of an older build ends before the blocks added since
    Transfer_Spielstand_Daten(0, daten, size_t(std::max(laenge - SPIELSTAND_STROM_ANFANG - 1, 0)));
    const uint8_t summe = Transfer_Pruefsumme();
    const bool kurz = Transfer_Zu_Kurz();
    Transfer_Spielstand_Block(TRANSFER_ENDE, nullptr, 0);
    const bool gut = !Spielstand_IO_Fehler && !kurz && !Transfer_Zu_Kurz() &&
                     summe == Transfer_Gespeicherte_Pruefsumme() &&
                     laenge == int32_t(SPIELSTAND_STROM_ANFANG + daten.size() + 1);
    std::fclose(f);
    Spielstand_IO_Fehler = 0;
    if (!gut || !Spielstand_Uebernehmen(daten)) {
        Debug_Zeile((std::string("Spielstand nicht geladen: ") + pfad).c_str(), 2, 0);
        Melde_Kaputt();
        return 0;
    }

    Spielstand_Kennung = kennung;
    Kennung_Merken(kennung);
    Spielstand_Letzter_Pfad = pfad;
    // the saved news texts become the slot's files, in place of the ones the
    // game went on writing after this save
    News_Texte_Einsetzen();
    Set_Titel(0, "", "");
    // today's match records were saved without their links: built again
    Spielrunden_Anzahl = 0;
    if (!keine_neubildung) Init_Spiele_Heute(gegner ? gegner : Heute_Gegner, status ? status : Heute_Status, 0);
    // the calendar screens' caches belong to the game that was running
    Datei_Loeschen(Make_Path("kalender.tmp", DIR_TMP));
    Datei_Loeschen(Make_Path("koord.tmp", DIR_TMP));
    Calc_Datum(Tag_Absolut, nullptr, false);
    Autosave_Zaehler = 0;
    Autosave_Monat = Datum_Monat;
    Calc_Kalender_Monatsanfang();
    // the change-of-club offers are drawn afresh for the loaded game
    if (Manager_Aktuell < MANAGER_MENSCHEN && Manager_Aktuell < Manager_Anzahl) Init_Vereinswechsel(Angebots_Startwert);
    return 1;
}

int Show_Spielstand_Kopf(const char* pfad)
{
    FILE* f = pfad && pfad[0] ? Dos_fopen(pfad, "rb") : nullptr;
    if (!f) return 0;
    uint8_t kopf[SPIELSTAND_KOPF];
    const bool ganz = std::fread(kopf, 1, SPIELSTAND_KOPF, f) == SPIELSTAND_KOPF;
    std::fclose(f);
    return ganz ? 1 : 0;
}

void Check_Manager_Index()
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN) Manager_Aktuell = 0;
    if (Zug_Index >= MANAGER_MENSCHEN) Zug_Index = 0;
}

int Save_Spielstand_Auto()
{
    Spielstand_Verzeichnis_Anlegen();
    char pfad[PFAD_LAENGE];
    return Write_Spielstand(Get_Spielstand_Pfad(pfad, SPIELSTAND_DATEI));
}

// ---- grafinfo.sav ---------------------------------------------------------------

int Write_Grafinfo(FILE* datei, const Grafinfo& info)
{
    if (!datei) return 0;
    Byte_Schreiber w;
    w.i32(info.portrait);
    for (const auto& z : info.zeilen) w.bytes(z, GRAFINFO_ZEILE);
    for (int32_t c : info.wappen) w.i32(c);
    return Data_Write(datei, w.data().data(), int32_t(w.size())) == GRAFINFO_GROESSE ? 1 : 0;
}

int Read_Grafinfo(FILE* datei, Grafinfo& info)
{
    if (!datei) return 0;
    std::vector<uint8_t> b(GRAFINFO_GROESSE);
    if (std::fread(b.data(), 1, b.size(), datei) != b.size()) return 0;
    Byte_Leser r(b);
    info.portrait = r.i32();
    // a line of a damaged file may fill its 80 bytes: it ends at the last one
    for (auto& z : info.zeilen) {
        r.bytes(z, GRAFINFO_ZEILE);
        z[GRAFINFO_ZEILE - 1] = 0;
    }
    for (int32_t& c : info.wappen) c = r.i32();
    return r.ok() ? 1 : 0;
}

namespace {

int Slot_Datei_Offen(int slot, const char* name)
{
    if (slot < 0 || slot > SPIELSTAND_LAUFEND) return 0;
    char pfad[PFAD_LAENGE];
    std::snprintf(pfad, sizeof pfad, "%s%d\\%s", Make_Path("spiel", DIR_SAVE), slot, name);
    FILE* f = Dos_fopen(pfad, "rb");
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

}  // namespace

int Check_Spielstand(int slot) { return Slot_Datei_Offen(slot, GRAFINFO_DATEI); }

int Check_Spielstand_Datei(int slot) { return Slot_Datei_Offen(slot, SPIELSTAND_DATEI); }

int Save_Spielstand(int slot, const char* kommentar)
{
    if (slot < 0 || slot >= SPIELSTAND_SLOTS) return 0;
    Grafinfo info{};
    std::snprintf(info.zeilen[0], GRAFINFO_ZEILE, "%s", kommentar ? kommentar : "Leeres Kommentarfeld");
    for (int m = 0; m < MANAGER_MENSCHEN; m++) {
        int32_t flagge = 0;
        info.wappen[m] = m < Manager_Anzahl ? Get_Wappen_Nummer(Manager[m].Verein, &flagge) : -1;
    }
    const int m = Meldung_Manager();
    info.portrait = Manager[m].Portrait;

    const int32_t alt = Spielstand_Nummer;
    char ziel[PFAD_LAENGE];  // the slot's directory, with its last backslash
    Spielstand_Nummer = slot;
    Get_Spielstand_Pfad(ziel, "");
    Spielstand_Nummer = alt;
    std::string verzeichnis = ziel;
    const bool umzug = slot != alt;
    std::string neu_host;
    if (umzug) {
        // The game goes into a new directory beside the slots, together with
        // every file of the old slot, and takes the slot's place only when it
        // is complete: a failed save leaves the slot's own game as it was.
        const std::string neu = Make_Path(NEUER_SLOT, DIR_SAVE);
        if (!Dos_Host_Pfad(neu.c_str(), neu_host)) return 0;
        std::error_code fehler;
        fs::remove_all(neu_host, fehler);
        if (Dos_Mkdir(neu.c_str()) != 0) return 0;
        verzeichnis = neu + "\\";
        char quelle[PFAD_LAENGE];
        Get_Spielstand_Pfad(quelle, "*.*");
        if (quelle[0]) Copy_Verzeichnis(quelle, verzeichnis.c_str(), KOPIE_MUSTER | KOPIE_UNTERVERZEICHNISSE, 0);
    } else {
        Spielstand_Verzeichnis_Anlegen();
    }
    bool gut = Write_Spielstand((verzeichnis + SPIELSTAND_DATEI).c_str()) == 1;
    if (gut) {
        std::string text;
        Calc_Datum(Tag_Absolut, &text, true);
        std::snprintf(info.zeilen[1], GRAFINFO_ZEILE, "%s", text.c_str());
        const int verein = Manager[m].Verein;
        if (verein < VEREINE_ANZAHL) {
            std::string name;
            Get_Vereinsname(name, verein);
            std::snprintf(info.zeilen[2], GRAFINFO_ZEILE, "%s", name.c_str());
        }
        if (verein < NATIONALTEAM_HEIM) {
            const int liga = Get_Liga_Von_Verein(verein);
            if (liga < LIGEN && Liganame[liga]) std::snprintf(info.zeilen[3], GRAFINFO_ZEILE, "%s", Liganame[liga]);
        }
        FILE* f = Dos_fopen((verzeichnis + GRAFINFO_DATEI).c_str(), "wb+");
        gut = Write_Grafinfo(f, info) == 1;
        if (f) gut = std::fclose(f) == 0 && gut;
    }
    if (umzug) {
        gut = gut && Slot_Ersetzen(neu_host, ziel);
        std::error_code fehler;
        fs::remove_all(neu_host, fehler);
    }
    if (!gut) return 0;
    Spielstand_Nummer = slot;
    Spielstand_Gesichert = 1;
    char pfad[PFAD_LAENGE];
    Spielstand_Letzter_Pfad = Get_Spielstand_Pfad(pfad, SPIELSTAND_DATEI);
    return 1;
}

int Load_Spielstand(int slot, int16_t* gegner, uint8_t* status)
{
    if (slot < 0 || slot > SPIELSTAND_LAUFEND) return 0;
    const int32_t alt = Spielstand_Nummer;
    Spielstand_Nummer = slot;
    char pfad[PFAD_LAENGE];
    const int ergebnis = Read_Spielstand(Get_Spielstand_Pfad(pfad, SPIELSTAND_DATEI), 0, gegner, status);
    if (ergebnis != 1) Spielstand_Nummer = alt;
    return ergebnis;
}

void Spielstand_Reste_Entfernen()
{
    const int32_t alt = Spielstand_Nummer;
    for (int32_t slot = 0; slot <= SPIELSTAND_LAUFEND; slot++) {
        Spielstand_Nummer = slot;
        char pfad[PFAD_LAENGE];
        Get_Spielstand_Pfad(pfad, SPIELSTAND_TEMP);
        if (pfad[0] && Dos_Exists(pfad)) Dos_Remove(pfad);
    }
    Spielstand_Nummer = alt;
}

void Spielstand_Reset()
{
    Transfer_Reset();
    Spielstand_Kennung = 0;
    std::memset(Spielstand_Kennungen, 0, sizeof Spielstand_Kennungen);
    Spielstand_Kennungen_Anzahl = 0;
    Spielstand_Kennung_Gesichert = 0;
    Spielstand_Letzter_Pfad.clear();
    Spielstand_Gesichert = 0;
}
