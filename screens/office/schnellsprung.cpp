#include "screens/office/schnellsprung.h"

void Call_TOTO() {}
