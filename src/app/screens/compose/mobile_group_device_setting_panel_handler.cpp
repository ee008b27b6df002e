/*
 * Lets the user pick relays, and in a scene also remote-control keys, and hands the picked entries
 * to the caller. A start stores the callback, the mode and the initial selection; activation then
 * builds the list through chained loads, from groups to remote controls to keys and from nodes to
 * relays. Each loaded item becomes a row that looks itself up in the selection. Taps change the
 * selection and the row together, and deactivation empties both. One token per build ties the
 * loads to it, so that results of an earlier build are dropped.
 */
#include "app/screens/compose/mobile_group_device_setting_panel_handler.h"

#include "app/dialogs/help_panel_handler.h"
#include "app/managers/configure_manager.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/gateway.h"
#include "app/objects/mobile_group.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/objects/remoter.h"
#include "app/objects/remoter_custom.h"
#include "app/screens/captioned_button.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/compose/device_selection_row.h"
#include "app/screens/demo_account_guard.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/selection_entry.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <algorithm>

namespace hovrel {
namespace {

// Names the one slot that all loads of this list share: acquiring it anew outdates the tokens
// handed out before.
constexpr const char* LIST_TOKEN = "MobileGroupDeviceSettingPanelHandler.deviceList";
constexpr const char* AIR_PRESET_TYPE = "ir_custom_air";
// The footer with Back and OK under the list, which the list's window stops above.
constexpr double FOOTER_HEIGHT = 136;

// The layout entry of `key` in the remote layout of `remoterType`, when a
// scene may press that key.
const rt::Json* sceneKey(int remoterType, const std::string& key) {
    // The result points into the configuration and is not a copy. Only a boolean true under
    // "scene" lets a key through; a missing flag, a number or a text counts as no.
    const auto* keys = ConfigureManager::singleton().getObject({"remoters", remoterType, "instances"});
    if (keys == nullptr) return nullptr;
    auto found = keys->find(key);
    if (found == keys->end() || !found->is_object()) return nullptr;
    auto scene = found->find("scene");
    return scene != found->end() && scene->is_boolean() && scene->get<bool>() ? &*found : nullptr;
}

// Missing and non-text values both give an empty string, so callers need no check of their own.
std::string layoutText(const rt::Json& entry, const char* key) {
    auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

const std::shared_ptr<MobileGroupDeviceSettingPanelHandler>& MobileGroupDeviceSettingPanelHandler::singleton() {
    return panelSingleton<MobileGroupDeviceSettingPanelHandler>();
}

MobileGroupDeviceSettingPanelHandler::MobileGroupDeviceSettingPanelHandler() {
    attachClosingBackKey(*this);
    // These handlers use the bare pointer because no shared_ptr owns the panel yet, so weakSelf
    // cannot be called here.
    attachCaptionedButton(*this, "btnConfirm", "button_caption_create_group_confirm", [this] { confirm(); });
    attachCaptionedButton(*this, "btnCancel", "button_caption_return", [this] { close(); });
}

MobileGroupDeviceSettingPanelHandler::~MobileGroupDeviceSettingPanelHandler() = default;

void MobileGroupDeviceSettingPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const LanguageManager& language = LanguageManager::singleton();
    const std::pair<const char*, const char*> texts[] = {
        {"tfTitle", "panel_title_group_device_setting"},
        {"tfDeviceNameColumn", "column_device_name"},
        {"tfDeviceStatusColumnOpen", "column_device_status_open"},
        {"tfDeviceStatusColumnClose", "column_device_status_close"},
    };
    for (const auto& [instance, key] : texts)
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(instance)))
            field->setText(language.translate(key));
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface("btnHelp")),
                       language.translate("button_caption_help"),
                       [](const std::shared_ptr<rt::MovieClip>&) { HelpPanelHandler::singleton()->start({{"info", std::string(HELP_KEY)}}); });
    // The kind is compared first, then the choice position, then the id. A chosen relay ("0",
    // "00000002") thus comes before one not chosen ("0", "99999999"), while a chosen key ("2",
    // "00000000") still stays below the dividing line ("1").
    if (auto deviceList = list())
        ScrollPanelHelper::make(deviceList, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1,
                                {DeviceSelectionRow::SORT_KIND, DeviceSelectionRow::SORT_SETTING, DeviceSelectionRow::SORT_ORDER});
}

