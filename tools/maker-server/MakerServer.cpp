#include "maker-server/MakerServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/BuildInfo.h"

namespace maker {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::vector<std::pair<std::string, Fault>> kFaults = {
    {"none", Fault::None},
    {"hang", Fault::Hang},
    {"cut-short", Fault::CutShort},
    {"not-found", Fault::NotFound},
    {"server-error", Fault::ServerError},
    {"empty", Fault::Empty},
    {"not-json", Fault::NotJson},
    {"wrong-types", Fault::WrongTypes},
    {"endless", Fault::Endless},
    {"hostile", Fault::Hostile},
};

constexpr auto kPoll = std::chrono::milliseconds(10);
constexpr size_t kChunk = 64 << 10;

std::string ContentTypeOf(const fs::path& file) {
    const std::string extension = file.extension();
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

bool IsText(const std::string& contentType) {
    return contentType.starts_with("application/json") || contentType.starts_with("text/");
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

/// Every value of the wrong kind: texts become numbers, numbers texts, lists maps and maps lists.
json WrongTypes(const json& value, int depth = 0) {
    if (value.is_string()) return 7;
    if (value.is_number() || value.is_boolean()) return "seven";
    if (value.is_array()) {
        if (depth > 0) return json::object({{"seven", 7}});
        json wrong = json::array();
        for (const json& item : value) wrong.push_back(WrongTypes(item, depth + 1));
        return wrong;
    }
    if (value.is_object()) {
        if (depth > 1) return json::array({7});
        json wrong = json::object();
        for (const auto& [key, item] : value.items()) wrong[key] = WrongTypes(item, depth + 1);
        return wrong;
    }
    return json::array();
}

/// Names that lead out of any folder, and addresses that lead off the web.
json Hostile(const json& value) {
    if (value.is_string()) {
        const std::string text = value;
        if (text.starts_with("http://") || text.starts_with("https://")) return "file:///etc/passwd";
        if (text.find('.') != std::string::npos && text.find(' ') == std::string::npos) {
            return "../../../../../tmp/escaped-" + text;
        }
        return text;
    }
    json hostile = value;
    if (value.is_array() || value.is_object()) {
        for (auto& item : hostile) item = Hostile(item);
    }
    return hostile;
}

}  // namespace

Fault FaultNamed(const std::string& name) {
    for (const auto& [known, fault] : kFaults) {
        if (known == name) return fault;
    }
    throw std::invalid_argument("there is no fault '" + name + "'");
}

const std::vector<std::string>& FaultNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& entry : kFaults) all.push_back(entry.first);
        return all;
    }();
    return names;
}

std::string MakerServer::DefaultSite() {
    return (fs::path(engine::build::AssetsFolder()).parent_path() / "maker-site");
}

MakerServer::MakerServer(std::string siteFolder, int wantedPort) : site(std::move(siteFolder)) {
    std::signal(SIGPIPE, SIG_IGN);  // clients hang up, on purpose or not
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    server.Get(".*", handle);
    server.Post(".*", handle);
    server.set_keep_alive_max_count(1);
    port = wantedPort == 0                                ? server.bind_to_any_port("127.0.0.1")
           : server.bind_to_port("127.0.0.1", wantedPort) ? wantedPort
                                                          : -1;
    if (port < 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(wantedPort));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

MakerServer::~MakerServer() {
    stopping = true;
    server.stop();
    thread.join();
}

std::string MakerServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

std::string MakerServer::Settings() const {
    const std::string url = Url();
    return "# All five of the maker's servers are the stand-in at " + url + ".\nservers: {content: \"" + url +
           "\", shelf: \"" + url + "\", version: \"" + url + "\", statistics: \"" + url + "\", experiments: \"" + url +
           "\"}\n";
}

void MakerServer::SetFault(const std::string& pathPrefix, Fault fault) {
    const std::lock_guard lock(mutex);
    faults[pathPrefix] = fault;
}

void MakerServer::SetReply(const std::string& path, std::string body, std::string contentType) {
    const std::lock_guard lock(mutex);
    replies[path] = {std::move(body), std::move(contentType)};
}

void MakerServer::Reset() {
    const std::lock_guard lock(mutex);
    faults.clear();
    replies.clear();
    requests.clear();
}

std::vector<Exchange> MakerServer::TakeRequests() {
    const std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

Fault MakerServer::FaultFor(const std::string& path) const {
    const std::lock_guard lock(mutex);
    Fault found = Fault::None;
    size_t longest = 0;
    for (const auto& [prefix, fault] : faults) {
        if (path.starts_with(prefix) && prefix.size() >= longest) {
            found = fault;
            longest = prefix.size();
        }
    }
    return found;
}

std::string MakerServer::ReadSite(const std::string& path, std::string& contentType) const {
    {
        const std::lock_guard lock(mutex);
        if (const auto reply = replies.find(path); reply != replies.end()) {
            contentType = reply->second.second;
            return reply->second.first;
        }
    }
    // Only files inside the site are served, whatever the path says.
    const fs::path relative = fs::path(path).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == "..") return {};
    for (const fs::path& candidate : {fs::path(site) / relative, fs::path(site) / (relative.string() + ".json")}) {
        std::error_code ignored;
        if (!fs::is_regular_file(candidate, ignored)) continue;
        std::ifstream stream(candidate, std::ios::binary);
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        contentType = ContentTypeOf(candidate);
        return bytes.str();
    }
    contentType.clear();
    return {};
}

void MakerServer::Handle(const httplib::Request& request, httplib::Response& response) {
    {
        const std::lock_guard lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
    }
    const Fault fault = FaultFor(request.path);
    switch (fault) {
        case Fault::Hang:
            while (!stopping) std::this_thread::sleep_for(kPoll);
            return;
        case Fault::NotFound:
            response.status = 404;
            response.set_content("Not Found", "text/plain");
            return;
        case Fault::ServerError:
            response.status = 500;
            response.set_content("Internal Server Error", "text/plain");
            return;
        case Fault::Empty:
            response.set_content("", "application/json");
            return;
        case Fault::NotJson:
            response.set_content("<html><body>Down for maintenance</body></html>", "text/html");
            return;
        case Fault::Endless:
            response.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
                static const std::string chunk(kChunk, '[');
                return !stopping && sink.write(chunk.data(), chunk.size());
            });
            return;
        default:
            break;
    }

    std::string contentType;
    std::string body = ReadSite(request.path, contentType);
    if (contentType.empty()) {
        response.status = 404;
        response.set_content("Not Found", "text/plain");
        return;
    }
    if (IsText(contentType)) body = ReplaceAll(body, "${base}", Url());
    if ((fault == Fault::WrongTypes || fault == Fault::Hostile) && contentType.starts_with("application/json")) {
        const json parsed = json::parse(body, nullptr, false);
        if (!parsed.is_discarded()) body = (fault == Fault::WrongTypes ? WrongTypes(parsed) : Hostile(parsed)).dump();
    }
    if (fault == Fault::CutShort) {
        const size_t whole = body.size() + 1000;
        response.set_content_provider(whole, contentType, [body](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset == 0) sink.write(body.data(), std::min<size_t>(body.size(), 16));
            return false;  // hangs up with most of it unsent
        });
        return;
    }
    response.set_content(body, contentType);
}

}  // namespace maker
