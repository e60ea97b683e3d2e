// Reading and writing files so that each appears whole or not at all, and vetting names that come from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file being written. Its bytes go to a hidden neighbour that takes the file's place on `Commit`; destroyed before
/// that, it leaves no trace and the old file stays. Throws `std::system_error` when the disk refuses. Usable on any
/// thread.
class PendingFile {
public:
    /// Creates the folders above `path` when they are missing.
    explicit PendingFile(std::string path);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    void Append(std::string_view bytes);
    void Commit();

    /// Where the bytes lie until `Commit`, for inspecting them first.
    const std::string& DraftPath() const { return draftPath; }

private:
    std::string path;
    std::string draftPath;
    int descriptor = -1;
    bool committed = false;
};

namespace files {

/// True for a regular file.
bool Exists(const std::string& path);

/// The file's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::string& path);

/// Replaces the file through a `PendingFile`, and throws as that does.
void Write(const std::string& path, std::string_view bytes);

/// Creates the folder and those above it. False when it is still not there.
bool CreateFolder(const std::string& path);

/// Deletes a file, or a folder with all it holds. A link is deleted, never followed. A missing path is no error.
void Remove(const std::string& path);

/// The names of a folder's entries, sorted; none when it is missing.
std::vector<std::string> List(const std::string& folder);

/// True when `name` can only mean an entry directly inside a folder: no separator, control character, "." or "..".
bool IsSafeName(std::string_view name);

/// True when `path` is safe names joined by "/", so that it can only lead down from a folder.
bool IsSafePath(std::string_view path);

}  // namespace files
}  // namespace engine
