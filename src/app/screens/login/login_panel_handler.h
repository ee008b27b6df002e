#pragma once

#include "framework/ui/popup_panel_handler.h"
#include "runtime/display/event_dispatcher.h"

#include "runtime/json/json_fwd.h"

#include <memory>
#include <optional>
#include <string>

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace hovrel {

class GameTimer;

// The login screen: the name and password fields with their hints, the
// remember-password and automatic-login boxes and the Login button (state 1:
// Cancel). A Login tap opens the link under the typed name and sends the
// login once the link is up; success stores the settings, subscribes push
// messages, takes the server time and the gateway, opens the home screen of
// the account type and closes this screen. The back key exits the application.
class LoginPanelHandler : public PopupPanelHandler {
public:
    // How long a Login tap keeps further taps out while its attempt is open.
    static constexpr double LOCK_MS = 5000;
    // The platform number that the login announces.
    static constexpr int PLATFORM = 1;
    static constexpr const char* SERIES_LABEL = "zandrel";

    static const std::shared_ptr<LoginPanelHandler>& singleton();

    LoginPanelHandler();
    ~LoginPanelHandler() override;

    std::string panelId() const override { return "PanelLogin"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

    bool isLocked() const { return _lock; }
    // "loginName" and "loginPassword" (texts): the fields show these in place
    // of the stored settings and the screen logs in with them once, as if
    // Login had been tapped.
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void onActive() override;

private:
    using Json = rt::Json;

    void makeButtons();
    void followHint(const char* fieldName, const char* hintName);
    void showHints(bool shown);
    void loginTapped(int state);
    void rememberTapped(int state);
    void autoLoginTapped(int state);
    void lock();
    void loginSucceeded(const Json& data);
    void gatewayArrived(const std::shared_ptr<class Gateway>& gateway, bool online);
    void openHomeScreen(const std::shared_ptr<class Account>& account, const std::shared_ptr<Gateway>& gateway);
    void loginFailed();
    // The link failed or was lost before the login answer: the fields stay.
    void loginLost();
    // The offline notice of this login, when the home screen opened above it,
    // goes back on top.
    void raiseOfflineNotice();

    std::shared_ptr<rt::MovieClip> clipNamed(const char* name) const;
    std::weak_ptr<LoginPanelHandler> weakSelf();
    std::shared_ptr<rt::TextField> fieldNamed(const char* name) const;
    std::string fieldText(const char* name) const;
    void setFieldText(const char* name, const std::string& text) const;

    bool _lock = false;
    struct Credentials {
        std::string name;
        std::string password;
    };
    // The login of the coming activation, when a start gave one.
    std::optional<Credentials> _loginOnce;
    // One attempt's lock timer; a new attempt replaces it, so that an older
    // attempt's timer never clears a newer attempt's lock.
    std::unique_ptr<GameTimer> _lockTimer;
    // Set for the one activation that follows a login whose account record
    // could not be had, so that an automatic login does not repeat at once.
    bool _skipAutoLoginOnce = false;
    std::vector<rt::EventListener> _hintListeners;
    // The offline notice of the login under way, until the home screen opens.
    std::weak_ptr<class ConfirmPanelHandler> _offlineNotice;
};

}  // namespace hovrel
