/*
 * Turns one group record into a tab strip and a row of pages. Loading the screen makes the empty
 * strip and content once; each activation then goes through refresh, which outdates running loads,
 * empties both and loads the group, and build starts the loads for each kind of page. Loads may
 * finish in any sequence, so a tab and its page get the same order number and sorting brings them
 * to the same position. Scenes run under a token of their own, which lets their page be rebuilt
 * while the other loads go on.
 */
#include "app/screens/area/group_device_manager_ovane_panel_handler.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/dialogs/rename_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/configure_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/mobile_group.h"
#include "app/objects/mobile_scene.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/objects/remoter.h"
#include "app/screens/area/area_item.h"
#include "app/screens/area/area_page_order.h"
#include "app/screens/area/control_screen_frame.h"
#include "app/screens/area/curtain_item.h"
#include "app/screens/area/device_page.h"
#include "app/screens/area/menu_strip.h"
#include "app/screens/area/relay_with_node.h"
#include "app/screens/area/remoter_page.h"
#include "app/screens/area/scene_creation.h"
#include "app/screens/area/scene_item.h"
#include "app/screens/area/switch_item.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/screen_routes.h"
#include "framework/ao/accessor_factory.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/device/keep_awake.h"
#include "runtime/display/movie_clip.h"

#include <utility>

namespace hovrel {

namespace {

constexpr int SWITCH_COLUMNS = 2;
constexpr int CURTAIN_COLUMNS = 1;
constexpr int SCENE_COLUMNS = 2;

std::string translate(const std::string& key) { return LanguageManager::singleton().translate(key); }

// Kept apart from TaskKey(this), so that a newer scene load outdates scene loads only. The address
// in the name keeps two screen objects from outdating each other.
TaskKey sceneKey(const void* screen) {
    return TaskKey("GroupDeviceManagerOvanePanelHandler.scenes." + std::to_string(reinterpret_cast<std::uintptr_t>(screen)));
}

}  // namespace

const std::shared_ptr<GroupDeviceManagerOvanePanelHandler>& GroupDeviceManagerOvanePanelHandler::singleton() {
    return panelSingleton<GroupDeviceManagerOvanePanelHandler>();
}

GroupDeviceManagerOvanePanelHandler::GroupDeviceManagerOvanePanelHandler() { attachControlScreenExits(*this); }

GroupDeviceManagerOvanePanelHandler::~GroupDeviceManagerOvanePanelHandler() {
    // The callback is empty until onLoaded has run, so a screen that was never loaded has nothing
    // to uninstall.
    if (_onUpdated) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdated);
}

void GroupDeviceManagerOvanePanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    showControlScreenFrame(*this, HELP_KEY);
    // The strip, the content and the update callback can all outlive a use of the screen or are
    // owned by it, so they hold it weakly and do nothing once it is gone.
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weak = weakSelf();
    _menus = std::make_unique<MenuStrip>(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(MENU_LIST)),
                                         [weak](const std::shared_ptr<rt::MovieClip>& tab) {
                                             if (auto self = weak.lock()) self->onTabTap(tab);
                                         });
    if (auto content = contentList()) {
        // Orders have to compare as numbers: the eighth remote control gets 3 + 7 = 10, which as
        // text would come before 3.
        ScrollPanelHelper::make(content, ScrollPanelHelper::SCROLL_TYPE_H, 1, 1, {AreaItem::ORDER}, SortOptions::NUMERIC);
        ScrollPanelHelper::enablePageEffect(content, [weak](int page) {
            if (auto self = weak.lock()) self->onPageChange(page);
        });
        ScrollPanelHelper::enableScrollEffect(content);
    }
    // Made once and kept, so that each activation installs and each deactivation uninstalls the
    // same callback. The context is a pointer to a shared pointer, hence the check of both levels.
    _onUpdated = makeMessageCallback([weak](const GameMessage& message) {
        auto self = weak.lock();
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        if (self && record && *record) self->onGroupUpdate(*record);
    });
}

PanelHandler& GroupDeviceManagerOvanePanelHandler::start(const PanelParam& param) {
    // Stored before the base class starts the screen, because refresh loads the group by this id.
    if (auto groupId = param.text("groupId")) _groupId = *groupId;
    return PopupPanelHandler::start(param);
}

void GroupDeviceManagerOvanePanelHandler::onActive() {
    PopupPanelHandler::onActive();
    refresh();
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdated);
}

