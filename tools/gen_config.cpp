// The configuration file: install level 3, so every data directory lies in the
// game directory.

#include "tools/generator.h"

namespace {

bool Gen_Config(const Gen_Kontext& k) { return Gen_Schreibe_Text(k, "elfm.cfg", "3"); }

}  // namespace

ELF_GENERATOR("elfm.cfg", 0, Gen_Config);
