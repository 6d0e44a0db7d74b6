#include "setup/spielstand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>


#include "business/vereinswahl.h"
#include "match/spielrunde.h"
#include "platform/dos/dos.h"
#include "setup/spielstand_bloecke.h"
#include "setup/spielstand_transfer.h"
#include "setup/verzeichnis_kopie.h"
#include "setup/vorraete.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "ui/requester.h"
#include "ui/wappen.h"
#include "world/buchung.h"
#include "world/datum.h"
#include "world/freundschaftsspiele.h"
#include "world/gegner_bilanz.h"
#include "world/kalender.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "world/stadion_alterung.h"
#include "world/wettbewerb.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"

uint32_t Spielstand_Kennung = 0;
uint32_t Spielstand_Kennungen[SPIELSTAND_KENNUNGEN] = {};
int32_t Spielstand_Kennungen_Anzahl = 0;
uint32_t Spielstand_Kennung_Gesichert = 0;
std::string Spielstand_Letzter_Pfad;
const char* const SPIELSTAND_BESCHAEDIGT =
    "Der Spielstand ist besch\x84" "digt und kann nicht geladen werden.";
const char* const SPIELSTAND_NICHT_OFFEN = "Der Spielstand kann nicht ge\x94" "ffnet werden.";

namespace fs = std::filesystem;

namespace {

constexpr int32_t PLATZ_MINDESTENS = 200000;
constexpr int SIGNATUR_BYTES = 10;
constexpr int VERSION_BYTES = 6;
constexpr int VERSION_VERGLEICH = 4;
constexpr const char* SPIELSTAND_DATEI = "game.ek";
constexpr const char* GRAFINFO_DATEI = "grafinfo.sav";
// The files a save is written into before they take the places of "game.ek"
// and "grafinfo.sav".
constexpr const char* SPIELSTAND_TEMP = "spstand.tmp";
constexpr const char* GRAFINFO_TEMP = "grafinfo.tmp";

int Meldung_Manager() { return Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : 0; }

void Melde_Text(int nummer) { Show_Meldung(Meldung_Manager(), Get_Text(nummer)); }

// The message of a save whose check sum does not hold: it was changed.
// Nothing of it was taken.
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

// The directories of a slot's replacement, beside the slot (".bau" while the
// new copy is built, ".neu" once it is complete, ".alt" the slot's old copy
// while the new one takes its place); "" gives the slot's own directory. DOS
// paths without a last backslash.
std::string Slot_Verzeichnis(int slot, const char* endung)
{
    char b[PFAD_LAENGE];
    return Get_Slot_Pfad(b, slot, nullptr, endung);
}

// The renames below on the disk before the next step: a crash must not undo
// one that the next relies on.
void Sync_Save_Verzeichnis()
{
    const std::string dir = Verzeichnis_Von(Slot_Verzeichnis(0, "").c_str());
    Dos_Sync(dir.substr(0, dir.size() - 1).c_str());
}

// The complete new copy takes the slot's place: the slot becomes the old copy,
// the new copy the slot, and the old copy goes. A stop at any step leaves a
// state Slot_Aufraeumen finishes. True once the new copy is the slot.
bool Slot_Tauschen(int slot)
{
    const std::string ziel = Slot_Verzeichnis(slot, ""), neu = Slot_Verzeichnis(slot, ".neu"),
                      alt = Slot_Verzeichnis(slot, ".alt");
    if (Dos_Exists(ziel.c_str())) {
        // an old copy beside a slot is a stale one: the slot itself is sound
        if (Dos_Remove_Dir(alt.c_str()) != 0 || Dos_Rename_Dir(ziel.c_str(), alt.c_str()) != 0) return false;
        Sync_Save_Verzeichnis();
    }
    if (Dos_Rename_Dir(neu.c_str(), ziel.c_str()) != 0) return false;
    Sync_Save_Verzeichnis();
    Dos_Remove_Dir(alt.c_str());
    return true;
}

// What a killed save left of the slot's replacement: a complete new copy
// takes the slot's place, an unfinished one goes, and the old copy goes once
// the slot stands again (or becomes the slot when nothing else can).
void Slot_Aufraeumen(int slot)
{
    // the slot's files may be others afterwards
    Vorraete_Vergessen();
    Dos_Remove_Dir(Slot_Verzeichnis(slot, ".bau").c_str());
    if (Dos_Exists(Slot_Verzeichnis(slot, ".neu").c_str())) {
        Slot_Tauschen(slot);
        return;
    }
    const std::string ziel = Slot_Verzeichnis(slot, ""), alt = Slot_Verzeichnis(slot, ".alt");
    if (!Dos_Exists(alt.c_str())) return;
    if (Dos_Exists(ziel.c_str())) Dos_Remove_Dir(alt.c_str());
    else Dos_Rename_Dir(alt.c_str(), ziel.c_str());
}

void Melde_Platz() { Show_Hinweis(Get_Text(656)); }

// The bytes of every file below a host directory.
uint64_t Verzeichnis_Bytes(const std::string& host)
{
    uint64_t n = 0;
    std::error_code fehler;
    for (fs::recursive_directory_iterator i(host, fehler), ende; !fehler && i != ende; i.increment(fehler))
        if (i->is_regular_file(fehler)) n += i->file_size(fehler);
    return n;
}

// Writes the info file beside its place and renames it over the old one: a
// killed save leaves the old one whole.
bool Grafinfo_Ersetzen(const std::string& verzeichnis, const Grafinfo& info)
{
    const std::string neu = verzeichnis + GRAFINFO_TEMP, ziel = verzeichnis + GRAFINFO_DATEI;
    FILE* f = Dos_fopen(neu.c_str(), "wb+");
    bool gut = Write_Grafinfo(f, info) == 1;
    if (f) gut = std::fclose(f) == 0 && gut;
    if (!gut && errno == ENOSPC) Melde_Platz();
    gut = gut && Dos_Sync(neu.c_str()) && Dos_Rename(neu.c_str(), ziel.c_str()) == 0;
    if (!gut) Dos_Remove(neu.c_str());
    return gut;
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

int32_t Datei_Laenge(FILE* f)
{
    const long pos = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fseek(f, pos, SEEK_SET);
    return int32_t(n);
}

}  // namespace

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
        Melde_Platz();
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
    errno = 0;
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
    const bool voll = !gut && errno == ENOSPC;
    gut = (std::fclose(f) == 0) && gut;
    Spielstand_IO_Fehler = 0;

