#pragma once

#include "app/screens/accounts/credential_dialog.h"

#include <memory>
#include <string>

namespace hovrel {

// The follow dialog: the name and password of the account to follow.
class NotificationAccountCreatePanelHandler : public CredentialDialog {
public:
    static const std::shared_ptr<NotificationAccountCreatePanelHandler>& singleton();

    NotificationAccountCreatePanelHandler();

    std::string panelId() const override { return "PanelNotificationAccountCreate"; }
    void onLoaded(const IAssetLoader* loader) override;
};

}  // namespace hovrel
