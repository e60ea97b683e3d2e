/*
 * Fetches scene bundles from the content server or the app's own files, mounts them as assets and
 * opens their scenes. Two managers share the same routines but keep separate slots for an active
 * and a temporary bundle. On start each builds its server address and compares the server's
 * checksum list with the stored one, clearing cached copies that have changed. A download then
 * goes through the cache, is unpacked and mounted, and reaches its caller through callbacks. A
 * menu item drives this from a button, showing progress before it changes scene.
 */
#include "shell/AssetBundle/AssetBundleManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "core/NativeBindings/InternetManager.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "core/SceneTransition/SceneTransition.h"
#include "engine/base/Assets.h"
#include "engine/device/Config.h"
#include "engine/net/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/time/Tweens.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
namespace fs = std::filesystem;
using OVToolkitUtilities::NativeBindings::MyNativeBindings;

ENGINE_COMPONENT(CoreUtils::AssetBundleManager, "AssetBundleManager");
ENGINE_COMPONENT(CoreUtils::AssetBundleController, "AssetBundleController");
ENGINE_COMPONENT(CoreUtils::MenuItemController, "MenuItemController");
ENGINE_COMPONENT(CoreUtils::ClearCache, "ClearCache");

namespace CoreUtils {

namespace {

constexpr const char* kChecksums = "checksum.json";
constexpr const char* kEntrySuffix = "-scene";
constexpr const char* kBundleSuffix = ".bundle";
// The time an empty bar takes to fill; a partly filled one takes its remaining share of it.
constexpr float kFillSecondsPerWhole = 5;

/// What one of the two managers keeps for the whole run.
struct Slots {
    // Empty until FirstRun has built it, and still empty without a content server; Download then
    // fails at once.
    std::string url;
    bool extended = false;
    std::optional<Bundle> active;
    std::optional<Bundle> temporary;
    std::optional<BundleCache> cache;
};

// The slots and addresses are separate, but both caches open the same "bundles" folder and both
// managers use the same stored checksum list.
Global<Slots> manager, controller;

// The Amazon store counts only on Android. Any platform other than iOS falls through to "android".
std::string PlatformName() {
    const Config& config = Config::Get();
    if (config.platform == Platform::Ios) return "ios";
    if (config.platform == Platform::Android && config.store == Store::Amazon) return "amazon";
    return "android";
}

// No server gives an empty text rather than a lone slash, because FirstRun tests for empty to
// decide whether to build an address.
std::string BaseAddress() {
    const std::string& server = Config::Get().servers.content;
    return server.empty() ? std::string() : server + "/";
}

// Opened on first use and kept in the slots, so later calls get the same cache object.
BundleCache& CacheOf(Slots& slots) {
    if (!slots.cache) slots.cache.emplace(DataFolder::Get().Path("bundles"));
    return *slots.cache;
}

// Unmounting needs the bundle's folder, so it comes before the reset. Unused assets are released
// last, when neither the mount nor the slot holds the bundle any more. An empty slot is left
// alone.
void Unload(std::optional<Bundle>& slot) {
    if (!slot) return;
    Assets::Get().Unmount(slot->folder());
    slot.reset();
    Assets::Get().ReleaseUnused();
}

/// The zip in the cache, unpacked beside it and mounted. Nothing when it does not unpack.
std::optional<Bundle> Mount(BundleCache& cache, const std::string& entry) {
    std::string error;
    std::optional<Bundle> bundle = Bundle::Unpack(cache.ZipPath(entry, BundleCache::kFixedVersion),
                                                  cache.UnpackedPath(entry, BundleCache::kFixedVersion), error);
    if (!bundle) {
        LogError("The bundle " + entry + " does not open: " + error);
        // A copy that cannot be used is no copy: the next attempt downloads it again.
        cache.ClearCachedVersions(entry);
        return std::nullopt;
    }
    Assets::Get().Mount(bundle->folder());
    return bundle;
}

/// Both managers' download; `keepActive` tells which slot the bundle goes to.
Routine Download(Slots& slots, std::string name, AssetBundleManager::Progress progress,
                 AssetBundleManager::Loaded loaded, AssetBundleManager::Failed failed, bool keepActive) {
    // A bundle already in a slot is handed over at once, reported as cached, with no request.
    // Otherwise the old bundle is unloaded before the new one is fetched, so a failed download
    // does not bring it back.
    if (keepActive) {
        if (slots.active && slots.active->name() == name) {
            loaded(*slots.active, true);
            co_return;
        }
        Unload(slots.active);
    }
    if (slots.temporary && slots.temporary->name() == name) {
        loaded(*slots.temporary, true);
        co_return;
    }
    Unload(slots.temporary);

    // For the name "farm" the cache entry is "farm-scene", while the server is asked for
    // "farm.bundle".
    const std::string entry = name + kEntrySuffix;
    if (!files::IsSafeName(entry) || slots.url.empty()) {
        // No content server, or a name that is no file name: there is nothing to fetch.
        failed();
        co_return;
    }
    BundleCache& cache = CacheOf(slots);
    co_await Until([&] { return cache.valid(); });
    // Remembered before the download, because the zip will be in the cache afterwards and the
    // callback must still be told whether it was there to begin with.
    const bool cached = cache.IsCached(entry, BundleCache::kFixedVersion);
    if (!cached) {
        const std::string address = slots.url + name + kBundleSuffix;
        Log("url: " + address);
        // The transfer writes to the very path that Mount later unpacks from, so no copying step
        // follows.
        HttpRequest request{.url = address, .file = cache.ZipPath(entry, BundleCache::kFixedVersion)};
        // Cached only when whole and readable.
        request.acceptFile = [](const std::string& draft) { return CheckBundle(draft).manifest.has_value(); };
        request.maxBytes = BundleLimits{}.maxBytes;
        const HttpTransfer transfer = Http::Get().Send(std::move(request));
        for (;;) {
            // Checked every frame, so losing the connection cancels the transfer and reports
            // failure without waiting for the request itself to end.
            if (!InternetManager::IsInternetWorking()) {
                transfer.Cancel();
                failed();
                co_return;
            }
            const float share = transfer.progress();
            Log("Progres: " + std::to_string(share));
            // Reported before the test for the end, so the caller also gets the share of the last
            // round.
            progress(share);
            if (transfer.done()) break;
            co_await NextFrame();
        }
        if (!transfer.response().ok()) {
            LogError("The bundle " + name + " did not arrive: " + transfer.response().error);
            failed();
            co_return;
        }
    }
    // Cached and fresh copies take the same way from here. If the zip does not open, Mount has
    // already cleared it from the cache.
    std::optional<Bundle> bundle = Mount(cache, entry);
    if (!bundle) {
        failed();
        co_return;
    }
    std::optional<Bundle>& slot = keepActive ? slots.active : slots.temporary;
    // The slot was emptied above, but this routine has waited since then and another download may
    // have filled it.
    Unload(slot);
    slot = std::move(bundle);
    loaded(*slot, cached);
}

void CompareChecksums(Slots& slots, const std::string& body, bool onlyBundles);
Routine CheckChecksums(Slots& slots, bool onlyBundles);

/// Both managers' first run: the address for this build, made once a run from the base, then the checksum check.
void FirstRun(Component& self, Slots& slots, const std::string& testPlatform, const std::string& testBuildNumber,
              bool onlyBundles) {
    // Done once a run, even though a manager may start again with a later scene. In the editor the
    // two test fields replace the platform and build number. With the identifier "app", platform
    // "android" and build 42, the base is followed by "app/android/42/".
    if (!slots.extended) {
        slots.extended = true;
        const Config& config = Config::Get();
        const std::string base = BaseAddress();
        // Without a content server the service stays unstarted: no address, no request.
        if (!base.empty()) {
            slots.url = base + config.identifier + "/" + (config.editor ? testPlatform : PlatformName()) + "/" +
                        (config.editor ? testBuildNumber : MyNativeBindings::GetBuildNumber()) + "/";
        }
        Log("URL CDN: " + slots.url);
    }
    CacheOf(slots);
    // Outside the block above, so each start checks the checksums again while the address stays as
    // first built.
    if (!slots.url.empty()) self.Start(CheckChecksums(slots, onlyBundles));
}

Routine CheckChecksums(Slots& slots, bool onlyBundles) {
    const std::string address = slots.url + kChecksums;
    Log("url: " + address);
    if (!InternetManager::IsInternetWorking()) {
        Log("Internet not working");
        co_return;
    }
    const HttpResponse response = co_await Http::Fetch({.url = address});
    // Only a connection error stops here. Another unsuccessful reply goes on to CompareChecksums,
    // which drops an empty body and refuses one that is not a checksum list.
    if (response.outcome == HttpOutcome::ConnectionError) {
        LogError(": Error: " + response.error);
        co_return;
    }
    CompareChecksums(slots, response.body, onlyBundles);
}

/// Clears the cached copy of each bundle whose checksum changed, then keeps the new list. The manager looks only at
/// names that hold "bundle"; the older variant at every name.
void CompareChecksums(Slots& slots, const std::string& body, bool onlyBundles) {
    if (body.empty()) return;
    Log(body);
    using Data = AssetBundleManager::Data;
    // Only a list that reads replaces the stored one, and only once the bundles it changes are cleared.
    const std::optional<std::vector<Data>> fresh = AssetBundleManager::ParseChecksums(body);
    if (!fresh) {
        LogError("The bundles' checksum list is not a list of names and checksums; the stored one stays");
        return;
    }
    const std::string path = AssetBundleManager::ChecksumPath();
    if (const std::optional<std::string> stored = files::Read(path)) {
        // A stored list that does not read counts as empty: nothing is cleared, and the new list
        // takes its place below.
        for (const Data& old : AssetBundleManager::ParseChecksums(*stored).value_or(std::vector<Data>{})) {
            const auto found =
                std::find_if(fresh->begin(), fresh->end(), [&](const Data& entry) { return entry.name == old.name; });
            // A bundle the server no longer lists keeps its cached copy. One that is new in the
            // list is not visited at all, since the loop runs over the stored names.
            if (found == fresh->end() || (onlyBundles && found->name.find("bundle") == std::string::npos)) continue;
            if (found->crc == old.crc) continue;
            // Drops the seven characters of ".bundle": "farm.bundle" becomes "farm", and the entry
            // cleared is "farm-scene", the one Download writes. The minimum keeps the subtraction
            // from wrapping round for names shorter than seven, which become empty.
            const std::string name =
                found->name.substr(0, found->name.size() - std::min<size_t>(7, found->name.size()));
            Log("deleting bundle: " + name);
            if (files::IsSafeName(name + kEntrySuffix)) CacheOf(slots).ClearCachedVersions(name + kEntrySuffix);
        }
    }
    try {
        // Comes after the clearing. If the new list were stored first and the run ended in
        // between, the next check would find equal checksums and keep the outdated copies.
        files::Write(path, body);
    } catch (const std::exception& error) {
        LogError(std::string("The bundles' checksum list cannot be kept: ") + error.what());
    }
}

/// Both managers' load from the app's own files.
Routine LoadBuiltIn(Slots& slots, std::string name, std::function<void(const Bundle&)> loaded,
                    AssetBundleManager::Failed failed) {
    // Lower case before the comparison and the file name, so a caller may write the name in any
    // case.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (slots.active && slots.active->name() == name) {
        loaded(*slots.active);
        co_return;
    }
    // Unloaded before the new file is looked for, so a failure leaves no active bundle.
    Unload(slots.active);
    // The app's own bundles lie among its assets, under the platform's folder.
    const std::string file =
        (Config::Get().platform == Platform::Ios && !Config::Get().editor ? "ios/" : "android/") + name + kBundleSuffix;
    const std::string zip = files::IsSafeName(name + kBundleSuffix) ? Assets::Get().Find(file) : std::string();
    std::string error;
    std::optional<Bundle> bundle;
    if (!zip.empty()) {
        // The "-built-in" ending gives it a folder name other than that of a downloaded bundle,
        // whose entry ends in "-scene".
        bundle =
            Bundle::Unpack(zip, CacheOf(slots).UnpackedPath(name + "-built-in", BundleCache::kFixedVersion), error);
    }
    co_await NextFrame();
    if (!bundle) {
        failed();
        Log("Failed to load AssetBundle!" + name);
        co_return;
    }
    // Mounted and stored before the callback, which can therefore already use its assets and find
    // it as the active bundle.
    Assets::Get().Mount(bundle->folder());
    slots.active = std::move(bundle);
    loaded(*slots.active);
}

}  // namespace

