/*
 * Answers HTTP requests on loopback from one accepting thread and one thread for each connection.
 * A connection's thread gathers request heads, records each, takes the next scripted fault for its
 * path and shapes the reply by it. One mutex guards the bodies, faults, requests and connections,
 * and is let go before a thread sends or stalls. A request's place in the record is also its
 * number, by which stalled answers are released.
 */
#include "support/http_server.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"

namespace tamrel {
namespace {

// Each line in `headers` ends in CRLF except the last, which `MakeReply` adds and `Answer` ends.
struct Reply {
    int status = 200;
    std::string headers;
    Bytes body;
};

// "/a%20b//c" becomes "/a b/c". Slashes are merged after decoding, so "%2F" counts as one too.
std::string DecodePath(std::string_view text) {
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = text[i];
        if (byte == '%' && i + 2 < text.size()) {
            std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16);
            i += 2;
        }
        if (byte != '/' || !path.ends_with('/')) path += static_cast<char>(byte);
    }
    return path;
}

std::pair<std::string_view, std::string_view> CutAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

SeenRequest ParseRequest(std::string_view head) {
    const auto [firstLine, headerLines] = CutAt(head, '\n');
    // "GET /a?b=1 HTTP/1.1" gives the path "/a" and the query "b=1"; the method is not kept.
    const auto [path, query] = CutAt(CutAt(CutAt(firstLine, ' ').second, ' ').first, '?');
    SeenRequest request{DecodePath(path), std::string(query)};
    for (const std::string_view line : Split(headerLines, '\n')) {
        const auto [name, value] = CutAt(line, ':');
        request.headers[ToLower(name)] = Trim(value);
    }
    return request;
}

/// Takes "bytes=2-5", "bytes=2-" and "bytes=-5". Anything else is ignored, as the standard asks.
Reply RangeOf(Bytes file, std::string_view range) {
    const auto [from, to] = CutAt(CutAt(range, '=').second, '-');
    const auto first = ParseNumber<size_t>(from), last = ParseNumber<size_t>(to);
    if ((!first && !last) || (first && last && *last < *first)) return {.body = std::move(file)};

    const size_t size = file.size();
    // Of 10 bytes, "bytes=2-5" gives 2 to 5 and "bytes=-4" gives 6 to 9. A suffix longer than the
    // file means all of it.
    const size_t begin = first ? *first : size - std::min(*last, size);
    // An empty file also ends here, so `size - 1` below cannot wrap around.
    if (begin >= size) return {416, fmt::format("Content-Range: bytes */{}\r\n", size)};
    const size_t end = first && last ? std::min(*last, size - 1) : size - 1;
    return {206, fmt::format("Content-Range: bytes {}-{}/{}\r\n", begin, end, size),
            file.substr(begin, end - begin + 1)};
}

Reply MakeReply(std::optional<Bytes> file, const SeenRequest& request, const HttpFault& fault) {
    const auto range = request.headers.find("range");
    const bool ranged = range != request.headers.end() && !fault.ignoreRange;
    Reply reply = file ? RangeOf(std::move(*file), ranged ? range->second : "") : Reply{404, "", "not found"};
    if (fault.status) reply.status = fault.status;
    if (!fault.header.empty()) reply.headers += fault.header + "\r\n";
    // The offset counts within the range that is sent, not within the file; one past its end
    // changes nothing.
    if (fault.corruptAt && *fault.corruptAt < reply.body.size()) reply.body[*fault.corruptAt] ^= '\xFF';
    reply.headers += fault.hideLength ? "Connection: close" : fmt::format("Content-Length: {}", reply.body.size());
    return reply;
}

}  // namespace

// `acceptor` is the last member, so its thread starts once everything that it uses exists.
HttpServer::HttpServer(Scheme scheme) : scheme(scheme), acceptor([this] { AcceptClients(); }) {}

HttpServer::~HttpServer() {
    Refuse(true);
}

std::string HttpServer::Url(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme == Scheme::Http ? "http" : "https", listener.Port(), path);
}

void HttpServer::Serve(const std::string& path, Bytes body) {
    const std::lock_guard lock(mutex);
    bodies[path] = std::move(body);
}

void HttpServer::ServeFolder(std::string root) {
    const std::lock_guard lock(mutex);
    folder = std::move(root);
}

void HttpServer::Fail(const std::string& path, HttpFault fault, int times) {
    const std::lock_guard lock(mutex);
    // A script with 0 times must not get in: `TakeFault` would count it down to -1, which is
    // `kAlways`.
    if (times != 0) faults[path].push_back({std::move(fault), times});
}

void HttpServer::ClearFaults() {
    const std::lock_guard lock(mutex);
    faults.clear();
}

void HttpServer::Release() {
    const std::lock_guard lock(mutex);
    // After three requests, numbers 0 to 2 may go on, while a fourth still stalls.
    released = requests.size();
    changed.notify_all();
}

