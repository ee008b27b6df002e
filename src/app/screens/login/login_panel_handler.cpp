/*
 * Runs the login from the filled-in form to the home screen. onActive fills the fields and may
 * press the login button itself; loginTapped then calls Api::start and, once that succeeds,
 * Api::login. On success the settings are saved and the gateway is loaded, then the account, whose
 * type decides which home screen opens. _lock spans an attempt so that a second one cannot start
 * meanwhile; an answer or a timer releases it. The callbacks of requests and loads hold the screen
 * weakly, since they may outlive it.
 */
#include "app/screens/login/login_panel_handler.h"

#include "app/managers/api.h"
#include "app/managers/configure_manager.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/managers/platform_android_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/account.h"
#include "app/objects/gateway.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/login/login_answer.h"
#include "app/screens/screen_routes.h"
#include "framework/ao/accessor_factory.h"
#include "framework/misc/process_state.h"
#include "framework/timer/game_timer.h"
#include "framework/ui/components/back_key_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/panel_manager.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/loop.h"
#include "runtime/text/text_field.h"

#include <optional>
#include <utility>

namespace hovrel {

namespace {

constexpr const char* NAME_FIELD = "tfLoginName";
constexpr const char* NAME_HINT = "tfLoginNameInfo";
constexpr const char* PASSWORD_FIELD = "tfPassword";
constexpr const char* PASSWORD_HINT = "tfPasswordInfo";
constexpr const char* LOGIN_BUTTON = "btnLogin";
constexpr const char* REMEMBER_BOX = "btnRemember";
constexpr const char* AUTO_LOGIN_BOX = "btnAutoLogin";

// States of the login button: the first offers the login, the second is shown during an attempt
// and offers to cancel it.
constexpr int STATE_READY = 0;
constexpr int STATE_CANCEL = 1;

// Builds a new dialog for each notice and returns it so that the caller can find it again later.
std::shared_ptr<ConfirmPanelHandler> showNotice(const std::string& key) {
    auto notice = std::make_shared<ConfirmPanelHandler>();
    notice->start({{"info", LanguageManager::singleton().translate(key)}, {"style", ConfirmPanelHandler::STYLE_YES}});
    return notice;
}

}  // namespace

const std::shared_ptr<LoginPanelHandler>& LoginPanelHandler::singleton() {
    static std::shared_ptr<LoginPanelHandler> instance;
    // The reset is registered once, on the first call. After a reset the next call creates a new
    // panel, so references to the old instance must not be kept across it.
    static const bool registered = [] {
        registerProcessStateReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) instance = std::make_shared<LoginPanelHandler>();
    return instance;
}

LoginPanelHandler::LoginPanelHandler() {
    std::make_shared<BackKeyHandler>()
        ->setKeyHandler([] {
            // With no screen beneath the login to go back to, the back key exits the stage.
            if (auto stage = PanelManager::singleton()->gameStage()) stage->exit();
            return false;
        })
        .attach(*this);
}

LoginPanelHandler::~LoginPanelHandler() = default;

void LoginPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    if (auto series = clipNamed("series")) series->gotoAndStop(SERIES_LABEL);
    if (auto password = fieldNamed(PASSWORD_FIELD)) password->setDisplayAsPassword(true);
    const auto& language = LanguageManager::singleton();
    setFieldText(NAME_HINT, language.translate("info_name"));
    setFieldText(PASSWORD_HINT, language.translate("info_password"));
    showHints(true);
    makeButtons();
    followHint(NAME_FIELD, NAME_HINT);
    followHint(PASSWORD_FIELD, PASSWORD_HINT);
}

void LoginPanelHandler::makeButtons() {
    const auto& language = LanguageManager::singleton();
    std::weak_ptr<LoginPanelHandler> weak = weakSelf();
    // Wraps a member function as a tap callback. The weak pointer avoids a cycle, as the panel
    // holds the buttons that would hold the panel.
    auto tapped = [weak](void (LoginPanelHandler::*handler)(int)) {
        return [weak, handler](const std::shared_ptr<rt::MovieClip>&, int state) {
            if (auto self = weak.lock()) ((*self).*handler)(state);
        };
    };
    StateButtonHelper::make(clipNamed(LOGIN_BUTTON),
                            {language.translate("button_caption_login"), language.translate("button_caption_login_cancel")},
                            tapped(&LoginPanelHandler::loginTapped));
    const std::string remember = language.translate("button_caption_remember_password");
    // Both states carry the same caption, since ticking the box does not change its text.
    StateButtonHelper::make(clipNamed(REMEMBER_BOX), {remember, remember}, tapped(&LoginPanelHandler::rememberTapped));
    const std::string automatic = language.translate("button_caption_auto_login");
    StateButtonHelper::make(clipNamed(AUTO_LOGIN_BOX), {automatic, automatic},
                            tapped(&LoginPanelHandler::autoLoginTapped));
}

