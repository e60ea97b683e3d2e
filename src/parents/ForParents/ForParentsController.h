// The parents' area scene: a menu of pages beside or above a scrolling page area, its back navigation, and the
// fetching of the pages' content from the maker's content server with a cache on the device.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Components/Preloader.h"
#include "core/Components/WebContentRequester.h"
#include "core/UIKit/SoundPlayer.h"
#include "engine/ui/ScrollView.h"
#include "parents/ForParents/ForParentsSettings.h"
#include "parents/ForParents/Menu/MenuAdjuster.h"
#include "parents/ForParents/Pages/PageSetup.h"
#include "parents/ForParents/ParentalContent.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

using OrvelUtils::OVToolkitUtilities::AppUtils::Components::Preloader;
using OrvelUtils::OVToolkitUtilities::AppUtils::Components::WebContentRequester;
namespace UIKit = ::OrvelUtils::OVToolkitUIElements::UIKit;

/// One visit: the metadata names the content's md5; an equal one stored from the last complete download applies the
/// cached copy, another one fetches the data document and the pictures not yet cached. The cache is written only
/// once everything of a download is in place, and the md5 after the files.
class ForParentsController : public engine::Component {
public:
    static void Describe(engine::Fields<ForParentsController>& fields);

    void Init();
    void ShowPage(MenuItemAdjuster& item);
    void UpdateLayout();
    void SetVerticalCanvas();
    void SetHorizontalCanvas();
    void OnBackButtonClick();
    void OnSystemBackButtonClick();

    /// Every text reply: the metadata, or (without "md5") the data document.
    void CheckContentUpdate(std::string json);
    /// Every picture reply, with the address that was asked for.
    void OnTextureDownloaded(const std::string& path, std::shared_ptr<engine::Texture> texture);
    void SaveUpdatedContent();
    void LoadExistContent();
    void SetTextContent();
    void ParseImageData();
    engine::Routine LoadLocalImages();
    engine::Routine LoadWebImages();
    void HidePreloader();

    const std::shared_ptr<ForParentsSettings>& settings() const { return _settings; }
    /// Pictures still expected from the network in this visit.
    int webImagesCount() const { return _webImagesCount; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateFrame(float) override;
    void ReceiveTexture(std::shared_ptr<engine::Texture> texture);
    void WriteCache();
    /// Content that the pipeline would mishandle: no homepage, a picture without md5 or path, or a path whose file
    /// name cannot lie in the cache folder. The reason, or empty.
    static std::string Refusal(const ForParentsData& data);
    std::vector<ImageRef> Pictures() const;
    void Forget(const ImageRef& picture);

    std::shared_ptr<ForParentsSettings> _settings;
    bool _useDefaultSettings = false;
    engine::Ref<engine::Object> _canvas;
    engine::Ref<engine::LayoutElement> _menu;
    engine::Ref<engine::Object> _menuItemsContainer;
    engine::Ref<engine::Object> _pagesContainer;
    engine::Ref<engine::Object> _viewport;
    engine::Ref<Preloader> _preloader;
    engine::Ref<MenuItemAdjuster> _menuItemTemplate;
    std::vector<std::shared_ptr<PageData>> _pagesData;
    engine::Ref<MenuItemAdjuster> _activeItem;

    engine::Ref<WebContentRequester> _webContentRequester;
    std::vector<std::shared_ptr<IParentalContent>> _pagesContent;
    std::string _currentMetaMd5Hash;
    std::string _jsonData;
    std::optional<ForParentsData> _forParentsData;
    std::vector<ImageRef> _localImages;
    std::vector<ImageRef> _webImages;
    int _webImagesCount = 0;
    /// The pictures asked of the network, by the full address asked for, until each arrives.
    std::multimap<std::string, ImageRef> requested;
    engine::Vec2 laidOutFor{0};
};

/// Asks for the metadata as the scene starts, when the settings file names a content server.
class ParentalMetaRequester : public engine::Component {
public:
    static void Describe(engine::Fields<ParentalMetaRequester>& fields);

private:
    void OnStart() override;

    std::shared_ptr<ForParentsSettings> _defaultSettings;
    engine::Ref<WebContentRequester> _contentRequester;
};

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
