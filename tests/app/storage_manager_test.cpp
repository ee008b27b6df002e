/*
 * Exercises how StorageManager keeps the login settings from one run to the next, first over a
 * store in memory and then over real files. A test sets values, saves them and ends the run by
 * resetting the process state, so what the getters return after the next load must have come from
 * the store. Between two runs a test may alter the stored JSON, the key or the outcome of a flush,
 * to see which settings survive and what is logged.
 */
#include "app/managers/guid.h"
#include "app/managers/storage_manager.h"
#include "framework/misc/process_state.h"
#include "runtime/storage/file_local_storage.h"
#include "support/memory_local_storage.h"
#include "support/process_fixture.h"
#include "support/temp_folder.h"

#include <openssl/evp.h>

#include <fstream>
#include <sstream>

namespace hovrel {
namespace {

using rt::Json;

class StorageManagerTest : public testing::ProcessTest {
protected:
    rt::testing::ScopedMemoryStorage memory;

    // Gives a copy of what the last successful flush left; after a failed save it is still the
    // former content.
    Json stored() { return memory.storage().permanent(StorageManager::STORE_NAME); }
    // Writes past StorageManager, whose settings in memory stay as they are, so a load has to
    // follow for the change to count.
    void setStored(Json content) { memory.storage().setPermanent(StorageManager::STORE_NAME, std::move(content)); }

    // Ends this run and starts the next one, reading the store again.
    void restart() {
        // The settings in memory go first; otherwise values of the former run could satisfy a test
        // without having been stored.
        resetProcessState();
        memory.storage().restart();
        StorageManager::loadSaveSetting();
    }

