// The idle timer of a game: while armed, it has the hint hand show a tap or a drag every few seconds.
#pragma once

#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"

enum class HintType { Tap, Drag };

class HintManager : public engine::Component {
public:
    static void Describe(engine::Fields<HintManager>& fields);

    /// Arms a drag of a random uninstalled item to one of its slots. With none, or with one being dragged, it stops.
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
    void SetHandActive(bool value);

    engine::Ref<engine::Object> _hintObj;  // the scene's hand, unless set
    float _time = 8;                       // idle seconds before a show
    float _currentTime = 0;
    engine::Vec3 toTap{0};
    bool _hint = false;
    engine::Ref<engine::Object> from;
    engine::Ref<engine::Object> to;
    HintType hintType = HintType::Drag;
};
