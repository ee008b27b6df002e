/*
 * Compiles the JSON definitions of an asset package into blueprints, bitmaps and fonts, on demand
 * and by name. Node definitions go through compileNode, which recurses through children, template
 * uses and class uses, while resolve replaces references to parameters and theme values and
 * evaluates expressions. A Scope travels along with each definition, so a fault names its file and
 * path. Names are looked up in the package first and then in the optional base library. Finished
 * classes and bitmaps are cached, and the names in progress are tracked so that a definition that
 * uses itself is refused.
 */
#include "runtime/assets/asset_compiler.h"

#include "runtime/assets/asset_error.h"
#include "runtime/assets/asset_expression.h"
#include "runtime/assets/asset_library.h"
#include "runtime/assets/base64.h"
#include "runtime/assets/bitmap_decoding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <exception>
#include <initializer_list>

namespace rt {

// Where a value comes from, for messages, and the parameters of the template
// being expanded.
struct AssetCompiler::Scope {
    std::string file;
    std::string path;
    // Null outside a template's body, where a `$` reference therefore fails. The scope does not
    // own the object, which must outlive it.
    const Json* params = nullptr;

    // Extends the path by a key: "classes.Menu" at "x" becomes "classes.Menu.x". The parameters
    // carry over, so nested values still see them.
    Scope at(const std::string& key) const { return {file, path.empty() ? key : path + "." + key, params}; }
    // Shows a list item by its own name when it has one, as in "children[title]", and otherwise by
    // its index from 0, as in "children[3]".
    Scope item(std::size_t index, const Json& def) const {
        const bool named = def.is_object() && def.contains("name") && def["name"].is_string();
        return {file, path + "[" + (named ? def["name"].get<std::string>() : std::to_string(index)) + "]", params};
    }
    // Does not return, so callers go on after a check without a return of their own.
    [[noreturn]] void fail(const std::string& message) const { throw AssetError(file + ": " + path + ": " + message); }
};

// Forgets the classes and templates being compiled when a fault ends their
// compiling, so that the next class starts clean.
class AssetCompiler::FaultReset {
public:
    // Takes the number of exceptions in flight at the start. A higher number in the destructor
    // means that a new one is unwinding this scope, which holds even when the compiler itself runs
    // during another unwinding.
    explicit FaultReset(AssetCompiler& compiler) : _compiler(compiler), _faults(std::uncaught_exceptions()) {}
    FaultReset(const FaultReset&) = delete;
    FaultReset& operator=(const FaultReset&) = delete;
    ~FaultReset() {
        if (std::uncaught_exceptions() <= _faults) return;
        // Both go together: a name left in either would make a later, sound use look like a
        // definition that uses itself.
        _compiler._classesInProgress.clear();
        _compiler._templateStack.clear();
    }

private:
    AssetCompiler& _compiler;
    int _faults;
};

namespace {

// Limits how far one value may lead to another through theme values and expressions, which also
// stops circular references.
constexpr int MAX_REFERENCE_DEPTH = 8;
// Upper limit for frame numbers, labels and a clip's frame count; it also bounds the loop that
// expands a frame range.
constexpr int MAX_FRAMES = 1000;

// Keys accepted by nodes, template uses and class uses alike. applyCommon reads them, so a new
// common key has to be added in both places.
const std::initializer_list<const char*> COMMON_KEYS = {"name", "x", "y", "scale", "scaleX", "scaleY", "alpha",
                                                        "visible", "mouseEnabled", "filters", "on", "mask"};
const std::initializer_list<const char*> CLIP_KEYS = {"type", "frames", "labels", "children", "mouseChildren", "buttonMode"};
const std::initializer_list<const char*> SHAPE_KEYS = {"type", "draw"};
const std::initializer_list<const char*> TEXT_KEYS = {"type",  "text",      "width",    "height",   "font",
                                                      "size",  "color",     "bold",     "align",    "valign",
                                                      "input", "multiline", "wordWrap", "password", "restrict",
                                                      "maxChars"};
const std::initializer_list<const char*> BITMAP_KEYS = {"type", "bitmap", "smoothing"};
const std::initializer_list<const char*> FONT_KEYS = {"family", "data"};
const std::initializer_list<const char*> FIGURE_KEYS = {"fill", "fillAlpha", "stroke", "strokeWidth", "strokeAlpha", "rect",
                                                        "roundRect", "radius", "ellipse", "circle", "path"};

// Takes a list of lists so that callers can join the common keys with those of a kind without
// building a container.
bool listed(const std::string& key, std::initializer_list<std::initializer_list<const char*>> lists) {
    for (const auto& list : lists) {
        for (const char* allowed : list) {
            if (key == allowed) return true;
        }
    }
    return false;
}

// Keeps messages short: a dump over 40 bytes is cut to its first 37 and "...", which makes 40
// again.
std::string describe(const Json& value) {
    const std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// A bitmap's width or height as an int; sizes beyond an int read as the
// largest int (the decoder refuses them as too many pixels).
int pixelCount(double size) { return static_cast<int>(std::clamp(size, -1.0, static_cast<double>(INT_MAX))); }

}  // namespace

// `base` may be null for a package that stands alone; the lookups that fall back to it check for
// that.
AssetCompiler::AssetCompiler(const PackageSections& sections, const AssetLibrary* base) : _sections(sections), _base(base) {}

// Values

const Json* AssetCompiler::findTheme(const std::string& path) const {
    // The package's own theme wins over the base's. The value found is still raw and may itself be
    // a reference, so callers resolve it.
    const Json* node = findThemePath(_sections.theme, path);
    if (node == nullptr && _base != nullptr) node = _base->themeValue(path);
    return node;
}

Json AssetCompiler::themeValue(const std::string& path, const Scope& scope, int depth) {
    const Json* value = findTheme(path);
    if (value == nullptr) scope.fail("no theme value @" + path);
    // Resolves with the scope of the place that uses the value, so a fault points there rather
    // than into the theme. The greater depth is what ends a chain of theme values that leads back
    // to itself.
    return resolve(*value, scope, depth + 1);
}

// Turns a raw value into the one it stands for. Only strings are looked at, by their first
// character: `$` takes a template parameter, `@` a theme value and `=` an expression; other values
// come back as they are. A list is not resolved inside, so callers resolve its items themselves.
Json AssetCompiler::resolve(const Json& value, const Scope& scope, int depth) {
    if (!value.is_string()) return value;
    // A theme value `a` defined as "@a" comes back here one level deeper each time and fails at
    // depth 9.
    if (depth > MAX_REFERENCE_DEPTH) scope.fail("references nest too deep (a theme value refers to itself?)");
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty()) return value;
    const char lead = text[0];
    if (lead != '$' && lead != '@' && lead != '=') return value;
    // A doubled lead drops one character and ends there: "$$5" gives the text "$5", which is not
    // looked up.
    if (text.size() >= 2 && text[1] == lead) return Json(text.substr(1));  // "$$", "@@", "==": literal
    if (lead == '$') {
        const std::string name = text.substr(1);
        if (scope.params == nullptr || !scope.params->contains(name)) scope.fail("no template parameter " + text);
        // Returned without another round of resolving, since compileTemplateUse resolved the
        // parameters when it stored them. A literal passed as "$$5" is stored as "$5" and would
        // otherwise be taken for a reference here.
        return (*scope.params)[name];
    }
    if (lead == '@') return themeValue(text.substr(1), scope, depth);
    // The evaluator hands each reference back with its lead character, so it passes through
    // resolve like a value of its own, one level deeper. An expression can thus use theme values
    // that are expressions themselves, as long as each gives a number.
    try {
        return evaluateAssetExpression(std::string_view(text).substr(1), [&](const std::string& reference) {
            const Json resolved = resolve(Json(reference), scope, depth + 1);
            if (!resolved.is_number()) scope.fail(reference + " is not a number: " + describe(resolved));
            return resolved.get<double>();
        });
    } catch (const std::invalid_argument& error) {
        // The evaluator knows nothing of files, so its error gets the place and the whole
        // expression here.
        scope.fail("bad expression \"" + text + "\": " + error.what());
    }
}

// Accepts JSON numbers only, after resolving: the text "12" is refused. The finite check keeps
// infinities and NaN out of the blueprints and lets callers compare and round without a check of
// their own.
double AssetCompiler::numberOf(const Json& value, const Scope& scope) {
    const Json resolved = resolve(value, scope);
    if (!resolved.is_number()) scope.fail("expected a number, got " + describe(resolved));
    const double number = resolved.get<double>();
    if (!std::isfinite(number)) scope.fail("expected a finite number");
    return number;
}

// The fallback serves only an absent key; a key that is present with null is a fault. The message
// then names the key, as the scope is extended by it.
double AssetCompiler::number(const Json& def, const char* key, double fallback, const Scope& scope) {
    return def.contains(key) ? numberOf(def[key], scope.at(key)) : fallback;
}

// Takes JSON true and false only; 0, 1 and the text "true" are refused.
bool AssetCompiler::flag(const Json& def, const char* key, bool fallback, const Scope& scope) {
    if (!def.contains(key)) return fallback;
    const Json resolved = resolve(def[key], scope.at(key));
    if (!resolved.is_boolean()) scope.at(key).fail("expected true or false, got " + describe(resolved));
    return resolved.get<bool>();
}

// Numbers are accepted as text too, so a parameter holding 12 can fill a label as "12". Integers
// and other numbers are written separately; true, false, null, lists and objects are faults.
std::string AssetCompiler::text(const Json& def, const char* key, const std::string& fallback, const Scope& scope) {
    if (!def.contains(key)) return fallback;
    const Json resolved = resolve(def[key], scope.at(key));
    if (resolved.is_string()) return resolved.get<std::string>();
    if (resolved.is_number_integer()) return std::to_string(resolved.get<long long>());
    if (resolved.is_number()) return resolved.dump();
    scope.at(key).fail("expected a text, got " + describe(resolved));
}

// Reads "#FF8000" as 0xFF8000, which is 16744448. Short forms such as "#FFF" are refused, and so
// are negative numbers and fractions.
std::uint32_t AssetCompiler::colourOf(const Json& value, const Scope& scope) {
    const Json resolved = resolve(value, scope);
    if (resolved.is_number_unsigned() && resolved.get<std::uint64_t>() <= 0xFFFFFF) return resolved.get<std::uint32_t>();
    if (resolved.is_string()) {
        const auto& text = resolved.get_ref<const std::string&>();
        // Length and digits are checked before std::stoul, which therefore cannot throw or stop at
        // a stray character.
        if (text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
        }
    }
    scope.fail("expected a colour (\"#RRGGBB\" or a number up to 0xFFFFFF), got " + describe(resolved));
}

std::uint32_t AssetCompiler::colour(const Json& def, const char* key, std::uint32_t fallback, const Scope& scope) {
    return def.contains(key) ? colourOf(def[key], scope.at(key)) : fallback;
}

// The key is required here, unlike in number or text. The result has exactly `count` entries, so
// callers index it without a check. The list may be a reference as a whole, and its items may be
// references as well.
std::vector<double> AssetCompiler::numbers(const Json& def, const char* key, std::size_t count, const Scope& scope) {
    const Scope here = scope.at(key);
    const std::string expected = "expected a list of " + std::to_string(count) + " numbers";
    if (!def.contains(key)) here.fail(expected);
    const Json list = resolve(def[key], here);
    if (!list.is_array() || list.size() != count) here.fail(expected);
    std::vector<double> result;
    for (std::size_t i = 0; i < count; ++i) result.push_back(numberOf(list[i], here.item(i, list[i])));
    return result;
}

// Frames a node stands on: a frame number, "first-last", or a list of either.
std::vector<int> AssetCompiler::compileFrames(const Json& value, const Scope& scope) {
    const Json resolved = resolve(value, scope);
    // A single value is treated as a list of one, so both forms share the loop: 4 gives frame 4,
    // and [1, "3-5"] gives 1, 3, 4 and 5. Order and duplicates are kept as written.
    const Json list = resolved.is_array() ? resolved : Json::array({resolved});
    std::vector<int> frames;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Scope here = scope.item(i, list[i]);
        int first = 0;
        int last = 0;
        const Json entry = resolve(list[i], here);
        if (entry.is_number_integer()) {
            first = last = entry.get<int>();
        } else if (entry.is_string() && std::sscanf(entry.get<std::string>().c_str(), "%d-%d", &first, &last) == 2) {
        } else {
            here.fail("expected a frame number or a range \"first-last\", got " + describe(entry));
        }
        // Checked before the range is expanded, so a huge or backward range such as "5-2" fails
        // without adding frames.
        if (first < 1 || last < first || last > MAX_FRAMES) here.fail("frames run from 1 to " + std::to_string(MAX_FRAMES) + ", in order");
        for (int frame = first; frame <= last; ++frame) frames.push_back(frame);
    }
    return frames;
}

