#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

// What the followed-accounts and alias screens share: the title, the help
// button, the one-column list `accountList` sorted on the rows' "order"
// with the screen's sort options, `btnCreate`, and `btnReturn` and the back
// key that close the screen. Every activation builds the list again.
class AccountListScreen : public PopupPanelHandler {
public:
    static constexpr const char* ACCOUNT_LIST = "accountList";
    static constexpr const char* ORDER = "order";

    struct Texts {
        const char* title;
        const char* help;
        const char* create;
    };

    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

protected:
    AccountListScreen(Texts texts, int sortOptions);

    void onActive() override;
    void onActived() override;
    virtual void build() = 0;
    virtual void create() = 0;
    void clearRows();
    void addRow(const std::shared_ptr<rt::MovieClip>& row);

private:
    std::shared_ptr<rt::MovieClip> list() const;

    Texts _texts;
    int _sortOptions;
};

}  // namespace hovrel
