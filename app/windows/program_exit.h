// The one way the utility ends itself with a status. Tests put a recorder in its place; every
// caller returns right after the call, so a recorder that returns leaves the state as it was.
#pragma once

using ProgramExit = void (*)(int status);

void ExitProgram(int status);
// Installs `replacement` and answers the one it replaced.
ProgramExit ReplaceProgramExit(ProgramExit replacement);
