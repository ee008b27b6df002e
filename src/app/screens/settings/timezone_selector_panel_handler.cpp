/*
 * Fills a popup list with the configured zones and hands the picked one to whoever started the
 * panel. start stores the callback, and each activation rebuilds the rows through fill and addRow.
 * A tap runs chosen, which closes the panel, loads the logged-in account and then decides whether
 * the callback is called. The panel is a shared instance, so the stored callback is that of the
 * latest start.
 */
#include "app/screens/settings/timezone_selector_panel_handler.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/account.h"
#include "app/objects/gateway.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/settings/timezone_table.h"
#include "framework/ao/accessor_factory.h"
#include "framework/assets/asset_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <cstdlib>

namespace hovrel {

namespace {

constexpr const char* ROW_CLASS = "TimezoneItem";
constexpr const char* ROW_TEXT = "tfInfo";
constexpr const char* ROW_MARK = "btnEnable";
// State of the mark on the row of the current or tapped zone; the other rows get state 0.
constexpr int MARKED = 1;

}  // namespace

const std::shared_ptr<TimezoneSelectorPanelHandler>& TimezoneSelectorPanelHandler::singleton() {
    return panelSingleton<TimezoneSelectorPanelHandler>();
}

TimezoneSelectorPanelHandler::TimezoneSelectorPanelHandler() {
    attachClosingBackKey(*this);
    attachReturnButton(*this);
}

TimezoneSelectorPanelHandler::~TimezoneSelectorPanelHandler() = default;

void TimezoneSelectorPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle")))
        title->setText(LanguageManager::singleton().translate("panel_title_timezone_selector"));
    // Rows are sorted by the ORDER property that addRow sets on them. NUMERIC matters here:
    // compared as text, 9 would rank above 11.
    if (auto zones = list())
        ScrollPanelHelper::make(zones, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {ORDER},
                                SortOptions::NUMERIC | SortOptions::DESCENDING);
}

PanelHandler& TimezoneSelectorPanelHandler::start(const PanelParam& param) {
    // Stored before the base class starts the panel, so the callback is in place for whatever that
    // start sets off.
    _cbConfirm = param.callback<Callback>("cbConfirm");
    return PopupPanelHandler::start(param);
}

void TimezoneSelectorPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    fill();
}

void TimezoneSelectorPanelHandler::onActived() {
    PopupPanelHandler::onActived();
    if (auto zones = list()) ScrollPanelHelper::fixHeight(zones);
}

void TimezoneSelectorPanelHandler::fill() {
    auto zones = list();
    if (!zones) return;
    // The rows of the previous activation have to go first, or each opening would add the whole
    // table again.
    ScrollPanelHelper::clear(zones);
    const auto& gateway = HelperManager::gateway();
    const std::string current = gateway ? gateway->timezoneName() : std::string();
    for (const auto& zone : configuredTimezones()) addRow(zone, current);
}

void TimezoneSelectorPanelHandler::addRow(const TimezoneEntry& zone, const std::string& current) {
    // The click handler is kept by the row, so it holds the panel weakly and does not keep it
    // alive.
    const std::weak_ptr<TimezoneSelectorPanelHandler> weak =
        std::static_pointer_cast<TimezoneSelectorPanelHandler>(shared_from_this());
    // The row builder borrows zone and current by reference and so has to run before this call
    // returns. The click handler inside it lives longer and therefore takes its own copy of zone.
    AssetHelper::makeMovieClipInternel(ROW_CLASS, {}, [&](const std::shared_ptr<rt::MovieClip>& row, const std::any&) {
        if (auto text = row->getChildAs<rt::TextField>(ROW_TEXT)) text->setText(timezoneRowText(zone));
        auto mark = row->getChildAs<rt::MovieClip>(ROW_MARK);
        StateButtonHelper::make(mark, {"", ""}, [weak, zone](const std::shared_ptr<rt::MovieClip>& clip, int) {
            auto self = weak.lock();
            if (!self || !self->isActived()) return;
            StateButtonHelper::state(clip, MARKED);
            self->chosen(zone);
        });
        StateButtonHelper::state(mark, zone.name == current ? MARKED : 0);
        // The key drops the sign, so offsets -5 and 5 both get key 5 and sort next to each other,
        // below a zone at -11 with key 11.
        row->setProperty(ORDER, std::abs(zone.offset));
        ScrollPanelHelper::addItem(list(), row);
    });
}

void TimezoneSelectorPanelHandler::chosen(const TimezoneEntry& zone) {
    close();
    // The account may arrive after a later start has replaced _cbConfirm, so the callback of this
    // choice is copied now.
    const Callback cbConfirm = _cbConfirm;
    // A cached account is delivered inside this call, an uncached one later. A record of another
    // class arrives as null, just like a failed load.
    AccessorFactory::singleton().loadAs<Account>(StorageManager::loginName(),
                                                 [cbConfirm, zone](const std::shared_ptr<Account>& account) {
                                                     // Without the account nothing is sent.
                                                     if (!account) return;
                                                     // For this account type a panel with the refusal
                                                     // text opens and the callback is not called, so the
                                                     // caller never learns of the choice.
                                                     if (account->accountType() == Account::ACCOUNT_TYPE_EXP) {
                                                         std::make_shared<ConfirmPanelHandler>()->start(
                                                             {{"info", LanguageManager::singleton().translate(
                                                                           "confirm_exp_forbidden")}});
                                                         return;
                                                     }
                                                     if (cbConfirm) cbConfirm(zone.name, zone.offset);
                                                 });
}

// Gives null when the surface is missing or is not a container. fill returns early in that case,
// so addRow starts only after a list was found.
std::shared_ptr<rt::DisplayObjectContainer> TimezoneSelectorPanelHandler::list() const {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getInstanceSurface(LIST));
}

}  // namespace hovrel