// Nodes

std::shared_ptr<NodeBlueprint> AssetCompiler::compileNode(const Json& def, const Scope& scope, bool templateRoot) {
    // Compiles one node of whatever form: a template use, a class use or a node with a type of its
    // own. The first two are recognised by their key and have their own sets of allowed keys, so
    // they leave before the checks below.
    if (!def.is_object()) scope.fail("expected a node (an object)");
    if (def.contains("template")) {
        // `templateRoot` is set only for the body of a template. Its children may still use other
        // templates, since they are compiled without the flag.
        if (templateRoot) scope.at("template").fail("a template cannot be a use of another template; put the use in a clip's children");
        return compileTemplateUse(def, scope);
    }
    if (def.contains("class")) return compileClassUse(def, scope);

    // The type goes through resolve like other texts, so a template parameter can choose it. A
    // node without one is a clip.
    const std::string kind = text(def, "type", "clip", scope);
    auto blueprint = std::make_shared<NodeBlueprint>();
    std::initializer_list<const char*> kindKeys = CLIP_KEYS;
    if (kind == "clip") {
        blueprint->kind = NodeBlueprint::Kind::Clip;
    } else if (kind == "shape") {
        blueprint->kind = NodeBlueprint::Kind::Shape;
        kindKeys = SHAPE_KEYS;
    } else if (kind == "text") {
        blueprint->kind = NodeBlueprint::Kind::Text;
        kindKeys = TEXT_KEYS;
    } else if (kind == "bitmap") {
        blueprint->kind = NodeBlueprint::Kind::Bitmap;
        kindKeys = BITMAP_KEYS;
    } else {
        scope.at("type").fail("unknown node type \"" + kind + "\" (clip, shape, text or bitmap)");
    }
    for (const auto& [key, value] : def.items()) {
        // A template keeps its parameter defaults beside the node's keys; compileTemplateUse has
        // read them already.
        if (templateRoot && key == "params") continue;
        // Unknown keys are faults, so a misspelt key cannot pass silently as an absent one. The
        // same goes for a key of another kind, such as "draw" on a text.
        if (!listed(key, {COMMON_KEYS, kindKeys})) scope.at(key).fail("unknown key for a " + kind + " node");
    }
    // Has to come before the kind's own step: compileText looks at whether mouseEnabled was set
    // here before it chooses a default.
    applyCommon(*blueprint, def, scope);
    switch (blueprint->kind) {
        case NodeBlueprint::Kind::Clip: compileClip(*blueprint, def, scope); break;
        case NodeBlueprint::Kind::Shape: compileShape(*blueprint, def, scope); break;
        case NodeBlueprint::Kind::Text: compileText(*blueprint, def, scope); break;
        case NodeBlueprint::Kind::Bitmap: {
            const std::string name = text(def, "bitmap", "", scope);
            if (name.empty()) scope.at("bitmap").fail("a bitmap node needs the name of a bitmap");
            blueprint->bitmap = compileBitmap(name);
            // compileBitmap returns null for a name it does not find, and the fault is raised
            // here, where the node's path is known.
            if (!blueprint->bitmap) scope.at("bitmap").fail("no bitmap named \"" + name + "\"");
            blueprint->smoothing = flag(def, "smoothing", true, scope);
            break;
        }
    }
    return blueprint;
}

