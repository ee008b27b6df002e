#include "app/screens/keys/associate_screen.h"

#include "app/dialogs/screen_message.h"
#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/objects/gateway.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/demo_account_guard.h"
#include "app/screens/keys/associate_device_row.h"
#include "app/screens/keys/key_screen_parts.h"
#include "app/screens/keys/node_group_setting_panel_handler.h"
#include "app/screens/keys/switch_picture.h"
#include "app/screens/keys/switch_relays_drawing.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {

AssociateScreen::AssociateScreen(int firstRelaySlot)
    : _firstRelaySlot(firstRelaySlot) {
    attachKeyScreenButtons(*this, "button_caption_create_group_confirm", [this] { confirm(); });
}

AssociateScreen::~AssociateScreen() = default;

void AssociateScreen::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    loadKeyScreenParts(*this, {{"tfDeviceNameColumn", "column_device_name"}, {"tfDeviceStatusColumn", "column_device_choose"}});
    std::weak_ptr<AssociateScreen> weak = weakSelf();
    keyScreenPicture(*this).make({
        [weak](int slot) {
            if (auto self = weak.lock()) self->groupKeyTapped(slot);
        },
        [weak](int button) {
            if (auto self = weak.lock()) self->relayKeyTapped(button);
        },
        [weak](int state) {
            if (auto self = weak.lock()) self->irLengthTapped(state);
        },
    });
}

void AssociateScreen::clearDrawing() {
    _slave.reset();
    clearList();
}

void AssociateScreen::update() {
    const LatestToken token = beginDrawing();
    std::weak_ptr<AssociateScreen> weak = weakSelf();
    AccessorFactory::singleton().loadAs<Relay>(_deviceId, LatestTask::make(token, [weak, token](const std::shared_ptr<Relay>& master) {
        if (auto self = weak.lock(); self && master) self->drawMaster(master, token);
    }));
}

void AssociateScreen::drawMaster(const std::shared_ptr<Relay>& master, const LatestToken& token) {
    const SwitchPicture picture = keyScreenPicture(*this);
    picture.lightGroupKey(-1);
    picture.lightRelayKey(master->deviceIdx() - _firstRelaySlot);
    AccessorFactory::singleton().loadAs<Node>(master->nodeMacAddr(), LatestTask::make(token, [picture, token](const std::shared_ptr<Node>& node) {
        if (!node) return;
        picture.showIrLength(node->definition() == Node::NODE_DEFINE_IRSWITCH, node->irLength());
        drawSwitchRelays(picture, *node, token);
    }));
    _slave.read(master->associateDevice());
    listSlaves(master->nodeMacAddr(), token);
}

void AssociateScreen::listSlaves(const std::string& masterNode, const LatestToken& token) {
    const auto gateway = HelperManager::gateway();
    if (!gateway) return;
    std::weak_ptr<AssociateScreen> weak = weakSelf();
    for (const auto& nodeId : gateway->nodes()) {
        if (nodeId == masterNode) continue;
        AccessorFactory::singleton().loadAs<Node>(nodeId, LatestTask::make(token, [weak, token, gatewayId = gateway->id()](const std::shared_ptr<Node>& node) {
            if (!node || node->gatewayMacAddr() != gatewayId || weak.expired()) return;
            for (const auto& deviceId : node->devices()) {
                AccessorFactory::singleton().loadAs<Relay>(deviceId, LatestTask::make(token, [weak](const std::shared_ptr<Relay>& relay) {
                    if (auto self = weak.lock(); self && relay) self->addRow(*relay);
                }));
            }
        }));
    }
}

void AssociateScreen::addRow(const Relay& relay) {
    std::weak_ptr<AssociateScreen> weak = weakSelf();
    auto row = makeAssociateDeviceRow(relay, _slave.chosen(relay.id()), [weak, relayId = relay.id()] {
        if (auto self = weak.lock()) self->rowTapped(relayId);
    });
    if (auto list = keyScreenList(*this); list && row) ScrollPanelHelper::addItem(list, row);
}

void AssociateScreen::rowTapped(const std::string& relayId) {
    _slave.tap(relayId);
    showChoice();
}

void AssociateScreen::showChoice() {
    auto list = keyScreenList(*this);
    if (!list) return;
    ScrollPanelHelper::travselItems(list, [this](const ScrollPanelHelper::Item& item) {
        if (auto row = std::dynamic_pointer_cast<rt::MovieClip>(item))
            StateButtonHelper::state(rowButton(*row, "btnChoose"), _slave.chosen(rowRelayId(*row)) ? 1 : 0);
    });
}

void AssociateScreen::withMasterNode(std::function<void(AssociateScreen& self, const Node& node)> then) {
    std::weak_ptr<AssociateScreen> weak = weakSelf();
    const LatestToken token = _token;
    AccessorFactory::singleton().loadAs<Relay>(_deviceId, LatestTask::make(token, [weak, token, then](const std::shared_ptr<Relay>& master) {
        if (!master) return;
        AccessorFactory::singleton().loadAs<Node>(master->nodeMacAddr(), LatestTask::make(token, [weak, then](const std::shared_ptr<Node>& node) {
            if (auto self = weak.lock(); self && node) then(*self, *node);
        }));
    }));
}

void AssociateScreen::groupKeyTapped(int slot) {
    withMasterNode([slot](AssociateScreen& self, const Node& node) {
        const std::string* key = node.devices().at(static_cast<std::size_t>(slot));
        if (!key) return;
        self.close();
        NodeGroupSettingPanelHandler::singleton()->start({{"deviceId", *key}});
    });
}

void AssociateScreen::relayKeyTapped(int button) {
    withMasterNode([button](AssociateScreen& self, const Node& node) {
        const std::string* relay = node.devices().at(static_cast<std::size_t>(self._firstRelaySlot + button));
        if (!relay) return;
        self._deviceId = *relay;
        self.update();
    });
}

void AssociateScreen::irLengthTapped(int state) {
    withMasterNode([state](AssociateScreen& self, const Node& node) { sendNextIrLength(keyScreenPicture(self), node.id(), state); });
}

void AssociateScreen::confirm() {
    if (!_slave.ready()) return;  // the master of this drawing has not been read
    unlessDemoAccount(LatestTask::make(_token, [masterId = _deviceId, slaveId = _slave.slave()] {
        Api::configureAssociate(masterId, slaveId, [](const rt::Json&) { showScreenMessage("confirm_associate_setting_successed"); });
    }));
}

void AssociateScreen::clearList() {
    if (auto list = keyScreenList(*this)) ScrollPanelHelper::clear(list);
}

std::weak_ptr<AssociateScreen> AssociateScreen::weakSelf() {
    return std::static_pointer_cast<AssociateScreen>(shared_from_this());
}

}  // namespace hovrel
