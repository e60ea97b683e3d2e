/*
 * Passes the store page's messages on to the app and keeps the layout over a turn of the screen.
 * One receiver object lives across scenes and raises events, to which a handler subscribes in its
 * constructor and which it leaves in `Dispose`. `SetPortraitModeAsync` saves the rects and then
 * turns the screen; `AppStoreClosedAsync` turns it back, waits and has them restored. The calls
 * that would show, dismiss or open a store page finish at once, with at most a log line.
 */
#include "parents/NativeStore/AppStoreHandler.h"

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

using namespace engine;

ENGINE_COMPONENT(Orvel::NativeStore::ReceiverAnswerFromAppStore, "ReceiverAnswerFromAppStore");

namespace Orvel::RectSaver {

namespace {

Wait Frames(int count) {
    // Shared, so that copies of the predicate count down together. `Frames(2)` sees 2, then 1,
    // then 0, and is done at the third check.
    auto left = std::make_shared<int>(count);
    return Until([left] { return (*left)-- <= 0; });
}

}  // namespace

Task<> RectsPositionSaver::SaveProperties() {
    // The two lists are cleared and filled in step: an object and its saved values have the same
    // index, which `RevertRects` depends on.
    _rectTransforms.clear();
    _canvasProperties.clear();
    for (const auto& root : World::Get().roots()) {
        root->Visit([&](Object& object) {
            // Inactive objects and those outside a canvas are not saved, so `RevertRects` does not
            // touch them.
            if (!object.active() || !object.GetAbove<Canvas>()) return;
            const Object::Anchoring& anchoring = object.anchoring;
            const Vec2 size = object.size();
            const Vec2 position = object.anchoredPosition();
            // The edges' offsets from the anchors follow from the position, the size and the pivot.
            const Vec2 offsetMin = position - size * anchoring.pivot;
            // With size (100, 40), pivot (0.5, 0.5) and position (10, 20) the lower offset is
            // (-40, 0) and the upper one (60, 40).
            const Vec2 offsetMax = position + size * (Vec2(1) - anchoring.pivot);
            _rectTransforms.emplace_back(&object);
            _canvasProperties.push_back({.pivot = anchoring.pivot,
                                         .anchoredPosition = position,
                                         .anchorMax = anchoring.max,
                                         .anchorMin = anchoring.min,
                                         .offsetMax = offsetMax,
                                         .offsetMin = offsetMin,
                                         .sizeDelta = anchoring.extraSize,
                                         .anchoredPosition3D = Vec2(object.offset.x, object.offset.y)});
        });
    }
    co_await Frames(2);
}

Task<> RectsPositionSaver::RevertRects() {
    // Nothing was saved, so there is nothing to wait for either.
    if (_rectTransforms.empty()) co_return;
    co_await Frames(2);
    for (size_t index = 0; index < _rectTransforms.size(); ++index) {
        Object* object = _rectTransforms[index].get();
        // The object was destroyed after the saving. Its index is passed over, not removed, so the
        // later pairs still match.
        if (!object) continue;
        const RectProperty& saved = _canvasProperties[index];
        object->anchoring.pivot = saved.pivot;
        object->SetAnchoredPosition(saved.anchoredPosition);
        object->anchoring.max = saved.anchorMax;
        object->anchoring.min = saved.anchorMin;
        object->anchoring.extraSize = saved.sizeDelta;
        object->offset = Vec3(saved.anchoredPosition3D, 0);
    }
}

}  // namespace Orvel::RectSaver

