#include "core/Helpers/CustomScrollView/MenuScrollview.h"

#include "core/SoundManager/AudioManager.h"
#include "core/SoundManager/SoundEffect.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace CoreUtils::CustomScrollView {

using namespace engine;

namespace {

constexpr int kCanvasOrder = 100;
constexpr int kItemOrder = 2000;
constexpr int kItemOrderStep = 10;
constexpr float kCentreRadius = 0.085f;    // of the view's height
constexpr float kLongestFirstMove = 0.2f;  // of the screen's width
constexpr size_t kSampleCount = 4;
constexpr float kFlingSeconds = 0.5f;
constexpr float kLongestFlingItems = 3;  // rightwards and upwards only
constexpr float kShortestFling = 0.2f;   // of half the view's height
constexpr float kSnapSeconds = 1;
constexpr float kVerticalSecondsAnItem = 0.6f;

Vec2 ScreenToWorld(Vec2 pixel) {
    return Camera::MainToScreen().Inverse() * pixel;
}

Vec2 WorldSize() {
    return ScreenToWorld(Screen::Get().size()) - ScreenToWorld(Vec2(0));
}

}  // namespace

void MenuScrollview::Describe(Fields<MenuScrollview>& fields) {
    fields.Add("orientation", &MenuScrollview::orientation);
    fields.Add("scrollEase", &MenuScrollview::scrollEase);
    fields.Add("_touchTotalTimeThreshold", &MenuScrollview::_touchTotalTimeThreshold);
    fields.Add("touchEnabled", &MenuScrollview::touchEnabled);
    fields.Action("SetTouchEnabled", &MenuScrollview::SetTouchEnabled);
}

Vec2 MenuScrollview::Along(float length) const {
    Vec2 vector(0);
    vector[Axis()] = length;
    return vector;
}

Ease MenuScrollview::GetEase() const {
    return scrollEase == ScrollEase::SineOut ? Ease::OutSine : Ease::OutBack;
}

Vec3 MenuScrollview::GetScreenInWorldPoint(float x, float y) {
    return Vec3(ScreenToWorld(Screen::Get().size() * Vec2(x, y)), 0);
}

void MenuScrollview::CreateScrollView(const std::vector<Object*>& listOfMenuItems, float space) {
    scrollShortAC = Clip::Load("mm_scroll_short");
    scrollLongAC = Clip::Load("mm_scroll_long");
    spaceBtwObjects = space;

    scrollRectParent = Object::Create("ScrollView_main", &object());
    scrollRectParent->anchoring.min = Vec2(0);
    scrollRectParent->anchoring.max = Vec2(1);
    scrollRectParent->Add<CanvasGroup>();
    scrollRectParent->Add<Image>().color.a = 0;
    scrollRect = Object::Create("ScrollView_rect", scrollRectParent.get());

    auto& scaler = object().Require<CanvasScaler>();
    scaler.mode = CanvasScaler::Mode::ScaleWithScreen;
    scaler.referenceResolution = Vec2(CanvasScaler::kStandardHeight);
    scaler.match = orientation == Orientation::Horizontal ? 1 : 0;
    auto& canvas = object().Require<Canvas>();
    canvas.mode = Canvas::Mode::Camera;
    canvas.camera = Camera::Main();
    canvas.sortingOrder = kCanvasOrder;
    canvas.CoverScreen();

    if (listOfMenuItems.empty()) return;
    AddItems(listOfMenuItems);
    nearestObjectInCenter = listOfMenuItems.front();
    distanceBtwContents = space + nearestObjectInCenter->size().x;
}

void MenuScrollview::AddItems(const std::vector<Object*>& items) {
    const float direction = orientation == Orientation::Horizontal ? 1 : -1;
    float distance = 0;
    for (Object* item : items) {
        item->SetParent(scrollRect.get(), false);
        scrollItems.push_back(item);
        item->name = std::to_string(scrollItems.size());
        item->SetAnchoredPosition(Along(distance * direction));
        distance += item->size()[Axis()] + spaceBtwObjects;

        item->Add<CanvasGroup>();
        auto& canvas = item->Add<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = kCanvasOrder;
        item->Add<GraphicRaycaster>();
    }
}

Object* MenuScrollview::OnTappedScrollView(Object* touched, bool moveToAnother) {
    Object* item = touched;
    while (item && std::ranges::find(scrollItems, item, &Ref<Object>::get) == scrollItems.end()) item = item->parent();
    if (!item) return nullptr;
    if (item == nearestObjectInCenter.get() && glm::length(item->position()) < kCentreRadius * WorldSize().y)
        return item;
    if (moveToAnother) MoveToMenuItemOnTap(*item);
    return nullptr;
}

void MenuScrollview::OnPointerDown(PointerEvent& event) {
    if (!touchEnabled) return;
    startTouchPos = prevPosition = event.position;
    Object* inner = event.hit.object.get();
    if (Object* item = OnTappedScrollView(inner, false)) {
        touchReleased = false;
        OnInnerItemPressed(inner);
        OnItemPressed(item);
    }
}

void MenuScrollview::OnDrag(PointerEvent& event) {
    if (!touchEnabled || !scrollRect) return;
    if (isMoving) {
        if (!touchReleased) {
            Object* inner = event.hit.object.get();
            OnInnerItemReleased(inner);
            OnItemReleased(OnTappedScrollView(inner, false));
            touchReleased = true;
        }
        scrollRect->SetAnchoredPosition(Along(event.position[Axis()] - scrollingDelta));
        Sample(event.position - prevPosition);
    } else if (glm::distance(event.position, startTouchPos) < kLongestFirstMove * Screen::Get().size().x) {
        isMoving = true;
        samples.clear();
        previousSampleTime = Clock::Get().realTime();
        scrollingDelta = event.position[Axis()] - scrollRect->anchoredPosition()[Axis()];
    }
    prevPosition = event.position;
}

