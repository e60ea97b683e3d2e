// The idle hint of the games assembled in their scenes: after some seconds without a touch, a hand glides from a
// picture still to be placed to a drop area that takes it. Apart from the hint hand that code-driven games arm.
#pragma once

#include "engine/render/Inspection.h"
#include "engine/render/Sprite.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"

namespace Quillo {

class HintController : public engine::Component, public engine::Pointing {
public:
    static void Describe(engine::Fields<HintController>& fields);

    /// The scene's hint: the one created last, or none once it has gone.
    static HintController* Instance();

    /// Starts the idle count again.
    void ResetTimer() { timer = 0; }
    void ShowHint(const engine::Object& from, const engine::Object& to, float showHideDuration, float moveDuration);
    /// One show; the caller does not wait for it. Dropped while another show runs.
    void ActivateHint(engine::Vec3 from, engine::Vec3 to, float showHideDuration, float moveDuration);
    /// Screen pixels from the bottom left.
    static bool IsVisibleScreenPoint(engine::Vec2 screenPoint);

    std::optional<engine::Vec2> PointedAt() const override;
    bool Pressing() const override { return isPressed && PointedAt().has_value(); }

    engine::Ref<engine::Sprite> hintSpriteRenderer;
    std::vector<engine::Ref<DragAndDropSystem::DropArea>> dropAreas;  // in the order the hint prefers them
    float timeForTip = 8;                                             // idle seconds between two shows
    float _delayBeforeStartGame = 0;                                  // seconds before the count begins at all

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    void TryShow();
    engine::Routine Play(engine::Vec3 from, engine::Vec3 to, float showHideDuration, float moveDuration);

    engine::Ref<engine::Object> _transform;
    bool _isBusy = false;
    bool _isStart = false;
    bool isPressed = false;  // from the end of the press until the lift begins
    float timer = 0;
    float startTimer = 0;
};

}  // namespace Quillo
