/*
 * Checks zipped scene bundles, unpacks them into folders and manages the cache folder that holds
 * them. `Bundle::Unpack` first has `CheckBundle` walk the whole archive, and only then opens it
 * again to write files, so a refused bundle leaves the disk untouched. Files go to a hidden draft
 * folder that is renamed into place at the end. Failures of the archive or the disk come back as
 * an error text; a name unfit for a cache path makes `BundleCache::ZipPath` throw.
 */
#include "engine/bundle/Bundle.h"

#include <zip.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Discarding closes the archive without writing anything back, which suits one that is only read.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

// Null on failure, with `error` set; on success `error` is left as it was. ZIP_CHECKCONS makes
// libzip refuse an archive whose headers disagree with each other.
Archive Open(const std::string& path, std::string& error) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        // The message is copied into `error` before `zip_error_fini` releases what it may point
        // into.
        error = std::string("not a readable bundle: ") + zip_error_strerror(&reason);
        zip_error_fini(&reason);
    }
    return archive;
}

/// A name inside the bundle that cannot lead out of it.
bool IsInside(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // Normalising first resolves inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    const fs::path path = fs::path(name).lexically_normal();
    return !path.empty() && !path.is_absolute() && *path.begin() != ".." &&
           path.string().find(':') == std::string::npos;
}

// Reads a whole entry, or gives an empty string on any failure. An empty entry looks the same, so
// a caller tells them apart by comparing the length with `size`.
std::string ReadEntry(zip_t* archive, zip_int64_t index, uint64_t size) {
    std::string data(size, '\0');
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) return {};
    const zip_int64_t read = zip_fread(file, data.data(), size);
    zip_fclose(file);
    if (read < 0 || static_cast<uint64_t>(read) != size) return {};
    return data;
}

}  // namespace

// Stops at the first entry that breaks a rule. The result has either a manifest or an error, never
// both.
BundleCheck CheckBundle(const std::string& zipPath, const BundleLimits& limits) {
    BundleCheck check;
    const Archive archive = Open(zipPath, check.error);
    if (!archive) return check;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<size_t>(count) > limits.maxEntries) {
        check.error = "too many entries";
        return check;
    }
    uint64_t total = 0;
    std::optional<BundleManifest> manifest;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            check.error = "an entry cannot be read";
            return check;
        }
        const std::string name = stat.name;
        if (!IsInside(name)) {
            check.error = "the entry \"" + name + "\" leads out of the bundle";
            return check;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // Zips made on Unix keep the file mode in the upper 16 bits. Masking with 0170000 leaves
        // the file type: a link's 0120777 gives 0120000 and is refused, a plain file's 0100644
        // gives 0100000 and passes.
        if (zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000) {
            check.error = "the entry \"" + name + "\" is a link";
            return check;
        }
        // Counted before the manifest is read below, so that the buffer for it is allocated only
        // after its size has passed the limit.
        total += stat.size;
        if (total > limits.maxBytes) {
            check.error = "it unpacks to more than " + std::to_string(limits.maxBytes) + " bytes";
            return check;
        }
        if (name == "manifest.json") {
            // With exceptions turned off, bad JSON yields a discarded value that is not an object.
            // Broken or unreadable text therefore ends in the same error as a wrong shape.
            const nlohmann::json parsed =
                nlohmann::json::parse(ReadEntry(archive.get(), index, stat.size), nullptr, false);
            if (!parsed.is_object() || !parsed.contains("name") || !parsed["name"].is_string() ||
                !parsed.contains("scenes") || !parsed["scenes"].is_array()) {
                check.error = "its manifest is not a name and a list of scenes";
                return check;
            }
            manifest = BundleManifest{parsed["name"].get<std::string>(), {}};
            for (const auto& scene : parsed["scenes"]) {
                // These paths come from the manifest's text, not from the zip's entries, so they
                // need the same test of their own.
                if (!scene.is_string() || !IsInside(scene.get<std::string>())) {
                    check.error = "its manifest names a scene outside it";
                    return check;
                }
                manifest->scenes.push_back(scene.get<std::string>());
            }
        }
    }
    if (!manifest) {
        check.error = "it has no manifest";
        return check;
    }
    // Handed over only after the loop, since an entry behind the manifest can still fail the
    // bundle.
    check.manifest = std::move(manifest);
    return check;
}

