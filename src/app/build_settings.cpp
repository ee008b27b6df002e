/*
 * Hands out the hosts fixed by build macros, each call making a new string from the macro's text.
 */
#include "app/build_settings.h"

namespace hovrel {

std::string BuildSettings::serverHost() { return HOVREL_SERVER_HOST; }
std::string BuildSettings::serverAddress() { return HOVREL_SERVER_ADDRESS; }
std::string BuildSettings::pushHost() {
    const std::string own = HOVREL_PUSH_HOST;
    return own.empty() ? serverHost() : own;
}

}  // namespace hovrel