    // The setters change memory and the last call writes everything in one go, which is why a
    // login with failing flushes logs a single error further down.
    void login(const std::string& name, const std::string& password, bool remember, bool automatic) {
        StorageManager::setLoginName(name);
        StorageManager::setLoginPassword(password);
        StorageManager::setRememberPassword(remember);
        StorageManager::setAutoLogin(automatic);
        StorageManager::saveLoginSetting();
    }
};

TEST_F(StorageManagerTest, AFirstRunHasNoSettingsAndStoresNothingUntilTheFirstSave) {
    EXPECT_EQ(StorageManager::uuid(), "");
    StorageManager::loadSaveSetting();
    EXPECT_EQ(StorageManager::loginName(), "");
    EXPECT_EQ(StorageManager::loginPassword(), "");
    EXPECT_FALSE(StorageManager::rememberPassword());
    EXPECT_FALSE(StorageManager::autoLogin());
    const std::string id = StorageManager::uuid();
    EXPECT_TRUE(GUID::isValid(id)) << id;
    EXPECT_FALSE(memory.storage().hasPermanent(StorageManager::STORE_NAME));
    EXPECT_TRUE(debugLines().empty());

    StorageManager::saveLoginSetting();
    // The id made by the load is stored along with the login settings, while the password has no
    // entry at all, not even an empty one.
    EXPECT_EQ(stored(), (Json{{"loginName", ""}, {"autoLogin", false}, {"rememberPassword", false}, {"uuid", id}}));
    restart();
    EXPECT_EQ(StorageManager::uuid(), id) << "a stored id stays the same in later runs";
}

TEST_F(StorageManagerTest, ARunThatEndsBeforeAnySaveLeavesNoIdAndTheNextRunMakesANewOne) {
    StorageManager::loadSaveSetting();
    const std::string first = StorageManager::uuid();
    restart();
    EXPECT_TRUE(GUID::isValid(StorageManager::uuid()));
    EXPECT_NE(StorageManager::uuid(), first);
}

TEST_F(StorageManagerTest, ThePasswordIsStoredSealedExactlyWhileRememberOrAutomaticLoginIsOn) {
    struct Case {
        bool remember, automatic, stored;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                          Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "remember " << c.remember << ", automatic " << c.automatic);
        // Gives the case a run of its own, and the first case its first load. What the former case
        // saved is still in the store.
        restart();
        login("alice", "open sesame", c.remember, c.automatic);
        ASSERT_EQ(stored().contains("loginPassword"), c.stored);
        if (c.stored) {
            const std::string sealed = stored()["loginPassword"].get<std::string>();
            EXPECT_EQ(sealed.find("open sesame"), std::string::npos);
            // Searches the whole content as well, in case a copy of the password stands under
            // another name.
            EXPECT_EQ(stored().dump().find("open sesame"), std::string::npos);
        }
        restart();
        EXPECT_EQ(StorageManager::loginName(), "alice");
        // With automatic login alone the password comes back while rememberPassword() still reads
        // false: the two choices are stored as they were set, not merged.
        EXPECT_EQ(StorageManager::loginPassword(), c.stored ? "open sesame" : "");
        EXPECT_EQ(StorageManager::rememberPassword(), c.remember);
        EXPECT_EQ(StorageManager::autoLogin(), c.automatic);
    }
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(StorageManagerTest, ASaveWithBothChoicesOffRemovesAPasswordStoredEarlier) {
    StorageManager::loadSaveSetting();
    login("alice", "secret", true, true);
    ASSERT_TRUE(stored().contains("loginPassword"));

    restart();
    EXPECT_EQ(StorageManager::loginPassword(), "secret");
    // The password is in memory again when both choices go off, so the save has to drop the stored
    // entry instead of carrying it over.
    login("alice", "secret", false, false);
    EXPECT_FALSE(stored().contains("loginPassword"));
    restart();
    EXPECT_EQ(StorageManager::loginPassword(), "");
}

TEST_F(StorageManagerTest, EachSaveSealsThePasswordAfresh) {
    StorageManager::loadSaveSetting();
    login("alice", "secret", true, false);
    const auto first = stored()["loginPassword"];
    // Nothing was set in between, so a difference can only come from the sealing and not from
    // changed settings.
    StorageManager::saveLoginSetting();
    EXPECT_NE(stored()["loginPassword"], first);
}

TEST_F(StorageManagerTest, APasswordThatCannotBeUnsealedReadsAsEmptyAndTheOtherSettingsStillLoad) {
    struct Case {
        const char* name;
        // Breaks the password either through the storage's key or through a copy of the content,
        // which the loop writes back.
        std::function<void(rt::testing::MemoryLocalStorage&, Json&)> spoil;
    };
    // The cases must end alike: an empty password, one more error line and the other settings
    // untouched. A password in clear text counts as damaged too and is not taken over.
    const std::vector<Case> cases{
        {"key missing", [](auto& storage, auto&) { storage.keys().dropKey(); }},
        {"other key",
         [](auto& storage, auto&) {
             // The sealed text stays intact here; it merely no longer fits, because the key it was
             // sealed with is dropped before another is obtained.
             storage.keys().dropKey();
             storage.keys().obtainKey();
         }},
        {"damaged", [](auto&, auto& content) { content["loginPassword"] = "AAAAdamagedAAAA"; }},
        {"clear text", [](auto&, auto& content) { content["loginPassword"] = "secret"; }},
        {"wrong type", [](auto&, auto& content) { content["loginPassword"] = 42; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        login("alice", "secret", true, true);
        auto content = stored();
        c.spoil(memory.storage(), content);
        setStored(content);
        // Counted after the login and not at the top of the loop, because the restart there loads
        // the store that the previous case spoiled and can log an error of its own.
        const auto errorsBefore = countDebugLines("[error]");

        restart();
        EXPECT_EQ(StorageManager::loginPassword(), "");
        EXPECT_EQ(StorageManager::loginName(), "alice");
        EXPECT_TRUE(StorageManager::rememberPassword());
        EXPECT_TRUE(StorageManager::autoLogin());
        EXPECT_EQ(StorageManager::uuid(), content["uuid"].get<std::string>());
        EXPECT_EQ(countDebugLines("[error]"), errorsBefore + 1);
        // The clear text case gives this its point: there the stored value is the password itself,
        // so a message quoting the bad value would show it.
        EXPECT_EQ(countDebugLines("secret"), 0u) << "no line shows the password";
    }
}

TEST_F(StorageManagerTest, StoredValuesOfTheWrongTypeAreReportedAndReadAsUnset) {
    // Values near to a fitting one are not converted: 1 is not read as true, nor 7 as a name. The
    // id has the right type but not the form GUID::isValid wants, so a new one is made. Four bad
    // entries give four error lines; the absent password adds none.
    setStored({{"loginName", 7}, {"autoLogin", "yes"}, {"rememberPassword", 1}, {"uuid", "NOT-AN-ID"}});
    StorageManager::loadSaveSetting();
    EXPECT_EQ(StorageManager::loginName(), "");
    EXPECT_FALSE(StorageManager::autoLogin());
    EXPECT_FALSE(StorageManager::rememberPassword());
    EXPECT_TRUE(GUID::isValid(StorageManager::uuid()));
    EXPECT_EQ(countDebugLines("[error]"), 4u);
}

TEST_F(StorageManagerTest, AFailedSaveIsReportedAndKeepsTheSettingsInMemory) {
    StorageManager::loadSaveSetting();
    login("alice", "first", true, false);
    const auto before = stored();

    memory.storage().setFlushFails(true);
    login("bob", "second", true, true);
    EXPECT_EQ(countDebugLines("cannot save the store \"hovrel_local\""), 1u);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(StorageManager::loginName(), "bob");
    EXPECT_EQ(StorageManager::loginPassword(), "second");
    EXPECT_TRUE(StorageManager::autoLogin());

    memory.storage().setFlushFails(false);
    // No setter runs again: the save takes bob's settings from memory, so one later save makes up
    // for the failed one.
    StorageManager::saveLoginSetting();
    restart();
    EXPECT_EQ(StorageManager::loginName(), "bob");
    EXPECT_EQ(StorageManager::loginPassword(), "second");
}

TEST_F(StorageManagerTest, WithoutAProtectedKeyThePasswordIsNotStoredAndTheRestIs) {
    memory.storage().keys().setUnavailable(true);
    StorageManager::loadSaveSetting();
    login("alice", "secret", true, false);
    EXPECT_EQ(countDebugLines("cannot be sealed"), 1u);
    EXPECT_FALSE(stored().contains("loginPassword"));
    EXPECT_EQ(stored()["loginName"], "alice");
    // The choice is stored although the password is not, so a stored true does not promise that a
    // password stands beside it.
    EXPECT_TRUE(stored()["rememberPassword"].get<bool>());
}

// The same settings through the desktop's files.
class StorageManagerFileTest : public testing::ProcessTest {
protected:
    rt::testing::TempFolder temp;
    std::filesystem::path storeFile = temp.path() / "hovrel_local.json";

    // Plays one run from start to end: fresh state, a new storage over the same folder, a load,
    // then the body. The files in the folder are what one run hands to the next.
    void run(const std::function<void()>& body) {
        resetProcessState();
        rt::FileLocalStorage storage(temp.path());
        rt::LocalStorage::setCurrent(&storage);
        StorageManager::loadSaveSetting();
        body();
        // The storage is a local of this call, so the current pointer has to be cleared before it
        // is destroyed.
        rt::LocalStorage::setCurrent(nullptr);
    }
    static std::string hexOf(const std::string& bytes) {
        static constexpr char DIGITS[] = "0123456789abcdef";
        std::string out;
        // The bytes must be unsigned: as a negative char, 0xA7 >> 4 would index in front of the
        // table. Read as unsigned it gives "a7".
        for (const unsigned char byte : bytes) {
            out += DIGITS[byte >> 4];
            out += DIGITS[byte & 0xF];
        }
        return out;
    }
    static std::string base64Of(const std::string& bytes) {
        // Four characters for each group of three bytes begun, plus one for the null that
        // EVP_EncodeBlock appends. A key of 32 bytes needs 4 * (34 / 3) + 1 = 45; the call returns
        // 44, and the resize cuts the null off.
        std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
        const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                           reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()));
        out.resize(static_cast<std::size_t>(length));
        return out;
    }
    std::string fileContent(const std::filesystem::path& path) const {
        // Binary, because the key file holds raw bytes, which a text-mode read could change on
        // Windows.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

TEST_F(StorageManagerFileTest, TheStoreFileNeverHoldsThePasswordOrTheKey) {
    run([] {
        StorageManager::setLoginName("alice");
        StorageManager::setLoginPassword("open sesame");
        StorageManager::setRememberPassword(true);
        StorageManager::saveLoginSetting();
    });
    const std::string file = fileContent(storeFile);
    const std::string key = fileContent(temp.path() / rt::FileLocalStorage::KEY_FILE_NAME);
    ASSERT_EQ(key.size(), 32u);
    EXPECT_EQ(file.find("open sesame"), std::string::npos);
    for (const auto& form : {key, hexOf(key), base64Of(key)}) {
        EXPECT_EQ(file.find(form), std::string::npos) << "the key, raw or encoded, is in the store";
    }
    EXPECT_EQ(Json::parse(file)["loginName"], "alice");

    // The next run gets the password back, so the searches above did not pass merely because
    // nothing had been stored.
    run([] { EXPECT_EQ(StorageManager::loginPassword(), "open sesame"); });
}

TEST_F(StorageManagerFileTest, ADamagedStoreFileStartsEmptyAndIsReplacedAtTheNextSave) {
    // The text breaks off inside a string, so it does not parse. The temporary stream closes at
    // the end of the statement, which puts the text in the file before run() reads it.
    std::ofstream(storeFile) << "{\"loginName\": \"ali";
    run([] {
        EXPECT_EQ(StorageManager::loginName(), "");
        StorageManager::setLoginName("alice");
        StorageManager::saveLoginSetting();
    });
    EXPECT_EQ(countDebugLines("is damaged"), 1u);
    // Reading the name here shows that the save replaced the broken text as a whole and did not
    // append to it.
    run([] { EXPECT_EQ(StorageManager::loginName(), "alice"); });
}

}  // namespace
}  // namespace hovrel
