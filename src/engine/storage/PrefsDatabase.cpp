#include "engine/storage/PrefsDatabase.h"

#include <glib.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// How long another copy of the app may keep us waiting: long at start, where the alternative is to run without the
// settings, and briefly within a frame, where the write can simply be tried again.
constexpr int kLoadPatienceMilliseconds = 2000;
constexpr int kStorePatienceMilliseconds = 20;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The generic code is what a valid database with tables other than ours gives.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

private:
    int code;
};

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int place, int value) { Check(sqlite3_bind_int(statement, place, value)); }
    void Bind(int place, float value) { Check(sqlite3_bind_double(statement, place, value)); }
    void Bind(int place, const std::string& value) {
        Check(sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() {
        const int code = sqlite3_step(statement);
        if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
        return code == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
    }

    Prefs::Value Value(int column) const {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement, column));
        return Text(column);
    }

private:
    void Check(int code) const {
        if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(connection));
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

void Run(sqlite3* connection, const char* sql) {
    Statement(connection, sql).Step();
}

Prefs::Values ReadAll(sqlite3* connection) {
    Statement check(connection, "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, check.Text(0));
    if (!Statement(connection, "SELECT 1 FROM sqlite_master WHERE name = 'settings'").Step()) return {};

    Prefs::Values values;
    Statement rows(connection, "SELECT key, value FROM settings");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

}  // namespace

void PrefsDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PrefsDatabase::Connection PrefsDatabase::Open(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    Connection connection(opened);
    if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errstr(code));
    return connection;
}

Prefs::Values PrefsDatabase::Load() {
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return {};
    try {
        const Connection reader = Open(path, SQLITE_OPEN_READWRITE);
        sqlite3_busy_timeout(reader.get(), kLoadPatienceMilliseconds);
        return ReadAll(reader.get());
    } catch (const DatabaseError& error) {
        if (!error.MeansDamage()) return LoadWithoutWriting();
        LogWarning(fmt::format("{} is damaged ({}); starting with the default settings", path, error.what()));
        SetAside();
        return {};
    }
}

// Even reading needs to create a small index file beside the database, which a full or read-only disk refuses.
Prefs::Values PrefsDatabase::LoadWithoutWriting() const {
    g_autofree char* escaped = g_uri_escape_string(path.c_str(), "/", false);
    try {
        const std::string uri = std::string("file:") + escaped + "?immutable=1";
        return ReadAll(Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
    } catch (const DatabaseError& error) {
        LogWarning(fmt::format("{} cannot be read ({}); starting with the default settings", path, error.what()));
        return {};
    }
}

void PrefsDatabase::SetAside() const {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::rename(path + suffix, path + ".damaged" + suffix, ignored);
}

void PrefsDatabase::Store(const Prefs::Values& values, const std::set<std::string>& keys) {
    // Held locally until the commit: on any failure the connection closes, which rolls back and starts the next try
    // afresh.
    Connection connection = std::move(writer);
    if (!connection) {
        std::error_code ignored;
        fs::create_directories(fs::path(path).parent_path(), ignored);
        connection = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_busy_timeout(connection.get(), kStorePatienceMilliseconds);
        // With a write-ahead log a commit survives a crash without making the frame wait for the disk.
        Run(connection.get(), "PRAGMA synchronous = NORMAL");
        Run(connection.get(), "PRAGMA journal_mode = WAL");
        Run(connection.get(), "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }

    Run(connection.get(), "BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        const bool stored = found != values.end();
        Statement change(connection.get(),
                         stored ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
        change.Bind(1, key);
        if (stored) std::visit([&](const auto& value) { change.Bind(2, value); }, found->second);
        change.Step();
    }
    Run(connection.get(), "COMMIT");
    writer = std::move(connection);
}

}  // namespace engine
