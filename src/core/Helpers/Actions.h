// The drag framework's action helpers: the common ones, and a few of its own.
#pragma once

#include "core/Helpers/ActionsUtils.h"
#include "engine/base/Random.h"

namespace CommonDragAndDropSystem {

class Actions : public CoreUtils::CommonActions {
public:
    /// The seconds that a move takes, when `speed` is in half screen heights a second. Depth is ignored.
    static float GetAnimationBetweenObjects(engine::Vec3 pos1, engine::Vec3 pos2, float speed);
    static float GetAnimationBetweenObjects(const engine::Object& obj1, const engine::Object& obj2, float speed);

    /// Also draws the object's depth to 0 on the way.
    static engine::Routine MoveByXOverSpeed(ObjectRef objectToMove, float x, float speed);

    template <class T>
    static std::vector<T>& ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int index = 0; index < count; ++index)
            std::swap(list[index], list[engine::Random::Get().Int(index, count)]);
        return list;
    }
};

}  // namespace CommonDragAndDropSystem
