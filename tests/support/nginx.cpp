/*
 * Starts nginx in a temporary folder and keeps it as a child process. TryPort writes the
 * configuration, launches the server and waits for its pid file or its exit. If it exited, the
 * constructor tries another port, five times at most, and then throws with the log's text.
 */
#include "support/nginx.h"

#include "base/error.h"
#include "base/file.h"
#include "support/loopback.h"
#include "support/wait.h"

namespace tamrel {
namespace {

// fmt turns doubled braces into single ones; the two plain pairs take the port and the root.
constexpr char kConfiguration[] = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{ worker_connections 256; }}
http {{
    access_log off;
    sendfile on;
    keepalive_requests 100000;
    client_body_temp_path scratch;
    proxy_temp_path scratch;
    fastcgi_temp_path scratch;
    uwsgi_temp_path scratch;
    scgi_temp_path scratch;
    server {{ listen 127.0.0.1:{}; root "{}"; }}
}})";

}  // namespace

Nginx::Nginx(const std::string& root) {
    // Another process may take the port between our finding it free and the server's start.
    for (int tries = 0; tries < 5; ++tries) {
        // The listener is a temporary that is gone after this statement, which frees the port for
        // nginx.
        const int port = LoopbackListener().Port();
        if (TryPort(root, port)) return;
    }
    throw Error("nginx did not start: {}", ReadFile(home / "log"));
}

bool Nginx::TryPort(const std::string& root, int port) {
    url = fmt::format("http://127.0.0.1:{}", port);
    home.Write("nginx.conf", fmt::format(kConfiguration, port, root));
    process.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-p", home.Path(), "-c", "nginx.conf", "-e", "stderr"},
                    home / "log");
    // It writes this file once it listens.
    WaitUntil([&] { return FileExists(home / "nginx.pid") || process->ExitCode(); });
    return !process->ExitCode();
}

}  // namespace tamrel
