// Posts small events about the app's use to the maker's statistics server, when its switch is on. A failed post is
// kept in memory and tried again every 30 s while there is a network.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace VUV::Analytics {

/// An experiment's assignment, as the "first-start" event reports it.
struct AbTestVariant {
    std::optional<std::string> experiment_key;
    std::optional<std::string> variant_key;
};

class AnalyticsSender : public engine::Component {
public:
    /// The reporter fills in the kind and the payload; the rest is stamped at every attempt to post it.
    struct AnalyticsEvent {
        std::string bundle_id;
        std::string platform;
        std::string device;
        std::string vendor_id;
        std::string event_type;
        int64_t timestamp = 0;
        nlohmann::ordered_json payload = nlohmann::ordered_json::object();

        nlohmann::ordered_json ToJson() const;
    };

    static void Describe(engine::Fields<AnalyticsSender>& fields);
    AnalyticsSender();

    /// The sender that first ran; null before that.
    static engine::Ref<AnalyticsSender> Instance();

    void TrackShelfClick(const std::string& bundleId, bool isInstalled);
    /// Only on the first start after installation, and only once.
    void TrackFirstStart(const AbTestVariant& abTestVariant);

    static std::string GetCurrentPlatform();
    static int64_t GetUnixTimestamp();
    static bool HasShelfHash();
    /// The statistics server's events address, or empty while no server is set.
    static std::string EndpointAddress();

    static constexpr const char* kPath = "/apps/stat/events";
    static constexpr const char* kShelfHashKey = "shelf-hash";
    static constexpr const char* kFirstStartKey = "FirstStartCompleted";
    static constexpr float kResendSeconds = 30;
    static constexpr float kOfflineSeconds = 10;

    bool firstInstall = false;

private:
    void OnStart() override;
    void Initialize();
    engine::Routine CheckInternetAndSendEvents();
    void SendEvents();
    engine::Routine SendEventToServer(AnalyticsEvent event);

    bool _enableEventsOnAndroid = false;
};

/// The events whose post failed, in the order they failed; kept in memory only.
class AnalyticsStorage {
public:
    static void AddEvent(AnalyticsSender::AnalyticsEvent eventToAdd);
    static std::vector<AnalyticsSender::AnalyticsEvent>& GetEvents();
    static void ClearEvents();
};

/// Posts one purchase's ad attribution on an iPhone build. Nothing in the app asks for it.
class AdAttributionUtility {
public:
    struct AdAttributionRequest {
        std::string attributionToken;
        std::string vendorID = "no_vendor";
        std::string bundleID;
        std::string productID;
        std::string countryCode;
        float productPrice = 0;
        std::string currency;
    };

    /// The routine to run, on an owner of the caller's choosing.
    static engine::Routine PostAdAttribution(std::string productID, double productPrice, std::string currency,
                                             std::string appStoreCountryCode);
    static std::optional<AdAttributionRequest> GetRequest();

    static constexpr const char* kPath = "/stat/ads/apple/search-ads";

    inline static std::string _productId;
    inline static double _productPrice = 0;
    inline static std::string _productCurreny;
    inline static std::string _countryCode;
};

}  // namespace VUV::Analytics
