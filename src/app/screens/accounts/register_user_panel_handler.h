#pragma once

#include "app/screens/accounts/account_list_screen.h"
#include "framework/subscribe/publisher.h"

#include <memory>
#include <string>

namespace hovrel {

// The alias names of the current gateway, by name descending as text, each
// with Delete; "New" opens the alias dialog while fewer than the configured
// number exist. The list is built at every activation and at every update of
// a gateway record, open or not.
class RegisterUserPanelHandler : public AccountListScreen {
public:
    static constexpr const char* ITEM_CLASS = "RegisterUserItem";
    static constexpr int DEFAULT_USER_COUNT = 1;

    static const std::shared_ptr<RegisterUserPanelHandler>& singleton();

    RegisterUserPanelHandler();
    ~RegisterUserPanelHandler() override;

    std::string panelId() const override { return "PanelRegisterUser"; }
    void onLoaded(const IAssetLoader* loader) override;

protected:
    void build() override;
    void create() override;

private:
    MessageCallback _onGatewayUpdate;
};

}  // namespace hovrel