void AssetBundleManager::Describe(Fields<AssetBundleManager>& fields) {
    fields.Add("testBuildNumber", &AssetBundleManager::testBuildNumber);
    fields.Add("testPlatform", &AssetBundleManager::testPlatform);
}

std::string& AssetBundleManager::url() {
    return manager->url;
}
const std::optional<Bundle>& AssetBundleManager::activeAssetBundle() {
    return manager->active;
}
BundleCache& AssetBundleManager::Cache() {
    return CacheOf(*manager);
}
std::string AssetBundleManager::ChecksumPath() {
    return DataFolder::Get().Path(kChecksums);
}

void AssetBundleManager::OnStart() {
    FirstRun(*this, *manager, testPlatform, testBuildNumber, true);
}

Routine AssetBundleManager::CheckForChanges() {
    return CheckChecksums(*manager, true);
}

std::optional<std::vector<AssetBundleManager::Data>> AssetBundleManager::ParseChecksums(const std::string& text) {
    // With exceptions switched off, text that is not JSON gives a discarded value, which is no
    // array and so ends as nothing.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<Data> entries;
    for (const auto& element : list) {
        // One bad element rejects the whole list, so a half-read list never replaces the stored
        // one. An empty array is valid and gives an empty list, which is different from nothing.
        if (!element.is_object() || !element.contains("name") || !element["name"].is_string() ||
            !element.contains("crc") || !element["crc"].is_string()) {
            return std::nullopt;
        }
        entries.emplace_back(element["name"].get<std::string>(), element["crc"].get<std::string>());
    }
    return entries;
}

