#include "support/rundgang.h"

#include <algorithm>

#include "gfx/screen.h"
#include "platform/host/host.h"
#include "support/druck_faelle.h"
#include "support/maus_test.h"
#include "system/eingabe.h"
#include "ui/fbutton.h"
#include "ui/requester.h"
#include "ui/textbutton.h"

namespace {

// The box's two buttons, where the hand rests on them: the first answer on
// the left, the second on the right.
constexpr int FRAGE_KNOPF_X[2] = {REQ_X + 48 + TEXTBUTTON_BR / 2, REQ_X + 248 + TEXTBUTTON_BR / 2};
constexpr int FRAGE_KNOPF_Y = REQ_Y + 120 + TEXTBUTTON_HO / 2;
const char* const FRAGE_KNOPF[2] = {"the first answer (\"Ja\")", "the second answer (\"Nein\")"};

// Held on the button a good while (the press is drawn), slid off onto
// (nx, ny) and let go there.
uint64_t Abgerutscht(uint64_t t, int x, int y, int nx, int ny)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + 200000, Maus_Knopf(1, x, y));
    Host_Script_Event(t + 400000, Maus_Bewegung(nx, ny));
    Host_Script_Event(t + 500000, Maus_Knopf(0, nx, ny));
    return t + 600000;
}

// The hand comes to rest on the button, presses and lets go there.
uint64_t Ruhig(uint64_t t, int x, int y)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + 200000, Maus_Knopf(1, x, y));
    Host_Script_Event(t + 200000 + MAUS_MIN_DRUCK_US + 20000, Maus_Knopf(0, x, y));
    return t + 200000 + MAUS_MIN_DRUCK_US + 120000;
}

}  // namespace

Rundgang::Rundgang(size_t erster_fall) : fall_(erster_fall)
{
    druck_.s.steht = [] { return true; };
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

// The title and text of the box as the screen shows them: what no press on
// its buttons redraws and the hand on them does not cover. The box gone,
// the screen under it is back.
uint64_t Rundgang::Box_Abdruck() const
{
    const Bild_Map* m = Screen_Bild.Map;
    if (!m || !m->Pixel || m->Br < REQ_X + REQ_BR || m->Ho < REQ_Y + REQ_HO) return 1;
    const int bytes = (m->Tiefe + 7) / 8;
    uint64_t h = 1469598103934665603ull;
    for (int y = REQ_Y + 20; y < REQ_Y + 104; y++) {
        const uint8_t* p = m->Pixel + y * m->Zeilen_Bytes + (REQ_X + 8) * bytes;
        for (int i = 0; i < (REQ_BR - 16) * bytes; i++) h = (h ^ p[i]) * 1099511628211ull;
    }
    return h | 1;
}

// The question came and stands: one call more than before the press, with
// its text, and once it stood, the same box on the screen.
bool Rundgang::Frage_Steht()
{
    const std::vector<Requester_Aufruf>& a = Requester_Aufrufe();
    if (a.size() != fragen_vorher_ + 1 || a.back().text.find(frage_) == std::string::npos) return false;
    return box_ == 0 || Box_Abdruck() == box_;
}

// The press that brings the question, and the presses that answer it.
void Rundgang::Frage_Stellen(Rundgang_Schritt s)
{
    frage_ = s.frage;
    fragen_vorher_ = Requester_Aufrufe().size();
    box_ = 0;
    fragen.push_back(s.frage);
    const std::function<bool()> steht = [this] { return Frage_Steht(); };
    const std::function<bool()> danach = s.steht;
    const int antwort = s.antwort == 1 ? 0 : 1;

    Druck d;
    d.s = std::move(s);
    // a second quick press would fall on the box
    d.s.wechselt = true;
    d.s.steht = steht;
    d.weg = ": the question \"" + frage_ + "\" went at once";
    folge_.push_back(d);
    for (int k : {1, 0}) {
        Druck r;
        r.art = Art::ABGERUTSCHT;
        r.s.knopf = std::string(FRAGE_KNOPF[k]) + " of \"" + frage_ + "\", held and slid off";
        r.s.nachbar = FRAGE_KNOPF[1 - k];
        r.s.x = FRAGE_KNOPF_X[k];
        r.s.nx = FRAGE_KNOPF_X[1 - k];
        r.s.y = r.s.ny = FRAGE_KNOPF_Y;
        r.s.steht = steht;
        r.weg = ": the box went, the press slid off answered";
        folge_.push_back(r);
    }
    Druck a;
    a.art = Art::RUHIG;
    a.s.knopf = std::string(FRAGE_KNOPF[antwort]) + " of \"" + frage_ + "\"";
    a.s.x = a.s.nx = FRAGE_KNOPF_X[antwort];
    a.s.y = a.s.ny = FRAGE_KNOPF_Y;
    a.s.steht = [this, danach] { return !Frage_Steht() && (!danach || danach()); };
    if (!danach) a.s.steht = nullptr;
    a.weg = ": what the answer showed gave way to something else";
    folge_.push_back(a);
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
        if (!druck_.s.steht()) {
            if (jetzt >= frist_) Aufgeben(": what it opens did not come");
            return;
        }
        // a page shown already stands at once, while the press may still
        // be held: the next press waits for the hand to let go
        zustand_ = Zustand::STEHT;
        stand_seit_ = std::max(jetzt, los_);
    }
    if (!druck_.s.steht()) {
        // what the slid-off press answered shows in what came next
        const std::vector<Requester_Aufruf>& a = Requester_Aufrufe();
        const bool weiter_gefragt = druck_.art == Art::ABGERUTSCHT && a.size() > fragen_vorher_ + 1;
        Aufgeben(druck_.weg + (weiter_gefragt ? " (then asked: \"" + a.back().text + "\")" : ""));
        return;
    }
    if (jetzt < stand_seit_ + STEHEN) return;
    if (folge_.empty()) {
        Rundgang_Schritt s;
        if (!Naechster(s)) {
            zustand_ = Zustand::ENDE;
            return;
        }
        if (!s.frage.empty()) {
            Frage_Stellen(std::move(s));
        } else {
            Druck d;
            d.s = std::move(s);
            d.weg = ": what it opened gave way to something else";
            folge_.push_back(std::move(d));
        }
    }
    Druck d = std::move(folge_.front());
    folge_.pop_front();
    const Rundgang_Schritt& s = d.s;
    // the box as it stands, before the hand comes near it
    if (d.art != Art::FALL && box_ == 0) box_ = Box_Abdruck();
    switch (d.art) {
    case Art::FALL: {
        const std::vector<Druck_Fall>& faelle = Druck_Faelle_Links();
        const Druck_Fall* f = &faelle[fall_++ % faelle.size()];
        if (s.wechselt && f->druecke > 1) f = &faelle[fall_++ % faelle.size()];
        los_ = f->skript(jetzt + 1000, s.x, s.y, s.nx, s.ny);
        was_ = s.knopf + ", the hand on to " + s.nachbar + " (" + f->name + ")";
        break;
    }
    case Art::ABGERUTSCHT:
        los_ = Abgerutscht(jetzt + 1000, s.x, s.y, s.nx, s.ny);
        was_ = s.knopf + " onto " + s.nachbar;
        break;
    case Art::RUHIG:
        los_ = Ruhig(jetzt + 1000, s.x, s.y);
        was_ = s.knopf + ", the hand resting on it";
        break;
    }
    frist_ = los_ + FRIST;
    gedrueckt.push_back(s.knopf);
    zustand_ = s.steht ? Zustand::WARTET : Zustand::LETZTER;
    druck_ = std::move(d);
}