// Each absent key leaves the blueprint's present value, so the same code fills a new node and lays
// a use's keys over a compiled template or class. Values replace and do not add up: a class with x
// 10 and y 3, used with y 5, ends at x 10 and y 5.
void AssetCompiler::applyCommon(NodeBlueprint& blueprint, const Json& def, const Scope& scope) {
    blueprint.name = text(def, "name", blueprint.name, scope);
    blueprint.x = number(def, "x", blueprint.x, scope);
    blueprint.y = number(def, "y", blueprint.y, scope);
    // Comes before scaleX and scaleY so that they can override one direction: scale 2 with scaleX
    // 3 gives 3 across and 2 down.
    if (def.contains("scale")) blueprint.scaleX = blueprint.scaleY = number(def, "scale", 1, scope);
    blueprint.scaleX = number(def, "scaleX", blueprint.scaleX, scope);
    blueprint.scaleY = number(def, "scaleY", blueprint.scaleY, scope);
    blueprint.alpha = number(def, "alpha", blueprint.alpha, scope);
    blueprint.visible = flag(def, "visible", blueprint.visible, scope);
    // Set only when given, so that an unset value stays distinguishable from true or false.
    if (def.contains("mouseEnabled")) blueprint.mouseEnabled = flag(def, "mouseEnabled", true, scope);
    // Filters and frames given by a use replace the whole list from the template or class.
    if (def.contains("filters")) blueprint.filters = compileFilters(def["filters"], scope.at("filters"));
    if (def.contains("on")) blueprint.on = compileFrames(def["on"], scope.at("on"));
    blueprint.mask = text(def, "mask", blueprint.mask, scope);
}

