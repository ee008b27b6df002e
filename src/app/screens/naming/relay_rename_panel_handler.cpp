/*
 * Counts switches and relays through asynchronous loads and opens a rename dialog for a pressed
 * relay. `count()` empties three shared lists and starts the node loads; each accepted node starts
 * its relay loads, and every arrival asks for a delayed redraw of the text line. A server event
 * takes the other path, through `openRename()`, and a finished rename leads back to `count()`. The
 * lists belong to the newest count, which the token passed along the loads ensures.
 */
#include "app/screens/naming/relay_rename_panel_handler.h"

#include "app/dialogs/help_panel_handler.h"
#include "app/dialogs/rename_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/gateway.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/naming/relay_count.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"
#include "framework/task/latest_task.h"
#include "framework/task/unique_task.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/json/json.h"
#include "runtime/text/text_field.h"

namespace hovrel {

namespace {

std::string translate(const std::string& key) { return LanguageManager::singleton().translate(key); }

}  // namespace

const std::shared_ptr<RelayRenamePanelHandler>& RelayRenamePanelHandler::singleton() {
    return panelSingleton<RelayRenamePanelHandler>();
}

RelayRenamePanelHandler::RelayRenamePanelHandler() {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHandler>("btnSkip")
        ->setCaption(translate("button_caption_skip"))
        .setClickHandler([this](int) { close(); })
        .attach(*this);
}

// The callbacks are null if the panel never loaded. The delayed refresh is keyed by this object's
// address, so it is stopped before that address can be reused.
RelayRenamePanelHandler::~RelayRenamePanelHandler() {
    if (_onServerEvent) Publisher::uninstall(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
    if (_onRecordUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onRecordUpdate);
    UniqueTask::stop(TaskKey(this));
}

void RelayRenamePanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle")))
        title->setText(translate("panel_title_relay_rename"));
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface("btnHelp")),
                       translate("button_caption_help"),
                       [](const std::shared_ptr<rt::MovieClip>&) { HelpPanelHandler::singleton()->start({{"info", std::string(HELP_KEY)}}); });
    // `weakSelf()` needs an owning `shared_ptr`, which does not exist yet in the constructor. The
    // callbacks hold only a weak pointer, so a subscription does not keep the panel alive.
    std::weak_ptr<RelayRenamePanelHandler> weak = weakSelf();
    _onServerEvent = makeMessageCallback([weak](const GameMessage& message) {
        if (auto self = weak.lock()) self->onServerEvent(message);
    });
    _onRecordUpdate = makeMessageCallback([weak](const GameMessage& message) {
        auto self = weak.lock();
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        if (self && record && *record && (*record)->accessorType() == AccessorWrapper::ACCESSOR_TYPE_RELAY) self->count();
    });
    Publisher::install(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onRecordUpdate);
}

void RelayRenamePanelHandler::onActive() {
    PopupPanelHandler::onActive();
    count();
}

void RelayRenamePanelHandler::count() {
    _nodes.clear();
    _relays.clear();
    _unamed.clear();
    // Writes the zeros at once, so the old numbers do not stay on screen while the records load.
    showCounts();
    // Taking a new token drops the loads of an earlier count; without it their late results would
    // be added to the lists just cleared and counted twice.
    const LatestToken token = LatestTask::acquire(TaskKey(this));
    const auto gateway = HelperManager::gateway();
    if (!gateway) return;
    std::weak_ptr<RelayRenamePanelHandler> weak = weakSelf();
    for (const auto& nodeId : gateway->nodes()) {
        // The lambda shares ownership of the gateway, because it still reads the relay ids from it
        // when the node arrives.
        AccessorFactory::singleton().loadAs<Node>(nodeId, LatestTask::make(token, [weak, token, gateway](const std::shared_ptr<Node>& node) {
            auto self = weak.lock();
            if (!self || !node || !countsAsSwitch(node->definition())) return;
            self->countNode(node->id(), gateway->relayIds(node->id()), token);
        }));
    }
}

// Runs once per accepted node. The same token goes on to the relay loads, so a newer count drops
// them too. A switch with three relays, one still named `device_unknown`, adds 1, 3 and 1 to the
// lists.
void RelayRenamePanelHandler::countNode(const std::string& nodeId, const std::vector<std::string>& relayIds,
                                        const LatestToken& token) {
    _nodes.push_back(nodeId);
    askRefresh();
    std::weak_ptr<RelayRenamePanelHandler> weak = weakSelf();
    for (const auto& relayId : relayIds) {
        AccessorFactory::singleton().loadAs<Relay>(relayId, LatestTask::make(token, [weak](const std::shared_ptr<Relay>& relay) {
            auto self = weak.lock();
            if (!self || !relay) return;
            self->_relays.push_back(relay->id());
            if (relay->name() == UNNAMED) self->_unamed.push_back(relay->id());
            self->askRefresh();
        }));
    }
}

// Arrivals share one task key, so a burst of records does not redraw the line for each one.
void RelayRenamePanelHandler::askRefresh() {
    std::weak_ptr<RelayRenamePanelHandler> weak = weakSelf();
    UniqueTask::delay(TaskKey(this), REFRESH_DELAY_MS, [weak] {
        if (auto self = weak.lock()) self->showCounts();
    });
}

void RelayRenamePanelHandler::showCounts() {
    auto info = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfInfo"));
    // The text field may be absent, for example before the panel's asset is loaded; the lists are
    // still kept.
    if (!info) return;
    info->setText(LanguageManager::singleton().translate(
        "info_relay_rename_press_local",
        {{"nodeCount", _nodes.size()}, {"relayCount", _relays.size()}, {"renamedCount", _unamed.size()}}));
}

void RelayRenamePanelHandler::onServerEvent(const GameMessage& message) {
    // Presses count only while the screen is active, unlike relay updates, which recount even when
    // it is closed.
    if (!isActived()) return;
    const auto* event = message.ctxAs<rt::Json>();
    if (!event || !event->is_object() || event->value("type", "") != "device_press") return;
    auto deviceId = event->find("deviceId");
    if (deviceId != event->end() && deviceId->is_string()) openRename(deviceId->get<std::string>());
}

void RelayRenamePanelHandler::openRename(const std::string& deviceId) {
    std::weak_ptr<RelayRenamePanelHandler> weak = weakSelf();
    AccessorFactory::singleton().loadAs<Relay>(deviceId, [weak](const std::shared_ptr<Relay>& relay) {
        auto self = weak.lock();
        // Checked again because the screen may have closed while the relay was loading.
        if (!self || !relay || !self->isActived()) return;
        // The relay id is copied into the callback, so confirming renames the relay this dialog
        // was opened for. The recount waits for the reply to the rename.
        RenamePanelHandler::Callback cbConfirm = [weak, relayId = relay->id()](const std::string& name) {
            Api::rename(relayId, name, [weak](const rt::Json&) {
                if (auto screen = weak.lock()) screen->count();
            });
        };
        RenamePanelHandler::singleton()->start({{"caption", translate("panel_title_rename_device")},
                                                {"defaultName", translate(relay->name())},
                                                {"cbConfirm", cbConfirm}});
    });
}

std::weak_ptr<RelayRenamePanelHandler> RelayRenamePanelHandler::weakSelf() {
    return std::static_pointer_cast<RelayRenamePanelHandler>(shared_from_this());
}

}  // namespace hovrel
