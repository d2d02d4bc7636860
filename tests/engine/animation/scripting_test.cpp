/*
 * Runs tweens and particle effects from Lua against a stepped engine. Objects are spawned from
 * JSON and handed over as globals, then scripts act on them and report back what they see.
 */
#include "support/test_engine.h"

namespace tamrel {
namespace {

using ScriptedAnimation = TestEngine;

TEST_F(ScriptedAnimation, TweensChainAndOutliveTheirVariables) {
    SetGlobal("label", Spawn(R"({"components": {"TextMesh": {"text": "-12", "alignment": "Center"}}})"));
    RunLua(R"(
        local text = label:GetComponent(TextMesh)
        Sequence.New(label)
            :Then(label.transform:MoveAlong({{x = 0, y = 2}, {x = 2, y = 2}}, 1):WithEase(Ease.Linear))
            :Alongside(text:FadeTo(0, 1))
            :ThenCall(function() SceneObject.Destroy(label) end)
        count = Tween.Value(0, 100, 2, function(value) text.text = tostring(value) end, text):WithEase(Ease.Linear)
        collectgarbage()
        function Describe() return table.concat({label.transform.position.y, text.color.a, text.text}, " ") end)");
    Step(1, 0.5);
    // Half of the four-unit path ends at y = 2, the default ease has taken the alpha three
    // quarters down, and the count is at 25 of 100.
    EXPECT_EQ(RunLua<std::string>("return Describe()"), "2 0.25 25");
    Step(3, 0.5);
    // The count died with the label's text, yet its methods can still be called and chained.
    EXPECT_TRUE(RunLua<bool>("count:Rewind():Play():Kill(); return IsNull(label) and not count.alive"));
}

TEST_F(ScriptedAnimation, TweensOfAClosedMachineDoNoHarm) {
    RunLua("Tween.Value(0, 1, 1, function() end):WithLoops(-1):AfterEachStep(function() end)");
    Step();
    // Closes Lua while an endless tween still refers to its functions; the steps that follow must
    // not call them.
    lua.reset();
    Step(2);
}

TEST_F(ScriptedAnimation, EffectsComeFromTemplates) {
    SetGlobal("effect", Spawn(R"({"components": {
        "ParticleSystem": {"playOnWake": false, "endColor": "#ff000000"}, "ParticleRenderer": {"sortingOrder": 3}}})"));
    RunLua("sparks = effect:GetComponent(ParticleSystem); assert(not sparks.isEmitting); sparks:Play()");
    EXPECT_TRUE(RunLua<bool>("return sparks.isEmitting and sparks.renderer.sortingOrder == 3"));
}

}  // namespace
}  // namespace tamrel