std::optional<Bundle> Bundle::Unpack(const std::string& zipPath, const std::string& folder, std::string& error,
                                     const BundleLimits& limits) {
    BundleCheck check = CheckBundle(zipPath, limits);
    if (!check.manifest) {
        error = check.error;
        return std::nullopt;
    }
    const Archive archive = Open(zipPath, error);
    if (!archive) return std::nullopt;
    // Unpacked beside its place, then moved there in one step.
    const fs::path target(folder);
    const fs::path draft = target.parent_path() / ("." + target.filename().string() + ".partial");
    std::error_code ignored;
    // Clears what an interrupted unpacking may have left, so stale files don't end up in the new
    // bundle.
    fs::remove_all(draft, ignored);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_index(archive.get(), index, 0, &stat);
        const std::string name = stat.name;
        // Folder entries are skipped because each file creates its own parents below; a folder
        // without files is not recreated.
        if (name.ends_with('/')) continue;
        const std::string data = ReadEntry(archive.get(), index, stat.size);
        if (data.size() != stat.size) {
            error = "the entry \"" + name + "\" is damaged";
            fs::remove_all(draft, ignored);
            return std::nullopt;
        }
        const fs::path path = draft / fs::path(name).lexically_normal();
        fs::create_directories(path.parent_path(), ignored);
        std::ofstream out(path, std::ios::binary);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Also catches a parent folder that could not be created, because the file then fails to
        // open.
        if (!out) {
            error = "cannot write " + path.string();
            fs::remove_all(draft, ignored);
            return std::nullopt;
        }
    }
    // A rename does not replace a folder that has content, so the former copy has to go first.
    fs::remove_all(target, ignored);
    fs::rename(draft, target, ignored);
    // `rename` clears the code when it succeeds, so this reflects the rename alone and not the
    // removal before it.
    if (ignored) {
        error = "cannot put the bundle in place: " + ignored.message();
        fs::remove_all(draft, ignored);
        return std::nullopt;
    }
    Bundle bundle;
    bundle.manifest = std::move(*check.manifest);
    bundle.root = target.string();
    return bundle;
}

std::vector<std::string> Bundle::SceneNames() const {
    std::vector<std::string> names;
    // "scenes/Garden.yaml" gives "Garden".
    for (const std::string& path : manifest.scenes) names.push_back(fs::path(path).stem().string());
    return names;
}

BundleCache::BundleCache(std::string folder) : root(std::move(folder)) {
    std::error_code error;
    fs::create_directories(root, error);
    // Creating a folder that already exists is no error, so an existing cache is valid too.
    isValid = !error && fs::is_directory(root, error);
}

// Throws `std::invalid_argument` unless both parts pass `files::IsSafeName`, since they become
// part of a file name.
std::string BundleCache::ZipPath(const std::string& name, const std::string& version) const {
    if (!files::IsSafeName(name) || !files::IsSafeName(version))
        throw std::invalid_argument("not a bundle name: " + name);
    return (fs::path(root) / (name + "@" + version + ".zip")).string();
}

// The same path as the zip's without ".zip", so both lie side by side in the cache.
std::string BundleCache::UnpackedPath(const std::string& name, const std::string& version) const {
    return (fs::path(root) / (name + "@" + version)).string();
}

bool BundleCache::IsCached(const std::string& name, const std::string& version) const {
    std::error_code ignored;
    // The name is tested first because `ZipPath` would throw for an unsafe one, where the answer
    // here is just false.
    return files::IsSafeName(name) && fs::is_regular_file(ZipPath(name, version), ignored);
}

void BundleCache::ClearCachedVersions(const std::string& name) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root, ignored)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(name + "@") || file.starts_with("." + name + "@")) fs::remove_all(entry.path(), ignored);
    }
}

void BundleCache::ClearCache() {
    std::error_code ignored;
    // remove_all deletes a link itself, never what it points at.
    for (const auto& entry : fs::directory_iterator(root, ignored)) fs::remove_all(entry.path(), ignored);
}

}  // namespace engine
