#include "server/content_server.h"

#include <httplib.h>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"

namespace tamrel {
namespace {

/// The library cuts out a requested range by itself, but would announce bytes past the end of the file.
bool FitRanges(httplib::Ranges& ranges, ssize_t size) {
    for (auto& [first, last] : ranges) {
        if (first >= size) return false;
        last = std::min(last, first < 0 ? size : size - 1);
    }
    return true;
}

void ServeFile(const std::string& folder, const httplib::Request& request, httplib::Response& response) {
    // The library's own request is not constant; only its handlers' view of it is.
    auto& ranges = const_cast<httplib::Ranges&>(request.ranges);
    const std::optional<std::string> path = TryPathUnder(folder, request.path);
    if (!path || !FileExists(*path)) {
        response.status = 404;
    } else if (const Bytes file = ReadFile(*path); FitRanges(ranges, ssize_t(file.size()))) {
        return response.set_content(file, "application/octet-stream");
    } else {
        response.status = 416;
        response.set_header("Content-Range", fmt::format("bytes */{}", file.size()));
    }
    ranges.clear();
}

}  // namespace

ContentServer::ContentServer(std::string folder)
    : folder(std::move(folder)), server(std::make_unique<httplib::Server>()) {
    // Each kept connection holds a thread, and the client opens dozens at once.
    server->set_keep_alive_max_count(1).set_tcp_nodelay(true);
    server->set_socket_options([](socket_t) {});
    const int bound = server->bind_to_any_port("127.0.0.1");
    if (bound < 0) throw Error("the content server found no free port");
    port = uint16_t(bound);
    url = fmt::format("http://127.0.0.1:{}", port);
}

ContentServer::~ContentServer() {
    Release();
    server->stop();
}

void ContentServer::Add(const std::string& path, std::string text) {
    server->Get(path, [text = std::move(text)](const httplib::Request&, httplib::Response& response) {
        response.set_content(text, "application/octet-stream");
    });
}

void ContentServer::Start() {
    server->Get(".*", [this](const auto& request, auto& response) { Serve(request, response); });
    thread = std::jthread([this] { server->listen_after_bind(); });
    // A request to stop that came sooner would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

void ContentServer::HoldAfter(int64_t bytes) {
    const std::lock_guard lock(mutex);
    bytesBeforeHold = bytes;
}

bool ContentServer::AwaitHeld(std::chrono::seconds patience) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, patience, [&] { return holding; });
}

void ContentServer::Release() {
    const std::lock_guard lock(mutex);
    bytesBeforeHold = -1;
    holding = false;
    changed.notify_all();
}

void ContentServer::Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    if (bytesBeforeHold == 0) {
        holding = true;
        changed.notify_all();
        changed.wait(lock, [&] { return bytesBeforeHold != 0; });
    }
    // Under the lock, so that no answer slips past the hold while others are being read.
    ServeFile(folder, request, response);
    if (bytesBeforeHold > 0) bytesBeforeHold = std::max<int64_t>(0, bytesBeforeHold - std::ssize(response.body));
}

}  // namespace tamrel
