// The idle timer of a game: while armed, it has the hint hand show a tap or a drag every few seconds.
#pragma once

#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"

enum class HintType { Tap, Drag };

class HintManager : public engine::Component {
public:
    static void Describe(engine::Fields<HintManager>& fields);

    /// Arms a drag of a random uninstalled item to one of its slots. With none, or with one being dragged, it stops.
    /// A show points only where a child can touch: when the chosen item or slot is off the glass or under a button
    /// then, it shows another of the armed items and slots, and with none it waits until one can be shown.
    void ChooseToShowDragHint(const CommonDragAndDropSystem::ElementList& draggableElements);
    /// The same, but a dragged item counts like any other.
    void ChooseToShowDragHint(const std::vector<engine::Ref<engine::Object>>& draggableElements);
    /// Arms a tap at where the object is now; null stops the hint.
    void ChooseToShowTapHint(const engine::Object* objectToTap);

    void StartHint();
    /// Hides the hand and restarts the countdown, armed or not.
    void ResetHint();
    void StopHint();
    void HideHint();

private:
    void OnFrame(float seconds) override;
    void ArmDrag(CommonDragAndDropSystem::ElementList elements);
    /// The start and end of a drag show now, from `from` to `to` when both can be shown, or else from another of
    /// `candidates` to one of its slots, which then become `from` and `to`.
    std::optional<std::pair<engine::Vec3, engine::Vec3>> AimDrag();
    void SetHandActive(bool value);

    engine::Ref<engine::Object> _hintObj;  // the scene's hand, unless set
    float _time = 8;                       // idle seconds before a show
    float _currentTime = 0;
    engine::Vec3 toTap{0};
    bool _hint = false;
    engine::Ref<engine::Object> from;
    engine::Ref<engine::Object> to;
    HintType hintType = HintType::Drag;
    CommonDragAndDropSystem::ElementList candidates;  // of the armed drag
};
