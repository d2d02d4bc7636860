#pragma once

#include <thread>

#include "engine/scene/component.h"

namespace tamrel {

/// A heavy piece of main-thread work, such as making a texture of decoded pixels.
class MyCallBack {
public:
    virtual ~MyCallBack() = default;
    virtual void Call() = 0;
};

/// Moves work between the main thread and the others. Any thread may queue, and never waits for queued work to run.
/// What is offered while there is no dispatcher is dropped; what is waiting when one goes is left for the next.
class EngineMainThreadDispatcher : public Component {
public:
    static void Create();
    static void Delete();

    /// Runs in the next frame, or in this one when a queued action asks. A failure leaves the rest for the next frame.
    static void Enqueue(Action action);

    /// Runs in one of the next frames, each of which spends about 12 ms on these.
    static void Enqueue1(std::shared_ptr<MyCallBack> item);

    /// Runs on the dispatcher's own thread, which takes at most one a millisecond.
    static void EnqueueThread(Action action);

    /// Runs after so many seconds of game time. Main thread only.
    static void Delay(Action action, float seconds);

private:
    void Awake() override;
    void Tick(const Frame& frame) override;
    void OnDestroy() override;

    std::jthread thread;
};

}  // namespace tamrel
