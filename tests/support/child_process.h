#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tamrel {

/// A program that runs beside the test, and is killed at the end if it still does.
class ChildProcess {
public:
    /// Both its outputs go into the file `logPath`.
    ChildProcess(const std::vector<std::string>& arguments, const std::string& logPath);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal);

    /// Nothing while it runs; 128 plus the signal when one ended it.
    std::optional<int> ExitCode();

    /// The most memory that it has held resident, in bytes: so far while it runs, in all once it has ended.
    size_t PeakResidentBytes();

private:
    int id = 0;
    std::optional<int> exitCode;
    size_t peakKilobytes = 0;
};

}  // namespace tamrel
