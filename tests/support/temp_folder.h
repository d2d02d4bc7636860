#pragma once

#include <string>

#include "base/bytes.h"

namespace tamrel {

/// A new, empty folder that is removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const;

    /// Writes a file in the folder and gives its path.
    std::string Write(std::string_view name, ByteView bytes) const;

private:
    std::string path;
};

}  // namespace tamrel
