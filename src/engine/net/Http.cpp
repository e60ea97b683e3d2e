/*
 * Drives HTTP requests over one shared curl multi handle. `Send` starts an exchange and keeps only
 * a weak reference, while the returned `HttpTransfer` owns it. `Step` lets curl move bytes, hands
 * finished results to their exchanges and then counts the time-outs; `Fetch` wraps this in a
 * coroutine that waits for its transfer.
 */
#include "engine/net/Http.h"

#include <algorithm>

#include "engine/net/HttpExchange.h"

namespace engine {
namespace {

bool IsInFlight(const std::weak_ptr<HttpExchange>& entry) {
    const auto exchange = entry.lock();
    return exchange && !exchange->done();
}

}  // namespace

bool HttpTransfer::done() const {
    return exchange->done();
}

float HttpTransfer::progress() const {
    return exchange->progress();
}

const HttpResponse& HttpTransfer::response() const {
    return exchange->response;
}

void HttpTransfer::Cancel() const {
    exchange->Abort("Request aborted");
}

Http::~Http() {
    for (const auto& entry : exchanges) {
        // Callers may hold transfers longer than this service lives. Aborting takes their handles
        // out of `multi` before it is cleaned up, and their later release then finds nothing left
        // to do.
        if (const auto exchange = entry.lock()) exchange->Abort("Request aborted");
    }
    if (multi) curl_multi_cleanup(multi);
}

Task<HttpResponse> Http::Fetch(HttpRequest request, CancelToken token) {
    if (token.cancelled()) throw Cancelled();
    const HttpTransfer transfer = Get().Send(std::move(request));
    co_await Until([&] { return transfer.done(); }).Unless(token);
    co_return std::move(transfer.exchange->response);
}

HttpTransfer Http::Send(HttpRequest request) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!multi) multi = curl_multi_init();
    auto exchange = std::make_shared<HttpExchange>(multi, std::move(request));
    exchanges.push_back(exchange);
    return HttpTransfer(std::move(exchange));
}

bool Http::busy() const {
    return std::ranges::any_of(exchanges, IsInFlight);
}

void Http::Step(float realSeconds) {
    std::erase_if(exchanges, [](const auto& entry) { return !IsInFlight(entry); });
    if (exchanges.empty()) return;

    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        // `Finish` frees the easy handle, after which curl no longer keeps `message` valid, so the
        // result is read before the call and the message is not used again.
        if (message->msg == CURLMSG_DONE) HttpExchange::Of(message->easy_handle).Finish(message->data.result);
    }
    // Ageing comes last, so bytes that arrived in this step have already set the silence back to
    // 0.
    for (const auto& entry : exchanges) {
        if (const auto exchange = entry.lock()) exchange->Age(realSeconds);
    }
}

}  // namespace engine
