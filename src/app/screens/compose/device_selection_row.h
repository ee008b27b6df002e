#pragma once

#include "app/screens/compose/device_selection.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Relay;
class Remoter;
class RemoterCustom;

// One row of the device selection's list, on its drawn clip, with the three
// sort keys of the list: the kind (relays, the dividing line, remote-control
// keys), the choice position and the row's id. The keys are texts of equal
// width, so the list sorts them as text in one pass: the choice position is
// written with eight digits.
class DeviceSelectionRow : public std::enable_shared_from_this<DeviceSelectionRow> {
public:
    static constexpr const char* SORT_KIND = "ir";
    static constexpr const char* SORT_SETTING = "setting";
    static constexpr const char* SORT_ORDER = "order";

    static constexpr const char* RELAY_CLASS = "MobileGroupDeviceItem";
    static constexpr const char* SPLIT_CLASS = "MobileGroupSplitItem";
    static constexpr const char* KEY_CLASS = "MobileGroupIRItem";
    static constexpr const char* AIR_CLASS = "MobileGroupAirItem";

    using RelayTap = std::function<void(DeviceSelectionRow& row, RelayChoice::Button button)>;
    using ChooseTap = std::function<void(DeviceSelectionRow& row)>;

    // A relay of a node of `definition`; nullptr when the class is missing.
    static std::shared_ptr<DeviceSelectionRow> relay(const Relay& relay, int definition, RelayTap onTap);
    // A learned key of a remote control, captioned by the layout's `captionKey`.
    static std::shared_ptr<DeviceSelectionRow> learnedKey(const Remoter& remoter, const std::string& key,
                                                          const std::string& captionKey, ChooseTap onTap);
    // An air-conditioner preset; it shows no preset until showPreset.
    static std::shared_ptr<DeviceSelectionRow> airPreset(const Remoter& remoter, const std::string& key, ChooseTap onTap);
    // The dividing line between the relays and the remote-control keys.
    static std::shared_ptr<rt::MovieClip> split();

    const std::shared_ptr<rt::MovieClip>& clip() const { return _clip; }
    const std::string& deviceId() const { return _deviceId; }
    int nodeType() const { return _nodeType; }
    const std::string& remoterId() const { return _remoterId; }
    const std::string& key() const { return _key; }

    // The choice position: DeviceSelection::NOT_CHOSEN, or where its entry stands.
    void setSetting(std::size_t setting);

    // Relay rows: the lit pair.
    RelayChoice relayChoice() const;
    void showRelayChoice(RelayChoice choice);
    // Remote-control rows: whether the key is chosen.
    bool chosen() const;
    void showChosen(bool chosen);
    // Air-preset rows: the preset's mode, temperature and wind; nullptr shows none.
    void showPreset(const RemoterCustom* custom);

private:
    DeviceSelectionRow(const char* className, int kind, std::string deviceId, int nodeType);
    // A row of a key of a remote control, of the row class `className`.
    static std::shared_ptr<DeviceSelectionRow> remoterKey(const char* className, const Remoter& remoter,
                                                          const std::string& key, ChooseTap onTap);
    std::shared_ptr<rt::MovieClip> child(const char* name) const;
    void showText(const char* name, const std::string& text) const;
    void makeChooseButton(ChooseTap onTap);

    std::shared_ptr<rt::MovieClip> _clip;
    std::string _deviceId;
    int _nodeType;
    std::string _remoterId;
    std::string _key;
};

}  // namespace hovrel
