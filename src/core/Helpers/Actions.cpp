#include "core/Helpers/Actions.h"

namespace CommonDragAndDropSystem {

using namespace engine;

float Actions::GetAnimationBetweenObjects(Vec3 pos1, Vec3 pos2, float speed) {
    return glm::distance(Vec2(pos1), Vec2(pos2)) / GetScreenSizeInWorld().y / speed;
}

float Actions::GetAnimationBetweenObjects(const Object& obj1, const Object& obj2, float speed) {
    return GetAnimationBetweenObjects(obj1.position(), obj2.position(), speed);
}

Routine Actions::MoveByXOverSpeed(ObjectRef objectToMove, float x, float speed) {
    bool arrived = false;
    while (!arrived && objectToMove && objectToMove->position().x != x) {
        arrived = StepTowards(*objectToMove, {x, objectToMove->position().y, 0}, speed);
        co_await EndOfFrame();
    }
}

}  // namespace CommonDragAndDropSystem
