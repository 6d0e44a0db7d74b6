#pragma once
// The whole program in a child of the test: Elfmark_Main in a forked process,
// so that the test can hook into the run (a screen watcher, a move of the
// player's own) before it starts.

#include <functional>
#include <string>
#include <vector>

#include "support/verzeichnis.h"

// Runs the program with `argumente` in `ordner`: standard input from
// /dev/null, the environment plus the "NAME=value" entries (the auto-click
// follows ELFMARK_AUTOKLICK as in a started program), standard output and
// error into `ausgabe_datei`, whose text comes back with the exit code.
// `vorher` runs in the child just before the start. A run that hangs ends
// after `sekunden` (code -1).
Programm_Lauf Programm_Im_Prozess(const std::string& ordner, const std::string& ausgabe_datei,
                                  const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung,
                                  const std::function<void()>& vorher = {}, int sekunden = 300);

// For a screen watcher of a long unattended run: once a goal scene has been
// watched to its end, the player switches the scenes off in his office's
// options (the office keeps them when it closes). Every scene costs a few
// hundred frames, and a match day brings half a dozen.
void Szenen_Aus_Nach_Der_Ersten(const char* schirm);
