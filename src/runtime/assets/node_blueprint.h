#pragma once

#include "runtime/display/bitmap_data.h"
#include "runtime/display/filter.h"
#include "runtime/display/graphics.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_format.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// One figure of a shape, as the package draws it.
struct FigureBlueprint {
    GraphicsItem::Kind kind = GraphicsItem::Kind::Rect;
    Rect rect;
    double radiusX = 0;
    double radiusY = 0;
    std::vector<PathCommand> path;
    std::optional<FillStyle> fill;
    std::optional<LineStyle> line;
};

struct TextBlueprint {
    std::string text;
    double width = 100;
    double height = 100;
    TextFormat format;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    TextFieldType type = TextFieldType::Display;
    bool multiline = false;
    bool wordWrap = false;
    bool password = false;
    std::string restrict;
    std::size_t maxChars = 0;
};

// A compiled node of the library, from which fresh display trees are built.
struct NodeBlueprint {
    enum class Kind { Clip, Shape, Text, Bitmap };
    Kind kind = Kind::Clip;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    bool visible = true;
    std::optional<bool> mouseEnabled;
    std::vector<Filter> filters;
    // The frames of its parent clip that the node stands on (empty: all).
    std::vector<int> on;
    // The name of a sibling whose bounds mask this node.
    std::string mask;

    // Clip
    int frames = 1;
    std::vector<FrameLabel> labels;
    std::vector<std::shared_ptr<const NodeBlueprint>> children;
    bool mouseChildren = true;
    bool buttonMode = false;

    // Shape
    std::vector<FigureBlueprint> figures;

    // Text
    TextBlueprint text;

    // Bitmap
    std::shared_ptr<const BitmapData> bitmap;
    bool smoothing = true;
};

}  // namespace rt
