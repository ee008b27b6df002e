#pragma once

#include "runtime/display/filter.h"

#include <cstdint>
#include <vector>

namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt

namespace hovrel {

// The display filters of the disabled (grey) and highlighted (glowing) looks,
// each one shared filter put at the front of a node's filter list.
class EffectHelper {
public:
    static constexpr std::uint32_t DEFAULT_GLOW_COLOR = 0xFFFF00;

    // Every colour channel becomes 0.2225 red + 0.7169 green + 0.0606 blue;
    // transparency is unchanged.
    static const rt::ColorMatrixFilter& grayFilter();
    // The shared glow: DEFAULT_GLOW_COLOR until glowing sets another colour.
    static const rt::GlowFilter& glowFilter();

    // Puts the grey filter first unless one with the same matrix is there;
    // removeGray takes the first such filter away (so greying twice needs one removal).
    static void gray(rt::DisplayObject& node);
    static void removeGray(rt::DisplayObject& node);
    // Sets the shared glow's colour and puts it first unless a glow of that
    // colour is there; removeGlowing takes away the first glow of the colour
    // of the latest glowing.
    static void glowing(rt::DisplayObject& node, std::uint32_t color = DEFAULT_GLOW_COLOR);
    static void removeGlowing(rt::DisplayObject& node);
    // Lowers the font size of a field on a parent until its text, with 6 units
    // to spare, fits the field's width (or the size reaches 0).
    static void resizeTextField(rt::TextField* field);

protected:
    // The index of the first filter of the same kind as `filter` whose compared
    // attribute (the matrix for a colour matrix, the colour for a glow) equals
    // its own; -1 when there is none.
    static int getIndexFromFilters(const std::vector<rt::Filter>& filters, const rt::Filter& filter);
};

}  // namespace hovrel
