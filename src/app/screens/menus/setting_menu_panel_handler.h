#pragma once

#include "framework/ao/accessor_factory.h"
#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace hovrel {

// What the long-press menus share: the drawn panel's title, Back
// ("btnReturn", a component) and the back key, which close the menu, and
// one-state drawn buttons that act on a tap. The menus run no timers and
// listen for no update messages: every entry loads its record afresh.
class SettingMenuPanelHandler : public PopupPanelHandler {
public:
    bool internelAsset() const override { return true; }

protected:
    SettingMenuPanelHandler();

    // Shows the text of `key` in "tfTitle" (once loaded).
    void showTitle(const char* key) const;
    // Makes the child `instance` a one-state drawn button captioned by `captionKey`.
    void makeMenuButton(const char* instance, const char* captionKey, std::function<void()> onTap) const;
    // Makes "btnHelp" the drawn button that opens the help page of `helpKey`.
    void makeHelpButton(const char* helpKey) const;

    // Runs `action` with the record of `id` once it is loaded; nothing without one.
    template <class Record>
    static void withRecord(const std::string& id, std::function<void(const std::shared_ptr<Record>& record)> action) {
        AccessorFactory::singleton().loadAs<Record>(id, [action = std::move(action)](const std::shared_ptr<Record>& record) {
            if (record) action(record);
        });
    }
    // Asks whether to delete `name` (OK and Cancel); OK runs `onConfirm`.
    static void askToDelete(const std::string& name, std::function<void()> onConfirm);

    template <class Menu>
    std::weak_ptr<Menu> weakSelf() {
        return std::static_pointer_cast<Menu>(shared_from_this());
    }
};

// Opens the rename dialog captioned by `captionKey` with `defaultName`; the
// name it confirms is sent with "set_name" for `id`, and its success shows
// the message `successKey`.
void renameThroughDialog(const std::string& id, const char* captionKey, const std::string& defaultName,
                         const char* successKey);

}  // namespace hovrel
