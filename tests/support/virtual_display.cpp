#include "support/virtual_display.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/core.h>

#include "base/file.h"
#include "base/text.h"

namespace tamrel {
namespace {

using namespace std::chrono;

constexpr auto kPatience = 30s;

/// The server writes the number that it found free on a line of its own.
std::string DisplayNumber(const std::string& log) {
    for (const std::string_view line : Split(log, '\n'))
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return std::string(line);
    return "";
}

/// Gives the display's name once the server is ready, or nothing once it has ended or taken too long.
std::string AwaitNumber(ChildProcess& server, const std::string& logPath) {
    for (const auto limit = steady_clock::now() + kPatience; steady_clock::now() < limit && !server.ExitCode();
         std::this_thread::sleep_for(10ms)) {
        if (const std::string number = DisplayNumber(FileExists(logPath) ? ReadFile(logPath) : ""); !number.empty())
            return ":" + number;
    }
    return "";
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    const std::string screen = fmt::format("{}x{}x24", width, height);
    try {
        server = std::make_unique<ChildProcess>(
            std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"},
            folder / "server.log");
    } catch (const std::exception&) {
        return;
    }
    name = AwaitNumber(*server, folder / "server.log");
}

VirtualDisplay::~VirtualDisplay() {
    if (!server) return;
    // Asked politely, the server takes its lock file and socket with it.
    server->Signal(SIGTERM);
    for (const auto limit = steady_clock::now() + kPatience; steady_clock::now() < limit && !server->ExitCode();)
        std::this_thread::sleep_for(10ms);
}

std::string VirtualDisplay::Log() const {
    return FileExists(folder / "server.log") ? ReadFile(folder / "server.log") : "";
}

}  // namespace tamrel
