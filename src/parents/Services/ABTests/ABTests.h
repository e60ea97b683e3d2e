// Experiments: on a new installation the maker's experiment server says which variant of each of this app's
// experiments the device belongs to; the answers are kept in the sectioned settings for the rest of the app, and
// reaching an experiment's goal can be reported back. A status kept by name records how far the exchange has got.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AppUtils/AppSection.h"
#include "core/AppUtils/Utils.h"
#include "engine/scene/Object.h"
#include "engine/scene/SettingsAsset.h"

namespace OrvelUtils::OVToolkitUtilities::ABTests {

using AppUtils::Storage::AppStorageKey;

enum class ABTestStatus { NotRequested, Launched, Success, Fail, SuccessFail };

struct ABTestPair {
    static void Describe(engine::Fields<ABTestPair>& fields);

    std::string ExperimentKey;                                  // the server's name of the experiment
    AppStorageKey TestType = AppStorageKey::UnknownExperiment;  // where its assignment is kept
};

/// The experiments that this app takes part in.
struct ActiveABTestList : engine::SettingsAsset<ActiveABTestList> {
    static void Describe(engine::Fields<ActiveABTestList>& fields);

    std::vector<std::string> GetExperimentKeys() const;
    /// `UnknownExperiment` for a key that the list lacks.
    AppStorageKey GetStorageKey(const std::string& experimentKey) const;

    std::vector<ABTestPair> _thisAppActiveTests;
};

// The records on the wire. A member absent from a reply, or of another kind, reads as null; null is written as null.

/// What a request for the device's assignments sends.
struct ABTestRequest {
    std::string ToJson() const;

    std::string BundleId;                     // "bundle_id"
    std::string Platform;                     // "platform"
    std::vector<std::string> ExperimentKeys;  // "experiment_key"
    std::string Environment;                  // "environment"
};

/// One experiment's assignment, as a success report sends it.
struct ExperimentData {
    /// Null for text that is not a JSON object.
    static std::optional<ExperimentData> FromJson(const std::string& text);
    std::string ToJson() const;

    std::optional<std::string> ExperimentKey;  // "experiment_key"
    std::optional<std::string> VariantKey;     // "variant_key"
    std::optional<std::string> Environment;    // "environment"
};

/// One experiment's assignment as the server answers it, and as it is kept.
struct ExperimentResponseData : ExperimentData {
    /// Null for text that is not a JSON array; elements that are not objects are left out.
    static std::optional<std::vector<ExperimentResponseData>> ListFromJson(const std::string& text);
    std::string ToJson() const;

    std::optional<std::string> Target;  // "target"
};

struct StatusCodeData {
    static constexpr int SUCCESS = 0;

    int StatusCode = SUCCESS;  // "code"
};

/// The answer to a success report.
struct SuccessResponseData {
    /// Null for text that is not a JSON object. An "error" without a whole number as its "code" reads as no error
    /// object, so that it is never taken for a success.
    static std::optional<SuccessResponseData> FromJson(const std::string& text);

    std::optional<std::string> SuccessData;  // "data"
    std::optional<StatusCodeData> Error;     // "error"
};

/// The status kept under the experiments' section, and the default that each reader assumes when none is.
ABTestStatus ReadStatus(ABTestStatus fallback);
void StoreStatus(ABTestStatus status);

class ABTestResultPoster;

/// Asks for the device's assignments when created, if the rules allow; its requester's events, wired in the
/// scene, come back to `OnSuccess` and `OnFail`.
class ABTestRequester : public engine::Component {
public:
    static void Describe(engine::Fields<ABTestRequester>& fields);

    void RequestABTest();
    static bool HasTestOnThisPlatform();
    void OnSuccess(std::string response);
    void OnFail();

    /// The full address of a path on the experiments server; empty while none is set.
    std::string RequestAddress() const;

    inline static bool s_appPreviouslyInstalled = false;

private:
    void OnCreate() override;

    std::string _requestUrl = "/apps/ab-testing/request";  // a path on the experiments server, or an address
    std::shared_ptr<ActiveABTestList> _activeTests;
    bool _requestTestOnAwake = true;
    bool _testOnlyNewInstalls = true;
    AppStorageKey _currentABTestType = AppStorageKey::UnknownExperiment;
    engine::Ref<ABTestResultPoster> _poster;
    bool _android = true;
    bool _ios = true;
    bool _amazon = true;
    bool _useDebugOptions = false;
    std::string _bundleId;
    std::string _platform = "ios";
    std::string _experimentKey;
};

/// Reports that an experiment's goal was reached; a report that fails is repeated at the next start.
class ABTestResultPoster : public engine::Component {
public:
    static void Describe(engine::Fields<ABTestResultPoster>& fields);

    void PostABTestSuccess(AppStorageKey storageKey);
    void OnSuccess(std::string response);
    void OnFail();

    std::string SuccessAddress() const;

private:
    std::string _successUrl = "/apps/ab-testing/success";  // a path on the statistics server, or an address
    bool _useDebugOptions = false;
    std::string _experimentKey;
    std::string _variantKey;
};

}  // namespace OrvelUtils::OVToolkitUtilities::ABTests
