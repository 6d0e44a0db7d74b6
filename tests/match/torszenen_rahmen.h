#pragma once
// The goal-scene archives of a running game's slot on a screen: the toolkit's
// machine with the world allocated, no manager, no 3-D set (the scenes go to
// their stand-ins) and the slot's folder made; helpers to lay and read the
// archives' files, to record a scene and to look a scorer up. The archives',
// the replay's and the scorers' list's tests share it.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "match/szene_aufnahme.h"
#include "match/torszenen.h"
#include "scene3d/aufbau_3d.h"
#include "support/kurze_aufnahme.h"
#include "support/ui_spiel.h"
#include "system/pfade.h"
#include "world/manager.h"
#include "world/weltdaten.h"

class Torszenen_Rahmen : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Szenen_3D_Gesperrt = 1;  // no 3-D set here: the scenes go to their stand-ins
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
        std::filesystem::create_directories(Slot());
        ASSERT_TRUE(Alloc_Weltdaten());
        Manager_Anzahl = 0;
        Manager_Aktuell = 0;
        for (Manager_Satz& m : Manager) m.Verein = 0;
        Get_Spielstand_Pfad(torsch, "torsch");
    }
    void TearDown() override
    {
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    std::filesystem::path Slot() const { return std::filesystem::path(dir.pfad()) / "save" / "spiel20"; }
    std::filesystem::path Archiv(const char* name = "torsch") const { return Slot() / name; }
    std::string Index(const char* name = "torsch") const { return Lies(Archiv(name) / "list.dat"); }
    static std::string Lies(const std::filesystem::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static void Schreib(const std::filesystem::path& p, const std::string& s)
    {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << s;
    }
    static void Aufnahme(int frames) { Kurze_Aufnahme(frames); }
    // A name pool holding the names of the given clubs.
    static void Namen(char** p, int32_t* groesse, uint16_t* offset, std::initializer_list<std::pair<int, const char*>> namen)
    {
        std::string block(1, '\0');
        for (const auto& [verein, name] : namen) {
            offset[verein] = uint16_t(block.size());
            block += name;
            block += '\0';
        }
        ASSERT_TRUE(Alloc_Namenpool(p, groesse, int32_t(block.size())));
        std::memcpy(*p, block.data(), block.size());
    }
    Torszenen_Abfrage Suche(int schuetze, int heim, int gast, int skip)
    {
        Torszenen_Abfrage a;
        a.schuetze = schuetze;
        a.heim = heim;
        a.gast = gast;
        a.ueberspringen = skip;
        Update_Torszenen_Liste(torsch, TORSZENEN_SUCHEN, &a, 1);
        return a;
    }
    // Where the first frame of a scene file begins.
    static constexpr size_t ERSTER_FRAME = 8 + AUFNAHME_ERSTER_FRAME;
    // Scene file 0 of a stored one-frame scene (stored by the caller) and
    // the ways its file can be damaged: cut by a byte, only its head, a
    // wrong magic, a length above the bound, a frame that puts somebody off
    // the 43 x 25 grid (a column + 1 of 44, a row of 25, and a damaged
    // archive entry whose cells of 255 overflowed the 3-D scene's sums), and
    // missing ("").
    std::vector<std::string> Beschaedigte_Szenen() const
    {
        const std::string gut = Lies(Archiv() / "0");
        std::string magie = gut;
        magie[3] = 'X';
        std::string zu_lang = gut;
        zu_lang[4] = char(0x21), zu_lang[5] = char(0x4E), zu_lang[6] = 0, zu_lang[7] = 0;  // 20,001
        std::string spalte = gut, zeile = gut;
        spalte[ERSTER_FRAME + FRAME_SPALTEN + 22] = char(44);
        zeile[ERSTER_FRAME + FRAME_ZEILEN + 4] = char(25);
        return {gut.substr(0, gut.size() - 1),
                gut.substr(0, 6),
                magie,
                zu_lang,
                spalte,
                zeile,
                Lies(std::filesystem::path(ELF_FIXTURES) / "torszene-overflow.bin"),
                ""};
    }
    char torsch[PFAD_LAENGE];
};
