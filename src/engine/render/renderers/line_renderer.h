#pragma once

#include "engine/render/renderers/renderer.h"

namespace tamrel {

/// Draws a ribbon through points, turned to face the camera. Width, colour and the texture's u run along its length.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> points;
    bool useWorldSpace = true;
    float startWidth = 1, endWidth = 1;
    Color startColor, endColor;

private:
    void Collect(const Camera& camera, DrawList& list) override;
    Material* DefaultMaterial() const override { return &Material::Default("Tamrel/Sprite"); }
    Vector3 WorldPoint(size_t index) const;
    std::array<Vertex, 2> CrossSection(size_t index, float share, const Camera& camera) const;

    Owned<Mesh> mesh;
    std::vector<Vertex> corners;
};

}  // namespace tamrel
