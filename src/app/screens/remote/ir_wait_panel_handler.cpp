/*
 * Runs a panel that offers IR controllers and hands one of them, with a free code slot, to a
 * callback. Each activation rebuilds the rows by loading the gateway's nodes and then their
 * devices. A tap on a row and a key press reported by the server both end in choose(), which holds
 * the checks and the hand-over, so both ways behave alike. Rows are kept by controller id, which
 * prevents duplicates and lets record updates find the caption to change.
 */
#include "app/screens/remote/ir_wait_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/gateway.h"
#include "app/objects/ir.h"
#include "app/objects/node.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/remote/free_code_slot.h"
#include "app/screens/remote/ir_events.h"
#include "app/screens/remote/learned_code.h"
#include "app/dialogs/screen_message.h"
#include "app/screens/remote/remote_panel_texts.h"
#include "framework/ao/accessor_factory.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/task/latest_task.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {
namespace {

constexpr const char* IR_WAIT_HELP_KEY = "help_ir_wait";

}  // namespace

const std::shared_ptr<IrWaitPanelHandler>& IrWaitPanelHandler::singleton() {
    return panelSingleton<IrWaitPanelHandler>();
}

IrWaitPanelHandler::IrWaitPanelHandler() {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHelpHandler>(IR_WAIT_HELP_KEY)->attach(*this);
    attachReturnButton(*this);
}

