/*
 * Joins vetted relative paths to the root, and clears the folder entry by entry, so the folder
 * itself remains and a missing one is no error.
 */
#include "engine/storage/DataFolder.h"

#include <stdexcept>

#include "engine/storage/Files.h"

namespace engine {

std::string DataFolder::Path(std::string_view relativePath) const {
    if (!files::IsSafePath(relativePath)) {
        throw std::invalid_argument("Not a name inside the data folder: " + std::string(relativePath));
    }
    return root + "/" + std::string(relativePath);
}

void DataFolder::Clear() const {
    for (const std::string& name : files::List(root)) files::Remove(root + "/" + name);
}

}  // namespace engine
