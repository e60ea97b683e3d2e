// The SQLite file behind `Prefs`.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/storage/Prefs.h"

struct sqlite3;

namespace engine {

/// One row a key. Only changed keys are written, so two running copies of the app never undo each other's settings.
class PrefsDatabase {
public:
    explicit PrefsDatabase(std::string path) : path(std::move(path)) {}

    /// Every stored value; none when the file is missing, damaged or unreadable.
    Prefs::Values Load();

    /// Makes the rows of `keys` match `values`, all or none. Throws when the disk refuses.
    void Store(const Prefs::Values& values, const std::set<std::string>& keys);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    static Connection Open(const std::string& name, int flags);
    Prefs::Values LoadWithoutWriting() const;
    void SetAside() const;

    std::string path;
    Connection writer;  // opened by the first `Store`
};

}  // namespace engine
