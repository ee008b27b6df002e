/*
 * Gathers the sections of package files into tables by name, either parsed at once through add or
 * registered by name through addUnread and parsed on demand. A lookup goes through find, which
 * takes the lock, tries the table and then has readUnread parse the file that the name is
 * registered for. A name may come from one file only, and the unread names count in that check as
 * well. add and addUnread take no lock, so they have to be finished before other threads start
 * looking names up.
 */
#include "runtime/assets/package_sections.h"

#include "runtime/assets/asset_error.h"
#include "runtime/json/json_tree_builder.h"

#include <set>

namespace rt {
namespace {

// Far deeper than any drawn tree nests.
constexpr std::size_t MAX_NESTING_DEPTH = 512;

// The file's JSON document, each array and object made once at its size.
Json parseDocument(const std::string& file, std::string_view bytes) {
    try {
        JsonTreeBuilder builder(MAX_NESTING_DEPTH);
        // The builder stops the parse only at a nesting too deep; every other fault throws.
        if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder))
            throw AssetError(file + ": nests deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels");
        return builder.take();
    } catch (const Json::exception& error) {
        // Any error of the JSON library, such as a number beyond a double.
        throw AssetError(file + ": not valid JSON: " + error.what());
    }
}

}  // namespace

// Takes one key off the path per round. For "color.primary" the first dot is at 5, so "color" is
// looked up and "primary" remains; the next round finds no dot and returns that value. A missing
// key, or a value on the way that is not an object, gives nullptr. The result points into `theme`
// and lives no longer than it does.
const Json* findThemePath(const Json& theme, std::string_view path) {
    const Json* node = &theme;
    while (true) {
        const std::size_t dot = path.find('.');
        const std::string key(path.substr(0, dot));
        if (!node->is_object() || !node->contains(key)) return nullptr;
        // The contains check above has to come first, since [] on a constant JSON object requires
        // the key to exist.
        node = &(*node)[key];
        if (dot == std::string_view::npos) return node;
        path.remove_prefix(dot + 1);
    }
}

// Sections are stored as they are met, so a fault part way through throws with the earlier ones
// already added.
void PackageSections::add(const std::string& file, std::string_view bytes) {
    Json document = parseDocument(file, bytes);
    if (!document.is_object()) throw AssetError(file + ": expected a JSON object with package sections");
    for (auto& [key, section] : document.items()) {
        if (key == "theme") {
            if (!section.is_object()) throw AssetError(file + ": theme: expected an object of groups");
            for (auto& [group, values] : section.items()) {
                // The theme merges by group: one file may bring "color" and another "font", but
                // two files cannot share "color", even with different keys inside it. themeFiles
                // remembers the owner for the message.
                auto [owner, added] = themeFiles.try_emplace(group, file);
                if (!added) throw AssetError(file + ": theme." + group + ": already defined in " + owner->second);
                theme[group] = std::move(values);
            }
        } else if (key == "templates") {
            addEntries(_templates, &_unreadTemplates, section, file, "templates");
        } else if (key == "classes") {
            addEntries(_classes, &_unreadClasses, section, file, "classes");
        } else if (key == "bitmaps") {
            // Bitmaps and fonts are never registered unread, so there are no waiting names to
            // compare with.
            addEntries(bitmaps, nullptr, section, file, "bitmaps");
        } else if (key == "fonts") {
            addEntries(fonts, nullptr, section, file, "fonts");
        } else if (key != "comment") {
            throw AssetError(file + ": " + key + ": unknown section (theme, templates, classes, bitmaps, fonts or comment)");
        }
    }
}

void PackageSections::addUnread(const std::string& file, std::string_view bytes, const AssetFileNames& names) {
    // The index the file gets once it is pushed below. The names are registered under it first,
    // and _unread and _readDone must grow together because both are indexed by it.
    const std::size_t place = _unread.size();
    addNames(names.templates, _unreadTemplates, _templates, file, "templates", place);
    addNames(names.classes, _unreadClasses, _classes, file, "classes", place);
    _unread.push_back({file, bytes});
    _readDone.push_back(false);
}

void PackageSections::addNames(const char* const* names, UnreadNames& unread, const Table& table,
                               const std::string& file, const char* sectionName, std::size_t place) {
    // The list of names ends with a null pointer rather than carrying a count.
    for (const char* const* name = names; *name != nullptr; ++name) {
        if (const auto found = table.find(*name); found != table.end())
            throw AssetError(file + ": " + sectionName + "." + *name + ": already defined in " + found->second.file);
        auto [entry, added] = unread.try_emplace(*name, place);
        if (!added) {
            throw AssetError(file + ": " + sectionName + "." + *name + ": already defined in " +
                             _unread[entry->second].file);
        }
    }
}

