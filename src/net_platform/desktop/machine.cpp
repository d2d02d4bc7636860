#include "net_platform/desktop/machine.h"

#include <ctime>
#include <fstream>
#include <limits>

#include <netdb.h>
#include <sys/utsname.h>

#include "base/scope_exit.h"

namespace tamrel::machine {
namespace {

int MemoryFigure(std::string_view label) {
    std::ifstream file("/proc/meminfo");
    std::string name;
    for (int64_t kilobytes = 0; file >> name >> kilobytes;) {
        if (name == label) return static_cast<int>(kilobytes / 1024);
        file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    throw Error("/proc/meminfo has no line \"{}\"", label);
}

std::string Model() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "Desktop" : model;
}

}  // namespace

DeviceFacts Facts() {
    utsname system{};
    uname(&system);
    const std::string processor = system.machine;
    return {.model = Model(),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .processorType = processor == "aarch64" ? "ARM64" : processor,
            .memoryMegabytes = TotalMegabytes()};
}

int64_t UptimeMilliseconds() {
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return uptime.tv_sec * 1000 + uptime.tv_nsec / 1'000'000;
}

int TotalMegabytes() {
    return MemoryFigure("MemTotal:");
}

int AvailableMegabytes() {
    return MemoryFigure("MemAvailable:");
}

std::vector<std::string> Resolve(const std::string& name) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &first) != 0) return {};
    const ScopeExit release([&] { freeaddrinfo(first); });

    std::vector<std::string> addresses;
    for (const int family : {AF_INET, AF_INET6}) {
        for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
            char text[NI_MAXHOST];
            if (entry->ai_family == family &&
                getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
                addresses.emplace_back(text);
        }
    }
    return addresses;
}

}  // namespace tamrel::machine
