#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

// The tab strip of the area control screen: a horizontal list of one row of
// "GroupDeviceMenuItem" clips sorted numerically on their ORDER, each a
// two-state button (state 1: highlighted) keyed by a text. The tab of lowest
// order made since the last reset is highlighted as it comes.
class MenuStrip {
public:
    static constexpr const char* CLASS_NAME = "GroupDeviceMenuItem";
    static constexpr std::int32_t NO_ORDER = std::numeric_limits<std::int32_t>::max();

    using Tab = std::shared_ptr<rt::MovieClip>;
    using TabHandler = std::function<void(const Tab& tab)>;
    using Action = std::function<void()>;

    // Makes `strip` the list; `onTap` gets every tapped tab.
    MenuStrip(std::shared_ptr<rt::MovieClip> strip, TabHandler onTap);

    // Forgets every tab and empties the strip.
    void reset();
    // Makes a tab unless one of `key` exists since the last reset. Every tab
    // takes double taps and presses: they run the actions given, and nothing
    // (not even a tap) on a tab without them.
    void add(const std::string& key, const std::string& caption, std::int32_t order, Action doubleTap = nullptr,
             Action press = nullptr);
    // Both captions of the tab of `key`; a key without a tab is ignored.
    void setCaption(const std::string& key, const std::string& caption);
    // Puts every tab into state 0 and `tab` into state 1.
    void highlight(const Tab& tab);
    // Highlights the tab at `index` of the sorted strip and scrolls the strip
    // so that it stands first, as far as the strip reaches; false when the
    // strip has no tab there.
    bool highlightAt(int index);
    // The position of `tab` in the sorted strip, or -1.
    int indexOf(const Tab& tab) const;

    Tab tab(const std::string& key) const;
    std::int32_t orderMin() const { return _menuOrderMin; }
    const std::shared_ptr<rt::MovieClip>& clip() const { return _strip; }

private:
    std::shared_ptr<rt::MovieClip> _strip;
    TabHandler _onTap;
    std::map<std::string, Tab> _menus;
    std::int32_t _menuOrderMin = NO_ORDER;
};

}  // namespace hovrel
