// The scene "ShelfScene": the catalogue in full, as one big banner and a grid of tiles. The first opening of each
// visit asks the parents' gate; the close button and the back key return to the scene the shelf was opened from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "parents/MoreApps/ShelfItem.h"
#include "parents/NativeStore/AppStoreHandler.h"

namespace Orvel::MoreApps {

class ShelfScene : public engine::Component {
public:
    static void Describe(engine::Fields<ShelfScene>& fields);

    void OnItemClick(bool canOpenApp, const std::string& bundleId, const std::string& url);
    void OnCloseButtonPresses();
    /// Launches the installed app, or opens the store page of one to get. The caller has asked the gate.
    static void OpenAppAndroid(bool canOpenApp, const std::string& bundleId, const std::string& url);
    void OnParentalGateFailed();
    void ShowNoInternetAlert();

    engine::Ref<engine::Object> smallAppTemplate;
    engine::Ref<engine::Object> bigAppTemplate;
    engine::Ref<engine::Object> bigBannerIpad;
    engine::Ref<engine::Object> bigBannerIphone;
    engine::Ref<engine::Object> bigBanner;
    engine::Ref<engine::Object> shelfItem;
    engine::Ref<engine::Object> allGames;
    engine::Ref<engine::Object> closeBtn;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::Clip> clickSound;
    int counter = 0;
    bool bigBannerFilled = false;
    std::vector<ShelfEntry> shelfItems;
    bool _isFirstClick = true;
    std::unique_ptr<NativeStore::AppStoreHandler> _appStoreBridge;  // never made here; disposed when set
    std::vector<engine::Ref<ShelfItem>> _clickableItems;

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUpLayout();
    void LoadAllShelfItems();
    void LoadImageAndSetupWithTexture(const ShelfEntry& app, ItemType itemType);
    void DisposeBridge();

    bool leaving = false;
};

/// Picks the design for a phone held sideways, or the one for every other screen.
class ShelfSceneController : public engine::Component {
public:
    static void Describe(engine::Fields<ShelfSceneController>& fields);

    engine::Ref<engine::Object> iphoneLandscapeDesign;
    engine::Ref<engine::Object> notIphoneLandscapeDesign;

protected:
    void OnCreate() override;
};

}  // namespace Orvel::MoreApps
