#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tamrel {

/// Serves a folder on a free loopback port, as a studio's static web server would, from `Start` until it goes.
class ContentServer {
public:
    explicit ContentServer(std::string folder);
    ~ContentServer();

    /// Without a slash on the end.
    const std::string& Url() const { return url; }

    /// Answers for one path ("/config.ini") with this text. Only before `Start`.
    void Add(const std::string& path, std::string text);
    void Start();

private:
    std::string folder, url;
    std::unique_ptr<httplib::Server> server;
    std::jthread thread;
};

}  // namespace tamrel
