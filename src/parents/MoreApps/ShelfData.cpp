/*
 * Fetches a catalogue of apps, caches it with its pictures and keeps the order in which shelves
 * present it. OnStart launches a chain: the metadata names a content file and a hash, the content
 * is downloaded or taken from the cache, and missing pictures follow one after another. The
 * results land in static fields shared with other components, and the two Check methods derive the
 * readiness flags from `apps`. ShelfRotationLogic rebuilds `apps` from `cloneApps` with scores and
 * install states kept in Prefs; the handlers at the end change those scores for a later ordering.
 */
#include "parents/MoreApps/ShelfData.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/Components/LinkOpener.h"
#include "core/NativeBindings/InternetManager.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Object.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

using namespace engine;
using OVToolkitUtilities::NativeBindings::MyNativeBindings;

ENGINE_COMPONENT(Orvel::MoreApps::ShelfData, "ShelfData");

namespace Orvel::MoreApps {

namespace {

// Far more than any real reply, so that an endless one ends soon.
constexpr size_t kMetadataBytes = 64 << 10;
// 2 << 20 is 2,097,152 bytes (2 MiB), between the 64 KiB for metadata and the 8 MiB for one
// picture.
constexpr size_t kContentBytes = 2 << 20;
constexpr size_t kPictureBytes = 8 << 20;

// The scheme must be in lower case, and one space, tab or other control character refuses the
// address. The lambda takes unsigned char so that bytes of 0x80 and above don't turn negative and
// count as being below the space.
bool IsWebAddress(const std::string& address) {
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    return web && std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

bool IsInstalled(const ShelfItemInfo& entry) {
    return MyNativeBindings::CanOpenApplication(entry.bundleId);
}

// Writes the key that the score pass of ShelfRotationLogic reads back, which is how a changed
// score outlives this run.
void StoreScore(const ShelfItemInfo& entry) {
    Prefs::Get().SetInt(ShelfData::keyScorePrefix + entry.bundleId, entry.score);
}

// Compares the handles, not the contents: it works because all the lists are filled with the same
// entries.
bool IsOneOf(const std::vector<ShelfEntry>& list, const ShelfEntry& entry) {
    return std::ranges::find(list, entry) != list.end();
}

/// A finished download that would replace a content file: it must be a catalogue whose names stay in the folder.
bool IsWholeContent(const std::string& draftPath) {
    const std::optional<std::string> text = files::Read(draftPath);
    if (!text) return false;
    try {
        const ContentJson content = ParseJson<ContentJson>(*text);
        if (!files::IsSafeName(content.badge)) return false;
        // A null entry passes, since DownloadAppContents skips it anyway, but a single unusable
        // entry refuses the whole file.
        return std::ranges::all_of(content.apps,
                                   [](const ShelfEntry& entry) { return !entry || ShelfData::IsUsable(*entry); });
    } catch (const std::exception& error) {
        LogWarning(std::string("The shelf's content is refused: ") + error.what());
        return false;
    }
}

// Pictures that arrived but were refused: no picture, or too large. Asked again, they would come the same way.
Global<std::set<std::string>> refusedPictures;

/// A reply that came whole with a good status and was still refused.
bool IsRefusedReply(const HttpResponse& response) {
    // A 200 whose file was turned down matches. A 404 or 503 does not, so DownloadImageAndSave
    // keeps retrying it.
    return response.outcome == HttpOutcome::DataError && response.status > 0 && response.status < 400;
}

// Decodes the draft completely, so an error page sent in place of a picture, or a file that cannot
// be read back, is turned down before it replaces anything.
bool IsWholePicture(const std::string& draftPath) {
    const std::optional<std::string> bytes = files::Read(draftPath);
    return bytes && Texture::Decode(*bytes) != nullptr;
}

}  // namespace

void ShelfConfig::Describe(Fields<ShelfConfig>& fields) {
    fields.Add("_shelfURL", &ShelfConfig::_shelfURL);
}

const std::vector<std::pair<std::string, std::string>>& ShelfExtensions::LanguageCodeMap() {
    // The order matters because codes are matched as substrings: "zh-CN" also contains "zh", so
    // the plain "zh" row must come after the two longer ones.
    static const std::vector<std::pair<std::string, std::string>> map = {
        {"zh-CN", "zh-Hans"}, {"zh-TW", "zh-Hant"}, {"zh", "zh-Hant"}, {"fr", "fr"},
        {"nl", "nl"},         {"he", "iw"},         {"iw", "iw"},      {"tl", "fil"},
    };
    return map;
}

// For example "fr-CA" contains "fr" and gives "fr", "he" gives "iw", and "en-US" matches no row
// and comes back unchanged.
std::string ShelfExtensions::GetLanguage(const std::string& languageShortCode) {
    for (const auto& [code, language] : LanguageCodeMap()) {
        if (languageShortCode.find(code) != std::string::npos) return language;
    }
    return languageShortCode;
}

std::string ShelfData::SHELF_URL() {
    return Config::Get().servers.shelf + "/shelf/v3/";
}

void ShelfData::Describe(Fields<ShelfData>& /*fields*/) {}

void ShelfData::OnStart() {
    if (*isAllShelfItemsDownloaded) return;
    // The first instance becomes the shared one and survives scene changes; a later one leaves the
    // registration as it is.
    if (!*_instance) {
        object().KeepAcrossScenes();
        *_instance = Ref<ShelfData>(this);
        using OVToolkitUtilities::OVToolkitUtilities::AppUtils::Components::LinkOpener;
        // The source looks up _instance at each call instead of capturing `this`, so it returns an
        // empty string, not a dangling access, once the component is destroyed.
        LinkOpener::SetStoreAddressSource([] {
            const Ref<ShelfData>& catalogue = *_instance;
            return catalogue ? catalogue->GetCurrentAppStoreUrl() : std::string();
        });
    }
    // Without a shelf server in the settings, nothing is asked of the network.
    if (Config::Get().servers.shelf.empty()) return;
    _shelfConfig = ShelfConfig::Load("ShelfConfig");
    CreatePathToSaveTextures();
    Launch(DownloadMetaJson(GetShelfUrl("")));
}

void ShelfData::OnDestroy() {
    // Only the registered instance clears the reference; the end of another one must not
    // unregister it.
    if (_instance->get() == this) *_instance = nullptr;
}

void ShelfData::CreatePathToSaveTextures() {
    shefPersistantDataPath = DataFolder::Get().Path(SHELF);
    files::CreateFolder(shefPersistantDataPath);
}

// Every platform other than Android counts as "ios".
std::string ShelfData::GetCurrentPlatform() {
    const Config& config = Config::Get();
    if (config.platform != Platform::Android) return "ios";
    return config.IsAmazonBuild() ? "amazon" : "android";
}

// An address set in ShelfConfig takes precedence over the server in the settings. For "fr-CA" on
// an Amazon build the result ends in "amazon/metadata.fr.json".
std::string ShelfData::GetShelfUrl(const std::string& languageShortCode) const {
    const std::string code = languageShortCode.empty() ? Localization::Get().CurrentLanguageCode() : languageShortCode;
    const std::string base = _shelfConfig && !_shelfConfig->ShelfURL().empty() ? _shelfConfig->ShelfURL() : SHELF_URL();
    return base + GetCurrentPlatform() + "/" + ShelfExtensions::GetMetadataName() + "." +
           ShelfExtensions::GetLanguage(code) + ".json";
}

std::string ShelfData::GetFileNameFromUrl(const std::string& url) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole string is returned.
    // An address that ends in a slash gives an empty name.
    return url.substr(url.rfind('/') + 1);
}

// Names that come from the server are turned into paths here, so callers have to treat an empty
// result as a refusal.
std::string ShelfData::GetShelfFilePath(const std::string& fileName) {
    if (!files::IsSafeName(fileName)) return "";
    return DataFolder::Get().Path(std::string(SHELF) + "/" + fileName);
}

void ShelfData::DeleteFileIfExists(const std::string& url) {
    const std::string path = GetShelfFilePath(GetFileNameFromUrl(url));
    if (!path.empty() && files::Exists(path)) files::Remove(path);
}

bool ShelfData::IsUsable(const ShelfItemInfo& entry) {
    return Device::IsPackageName(entry.bundleId) && files::IsSafeName(entry.icon) && files::IsSafeName(entry.banner);
}

// The address is taken by value, as are the parameters of the other routines here: a coroutine
// outlives the call that started it, and a reference to a caller's temporary would dangle after
// the first co_await.
Routine ShelfData::DownloadMetaJson(std::string url) {
    for (;;) {
        Log("url: " + url);
        const HttpResponse webRequest = co_await Http::Fetch({.url = url, .maxBytes = kMetadataBytes});
        // Only a lost connection repeats the same address. Any other reply goes to
        // OnRequestCompleted, which decides between the English metadata and the end of the chain.
        if (webRequest.outcome == HttpOutcome::ConnectionError || !CoreUtils::InternetManager::IsInternetWorking()) {
            Log("Error: " + webRequest.error);
            DeleteFileIfExists(url);
            co_await Seconds(kRetrySeconds);
            Log("Retrying: DownloadMetaJson(string url) from DownloadMetaJson");
            continue;
        }
        if (!co_await OnRequestCompleted(webRequest)) co_return;
        // Asked again in English: at once the first time, and every 2 s while the English one is missing too.
        const std::string english = GetShelfUrl("en");
        if (url == english) co_await Seconds(kRetrySeconds);
        url = english;
    }
}

Task<bool> ShelfData::OnRequestCompleted(HttpResponse webRequest) {
    const std::string& body = webRequest.body;
    // The body decides here, not the status: an empty one, or one with "Not Found" anywhere in it,
    // asks for the English metadata.
    if (body.empty() || body.find("Not Found") != std::string::npos) {
        Log("JSON is empty or error");
        Log("Retrying: DownloadMetaJson(string url) from OnRequestCompleted");
        co_return true;
    }
    MetaJson meta;
    try {
        meta = ParseJson<MetaJson>(body);
    } catch (const std::exception& error) {
        LogError(std::string("The shelf's metadata cannot be read: ") + error.what());
        // False ends the chain for this run, since metadata that arrived but cannot be read is not
        // asked for again.
        co_return false;
    }
    // Addresses lead only to the web, and the content's file name only into the cache folder.
    if (meta.md5.empty() || meta.root.empty() || meta.data.empty() || !IsWebAddress(meta.root) ||
        !IsWebAddress(meta.data) || GetShelfFilePath(GetFileNameFromUrl(meta.data)).empty()) {
        Log("Invalid JSON");
        co_return false;
    }
    // Both members must be set before ValidateShelfMetadata runs: the content is fetched from
    // _metadataJsonfUrl, and every picture's address is _shelfUrl plus its file name.
    _shelfUrl = meta.root + "/";
    _metadataJsonfUrl = meta.data;
    co_await ValidateShelfMetadata(meta.md5);
    co_return false;
}

Routine ShelfData::ValidateShelfMetadata(std::string hash) {
    const Prefs& prefs = Prefs::Get();
    // The hash is compared with the one saved at the last accepted download; it is not computed
    // from the file. A matching hash therefore still needs the check that the file exists.
    if (!prefs.Has(SHELF_HASH) || prefs.GetString(SHELF_HASH) != hash) {
        co_await DownloadMetadataJson(hash);
    } else if (files::Exists(GetShelfFilePath(GetFileNameFromUrl(_metadataJsonfUrl)))) {
        co_await LoadMetadataJson();
    } else {
        co_await DownloadMetadataJson(hash);
    }
}

Routine ShelfData::DownloadMetadataJson(std::string hash) {
    const std::string fileName = GetFileNameFromUrl(_metadataJsonfUrl);
    const std::string path = GetShelfFilePath(fileName);
    for (;;) {
        Log("GetShelfFilePath(GetFileNameFromUrl(_metadataJsonfUrl)): " + path);
        // The file is replaced only by a whole catalogue, so an error page never takes the place of a good one.
        const HttpResponse webRequest = co_await Http::Fetch(
            {.url = _metadataJsonfUrl, .file = path, .acceptFile = IsWholeContent, .maxBytes = kContentBytes});
        if (webRequest.outcome == HttpOutcome::ConnectionError) {
            Log(fileName + ": Error: " + webRequest.error);
            co_await Seconds(kRetrySeconds);
            Log("Retrying: DownloadMetadataJson() from DownloadMetadataJson");
            continue;
        }
        if (webRequest.ok()) {
            // Saved only after the file was accepted. Had it been saved earlier, a failed download
            // would look current at the next start and the old content would be kept.
            Prefs::Get().SetString(SHELF_HASH, hash);
        } else {
            // The new content stays unaccepted; the cached one, when there is one, serves this run.
            LogWarning(fileName + ": not stored: " + webRequest.error);
        }
        break;
    }
    // Reached after a refused download too, so whatever file is in the cache gets loaded.
    co_await LoadMetadataJson();
}

Routine ShelfData::LoadMetadataJson() {
    const std::string fileName = GetFileNameFromUrl(_metadataJsonfUrl);
    const std::optional<std::string> content = files::Read(GetShelfFilePath(fileName));
    // This happens when the download was refused and no earlier copy exists; the lists then stay
    // as they were.
    if (!content) {
        Log(fileName + ": Error: there is no such file");
        co_return;
    }
    co_await DownloadAppContents(*content);
}

Routine ShelfData::DownloadAppContents(std::string content) {
    // Only these two lists start afresh. _listOfShelfItems and shelfItemDictionary keep what
    // earlier loads added.
    apps->clear();
    cloneApps->clear();
    ContentJson parsed;
    try {
        parsed = ParseJson<ContentJson>(content);
    } catch (const std::exception& error) {
        LogError(std::string("The shelf's content cannot be read: ") + error.what());
        co_return;
    }
    for (const ShelfEntry& entry : parsed.apps) {
        if (!entry) continue;
        if (!IsUsable(*entry)) {
            LogWarning("A shelf entry with unusable names is left out: " + entry->bundleId);
            continue;
        }
        _listOfShelfItems.push_back(entry);
        // `apps` and `cloneApps` hold the same entries, so a score changed through one list shows
        // in the other. `cloneApps` keeps the file's order and stays complete when `apps` is later
        // sorted and filtered.
        apps->push_back(entry);
        cloneApps->push_back(entry);
        (*shelfItemDictionary)[entry->bundleId] = entry;
    }
    std::vector<ShelfEntry> appsNotLoadedIcons;
    for (const ShelfEntry& entry : *apps) {
        if (!files::Exists(GetShelfFilePath(entry->icon)) || !files::Exists(GetShelfFilePath(entry->banner))) {
            appsNotLoadedIcons.push_back(entry);
        }
    }
    Log(fmt::format("appsNotLoadedIcons: {}", appsNotLoadedIcons.size()));
    if (!files::IsSafeName(parsed.badge)) {
        LogWarning("The shelf's content names no usable badge");
        co_return;
    }
    // The badge is also fetched when its file exists but no sprite is loaded, because
    // LoadBadgeFromCache is reached only through DownloadImageAndSave.
    if (!files::Exists(GetShelfFilePath(parsed.badge)) || !*badgeSprite) {
        co_await DownloadImageAndSave(parsed.badge, true);
    }
    for (const ShelfEntry& entry : appsNotLoadedIcons) {
        // The banner goes first because CheckAppIconsExist looks at icons only: once an icon
        // fetched here is on disk, its banner has already been tried.
        co_await DownloadImageAndSave(entry->banner, false);
        co_await DownloadImageAndSave(entry->icon, false);
    }
    CheckAppIconsExist();
    CheckAppsCanBeOpened();
}

Routine ShelfData::DownloadImageAndSave(std::string textureName, bool isBadge) {
    const std::string path = GetShelfFilePath(textureName);
    // A picture refused earlier in this run is skipped without a request.
    if (refusedPictures->contains(textureName)) co_return;
    for (;;) {
        // Only a whole picture replaces the file; a failed download leaves the one already there.
        const HttpResponse webRequest = co_await Http::Fetch(
            {.url = _shelfUrl + textureName, .file = path, .acceptFile = IsWholePicture, .maxBytes = kPictureBytes});
        if (webRequest.ok()) break;
        if (IsRefusedReply(webRequest)) {
            // Left for this run, so that it holds up neither the network nor the pictures after it.
            LogWarning("The shelf's picture " + textureName + " is refused until the next start: " + webRequest.error);
            refusedPictures->insert(textureName);
            // A refused badge can still be shown from the copy of an earlier download.
            if (isBadge && files::Exists(path)) LoadBadgeFromCache(path);
            co_return;
        }
        Log("Error while downloading texture: " + webRequest.error);
        co_await Seconds(kRetrySeconds);
        Log("Retrying: DownloadImageAndSave(" + textureName + ") from DownloadImageAndSave");
    }
    if (isBadge) LoadBadgeFromCache(path);
}

// When the file cannot be read or decoded, badgeSprite keeps its previous value.
void ShelfData::LoadBadgeFromCache(const std::string& path) {
    const std::optional<std::string> bytes = files::Read(path);
    std::shared_ptr<Texture> texture = bytes ? Texture::Decode(*bytes) : nullptr;
    if (!texture) {
        LogError("The shelf's badge cannot be read: " + path);
        return;
    }
    *badgeSprite = Picture::Create(std::move(texture), Vec2(0.5f), 1);
}

// Needs the icon of every entry in `apps`. An empty list gives false, so a catalogue not yet
// loaded never counts as complete.
void ShelfData::CheckAppIconsExist() {
    const auto present = std::ranges::count_if(
        *apps, [](const ShelfEntry& entry) { return files::Exists(GetShelfFilePath(entry->icon)); });
    *isAllShelfItemsDownloaded = present == static_cast<long>(apps->size()) && present > 0;
}

// One app that is not installed is enough; with an empty list, or with everything installed, there
// is nothing to offer and the flag is false.
void ShelfData::CheckAppsCanBeOpened() {
    *canShowShelf = std::ranges::any_of(*apps, [](const ShelfEntry& entry) { return !IsInstalled(*entry); });
}

void ShelfData::CheckToShowShelf() {
    CheckAppIconsExist();
    CheckAppsCanBeOpened();
}

ShelfEntry ShelfData::GetBundleIdInfo(const std::string& bundleId) {
    // Uses find because operator[] would add a null entry for each unknown id.
    const auto found = shelfItemDictionary->find(bundleId);
    return found == shelfItemDictionary->end() ? nullptr : found->second;
}

bool ShelfData::HasShelfHash() {
    return Prefs::Get().Has(SHELF_HASH);
}

// Searches _listOfShelfItems because ShelfRotationLogic takes this app's own entry out of `apps`.
std::string ShelfData::GetCurrentAppStoreUrl() const {
    const std::string& identifier = Config::Get().identifier;
    const auto own =
        std::ranges::find_if(_listOfShelfItems, [&](const ShelfEntry& entry) { return entry->bundleId == identifier; });
    return own == _listOfShelfItems.end() ? std::string() : (*own)->url;
}

// The ordering.

std::vector<ShelfEntry> ShelfData::ShelfRotationLogic() {
    Prefs& prefs = Prefs::Get();
    // Install pass: an app installed or removed since the last look starts every score afresh.
    for (bool flipped = true; flipped;) {
        // A change of state resets the scores, which makes the order just built obsolete, so the
        // pass runs again. By then the new state is saved, and the loop ends unless another app
        // changes meanwhile.
        flipped = false;
        notInstalledApps->clear();
        *apps = SortAppsByScore(*cloneApps);
        for (const ShelfEntry& entry : *apps) {
            if (!IsInstalled(*entry)) notInstalledApps->push_back(entry);
        }
        for (const ShelfEntry& entry : *apps) {
            const std::string key = keyInstalledPrefix + entry->bundleId;
            const int state = IsInstalled(*entry) ? APP_INSTALLED : APP_NOT_INSTALLED;
            // An app seen for the first time only has its state recorded; that alone resets
            // nothing.
            if (!prefs.Has(key)) {
                prefs.SetInt(key, state);
            } else if (prefs.GetInt(key) != state) {
                prefs.SetInt(key, state);
                ResetScores();
                flipped = true;
            }
        }
    }
    // Score pass: apps to get near 1000, installed ones near -10000, each new one 5 below the last of its kind.
    int notInstalledScore = 1000;
    // The wide gap between the two starting values places installed apps after the others in the
    // final sort.
    int installedScore = -9999;
    const std::string& identifier = Config::Get().identifier;
    std::vector<ShelfEntry> ordered;
    for (const ShelfEntry& entry : *apps) {
        // This app does not advertise itself, and leaving it out here also keeps it from using up
        // a score.
        if (entry->bundleId == identifier) continue;
        const bool installed = IsInstalled(*entry);
        int& running = installed ? installedScore : notInstalledScore;
        const std::string key = keyScorePrefix + entry->bundleId;
        // A saved score also becomes the base for the next new app of its kind. With nothing
        // saved, three apps to get receive 995, 990 and 985, and the first installed one -10004.
        // If the first had 980 saved, the next new one would receive 975.
        if (prefs.Has(key)) {
            running = prefs.GetInt(key);
        } else {
            running -= 5;
            prefs.SetInt(key, running);
        }
        entry->score = running;
        if (installed) {
            ordered.push_back(entry);
        } else {
            ordered.insert(ordered.begin(), entry);
        }
    }
    *apps = SortAppsByScore(ordered);
    *apps = FilterAppsByStoreLocale();
    return *apps;
}

// Sorts a copy, so `cloneApps` keeps its file order when it is passed in. Null entries must not
// get here, as the comparison reads each score; DownloadAppContents leaves them out.
std::vector<ShelfEntry> ShelfData::SortAppsByScore(const std::vector<ShelfEntry>& shelfItemInfos) {
    std::vector<ShelfEntry> sorted = shelfItemInfos;
    std::ranges::sort(sorted, [](const ShelfEntry& a, const ShelfEntry& b) { return a->score > b->score; });
    return sorted;
}

void ShelfData::ResetScores() {
    Prefs& prefs = Prefs::Get();
    // Deletes the saved scores of the entries now in `apps`, which during the install pass is the
    // whole catalogue.
    for (const ShelfEntry& entry : *apps) prefs.Delete(keyScorePrefix + entry->bundleId);
    // The scores in memory become 100, 95, 90 and so on in file order, so the next sort restores
    // that order before new scores are given out.
    int score = 100;
    for (const ShelfEntry& entry : *cloneApps) {
        entry->score = score;
        score -= 5;
    }
}

std::vector<ShelfEntry> ShelfData::FilterAppsByStoreLocale() {
    // The store's country is not known here; the catalogue is filtered as for the United States.
    const std::string storeCountry = "us";
    std::vector<ShelfEntry> offered;
    for (const ShelfEntry& entry : *apps) {
        // An entry that lists no countries is offered everywhere.
        const bool everywhere = entry->countries.empty();
        // The code is taken by value so that lowering its case leaves the entry untouched: "US"
        // becomes "us" and matches, while "DE" does not.
        const bool here = std::ranges::any_of(entry->countries, [&](std::string code) {
            std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
            return storeCountry.find(code) != std::string::npos;
        });
        if (everywhere || here) offered.push_back(entry);
    }
    return offered;
}

// With four apps not installed, the opened one loses 3 * (4 - 1) = 9 and every other entry in
// `apps` gains 3: 995 falls to 986 while 990 rises to 993. The flag tells OnCloseForParents that
// the scores have already moved.
void ShelfData::OnNotInstalledAppHasOpened(const std::string& bundleId) {
    *hasOpenedTheMarket = true;
    const int n = static_cast<int>(notInstalledApps->size());
    for (const ShelfEntry& entry : *apps) {
        if (entry->bundleId == bundleId) {
            entry->score -= n > 0 ? 3 * (n - 1) : 3;
        } else {
            entry->score += 3;
        }
        StoreScore(*entry);
    }
}

// With four apps not installed at 995, 990, 985 and 980, closing takes 3 from the first and gives
// 1 to each of the others: 992, 991, 986, 981. A second close with the same first entry gives 989
// and 992, so the next ordering puts the second app in front. Other installed apps keep their
// scores. The flag is cleared in either case, so an opening holds back only the one close that
// follows it.
void ShelfData::OnCloseForParents(const std::string& bundleId) {
    if (!*hasOpenedTheMarket && !apps->empty()) {
        const int n = static_cast<int>(notInstalledApps->size());
        for (const ShelfEntry& entry : *apps) {
            if (entry->bundleId == bundleId) {
                entry->score -= n > 0 ? n - 1 : 1;
                StoreScore(*entry);
            } else if (IsOneOf(*notInstalledApps, entry)) {
                entry->score += 1;
                StoreScore(*entry);
            }
        }
    }
    *hasOpenedTheMarket = false;
}

}  // namespace Orvel::MoreApps