// Takes a checksum reply the caller already has and treats it just as CheckChecksums treats its
// own.
void AssetBundleManager::OnRequestCompleted(const std::string& body) {
    CompareChecksums(*manager, body, true);
}

Routine AssetBundleManager::DownloadBundle(std::string name, Progress progress, Loaded loaded, Failed failed) {
    return Download(*manager, std::move(name), std::move(progress), std::move(loaded), std::move(failed), true);
}

Routine AssetBundleManager::LoadAssetBundle(std::string name, std::function<void(const Bundle&)> loaded,
                                            Failed failed) {
    return LoadBuiltIn(*manager, std::move(name), std::move(loaded), std::move(failed));
}

// Asks about the entry name Download uses, in lower case. It looks at the cache, not the slots, so
// a yes does not mean that the bundle is mounted.
bool AssetBundleManager::IsBundleDownloaded(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return files::IsSafeName(lower + kEntrySuffix) &&
           Cache().IsCached(lower + kEntrySuffix, BundleCache::kFixedVersion);
}

void AssetBundleController::Describe(Fields<AssetBundleController>& fields) {
    fields.Add("testBuildNumber", &AssetBundleController::testBuildNumber);
    fields.Add("testPlatform", &AssetBundleController::testPlatform);
}

void AssetBundleController::OnStart() {
    FirstRun(*this, *controller, testPlatform, testBuildNumber, false);
}

