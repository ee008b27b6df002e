#include "app/screens/area/switch_item.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/area/switch_look.h"
#include "app/screens/screen_routes.h"
#include "framework/ao/accessor_factory.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/helper/state_helper.h"
#include "runtime/display/movie_clip.h"

#include <string>
#include <utility>
#include <vector>

namespace hovrel {

namespace {

constexpr int LOOKS = 3;
const std::vector<std::string> MARK_STATES = {"", ""};

}  // namespace

SwitchItem::SwitchItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<Relay> relay, int definition)
    : AreaItem(std::move(clip)), _relay(std::move(relay)), _definition(definition) {}

std::shared_ptr<SwitchItem> SwitchItem::make(std::shared_ptr<Relay> relay, const Node& node) {
    const char* className = node.definition() == Node::NODE_DEFINE_SOCKET ? SOCKET_CLASS : RELAY_CLASS;
    auto clip = AssetHelper::makeMovieClipInternel(className)->clip();
    if (!clip || !relay) return nullptr;
    std::shared_ptr<SwitchItem> item(new SwitchItem(clip, std::move(relay), node.definition()));
    clip->setProperty(ORDER, item->_relay->id());
    item->makeButton();
    StateHelper::make(childClip(*clip, "scheduleIcon"), MARK_STATES);
    StateHelper::make(childClip(*clip, "irIcon"), MARK_STATES, node.definition() == Node::NODE_DEFINE_IRSWITCH ? 1 : 0);
    item->showLook(node);
    item->showScheduleMark();
    item->listen();
    return item;
}

void SwitchItem::makeButton() {
    const std::string relayId = _relay->id();
    StateButtonHelper::make(
        clip(), std::vector<std::string>(LOOKS, LanguageManager::singleton().translate(_relay->name())),
        [relayId](const std::shared_ptr<rt::MovieClip>&, int state) { Api::opDevice(relayId, switchTapValue(state)); },
        [relayId](const std::shared_ptr<rt::MovieClip>&, int) {
            ScreenRoutes::open(&ScreenRoutes::logRelay, {{"relayId", relayId}});
        },
        [relayId](const std::shared_ptr<rt::MovieClip>&, int) {
            ScreenRoutes::open(&ScreenRoutes::settingMenuRelay, {{"relayId", relayId}});
        });
}

void SwitchItem::showName() {
    StateButtonHelper::setCaption(clip(), std::vector<std::string>(LOOKS, LanguageManager::singleton().translate(_relay->name())));
}

void SwitchItem::showLook(const Node& node) {
    StateButtonHelper::state(clip(), switchLook(node.offline(), _relay->value()));
}

void SwitchItem::showScheduleMark() { StateHelper::state(childClip(*clip(), "scheduleIcon"), _relay->isScheduleValid() ? 1 : 0); }

void SwitchItem::onRecordUpdate(const AccessorObjectPtr& record) {
    const bool ownNode = record->accessorType() == AccessorWrapper::ACCESSOR_TYPE_NODE && record->id() == _relay->nodeMacAddr();
    const bool ownRelay = record->accessorType() == AccessorWrapper::ACCESSOR_TYPE_RELAY && record->id() == _relay->id();
    if (!ownNode && !ownRelay) return;
    showName();
    std::weak_ptr<AreaItem> weak = weak_from_this();
    AccessorFactory::singleton().loadAs<Node>(_relay->nodeMacAddr(), [weak](const std::shared_ptr<Node>& node) {
        auto self = std::static_pointer_cast<SwitchItem>(weak.lock());
        if (self && node) self->showLook(*node);
    });
    showScheduleMark();
    StateHelper::state(childClip(*clip(), "irIcon"), _definition == Node::NODE_DEFINE_IRSWITCH ? 1 : 0);
}

}  // namespace hovrel
