/*
 * Translates the text first, then starts a new dialog object for each notice, so notices do not
 * share one.
 */
#include "app/screens/remote/remote_notice.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/language_manager.h"

#include <memory>

namespace hovrel {

void showRemoteNotice(const std::string& key, const rt::Json& params) {
    std::make_shared<ConfirmPanelHandler>()->start({{"info", LanguageManager::singleton().translate(key, params)}});
}

}  // namespace hovrel
