#pragma once

#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
}

namespace hovrel {

class PanelHandler;

// One wheel of a date or time picker: a vertical ScrollPanelHelper list of
// "DateItem" rows (three blank rows, the values from `first` to `last`, three
// blank rows) that snaps to a row and scrolls animated. The row at the top of
// its seven-row window gives the chosen value, shown in the middle row and
// written into the wheel's text field when a move ends.
class PickerWheel : public std::enable_shared_from_this<PickerWheel> {
public:
    static constexpr const char* ROW_CLASS = "DateItem";
    static constexpr int BLANK_ROWS = 3;
    static constexpr int TRAILING_KEY = 9999;

    // `leadingKey` is the sort key of the leading blank rows, below `first`.
    PickerWheel(std::string listName, std::string fieldName, int first, int last, int leadingKey);

    // Makes the panel's list clip a wheel and fills it with its rows (once, at load).
    void fill(const PanelHandler& panel);
    // Scrolls so that `value` (brought into range) stands in the middle row.
    void scrollTo(int value);
    int value() const { return _value; }
    void setValue(int value) { _value = value; }
    int first() const { return _first; }
    int last() const { return _last; }

private:
    void addRow(const std::string& caption, int key);
    // The wheel's callback, with the index of the row at the top of the window.
    void onRow(int index);

    std::string _listName;
    std::string _fieldName;
    int _first;
    int _last;
    int _leadingKey;
    int _value = 0;
    std::weak_ptr<rt::DisplayObjectContainer> _list;
    const PanelHandler* _panel = nullptr;
};

}  // namespace hovrel
