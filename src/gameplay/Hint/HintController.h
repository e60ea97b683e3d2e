// The scene's hint hand, which plays one show at a time.
#pragma once

#include "engine/render/Inspection.h"
#include "engine/render/Sprite.h"

/// Its object starts active. A show is dropped while another runs, or when the scene has no hand.
class HintController : public engine::Component, public engine::Pointing {
public:
    static void Describe(engine::Fields<HintController>& fields);
    /// Null when the scene has none.
    static HintController* Instance();

    /// A running show goes on unseen.
    static void HideHint();
    static void ShowHint(const engine::Object& from, const engine::Object& to, float showHideDuration,
                         float moveDuration);
    static void ShowHint(engine::Vec3 from, engine::Vec3 to, float showHideDuration, float moveDuration);
    static void ShowHint(engine::Vec3 from, engine::Vec3 first, engine::Vec3 second, engine::Vec3 final,
                         float showHideDuration, float moveDuration);
    static void ShowHintZigZag(const engine::Object& from, const engine::Object& first, const engine::Object& second,
                               const engine::Object& final, float showHideDuration, float moveDuration);
    static void ShowHintInOnePoinWitoutMoving(engine::Vec3 to);
    static void ShowHintInTwoPoinWitoutMoving(engine::Vec3 from, engine::Vec3 to);

    std::optional<engine::Vec2> PointedAt() const override;
    bool Pressing() const override { return _isPressed && PointedAt().has_value(); }

private:
    /// The points of one press, from where the hand comes down to where it lifts.
    using Stroke = std::vector<engine::Vec3>;

    void OnCreate() override;
    static void Show(std::vector<Stroke> strokes, float stepSeconds, float moveSeconds);
    engine::Routine Play(std::vector<Stroke> strokes, float stepSeconds, float moveSeconds);

    engine::Ref<engine::Sprite> hintSpriteRenderer;
    bool _isBusy = false;
    bool _isPressed = false;  // from the end of a press until its release begins
};