void MenuScrollview::OnPointerUp(PointerEvent& event) {
    if (!touchEnabled) return;
    Object* inner = event.hit.object.get();
    if (isMoving) {
        Snap();
    } else if (touchReleased) {
        OnTappedScrollView(inner, true);
    } else {
        Object* item = OnTappedScrollView(inner, false);
        OnItemReleased(item);
        OnInnerItemReleased(inner);
        OnItemClicked(item);
        OnInnerItemClicked(inner);
        touchReleased = true;
    }
}

void MenuScrollview::Sample(Vec2 displacement) {
    const double now = Clock::Get().realTime();
    samples.push_back({displacement, static_cast<float>(now - previousSampleTime)});
    previousSampleTime = now;
    if (samples.size() > kSampleCount) samples.pop_front();
}

float MenuScrollview::Velocity() const {
    float pixels = 0, seconds = 0;
    for (const MoveSample& sample : samples) {
        pixels += sample.displacement[Axis()];
        seconds += sample.seconds;
    }
    return seconds == 0 || seconds >= _touchTotalTimeThreshold ? 0 : pixels / seconds;
}

void MenuScrollview::Snap() {
    Sample(Vec2(0));
    isMoving = false;

    const float fling = std::min(kLongestFlingItems * distanceBtwContents, Velocity() * kFlingSeconds);
    const float reach = ScreenToWorld(Screen::Get().size() / 2.f + Along(fling))[Axis()];
    const float aim = std::abs(reach) < kShortestFling * GetScreenInWorldPoint(1, 1).y ? 0 : -reach;
    const auto& items = scrollRect->children();
    const auto nearest =
        std::ranges::min_element(items, {}, [&](const auto& item) { return std::abs(item->position()[Axis()] - aim); });
    if (nearest != items.end()) MoveToMenuItemOnTap(**nearest);
}

void MenuScrollview::MoveToMenuItemOnTap(Object& item) {
    using namespace SoundManager::Audio;
    const float distance = item.position()[Axis()];
    if (const auto& audio = AudioManager::audioController()) {
        SoundEffect::PlaySound(*audio, std::abs(distance) < WorldSize()[Axis()] ? scrollShortAC : scrollLongAC);
    }
    tween::Kill(*scrollRect);
    nearestObjectInCenter = item;
    tween::BlendMove(*scrollRect, Vec3(Along(-distance), 0), kSnapSeconds).Eased(GetEase());
}

void MenuScrollview::ScrollToItem(Object* menuItem, bool withAnimation, float speedMove) {
    if (menuItem) MoveToMenuItem(*menuItem, withAnimation, speedMove);
}

void MenuScrollview::MoveToMenuItem(Object& item, bool withAnimation, float moveSpeed) {
    nearestObjectInCenter = item;
    Vec2 place = scrollRect->anchoredPosition();
    place[Axis()] = -item.anchoredPosition()[Axis()];
    if (!withAnimation) {
        scrollRect->SetAnchoredPosition(place);
        return;
    }
    const float secondsAnItem = orientation == Orientation::Horizontal ? moveSpeed : kVerticalSecondsAnItem;
    tween::MoveAnchored(*scrollRect, place, std::abs(place[Axis()] / distanceBtwContents) * secondsAnItem)
        .Eased(GetEase());
}

Object* MenuScrollview::Neighbour(int steps, bool wrap) const {
    if (!nearestObjectInCenter) return nullptr;
    const auto& items = scrollRect->children();
    const auto centred =
        std::ranges::find_if(items, [&](const auto& item) { return item->name == nearestObjectInCenter->name; });
    if (centred == items.end()) return nearestObjectInCenter.get();
    auto index = centred - items.begin() + steps;
    if (wrap) index = (index + std::ssize(items)) % std::ssize(items);
    return index >= 0 && index < std::ssize(items) ? items[index].get() : nullptr;
}

void MenuScrollview::OnFrame(float) {
    if (orientation != Orientation::Horizontal || scrollItems.size() < 2) return;

    int left = 0, right = 0;
    for (const auto& item : scrollRect->children()) {
        const int depth = item->position().x < 0 ? ++left : -++right;
        item->Require<Canvas>().sortingOrder = kItemOrder + kItemOrderStep * depth;
    }
    if (right != left && right != left + 1) MoveOneItemToOtherEnd(right > left);

    // Items show within one and a half screen heights of the centre.
    const float lowest = GetScreenInWorldPoint(0, -1).y, highest = GetScreenInWorldPoint(0, 2).y;
    for (const auto& item : scrollRect->children()) {
        const float x = item->position().x;
        item->Require<CanvasGroup>().alpha = x > lowest && x < highest ? 1 : 0;
    }
}

void MenuScrollview::MoveOneItemToOtherEnd(bool fromRight) {
    Object& first = *scrollRect->children().front();
    Object& last = *scrollRect->children().back();
    if (fromRight) {
        last.SetAnchoredPosition(first.anchoredPosition() - Along(first.size().x + spaceBtwObjects));
        last.SetSiblingIndex(0);
    } else {
        first.SetAnchoredPosition(last.anchoredPosition() + Along(last.size().x + spaceBtwObjects));
        first.SetSiblingIndex(last.SiblingIndex());
    }
}

}  // namespace CoreUtils::CustomScrollView
