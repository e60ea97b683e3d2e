/*
 * Plays a skeleton's idle animation and answers a tap with one run of the action. `OnStart` finds
 * the skeleton and makes sure there is a collider, and `OnPointerClick` starts the action, whose
 * completion leads back to `PlayIdle`. `_isPlaying` spans that round trip.
 */
#include "core/Components/PlayableSkeleton.h"

#include "core/UIKit/SoundPlayer.h"
#include "engine/physics/BoxCollider.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(PlayableSkeleton, "PlayableSkeleton");

void PlayableSkeleton::Describe(Fields<PlayableSkeleton>& fields) {
    fields.Add("_idleKey", &PlayableSkeleton::_idleKey);
    fields.Add("_actionKey", &PlayableSkeleton::_actionKey);
    fields.Add("_soundTap", &PlayableSkeleton::_soundTap);
}

void PlayableSkeleton::OnStart() {
    _skeletalAnimation = object().Require<Skeleton>();
    PlayIdle();

    auto* collider = object().Get<BoxCollider>();
    if (!collider) {
        collider = &object().Add<BoxCollider>();
        // Only a collider made here is fitted to the figure; one already on the object keeps its
        // size and offset.
        if (const auto figure = _skeletalAnimation->LocalBounds()) {
            collider->size = figure->size();
            collider->offset = figure->center();
        }
    }
    collider->isTrigger = true;
}

void PlayableSkeleton::PlayIdle() {
    if (_idleKey.empty()) {
        _skeletalAnimation->PlayEmpty(0, 0);
    } else {
        _skeletalAnimation->Play(0, _idleKey, true);
    }
}

void PlayableSkeleton::OnPointerClick(PointerEvent&) {
    // Taps during the action are dropped, so it is not restarted halfway and its sound does not
    // repeat.
    if (_isPlaying || !_skeletalAnimation) return;
    PlayTapSound();
    _isPlaying = true;
    // Played without looping, so that it completes and hands track 0 back to the idle animation.
    _skeletalAnimation->Play(0, _actionKey, false).Completed.Subscribe(this, [this] {
        _isPlaying = false;
        PlayIdle();
    });
}

void PlayableSkeleton::PlayTapSound() {
    if (_soundTap) object().Require<OVToolkitUIElements::UIKit::SoundPlayer>().PlayClickSound();
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
