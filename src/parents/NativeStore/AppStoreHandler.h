// The app's side of a store page that the phone's own code shows over the app. The page itself belongs to the
// platform; it reports back through the object "AppStoreHandler", which `Device` delivers its messages to. On the
// platforms this build runs on there is no such page, so every request completes at once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace Orvel::RectSaver {

/// One rectangle's placement, as saved.
struct RectProperty {
    engine::Vec2 pivot;
    engine::Vec2 anchoredPosition;
    engine::Vec2 anchorMax;
    engine::Vec2 anchorMin;
    engine::Vec2 offsetMax;
    engine::Vec2 offsetMin;
    engine::Vec2 sizeDelta;
    engine::Vec2 anchoredPosition3D;  // x and y; the depth comes back as 0
};

/// Keeps the placement of every interface rectangle, to put them back after the screen has turned.
class RectsPositionSaver {
public:
    engine::Task<> SaveProperties();
    /// Rectangles destroyed since the save are skipped; those made after it are not touched.
    engine::Task<> RevertRects();

    std::vector<engine::Ref<engine::Object>> _rectTransforms;
    std::vector<RectProperty> _canvasProperties;
};

}  // namespace Orvel::RectSaver

namespace Orvel::NativeStore {

/// Lives on the persistent object "AppStoreHandler" and turns the platform's three messages into events.
class ReceiverAnswerFromAppStore : public engine::Component {
public:
    static void Describe(engine::Fields<ReceiverAnswerFromAppStore>& fields);

    void AppStoreClosed(std::string /*message*/) { OnReceiveCallback.Raise(); }
    void SkShowStart(std::string /*message*/) { OnSkShow.Raise(); }
    void SkDismissFinish(std::string /*message*/) { OnSkHide.Raise(); }

    engine::Event<> OnReceiveCallback;
    engine::Event<> OnSkShow;
    engine::Event<> OnSkHide;
};

class AppStoreHandler : public engine::Referent {
public:
    AppStoreHandler();
    ~AppStoreHandler() override;
    AppStoreHandler(const AppStoreHandler&) = delete;
    AppStoreHandler& operator=(const AppStoreHandler&) = delete;

    bool CanShowStoreOverlay() const { return false; }
    engine::Task<> ShowStoreOverlay(std::string appId, std::string campaignToken, std::string providerToken);
    engine::Task<> DismissStoreOverlay();
    engine::Task<> OpenAppInStore(int64_t appId, std::string campaignToken, std::string providerToken,
                                  bool rotateScreen);
    bool OverlayIsActive() const { return _skCompletionSource.has_value(); }
    /// Stops listening to the receiver.
    void Dispose();

    /// The shared receiver; made by the first handler and never destroyed.
    static engine::Ref<ReceiverAnswerFromAppStore>& _receiverAnswerFromAppStore();

    engine::Event<> OnOpenAppStore;
    engine::Event<> OnCloseAppStore;

    static constexpr float _delay = 0.1f;
    static constexpr const char* _receiverName = "AppStoreHandler";
    bool _rotateScreen = false;
    std::optional<engine::CompletionSource<bool>> _appStoreCompletionSource;
    std::optional<engine::CompletionSource<bool>> _skCompletionSource;

private:
    void CreateReceiverObject();
    void AppStoreClosed();
    engine::Task<> AppStoreClosedAsync();
    engine::Task<> SetPortraitModeAsync();
    void SkShowStart();
    void SkDismissFinish();

    RectSaver::RectsPositionSaver _rectsPositionSaver;
    bool disposed = false;
};

}  // namespace Orvel::NativeStore
