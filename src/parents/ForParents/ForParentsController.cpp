/*
 * Builds a menu with one page for each entry that is not hidden, and fills the pages from a
 * content reply or from the copy cached on the device. CheckContentUpdate takes either metadata,
 * whose md5 decides between cache and request, or the data document itself. Both sources pass
 * through Refusal, SetTextContent and ParseImageData, which sorts the pictures into a local and a
 * web queue for two routines. _webImagesCount holds the pictures still to arrive; when it reaches
 * zero the document and its md5 are stored and the preloader goes.
 */
#include "parents/ForParents/ForParentsController.h"

#include <fmt/format.h>

#include <set>

#include "core/AppUtils/AppPrefs.h"
#include "core/AppUtils/AppStorage.h"
#include "core/AppUtils/Utils.h"
#include "core/BackButton/EscapeButtonClickHandler.h"
#include "core/SceneTransition/SceneTransition.h"
#include "engine/device/Config.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

using engine::Fields;
using engine::Log;
using engine::LogError;
using Orvel::core_utils::BackButton::EscapeButtonClickHandler;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppStorage;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppStorageKey;

ENGINE_COMPONENT(ForParentsController, "ForParentsController");
ENGINE_COMPONENT(ParentalMetaRequester, "ParentalMetaRequester");

namespace {

constexpr const char* kSettingsName = "ForParentsSettings";
constexpr const char* kDataFile = "Data";
constexpr float kBackTransitionSeconds = 1;
constexpr float kLandscapeRightPadding = 32;

std::string LastSegment(const std::string& address) {
    // "img/home.png" gives "home.png". Without a slash rfind returns npos, which wraps to 0 when 1
    // is added, so the whole text comes back.
    return address.substr(address.rfind('/') + 1);
}

/// The whole entries of the stored list, each written as md5 followed by a comma.
std::set<std::string> StoredPictureMd5s() {
    const std::string list = AppPrefs::GetString(AppSection::Parental, AppStorageKey::ImagesMd5, "");
    std::set<std::string> entries;
    size_t start = 0;
    // An entry counts only once its comma is there: "aa,bb,c" gives aa and bb, and the unfinished
    // c is left out.
    for (size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
        entries.insert(list.substr(start, comma - start));
        start = comma + 1;
    }
    return entries;
}

bool IsCachedFile(const std::string& name) {
    return engine::files::Exists(AppStorage::GetPath(AppSection::Parental, name, ".png"));
}

std::shared_ptr<ForParentsSettings> BuiltInSettings() {
    return ForParentsSettings::Load(kSettingsName);
}

}  // namespace

void ForParentsController::Describe(Fields<ForParentsController>& fields) {
    fields.Add("_settings", &ForParentsController::_settings);
    fields.Add("_useDefaultSettings", &ForParentsController::_useDefaultSettings);
    fields.Add("_canvas", &ForParentsController::_canvas).Required();
    fields.Add("_menu", &ForParentsController::_menu).Required();
    fields.Add("_menuItemsContainer", &ForParentsController::_menuItemsContainer).Required();
    fields.Add("_pagesContainer", &ForParentsController::_pagesContainer).Required();
    fields.Add("_viewport", &ForParentsController::_viewport).Required();
    fields.Add("_preloader", &ForParentsController::_preloader);
    fields.Add("_menuItemTemplate", &ForParentsController::_menuItemTemplate).Required();
    fields.Add("_pagesData", &ForParentsController::_pagesData);
    fields.Add("_webContentRequester", &ForParentsController::_webContentRequester);
    fields.Add("_pagesContent", &ForParentsController::_pagesContent);
    fields.Action("OnBackButtonClick", &ForParentsController::OnBackButtonClick);
    fields.Action("CheckContentUpdate", &ForParentsController::CheckContentUpdate);
    fields.Action("HidePreloader", &ForParentsController::HidePreloader);
    // A scene-wired picture reply hands over the picture alone, named after the address it came from.
    fields.Action("OnTextureDownloaded", &ForParentsController::ReceiveTexture);
}

void ForParentsController::OnCreate() {
    // With the flag off the built-in settings replace those wired in the scene; with it on, or
    // with none built in, the wired ones stay. The fallback below keeps _settings from being null,
    // which the other methods rely on.
    if (!_useDefaultSettings) {
        if (auto builtIn = BuiltInSettings()) _settings = builtIn;
    }
    if (!_settings) _settings = std::make_shared<ForParentsSettings>();
}