PanelHandler& MobileGroupDeviceSettingPanelHandler::start(const PanelParam& param) {
    const auto* isScene = param.get<bool>("isScene");
    const auto* slaves = param.get<rt::Json>("slaves");
    _cbSuccess = param.callback<Callback>("cbSuccess");
    // Mode and selection are set before the base class starts the panel, because build reads both
    // on activation.
    _isScene = isScene != nullptr && *isScene;
    // A given list replaces the selection with a copy. Without one, a start that names a callback
    // or a mode is taken as a new task and begins empty.
    if (slaves != nullptr) {
        _settings = DeviceSelection(*slaves);
    } else if (param.has("cbSuccess") || param.has("isScene")) {
        _settings.clear();
    }
    return PopupPanelHandler::start(param);
}

void MobileGroupDeviceSettingPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    build();
}

void MobileGroupDeviceSettingPanelHandler::onActived() {
    PopupPanelHandler::onActived();
    if (auto deviceList = list()) ScrollPanelHelper::fixHeight(deviceList, -FOOTER_HEIGHT);
}

void MobileGroupDeviceSettingPanelHandler::onDeactive() {
    LatestTask::acquire(LIST_TOKEN);  // loads still on their way add nothing
    // Dropping the rows and the selection here means that the next activation shows only what its
    // start supplies. It is also why confirm copies the entries before it closes.
    clearList();
    _settings.clear();
    PopupPanelHandler::onDeactive();
}

void MobileGroupDeviceSettingPanelHandler::clearList() {
    // These are the owning references to the rows; tap handlers and preset loads hold them weakly
    // and do nothing once the rows are gone.
    _rows.clear();
    if (auto deviceList = list()) ScrollPanelHelper::clear(deviceList);
}

void MobileGroupDeviceSettingPanelHandler::build() {
    // Taken before the list is cleared, so that a load of an earlier build cannot put its rows
    // among the new ones. The selection itself is left alone, and without a gateway the list stays
    // empty.
    const LatestToken token = LatestTask::acquire(LIST_TOKEN);
    clearList();
    const auto& gateway = HelperManager::gateway();
    if (!gateway) return;
    if (_isScene) {
        // The line may go in before any row, as the sort keys and not the order of arrival decide
        // the places.
        if (auto split = DeviceSelectionRow::split(); split && list()) ScrollPanelHelper::addItem(list(), split);
        std::weak_ptr<MobileGroupDeviceSettingPanelHandler> weak = weakSelf();
        // The same token travels down through addRemoterRows and addRemoterKeys, so one newer
        // build cuts off the whole chain at whichever step it has reached.
        for (const auto& groupId : gateway->groups())
            AccessorFactory::singleton().loadAs<MobileGroup>(
                groupId, LatestTask::make(token, [weak, token](const std::shared_ptr<MobileGroup>& group) {
                    if (auto self = weak.lock(); self && group) self->addRemoterRows(token, group);
                }));
    }
    // Relays are listed in both modes; only the remote-control part depends on the scene.
    addRelayRows(token, *gateway);
}

void MobileGroupDeviceSettingPanelHandler::addRemoterRows(const LatestToken& token, const std::shared_ptr<MobileGroup>& group) {
    std::weak_ptr<MobileGroupDeviceSettingPanelHandler> weak = weakSelf();
    for (const auto& remoterId : group->remoters())
        AccessorFactory::singleton().loadAs<Remoter>(
            remoterId, LatestTask::make(token, [weak, token](const std::shared_ptr<Remoter>& remoter) {
                if (auto self = weak.lock(); self && remoter) self->addRemoterKeys(token, *remoter);
            }));
}

