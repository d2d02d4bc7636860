#pragma once

#include <string>
#include <vector>

namespace tamrel {

/// The command that runs this build's programs when they are made for another processor, as TAMREL_EMULATOR names it
/// to the tests; empty when they run natively.
std::vector<std::string> Emulator();

bool Emulated();

/// The words that start `program` of this build, with the emulator's in front of them where there is one.
std::vector<std::string> ProgramCommand(const std::string& program);

/// The same as the start of a shell command, each word quoted.
std::string ShellProgram(const std::string& program);

}  // namespace tamrel
