/*
 * Starts the servers, installs a fresh app folder that points at them, and runs the client until
 * it ends, handing on its exit code. For a tour, two short starts of the client first take the
 * pictures that its scripts cannot take. The servers are local to `Run`, so they outlast each
 * client it starts. Errors end in `main`, which then returns 1.
 */
#include <csignal>
#include <filesystem>
#include <thread>

#include <CLI/CLI.hpp>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "server/client_process.h"
#include "server/sample_servers.h"

namespace tamrel {
namespace {

namespace fs = std::filesystem;

struct Options {
    // Taken from the running program itself, so the client beside it and the packed sample are
    // found from whatever folder the run is started.
    fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path packed = programs / "sample/packed";
    fs::path folder;
    bool tour = false, window = false;
    std::optional<uint32_t> faultSeed;
    std::string emulator;
    std::vector<std::string> clientArguments;
};

void Empty(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

// Words of the emulator's command come first, and empty ones, as between two spaces, are dropped.
// Without an emulator the command begins with the client itself.
std::vector<std::string> ClientCommand(const Options& options, std::vector<std::string> more) {
    std::vector<std::string> command;
    for (const std::string_view word : Split(options.emulator, ' '))
        if (!word.empty()) command.emplace_back(word);
    command.insert(command.end(), {options.programs / "tamrel", "run", "--app", options.folder / "app", "--data",
                                   options.folder / "data"});
    if (options.tour && !options.window) command.emplace_back("--headless");
    if (options.tour) command.insert(command.end(), {"--step", "0.0166667"});
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

void Expect(int exitCode, const char* start) {
    if (exitCode != 0) throw Error("the start for the picture of {} ended with {}", start, exitCode);
}

/// Before the scripts come, which take the other pictures: two starts that are cut short, the first in the intro and
/// the second halfway through the first update. The tour's own start then finishes that update.
void PictureFirstStart(const Options& options, ContentServer& content) {
    constexpr int64_t kBytesBeforeHold = 150'000;  // Of the sample's 770 kB, most of them in one file.
    using namespace std::chrono_literals;
    constexpr auto kPatience = 120s, kShowing = 1s;
    const fs::path pictures = options.folder / "pictures";
    const bool updates = !fs::exists(options.folder / "data");  // Before the intro, whose start makes the folder.
    Expect(ClientProcess(ClientCommand(options, {"--frames", "90", "--screenshot", pictures / "00-intro.png"})).Wait(),
           "the intro");
    // With a data folder from an earlier run, the files may be there already and the hold might
    // never be reached, so the second picture is left out.
    if (!updates || ClientProcess::WasInterrupted()) return;

    // Set before the client starts, which could otherwise fetch past the limit unnoticed.
    content.HoldAfter(kBytesBeforeHold);
    ClientProcess update(ClientCommand(options, {"--screenshot", pictures / "00-update.png"}));
    // Each round without the hold counts as one second. `waited` must exceed 120, so the error
    // comes in the 122nd round, when it is 121.
    for (auto waited = 0s; !content.AwaitHeld(1s) && !ClientProcess::WasInterrupted(); ++waited)
        if (waited > kPatience) throw Error("the first start fetched no more than {} bytes", kBytesBeforeHold);
    // The window shows a file's arrival a frame or two after its last byte.
    std::this_thread::sleep_for(kShowing);
    // This start was given no `--frames`, so it is ended from here, and its exit code must still
    // be 0.
    update.Interrupt();
    Expect(update.Wait(), "the update");
    // The hold lasts until the client has ended, so that the update is still halfway in its
    // picture. The next start needs the content to flow again.
    content.Release();
}

int Run(const Options& options) {
    // The servers come first, because the app's configuration holds their addresses.
    SampleServers servers(options.packed, options.faultSeed);
    std::string tourConfig;
    if (options.tour) {
        // Pictures of an earlier tour would otherwise stay among the new ones.
        Empty(options.folder / "pictures");
        tourConfig = fmt::format("TOUR={}\n", (options.folder / "pictures").string());
    }
    // Only the app folder is made anew. The data folder stays, so a second run in the same folder
    // goes on from what the client has stored.
    servers.InstallApp(options.folder / "app", tourConfig);

    if (options.tour) PictureFirstStart(options, servers.content);
    // The first pictures may also return early after an interrupt; without this test the main
    // start would still follow. The code is 130, as a shell gives for SIGINT.
    if (ClientProcess::WasInterrupted()) return 128 + SIGINT;
    const int exitCode = ClientProcess(ClientCommand(options, options.clientArguments)).Wait();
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
    program.add_flag("--window", options.window, "Play the tour in a window");
    program.add_option("--faults", options.faultSeed, "Spoil some connections to the servers, as this seed chooses");
    program.add_option("--emulator", options.emulator,
                       "The command, with its words apart by spaces, that runs a client built for another processor");
    program.add_option("arguments", options.clientArguments, "After \"--\": further arguments for `tamrel run`");
    CLI11_PARSE(program, argc, argv);

    // Keeps this value when `Run` throws, since `Guarded` then returns without an assignment.
    int exitCode = 1;
    // The path goes into the client's command line and into the `TOUR` line, where it must not
    // depend on a working folder.
    options.folder = std::filesystem::absolute(options.folder);
    tamrel::Guarded([&] { exitCode = tamrel::Run(options); });
    return exitCode;
}