void GroupDeviceManagerOvanePanelHandler::onActived() {
    PopupPanelHandler::onActived();
    if (auto content = contentList()) ScrollPanelHelper::fixHeight(content);
    fitPages();
    rt::setKeepAwake(true);
}

void GroupDeviceManagerOvanePanelHandler::onDeactive() {
    stopAutoChannel = true;
    Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdated);
    rt::setKeepAwake(false);
    PopupPanelHandler::onDeactive();
}

// Both tokens are taken before anything is emptied, so a load still running from the last build
// cannot add to the new one. They are then handed down through build instead of being taken again,
// which ties every item load to this refresh.
void GroupDeviceManagerOvanePanelHandler::refresh() {
    // The pads about to go stop browsing at their next tick.
    stopAutoChannel = true;
    const LatestToken token = LatestTask::acquire(TaskKey(this));
    const LatestToken sceneToken = LatestTask::acquire(sceneKey(this));
    if (_menus) _menus->reset();
    clearPages();
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weak = weakSelf();
    AccessorFactory::singleton().loadAs<MobileGroup>(
        _groupId, LatestTask::make(token, [weak, token, sceneToken](const std::shared_ptr<MobileGroup>& group) {
            auto self = weak.lock();
            if (self && group) self->build(*group, token, sceneToken);
        }));
}

void GroupDeviceManagerOvanePanelHandler::clearPages() {
    // Pending load callbacks may still share a page, so dropping it from the map need not destroy
    // it; clearing it explicitly stops its listeners now.
    for (const auto& [order, page] : _pages) page->clear();
    _pages.clear();
    // Also takes away the page for adding a remote control, which is never entered in _pages.
    if (auto content = contentList()) ScrollPanelHelper::clear(content);
}

void GroupDeviceManagerOvanePanelHandler::build(const MobileGroup& group, const LatestToken& token,
                                                const LatestToken& sceneToken) {
    buildSlaves(group, token);
    buildCurtains(group, token);
    buildScenes(group, sceneToken);
    buildRemoters(group, token);
}

// The load callbacks share the page, which stays unseen until a switch has loaded. The first one
// brings the tab and the page, so a group without switches gets neither.
void GroupDeviceManagerOvanePanelHandler::buildSlaves(const MobileGroup& group, const LatestToken& token) {
    auto page = DevicePage::make(SWITCH_COLUMNS, std::nullopt);
    if (!page) return;
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weak = weakSelf();
    for (const auto& member : group.slaves()) {
        loadRelayWithNode(member.key, token, [weak, page](const std::shared_ptr<Relay>& relay, const std::shared_ptr<Node>& node) {
            auto self = weak.lock();
            auto item = self ? SwitchItem::make(relay, *node) : nullptr;
            if (!item) return;
            page->add(item);
            self->_menus->add("tab_relay", translate("button_caption_menu_relay"), AreaPageOrder::SWITCHES);
            self->showPage(page, AreaPageOrder::SWITCHES);
        });
    }
}

void GroupDeviceManagerOvanePanelHandler::buildCurtains(const MobileGroup& group, const LatestToken& token) {
    auto page = DevicePage::make(CURTAIN_COLUMNS, std::nullopt);
    if (!page) return;
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weak = weakSelf();
    for (const auto& curtainId : group.curtains()) {
        loadRelayWithNode(curtainId, token, [weak, page](const std::shared_ptr<Relay>& relay, const std::shared_ptr<Node>& node) {
            auto self = weak.lock();
            // The kind is known only once the node has loaded. An id in the curtain list whose
            // node is something else adds no item and, on its own, no tab.
            if (!self || node->definition() != Node::NODE_DEFINE_CURTAIN) return;
            auto item = CurtainItem::make(relay, *node);
            if (!item) return;
            page->add(item);
            self->_menus->add("tab_curtain", translate("button_caption_menu_curtain"), AreaPageOrder::CURTAINS);
            self->showPage(page, AreaPageOrder::CURTAINS);
        });
    }
}

