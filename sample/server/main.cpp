#include <filesystem>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "server/client_process.h"
#include "server/sample_servers.h"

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

int Run(const Options& options) {
    const SampleServers servers(options.packed);
    std::string tourConfig;
    if (options.tour) {
        Empty(options.folder / "pictures");
        tourConfig = fmt::format("TOUR={}\n", (options.folder / "pictures").string());
    }
    servers.InstallApp(options.folder / "app", tourConfig);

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