// Appends the children listed under "children" and returns the last frame they stand on.
int AssetCompiler::addChildren(NodeBlueprint& blueprint, const Json& def, const Scope& scope) {
    // Starts at 1 because a clip has at least one frame. Children without "on" do not raise it.
    int lastFrame = 1;
    if (!def.contains("children")) return lastFrame;
    const Scope here = scope.at("children");
    // Read as written, without resolve: the list itself cannot be a reference, though values
    // inside its nodes can.
    const Json& children = def["children"];
    if (!children.is_array()) here.fail("expected a list of nodes");
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto child = compileNode(children[i], here.item(i, children[i]));
        for (int frame : child->on) lastFrame = std::max(lastFrame, frame);
        blueprint.children.push_back(std::move(child));
    }
    // Runs after the list is complete, so a child may name a mask that stands later in it. It
    // looks through all children of the blueprint, so one added by a template use may be masked by
    // a child from the template's body.
    for (const auto& child : blueprint.children) {
        if (child->mask.empty()) continue;
        const bool found = std::any_of(blueprint.children.begin(), blueprint.children.end(),
                                       [&](const auto& other) { return other != child && other->name == child->mask; });
        if (!found) here.fail(child->name + ": no sibling named \"" + child->mask + "\" to mask it");
    }
    return lastFrame;
}

// The frame count follows from the content unless it is given. A child on "2-5" and a label at
// frame 8 make 8 frames; "frames": 10 extends that to 10, and "frames": 6 is refused, as the label
// would lie beyond the end.
void AssetCompiler::compileClip(NodeBlueprint& blueprint, const Json& def, const Scope& scope) {
    int lastFrame = addChildren(blueprint, def, scope);
    if (def.contains("labels")) {
        const Scope here = scope.at("labels");
        if (!def["labels"].is_object()) here.fail("expected an object from label to frame");
        for (const auto& [label, frame] : def["labels"].items()) {
            const double number = numberOf(frame, here.at(label));
            // The value is checked as a double, so a fraction such as 2.5 is refused rather than
            // cut off by the cast below.
            if (number < 1 || number > MAX_FRAMES || number != std::floor(number)) here.at(label).fail("expected a frame number");
            blueprint.labels.push_back({label, static_cast<int>(number)});
            lastFrame = std::max(lastFrame, static_cast<int>(number));
        }
    }
    const double frames = number(def, "frames", lastFrame, scope);
    if (frames < lastFrame || frames > MAX_FRAMES || frames != std::floor(frames)) {
        scope.at("frames").fail("expected a whole number of frames, at least " + std::to_string(lastFrame) + " (the children and labels use it)");
    }
    blueprint.frames = static_cast<int>(frames);
    blueprint.mouseChildren = flag(def, "mouseChildren", true, scope);
    blueprint.buttonMode = flag(def, "buttonMode", false, scope);
}

