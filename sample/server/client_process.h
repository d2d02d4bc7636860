#pragma once

#include <string>
#include <vector>

namespace tamrel {

/// Runs a program to its end, passing SIGINT and SIGTERM on to it, and gives its exit code as a shell would.
int RunClient(std::vector<std::string> command);

}  // namespace tamrel