void HttpServer::Refuse(bool on) {
    // The acceptor is joinable just while clients are accepted, so asking for the present state
    // again does nothing.
    if (on != acceptor.joinable()) return;
    if (on) {
        listener.Stop();
        // Joined first, so that no connection can be added while the others are dropped.
        acceptor.join();
        DropConnections();
    } else {
        listener.Listen();
        acceptor = std::jthread([this] { AcceptClients(); });
    }
}

std::vector<SeenRequest> HttpServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

size_t HttpServer::Count(std::string_view path) const {
    const std::lock_guard lock(mutex);
    return std::ranges::count(requests, path, &SeenRequest::path);
}

void HttpServer::AcceptClients() {
    while (std::unique_ptr<LoopbackPeer> peer = listener.Accept()) {
        const std::lock_guard lock(mutex);
        dropping = false;
        // A null peer means that the thread has already let go of the mutex, so joining it here,
        // with the mutex held, cannot deadlock. The list keeps the other elements in place, which
        // matters because their threads hold references to their peers.
        connections.remove_if([](const Connection& connection) { return !connection.peer; });
        Connection& connection = connections.emplace_back(Connection{std::move(peer)});
        connection.thread = std::jthread([this, &peer = connection.peer] {
            if (scheme == Scheme::Http || peer->StartTls()) Converse(*peer);
            // `DropConnections` uses the peer under the same mutex and so cannot interrupt one
            // that is being destroyed.
            const std::lock_guard lock(mutex);
            peer.reset();
        });
    }
}

void HttpServer::DropConnections() {
    {
        const std::lock_guard lock(mutex);
        dropping = true;
        changed.notify_all();
        for (const Connection& connection : connections)
            if (connection.peer) connection.peer->Interrupt();
    }
    // Joins the threads, which need the mutex to finish, so it must not be held here.
    connections.clear();
}

void HttpServer::Converse(LoopbackPeer& peer) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    Bytes pending;
    for (Bytes more; !(more = peer.Receive()).empty();) {
        // A head may arrive in pieces, or several in one piece; what is left over waits for the
        // next round.
        pending += more;
        for (size_t end; (end = pending.find(kEndOfHead)) != Bytes::npos; pending.erase(0, end + kEndOfHead.size()))
            if (!Answer(peer, ParseRequest(ByteView(pending).substr(0, end)))) return;
    }
}

/// Tells whether the connection stays open.
bool HttpServer::Answer(LoopbackPeer& peer, const SeenRequest& request) {
    std::unique_lock lock(mutex);
    const size_t number = requests.size();
    requests.push_back(request);
    const HttpFault fault = TakeFault(request.path);
    const Reply reply = MakeReply(Find(request.path), request, fault);
    // Waiting below takes the mutex again, and `Release` needs it as well.
    lock.unlock();

    if (fault.stall) WaitForRelease(number);
    if (fault.reset) peer.ResetOnClose();
    if (fault.reset && !fault.cutAfter) return false;

    // For 100 bytes with `cutAfter` 10 and `stallAfter` 4, the head announces 100, 4 bytes go out,
    // 6 follow after the release, and the connection closes.
    const ByteView body = ByteView(reply.body).substr(0, fault.cutAfter.value_or(Bytes::npos));
    const ByteView early = body.substr(0, fault.stallAfter.value_or(Bytes::npos));
    peer.Send(fmt::format("HTTP/1.1 {} Status\r\n{}\r\n\r\n{}", reply.status, reply.headers, early));
    if (fault.stallAfter) WaitForRelease(number);
    return peer.Send(body.substr(early.size())) && !fault.cutAfter && !fault.hideLength;
}

// The caller holds the mutex, as for `TakeFault`.
std::optional<Bytes> HttpServer::Find(const std::string& path) const {
    if (const auto canned = bodies.find(path); canned != bodies.end()) return canned->second;
    const std::optional<std::string> file = TryPathUnder(folder, path);
    if (folder.empty() || !file || !FileExists(*file)) return std::nullopt;
    return ReadFile(*file);
}

HttpFault HttpServer::TakeFault(const std::string& path) {
    const auto found = faults.find(faults.contains(path) ? path : "*");
    if (found == faults.end()) return {};
    std::deque<Script>& scripts = found->second;
    HttpFault fault = scripts.front().fault;
    if (scripts.front().times != kAlways && --scripts.front().times == 0) scripts.pop_front();
    // An emptied queue must go, or it would hide the faults of "*" and leave `front` nothing to
    // read.
    if (scripts.empty()) faults.erase(found);
    return fault;
}

void HttpServer::WaitForRelease(size_t requestNumber) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return dropping || requestNumber < released; });
}

}  // namespace tamrel
