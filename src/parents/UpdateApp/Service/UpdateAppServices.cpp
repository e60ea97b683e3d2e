/*
 * Runs the version check from the request to the closing of the pop-up. UpdateAppService sends the
 * app's identifier and platform, compares build numbers, and for a soft or forced update shows the
 * pop-up and waits until it is hidden. The pop-up service turns button and back-key presses into
 * routines: hide, quit after a delay, or open the store once the parents' gate is passed.
 * Completion sources link those presses to the waiting coroutines, so each has to be created
 * before its wait begins and completed or cancelled to end it.
 */
#include "parents/UpdateApp/Service/UpdateAppServices.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>

#include "core/BackButton/EscapeButtonClickHandler.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/device/Config.h"
#include "engine/net/Http.h"
#include "parents/ParentalGateMath/ParentalGateMath.h"
#include "parents/UpdateApp/View/UpdateAppPopupView.h"

using namespace engine;
using nlohmann::json;
using Orvel::core_utils::BackButton::EscapeButtonClickHandler;
using OVToolkitUtilities::NativeBindings::MyNativeBindings;

namespace Orvel::UpdateApp::Service {

using Data::VersionModel;

namespace {

// Reads one version from the reply. An absent or null member gives no version, while a member of
// the wrong type throws. Absent or null fields inside the object stay unset, and it is ParseBuild
// that later objects to a missing build.
std::optional<VersionModel> VersionOf(const json& reply, const char* member) {
    const auto found = reply.find(member);
    if (found == reply.end() || found->is_null()) return std::nullopt;
    if (!found->is_object()) throw std::runtime_error(std::string("\"") + member + "\" is not an object");
    VersionModel version;
    for (const auto& [name, field] : {std::pair{"display", &version.Display}, std::pair{"build", &version.Build}}) {
        const auto value = found->find(name);
        if (value == found->end() || value->is_null()) continue;
        if (value->is_string()) {
            *field = value->get<std::string>();
        } else if (value->is_number()) {
            *field = value->dump();  // a number where text is expected reads as its digits
        } else {
            throw std::runtime_error(std::string("\"") + name + "\" is not a text");
        }
    }
    return version;
}

// Button and back-key handlers are plain functions and cannot await, so they start their
// coroutines here, with the service as owner.
void StartOn(const Referent& owner, Routine routine) {
    Scheduler::Get().Start(Owner(&owner), std::move(routine));
}

}  // namespace

// Accepts a whole decimal integer with optional spaces around it and at most one sign, and throws
// on anything else. For example, " +42 " is trimmed to "+42", the plus is stepped over and the
// result is 42. A missing or empty text, "12a" and a number too large for int all throw.
int ParseBuild(const std::optional<std::string>& text) {
    if (!text) throw std::runtime_error("a build number is missing");
    size_t begin = 0, end = text->size();
    while (begin < end && std::isspace(static_cast<unsigned char>((*text)[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>((*text)[end - 1]))) --end;
    const char* first = text->data() + begin;
    const char* last = text->data() + end;
    // One sign at most: from_chars takes a minus sign only, so a plus is stepped over, and must be followed by a digit.
    if (first != last && *first == '+' && ++first != last && !std::isdigit(static_cast<unsigned char>(*first))) {
        // Emptying the range makes the check below refuse the text; otherwise "+-5" would be read
        // as -5.
        first = last;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(first, last, value);
    // from_chars stops quietly at the first character it cannot use, so the end position is
    // compared too.
    if (first == last || error != std::errc() || stop != last) {
        throw std::runtime_error("\"" + *text + "\" is not a build number");
    }
    return value;
}

// Turns a failed request or an unreadable reply into a logged error and an empty result, so the
// caller ends its check without a pop-up. The values go through json so that quotes and other
// special characters are escaped.
Task<std::optional<UpdateAppRequestModel>> UpdateAppRequestDataService::GetAppVersionDataAsync(std::string appID,
                                                                                               std::string platform,
                                                                                               CancelToken token) {
    // Compact, and in this order.
    const std::string text = R"({"platform":)" + json(platform).dump() + R"(,"app_id":)" + json(appID).dump() + "}";
    try {
        // The await has to be inside the try: returning the task unawaited would let its
        // exceptions pass this handler.
        co_return co_await PostRequestAsync(updateAppData->URL(), text, token);
    } catch (const std::exception& error) {
        LogError(std::string("[UpdateAppRequestDataService] Error: ") + error.what());
        co_return std::nullopt;
    }
}

Task<std::optional<UpdateAppRequestModel>> UpdateAppRequestDataService::PostRequestAsync(std::string url,
                                                                                         std::string postData,
                                                                                         CancelToken token) {
    Log("[UpdateAppRequestDataService] PostRequest:\n" + postData);
    HttpRequest request = HttpRequest::PostJson(std::move(url), std::move(postData));
    request.timeoutSeconds = static_cast<float>(updateAppData->RequestTimeoutSeconds());
    const HttpResponse response = co_await Http::Fetch(std::move(request), token);
    // Thrown so that network errors and parse errors take the same path to the handler in
    // GetAppVersionDataAsync.
    if (!response.ok()) throw std::runtime_error(response.error);
    Log("[UpdateAppRequestDataService] Response:\n" + response.body);
    if (response.body.empty()) co_return std::nullopt;
    co_return ParseVersionReply(response.body);
}

// Members other than the two read here are ignored. A reply with a minimum build of "100" and a
// latest build of 120 gives the texts "100" and "120".
UpdateAppRequestModel ParseVersionReply(const std::string& body) {
    const json reply = json::parse(body);  // throws with the reader's message
    if (!reply.is_object()) throw std::runtime_error("the reply is not an object");
    return UpdateAppRequestModel{VersionOf(reply, "minimum_required"), VersionOf(reply, "latest")};
}

// The minimum is tested first, so a forced update wins over a soft one. With a minimum of 100 and
// a latest of 120, build 90 gives Force, build 100 gives Soft and build 120 gives None.
UpdateType UpdateAppService::Decide(int current, int minimum, int latest) {
    if (current < minimum) return UpdateType::Force;
    if (current < latest) return UpdateType::Soft;
    return UpdateType::None;
}

// Returns only once the pop-up has been hidden, or at once when there is nothing to show. A failed
// request ends it quietly, but an incomplete reply or a malformed build number throws to the
// caller.
Task<> UpdateAppService::ValidateAppVersionAsync(CancelToken token) {
    const Config& config = Config::Get();
    if (config.editor && !updateAppData->EnableInEditor()) co_return;
    // Without a version server the check is not started at all.
    if (updateAppData->URL().empty()) co_return;
    const std::string identifier = config.identifier;
    const std::string platform = UpdateAppExtensions::GetPlatformName(UpdateAppExtensions::CurrentStoreType());
    // In the editor the number comes from the settings, which lets a chosen build be tried out.
    const int currentVersionCode =
        config.editor ? updateAppData->BuildNumber() : ParseBuild(MyNativeBindings::GetBuildNumber());

    const std::optional<UpdateAppRequestModel> model =
        co_await requestDataService->GetAppVersionDataAsync(identifier, platform, token);
    // Empty after a failed request and after an empty reply body alike.
    if (!model) co_return;
    if (!model->MinimumRequired || !model->Latest) throw std::runtime_error("the reply lacks a version");
    const int minimum = ParseBuild(model->MinimumRequired->Build);
    const int latest = ParseBuild(model->Latest->Build);
    const UpdateType type = Decide(currentVersionCode, minimum, latest);
    Log("[UpdateAppService] Update status: " + EnumName(type));
    if (type == UpdateType::None) co_return;
    // The show must come first, since it creates the completion source that the next line waits
    // on.
    co_await updateAppPopupService->ShowAsync(type, token);
    co_await updateAppPopupService->WaitForPopupHideAsync(token);
}

Task<> UpdateAppPopupService::ShowAsync(UpdateType updateType, CancelToken token) {
    if (updateType != UpdateType::None && updateType != UpdateType::Soft && updateType != UpdateType::Force) {
        throw std::out_of_range("updateType: " + std::to_string(static_cast<int>(updateType)));
    }
    // Kept for the parents' gate, which is opened later by a button press that carries no token.
    _cachedToken = token;
    // The view is built once and reused. Its handlers are subscribed only here, so showing it
    // again does not double them; after Dispose the next show builds a new one.
    if (!_popupView) {
        const auto& popupTemplate = _updateAppData->UpdatePopupTemplate();
        if (!popupTemplate) throw std::runtime_error("the update pop-up has no template");
        Object& root = popupTemplate->Create();
        auto* found = root.Get<View::BaseUpdateAppPopupView>();
        if (!found) {
            // The new object is removed before the throw, so a failed attempt leaves nothing in
            // the scene.
            root.Destroy();
            throw std::runtime_error("the update pop-up's template has no view on its root");
        }
        _popupView = found;
        found->OnClosePressed().Subscribe(Owner(this), [this] { DelayedCloseApp(); });
        found->OnLaterPressed().Subscribe(Owner(this), [this] { HidePopup(); });
        found->OnUpdatePressed().Subscribe(Owner(this), [this] { TryGoToAppStore(); });
    }
    _popupView->SetType(updateType);
    _popupView->SetLocalizationTerms(_updateAppData->Terms());
    // Created before the fade-in, so that a hide during it has something to complete. That hide
    // also resets the source, and WaitForPopupHideAsync then returns at once.
    _popupIterationComplete = CompletionSource<bool>();
    hideRequested = false;
    // Dispose may clear the member while the fade-in is awaited, so the wait uses its own
    // reference.
    const Ref<View::BaseUpdateAppPopupView> shown = _popupView;
    co_await shown->ShowPopupAsync(token);
    // A pop-up already on its way out by now takes no back key, so that none is left subscribed behind it.
    if (hideRequested || !shown) co_return;
    // A repeated show would otherwise keep the earlier back-key handler beside the new one.
    UnsubscribeBackKey();
    // For a soft update the back key does the same as the later button; for a forced one it does
    // the same as the close button and quits the app.
    if (updateType == UpdateType::Soft) {
        backKeySubscription =
            EscapeButtonClickHandler::OnBackButtonClicked().Subscribe(Owner(this), [this] { HidePopup(); });
    } else if (updateType == UpdateType::Force) {
        backKeySubscription =
            EscapeButtonClickHandler::OnBackButtonClicked().Subscribe(Owner(this), [this] { DelayedCloseApp(); });
    }
}

void UpdateAppPopupService::UnsubscribeBackKey() {
    if (backKeySubscription) EscapeButtonClickHandler::OnBackButtonClicked().Unsubscribe(backKeySubscription);
    // With the id back at 0 a further call does nothing, so show, hide and dispose can each call
    // this freely.
    backKeySubscription = 0;
}

// The flag is raised first, so a ShowAsync still in its fade-in subscribes no back key afterwards.
// The completion comes last, so whoever waits for the hide resumes only after the fade-out.
Task<> UpdateAppPopupService::HideAsync(CancelToken token) {
    hideRequested = true;
    UnsubscribeBackKey();
    if (const Ref<View::BaseUpdateAppPopupView> shown = _popupView) co_await shown->HidePopupAsync(token);
    // Tested after the fade-out, because Dispose may have cancelled and reset the source in the
    // meantime.
    if (_popupIterationComplete) {
        _popupIterationComplete->Complete(true);
        _popupIterationComplete.reset();
    }
}

Task<> UpdateAppPopupService::WaitForPopupHideAsync(CancelToken) {
    if (!_popupIterationComplete) co_return;
    // A copy is awaited because both the hide and Dispose reset the member while this wait is
    // running.
    const CompletionSource<bool> iteration = *_popupIterationComplete;
    co_await iteration.Answer();
}

Routine UpdateAppPopupService::HideLater() {
    co_await HideAsync({});
}

void UpdateAppPopupService::HidePopup() {
    // A second press during the fade-out finds the pop-up already on its way.
    if (hideRequested) return;
    StartOn(*this, HideLater());
}

Routine UpdateAppPopupService::CloseLater() {
    co_await Seconds(kCloseDelaySeconds);
    Engine::Get().RequestQuit();
}

void UpdateAppPopupService::DelayedCloseApp() {
    // The flag stays set, so further presses during the delay do not start a second countdown.
    if (closing) return;
    closing = true;
    StartOn(*this, CloseLater());
}

// The store opens only after the gate is passed; a failed gate does nothing more. Either way the
// pop-up stays on screen.
Routine UpdateAppPopupService::GoToAppStore() {
    co_await _parentalGateService->ShowAsync(_cachedToken);
    if (co_await _parentalGateService->WaitForResultAsync(_cachedToken)) {
        MyNativeBindings::OpenURL(_updateAppData->GetStoreLink());
    }
}

void UpdateAppPopupService::TryGoToAppStore() {
    StartOn(*this, GoToAppStore());
}

void UpdateAppPopupService::Dispose() {
    if (_popupView) {
        // The handlers are taken off while the view still exists, before its object is destroyed.
        _popupView->OnClosePressed().UnsubscribeAll(Owner(this));
        _popupView->OnLaterPressed().UnsubscribeAll(Owner(this));
        _popupView->OnUpdatePressed().UnsubscribeAll(Owner(this));
        _popupView->object().Destroy();
        _popupView = nullptr;
    }
    UnsubscribeBackKey();
    if (_popupIterationComplete) {
        // Cancelled rather than completed, since the pop-up was torn down and not hidden in the
        // usual way.
        _popupIterationComplete->Cancel();
        _popupIterationComplete.reset();
    }
}

// Opens the gate and returns after the time it takes to appear, not when it is answered. An answer
// given during that time is kept in the completion source, where WaitForResultAsync finds it.
Task<> MathParentalGateService::ShowAsync(CancelToken token) {
    auto gate = ParentalGateMathUtils::ParentalGateMath::instance();
    if (!gate) throw std::runtime_error("there is no parents' gate");
    gate->Show(Owner(this), [this] { HandleSuccess(); }, [this] { HandleFail(); }, true);
    _parentGateComplete = CompletionSource<bool>();
    co_await Seconds(kGateAppearSeconds).Unless(token);
}

Task<bool> MathParentalGateService::WaitForResultAsync(CancelToken) {
    // Without a gate shown before, the result is the same as a failed one, so the store stays
    // closed.
    if (!_parentGateComplete) co_return false;
    // Copied for the same reason as in the pop-up's wait: Dispose resets the member.
    const CompletionSource<bool> result = *_parentGateComplete;
    co_return co_await result.Answer();
}

void MathParentalGateService::HandleSuccess() {
    if (_parentGateComplete) _parentGateComplete->Complete(true);
}

void MathParentalGateService::HandleFail() {
    if (_parentGateComplete) _parentGateComplete->Complete(false);
}

void MathParentalGateService::Dispose() {
    // Cancelling before the reset releases a waiter that would otherwise get no answer.
    if (_parentGateComplete) _parentGateComplete->Cancel();
    _parentGateComplete.reset();
}

}  // namespace Orvel::UpdateApp::Service
