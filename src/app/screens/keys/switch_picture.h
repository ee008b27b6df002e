#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

// The drawn switch of the key-setting screens (their child "sample"): four
// group keys `btnGroup0`..`btnGroup3`, four sub-pictures `btnRelay1`..`btnRelay4`
// for a switch of one to four relays, sub-picture N holding the relay keys
// `btnRelay0`..`btnRelay(N-1)` (each with `tfCaption` and `tfAssociate`), and
// the IR detect-length button `btnIrSetLength`. Sub-pictures and their keys
// share names, so every look-up is of a direct child. A picture without some
// of these children (the virtual switch's has relay keys only) simply has
// none of their behaviour.
class SwitchPicture {
public:
    static constexpr int GROUP_KEYS = 4;
    static constexpr int MAX_RELAYS = 4;
    static constexpr int IR_LENGTHS = 3;

    struct Taps {
        std::function<void(int slot)> groupKey;    // group key of that slot
        std::function<void(int button)> relayKey;  // relay key M of the shown sub-picture
        std::function<void(int state)> irLength;   // the IR button, with its state before the tap
    };

    explicit SwitchPicture(std::shared_ptr<rt::MovieClip> sample) : _sample(std::move(sample)) {}

    // Makes the buttons, once per picture.
    void make(Taps taps) const;

    std::shared_ptr<rt::MovieClip> groupKey(int slot) const;
    // Relay key `button` of sub-picture `relays` (1 to 4).
    std::shared_ptr<rt::MovieClip> relayKey(int relays, int button) const;
    std::shared_ptr<rt::MovieClip> irButton() const;

    // All group keys unlit, then the one of `slot` lit (none for -1).
    void lightGroupKey(int slot) const;
    // All relay keys unlit but key `button` (none for -1), lit in every
    // sub-picture that has it.
    void lightRelayKey(int button) const;
    // The n-th relay (n from 1) is called `name` on key n - 1 of sub-pictures n
    // to 4, keeping each key's state, with its association text emptied; then
    // only sub-picture n shows.
    void nameRelay(int n, const std::string& name) const;
    // Writes "(" + name + ")" as the association of a relay key.
    static void showAssociate(const std::shared_ptr<rt::MovieClip>& relayKey, const std::string& name);
    // The IR button shows `length` (a state outside 0 to 2 shows state 0 with
    // the caption of the stored value), when `shown`.
    void showIrLength(bool shown, int length) const;

private:
    std::shared_ptr<rt::MovieClip> subPicture(int relays) const;

    std::shared_ptr<rt::MovieClip> _sample;
};

}  // namespace hovrel
