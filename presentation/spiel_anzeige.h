#pragma once
// What the match engine shows and waits for while the matches run: the
// minute, the score panel, the ticker lines, the conference boards and the
// option delays. The engine calls these and never draws or sleeps itself;
// the live display fills them in. Until it is open they draw nothing, and
// the waits go through the host layer's clock (Wait_Ticks), which tests
// drive virtually.

#include <string>

struct Spielrunde;

class Spiel_Anzeige {
public:
    virtual ~Spiel_Anzeige() = default;
    // true while the live display is open (then the engine draws into it)
    virtual bool Offen() const { return false; }
    virtual void Minute(int /*minute*/) {}
    // the score panel of a pairing; seite marks the side (0 home, 1 away, 3 none)
    virtual void Spielstand(const Spielrunde* /*r*/, int /*p*/, int /*seite*/) {}
    virtual void Ticker(const std::string& /*zeile*/) {}
    // a shoot-out kick: its number in the series (1 in sudden death), the
    // series length and the taker (player number, 0xFFF none)
    virtual void Elfmeter_Schuss(int nummer, int serie, int spieler);
    // the board of a pairing in the given mode
    virtual void Tafel(const Spielrunde* /*r*/, int /*p*/, int /*modus*/) {}
    // the option delay of a row of the match-day options grid
    virtual void Warte_Option(int zeile);
    virtual void Warte_Ticks(int ticks);
};

// The display in use: the headless one unless the live display set its own.
Spiel_Anzeige& Get_Spiel_Anzeige();
// Sets the display (null: back to the headless one).
void Set_Spiel_Anzeige(Spiel_Anzeige* anzeige);
