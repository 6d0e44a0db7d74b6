/*
 * All three calls return at once and ignore their arguments, null included.
 */
#include "presentation/saisonende.h"

void Set_Praesentation_Hintergrund(int) {}
void Show_Sieger(const char*, const char*, int) {}
void Show_Auf_Absteiger(const char*, int, int) {}
