/*
 * Shows and hides a round's musician and brings the instrument into its hands. ShowCharacter sets
 * "idle" looping as the fade begins, and ShowInstrument later starts a routine that cross-fades
 * instrument slots against contour slots.
 */
#include "games/Game23/Game23IterationObject.h"

#include "engine/time/Tweens.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr float kRevealStep = 0.05f;
constexpr float kRevealStepSeconds = 0.05f;
constexpr int kIdleTrack = 1;

// The parameters are taken by value because the routine outlives the call that passes it temporary
// lists.
Routine Reveal(Ref<Skeleton> skeleton, std::vector<std::string> instruments, std::vector<std::string> contours) {
    for (const std::string& slot : instruments) {
        // Made transparent before the attachment is set, so the instrument does not flash up at
        // full strength.
        skeleton->SetSlotColor(slot, {1, 1, 1, 0});
        skeleton->SetAttachment(slot, slot);
    }
    for (float shown = 0; shown < 1;) {
        // Steps of 0.05 every 0.05 seconds take about a second. The clamp makes the last pass land
        // on exactly 1, which leaves the contour at alpha 0 despite rounding in the sum.
        shown = std::min(shown + kRevealStep, 1.f);
        for (const std::string& slot : instruments) skeleton->SetSlotColor(slot, {1, 1, 1, shown});
        for (const std::string& slot : contours) skeleton->SetSlotColor(slot, {1, 1, 1, 1 - shown});
        co_await RealSeconds(kRevealStepSeconds);
    }
}

}  // namespace

void Game23IterationObject::Describe(Fields<Game23IterationObject>& fields) {
    fields.Add("characterSkeleton", &Game23IterationObject::characterSkeleton).Required();
    fields.Add("characterSound", &Game23IterationObject::characterSound).Required();
    fields.Add("instrumentSprite", &Game23IterationObject::instrumentSprite).Required();
}

void Game23IterationObject::Fade(Skeleton& skeleton, float duration, float alpha) {
    tween::Fade(skeleton, alpha, duration);
}

void Game23IterationObject::ShowCharacter(float duration) {
    Fade(*characterSkeleton, duration, 1);
    characterSkeleton->Play(kIdleTrack, "idle", true);
}

void Game23IterationObject::HideCharacter(float duration) {
    Fade(*characterSkeleton, duration, 0);
}

void Game23IterationObject::ShowInstrument(Component& owner) {
    if (characterSkeleton->data().HasSlot("instrument-1")) {
        owner.Start(Reveal(characterSkeleton, {"instrument-1", "instrument-2"}, {"contur-1", "contur-2"}));
    } else {
        owner.Start(Reveal(characterSkeleton, {"instrument"}, {"contur"}));
    }
}

}  // namespace Quillo
