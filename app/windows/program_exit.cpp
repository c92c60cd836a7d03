// Ending the program with a status, through a replaceable hook.
#include "windows/program_exit.h"

#include <cstdlib>

namespace {

ProgramExit program_exit = [](int status) { std::exit(status); };

}  // namespace

void ExitProgram(int status) { program_exit(status); }

ProgramExit ReplaceProgramExit(ProgramExit replacement) {
  const ProgramExit replaced = program_exit;
  program_exit = replacement;
  return replaced;
}
