#pragma once

#include <string>

namespace hovrel {

// Ends the current login and logs in as `loginName` with `password`, as the
// login screen would: the login settings are stored (automatic login off,
// the password kept only while remember-password is on), "logout" is sent,
// push messages of the login that ends are unsubscribed, and the login
// screen opens over the open screens and logs in with these values.
void switchLoginTo(const std::string& loginName, const std::string& password);

}  // namespace hovrel