void AssetCompiler::compileShape(NodeBlueprint& blueprint, const Json& def, const Scope& scope) {
    // A shape without "draw" is valid and has no figures.
    if (!def.contains("draw")) return;
    const Scope here = scope.at("draw");
    const Json& figures = def["draw"];
    if (!figures.is_array()) here.fail("expected a list of figures");
    for (std::size_t i = 0; i < figures.size(); ++i) blueprint.figures.push_back(compileFigure(figures[i], here.item(i, figures[i])));
}

// Compiles the style first and then the geometry. Each geometry found counts up, and the check at
// the end refuses none as well as several, so it does not matter that a later one overwrites the
// kind of an earlier one.
FigureBlueprint AssetCompiler::compileFigure(const Json& def, const Scope& scope) {
    if (!def.is_object()) scope.fail("expected a figure (an object)");
    for (const auto& [key, value] : def.items()) {
        if (!listed(key, {FIGURE_KEYS})) scope.at(key).fail("unknown key for a figure");
    }
    FigureBlueprint figure;
    // Fill and stroke stay unset when absent. Their alpha and width keys are read only together
    // with "fill" or "stroke" and have no effect alone.
    if (def.contains("fill")) figure.fill = FillStyle{colour(def, "fill", 0, scope), number(def, "fillAlpha", 1, scope)};
    if (def.contains("stroke")) {
        figure.line = LineStyle{number(def, "strokeWidth", 1, scope), colour(def, "stroke", 0, scope), number(def, "strokeAlpha", 1, scope)};
    }
    if (!figure.fill && !figure.line) scope.fail("a figure needs a fill or a stroke");
    int geometries = 0;
    if (def.contains("rect")) {
        const auto v = numbers(def, "rect", 4, scope);
        figure.kind = GraphicsItem::Kind::Rect;
        figure.rect = {v[0], v[1], v[2], v[3]};
        ++geometries;
    }
    if (def.contains("roundRect")) {
        const auto v = numbers(def, "roundRect", 4, scope);
        figure.kind = GraphicsItem::Kind::RoundRect;
        figure.rect = {v[0], v[1], v[2], v[3]};
        // Resolved first to see its form: one number rounds both directions alike, and a list of
        // two gives them separately. Without the key the radius is 0.
        const Json radius = def.contains("radius") ? resolve(def["radius"], scope.at("radius")) : Json(0);
        if (radius.is_array()) {
            // Goes back to the key rather than to `radius`, so numbers can check the length and
            // name the faulty item.
            const auto r = numbers(def, "radius", 2, scope);
            figure.radiusX = r[0];
            figure.radiusY = r[1];
        } else {
            figure.radiusX = figure.radiusY = numberOf(radius, scope.at("radius"));
        }
        ++geometries;
    }
    if (def.contains("ellipse")) {
        const auto v = numbers(def, "ellipse", 4, scope);
        figure.kind = GraphicsItem::Kind::Ellipse;
        figure.rect = {v[0], v[1], v[2], v[3]};
        ++geometries;
    }
    if (def.contains("circle")) {
        const auto v = numbers(def, "circle", 3, scope);
        figure.kind = GraphicsItem::Kind::Ellipse;
        // A circle is stored as an ellipse in its bounding box: centre 50, 40 and radius 10 give
        // the rectangle 40, 30, 20, 20.
        figure.rect = {v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2]};
        ++geometries;
    }
    if (def.contains("path")) {
        const Scope here = scope.at("path");
        // The steps are taken as written; only the coordinates may be references or expressions.
        const Json& steps = def["path"];
        if (!steps.is_array() || steps.empty()) here.fail("expected a list of steps [\"M\", x, y], [\"L\", x, y], [\"Q\", cx, cy, x, y] or [\"Z\"]");
        figure.kind = GraphicsItem::Kind::Path;
        Point start;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Scope at = here.item(i, steps[i]);
            const Json& step = steps[i];
            if (!step.is_array() || step.empty() || !step[0].is_string()) at.fail("expected a step such as [\"L\", x, y]");
            const std::string op = step[0].get<std::string>();
            // Counts the numbers after the letter. An unknown letter gets 2 here and is refused by
            // the next check, whose extra 1 stands for the letter itself.
            const std::size_t arity = op == "Q" ? 4 : (op == "Z" ? 0 : 2);
            if ((op != "M" && op != "L" && op != "Q" && op != "Z") || step.size() != arity + 1) at.fail("expected M x y, L x y, Q cx cy x y or Z");
            std::vector<double> v;
            for (std::size_t k = 1; k < step.size(); ++k) v.push_back(numberOf(step[k], at));
            if (op == "M") {
                // Kept for a later Z, which closes back to the latest M rather than to the first.
                start = {v[0], v[1]};
                figure.path.push_back({PathCommand::Kind::MoveTo, {}, start});
            } else if (op == "L") {
                figure.path.push_back({PathCommand::Kind::LineTo, {}, {v[0], v[1]}});
            } else if (op == "Q") {
                figure.path.push_back({PathCommand::Kind::CurveTo, {v[0], v[1]}, {v[2], v[3]}});
            } else {
                // Closing is written as a plain line: M 0 0, L 10 0, L 10 10, Z ends with a line
                // to 0, 0.
                figure.path.push_back({PathCommand::Kind::LineTo, {}, start});
            }
        }
        ++geometries;
    }
    if (geometries != 1) scope.fail("a figure needs exactly one of rect, roundRect, ellipse, circle or path");
    return figure;
}

