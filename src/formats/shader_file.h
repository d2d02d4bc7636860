#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/function_ref.h"
#include "base/geometry.h"

namespace tamrel {

/// Draws are made in rising order of queue, within a sorting layer and order.
namespace render_queue {
constexpr int kBackground = 1000, kOpaque = 2000, kCutout = 2450, kTransparent = 3000, kOverlay = 4000;

/// Queues up to this one are drawn before all others, and from near to far.
constexpr int kLastOpaque = 2500;
}  // namespace render_queue

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    TargetColor,
    OneMinusTargetColor,
    TargetAlpha,
    OneMinusTargetAlpha,
};

enum class Comparison : uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

/// The front of a triangle is the side from which its corners run clockwise.
enum class Culling : uint8_t { Off, Back, Front };

struct RenderState {
    /// The factors of source and target colour, then of source and target alpha.
    using Blend = std::array<BlendFactor, 4>;
    static constexpr Blend kNoBlend{BlendFactor::One, BlendFactor::Zero, BlendFactor::One, BlendFactor::Zero};

    Blend blend = kNoBlend;
    Comparison depthTest = Comparison::LessEqual;
    bool depthWrite = true;
    Culling cull = Culling::Back;
    uint8_t colorMask = 0b1111;  ///< Red is the lowest bit.

    bool operator==(const RenderState&) const = default;
};

/// How far the renderer may go in joining draws of a shader into one.
enum class Batching : uint8_t {
    None,
    Geometry,  ///< Vertices may arrive in world space, with the identity as the model matrix.
    Textures,  ///< Also, the main texture may be a page of many, with the coordinates moved to match.
};

/// A shader as its file describes it. The syntax is in docs/shaders.md.
struct ShaderFile {
    /// In the code, line n of `sources[i]` is numbered i times this, plus n. Drivers lose GLSL's own file numbers.
    static constexpr size_t kLinesPerSource = 10000;

    struct Pass {
        std::map<std::string, std::string, std::less<>> tags;
        RenderState state;
        std::string vertex, fragment;  ///< GLSL
    };

    struct Level {
        int detail = 0;
        std::vector<Pass> passes;
    };

    struct Property {
        std::string name;
        Vector4 value;
        std::string texture;  ///< The name of a plain texture, or empty for a property made of numbers.
    };

    std::string name;
    int queue = render_queue::kOpaque;
    Batching batching = Batching::Geometry;
    std::vector<std::string> keywords;
    std::vector<Property> properties;
    std::vector<Level> levels;         ///< At least one, the most detailed first.
    std::vector<std::string> sources;  ///< The file itself, then what it includes.
};

/// A failure names the file and the line. `readInclude` gives the text of a shared file, or fails.
ShaderFile ParseShaderFile(std::string_view fileName, std::string_view text,
                           FunctionRef<std::string(std::string_view name)> readInclude);

}  // namespace tamrel
