// The persistent data folder, where the app keeps what it downloads.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace engine {

/// Hands out paths that cannot lead out of the folder; read and write them with `engine/storage/Files.h`.
class DataFolder : public Service<DataFolder> {
public:
    /// The folder is created by the first file written to it.
    explicit DataFolder(std::string root) : root(std::move(root)) {}

    /// The folder's path, without a closing "/".
    const std::string& Root() const { return root; }

    /// The full path of "shelf/badge.png" and the like. Throws `std::invalid_argument` unless `files::IsSafePath`.
    std::string Path(std::string_view relativePath) const;

    /// Deletes everything in the folder, following no links.
    void Clear() const;

private:
    std::string root;
};

}  // namespace engine
