/*
 * Hands the command line to Elfmark_Main, which does not return.
 */
#include "app/start.h"

int main(int argc, char** argv) { Elfmark_Main(argc, argv); }
