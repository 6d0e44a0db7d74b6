#pragma once
// The toolkit's machine with a game of money: manager 0's turn at level 4,
// the calculator's window in its start place, no boxes recorded or answered.

#include <string>

#include "support/ui_spiel.h"
#include "ui/requester.h"
#include "world/manager.h"

class Finanz_Spiel : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Spielstufe = 4;
        Manager_Anzahl = 1;
        Manager_Aktuell = 0;
    }
    // Clicks for the next n boxes that wait for one (notices, messages).
    static void Klicks(int n)
    {
        uint64_t t = 0;
        for (int i = 0; i < n; i++) t = Ui_Spiel_Klick(320, 240, 1, t ? t + 300000 : Host_Time_Us() + 300000);
    }
    // Whether a box showed a text holding `teil`.
    static bool Text_Gezeigt(const std::string& teil)
    {
        for (const Requester_Aufruf& a : Requester_Aufrufe())
            if (a.text.find(teil) != std::string::npos) return true;
        return false;
    }
};
