#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class MovieClip;
}

namespace hovrel {

class TextHandler;

// The dialog that adds a remote control to a mobile group: a name and one of
// the remote layouts of the configuration ("remoters"), whose position is the
// type sent with "remoter_add". The chosen type stays across openings; the
// name is emptied at each. An empty name is refused; the dialog closes when
// the server has added the remote control.
//
// Keys of the start parameters:
//   "groupId"  std::string  the mobile group that gets the remote control
class RemoterAddPanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* TYPE_ITEM_CLASS = "RemoterTypeItem";

    static const std::shared_ptr<RemoterAddPanelHandler>& singleton();

    RemoterAddPanelHandler();
    ~RemoterAddPanelHandler() override;

    std::string panelId() const override { return "PanelRemoterAdd"; }
    bool internelAsset() const override { return true; }
    PanelHandler& start(const PanelParam& param = {}) override;

    int chosenType() const { return _type; }

protected:
    void onLoaded(const IAssetLoader* loader) override;
    void onActive() override;
    void onActived() override;

private:
    std::weak_ptr<RemoterAddPanelHandler> weakSelf();
    void makeTypeList();
    void choose(int type);
    void confirm();
    std::shared_ptr<rt::MovieClip> typeList() const;

    std::string _groupId;
    int _type = 0;
    // Each type's item, with the type.
    std::vector<std::pair<int, std::shared_ptr<rt::MovieClip>>> _typeItems;
    std::shared_ptr<TextHandler> _name;
};

}  // namespace hovrel