// Serves both the full build and refreshScenes, each passing its own token. Unlike switches and
// curtains, this page is shown at once, since it holds the add button even when the group has no
// scenes.
void GroupDeviceManagerOvanePanelHandler::buildScenes(const MobileGroup& group, const LatestToken& token) {
    auto page = DevicePage::make(SCENE_COLUMNS, SortOptions::NUMERIC);
    if (!page) return;
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weak = weakSelf();
    auto onListChange = [weak] {
        if (auto self = weak.lock()) self->refreshScenes();
    };
    const auto& scenes = group.scenes();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // The list position travels with the load as the sort key, so the finishing sequence does
        // not matter. An erased scene just leaves a gap: of positions 0, 1 and 2 with 1 erased, 0
        // and 2 are shown.
        AccessorFactory::singleton().loadAs<MobileScene>(
            scenes[i], LatestTask::make(token, [page, order = static_cast<int>(i), onListChange](const std::shared_ptr<MobileScene>& scene) {
                if (scene && !scene->isErased()) page->add(SceneItem::make(scene, order, onListChange));
            }));
    }
    // Copied, so the add button keeps the group it was built for even if start sets another id
    // later.
    const std::string groupId = _groupId;
    page->addClip(SceneAddItem::make([groupId, onListChange] { startSceneCreation(groupId, onListChange); }));
    _menus->add("tab_scene", translate("button_caption_menu_scene"), AreaPageOrder::SCENES);
    showPage(page, AreaPageOrder::SCENES);
}

// Taking the scene token outdates scene loads still under way. The old page stays in place until
// the group record arrives, and is swapped for the new one in the same callback.
void GroupDeviceManagerOvanePanelHandler::refreshScenes() {
    const LatestToken token = LatestTask::acquire(sceneKey(this));
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weak = weakSelf();
    AccessorFactory::singleton().forceLoad(_groupId, LatestTask::make(token, [weak, token](const AccessorObjectPtr& record) {
        auto self = weak.lock();
        auto group = std::dynamic_pointer_cast<MobileGroup>(record);
        if (!self || !group) return;
        if (auto old = self->_pages.find(AreaPageOrder::SCENES); old != self->_pages.end()) {
            // Listeners are stopped and the clip leaves the content before the map entry goes,
            // because the clip is reached through that entry.
            old->second->clear();
            if (auto content = self->contentList()) ScrollPanelHelper::removeItem(content, old->second->clip());
            self->_pages.erase(old);
        }
        self->buildScenes(*group, token);
    }));
}

void GroupDeviceManagerOvanePanelHandler::buildRemoters(const MobileGroup& group, const LatestToken& token) {
    const auto& remoters = group.remoters();
    // Counts the ids in the record, not the pages shown. With 4 remote controls of which one has
    // no layout, 3 pages appear but 4 is stored; storing 3 would make each later update of the
    // group look like a change and rebuild the screen.
    _remoterCount = remoters.size();
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weak = weakSelf();
    for (std::size_t i = 0; i < remoters.size(); ++i) {
        // The order is fixed by list position before loading: index 0 gives 3, right after the
        // scenes at 2.
        AccessorFactory::singleton().loadAs<Remoter>(
            remoters[i], LatestTask::make(token, [weak, order = AreaPageOrder::remoter(i)](const std::shared_ptr<Remoter>& remoter) {
                auto self = weak.lock();
                if (self && remoter) self->addRemoterPage(remoter, order);
            }));
    }
    // Does not wait for the loads above; its order keeps it behind them.
    addRemoterAddPage();
}

// Gives up before touching the strip when the type has no layout or the pad cannot be made, so no
// tab appears without a page. The remote control's id is the tab's key, and the pad uses the same
// key to change the caption later.
void GroupDeviceManagerOvanePanelHandler::addRemoterPage(const std::shared_ptr<Remoter>& remoter, std::int32_t order) {
    const auto* layout = ConfigureManager::singleton().getObject({"remoters", remoter->remoterType()});
    if (!layout) return;
    const std::string remoterId = remoter->id();
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weak = weakSelf();
    auto page = RemoterPage::make(remoter, *layout, [weak, remoterId](const std::string& caption) {
        auto self = weak.lock();
        if (self && self->_menus) self->_menus->setCaption(remoterId, caption);
    });
    if (!page) return;
    const std::string groupId = _groupId;
    // Holds the remote control itself, so the name offered is read when the dialog opens, not when
    // the tab is built.
    auto rename = [remoter] {
        RenamePanelHandler::Callback cbConfirm = [remoterId = remoter->id()](const std::string& name) { Api::rename(remoterId, name); };
        RenamePanelHandler::singleton()->start({{"caption", translate("panel_title_rename_remoter")},
                                                {"defaultName", translate(remoter->name())},
                                                {"cbConfirm", cbConfirm}});
    };
    // Nothing is deleted here: the call is passed to the dialog as its confirm callback, with the
    // group id copied when the page was built.
    auto remove = [remoter, groupId] {
        ConfirmPanelHandler::Callback cbConfirm = [groupId, remoterId = remoter->id()] { Api::deleteRemoter(groupId, remoterId); };
        std::make_shared<ConfirmPanelHandler>()->start(
            {{"info", LanguageManager::singleton().translate("confirm_delete_remoter", {{"remoter_name", remoter->name()}})},
             {"style", static_cast<int>(ConfirmPanelHandler::STYLE_YESNO)},
             {"cbConfirm", cbConfirm}});
    };
    _menus->add(remoterId, translate(remoter->name()), order, rename, remove);
    showPage(page, order);
}