void ForParentsController::ReceiveTexture(std::shared_ptr<engine::Texture> texture) {
    // The name must still be the full address here, since that is the key in requested; it is
    // shortened only after the lookup.
    if (texture) OnTextureDownloaded(texture->name, texture);
}

void ForParentsController::OnStart() {
    Init();
}

void ForParentsController::OnDestroy() {
    // Pairs with the subscription in Init, which hands over this controller's own pointer.
    EscapeButtonClickHandler::Unsubscribe(this, &ForParentsController::OnSystemBackButtonClick);
}

void ForParentsController::Init() {
    EscapeButtonClickHandler::Subscribe(this, &ForParentsController::OnSystemBackButtonClick);
    _settings->ApplyOrientation();
    // Without a content server nothing is asked, so nothing is waited for.
    if (_preloader && !engine::Config::Get().servers.content.empty()) _preloader->Show();

    // Children already in the containers would otherwise stand beside the pages and items built
    // below.
    if (!_pagesContainer->children().empty()) {
        for (auto* container : {_pagesContainer.get(), _menuItemsContainer.get()}) {
            for (auto child = container->children().rbegin(); child != container->children().rend(); ++child) {
                (*child)->SetActive(false);
                (*child)->Destroy();
            }
        }
    }

    engine::Ref<MenuItemAdjuster> first;
    engine::Ref<MenuItemAdjuster> active;
    for (const std::shared_ptr<PageData>& data : _pagesData) {
        // Pages are matched by pointer, so an equal copy of a PageData does not count as hidden,
        // nor as the active page below.
        if (std::ranges::find(_settings->HiddenPages, data) != _settings->HiddenPages.end()) continue;
        engine::Object& page = data->Content->Create(_pagesContainer.get());
        page.Require<PageSetup>().SetUpPage(_settings);
        // Each page starts out of sight, which leaves the choice of the visible one to ShowPage.
        page.SetActive(false);
        engine::Object& itemObject = _menuItemTemplate->object().Copy(_menuItemsContainer.get());
        itemObject.SetActive(true);
        itemObject.name = data->Name;
        auto& item = itemObject.Require<MenuItemAdjuster>();
        item.Init(&page, data->MenuIcon, [this](MenuItemAdjuster& tapped) { ShowPage(tapped); }, data->Name);
        if (!first) first = &item;
        if (data == _settings->ActivePage) active = &item;
    }
    // An active page that is hidden or not in the list gives way to the first page of the menu.
    if (!active) active = first;
    // When all pages are hidden there is no first item either, and nothing is shown.
    if (active) ShowPage(*active);
    UpdateLayout();
}

void ForParentsController::ShowPage(MenuItemAdjuster& item) {
    // A tap on the item already open changes nothing: neither the menu nor the scroll position is
    // touched.
    if (_activeItem.get() == &item) return;
    if (_activeItem) _activeItem->ResetItem();
    _activeItem = &item;
    _menu->object().Require<MenuAdjuster>().SwitchMenu();
    item.Activate();
    if (auto* scroll = _pagesContainer->GetAbove<engine::ScrollView>()) {
        // The pages share one scroll view, so it has to be given the new page, and its position is
        // set afresh rather than carried over from the last one.
        scroll->content = item.Page();
        scroll->SetVerticalNormalizedPosition(1);
    }
}

void ForParentsController::OnLateFrame(float) {
    const engine::Vec2 size = engine::Screen::Get().size();
    // The size is compared each frame, but the layout is rebuilt only when it differs from the one
    // last laid out for.
    if (size != laidOutFor) UpdateLayout();
}

void ForParentsController::UpdateLayout() {
    laidOutFor = engine::Screen::Get().size();
    // Only a screen taller than wide is upright; a square one, say 1000 by 1000, gets the
    // horizontal layout.
    if (engine::Screen::Get().width() < engine::Screen::Get().height()) {
        SetVerticalCanvas();
    } else {
        SetHorizontalCanvas();
    }
}

