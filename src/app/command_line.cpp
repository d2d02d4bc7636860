/*
 * Turns the arguments into a RunOptions, or into an exit code when there is nothing to run. The
 * subcommands "run" and "edit" write to one shared RunOptions; "edit" also gathers an EditOptions,
 * which its callback copies into options.edit at the end of the parse. The option handlers hold
 * references to locals of ParseCommandLine, so the parse must happen while that function is still
 * running. Whatever ParseSize and ParseSnapshots throw reaches the one catch there.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "base/text.h"

namespace tamrel {
namespace {

constexpr int kLargestSide = 16384;

void ParseSize(const std::string& text, Runtime::Options& options) {
    const auto sides = Split(text, 'x');
    // A missing, extra or unreadable side becomes 0, so "1280" and "1280xabc" fail in the range
    // check below and need no test of their own.
    const auto side = [&](size_t i) { return sides.size() == 2 ? ParseNumber<int>(sides[i]).value_or(0) : 0; };
    options.width = side(0);
    options.height = side(1);
    if (std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLargestSide)
        throw CLI::ValidationError("--size", fmt::format("give two sides from 1 to {}, as in 1280x720", kLargestSide));
}

std::string Numbered(std::string file, uint32_t frame) {
    // The search goes on from the place just filled, which holds digits and so cannot match again:
    // "fade-{}.png" with 60 becomes "fade-60.png".
    for (size_t at = file.find("{}"); at != file.npos; at = file.find("{}", at))
        file.replace(at, 2, std::to_string(frame));
    return file;
}

/// FRAMES:FILE, where FRAMES is one frame or several with commas, and "{}" in FILE stands for each one's number.
void ParseSnapshots(const std::string& text, LoopOptions& options) {
    // The first colon divides the text, so the file's name may hold more of them. Without a colon
    // the file is empty and is refused below.
    const size_t colon = text.find(':');
    const std::string file = colon == text.npos ? "" : text.substr(colon + 1);
    const auto frames = Split(std::string_view(text).substr(0, colon), ',');
    const bool numbered = file.find("{}") != file.npos;
    // Several frames need "{}", or each picture would replace the one before: "30,60:a.png" is
    // refused and "30:a.png" is not.
    if (file.empty() || (frames.size() > 1 && !numbered))
        throw CLI::ValidationError("--screenshot-at", "give frames and a file, as in 30:a.png or 30,60:fade-{}.png");
    for (const std::string_view each : frames) {
        const auto frame = ParseNumber<uint32_t>(each);
        if (!frame || *frame == 0)
            throw CLI::ValidationError("--screenshot-at", fmt::format("a frame is a number from 1, not \"{}\"", each));
        options.snapshots.push_back({*frame, Numbered(file, *frame)});
    }
}

void AddCommonOptions(CLI::App& command, RunOptions& options) {
    command.add_option("--scene", options.scene, "The scene to start with");
    command.add_flag("--headless", options.runtime.headless, "No window and no sound; frames are still drawn");
    // The handler runs after this function has returned. That works because `options` refers to
    // the caller's object, not to a local.
    command.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ParseSize(text, options.runtime); },
        "The screen's size, 1280x720 by default");
    command.add_option("--input", options.runtime.inputFile, "Replay pointer, key and text events from this file")
        ->check(CLI::ExistingFile);
    command.add_option("--step", options.pacing.step, "Seconds of game time a frame; frames run unpaced")
        ->check(CLI::Range(0.0, 86400.0));
    command.add_option("--screenshot", options.pacing.screenshot, "Write the last frame to this PNG file");
    command
        .add_option_function<std::vector<std::string>>(
            "--screenshot-at",
            [&](const std::vector<std::string>& texts) {
                for (const std::string& text : texts) ParseSnapshots(text, options.pacing);
            },
            "Write these frames as PNG files, as in 30:a.png or 30,60,90:fade-{}.png; may be given again")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // TakeAll on the option above overrides the take_last default of ParseCommandLine, which would
    // keep just its last value.
    command.add_option("--frames", options.pacing.frames, "Quit after this many frames")->check(CLI::NonNegativeNumber);
}

void AddRunOptions(CLI::App& command, RunOptions& options) {
    command.add_option("--app", options.appFolder, "The packaged assets")->required()->check(CLI::ExistingDirectory);
    // The folder need not exist yet, unlike the one of --app: Run makes it before the game is
    // played.
    command.add_option("--data", options.runtime.dataFolder, "The persistent data folder")->required();
    AddCommonOptions(command, options);
}

void AddEditOptions(CLI::App& command, RunOptions& options, EditOptions& edit) {
    AddCommonOptions(command, options);
    const auto addList = [&](const char* name, std::vector<std::string>& list, const char* help) {
        command.add_option(name, list, help)->take_all();
    };
    addList("--bundle", edit.bundles, "Load this bundle before the scene");
    command.add_option("--object", edit.object, "The object to select, the scene's first by default");
    // CLI11 handles options in the order they were added, and this one assigns the whole list. It
    // must stay ahead of the shortcuts below, which append to the same list.
    addList("--set", edit.settings, "Change a setting of that object: name=value");
    addList("--action", edit.actions, "Then run this context action of it");

    // Makes a shortcut for --set: "--map a.bin" adds "walkabilityFile=a.bin". The inner lambda
    // copies `setting`, since that parameter is gone by the time of the parse.
    const auto addSetting = [&](const char* name, const char* setting, const char* help) {
        const auto set = [&edit, setting](const std::string& value) {
            edit.settings.push_back(fmt::format("{}={}", setting, value));
        };
        return command.add_option_function<std::string>(name, set, help);
    };
    CLI::Option* map = addSetting("--map", "walkabilityFile", "Open this walkability file in the grid view");
    // Both rules are put on --map, because needs() gives back the option it is called on.
    // "--scene" is looked up by name, so AddCommonOptions must have run.
    map->needs(addSetting("--map-width", "widthPixels", "That map's width in pixels"))->excludes("--scene");
    addSetting("--heights", "heightFile", "That map's height file")->needs(map);
    // Runs once the subcommand's options are read. `map` is a local pointer and is captured by
    // value. The copy into options.edit comes last, to include the "Open" action, and its presence
    // makes Run choose the editor.
    command.callback([&, map] {
        if (*map) edit.actions.emplace_back("Open");
        if (options.scene.empty()) options.scene = "MapGrid";
        options.edit = edit;
    });
}

}  // namespace

std::variant<RunOptions, int> ParseCommandLine(int argc, const char* const* argv) {
    CLI::App program("The Tamrel client", "tamrel");
    // Subcommands take over these defaults when they are added, so this line must come before
    // them.
    program.require_subcommand(1)->option_defaults()->take_last();
    RunOptions options;
    AddRunOptions(*program.add_subcommand("run", "Run a game"), options);
    EditOptions edit;
    AddEditOptions(*program.add_subcommand("edit", "Look at a scene or a map's grid"), options, edit);
    try {
        program.parse(argc, argv);
        return options;
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the message and gives 0 for help but a different code for each kind of
        // error; those all become kWrongUsage.
        return program.exit(error) == 0 ? 0 : kWrongUsage;
    }
}

}  // namespace tamrel
