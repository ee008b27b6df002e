#pragma once

#include "framework/subscribe/publisher.h"
#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

namespace hovrel {

class Gateway;
class MobileGroup;
class MobileGroupItem;

// What the two home screens share: the list of the current gateway's mobile
// groups (one row each, and the add row last), rebuilt at each activation and
// when a group appears or is erased; the unread count of the account's
// messages; the settings and help buttons. The update listeners installed at
// load stay for the whole run. The back key goes on to the system.
class HomePanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* GROUP_LIST = "groupList";

    ~HomePanelHandler() override;

    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

    // The ids of the listed groups, in the order their records arrived.
    const std::vector<std::string>& groups() const { return _groups; }

protected:
    // `helpKey`: the help page that the screen's help button opens.
    explicit HomePanelHandler(const std::string& helpKey);

    void onActive() override;
    void onActived() override;
    void onDeactive() override;

    // Rebuilds the list from the current gateway's groups.
    virtual void refresh();
    // The screen's own buttons (made at load) and its look of the unread count.
    virtual void makeScreenButtons() = 0;
    virtual void showUnread(int unread) = 0;
    // Runs for every record update message, after the shared reactions.
    virtual void onRecordUpdate(const std::shared_ptr<class AccessorObject>& record);

    std::shared_ptr<rt::MovieClip> clipNamed(const char* name) const;
    // Loads the account's Notifications record and shows its unread count.
    void updateUnread();

private:
    void makeList();
    void clearList();
    void addGroupRow(const std::shared_ptr<MobileGroup>& group);
    void addCreateRow();
    void reactToUpdate(const GameMessage& message);
    void groupChanged(const std::string& id);
    void gatewayChanged(const std::string& id);
    std::shared_ptr<rt::DisplayObjectContainer> list() const;
    std::weak_ptr<HomePanelHandler> weakSelf();

    std::vector<std::string> _groups;
    std::vector<std::shared_ptr<MobileGroupItem>> _items;
    MessageCallback _onUpdate;
};

}  // namespace hovrel
