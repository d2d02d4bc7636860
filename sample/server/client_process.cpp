#include "server/client_process.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"

namespace tamrel {

int RunClient(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t started = 0;
    if (const int error = posix_spawn(&started, arguments[0], nullptr, nullptr, arguments.data(), environ))
        throw Error("cannot start {}: {}", command[0], std::strerror(error));
    static std::atomic<pid_t> client;
    client = started;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int received) { kill(client, received); });

    int status = 0;
    while (waitpid(started, &status, 0) < 0 && errno == EINTR) {
    }
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tamrel
