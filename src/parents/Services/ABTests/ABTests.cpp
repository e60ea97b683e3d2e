/*
 * Two components carry the exchange: ABTestRequester asks for the device's assignments and keeps
 * them, and ABTestResultPoster reports a kept assignment to the statistics server. Both post
 * through the WebContentRequester on their own object, and the reply arrives later in OnSuccess or
 * OnFail, not as a return value. One stored status, shared by both and by all experiments, decides
 * what may still happen: NotRequested allows a request, Launched and SuccessFail allow a report. A
 * requester has to be created first, because its OnCreate fills the platform table that both
 * consult before sending.
 */
#include "parents/Services/ABTests/ABTests.h"

#include <nlohmann/json.hpp>

#include "core/AppUtils/AppPrefs.h"
#include "core/Components/WebContentRequester.h"
#include "engine/base/EnumNames.h"
#include "engine/device/Config.h"
#include "engine/storage/Prefs.h"

using namespace engine;
using nlohmann::ordered_json;
using OrvelUtils::OVToolkitUtilities::AppUtils::Components::WebContentRequester;
using OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils::AppPlatform;
using OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils::Utils;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;

ENGINE_COMPONENT(OrvelUtils::OVToolkitUtilities::ABTests::ABTestRequester, "ABTestRequester");
ENGINE_COMPONENT(OrvelUtils::OVToolkitUtilities::ABTests::ABTestResultPoster, "ABTestResultPoster");