namespace Orvel::NativeStore {

void ReceiverAnswerFromAppStore::Describe(Fields<ReceiverAnswerFromAppStore>& fields) {
    fields.Action("AppStoreClosed", &ReceiverAnswerFromAppStore::AppStoreClosed);
    fields.Action("SkShowStart", &ReceiverAnswerFromAppStore::SkShowStart);
    fields.Action("SkDismissFinish", &ReceiverAnswerFromAppStore::SkDismissFinish);
}

Ref<ReceiverAnswerFromAppStore>& AppStoreHandler::_receiverAnswerFromAppStore() {
    static Global<Ref<ReceiverAnswerFromAppStore>> receiver;
    return *receiver;
}

AppStoreHandler::AppStoreHandler() {
    // Has to come first, since the next line dereferences the receiver.
    CreateReceiverObject();
    ReceiverAnswerFromAppStore& receiver = *_receiverAnswerFromAppStore();
    // The callbacks capture this handler, so it must not be destroyed while subscribed; the
    // destructor sees to that through `Dispose`.
    receiver.OnReceiveCallback.Subscribe(this, [this] { AppStoreClosed(); });
    receiver.OnSkShow.Subscribe(this, [this] { SkShowStart(); });
    receiver.OnSkHide.Subscribe(this, [this] { SkDismissFinish(); });
}

AppStoreHandler::~AppStoreHandler() {
    Dispose();
}

void AppStoreHandler::CreateReceiverObject() {
    // Later handlers share the receiver that is already there; a new one is made only when the
    // reference is empty.
    if (_receiverAnswerFromAppStore()) return;
    Object& object = Object::Create(_receiverName);
    _receiverAnswerFromAppStore() = &object.Add<ReceiverAnswerFromAppStore>();
    // Keeps the receiver through a change of scene, so handlers that outlive a scene still get
    // their messages.
    object.KeepAcrossScenes();
}

void AppStoreHandler::Dispose() {
    // Lets an owner call `Dispose` and then destroy the handler, as the shelf scene does, with the
    // work done once.
    if (disposed) return;
    disposed = true;
    if (const Ref<ReceiverAnswerFromAppStore>& receiver = _receiverAnswerFromAppStore()) {
        receiver->OnReceiveCallback.UnsubscribeAll(this);
        receiver->OnSkShow.UnsubscribeAll(this);
        receiver->OnSkHide.UnsubscribeAll(this);
    }
}

Task<> AppStoreHandler::ShowStoreOverlay(std::string /*appId*/, std::string /*campaignToken*/,
                                         std::string /*providerToken*/) {
    co_return;
}

Task<> AppStoreHandler::DismissStoreOverlay() {
    co_return;
}

Task<> AppStoreHandler::OpenAppInStore(int64_t appId, std::string campaignToken, std::string providerToken,
                                       bool /*rotateScreen*/) {
    Log(fmt::format("--- OpenAppInStore --- appId: {}\nCampaign Token: {}\nProvider Token: {}", appId, campaignToken,
                    providerToken));
    co_return;
}

void AppStoreHandler::AppStoreClosed() {
    // The event's callback is a plain function and cannot wait, so the waiting part runs as a task
    // of its own.
    Scheduler::Get().Start(this, AppStoreClosedAsync());
}

Task<> AppStoreHandler::AppStoreClosedAsync() {
    if (_rotateScreen) {
        Screen::Get().SetOrientation(Orientation::Automatic);
        co_await Seconds(_delay);
        // Started, not awaited: the revert begins with a wait of its own, and the close event
        // below does not wait for the rects to be back.
        Scheduler::Get().Start(this, _rectsPositionSaver.RevertRects());
    }
    OnCloseAppStore.Raise();
    // Completed after the listeners of `OnCloseAppStore` have been called, and only if a source
    // was set.
    if (_appStoreCompletionSource) _appStoreCompletionSource->Complete(true);
    Log("[AppStoreHandler] Appstore closed.");
}

Task<> AppStoreHandler::SetPortraitModeAsync() {
    // Started before the turn, so the rects are saved with the values of the old orientation.
    // `OnOpenAppStore` follows after two delays, one before the turn and one after it.
    Scheduler::Get().Start(this, _rectsPositionSaver.SaveProperties());
    co_await Seconds(_delay);
    Screen::Get().SetOrientation(Orientation::Portrait);
    co_await Seconds(_delay);
    Log("[AppStoreHandler] OnOpenAppStore is invoked");
    OnOpenAppStore.Raise();
}

void AppStoreHandler::SkShowStart() {
    Log("[AppStoreHandler] Appstore SKShowStart");
}

void AppStoreHandler::SkDismissFinish() {
    Log("[AppStoreHandler] Appstore SKDismissFinish");
}

}  // namespace Orvel::NativeStore
