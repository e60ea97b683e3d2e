// The stored settings: small named values that outlive the process.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Service.h"

namespace engine {

class PrefsDatabase;

/// Values live in memory, so reading and storing never fail; the engine commits the changed ones at the end of each
/// frame. A key holds one type at a time, and reading it as another type gives the fallback.
class Prefs : public Service<Prefs> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Loads the database at `path`. A damaged one is renamed to `path` + ".damaged" and the settings start empty.
    explicit Prefs(std::string path);
    ~Prefs() override;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool Has(std::string_view key) const { return values.contains(key); }
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes what changed, in one transaction. When the disk refuses, the changes are kept and offered again with
    /// the next change, a few seconds' worth of frames later, and at exit.
    void Commit();

private:
    void Set(std::string_view key, Value value);
    void MarkChanged(std::string key);

    std::unique_ptr<PrefsDatabase> database;
    Values values;
    std::set<std::string> changedKeys;
    int commitsUntilRetry = 0;
    bool lastCommitFailed = false;
};

}  // namespace engine
