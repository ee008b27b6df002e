/*
 * Two loads run one after the other, the relay and then the node at its nodeMacAddr, and the
 * dialog starts inside the second callback with the relay's stored settings. The relay is captured
 * so that it is still there when the node arrives.
 */
#include "app/screens/schedule/ir_detected_setting_flow.h"

#include "app/managers/api.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/schedule/ir_detected_setting_panel_handler.h"
#include "framework/ao/accessor_factory.h"

#include <memory>

namespace hovrel {

void openIrDetectedSetting(const std::string& relayId) {
    AccessorFactory::singleton().loadAs<Relay>(relayId, [](const std::shared_ptr<Relay>& relay) {
        if (!relay) return;
        AccessorFactory::singleton().loadAs<Node>(relay->nodeMacAddr(), [relay](const std::shared_ptr<Node>& node) {
            if (!node || node->definition() != Node::NODE_DEFINE_IRSWITCH) return;
            // Declared as Callback rather than auto because the dialog reads "cbConfirm" back
            // under that type. It holds a copy of the id, so confirming does not need the loaded
            // relay.
            IrDetectedSettingPanelHandler::Callback cbConfirm = [id = relay->id()](int mode, int fromHour, int fromMin, int toHour,
                                                                                   int toMin, int illumination, int interval) {
                Api::setAutoTurnOn(id, mode, fromHour, fromMin, toHour, toMin, illumination, interval);
            };
            IrDetectedSettingPanelHandler::singleton()->start({{"from", relay->ATOFrom().json()},
                                                               {"to", relay->ATOTo().json()},
                                                               {"delay", relay->ATOTurnOffInterval()},
                                                               {"type", relay->ATOTriggerMode()},
                                                               {"cbConfirm", cbConfirm}});
        });
    });
}

}  // namespace hovrel
