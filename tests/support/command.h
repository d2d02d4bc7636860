#pragma once

#include <string>

namespace tamrel {

/// Runs a shell command and gives its standard output. One that does not succeed fails the test.
std::string RunCommand(const std::string& command);

}  // namespace tamrel
