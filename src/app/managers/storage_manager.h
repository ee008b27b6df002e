#pragma once

#include <string>

namespace hovrel {

// The login settings remembered from one run to the next, in the local store
// "hovrel_local": the last login name, the remember-password and
// automatic-login choices, the device id, and the password while either
// choice is on. The password is stored only sealed under the protected key;
// in memory it is plain text. Setters change memory only; `saveLoginSetting`
// writes the store.
class StorageManager {
public:
    static constexpr const char* STORE_NAME = "hovrel_local";
    static constexpr const char* DEVICE_ID_NAMESPACE = "hovrel";

    static const std::string& loginName();
    static void setLoginName(std::string name);
    static const std::string& loginPassword();
    static void setLoginPassword(std::string password);
    static bool rememberPassword();
    static void setRememberPassword(bool remember);
    static bool autoLogin();
    static void setAutoLogin(bool automatic);
    // The device id; "" before `loadSaveSetting`. When the store held none, it
    // is made here at its first use (kept in memory until the next save), so
    // that start-up draws no random numbers before the first frame.
    static const std::string& uuid();

    // Reads the store. Bad values are reported and read as unset (a malformed
    // device id as none); a password that cannot be unsealed reads as "".
    static void loadSaveSetting();
    // Writes every setting to the store, the sealed password only while
    // `rememberPassword` or `autoLogin` is on, and flushes it. A failure is
    // reported; the settings stay in memory.
    static void saveLoginSetting();
};

}  // namespace hovrel
