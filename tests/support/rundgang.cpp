#include "support/rundgang.h"

#include <algorithm>

#include "platform/host/host.h"
#include "support/druck_faelle.h"
#include "support/maus_test.h"
#include "system/eingabe.h"
#include "ui/fbutton.h"

Rundgang::Rundgang(size_t erster_fall) : fall_(erster_fall)
{
    schritt_.steht = [] { return true; };
    stand_seit_ = Host_Time_Us();
    hook_ = Host_Poll_Hook_Add(&Rundgang::Poll, this);
}

Rundgang::~Rundgang() { Host_Poll_Hook_Remove(hook_); }

void Rundgang::Poll(void* self) { static_cast<Rundgang*>(self)->Weiter(); }

void Rundgang::Aufgeben(const std::string& wie)
{
    fehler.push_back(was_ + wie);
    zustand_ = Zustand::AUS;
    Auto_Klick = 1;
}

void Rundgang::Weiter()
{
    if (zustand_ == Zustand::ENDE) return;
    if (zustand_ == Zustand::AUS) {
        // a screen's unattended script may keep it busy
        if (Host_Time_Us() < raus_) return;
        raus_ = Host_Time_Us() + 500000;
        const int x = FBUTTON_PLATZ[FBUTTON_LEISTE - 1][0] + 24, y = FBUTTON_PLATZ[FBUTTON_LEISTE - 1][1] + 24;
        Host_Script_Event(raus_ - 400000, Maus_Bewegung(x, y));
        Host_Script_Event(raus_ - 300000, Maus_Knopf(1, x, y));
        Host_Script_Event(raus_ - 200000, Maus_Knopf(0, x, y));
        return;
    }
    // the walk takes longer than the guard gives a loop: it keeps its own
    // limits
    Auto_Klick = 0;
    const uint64_t jetzt = Host_Time_Us();
    if (zustand_ == Zustand::LETZTER) {
        if (jetzt >= frist_) Aufgeben(": the loop went on");
        return;
    }
    if (zustand_ == Zustand::WARTET) {
        if (!schritt_.steht()) {
            if (jetzt >= frist_) Aufgeben(": what it opens did not come");
            return;
        }
        // a page shown already stands at once, while the press may still
        // be held: the next press waits for the hand to let go
        zustand_ = Zustand::STEHT;
        stand_seit_ = std::max(jetzt, los_);
    }
    if (!schritt_.steht()) {
        Aufgeben(": what it opened gave way to something else");
        return;
    }
    if (jetzt < stand_seit_ + STEHEN) return;
    Rundgang_Schritt s;
    if (!Naechster(s)) {
        zustand_ = Zustand::ENDE;
        return;
    }
    const std::vector<Druck_Fall>& faelle = Druck_Faelle_Links();
    const Druck_Fall* f = &faelle[fall_++ % faelle.size()];
    if (s.wechselt && f->druecke > 1) f = &faelle[fall_++ % faelle.size()];
    los_ = f->skript(jetzt + 1000, s.x, s.y, s.nx, s.ny);
    frist_ = los_ + FRIST;
    was_ = s.knopf + ", the hand on to " + s.nachbar + " (" + f->name + ")";
    gedrueckt.push_back(s.knopf);
    zustand_ = s.steht ? Zustand::WARTET : Zustand::LETZTER;
    schritt_ = std::move(s);
}
