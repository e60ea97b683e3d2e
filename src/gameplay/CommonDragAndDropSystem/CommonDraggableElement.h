// A sprite that the scene's `DragAndDropBase` lets the child drag into its slots.
#pragma once

#include "engine/render/Sprite.h"

namespace CommonDragAndDropSystem {

class MultipleItemsHolder;

class CommonDraggableElement : public engine::Component {
public:
    enum class InstalledStatus { Installed, NotInstalled, Dragging };
    /// A `Touch` item only pulses when it is pressed.
    enum class ObjectDragType { Touch, Drag };

    static void Describe(engine::Fields<CommonDraggableElement>& fields);

    void SetInitPosition(engine::Vec3 position) { positionToReturnIfWrong = position; }
    engine::Vec3 GetInitPosition() const { return positionToReturnIfWrong; }

    /// Also ends a return that a press cut short.
    void SetAsInstalled();
    void SetAsNotInstalled() { installedStatus = InstalledStatus::NotInstalled; }
    void SetAsDragging() { installedStatus = InstalledStatus::Dragging; }
    bool IsInstalled() const { return installedStatus == InstalledStatus::Installed; }
    bool IsDragged() const { return installedStatus == InstalledStatus::Dragging; }

    void SetObjectLayerWhenDefaultState() { SetOrder(defaultSortingLayer); }
    /// Also marks the item as dragged.
    void SetObjectLayerWhenDragging();
    void SetObjectLayerWhenPutInPlaceState() { SetOrder(putInPlaceSortingLayer); }
    void SetObjectLayerWhenMovingByScript() { SetOrder(movingByScriptSortingLayer); }
    void SetObjectLayerWhenWrong() { SetOrder(wrongSortingLayer); }
    /// Steps an item that was left lying one order down.
    void DecreaseLastTouchedObjectLayer();

    /// For the caller to run. Ends without the action if this element is destroyed first.
    engine::Routine WaitForReturnToBackRoutineComplete(std::function<void()> actionToMake);

    /// `spriteRenderer`, or the object's own sprite while that is unset.
    engine::Sprite& sprite() const;

    InstalledStatus installedStatus = InstalledStatus::NotInstalled;
    ObjectDragType objectDragType = ObjectDragType::Drag;
    std::vector<engine::Ref<engine::Object>> slotObjects;  // the right answers
    engine::Ref<engine::Object> initPositionTransform;
    engine::Ref<engine::Object> finalPositionTransform;
    int putInPlaceSortingLayer = 1;
    int defaultSortingLayer = 1;
    int movingByScriptSortingLayer = 50;
    int draggingSortingLayer = 100;
    int wrongSortingLayer = 99;
    engine::Vec3 positionToReturnIfWrong{0};
    float initScale = 1;
    float finalScaleValue = 1;
    engine::Ref<engine::Sprite> spriteRenderer;
    bool isReturningBack = false;
    std::function<void()> actionWhenTake;
    std::function<void()> actionWhenPlaced;  // runs when a jump into place ends
    engine::Ref<MultipleItemsHolder> multipleItemsHolder;

private:
    void OnStart() override;
    void SetOrder(int order);
};

using ElementList = std::vector<engine::Ref<CommonDraggableElement>>;

}  // namespace CommonDragAndDropSystem