// Font, size and colour fall back to the theme, and to fixed values when the theme lacks them too.
// The theme's defaults are resolved before the node's own keys are looked at, so a faulty default
// fails a text that sets its own value as well.
void AssetCompiler::compileText(NodeBlueprint& blueprint, const Json& def, const Scope& scope) {
    TextBlueprint& t = blueprint.text;
    // Keeps the place for messages but drops the parameters, so a theme default cannot pick up a
    // `$` value from the template being expanded.
    const Scope themeScope{scope.file, scope.path, nullptr};
    const Json* fontFamily = findTheme("font.family");
    const Json* bodySize = findTheme("type.body");
    const Json* textColour = findTheme("color.text");
    t.text = text(def, "text", "", scope);
    t.width = number(def, "width", 100, scope);
    t.height = number(def, "height", 100, scope);
    if (t.width < 0 || t.height < 0) scope.fail("a text box cannot have a negative size");
    t.format.font = text(def, "font", fontFamily != nullptr ? resolve(*fontFamily, themeScope).get<std::string>() : "", scope);
    t.format.size = number(def, "size", bodySize != nullptr ? numberOf(*bodySize, themeScope) : 12, scope);
    // A box may be 0 wide or high, but a font size of 0 is refused.
    if (t.format.size <= 0) scope.at("size").fail("a font size must be positive");
    t.format.color = colour(def, "color", textColour != nullptr ? colourOf(*textColour, themeScope) : 0, scope);
    t.format.bold = flag(def, "bold", false, scope);
    const std::string align = text(def, "align", "left", scope);
    if (align == "left") {
        t.format.align = TextAlign::Left;
    } else if (align == "center") {
        t.format.align = TextAlign::Center;
    } else if (align == "right") {
        t.format.align = TextAlign::Right;
    } else {
        scope.at("align").fail("expected left, center or right");
    }
    const std::string valign = text(def, "valign", "top", scope);
    if (valign == "top") {
        t.verticalAlign = VerticalAlign::Top;
    } else if (valign == "middle") {
        t.verticalAlign = VerticalAlign::Middle;
    } else if (valign == "bottom") {
        t.verticalAlign = VerticalAlign::Bottom;
    } else {
        scope.at("valign").fail("expected top, middle or bottom");
    }
    const bool input = flag(def, "input", false, scope);
    t.type = input ? TextFieldType::Input : TextFieldType::Display;
    t.multiline = flag(def, "multiline", false, scope);
    t.wordWrap = flag(def, "wordWrap", false, scope);
    t.password = flag(def, "password", false, scope);
    t.restrict = text(def, "restrict", "", scope);
    const double maxChars = number(def, "maxChars", 0, scope);
    // Has to hold before the cast to an unsigned size: a negative value has no place there and a
    // fraction would be cut off.
    if (maxChars < 0 || maxChars != std::floor(maxChars)) scope.at("maxChars").fail("expected a whole number, 0 for no limit");
    t.maxChars = static_cast<std::size_t>(maxChars);
    // Labels let presses through to what lies beneath; input fields take them.
    if (!blueprint.mouseEnabled) blueprint.mouseEnabled = input;
}

std::vector<Filter> AssetCompiler::compileFilters(const Json& list, const Scope& scope) {
    if (!list.is_array()) scope.fail("expected a list of filters");
    std::vector<Filter> filters;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Scope here = scope.item(i, list[i]);
        const Json& def = list[i];
        // An item that is not an object gets no type and so ends in the same message as an unknown
        // one.
        const std::string type = def.is_object() ? text(def, "type", "", here) : "";
        if (type == "colorMatrix") {
            ColorMatrixFilter filter;
            // The count of 20 is checked by numbers, which is what bounds the copy into the
            // filter's matrix.
            const auto values = numbers(def, "matrix", 20, here);
            std::copy(values.begin(), values.end(), filter.matrix.begin());
            filters.push_back(filter);
        } else if (type == "glow") {
            GlowFilter glow;
            // The defaults are the initial values of GlowFilter itself, so a glow with only a type
            // is complete.
            glow.color = colour(def, "color", glow.color, here);
            glow.alpha = number(def, "alpha", glow.alpha, here);
            glow.blurX = number(def, "blurX", glow.blurX, here);
            glow.blurY = number(def, "blurY", glow.blurY, here);
            glow.strength = number(def, "strength", glow.strength, here);
            glow.inner = flag(def, "inner", glow.inner, here);
            glow.knockout = flag(def, "knockout", glow.knockout, here);
            filters.push_back(glow);
        } else {
            here.fail("expected a filter {\"type\": \"colorMatrix\", \"matrix\": [...]} or {\"type\": \"glow\", ...}");
        }
    }
    return filters;
}

