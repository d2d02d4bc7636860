#pragma once

#include <string>
#include <vector>

namespace tamrel {

/// What the editor starts with. The settings and then the actions go to the selected object.
struct EditOptions {
    std::vector<std::string> bundles;  ///< Files that hold the scene and what it needs.
    std::string object;                ///< The path of the object to select; the scene's first by default.
    std::vector<std::string> settings, actions;
};

}  // namespace tamrel