namespace {

/// The distance of the viewport's top edge below its parent's, keeping its other edges.
void SetTopInset(engine::Object& viewport, float inset) {
    viewport.anchoring.min = {0, 0};
    viewport.anchoring.max = {1, 1};
    viewport.anchoring.pivot = {0.5f, 0.5f};
    // The height shrinks by the inset and the centre drops by half of it, so the bottom edge
    // stays. In a parent 800 high an inset of 100 gives a height of 700 centred at -50: from -400
    // up to 300, where the parent ends at 400.
    viewport.anchoring.extraSize.y = -inset;
    viewport.SetAnchoredPosition({viewport.anchoredPosition().x, -inset / 2});
}

template <class Group>
Group& Take(engine::Object& canvas) {
    // Reusing the group keeps repeated layouts in the same direction from adding a second one.
    Group* group = canvas.Get<Group>();
    return group ? *group : canvas.Add<Group>();
}

}  // namespace

void ForParentsController::SetVerticalCanvas() {
    // The group of the other direction goes first, so that two groups do not arrange the same
    // children.
    if (auto* horizontal = _canvas->Get<engine::HorizontalLayout>()) horizontal->Destroy();
    auto& group = Take<engine::VerticalLayout>(*_canvas);
    group.controlWidth = group.controlHeight = true;
    group.expandWidth = true;
    group.expandHeight = false;
    SetTopInset(*_viewport, _menu->object().Require<MenuAdjuster>().MenuTopHeight());
    group.padding.right = 0;
}

void ForParentsController::SetHorizontalCanvas() {
    // The menu may have been closed in the upright layout, while the sideways one shows it beside
    // the page.
    _menu->object().SetActive(true);
    if (auto* vertical = _canvas->Get<engine::VerticalLayout>()) vertical->Destroy();
    auto& group = Take<engine::HorizontalLayout>(*_canvas);
    group.controlWidth = group.controlHeight = true;
    group.expandWidth = false;
    group.expandHeight = true;
    SetTopInset(*_viewport, 0);
    group.padding.right = kLandscapeRightPadding;
}

void ForParentsController::OnSystemBackButtonClick() {
    if (auto* sound = object().Get<UIKit::SoundPlayer>()) sound->PlayClickSound();
    OnBackButtonClick();
}

void ForParentsController::OnBackButtonClick() {
    // Comes before the test for a previous scene, so the orientation is given back even when there
    // is nowhere to return to.
    _settings->ResetOrientation();
    auto& transition = CoreUtils::SceneTransition::_instance();
    if (transition.previouSceneName.empty()) {
        Log("THERE IS NO =SceneTransition._instance.previouSceneName=");
        return;
    }
    Start(transition.LoadSceneAsyncWithTransition(transition.previouSceneName, kBackTransitionSeconds));
}

void ForParentsController::CheckContentUpdate(std::string json) {
    Log("CheckContentUpdate");
    ForParentsMetaData meta;
    try {
        meta = ParseMetaData(json);
    } catch (const std::exception& error) {
        LogError(std::string("The parents' content reply is dropped: ") + error.what());
        // Nothing further is on its way.
        HidePreloader();
        return;
    }
    // A reply without an md5 is taken to be the data document itself and not metadata about it.
    if (!meta.Md5Hash) {
        _jsonData = std::move(json);
        SaveUpdatedContent();
        return;
    }
    // Only remembered for now; WriteCache stores it once the content is complete.
    _currentMetaMd5Hash = *meta.Md5Hash;
    // Has to come before any loading, because LoadWebImages builds its addresses from this domain.
    if (meta.Domain) AppStorage::SetDomain(*meta.Domain);
    if (AppPrefs::GetString(AppSection::Parental, AppStorageKey::Meta, "") == *meta.Md5Hash) {
        LoadExistContent();
        // LoadExistContent empties this field first and fills it only on success, so a value here
        // means the cache was usable.
        if (_forParentsData) return;
        // The cache claims this content, but its data file is gone or damaged: fetch it again.
    }
    if (!meta.DataPath || !_webContentRequester) {
        LogError("The parents' metadata names no data document");
        HidePreloader();
        return;
    }
    _webContentRequester->SendRequest(*meta.DataPath);
}

