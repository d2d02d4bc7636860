#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/event.h"
#include "base/function_ref.h"
#include "base/mailbox.h"
#include "engine/object/object.h"
#include "engine/scene/frame.h"

namespace tamrel {

class Component;
class Registry;
class Scheduler;

/// Runs the frame and owns what lives as long as the engine does. There is one at a time, on the main thread.
/// When it goes, it destroys the scenes, then every other object, then the services, newest first.
class Engine {
public:
    static constexpr float kFixedStep = 0.02f;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    Registry& Types() { return *types; }

    /// Work posted here from any thread runs at the start of the next frame.
    Mailbox& MainThread() { return mailbox; }

    /// The engine's one `T`, made on first use from the engine, from its mailbox, or from nothing.
    template <class T>
    T& Service() {
        if (T* service = FindService<T>()) return *service;
        if constexpr (std::is_constructible_v<T, Engine&>)
            return Provide<T>(std::make_unique<T>(*this));
        else if constexpr (std::is_constructible_v<T, Mailbox&>)
            return Provide<T>(std::make_unique<T>(mailbox));
        else if constexpr (std::is_default_constructible_v<T>)
            return Provide<T>(std::make_unique<T>());
        else
            throw Error("a service that is needed here has not been provided");
    }

    /// Null until the service has been made.
    template <class T>
    static T* FindService() {
        return static_cast<T*>(serviceSlot<T>);
    }

    /// Hands over a service that the engine cannot make by itself.
    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        Keep(serviceSlot<T>, service.release(), [](void* old) { delete static_cast<T*>(old); });
        return *FindService<T>();
    }

    Event<const Frame&>& On(Phase phase) { return phases[static_cast<size_t>(phase)]; }

    /// Runs one frame in which `seconds` of unscaled time pass.
    void RunFrame(double seconds);

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);

    /// Tell every woken component on an active object.
    void AnnounceFocus(bool hasFocus);
    void AnnouncePause(bool isPaused);
    void AnnounceQuit();

    /// Asks the program to end after this frame. The first code given counts.
    void Quit(int code);
    std::optional<int> ExitCode() const { return exitCode; }

    /// True while the engine takes everything down; nothing new should be started then.
    bool ShuttingDown() const { return shuttingDown; }

private:
    friend const Frame& CurrentFrame();

    struct KeptService {
        void** slot;
        void (*destroy)(void*);
    };

    template <class T>
    static inline void* serviceSlot = nullptr;

    void Keep(void*& slot, void* service, void (*destroy)(void*));
    void AdvanceTime(double seconds);
    void RunFixedSteps(Scheduler& scheduler);
    void DestroyEverything();
    void Announce(FunctionRef<void(Component&)> tell);

    std::unique_ptr<Registry> types;
    Mailbox mailbox;
    std::vector<KeptService> services;
    std::array<Event<const Frame&>, static_cast<size_t>(Phase::Count)> phases;
    Frame frame;
    double fixedTime = 0;
    float timeScale = 1;
    std::optional<int> exitCode;
    bool shuttingDown = false;
};

/// The current engine's one `T`.
template <class T>
T& Service() {
    T* service = Engine::FindService<T>();
    return service ? *service : Engine::Current().Service<T>();
}

/// Destroys the object at the end of the frame in which `seconds` of game time have passed.
void DestroyLater(Object* object, double seconds = 0);

}  // namespace tamrel
