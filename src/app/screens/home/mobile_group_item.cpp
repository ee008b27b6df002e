#include "app/screens/home/mobile_group_item.h"

#include "app/objects/accessor_wrapper.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/mobile_group.h"
#include "app/screens/home/mobile_group_on_state.h"
#include "framework/ao/accessor_object.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <string>
#include <utility>

namespace hovrel {

namespace {

constexpr int STATES = 3;

std::shared_ptr<rt::MovieClip> child(const rt::MovieClip& clip, const char* name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(clip.getChildByName(name));
}

void showCount(const std::shared_ptr<rt::MovieClip>& button, int count, int state) {
    if (!button) return;
    const std::string caption = std::to_string(count);
    StateButtonHelper::setCaption(button, std::vector<std::string>(STATES, caption));
    StateButtonHelper::state(button, state);
}

}  // namespace

MobileGroupItem::MobileGroupItem(std::shared_ptr<MobileGroup> group) : _group(std::move(group)) {}

MobileGroupItem::~MobileGroupItem() { uninstall(); }

std::shared_ptr<MobileGroupItem> MobileGroupItem::make(std::shared_ptr<MobileGroup> group, int order, Gestures gestures) {
    std::shared_ptr<MobileGroupItem> item(new MobileGroupItem(std::move(group)));
    item->_clip = AssetHelper::makeMovieClipInternel(CLASS_NAME)->clip();
    if (!item->_clip) return item;
    item->_clip->setProperty(ORDER, order);
    item->makeButtons(std::move(gestures));
    item->showOnState();
    std::weak_ptr<MobileGroupItem> weak = item;
    item->_onUpdate = makeMessageCallback([weak](const GameMessage& message) {
        if (auto self = weak.lock()) self->onRecordUpdate(message);
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, item->_onUpdate);
    return item;
}

void MobileGroupItem::makeButtons(Gestures gestures) {
    const std::vector<std::string> noCaptions(STATES, "");
    const std::string groupId = _group->id();
    auto switchTo = [groupId](int value) {
        return [groupId, value](const std::shared_ptr<rt::MovieClip>&, int) { Api::opMobileGroup(groupId, value); };
    };
    StateButtonHelper::make(child(*_clip, "btnOn"), noCaptions, switchTo(1));
    StateButtonHelper::make(child(*_clip, "btnOff"), noCaptions, switchTo(0));

    std::weak_ptr<MobileGroup> weakGroup = _group;
    auto withGroup = [weakGroup](auto action) {
        return [weakGroup, action](const std::shared_ptr<rt::MovieClip>&, int state) {
            if (auto group = weakGroup.lock()) action(group, state);
        };
    };
    StateButtonHelper::make(
        child(*_clip, "btnSetting"), noCaptions,
        withGroup([tap = gestures.tap](const std::shared_ptr<MobileGroup>& group, int) {
            if (tap) tap(group);
        }),
        withGroup([doubleTap = gestures.doubleTap](const std::shared_ptr<MobileGroup>& group, int state) {
            if (doubleTap) doubleTap(group, state);
        }),
        withGroup([press = gestures.press](const std::shared_ptr<MobileGroup>& group, int) {
            if (press) press(group);
        }));
}

void MobileGroupItem::uninstall() {
    if (_onUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
    _onUpdate.reset();
}

void MobileGroupItem::showOnState() {
    if (!_clip) return;
    const MobileGroupOnState counted = MobileGroupOnState::count(*_group);
    const int state = counted.state();
    auto setting = child(*_clip, "btnSetting");
    showCount(child(*_clip, "btnOn"), counted.on, state);
    showCount(child(*_clip, "btnOff"), counted.total - counted.on, state);
    showCount(setting, counted.total, state);
    if (!setting) return;
    if (auto name = std::dynamic_pointer_cast<rt::TextField>(setting->getChildByName("tfName")))
        name->setText(_group->name());
}

void MobileGroupItem::onRecordUpdate(const GameMessage& message) {
    const auto* record = message.ctxAs<AccessorObjectPtr>();
    if (!record || !*record) return;
    const bool ownGroup = record->get() == _group.get();
    const bool member = (*record)->accessorType() == AccessorWrapper::ACCESSOR_TYPE_RELAY &&
                        _group->slaves().contains((*record)->id());
    if (ownGroup || member) showOnState();
}

std::shared_ptr<rt::MovieClip> MobileGroupAddItem::make(std::function<void()> onTap) {
    auto clip = AssetHelper::makeMovieClipInternel(CLASS_NAME)->clip();
    if (!clip) return clip;
    clip->setProperty(MobileGroupItem::ORDER, ORDER);
    ButtonHelper::make(clip, LanguageManager::singleton().translate("button_caption_mobile_group_add_item"),
                       [onTap = std::move(onTap)](const std::shared_ptr<rt::MovieClip>&) {
                           if (onTap) onTap();
                       });
    return clip;
}

}  // namespace hovrel
