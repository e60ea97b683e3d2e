#include "core/BackButton/EscapeButtonClickHandler.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace Orvel::core_utils::BackButton {
namespace {

engine::Ref<EscapeButtonClickHandler> _instance;
engine::Global<float> _frameCounter;  // game seconds since the last raise

}  // namespace

ENGINE_COMPONENT(EscapeButtonClickHandler, "EscapeButtonClickHandler");

engine::Event<>& EscapeButtonClickHandler::OnBackButtonClicked() {
    static engine::Global<engine::Event<>> event;
    return *event;
}

void EscapeButtonClickHandler::Subscribe(engine::Owner owner, std::function<void()> callback) {
    OnBackButtonClicked().Subscribe(std::move(owner), std::move(callback));
}

void EscapeButtonClickHandler::Unsubscribe(const engine::Owner& owner) {
    OnBackButtonClicked().UnsubscribeAll(owner);
}

void EscapeButtonClickHandler::OnCreate() {
    if (_instance) {
        SetEnabled(false);
        object().Destroy();
        return;
    }
    _instance = this;
    object().KeepAcrossScenes();
}

void EscapeButtonClickHandler::OnFrame(float seconds) {
    *_frameCounter += seconds;
    if (!engine::Input::Get().backWentDown() || !engine::EventSystem::Current() || *_frameCounter <= FrameDelta) return;
    OnBackButtonClicked().Raise();
    *_frameCounter = 0;
}

}  // namespace Orvel::core_utils::BackButton
