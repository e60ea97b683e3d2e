/*
 * Checks that settings and files survive damage, a full disk, a second running copy and hostile
 * names. Prefs keeps values in memory and writes changes to a database on Commit, at the end of a
 * frame or when it is destroyed. The tests open the database afresh to see what really reached the
 * disk. Files are written through a draft in the same folder, so the old content stays until the
 * new one is complete.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "support/Stage.h"

using namespace engine;

namespace {

/// While this exists the process can write no byte to any file, even as root.
class FullDisk {
public:
    FullDisk() {
        // Writing past the limit would otherwise kill the process with this signal; ignored, it
        // makes the write fail with an error. It stays ignored after this object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to 0. The hard one is kept, since a process without privileges
        // could not raise it again.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

class StorageTest : public testing::Test {
protected:
    // Reads through a new connection, so values held only in the memory of a Prefs do not show.
    Prefs::Values OnDisk() const { return PrefsDatabase(path).Load(); }

    Stage stage;
    std::string path = stage.dataFolder + "/settings.db";
};

TEST_F(StorageTest, SettingsAreOnDiskWithTheirTypesByTheEndOfTheFrame) {
    Prefs& prefs = Prefs::Get();
    prefs.SetInt("count", -3);
    prefs.SetFloat("volume", 1);
    // This key would break a statement pasted together from text, and the value must come back as
    // a string, not as the number 12.
    prefs.SetString("it's; --", "12");
    prefs.SetInt("gone", 1);
    stage.Frames();
    prefs.Delete("gone");
    stage.Frames();
    EXPECT_EQ(OnDisk(), (Prefs::Values{{"count", -3}, {"volume", 1.f}, {"it's; --", "12"}}));
    // A value of another type counts as absent: volume is stored as a float, so the integer read
    // gives the fallback 7.
    EXPECT_EQ(prefs.GetInt("volume", 7), 7);

    const auto log = files::Read(path + "-wal");
    ASSERT_TRUE(log);
    prefs.SetInt("count", -3);
    prefs.Delete("never stored");
    stage.Frames();
    EXPECT_TRUE(files::Read(path + "-wal") == log) << "an unchanged value touched the disk";
}

TEST_F(StorageTest, ADamagedDatabaseIsSetAside) {
    // The temporary Prefs ends with this statement and writes on its way out, so the next line
    // finds a complete database.
    Prefs(path).SetInt("old", 1);
    const std::string sound = files::Read(path).value();
    const std::string scribbled = sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, 'x');
    // Three kinds of damage: no database at all, one cut off after 200 bytes, and one with a sound
    // first half.
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, 200), scribbled}) {
        files::Write(path, damaged);
        Prefs(path).SetInt("new", 2);
        EXPECT_EQ(OnDisk(), (Prefs::Values{{"new", 2}}));
        EXPECT_TRUE(files::Read(path + ".damaged") == damaged);
    }
}

TEST_F(StorageTest, AFullDiskLosesNothing) {
    const std::string file = DataFolder::Get().Path("shelf/list.json");
    files::Write(file, "good");
    Prefs(path).SetInt("old", 1);

    // The optional lets the shortage end at reset, in the middle of the test.
    std::optional<FullDisk> full(std::in_place);
    Prefs prefs(path);
    prefs.SetInt("new", 2);
    // Commit must bear the failure quietly and keep the change for later, while a direct file
    // write reports it by throwing.
    prefs.Commit();
    EXPECT_THROW(files::Write(file, "bad"), std::system_error);
    full.reset();

    const Prefs::Values both{{"old", 1}, {"new", 2}};
    EXPECT_EQ(prefs.All(), both);
    EXPECT_EQ(OnDisk(), (Prefs::Values{{"old", 1}}));
    EXPECT_EQ(files::Read(file), "good");
    EXPECT_EQ(files::List(DataFolder::Get().Path("shelf")).size(), 1u);
    // The failed write is not tried again at every call; within 600 of them it must have happened.
    for (int frame = 0; frame < 600; ++frame) prefs.Commit();
    EXPECT_EQ(OnDisk(), both);
}

TEST_F(StorageTest, TwoRunningCopiesKeepEachOthersSettings) {
    // Both copies load before either writes. If one wrote its whole set instead of its changes,
    // the last commit of first would drop b.
    Prefs first(path), second(path);
    first.SetInt("a", 1);
    first.Commit();
    second.SetInt("b", 2);
    second.Commit();
    first.SetInt("c", 3);
    first.Commit();
    EXPECT_EQ(OnDisk(), (Prefs::Values{{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST_F(StorageTest, NothingLeadsOutOfTheDataFolder) {
    const DataFolder& folder = DataFolder::Get();
    // The length 3 keeps the zero byte inside the name; read as a C string it would end after the
    // a.
    for (const std::string& name : {std::string(), {".."}, {"../x"}, {"a/../../x"}, {"/etc/x"}, {"a/"}, {"a\0b", 3}}) {
        EXPECT_THROW(folder.Path(name), std::invalid_argument) << name;
    }

    const std::string outside = stage.dataFolder + "/outside";
    files::Write(outside + "/precious", "x");
    files::Write(folder.Path("shelf/a.png"), "x");
    // Clear has to remove the link itself and not follow it to the file outside.
    std::filesystem::create_directory_symlink(outside, folder.Path("link"));
    folder.Clear();
    EXPECT_THAT(files::List(folder.Root()), testing::IsEmpty());
    EXPECT_TRUE(files::Exists(outside + "/precious"));
}

TEST_F(StorageTest, AWriteClearsTheDraftsThatAKilledRunLeftInItsFolder) {
    namespace fs = std::filesystem;
    const std::string folder = DataFolder::Get().Path("shelf");
    files::Write(folder + "/.draft-old", std::string(1000, 'x'));
    files::Write(folder + "/.draft-new", "being written");
    files::Write(folder + "/old.png", "kept");
    // Both files are made two hours old. Only the draft may go, so a draft's name and its age must
    // both count.
    for (const char* name : {"/.draft-old", "/old.png"}) {
        fs::last_write_time(folder + name, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    files::Write(folder + "/a.png", "x");
    EXPECT_FALSE(fs::exists(folder + "/.draft-old"));
    EXPECT_TRUE(files::Exists(folder + "/.draft-new"));  // may belong to a write still going on
    EXPECT_EQ(files::Read(folder + "/old.png"), "kept");
    EXPECT_EQ(files::Read(folder + "/a.png"), "x");
}

TEST(Encoding, Base64KeepsBinaryAndRefusesJunk) {
    // The length is needed because the first byte is zero and would end a C string at once.
    const std::string bytes("\0\1\xff\xfe", 4);
    EXPECT_EQ(ToBase64(bytes), "AAH//g==");
    EXPECT_EQ(FromBase64("AAH//g=="), bytes);
    EXPECT_EQ(FromBase64(""), "");
    EXPECT_EQ(FromBase64("not Base64!"), std::nullopt);
}

}  // namespace
