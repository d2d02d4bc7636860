#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamrel {

/// The name of a shader property or keyword, reduced to a number. Text converts to it at the cost of a look-up, so
/// code that runs every frame keeps one.
class ShaderName {
public:
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
    ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

    /// "_MainTex".
    static constexpr ShaderName MainTexture() { return ShaderName(0U); }

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
    auto operator<=>(const ShaderName&) const = default;

private:
    constexpr explicit ShaderName(uint32_t id) : id(id) {}

    uint32_t id;
};

}  // namespace tamrel
