/*
 * Spawns objects whose sound and film come from files in memory, drives them from Lua, and checks
 * that a corrupt file is named in the error.
 */
#include "support/media_files.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

using ScriptedMedia = TestEngine;

TEST_F(ScriptedMedia, PlayFromBundles) {
    const Files files{{"bell.ogg", EncodeVorbis(Tone(0.5))},
                      {"film.ogv", EncodeTheora({16, 16, 2}, [](int, int, int) { return Color32(); })}};
    SetGlobal("show", Spawn(R"({"components": {"AudioSource": {"clip": "@bell"}, "VideoPlayer": {"clip": "@film"}}})",
                            nullptr, files));
    RunLua(R"(
        bell = show:GetComponent(AudioSource)
        assert(bell.isPlaying and bell.clip.length == 0.5)
        show:GetComponent(VideoPlayer).ended:AddListener(function() bell:Stop() end))");
    // Three steps make 0.375 seconds, less than the bell's 0.5, so the bell can have stopped only
    // through the listener on the film's end.
    Step(3, 0.125);
    EXPECT_FALSE(RunLua<bool>("return bell.isPlaying"));
}

TEST_F(ScriptedMedia, ACorruptFileIsAnErrorThatNamesIt) {
    EXPECT_FAILS(Spawn(R"({"components": {"AudioSource": {"clip": "@bell"}}})", nullptr, {{"bell.wav", "RIFF"}}),
                 "bell.wav: not a WAV file");
}

}  // namespace
}  // namespace tamrel
