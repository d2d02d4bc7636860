/*
 * Times text layout with vertex building, on ordinary and on extreme strings, and an engine frame
 * that advances many tweens. Strings and scene are made before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"

namespace tamrel {
namespace {

/// From a string to vertices, with the glyphs in the atlas already.
void SetText(benchmark::State& state, std::string_view piece, int repeats) {
    std::string text;
    while (repeats-- > 0) text += piece;
    Engine engine;
    Font& font = Font::Default();
    TextVertices quads;
    for (auto _ : state) font.BuildVertices(font.Lay(text, {.fontSize = 20}, {0, 0, 400, 300}), quads);
}

constexpr std::string_view kChatLine =
    "[世界] <a=7><color=#00ff00>一剑封喉</color></a>：收购屠龙宝刀，price 5000 <sprite=3>";

BENCHMARK_CAPTURE(SetText, label, "等级 42", 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetText, chat_line, kChatLine, 1)->Unit(benchmark::kMicrosecond);
// The line has 70 characters with its tags, so 1400 copies make 98,000.
BENCHMARK_CAPTURE(SetText, chat_of_100000, kChatLine, 1400)->Unit(benchmark::kMillisecond);
// No tag here is ever closed, so work that rescans the text for each tag would show as quadratic
// time.
BENCHMARK_CAPTURE(SetText, unclosed_tags_100000, "<color=<b>", 10'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SetText, combining_marks_100000, "\u0301", 100'000)->Unit(benchmark::kMillisecond);

void FrameOfThousandTweens(benchmark::State& state) {
    Engine engine;
    // Endless loops keep all thousand tweens running, however many frames the library asks for.
    for (int i = 0; i < 1000; ++i)
        ScaleTo(SceneObject::New("Icon").GetTransform(), Vector3(2), 1).WithLoops(Tween::kForever, LoopKind::Yoyo);
    for (auto _ : state) engine.RunFrame(1.0 / 60);
}
BENCHMARK(FrameOfThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamrel
