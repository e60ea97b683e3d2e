// One request and its reply on a curl handle; the inside of `HttpTransfer`.
#pragma once

#include <curl/curl.h>

#include "engine/net/Http.h"
#include "engine/storage/Files.h"

namespace engine {

class HttpExchange {
public:
    HttpExchange(CURLM* multi, HttpRequest request);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange() { Release(); }

    static HttpExchange& Of(CURL* handle);

    /// Curl has finished with `result`.
    void Finish(CURLcode result);
    /// Counts `seconds` towards the time-outs.
    void Age(float seconds);
    void Abort(std::string reason);

    bool done() const { return handle == nullptr; }
    float progress() const;

    HttpResponse response;

private:
    static size_t OnBytes(char* bytes, size_t, size_t count, void* self);
    void Take(std::string_view bytes);
    void StoreFile();
    void Fail(HttpOutcome outcome, std::string error);
    void Release();

    CURLM* multi;
    HttpRequest request;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::optional<PendingFile> file;
    std::string refusal;  // why `Take` gave up
    size_t received = 0;
    float age = 0;      // seconds
    float silence = 0;  // seconds since the last bytes
};

}  // namespace engine
