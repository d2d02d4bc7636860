/*
 * Measures how much work the UI does when one graphic among hundreds or thousands changes, and
 * what a raycast costs on the same screen. IconScreen owns a runtime and fills a canvas with icons
 * and labels. Its Measure times a change together with the canvas update, then runs one whole
 * frame with a further change to fill the counters.
 */
#include <benchmark/benchmark.h>

#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

/// A canvas of icons from one atlas, each with a label on it.
struct IconScreen {
    explicit IconScreen(int64_t graphics) {
        Transform& root = SceneObject::New("Canvas").AddComponent<Canvas>().GetTransform();
        Texture& atlas = Create<Texture>(256, 256);
        // Each pass makes two graphics, an icon and its label, so an argument of 200 gives 100 of
        // each. The benchmarks that use labels[50] need at least 102 graphics.
        for (int i = 0; i < graphics / 2; ++i) {
            Image& icon = SceneObject::New("Icon", &root).AddComponent<Image>();
            icon.SetSprite(&Create<Sprite>(atlas, SpriteShape{{float(i % 8 * 32), 0, 32, 32}}));
            // Forty icons fill a row: number 41 lands at 32 across and 28 down.
            icon.GetRectTransform().SetSpan(kHorizontal, float(i % 40 * 32), 30);
            icon.GetRectTransform().SetSpan(kVertical, float(i / 40 * 28), 26);
            Text& label = SceneObject::New("Label", &icon.GetTransform()).AddComponent<Text>();
            label.GetRectTransform().Stretch();
            label.SetStyle({.fontSize = 11});
            label.SetText(std::to_string(1000 + i));
            labels.push_back(&label);
        }
        // Building the screen is first-time work, which these frames keep out of the timing.
        for (int i = 0; i < 3; ++i) Frame();
    }

    void Frame() { runtime.engine.RunFrame(1.0 / 60); }

    /// Times `change` and the toolkit's answer to it. The frame's pixels, which no change alters in number, are left
    /// out; what one whole frame with the change builds, sends and draws is in the counters.
    void Measure(benchmark::State& state, FunctionRef<void(int)> change) {
        CanvasSystem& canvases = Service<CanvasSystem>();
        int step = 0;
        for (auto _ : state) {
            change(++step);
            canvases.Update();
        }
        // Finishes whatever the timed changes left over, so that the counters below cover a single
        // change.
        Frame();
        const int64_t built = canvases.MeshesBuilt();
        change(++step);
        Frame();
        state.counters["meshes"] = double(canvases.MeshesBuilt() - built);
        state.counters["uploaded"] = double(Service<Graphics>().LastFrame().uploadedBytes);
        state.counters["calls"] = Service<Graphics>().LastFrame().drawCalls;
    }

    // The folder stands before the runtime, which takes its path when built and is destroyed
    // before it.
    TempFolder folder;
    Runtime runtime{{.dataFolder = folder.Path()}};
    std::vector<Text*> labels;
};

void Steady(benchmark::State& state) {
    IconScreen(state.range()).Measure(state, [](int) {});
}

void ChangeOneLabel(benchmark::State& state) {
    IconScreen screen(state.range());
    // Consecutive steps give different numbers (37, 74, and so on to 1998, then 35), so the text
    // really changes at every step.
    screen.Measure(state, [&](int step) { screen.labels[50]->SetText(std::to_string(step * 37 % 2000)); });
}

void MoveOneIcon(benchmark::State& state) {
    IconScreen screen(state.range());
    // The label was created under its icon, so its parent rectangle is the icon's, and the label
    // moves along with it.
    RectTransform& icon = *screen.labels[50]->GetRectTransform().ParentRect();
    screen.Measure(state, [&](int step) { icon.SetAnchoredPosition({step % 500, -100}); });
}

void HideAndShowOneLabel(benchmark::State& state) {
    IconScreen screen(state.range());
    screen.Measure(state, [&](int step) { screen.labels[50]->Owner().SetActive(step % 2 == 0); });
}

void RaycastThatMisses(benchmark::State& state) {
    const IconScreen screen(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(Raycast({1, 1}));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Steady)->Apply(Sizes)->Arg(400);
BENCHMARK(ChangeOneLabel)->Apply(Sizes);
BENCHMARK(MoveOneIcon)->Apply(Sizes);
BENCHMARK(HideAndShowOneLabel)->Apply(Sizes);
BENCHMARK(RaycastThatMisses)->Apply(Sizes);

}  // namespace
}  // namespace tamrel