// The hint is a text field of its own beside the input field. It hides when the input is touched
// and comes back when focus leaves the input empty.
void LoginPanelHandler::followHint(const char* fieldName, const char* hintName) {
    auto field = fieldNamed(fieldName);
    if (!field) return;
    std::weak_ptr<LoginPanelHandler> weak = weakSelf();
    _hintListeners.push_back(field->addEventListener(rt::EventType::PointerDown, [weak, hintName](rt::Event&) {
        if (auto self = weak.lock())
            if (auto hint = self->fieldNamed(hintName)) hint->setVisible(false);
    }));
    _hintListeners.push_back(field->addEventListener(rt::EventType::FocusOut, [weak, fieldName, hintName](rt::Event&) {
        auto self = weak.lock();
        if (!self || !self->fieldText(fieldName).empty()) return;
        if (auto hint = self->fieldNamed(hintName)) hint->setVisible(true);
    }));
}

void LoginPanelHandler::showHints(bool shown) {
    for (const char* hint : {NAME_HINT, PASSWORD_HINT})
        if (auto field = fieldNamed(hint)) field->setVisible(shown);
}

PanelHandler& LoginPanelHandler::start(const PanelParam& param) {
    // Credentials count only as a pair; if one is missing the other is ignored. They are stored
    // before the base start because onActive picks them up.
    const auto name = param.text("loginName");
    const auto password = param.text("loginPassword");
    if (name && password) _loginOnce = Credentials{*name, *password};
    return PopupPanelHandler::start(param);
}

void LoginPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    // Taken out at once, so that a later opening does not log in with them again.
    const std::optional<Credentials> loginOnce = std::exchange(_loginOnce, std::nullopt);
    showHints(true);
    // The fields are filled from the first source that applies: credentials given to start, then
    // the remembered ones, then nothing. Setting text from code raises no pointer event, so the
    // hints are hidden here by hand.
    if (loginOnce) {
        setFieldText(NAME_FIELD, loginOnce->name);
        setFieldText(PASSWORD_FIELD, loginOnce->password);
        showHints(false);
    } else if (StorageManager::rememberPassword()) {
        setFieldText(NAME_FIELD, StorageManager::loginName());
        setFieldText(PASSWORD_FIELD, StorageManager::loginPassword());
        showHints(false);
    } else {
        setFieldText(NAME_FIELD, "");
        setFieldText(PASSWORD_FIELD, "");
    }
    StateButtonHelper::state(clipNamed(REMEMBER_BOX), StorageManager::rememberPassword() ? 1 : 0);
    StateButtonHelper::state(clipNamed(AUTO_LOGIN_BOX), StorageManager::autoLogin() ? 1 : 0);
    StateButtonHelper::state(clipNamed(LOGIN_BUTTON), STATE_READY);
    // Cleared whether or not it is needed, so it holds back one activation and no later one.
    const bool skipAutoLogin = _skipAutoLoginOnce;
    _skipAutoLoginOnce = false;
    // Given credentials log in whatever the auto login setting or the skip says. The click takes
    // the same path as a tap by the user, including the lock.
    if (loginOnce || (StorageManager::autoLogin() && !skipAutoLogin))
        StateButtonHelper::click(clipNamed(LOGIN_BUTTON), STATE_READY);
}

