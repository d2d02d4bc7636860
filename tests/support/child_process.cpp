#include "support/child_process.h"

#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"

namespace tamrel {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& logPath) {
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);

    // The log is there before the program starts, for a test that reads it at once: under an emulator the parent
    // may go on before the child has opened it.
    std::ofstream(logPath, std::ios::trunc);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw Error("cannot start {}: {}", arguments[0], std::generic_category().message(error));
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    if (!exitCode) waitpid(id, nullptr, 0);
}

void ChildProcess::Signal(int signal) {
    if (!exitCode) kill(id, signal);
}

std::optional<int> ChildProcess::ExitCode() {
    rusage usage{};
    if (int status = 0; !exitCode && wait4(id, &status, WNOHANG, &usage) == id) {
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        peakKilobytes = static_cast<size_t>(usage.ru_maxrss);
    }
    return exitCode;
}

size_t ChildProcess::PeakResidentBytes() {
    if (!ExitCode()) {
        std::ifstream status(fmt::format("/proc/{}/status", id));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:")) peakKilobytes = std::stoul(line.substr(line.find_first_of("0123456789")));
    }
    return peakKilobytes << 10;
}

}  // namespace tamrel
