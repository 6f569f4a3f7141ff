/*
 * Entry point: passes the arguments to Run and returns its exit code.
 */
#include "cli/commands.h"

int main(int argc, char** argv) { return tornelio::cli::Run(argc, argv); }
