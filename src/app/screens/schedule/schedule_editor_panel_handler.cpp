/*
 * One round of editing runs from start, which fills the held state, through onActive, which shows
 * it, to confirm, which turns it into seconds for the subclass. Taps and pickers change the state
 * in between and redraw just the button or entry concerned. Button callbacks address toggles and
 * entries by index, so both lists must keep the order and size given to the constructor. The loop
 * differs: typing changes the text field, which confirm reads, while _loop keeps the value of the
 * last start.
 */
#include "app/screens/schedule/schedule_editor_panel_handler.h"

#include "app/dialogs/date_picker_panel_handler.h"
#include "app/dialogs/help_panel_handler.h"
#include "app/dialogs/screen_message.h"
#include "app/dialogs/time_picker_panel_handler.h"
#include "app/managers/language_manager.h"
#include "app/managers/utility.h"
#include "app/screens/captioned_button.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/demo_account_guard.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/text_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {
namespace {

constexpr int LOOP_DIGITS = 2;

std::string dateCaption(const WallClock& clock) {
    return LanguageManager::singleton().translate(
        "schedule_date", {{"year", clock.year}, {"month", Utility::fillZero(clock.month)}, {"day", Utility::fillZero(clock.day)}});
}

std::string timeCaption(const WallClock& clock) {
    return LanguageManager::singleton().translate("schedule_time",
                                                  {{"hour", Utility::fillZero(clock.hour)}, {"min", Utility::fillZero(clock.min)}});
}

}  // namespace

// Only the components are attached here; labels and drawn buttons need their surfaces and are set
// up in onLoaded.
ScheduleEditorPanelHandler::ScheduleEditorPanelHandler(Texts texts, const char* helpKey, std::vector<Toggle> toggles,
                                                       std::vector<Entry> entries)
    : _texts(std::move(texts)), _helpKey(helpKey), _toggles(std::move(toggles)), _entries(std::move(entries)) {
    attachClosingBackKey(*this);
    attachCaptionedButton(*this, "btnCancel", "button_caption_return", [this] { close(); });
    attachCaptionedButton(*this, "btnConfirm", "button_caption_confirm", [this] { confirm(); });
    _loopField = std::make_shared<TextHandler>("tfLoop");
    _loopField->restrictNumber(LOOP_DIGITS).input().attach(*this);
}

ScheduleEditorPanelHandler::~ScheduleEditorPanelHandler() = default;

void ScheduleEditorPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const LanguageManager& language = LanguageManager::singleton();
    // An instance that is missing or is not a text field is passed over.
    for (const auto& [instance, key] : _texts)
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(instance)))
            field->setText(language.translate(key));
    auto clip = [this](const std::string& instance) { return std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(instance)); };
    ButtonHelper::make(clip("btnHelp"), language.translate("button_caption_help"),
                       [info = _helpKey](const std::shared_ptr<rt::MovieClip>&) { HelpPanelHandler::singleton()->start({{"info", info}}); });
    // The callback keeps an index and looks the toggle up when tapped. The number passed by the
    // helper goes unused, since tapToggle works from the held flag.
    for (std::size_t i = 0; i < _toggles.size(); ++i)
        StateButtonHelper::make(clip(_toggles[i].instance), {"", ""}, [this, i](const std::shared_ptr<rt::MovieClip>&, int) { tapToggle(i); });
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        ButtonHelper::make(clip(_entries[i].dateInstance), "", [this, i](const std::shared_ptr<rt::MovieClip>&) { pickDate(i); });
        ButtonHelper::make(clip(_entries[i].timeInstance), "", [this, i](const std::shared_ptr<rt::MovieClip>&) { pickTime(i); });
    }
}

PanelHandler& ScheduleEditorPanelHandler::start(const PanelParam& param) {
    // Read once, so that entries started without fields all show the same minute.
    const WallClock now = WallClock::deviceNow();
    for (auto& toggle : _toggles) {
        const auto* on = param.get<bool>(toggle.key);
        toggle.on = on != nullptr && *on;
    }
    // Fields are laid over the present time one by one: with just "hour" 7 and "min" 30 the entry
    // is today at 07:30.
    for (auto& entry : _entries) entry.clock = WallClock::fill(now, param.get<rt::Json>(entry.key));
    _loop = static_cast<int>(param.number("loop").value_or(0));
    return PopupPanelHandler::start(param);
}

