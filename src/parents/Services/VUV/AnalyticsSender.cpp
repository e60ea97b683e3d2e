/*
 * Posts usage events as JSON to the statistics server through one sender that outlives its scene.
 * The tracking methods set only an event's type and payload; SendEventToServer fills in the rest,
 * posts it and puts an event that failed into a queue in memory. A loop started with the sender
 * takes that queue up again while a network is reachable. AdAttributionUtility works apart from
 * this: on iOS it posts an attribution token with a purchase's details to the same server, without
 * the queue.
 */
#include "parents/Services/VUV/AnalyticsSender.h"

#include <cmath>

#include "core/ScreenUtils/ToolkitScreenUtils.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"

using namespace engine;
using nlohmann::ordered_json;

ENGINE_COMPONENT(VUV::Analytics::AnalyticsSender, "AnalyticsSender");

namespace VUV::Analytics {

namespace {

Global<Ref<AnalyticsSender>> registered;
Global<std::vector<AnalyticsSender::AnalyticsEvent>> queued;

ordered_json OrNull(const std::optional<std::string>& text) {
    return text ? ordered_json(*text) : ordered_json();
}

}  // namespace

ordered_json AnalyticsSender::AnalyticsEvent::ToJson() const {
    return {{"bundle_id", bundle_id},   {"platform", platform},   {"device", device},  {"vendor_id", vendor_id},
            {"event_type", event_type}, {"timestamp", timestamp}, {"payload", payload}};
}

void AnalyticsSender::Describe(Fields<AnalyticsSender>& fields) {
    fields.Add("_enableEventsOnAndroid", &AnalyticsSender::_enableEventsOnAndroid);
}

// The settings file's switch is the default, so that a family's own settings decide unless a scene does.
AnalyticsSender::AnalyticsSender() : _enableEventsOnAndroid(Config::Get().sendStatistics) {}

// Empty until the first sender's OnStart has run.
Ref<AnalyticsSender> AnalyticsSender::Instance() {
    return *registered;
}

std::string AnalyticsSender::EndpointAddress() {
    const std::string& server = Config::Get().servers.statistics;
    return server.empty() ? std::string() : server + kPath;
}

bool AnalyticsSender::HasShelfHash() {
    return Prefs::Get().Has(kShelfHashKey);
}

std::string AnalyticsSender::GetCurrentPlatform() {
    const Config& config = Config::Get();
    // Whatever is not Android reports as "ios"; the store matters on Android alone.
    if (config.platform != Platform::Android) return "ios";
    return config.store == Store::Amazon ? "amazon" : "android";
}

int64_t AnalyticsSender::GetUnixTimestamp() {
    // Drops the fraction: 12.9 becomes 12.
    return static_cast<int64_t>(std::floor(Clock::Get().WallTime()));
}

void AnalyticsSender::OnStart() {
    // The first sender to start stays. A later one, such as that of a scene loaded again, removes
    // its whole object before it can start a second loop.
    if (*registered) {
        object().Destroy();
        return;
    }
    *registered = Ref<AnalyticsSender>(this);
    object().KeepAcrossScenes();
    Initialize();
}

void AnalyticsSender::Initialize() {
    // Looked up once and remembered, so a shelf hash stored later in the same run does not stop
    // TrackFirstStart.
    firstInstall = !HasShelfHash();
    Start(CheckInternetAndSendEvents());
}

// Runs without an end of its own. SendEvents only starts the posts, so the wait begins at once and
// does not depend on the replies. While offline the queue is left untouched and just the network
// is checked again.
Routine AnalyticsSender::CheckInternetAndSendEvents() {
    for (;;) {
        if (Device::Get().NetworkReachability() != Reachability::None) {
            SendEvents();
            co_await Seconds(kResendSeconds);
        } else {
            co_await Seconds(kOfflineSeconds);
        }
    }
}

void AnalyticsSender::SendEvents() {
    // All are started, then the queue is emptied in one step: a post that fails again joins the emptied queue.
    std::vector<AnalyticsEvent> events = std::exchange(AnalyticsStorage::GetEvents(), {});
    for (AnalyticsEvent& event : events) {
        Log("sending=====analyticsEvent: " + event.event_type);
        // Each event moves into a routine of its own, so the posts overlap and may arrive in
        // another order than they were queued.
        Start(SendEventToServer(std::move(event)));
    }
}

// Takes the event by value, because the routine outlives the call: a reference could dangle once
// co_await suspends it.
Routine AnalyticsSender::SendEventToServer(AnalyticsEvent event) {
    // With the switch off, or no server to send to, nothing is posted, logged or kept.
    const std::string address = EndpointAddress();
    if (!_enableEventsOnAndroid || address.empty()) co_return;
    // These fields are written anew at each attempt, so an event sent again from the queue carries
    // a new vendor_id and the time of that attempt.
    event.bundle_id = Config::Get().identifier;
    event.platform = GetCurrentPlatform();
    event.device = OrvelUtils::OVToolkitUtilities::ScreenUtils::ScreenUtils::IsThisPhone() ? "phone" : "tablet";
    event.vendor_id = NewGuid();
    event.timestamp = GetUnixTimestamp();
    const std::string json = event.ToJson().dump();
    Log("VUV.Analytics :: json: " + json);
    Log("VUV.Analytics :: sending to: " + address);
    const HttpResponse response = co_await Http::Fetch(HttpRequest::PostJson(address, json));
    if (!response.ok()) {
        LogError(response.error);
        // Hands the event back to the queue, where the loop's next SendEvents finds it.
        AnalyticsStorage::AddEvent(std::move(event));
    } else {
        Log("VUV.Analytics :: Event sent: " + response.body);
    }
}

// The payload's bundle_id names the app that was clicked, while the event's own bundle_id becomes
// this app's identifier on sending.
void AnalyticsSender::TrackShelfClick(const std::string& bundleId, bool isInstalled) {
    AnalyticsEvent event;
    event.event_type = "shelf-click";
    event.payload = {{"bundle_id", bundleId}, {"installed", isInstalled}};
    Start(SendEventToServer(std::move(event)));
}

void AnalyticsSender::TrackFirstStart(const AbTestVariant& abTestVariant) {
    Prefs& prefs = Prefs::Get();
    // Needs both: no shelf hash when the sender started, and no mark from an earlier call.
    if (!firstInstall || prefs.Has(kFirstStartKey)) return;
    AnalyticsEvent event;
    event.event_type = "first-start";
    // Both keys are always present in the payload, as null where the variant has none.
    event.payload = {{"ab_test",
                      {{"experiment_key", OrNull(abTestVariant.experiment_key)},
                       {"variant_key", OrNull(abTestVariant.variant_key)}}}};
    Start(SendEventToServer(std::move(event)));
    // Marks the event as started, not as delivered; a post that fails is left to the queue.
    prefs.SetInt(kFirstStartKey, 1);
}

void AnalyticsStorage::AddEvent(AnalyticsSender::AnalyticsEvent eventToAdd) {
    Log("eventToAddL: " + eventToAdd.event_type);
    queued->push_back(std::move(eventToAdd));
}

// Returns the queue itself, not a copy, which SendEvents relies on to empty it.
std::vector<AnalyticsSender::AnalyticsEvent>& AnalyticsStorage::GetEvents() {
    return *queued;
}
void AnalyticsStorage::ClearEvents() {
    queued->clear();
}

// Builds the request from the members that PostAdAttribution has just stored, so those must be set
// first. Without a token there is no request.
std::optional<AdAttributionUtility::AdAttributionRequest> AdAttributionUtility::GetRequest() {
    const std::string token = Device::Get().AttributionToken();
    if (token.empty()) return std::nullopt;
    // Shortens the member itself: "ABCD" becomes "ABC", and shorter codes stay as they are.
    if (_countryCode.size() > 3) _countryCode.resize(3);
    if (_productCurreny.size() > 3) _productCurreny.resize(3);
    const std::string& identifier = Config::Get().identifier;
    return AdAttributionRequest{.attributionToken = token,
                                .bundleID = identifier.empty() ? "no_bundle_id" : identifier,
                                .productID = _productId,
                                .countryCode = _countryCode,
                                .productPrice = static_cast<float>(_productPrice),
                                .currency = _productCurreny};
}

// Other platforms leave before anything is stored. Nothing suspends between storing the members
// and GetRequest copying them, so a second call made while the first awaits its reply cannot mix
// the two purchases.
Routine AdAttributionUtility::PostAdAttribution(std::string productID, double productPrice, std::string currency,
                                                std::string appStoreCountryCode) {
    if (Config::Get().platform != Platform::Ios) co_return;
    _productId = std::move(productID);
    _productPrice = productPrice;
    _productCurreny = std::move(currency);
    _countryCode = std::move(appStoreCountryCode);
    const std::optional<AdAttributionRequest> request = GetRequest();
    const std::string& server = Config::Get().servers.statistics;
    if (!request) {
        Log("AdAttributionRequest is null");
        co_return;
    }
    if (server.empty()) co_return;
    const ordered_json body = {{"attributionToken", request->attributionToken},
                               {"vendorID", request->vendorID},
                               {"bundleID", request->bundleID},
                               {"productID", request->productID},
                               {"countryCode", request->countryCode},
                               {"productPrice", request->productPrice},
                               {"currency", request->currency}};
    const HttpResponse response = co_await Http::Fetch(HttpRequest::PostJson(server + kPath, body.dump()));
    // The status decides only what is logged; a failed attribution is neither queued nor sent
    // again.
    if (response.status == 400) {
        Log(request->attributionToken.empty() ? "Attribution token not found" : "Attribution token not valid ");
    } else if (response.status == 422) {
        Log("Validation error");
    } else if (response.status == 200 || response.status == 0) {
        Log("Request sent successfully");
    }
    if (!response.ok()) Log(response.error);
}

}  // namespace VUV::Analytics
