/*
 * Gives each new text the next number under a lock, starting after 0 for "_MainTex"; numbers
 * follow the order of first use, so they can differ between runs.
 */
#include "engine/render/shader_name.h"

#include <mutex>

#include "base/text.h"

namespace tamrel {

ShaderName::ShaderName(std::string_view text) {
    static std::mutex mutex;
    static TextMap<uint32_t> ids{{"_MainTex", MainTexture().id}};

    const std::lock_guard lock(mutex);
    const auto found = ids.find(text);
    id = found != ids.end() ? found->second : ids.emplace(text, ids.size()).first->second;
}

}  // namespace tamrel
