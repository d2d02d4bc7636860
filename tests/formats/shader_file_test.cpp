/*
 * Parses small shader texts and checks how directives, included code and passes combine, and how
 * mistakes are reported. Includes are answered by a callback instead of the disk.
 */
#include "formats/shader_file.h"

#include "base/error.h"
#include "support/expect.h"

namespace tamrel {
namespace {

ShaderFile Parse(std::string_view text) {
    return ParseShaderFile("a.shader", text, [](std::string_view name) -> std::string {
        // This file includes itself, so only a limit on depth can end the parsing.
        if (name == "loop.glsl") return "@include loop.glsl";
        if (name == "shared.glsl") return "@cull off\n@both\nshared code";
        throw Error("no such file");
    });
}

TEST(ShaderFiles, StartEveryPassWithWhatStandsBeforeTheFirst) {
    const ShaderFile file = Parse(R"(@shader Test/Two  // A comment.
@queue transparent
@include shared.glsl
@detail 100
@fragment
plain code
@detail 300
@pass
@blend one one
@vertex
first code
@pass
@color-mask ra
)");
    EXPECT_EQ(file.name, "Test/Two");
    EXPECT_EQ(file.queue, 3000);
    ASSERT_EQ(file.levels.size(), 2);
    // The detail 100 level has no pass directive and still gets one pass. Levels are ordered by
    // falling detail, so it comes second although it is written first.
    EXPECT_THAT(file.levels[1].passes.at(0).fragment, HasSubstr("#line 6\nplain code"));

    const auto& passes = file.levels[0].passes;
    ASSERT_EQ(passes.size(), 2);
    EXPECT_THAT(passes[0].state.blend, ::testing::Each(BlendFactor::One));
    EXPECT_THAT(passes[0].vertex, HasSubstr("first code"));
    EXPECT_THAT(passes[0].fragment, Not(HasSubstr("first code")));
    // Culling comes from the include ahead of the first pass. The blending set in the first pass
    // must not reach the second, hence the comparison with an otherwise default state.
    EXPECT_EQ(passes[1].state, (RenderState{.cull = Culling::Off, .colorMask = 0b1001}));
    EXPECT_THAT(passes[1].fragment, HasSubstr("#line 10003\nshared code"));
}

TEST(ShaderFiles, ReportMistakesWithFileAndLine) {
    // Apart from the first, these texts lack a shader name too, yet each must report its own
    // mistake, so the missing name may not be reported ahead of them.
    const std::pair<const char*, const char*> cases[] = {
        {"@queue 5", "a.shader: @shader is missing"},
        {"\n@shade X", "a.shader:2: unknown directive \"@shade\""},
        {"@cull sideways", "expected one of off, back, front, got \"sideways\""},
        {"@blend one", "two factors or four"},
        {"@tag", "at least 2 values"},
        {"@property _Color 1 x", "expected a number"},
        {"void main() {}", "a.shader:1: code must follow"},
        {"@include gone.glsl", "a.shader:1: no such file"},
        {"@include loop.glsl", "nested too deeply"},
    };
    for (const auto& mistake : cases) EXPECT_FAILS(Parse(mistake.first), mistake.second);
}

}  // namespace
}  // namespace tamrel
