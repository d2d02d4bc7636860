#include "core/engine_main_thread_dispatcher.h"

#include <atomic>
#include <condition_variable>
#include <deque>

#include "base/clock.h"
#include "base/scope_exit.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

constexpr double kBudgetSeconds = 0.012;
constexpr std::chrono::milliseconds kWorkerTurn{1};

/// Work for the main thread. What a running item queues joins the same pass; what other threads queue meanwhile waits
/// for the next, so they can neither prolong a frame nor be held up by one.
template <class Item>
class PassQueue {
public:
    void Push(Item item) {
        if (inPass) return due.push_back(std::move(item));
        const std::lock_guard lock(mutex);
        arrived.push_back(std::move(item));
    }

    /// Hands over the items in order, until `run` tells false or fails.
    void RunPass(FunctionRef<bool(const Item&)> run) {
        TakeArrived();
        inPass = true;
        const ScopeExit endPass([] { inPass = false; });
        for (bool goOn = true; goOn && !due.empty();) {
            const Item item = std::move(due.front());
            due.pop_front();
            goOn = run(item);
        }
    }

    void Clear() {
        TakeArrived();
        std::exchange(due, {});
    }

private:
    void TakeArrived() {
        const std::lock_guard lock(mutex);
        std::ranges::move(arrived, std::back_inserter(due));
        arrived.clear();
    }

    static inline thread_local bool inPass = false;
    std::mutex mutex;
    std::vector<Item> arrived;
    std::deque<Item> due;
};

class WorkerQueue {
public:
    void Push(Action action) {
        const std::lock_guard lock(mutex);
        actions.push_back(std::move(action));
        filled.notify_one();
    }

    void Serve(const std::stop_token& stop) {
        while (const Action action = NextTurn(stop)) Guarded(action);
    }

    void Clear() {
        std::deque<Action> dropped;
        const std::lock_guard lock(mutex);
        dropped.swap(actions);
    }

private:
    /// Gives no action once the thread is to stop.
    Action NextTurn(const std::stop_token& stop) {
        std::this_thread::sleep_for(kWorkerTurn);
        std::unique_lock lock(mutex);
        filled.wait(lock, stop, [&] { return !actions.empty(); });
        if (stop.stop_requested()) return {};
        Action action = std::move(actions.front());
        actions.pop_front();
        return action;
    }

    std::mutex mutex;
    std::condition_variable_any filled;
    std::deque<Action> actions;
};

PassQueue<Action> actions;
PassQueue<std::shared_ptr<MyCallBack>> budgetedItems;
WorkerQueue workerActions;
Ref<EngineMainThreadDispatcher> instance;

/// Stands in for the handle, which only the main thread may test.
std::atomic<bool> exists;

Routine RunAfter(float seconds, Action action) {
    co_await Wait::Seconds(seconds);
    action();
}

}  // namespace

void EngineMainThreadDispatcher::Create() {
    if (!instance) SceneObject::New("EngineMainThreadDispatcher").AddComponent<EngineMainThreadDispatcher>();
}

void EngineMainThreadDispatcher::Delete() {
    if (instance) Destroy(&instance->Owner());
}

void EngineMainThreadDispatcher::Enqueue(Action action) {
    if (exists && action) actions.Push(std::move(action));
}

void EngineMainThreadDispatcher::Enqueue1(std::shared_ptr<MyCallBack> item) {
    if (exists && item) budgetedItems.Push(std::move(item));
}

void EngineMainThreadDispatcher::EnqueueThread(Action action) {
    if (exists && action) workerActions.Push(std::move(action));
}

void EngineMainThreadDispatcher::Delay(Action action, float seconds) {
    if (instance && action) instance->StartRoutine(RunAfter(seconds, std::move(action)));
}

void EngineMainThreadDispatcher::Awake() {
    if (instance) return;
    instance = this;
    exists = true;
    thread = std::jthread([](const std::stop_token& stop) { workerActions.Serve(stop); });
}

void EngineMainThreadDispatcher::Tick(const Frame&) {
    const double start = Clock::Now();
    budgetedItems.RunPass([&](const std::shared_ptr<MyCallBack>& item) {
        const bool failed = !Guarded([&] { item->Call(); });
        return failed || Clock::Now() - start <= kBudgetSeconds;
    });
    actions.RunPass([](const Action& action) {
        action();
        return true;
    });
}

void EngineMainThreadDispatcher::OnDestroy() {
    if (instance.Get() != this) return;
    instance = nullptr;
    exists = false;
    thread = {};

    // No dispatcher will follow, and what the items hold must not outlive the engine.
    if (Engine::Current().ShuttingDown()) {
        actions.Clear();
        budgetedItems.Clear();
        workerActions.Clear();
    }
}

}  // namespace tamrel
