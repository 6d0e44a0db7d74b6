#include "setup/vorraete.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/bild.h"
#include "gfx/rahmen.h"
#include "match/torszenen.h"
#include "platform/dos/dos.h"
#include "presentation/tacho.h"
#include "scene3d/aufbau_3d.h"
#include "screens/club/boerse.h"
#include "screens/office/desktop.h"
#include "screens/office/statuszeile.h"
#include "setup/neues_spiel.h"
#include "setup/spielstand.h"
#include "setup/startmenu.h"
#include "support/saison_welt.h"
#include "support/spiel_ordner.h"
#include "support/spielstand_datei.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "ui/ftasten.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "world/dataload.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/tabelle.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace fs = std::filesystem;

namespace {

// The host's notices of the files read in the folders watched: a store that
// hands out what it kept only looks at its file, a store that reads it anew
// reads it.
class Lese_Wache {
public:
    Lese_Wache() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~Lese_Wache()
    {
        if (fd_ >= 0) close(fd_);
    }
    Lese_Wache(const Lese_Wache&) = delete;
    Lese_Wache& operator=(const Lese_Wache&) = delete;

    // True when `tun` read any of the host files (or a file of a folder given
    // with a trailing '/').
    bool Liest(const std::vector<std::string>& dateien, const std::function<void()>& tun)
    {
        EXPECT_GE(fd_, 0);
        for (const std::string& d : dateien) {
            // a folder made again (a slot's archive) needs a watch of its own
            const std::string ordner = fs::path(d).parent_path().string();
            const int wd = inotify_add_watch(fd_, ordner.c_str(), IN_ACCESS);
            if (wd >= 0) ordner_[wd] = ordner;
        }
        Gelesen();
        tun();
        const std::set<std::string> gelesen = Gelesen();
        for (const std::string& d : dateien)
            for (const std::string& g : gelesen)
                if (g == d || (d.back() == '/' && g.compare(0, d.size(), d) == 0)) return true;
        return false;
    }

private:
    // The files read since the last call.
    std::set<std::string> Gelesen()
    {
        std::set<std::string> namen;
        alignas(inotify_event) char puffer[16384];
        ssize_t n;
        while ((n = read(fd_, puffer, sizeof puffer)) > 0)
            for (char* p = puffer; p < puffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if ((e->mask & IN_ACCESS) && !(e->mask & IN_ISDIR) && e->len > 0 && ordner_.count(e->wd))
                    namen.insert(ordner_[e->wd] + "/" + e->name);
                p += sizeof(inotify_event) + e->len;
            }
        return namen;
    }

