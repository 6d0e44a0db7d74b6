// The intro movie at start-up, in the built program on the generated game
// directory.

#include <gtest/gtest.h>

#include <string>

#include "support/verzeichnis.h"

TEST(Intro, PlaysAtStartUpUnlessNovideo)
{
    // each run ends, as a closed window would, once the start-up is long over
    Temp_Verzeichnis dir(ELF_GAMEDIR);
    struct Fall {
        const char* schalter;
        bool intro;
    } faelle[] = {{"NOSOUND", true}, {"NOVIDEO", false}};
    for (const Fall& f : faelle) {
        Programm_Lauf lauf = Programm_Starten(ELF_PROGRAM, {"PROTOKOLL", f.schalter}, dir.pfad(),
                                              {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "ELFMARK_AUTOKLICK=100",
                                               "ELFMARK_HOST=memory", "ELFMARK_ENDE_MS=20000"});
        EXPECT_EQ(lauf.code, 0) << f.schalter << "\n" << lauf.ausgabe;
        EXPECT_EQ(lauf.ausgabe.find("open nicht ok"), std::string::npos) << lauf.ausgabe;
        std::string prot = dir.lese("protokol.txt");
        EXPECT_EQ(prot.find("\\movie\\intro.mov\r\r\n") != std::string::npos, f.intro) << f.schalter << "\n" << prot;
    }
}
