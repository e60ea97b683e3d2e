/*
 * Lays draggable items out in a column on a shelf at the screen's right edge. TryPlaceElements
 * works out the spacing, and UpdateItemsPositionOnShelf then walks the items from the top, with
 * totalBusyHeightFromTop as the running height. Items arrive through LoadRollInItems, which rolls
 * them up from below, or AddItems, which centres the column. Each placing also updates the
 * position an item returns to after a wrong drop, so dragging and layout agree.
 */
#include "games/Game26/CustomShelf.h"

#include "core/ScreenUtils/ScreenUtils.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/time/Tweens.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr int kFrontOrder = 100;
constexpr int kDefaultOrder = -2;
constexpr float kLongPhonePadding = -0.528425f;  // keeps the column clear of the camera notch
constexpr float kItemsScaleSeconds = 0.5f;
constexpr float kAddItemsWait = 1;

void LogRatio() {
    const Vec2 size = Screen::Get().size();
    Log(fmt::format("{}", size.x / size.y));
}

}  // namespace

ENGINE_COMPONENT(CustomShelf, "CustomShelf");

void CustomShelf::Describe(Fields<CustomShelf>& fields) {
    fields.Add("cutFactorForTabletAndPhones", &CustomShelf::cutFactorForTabletAndPhones);
    fields.Add("shelfType", &CustomShelf::shelfType);
    fields.Add("maxCountTriedToArrange_", &CustomShelf::maxCountTriedToArrange_);
    fields.Add("minSpacing", &CustomShelf::minSpacing);
    fields.Add("rollAnimType", &CustomShelf::rollAnimType);
    fields.Add("rollItemsMoveAnimDuration", &CustomShelf::rollItemsMoveAnimDuration);
    fields.Add("shelfChilds", &CustomShelf::shelfChilds);
    fields.Add("shelf", &CustomShelf::shelf);
    fields.Add("paddingLeft", &CustomShelf::paddingLeft);
    fields.Add("paddingTop", &CustomShelf::paddingTop);
    fields.Add("spacing", &CustomShelf::spacing);
    fields.Add("shelfMoveDuration", &CustomShelf::shelfMoveDuration);
}

void CustomShelf::OnCreate() {
    if (!shelf) shelf = object().Require<Sprite>();
    const Vec2 size = shelf->bounds().size();
    // The size is taken once, here; the spacing keeps using this height if the shelf is scaled
    // later.
    shelfHeight_ = size.y;
    shelfWidth_ = size.x;
    TryPlaceElements(maxCountTriedToArrange_);
    UpdateItemsPositionOnShelf();
}

float CustomShelf::SetPaddingForScreen() {
    if (CoreUtils::ScreenUtils::IsLongPhone()) {
        paddingLeft = kLongPhonePadding;
        return 1;
    }
    const float visible = cutFactorForTabletAndPhones;
    // The cut hides the right part of the shelf, so the items move to the middle of what remains.
    // With a width of 4 and a visible share of 0.75, the shown strip is 3 wide and its centre lies
    // 0.5 left of the shelf's, giving -0.5.
    paddingLeft = -shelf->bounds().size().x * (1 - visible) / 2;
    return visible;
}

void CustomShelf::AllignShelfToRight() {
    LogRatio();
    const Vec2 size = shelf->bounds().size();
    const float visible = SetPaddingForScreen();
    const float aspect = Camera::Main() ? Camera::Main()->aspect() : Screen::Get().aspect();
    // The shelf's height stands for the view's height, with the view centred on x = 0. For a shelf
    // 10 high and 4 wide, an aspect of 1.6 and a visible share of 0.75, x is 8 - 2 + 1 = 7: the
    // shelf spans 5 to 9 and the screen ends at 8, so 3 of its 4 units show.
    const float x = size.y * aspect / 2 - size.x / 2 + (1 - visible) * size.x;
    tween::Move(object(), {x, 0, 0}, shelfMoveDuration);
}

void CustomShelf::MoveShelfOutOfScreen() {
    LogRatio();
    SetPaddingForScreen();
    // Doubling x works from the aligned place: 7 becomes 14, well past an edge at 8. A shelf still
    // at x = 0 would not move.
    tween::Move(object(), {2 * object().position().x, 0, 0}, shelfMoveDuration);
}

float CustomShelf::HeightOfFirst(int count) const {
    float sum = 0;
    for (int i = 0; i < count; ++i) sum += shelfChilds.at(i)->sprite().bounds().size().y;
    return sum;
}

void CustomShelf::TryPlaceElements(int maxCount) {
    int count = std::min(static_cast<int>(shelfChilds.size()), maxCount);
    float sum = HeightOfFirst(std::max(count, 0));
    // A column of n items has n + 1 gaps, counting those above and below. On a shelf 10 high with
    // a minSpacing of 0.5, three items of height 3 need 9 + 2 = 11 and do not fit; two need 7.5
    // and do, so the spacing becomes (10 - 6) / 3 = 1.33. The third item stays in the list and is
    // placed from the bottom edge down.
    while (count >= 1 && shelfHeight_ < sum + minSpacing * static_cast<float>(count + 1)) {
        --count;
        sum = HeightOfFirst(count);
    }
    // With no items the divisor is 1 and the spacing is the whole height.
    spacing = paddingTop = (shelfHeight_ - sum) / static_cast<float>(std::max(count, 0) + 1);
}

void CustomShelf::UpdateItemsPositionOnShelf() {
    Log("SHELF UPDATED");
    totalBusyHeightFromTop = 0;
    // The loop walks a copy, so a change to shelfChilds during the placing cannot invalidate it.
    for (const Ref<Element>& item : ElementList(shelfChilds)) {
        if (item) PlaceObjectOnShelf(*item);
    }
}

