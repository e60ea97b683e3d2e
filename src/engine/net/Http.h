// HTTP requests that advance with the frames and never make one wait.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/time/Routine.h"

namespace engine {

/// Only http and https are spoken, redirects included, and certificates are checked.
struct HttpRequest {
    static HttpRequest PostJson(std::string url, std::string json) {
        return {.url = std::move(url), .body = std::move(json), .headers = {"Content-Type: application/json"}};
    }

    std::string url;
    std::optional<std::string> body;  // makes it a POST
    std::vector<std::string> headers;
    /// When set, the reply goes to this path, which it replaces only if the whole request succeeds.
    std::string file;
    /// May refuse a finished download before it replaces `file`.
    std::function<bool(const std::string& draftPath)> acceptFile;
    float timeoutSeconds = 0;  // real time for the whole request; 0: as long as bytes keep coming
    size_t maxBytes = 16 << 20;
};

enum class HttpOutcome {
    Success,
    ConnectionError,  // no whole reply: refused, timed out, cut short or cancelled
    StatusError,      // status 400 or above
    DataError,        // too large, refused by `acceptFile`, or not storable
};

struct HttpResponse {
    bool ok() const { return outcome == HttpOutcome::Success; }

    HttpOutcome outcome = HttpOutcome::ConnectionError;
    int status = 0;    // 0 without a reply
    std::string body;  // text or a picture's bytes; empty for a download to a file
    std::string error;
};

class HttpExchange;

/// A request under way, for callers that watch its progress. It is cancelled when the last copy is dropped.
class HttpTransfer {
public:
    bool done() const;
    /// From 0 to 1; stays 0 until the end when the server announces no length.
    float progress() const;
    /// Meaningful once `done`.
    const HttpResponse& response() const;
    void Cancel() const;

private:
    friend class Http;
    explicit HttpTransfer(std::shared_ptr<HttpExchange> exchange) : exchange(std::move(exchange)) {}
    std::shared_ptr<HttpExchange> exchange;
};

class Http : public Service<Http> {
public:
    /// A connection that brings nothing for this long counts as broken, so that no request hangs for good.
    static constexpr float kSilenceSeconds = 30;

    ~Http() override;

    /// `co_await Http::Fetch({.url = url})`. The request ends with the routine that awaits it. A failure is an
    /// outcome; only a cancelled token throws, `Cancelled`.
    static Task<HttpResponse> Fetch(HttpRequest request, CancelToken token = {});

    /// The transfer is never done before the next `Step`.
    [[nodiscard]] HttpTransfer Send(HttpRequest request);

    /// True while a request is in flight; a virtual clock should then run no faster than the real one.
    bool busy() const;

    /// Moves every request on. Time-outs count these seconds.
    void Step(float realSeconds);

private:
    void* multi = nullptr;  // made by the first request, which keeps the TLS library out of start-up
    std::vector<std::weak_ptr<HttpExchange>> exchanges;
};

}  // namespace engine
