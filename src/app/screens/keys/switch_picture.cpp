/*
 * Drives the clips of a drawn switch: make turns them into state buttons, and the other methods
 * set their lights, captions and association texts. Group keys and the IR button hang directly on
 * the sample, while a relay key is reached through its sub-picture. Clips are looked up afresh on
 * each call, with null for those the picture lacks. The object holds nothing but the sample
 * pointer, so its copies draw on the same clips.
 */
#include "app/screens/keys/switch_picture.h"

#include "app/managers/language_manager.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <string>
#include <vector>

namespace hovrel {
namespace {

// One caption for each state of a key, 0 unlit and 1 lit; nameRelay writes the relay names later.
const std::vector<std::string> NO_CAPTIONS = {"", ""};

std::shared_ptr<rt::MovieClip> childClip(const std::shared_ptr<rt::MovieClip>& parent, const std::string& name) {
    // A null parent gives null, so relayKey can look inside a missing sub-picture without a test
    // of its own.
    return parent ? std::dynamic_pointer_cast<rt::MovieClip>(parent->getChildByName(name)) : nullptr;
}

void setText(const std::shared_ptr<rt::MovieClip>& parent, const char* name, const std::string& text) {
    if (!parent) return;
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(parent->getChildByName(name))) field->setText(text);
}

std::string relayName(int relays) { return "btnRelay" + std::to_string(relays); }

}  // namespace

// Each callback holds its own copy of the function it calls, so this object need not outlive the
// buttons. An empty function leaves taps on its keys without effect.
void SwitchPicture::make(Taps taps) const {
    for (int slot = 0; slot < GROUP_KEYS; ++slot) {
        StateButtonHelper::make(groupKey(slot), NO_CAPTIONS, [slot, tap = taps.groupKey](const auto&, int) {
            if (tap) tap(slot);
        });
    }
    for (int relays = 1; relays <= MAX_RELAYS; ++relays) {
        // Until a switch's relays are known, the picture of a single relay stands.
        if (auto picture = subPicture(relays)) picture->setVisible(relays == 1);
        // Sub-picture N gets N keys, 1 + 2 + 3 + 4 = 10 in all. The callback reports the key
        // number alone, so key 1 gives the same tap in sub-pictures 2, 3 and 4.
        for (int button = 0; button < relays; ++button) {
            StateButtonHelper::make(relayKey(relays, button), NO_CAPTIONS, [button, tap = taps.relayKey](const auto&, int) {
                if (tap) tap(button);
            });
        }
    }
    // The tap shows the state it is given; the callback reads the state the
    // button had before, kept on the clip until then.
    StateButtonHelper::make(irButton(), std::vector<std::string>(IR_LENGTHS),
                            [tap = taps.irLength](const std::shared_ptr<rt::MovieClip>& clip, int) {
                                if (tap) tap(StateButtonHelper::getState(clip));
                            });
}

std::shared_ptr<rt::MovieClip> SwitchPicture::groupKey(int slot) const { return childClip(_sample, "btnGroup" + std::to_string(slot)); }

std::shared_ptr<rt::MovieClip> SwitchPicture::subPicture(int relays) const { return childClip(_sample, relayName(relays)); }

std::shared_ptr<rt::MovieClip> SwitchPicture::relayKey(int relays, int button) const {
    return childClip(subPicture(relays), "btnRelay" + std::to_string(button));
}

std::shared_ptr<rt::MovieClip> SwitchPicture::irButton() const { return childClip(_sample, "btnIrSetLength"); }

void SwitchPicture::lightGroupKey(int slot) const {
    // Every key is written, so the one lit before goes out without having to be remembered.
    for (int key = 0; key < GROUP_KEYS; ++key) StateButtonHelper::state(groupKey(key), key == slot ? 1 : 0);
}

// Button 2, for example, lights up in sub-pictures 3 and 4, as the smaller two have no such key.
void SwitchPicture::lightRelayKey(int button) const {
    for (int relays = 1; relays <= MAX_RELAYS; ++relays)
        for (int key = 0; key < relays; ++key) StateButtonHelper::state(relayKey(relays, key), key == button ? 1 : 0);
}

// Meant to be called for n = 1, 2, ... in turn. With three relays, the first call names key 0 in
// all four sub-pictures, the second key 1 in 2 to 4, the third key 2 in 3 and 4; sub-picture 3
// then shows with its three keys named.
void SwitchPicture::nameRelay(int n, const std::string& name) const {
    if (n < 1 || n > MAX_RELAYS) return;
    for (int relays = n; relays <= MAX_RELAYS; ++relays) {
        auto key = relayKey(relays, n - 1);
        if (!key) continue;
        StateButtonHelper::setCaption(key, {name, name});
        setText(key, "tfAssociate", "");
        // The state is written back as it was, so naming a lit key leaves it lit.
        StateButtonHelper::state(key, StateButtonHelper::getState(key));
    }
    for (int relays = 1; relays <= MAX_RELAYS; ++relays)
        if (auto picture = subPicture(relays)) picture->setVisible(relays == n);
}

void SwitchPicture::showAssociate(const std::shared_ptr<rt::MovieClip>& relayKey, const std::string& name) {
    setText(relayKey, "tfAssociate", "(" + name + ")");
}

void SwitchPicture::showIrLength(bool shown, int length) const {
    auto button = irButton();
    if (!button) return;
    button->setVisible(shown);
    const std::string caption = LanguageManager::singleton().translate("ir_length_" + std::to_string(length));
    // Each state gets the same caption, so the text matches the stored length even when that is no
    // valid state: for 5 it is the translation of "ir_length_5".
    StateButtonHelper::setCaption(button, std::vector<std::string>(IR_LENGTHS, caption));
    StateButtonHelper::state(button, length);
}

}  // namespace hovrel
