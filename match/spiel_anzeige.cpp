#include "match/spiel_anzeige.h"

#include "gfx/screen.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "world/lookup.h"
#include "world/texte.h"

#include "world/weltdaten.h"

namespace {
Spiel_Anzeige ohne_bild;
Spiel_Anzeige* aktuell = &ohne_bild;
}  // namespace

std::string Mit_Zahl(const char* text, long zahl)
{
    std::string s = text ? text : "";
    const size_t i = s.find("%d");
    if (i != std::string::npos) s.replace(i, 2, std::to_string(zahl));
    return s;
}

void Spiel_Anzeige::Elfmeter_Schuss(int nummer, int serie, int spieler)
{
    Ticker(Mit_Zahl(Get_Text(688), nummer));
    Ticker(Mit_Zahl(Get_Text(689), serie));
    std::string name;
    if (spieler >= 0 && spieler < SPIELER_ANZAHL && Spielername_Offset && Spielername_Pool &&
        Spielername_Offset[spieler] < Spielername_Pool_Groesse)
        name = Spielername_Pool + Spielername_Offset[spieler];
    Ticker(name);
}

// The delays pace what the live display shows. While it is closed nothing
// of the matches is on the screen (the last results list, the office's bare
// background after the dressing room), and a delay would only stand on that.
void Spiel_Anzeige::Warte_Option(int zeile)
{
    if (Offen()) Wait_Option(zeile);
}
void Spiel_Anzeige::Warte_Ticks(int ticks)
{
    if (Offen()) Wait_Ticks(ticks);
}
// without a screen there is nothing to look at and nobody to click
void Spiel_Anzeige::Warte_Klick()
{
    if (Screen_Da()) Klick_Warten();
}

Spiel_Anzeige& Get_Spiel_Anzeige() { return *aktuell; }
void Set_Spiel_Anzeige(Spiel_Anzeige* anzeige) { aktuell = anzeige ? anzeige : &ohne_bild; }
