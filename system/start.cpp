#include "system/start.h"

#include <cstdlib>

[[noreturn]] void Elfmark_Main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::exit(0);
}
