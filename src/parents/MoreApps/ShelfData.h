// The catalogue of the maker's other apps: downloaded once a run from the shelf server, cached with its pictures in
// the data folder's "shelf" folder, and ordered for the shelves by install state and by what the child opened.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/net/Http.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SettingsAsset.h"
#include "parents/MoreApps/ShelfItemInfo.h"

namespace Orvel::MoreApps {

/// The base address of the catalogue, when the built-in settings name one.
struct ShelfConfig : engine::SettingsAsset<ShelfConfig> {
    static void Describe(engine::Fields<ShelfConfig>& fields);
    const std::string& ShelfURL() const { return _shelfURL; }

    std::string _shelfURL;
};

class ShelfExtensions {
public:
    static constexpr const char* METADATA = "metadata";

    /// In this order, the first whose code occurs in the app's code gives the file name's language.
    static const std::vector<std::pair<std::string, std::string>>& LanguageCodeMap();

    /// The language that the metadata file of this app's language is named after.
    static std::string GetLanguage(const std::string& languageShortCode);
    static std::string GetMetadataName() { return METADATA; }
};

/// Start-up puts one on "[Shelf Data Controller]"; it starts its download when it first runs, unless the settings
/// name no shelf server. Downloads wait for the frames and are retried every 2 s while they fail, without end.
class ShelfData : public engine::Component {
public:
    static constexpr const char* SHELF = "shelf";
    static constexpr const char* SHELF_HASH = "shelf-hash";
    static constexpr const char* keyScorePrefix = "score_";
    static constexpr const char* keyInstalledPrefix = "app_";
    static constexpr int APP_INSTALLED = 1;
    static constexpr int APP_NOT_INSTALLED = 0;
    static constexpr float kRetrySeconds = 2;

    /// The settings' shelf server and "/shelf/v3/"; only "/shelf/v3/" while none is set.
    static std::string SHELF_URL();

    static void Describe(engine::Fields<ShelfData>& fields);

    // What the shelves read; the entries are owned here for the whole run.
    inline static engine::Global<std::vector<ShelfEntry>> apps;              // what the shelves show, in order
    inline static engine::Global<std::vector<ShelfEntry>> cloneApps;         // the last download, in file order
    inline static engine::Global<std::vector<ShelfEntry>> notInstalledApps;  // as the last ordering found them
    inline static engine::Global<std::map<std::string, ShelfEntry>> shelfItemDictionary;
    inline static engine::Global<bool> isAllShelfItemsDownloaded;
    inline static engine::Global<bool> canShowShelf;
    inline static engine::Global<std::shared_ptr<engine::Picture>> badgeSprite;
    inline static engine::Global<bool> hasOpenedTheMarket;
    inline static engine::Global<engine::Ref<ShelfData>> _instance;

    /// The address of this app's metadata file, in `languageShortCode` or, when that is empty, the current language.
    std::string GetShelfUrl(const std::string& languageShortCode) const;
    /// The whole chain from the metadata at `url`: content, loading and pictures.
    engine::Routine DownloadMetaJson(std::string url);

    static void CheckAppIconsExist();
    static void CheckAppsCanBeOpened();
    static void CheckToShowShelf();

    // The ordering.
    /// Orders the catalogue (installed apps last, then by score), stores it in `apps` and returns it.
    static std::vector<ShelfEntry> ShelfRotationLogic();
    /// Highest score first; equal scores in no set order.
    static std::vector<ShelfEntry> SortAppsByScore(const std::vector<ShelfEntry>& shelfItemInfos);
    static void ResetScores();
    static std::vector<ShelfEntry> FilterAppsByStoreLocale();
    /// An app or its store page was opened from a shelf: it moves down, the others up.
    static void OnNotInstalledAppHasOpened(const std::string& bundleId);
    /// A shelf closed, `bundleId` its first entry: without an opening the first moves down.
    static void OnCloseForParents(const std::string& bundleId);

    /// Null for an app never loaded.
    static ShelfEntry GetBundleIdInfo(const std::string& bundleId);
    static bool HasShelfHash();
    /// This app's own store page from the catalogue; empty while the catalogue has none.
    std::string GetCurrentAppStoreUrl() const;

    /// The full path of a file in the cache folder; empty for a name that could lead out of it.
    static std::string GetShelfFilePath(const std::string& fileName);
    /// The last "/"-separated segment.
    static std::string GetFileNameFromUrl(const std::string& url);
    /// An entry that names its app and its pictures so that none leads out of the cache folder or into a command.
    static bool IsUsable(const ShelfItemInfo& entry);

    std::shared_ptr<ShelfConfig> _shelfConfig;
    std::string shefPersistantDataPath;
    std::string _shelfUrl;
    std::string _metadataJsonfUrl;
    std::vector<ShelfEntry> _listOfShelfItems;  // every entry loaded in this run, this app's own included

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void CreatePathToSaveTextures();
    static std::string GetCurrentPlatform();
    /// The metadata's reply; true when it asks for the English metadata instead.
    engine::Task<bool> OnRequestCompleted(engine::HttpResponse webRequest);
    engine::Routine ValidateShelfMetadata(std::string hash);
    engine::Routine DownloadMetadataJson(std::string hash);
    engine::Routine LoadMetadataJson();
    engine::Routine DownloadAppContents(std::string content);
    engine::Routine DownloadImageAndSave(std::string textureName, bool isBadge);
    void LoadBadgeFromCache(const std::string& path);
    static void DeleteFileIfExists(const std::string& url);
};

}  // namespace Orvel::MoreApps
