/*
 * Fills a popup with device rows in two rounds of loads: rebuild asks for the gateway's nodes,
 * nodeArrived filters them and asks for their devices, and deviceArrived turns a taken device into
 * a row. The items, the recorded ids and the clips in the scroll panel describe the same rows, so
 * clearList empties them together. Node updates can lead back to rebuild, and a tap updates the
 * looks of the rows before the rename dialog opens.
 */
#include "app/screens/devices/device_list_panel_handler.h"

#include "app/dialogs/rename_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/device.h"
#include "app/objects/gateway.h"
#include "app/objects/node.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/devices/device_row_rules.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <algorithm>

namespace hovrel {

namespace {

void setText(const std::shared_ptr<rt::DisplayObject>& node, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(node)) field->setText(text);
}

bool listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

DeviceListPanelHandler::DeviceListPanelHandler(Kind kind) : _kind(kind) {
    attachClosingBackKey(*this);
    attachReturnButton(*this);
}

DeviceListPanelHandler::~DeviceListPanelHandler() {
    if (_onNodeUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onNodeUpdate);
    clearList();
}

void DeviceListPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const auto& language = LanguageManager::singleton();
    setText(getInstanceSurface("tfTitle"), language.translate(_kind.titleKey));
    setText(getInstanceSurface("tfDeviceNameColumn"), language.translate("column_device_name"));
    setText(getInstanceSurface("tfDeviceStatusColumn"), language.translate("column_device_status"));
    if (auto devices = list()) ScrollPanelHelper::make(devices, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {DeviceManagerItem::ORDER});
    // A shared pointer captured here would make the panel own itself through _onNodeUpdate. The
    // callback is made here and not in the constructor, where shared_from_this has no owner to
    // share yet.
    const std::weak_ptr<DeviceListPanelHandler> weak = std::static_pointer_cast<DeviceListPanelHandler>(shared_from_this());
    _onNodeUpdate = makeMessageCallback([weak](const GameMessage& message) {
        auto self = weak.lock();
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        if (!self || !record || !*record || (*record)->accessorType() != AccessorWrapper::ACCESSOR_TYPE_NODE) return;
        if (const auto* node = dynamic_cast<const Node*>(record->get())) self->onNodeUpdate(*node);
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onNodeUpdate);
}

void DeviceListPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    rebuild();
}

void DeviceListPanelHandler::onActived() {
    PopupPanelHandler::onActived();
    if (auto devices = list()) ScrollPanelHelper::fixHeight(devices);
}

void DeviceListPanelHandler::clearList() {
    // Uninstalling matters beyond freeing the items: rows() hands out shared pointers, and a row
    // still held elsewhere would otherwise keep listening.
    for (const auto& item : _items) item->uninstall();
    _items.clear();
    _relays.clear();
    if (auto devices = list()) ScrollPanelHelper::clear(devices);
}

void DeviceListPanelHandler::rebuild() {
    // Both rounds of loads wrap their callbacks with this one token, which ties the replies to
    // this rebuild. It is taken before the gateway test, so a rebuild that ends empty takes one
    // too.
    const LatestToken token = LatestTask::acquire(TaskKey(this));
    clearList();
    const auto& gateway = HelperManager::gateway();
    if (!gateway) return;
    const std::weak_ptr<DeviceListPanelHandler> weak = std::static_pointer_cast<DeviceListPanelHandler>(shared_from_this());
    for (const auto& nodeId : gateway->nodes()) {
        AccessorFactory::singleton().loadAs<Node>(nodeId, LatestTask::make(token, [weak, token](const std::shared_ptr<Node>& node) {
                                                      if (auto self = weak.lock()) self->nodeArrived(node, token);
                                                  }));
    }
}

void DeviceListPanelHandler::nodeArrived(const std::shared_ptr<Node>& node, const LatestToken& token) {
    // The gateway is read afresh because it may have changed between request and reply; a node of
    // another gateway is dropped. With offlineNodes false, a node whose offline() is true fails
    // the comparison and adds no rows.
    const auto& gateway = HelperManager::gateway();
    if (!node || !gateway || node->offline() != _kind.offlineNodes || node->gatewayMacAddr() != gateway->id()) return;
    const std::weak_ptr<DeviceListPanelHandler> weak = std::static_pointer_cast<DeviceListPanelHandler>(shared_from_this());
    for (const auto& deviceId : node->devices()) {
        AccessorFactory::singleton().load(deviceId, LatestTask::make(token, [weak](const AccessorObjectPtr& record) {
                                              if (auto self = weak.lock()) self->deviceArrived(record);
                                          }));
    }
}

