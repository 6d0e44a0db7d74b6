#include "ui/requester.h"

#include "world/manager.h"

#include <deque>

namespace {
std::vector<Requester_Aufruf> aufrufe;
std::deque<int> antworten;
}

int Show_Anfrage(int flags, const char* text, int)
{
    const int manager = flags & 0x3F;
    if (flags & ANFRAGE_KEIN_KNOPF) {
        aufrufe.push_back({Requester_Art::HINWEIS, manager, text ? text : ""});
        return 2;
    }
    if (flags & ANFRAGE_EIN_KNOPF) {
        aufrufe.push_back({Requester_Art::MELDUNG, manager, text ? text : ""});
        return 1;
    }
    aufrufe.push_back({Requester_Art::FRAGE, manager, text ? text : ""});
    if (antworten.empty()) return 1;
    const int a = antworten.front();
    antworten.pop_front();
    return a ? 1 : 0;
}

void Requester_Antworten(const std::vector<int>& neu) { antworten.assign(neu.begin(), neu.end()); }

int Show_Meldung(int manager, const char* text)
{
    aufrufe.push_back({Requester_Art::MELDUNG, manager, text ? text : ""});
    return 1;
}

int Show_Hinweis(const char* text)
{
    aufrufe.push_back({Requester_Art::HINWEIS, Manager_Aktuell, text ? text : ""});
    return 1;
}

const std::vector<Requester_Aufruf>& Requester_Aufrufe() { return aufrufe; }

void Requester_Reset()
{
    aufrufe.clear();
    antworten.clear();
}