// Consumes `section`: its values are moved out. The method can be const because the tables passed
// to it from readUnread are mutable members.
void PackageSections::addEntries(Table& table, const UnreadNames* unread, Json& section, const std::string& file,
                                 const char* sectionName) const {
    if (!section.is_object()) throw AssetError(file + ": " + sectionName + ": expected an object of named entries");
    for (auto& [name, value] : section.items()) {
        if (unread != nullptr) {
            const auto other = unread->find(name);
            // When a registered file is finally read, its own names are still in `unread`, so only
            // a different file counts as a conflict. This compares file names, which therefore
            // have to differ between files.
            if (other != unread->end() && _unread[other->second].file != file)
                throw AssetError(file + ": " + sectionName + "." + name + ": already defined in " + _unread[other->second].file);
        }
        auto [entry, added] = table.try_emplace(name, Entry{std::move(value), file});
        if (!added) throw AssetError(file + ": " + sectionName + "." + name + ": already defined in " + entry->second.file);
    }
}

// An unread file holds classes and templates only (the build listed them).
void PackageSections::readUnread(std::size_t place) const {
    // The caller must hold _lock. A finished file has to return here, because parsing it again
    // would make its entries collide with themselves in addEntries.
    if (_readDone[place]) return;
    const auto& [file, bytes] = _unread[place];
    Json document = parseDocument(file, bytes);
    if (!document.is_object()) throw AssetError(file + ": expected a JSON object with package sections");
    for (auto& [key, section] : document.items()) {
        if (key == "templates") {
            addEntries(_templates, &_unreadTemplates, section, file, "templates");
        } else if (key == "classes") {
            addEntries(_classes, &_unreadClasses, section, file, "classes");
        } else if (key != "comment") {
            throw AssetError(file + ": " + key + ": a section the build did not list (templates, classes or comment)");
        }
    }
    _readDone[place] = true;
}

const PackageSections::Entry* PackageSections::find(std::string_view name, const Table& table,
                                                    const UnreadNames& unread) const {
    // Held through the parse as well, so two threads that want names from the same file read it
    // once. The returned pointer stays good after the lock is released: map entries do not move
    // when others are inserted, and nothing here erases them.
    const std::lock_guard guard(_lock);
    if (const auto found = table.find(name); found != table.end()) return &found->second;
    const auto waiting = unread.find(name);
    if (waiting == unread.end()) return nullptr;
    readUnread(waiting->second);
    // `table` refers to the member that readUnread has just filled, so the same search can now
    // succeed. It still yields nullptr if the file lacks a name that was registered for it.
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

const PackageSections::Entry* PackageSections::findClass(std::string_view name) const {
    return find(name, _classes, _unreadClasses);
}

const PackageSections::Entry* PackageSections::findTemplate(std::string_view name) const {
    return find(name, _templates, _unreadTemplates);
}

// Parses nothing, so a true answer for an unread file rests on the registered names alone;
// findClass may still throw for that class.
bool PackageSections::hasClass(std::string_view name) const {
    const std::lock_guard guard(_lock);
    return _classes.find(name) != _classes.end() || _unreadClasses.find(name) != _unreadClasses.end();
}

namespace {

std::vector<std::string> allNames(const PackageSections::Table& table,
                                  const std::map<std::string, std::size_t, std::less<>>& unread) {
    // Names stay in the unread map after their file is read, so a name can be in both maps; the
    // set drops the repeats and sorts the rest.
    std::set<std::string, std::less<>> names;
    for (const auto& [name, entry] : table) names.insert(name);
    for (const auto& [name, place] : unread) names.insert(name);
    return {names.begin(), names.end()};
}

}  // namespace

std::vector<std::string> PackageSections::classNames() const {
    const std::lock_guard guard(_lock);
    return allNames(_classes, _unreadClasses);
}

std::vector<std::string> PackageSections::templateNames() const {
    const std::lock_guard guard(_lock);
    return allNames(_templates, _unreadTemplates);
}

void PackageSections::readAll() const {
    const std::lock_guard guard(_lock);
    // Files already read return at once, and the first fault ends the loop with the later files
    // still unread.
    for (std::size_t place = 0; place < _unread.size(); ++place) readUnread(place);
}

}  // namespace rt
