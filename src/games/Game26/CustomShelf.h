// The shop's coin shelf: a tall shelf picture at the right edge that slides into view while a product waits to be
// paid for and out again after. It can also stand a column of draggable items from its top with equal gaps.
#pragma once

#include "engine/time/Ease.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"
#include "gameplay/CommonDragAndDropSystem/CommonShelfController.h"

namespace Quillo {

/// Lengths are world units of the 10.8 high view. The shelf holds references to its items only.
class CustomShelf : public engine::Component {
public:
    using Element = CommonDragAndDropSystem::CommonDraggableElement;
    using ElementList = CommonDragAndDropSystem::ElementList;

    static void Describe(engine::Fields<CustomShelf>& fields);

    /// Slides in so that its right edge lies on the screen's, less the share that is cut off.
    void AllignShelfToRight();
    /// Slides out to twice its x.
    void MoveShelfOutOfScreen();
    /// Sets the gaps for as many of the first items as fit, at most `maxCount`.
    void TryPlaceElements(int maxCount);
    /// Places every item, top first, at once.
    void UpdateItemsPositionOnShelf();
    void PlaceObjectOnShelf(Element& shelfItem);
    void RemoveFromShelf(Element& element);
    void SetRollInSettings(int maxCount) { maxCountTriedToArrange_ = maxCount; }
    /// The top item alone, or nothing.
    std::vector<engine::Ref<engine::Object>> GetHeighestShelfItem() const;
    void HideElementsByShelf();
    void SetShelfDefaultLayer();
    void ShuffleItemsToShelf(ElementList items);
    void PrepareShelfItems();
    void AllignItemsToCenter();
    void UpdateDraggableElementsInitPosition();
    void HideItems();
    void ShowItems();
    engine::Routine LoadRollInItems(ElementList items);
    engine::Routine AddItems(ElementList items);

    const ElementList& Items() const { return shelfChilds; }
    float Spacing() const { return spacing; }
    float PaddingLeft() const { return paddingLeft; }
    float Height() const { return shelfHeight_; }
    float Width() const { return shelfWidth_; }

private:
    void OnCreate() override;
    /// The share of the width on the screen; also sets the column's offset.
    float SetPaddingForScreen();
    float HeightOfFirst(int count) const;

    float cutFactorForTabletAndPhones = 0.7f;
    ShelfType shelfType = ShelfType::ItemsScaleIn;
    int maxCountTriedToArrange_ = 4;
    float minSpacing = 0.5f;
    engine::Ease rollAnimType = engine::Ease::OutBack;
    float rollItemsMoveAnimDuration = 0.5f;
    ElementList shelfChilds;  // top first
    engine::Ref<engine::Sprite> shelf;
    float paddingLeft = 0;
    float paddingTop = 0;
    float spacing = 0;
    float totalBusyHeightFromTop = 0;
    float shelfHeight_ = 0;
    float shelfWidth_ = 0;
    float shelfMoveDuration = 0;
};

}  // namespace Quillo
