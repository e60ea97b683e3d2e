/*
 * Builds the full shelf and opens the app behind a tapped tile. `OnStart` copies the catalogue,
 * `SetUpLayout` picks the banner, the tile template and the grid, and `LoadAllShelfItems` fills
 * them, so the layout has to come before the loading. Taps return through the tiles'
 * `OnItemClick`: they pass the parents' gate until it has been solved once, and later ones go
 * straight to `OpenAppAndroid`. `ShelfSceneController` chooses which of two designs is active.
 */
#include "parents/MoreApps/ShelfScene.h"

#include <fmt/format.h>

#include "core/BackButton/EscapeButtonClickHandler.h"
#include "core/Helpers/ActionsUtils.h"
#include "core/NativeBindings/DeviceInfo.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "core/SceneTransition/SceneTransition.h"
#include "engine/device/Device.h"
#include "engine/ui/LayoutGroups.h"
#include "parents/MoreApps/ShelfData.h"
#include "parents/ParentalGateMath/ParentalGate.h"

using namespace engine;
using Orvel::core_utils::BackButton::EscapeButtonClickHandler;
using OVToolkitUtilities::NativeBindings::MyNativeBindings;

ENGINE_COMPONENT(Orvel::MoreApps::ShelfScene, "ShelfScene");
ENGINE_COMPONENT(Orvel::MoreApps::ShelfSceneController, "ShelfSceneController");

