#pragma once
// The command-line tool: every command registers itself on one CLI11 app.

#include <iosfwd>

namespace tornelio::cli {

// Parses the arguments and runs the chosen command; returns the exit code.
int Run(int argc, char** argv);

}  // namespace tornelio::cli