// Templates and classes

std::shared_ptr<NodeBlueprint> AssetCompiler::compileTemplateUse(const Json& def, const Scope& scope) {
    // A use takes the common keys, parameters and children, but none of the keys of the body's
    // kind: a text template's content can be changed from outside only through a parameter.
    for (const auto& [key, value] : def.items()) {
        if (key != "template" && key != "params" && key != "children" && !listed(key, {COMMON_KEYS})) {
            scope.at(key).fail("unknown key for a template use");
        }
    }
    const std::string name = text(def, "template", "", scope);
    const PackageSections::Entry* entry = _sections.findTemplate(name);
    // A template from the base is compiled here as if it were the package's own, so its `@` values
    // find this package's theme first. That lets a package restyle the base's templates.
    if (entry == nullptr && _base != nullptr) entry = _base->sections().findTemplate(name);
    if (entry == nullptr) scope.at("template").fail("no template named \"" + name + "\"");
    // Only nesting is refused. A template may be used twice side by side, as its name leaves the
    // stack once its body is compiled.
    if (std::find(_templateStack.begin(), _templateStack.end(), name) != _templateStack.end()) {
        scope.at("template").fail("template \"" + name + "\" uses itself");
    }

    const Json& body = entry->value;
    // Faults in the body are reported with the template's file and path, not with those of the
    // use.
    const Scope templateScope{entry->file, "templates." + name, nullptr};
    if (!body.is_object()) templateScope.fail("expected a node (an object)");
    Json params = Json::object();
    if (body.contains("params")) {
        if (!body["params"].is_object()) templateScope.at("params").fail("expected an object of parameter defaults");
        // Defaults are resolved without parameters, so one default cannot refer to another. This
        // object also fixes which names a use may pass.
        for (const auto& [key, value] : body["params"].items()) params[key] = resolve(value, templateScope.at("params").at(key));
    }
    if (def.contains("params")) {
        const Scope here = scope.at("params");
        if (!def["params"].is_object()) here.fail("expected an object of parameters");
        for (const auto& [key, value] : def["params"].items()) {
            if (!params.contains(key)) here.at(key).fail("template \"" + name + "\" has no parameter \"" + key + "\"");
            // Resolved in the scope of the use: inside another template, "w": "$w" hands on the
            // outer template's w, not the default of this one.
            params[key] = resolve(value, here.at(key));
        }
    }

    _templateStack.push_back(name);
    Scope bodyScope = templateScope;
    // Points to the local object above, which outlives the compiling of the body.
    bodyScope.params = &params;
    auto blueprint = compileNode(body, bodyScope, true);
    // A fault in the body skips this line; the FaultReset in compileClass or checkTemplate then
    // empties the stack.
    _templateStack.pop_back();
    // Comes after the body so that the keys of the use win over those of the template's root.
    applyCommon(*blueprint, def, scope);
    if (def.contains("children")) {
        if (blueprint->kind != NodeBlueprint::Kind::Clip) scope.at("children").fail("template \"" + name + "\" is not a clip: it takes no children");
        // The children of the use follow those of the body, and the clip only grows: with 3 frames
        // and an added child on frame 5 it gets 5, with one on frame 2 it keeps 3.
        blueprint->frames = std::max(blueprint->frames, addChildren(*blueprint, def, scope));
    }
    return blueprint;
}

std::shared_ptr<NodeBlueprint> AssetCompiler::compileClassUse(const Json& def, const Scope& scope) {
    for (const auto& [key, value] : def.items()) {
        // "children" is not accepted here, unlike for a template: a use can change only the common
        // keys of the class's root.
        if (key != "class" && !listed(key, {COMMON_KEYS})) scope.at(key).fail("unknown key for a class use");
    }
    const std::string name = text(def, "class", "", scope);
    std::shared_ptr<const NodeBlueprint> used;
    // A class of the package hides one of the same name in the base. Only the former is compiled
    // here; the base is asked for its own blueprint.
    if (_sections.findClass(name) != nullptr) {
        used = compileClass(name);
    } else if (_base != nullptr) {
        used = _base->classBlueprint(name);
    }
    if (!used) scope.at("class").fail("no class named \"" + name + "\"");
    // The class's blueprint is cached and shared by its uses, so the keys are laid over a copy.
    // The children are held by pointer and stay shared, which works because applyCommon changes
    // the root alone.
    auto blueprint = std::make_shared<NodeBlueprint>(*used);
    applyCommon(*blueprint, def, scope);
    return blueprint;
}

