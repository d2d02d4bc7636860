#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/event.h"
#include "engine/render/draw.h"
#include "engine/scene/engine.h"

struct ImGuiIO;

namespace tamrel {

/// The service that runs Dear ImGui on the device's input, and draws it over everything else.
class ImmediateGui {
public:
    explicit ImmediateGui(Engine& engine);
    ~ImmediateGui();

    /// Raised once a frame, after the late callbacks. Only its listeners may call ImGui.
    Event<> drawing;

    bool WantsPointer() const;

private:
    void LoadFont(ImGuiIO& io);
    void RunPass(const Frame& frame);
    void BuildDraws();

    Bytes fontFile;  ///< ImGui reads glyphs from it while it builds its atlas.
    Owned<Texture> font;
    Owned<Mesh> mesh;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Draw> draws;
};

}  // namespace tamrel