    // on the disk before it takes the old file's place: a crash after the
    // rename must not leave a file whose blocks never reached the disk
    if (gut) gut = Dos_Sync(neu.c_str());
    if (gut) gut = Dos_Rename(neu.c_str(), pfad) == 0;
    if (!gut) {
        if (voll || errno == ENOSPC) Melde_Platz();
        Dos_Remove(neu.c_str());
        return 0;
    }
    // and the rename itself: the directory that holds the new file
    const std::string dir = Verzeichnis_Von(pfad);
    Dos_Sync(dir.substr(0, dir.size() - 1).c_str());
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
    if (!f) {
        Show_Meldung(Meldung_Manager(), SPIELSTAND_NICHT_OFFEN);
        return 0;
    }
    const int32_t laenge = Datei_Laenge(f);

    uint8_t kopf[SPIELSTAND_KOPF];
    Read_Datei_Geprueft(f, kopf, SPIELSTAND_KOPF);
    if (!Check_Spielstand_Kopf(f)) return 0;
    uint8_t rest[6] = {};
    Read_Datei_Geprueft(f, rest, 6);
    if (Spielstand_IO_Fehler) {
        Spielstand_IO_Fehler = 0;
        Show_Meldung(Meldung_Manager(), SPIELSTAND_BESCHAEDIGT);
        return 0;
    }
    const uint32_t kennung = Lese_U32(rest);
    // a game saved or loaded before in this run is not taken again, the one
    // saved last among them: no day is played twice from the same save
    if (Kennung_Bekannt(kennung)) {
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
    const bool ganz = !Spielstand_IO_Fehler && !kurz && !Transfer_Zu_Kurz() &&
                      laenge == int32_t(SPIELSTAND_STROM_ANFANG + daten.size() + 1);
    const bool summe_gut = summe == Transfer_Gespeicherte_Pruefsumme();
    std::fclose(f);
    Spielstand_IO_Fehler = 0;
    if (!ganz || !summe_gut || !Spielstand_Uebernehmen(daten)) {
        Debug_Zeile((std::string("Spielstand nicht geladen: ") + pfad).c_str(), 2, 0);
        // the check sum's message only where the sum is what is wrong
        if (ganz && !summe_gut) Melde_Kaputt();
        else Show_Meldung(Meldung_Manager(), SPIELSTAND_BESCHAEDIGT);
        return 0;
    }

    Spielstand_Kennung = kennung;
    Kennung_Merken(kennung);
    Spielstand_Letzter_Pfad = pfad;
    Spiel_Geladen = 1;
    // what the game kept belongs to the game that was running and to the
    // slot's files as they were
    Vorraete_Vergessen();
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
    char pfad[PFAD_LAENGE];
    if (!Get_Slot_Pfad(pfad, slot, name)[0]) return 0;
    FILE* f = Dos_fopen(pfad, "rb");
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

// The lines of a slot's info that follow the game: its date, the club and
// league of manager m, and every manager's crest.
void Grafinfo_Stand(Grafinfo& info, int m)
{
    for (int z = 1; z < 4; z++) std::memset(info.zeilen[z], 0, GRAFINFO_ZEILE);
    for (int i = 0; i < MANAGER_MENSCHEN; i++) {
        int32_t flagge = 0;
        info.wappen[i] = i < Manager_Anzahl ? Get_Wappen_Nummer(Manager[i].Verein, &flagge) : -1;
    }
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
}

// A save that only wrote the slot's game file (the match day's) brings the
// slot's line on the save page to the game it now holds; the comment and
// the portrait stay the player's. A slot without a whole info file is left
// as it is: it shows as free.
void Grafinfo_Nachfuehren(int slot)
{
    char pfad[PFAD_LAENGE];
    if (!Get_Slot_Pfad(pfad, slot, GRAFINFO_DATEI)[0]) return;
    FILE* f = Dos_fopen(pfad, "rb");
    if (!f) return;
    Grafinfo info{};
    const int ganz = Read_Grafinfo(f, info);
    std::fclose(f);
    if (!ganz) return;
    // the manager whose portrait the line shows
    int m = Meldung_Manager();
    for (int i = 0; i < Manager_Anzahl && i < MANAGER_MENSCHEN; i++)
        if (Manager[i].Portrait == info.portrait) m = i;
    Grafinfo_Stand(info, m);
    Grafinfo_Ersetzen(Verzeichnis_Von(pfad), info);
}

}  // namespace

int Save_Spielstand_Auto()
{
    Spielstand_Verzeichnis_Anlegen();
    char pfad[PFAD_LAENGE];
    if (!Write_Spielstand(Get_Spielstand_Pfad(pfad, SPIELSTAND_DATEI))) return 0;
    Grafinfo_Nachfuehren(Spielstand_Nummer);
    return 1;
}

int Check_Spielstand(int slot) { return Slot_Datei_Offen(slot, GRAFINFO_DATEI); }

int Check_Spielstand_Datei(int slot) { return Slot_Datei_Offen(slot, SPIELSTAND_DATEI); }

int Save_Spielstand(int slot, const char* kommentar)
{
    if (slot < 0 || slot >= SPIELSTAND_SLOTS) return 0;
    Grafinfo info{};
    std::snprintf(info.zeilen[0], GRAFINFO_ZEILE, "%s", kommentar ? kommentar : "Leeres Kommentarfeld");
    const int m = Meldung_Manager();
    info.portrait = Manager[m].Portrait;

    const bool umzug = slot != Spielstand_Nummer;
    std::string verzeichnis;
    if (umzug) {
        // The game is built in a new directory beside the slot, together with
        // every file of the running game's slot, and takes the slot's place
        // only when it is complete: the slot holds its old game or the new
        // one at every moment, and the start finishes what a kill left.
        Slot_Aufraeumen(slot);
        char quelle[PFAD_LAENGE];
        const std::string bau = Slot_Verzeichnis(slot, ".bau");
        std::string host_quelle, host_save;
        if (!Get_Spielstand_Pfad(quelle, "")[0] || !Dos_Host_Pfad(Verzeichnis_Von(bau.c_str()).c_str(), host_save))
            return 0;
        Dos_Host_Pfad(quelle, host_quelle);
        std::error_code fehler;
        const auto platz = fs::space(host_save, fehler);
        if (!fehler && platz.available < Verzeichnis_Bytes(host_quelle) + uint64_t(PLATZ_MINDESTENS)) {
            Melde_Platz();
            return 0;
        }
        if (Dos_Mkdir(bau.c_str()) != 0) return 0;
        verzeichnis = bau + "\\";
        bool unvollstaendig = false;
        errno = 0;
        Get_Spielstand_Pfad(quelle, "*.*");
        Copy_Verzeichnis(quelle, verzeichnis.c_str(), KOPIE_MUSTER | KOPIE_UNTERVERZEICHNISSE, 0, &unvollstaendig);
        if (unvollstaendig) {
            if (errno == ENOSPC) Melde_Platz();
            Dos_Remove_Dir(bau.c_str());
            return 0;
        }
    } else {
        Spielstand_Verzeichnis_Anlegen();
        char ziel[PFAD_LAENGE];
        verzeichnis = Get_Spielstand_Pfad(ziel, "");
    }
    bool gut = Write_Spielstand((verzeichnis + SPIELSTAND_DATEI).c_str()) == 1;
    if (gut) {
        Grafinfo_Stand(info, m);
        gut = Grafinfo_Ersetzen(verzeichnis, info);
    }
    if (umzug) {
        const std::string bau = Slot_Verzeichnis(slot, ".bau"), neu = Slot_Verzeichnis(slot, ".neu");
        // complete: from here on the new game is the one the slot ends with
        gut = gut && Dos_Rename_Dir(bau.c_str(), neu.c_str()) == 0;
        if (gut) Sync_Save_Verzeichnis();
        Dos_Remove_Dir(bau.c_str());
        if (gut && !Slot_Tauschen(slot)) {
            // undone: the slot keeps its old game
            const std::string ziel = Slot_Verzeichnis(slot, ""), alt = Slot_Verzeichnis(slot, ".alt");
            if (!Dos_Exists(ziel.c_str())) Dos_Rename_Dir(alt.c_str(), ziel.c_str());
            Dos_Remove_Dir(neu.c_str());
            gut = false;
        }
    }
    if (!gut) return 0;
    Spielstand_Nummer = slot;
    Spielstand_Gesichert = 1;
    char pfad[PFAD_LAENGE];
    Spielstand_Letzter_Pfad = Get_Slot_Pfad(pfad, slot, SPIELSTAND_DATEI);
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
    for (int32_t slot = 0; slot <= SPIELSTAND_LAUFEND; slot++) {
        if (slot < SPIELSTAND_SLOTS) Slot_Aufraeumen(slot);
        for (const char* name : {SPIELSTAND_TEMP, GRAFINFO_TEMP}) {
            char pfad[PFAD_LAENGE];
            Get_Slot_Pfad(pfad, slot, name);
            if (pfad[0] && Dos_Exists(pfad)) Dos_Remove(pfad);
        }
    }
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
