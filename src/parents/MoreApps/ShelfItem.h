// One app of the catalogue on a shelf: its picture, title and text, and a button that opens it or its store page.
// The parents' area has its own copy of the shelf, `ShelfForParents`, which opens nothing and returns to the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/render/Picture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parents/MoreApps/ShelfItemInfo.h"

namespace Orvel::MoreApps {

enum class ItemType { BigBanner, SmallBanner };

class ShelfItem : public engine::Component {
public:
    static void Describe(engine::Fields<ShelfItem>& fields);

    void SetItemInfo(std::shared_ptr<engine::Picture> itemIcon, const ShelfItemInfo& appInfo);
    void SetItemType(ItemType type) { itemType = type; }
    /// The button's click handler.
    void OnGetNowButtonPressed();
    /// The Thai font while the app speaks Thai, the common one otherwise.
    const std::string& currentlyUsedFont() const;

    /// Every tap of any tile: its bundle id and its place on the shelf, 1 for the big banner.
    static engine::Event<const std::string&, int>& OnGetNowButtonClicked();
    /// This tile's taps: whether the app is installed, its bundle id and its store page.
    engine::Event<bool, const std::string&, const std::string&> OnItemClick;

    static constexpr float kButtonLockSeconds = 1;

    std::string url;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    std::string bundleId;
    engine::Ref<engine::Text> featuredText;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::Clip> clickSound;
    engine::Ref<engine::Object> getNowButton;  // with an image, and a child "Text" for its label
    std::string usedFontForThai = "Noto Sans Thai Bold";
    std::string usedFontForAll = "Quicksand Bold";
    bool canOpenApp = false;
    ItemType itemType = ItemType::SmallBanner;

protected:
    void OnStart() override;

private:
    engine::Routine LockButton(engine::Ref<engine::Image> image);
    engine::Text* ButtonLabel() const;
};

/// The parents' area's shelf: the ordered catalogue as one big banner and a list of small tiles. The parents' area is
/// entered through the gate, so a tile opens its app or store page at once, as the shelf scene's tiles do after it.
class ShelfForParents : public engine::Component {
public:
    static void Describe(engine::Fields<ShelfForParents>& fields);

    void OnCloseButtonPresses();

    engine::Ref<engine::Object> smallBannerTemplate;
    engine::Ref<engine::Object> bigBannerTemplate;  // filled in place
    engine::Ref<engine::Object> allGames;
    engine::Ref<engine::Object> loadingLayer;
    int counter = 0;
    std::vector<ShelfEntry> shelfItems;

protected:
    void OnStart() override;

private:
    engine::Routine LoadBigBanner(ShelfEntry entry);
    void AddSmallBanner(const ShelfEntry& entry);
    void OpenOnTap(ShelfItem& tile);
};

}  // namespace Orvel::MoreApps
