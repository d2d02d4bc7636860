#pragma once

#include <memory>
#include <string>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace tamrel {

/// An X server without a screen, on a display number that was free, for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// Such as ":3", for DISPLAY; empty when the server could not start, such as when it is not installed.
    const std::string& Name() const { return name; }

    /// What the server said, to show why it did not start.
    std::string Log() const;

private:
    TempFolder folder;
    std::unique_ptr<ChildProcess> server;
    std::string name;
};

}  // namespace tamrel
