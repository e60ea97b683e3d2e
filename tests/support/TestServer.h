// A real HTTP server on a free loopback port, for as long as a test holds it.
#pragma once

#include <httplib.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class TestServer {
public:
    /// `route` adds the handlers, which run on the server's own threads.
    explicit TestServer(const std::function<void(httplib::Server&)>& route,
                        std::unique_ptr<httplib::Server> given = std::make_unique<httplib::Server>())
        : server(std::move(given)) {
        std::signal(SIGPIPE, SIG_IGN);  // clients hang up on purpose
        server->set_keep_alive_max_count(1);
        route(*server);
        port = server->bind_to_any_port("127.0.0.1");
        if (port < 0) throw std::runtime_error("no loopback port is free");
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    ~TestServer() {
        server->stop();
        thread.join();
    }

    std::string Url(const std::string& path = "", const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;
};
