/*
 * Builds a list row around a device record and redraws it when an update event concerns it. make
 * prepares the buttons, starts listening and draws once; after that a matching event runs redraw,
 * which reads the stored record again and not the one in the message. A relay's name may be
 * completed later by a second load, for its associated relay. The row's look lives in the state of
 * the name button, and uninstall ends the updates and voids late replies.
 */
#include "app/screens/devices/device_manager_item.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/ir.h"
#include "app/objects/relay.h"
#include "app/screens/devices/device_row_rules.h"
#include "framework/ao/accessor_factory.h"
#include "framework/assets/asset_helper.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <optional>

namespace hovrel {

namespace {

constexpr const char* RENAME_BUTTON = "btnRename";
constexpr const char* OPERATE_BUTTON = "btnOperate";
// One caption is set for each DeviceRowLook, 0 to 2, so the name reads the same whichever look is
// shown.
constexpr int LOOKS = 3;

std::string nameOf(const Device& device) {
    if (const auto* relay = dynamic_cast<const Relay*>(&device)) return relay->name();
    if (const auto* ir = dynamic_cast<const IR*>(&device)) return ir->name();
    return "";
}

std::shared_ptr<rt::TextField> captionField(const std::shared_ptr<rt::MovieClip>& button) {
    return button ? button->getChildAs<rt::TextField>("tfCaption") : nullptr;
}

}  // namespace

std::shared_ptr<DeviceManagerItem> DeviceManagerItem::make(const std::shared_ptr<Device>& device, Look look,
                                                           RenameTap onRename) {
    auto clip = AssetHelper::makeMovieClipInternel(CLASS_NAME)->clip();
    if (!clip || !device) return nullptr;
    // The private constructor is out of reach of make_shared. The shared owner must exist before
    // makeButtons and listen, because weak_from_this gives an empty pointer without one and the
    // callbacks would then do nothing.
    auto item = std::shared_ptr<DeviceManagerItem>(new DeviceManagerItem(clip, device, look));
    // The list sorts on this property, so it is set before the caller adds the clip.
    clip->setProperty(ORDER, device->id());
    item->makeButtons(std::move(onRename));
    item->listen();
    item->redraw();
    return item;
}

DeviceManagerItem::DeviceManagerItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<Device> device, Look look)
    : _clip(std::move(clip)), _device(std::move(device)), _look(look) {}

DeviceManagerItem::~DeviceManagerItem() { uninstall(); }

void DeviceManagerItem::makeButtons(RenameTap onRename) {
    const std::weak_ptr<DeviceManagerItem> weak = weak_from_this();
    StateButtonHelper::make(_clip->getChildAs<rt::MovieClip>(RENAME_BUTTON), std::vector<std::string>(LOOKS),
                            [weak, onRename = std::move(onRename)](const std::shared_ptr<rt::MovieClip>&, int) {
                                if (auto self = weak.lock(); self && onRename) onRename(*self);
                            });
    auto operate = _clip->getChildAs<rt::MovieClip>(OPERATE_BUTTON);
    if (!isRelay()) {
        // An IR controller's state cell keeps the drawn text; its colour
        // follows the controller's value, once.
        if (auto caption = captionField(operate))
            caption->setTextColor(_device->value() == 1 ? STATE_ON_COLOR : STATE_OFF_COLOR);
        return;
    }
    ButtonHelper::make(operate, "", [weak](const std::shared_ptr<rt::MovieClip>&) {
        auto self = weak.lock();
        if (!self || !self->_look.operates) return;
        // The value is read at the tap: 0 sends 1, and anything else sends 0. Nothing is redrawn
        // here; the new state shows once an update event for the record comes in.
        Api::opDevice(self->_device->id(), self->_device->value() != 0 ? 0 : 1);
    });
}

void DeviceManagerItem::listen() {
    const std::weak_ptr<DeviceManagerItem> weak = weak_from_this();
    _onUpdate = makeMessageCallback([weak](const GameMessage& message) {
        auto self = weak.lock();
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        if (!self || !record || !*record) return;
        const std::string& id = (*record)->id();
        if (!self->_look.association) {
            if (id == self->_device->id()) self->redraw();
            return;
        }
        const auto type = (*record)->accessorType();
        // A relay that names another relay follows both, as its caption carries both names.
        // associatedId is read at the time of the event, so a changed association is followed
        // without listening anew.
        if (type == self->_device->accessorType() && (id == self->_device->id() || (self->isRelay() && id == self->associatedId())))
            self->redraw();
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void DeviceManagerItem::uninstall() {
    if (_onUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
    // The reset makes a second call, such as the destructor's, do nothing, and it is also the sign
    // by which showName's load callback knows a retired row.
    _onUpdate.reset();
}

void DeviceManagerItem::redraw() {
    showName();
    if (isRelay()) showState();
}

std::string DeviceManagerItem::shownName() const { return LanguageManager::singleton().translate(nameOf(*_device)); }

void DeviceManagerItem::showName() {
    auto rename = _clip->getChildAs<rt::MovieClip>(RENAME_BUTTON);
    const std::string name = shownName();
    // The plain name goes up first, so the row is readable while the associated relay loads and
    // stays so if that load yields nothing.
    StateButtonHelper::setCaption(rename, std::vector<std::string>(LOOKS, name));
    const std::string associated = associatedId();
    if (!_look.association || !isRelay() || !hasAssociation(associated)) return;
    const std::weak_ptr<DeviceManagerItem> weak = weak_from_this();
    AccessorFactory::singleton().loadAs<Relay>(associated, [weak, name](const std::shared_ptr<Relay>& relay) {
        auto self = weak.lock();
        if (!self || !relay || !self->_onUpdate) return;
        const std::string caption = deviceCaption(name, LanguageManager::singleton().translate(relay->name()));
        StateButtonHelper::setCaption(self->_clip->getChildAs<rt::MovieClip>(RENAME_BUTTON),
                                      std::vector<std::string>(LOOKS, caption));
    });
}

void DeviceManagerItem::showState() {
    auto operate = _clip->getChildAs<rt::MovieClip>(OPERATE_BUTTON);
    const int value = _device->value();
    // The state is part of the language key: value 1 looks up device_state_1.
    ButtonHelper::setCaption(operate, LanguageManager::singleton().translate("device_state_" + std::to_string(value)));
    if (!_look.coloured) return;
    if (auto caption = captionField(operate)) caption->setTextColor(value == 1 ? STATE_ON_COLOR : STATE_OFF_COLOR);
}

int DeviceManagerItem::look() const { return StateButtonHelper::getState(_clip->getChildAs<rt::MovieClip>(RENAME_BUTTON)); }

void DeviceManagerItem::setLook(int look) { StateButtonHelper::state(_clip->getChildAs<rt::MovieClip>(RENAME_BUTTON), look); }

bool DeviceManagerItem::isRelay() const { return _device->accessorType() == AccessorWrapper::ACCESSOR_TYPE_RELAY; }

std::string DeviceManagerItem::associatedId() const {
    const auto* relay = dynamic_cast<const Relay*>(_device.get());
    // An IR controller gives an empty id here, which hasAssociation rejects.
    return relay ? relay->associateDevice() : std::string();
}

}  // namespace hovrel