void CustomShelf::PlaceObjectOnShelf(Element& shelfItem) {
    const float height = shelfItem.sprite().bounds().size().y;
    // A running height of zero marks the first item, which has paddingTop above it and needs no
    // gap. Hence the total must be reset before each pass.
    const float gap = totalBusyHeightFromTop == 0 ? 0 : spacing;
    const Vec3 centre = object().position();
    // Half the picture's own height, whatever the shelf's scale: the column starts where the unscaled shelf's top is.
    const float top = centre.y + shelf->size().y / 2 - paddingTop;
    shelfItem.positionToReturnIfWrong = {centre.x + paddingLeft, top - totalBusyHeightFromTop - gap - height / 2, 0};
    // With heights of 3 and a spacing of 1, the first centre lies 1.5 below the column's top and
    // the second 3 + 1 + 1.5 = 5.5 below it.
    totalBusyHeightFromTop += height + gap;

    const auto move = [&shelfItem, duration = rollItemsMoveAnimDuration, ease = rollAnimType] {
        // The target is read when the move runs, not when it is made, so a move held back by a
        // return goes to the latest position.
        tween::Move(shelfItem.object(), shelfItem.positionToReturnIfWrong, duration).Eased(ease);
    };
    if (shelfItem.isReturningBack) {
        Log(shelfItem.object().name + " Wait for return complete and updated pos");
        // An item on its way back is already being moved, so the new move waits until that one is
        // complete.
        Start(shelfItem.WaitForReturnToBackRoutineComplete(move));
    } else {
        move();
    }
}

void CustomShelf::RemoveFromShelf(Element& element) {
    std::erase(shelfChilds, Ref<Element>(element));
    // The spacing is worked out again before the placing, so the remaining items spread out and
    // one that did not fit may now do so.
    TryPlaceElements(maxCountTriedToArrange_);
    UpdateItemsPositionOnShelf();
}

std::vector<Ref<Object>> CustomShelf::GetHeighestShelfItem() const {
    if (shelfChilds.empty()) return {};
    // Items are placed from the top in list order, so the front one is the highest.
    return {shelfChilds.front()->object()};
}

void CustomShelf::HideElementsByShelf() {
    shelf->order = kFrontOrder;
}

void CustomShelf::SetShelfDefaultLayer() {
    shelf->order = kDefaultOrder;
}

// Replaces the shelf's contents: each draw moves one item from the local list to the shelf, so
// none is lost or repeated.
void CustomShelf::ShuffleItemsToShelf(ElementList items) {
    shelfChilds.clear();
    while (!items.empty()) {
        const auto drawn = items.begin() + Random::Get().Int(0, static_cast<int>(items.size()));
        shelfChilds.push_back(*drawn);
        items.erase(drawn);
    }
}

void CustomShelf::PrepareShelfItems() {
    if (shelfType == ShelfType::ItemsRollIn) {
        // A padding of the full shelf height starts the column at the bottom edge, which sends the
        // items below the shelf to roll in from there.
        paddingTop = shelf->bounds().size().y;
        totalBusyHeightFromTop = 0;
        for (const Ref<Element>& item : ElementList(shelfChilds)) PlaceObjectOnShelf(*item);
    } else {
        for (const Ref<Element>& item : shelfChilds) item->object().scale = Vec3(0);
    }
}

void CustomShelf::AllignItemsToCenter() {
    // Needs the total of a finished placing. On a shelf 10 high, a column of 7 gets a padding of
    // 1.5 above and below, and the items are then placed again with it.
    paddingTop = (shelf->bounds().size().y - totalBusyHeightFromTop) / 2;
    UpdateItemsPositionOnShelf();
}

void CustomShelf::UpdateDraggableElementsInitPosition() {
    for (const Ref<Element>& item : shelfChilds) item->positionToReturnIfWrong = item->object().position();
}

void CustomShelf::HideItems() {
    for (const Ref<Element>& item : shelfChilds) tween::Scale(item->object(), 0, kItemsScaleSeconds);
}

void CustomShelf::ShowItems() {
    for (const Ref<Element>& item : shelfChilds) {
        tween::Scale(item->object(), item->initScale, kItemsScaleSeconds).Eased(Ease::OutBack);
    }
}

Routine CustomShelf::LoadRollInItems(ElementList items) {
    SetShelfDefaultLayer();
    ShuffleItemsToShelf(std::move(items));
    UpdateItemsPositionOnShelf();
    PrepareShelfItems();
    const Ref<CustomShelf> self = this;  // the caller runs this routine, and may outlive the shelf
    co_await Seconds(rollItemsMoveAnimDuration);
    // PrepareShelfItems has overwritten paddingTop, so it is worked out anew before the items are
    // sent up to their places.
    self->TryPlaceElements(self->maxCountTriedToArrange_);
    Log(fmt::format("SHELF LENGTH IS {}", self->shelfHeight_));
    self->UpdateItemsPositionOnShelf();
}

Routine CustomShelf::AddItems(ElementList items) {
    ShuffleItemsToShelf(std::move(items));
    HideElementsByShelf();
    // This first placing measures the column for AllignItemsToCenter, which reads the total it
    // leaves.
    UpdateItemsPositionOnShelf();
    AllignItemsToCenter();
    PrepareShelfItems();
    const Ref<CustomShelf> self = this;
    co_await Seconds(kAddItemsWait);
    self->SetShelfDefaultLayer();
    self->ShowItems();
    // The items' positions at this moment become their return places, so this follows the wait
    // that lets their moves run.
    self->UpdateDraggableElementsInitPosition();
}

}  // namespace Quillo
