#pragma once
// The presentation's switches and working values live with their lowest
// readers now: the league-name switch with Get_Liganame, the article's values
// with the text templates.

#include "ui/bericht_werte.h"
#include "world/lookup.h"