void DeviceListPanelHandler::deviceArrived(const std::shared_ptr<AccessorObject>& record) {
    if (!record) return;
    const auto type = record->accessorType();
    const bool taken = type == AccessorWrapper::ACCESSOR_TYPE_RELAY || (_kind.takesIr && type == AccessorWrapper::ACCESSOR_TYPE_IR);
    auto device = std::dynamic_pointer_cast<Device>(record);
    // A device whose id is already recorded stops here, so one reached through two nodes or loaded
    // twice still gets one row.
    if (!taken || !device || listed(_relays, record->id())) return;
    _relays.push_back(record->id());
    const std::weak_ptr<DeviceListPanelHandler> weak = std::static_pointer_cast<DeviceListPanelHandler>(shared_from_this());
    // The row's button keeps this callback and the panel keeps the row, so the panel is captured
    // weakly to avoid a cycle.
    auto item = DeviceManagerItem::make(device, _kind.look, [weak](DeviceManagerItem& tapped) {
        if (auto self = weak.lock(); self && self->isActived()) self->renameTapped(tapped);
    });
    if (!item) return;
    _items.push_back(item);
    if (auto devices = list()) ScrollPanelHelper::addItem(devices, item->clip());
}

void DeviceListPanelHandler::renameTapped(DeviceManagerItem& item) {
    // The row is found by address to get its index, since the looks are handled in _items order,
    // which is the order of arrival and not the order on screen. A row no longer in _items is
    // ignored.
    const auto found = std::find_if(_items.begin(), _items.end(), [&](const auto& row) { return row.get() == &item; });
    if (found == _items.end()) return;
    applyLooks(looksAfterTap(looks(), static_cast<std::size_t>(found - _items.begin()), _kind.keepPickedOnTap));
    openRename(item);
}

void DeviceListPanelHandler::openRename(const DeviceManagerItem& item) {
    const std::string id = item.device()->id();
    // The id is copied into the callback, so a confirmed rename does not depend on a row that a
    // rebuild may have removed while the dialog was open.
    const RenamePanelHandler::Callback rename = [id](const std::string& name) { Api::rename(id, name); };
    RenamePanelHandler::singleton()->start(
        {{"caption", LanguageManager::singleton().translate("panel_title_rename_device")},
         {"defaultName", item.shownName()},
         {"cbConfirm", rename}});
}

std::vector<int> DeviceListPanelHandler::looks() const {
    std::vector<int> result;
    for (const auto& item : _items) result.push_back(item->look());
    return result;
}

void DeviceListPanelHandler::applyLooks(const std::vector<int>& looks) {
    for (std::size_t i = 0; i < _items.size() && i < looks.size(); ++i) _items[i]->setLook(looks[i]);
}

void DeviceListPanelHandler::onNodeUpdate(const Node& node) {
    const auto& gateway = HelperManager::gateway();
    if (!gateway || node.gatewayMacAddr() != gateway->id()) return;
    // One recorded device is enough: if the node of a shown relay goes offline, the device manager
    // sees hasRows true with offline true and rebuilds without it.
    const bool hasRows =
        std::any_of(node.devices().begin(), node.devices().end(), [this](const std::string& id) { return listed(_relays, id); });
    if (nodeUpdateRebuilds(node.offline(), hasRows, _kind.offlineNodes)) rebuild();
}

std::vector<std::shared_ptr<DeviceManagerItem>> DeviceListPanelHandler::rows() const {
    std::vector<std::shared_ptr<DeviceManagerItem>> ordered;
    auto devices = list();
    // The list pointer is the loop condition, so a missing list gives no rows; otherwise the loop
    // ends at the first index without a clip.
    for (int i = 0; devices; ++i) {
        auto clip = ScrollPanelHelper::getItem(devices, i);
        if (!clip) break;
        for (const auto& item : _items)
            if (item->clip() == clip) ordered.push_back(item);
    }
    return ordered;
}

std::shared_ptr<rt::DisplayObjectContainer> DeviceListPanelHandler::list() const {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getInstanceSurface(LIST));
}

}  // namespace hovrel
