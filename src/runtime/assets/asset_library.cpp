/*
 * Turns package sources into a library that serves display trees, bitmaps, fonts and theme values
 * by name. Loading registers the sources, merges the theme over that of the base, and compiles
 * bitmaps and fonts at once, while classes wait for a request. A request for a class passes from
 * the name check to the compiler for a blueprint, and then to the node builder for a tree. The
 * compiler refers to the sections held by the library, so both must live together.
 */
#include "runtime/assets/asset_library.h"

#include "runtime/assets/asset_compiler.h"
#include "runtime/assets/node_builder.h"
#include "runtime/embedded_files.h"

namespace rt {
namespace {

// What the build listed of a built-in file, or nullptr.
const AssetFileNames* builtInFileNames(std::string_view path) {
    // The table has no count; the entry with a null path ends it.
    for (const AssetFileNames* names = assetFileIndex(); names->path != nullptr; ++names) {
        if (names->path == path) return names;
    }
    return nullptr;
}

}  // namespace

// These are defaulted here, not in the header, because destroying the unique_ptr to AssetCompiler
// needs the complete type, which the header only declares.
AssetLibrary::AssetLibrary() = default;
AssetLibrary::AssetLibrary(AssetLibrary&&) noexcept = default;
AssetLibrary& AssetLibrary::operator=(AssetLibrary&&) noexcept = default;
AssetLibrary::~AssetLibrary() = default;

AssetLibrary AssetLibrary::compile(const std::vector<Source>& sources, const AssetLibrary* base) {
    auto sections = std::make_shared<PackageSections>();
    for (const auto& source : sources) {
        if (source.names != nullptr) {
            sections->addUnread(source.path, source.bytes, *source.names);
        } else {
            sections->add(source.path, source.bytes);
        }
    }

    AssetLibrary library;
    library._theme = base != nullptr ? base->_theme : rt::Json::object();
    // Groups are replaced whole, not merged: if the base has color.primary and color.accent and
    // the package's color holds only primary, color.accent is no longer found in this theme.
    for (const auto& [group, values] : sections->theme.items()) library._theme[group] = values;
    // The compiler reads the sections where they stay, whatever becomes of the library object.
    library._compiler = std::make_unique<AssetCompiler>(*sections, base);
    for (const auto& [name, entry] : sections->bitmaps) library._bitmaps.emplace(name, library._compiler->compileBitmap(name));
    for (const auto& [name, entry] : sections->fonts) library._fonts.emplace(name, library._compiler->compileFont(name));
    // Moving the pointer leaves the sections at the same address, so the compiler's reference
    // stays valid; the local pointer is empty afterwards, so this must follow the loops.
    library._sections = std::move(sections);
    return library;
}

AssetLibrary AssetLibrary::fromBytes(std::string_view bytes, const std::string& name, const AssetLibrary* base) {
    // No list of names is given, so the bytes are added at once instead of being left unread.
    return compile({{name, bytes}}, base);
}

const AssetLibrary& AssetLibrary::builtIn() {
    // Built once, on the first call; if loading throws, the next call tries again.
    static const AssetLibrary library = [] {
        std::vector<Source> sources;
        for (const EmbeddedFile* file = assetFiles(); file->path != nullptr; ++file) {
            // The index is searched with the bare path, while the source gets the "assets/" prefix
            // that messages show.
            sources.push_back({std::string("assets/") + file->path, std::string_view(file->data, file->size),
                               builtInFileNames(file->path)});
        }
        return compile(sources);
    }();
    return library;
}

bool AssetLibrary::hasClass(std::string_view className) const {
    return _sections->hasClass(className);
}

std::vector<std::string> AssetLibrary::classNames() const {
    return _sections->classNames();
}

std::shared_ptr<const NodeBlueprint> AssetLibrary::classBlueprint(std::string_view className) const {
    // The compiler requires a name from its own sections, so this check must come first; a class
    // found only in the base gives nullptr.
    if (!hasClass(className)) return nullptr;
    return _compiler->compileClass(std::string(className));
}

void AssetLibrary::compileAll() const {
    // Reading comes first so that faults in files still unread also show. Nothing here catches, so
    // the first fault ends the run.
    _sections->readAll();
    for (const auto& name : _sections->templateNames()) _compiler->checkTemplate(name);
    for (const auto& name : _sections->classNames()) _compiler->compileClass(name);
}

std::shared_ptr<DisplayObject> AssetLibrary::create(std::string_view className) const {
    auto blueprint = classBlueprint(className);
    return blueprint ? buildNode(*blueprint) : nullptr;
}

std::shared_ptr<MovieClip> AssetLibrary::createClip(std::string_view className) const {
    // The cast gives nullptr both for an unknown class and for a root that is not a clip; in the
    // second case the tree is built and then dropped.
    return std::dynamic_pointer_cast<MovieClip>(create(className));
}

std::shared_ptr<const BitmapData> AssetLibrary::bitmapData(std::string_view name) const {
    // Searches only this library's own bitmaps, without falling back to the base.
    auto found = _bitmaps.find(name);
    return found == _bitmaps.end() ? nullptr : found->second;
}

std::shared_ptr<const FontData> AssetLibrary::font(std::string_view name) const {
    auto found = _fonts.find(name);
    return found == _fonts.end() ? nullptr : found->second;
}

// Unlike bitmaps and fonts, values of the base are found here too, since its theme was copied in
// at loading.
const rt::Json* AssetLibrary::themeValue(std::string_view path) const { return findThemePath(_theme, path); }

}  // namespace rt
