/*
 * Builds the list's rows: each takes a drawn clip, writes three sort properties on it and wires
 * its buttons to the caller's tap function. The row factories return nullptr when there is no
 * clip, and the constructor starts a row as not chosen. A tap changes nothing here; it reports the
 * row, and the caller then sets the new choice position and button states. Which buttons are lit
 * is kept by the buttons alone and read back from them.
 */
#include "app/screens/compose/device_selection_row.h"

#include "app/managers/language_manager.h"
#include "app/objects/relay.h"
#include "app/objects/remoter.h"
#include "app/objects/remoter_custom.h"
#include "app/screens/selection_entry.h"
#include "framework/assets/asset_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <cstdio>
#include <utility>

namespace hovrel {
namespace {

// One digit each, sorted ahead of the other keys, so relays ("0") stay above the line ("1") and
// remote-control keys ("2") below it, chosen or not.
constexpr int KIND_RELAY = 0;
constexpr int KIND_SPLIT = 1;
constexpr int KIND_REMOTER = 2;
const std::vector<std::string> NO_CAPTIONS = {"", ""};

// Zero padding makes text order match number order: 9 gives "00000009" and 10 gives "00000010",
// whereas a plain "10" would sort before "9". NOT_CHOSEN fills all eight digits, so it comes after
// any smaller position.
std::string settingKey(std::size_t setting) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%08zu", setting);
    return digits;
}

std::string translated(const std::string& key) { return LanguageManager::singleton().translate(key); }

// The number under `key` of a preset's configure map, if it has one.
std::optional<int> presetValue(const RemoterCustom& custom, const char* key) {
    // Asking first tells a missing number from a stored 0, which showPreset draws differently for
    // the mode.
    if (!custom.configure().contains(key)) return std::nullopt;
    return custom.configure().value(key);
}

}  // namespace

DeviceSelectionRow::DeviceSelectionRow(const char* className, int kind, std::string deviceId, int nodeType)
    : _clip(AssetHelper::makeMovieClipInternel(className)->clip()), _deviceId(std::move(deviceId)), _nodeType(nodeType) {
    if (!_clip) return;
    _clip->gotoAndStop(1);
    _clip->setProperty(SORT_KIND, std::to_string(kind));
    _clip->setProperty(SORT_ORDER, _deviceId);
    setSetting(DeviceSelection::NOT_CHOSEN);
}

std::shared_ptr<DeviceSelectionRow> DeviceSelectionRow::relay(const Relay& relay, int definition, RelayTap onTap) {
    std::shared_ptr<DeviceSelectionRow> row(new DeviceSelectionRow(RELAY_CLASS, KIND_RELAY, relay.id(), definition));
    if (!row->_clip) return nullptr;
    row->showText("tfDeviceName", translated(relay.name()));
    // The handlers hold the row weakly, so a button does not keep its row alive and a tap after
    // the row is gone does nothing.
    std::weak_ptr<DeviceSelectionRow> weak = row;
    auto tapOn = [weak, onTap](RelayChoice::Button button) {
        return [weak, onTap, button](const std::shared_ptr<rt::MovieClip>&, int) {
            if (auto self = weak.lock(); self && onTap) onTap(*self, button);
        };
    };
    StateButtonHelper::make(row->child("btnOpen"), NO_CAPTIONS, tapOn(RelayChoice::Button::Open));
    StateButtonHelper::make(row->child("btnClose"), NO_CAPTIONS, tapOn(RelayChoice::Button::Close));
    return row;
}

std::shared_ptr<DeviceSelectionRow> DeviceSelectionRow::remoterKey(const char* className, const Remoter& remoter,
                                                                   const std::string& key, ChooseTap onTap) {
    // Key "k" of remote control "r" gets the id "r_k", under which its selection entry is found.
    // The sort key set below, "rk", replaces the id that the constructor wrote.
    std::shared_ptr<DeviceSelectionRow> row(new DeviceSelectionRow(className, KIND_REMOTER, remoter.id() + "_" + key,
                                                                   SelectionEntry::NODE_TYPE_REMOTER));
    if (!row->_clip) return nullptr;
    row->_remoterId = remoter.id();
    row->_key = key;
    row->_clip->setProperty(SORT_ORDER, remoter.id() + key);
    row->showText("tfRemoterName", translated(remoter.name()));
    row->makeChooseButton(std::move(onTap));
    return row;
}

