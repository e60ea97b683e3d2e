/*
 * Fills the tiles of the app shelf and runs the shelf of the parents' area.
 * `ShelfForParents::OnStart` fetches the ordered entries, gives the first to the big banner a
 * frame later and makes a copy of the small template for the others. `SetItemInfo` hands a tile
 * its app and notes whether that app is installed; the label, the analytics and the opening all
 * rely on that one answer. A press on the button raises the event shared by the tiles first, then
 * the tile's own `OnItemClick`, whose subscriber opens the app.
 */
#include "parents/MoreApps/ShelfItem.h"

#include "core/BackButton/EscapeButtonClickHandler.h"
#include "core/Helpers/ActionsUtils.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/locale/Localization.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "parents/MoreApps/ShelfData.h"
#include "parents/MoreApps/ShelfLocals.h"
#include "parents/MoreApps/ShelfScene.h"
#include "parents/Services/VUV/AnalyticsSender.h"

using namespace engine;
using OVToolkitUtilities::NativeBindings::MyNativeBindings;

ENGINE_COMPONENT(Orvel::MoreApps::ShelfItem, "ShelfItem");
ENGINE_COMPONENT(Orvel::MoreApps::ShelfForParents, "ShelfForParents");

using Orvel::core_utils::BackButton::EscapeButtonClickHandler;