std::string ForParentsController::Refusal(const ForParentsData& data) {
    // An empty result means the document is accepted. The later steps dereference the homepage,
    // md5s and paths without testing them, so both the downloaded and the cached document must
    // pass here first.
    if (!data.HomeData) return "it has no homepage";
    auto check = [](const ImageData& picture) -> std::string {
        if (!picture.Md5Hash || !picture.ImgPath) return "a picture lacks its md5 or path";
        // The last part of the path becomes the file name in the cache, so it is tested before
        // anything is stored under it.
        if (!engine::files::IsSafeName(LastSegment(*picture.ImgPath))) return "a picture's name is unsafe";
        return "";
    };
    if (std::string reason = check(*data.HomeData); !reason.empty()) return reason;
    for (const PromoData& promo : data.ProductsData) {
        // The icon is optional, and this is the same condition under which Pictures() lists it.
        if (promo.ButtonIconMd5) {
            if (std::string reason = check(ImageData(promo.ButtonIconMd5, promo.ButtonIconPath)); !reason.empty()) {
                return reason;
            }
        }
        for (const ImageRef& picture : promo.Attachments) {
            if (std::string reason = check(*picture); !reason.empty()) return reason;
        }
    }
    return "";
}

void ForParentsController::SaveUpdatedContent() {
    Log("SaveUpdatedContent");
    try {
        // Parsed into a local first, so a document that is dropped leaves the content already held
        // untouched.
        ForParentsData data = ParseData(_jsonData);
        if (std::string reason = Refusal(data); !reason.empty()) throw std::runtime_error(reason);
        _forParentsData = std::move(data);
    } catch (const std::exception& error) {
        LogError(std::string("The parents' data document is dropped: ") + error.what());
        HidePreloader();
        return;
    }
    SetTextContent();
    ParseImageData();
    // Content that needs no download is complete now.
    if (_webImagesCount <= 0) WriteCache();
    // The order of these two starts is not critical: the web routine waits until the local queue
    // is empty.
    Start(LoadLocalImages());
    Start(LoadWebImages());
}

void ForParentsController::LoadExistContent() {
    Log("LoadExistContent");
    _forParentsData.reset();
    const std::optional<std::string> text = AppStorage::LoadJSON(AppSection::Parental, kDataFile);
    if (!text) return;
    try {
        ForParentsData data = ParseData(*text);
        if (std::string reason = Refusal(data); !reason.empty()) throw std::runtime_error(reason);
        _forParentsData = std::move(data);
    } catch (const std::exception& error) {
        LogError(std::string("The cached parents' data is damaged: ") + error.what());
        return;
    }
    // Kept because WriteCache saves this text again if some pictures still have to be fetched.
    _jsonData = *text;
    SetTextContent();
    ParseImageData();
    Start(LoadLocalImages());
    // Pictures whose files have gone are fetched again, and so are those that the loading finds damaged.
    Start(LoadWebImages());
}

void ForParentsController::SetTextContent() {
    Log("===SetTextContent===");
    for (const auto& content : _pagesContent) {
        if (content) content->SetPageContent(*_forParentsData);
    }
}

std::vector<ImageRef> ForParentsController::Pictures() const {
    std::vector<ImageRef> pictures = {_forParentsData->HomeData};
    for (const PromoData& promo : _forParentsData->ProductsData) {
        if (promo.ButtonIconMd5) {
            // The icon's md5 and path are copied into its picture object, so the loading code can
            // treat it like any attachment.
            promo.ButtonImgData->Md5Hash = promo.ButtonIconMd5;
            promo.ButtonImgData->ImgPath = promo.ButtonIconPath;
            pictures.push_back(promo.ButtonImgData);
        }
        for (const ImageRef& picture : promo.Attachments) pictures.push_back(picture);
    }
    return pictures;
}

void ForParentsController::ParseImageData() {
    _localImages.clear();
    _webImages.clear();
    requested.clear();
    const std::set<std::string> stored = StoredPictureMd5s();
    for (const ImageRef& picture : Pictures()) {
        // Both tests are needed. If home.png is on the device under the md5 a1 and the document
        // now says b2, the file exists but is out of date, so the picture is fetched.
        const bool cached = stored.contains(*picture->Md5Hash) && IsCachedFile(LastSegment(*picture->ImgPath));
        (cached ? _localImages : _webImages).push_back(picture);
    }
    // The count falls when a picture arrives, not when it is requested, so an empty _webImages
    // does not yet mean that all is done.
    _webImagesCount = static_cast<int>(_webImages.size());
}