// Compiles a class once and hands out the same blueprint afterwards. Classes it uses are compiled
// on the way through compileClassUse, whatever their order in the package.
std::shared_ptr<const NodeBlueprint> AssetCompiler::compileClass(const std::string& name) {
    if (auto done = _classes.find(name); done != _classes.end()) return done->second;
    const FaultReset reset(*this);
    const auto* found = _sections.findClass(name);
    if (found == nullptr) throw AssetError("classes." + name + ": its file does not define it");
    const auto& entry = *found;
    const Scope scope{entry.file, "classes." + name, nullptr};
    // The name is already in the set when the class is reached again while it is being compiled,
    // directly or through other classes. Without this check the recursion would not end.
    if (!_classesInProgress.insert(name).second) scope.fail("class \"" + name + "\" uses itself");
    std::shared_ptr<const NodeBlueprint> blueprint = compileNode(entry.value, scope);
    _classesInProgress.erase(name);
    // Stored only after success, so a class that failed is compiled anew on the next request.
    _classes.emplace(name, blueprint);
    return blueprint;
}

// Compiles a use without parameters and drops the result, so faults show even in a template that
// nothing uses. The defaults alone must therefore give a valid node. The name has to be one of the
// package's own templates.
void AssetCompiler::checkTemplate(const std::string& name) {
    const FaultReset reset(*this);
    const auto& entry = *_sections.findTemplate(name);
    compileTemplateUse(Json{{"template", name}}, Scope{entry.file, "templates." + name, nullptr});
}

std::shared_ptr<const BitmapData> AssetCompiler::compileBitmap(const std::string& name) {
    if (auto done = _bitmaps.find(name); done != _bitmaps.end()) return done->second;
    auto found = _sections.bitmaps.find(name);
    // A bitmap from the base is not put in this cache. Null means that neither has the name, and
    // the caller reports it.
    if (found == _sections.bitmaps.end()) return _base != nullptr ? _base->bitmapData(name) : nullptr;
    const Scope scope{found->second.file, "bitmaps." + name, nullptr};
    const Json& def = found->second.value;
    if (!def.is_object()) scope.fail("expected a bitmap (an object)");
    std::shared_ptr<const BitmapData> data;
    // The decoders throw std::invalid_argument without a place; the handler below adds the file
    // and the bitmap's name.
    try {
        if (def.contains("rows")) {
            std::map<char, std::uint32_t> palette;
            const Scope here = scope.at("palette");
            if (!def.contains("palette") || !def["palette"].is_object()) here.fail("expected an object from character to colour");
            for (const auto& [key, value] : def["palette"].items()) {
                // The size is in bytes, so a character outside ASCII is refused as a key.
                if (key.size() != 1) here.at(key).fail("a palette key is one character");
                const Json colourValue = resolve(value, here.at(key));
                if (colourValue == "transparent") {
                    // Transparent is the value 0, with no alpha; the other colours get full alpha
                    // below, so "#102030" becomes 0xFF102030.
                    palette[key[0]] = 0;
                    continue;
                }
                palette[key[0]] = 0xFF000000u | colourOf(colourValue, here.at(key));
            }
            if (!def["rows"].is_array()) scope.at("rows").fail("expected a list of texts");
            std::vector<std::string> rows;
            // Rows are taken as they stand and not resolved, so `$`, `@` and `=` can serve as
            // palette characters at the start of a row.
            for (const auto& row : def["rows"]) {
                if (!row.is_string()) scope.at("rows").fail("expected a list of texts");
                rows.push_back(row.get<std::string>());
            }
            data = decodePaletteRows(rows, palette);
        } else if (def.contains("data")) {
            data = decodeRgbaData(pixelCount(number(def, "width", 0, scope)), pixelCount(number(def, "height", 0, scope)),
                                  text(def, "data", "", scope));
        } else {
            scope.fail("a bitmap needs \"rows\" with a \"palette\", or \"width\", \"height\" and \"data\"");
        }
    } catch (const std::invalid_argument& error) {
        scope.fail(error.what());
    }
    _bitmaps.emplace(name, data);
    return data;
}

// The name has to be one of the package's own fonts, as the lookup is used without a check. Fonts
// are not cached here: each call decodes the data again.
std::shared_ptr<const FontData> AssetCompiler::compileFont(const std::string& name) {
    const auto& entry = _sections.fonts.find(name)->second;
    const Scope scope{entry.file, "fonts." + name, nullptr};
    const Json& def = entry.value;
    if (!def.is_object()) scope.fail("expected a font (an object with \"family\" and \"data\")");
    for (const auto& [key, value] : def.items()) {
        if (!listed(key, {FONT_KEYS})) scope.at(key).fail("unknown key (family or data)");
    }
    auto font = std::make_shared<FontData>();
    font->family = text(def, "family", "", scope);
    if (font->family.empty()) scope.at("family").fail("a font needs the name of its family");
    const auto bytes = decodeBase64(text(def, "data", "", scope));
    // Data that cannot be decoded and data that decodes to nothing fail alike. Whether the bytes
    // form a usable font is not checked here.
    if (!bytes || bytes->empty()) scope.at("data").fail("expected the font file as base64");
    font->bytes = *bytes;
    return font;
}

}  // namespace rt