Routine AssetBundleController::CheckForChanges() {
    return CheckChecksums(*controller, false);
}

void AssetBundleController::OnRequestCompleted(const std::string& body) {
    CompareChecksums(*controller, body, false);
}

// With loadStart the bundle becomes the active one; without it, it goes to the temporary slot and
// the active one stays mounted.
Routine AssetBundleController::DownloadBundle(std::string name, AssetBundleManager::Progress progress,
                                              AssetBundleManager::Loaded loaded, AssetBundleManager::Failed failed,
                                              bool loadStart) {
    return Download(*controller, std::move(name), std::move(progress), std::move(loaded), std::move(failed), loadStart);
}

Routine AssetBundleController::LoadAssetBundle(std::string name, std::function<void(const Bundle&)> loaded,
                                               AssetBundleManager::Failed failed) {
    return LoadBuiltIn(*controller, std::move(name), std::move(loaded), std::move(failed));
}

bool AssetBundleController::IsBundleDownloaded(const std::string& name) {
    // Answered from the other manager's cache, which opens the same folder as this one's.
    return AssetBundleManager::IsBundleDownloaded(name);
}

const std::optional<Bundle>& AssetBundleController::activeAssetBundle() {
    return controller->active;
}
const std::optional<Bundle>& AssetBundleController::assetBundleTemp() {
    return controller->temporary;
}
std::string& AssetBundleController::url() {
    return controller->url;
}

void BundlesController::Describe(Fields<BundlesController>& fields) {
    fields.Add("scenesAsSeperateBundles", &BundlesController::scenesAsSeperateBundles);
    fields.Add("productName", &BundlesController::productName);
}

void MenuItemController::Describe(Fields<MenuItemController>& fields) {
    fields.Add("nameOfDownloadingScene", &MenuItemController::nameOfDownloadingScene);
    fields.Add("progresBarTemplate", &MenuItemController::progresBarTemplate);
    fields.Action("DownloadContent", &MenuItemController::DownloadContent);
    fields.Action("LoadScene", &MenuItemController::LoadScene);
}

