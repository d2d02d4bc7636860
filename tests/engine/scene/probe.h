/*
 * Supplies a component that records its life cycle callbacks in one static string and can run a
 * test's own code inside them. The engine calls the overrides, each passes its name to Note, and
 * Note writes the entry and then looks for a hook.
 */
#pragma once

#include <functional>
#include <map>

#include "support/test_engine.h"

namespace tamrel {

/// Notes each of its callbacks as "name.callback", and then runs what the test has hung on it.
class Probe : public Component {
public:
    // Shared by all probes, so it also shows the order of callbacks between objects and outlives
    // the probes.
    static inline std::string trace;
    static std::string TakeTrace() { return std::exchange(trace, {}); }

    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& callback) {
        // Written before the hook runs, so the entry stands even if the hook throws or destroys
        // this probe.
        trace += (trace.empty() ? "" : " ") + Owner().name + "." + callback;
        if (const auto hook = on.find(callback); hook != on.end()) hook->second();
    }

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Tick(const Frame&) override { Note("tick"); }
    void LateTick(const Frame&) override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
};

// A null parent makes a root object. The object owns the probe, so keep a Ref if it may be
// destroyed.
inline Probe& NewProbe(std::string name, Component* parent = nullptr) {
    return SceneObject::New(std::move(name), parent ? &parent->GetTransform() : nullptr).AddComponent<Probe>();
}

}  // namespace tamrel
