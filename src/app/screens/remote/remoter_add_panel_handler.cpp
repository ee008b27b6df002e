/*
 * Asks for a name and a remote type, then has the server add the remote control. onLoaded() builds
 * one list item for each configured layout, and choose() keeps `_type` and the drawn state of the
 * items in step. start() sets the group, and confirm() sends it with the name and type. The dialog
 * stays open until the reply callback closes it.
 */
#include "app/screens/remote/remoter_add_panel_handler.h"

#include "app/managers/api.h"
#include "app/managers/configure_manager.h"
#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/remote/key_entry.h"
#include "app/dialogs/screen_message.h"
#include "app/screens/remote/remote_panel_texts.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/text_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {
namespace {

constexpr int STATE_CHOSEN = 1;

}  // namespace

const std::shared_ptr<RemoterAddPanelHandler>& RemoterAddPanelHandler::singleton() {
    return panelSingleton<RemoterAddPanelHandler>();
}

RemoterAddPanelHandler::RemoterAddPanelHandler() {
    const LanguageManager& language = LanguageManager::singleton();
    attachClosingBackKey(*this);
    attachReturnButton(*this);
    std::make_shared<ButtonHandler>("btnConfirm")
        ->setCaption(language.translate("button_caption_confirm"))
        .setClickHandler([this](int) { confirm(); })
        .attach(*this);
    _name = std::make_shared<TextHandler>("tfName");
    _name->input().selection().attach(*this);
}

RemoterAddPanelHandler::~RemoterAddPanelHandler() = default;

// Needs an object already owned by a shared_ptr: in the constructor shared_from_this() would throw
// std::bad_weak_ptr. That is why the list is built in onLoaded() and not there.
std::weak_ptr<RemoterAddPanelHandler> RemoterAddPanelHandler::weakSelf() {
    return std::static_pointer_cast<RemoterAddPanelHandler>(shared_from_this());
}

PanelHandler& RemoterAddPanelHandler::start(const PanelParam& param) {
    // An absent group becomes "", so the group of an earlier opening does not linger.
    _groupId = param.text("groupId").value_or("");
    return PopupPanelHandler::start(param);
}

void RemoterAddPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    setPanelText(*this, "tfInfoName", "info_remoter_name");
    setPanelText(*this, "tfInfoType", "info_remoter_type");
    makeTypeList();
}

std::shared_ptr<rt::MovieClip> RemoterAddPanelHandler::typeList() const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface("typeList"));
}

void RemoterAddPanelHandler::makeTypeList() {
    auto list = typeList();
    const auto* layouts = ConfigureManager::singleton().getList("remoters");
    // Without the list clip or the configured layouts no item is made, and `_type` keeps its
    // value, 0 at first.
    if (!list || !layouts) return;
    ScrollPanelHelper::make(list, ScrollPanelHelper::SCROLL_TYPE_V);
    // The panel holds the items and each item gets a tap callback, so a strong pointer in the
    // callback could form a cycle that keeps the panel alive.
    std::weak_ptr<RemoterAddPanelHandler> weak = weakSelf();
    int type = 0;
    for (const auto& layout : *layouts) {
        auto item = AssetHelper::makeMovieClipInternel(TYPE_ITEM_CLASS)->clip();
        if (item) {
            const std::string caption =
                LanguageManager::singleton().translate("info_remoter_type_" + entryText(layout, "instanceName"));
            StateButtonHelper::make(item, {caption, caption}, [weak, type](const std::shared_ptr<rt::MovieClip>&, int) {
                if (auto self = weak.lock()) self->choose(type);
            });
            _typeItems.emplace_back(type, item);
            ScrollPanelHelper::addItem(list, item);
        }
        // Counts layouts, not items, because the type is the layout's position in the
        // configuration. If the second of three layouts yields no item, the remaining two still
        // carry types 0 and 2.
        ++type;
    }
    choose(0);
}

void RemoterAddPanelHandler::choose(int type) {
    _type = type;
    // Compares the type stored with each item and not its index in the vector, as the two differ
    // once a layout was skipped. Every item is set, which also clears the previous choice.
    for (const auto& [itemType, item] : _typeItems) StateButtonHelper::state(item, itemType == type ? STATE_CHOSEN : 0);
}

void RemoterAddPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    _name->setText("");
}

void RemoterAddPanelHandler::onActived() {
    PopupPanelHandler::onActived();
    if (auto list = typeList()) ScrollPanelHelper::fixHeight(list);
}

void RemoterAddPanelHandler::confirm() {
    const std::string name = _name->text();
    if (name.empty()) {
        showScreenMessage("confirm_remoter_name_error");
        return;
    }
    // The reply may come after the panel is gone; the callback then finds nothing to lock and does
    // nothing.
    std::weak_ptr<RemoterAddPanelHandler> weak = weakSelf();
    Api::addRemoter(_groupId, name, _type, [weak](const Api::Json&) {
        if (auto self = weak.lock()) self->close();
    });
}

}  // namespace hovrel
