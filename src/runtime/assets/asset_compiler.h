#pragma once

#include "runtime/assets/font_data.h"
#include "runtime/assets/node_blueprint.h"
#include "runtime/assets/package_sections.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace rt {

class AssetLibrary;

// Compiles the sections of a package into nodes ready to build: template
// uses expanded with their parameters, references to the theme ("@group.name"),
// to parameters ("$name") and arithmetic ("= ...") resolved, colours, figures,
// text settings, frames and masks checked. References to templates, classes,
// bitmaps and theme values that the package lacks go to `base` (the built-in
// library for an external package). Every fault throws AssetError naming the
// file and the place. Compiled classes and bitmaps are kept; a fault leaves
// the compiler ready for the next class, so one bad class does not affect the
// others.
class AssetCompiler {
public:
    AssetCompiler(const PackageSections& sections, const AssetLibrary* base);

    // `name` must be a class of the sections.
    std::shared_ptr<const NodeBlueprint> compileClass(const std::string& name);
    std::shared_ptr<const BitmapData> compileBitmap(const std::string& name);
    std::shared_ptr<const FontData> compileFont(const std::string& name);
    // Compiles a template with its defaults, to find its faults even when nothing uses it.
    void checkTemplate(const std::string& name);

private:
    struct Scope;
    class FaultReset;

    std::shared_ptr<NodeBlueprint> compileNode(const Json& def, const Scope& scope, bool templateRoot = false);
    std::shared_ptr<NodeBlueprint> compileTemplateUse(const Json& def, const Scope& scope);
    std::shared_ptr<NodeBlueprint> compileClassUse(const Json& def, const Scope& scope);
    void applyCommon(NodeBlueprint& blueprint, const Json& def, const Scope& scope);
    void compileClip(NodeBlueprint& blueprint, const Json& def, const Scope& scope);
    int addChildren(NodeBlueprint& blueprint, const Json& def, const Scope& scope);
    void compileShape(NodeBlueprint& blueprint, const Json& def, const Scope& scope);
    void compileText(NodeBlueprint& blueprint, const Json& def, const Scope& scope);
    FigureBlueprint compileFigure(const Json& def, const Scope& scope);
    std::vector<Filter> compileFilters(const Json& list, const Scope& scope);
    std::vector<int> compileFrames(const Json& value, const Scope& scope);

    Json resolve(const Json& value, const Scope& scope, int depth = 0);
    Json themeValue(const std::string& path, const Scope& scope, int depth);
    const Json* findTheme(const std::string& path) const;
    double number(const Json& def, const char* key, double fallback, const Scope& scope);
    double numberOf(const Json& value, const Scope& scope);
    bool flag(const Json& def, const char* key, bool fallback, const Scope& scope);
    std::string text(const Json& def, const char* key, const std::string& fallback, const Scope& scope);
    std::uint32_t colour(const Json& def, const char* key, std::uint32_t fallback, const Scope& scope);
    std::uint32_t colourOf(const Json& value, const Scope& scope);
    std::vector<double> numbers(const Json& def, const char* key, std::size_t count, const Scope& scope);

    const PackageSections& _sections;
    const AssetLibrary* _base;
    std::map<std::string, std::shared_ptr<const NodeBlueprint>, std::less<>> _classes;
    std::map<std::string, std::shared_ptr<const BitmapData>, std::less<>> _bitmaps;
    std::set<std::string, std::less<>> _classesInProgress;
    std::vector<std::string> _templateStack;
};

}  // namespace rt
