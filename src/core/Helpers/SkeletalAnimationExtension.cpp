#include "core/Helpers/SkeletalAnimationExtension.h"

#include "engine/skeleton/SkeletonData.h"

namespace CoreUtils::CustomSkeletalAnimationExtension {

float SkeletalAnimationExtension::SkeletalAnimationsTime(engine::Skeleton& skeletalAnimation,
                                                         const std::vector<std::string>& animationNames) {
    float seconds = 0;
    for (const std::string& name : animationNames) seconds += skeletalAnimation.data().RequireAnimation(name).duration;
    return seconds;
}

void SkeletalAnimationExtension::AnimateSkeleton(engine::Skeleton& skeleton,
                                                 const std::vector<std::string>& animationSequence, int trackId,
                                                 bool loop) {
    for (size_t i = 0; i < animationSequence.size(); ++i) {
        skeleton.Play(trackId, animationSequence[i], loop && i + 1 == animationSequence.size());
    }
}

}  // namespace CoreUtils::CustomSkeletalAnimationExtension