void MenuItemController::OnStart() {
    // Without a template there is no bar; ShowProgress and Fill both accept that, and the download
    // works all the same.
    if (!progresBarTemplate) return;
    Object& bar = progresBarTemplate->Create(&object());
    const bool mini = object().parent() && object().parent()->name == "IconsMiniGames";
    bar.scale = Vec3(mini ? 0.5f : 1.f);
    // Invisible until the first progress report. A bundle from the cache sends none, so its bar
    // stays hidden.
    bar.Add<CanvasGroup>().alpha = 0;
    progresBar = &bar;
}

// Null when there is no bar, no child named "progress" or no image on it; callers must test for
// it.
Image* MenuItemController::Fill() const {
    if (!progresBar) return nullptr;
    Object* progress = progresBar->Find("progress");
    return progress ? progress->Get<Image>() : nullptr;
}

void MenuItemController::DownloadContent() {
    // Changes the field itself. Download uses the name exactly as given, while IsBundleDownloaded
    // looks in lower case, so the two agree only if the name is lowered here.
    std::transform(nameOfDownloadingScene.begin(), nameOfDownloadingScene.end(), nameOfDownloadingScene.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The callbacks run later, when this component may be gone, so they hold a reference they can
    // test instead of a bare pointer.
    const Ref<MenuItemController> self(this);
    Start(AssetBundleManager::DownloadBundle(
        nameOfDownloadingScene,
        [self](float share) {
            if (self) self->ShowProgress(share);
        },
        [self](const Bundle& bundle, bool fromCache) {
            if (self) self->OnAssetBundleLoaded(bundle, fromCache);
        },
        [self] {
            if (self) self->OnAssetBundleFailed();
        }));
}

void MenuItemController::ShowProgress(float share) {
    if (!progresBar) return;
    if (auto* group = progresBar->Get<CanvasGroup>()) group->alpha = 1;
    if (Image* fill = Fill()) fill->fillAmount = share;
}

void MenuItemController::OnAssetBundleLoaded(const Bundle& bundle, bool fromCache) {
    // A bundle without scenes opens nothing; of several, the first is opened.
    if (bundle.SceneNames().empty()) return;
    Start(OpenAfterFill(bundle.SceneNames().front(), fromCache));
}

Routine MenuItemController::OpenAfterFill(std::string scene, bool fromCache) {
    if (Image* fill = Fill(); fill && !fromCache) {
        // The remaining share decides the time: a bar at 0.25 needs 0.75 of 5 seconds, which is
        // 3.75, and a full one needs none. The wait below is as long as the tween, so the scene
        // changes when the bar is full. A cached bundle skips both.
        const float seconds = (1 - fill->fillAmount) * kFillSecondsPerWhole;
        tween::Field(fill, fill->fillAmount, 1.f, seconds);
        co_await Seconds(seconds);
    }
    SceneTransition::_instance().LoadSceneWithTransition(scene, false, 1, SceneTransition::kBlack);
}

// Searches the manager's active bundle for the first scene whose name contains the given text,
// ignoring case: "farm" finds "BigFarm". An empty text matches the first scene. The transition
// gets the scene's own spelling, and without a match nothing happens.
void MenuItemController::LoadScene(std::string name) {
    const std::optional<Bundle>& active = AssetBundleManager::activeAssetBundle();
    if (!active) return;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const std::string& scene : active->SceneNames()) {
        std::string lower = scene;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.find(name) != std::string::npos) {
            SceneTransition::_instance().LoadSceneWithTransition(scene, false, 1, SceneTransition::kBlack);
            return;
        }
    }
}

void ClearCache::Describe(Fields<ClearCache>& fields) {
    fields.Action("OnButtonClicked", &ClearCache::OnButtonClicked);
}

void ClearCache::OnButtonClicked() {
    AssetBundleManager::Cache().ClearCache();
    // Links are removed themselves; nothing they point at is touched.
    std::error_code ignored;
    const fs::path root = DataFolder::Get().Root();
    // A folder that cannot be opened gives an empty loop, and an entry that cannot be removed is
    // passed over.
    for (const auto& entry : fs::directory_iterator(root, ignored)) {
        // The stored settings and the log live here too, and stay.
        const std::string name = entry.path().filename().string();
        // Compared by prefix, so files beside them such as "settings.db-journal" stay as well. The
        // stored checksum list is not spared; the next check then has nothing to compare with and
        // simply stores the new one.
        if (name.starts_with("settings.db") || name.starts_with("orvel.log")) continue;
        fs::remove_all(entry.path(), ignored);
    }
}

}  // namespace CoreUtils
