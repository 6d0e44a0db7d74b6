#include "support/rundgang.h"

#include <algorithm>
#include <cstring>

#include "gfx/screen.h"
#include "platform/host/host.h"
#include "support/druck_faelle.h"
#include "support/maus_test.h"
#include "system/eingabe.h"
#include "ui/fbutton.h"
#include "ui/requester.h"
#include "ui/textbutton.h"
#include "ui/bildschirm.h"

namespace {

// Where the hand rests on the box's buttons: a question's two (the first
// answer on the left, the second on the right), a message's one "OK" in the
// middle; a notice, which has none, goes at a press in the box below its text.
constexpr int FRAGE_KNOPF_X[2] = {REQ_X + 48 + TEXTBUTTON_BR / 2, REQ_X + 248 + TEXTBUTTON_BR / 2};
constexpr int MELDUNG_KNOPF_X = REQ_X + 148 + TEXTBUTTON_BR / 2;
constexpr int KNOPF_Y = REQ_Y + 120 + TEXTBUTTON_HO / 2;
const char* const FRAGE_KNOPF[2] = {"the first answer (\"Ja\")", "the second answer (\"Nein\")"};

// The left press cases whose release falls off the button pressed, where
// the hand went with the button down: presses slid off.
const std::vector<const Druck_Fall*>& Abrutsch_Faelle()
{
    static const std::vector<const Druck_Fall*> faelle = [] {
        std::vector<const Druck_Fall*> v;
        for (const Druck_Fall& f : Druck_Faelle_Links())
            if (!f.los_auf_knopf) v.push_back(&f);
        return v;
    }();
    return faelle;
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

Rundgang::Rundgang(size_t erster_fall) : fall_(erster_fall), abrutsch_(erster_fall)
{
    druck_.s.steht = [] { return true; };
    stand_seit_ = Host_Time_Us();
    hook_ = Host_Poll_Hook_Add(&Rundgang::Poll, this);
}

Rundgang::~Rundgang() { Host_Poll_Hook_Remove(hook_); }

void Rundgang::Poll(void* self) { static_cast<Rundgang*>(self)->Weiter(); }

void Rundgang::Aufgeben(const std::string& wie)
{
    // a question asked since the press tells what it did
    const std::vector<Requester_Aufruf>& a = Requester_Aufrufe();
    const bool gefragt = a.size() > aufrufe_;
    fehler.push_back(was_ + wie + (gefragt ? " (asked: \"" + a.back().text + "\")" : ""));
    zustand_ = Zustand::AUS;
    Auto_Klick = 1;
}

// The rows of the box's title and text as the screen shows them: what no
// press on its buttons redraws and the hand on them does not cover. The box
// gone, the screen under it is back. Null without a screen as large as the
// box.
const uint8_t* Rundgang::Box_Zeile(int y, size_t& bytes) const
{
    const Bild_Map* m = Screen_Bild.Map;
    if (!m || !m->Pixel || m->Br < REQ_X + REQ_BR || m->Ho < REQ_Y + REQ_HO) return nullptr;
    const size_t pixel = size_t(m->Tiefe + 7) / 8;
    bytes = size_t(REQ_BR - 16) * pixel;
    return m->Pixel + size_t(REQ_Y + 20 + y) * size_t(m->Zeilen_Bytes) + size_t(REQ_X + 8) * pixel;
}

// The box's face as it stands now, kept for the presses on it to leave as it is.
void Rundgang::Box_Merken()
{
    box_.clear();
    box_gemerkt_ = true;
    size_t n = 0;
    for (int y = 0; y < BOX_ZEILEN; y++)
        if (const uint8_t* p = Box_Zeile(y, n)) box_.insert(box_.end(), p, p + n);
}

// The box's face unchanged since it was kept (a poll's look: the rows are
// compared, not copied).
bool Rundgang::Box_Wie_Gemerkt() const
{
    size_t n = 0, pos = 0;
    for (int y = 0; y < BOX_ZEILEN; y++) {
        const uint8_t* p = Box_Zeile(y, n);
        if (!p) return box_.empty();
        if (pos + n > box_.size() || std::memcmp(p, box_.data() + pos, n) != 0) return false;
        pos += n;
    }
    return pos == box_.size();
}

// The question came and stands: one call more than before the press, with
// its text, and once it stood, the same box on the screen.
bool Rundgang::Frage_Steht()
{
    const std::vector<Requester_Aufruf>& a = Requester_Aufrufe();
    if (a.size() != fragen_vorher_ + 1 || a.back().text.find(frage_) == std::string::npos) return false;
    return !box_gemerkt_ || Box_Wie_Gemerkt();
}

// The question that stands from now on: the box asked last, with this text.
void Rundgang::Frage_Merken(const std::string& text)
{
    frage_ = text;
    fragen_vorher_ = Requester_Aufrufe().size() - 1;
    box_.clear();
    box_gemerkt_ = false;
}

// The presses that answer the box standing: one slid off each of its
// buttons onto the other place (a question: "Nein" first, then "Ja"), each
// leaving the box as it stands, then one resting on button `antwort` (a
// notice: in the box), after which the box is gone and `danach` shows.
void Rundgang::Antworten(Requester_Art art, int antwort, const std::function<bool()>& danach)
{
    struct Knopf {
        const char* name;
        int x;
    };
    std::vector<Knopf> knoepfe;
    int ohne = MELDUNG_KNOPF_X;  // a place in the box on none of its buttons
    if (art == Requester_Art::FRAGE) {
        knoepfe = {{FRAGE_KNOPF[0], FRAGE_KNOPF_X[0]}, {FRAGE_KNOPF[1], FRAGE_KNOPF_X[1]}};
    } else if (art == Requester_Art::MELDUNG) {
        knoepfe = {{"\"OK\"", MELDUNG_KNOPF_X}};
        ohne = FRAGE_KNOPF_X[0];
    }
    const std::function<bool()> steht = [this] { return Frage_Steht(); };
    for (size_t i = knoepfe.size(); i-- > 0;) {
        const Knopf& k = knoepfe[i];
        const Knopf ziel = knoepfe.size() > 1 ? knoepfe[1 - i] : Knopf{"a place beside it", ohne};
        Druck r;
        r.art = Art::ABGERUTSCHT;
        r.s = Rundgang_Druck(std::string(k.name) + " of \"" + frage_ + "\", slid off", ziel.name, k.x, KNOPF_Y,
                             ziel.x, KNOPF_Y);
        r.s.steht = steht;
        r.weg = ": the box went, the press slid off answered";
        folge_.push_back(r);
    }
    const int x = knoepfe.empty() ? ohne : knoepfe[size_t(antwort) < knoepfe.size() ? size_t(antwort) : 0].x;
    const std::string name = knoepfe.empty() ? "the box" : knoepfe[size_t(antwort) < knoepfe.size() ? size_t(antwort) : 0].name;
    Druck a;
    a.art = Art::RUHIG;
    a.s = Rundgang_Druck(name + " of \"" + frage_ + "\"", "", x, KNOPF_Y, x, KNOPF_Y);
    if (danach) a.s.steht = [this, danach] { return !Frage_Steht() && danach(); };
    a.weg = ": what the answer showed gave way to something else";
    folge_.push_back(a);
}

// A box the walk did not ask for, asked since its last press and standing
// now: a notice or a message is answered (what stood before it stands
// again), a question cannot be.
bool Rundgang::Box_Unverhofft()
{
    const std::vector<Requester_Aufruf>& a = Requester_Aufrufe();
    if (a.size() <= aufrufe_) return false;
    const Requester_Aufruf& r = a.back();
    if (r.art == Requester_Art::FRAGE) {
        Aufgeben(": a question the walk has no answer for");
        return true;
    }
    aufrufe_ = a.size();
    Frage_Merken(r.text);
    Antworten(r.art, 0, druck_.s.steht);
    // the box must still stand when the walk comes to answer it: a press
    // made before it showed is not its answer
    folge_.back().weg_nicht_da = ": the box stays, or an earlier press (made before it showed) answered it";
    return true;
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
            if (jetzt >= frist_) Aufgeben(druck_.weg_nicht_da);
            return;
        }
        // a page shown already stands at once, while the press may still
        // be held: the next press waits for the hand to let go
        zustand_ = Zustand::STEHT;
        stand_seit_ = std::max(jetzt, los_);
    }
    if (!druck_.s.steht()) {
        Aufgeben(druck_.weg);
        return;
    }
    if (jetzt < stand_seit_ + STEHEN) return;
    if (druck_.art == Art::FALL && !druck_.s.frage.empty()) {
        // the question the press brought stands: the answers
        Frage_Merken(Requester_Aufrufe().back().text);
        fragen.push_back(druck_.s.frage);
        aufrufe_ = Requester_Aufrufe().size();
        Antworten(Requester_Art::FRAGE, druck_.s.antwort == 1 ? 0 : 1, danach_);
        druck_.s.frage.clear();
    } else if (folge_.empty() && Box_Unverhofft()) {
        if (zustand_ == Zustand::AUS) return;
    }
    if (folge_.empty()) {
        Rundgang_Schritt s;
        if (!Naechster(s)) {
            zustand_ = Zustand::ENDE;
            return;
        }
        Druck d;
        d.weg = ": what it opened gave way to something else";
        if (!s.frage.empty()) {
            // the press brings the question; what the answer shows comes after
            danach_ = std::move(s.steht);
            const size_t vorher = Requester_Aufrufe().size();
            const std::string frage = s.frage;
            s.steht = [vorher, frage] {
                const std::vector<Requester_Aufruf>& a = Requester_Aufrufe();
                return a.size() == vorher + 1 && a.back().text.find(frage) != std::string::npos;
            };
            // a second quick press would fall on the box
            s.wechselt = true;
            d.weg = ": the question \"" + frage + "\" went at once";
        }
        d.s = std::move(s);
        folge_.push_back(std::move(d));
    }
    Druck d = std::move(folge_.front());
    folge_.pop_front();
    const Rundgang_Schritt& s = d.s;
    // the box as it stands, before the hand comes near it
    if (d.art != Art::FALL && !box_gemerkt_) Box_Merken();
    switch (d.art) {
    case Art::FALL: {
        const std::vector<Druck_Fall>& faelle = Druck_Faelle_Links();
        const Druck_Fall* f = &faelle[fall_++ % faelle.size()];
        while ((s.wechselt && f->druecke > 1) || (s.los_entscheidet && !f->los_auf_knopf))
            f = &faelle[fall_++ % faelle.size()];
        los_ = f->skript(jetzt + 1000, s.x, s.y, s.nx, s.ny);
        was_ = s.knopf + ", the hand on to " + s.nachbar + " (" + f->name + ")";
        break;
    }
    case Art::ABGERUTSCHT: {
        const Druck_Fall& f = *Abrutsch_Faelle()[abrutsch_++ % Abrutsch_Faelle().size()];
        los_ = f.skript(jetzt + 1000, s.x, s.y, s.nx, s.ny);
        was_ = s.knopf + " onto " + s.nachbar + " (" + f.name + ")";
        break;
    }
    case Art::RUHIG:
        los_ = Ruhig(jetzt + 1000, s.x, s.y);
        was_ = s.knopf + ", the hand resting on it";
        break;
    }
    frist_ = los_ + FRIST;
    aufrufe_ = Requester_Aufrufe().size();
    gedrueckt.push_back(s.knopf);
    zustand_ = s.steht ? Zustand::WARTET : Zustand::LETZTER;
    druck_ = std::move(d);
}
