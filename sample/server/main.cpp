#include <filesystem>

#include <CLI/CLI.hpp>

#include "base/file.h"
#include "base/log.h"
#include "formats/config_text.h"
#include "server/client_process.h"
#include "server/content_server.h"
#include "server/game_server.h"
#include "server/lists.h"

namespace tamrel {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path packed = programs / "sample/packed";
    fs::path folder;
    bool tour = false;
    std::vector<std::string> clientArguments;
};

void Empty(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

/// The packed app folder, with a configuration that points at this run's server.
void InstallApp(const Options& options, const ContentServer& content) {
    const fs::path app = options.folder / "app";
    Empty(app);
    fs::copy(options.packed / "app", app, fs::copy_options::recursive);
    std::string config = fmt::format("CONFIG_URL={}/config.ini\n", content.Url());
    if (options.tour) {
        Empty(options.folder / "pictures");
        config += fmt::format("TOUR={}\n", (options.folder / "pictures").string());
    }
    WriteFile(app / "ConfigINI.ini", config);
}

/// The packed one, with this run's address for the content server.
std::string RemoteConfig(const Options& options, const ContentServer& content) {
    const Bytes packed = ReadFile(options.packed / "server/config.ini");
    std::string config = fmt::format("ANDROID_CDN={}/\n", content.Url());
    for (const auto& [key, value] : ReadConfigText(packed))
        if (key != "ANDROID_CDN") config += fmt::format("{}={}\n", key, value);
    return config;
}

int Run(const Options& options) {
    ContentServer content(options.packed / "server");
    const GameServer game;
    content.Add("/config.ini", RemoteConfig(options, content) + AddLists(content, game.Port()));
    content.Start();
    InstallApp(options, content);

    std::vector<std::string> command{options.programs / "tamrel", "run",    "--app",
                                     options.folder / "app",      "--data", options.folder / "data"};
    if (options.tour) command.insert(command.end(), {"--headless", "--step", "0.0166667"});
    command.insert(command.end(), options.clientArguments.begin(), options.clientArguments.end());
    const int exitCode = RunClient(std::move(command));
    if (options.tour) fmt::print("The tour's pictures are in {}\n", (options.folder / "pictures").string());
    return exitCode;
}

}  // namespace
}  // namespace tamrel

int main(int argc, char** argv) {
    tamrel::Options options;
    CLI::App program("Runs the sample game against stand-ins for its servers", "tamrel-sample");
    program.add_option("--folder", options.folder, "Where the app, its data and the pictures go")->required();
    program.add_flag("--tour", options.tour, "Play the scripted tour without a window, and save pictures");
    program.add_option("arguments", options.clientArguments, "After \"--\": further arguments for `tamrel run`");
    CLI11_PARSE(program, argc, argv);

    int exitCode = 1;
    options.folder = std::filesystem::absolute(options.folder);
    tamrel::Guarded([&] { exitCode = tamrel::Run(options); });
    return exitCode;
}
