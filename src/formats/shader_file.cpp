/*
 * Parses a shader text line by line into levels of passes, each with render state and GLSL. A line
 * that begins with @ is a directive, which sets something or reads an include through the same
 * parser; other lines are code for the stages that are open. Settings and code go to whichever
 * pass is current, so their order in the text matters. Once all is read, a last step fills in
 * missing levels and passes and sorts the levels.
 */
#include "formats/shader_file.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "base/error.h"
#include "base/text.h"

namespace tamrel {
namespace {

using Words = std::span<const std::string_view>;
using Names = std::initializer_list<std::string_view>;

constexpr size_t kMaxKeywords = 32;
constexpr int kMaxIncludeDepth = 8;

// Cuts off a // comment; without one, find gives npos and the whole line stays. Runs of spaces
// leave empty words, which are erased. The words are views into the line, so its text must outlive
// them.
std::vector<std::string_view> WordsOf(std::string_view line) {
    std::vector<std::string_view> words = Split(Trim(line.substr(0, line.find("//"))), ' ');
    std::erase(words, "");
    return words;
}

// Hands the words back so that the check can stand inside an expression.
Words Counted(Words words, size_t least, size_t most) {
    if (words.size() < least) throw Error("expected at least {} values, got {}", least, words.size());
    if (words.size() > most) throw Error("expected at most {} values, got {}", most, words.size());
    return words;
}

std::string_view Only(Words words) {
    return Counted(words, 1, 1)[0];
}

/// The place of `word` among `names`.
template <class Value>
Value Choice(std::string_view word, Names names) {
    // The index becomes the value, so the names must stand in the order of the enum or array they
    // select from: "cutout" is at 2 in the queue names and so picks kCutout, 2450.
    const auto* found = std::ranges::find(names, word);
    if (found == names.end()) throw Error("expected one of {}, got \"{}\"", fmt::join(names, ", "), word);
    return static_cast<Value>(found - names.begin());
}

template <class Number>
Number NumberIn(std::string_view word) {
    if (const auto number = ParseNumber<Number>(word)) return *number;
    throw Error("expected a number, got \"{}\"", word);
}

// Takes a number as it stands, or a name for one of the usual queues: "3000" and "transparent"
// give the same.
int ReadQueue(std::string_view word) {
    using namespace render_queue;
    if (const auto number = ParseNumber<int>(word)) return *number;
    return std::array{kBackground, kOpaque, kCutout, kTransparent,
                      kOverlay}[Choice<size_t>(word, {"background", "opaque", "cutout", "transparent", "overlay"})];
}

RenderState::Blend ReadBlend(Words words) {
    if (words.size() == 1 && words[0] == "off") return RenderState::kNoBlend;
    if (words.size() != 2 && words.size() != 4) throw Error("expected \"off\", two factors or four");
    RenderState::Blend blend;
    // Two factors serve colour and alpha alike, as i % 2 runs 0, 1, 0, 1. With four, each is used
    // once.
    for (size_t i = 0; i < blend.size(); ++i)
        blend[i] = Choice<BlendFactor>(
            words[i % words.size()], {"zero", "one", "source-color", "1-source-color", "source-alpha", "1-source-alpha",
                                      "target-color", "1-target-color", "target-alpha", "1-target-alpha"});
    return blend;
}

// Each letter sets the bit of its place in "rgba", so "rgb" gives 1 + 2 + 4 = 7. The order of
// letters does not matter, nor does a repeated one.
uint8_t ReadColorMask(std::string_view word) {
    uint8_t mask = 0;
    if (word != "none")
        for (const char& channel : word) mask |= 1 << Choice<int>({&channel, 1}, {"r", "g", "b", "a"});
    return mask;
}

// A name and one word that is no number make a texture property; otherwise one to four numbers
// follow the name and fill the components of the value from the first on.
ShaderFile::Property ReadProperty(Words words) {
    ShaderFile::Property property{.name = std::string(Counted(words, 2, 5)[0])};
    if (words.size() == 2 && !ParseNumber<float>(words[1])) {
        // Called only for its failure on an unknown name; the index is not needed.
        Choice<int>(words[1], {"white", "black", "gray"});
        property.texture = words[1];
    } else {
        for (size_t i = 1; i < words.size(); ++i) property.value[int(i) - 1] = NumberIn<float>(words[i]);
    }
    return property;
}

// One parser serves the file and all its includes, so an open stage and the current pass carry
// into an include and back out of it.
class Parser {
public:
    explicit Parser(FunctionRef<std::string(std::string_view)> readInclude) : readInclude(readInclude) {}

    void Read(std::string_view fileName, std::string_view text, int depth) {
        // The file itself is at depth 0, so a chain of 8 includes passes and a ninth fails.
        if (depth > kMaxIncludeDepth) throw Error("includes are nested too deeply");
        // Taken before the source is added, so that the first one counts from 0 and the second
        // from 10000.
        const size_t base = file.sources.size() * ShaderFile::kLinesPerSource;
        file.sources.emplace_back(fileName);
        int number = 0;
        for (const std::string_view line : Split(text, '\n')) {
            ++number;
            // The @ must be the first character; after a space, the line counts as code.
            if (line.starts_with('@')) {
                Within(fmt::format("{}:{}", fileName, number), [&] { ReadDirective(WordsOf(line), depth); });
                AddCode(fmt::format("#line {}", base + number + 1));
            } else if (stage == Stage::None && !WordsOf(line).empty()) {
                // Blank lines and lone comments may stand outside a stage; AddCode drops them
                // there.
                throw Error("{}:{}: code must follow @vertex, @fragment or @both", fileName, number);
            } else {
                // An include may begin with code for a stage that its includer opened, with no
                // directive before it to set the numbering.
                if (number == 1) AddCode(fmt::format("#line {}", base + 1));
                AddCode(line);
            }
        }
    }

