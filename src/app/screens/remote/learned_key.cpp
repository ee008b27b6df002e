/*
 * Builds and redraws the button of a key that replays a learned code. make() wires the three
 * gestures and ends in update(), so the first drawing and later ones share one path. The gesture
 * callbacks hold the shared record and look the code or caption up when they run, so they follow
 * changes made to it since. Renaming and relearning send requests to the server and do not redraw
 * the key themselves.
 */
#include "app/screens/remote/learned_key.h"

#include "app/dialogs/rename_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/remoter.h"
#include "app/screens/remote/ir_learning_chain.h"
#include "app/screens/remote/key_entry.h"
#include "app/screens/remote/learned_code.h"
#include "app/dialogs/screen_message.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {
namespace {

constexpr int STATE_LEARNED = 0;
constexpr int STATE_NOT_LEARNED = 1;

// The confirm callback captures the id and not the record, so an open dialog does not keep the
// Remoter alive.
void rename(const std::shared_ptr<Remoter>& remoter, const std::string& name, const std::string& shown) {
    const std::string remoterId = remoter->id();
    RenamePanelHandler::singleton()->start(
        {{"caption", LanguageManager::singleton().translate("panel_title_rename_remoter_asso")},
         {"defaultName", shown},
         {"cbConfirm", RenamePanelHandler::Callback([remoterId, name](const std::string& newName) {
              Api::renameRemoterAssociate(remoterId, name, newName, [](const Api::Json&) {
                  showScreenMessage("confirm_rename_remoter_asso_ssuccess");
              });
          })}});
}

}  // namespace

std::string LearnedKey::caption(const rt::Json& entry, const std::string& name, const Remoter& remoter) {
    // The fallback applies only when no name is stored: a stored empty name still wins over the
    // layout caption.
    const std::string key = remoter.assciateNames().get(name).value_or(entryText(entry, "caption"));
    return LanguageManager::singleton().translate(key);
}

void LearnedKey::make(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                      const std::string& name, const std::shared_ptr<Remoter>& remoter) {
    const bool renames = entryFlag(entry, "rename");
    StateButtonHelper::make(
        clip, {"", ""},
        [remoter, name](const std::shared_ptr<rt::MovieClip>&, int) {
            // Looked up at the tap, so a key relearned meanwhile sends its new code, and an
            // unlearned one sends nothing.
            if (auto code = learnedCode(*remoter, name)) Api::irOperate(code->ir, {code->slot});
        },
        [remoter, name, entry, renames](const std::shared_ptr<rt::MovieClip>&, int) {
            // The double tap is wired for each key; without the entry's flag it simply does
            // nothing.
            if (renames) rename(remoter, name, caption(entry, name, *remoter));
        },
        [remoter, name](const std::shared_ptr<rt::MovieClip>&, int) { relearn(remoter, name); });
    update(clip, entry, name, *remoter);
}

void LearnedKey::update(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                        const std::string& name, const Remoter& remoter) {
    const std::string shown = caption(entry, name, remoter);
    StateButtonHelper::setCaption(clip, {shown, shown});
    StateButtonHelper::state(clip, remoter.assciateIrs().contains(name) ? STATE_LEARNED : STATE_NOT_LEARNED);
}

void LearnedKey::relearn(const std::shared_ptr<Remoter>& remoter, const std::string& name) {
    const std::string remoterId = remoter->id();
    // The chain gets the removal and the saving as two separate steps. Each reports completion
    // from the reply callback of its request, so whatever the chain does on completion waits for
    // the reply and not just for the sending.
    IrLearningChain::start(
        [remoterId, name](IrLearningChain::Done onRemoved) {
            Api::deleteRemoterAssociate(remoterId, name, [onRemoved](const Api::Json&) { onRemoved(); });
        },
        [remoterId, name](const std::string& irId, int slot, IrLearningChain::Done onSaved) {
            Api::saveRemoterAssociate(remoterId, name, irId, slot, [onSaved](const Api::Json&) { onSaved(); });
        },
        "confirm_save_remoter_asso_ssuccess");
}

}  // namespace hovrel
