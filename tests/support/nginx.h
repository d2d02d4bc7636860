#pragma once

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace tamrel {

/// A real web server that serves a folder on a free loopback port.
class Nginx {
public:
    explicit Nginx(const std::string& root);

    const std::string& Url() const { return url; }

private:
    bool TryPort(const std::string& root, int port);

    TempFolder home;
    std::string url;
    std::optional<ChildProcess> process;
};

}  // namespace tamrel