std::shared_ptr<DeviceSelectionRow> DeviceSelectionRow::learnedKey(const Remoter& remoter, const std::string& key,
                                                                   const std::string& captionKey, ChooseTap onTap) {
    auto row = remoterKey(KEY_CLASS, remoter, key, std::move(onTap));
    if (row) row->showText("tfRemoterKey", translated(captionKey));
    return row;
}

std::shared_ptr<DeviceSelectionRow> DeviceSelectionRow::airPreset(const Remoter& remoter, const std::string& key,
                                                                  ChooseTap onTap) {
    auto row = remoterKey(AIR_CLASS, remoter, key, std::move(onTap));
    // Puts the clip in its blank state, since the preset's numbers are loaded after the row is
    // made.
    if (row) row->showPreset(nullptr);
    return row;
}

std::shared_ptr<rt::MovieClip> DeviceSelectionRow::split() {
    auto clip = AssetHelper::makeMovieClipInternel(SPLIT_CLASS)->clip();
    if (!clip) return clip;
    clip->gotoAndStop(1);
    // The kind alone decides where the line stands, as no row shares it.
    clip->setProperty(SORT_KIND, std::to_string(KIND_SPLIT));
    clip->setProperty(SORT_SETTING, settingKey(0));
    clip->setProperty(SORT_ORDER, std::string("0"));
    return clip;
}

void DeviceSelectionRow::makeChooseButton(ChooseTap onTap) {
    // weak_from_this is empty until a shared_ptr owns the row, so this must run after
    // construction, as in remoterKey; called from the constructor it would leave a button whose
    // taps do nothing.
    std::weak_ptr<DeviceSelectionRow> weak = weak_from_this();
    StateButtonHelper::make(child("btnChoose"), NO_CAPTIONS,
                            [weak, onTap = std::move(onTap)](const std::shared_ptr<rt::MovieClip>&, int) {
                                if (auto self = weak.lock(); self && onTap) onTap(*self);
                            });
}

void DeviceSelectionRow::setSetting(std::size_t setting) {
    if (_clip) _clip->setProperty(SORT_SETTING, settingKey(setting));
}

RelayChoice DeviceSelectionRow::relayChoice() const {
    return {StateButtonHelper::getState(child("btnOpen")) == 1, StateButtonHelper::getState(child("btnClose")) == 1};
}

void DeviceSelectionRow::showRelayChoice(RelayChoice choice) {
    StateButtonHelper::state(child("btnOpen"), choice.open ? 1 : 0);
    StateButtonHelper::state(child("btnClose"), choice.close ? 1 : 0);
}

bool DeviceSelectionRow::chosen() const { return StateButtonHelper::getState(child("btnChoose")) == 1; }

void DeviceSelectionRow::showChosen(bool chosen) { StateButtonHelper::state(child("btnChoose"), chosen ? 1 : 0); }

void DeviceSelectionRow::showPreset(const RemoterCustom* custom) {
    const auto mode = custom ? presetValue(*custom, "mode") : std::nullopt;
    const auto temp = custom ? presetValue(*custom, "temp") : std::nullopt;
    const auto wind = custom ? presetValue(*custom, "wind") : std::nullopt;
    // Frame 1 stands for no mode, so mode 0 goes to frame 2 and mode 3 to frame 5. Wind is shifted
    // by one only: wind 2 goes to frame 3, and wind 0 shares frame 1 with a missing wind.
    if (auto clip = child("mode")) clip->gotoAndStop(mode ? *mode + 2 : 1);
    if (auto clip = child("wind")) clip->gotoAndStop(wind ? *wind + 1 : 1);
    // A preset without a temperature shows "0"; the field is empty only when there is no preset.
    showText("tfTemp", custom ? std::to_string(temp.value_or(0)) : "");
}

std::shared_ptr<rt::MovieClip> DeviceSelectionRow::child(const char* name) const {
    return _clip ? std::dynamic_pointer_cast<rt::MovieClip>(_clip->getChildByName(name)) : nullptr;
}

void DeviceSelectionRow::showText(const char* name, const std::string& text) const {
    if (!_clip) return;
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(_clip->getChildByName(name))) field->setText(text);
}

}  // namespace hovrel
