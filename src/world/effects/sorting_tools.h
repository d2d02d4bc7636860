#pragma once

#include "engine/animation/particle_system.h"

namespace tamrel {

/// Gives the listed renderers and particle systems a sorting order when it starts.
class PartucleSortLayer : public Component {
public:
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<ParticleSystem>> particle;
    int layer = 3;

    void SetSortingOrder(int sortingOrder) const;

private:
    void Start() override { SetSortingOrder(layer); }
};

/// The same for every renderer that was on its object or an active child when it woke.
class RenderQueueModifier : public Component {
public:
    int offetQueue = 1;  ///< A sorting order, whatever its name says.

    void Init() const;

private:
    void Awake() override;
    void Start() override { Init(); }

    std::vector<Ref<Renderer>> renderers;
};

/// Holds the mesh renderer of its object at a sorting order, every frame.
class SortOrderChange : public Component {
public:
    int order = 100;

private:
    void Tick(const Frame& frame) override;
};

}  // namespace tamrel
