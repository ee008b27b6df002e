/*
 * Links the asynchronous steps of learning a code, each started from the callback of the one
 * before. No owner holds the chain: the callbacks capture shared pointers to it, so it lives as
 * long as a step can still continue. Controller and slot are stored when picked and reused for the
 * dialog and for saving.
 */
#include "app/screens/remote/ir_learning_chain.h"

#include "app/managers/api.h"
#include "app/screens/remote/ir_learn_panel_handler.h"
#include "app/screens/remote/ir_wait_panel_handler.h"
#include "app/dialogs/screen_message.h"

#include <utility>

namespace hovrel {

IrLearningChain::IrLearningChain(Save save, std::string successKey)
    : _save(std::move(save)), _successKey(std::move(successKey)) {}

void IrLearningChain::start(Remove remove, Save save, std::string successKey) {
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<IrLearningChain> chain(new IrLearningChain(std::move(save), std::move(successKey)));
    if (!remove) return;
    remove([chain] { chain->pick(); });
}

void IrLearningChain::pick() {
    auto self = shared_from_this();
    IrWaitPanelHandler::singleton()->start(
        {{"onIrPressed", IrWaitPanelHandler::Callback([self](const std::string& irId, int slot) { self->learn(irId, slot); })}});
}

void IrLearningChain::learn(const std::string& irId, int slot) {
    // The flags in this and the following steps make a repeated callback harmless.
    if (_picked) return;
    _picked = true;
    _irId = irId;
    _slot = slot;
    auto self = shared_from_this();
    Api::irLearn(
        irId, slot, [self](const Api::Json&) { self->openLearning(); }, [](int) { Api::enableApi(true); });
}

void IrLearningChain::openLearning() {
    if (_learning) return;
    _learning = true;
    auto self = shared_from_this();
    IrLearnPanelHandler::singleton()->start({{"ir", _irId},
                                             {"irIdx", _slot},
                                             {"onCompleted", IrLearnPanelHandler::Callback([self] { self->completed(); })}});
}

void IrLearningChain::completed() {
    // Without a save function the chain ends here and the learning dialog is left open.
    if (_completed || !_save) return;
    _completed = true;
    // Copied so that the continuation needs only the text and not the chain.
    const std::string successKey = _successKey;
    _save(_irId, _slot, [successKey] {
        showScreenMessage(successKey);
        IrLearnPanelHandler::singleton()->close();
    });
}

}  // namespace hovrel
