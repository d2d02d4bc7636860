/*
 * Reads the output to its end before pclose waits, so a command that writes much cannot block on a
 * full pipe.
 */
#include "support/command.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace tamrel {

std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (int c = 0; pipe && (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return output;
}

}  // namespace tamrel
