// Scenes that come as bundles from the maker's content server: the per-build address, the cache in the data
// folder, throwing out bundles whose checksum changed, and loading one with progress. A loaded bundle is mounted
// over the app's own assets until another is asked for.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/bundle/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SettingsAsset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace CoreUtils {

class AssetBundleManager : public engine::Component {
public:
    struct Data {
        Data(std::string name, std::string crc) : name(std::move(name)), crc(std::move(crc)) {}
        std::string name;  // the server's file name, with ".bundle"
        std::string crc;
    };
    using Progress = std::function<void(float share)>;
    using Loaded = std::function<void(const engine::Bundle& bundle, bool fromCache)>;
    using Failed = std::function<void()>;

    static void Describe(engine::Fields<AssetBundleManager>& fields);

    /// The routine for the caller to start on one of its own components.
    static engine::Routine DownloadBundle(std::string name, Progress progress, Loaded loaded, Failed failed);
    /// From the app's own files; nothing in the app asks for one.
    static engine::Routine LoadAssetBundle(std::string name, std::function<void(const engine::Bundle&)> loaded,
                                           Failed failed);
    static bool IsBundleDownloaded(const std::string& name);

    /// The bundle in use, or none.
    static const std::optional<engine::Bundle>& activeAssetBundle();
    /// The content server's address for this build, ending in "/"; empty while no server is set.
    static std::string& url();
    static engine::BundleCache& Cache();
    /// The cached copy of the server's checksum list, in the data folder.
    static std::string ChecksumPath();
    /// Its entries, or nothing when the text is not a list of names and checksums.
    static std::optional<std::vector<Data>> ParseChecksums(const std::string& text);

    std::string testBuildNumber = "820";
    std::string testPlatform = "ios";

private:
    void OnStart() override;
    engine::Routine CheckForChanges();
    void OnRequestCompleted(const std::string& body);
};

/// The older variant: its own address and bundles, with a second slot that a load can fill without making it the
/// active bundle, and a checksum check that looks at every name. Nothing in the app uses it.
class AssetBundleController : public engine::Component {
public:
    static void Describe(engine::Fields<AssetBundleController>& fields);
    /// With `loadStart` the bundle becomes the active one; without, it goes to the second slot.
    static engine::Routine DownloadBundle(std::string name, AssetBundleManager::Progress progress,
                                          AssetBundleManager::Loaded loaded, AssetBundleManager::Failed failed,
                                          bool loadStart);
    static engine::Routine LoadAssetBundle(std::string name, std::function<void(const engine::Bundle&)> loaded,
                                           AssetBundleManager::Failed failed);
    /// The cache is the manager's.
    static bool IsBundleDownloaded(const std::string& name);
    static const std::optional<engine::Bundle>& activeAssetBundle();
    static const std::optional<engine::Bundle>& assetBundleTemp();
    /// Its own address for this build, made from the same base when it first runs.
    static std::string& url();

    std::string testBuildNumber = "820";
    std::string testPlatform = "ios";

private:
    void OnStart() override;
    engine::Routine CheckForChanges();
    void OnRequestCompleted(const std::string& body);
};

/// Names the product's own bundle.
struct BundlesController : engine::SettingsAsset<BundlesController> {
    static void Describe(engine::Fields<BundlesController>& fields);

    bool scenesAsSeperateBundles = true;
    std::string productName;
};

/// A menu tile whose scene comes in a bundle, with a bar while it downloads.
class MenuItemController : public engine::Component {
public:
    static void Describe(engine::Fields<MenuItemController>& fields);

    void DownloadContent();
    void LoadScene(std::string name);
    void ShowProgress(float share);
    void OnAssetBundleLoaded(const engine::Bundle& bundle, bool fromCache);
    void OnAssetBundleFailed() {}

    std::string nameOfDownloadingScene;
    std::shared_ptr<engine::Template> progresBarTemplate;
    engine::Ref<engine::Object> progresBar;

private:
    void OnStart() override;
    engine::Routine OpenAfterFill(std::string scene, bool fromCache);
    engine::Image* Fill() const;
};

/// Wipes the bundle cache and the whole data folder's files; stored settings stay.
class ClearCache : public engine::Component {
public:
    static void Describe(engine::Fields<ClearCache>& fields);
    void OnButtonClicked();
};

}  // namespace CoreUtils
