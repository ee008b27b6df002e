#pragma once

#include "framework/subscribe/publisher.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Device;

// One row of the device manager or the offline list ("DeviceManagerItem"):
// the name on the three-look button `btnRename` and the state on
// `btnOperate`. The row keeps its record, sorts on the record's id (the
// clip's "order") and follows the record's updates (and, where the name
// shows the associated relay, that relay's) until it is uninstalled.
class DeviceManagerItem : public std::enable_shared_from_this<DeviceManagerItem> {
public:
    static constexpr const char* CLASS_NAME = "DeviceManagerItem";
    static constexpr const char* ORDER = "order";
    static constexpr std::uint32_t STATE_ON_COLOR = 0xFF0000;
    static constexpr std::uint32_t STATE_OFF_COLOR = 0x000000;

    // What differs between the device manager's rows and the offline list's.
    struct Look {
        bool association;  // the name shows the associated relay
        bool coloured;     // the state is red while on
        bool operates;     // a tap on a relay's state switches it
    };
    using RenameTap = std::function<void(DeviceManagerItem& item)>;

    // The row of `device` (a Relay or an IR controller); nullptr when the
    // library has no row class. `onRename` runs at a tap on the name.
    static std::shared_ptr<DeviceManagerItem> make(const std::shared_ptr<Device>& device, Look look, RenameTap onRename);
    ~DeviceManagerItem();

    const std::shared_ptr<rt::MovieClip>& clip() const { return _clip; }
    const std::shared_ptr<Device>& device() const { return _device; }
    // The record's name as the language look-up shows it.
    std::string shownName() const;
    int look() const;
    void setLook(int look);
    // Stops following updates.
    void uninstall();

private:
    DeviceManagerItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<Device> device, Look look);
    void makeButtons(RenameTap onRename);
    void listen();
    void redraw();
    void showName();
    void showState();
    bool isRelay() const;
    std::string associatedId() const;

    std::shared_ptr<rt::MovieClip> _clip;
    std::shared_ptr<Device> _device;
    Look _look;
    MessageCallback _onUpdate;
};

}  // namespace hovrel
