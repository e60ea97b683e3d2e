// The menu camera: the stretch of the island it may show, its moves between the two places, and the stored scroll
// position.
#pragma once

#include <functional>

#include "engine/render/Camera.h"

namespace Quillo {

class CameraController : public engine::Component {
public:
    static void Describe(engine::Fields<CameraController>& fields);

    /// Half the island's width; the view's centre may go as far as keeps the view on it.
    static constexpr float kIslandHalfWidth = 13.671296f;
    /// The island lies this far below the start screen.
    static constexpr float kIslandDepth = -10;
    /// The menu's view is this high.
    static constexpr float kViewHeight = 10;

    /// Once a run: later visits keep the range, whatever the screen does meanwhile.
    void UpdateCameraRange();
    float ClampXValue(float xValue) const;
    void SaveScrollPosition();
    float GetLastScrollXPosition();
    void FocusOnLastScrollPosition(float duration, std::function<void()> actionWhenComplete = {});
    void FocusOnStartScreen(std::function<void()> actionWhenComplete = {});
    /// Moves only if needed, only as far as needed and never beyond the range, until the object's centre lies
    /// at least `offset` inside the nearer edge.
    void FocusOnObject(const engine::Object& mapObject, float duration, float offset,
                       std::function<void()> actionWhenComplete = {});

    static bool& s_cameraRangeLoaded();
    static float& viewPortWidth();
    static float& leftRange();
    static float& rightRange();

    engine::Ref<engine::Camera> camera;
    float cameraMoveDuration = 1;

private:
    void OnCreate() override;
    void OnStart() override { UpdateCameraRange(); }
    void OnDestroy() override { SaveScrollPosition(); }
    void MoveTo(engine::Vec3 to, float duration, std::function<void()> actionWhenComplete);
};

}  // namespace Quillo
