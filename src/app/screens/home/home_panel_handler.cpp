#include "app/screens/home/home_panel_handler.h"

#include "app/objects/accessor_wrapper.h"
#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/account.h"
#include "app/objects/gateway.h"
#include "app/objects/mobile_group.h"
#include "app/objects/notifications.h"
#include "app/screens/home/mobile_group_creation.h"
#include "app/screens/home/mobile_group_item.h"
#include "app/screens/screen_routes.h"
#include "framework/ao/accessor_factory.h"
#include "framework/task/latest_task.h"
#include "framework/ui/components/back_key_handler.h"
#include "app/components/button_help_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <algorithm>

namespace hovrel {

namespace {

std::string notificationsId() { return StorageManager::loginName() + "_notifications"; }

bool listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The group's control screen, chosen by the type of the logged-in account.
void openGroupControl(const std::shared_ptr<MobileGroup>& group) {
    AccessorFactory::singleton().loadAs<Account>(StorageManager::loginName(), [group](const std::shared_ptr<Account>& account) {
        if (!account) return;
        if (account->accountType() == Account::ACCOUNT_TYPE_OVANE) {
            ScreenRoutes::open(&ScreenRoutes::groupDeviceManagerOvane, {{"slaves", group->slaves().json()},
                                                                         {"curtains", group->curtains()},
                                                                         {"scenes", group->scenes()},
                                                                         {"groupId", group->id()}});
        } else {
            ScreenRoutes::open(&ScreenRoutes::groupDeviceManager, {{"slaves", group->slaves().json()}});
        }
    });
}

MobileGroupItem::Gestures rowGestures() {
    return {
        openGroupControl,
        [](const std::shared_ptr<MobileGroup>& group, int state) {
            ScreenRoutes::open(&ScreenRoutes::logMobileGroup, {{"groupId", group->id()}, {"state", state}});
        },
        [](const std::shared_ptr<MobileGroup>& group) {
            ScreenRoutes::open(&ScreenRoutes::settingMenuMobileGroup, {{"mobileGroupId", group->id()}});
        },
    };
}

}  // namespace

HomePanelHandler::HomePanelHandler(const std::string& helpKey) {
    // The home screens leave the back key to the system.
    std::make_shared<BackKeyHandler>()->setKeyHandler([] { return true; }).attach(*this);
    std::make_shared<ButtonHelpHandler>(helpKey)->attach(*this);
}

HomePanelHandler::~HomePanelHandler() {
    if (_onUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void HomePanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    makeList();
    makeScreenButtons();
    std::weak_ptr<HomePanelHandler> weak = weakSelf();
    _onUpdate = makeMessageCallback([weak](const GameMessage& message) {
        if (auto self = weak.lock()) self->reactToUpdate(message);
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void HomePanelHandler::makeList() {
    if (auto groupList = list())
        ScrollPanelHelper::make(groupList, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {MobileGroupItem::ORDER},
                                SortOptions::NUMERIC);
}

void HomePanelHandler::onActive() {
    PopupPanelHandler::onActive();
    refresh();
    updateUnread();
}

void HomePanelHandler::onActived() {
    PopupPanelHandler::onActived();
    if (auto groupList = list()) ScrollPanelHelper::fixHeight(groupList);
}

void HomePanelHandler::onDeactive() {
    clearList();
    PopupPanelHandler::onDeactive();
}

void HomePanelHandler::clearList() {
    for (const auto& item : _items) item->uninstall();
    _items.clear();
    if (auto groupList = list()) ScrollPanelHelper::clear(groupList);
}

void HomePanelHandler::refresh() {
    const LatestToken token = LatestTask::acquire(TaskKey(this));
    clearList();
    const auto& gateway = HelperManager::gateway();
    const std::vector<std::string> ids = gateway ? gateway->groups() : std::vector<std::string>{};
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle")))
        title->setText(LanguageManager::singleton().translate("panel_title_group_manager", {{"count", ids.size()}}));
    _groups.clear();
    std::weak_ptr<HomePanelHandler> weak = weakSelf();
    for (const auto& id : ids) {
        AccessorFactory::singleton().loadAs<MobileGroup>(
            id, LatestTask::make(token, [weak](const std::shared_ptr<MobileGroup>& group) {
                if (auto self = weak.lock()) self->addGroupRow(group);
            }));
    }
    addCreateRow();
}

void HomePanelHandler::addGroupRow(const std::shared_ptr<MobileGroup>& group) {
    if (!group || group->isErased() || listed(_groups, group->id())) return;
    _groups.push_back(group->id());
    auto item = MobileGroupItem::make(group, static_cast<int>(_groups.size()) - 1, rowGestures());
    if (!item->clip()) return;
    _items.push_back(item);
    if (auto groupList = list()) ScrollPanelHelper::addItem(groupList, item->clip());
}

void HomePanelHandler::addCreateRow() {
    auto clip = MobileGroupAddItem::make(startMobileGroupCreation);
    if (auto groupList = list(); groupList && clip) ScrollPanelHelper::addItem(groupList, clip);
}

void HomePanelHandler::updateUnread() {
    std::weak_ptr<HomePanelHandler> weak = weakSelf();
    AccessorFactory::singleton().loadAs<Notifications>(notificationsId(), [weak](const std::shared_ptr<Notifications>& record) {
        auto self = weak.lock();
        if (self && record) self->showUnread(record->unread());
    });
}

void HomePanelHandler::reactToUpdate(const GameMessage& message) {
    const auto* context = message.ctxAs<AccessorObjectPtr>();
    if (!context || !*context) return;
    const AccessorObjectPtr& record = *context;
    switch (record->accessorType()) {
    case AccessorWrapper::ACCESSOR_TYPE_NOTIFICATIONS:
        if (auto notifications = std::dynamic_pointer_cast<Notifications>(record);
            notifications && notifications->accountId() == StorageManager::loginName())
            updateUnread();
        break;
    case AccessorWrapper::ACCESSOR_TYPE_MOBILEGROUP:
        groupChanged(record->id());
        break;
    case AccessorWrapper::ACCESSOR_TYPE_GATEWAY:
        gatewayChanged(record->id());
        break;
    default:
        break;
    }
    onRecordUpdate(record);
}

void HomePanelHandler::groupChanged(const std::string& id) {
    std::weak_ptr<HomePanelHandler> weak = weakSelf();
    AccessorFactory::singleton().loadAs<MobileGroup>(id, [weak, id](const std::shared_ptr<MobileGroup>& group) {
        auto self = weak.lock();
        if (self && group && (group->isErased() || !listed(self->_groups, id))) self->refresh();
    });
}

void HomePanelHandler::gatewayChanged(const std::string& id) {
    std::weak_ptr<HomePanelHandler> weak = weakSelf();
    AccessorFactory::singleton().loadAs<Gateway>(id, [weak](const std::shared_ptr<Gateway>& gateway) {
        auto self = weak.lock();
        if (!self || !gateway) return;
        const auto& ids = gateway->groups();
        const bool changed = ids.size() != self->_groups.size() ||
                             std::any_of(ids.begin(), ids.end(), [&](const std::string& group) { return !listed(self->_groups, group); });
        if (changed) self->refresh();
    });
}

void HomePanelHandler::onRecordUpdate(const std::shared_ptr<AccessorObject>&) {}

std::shared_ptr<rt::MovieClip> HomePanelHandler::clipNamed(const char* name) const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(name));
}

std::shared_ptr<rt::DisplayObjectContainer> HomePanelHandler::list() const {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getInstanceSurface(GROUP_LIST));
}

std::weak_ptr<HomePanelHandler> HomePanelHandler::weakSelf() { return std::static_pointer_cast<HomePanelHandler>(shared_from_this()); }

}  // namespace hovrel
