/*
 * Hands the command line to RunProgram and returns its exit code.
 */
#include "ui/Program.h"

int main(int argc, char** argv) { return gridmoor::RunProgram(argc, argv); }
