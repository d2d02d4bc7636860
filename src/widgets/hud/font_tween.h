#pragma once

#include "engine/animation/tween.h"
#include "engine/text/text_mesh.h"

namespace tamrel {

/// Flashes a text in the world from cyan back to white.
class FontTween : public Component {
public:
    Ref<MeshRenderer> _meshRenderer;
    Ref<TextMesh> mesh;
    float duration1 = 0.01f, duration2 = 0.15f;  ///< For the scripts.
    float duration3 = 0.02f;                     ///< Of the flash.

    void Play();

private:
    void Awake() override;

    std::shared_ptr<Tween> tween;
};

}  // namespace tamrel
