/*
 * Drives the program one frame at a time and keeps the services that do the work. `RunFrame` moves
 * the clock first, then takes the phases and the scheduler through a fixed order, with destruction
 * last. Fixed steps follow game time on a second clock, `fixedTime`, in equal strides. The
 * destructor takes the objects down before the services, which they may still use.
 */
#include "engine/scene/engine.h"

#include "engine/object/registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace tamrel {
namespace {

// After a long stall the fixed steps give up on the lost time rather than stall the next frame too.
constexpr double kLongestCatchUp = 0.34;

Engine* current = nullptr;

}  // namespace

Engine::Engine() : types(std::make_unique<Registry>()) {
    current = this;
    Service<Scheduler>();
    Service<Scenes>();
}

Engine::~Engine() {
    shuttingDown = true;
    for (auto& phase : phases) phase.Clear();
    DestroyEverything();
    while (!services.empty()) {
        // The entry is copied and taken off the list before the service is destroyed, because a
        // destructor that asks for a new service appends to this list; the loop then takes that
        // one next.
        const KeptService newest = services.back();
        services.pop_back();
        newest.destroy(*newest.slot);
        *newest.slot = nullptr;
        ObjectTable::Sweep();
    }
    mailbox.Discard();
    ObjectTable::Sweep();
    current = nullptr;
}

void Engine::DestroyEverything() {
    // Destruction can make things, such as a singleton that is touched once more: go on until nothing is left.
    for (std::vector<Object*> objects; objects = ObjectTable::All(), !objects.empty(); ObjectTable::Sweep()) {
        for (Scene* scene : Service<Scenes>().All()) Destroy(scene);
        for (Object* object : objects)
            if (!dynamic_cast<Component*>(object)) Destroy(object);
    }
}

Engine& Engine::Current() {
    if (!current) throw Error("the engine is not running");
    return *current;
}

// Owns `service` from the call on, so a duplicate is destroyed before the error goes out, and the
// first one keeps its slot. A service whose constructor asks for another is listed after it, and
// so goes before it.
void Engine::Keep(void*& slot, void* service, void (*destroy)(void*)) {
    if (slot) {
        destroy(service);
        throw Error("a service has been provided twice");
    }
    slot = service;
    services.push_back({&slot, destroy});
}

void Engine::RunFrame(double seconds) {
    Scheduler& scheduler = Service<Scheduler>();
    AdvanceTime(seconds);
    mailbox.Deliver();
    On(Phase::Input).Raise(frame);
    On(Phase::Pointer).Raise(frame);
    RunFixedSteps(scheduler);
    scheduler.RunTicks(Component::kTick, frame);
    scheduler.RunDue(Wait::Kind::GameTime);
    scheduler.RunDue(Wait::Kind::UnscaledTime);
    On(Phase::Tweens).Raise(frame);
    On(Phase::Animation).Raise(frame);
    scheduler.RunTicks(Component::kLateTick, frame);
    On(Phase::Late).Raise(frame);
    On(Phase::Layout).Raise(frame);
    On(Phase::Render).Raise(frame);
    scheduler.RunDue(Wait::Kind::EndOfFrame);
    On(Phase::Present).Raise(frame);
    scheduler.DestroyDue(frame.time);
    ObjectTable::Sweep();
}

void Engine::AdvanceTime(double seconds) {
    ++frame.number;
    frame.unscaledDelta = static_cast<float>(seconds);
    frame.delta = static_cast<float>(seconds * timeScale);
    frame.unscaledTime += seconds;
    frame.time += seconds * timeScale;
}

void Engine::RunFixedSteps(Scheduler& scheduler) {
    scheduler.RunStarts();
    // If game time jumps from 10 to 12 with `fixedTime` at 10, this moves it to 11.66, and 17
    // steps run instead of 100. What is left over below one step waits for the next frame.
    fixedTime = std::max(fixedTime, frame.time - kLongestCatchUp);
    while (fixedTime + kFixedStep <= frame.time) {
        fixedTime += kFixedStep;
        scheduler.RunTicks(Component::kFixedTick,
                           {frame.number, kFixedStep, kFixedStep, fixedTime, frame.unscaledTime});
        scheduler.RunDue(Wait::Kind::FixedStep);
    }
}

void Engine::SetTimeScale(float scale) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= 100)) throw Error("the time scale is a number from 0 to 100, not {}", scale);
    timeScale = scale;
}

// Collects the components first, because `tell` may change the tree, which the walk does not
// allow. The flags are read just before each call, since an earlier callback may have switched off
// the object of a later component.
void Engine::Announce(FunctionRef<void(Component&)> tell) {
    std::vector<Component*> components;
    for (const Scene* scene : Service<Scenes>().All())
        for (const SceneObject* root : scene->Roots())
            root->VisitComponents(false, [&](Component& component) { components.push_back(&component); });
    for (Component* component : components)
        if (component->awake && !component->finished && component->Owner().ActiveInHierarchy())
            component->Guard([&] { tell(*component); });
}

void Engine::AnnounceFocus(bool hasFocus) {
    Announce([&](Component& component) { component.OnFocus(hasFocus); });
}

void Engine::AnnouncePause(bool isPaused) {
    Announce([&](Component& component) { component.OnPause(isPaused); });
}

void Engine::AnnounceQuit() {
    Announce([](Component& component) { component.OnQuit(); });
}

void Engine::Quit(int code) {
    if (!exitCode) exitCode = code;
}

const Frame& CurrentFrame() {
    return Engine::Current().frame;
}

void DestroyLater(Object* object, double seconds) {
    if (object) Service<Scheduler>().DestroyAt(CurrentFrame().time + seconds, *object);
}

}  // namespace tamrel
