/*
 * Keeps the login settings in memory and moves them to and from a key-value store. loadSaveSetting
 * fills the memory from the store, the setters change the memory alone, and saveLoginSetting
 * writes everything back. The password is plain in memory and sealed in the store. A missing
 * device id is made when it is first asked for after loading.
 */
#include "app/managers/storage_manager.h"

#include "app/managers/guid.h"
#include "framework/log/log.h"
#include "framework/misc/process_state.h"
#include "runtime/storage/local_storage.h"
#include "runtime/storage/protected_text.h"

#include <memory>
#include <optional>

namespace hovrel {
namespace {
constexpr const char* KEY_LOGIN_NAME = "loginName";
constexpr const char* KEY_LOGIN_PASSWORD = "loginPassword";
constexpr const char* KEY_AUTO_LOGIN = "autoLogin";
constexpr const char* KEY_REMEMBER_PASSWORD = "rememberPassword";
constexpr const char* KEY_UUID = "uuid";
// Bound into the sealed password, so that no other sealed text passes for it.
constexpr const char* PASSWORD_PURPOSE = "hovrel_local/loginPassword";

struct Settings {
    std::string loginName;
    std::string loginPassword;
    bool rememberPassword = false;
    bool autoLogin = false;
    std::string uuid;
    bool uuidToMake = false;  // the store held no valid id
    std::shared_ptr<rt::KeyValueStore> store;
};

Settings& settings() {
    static Settings instance;
    static const bool registered = [] {
        // The reset also lets go of the store, so the next access opens it again.
        registerProcessStateReset([] { instance = Settings{}; });
        return true;
    }();
    (void)registered;
    return instance;
}

rt::KeyValueStore& store() {
    auto& held = settings().store;
    if (!held) held = rt::LocalStorage::current().open(StorageManager::STORE_NAME);
    return *held;
}

// The stored value of `key` when it has the JSON type that `isWanted` accepts;
// a value of another type is reported and read as absent.
template <class IsWanted>
std::optional<rt::Json> storedValue(const char* key, IsWanted isWanted) {
    auto value = store().get(key);
    // An absent value passes through without an error line; only a value of the wrong type is
    // reported.
    if (!value || isWanted(*value)) return value;
    Log::error("login settings: the stored \"" + std::string(key) + "\" has the wrong type and is ignored");
    return std::nullopt;
}

std::optional<std::string> storedText(const char* key) {
    auto value = storedValue(key, [](const rt::Json& v) { return v.is_string(); });
    if (!value) return std::nullopt;
    return value->get<std::string>();
}

bool storedFlag(const char* key) {
    auto value = storedValue(key, [](const rt::Json& v) { return v.is_boolean(); });
    // An absent flag reads as false.
    return value && value->get<bool>();
}

std::string unsealPassword(const std::string& sealed) {
    auto& keys = rt::LocalStorage::current().protectedKeys();
    // Asks only for a key that already exists, since a newly made one could not open text sealed
    // under another. A missing key and a failed unsealing end alike, in an error line and an empty
    // password.
    auto key = keys.existingKey();
    auto plain = key ? rt::openSealedText(*key, sealed, PASSWORD_PURPOSE) : std::nullopt;
    if (plain) return *plain;
    Log::error("login settings: the stored password cannot be unsealed and must be entered again");
    return "";
}

// The stored device id, or nothing when a new one is to be made.
std::optional<std::string> loadDeviceId() {
    auto stored = storedText(KEY_UUID);
    // A text that does not have the form of an id is treated like an absent one, apart from the
    // error line.
    if (stored && GUID::isValid(*stored)) return stored;
    if (stored) Log::error("login settings: the stored device id is malformed; a new one is made");
    return std::nullopt;
}

// The password sealed under the protected key, made at the first need; nothing
// when the platform cannot keep a key.
std::optional<std::string> sealPassword(const std::string& password) {
    // An exception from the key store or from sealing is logged here and ends as nothing, the same
    // result as having no key, so saving the other settings can go on.
    try {
        auto key = rt::LocalStorage::current().protectedKeys().obtainKey();
        if (key) return rt::sealText(*key, password, PASSWORD_PURPOSE);
    } catch (const std::exception& error) {
        Log::error("login settings: sealing failed:", error.what());
    }
    return std::nullopt;
}

void storePassword(const std::string& password) {
    if (auto sealed = sealPassword(password)) {
        store().set(KEY_LOGIN_PASSWORD, *sealed);
        return;
    }
    Log::error("login settings: the password cannot be sealed and is not stored");
    // Without this, a password sealed earlier would stay in the store and come back at the next
    // load.
    store().remove(KEY_LOGIN_PASSWORD);
}
}  // namespace

const std::string& StorageManager::loginName() { return settings().loginName; }
void StorageManager::setLoginName(std::string name) { settings().loginName = std::move(name); }
const std::string& StorageManager::loginPassword() { return settings().loginPassword; }
void StorageManager::setLoginPassword(std::string password) { settings().loginPassword = std::move(password); }
bool StorageManager::rememberPassword() { return settings().rememberPassword; }
void StorageManager::setRememberPassword(bool remember) { settings().rememberPassword = remember; }
bool StorageManager::autoLogin() { return settings().autoLogin; }
void StorageManager::setAutoLogin(bool automatic) { settings().autoLogin = automatic; }
// Before loadSaveSetting has run, the flag is false and this gives the empty id. A new id is made
// once and then kept in memory; it reaches the store only through saveLoginSetting, so a process
// that ends before saving leads to a different id next time.
const std::string& StorageManager::uuid() {
    auto& current = settings();
    if (current.uuidToMake) {
        current.uuidToMake = false;
        current.uuid = GUID::create(DEVICE_ID_NAMESPACE);
    }
    return current.uuid;
}

void StorageManager::loadSaveSetting() {
    auto& current = settings();
    // A name or password missing from the store leaves the value in memory untouched, while a
    // missing flag below becomes false.
    if (auto name = storedText(KEY_LOGIN_NAME)) current.loginName = *name;
    if (auto sealed = storedText(KEY_LOGIN_PASSWORD)) current.loginPassword = unsealPassword(*sealed);
    current.autoLogin = storedFlag(KEY_AUTO_LOGIN);
    current.rememberPassword = storedFlag(KEY_REMEMBER_PASSWORD);
    const auto stored = loadDeviceId();
    current.uuid = stored.value_or("");
    // The id is only marked as wanted here; uuid makes it at its first call.
    current.uuidToMake = !stored;
}

void StorageManager::saveLoginSetting() {
    const auto& current = settings();
    auto& target = store();
    target.set(KEY_LOGIN_NAME, current.loginName);
    target.set(KEY_AUTO_LOGIN, current.autoLogin);
    target.set(KEY_REMEMBER_PASSWORD, current.rememberPassword);
    // Goes through uuid and not the field, so that an id still to be made is made before it is
    // written.
    target.set(KEY_UUID, uuid());
    // Either flag is enough to store the password. With both off, a password stored earlier is
    // removed, while the one in memory stays.
    if (current.rememberPassword || current.autoLogin) {
        storePassword(current.loginPassword);
    } else {
        target.remove(KEY_LOGIN_PASSWORD);
    }
    target.flush();
}

}  // namespace hovrel
