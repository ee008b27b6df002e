#pragma once

#include "app/screens/accounts/credential_dialog.h"

#include <memory>
#include <string>

namespace hovrel {

// The alias dialog: a new alias name, its password and the password again,
// which must match once the shared rules hold.
class RegisterUserCreatePanelHandler : public CredentialDialog {
public:
    static const std::shared_ptr<RegisterUserCreatePanelHandler>& singleton();

    RegisterUserCreatePanelHandler();

    std::string panelId() const override { return "PanelRegisterUserCreate"; }
    void onLoaded(const IAssetLoader* loader) override;

protected:
    std::optional<CredentialRefusal> ownCheck() const override;
};

}  // namespace hovrel
