/*
 * Edits the map of relay ids to values that belongs to one group key. update() loads the key,
 * drawKey() its node and a copy of its slaves, drawNode() the picture and the rule, and
 * listRelays() the rows; each step starts when the load before it arrives. Taps change only the
 * local map and the row, until confirm() sends the whole map. Loads and answers carry the token of
 * the drawing they began in, so that a redraw or closing cuts the chain at whatever step it has
 * reached.
 */
#include "app/screens/keys/node_group_setting_panel_handler.h"

#include "app/dialogs/screen_message.h"
#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/gateway.h"
#include "app/objects/group.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/demo_account_guard.h"
#include "app/screens/keys/associate_device_row.h"
#include "app/screens/keys/clone_group_confirm_panel_handler.h"
#include "app/screens/keys/group_device_row.h"
#include "app/screens/keys/key_screen_parts.h"
#include "app/screens/keys/node_associate_setting_panel_handler.h"
#include "app/screens/keys/switch_picture.h"
#include "app/screens/keys/switch_relays_drawing.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {
namespace {

// Relay button n of the picture stands for device slot 4 + n, so button 2 is slot 6.
constexpr int FIRST_RELAY_SLOT = 4;

// A missing id, a value that is no integer and a map still null all count as no entry, which
// leaves both buttons of the row unlit.
std::optional<int> entryOf(const rt::Json& settings, const std::string& relayId) {
    if (!settings.is_object()) return std::nullopt;
    auto found = settings.find(relayId);
    if (found == settings.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int>();
}

}  // namespace

const std::shared_ptr<NodeGroupSettingPanelHandler>& NodeGroupSettingPanelHandler::singleton() {
    return panelSingleton<NodeGroupSettingPanelHandler>();
}

NodeGroupSettingPanelHandler::NodeGroupSettingPanelHandler() {
    attachKeyScreenButtons(*this, "button_caption_confirm", [this] { confirm(); });
}

NodeGroupSettingPanelHandler::~NodeGroupSettingPanelHandler() = default;

void NodeGroupSettingPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    loadKeyScreenParts(*this, {{"tfDeviceNameColumn", "column_device_name"},
                               {"tfDeviceStatusColumnOpen", "column_device_status_open"},
                               {"tfDeviceStatusColumnClose", "column_device_status_close"}});
    // The picture belongs to this screen, so its handlers hold the screen weakly; a shared pointer
    // would make a cycle that keeps both alive.
    std::weak_ptr<NodeGroupSettingPanelHandler> weak = weakSelf();
    keyScreenPicture(*this).make({
        [weak](int slot) {
            if (auto self = weak.lock()) self->groupKeyTapped(slot);
        },
        [weak](int button) {
            if (auto self = weak.lock()) self->relayKeyTapped(button);
        },
        [weak](int state) {
            if (auto self = weak.lock())
                self->withKeyNode([state](NodeGroupSettingPanelHandler& screen, const Node& node) {
                    sendNextIrLength(keyScreenPicture(screen), node.id(), state);
                });
        },
    });
}

void NodeGroupSettingPanelHandler::clearDrawing() {
    // Null means "not read yet" and differs from an empty object, which is a key without slaves.
    // rowTapped() and confirm() rely on this difference.
    _settings = nullptr;
    clearList();
}

void NodeGroupSettingPanelHandler::update() {
    // The token must be taken first: it clears the old drawing, and every load below is tied to
    // it.
    const LatestToken token = beginDrawing();
    std::weak_ptr<NodeGroupSettingPanelHandler> weak = weakSelf();
    AccessorFactory::singleton().loadAs<Group>(_deviceId, LatestTask::make(token, [weak, token](const std::shared_ptr<Group>& key) {
        if (auto self = weak.lock(); self && key) self->drawKey(key, token);
    }));
}

void NodeGroupSettingPanelHandler::drawKey(const std::shared_ptr<Group>& key, const LatestToken& token) {
    keyScreenPicture(*this).lightGroupKey(key->deviceIdx());
    // The key's own type only decides whether curtains are listed. The ON/OFF rule comes from the
    // node in drawNode(), so the two can differ.
    const bool areaKey = key->accessorType() == AccessorWrapper::ACCESSOR_TYPE_AREA;
    std::weak_ptr<NodeGroupSettingPanelHandler> weak = weakSelf();
    AccessorFactory::singleton().loadAs<Node>(key->nodeMacAddr(), LatestTask::make(token, [weak, key, areaKey, token](const std::shared_ptr<Node>& node) {
        auto self = weak.lock();
        if (!self || !node) return;
        // Starting from an object, not null, lets a key without slaves be edited and sent.
        rt::Json settings = rt::Json::object();
        for (const auto& entry : key->slaves()) settings[entry.key] = entry.value;
        self->_settings = std::move(settings);
        self->drawNode(*node, areaKey, token);
    }));
}

void NodeGroupSettingPanelHandler::drawNode(const Node& node, bool areaKey, const LatestToken& token) {
    const SwitchPicture picture = keyScreenPicture(*this);
    picture.showIrLength(node.definition() == Node::NODE_DEFINE_IRSWITCH, node.irLength());
    picture.lightRelayKey(-1);
    drawSwitchRelays(picture, node, token);
    // The rule has to be set before the rows are listed, because each row reads it when its relay
    // arrives.
    _rule = node.isScene() ? GroupRule::Scene : GroupRule::Area;
    listRelays(areaKey, token);
}

