#pragma once
// What the match engine shows and waits for while the matches run: the
// minute, the score panel, the ticker lines, the conference boards and the
// option delays. The engine calls these and never draws or sleeps itself;
// the live display (presentation/anzeige_tafel) implements them. Until it is
// open they draw nothing and the delays do not wait; while it is open the
// delays go through the host layer's clock (Wait_Ticks), which tests drive
// virtually.

#include "match/chance_bericht.h"

#include <string>
#include <vector>

struct Spielrunde;
struct Konferenz_Tafel_Werte;

// The display is also an ear of one side's chance (match/chance_bericht.h):
// what it shows of the chance it shows through the hooks below.
class Spiel_Anzeige : public Chance_Empfaenger {
public:
    virtual ~Spiel_Anzeige() = default;
    // true while the live display is open (then the engine draws into it)
    virtual bool Offen() const { return false; }
    virtual void Minute(int /*minute*/) {}
    // the score panel of a pairing; seite marks the side (0 home, 1 away, 3 none)
    virtual void Spielstand(const Spielrunde* /*r*/, int /*p*/, int /*seite*/) {}
    virtual void Ticker(const std::string& /*zeile*/) {}
    // The goal list of a pairing in the ticker, under the pairing's score
    // panel: the watched match the display comes back to after every event.
    virtual void Torliste(const Spielrunde* /*r*/, int /*p*/, const std::vector<std::string>& /*zeilen*/) {}
    // a shoot-out kick: its number in the series (1 in sudden death), the
    // series length and the taker (player number, 0xFFF none)
    virtual void Elfmeter_Schuss(int nummer, int serie, int spieler);
    // the board of a pairing in the given mode
    virtual void Tafel(const Spielrunde* /*r*/, int /*p*/, int /*modus*/) {}
    // the option delay of a row of the match-day options grid, and a delay
    // in ticks: both only while the display is open
    virtual void Warte_Option(int zeile);
    virtual void Warte_Ticks(int ticks);

    // ---- the conference's boards and the frame of the live display
    // Statistics board `tafel` (0-3) with the values of a pairing; modus as
    // Show_Konferenz_Statistik got it (bit 3 the full-time look).
    virtual void Statistik_Tafel(const Konferenz_Tafel_Werte& /*werte*/, int /*tafel*/, int /*modus*/) {}
    // The boards leave a mark in the top-left pixel of the screen: true when
    // it is still there (nothing drew over the boards since), and the mark is
    // set again. Without a screen nothing ever draws over them.
    virtual bool Tafel_Marke() { return true; }
    // The conference starts its boards again: the places of the four boards
    // show the bare background until the boards are drawn anew.
    virtual void Tafeln_Leeren() {}
    // Opens the live display (the first time of a day with background 1 and
    // its fade) and closes it.
    virtual void Oeffnen(bool /*erstes_mal*/) {}
    virtual void Schliessen() {}
    // `Anzeige_Gesperrt`: while set the drawers leave the screen alone.
    virtual void Sperren(bool /*an*/) {}
    virtual bool Gesperrt() const { return false; }
    // The pre-match line-up board of a pairing; waits for a click.
    virtual void Startaufstellung(int /*heim*/, int /*gast*/, const Spielrunde* /*r*/) {}
    // Polls the four match buttons: true when the user interrupted the match
    // (the display is rebuilt afterwards).
    virtual bool Unterbrochen() { return false; }
    // The normal or the busy pointer.
    virtual void Zeiger(bool /*beschaeftigt*/) {}
    // The match-day options grid, opened from a running match.
    virtual void Spieltag_Optionen() {}
    // Waits for a click (the full-time wait of a day).
    virtual void Warte_Klick();
    // The short pause before kick-off that a left click ends; nothing to
    // look at without the live display.
    virtual void Pause_Vor_Anpfiff() {}

    // ---- the minute loop
    // The first pairing of a minute plays: the minute line, and the delay
    // of option row 0 while boards are in use and scenes are on.
    virtual void Neue_Minute(int minute, bool szenen);
    // Pairing p of record k ended at full time: its board takes the full-time look.
    virtual void Abgepfiffen(int k, int p);

    // ---- one side's chance: ball marker, boards, ticker, 3-D replays
    void Vorfall(const Chance_Bericht& b) override;
    void Ballmarke(const Chance_Bericht& b) override;
    void Chance_Kommt(const Chance_Bericht& b) override;
    void Szene_Ohne_Schuss(const Chance_Bericht& b) override;
    void Szene_Gespielt(const Chance_Bericht& b) override;
    void Schuss_Entschieden(const Chance_Bericht& b) override;
    void Szene_Aufgenommen(const Chance_Bericht& b) override;
    void Standard_Aufgenommen(const Chance_Bericht& b) override;
    void Schuss_Zeigen(const Chance_Bericht& b) override;
    void Ausgang_Zeigen(const Chance_Bericht& b) override;
};

// The text with its number field filled: the texts come from a data file,
// so they are never handed to printf as a format.
std::string Mit_Zahl(const char* text, long zahl);

// The display in use: the headless one unless the live display set its own.
Spiel_Anzeige& Get_Spiel_Anzeige();
// Sets the display (null: back to the headless one).
void Set_Spiel_Anzeige(Spiel_Anzeige* anzeige);
