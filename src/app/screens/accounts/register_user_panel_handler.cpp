/*
 * Lists the alias names of the current gateway and lets the user delete or create them. Rows are
 * rebuilt from the gateway record and never edited one by one: deleting only sends a request, and
 * the list follows when a gateway update is published. Creating checks the limit, opens the alias
 * dialog and starts this screen again once the request is answered.
 */
#include "app/screens/accounts/register_user_panel_handler.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/dialogs/screen_message.h"
#include "app/managers/api.h"
#include "app/managers/configure_manager.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/gateway.h"
#include "app/screens/accounts/register_user_create_panel_handler.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ao/accessor_object.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {
namespace {

void confirmDelete(const std::string& name) {
    PanelParam param{
        {"info", LanguageManager::singleton().translate("confirm_register_user_delete", {{"registerUser", name}})},
        {"style", ConfirmPanelHandler::STYLE_YESNO}};
    // The name is captured by value because the row it came from may be rebuilt while the question
    // is open.
    param.set("cbConfirm", ConfirmPanelHandler::Callback([name] { Api::deleteRegisterUser(name); }));
    std::make_shared<ConfirmPanelHandler>()->start(param);
}

std::shared_ptr<rt::MovieClip> makeRow(const std::string& name) {
    auto row = AssetHelper::makeMovieClipInternel(RegisterUserPanelHandler::ITEM_CLASS)->clip();
    if (!row) return row;
    // The name is both sort key and caption, so the order matches what is read on screen.
    row->setProperty(AccountListScreen::ORDER, name);
    if (auto caption = std::dynamic_pointer_cast<rt::TextField>(row->getChildByName("tfCaption"))) caption->setText(name);
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("btnDelete")), "",
                       [name](const std::shared_ptr<rt::MovieClip>&) { confirmDelete(name); });
    return row;
}

}  // namespace

const std::shared_ptr<RegisterUserPanelHandler>& RegisterUserPanelHandler::singleton() {
    return panelSingleton<RegisterUserPanelHandler>();
}

RegisterUserPanelHandler::RegisterUserPanelHandler()
    : AccountListScreen({"panel_title_register_user", "help_register_user", "button_caption_register_user_create"},
                        SortOptions::DESCENDING) {}

// The subscription exists only if the panel was loaded, hence the check.
RegisterUserPanelHandler::~RegisterUserPanelHandler() {
    if (_onGatewayUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onGatewayUpdate);
}

void RegisterUserPanelHandler::onLoaded(const IAssetLoader* loader) {
    AccountListScreen::onLoaded(loader);
    // Keeps a repeated load from subscribing a second time, which would rebuild the list twice for
    // each update.
    if (_onGatewayUpdate) return;
    // The publisher holds the callback, so a weak pointer keeps the subscription from extending
    // the panel's life.
    std::weak_ptr<RegisterUserPanelHandler> weak = singleton();
    _onGatewayUpdate = makeMessageCallback([weak](const GameMessage& message) {
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        // Updates are published for all kinds of records; only those of gateways matter here.
        if (!record || !*record || (*record)->accessorType() != AccessorWrapper::ACCESSOR_TYPE_GATEWAY) return;
        // The loaded record only has to exist: `build` reads the current gateway from the helper
        // manager, whichever gateway was updated.
        AccessorFactory::singleton().load((*record)->id(), [weak](const AccessorObjectPtr& gateway) {
            auto self = weak.lock();
            if (self && gateway) self->build();
        });
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onGatewayUpdate);
}

void RegisterUserPanelHandler::build() {
    // Cleared before the gateway is looked up, so the list is empty when there is none.
    clearRows();
    const auto& gateway = HelperManager::gateway();
    if (!gateway) return;
    for (const std::string& name : gateway->registerUsers()) addRow(makeRow(name));
}

void RegisterUserPanelHandler::create() {
    const auto& gateway = HelperManager::gateway();
    // Without a gateway the count is 0, so the limit alone decides whether the dialog opens.
    const std::size_t existing = gateway ? gateway->registerUsers().size() : 0;
    const int limit = ConfigureManager::singleton().getInt({"limit", "register_user_count"}).value_or(DEFAULT_USER_COUNT);
    // With a limit of 1, no alias opens the dialog and one alias shows the message. The signed
    // cast matters for a negative limit: compared as unsigned, -1 would become huge and let the
    // dialog open.
    if (static_cast<std::int64_t>(existing) >= limit) {
        showScreenMessage("confirm_user_register_overlimit", {{"limit", limit}});
        return;
    }
    RegisterUserCreatePanelHandler::singleton()->start(
        {{"cbConfirm", CredentialDialog::Callback([](const std::string& name, const std::string& password) {
              // Starting the screen again after the answer brings the user back to the list.
              Api::createRegisterUser(name, password, [](const Api::Json&) { singleton()->start(); });
          })}});
}

}  // namespace hovrel
