// Starts the stand-in for the maker's servers, prints a settings file that points the app at it, and serves until
// stopped. See docs/maker-server.md.
#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "maker-server/MakerServer.h"

namespace {
volatile std::sig_atomic_t stopped = 0;
}

int main(int argc, char** argv) {
    int port = 8080;
    std::string site = maker::MakerServer::DefaultSite();
    std::vector<std::string> faults, replies;

    CLI::App commandLine("A stand-in for the maker's servers, on loopback", "orvel-maker-server");
    commandLine.add_option("--port", port, "The port to listen on; 0 takes a free one")->capture_default_str();
    commandLine.add_option("--site", site, "The cooked sample content")->capture_default_str();
    commandLine.add_option("--fault", faults, "PATH=KIND: misbehave on paths that begin with PATH")
        ->type_name("PATH=KIND");
    commandLine.add_option("--reply", replies, "PATH=FILE: answer PATH with the file's content")
        ->type_name("PATH=FILE");
    commandLine.footer("Faults: " + [] {
        std::string names;
        for (const std::string& name : maker::FaultNames()) names += (names.empty() ? "" : ", ") + name;
        return names;
    }());
    CLI11_PARSE(commandLine, argc, argv);

    try {
        maker::MakerServer server(site, port);
        for (const std::string& fault : faults) {
            const size_t equals = fault.rfind('=');
            if (equals == std::string::npos) throw std::invalid_argument("a fault is PATH=KIND, not " + fault);
            server.SetFault(fault.substr(0, equals), maker::FaultNamed(fault.substr(equals + 1)));
        }
        for (const std::string& reply : replies) {
            const size_t equals = reply.find('=');
            if (equals == std::string::npos) throw std::invalid_argument("a reply is PATH=FILE, not " + reply);
            std::ifstream file(reply.substr(equals + 1), std::ios::binary);
            if (!file) throw std::invalid_argument("cannot read " + reply.substr(equals + 1));
            server.SetReply(reply.substr(0, equals), {std::istreambuf_iterator<char>(file), {}});
        }
        std::cout << server.Settings() << std::flush;
        std::signal(SIGINT, [](int) { stopped = 1; });
        std::signal(SIGTERM, [](int) { stopped = 1; });
        while (!stopped) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            for (const maker::Exchange& exchange : server.TakeRequests()) {
                std::cerr << exchange.method << ' ' << exchange.path << '\n';
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "orvel-maker-server: " << error.what() << '\n';
        return 1;
    }
}
