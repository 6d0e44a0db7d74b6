#pragma once
// The program's end, for every folder (defined with the start-up globals in
// start.cpp, whose reset also clears the running end).

// The single way out, for every folder. An end already running (closing the
// window while its clean-up polls) ends at once with the code. Otherwise the
// end routine the start-up set releases what the layers above hold and prints
// the message on the text screen once it is back in text mode (without one the
// message is printed straight away); then the image cache, the memory report,
// the break handler and the machine go, and the program ends with the code.
[[noreturn]] void Programm_Ende(const char* meldung, int code);
// 1 from the first call of Programm_Ende on.
bool Programm_Ende_Laeuft();
using Ende_Routine = void (*)(const char* meldung);
void Set_Ende_Routine(Ende_Routine routine);
// Ends at once with the code, standard output flushed: the exits before the
// machine is open.
[[noreturn]] void Ende_Sofort(int code);