    int fd_;
    std::map<int, std::string> ordner_;
};

// The host file of a DOS path ("" when there is none).
std::string Host(const std::string& dos)
{
    std::string host;
    return Dos_Host_Pfad(dos.c_str(), host) ? host : std::string();
}

// The goal-scene archive of save slot 5.
std::string Archiv()
{
    char b[PFAD_LAENGE];
    return Get_Slot_Pfad(b, 5, "torsch");
}

std::string Slot_Datei(const char* name)
{
    char b[PFAD_LAENGE];
    return Host(Get_Spielstand_Pfad(b, name));
}

// A sheet of the picture folder and the pieces cut from it into the pre-cut
// folder: whatever a picture of it is made from.
std::vector<std::string> Bogen(const char* name)
{
    const std::string pfad = Make_Path(name, DIR_GRAFIK);
    std::vector<std::string> dateien{Host(pfad)};
    const std::string stamm = fs::path(name).stem().string();
    for (const Allfcut_Eintrag& e : Allfcut_Tabelle)
        if (e.stamm[0] && stamm == e.stamm)
            dateien.push_back(Host(std::string(Pfad_Tabelle[DIR_FASTGFX]) + "\\" + e.name + ".all"));
    return dateien;
}

class Vorraete_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Saison_Welt_Start();
        ASSERT_NO_FATAL_FAILURE(ordner.oeffnen());
        Szenen_3D_Gesperrt = 1;
        Init_Zufall(1);
        DataLoad();
        Neues_Spiel();
        Vorrat_Einrichten();
    }
    void TearDown() override
    {
        serie.reset();
        Free_Bild(bild);
        Szenen_3D_Gesperrt = 0;
        Dos_Datei_Uhr_Vor(0);
        Alles_Zuruecksetzen();
    }

    // A new game of one manager, as the start menu would set it up.
    static void Neues_Spiel()
    {
        for (int v = 0; v < VEREINE_ANZAHL; v++) Vereins_Flags[v] &= uint8_t(~F_MENSCH);
        uint8_t vorgabe[STARTMENU_GROESSE] = {};
        vorgabe[SM_VEREINSMODUS] = 1;
        vorgabe[SM_SAISONS] = 4;
        vorgabe[SM_STUFE] = 4;
        vorgabe[SM_SCHWIERIGKEIT] = 3;
        for (int m = 0; m < 4; m++) vorgabe[SM_VEREINE + m] = 255;
        StartMenu_Vorgabe = vorgabe;
        Requester_Antworten({});
        EXPECT_EQ(DataInit(), 0);
        StartMenu_Vorgabe = nullptr;
    }

    // What the stores use besides their files: the image cache off (it would
    // hand out a cut piece of its own), files older than the file system's
    // time step (a file read right after its change is never kept), a
    // picture to draw into and the manager at his desk.
    void Vorrat_Einrichten()
    {
        Cache_Aus = 1;
        Dos_Datei_Uhr_Vor(int64_t(10) * 1000000000);
        if (!bild) bild = Alloc_Bild(200, 100, 16);
        ASSERT_NE(bild, nullptr);
        Manager_Aktuell = 0;
    }

    Spiel_Ordner ordner{ELF_GAMEDIR};
    Lese_Wache wache;
    Bild* bild = nullptr;
    std::optional<Schnitt_Serie> serie;
};

