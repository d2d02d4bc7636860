#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tamrel {

/// Serves a folder on a free loopback port, as a studio's static web server would, from `Start` until it goes.
class ContentServer {
public:
    explicit ContentServer(std::string folder);
    ~ContentServer();

    /// Without a slash on the end.
    const std::string& Url() const { return url; }
    uint16_t Port() const { return port; }

    /// Answers for one path ("/config.ini") with this text. Only before `Start`.
    void Add(const std::string& path, std::string text);
    void Start();

    /// Serves files from the folder until it has sent so many more bytes, and then holds back its answers until
    /// `Release`.
    void HoldAfter(int64_t bytes);
    /// Waits until an answer is held back, or the time has passed: then false.
    bool AwaitHeld(std::chrono::seconds patience);
    void Release();

private:
    void Serve(const httplib::Request& request, httplib::Response& response);

    std::string folder, url;
    uint16_t port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    int64_t bytesBeforeHold = -1;  ///< Negative while no hold is planned.
    bool holding = false;
    std::unique_ptr<httplib::Server> server;
    std::jthread thread;
};

}  // namespace tamrel
