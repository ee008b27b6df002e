/*
 * Builds one-button message dialogs and uses them to explain why a name is too short or too long.
 * The limits are read from the configuration at each check, with the constants below standing in
 * for absent entries.
 */
#include "app/dialogs/screen_message.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/configure_manager.h"
#include "app/managers/language_manager.h"
#include "runtime/text/utf.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace hovrel {
namespace {

constexpr int DEFAULT_MIN_LENGTH = 1;
constexpr int DEFAULT_MAX_LENGTH = 16;

int limit(const char* key, int fallback) {
    return ConfigureManager::singleton().getInt({"limit", key}).value_or(fallback);
}

}  // namespace

void showScreenMessage(const std::string& key, const rt::Json& params, std::function<void()> cbConfirm) {
    PanelParam param{{"info", LanguageManager::singleton().translate(key, params)}};
    // Set only when there is a callback, so the dialog's parameters never carry an empty one.
    if (cbConfirm) param.set("cbConfirm", ConfirmPanelHandler::Callback(std::move(cbConfirm)));
    std::make_shared<ConfirmPanelHandler>()->start(param);
}

bool acceptNameLength(const std::string& name) {
    // Signed, so that comparing with the int limits stays correct even for a negative one. Both
    // limits are inclusive. A character outside the basic plane counts as two units: with a
    // maximum of 16, eight such emoji pass and nine, at 18, do not.
    const auto length = static_cast<std::int64_t>(rt::utf16Length(name));
    const int min = limit("rename_min_length", DEFAULT_MIN_LENGTH);
    const int max = limit("rename_max_length", DEFAULT_MAX_LENGTH);
    if (length < min) {
        showScreenMessage("confirm_nameless", {{"limit", min}});
        return false;
    }
    if (length > max) {
        showScreenMessage("confirm_namemore", {{"limit", max}});
        return false;
    }
    return true;
}

}  // namespace hovrel
