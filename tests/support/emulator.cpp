/*
 * Puts the words of TAMREL_EMULATOR, read afresh on each call, in front of a program, either as a
 * list or as shell text.
 */
#include "support/emulator.h"

#include <cstdlib>

#include "base/text.h"

namespace tamrel {

std::vector<std::string> Emulator() {
    std::vector<std::string> words;
    if (const char* command = std::getenv("TAMREL_EMULATOR"); command && *command)
        for (const std::string_view word : Split(command, ' ')) words.emplace_back(word);
    return words;
}

bool Emulated() {
    return !Emulator().empty();
}

std::vector<std::string> ProgramCommand(const std::string& program) {
    std::vector<std::string> words = Emulator();
    words.push_back(program);
    return words;
}

std::string ShellProgram(const std::string& program) {
    std::string command;
    // With "emu -x" in the variable and "prog" as the program this gives 'emu' '-x' 'prog'.
    for (const std::string& word : ProgramCommand(program)) command += (command.empty() ? "'" : " '") + word + "'";
    return command;
}

}  // namespace tamrel
