// One character of game 22: its skeleton, the thing it thinks of in its bubble, and its sounds.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/skeleton/Skeleton.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"

namespace Quillo {

/// The skeleton plays "idle", "tap", "wrong" and "right".
struct Game22IterationObject {
    static void Describe(engine::Fields<Game22IterationObject>& fields);

    void ShowSkeletonObject() const;
    void HideSkeletonObject() const;
    void HideSkeletonObjectImmediate() const;
    void ShowBubble() const;
    void HideBubble() const;
    void PlayIdleAnimation() const;
    void PlayWrongAnimation() const;
    void PlayCorrectAnimation() const;
    /// Seconds of the tap animation, for which a tap keeps the character busy.
    float TapSeconds() const;

    engine::Ref<engine::Skeleton> skeletonObject;
    std::string _tapClip = "tap";
    std::shared_ptr<engine::Clip> TapSound;
    engine::Ref<engine::Skeleton> renderer;  // its object is scaled to show and hide the character
    engine::Ref<CommonDragAndDropSystem::CommonDraggableElement> dragItem;  // what the character thinks of
    engine::Ref<engine::Object> bubble;
    float scaleInTime = 0.5f;   // seconds of the character's scale in and out
    float bubbleTime = 0.5f;    // and of the bubble's
    float timeToWaitAfter = 3;  // seconds of the cheer
    std::shared_ptr<engine::Clip> joySound;
    float joySoundDelay = 0;  // seconds from the cheer
};

}  // namespace Quillo
