#include <csignal>
#include <filesystem>
#include <thread>

#include <CLI/CLI.hpp>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "formats/config_text.h"
#include "server/client_process.h"
#include "server/content_server.h"
#include "server/faulty_link.h"
#include "server/game_server.h"
#include "server/lists.h"

namespace tamrel {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path packed = programs / "sample/packed";
    fs::path folder;
    bool tour = false, window = false;
    std::optional<uint32_t> faultSeed;
    std::vector<std::string> clientArguments;
};

// The client must take every fault in its stride: fetch again, or offer to log in again.
constexpr FaultPlan kContentFaults{.name = "content link",
                                   .spoiled = 400,
                                   .stallPercent = 10,
                                   .cutPercent = 10,
                                   .resetPercent = 10,
                                   .longestCut = 4000};
// Only in the first logins, where the tour knows to try again. Cut in the middle of the first answer.
constexpr FaultPlan kGameFaults{
    .name = "game link", .spoiled = 2, .stallPercent = 50, .cutPercent = 50, .longestCut = 20};

/// The servers, and how the client reaches them: through faulty links, when faults are asked for.
struct Servers {
    explicit Servers(const Options& options) : content(options.packed / "server") {
        if (options.faultSeed) {
            contentLink = std::make_unique<FaultyLink>(content.Port(), WithSeed(kContentFaults, *options.faultSeed));
            gameLink = std::make_unique<FaultyLink>(game.Port(), WithSeed(kGameFaults, *options.faultSeed));
        }
        contentUrl = contentLink ? fmt::format("http://127.0.0.1:{}", contentLink->Port()) : content.Url();
        gamePort = gameLink ? gameLink->Port() : game.Port();
    }

    static FaultPlan WithSeed(FaultPlan plan, uint32_t seed) {
        plan.seed = seed;
        return plan;
    }

    ContentServer content;
    const GameServer game;
    std::unique_ptr<FaultyLink> contentLink, gameLink;
    std::string contentUrl;
    uint16_t gamePort = 0;
};

void Empty(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

/// The packed app folder, with a configuration that points at this run's server.
void InstallApp(const Options& options, const std::string& contentUrl) {
    const fs::path app = options.folder / "app";
    Empty(app);
    fs::copy(options.packed / "app", app, fs::copy_options::recursive);
    std::string config = fmt::format("CONFIG_URL={}/config.ini\n", contentUrl);
    if (options.tour) {
        Empty(options.folder / "pictures");
        config += fmt::format("TOUR={}\n", (options.folder / "pictures").string());
    }
    WriteFile(app / "ConfigINI.ini", config);
}

/// The packed one, with this run's address for the content server.
std::string RemoteConfig(const Options& options, const std::string& contentUrl) {
    const Bytes packed = ReadFile(options.packed / "server/config.ini");
    std::string config = fmt::format("ANDROID_CDN={}/\n", contentUrl);
    for (const auto& [key, value] : ReadConfigText(packed))
        if (key != "ANDROID_CDN") config += fmt::format("{}={}\n", key, value);
    return config;
}

std::vector<std::string> ClientCommand(const Options& options, std::vector<std::string> more) {
    std::vector<std::string> command{options.programs / "tamrel", "run",    "--app",
                                     options.folder / "app",      "--data", options.folder / "data"};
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
    if (!updates || ClientProcess::WasInterrupted()) return;

    content.HoldAfter(kBytesBeforeHold);
    ClientProcess update(ClientCommand(options, {"--screenshot", pictures / "00-update.png"}));
    for (auto waited = 0s; !content.AwaitHeld(1s) && !ClientProcess::WasInterrupted(); ++waited)
        if (waited > kPatience) throw Error("the first start fetched no more than {} bytes", kBytesBeforeHold);
    // The window shows a file's arrival a frame or two after its last byte.
    std::this_thread::sleep_for(kShowing);
    update.Interrupt();
    Expect(update.Wait(), "the update");
    content.Release();
}

int Run(const Options& options) {
    Servers servers(options);
    ContentServer& content = servers.content;
    const std::string& url = servers.contentUrl;
    content.Add("/config.ini", RemoteConfig(options, url) + AddLists(content, url, servers.gamePort));
    content.Start();
    InstallApp(options, url);

    if (options.tour) PictureFirstStart(options, content);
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
    program.add_option("arguments", options.clientArguments, "After \"--\": further arguments for `tamrel run`");
    CLI11_PARSE(program, argc, argv);

    int exitCode = 1;
    options.folder = std::filesystem::absolute(options.folder);
    tamrel::Guarded([&] { exitCode = tamrel::Run(options); });
    return exitCode;
}
