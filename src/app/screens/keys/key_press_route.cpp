/*
 * Chooses the screen for a pressed key, first by the switch's definition and then, where that
 * leaves a choice, by the device type.
 */
#include "app/screens/keys/key_press_route.h"

#include "app/objects/accessor_wrapper.h"
#include "app/objects/node.h"

namespace hovrel {

KeyScreen keyScreenFor(std::int32_t nodeDefinition, std::uint32_t deviceType) {
    switch (nodeDefinition) {
    case Node::NODE_DEFINE_RELAY:
    case Node::NODE_DEFINE_IRSWITCH:
        if (deviceType == AccessorWrapper::ACCESSOR_TYPE_AREA || deviceType == AccessorWrapper::ACCESSOR_TYPE_SCENE)
            return KeyScreen::GroupSetting;
        return deviceType == AccessorWrapper::ACCESSOR_TYPE_RELAY ? KeyScreen::Associate : KeyScreen::None;
    case Node::NODE_DEFINE_VSWITCH:
        // The device type plays no part here, so even an unknown one gives this screen.
        return KeyScreen::VirtualAssociate;
    default:
        return KeyScreen::None;
    }
}

}  // namespace hovrel
