/*
 * Brings the shelf button into view once ShelfData has something to offer, and turns a press into
 * a change of scene. OnFrame repeats CheckForShelf until badgeShown is set. That check reads
 * ShelfData's shared state, places the button one height below its final position and starts
 * ShowShelf, which loads the icon, waits, plays a sound and slides the button up. The static
 * events tell listeners of a press before the scene change begins.
 */
#include "parents/MoreApps/ShelfCanvasController.h"

#include "core/Helpers/ActionsUtils.h"
#include "core/NativeBindings/DeviceInfo.h"
#include "core/SceneTransition/SceneTransition.h"
#include "core/SoundManager/AudioManager.h"
#include "core/SoundManager/SoundEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Tweens.h"
#include "parents/MoreApps/ShelfData.h"

using namespace engine;

ENGINE_COMPONENT(Orvel::MoreApps::ShelfCanvasController, "ShelfCanvasController");

namespace Orvel::MoreApps {

void ShelfCanvasController::Describe(Fields<ShelfCanvasController>& fields) {
    fields.Add("shelfButtonRectTransform", &ShelfCanvasController::shelfButtonRectTransform).Required();
    fields.Add("image", &ShelfCanvasController::image).Required();
    fields.Add("badge", &ShelfCanvasController::badge).Required();
    fields.Action("OnShelfButtonPressed", &ShelfCanvasController::OnShelfButtonPressed);
    fields.Action("TryShowShelf", &ShelfCanvasController::TryShowShelf);
}

Ref<ShelfCanvasController>& ShelfCanvasController::instance() {
    static Global<Ref<ShelfCanvasController>> current;
    return *current;
}

Event<>& ShelfCanvasController::OnShelfButtonClicked() {
    static Global<Event<>> event;
    return *event;
}

Event<>& ShelfCanvasController::OnShelfParentalGateOpened() {
    static Global<Event<>> event;
    return *event;
}

Event<>& ShelfCanvasController::OnShelfParentalGatePassed() {
    static Global<Event<>> event;
    return *event;
}

void ShelfCanvasController::OnStart() {
    instance() = this;
    CheckForShelf();
    audioController = CoreUtils::SoundManager::Audio::AudioManager::audioController();
    clickSound = Clip::Load("click");
    if (*ShelfData::badgeSprite) badge->picture = *ShelfData::badgeSprite;
}

void ShelfCanvasController::OnFrame(float seconds) {
    // Polling stops once badgeShown is set; clearing it resumes the countdown from whatever was
    // left in _timer.
    if (badgeShown) return;
    _timer -= seconds;
    if (_timer < 0) {
        _timer = kCheckSeconds;
        CheckForShelf();
    }
}

void ShelfCanvasController::CheckForShelf() {
    if (!*ShelfData::_instance) return;
    // Both flags are recomputed before they are read, because files may have arrived or apps may
    // have been installed since the last check.
    ShelfData::CheckAppIconsExist();
    ShelfData::CheckAppsCanBeOpened();
    if (!*ShelfData::canShowShelf) return;
    if (!*ShelfData::isAllShelfItemsDownloaded) return;
    // The icons can be complete before the badge is decoded. The next check derives the flag from
    // the disk again, so clearing it only postpones the button.
    if (!*ShelfData::badgeSprite) {
        *ShelfData::isAllShelfItemsDownloaded = false;
        return;
    }
    badge->picture = *ShelfData::badgeSprite;
    badgeShown = true;
    const float scale = CoreUtils::DeviceInfo::IsIpad() ? 0.7f : 0.82f;
    Object& button = *shelfButtonRectTransform;
    button.scale = Vec3(scale, scale, 0);
    button.SetAnchoredPosition({0, -button.size().y});
    const std::vector<ShelfEntry> ordered = ShelfData::ShelfRotationLogic();
    if (ordered.empty()) return;
    // A second preparation, after badgeShown was cleared, must not leave an earlier ShowShelf
    // running beside the new one.
    showShelf.Stop();
    showShelf = Start(ShowShelf(ordered.front()));
}

// The entry is taken by value because the routine lives on after CheckForShelf has returned.
// Without a readable icon it ends early and the button stays lowered.
Routine ShelfCanvasController::ShowShelf(ShelfEntry shelfItemInfo) {
    const std::string path = ShelfData::GetShelfFilePath(shelfItemInfo->bundleId + "-icon.png");
    std::shared_ptr<Texture> texture = path.empty() ? nullptr : CoreUtils::ActionsUtils::LoadPNG(path);
    if (!texture) co_return;
    image->picture = Picture::Create(std::move(texture));
    co_await Seconds(0.5f);
    Object& button = *shelfButtonRectTransform;
    AudioSource* source = button.Get<AudioSource>();
    if (!source) source = &button.Add<AudioSource>();
    if (std::shared_ptr<Clip> sound = Clip::Load("badge")) source->PlayClip(std::move(sound));
    ShowShelfSilently();
}

void ShelfCanvasController::ShowShelfSilently() {
    Object& button = *shelfButtonRectTransform;
    // A slide still under way is ended first, or HideShelf's movement and this one would both
    // drive the same position.
    tween::Kill(button);
    sliding = tween::MoveAnchored(button, {0, 0}, 0.5f).Eased(Ease::OutSine);
}

void ShelfCanvasController::HideShelf() {
    Object& button = *shelfButtonRectTransform;
    tween::Kill(button);
    sliding = tween::MoveAnchored(button, {0, -button.size().y}, 0.5f).Eased(Ease::OutSine);
}

void ShelfCanvasController::OnShelfButtonPressed() {
    OnShelfButtonClicked().Raise();
    // Without a controller or a clip only the sound is left out; the events and the scene change
    // still follow.
    if (audioController && clickSound) {
        CoreUtils::SoundManager::Audio::SoundEffect::PlaySound(*audioController, clickSound, 1, false);
    }
    OnShelfParentalGateOpened().Raise();
    OnShelfParentalGatePassed().Raise();
    ChangeSceneWithTransition("ShelfScene");
}

void ShelfCanvasController::ChangeSceneWithTransition(const std::string& sceneName) {
    Start(CoreUtils::SceneTransition::_instance().LoadSceneAsyncWithTransition(sceneName, 1));
}

}  // namespace Orvel::MoreApps
