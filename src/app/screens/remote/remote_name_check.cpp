/*
 * Tests a name against a minimum and a maximum, both inclusive and read afresh at each call; the
 * first limit broken picks the notice.
 */
#include "app/screens/remote/remote_name_check.h"

#include "app/dialogs/rename_panel_handler.h"
#include "app/managers/configure_manager.h"
#include "app/screens/remote/remote_notice.h"
#include "runtime/text/utf.h"

#include <cstdint>

namespace hovrel {

bool checkNameLength(const std::string& name) {
    const auto& configuration = ConfigureManager::singleton();
    const int min = configuration.getInt("limit.rename_min_length").value_or(RenamePanelHandler::DEFAULT_MIN_LENGTH);
    const int max = configuration.getInt("limit.rename_max_length").value_or(RenamePanelHandler::DEFAULT_MAX_LENGTH);
    // Signed, so that a negative configured limit compares as a number: against an unsigned 64-bit
    // length, -1 would convert to a huge value.
    const auto length = static_cast<std::int64_t>(rt::utf16Length(name));
    if (length < min) {
        showRemoteNotice("confirm_nameless", {{"limit", min}});
        return false;
    }
    if (length > max) {
        showRemoteNotice("confirm_namemore", {{"limit", max}});
        return false;
    }
    return true;
}

}  // namespace hovrel
