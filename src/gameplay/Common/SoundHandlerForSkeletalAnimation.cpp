/*
 * Listens to a skeleton's events and plays a clip for those with the configured name.
 * `HandleEvent` looks for an entry that fits the animation and, if asked, the event's text, then
 * plays one of its clips through `GameUtility`, not through the component's own source.
 */
#include "gameplay/Common/SoundHandlerForSkeletalAnimation.h"

#include <algorithm>

#include "gameplay/Common/GameUtility.h"

namespace Quillo {

ENGINE_COMPONENT(SoundHandlerForSkeletalAnimation, "SoundHandlerForSkeletalAnimation");

void SoundHandlerForSkeletalAnimation::AnimationSound::Describe(engine::Fields<AnimationSound>& fields) {
    fields.Add("animationName", &AnimationSound::animationName);
    fields.Add("useEventParameter", &AnimationSound::useEventParameter);
    fields.Add("parameter", &AnimationSound::parameter);
    fields.Add("audioClips", &AnimationSound::audioClips);
}

std::shared_ptr<engine::Clip> SoundHandlerForSkeletalAnimation::AnimationSound::GetClip() const {
    // The upper bound is exclusive: with 3 clips the index is 0, 1 or 2. `Check` rejects an entry
    // without clips, for which `at` would throw.
    return audioClips.at(engine::Random::Get().Int(0, n()));
}

void SoundHandlerForSkeletalAnimation::Describe(engine::Fields<SoundHandlerForSkeletalAnimation>& fields) {
    fields.Add("skeletalAnimation", &SoundHandlerForSkeletalAnimation::skeletalAnimation).Required();
    fields.Add("eventName", &SoundHandlerForSkeletalAnimation::eventName);
    fields.Add("audioSource", &SoundHandlerForSkeletalAnimation::audioSource);
    fields.Add("Sounds", &SoundHandlerForSkeletalAnimation::Sounds);
    fields.Action("Play", &SoundHandlerForSkeletalAnimation::Play);
}

void SoundHandlerForSkeletalAnimation::Check() const {
    if (std::ranges::count(Sounds, 0, &AnimationSound::n) > 0) throw std::runtime_error("a sound has no audioClips");
}

void SoundHandlerForSkeletalAnimation::OnStart() {
    skeletalAnimation->Fired().Subscribe(this,
                                         [this](const auto& entry, const auto& event) { HandleEvent(entry, event); });
}

void SoundHandlerForSkeletalAnimation::HandleEvent(const engine::TrackEntry& entry,
                                                   const engine::AnimationEvent& event) const {
    if (event.name != eventName) return;
    // Order matters: an entry for "walk" that ignores the parameter hides a later "walk" entry
    // that asks for "left", so the specific one has to come first.
    const auto sound = std::ranges::find_if(Sounds, [&](const AnimationSound& candidate) {
        return candidate.animationName == entry.name() &&
               (!candidate.useEventParameter || candidate.parameter == event.text);
    });
    if (sound != Sounds.end()) GameUtility::PlayAudioClip2D(sound->GetClip(), false);
}

}  // namespace Quillo
