// A column of draggable items on a shelf at the right edge of the screen, which closes ranks as they are taken.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/time/Ease.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"

enum class ShelfType { ItemsScaleIn, ItemsRollIn };
enum class ShelfPlacement { AlignToRight, AlignToCenter };
/// `UsingMinSpacing` shares the free height out evenly; `UsingFixedSpacing` centres a tight block.
enum class ItemPlacement { UsingMinSpacing, UsingFixedSpacing };

/// Lengths are world units. The game owns the items.
class CommonShelfController : public engine::Component {
public:
    using Element = CommonDragAndDropSystem::CommonDraggableElement;
    using ElementList = CommonDragAndDropSystem::ElementList;

    static void Describe(engine::Fields<CommonShelfController>& fields);

    /// Ends as the first item starts rolling up from under the shelf.
    engine::Routine LoadRollInItems(ElementList childElements);
    /// Ends `delayDuration` seconds after the items start to grow.
    engine::Routine LoadScaleInItems(ElementList childElements, float delayDuration);
    void RemoveItemFromShelf(Element& draggableElement);
    /// The top item alone, or nothing.
    std::vector<engine::Ref<engine::Object>> GetHeighestShelfItem() const;

    void SetMaxCountTriedToArrange(int maxCount) { maxCountTriedToArrange = maxCount; }
    void SetIphoneIsland(float value) { iphoneIsland = value; }
    const ElementList& GetShelfChildList() const { return shelfChilds; }
    float GetVisibleWidth() const { return visibleWidth; }
    void MoveShelfToFrontLayer();
    void MoveShelfToDefaultLayer();

    engine::Ref<engine::Sprite> shelf;  // as tall as the view
    ShelfType shelfType = ShelfType::ItemsScaleIn;
    ShelfPlacement shelfPlacement = ShelfPlacement::AlignToRight;
    ItemPlacement itemPlacement = ItemPlacement::UsingMinSpacing;
    float minSpacing = 0.5f;
    float tabletsScreenRatio = 1.55f;
    float longPhonesScreenRatio = 1.9f;
    float cutFactorForTablets = 0.4f;  // shares of the shelf's width pushed off the screen
    float cutFactorForMediumDevices = 0.3f;
    float cutFactorForLongPhones = 0;
    float iphoneIsland = 1.05685f;  // kept free at the right edge of a long phone
    bool scaleToFit = false;
    float fitFactor = 1;
    int maxCountTriedToArrange = 4;
    float itemsSpawnDelay = 0.5f;
    engine::Ease moveAnimType = engine::Ease::OutBack;
    float moveAnimDuration = 0.5f;
    std::shared_ptr<engine::Clip> itemFliesSound;

    ElementList shelfChilds;  // top first

private:
    void OnCreate() override;
    void AllignShelf();
    void ShuffleItemsOrder(ElementList childElements);
    void ModifyItemScale();
    void PrepareShelfItemsInitPosition();
    void PlaceItemsUnderShelf();
    static void HideElements(const ElementList& items);
    void TryPlaceElements(int maxCount, bool firstTime);
    float HeightOfFirst(int count) const;
    engine::Routine UpdateItemsPositionOnShelf(int itemsToPlace, float delayBetweenItems);
    void PlaceObjectOnShelf(Element& shelfItem, float duration);
    void ScaleInAndScaleOut();
    static void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);

    float paddingLeft = 0;  // from the shelf's centre to the column
    float paddingTop = 0;
    float spacing = 0;
    float totalBusyHeightFromTop = 0;
    float shelfHeight_ = 0;
    float shelfWidth = 0;
    float visibleWidth = 0;
    engine::RoutineHandle layoutPass;
};
