/*
 * Runs one request on a curl easy handle, from set-up to outcome. Curl passes received bytes to
 * `OnBytes`, and `Take` adds them to the body or to a draft file. The end comes through `Finish`,
 * or through `Abort` on a time-out or a cancel. Both write the outcome first and then call
 * `Release`, which nulls the handle that `done` looks at, so a response is complete once it counts
 * as done.
 */
#include "engine/net/HttpExchange.h"

#include <algorithm>

namespace engine {
namespace {

constexpr long kMostRedirects = 8;
constexpr int kFirstErrorStatus = 400;

}  // namespace

HttpExchange::HttpExchange(CURLM* multi, HttpRequest given) : multi(multi), request(std::move(given)) {
    if (!handle) throw std::bad_alloc();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // or cancelling would wait for a slow name look-up
    // Curl keeps this raw pointer, here for `Of` and below for `OnBytes`, so the object must stay
    // at its address while the handle lives.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBytes);
    if (request.body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        // Curl does not copy the body but reads it from `request` while sending, so it must not
        // change before the handle is released. The explicit size lets it contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    }
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_multi_add_handle(multi, handle);
}

HttpExchange& HttpExchange::Of(CURL* handle) {
    void* self = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
    return *static_cast<HttpExchange*>(self);
}

// Curl gives the unnamed item size as 1, so `count` is in bytes. Exceptions must not pass through
// curl's C code: the reason is kept in `refusal`, and the error value makes curl end the transfer.
size_t HttpExchange::OnBytes(char* bytes, size_t, size_t count, void* self) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    try {
        exchange.Take({bytes, count});
        return count;
    } catch (const std::exception& error) {
        exchange.refusal = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void HttpExchange::Take(std::string_view bytes) {
    silence = 0;
    received += bytes.size();
    // Checked before storing: with a limit of 10, chunks of 6 and 5 bytes fail at 11 with only the
    // first one kept.
    if (received > request.maxBytes) throw std::runtime_error("The reply is too large");
    if (request.file.empty()) {
        response.body += bytes;
        return;
    }
    if (!file) file.emplace(request.file);
    file->Append(bytes);
}

void HttpExchange::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);

    // Asked first, because curl reports a refused write as an error of its own, which would
    // otherwise pass for a `ConnectionError`.
    if (!refusal.empty()) {
        Fail(HttpOutcome::DataError, refusal);
    } else if (result != CURLE_OK) {
        Fail(HttpOutcome::ConnectionError, curl_easy_strerror(result));
    } else if (status >= kFirstErrorStatus) {
        Fail(HttpOutcome::StatusError, "HTTP status " + std::to_string(status));
    } else {
        // Set before storing, since `StoreFile` may still turn it into a `DataError`.
        response.outcome = HttpOutcome::Success;
        if (!request.file.empty()) StoreFile();
    }
    Release();
}

void HttpExchange::StoreFile() {
    try {
        // A reply without any bytes has not opened the draft in `Take`, so it is made here and an
        // empty file can be checked and committed too.
        if (!file) file.emplace(request.file);
        if (request.acceptFile && !request.acceptFile(file->DraftPath())) {
            throw std::runtime_error("The reply is not what was asked for");
        }
        file->Commit();
    } catch (const std::exception& error) {
        Fail(HttpOutcome::DataError, error.what());
    }
}

void HttpExchange::Age(float seconds) {
    age += seconds;
    silence += seconds;
    // A set limit replaces the silence rule: with 60, a pause of 40 seconds is endured, while with
    // 0 the request ends after 30 seconds without bytes.
    const bool timedOut = request.timeoutSeconds > 0 ? age >= request.timeoutSeconds : silence >= Http::kSilenceSeconds;
    if (timedOut) Abort("Request timeout");
}

void HttpExchange::Abort(std::string reason) {
    if (done()) return;
    Fail(HttpOutcome::ConnectionError, std::move(reason));
    Release();
}

float HttpExchange::progress() const {
    if (done()) return response.ok() ? 1 : 0;
    curl_off_t length = 0;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? std::min(1.f, static_cast<float>(received) / static_cast<float>(length)) : 0;
}

void HttpExchange::Fail(HttpOutcome outcome, std::string error) {
    response.outcome = outcome;
    response.error = std::move(error);
    // An error page is a whole reply that callers may read; a part of one is not.
    if (outcome != HttpOutcome::StatusError) response.body.clear();
}

void HttpExchange::Release() {
    if (done()) return;
    // Curl wants the easy handle out of the multi handle before it is cleaned up, and the header
    // list kept until then. The nulled handle makes a second call, such as the destructor's, do
    // nothing.
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(std::exchange(handle, nullptr));
    curl_slist_free_all(std::exchange(headers, nullptr));
    file.reset();
}

}  // namespace engine