void MobileGroupDeviceSettingPanelHandler::addRemoterKeys(const LatestToken& token, const Remoter& remoter) {
    std::weak_ptr<MobileGroupDeviceSettingPanelHandler> weak = weakSelf();
    auto onTap = [weak](DeviceSelectionRow& row) {
        if (auto self = weak.lock()) self->keyTapped(row);
    };
    // Learned keys need only the layout's permission for scenes, and take their caption from the
    // layout too.
    for (const auto learned : remoter.assciateIrs()) {
        const auto* layout = sceneKey(remoter.remoterType(), learned.key);
        if (layout == nullptr) continue;
        addRow(DeviceSelectionRow::learnedKey(remoter, learned.key, layoutText(*layout, "caption"), onTap));
    }
    for (const auto custom : remoter.customs()) {
        const auto* layout = sceneKey(remoter.remoterType(), custom.key);
        // Custom keys must also be air presets by their layout type; others get no row, even when
        // a scene may press them.
        if (layout == nullptr || layoutText(*layout, "type") != AIR_PRESET_TYPE) continue;
        auto row = DeviceSelectionRow::airPreset(remoter, custom.key, onTap);
        if (!row) continue;
        // The row goes into the list blank and is filled when its preset arrives, so a slow or
        // failed load does not hide the key. Its place does not depend on the preset.
        addRow(row);
        std::weak_ptr<DeviceSelectionRow> weakRow = row;
        AccessorFactory::singleton().loadAs<RemoterCustom>(
            custom.value, LatestTask::make(token, [weakRow](const std::shared_ptr<RemoterCustom>& preset) {
                // A load that yields no preset passes nullptr, which leaves the row blank.
                if (auto shown = weakRow.lock()) shown->showPreset(preset.get());
            }));
    }
}

void MobileGroupDeviceSettingPanelHandler::addRelayRows(const LatestToken& token, const Gateway& gateway) {
    std::weak_ptr<MobileGroupDeviceSettingPanelHandler> weak = weakSelf();
    // Copied, because the node loads may finish after the gateway reference has ceased to be
    // valid.
    const std::string gatewayId = gateway.id();
    auto onTap = [weak](DeviceSelectionRow& row, RelayChoice::Button button) {
        if (auto self = weak.lock()) self->relayTapped(row, button);
    };
    for (const auto& nodeId : gateway.nodes())
        AccessorFactory::singleton().loadAs<Node>(
            nodeId, LatestTask::make(token, [weak, token, gatewayId, onTap](const std::shared_ptr<Node>& node) {
                // Nodes that name another gateway than the current one are left out together with
                // their relays.
                if (!node || node->gatewayMacAddr() != gatewayId) return;
                for (const auto& deviceId : node->devices())
                    AccessorFactory::singleton().loadAs<Relay>(
                        deviceId, LatestTask::make(token, [weak, node, onTap](const std::shared_ptr<Relay>& relay) {
                            // The handler holds the node itself, since its definition is needed as
                            // the row's node type when the relay arrives.
                            auto self = weak.lock();
                            if (self && relay) self->addRow(DeviceSelectionRow::relay(*relay, node->definition(), onTap));
                        }));
            }));
}

void MobileGroupDeviceSettingPanelHandler::addRow(const std::shared_ptr<DeviceSelectionRow>& row) {
    auto deviceList = list();
    if (!row || !deviceList) return;
    // Must come before addItem: it sets the choice position, and the list sorts the clip by the
    // keys it carries at that moment. A row whose clip could not be made was already turned away
    // above.
    showChoice(*row);
    _rows.push_back(row);
    ScrollPanelHelper::addItem(deviceList, row->clip());
}

