/*
 * Raises one shared event when the back button goes down, at a limited rate. Callers either
 * subscribe for an owner's lifetime or use Add and Remove, which keep a record of each
 * subscription so that it can be found by target and operation.
 */
#include "core/BackButton/EscapeButtonClickHandler.h"

#include <algorithm>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace Orvel::core_utils::BackButton {
namespace {

engine::Ref<EscapeButtonClickHandler> _instance;
engine::Global<float> _frameCounter;  // game seconds since the last raise

/// A subscription made by target and operation, so that it can be found again by them.
struct Subscription {
    engine::Owner target;
    std::string operation;
    int id;
};
engine::Global<std::vector<Subscription>> subscriptions;  // in the order they were made

}  // namespace

ENGINE_COMPONENT(EscapeButtonClickHandler, "EscapeButtonClickHandler");

engine::Event<>& EscapeButtonClickHandler::OnBackButtonClicked() {
    static engine::Global<engine::Event<>> event;
    return *event;
}

void EscapeButtonClickHandler::Subscribe(engine::Owner owner, std::function<void()> callback) {
    OnBackButtonClicked().Subscribe(std::move(owner), std::move(callback));
}

void EscapeButtonClickHandler::Add(engine::Owner target, std::string operation, std::function<void()> callback) {
    // Drops the records of targets that no longer exist, so the list does not grow with them.
    std::erase_if(*subscriptions, [](const Subscription& subscription) { return !subscription.target; });
    // The target is copied here because the record below still needs it.
    const int id = OnBackButtonClicked().Subscribe(target, std::move(callback));
    subscriptions->push_back({std::move(target), std::move(operation), id});
}

void EscapeButtonClickHandler::Remove(const engine::Owner& target, const std::string& operation) {
    auto& made = *subscriptions;
    // Searches from the end, so of two equal subscriptions the later goes first. Those made
    // through Subscribe have no record and are not found.
    const auto latest = std::find_if(made.rbegin(), made.rend(), [&](const Subscription& subscription) {
        return subscription.target == target && subscription.operation == operation;
    });
    if (latest == made.rend()) return;
    OnBackButtonClicked().Unsubscribe(latest->id);
    // base() points one past the element of a reverse iterator, hence the extra step to reach the
    // one found.
    made.erase(std::next(latest).base());
}

void EscapeButtonClickHandler::OnCreate() {
    // A second handler would raise the event twice for one press, so it disables and destroys
    // itself.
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
    // A press that comes within FrameDelta of the last raise is dropped, not kept for later.
    if (!engine::Input::Get().backWentDown() || !engine::EventSystem::Current() || *_frameCounter <= FrameDelta) return;
    OnBackButtonClicked().Raise();
    *_frameCounter = 0;
}

}  // namespace Orvel::core_utils::BackButton
