/*
 * Adds and removes the grey and glow filters on display nodes, and shrinks text to fit its field.
 * Filters are recognised by kind and by one compared attribute, so a node needs no record of what
 * was applied to it. Each change copies the node's filter list, edits the copy and sets it back.
 * The glow colour is shared by the whole process and returns to the default when the process state
 * is reset.
 */
#include "framework/ui/helper/effect_helper.h"

#include "framework/misc/process_state.h"
#include "runtime/display/display_object.h"
#include "runtime/text/text_field.h"

#include <cmath>

namespace hovrel {
namespace {

rt::GlowFilter& sharedGlow() {
    static rt::GlowFilter instance = [] {
        rt::GlowFilter glow;
        glow.color = EffectHelper::DEFAULT_GLOW_COLOR;
        return glow;
    }();
    // A static initialiser runs once, so the reset is registered a single time however often the
    // glow is used.
    static const bool registered = [] {
        registerProcessStateReset([] { instance.color = EffectHelper::DEFAULT_GLOW_COLOR; });
        return true;
    }();
    (void)registered;
    return instance;
}

// The kinds must match before the attributes are compared; other settings of a glow play no part.
bool sameAttributes(const rt::Filter& a, const rt::Filter& b) {
    if (a.index() != b.index()) return false;
    if (const auto* matrix = std::get_if<rt::ColorMatrixFilter>(&a)) return matrix->matrix == std::get<rt::ColorMatrixFilter>(b).matrix;
    return std::get<rt::GlowFilter>(a).color == std::get<rt::GlowFilter>(b).color;
}

// `present` is the index found by the caller, where -1 means absent; any other value leaves the
// list alone.
void putFirstUnlessPresent(rt::DisplayObject& node, const rt::Filter& filter, int present) {
    if (present >= 0) return;
    auto filters = node.filters();
    filters.insert(filters.begin(), filter);
    node.setFilters(std::move(filters));
}

void removeAt(rt::DisplayObject& node, int index) {
    if (index < 0) return;
    auto filters = node.filters();
    filters.erase(filters.begin() + index);
    node.setFilters(std::move(filters));
}

}  // namespace

const rt::ColorMatrixFilter& EffectHelper::grayFilter() {
    // The three weights add up to 1, so white stays white and black stays black; pure red 255
    // becomes about 57 in each channel.
    static const rt::ColorMatrixFilter filter{{0.2225, 0.7169, 0.0606, 0, 0,  //
                                               0.2225, 0.7169, 0.0606, 0, 0,  //
                                               0.2225, 0.7169, 0.0606, 0, 0,  //
                                               0, 0, 0, 1, 0}};
    return filter;
}

const rt::GlowFilter& EffectHelper::glowFilter() { return sharedGlow(); }

int EffectHelper::getIndexFromFilters(const std::vector<rt::Filter>& filters, const rt::Filter& filter) {
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (sameAttributes(filters[i], filter)) return static_cast<int>(i);
    }
    return -1;
}

void EffectHelper::gray(rt::DisplayObject& node) {
    putFirstUnlessPresent(node, grayFilter(), getIndexFromFilters(node.filters(), grayFilter()));
}

void EffectHelper::removeGray(rt::DisplayObject& node) { removeAt(node, getIndexFromFilters(node.filters(), grayFilter())); }

void EffectHelper::glowing(rt::DisplayObject& node, std::uint32_t color) {
    // The colour is set before the search because the search compares it. The list receives a
    // copy, so glows already on other nodes keep their colour.
    sharedGlow().color = color;
    putFirstUnlessPresent(node, sharedGlow(), getIndexFromFilters(node.filters(), sharedGlow()));
}

void EffectHelper::removeGlowing(rt::DisplayObject& node) { removeAt(node, getIndexFromFilters(node.filters(), sharedGlow())); }

void EffectHelper::resizeTextField(rt::TextField* field) {
    if (field == nullptr || field->parent() == nullptr) return;
    // The width is measured again after each step of one. A field 100.8 wide counts as 100, so the
    // text may take at most 94; the size check ends the loop when nothing fits.
    while (field->textWidth() + 6 > std::floor(field->width()) && field->fontSize() > 0) {
        field->setFontSize(field->fontSize() - 1);
    }
}

}  // namespace hovrel
