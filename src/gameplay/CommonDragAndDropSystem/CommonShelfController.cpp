/*
 * Lays draggable items out in a column on a shelf at the side or centre of the screen. Loading
 * shuffles the items into `shelfChilds`, fits their scale and brings them in by rolling or
 * growing; removing one lays out the rest again. `TryPlaceElements` decides how many fit and how
 * they are spaced, then starts a pass that places them from the top down. The passes share
 * `spacing`, `paddingTop` and the running height, so one pass at a time may run.
 */
#include "gameplay/CommonDragAndDropSystem/CommonShelfController.h"

#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/time/Tweens.h"

using namespace engine;

namespace {

constexpr int kFrontOrder = 100;
constexpr int kDefaultOrder = -2;
constexpr float kParkingDepth = 1.1f;  // shelf heights below its top
constexpr float kScaleInSeconds = 0.5f;

/// Once the child has placed an item, the shelf no longer moves it.
bool IsPlaced(const CommonShelfController::Element& item) {
    return item.IsInstalled();
}

/// An item in the child's hand keeps its size through a scale-in: grown in as well, one placed before the growth
/// ends would stay at its shelf size on its slot. (An item wobbling after a wrong drop counts as in the hand too; its
/// return sets its size.)
bool KeepsItsSize(const CommonShelfController::Element& item) {
    return item.IsInstalled() || item.IsDragged();
}

}  // namespace

ENGINE_COMPONENT(CommonShelfController, "CommonShelfController");

void CommonShelfController::Describe(Fields<CommonShelfController>& fields) {
    fields.Add("shelf", &CommonShelfController::shelf);
    fields.Add("shelfType", &CommonShelfController::shelfType);
    fields.Add("shelfPlacement", &CommonShelfController::shelfPlacement);
    fields.Add("itemPlacement", &CommonShelfController::itemPlacement);
    fields.Add("minSpacing", &CommonShelfController::minSpacing);
    fields.Add("tabletsScreenRatio", &CommonShelfController::tabletsScreenRatio);
    fields.Add("longPhonesScreenRatio", &CommonShelfController::longPhonesScreenRatio);
    fields.Add("cutFactorForTablets", &CommonShelfController::cutFactorForTablets);
    fields.Add("cutFactorForMediumDevices", &CommonShelfController::cutFactorForMediumDevices);
    fields.Add("cutFactorForLongPhones", &CommonShelfController::cutFactorForLongPhones);
    fields.Add("iphoneIsland", &CommonShelfController::iphoneIsland);
    fields.Add("scaleToFit", &CommonShelfController::scaleToFit);
    fields.Add("fitFactor", &CommonShelfController::fitFactor);
    fields.Add("maxCountTriedToArrange", &CommonShelfController::maxCountTriedToArrange);
    fields.Add("itemsSpawnDelay", &CommonShelfController::itemsSpawnDelay);
    fields.Add("moveAnimType", &CommonShelfController::moveAnimType);
    fields.Add("moveAnimDuration", &CommonShelfController::moveAnimDuration);
    fields.Add("itemFliesSound", &CommonShelfController::itemFliesSound);
}

void CommonShelfController::OnCreate() {
    if (!shelf) shelf = object().Require<Sprite>();
    // Comes first because it sets the visible width that scaling uses later.
    AllignShelf();
    shelfHeight_ = shelf->bounds().size().y;
    Log(fmt::format("{} shelf height,{} shelf width", shelfHeight_, shelfWidth));
}

void CommonShelfController::AllignShelf() {
    const Vec2 size = shelf->bounds().size();
    shelfWidth = visibleWidth = size.x;
    if (shelfPlacement == ShelfPlacement::AlignToCenter) {
        transform().SetPosition(Vec3(0));
        paddingLeft = 0;
    } else {
        const float ratio = Screen::Get().aspect();
        const bool longPhone = ratio > longPhonesScreenRatio;
        if (longPhone) Log(fmt::format("here {}", ratio));
        const float cut = longPhone                    ? cutFactorForLongPhones
                          : ratio < tabletsScreenRatio ? cutFactorForTablets
                                                       : cutFactorForMediumDevices;
        // A long phone loses a fixed width to `iphoneIsland`; other screens lose the fraction of
        // the shelf that is pushed off the edge.
        const float unusable = longPhone ? iphoneIsland : cut * shelfWidth;
        paddingLeft = -unusable / 2;
        visibleWidth = shelfWidth - unusable;
        // Takes the shelf to be as tall as the screen and the view to be centred on 0. For a 4 by
        // 10 shelf, ratio 1.5 and cut 0.25, the screen's right edge is at 7.5 and the centre lands
        // at 7.5 - 2 + 1 = 6.5, leaving 1 unit outside. Of the shelf 4.5 to 7.5 is visible, and
        // its middle, 6, is the centre plus the padding of -0.5.
        transform().SetPosition({size.y * ratio / 2 - shelfWidth / 2 + cut * shelfWidth, 0, 0});
    }
    Log(fmt::format("{} shelf height,shelf width visible: {}/{}", shelfHeight_, visibleWidth, shelfWidth));
}

