#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/ui/controls/scroll_view.h"
#include "support/list_cases.h"

namespace tamrel {
namespace {

/// Frames in which a finger drags a list to and fro over the middle of its items, timed up to the finished batches.
/// Drawing them is left out: it is the same work for any count, and its time jumps with the driver's threads.
class ScrollingList : public TestLists {
public:
    void Measure(benchmark::State& state, const ListCase& list) {
        SceneObject& object = Open(list, static_cast<int>(state.range()));
        // One grid has a mark for every page, and thousands of marks would be all that is measured.
        Find("List/Marks").SetActive(false);
        Press({200, 150});
        int step = 0;
        const auto frame = [&] { MoveTo(Vector2(200, 150) + Vector2(std::abs(++step % 40 - 20) * 23 - 230)); };
        for (int warm = 0; warm < 200; ++warm) {
            if (warm == 40) object.GetComponent<ScrollView>()->SetNormalizedPosition(Vector2(0.5f));
            frame();
        }
        const auto countObjects = [&] { return double(object.GetComponentsInChildren<Transform>(true).size()); };
        const double before = countObjects();
        engine.On(Phase::Layout).Add([this](const Frame&) { laidOut = Stopwatch::now(); });
        for (auto _ : state) {
            const Stopwatch::time_point start = Stopwatch::now();
            frame();
            state.SetIterationTime(std::chrono::duration<double>(laidOut - start).count());
        }
        state.counters["created"] = countObjects() - before;
    }

private:
    using Stopwatch = std::chrono::steady_clock;

    void TestBody() override {}

    Stopwatch::time_point laidOut;
};

const bool kRegistered = [] {
    for (const ListCase& list : ListCases())
        benchmark::RegisterBenchmark((list.name + (list.horizontal ? "/across" : "/down")).c_str(),
                                     [list](benchmark::State& state) { ScrollingList().Measure(state, list); })
            ->Arg(100)
            ->Arg(100'000)
            ->Iterations(4000)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace tamrel
