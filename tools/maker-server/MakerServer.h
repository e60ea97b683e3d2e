// A stand-in for the maker's five servers (content, shelf, version, statistics, experiments) on one loopback port,
// for tests and for trying the app's services by hand. It serves a folder of sample content, records every
// request, and can be told to misbehave on any path.
#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace maker {

/// Ways in which a path can misbehave.
enum class Fault {
    None,
    Hang,         // accepts the request and never answers
    CutShort,     // announces a whole reply and sends a few bytes of it
    NotFound,     // 404 with the body "Not Found"
    ServerError,  // 500
    Empty,        // 200 with no body
    NotJson,      // 200 with a page of markup
    WrongTypes,   // 200 with the right members holding values of the wrong kinds
    Endless,      // 200 with a body that never ends
    Hostile,      // 200 with the usual reply, its names leading out of their folders and its addresses elsewhere
};

/// The names on the command line and in docs: "hang", "cut-short", "not-found", and so on.
Fault FaultNamed(const std::string& name);
const std::vector<std::string>& FaultNames();

struct Exchange {
    std::string method;
    std::string path;  // with its query, if any
    std::string contentType;
    std::string body;
};

class MakerServer {
public:
    /// `site` is the cooked sample content; port 0 takes any free one.
    explicit MakerServer(std::string site, int port = 0);
    ~MakerServer();
    MakerServer(const MakerServer&) = delete;
    MakerServer& operator=(const MakerServer&) = delete;

    /// "http://127.0.0.1:PORT", the address of all five servers.
    std::string Url() const;
    /// A settings file whose servers are all this one.
    std::string Settings() const;

    /// A fault on every path that begins with `pathPrefix`; the longest matching prefix wins.
    void SetFault(const std::string& pathPrefix, Fault fault);
    /// Serves `body` at `path` in place of the site's file ("${base}" in it is this server's address).
    void SetReply(const std::string& path, std::string body, std::string contentType = "application/json");
    void Reset();

    /// The requests since the last call, in the order in which they arrived.
    std::vector<Exchange> TakeRequests();
    /// The default site folder of this checkout's build.
    static std::string DefaultSite();

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    Fault FaultFor(const std::string& path) const;
    std::string ReadSite(const std::string& path, std::string& contentType) const;

    std::string site;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;

    mutable std::mutex mutex;  // guards what follows, which the server's threads read
    std::map<std::string, Fault> faults;
    std::map<std::string, std::pair<std::string, std::string>> replies;
    std::vector<Exchange> requests;
};

}  // namespace maker
