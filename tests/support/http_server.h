#pragma once

#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "support/loopback.h"

namespace tamrel {

/// How one answer goes wrong: `{.status = 503}`, `{.cutAfter = 10}`. Fields combine; offsets count within the body.
struct HttpFault {
    int status = 0;                    ///< In place of the true one; the body stays.
    std::string header;                ///< One more line, such as "Location: /elsewhere".
    bool ignoreRange = false;          ///< Sends the whole file with status 200.
    bool hideLength = false;           ///< Announces no length, and closes at the end.
    bool stall = false;                ///< Says nothing until `Release`.
    bool reset = false;                ///< Resets the connection: at the cut, or else in place of an answer.
    std::optional<size_t> stallAfter;  ///< Sends so many bytes, and the rest after `Release`.
    std::optional<size_t> cutAfter;    ///< Announces the true length, but closes after so many bytes.
    std::optional<size_t> corruptAt;   ///< Inverts this byte.
};

struct SeenRequest {
    std::string path;  ///< Decoded, without the query, and with runs of slashes merged.
    std::string query;
    std::map<std::string, std::string> headers;  ///< By lower-case name.
};

/// A web server on loopback that can misbehave. It keeps connections alive and honours single byte ranges.
/// Paths start with a slash. Any thread may call it.
class HttpServer {
public:
    enum class Scheme { Http, SelfSignedHttps };
    static constexpr int kAlways = -1;

    explicit HttpServer(Scheme scheme = Scheme::Http);
    ~HttpServer();

    std::string Url(std::string_view path = "") const;

    /// A path is looked up among these bodies first, then in the folder; otherwise the answer is 404.
    void Serve(const std::string& path, Bytes body);
    void ServeFolder(std::string folder);

    /// Spoils the next `times` answers for the path, after the faults that it already has. "*" stands for every path
    /// without a fault of its own.
    void Fail(const std::string& path, HttpFault fault, int times = 1);
    void ClearFaults();

    /// Lets the answers go on that are stalled, or will stall, for the requests seen so far.
    void Release();

    /// While on, open connections are dropped and new ones refused. Only for the thread that made the server.
    void Refuse(bool on);

    std::vector<SeenRequest> Requests() const;
    size_t Count(std::string_view path) const;

private:
    struct Script {
        HttpFault fault;
        int times;
    };
    struct Connection {
        std::unique_ptr<LoopbackPeer> peer;
        std::jthread thread;
    };

    void AcceptClients();
    void DropConnections();
    void Converse(LoopbackPeer& peer);
    bool Answer(LoopbackPeer& peer, const SeenRequest& request);
    std::optional<Bytes> Find(const std::string& path) const;
    HttpFault TakeFault(const std::string& path);
    void WaitForRelease(size_t requestNumber);

    const Scheme scheme;
    LoopbackListener listener;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Bytes> bodies;
    std::string folder;
    std::map<std::string, std::deque<Script>> faults;
    std::vector<SeenRequest> requests;
    size_t released = 0;  ///< How many of `requests` stall no longer.
    bool dropping = false;
    std::list<Connection> connections;
    std::jthread acceptor;
};

}  // namespace tamrel
