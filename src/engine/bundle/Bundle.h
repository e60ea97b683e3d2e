// Scene bundles: zips of scenes and cooked assets with a manifest, kept in a cache with one copy per name and
// version, and mounted over the app's own assets while in use. A bundle holds data only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a bundle may hold, so that a damaged or hostile one cannot fill the disk.
struct BundleLimits {
    size_t maxEntries = 4096;
    uint64_t maxBytes = uint64_t{256} << 20;  // unpacked, all entries together
};

/// The zip's "manifest.json": {"name": "...", "scenes": ["scenes/Garden.yaml", ...]}.
struct BundleManifest {
    std::string name;
    std::vector<std::string> scenes;  // asset paths, as a scene's file is named
};

/// Reads a bundle's manifest and checks every entry: a relative path that stays inside the bundle, a plain file,
/// within the limits. The error says what is wrong.
struct BundleCheck {
    std::optional<BundleManifest> manifest;
    std::string error;
};
BundleCheck CheckBundle(const std::string& zipPath, const BundleLimits& limits = {});

/// A bundle unpacked into a folder of its own, ready to mount.
class Bundle {
public:
    /// Unpacks into `folder`, which appears whole or not at all. Null, with `error` set, for a bundle that fails
    /// its check or cannot be written.
    static std::optional<Bundle> Unpack(const std::string& zipPath, const std::string& folder, std::string& error,
                                        const BundleLimits& limits = {});

    const std::string& name() const { return manifest.name; }
    const std::string& folder() const { return root; }
    /// The scene names ("Garden"), in the order of the manifest.
    std::vector<std::string> SceneNames() const;
    const std::vector<std::string>& GetAllScenePaths() const { return manifest.scenes; }

private:
    BundleManifest manifest;
    std::string root;
};

/// The bundles kept in a folder, each under its name and version. Nothing in it is followed out of the folder.
class BundleCache {
public:
    explicit BundleCache(std::string folder);

    bool valid() const { return isValid; }
    const std::string& folder() const { return root; }
    /// Where the zip of that name and version lies, or would lie.
    std::string ZipPath(const std::string& name, const std::string& version) const;
    std::string UnpackedPath(const std::string& name, const std::string& version) const;
    bool IsCached(const std::string& name, const std::string& version) const;
    /// Every version of that name.
    void ClearCachedVersions(const std::string& name);
    void ClearCache();

    static constexpr const char* kFixedVersion = "00000000000000000000000000000000";

private:
    std::string root;
    bool isValid = false;
};

}  // namespace engine