void CommonShelfController::MoveShelfToFrontLayer() {
    shelf->order = kFrontOrder;
}

void CommonShelfController::MoveShelfToDefaultLayer() {
    shelf->order = kDefaultOrder;
}

Routine CommonShelfController::LoadRollInItems(ElementList childElements) {
    MoveShelfToDefaultLayer();
    ShuffleItemsOrder(childElements);
    ModifyItemScale();
    // Scaling has to be done by now, since parking an item uses its scaled height.
    PrepareShelfItemsInitPosition();
    const Ref<CommonShelfController> self = this;  // the game runs this routine, and may outlive the shelf
    co_await Seconds(moveAnimDuration);
    self->TryPlaceElements(self->maxCountTriedToArrange, true);
}

Routine CommonShelfController::LoadScaleInItems(ElementList childElements, float delayDuration) {
    ShuffleItemsOrder(childElements);
    ModifyItemScale();
    // Hidden by colour and not by scale, because the layout below measures the sprites and would
    // find no height at scale 0.
    HideElements(childElements);
    TryPlaceElements(static_cast<int>(childElements.size()), false);
    const Ref<CommonShelfController> self = this;
    // Gives the moves time to end, so the items grow in their places.
    co_await Seconds(moveAnimDuration);
    self->ScaleInAndScaleOut();
    co_await Seconds(delayDuration);
}

void CommonShelfController::RemoveItemFromShelf(Element& draggableElement) {
    std::erase(shelfChilds, Ref<Element>(draggableElement));
    TryPlaceElements(maxCountTriedToArrange, false);
}

std::vector<Ref<Object>> CommonShelfController::GetHeighestShelfItem() const {
    if (shelfChilds.empty()) return {};
    // Layout goes from the top down in list order, so the first item is the highest.
    return {shelfChilds.front()->object()};
}

void CommonShelfController::ShuffleItemsOrder(ElementList childElements) {
    // A pass still running would go on to place items from the new list.
    layoutPass.Stop();
    shelfChilds.clear();
    while (!childElements.empty()) {
        // The upper bound is exclusive. Drawing without putting back gives every order the same
        // chance.
        const auto drawn = childElements.begin() + Random::Get().Int(0, static_cast<int>(childElements.size()));
        shelfChilds.push_back(*drawn);
        childElements.erase(drawn);
    }
}

void CommonShelfController::ModifyItemScale() {
    if (!scaleToFit) return;
    for (const Ref<Element>& item : shelfChilds) {
        const float width = item->sprite().bounds().size().x;
        Log(fmt::format("{} {} {}", item->object().name, width, visibleWidth));
        // An empty sprite would mean a division by zero.
        if (width <= 0) continue;
        Vec3& scale = item->transform().scale;
        // Brings items to one common width. With 3 visible, a fit factor of 0.8 and a width of
        // 1.2, the factor is 2, so a scale of 0.5 becomes 1 and the item 2.4 wide.
        scale = Vec3(Vec2(scale) * (visibleWidth * fitFactor / width), 0);
        // Remembered as the size that `ScaleInAndScaleOut` grows the item back to.
        item->initScale = scale.x;
    }
}

void CommonShelfController::PrepareShelfItemsInitPosition() {
    if (shelfType == ShelfType::ItemsRollIn) {
        PlaceItemsUnderShelf();
    } else {
        for (const Ref<Element>& item : shelfChilds) item->transform().scale = Vec3(0);
    }
}

void CommonShelfController::PlaceItemsUnderShelf() {
    for (const Ref<Element>& item : shelfChilds) {
        // Reset for each item, so they wait at the same depth below the shelf instead of forming a
        // column.
        totalBusyHeightFromTop = kParkingDepth * shelfHeight_;
        PlaceObjectOnShelf(*item, 0);
    }
}

void CommonShelfController::HideElements(const ElementList& items) {
    for (const Ref<Element>& item : items) item->sprite().color.a = 0;
}

