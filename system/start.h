#pragma once
// Program start-up and shut-down.

// The program's entry: start-up, the game, shut-down. Never returns.
[[noreturn]] void Elfmark_Main(int argc, char** argv);
