#pragma once

#include <string>
#include <vector>

#include "engine/host/host.h"

/// What the computer that we run on says about itself.
namespace tamrel::machine {

DeviceFacts Facts();
int64_t UptimeMilliseconds();
int TotalMegabytes();
int AvailableMegabytes();

/// The addresses of a name by the system's resolver, IPv4 first; none when it has none. It blocks.
std::vector<std::string> Resolve(const std::string& name);

}  // namespace tamrel::machine
