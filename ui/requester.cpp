#include "ui/requester.h"

#include "world/manager.h"

namespace {
std::vector<Requester_Aufruf> aufrufe;
}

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

void Requester_Reset() { aufrufe.clear(); }