namespace OrvelUtils::OVToolkitUtilities::ABTests {

namespace {

// Empty until a requester is created, which counts as no tests on any platform. Each OnCreate
// replaces the whole table, so the switches of the requester created last apply.
Global<std::optional<std::map<AppPlatform, bool>>> testingPlatforms;

ordered_json OrNull(const std::optional<std::string>& text) {
    return text ? ordered_json(*text) : ordered_json();
}

// A missing member, a null and a value of another kind all give nullopt: {"variant_key": 7} reads
// like an object without a variant_key.
std::optional<std::string> TextOf(const ordered_json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

ExperimentData ExperimentOf(const ordered_json& object) {
    return {TextOf(object, "experiment_key"), TextOf(object, "variant_key"), TextOf(object, "environment")};
}

ordered_json JsonOf(const ExperimentData& data) {
    return {{"experiment_key", OrNull(data.ExperimentKey)},
            {"variant_key", OrNull(data.VariantKey)},
            {"environment", OrNull(data.Environment)}};
}

// With exceptions turned off, malformed text gives a discarded value, which is neither an object
// nor an array. The callers' check of the kind therefore catches syntax errors as well.
ordered_json Parsed(const std::string& text) {
    return ordered_json::parse(text, nullptr, false);
}

/// A path goes on the given server; a whole address stays as it is. No server, no address.
std::string OnServer(const std::string& server, const std::string& pathOrAddress) {
    // Tested before the server, so a whole address works even when no server is set. No slash is
    // added when joining below, so a path has to begin with its own.
    if (pathOrAddress.starts_with("http://") || pathOrAddress.starts_with("https://")) return pathOrAddress;
    return server.empty() ? std::string() : server + pathOrAddress;
}

// Only starts the post. The requester must sit on the same object as the sender; without one this
// throws std::runtime_error.
void Send(const Component& beside, const std::string& address, const std::string& body) {
    auto* requester = beside.object().Get<WebContentRequester>();
    if (!requester) throw std::runtime_error("no web requester beside the experiments client");
    requester->SendPostRequest(address, body);
}

}  // namespace

// The keys go out as an array although the member's name is singular: keys a and b give
// "experiment_key":["a","b"], and no keys give [].
std::string ABTestRequest::ToJson() const {
    return ordered_json{{"bundle_id", BundleId},
                        {"platform", Platform},
                        {"experiment_key", ExperimentKeys},
                        {"environment", Environment}}
        .dump();
}

std::optional<ExperimentData> ExperimentData::FromJson(const std::string& text) {
    const ordered_json object = Parsed(text);
    if (!object.is_object()) return std::nullopt;
    return ExperimentOf(object);
}

std::string ExperimentData::ToJson() const {
    return JsonOf(*this).dump();
}

// Skipped elements can leave a valid but empty list: [{"experiment_key":"a"}, 5] gives one element
// with a null variant, while [5] gives none, which OnSuccess then treats like an empty reply.
std::optional<std::vector<ExperimentResponseData>> ExperimentResponseData::ListFromJson(const std::string& text) {
    const ordered_json list = Parsed(text);
    if (!list.is_array()) return std::nullopt;
    std::vector<ExperimentResponseData> elements;
    for (const ordered_json& element : list) {
        if (element.is_object()) elements.push_back({ExperimentOf(element), TextOf(element, "target")});
    }
    return elements;
}

// Hides the base's ToJson without being virtual, so the static type of the object decides whether
// the target is written. ExperimentData::FromJson ignores the extra member when the poster reads
// the kept text back.
std::string ExperimentResponseData::ToJson() const {
    ordered_json object = JsonOf(*this);
    object["target"] = OrNull(Target);
    return object.dump();
}

std::optional<SuccessResponseData> SuccessResponseData::FromJson(const std::string& text) {
    const ordered_json object = Parsed(text);
    if (!object.is_object()) return std::nullopt;
    SuccessResponseData answer{TextOf(object, "data"), std::nullopt};
    if (const auto error = object.find("error"); error != object.end() && error->is_object()) {
        const auto code = error->find("code");
        // {"code": 0} fills Error, while "0" as a string or 0.0 leaves it empty, and the poster
        // needs a filled Error to record a success.
        if (code != error->end() && code->is_number_integer()) answer.Error = StatusCodeData{code->get<int>()};
    }
    return answer;
}

void ABTestPair::Describe(Fields<ABTestPair>& fields) {
    fields.Add("ExperimentKey", &ABTestPair::ExperimentKey);
    fields.Add("TestType", &ABTestPair::TestType);
}

void ActiveABTestList::Describe(Fields<ActiveABTestList>& fields) {
    fields.Add("_thisAppActiveTests", &ActiveABTestList::_thisAppActiveTests);
}

// Keeps the list's order and any duplicates.
std::vector<std::string> ActiveABTestList::GetExperimentKeys() const {
    std::vector<std::string> keys;
    for (const ABTestPair& pair : _thisAppActiveTests) keys.push_back(pair.ExperimentKey);
    return keys;
}

// Searches in list order, so if a key is listed twice the first pair decides where its assignment
// is kept.
AppStorageKey ActiveABTestList::GetStorageKey(const std::string& experimentKey) const {
    for (const ABTestPair& pair : _thisAppActiveTests) {
        if (pair.ExperimentKey == experimentKey) return pair.TestType;
    }
    return AppStorageKey::UnknownExperiment;
}

// The status is stored by name, and the name's position becomes the enum value, so the enumerators
// must count up from 0 without gaps. A stored name that no longer exists, say after an enumerator
// is renamed, reads as the fallback.
ABTestStatus ReadStatus(ABTestStatus fallback) {
    const std::string name =
        AppPrefs::GetString(AppSection::ABTest, AppStorageKey::MainABTestStatus, EnumName(fallback));
    const auto& names = EnumNames<ABTestStatus>();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? fallback : static_cast<ABTestStatus>(found - names.begin());
}

void StoreStatus(ABTestStatus status) {
    AppPrefs::SetString(AppSection::ABTest, AppStorageKey::MainABTestStatus, EnumName(status));
}

void ABTestRequester::Describe(Fields<ABTestRequester>& fields) {
    fields.Add("_requestUrl", &ABTestRequester::_requestUrl);
    fields.Add("_activeTests", &ABTestRequester::_activeTests);
    fields.Add("_requestTestOnAwake", &ABTestRequester::_requestTestOnAwake);
    fields.Add("_testOnlyNewInstalls", &ABTestRequester::_testOnlyNewInstalls);
    fields.Add("_currentABTestType", &ABTestRequester::_currentABTestType);
    fields.Add("_poster", &ABTestRequester::_poster);
    fields.Add("_android", &ABTestRequester::_android);
    fields.Add("_ios", &ABTestRequester::_ios);
    fields.Add("_amazon", &ABTestRequester::_amazon);
    fields.Add("_useDebugOptions", &ABTestRequester::_useDebugOptions);
    fields.Add("_bundleId", &ABTestRequester::_bundleId);
    fields.Add("_platform", &ABTestRequester::_platform);
    fields.Add("_experimentKey", &ABTestRequester::_experimentKey);
    fields.Action("RequestABTest", &ABTestRequester::RequestABTest);
    fields.Action("OnSuccess", &ABTestRequester::OnSuccess);
    fields.Action("OnFail", &ABTestRequester::OnFail);
}

bool ABTestRequester::HasTestOnThisPlatform() {
    const auto& table = *testingPlatforms;
    if (!table) return false;
    const auto found = table->find(Utils::GetPlatform());
    // A platform that the table lacks counts as switched off.
    return found != table->end() && found->second;
}

std::string ABTestRequester::RequestAddress() const {
    return OnServer(Config::Get().servers.experiments, _requestUrl);
}

void ABTestRequester::OnCreate() {
    // Read before RequestABTest may delete the settings, so a debug run still knows whether the
    // app was installed earlier.
    s_appPreviouslyInstalled = Prefs::Get().Has("shelf-hash");
    *testingPlatforms = std::map<AppPlatform, bool>{
        {AppPlatform::Android, _android}, {AppPlatform::IOS, _ios}, {AppPlatform::Amazon, _amazon}};
    for (const auto& [platform, on] : {std::pair{AppPlatform::Android, _android}, std::pair{AppPlatform::IOS, _ios},
                                       std::pair{AppPlatform::Amazon, _amazon}}) {
        Log("AB Testing Platforms === [" + EnumName(platform) + "]: " + (on ? "ON" : "OFF"));
    }
    // Needs the table filled above. On a platform that is switched off, neither a request nor a
    // repeated report follows.
    if (!HasTestOnThisPlatform()) return;
    if (_requestTestOnAwake) RequestABTest();
    // The fallback is Fail, so with no status kept nothing is repeated. The request above cannot
    // clash with this: it is sent only in the status NotRequested, never in SuccessFail.
    if (ReadStatus(ABTestStatus::Fail) == ABTestStatus::SuccessFail && _poster) {
        _poster->PostABTestSuccess(_currentABTestType);
    }
}

void ABTestRequester::RequestABTest() {
    if (!HasTestOnThisPlatform()) return;
    // With no experiments server, the service is not started: nothing is sent, and no status changes.
    const std::string address = RequestAddress();
    if (address.empty()) return;
    // Placed after the address check, so debug options without a server delete nothing.
    if (_useDebugOptions) Prefs::Get().DeleteAll();
    // NotRequested as the fallback is what lets a first start, with nothing kept yet, go on to
    // ask.
    ABTestStatus status = ReadStatus(ABTestStatus::NotRequested);
    // An earlier installation keeps out of experiments it never joined; what it has already reported stays.
    if (_testOnlyNewInstalls && s_appPreviouslyInstalled && status == ABTestStatus::NotRequested) {
        StoreStatus(ABTestStatus::Fail);
        // The local copy has to follow the stored status, or the check below would still let the
        // request out.
        status = ABTestStatus::Fail;
    }
    // Any status but NotRequested ends the matter. The status is not changed on sending, so a
    // request whose reply never comes is made again at the next start.
    if (status != ABTestStatus::NotRequested) return;

    const std::string bundleId = _useDebugOptions ? _bundleId : Config::Get().identifier;
    const std::string platform = _useDebugOptions ? _platform : Utils::GetPlatformString();
    // Debug options replace the whole list with one key. Without a list of tests the request still
    // goes out, with an empty array.
    const std::vector<std::string> keys =
        _useDebugOptions ? std::vector{_experimentKey}
                         : (_activeTests ? _activeTests->GetExperimentKeys() : std::vector<std::string>{});
    const ABTestRequest request{bundleId, platform, keys, "production"};
    Log("request.BundleId: " + request.BundleId + " request.Platform: " + request.Platform);
    Send(*this, address, request.ToJson());
}

void ABTestRequester::OnSuccess(std::string response) {
    const std::optional<std::vector<ExperimentResponseData>> answer = ExperimentResponseData::ListFromJson(response);
    // Anything but a list, such as the page of a network that asks to sign in first, changes nothing, so that the
    // next start asks again.
    if (!answer) {
        LogWarning("ABTestRequester Response: not a list of experiments; nothing is changed");
        return;
    }
    // Also reached by a list that held no objects. Fail keeps later starts from asking again.
    if (answer->empty()) {
        StoreStatus(ABTestStatus::Fail);
        Log("ABTestRequester Response: FAIL Empty Array");
        return;
    }
    // Stored before the elements are looked at, so a reply that names only unknown experiments
    // also counts as launched and is not asked for again.
    StoreStatus(ABTestStatus::Launched);
    // Takes a copy, because the list is const and the environment is overwritten below.
    for (ExperimentResponseData element : *answer) {
        const AppStorageKey key = _activeTests ? _activeTests->GetStorageKey(element.ExperimentKey.value_or(""))
                                               : AppStorageKey::UnknownExperiment;
        if (key == AppStorageKey::UnknownExperiment) {
            Log("ABTestRequester Response: FAIL UnknownExperiment");
            // One unknown experiment does not stop the others in the same reply from being kept.
            continue;
        }
        // Replaces whatever environment the reply gave, so the kept text, and the report later
        // made from it, carries the same value as the request.
        element.Environment = "production";
        AppPrefs::SetString(AppSection::ABTest, key, element.ToJson());
        Log("ABTestRequester Response: TEST FOR [" + EnumName(key) + "] IS REQUESTED SUCCESSFULLY");
    }
}

// Unlike a reply that is not a list, a failed request moves the status away from NotRequested, so
// the next start does not ask again.
void ABTestRequester::OnFail() {
    Log("ABTestRequester OnFail");
    StoreStatus(ABTestStatus::Fail);
}

void ABTestResultPoster::Describe(Fields<ABTestResultPoster>& fields) {
    fields.Add("_successUrl", &ABTestResultPoster::_successUrl);
    fields.Add("_useDebugOptions", &ABTestResultPoster::_useDebugOptions);
    fields.Add("_experimentKey", &ABTestResultPoster::_experimentKey);
    fields.Add("_variantKey", &ABTestResultPoster::_variantKey);
    fields.Action("PostABTestSuccess", &ABTestResultPoster::PostABTestSuccess);
    fields.Action("OnSuccess", &ABTestResultPoster::OnSuccess);
    fields.Action("OnFail", &ABTestResultPoster::OnFail);
}

std::string ABTestResultPoster::SuccessAddress() const {
    return OnServer(Config::Get().servers.statistics, _successUrl);
}

// Sends the assignment kept under `storageKey`. Debug options skip the status check and send the
// component's own two keys with a null environment instead.
void ABTestResultPoster::PostABTestSuccess(AppStorageKey storageKey) {
    if (!ABTestRequester::HasTestOnThisPlatform()) return;
    const std::string address = SuccessAddress();
    if (address.empty()) return;
    // With no status kept, the fallback Launched lets the report through.
    const ABTestStatus status = ReadStatus(ABTestStatus::Launched);
    // Success stops a second report, and Fail or NotRequested means that the device joined no
    // experiment. SuccessFail has to pass, since the repeat made in ABTestRequester::OnCreate
    // comes through here.
    if (!_useDebugOptions && status != ABTestStatus::Launched && status != ABTestStatus::SuccessFail) return;

    // Nothing kept, or something unreadable, is sent as null; the target stays behind.
    const std::optional<ExperimentData> body =
        _useDebugOptions ? ExperimentData{_experimentKey, _variantKey, std::nullopt}
                         : ExperimentData::FromJson(AppPrefs::GetString(AppSection::ABTest, storageKey, ""));
    Send(*this, address, body ? body->ToJson() : "null");
}

void ABTestResultPoster::OnSuccess(std::string response) {
    const std::optional<SuccessResponseData> answer = SuccessResponseData::FromJson(response);
    // Any other reply leaves the status as it was: after Launched the goal can be reported again,
    // and after SuccessFail the next start repeats the report.
    if (answer && answer->Error && answer->Error->StatusCode == StatusCodeData::SUCCESS) {
        StoreStatus(ABTestStatus::Success);
        Log("ABTestResultPoster Response: SUCCESS");
    }
}

void ABTestResultPoster::OnFail() {
    Log("ABTestResultPoster OnFail");
    // This is the status that ABTestRequester::OnCreate looks for when it decides to repeat a
    // report.
    StoreStatus(ABTestStatus::SuccessFail);
}

}  // namespace OrvelUtils::OVToolkitUtilities::ABTests
