// A strip of items that is dragged and flung, snaps one to the centre and, when horizontal, has no ends.
#pragma once

#include <deque>

#include "engine/audio/Clip.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Object.h"
#include "engine/time/Ease.h"

namespace CoreUtils::CustomScrollView {

class MenuScrollview : public engine::Component,
                       public engine::DragHandler,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler {
public:
    static void Describe(engine::Fields<MenuScrollview>& fields);

    enum class Orientation { Vertical, Horizontal };
    enum class ScrollEase { BackOut, SineOut };

    /// The component's object needs a canvas and a canvas scaler. The items are renamed "1", "2" and so on.
    void CreateScrollView(const std::vector<engine::Object*>& listOfMenuItems, float space);
    void SetTouchEnabled(bool value) { touchEnabled = value; }

    void ScrollToItem(engine::Object* menuItem, bool withAnimation, float speedMove);
    /// `moveSpeed` is the seconds for each item between this one and the strip's origin.
    void MoveToMenuItem(engine::Object& item, bool withAnimation, float moveSpeed);
    void MoveToMenuItemOnTap(engine::Object& item);

    engine::Object* GetCurrentObjectInCenter() const { return nearestObjectInCenter.get(); }
    engine::Object* GetNextObjectToCenter() const { return Neighbour(1, true); }
    engine::Object* GetPreviousObjectToCenter() const { return Neighbour(-1, true); }
    /// Null beyond the strip's present ends.
    engine::Object* GetObjectRelativeToCenter(int relativeIndex) const { return Neighbour(relativeIndex, false); }
    engine::Ease GetEase() const;
    /// `x` and `y` are fractions of the screen.
    static engine::Vec3 GetScreenInWorldPoint(float x, float y);

    void OnDrag(engine::PointerEvent& event) final;
    void OnPointerDown(engine::PointerEvent& event) final;
    void OnPointerUp(engine::PointerEvent& event) final;

protected:
    // An item is one of those given; an inner one is whatever is under the pointer. Either may be null.
    virtual void OnItemClicked(engine::Object* item) = 0;
    virtual void OnItemPressed(engine::Object* item) = 0;
    virtual void OnItemReleased(engine::Object* item) = 0;
    virtual void OnInnerItemClicked(engine::Object* inner) = 0;
    virtual void OnInnerItemPressed(engine::Object* inner) = 0;
    virtual void OnInnerItemReleased(engine::Object* inner) = 0;

    void OnFrame(float) override;

private:
    struct MoveSample {
        engine::Vec2 displacement;  // pixels
        float seconds;
    };

    /// The index into a vector of the scrolling direction.
    int Axis() const { return orientation == Orientation::Horizontal ? 0 : 1; }
    engine::Vec2 Along(float length) const;
    void AddItems(const std::vector<engine::Object*>& items);
    /// The item that `touched` belongs to, if it rests at the centre.
    engine::Object* OnTappedScrollView(engine::Object* touched, bool moveToAnother);
    engine::Object* Neighbour(int steps, bool wrap) const;
    void Sample(engine::Vec2 displacement);
    float Velocity() const;
    void Snap();
    void MoveOneItemToOtherEnd(bool fromRight);

    Orientation orientation = Orientation::Horizontal;
    ScrollEase scrollEase = ScrollEase::BackOut;
    float _touchTotalTimeThreshold = 0.5f;  // seconds; a slower gesture has no fling
    bool touchEnabled = false;

    engine::Ref<engine::Object> scrollRectParent, scrollRect, nearestObjectInCenter;
    std::vector<engine::Ref<engine::Object>> scrollItems;
    float spaceBtwObjects = 0;
    float distanceBtwContents = 0;
    std::shared_ptr<engine::Clip> scrollShortAC, scrollLongAC;

    std::deque<MoveSample> samples;
    double previousSampleTime = 0;
    engine::Vec2 prevPosition{0}, startTouchPos{0};
    float scrollingDelta = 0;  // the pointer less the strip, when the drag began
    bool isMoving = false;
    bool touchReleased = true;  // no press on the centred item is waiting for its release
};

}  // namespace CoreUtils::CustomScrollView