// A row found chosen at the build completes its entry and shows it.
void MobileGroupDeviceSettingPanelHandler::showChoice(DeviceSelectionRow& row) {
    const auto index = _settings.lastIndexOf(row.deviceId());
    rt::Json* entry = _settings.lastEntry(row.deviceId());
    // A row without an entry keeps the constructor's state, not chosen and unlit.
    if (!index || entry == nullptr) return;
    row.setSetting(*index);
    (*entry)["nodeType"] = row.nodeType();
    // Entries may come in with fewer fields than a tap would write, so the row's own ids are
    // filled in on the panel's copy. For a relay only the node type is written, and its value
    // decides which buttons light up.
    if (row.nodeType() == SelectionEntry::NODE_TYPE_REMOTER) {
        (*entry)["deviceId"] = row.deviceId();
        (*entry)["remoterId"] = row.remoterId();
        (*entry)["key"] = row.key();
        row.showChosen(true);
    } else {
        row.showRelayChoice(RelayChoice::of(SelectionEntry::value(*entry), _isScene));
    }
}

void MobileGroupDeviceSettingPanelHandler::relayTapped(DeviceSelectionRow& row, RelayChoice::Button button) {
    // The old pair is read from the buttons, so it must be taken before showRelayChoice changes
    // them. In a mobile group, a relay with both lit (value 1) that is tapped on Open ends with
    // Close alone, and its entry is replaced by one with value 0.
    const RelayChoice choice = row.relayChoice().tapped(button, _isScene);
    // The entry is taken out and added anew instead of being edited, so a changed relay moves to
    // the end of the selection. If the tap put out both buttons, nothing is added and the row
    // stays not chosen.
    _settings.removeLast(row.deviceId());
    row.setSetting(DeviceSelection::NOT_CHOSEN);
    if (const auto value = choice.value())
        row.setSetting(_settings.append({{"nodeType", row.nodeType()}, {"deviceId", row.deviceId()}, {"value", *value}}));
    row.showRelayChoice(choice);
    sortIn(row);
}

void MobileGroupDeviceSettingPanelHandler::keyTapped(DeviceSelectionRow& row) {
    // Read before the button changes, as the tap turns the present state round. A key is either in
    // the selection or not, so its entry has no value, unlike a relay's.
    const bool choose = !row.chosen();
    _settings.removeLast(row.deviceId());
    row.setSetting(DeviceSelection::NOT_CHOSEN);
    if (choose)
        row.setSetting(_settings.append({{"nodeType", SelectionEntry::NODE_TYPE_REMOTER},
                                         {"deviceId", row.deviceId()},
                                         {"remoterId", row.remoterId()},
                                         {"key", row.key()}}));
    row.showChosen(choose);
    // Comes last, since the list has to see the new choice position.
    sortIn(row);
}

void MobileGroupDeviceSettingPanelHandler::sortIn(const DeviceSelectionRow& row) {
    // The clip is in the list already; it is handed over again because its sort key has changed.
    if (auto deviceList = list()) ScrollPanelHelper::addItem(deviceList, row.clip());
}

void MobileGroupDeviceSettingPanelHandler::confirm() {
    std::weak_ptr<MobileGroupDeviceSettingPanelHandler> weak = weakSelf();
    // The work is passed on as a function, so the panel is held weakly and checked again when it
    // runs. Once the panel is deactivated its selection is empty, and calling back then would give
    // the caller an empty list in place of the user's choice.
    unlessDemoAccount([weak] {
        auto self = weak.lock();
        if (!self || !self->isActived()) return;
        // The caller gets a copy, and this screen closes after handing it over.
        const rt::Json settings = self->_settings.entries();
        // An empty selection is handed over like any other, so the caller must be ready for an
        // empty list.
        if (self->_cbSuccess) self->_cbSuccess(settings);
        self->close();
    });
}

std::shared_ptr<rt::DisplayObjectContainer> MobileGroupDeviceSettingPanelHandler::list() const {
    // Null while the layout has no such container, so callers test the result before use.
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getInstanceSurface(DEVICE_LIST));
}

std::weak_ptr<MobileGroupDeviceSettingPanelHandler> MobileGroupDeviceSettingPanelHandler::weakSelf() {
    // shared_from_this throws unless a shared_ptr owns the panel, so this is only for use after
    // construction. Loads and taps keep the weak result so that they do not prolong the panel's
    // life.
    return std::static_pointer_cast<MobileGroupDeviceSettingPanelHandler>(shared_from_this());
}

}  // namespace hovrel
