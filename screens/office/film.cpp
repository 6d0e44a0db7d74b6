/*
 * The call returns at once and leaves its argument unread.
 */
#include "screens/office/film.h"

void Play_Film(const char*) {}