void CommonShelfController::ScaleInAndScaleOut() {
    for (const Ref<Element>& item : shelfChilds) {
        // Done before the size check, so an item already taken in hand becomes visible too.
        item->sprite().color.a = 1;
        if (KeepsItsSize(*item)) continue;
        item->transform().scale = Vec3(0);
        tween::Scale(item->object(), item->initScale, kScaleInSeconds).Eased(Ease::OutBack);
    }
}

// `count` must not exceed the number of items, or `at` throws.
float CommonShelfController::HeightOfFirst(int count) const {
    float sum = 0;
    for (int i = 0; i < count; ++i) sum += shelfChilds.at(i)->sprite().bounds().size().y;
    return sum;
}

void CommonShelfController::TryPlaceElements(int maxCount, bool firstTime) {
    // One item is shown even where it does not fit; the game could not go on otherwise.
    int count = std::min(static_cast<int>(shelfChilds.size()), std::max(maxCount, 1));
    while (count > 1 && HeightOfFirst(count) + minSpacing * static_cast<float>(count + 1) > shelfHeight_) --count;
    Log(fmt::format("SUITABLE CHILD IS {}", count));

    // With a shelf 10 high, spacing 1 and items 3 high, three need 9 + 4 = 13 and two need 6 + 3 =
    // 9, so two are shown and 4 is free. Fixed spacing then leaves (4 - 1) / 2 = 1.5 above; even
    // spacing makes every gap 4 / 3. For a single item too tall to fit the padding is negative,
    // and it sticks out equally at both ends.
    const float freeHeight = shelfHeight_ - HeightOfFirst(count);
    if (itemPlacement == ItemPlacement::UsingFixedSpacing) {
        spacing = minSpacing;
        paddingTop = (freeHeight - minSpacing * static_cast<float>(count - 1)) / 2;
    } else {
        spacing = paddingTop = freeHeight / static_cast<float>(count + 1);
    }
    Log(firstTime ? "NOT ZERO" : "ZERO");
    layoutPass.Stop();  // two passes would share the running height
    layoutPass = Start(UpdateItemsPositionOnShelf(count, firstTime ? itemsSpawnDelay : 0));
}

Routine CommonShelfController::UpdateItemsPositionOnShelf(int itemsToPlace, float delayBetweenItems) {
    totalBusyHeightFromTop = 0;
    // Items that move together share one sound; with a delay, each has its own.
    if (delayBetweenItems == 0) PlaySound(itemFliesSound);
    for (int i = 0; i < std::min(itemsToPlace, static_cast<int>(shelfChilds.size())); ++i) {
        Log("PLAYING SHELF SOUND");
        if (delayBetweenItems > 0) PlaySound(itemFliesSound);
        PlaceObjectOnShelf(*shelfChilds[i], moveAnimDuration);
        co_await Seconds(delayBetweenItems);
    }
}

void CommonShelfController::PlaceObjectOnShelf(Element& shelfItem, float duration) {
    const float height = shelfItem.sprite().bounds().size().y;
    // A running height of 0 marks the first item, which has just the padding above it.
    const float gap = totalBusyHeightFromTop == 0 ? 0 : spacing;
    const Vec3 centre = transform().position();
    const float top = centre.y + shelf->size().y / 2 - paddingTop;
    // Stored even for an item in the child's hand, so a wrong drop returns it to its new place.
    // With the centre at 0, height 10, padding 1.5, spacing 1 and items 3 high, the first lands at
    // 3.5 - 1.5 = 2 and the second at 3.5 - 3 - 1 - 1.5 = -2.
    shelfItem.positionToReturnIfWrong = {centre.x + paddingLeft, top - totalBusyHeightFromTop - gap - height / 2, 0};
    totalBusyHeightFromTop += height + gap;

    const auto move = [&shelfItem, duration, ease = moveAnimType] {
        // Tested when the move runs and not when it is queued, as the child may place the item
        // during the wait. The target is also read then, so a late move goes to the newest place.
        if (!IsPlaced(shelfItem))
            tween::Move(shelfItem.object(), shelfItem.positionToReturnIfWrong, duration).Eased(ease);
    };
    // Moving an item already on its way back would set two movements against each other, so the
    // move waits. It holds the item by reference, which is sound because the routine drops the
    // action if the element is destroyed.
    if (shelfItem.isReturningBack) {
        Log(shelfItem.object().name + " Wait for return complete and updated pos");
        Start(shelfItem.WaitForReturnToBackRoutineComplete(move));
    } else {
        move();
    }
}

void CommonShelfController::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    if (audioClip) Sounds::Get().PlaySound(audioClip);
}
