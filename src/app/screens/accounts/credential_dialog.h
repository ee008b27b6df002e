#pragma once

#include "app/screens/accounts/credential_checks.h"
#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hovrel {

class TextHandler;

// A dialog that asks for another login's name (`tfName`, focused with its
// text selected once faded in) and password (`tfPassword`, masked), with OK
// (`btnConfirm`) and Cancel (`btnCancel`, and the back key). OK checks the
// name and password (credential_checks.h, limits from the configuration),
// then the dialog's own rule; the first refusal shows its one-button dialog
// and keeps what was typed. When all pass, the dialog closes and, unless the
// logged-in account is the demo account, hands the name and password to the
// caller. Its fields are emptied each time it has gone.
//
// Keys of the start parameters:
//   "cbConfirm"  a callback of void(std::string name, std::string password)
//                (kept from an earlier start when none is given)
class CredentialDialog : public PopupPanelHandler {
public:
    using Callback = std::function<void(const std::string& name, const std::string& password)>;

    ~CredentialDialog() override;

    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    // `maskedFields`: the password fields, masked and emptied with the name.
    explicit CredentialDialog(std::vector<std::string> maskedFields);

    void onDeactive() override;
    // A further rule after the shared ones; nothing when it holds.
    virtual std::optional<CredentialRefusal> ownCheck() const { return std::nullopt; }
    std::string fieldText(const std::string& name) const;

private:
    void confirm();

    std::vector<std::string> _maskedFields;
    std::shared_ptr<TextHandler> _name;
    Callback _cbConfirm;
};

// Shows a refusal in a one-button dialog.
void showCredentialRefusal(const CredentialRefusal& refusal);

}  // namespace hovrel