engine::Routine ForParentsController::LoadLocalImages() {
    if (!_localImages.empty()) co_await engine::NextFrame();
    while (!_localImages.empty()) {
        const ImageRef picture = _localImages.back();
        auto texture = AppStorage::LoadTexture2D(AppSection::Parental, LastSegment(*picture->ImgPath));
        // Removed only after loading, and no wait lies between here and the refill below. When the
        // web routine sees this queue empty, a damaged last picture is therefore already in its
        // own queue.
        _localImages.pop_back();
        if (texture) {
            picture->SetTexture(texture);
        } else {
            // The file is there but no longer a picture: fetch it like a new one.
            _webImages.insert(_webImages.begin(), picture);
            // Keeps the preloader up: with no downloads due and one damaged file the count goes
            // from 0 to 1, and the test at the end leaves the hiding to the download.
            ++_webImagesCount;
        }
        if (!_localImages.empty()) co_await engine::NextFrame();
    }
    if (_webImagesCount <= 0) HidePreloader();
}

engine::Routine ForParentsController::LoadWebImages() {
    while (!_localImages.empty()) co_await engine::NextFrame();
    while (!_webImages.empty()) {
        // One request a frame spreads the work instead of sending the whole queue at once.
        co_await engine::NextFrame();
        const ImageRef picture = _webImages.back();
        _webImages.pop_back();
        // Entered before the request goes out, so that even an immediate answer finds its picture.
        // The key is the domain, a slash and the path, and the answer must carry exactly that.
        requested.emplace(*AppStorage::CdnDomain + "/" + *picture->ImgPath, picture);
        _webContentRequester->DownloadImage(*picture->ImgPath);
    }
}

void ForParentsController::OnTextureDownloaded(const std::string& path, std::shared_ptr<engine::Texture> texture) {
    const auto found = requested.find(path);
    if (found == requested.end() || !texture) {
        LogError("A picture arrived that no one asked for: " + path);
        return;
    }
    const ImageRef picture = found->second;
    // Removing the entry makes a second answer for the same address count as unasked, so it cannot
    // lower the count twice.
    requested.erase(found);
    const std::string name = LastSegment(path);
    texture->name = name;
    try {
        // The file comes before its md5: if saving throws, the md5 is not listed, and the next run
        // fetches the picture again.
        AppStorage::SaveTexture2D(AppSection::Parental, name, *texture);
        AppPrefs::AddString(AppSection::Parental, AppStorageKey::ImagesMd5, *picture->Md5Hash, "");
    } catch (const std::exception& error) {
        LogError(std::string("A parents' picture is not cached: ") + error.what());
    }
    picture->SetTexture(texture);
    // A picture that could not be cached still counts as arrived, since it is already on display.
    if (--_webImagesCount <= 0) {
        WriteCache();
        HidePreloader();
    }
}

void ForParentsController::WriteCache() {
    try {
        // The document is written before the md5 that vouches for it. If the first write throws,
        // the stored md5 stays as it was and does not claim the new content.
        AppStorage::SaveJSON(AppSection::Parental, kDataFile, _jsonData);
        AppPrefs::SetString(AppSection::Parental, AppStorageKey::Meta, _currentMetaMd5Hash);
    } catch (const std::exception& error) {
        LogError(std::string("The parents' content is not cached: ") + error.what());
    }
}

void ForParentsController::HidePreloader() {
    if (_preloader) _preloader->Hide();
}

void ParentalMetaRequester::Describe(Fields<ParentalMetaRequester>& fields) {
    fields.Add("_defaultSettings", &ParentalMetaRequester::_defaultSettings);
}

void ParentalMetaRequester::OnStart() {
    std::shared_ptr<ForParentsSettings> settings = BuiltInSettings();
    // Built-in settings win over the wired ones, and empty settings stand in when there are
    // neither.
    if (!settings) settings = _defaultSettings;
    if (!settings) settings = std::make_shared<ForParentsSettings>();
    _contentRequester = &object().Require<WebContentRequester>();
    // With neither a content server nor an address in the settings there is nothing to ask, so no
    // request is sent.
    if (engine::Config::Get().servers.content.empty() && settings->_forParentsUrl.empty()) return;
    _contentRequester->SendRequest(settings->ForParentsUrl() +
                                   OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils::Utils::GetPlatformString() +
                                   "/" + settings->FileName);
}

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
