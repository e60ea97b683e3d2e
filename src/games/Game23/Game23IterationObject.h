// One round of the instrument game: the musician, the tune it plays and the picture of its instrument.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Picture.h"
#include "engine/skeleton/Skeleton.h"

namespace Quillo {

struct Game23IterationObject {
    static void Describe(engine::Fields<Game23IterationObject>& fields);

    /// Fades the skeleton's overall alpha to `alpha`.
    static void Fade(engine::Skeleton& skeleton, float duration, float alpha);
    /// Fades in and starts playing.
    void ShowCharacter(float duration);
    void HideCharacter(float duration);
    /// The instrument comes into the musician's hands as its outline goes; runs on `owner` in real time.
    void ShowInstrument(engine::Component& owner);

    /// Holds "idle", and either the slots "instrument" and "contur" or "instrument-1", "instrument-2", "contur-1"
    /// and "contur-2"; each instrument slot has an attachment of its own name.
    engine::Ref<engine::Skeleton> characterSkeleton;
    std::shared_ptr<engine::Clip> characterSound;
    std::shared_ptr<engine::Picture> instrumentSprite;
};

}  // namespace Quillo
