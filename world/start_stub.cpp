// Least form: the play-time clock comes with the end picture.

#include "world/start_stub.h"

void Init_Spielzeit() {}
