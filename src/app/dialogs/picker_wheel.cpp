/*
 * Turns a scrolling list of rows into a number chooser. fill comes first, since it stores the list
 * and the panel that the other methods use. setValue changes only the stored number, while
 * scrollTo moves the list; the list reports its top row to onRow, which stores the number found
 * there and writes it into the text field.
 */
#include "app/dialogs/picker_wheel.h"

#include "framework/assets/asset_helper.h"
#include "framework/ui/panel_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <algorithm>

namespace hovrel {

PickerWheel::PickerWheel(std::string listName, std::string fieldName, int first, int last, int leadingKey)
    : _listName(std::move(listName)), _fieldName(std::move(fieldName)), _first(first), _last(last),
      _leadingKey(leadingKey), _value(first) {}

void PickerWheel::fill(const PanelHandler& panel) {
    _panel = &panel;
    auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.getInstanceSurface(_listName));
    _list = list;
    ScrollPanelHelper::make(list, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {"order"}, SortOptions::NUMERIC);
    const std::weak_ptr<PickerWheel> weak = weak_from_this();
    // The callback holds the wheel weakly, so the list does not keep it alive and a report after
    // its end does nothing.
    ScrollPanelHelper::enableItemEffect(list, [weak](int index) {
        if (auto self = weak.lock()) self->onRow(index);
    });
    ScrollPanelHelper::enableScrollEffect(list);
    // The blanks let the end values reach the middle row: on a wheel of 0 to 23, top row 0 puts 0
    // in the middle and top row 23 puts 23 there. Their sort keys keep them outside the values.
    for (int i = 0; i < BLANK_ROWS; ++i) addRow("", _leadingKey);
    for (int value = _first; value <= _last; ++value) addRow(std::to_string(value), value);
    for (int i = 0; i < BLANK_ROWS; ++i) addRow("", TRAILING_KEY);
}

void PickerWheel::addRow(const std::string& caption, int key) {
    const std::weak_ptr<rt::DisplayObjectContainer> list = _list;
    AssetHelper::makeMovieClipInternel(ROW_CLASS, {}, [&caption, key, list](const std::shared_ptr<rt::MovieClip>& row, const std::any&) {
        if (auto field = row->getChildAs<rt::TextField>("tfCaption")) field->setText(caption);
        row->setProperty("order", key);
        ScrollPanelHelper::addItem(list.lock(), row);
    });
}

// The top row's index is the value less the first one. With a first value of 1, value 5 gives
// index 4, and the middle row is then row 7, which holds 5. The subtraction runs in long long
// because it could overflow an int.
void PickerWheel::scrollTo(int value) {
    // Far-out values are held within reach of the rows; the list brings the
    // index into range.
    const long long index = std::clamp<long long>(static_cast<long long>(value) - _first, -1, _last - _first + 1);
    ScrollPanelHelper::scrollItem(_list.lock(), static_cast<int>(index));
}

void PickerWheel::onRow(int index) {
    // An index past the values is held at the last one: on a wheel of 0 to 59, 60 gives 59.
    _value = std::min(_first + index, _last);
    if (_panel == nullptr) return;
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(_panel->getInstanceSurface(_fieldName))) {
        field->setText(std::to_string(_value));
    }
}

}  // namespace hovrel
