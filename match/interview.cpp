#include "match/interview.h"

uint8_t* Add_Interviewfrage(int, int) { return nullptr; }
