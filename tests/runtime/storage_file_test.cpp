/*
 * Runs FileLocalStorage on a temporary folder and checks both what its calls return and what lies
 * on the disk. A store is opened by name, changed in memory, and written to its JSON file by
 * flush(); a second FileLocalStorage on the same folder plays the next run of the program.
 * Failures appear as false or an empty result, along with a debug line that the tests count
 * through the fixture.
 */
#include "runtime/storage/file_local_storage.h"
#include "support/process_fixture.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace rt {
namespace {

namespace fs = std::filesystem;
using rt::Json;

class FileStorageTest : public hovrel::testing::ProcessTest {
protected:
    // Declared first because the paths below are built from it. The data folder itself is not made
    // here, so the storage has to make it.
    testing::TempFolder temp;
    fs::path folder = temp.path() / "data";
    fs::path storeFile = folder / "hovrel_local.json";
    fs::path keyFile = folder / FileLocalStorage::KEY_FILE_NAME;

    // Only the permission bits. A path that cannot be examined gives 0, which fails a comparison
    // with 0600 or 0700.
    static unsigned modeOf(const fs::path& path) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return 0;
        return info.st_mode & 0777;
    }
    // A file that cannot be opened reads as empty text.
    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Makes missing parent folders and replaces old content. The stream is a temporary, so the
    // file is closed before this returns.
    static void writeFile(const fs::path& path, const std::string& content) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        // The order of a directory listing is not specified, hence the sorting before names are
        // compared. A missing folder throws here.
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileStorageTest, AFlushedStoreReadsBackInTheNextRunFromAPrivateFile) {
    {
        FileLocalStorage storage(folder);
        auto store = storage.open("hovrel_local");
        // Opening a name twice gives the same store, so two users of one name see each other's
        // changes.
        EXPECT_EQ(store, storage.open("hovrel_local"));
        EXPECT_FALSE(store->get("loginName"));
        store->set("loginName", "alice");
        store->set("autoLogin", true);
        store->set("gone", 1);
        store->remove("gone");
        EXPECT_FALSE(fs::exists(storeFile)) << "nothing is written before the flush";
        EXPECT_TRUE(store->flush());
    }
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(storeFile), 0600u);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"hovrel_local.json"}) << "no temporary file stays behind";

    // A fresh object holds nothing from the block above, so these values must come from the file.
    FileLocalStorage nextRun(folder);
    auto store = nextRun.open("hovrel_local");
    EXPECT_EQ(store->get("loginName"), Json("alice"));
    EXPECT_EQ(store->get("autoLogin"), Json(true));
    EXPECT_FALSE(store->get("gone"));
    // No line at all, although the first run opened a store that had no file yet: a missing file
    // is not an error.
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(FileStorageTest, ADamagedFileReadsAsEmptyWithOneErrorLineAndIsReplacedAtTheNextFlush) {
    // Text cut off in the middle, an array, an empty file and a bare string. The array and the
    // string are valid JSON, but a store needs an object at the top.
    const std::vector<std::string> damagedContents{"{\"loginName\": \"al", "[1, 2]", "", "\"text\""};
    for (const auto& damaged : damagedContents) {
        SCOPED_TRACE(damaged);
        writeFile(storeFile, damaged);
        // The lines add up over the rounds, so each round compares with its own starting count;
        // the total of four is checked at the end.
        const auto linesBefore = debugLines().size();
        FileLocalStorage storage(folder);
        auto store = storage.open("hovrel_local");
        EXPECT_FALSE(store->get("loginName"));
        EXPECT_EQ(debugLines().size(), linesBefore + 1);
        EXPECT_EQ(contentOf(storeFile), damaged) << "the damaged file stays until the next flush";

        store->set("loginName", "bob");
        EXPECT_TRUE(store->flush());
        EXPECT_EQ(Json::parse(contentOf(storeFile)), (Json{{"loginName", "bob"}}));
    }
    EXPECT_EQ(countDebugLines("is damaged"), 4u);
}

TEST_F(FileStorageTest, AnUnreadableFileReadsAsEmptyAndAFailedFlushKeepsTheContentInMemory) {
    fs::create_directories(storeFile);  // a folder where the file should be: neither readable nor replaceable
    FileLocalStorage storage(folder);
    auto store = storage.open("hovrel_local");
    // Reported as unreadable, a different message from the one for damaged content.
    EXPECT_EQ(countDebugLines("storage error: cannot read"), 1u);

    store->set("loginName", "carol");
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(countDebugLines("storage error: cannot save the store \"hovrel_local\""), 1u);
    EXPECT_EQ(store->get("loginName"), Json("carol"));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"hovrel_local.json"}) << "the temporary file is removed";
}

