/*
 * Replaces the process with a fresh run of its own program from an exit handler, by way of execv,
 * which keeps the process id.
 */
#include "engine/host/process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "base/log.h"

namespace tamrel {
namespace {

std::vector<std::string> CommandLine() {
    std::ifstream file("/proc/self/cmdline");
    std::vector<std::string> words;
    // Each word ends in a zero byte, so empty arguments survive as empty words.
    for (std::string word; std::getline(file, word, '\0');) words.push_back(word);
    return words;
}

/// Open files and blocked signals would carry over into the new run.
void LeaveNothingBehind() {
    std::fflush(nullptr);
    // Marked rather than closed, the files stay open should execv fail.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
}

void Restart() {
    std::error_code unreadable;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unreadable);
    std::vector<std::string> words = CommandLine();
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    LeaveNothingBehind();
    // Returns only on failure, for instance when the link could not be read and the path is empty.
    execv(program.c_str(), arguments.data());
    LogError("{} cannot be started again: {}", program.string(), std::strerror(errno));
    // Exit handlers are already running, and calling exit again from one is undefined.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void RestartProcessOnExit() {
    // Handlers run in reverse order of registration, so those registered earlier get no turn once
    // execv succeeds.
    std::atexit(Restart);
}

}  // namespace tamrel