namespace Orvel::MoreApps {

namespace {

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ShelfScene::Describe(Fields<ShelfScene>& fields) {
    fields.Add("smallAppTemplate", &ShelfScene::smallAppTemplate).Required();
    fields.Add("bigAppTemplate", &ShelfScene::bigAppTemplate);
    fields.Add("bigBannerIpad", &ShelfScene::bigBannerIpad);
    fields.Add("bigBannerIphone", &ShelfScene::bigBannerIphone).Required();
    fields.Add("allGames", &ShelfScene::allGames).Required();
    fields.Add("closeBtn", &ShelfScene::closeBtn).Required();
    fields.Action("OnCloseButtonPresses", &ShelfScene::OnCloseButtonPresses);
}

void ShelfScene::OnStart() {
    counter = 0;
    // Copies the list but shares its entries: a new order in the catalogue does not reach this
    // scene, a score written to an entry does.
    shelfItems = *ShelfData::apps;
    audioSource = object().Get<AudioSource>();
    if (!audioSource) audioSource = &object().Add<AudioSource>();
    clickSound = Clip::Load("navigation/common/sounds/click");
    SetUpLayout();
    LoadAllShelfItems();
    EscapeButtonClickHandler::Subscribe(this, &ShelfScene::OnCloseButtonPresses);
}

void ShelfScene::SetUpLayout() {
    // The layout is chosen by the parent canvas's name, so renaming a canvas in the scene needs a
    // change here too.
    const std::string canvas = object().parent() ? object().parent()->name : "";
    auto* grid = allGames->Get<GridLayout>();
    if (canvas == "Canvas_landscape_iphone") {
        bigBanner = bigBannerIphone;
        bigBanner->SetActive(true);
        // This design returns early and keeps the grid as the scene has set it.
        shelfItem = smallAppTemplate;
        return;
    }
    if (canvas != "Canvas_landscape_portrail") return;
    const bool wide = CoreUtils::DeviceInfo::IsIpad() || CoreUtils::DeviceInfo::IsDeviceLandscape();
    if (wide) {
        bigBanner = bigBannerIpad;
        if (bigBannerIphone) bigBannerIphone->SetActive(false);
        shelfItem = smallAppTemplate;
    } else {
        bigBanner = bigBannerIphone;
        if (bigBannerIpad) bigBannerIpad->SetActive(false);
        // The big template is optional; without it the upright layout uses the small one.
        shelfItem = bigAppTemplate ? bigAppTemplate : smallAppTemplate;
        // Doubles whatever size the button has now, so this must run only once per scene.
        closeBtn->SetSize(closeBtn->size() * 2.0f);
    }
    if (bigBanner) bigBanner->SetActive(true);
    if (grid) {
        grid->columns = wide ? 2 : 1;
        grid->rows = 0;
        grid->cellSize = wide ? Vec2(507, 210) : Vec2(920, 338);
        // Two wide cells take 25 + 507 + 24 + 507 = 1063 units with the left padding, the single
        // upright one 80 + 920 = 1000. Cell, spacing and padding have to be changed together.
        grid->spacing = wide ? Vec2(24, 13) : Vec2(24, 40);
        grid->padding = {.left = wide ? 25.0f : 80.0f, .top = 0, .right = 0, .bottom = 0};
    }
}

void ShelfScene::LoadAllShelfItems() {
    Log(fmt::format("shelfItems.count: {}", shelfItems.size()));
    // Turns true after the first entry even if its picture fails, so the next app never moves up
    // into the banner. With A first, B installed and C not, A goes to the banner, B is left out
    // and C becomes a small tile.
    bool shown = false;
    for (const ShelfEntry& app : shelfItems) {
        // The top entry always shows; installed apps after it are left out.
        if (shown && MyNativeBindings::CanOpenApplication(app->bundleId)) continue;
        LoadImageAndSetupWithTexture(app, shown ? ItemType::SmallBanner : ItemType::BigBanner);
        shown = true;
    }
    // A banner without its app's picture would be an empty card.
    if (bigBanner && !bigBannerFilled) bigBanner->SetActive(false);
}

void ShelfScene::LoadImageAndSetupWithTexture(const ShelfEntry& app, ItemType itemType) {
    // Counts the attempts, including those that end without a tile.
    ++counter;
    const bool big = itemType == ItemType::BigBanner;
    const std::string path = ShelfData::GetShelfFilePath(big ? app->banner : app->icon);
    std::shared_ptr<Texture> texture = path.empty() ? nullptr : CoreUtils::ActionsUtils::LoadPNG(path);
    // Leaves before a copy is made, so an app without a cached picture takes no cell in the grid.
    if (!texture) return;
    std::shared_ptr<Picture> picture = Picture::Create(std::move(texture));
    ShelfItem* tile = nullptr;
    if (big) {
        if (!bigBanner) return;
        tile = bigBanner->Get<ShelfItem>();
    } else {
        Object& copy = shelfItem->Copy(allGames.get());
        copy.SetActive(true);
        tile = copy.Get<ShelfItem>();
    }
    if (!tile) return;
    // Set only when both the picture and the tile were found; `LoadAllShelfItems` hides the banner
    // if it is still false at the end.
    if (big) bigBannerFilled = true;
    tile->SetItemInfo(std::move(picture), *app);
    // The tile reports its place on the shelf by this type: 1 for the banner, a count from its
    // sibling index otherwise.
    tile->SetItemType(itemType);
    tile->OnItemClick.Subscribe(this, [this](bool canOpenApp, const std::string& bundleId, const std::string& url) {
        OnItemClick(canOpenApp, bundleId, url);
    });
    _clickableItems.emplace_back(tile);
}

void ShelfScene::OnItemClick(bool canOpenApp, const std::string& bundleId, const std::string& url) {
    Log(fmt::format(
        "== ShelfScene == OnItemClick == _isFirstClick: [{0}]  canOpenApp: [{1}]  bundleId: [{2}]  url: [{3}]",
        TrueOrFalse(_isFirstClick), TrueOrFalse(canOpenApp), bundleId, url));
    // Starts as true and is cleared only when the gate is passed. After a failed or missing gate
    // the next tap has to ask again.
    if (!_isFirstClick) {
        OpenAppAndroid(canOpenApp, bundleId, url);
        return;
    }
    // Without a gate there is no grown-up's consent, so nothing opens.
    ParentalGateMathUtils::ParentalGate* gate = ParentalGateMathUtils::ParentalGate::GetInstance(false);
    if (!gate) {
        OnParentalGateFailed();
        return;
    }
    // The callbacks run after this method has returned, so the first holds copies of the id and
    // the address, not the references the tile's event passed in.
    gate->Show(
        this,
        [this, canOpenApp, bundleId, url] {
            OpenAppAndroid(canOpenApp, bundleId, url);
            _isFirstClick = false;
        },
        [this] { OnParentalGateFailed(); }, true);
}

void ShelfScene::OpenAppAndroid(bool canOpenApp, const std::string& bundleId, const std::string& url) {
    // The bundle id goes into an address or a launch request, so it must be a plain package name.
    if (!Device::IsPackageName(bundleId)) {
        LogWarning("Not a package name: \"" + bundleId + "\"");
        return;
    }
    if (canOpenApp) {
        ShelfData::OnNotInstalledAppHasOpened(bundleId);
        if (!Device::Get().LaunchPackage(bundleId)) Log("No way to start " + bundleId);
        return;
    }
    // The text of `url` only tells whether the app has a store page. The address opened below is
    // made from `bundleId`.
    if (url.empty()) return;
    ShelfData::OnNotInstalledAppHasOpened(bundleId);
    MyNativeBindings::OpenURL("market://details?id=" + bundleId);
}

void ShelfScene::OnParentalGateFailed() {
    Log("ShelfScene OnParentalGateFailed");
}

void ShelfScene::ShowNoInternetAlert() {
    Device::Get().ShowAlert({.title = "No Internet Connection",
                             .message = "Make sure your device is connected to the internet",
                             .buttons = {{.label = "OK", .onPressed = [] { Log("Ok handler"); }}}});
}

void ShelfScene::OnCloseButtonPresses() {
    // A second press while the fade runs would load the scene twice.
    if (leaving) return;
    // Never reset here: a new visit to the shelf comes with a new component.
    leaving = true;
    // Reports the head of the list, whether or not its picture could be shown.
    if (!shelfItems.empty()) ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
    if (audioSource && clickSound) audioSource->PlayClip(clickSound);
    CoreUtils::SceneTransition& transition = CoreUtils::SceneTransition::_instance();
    // Empty when no earlier scene is on record; the shelf then closes to the main menu.
    const std::string previous = transition.previouSceneName;
    transition.LoadSceneWithTransition(previous.empty() ? "MainMenu" : previous, false, 1);
}

void ShelfScene::OnDisable() {
    EscapeButtonClickHandler::Unsubscribe(this, &ShelfScene::OnCloseButtonPresses);
}

void ShelfScene::OnDestroy() {
    EscapeButtonClickHandler::Unsubscribe(this, &ShelfScene::OnCloseButtonPresses);
    Log("ShelfScene OnDestroy");
    DisposeBridge();
    // The subscriptions capture this scene, so they must end before it does. A tile may already be
    // gone, which its `Ref` shows.
    for (const Ref<ShelfItem>& tile : _clickableItems) {
        if (tile) tile->OnItemClick.UnsubscribeAll(this);
    }
    _clickableItems.clear();
}

void ShelfScene::DisposeBridge() {
    if (!_appStoreBridge) return;
    Log("ShelfScene DisposeBridge ");
    _appStoreBridge->Dispose();
    // Emptied after disposal, so a second call returns at the first test.
    _appStoreBridge.reset();
}

void ShelfSceneController::Describe(Fields<ShelfSceneController>& fields) {
    fields.Add("iphoneLandscapeDesign", &ShelfSceneController::iphoneLandscapeDesign).Required();
    fields.Add("notIphoneLandscapeDesign", &ShelfSceneController::notIphoneLandscapeDesign).Required();
}

void ShelfSceneController::OnCreate() {
    const bool tablet = CoreUtils::DeviceInfo::IsIpad();
    const bool landscape = CoreUtils::DeviceInfo::IsDeviceLandscape();
    Log(fmt::format("is ipad: {} is landscape {}", TrueOrFalse(tablet), TrueOrFalse(landscape)));
    // A tablet held sideways still gets the common design, as does an upright phone. The two calls
    // below use opposite values, so exactly one design is switched on.
    const bool phoneLandscape = !tablet && landscape;
    if (phoneLandscape) Log("Iphone and landscape");
    notIphoneLandscapeDesign->SetActive(!phoneLandscape);
    iphoneLandscapeDesign->SetActive(phoneLandscape);
}

}  // namespace Orvel::MoreApps