    // Gives a file without @detail or @pass one level with one pass, made of the shared part. The
    // level must be there before the loop can fill it. Levels of equal detail keep their order in
    // the file. The result is moved out, so this is called once, after Read.
    ShaderFile Finish() {
        if (file.name.empty()) throw Error("{}: @shader is missing", file.sources[0]);
        if (file.levels.empty()) file.levels.emplace_back();
        for (ShaderFile::Level& level : file.levels)
            if (level.passes.empty()) level.passes.push_back(shared);
        std::ranges::stable_sort(file.levels, std::greater(), &ShaderFile::Level::detail);
        return std::move(file);
    }

private:
    // The first three follow the order of the names in ReadDirective; None has no directive and so
    // comes last.
    enum class Stage { Vertex, Fragment, Both, None };

    void ReadDirective(Words line, int depth) {
        const std::string_view directive = line[0];
        const Words words = line.subspan(1);
        if (directive == "@include") {
            // The returned text is a temporary that lives until Read ends, which is enough because
            // the parser copies what it keeps.
            Read(Only(words), readInclude(Only(words)), depth + 1);
        } else if (directive == "@vertex" || directive == "@fragment" || directive == "@both") {
            stage = Choice<Stage>(directive, {"@vertex", "@fragment", "@both"});
        } else if (directive == "@detail") {
            // The level starts without passes; Current adds one if a setting or code comes before
            // any @pass.
            file.levels.push_back({.detail = NumberIn<int>(Only(words))});
            stage = Stage::None;
        } else if (directive == "@pass") {
            if (file.levels.empty()) file.levels.emplace_back();
            // The copy is of the shared part, not of the previous pass, whose settings do not
            // carry over. The stage closes too, so further code needs a new stage directive.
            file.levels.back().passes.push_back(shared);
            stage = Stage::None;
        } else if (!ReadDescription(directive, words) && !ReadState(directive, words)) {
            throw Error("unknown directive \"{}\"", directive);
        }
    }

    // Returns false for a directive it does not know, so that ReadDirective can try ReadState
    // before it fails.
    bool ReadDescription(std::string_view directive, Words words) {
        if (directive == "@shader") {
            file.name = Only(words);
        } else if (directive == "@queue") {
            file.queue = ReadQueue(Only(words));
        } else if (directive == "@batching") {
            file.batching = Choice<Batching>(Only(words), {"none", "geometry", "textures"});
        } else if (directive == "@tag") {
            Counted(words, 2, 2);
            Current().tags[std::string(words[0])] = words[1];
        } else if (directive == "@keywords") {
            // Keywords add up over all such lines and includes, and a repeated one counts again
            // towards the limit.
            file.keywords.insert(file.keywords.end(), words.begin(), words.end());
            if (file.keywords.size() > kMaxKeywords) throw Error("a shader has at most {} keywords", kMaxKeywords);
        } else if (directive == "@property") {
            ShaderFile::Property property = ReadProperty(words);
            // A later property replaces an earlier one of the same name and moves to the end, so a
            // file can override what it included.
            std::erase_if(file.properties, [&](const auto& earlier) { return earlier.name == property.name; });
            file.properties.push_back(std::move(property));
        } else {
            return false;
        }
        return true;
    }

    bool ReadState(std::string_view directive, Words words) {
        if (directive == "@blend") {
            Current().state.blend = ReadBlend(words);
        } else if (directive == "@depth-test") {
            Current().state.depthTest =
                Choice<Comparison>(Only(words), {"never", "<", "==", "<=", ">", "!=", ">=", "always"});
        } else if (directive == "@depth-write") {
            Current().state.depthWrite = Choice<bool>(Only(words), {"off", "on"});
        } else if (directive == "@cull") {
            Current().state.cull = Choice<Culling>(Only(words), {"off", "back", "front"});
        } else if (directive == "@color-mask") {
            Current().state.colorMask = ReadColorMask(Only(words));
        } else {
            return false;
        }
        return true;
    }

    void AddCode(std::string_view line) {
        // Without an open stage Current is not called, so the #line after @detail does not create
        // a pass.
        if (stage == Stage::Vertex || stage == Stage::Both) (Current().vertex += line) += '\n';
        if (stage == Stage::Fragment || stage == Stage::Both) (Current().fragment += line) += '\n';
    }

    // The shared pass until the first level exists, then the last pass of the last level. From
    // then on the shared pass no longer changes.
    ShaderFile::Pass& Current() {
        if (file.levels.empty()) return shared;
        if (file.levels.back().passes.empty()) file.levels.back().passes.push_back(shared);
        return file.levels.back().passes.back();
    }

    FunctionRef<std::string(std::string_view)> readInclude;
    ShaderFile file;
    ShaderFile::Pass shared;  ///< What stands before the first pass; every pass starts as a copy of it.
    Stage stage = Stage::None;
};

}  // namespace

ShaderFile ParseShaderFile(std::string_view fileName, std::string_view text,
                           FunctionRef<std::string(std::string_view)> readInclude) {
    Parser parser(readInclude);
    parser.Read(fileName, text, 0);
    return parser.Finish();
}

}  // namespace tamrel
