#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace tamrel {

/// A program that runs from construction to `Wait`. SIGINT and SIGTERM for this process are passed on to it meanwhile.
class ClientProcess {
public:
    explicit ClientProcess(std::vector<std::string> command);
    ClientProcess(const ClientProcess&) = delete;
    ~ClientProcess();

    /// Asks it to quit, as Ctrl+C would.
    void Interrupt() const;

    /// Gives its exit code as a shell would.
    int Wait();

    /// Whether this process has been asked to quit while a program ran, which should then end what it does too.
    static bool WasInterrupted();

private:
    pid_t id = 0;
    bool waited = false;
};

}  // namespace tamrel