namespace Orvel::MoreApps {

namespace {

/// A cached picture of the shelf as a whole-texture picture, or null when its file is missing.
std::shared_ptr<Picture> LoadShelfPicture(const std::string& fileName) {
    const std::string path = ShelfData::GetShelfFilePath(fileName);
    // An empty path means there is no cached file and never reaches the loader. A failed load
    // gives null as well, so callers have a single result to test.
    std::shared_ptr<Texture> texture = path.empty() ? nullptr : CoreUtils::ActionsUtils::LoadPNG(path);
    return texture ? Picture::Create(std::move(texture)) : nullptr;
}

}  // namespace

void ShelfItem::Describe(Fields<ShelfItem>& fields) {
    fields.Add("icon", &ShelfItem::icon).Required();
    fields.Add("title", &ShelfItem::title).Required();
    fields.Add("description", &ShelfItem::description).Required();
    fields.Add("featuredText", &ShelfItem::featuredText);
    fields.Add("clickSound", &ShelfItem::clickSound);
    fields.Add("getNowButton", &ShelfItem::getNowButton).Required();
    fields.Add("usedFontForThai", &ShelfItem::usedFontForThai);
    fields.Add("usedFontForAll", &ShelfItem::usedFontForAll);
    fields.Add("itemType", &ShelfItem::itemType);
    fields.Action("OnGetNowButtonPressed", &ShelfItem::OnGetNowButtonPressed);
}

Event<const std::string&, int>& ShelfItem::OnGetNowButtonClicked() {
    // Built on the first call and shared by the tiles, so one subscription also hears tiles that
    // are created later.
    static Global<Event<const std::string&, int>> event;
    return *event;
}

const std::string& ShelfItem::currentlyUsedFont() const {
    // Compares the language's name, while `ShelfLocals` picks the words by language code. A change
    // to how Thai is identified concerns both.
    return Localization::Get().CurrentLanguage() == "Thai" ? usedFontForThai : usedFontForAll;
}

Text* ShelfItem::ButtonLabel() const {
    // Finds the label by the child's name at each call. Without a child called "Text" the result
    // is null, and `SetItemInfo` then leaves the button's words and font as they are.
    Object* label = getNowButton ? getNowButton->Find("Text") : nullptr;
    return label ? label->Get<Text>() : nullptr;
}

void ShelfItem::OnStart() {
    // Only these two texts get their font here; the featured mark and the button label get theirs
    // in `SetItemInfo`.
    title->font = currentlyUsedFont();
    description->font = currentlyUsedFont();
    audioSource = object().Get<AudioSource>();
    if (!audioSource) audioSource = &object().Add<AudioSource>();
}

void ShelfItem::SetItemInfo(std::shared_ptr<Picture> itemIcon, const ShelfItemInfo& appInfo) {
    // Kept because the press comes later, when `appInfo` is no longer at hand.
    bundleId = appInfo.bundleId;
    url = appInfo.url;
    icon->picture = std::move(itemIcon);
    title->SetText(appInfo.title);
    description->SetText(appInfo.description);
    if (featuredText) {
        featuredText->font = currentlyUsedFont();
        featuredText->SetText(ShelfLocals::GetDefaultLanguageFeatured());
    }
    Log("ITEM FONT CHANGED TO: " + currentlyUsedFont());
    Text* label = ButtonLabel();
    if (label) label->font = currentlyUsedFont();
    // Asked once per filling. An app installed or removed while the shelf is open changes neither
    // the label nor what a tap does until the tile is filled again.
    canOpenApp = MyNativeBindings::CanOpenApplication(bundleId);
    if (canOpenApp) {
        Log("CanOpenApplication with bundle IS installed: " + bundleId);
        if (label) label->SetText(ShelfLocals::GetDefaultLanguageOpen());
    } else {
        if (label) label->SetText(ShelfLocals::GetDefaultLanguageGetNow());
        Log("CanOpenApplication with bundle IS NOT installed: " + bundleId);
    }
}

void ShelfItem::OnGetNowButtonPressed() {
    // The banner holds place 1, so small tiles count from 2: sibling index 0 gives 2 and index 3
    // gives 5.
    const int position = itemType == ItemType::BigBanner ? 1 : object().SiblingIndex() + 2;
    // With no sender only the tracking is skipped; the events, the sound and the opening still
    // follow.
    if (const Ref<VUV::Analytics::AnalyticsSender> sender = VUV::Analytics::AnalyticsSender::Instance()) {
        sender->TrackShelfClick(bundleId, canOpenApp);
    }
    OnGetNowButtonClicked().Raise(bundleId, position);
    if (audioSource && clickSound) audioSource->PlayClip(clickSound);
    if (Image* image = getNowButton->Get<Image>()) {
        // The image stops catching taps for `kButtonLockSeconds`, so a quick second tap on it does
        // not count and open the app twice.
        image->raycastTarget = false;
        Launch(LockButton(image));
    }
    OnItemClick.Raise(canOpenApp, bundleId, url);
}

Routine ShelfItem::LockButton(Ref<Image> image) {
    co_await Seconds(kButtonLockSeconds);
    // Tested after the wait, because the tile may have been destroyed with its scene in the
    // meantime.
    if (image) image->raycastTarget = true;
}

void ShelfForParents::Describe(Fields<ShelfForParents>& fields) {
    fields.Add("smallBannerTemplate", &ShelfForParents::smallBannerTemplate).Required();
    fields.Add("bigBannerTemplate", &ShelfForParents::bigBannerTemplate).Required();
    fields.Add("allGames", &ShelfForParents::allGames).Required();
    fields.Add("loadingLayer", &ShelfForParents::loadingLayer);
    fields.Action("OnCloseButtonPresses", &ShelfForParents::OnCloseButtonPresses);
}

void ShelfForParents::OnStart() {
    if (loadingLayer) loadingLayer->SetActive(false);
    // The back key leaves as the close button does.
    EscapeButtonClickHandler::Subscribe(this, [this] { OnCloseButtonPresses(); });
    // Kept as a member since `OnCloseButtonPresses` reports the first entry when the shelf is
    // left.
    shelfItems = ShelfData::ShelfRotationLogic();
    // With no app to show, the banner would be an empty card.
    if (shelfItems.empty()) bigBannerTemplate->SetActive(false);
    for (size_t index = 0; index < shelfItems.size(); ++index) {
        // Entry 0 goes to the banner and the others keep their order: four entries make one banner
        // and three tiles.
        if (index == 0) {
            Start(LoadBigBanner(shelfItems[index]));
        } else {
            AddSmallBanner(shelfItems[index]);
        }
    }
}

// Takes its entry by value: the coroutine goes on a frame later and needs its own share of the
// entry, not a reference into `shelfItems`.
Routine ShelfForParents::LoadBigBanner(ShelfEntry entry) {
    ++counter;
    co_await NextFrame();
    std::shared_ptr<Picture> banner = LoadShelfPicture(entry->banner);
    if (!banner) {
        LogError("The banner of " + entry->bundleId + " cannot be read");
        bigBannerTemplate->SetActive(false);
        co_return;
    }
    if (ShelfItem* tile = bigBannerTemplate->Get<ShelfItem>()) {
        tile->SetItemInfo(std::move(banner), *entry);
        OpenOnTap(*tile);
    }
}

void ShelfForParents::AddSmallBanner(const ShelfEntry& entry) {
    ++counter;
    // Loaded before the template is copied, so an app without a picture leaves no empty tile in
    // the list.
    std::shared_ptr<Picture> picture = LoadShelfPicture(entry->icon);
    if (!picture) {
        Log("TEXTURE NOT FOUND");
        return;
    }
    Log("TEXTURE LOADED");
    Object& copy = smallBannerTemplate->Copy(allGames.get());
    // Switched on explicitly, so the template itself can stay inactive in the scene.
    copy.SetActive(true);
    ShelfItem& tile = copy.Require<ShelfItem>();
    tile.SetItemInfo(std::move(picture), *entry);
    tile.SetItemType(ItemType::SmallBanner);
    OpenOnTap(tile);
}

void ShelfForParents::OpenOnTap(ShelfItem& tile) {
    // The callback captures nothing and calls a static method, so no `ShelfScene` has to exist. It
    // does not ask the gate either.
    tile.OnItemClick.Subscribe(this, [](bool canOpenApp, const std::string& bundleId, const std::string& url) {
        ShelfScene::OpenAppAndroid(canOpenApp, bundleId, url);
    });
}

void ShelfForParents::OnCloseButtonPresses() {
    // The first entry is the banner's app. The test comes first because `front()` on an empty
    // vector is undefined.
    if (!shelfItems.empty()) ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
    World::Get().LoadScene("MainMenu");
}

}  // namespace Orvel::MoreApps
