#include "server/client_process.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"

namespace tamrel {
namespace {

std::atomic<pid_t> running;
std::atomic<bool> interrupted;

void PassOn(int signal) {
    interrupted = true;
    kill(running, signal);
}

}  // namespace

ClientProcess::ClientProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (const int error = posix_spawn(&id, arguments[0], nullptr, nullptr, arguments.data(), environ))
        throw Error("cannot start {}: {}", command[0], std::strerror(error));
    running = id;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, PassOn);
}

ClientProcess::~ClientProcess() {
    if (waited) return;
    kill(id, SIGKILL);
    Wait();
}

bool ClientProcess::WasInterrupted() {
    return interrupted;
}

void ClientProcess::Interrupt() const {
    kill(id, SIGINT);
}

int ClientProcess::Wait() {
    int status = 0;
    while (waitpid(id, &status, 0) < 0 && errno == EINTR) {
    }
    waited = true;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tamrel
