#pragma once
// The CPU time (user and system) the process has used so far, in seconds:
// what the benches measure a run by, since the wall clock depends on the
// machine's load.

#include <ctime>

inline double Prozess_Cpu_Sekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