// Puts the held state on the screen, which start leaves undone. Toggles and entries appear as last
// edited, the loop field as last started.
void ScheduleEditorPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    for (const auto& toggle : _toggles) showToggle(toggle);
    for (const auto& entry : _entries) showEntry(entry);
    _loopField->setText(std::to_string(_loop));
}

void ScheduleEditorPanelHandler::showEntry(const Entry& entry) const {
    ButtonHelper::setCaption(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(entry.dateInstance)), dateCaption(entry.clock));
    ButtonHelper::setCaption(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(entry.timeInstance)), timeCaption(entry.clock));
}

void ScheduleEditorPanelHandler::showToggle(const Toggle& toggle) const {
    StateButtonHelper::state(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(toggle.instance)), toggle.on ? 1 : 0);
}

// Flips the held flag first and draws the button from it, so that confirm reads what is shown.
void ScheduleEditorPanelHandler::tapToggle(std::size_t index) {
    _toggles[index].on = !_toggles[index].on;
    showToggle(_toggles[index]);
}

// Opens the picker on the entry's present date. Its callback replaces year, month and day, keeps
// the hour and minute, and redraws the entry. It holds the editor weakly, so it does nothing once
// the editor is gone.
void ScheduleEditorPanelHandler::pickDate(std::size_t index) {
    const WallClock& clock = _entries[index].clock;
    std::weak_ptr<ScheduleEditorPanelHandler> weak = weakSelf();
    DatePickerPanelHandler::Callback cbConfirm = [weak, index](int year, int month, int day) {
        auto self = weak.lock();
        if (!self) return;
        Entry& entry = self->_entries[index];
        entry.clock.year = year;
        entry.clock.month = month;
        entry.clock.day = day;
        self->showEntry(entry);
    };
    DatePickerPanelHandler::singleton()->start(
        {{"year", clock.year}, {"month", clock.month}, {"day", clock.day}, {"cbConfirm", cbConfirm}});
}

// The counterpart of pickDate: it replaces the hour and minute and leaves the date alone.
void ScheduleEditorPanelHandler::pickTime(std::size_t index) {
    const WallClock& clock = _entries[index].clock;
    std::weak_ptr<ScheduleEditorPanelHandler> weak = weakSelf();
    TimePickerPanelHandler::Callback cbConfirm = [weak, index](int hour, int min) {
        auto self = weak.lock();
        if (!self) return;
        Entry& entry = self->_entries[index];
        entry.clock.hour = hour;
        entry.clock.min = min;
        self->showEntry(entry);
    };
    TimePickerPanelHandler::singleton()->start({{"hour", clock.hour}, {"min", clock.min}, {"cbConfirm", cbConfirm}});
}

// Converts every entry before handing anything on, so a single time out of range stops the whole
// confirmation and the subclass never gets a partial list.
void ScheduleEditorPanelHandler::confirm() {
    std::weak_ptr<ScheduleEditorPanelHandler> weak = weakSelf();
    unlessDemoAccount([weak] {
        auto self = weak.lock();
        // If the editor was destroyed or is no longer active by the time the guard runs this,
        // nothing is handed on.
        if (!self || !self->isActived()) return;
        // One zone serves all entries. In zone 8 an entry at 08:00 becomes the moment 00:00 UTC of
        // that day.
        const int zone = gatewayZoneHours();
        std::vector<std::int32_t> seconds;
        for (const auto& entry : self->_entries) {
            const std::int64_t moment = entry.clock.seconds(zone);
            // The moment has 64 bits, so it must be checked before the cast to 32 bits below,
            // which could otherwise change its value.
            if (!ScheduleSeconds::fits(moment)) {
                showScreenMessage("confirm_schedule_time_out_of_range");
                return;
            }
            seconds.push_back(static_cast<std::int32_t>(moment));
        }
        // Handed on while the editor is still open. An empty loop field counts as 0.
        self->confirmed(seconds, wholeNumberOf(self->_loopField->text()));
        self->close();
    });
}

// shared_from_this needs an object already owned by a shared_ptr, so this cannot be used in the
// constructor.
std::weak_ptr<ScheduleEditorPanelHandler> ScheduleEditorPanelHandler::weakSelf() {
    return std::static_pointer_cast<ScheduleEditorPanelHandler>(shared_from_this());
}

}  // namespace hovrel