// A change of game forgets every store: whatever it kept of the files and
// the records before is made from them anew at its next use.
TEST_F(Vorraete_Test, AChangeOfGameMakesEveryStoreReadItsSourceAgain)
{
    struct Vorrat {
        const char* name;
        // the files whose reading shows a use from the disk, as the game now stands
        std::function<std::vector<std::string>()> dateien;
        std::function<void()> nutzen;
        // the change of game that writes or deletes the store's files
        // itself, and keeps what it wrote
        const char* erneuert_von = nullptr;
    };
    uint32_t gerechnet = 0;
    int news = 0, stueck = 0;
    const Vorrat vorraete[] = {
        {"the newspaper on the desk", [] { return Bogen("kicker.all"); },
         [] { Zeitung_Icon_Abgeben(Zeitung_Icon_Holen()); }},
        {"the bars", [] { return Bogen("rechner.all"); },
         [] {
             Load_Balken(0);
             Free_Balken();
         }},
        {"the gauges", [] { return Bogen("tacho.all"); },
         [this] {
             const uint8_t werte[2] = {40, 150};
             Draw_Tacho(bild, 0, 0, werte, 2);
         }},
        {"the stock exchange's characters", [] { return Bogen("boerse.all"); },
         [] { Load_Boersen_Schrift(); }},
        {"the menu crest",
         [] { return std::vector<std::string>{fs::path(Host(Make_Path("x", DIR_WAPPEN))).parent_path().string() + "/"}; },
         [] {
             Load_Menu_Wappen();
             Free_Menu_Wappen();
         }},
        {"the drag limits", [] { return std::vector<std::string>{Host(Make_Path("hmmask.dat", DIR_DATEN))}; },
         [] {
             std::vector<uint8_t> maske(HMMASK_BYTES);
             Load_Hmmask(maske.data());
         }},
        {"the F-key slots", [] { return std::vector<std::string>{Slot_Datei("ftast0.dat")}; },
         [] {
             FTaste slots[FTASTEN_ANZAHL];
             Load_FTasten_Datei(0, slots);
         }},
        {"the news texts",
         [&news] {
             const std::string name = "news" + std::to_string(news) + ".nws";
             return std::vector<std::string>{Slot_Datei(name.c_str())};
         },
         [&news] {
             int32_t id = 0;
             Mem_Free(Load_News_Text(news, nullptr, nullptr, &id));
         },
         "a load"},
        // of a slot no change here writes: a new game deletes the running
        // slot's archives itself, and knows it
        {"a goal-scene archive", [] { return std::vector<std::string>{Host(Archiv() + "\\list.dat")}; },
         [] {
             Torszenen_Abfrage a;
             a.schuetze = 9;
             Update_Torszenen_Liste(Archiv().c_str(), TORSZENEN_ANHAENGEN, &a, 1);
         }},
        {"the corner mask", [] { return std::vector<std::string>{Host(Make_Path("alpha51.img", DIR_GRAFIK))}; },
         [this] { Rahmen_Zeichnen(bild, 0, 0, 100, 50, 0); }},
        // a new piece of the sheet each time: a piece cut before comes from
        // its own file
        {"the sheet of a cut series", [] { return std::vector<std::string>{Host(Make_Path("rasen.all", DIR_GRAFIK))}; },
         [&stueck] {
             Free_Bild(Load_All_Cut(Make_Path("rasen.all", DIR_GRAFIK), nullptr, 16, 8 * (stueck++ % 70), 0, 8, 8));
         }},
        {"the league tables", [] { return std::vector<std::string>{}; },
         [&gerechnet] {
             const uint32_t vorher = Liga_Tabellen_Gerechnet();
             Calc_Tabelle(0, 0, Liga_Status.Runden_Saison[0], TABELLE_NUR_HEIM, 0);
             gerechnet = Liga_Tabellen_Gerechnet() - vorher;
         }},
    };
    // One use: true when it went to its source.
    auto von_quelle = [&](const Vorrat& v) {
        gerechnet = 0;
        return wache.Liest(v.dateien(), v.nutzen) || gerechnet > 0;
    };

    struct Wechsel {
        const char* name;
        std::function<void()> vorher;
        std::function<void()> tun;
    };
    const Wechsel wechsel[] = {
        {"a new game", [] {}, [] { Neues_Spiel(); }},
        {"a load", [] { ASSERT_EQ(Save_Spielstand_Auto(), 1); },
         [] {
             Neuer_Programmlauf();
             ASSERT_EQ(Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr), 1);
         }},
        {"a save into another slot", [] {}, [] { ASSERT_EQ(Save_Spielstand(3, "Kopie"), 1); }},
        {"the slots tidied at the start", [] {}, [] { Spielstand_Reste_Entfernen(); }},
        {"the whole reset",
         [] {},
         [this] {
             bild = Free_Bild(bild);
             const int32_t slot = Spielstand_Nummer;
             Alles_Zuruecksetzen();
             Saison_Welt_Start();
             ASSERT_NO_FATAL_FAILURE(ordner.oeffnen());
             Spielstand_Nummer = slot;
             DataLoad();
             Vorrat_Einrichten();
         }},
    };
    for (const Wechsel& w : wechsel) {
        SCOPED_TRACE(w.name);
        ASSERT_NO_FATAL_FAILURE(w.vorher());
        // the manager's slots and a news item of his, as the game writes them
        FTaste slots[FTASTEN_ANZAHL] = {};
        std::strcpy(slots[1].Text, "Alt");
        ASSERT_EQ(Save_FTasten_Datei(0, slots), 1);
        news = Send_News(0, "Eine Nachricht");
        ASSERT_GE(news, 0);
        serie.emplace();
        for (const Vorrat& v : vorraete) {
            SCOPED_TRACE(v.name);
            v.nutzen();
            ASSERT_FALSE(von_quelle(v)) << "kept from its first use";
        }
        ASSERT_NO_FATAL_FAILURE(w.tun());
        // backwards: a piece the pictures take from its own file lets the
        // sheet of a series go, so the sheet is asked for first
        for (auto v = std::rbegin(vorraete); v != std::rend(vorraete); ++v) {
            if (v->erneuert_von && std::strcmp(v->erneuert_von, w.name) == 0) continue;
            EXPECT_TRUE(von_quelle(*v)) << v->name;
        }
        serie.reset();
    }
}

}  // namespace
