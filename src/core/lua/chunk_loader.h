#pragma once

#include <optional>

#include "base/bytes.h"

namespace tamrel {

/// Finds the file of a Lua chunk by its name.
class ChunkLoader {
public:
    /// True reads "luabyte/<name>.lua.bytes" in the platform folder, as a released client does. False looks for
    /// "<name>.lua" in the source folders of a development project.
    static inline bool beZip = false;

    static const std::string& GetOSDir();

    /// The name may end in ".lua" or not. One that would leave its folder finds nothing.
    static std::optional<Bytes> Read(std::string_view name);

    /// The chunk's file among the source folders of a development project, when it is there.
    static std::optional<std::string> FindSource(std::string_view name);

    /// What messages and tracebacks call the chunk: its name, or with the Lua debugger on, its source file, so that
    /// the debugger can show that.
    static std::string ChunkName(std::string_view name);
};

}  // namespace tamrel