void GroupDeviceManagerOvanePanelHandler::addRemoterAddPage() {
    auto page = AssetHelper::makeMovieClipInternel("RemoterAddItem")->clip();
    auto content = contentList();
    // Returns before the tab is added, for the same reason: each tab position must have its page.
    if (!page || !content) return;
    const std::string groupId = _groupId;
    ButtonHelper::make(childClip(*page, "btnAdd"), translate("button_caption_menu_remoter_add"),
                       [groupId](const std::shared_ptr<rt::MovieClip>&) {
                           ScreenRoutes::open(&ScreenRoutes::remoterAdd, {{"groupId", groupId}});
                       });
    // Stays last as long as the list is shorter than 999997 entries, since index 999996 would be
    // the first to reach 3 + 999996 = 999999.
    page->setProperty(AreaItem::ORDER, AreaPageOrder::REMOTER_ADD);
    ScrollPanelHelper::addItem(content, page);
    _menus->add("tab_remoter_add", translate("button_caption_menu_remoter_add"), AreaPageOrder::REMOTER_ADD);
}

// The order is set before the clip joins the content, so the list has its sort key from the start.
// Switches and curtains call this once per loaded item; the repeated calls write the same map
// entry.
void GroupDeviceManagerOvanePanelHandler::showPage(const std::shared_ptr<DevicePage>& page, std::int32_t order) {
    auto content = contentList();
    if (!content) return;
    page->clip()->setProperty(AreaItem::ORDER, order);
    ScrollPanelHelper::addItem(content, page->clip());
    _pages[order] = page;
}

void GroupDeviceManagerOvanePanelHandler::onTabTap(const std::shared_ptr<rt::MovieClip>& tab) {
    _menus->highlight(tab);
    // The tab's position in the strip serves directly as the page number, which holds only while
    // both sides sort by the same orders.
    if (auto content = contentList()) ScrollPanelHelper::scrollPage(content, _menus->indexOf(tab));
    fitPages();
    stopAutoChannel = true;
}

// The opposite direction of a tab tap: the content has already moved, so only the highlight
// follows and no scroll is started.
void GroupDeviceManagerOvanePanelHandler::onPageChange(int page) {
    stopAutoChannel = true;
    if (_menus) _menus->highlightAt(page);
}

void GroupDeviceManagerOvanePanelHandler::fitPages() {
    for (const auto& [order, page] : _pages) ScrollPanelHelper::fixHeight(page->clip());
}

// Runs for every record update while the screen is active, so other types and groups are turned
// away first. The load takes no token; whether the screen is still up is checked when it finishes.
// Going from 2 remote controls to 3 rebuilds everything, while an update that keeps the count
// leaves the pages alone.
void GroupDeviceManagerOvanePanelHandler::onGroupUpdate(const std::shared_ptr<AccessorObject>& record) {
    if (record->accessorType() != AccessorWrapper::ACCESSOR_TYPE_MOBILEGROUP || record->id() != _groupId) return;
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weak = weakSelf();
    AccessorFactory::singleton().loadAs<MobileGroup>(_groupId, [weak](const std::shared_ptr<MobileGroup>& group) {
        auto self = weak.lock();
        if (self && group && self->isActived() && group->remoters().size() != self->_remoterCount) self->refresh();
    });
}

// Gives nullptr when the clip is absent or of another type, which is why each caller tests the
// result.
std::shared_ptr<rt::MovieClip> GroupDeviceManagerOvanePanelHandler::contentList() const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(CONTENT_LIST));
}

// Needs the screen to be owned by a shared pointer already, so it must not be called from the
// constructor; shared_from_this would throw there.
std::weak_ptr<GroupDeviceManagerOvanePanelHandler> GroupDeviceManagerOvanePanelHandler::weakSelf() {
    return std::static_pointer_cast<GroupDeviceManagerOvanePanelHandler>(shared_from_this());
}

}  // namespace hovrel
