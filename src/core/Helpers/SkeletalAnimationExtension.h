// Lengths, chains, sorting and attachments of a skeleton in the world.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace CoreUtils::CustomSkeletalAnimationExtension {

class SkeletalAnimationExtension {
public:
    /// Seconds. An unknown name throws, naming the skeleton's animations.
    static float SkeletalAnimationsTime(engine::Skeleton& skeletalAnimation,
                                        const std::vector<std::string>& animationNames);
    /// Sets each in turn on the track, so the last one is what plays; only it may loop.
    static void AnimateSkeleton(engine::Skeleton& skeleton, const std::vector<std::string>& animationSequence,
                                int trackId, bool loop);
    static void SetSortingOrder(engine::Skeleton* item, int order) {
        if (item) item->order = order;
    }
    /// An empty attachment name empties the slot.
    static void SetAttachmentToSlot(engine::Skeleton& skeleton, const std::string& slotName,
                                    const std::string& attachmentName) {
        skeleton.SetAttachment(slotName, attachmentName.empty() ? "none" : attachmentName);
    }
};

}  // namespace CoreUtils::CustomSkeletalAnimationExtension