// The listeners are installed only in onLoaded, so a handler that was never loaded has none to
// remove.
IrWaitPanelHandler::~IrWaitPanelHandler() {
    if (_onServerEvent) Publisher::uninstall(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
    if (_onUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

std::weak_ptr<IrWaitPanelHandler> IrWaitPanelHandler::weakSelf() {
    return std::static_pointer_cast<IrWaitPanelHandler>(shared_from_this());
}

PanelHandler& IrWaitPanelHandler::start(const PanelParam& param) {
    // An absent callback must not overwrite the stored one, since a start without parameters
    // reuses it.
    if (auto cb = param.callback<Callback>("onIrPressed")) _onIrPressed = std::move(cb);
    return PopupPanelHandler::start(param);
}

void IrWaitPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    setPanelText(*this, "tfTitle", "panel_title_ir_wait");
    setPanelText(*this, "tfInfo", "info_ir_press_local");
    // Must come before the first refresh, which clears this scroll panel and adds rows to it.
    if (auto irList = list()) ScrollPanelHelper::make(irList, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {ORDER});
    // Both listeners stay for the run; they act only while the picker is open.
    std::weak_ptr<IrWaitPanelHandler> weak = weakSelf();
    _onServerEvent = makeMessageCallback([weak](const GameMessage& message) {
        if (auto self = weak.lock()) self->onServerEvent(message);
    });
    Publisher::install(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
    _onUpdate = makeMessageCallback([weak](const GameMessage& message) {
        if (auto self = weak.lock()) self->onRecordUpdate(message);
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void IrWaitPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    // Reset on every activation; otherwise the reused singleton would refuse all choices after the
    // first.
    _chosen = false;
    refresh();
}

void IrWaitPanelHandler::onActived() {
    PopupPanelHandler::onActived();
    if (auto irList = list()) ScrollPanelHelper::fixHeight(irList);
}

std::shared_ptr<rt::MovieClip> IrWaitPanelHandler::list() const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface("irList"));
}

// Empties the list and walks from the gateway to its nodes and from each node to its devices. Rows
// appear as the records are delivered, so the list can be incomplete for a while.
void IrWaitPanelHandler::refresh() {
    // One fixed key serves the single list. The token wraps the outer and the inner loads alike,
    // so both levels belong to the same refresh.
    const LatestToken token = LatestTask::acquire(TaskKey("IrWaitPanelHandler.irList"));
    _items.clear();
    if (auto irList = list()) ScrollPanelHelper::clear(irList);
    const auto& gateway = HelperManager::gateway();
    // Without a current gateway the list stays empty, but a key press on a controller can still
    // choose it.
    if (!gateway) return;
    const std::string gatewayId = gateway->id();
    std::weak_ptr<IrWaitPanelHandler> weak = weakSelf();
    auto& cache = AccessorFactory::singleton();
    for (const std::string& nodeId : gateway->nodes()) {
        cache.loadAs<Node>(nodeId, LatestTask::make(token, [weak, token, gatewayId](const std::shared_ptr<Node>& node) {
            // The node's own record decides where it belongs: one that names another gateway is
            // skipped even though this gateway lists it.
            if (!node || node->gatewayMacAddr() != gatewayId) return;
            for (const std::string& deviceId : node->devices()) {
                AccessorFactory::singleton().loadAs<IR>(
                    deviceId, LatestTask::make(token, [weak](const std::shared_ptr<IR>& ir) {
                        // A device for which no IR record is delivered simply gets no row.
                        if (auto self = weak.lock(); self && ir) self->addController(ir);
                    }));
            }
        }));
    }
}

void IrWaitPanelHandler::addController(const std::shared_ptr<IR>& ir) {
    // A controller reached twice, for example through two nodes, keeps its first row.
    if (_items.count(ir->id()) != 0) return;
    auto clip = AssetHelper::makeMovieClipInternel(ITEM_CLASS)->clip();
    auto irList = list();
    if (!clip || !irList) return;
    // Rows sort by id and not by name, so a renamed controller keeps its place.
    clip->setProperty(ORDER, ir->id());
    std::weak_ptr<IrWaitPanelHandler> weak = weakSelf();
    // The row does not keep the record alive; when it is gone, a tap does nothing.
    std::weak_ptr<IR> weakIr = ir;
    ButtonHelper::make(clip, LanguageManager::singleton().translate(ir->name()),
                       [weak, weakIr](const std::shared_ptr<rt::MovieClip>&) {
                           auto self = weak.lock();
                           auto controller = weakIr.lock();
                           if (self && controller) self->choose(controller);
                       });
    // Entered only once the clip exists, so onRecordUpdate can use each stored clip without a null
    // check.
    _items[ir->id()] = clip;
    ScrollPanelHelper::addItem(irList, clip);
}

void IrWaitPanelHandler::choose(const std::shared_ptr<IR>& ir) {
    // Checked here as well as in the callers, because a record requested by a key press may arrive
    // after the picker closed or another choice was made.
    if (!isActived() || _chosen || !ir) return;
    // The lowest unused slot is taken: a controller using 0 and 2 offers 1, provided there are at
    // least two slots.
    const auto slot = freeCodeSlot(ir->codes(), codeSlotCount());
    if (!slot) {
        // `_chosen` is still false at this point, so the user can go on to pick another
        // controller.
        showScreenMessage("confirm_ir_full");
        return;
    }
    // Set before closing, so a second tap or key press cannot hand over again. The callback is
    // copied first and called last, after close(), because it may open the next dialog or start
    // this picker anew with a different callback.
    _chosen = true;
    const Callback onIrPressed = _onIrPressed;
    close();
    if (onIrPressed) onIrPressed(ir->id(), *slot);
}

void IrWaitPanelHandler::onServerEvent(const GameMessage& message) {
    if (!isActived() || _chosen) return;
    const auto* event = message.ctxAs<rt::Json>();
    if (!event) return;
    const auto irId = irPressController(*event);
    if (!irId) return;
    std::weak_ptr<IrWaitPanelHandler> weak = weakSelf();
    // The controller is loaded by the reported id and needs no row in the list, so a press also
    // works while the rows are still loading.
    AccessorFactory::singleton().loadAs<IR>(*irId, [weak](const std::shared_ptr<IR>& ir) {
        if (auto self = weak.lock(); self && ir) self->choose(ir);
    });
}

void IrWaitPanelHandler::onRecordUpdate(const GameMessage& message) {
    const auto* record = message.ctxAs<AccessorObjectPtr>();
    // Updates of every record type arrive here; only IR records that have a row go further.
    if (!record || !*record || (*record)->accessorType() != AccessorWrapper::ACCESSOR_TYPE_IR) return;
    const auto found = _items.find((*record)->id());
    if (found == _items.end()) return;
    // Only the caption changes, as the sort key is the id. A tap reads the codes afresh anyway.
    if (auto ir = std::dynamic_pointer_cast<IR>(*record))
        ButtonHelper::setCaption(found->second, LanguageManager::singleton().translate(ir->name()));
}

}  // namespace hovrel
