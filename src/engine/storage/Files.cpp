/*
 * Replaces files by writing a draft beside the target and renaming it over the old file, so
 * readers see either the old content or the new. `files::Write` runs the whole course: construct,
 * append, commit. A `PendingFile` destroyed without a successful commit deletes its draft, and
 * drafts orphaned by a crash are swept when a later write enters the same folder. The other
 * helpers report trouble through their results or ignore it, while writing throws.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestName = 240;  // bytes; leaves room for an extension within the file system's 255

// Takes the reason from `errno`, so call it directly after the failed call, before anything else
// can change it.
[[noreturn]] void ThrowCannotWrite(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), "Cannot write " + path);
}

/// Drafts that a killed or crashed run left behind. A draft being written changes all the time, so one untouched
/// for an hour belongs to no running write.
void RemoveStaleDrafts(const fs::path& folder) {
    constexpr auto kStale = std::chrono::hours(1);
    std::error_code ignored;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry(folder, ignored), end; !ignored && entry != end; entry.increment(ignored)) {
        if (!entry->path().filename().string().starts_with(".draft-") || !entry->is_regular_file(ignored)) continue;
        const auto changed = entry->last_write_time(ignored);
        if (!ignored && now - changed > kStale) fs::remove(entry->path(), ignored);
        ignored.clear();
    }
}

}  // namespace

PendingFile::PendingFile(std::string target) : path(std::move(target)) {
    const fs::path folder = fs::path(path).parent_path();
    // The result is not checked, because a folder that is still missing makes `mkostemp` fail
    // below.
    files::CreateFolder(folder);
    RemoveStaleDrafts(folder);
    // The draft lies in the target's folder because a rename cannot cross file systems. `mkostemp`
    // writes the chosen name back into `draftPath`.
    draftPath = folder / ".draft-XXXXXX";
    descriptor = mkostemp(draftPath.data(), O_CLOEXEC);
    if (descriptor < 0) ThrowCannotWrite(path);
}

PendingFile::~PendingFile() {
    close(descriptor);
    if (!committed) unlink(draftPath.c_str());
}

void PendingFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the rest goes round again, as does a call
        // interrupted by a signal.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowCannotWrite(path);
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void PendingFile::Commit() {
    // The bytes are flushed before the rename, so that a power cut cannot leave the new name on
    // unwritten content. If either step fails, `committed` stays false and the destructor removes
    // the draft.
    if (fdatasync(descriptor) != 0 || std::rename(draftPath.c_str(), path.c_str()) != 0) ThrowCannotWrite(path);
    committed = true;
}

namespace files {

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Write(const std::string& path, std::string_view bytes) {
    PendingFile file(path);
    file.Append(bytes);
    file.Commit();
}

bool CreateFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return fs::is_directory(path, ignored);
}

void Remove(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
    return std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; });
}

bool IsSafePath(std::string_view path) {
    // Checks the part before each slash and leaves the last to the final line. Empty parts fail,
    // which rules out "/a", "a//b" and "a/".
    for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        if (!IsSafeName(path.substr(0, slash))) return false;
        path.remove_prefix(slash + 1);
    }
    return IsSafeName(path);
}

}  // namespace files
}  // namespace engine