void LoginPanelHandler::loginTapped(int state) {
    auto button = clipNamed(LOGIN_BUTTON);
    // A tap in the cancel state just puts the button back. _lock stays set, so a new login tried
    // before an answer or the end of LOCK_MS gets the "login_locked" notice.
    if (state != STATE_READY) {
        StateButtonHelper::state(button, STATE_READY);
        return;
    }
    if (_lock) {
        showNotice("login_locked");
        return;
    }
    // The lock and the cancel state are set before the request, so that an answer arriving at once
    // finds them in place to undo.
    lock();
    std::weak_ptr<LoginPanelHandler> weak = weakSelf();
    StateButtonHelper::state(button, STATE_CANCEL);
    // The name goes out with this first request; the password is read from its field when the
    // second one is made.
    Api::start(
        fieldText(NAME_FIELD), PLATFORM,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            Api::login(
                self->fieldText(PASSWORD_FIELD),
                [weak](const Json& data) {
                    if (auto screen = weak.lock()) screen->loginSucceeded(data);
                },
                [weak](int) {
                    if (auto screen = weak.lock()) screen->loginFailed();
                },
                isUsableLoginAnswer);
        },
        [weak] {
            if (auto self = weak.lock()) self->loginLost();
        });
}

// The timer releases _lock after LOCK_MS, so an attempt that gets no answer does not bar the login
// for good. Each attempt replaces the timer of the one before, which keeps an old deadline from
// cutting a new lock short.
void LoginPanelHandler::lock() {
    _lock = true;
    _lockTimer = std::make_unique<GameTimer>(LOCK_MS, [this](double) {
        _lock = false;
        return false;
    });
    _lockTimer->start();
}

void LoginPanelHandler::rememberTapped(int state) {
    const int next = state == 0 ? 1 : 0;
    StateButtonHelper::state(clipNamed(REMEMBER_BOX), next);
    // Automatic login needs the stored password, so it cannot stay ticked without the remember
    // box.
    if (next == 0) StateButtonHelper::state(clipNamed(AUTO_LOGIN_BOX), 0);
}

// Both boxes take the new value: ticking automatic login also ticks remember, and unticking it
// clears both.
void LoginPanelHandler::autoLoginTapped(int state) {
    const int next = state == 0 ? 1 : 0;
    StateButtonHelper::state(clipNamed(AUTO_LOGIN_BOX), next);
    StateButtonHelper::state(clipNamed(REMEMBER_BOX), next);
}

void LoginPanelHandler::loginSucceeded(const Json& data) {
    // The values saved are those in the form when the answer arrives. They must be stored before
    // the account is loaded, because gatewayArrived reads the login name back from StorageManager.
    StorageManager::setLoginName(fieldText(NAME_FIELD));
    StorageManager::setLoginPassword(fieldText(PASSWORD_FIELD));
    StorageManager::setRememberPassword(StateButtonHelper::getState(clipNamed(REMEMBER_BOX)) != 0);
    StorageManager::setAutoLogin(StateButtonHelper::getState(clipNamed(AUTO_LOGIN_BOX)) != 0);
    StorageManager::saveLoginSetting();

    const auto& configuration = ConfigureManager::singleton();
    // Notifications are subscribed to only when a sender id is known.
    if (const auto& sender = Api::senderId())
        PlatformAndroidManager::subscribe(*sender, configuration.getString("notification.android.server").value_or(""),
                                          configuration.getInt("notification.android.port").value_or(0));

    // Gives null for a missing key, so each value below is tested for presence and type together.
    // The pointers lead into data and are valid only while it lives.
    const auto member = [&data](const char* key) -> const Json* {
        if (!data.is_object()) return nullptr;
        auto found = data.find(key);
        return found == data.end() ? nullptr : &*found;
    };
    if (const Json* serverTime = member("serverTime"); serverTime && serverTime->is_number())
        HelperManager::setServerTime(serverTime->get<std::int64_t>());
    const Json* gatewayId = member("gatewayMacAddr");
    const Json* online = member("online");
    // Only an explicit false means offline; with "online" missing or null the gateway is taken to
    // be online.
    const bool isOnline = !(online && online->is_boolean() && !online->get<bool>());

    std::weak_ptr<LoginPanelHandler> weak = weakSelf();
    AccessorFactory::singleton().loadAs<Gateway>(gatewayId && gatewayId->is_string() ? gatewayId->get<std::string>() : "",
                                                 [weak, isOnline](const std::shared_ptr<Gateway>& gateway) {
                                                     if (auto self = weak.lock()) self->gatewayArrived(gateway, isOnline);
                                                 });
}

