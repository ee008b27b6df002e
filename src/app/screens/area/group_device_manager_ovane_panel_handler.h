#pragma once

#include "framework/subscribe/publisher.h"
#include "framework/task/latest_task.h"
#include "framework/ui/popup_panel_handler.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class AccessorObject;
class DevicePage;
class MenuStrip;
class MobileGroup;

// The control screen of one mobile group for accounts of type 1: a strip of
// tabs (`menuList`) over paged content (`contentList`), one page per tab, of
// the group's switches, curtains, scenes, one remote pad per remote control
// with a layout, and the page that adds a remote control (AreaPageOrder).
// Everything is rebuilt from the group record at each activation and when the
// group's number of remote controls changes; the scene page alone after a
// scene was added or deleted. Loads of an older build add nothing. The device
// is kept awake from the end of the fade-in to the deactivation.
class GroupDeviceManagerOvanePanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* HELP_KEY = "help_group_device_manager_ovane";
    static constexpr const char* MENU_LIST = "menuList";
    static constexpr const char* CONTENT_LIST = "contentList";

    static const std::shared_ptr<GroupDeviceManagerOvanePanelHandler>& singleton();

    GroupDeviceManagerOvanePanelHandler();
    ~GroupDeviceManagerOvanePanelHandler() override;

    std::string panelId() const override { return "PanelGroupDeviceManagerOvane"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    // "groupId" (a std::string): the group to show; absent: the last one.
    // The home screens' "slaves", "curtains" and "scenes" are not read.
    PanelHandler& start(const PanelParam& param = {}) override;

    // The channel browsing of the remote pads ends once this is true: set on
    // a tab tap, a page change, a rebuild and the deactivation.
    bool stopAutoChannel = true;

    const std::string& groupId() const { return _groupId; }
    // The number of the group's remote controls when the remote pages were built.
    std::size_t remoterCount() const { return _remoterCount; }
    const MenuStrip* menus() const { return _menus.get(); }
    // Rebuilds the scene page alone from the group's newest record.
    void refreshScenes();

protected:
    void onActive() override;
    void onActived() override;
    void onDeactive() override;

private:
    void refresh();
    void clearPages();
    void build(const MobileGroup& group, const LatestToken& token, const LatestToken& sceneToken);
    void buildSlaves(const MobileGroup& group, const LatestToken& token);
    void buildCurtains(const MobileGroup& group, const LatestToken& token);
    void buildScenes(const MobileGroup& group, const LatestToken& token);
    void buildRemoters(const MobileGroup& group, const LatestToken& token);
    void addRemoterPage(const std::shared_ptr<class Remoter>& remoter, std::int32_t order);
    void addRemoterAddPage();
    void showPage(const std::shared_ptr<DevicePage>& page, std::int32_t order);
    void onTabTap(const std::shared_ptr<rt::MovieClip>& tab);
    void onPageChange(int page);
    void fitPages();
    void onGroupUpdate(const std::shared_ptr<AccessorObject>& record);
    std::shared_ptr<rt::MovieClip> contentList() const;
    std::weak_ptr<GroupDeviceManagerOvanePanelHandler> weakSelf();

    std::string _groupId;
    std::unique_ptr<MenuStrip> _menus;
    // The pages shown since the last rebuild, by order.
    std::map<std::int32_t, std::shared_ptr<DevicePage>> _pages;
    std::size_t _remoterCount = 0;
    MessageCallback _onUpdated;
};

}  // namespace hovrel