TEST_F(FileStorageTest, ContentThatCannotBeWrittenAsJsonFailsTheFlushAndLeavesTheFile) {
    FileLocalStorage storage(folder);
    auto store = storage.open("hovrel_local");
    store->set("loginName", "alice");
    ASSERT_TRUE(store->flush());
    // The byte 0xFF never occurs in UTF-8, which JSON text has to be. The store accepts the value,
    // and only the flush fails; the file keeps "alice" from the flush before.
    store->set("loginName", "bad \xFF byte");
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(countDebugLines("cannot encode"), 1u);
    EXPECT_EQ(Json::parse(contentOf(storeFile))["loginName"], "alice");
}

TEST_F(FileStorageTest, AFlushFailsWhenTheFolderCannotBeMade) {
    // A plain file stands where a parent folder is needed, so making the folder fails whatever the
    // permissions are.
    writeFile(temp.path() / "blocked", "a file, not a folder");
    FileLocalStorage storage(temp.path() / "blocked" / "data");
    auto store = storage.open("hovrel_local");
    store->set("uuid", "x");
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(countDebugLines("cannot make the folder"), 1u);
}

TEST_F(FileStorageTest, StoreNamesCannotLeaveTheFolder) {
    FileLocalStorage storage(folder);
    // Empty, climbing out, with a slash, with a leading dot, and with a space. The accepted name
    // below shows that a dot, a dash and an underscore inside a name are fine.
    const std::vector<std::string> badNames{"", "../outside", "a/b", ".hidden", "with space", "protected.key/x"};
    for (const auto& name : badNames) {
        EXPECT_THROW(storage.open(name), std::invalid_argument) << name;
    }
    EXPECT_NO_THROW(storage.open("Store-1.v2_x"));
}

TEST_F(FileStorageTest, TheProtectedKeyIsMadeOnceInItsOwnPrivateFile) {
    // Kept outside the block so that the key of the first run can be compared with the one the
    // next run reads.
    ProtectedKey first;
    {
        FileLocalStorage storage(folder);
        // existingKey() only looks, while obtainKey() makes a key if there is none and afterwards
        // returns that same one.
        EXPECT_FALSE(storage.protectedKeys().existingKey());
        EXPECT_FALSE(fs::exists(keyFile)) << "asking for an existing key makes none";
        auto made = storage.protectedKeys().obtainKey();
        ASSERT_TRUE(made);
        first = *made;
        EXPECT_EQ(storage.protectedKeys().obtainKey(), made);
        EXPECT_NE(first, ProtectedKey{});
    }
    EXPECT_EQ(modeOf(keyFile), 0600u);
    // The file is exactly as long as the key.
    EXPECT_EQ(fs::file_size(keyFile), first.size());

    FileLocalStorage nextRun(folder);
    EXPECT_EQ(nextRun.protectedKeys().existingKey(), first);
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(FileStorageTest, ADamagedKeyFileCountsAsNoKeyAndIsReplacedByANewKey) {
    writeFile(keyFile, "short");
    FileLocalStorage storage(folder);
    EXPECT_FALSE(storage.protectedKeys().existingKey());
    // Asked twice on purpose: the damaged file is reported once, not at each call.
    EXPECT_FALSE(storage.protectedKeys().existingKey());
    EXPECT_EQ(countDebugLines("holds no key"), 1u);

    auto made = storage.protectedKeys().obtainKey();
    ASSERT_TRUE(made);
    // A new storage object has to read the key from the file, which proves that the replacement
    // was written.
    EXPECT_EQ(FileLocalStorage(folder).protectedKeys().existingKey(), made);
}

TEST_F(FileStorageTest, AKeyThatCannotBeKeptIsNoKey) {
    writeFile(temp.path() / "blocked", "a file, not a folder");
    FileLocalStorage storage(temp.path() / "blocked" / "data");
    // A key that was not stored must not be handed out: texts sealed with it could not be opened
    // in the next run.
    EXPECT_FALSE(storage.protectedKeys().obtainKey());
    EXPECT_EQ(countDebugLines("cannot keep a protected key"), 1u);
}

}  // namespace
}  // namespace rt
