/*
 * Drives scene objects frame by frame and checks when component callbacks, routines, delayed calls
 * and scene changes take effect. Tests build small trees, advance the engine with Step, and
 * compare counters or the probes' shared trace with exact values. That trace is static, so it has
 * to be emptied before the part of a test that reads it. Ref handles outlive their objects here,
 * which lets a test ask afterwards whether an object is gone.
 */
#include "engine/object/bind.h"
#include "engine/scene/scenes.h"
#include "probe.h"

namespace tamrel {
namespace {

class LifeCycle : public TestEngine {
protected:
    // Drops whatever an earlier test left in the static trace, which would otherwise show up in
    // the first comparison.
    LifeCycle() { Probe::TakeTrace(); }
};

class ParentWatcher : public Component {
public:
    int heard = 0;

private:
    void OnParentChanged() override { ++heard; }
};

TEST_F(LifeCycle, TellsOfANewParentAlsoWhatJoinedAfterOthersShowedThatTheyDoNotListen) {
    SceneObject& holder = SceneObject::New("holder");
    SceneObject& root = SceneObject::New("root");
    SceneObject& leaf = SceneObject::New("leaf", &root.GetTransform());
    leaf.AddComponent<Probe>();
    // At this move leaf holds no component that overrides OnParentChanged. If the engine remembers
    // that nobody below root listens, adding the watcher has to undo it.
    root.GetTransform().SetParent(&holder.GetTransform(), false);

    const auto& watcher = leaf.AddComponent<ParentWatcher>();
    root.GetTransform().SetParent(nullptr, false);
    root.GetTransform().SetParent(&holder.GetTransform());
    // Both moves after the watcher's arrival count, although it is root that moves and not leaf
    // itself.
    EXPECT_EQ(watcher.heard, 2);
}

TEST_F(LifeCycle, RunsInOrderAndWaitsForTheFirstActivation) {
    SceneObject& object = SceneObject::New("a");
    // Switched off before the probe is added, so that even Awake has to wait.
    object.SetActive(false);
    object.AddComponent<Probe>();
    Step();
    engine.AnnouncePause(true);
    EXPECT_EQ(Probe::TakeTrace(), "");

    object.SetActive(true);
    Step(2);
    engine.AnnouncePause(true);
    EXPECT_EQ(Probe::TakeTrace(), "a.awake a.enable a.start a.tick a.late a.tick a.late a.pause");

    object.SetActive(false);
    object.SetActive(true);
    Step();
    Destroy(&object);
    // Reactivation repeats enable but neither awake nor start, and Destroy runs disable and
    // destroy without waiting for a step.
    EXPECT_EQ(Probe::TakeTrace(), "a.disable a.enable a.tick a.late a.disable a.destroy");
}

TEST_F(LifeCycle, SurvivesDestructionFromInsideAnyCallback) {
    for (const char* callback : {"start", "tick", "late", "disable", "destroy"}) {
        Probe& parent = NewProbe("parent");
        const Ref<Probe> child = NewProbe("child", &parent), sibling = NewProbe("sibling", &parent);
        child->on[callback] = [&] { Destroy(&parent.Owner()); };
        Step();
        // The hooks on start, tick and late have fired by now; those on disable and destroy fire
        // only through this call, which makes the child's destruction re-enter itself through its
        // parent.
        if (child) Destroy(&child->Owner());
        Step();

        EXPECT_FALSE(child || sibling) << callback;
        const std::string trace = Probe::TakeTrace();
        // Equal first and last positions mean that the entry occurs exactly once, so nothing is
        // torn down twice.
        for (const char* once : {"parent.destroy", "child.destroy", "sibling.destroy", "sibling.disable"})
            EXPECT_TRUE(trace.find(once) != trace.npos && trace.find(once) == trace.rfind(once)) << trace;
    }
}

TEST_F(LifeCycle, LetsADyingParentRescueItsChild) {
    Probe& parent = NewProbe("parent");
    const Ref<Probe> child = NewProbe("child", &parent);
    // Works only if the parent's OnDestroy runs before its children are destroyed.
    parent.on["destroy"] = [&] { child->GetTransform().SetParent(nullptr); };
    Destroy(&parent.Owner());
    EXPECT_TRUE(child && child->Running());
}

TEST_F(LifeCycle, LogsAFailureWithItsPathAndGoesOn) {
    NewProbe("b", &NewProbe("a")).on["tick"] = [] { throw Error("broken"); };
    NewProbe("c");
    Step();
    EXPECT_LOGGED("object \"a/b\": Component: broken");
    EXPECT_THAT(Probe::TakeTrace(), HasSubstr("c.tick"));
}

TEST_F(LifeCycle, LeavesHandlesAbsentAlsoWhenTheirSlotIsUsedAgain) {
    const Ref<Probe> old = NewProbe("old");
    const auto callback = Bind(old.Get(), &Probe::Note);
    EXPECT_TRUE(callback == Bind(old.Get(), &Probe::Note));
    DestroyLater(&old->Owner());
    EXPECT_TRUE(old);
    Step();

    // May take over the slot of the destroyed probe; neither the old Ref nor the old callback may
    // then lead to it.
    Probe& fresh = NewProbe("fresh");
    Probe::TakeTrace();
    callback("called");
    EXPECT_EQ(Probe::TakeTrace(), "");
    EXPECT_FALSE(old || callback == Bind(&fresh, &Probe::Note));
    EXPECT_FAILS(old->Owner(), "destroyed");
}

Routine Count(int* count, Wait wait) {
    // Counts in the loop's step, so only waits that have ended are counted.
    for (;; ++*count) co_await wait;
}

TEST_F(LifeCycle, ResumesRoutinesByTheirKindOfTime) {
    Probe& probe = NewProbe("a");
    int frames = 0, seconds = 0, unscaled = 0, fixed = 0, ends = 0;
    probe.StartRoutine(Count(&frames, Wait::NextFrame()));
    probe.StartRoutine(Count(&seconds, Wait::Seconds(1)));
    probe.StartRoutine(Count(&unscaled, Wait::UnscaledSeconds(1)));
    probe.StartRoutine(Count(&fixed, Wait::FixedStep()));
    probe.StartRoutine(Count(&ends, Wait::EndOfFrame()));
    engine.SetTimeScale(0.5f);
    Step(121);
    // At half speed, the 121 frames complete two unscaled one-second waits but just one scaled
    // wait.
    EXPECT_THAT((std::vector{frames, seconds, unscaled, fixed, ends}), ElementsAre(121, 1, 2, 50, 121));

    // Deactivation ends the routines for good: after reactivation and another step, frames is
    // still 121.
    probe.Owner().SetActive(false);
    probe.Owner().SetActive(true);
    Step();
    EXPECT_EQ(frames, 121);
}

TEST_F(LifeCycle, KeepsDelayedCallsWhileInactiveUntilCancelled) {
    Probe& probe = NewProbe("a");
    int once = 0, repeats = 0;
    probe.CallAfter("once", 20, [&] { ++once; });
    probe.CallAfter("never", 1, [&] { ADD_FAILURE(); });
    probe.CallRepeating("again", 0.25, 0.25, [&] {
        if (++repeats == 40) probe.CancelCalls("again");
    });
    probe.CancelCalls("never");
    probe.Owner().SetActive(false);
    StepSeconds(9.9, 0.1);
    // 39 * 0.25 = 9.75 s. Were each wait restarted at the 0.1 s frame that served it, calls would
    // come 0.3 s apart and only 33 would fit.
    EXPECT_EQ(repeats, 39);
    StepSeconds(10, 0.1);
    EXPECT_EQ(once, 0);
    Step(1, 0.1);
    EXPECT_EQ(std::pair(once, repeats), std::pair(1, 40));
}

TEST_F(LifeCycle, ReplacesScenesButKeepsWhatAskedToStay) {
    MakeBundle("scenes", {{"town.scene.json", R"({"objects": [{"name": "Well"}]})"}, {"bad.scene.json", "{"}});
    Scenes& scenes = Service<Scenes>();
    scenes.buildOrder = {"town"};
    const Ref<Probe> kept = NewProbe("kept"), dropped = NewProbe("dropped");
    kept->Owner().KeepAcrossScenes();
    // The broken file must fail before the current scene is given up, hence the check that dropped
    // is still there.
    EXPECT_FAILS(scenes.Load("bad"), "scenes/bad.scene.json");
    EXPECT_TRUE(dropped);

    scenes.Load(0);
    EXPECT_TRUE(kept && !dropped && SceneObject::Find("Well"));

    bool done = false;
    // The callback runs after the objects are gone, so its own search for Well must come back
    // empty.
    scenes.UnloadLater("town", [&] { done = !SceneObject::Find("Well"); });
    EXPECT_TRUE(SceneObject::Find("Well"));
    Step();
    EXPECT_TRUE(done && kept);
}

}  // namespace
}  // namespace tamrel
