/*
 * Keeps named settings in a map in memory and passes the changed ones to the database. Reads look
 * in the map alone. Writes alter it and note the key in changedKeys, and Commit later hands over
 * both; a noted key that is absent from the map means a row to delete.
 */
#include "engine/storage/Prefs.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine {
namespace {

constexpr int kCommitsBetweenRetries = 300;  // five seconds of frames

template <class T>
const T* Find(const Prefs::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

// The database is declared before the values, so it exists when Load runs.
Prefs::Prefs(std::string path) : database(std::make_unique<PrefsDatabase>(std::move(path))), values(database->Load()) {}

Prefs::~Prefs() {
    // Ends any wait after a failure, or this last Commit would just count down and return.
    commitsUntilRetry = 0;
    Commit();
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values, key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // SQLite cannot hold a NaN, and every reader is better off with its fallback.
    if (std::isnan(value)) {
        Delete(key);
    } else {
        Set(key, value);
    }
}

void Prefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Prefs::Delete(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // Copies the key before the erase, which destroys the string that found refers to.
    MarkChanged(found->first);
    values.erase(found);
}

void Prefs::DeleteAll() {
    for (const auto& [key, value] : values) MarkChanged(key);
    values.clear();
}

void Prefs::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // Equal values cost no write. The variant compares types too, so 1 over 1.0f counts as a
    // change.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    MarkChanged(std::string(key));
}

void Prefs::MarkChanged(std::string key) {
    changedKeys.insert(std::move(key));
    commitsUntilRetry = 0;
}

void Prefs::Commit() {
    // After a failure the next 300 calls stop here and the one after them tries again, unless
    // MarkChanged ends the wait.
    if (changedKeys.empty() || commitsUntilRetry-- > 0) return;
    try {
        database->Store(values, changedKeys);
        changedKeys.clear();
        lastCommitFailed = false;
    } catch (const std::exception& error) {
        if (!lastCommitFailed) LogWarning(fmt::format("The settings cannot be stored for now: {}", error.what()));
        lastCommitFailed = true;
        commitsUntilRetry = kCommitsBetweenRetries;
    }
}

}  // namespace engine