void LoginPanelHandler::gatewayArrived(const std::shared_ptr<Gateway>& gateway, bool online) {
    if (!gateway) return;
    HelperManager::setGateway(gateway);
    // Forgets the notice of an earlier login, so that raiseOfflineNotice cannot bring that one up.
    _offlineNotice.reset();
    std::weak_ptr<LoginPanelHandler> weak = weakSelf();
    // The account may arrive at once or later. At once, the home screen opens here and the notice
    // below is started after it; later, openHomeScreen brings the notice up again over the new
    // screens.
    AccessorFactory::singleton().loadAs<Account>(StorageManager::loginName(),
                                                 [weak, gateway](const std::shared_ptr<Account>& account) {
                                                     if (auto self = weak.lock()) self->openHomeScreen(account, gateway);
                                                 });
    if (!online) _offlineNotice = showNotice("confirm_gateway_offline_error");
    close();
    // The attempt is over, so a return to this screen can log in without waiting for the timer.
    _lock = false;
}

void LoginPanelHandler::openHomeScreen(const std::shared_ptr<Account>& account, const std::shared_ptr<Gateway>& gateway) {
    if (!account) {
        // Without the account there is no home screen to show: the login
        // screen comes back (after its fade-out, when that is under way).
        std::weak_ptr<LoginPanelHandler> weak = weakSelf();
        // openHomeScreen can run inside gatewayArrived, which calls close() afterwards; a start
        // made directly would be undone by it.
        rt::Loop::current().defer([weak] {
            if (auto self = weak.lock()) {
                // Without this, a stored automatic login would log in again at once, and an
                // account that keeps failing to load would repeat that endlessly.
                self->_skipAutoLoginOnce = true;
                self->start();
            }
        });
        return;
    }
    if (account->accountType() == Account::ACCOUNT_TYPE_OVANE)
        GroupManagerOvanePanelHandler::singleton()->start();
    else
        GroupManagerPanelHandler::singleton()->start();
    // Opened after the home screen, for a gateway whose relays have not been renamed yet.
    if (!gateway->relayRenamed()) ScreenRoutes::open(&ScreenRoutes::relayRename);
    // Comes last, so that the notice is raised over the screens opened above.
    raiseOfflineNotice();
}

void LoginPanelHandler::raiseOfflineNotice() {
    // The pointer is weak, so a dialog already destroyed gives null here. It is cleared right
    // away, as a notice is raised once at most.
    auto notice = _offlineNotice.lock();
    _offlineNotice.reset();
    const auto& panels = PanelManager::singleton();
    // Only while it is still open: a notice already confirmed stays gone.
    if (notice && notice->isActived() && notice->parent() == panels.get()) panels->popup(notice);
}

// Called when Api::start does not succeed. The password stays in its field, so the user can try
// again with one tap.
void LoginPanelHandler::loginLost() {
    _lock = false;
    StateButtonHelper::state(clipNamed(LOGIN_BUTTON), STATE_READY);
}

// Called when the login request itself fails; unlike loginLost, it empties the password, which
// must be typed again.
void LoginPanelHandler::loginFailed() {
    _lock = false;
    setFieldText(PASSWORD_FIELD, "");
    StateButtonHelper::state(clipNamed(LOGIN_BUTTON), STATE_READY);
}

std::shared_ptr<rt::MovieClip> LoginPanelHandler::clipNamed(const char* name) const {
    // Null when the asset has no such instance or it is of another type, so callers that use the
    // clip directly must test it.
    return std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(name));
}

std::shared_ptr<rt::TextField> LoginPanelHandler::fieldNamed(const char* name) const {
    return std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(name));
}

std::string LoginPanelHandler::fieldText(const char* name) const {
    auto field = fieldNamed(name);
    // A missing field reads as an empty text.
    return field ? field->text() : std::string();
}

void LoginPanelHandler::setFieldText(const char* name, const std::string& text) const {
    if (auto field = fieldNamed(name)) field->setText(text);
}

// shared_from_this works only once a shared_ptr owns the panel, so this must not be called from
// the constructor; the buttons and listeners are therefore made in onLoaded.
std::weak_ptr<LoginPanelHandler> LoginPanelHandler::weakSelf() { return std::static_pointer_cast<LoginPanelHandler>(shared_from_this()); }

}  // namespace hovrel
