#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {
class MovieClip;
}

namespace hovrel {

class AreaItem;

// One page of the area control screen's content (and the whole list of the
// plain control screen): a "MobileGroupDeviceListItem" clip made into a
// vertical list of `columns` columns sorted on the items' ORDER, with the
// items it shows. `clear` is the page's clean-up: it runs the extra clean-up
// given, stops every item's listener and empties the list.
class DevicePage {
public:
    static constexpr const char* CLASS_NAME = "MobileGroupDeviceListItem";

    // Nothing when the clip cannot be made.
    static std::shared_ptr<DevicePage> make(int columns, std::optional<int> sortOptions);
    // Turns a list clip of a screen into a page (for a screen whose list is its own child).
    static std::shared_ptr<DevicePage> onClip(std::shared_ptr<rt::MovieClip> list, int columns,
                                              std::optional<int> sortOptions);
    ~DevicePage();
    DevicePage(const DevicePage&) = delete;
    DevicePage& operator=(const DevicePage&) = delete;

    const std::shared_ptr<rt::MovieClip>& clip() const { return _clip; }
    // Shows the item; items without a clip are left out.
    void add(std::shared_ptr<AreaItem> item);
    // Shows a clip that has no listener of its own (an add button, a pad).
    void addClip(const std::shared_ptr<rt::MovieClip>& clip);
    void setCleanUp(std::function<void()> cleanUp) { _cleanUp = std::move(cleanUp); }
    void clear();
    const std::vector<std::shared_ptr<AreaItem>>& items() const { return _items; }

private:
    explicit DevicePage(std::shared_ptr<rt::MovieClip> clip) : _clip(std::move(clip)) {}

    std::shared_ptr<rt::MovieClip> _clip;
    std::vector<std::shared_ptr<AreaItem>> _items;
    std::function<void()> _cleanUp;
};

}  // namespace hovrel
