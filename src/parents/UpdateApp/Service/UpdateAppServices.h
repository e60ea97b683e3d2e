// The version check and the services around it: the request, the decision, the pop-up and the parents' gate as
// things to await. The update scope makes them, hands them to each other and keeps them for the app's life.
#pragma once

#include <optional>
#include <string>

#include "engine/time/Routine.h"
#include "parents/UpdateApp/Data/UpdateAppData.h"

namespace Orvel::UpdateApp::View {
class BaseUpdateAppPopupView;
}

namespace Orvel::UpdateApp::Service {

using Data::UpdateAppData;
using Data::UpdateAppRequestModel;
using Data::UpdateType;

/// Shows the update pop-up and tells when it has gone.
class IUpdateAppPopupService {
public:
    virtual ~IUpdateAppPopupService() = default;
    /// Ends once the pop-up has appeared.
    virtual engine::Task<> ShowAsync(UpdateType updateType, engine::CancelToken token) = 0;
    virtual engine::Task<> HideAsync(engine::CancelToken token) = 0;
    /// Ends when the pop-up of the last show has been hidden; a disposal ends it cancelled.
    virtual engine::Task<> WaitForPopupHideAsync(engine::CancelToken token) = 0;
    virtual void Dispose() = 0;
};

/// The parents' gate as a yes or no to await.
class IParentalGateService {
public:
    virtual ~IParentalGateService() = default;
    virtual engine::Task<> ShowAsync(engine::CancelToken token) = 0;
    virtual engine::Task<bool> WaitForResultAsync(engine::CancelToken token) = 0;
    virtual void Dispose() = 0;
};

/// Asks the version server which builds are required and which is the latest.
class UpdateAppRequestDataService {
public:
    explicit UpdateAppRequestDataService(std::shared_ptr<const UpdateAppData> updateAppData)
        : updateAppData(std::move(updateAppData)) {}

    /// Nothing when the request failed in any way; the failure is logged.
    engine::Task<std::optional<UpdateAppRequestModel>> GetAppVersionDataAsync(std::string appID, std::string platform,
                                                                              engine::CancelToken token);
    /// Throws with the request's error text; nothing for an empty reply.
    engine::Task<std::optional<UpdateAppRequestModel>> PostRequestAsync(std::string url, std::string postData,
                                                                        engine::CancelToken token);

private:
    std::shared_ptr<const UpdateAppData> updateAppData;
};

/// The version server's reply: an object whose "minimum_required" and "latest" each hold a display text and a build
/// number. Throws for text that is not JSON or a member of the wrong kind.
UpdateAppRequestModel ParseVersionReply(const std::string& body);

/// Reads a build number: a signed 32-bit decimal integer, white space around it and one sign allowed.
int ParseBuild(const std::optional<std::string>& text);

class UpdateAppService {
public:
    UpdateAppService(std::shared_ptr<const UpdateAppData> updateAppData,
                     UpdateAppRequestDataService* requestDataService, IUpdateAppPopupService* updateAppPopupService)
        : updateAppData(std::move(updateAppData)),
          requestDataService(requestDataService),
          updateAppPopupService(updateAppPopupService) {}

    /// The whole check. A failed request ends it normally, as no update; a reply or a build number that cannot be
    /// read ends it with that error. A required update never ends it while the app runs.
    engine::Task<> ValidateAppVersionAsync(engine::CancelToken token);
    static UpdateType Decide(int current, int minimum, int latest);

private:
    std::shared_ptr<const UpdateAppData> updateAppData;
    UpdateAppRequestDataService* requestDataService;
    IUpdateAppPopupService* updateAppPopupService;
};

class UpdateAppPopupService : public IUpdateAppPopupService, public engine::Referent {
public:
    static constexpr float kCloseDelaySeconds = 0.3f;

    UpdateAppPopupService(std::shared_ptr<const UpdateAppData> updateAppData, IParentalGateService* parentalGateService)
        : _parentalGateService(parentalGateService), _updateAppData(std::move(updateAppData)) {}
    ~UpdateAppPopupService() override { Dispose(); }

    engine::Task<> ShowAsync(UpdateType updateType, engine::CancelToken token) override;
    engine::Task<> HideAsync(engine::CancelToken token) override;
    engine::Task<> WaitForPopupHideAsync(engine::CancelToken token) override;
    void Dispose() override;
    std::string Label() const override { return "the update pop-up"; }

    engine::Ref<View::BaseUpdateAppPopupView> view() const { return _popupView; }

private:
    void HidePopup();
    void DelayedCloseApp();
    void TryGoToAppStore();
    void UnsubscribeBackKey();
    engine::Routine HideLater();
    engine::Routine CloseLater();
    engine::Routine GoToAppStore();

    IParentalGateService* _parentalGateService;
    std::shared_ptr<const UpdateAppData> _updateAppData;
    engine::Ref<View::BaseUpdateAppPopupView> _popupView;
    std::optional<engine::CompletionSource<bool>> _popupIterationComplete;
    engine::CancelToken _cachedToken;
    int backKeySubscription = 0;
    bool hideRequested = false;  // since the last show began
    bool closing = false;
};

class MathParentalGateService : public IParentalGateService, public engine::Referent {
public:
    static constexpr float kGateAppearSeconds = 0.7f;

    ~MathParentalGateService() override { Dispose(); }
    engine::Task<> ShowAsync(engine::CancelToken token) override;
    engine::Task<bool> WaitForResultAsync(engine::CancelToken token) override;
    void Dispose() override;
    std::string Label() const override { return "the update's gate"; }

private:
    void HandleSuccess();
    void HandleFail();

    std::optional<engine::CompletionSource<bool>> _parentGateComplete;
};

}  // namespace Orvel::UpdateApp::Service