// Rows arrive in whatever order the loads finish; the list sorts them by relay id.
void NodeGroupSettingPanelHandler::listRelays(bool areaKey, const LatestToken& token) {
    const auto gateway = HelperManager::gateway();
    if (!gateway) return;
    std::weak_ptr<NodeGroupSettingPanelHandler> weak = weakSelf();
    for (const auto& nodeId : gateway->nodes()) {
        AccessorFactory::singleton().loadAs<Node>(nodeId, LatestTask::make(token, [weak, token, areaKey, gatewayId = gateway->id()](const std::shared_ptr<Node>& node) {
            // A node that names another gateway as its own is left out, even if this gateway lists
            // it.
            if (!node || node->gatewayMacAddr() != gatewayId) return;
            if (areaKey && node->definition() == Node::NODE_DEFINE_CURTAIN) return;
            for (const auto& deviceId : node->devices()) {
                AccessorFactory::singleton().loadAs<Relay>(deviceId, LatestTask::make(token, [weak](const std::shared_ptr<Relay>& relay) {
                    auto self = weak.lock();
                    if (!self || !relay) return;
                    auto row = makeGroupDeviceRow(*relay, [weak, relayId = relay->id()](bool onButton) {
                        if (auto screen = weak.lock()) screen->rowTapped(relayId, onButton);
                    });
                    if (!row) return;
                    // The look comes from the map as it stands when the relay arrives, so the map
                    // must be filled before any row is made.
                    showGroupRowLook(*row, groupRowLook(self->_rule, entryOf(self->_settings, relay->id())));
                    if (auto list = keyScreenList(*self)) ScrollPanelHelper::addItem(list, row);
                }));
            }
        }));
    }
}

// The new entry follows from the look before the tap. Under the area rule, ON tapped on a row with
// both lit gives 0 and leaves OFF alone; ON again gives 1 and lights both. Under the scene rule,
// ON tapped while lit removes the entry, and the row goes dark.
void NodeGroupSettingPanelHandler::rowTapped(const std::string& relayId, bool onButton) {
    auto list = keyScreenList(*this);
    if (!list || !_settings.is_object()) return;
    ScrollPanelHelper::travselItems(list, [&](const ScrollPanelHelper::Item& item) {
        auto row = std::dynamic_pointer_cast<rt::MovieClip>(item);
        if (!row || rowRelayId(*row) != relayId) return;
        const std::optional<int> entry = tapGroupRow(_rule, onButton, groupRowLookOf(*row));
        if (entry)
            _settings[relayId] = *entry;
        else
            _settings.erase(relayId);
        showGroupRowLook(*row, groupRowLook(_rule, entry));
    });
}

void NodeGroupSettingPanelHandler::withKeyNode(std::function<void(NodeGroupSettingPanelHandler& self, const Node& node)> then) {
    std::weak_ptr<NodeGroupSettingPanelHandler> weak = weakSelf();
    // Takes the current token instead of starting a drawing, so a tap leaves the rows and the
    // edited map in place while the key and node load.
    const LatestToken token = _token;
    AccessorFactory::singleton().loadAs<Group>(_deviceId, LatestTask::make(token, [weak, token, then](const std::shared_ptr<Group>& key) {
        if (!key) return;
        AccessorFactory::singleton().loadAs<Node>(key->nodeMacAddr(), LatestTask::make(token, [weak, then](const std::shared_ptr<Node>& node) {
            if (auto self = weak.lock(); self && node) then(*self, *node);
        }));
    }));
}

void NodeGroupSettingPanelHandler::groupKeyTapped(int slot) {
    withKeyNode([slot](NodeGroupSettingPanelHandler& self, const Node& node) {
        const std::string* key = node.devices().at(static_cast<std::size_t>(slot));
        // A slot without a device gives null, and the tap then changes nothing.
        if (!key) return;
        // Set before update(), which loads by this id. The redraw drops edits that were not sent.
        self._deviceId = *key;
        self.update();
    });
}

void NodeGroupSettingPanelHandler::relayKeyTapped(int button) {
    withKeyNode([button](NodeGroupSettingPanelHandler& self, const Node& node) {
        const std::string* relay = node.devices().at(static_cast<std::size_t>(FIRST_RELAY_SLOT + button));
        if (!relay) return;
        self.close();
        NodeAssociateSettingPanelHandler::singleton()->start({{"deviceId", *relay}});
    });
}

// The demo check and the question can both take time, so each continuation is tied to the token
// taken here. An answer that comes after a redraw is dropped, and so cannot send the map of one
// key under the id of another.
void NodeGroupSettingPanelHandler::confirm() {
    if (!_settings.is_object()) return;  // the key's slaves have not been copied yet
    std::weak_ptr<NodeGroupSettingPanelHandler> weak = weakSelf();
    const LatestToken token = _token;
    unlessDemoAccount(LatestTask::make(token, [weak, token] {
        CloneGroupConfirmPanelHandler::Callback cbConfirm = LatestTask::make(token, [weak](bool clone) {
            auto self = weak.lock();
            if (!self) return;
            // The map is read at the moment of the answer and sent whole, with 0 for relays that
            // are switched off only. Relays whose entry was erased are absent from it.
            Api::configureGroup(self->_deviceId, self->_settings, clone,
                                [](const rt::Json&) { showScreenMessage("confirm_group_setting_successed"); });
        });
        CloneGroupConfirmPanelHandler::singleton()->start({{"cbConfirm", cbConfirm}});
    }));
}

void NodeGroupSettingPanelHandler::clearList() {
    if (auto list = keyScreenList(*this)) ScrollPanelHelper::clear(list);
}

// shared_from_this() needs an owning shared pointer, so this must not be called from the
// constructor; onLoaded() is the first to use it.
std::weak_ptr<NodeGroupSettingPanelHandler> NodeGroupSettingPanelHandler::weakSelf() {
    return std::static_pointer_cast<NodeGroupSettingPanelHandler>(shared_from_this());
}

}  // namespace hovrel
