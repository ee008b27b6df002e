#pragma once

#include "runtime/assets/asset_file_index.h"
#include "runtime/json/json.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The sections of one or more package files as read, before compiling: the
// theme (merged), templates, classes, bitmaps and fonts, each entry with its file.
// A file added with the names it defines is read when one of its classes or
// templates is first looked up (under a lock, so a const use from any thread
// is safe), or when every name is asked for.
class PackageSections {
public:
    struct Entry {
        rt::Json value;
        std::string file;
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    rt::Json theme = rt::Json::object();
    std::map<std::string, std::string, std::less<>> themeFiles;
    Table bitmaps;
    Table fonts;

    // Adds the sections of one file; throws AssetError for a file that is not a
    // package or a name that another file already defines.
    void add(const std::string& file, std::string_view bytes);
    // Adds a file that defines `names` and nothing else, unread; throws
    // AssetError for a name that another file already defines. `bytes` must
    // outlive the sections.
    void addUnread(const std::string& file, std::string_view bytes, const AssetFileNames& names);

    // The class or template of that name, or nullptr. Reading its file may
    // throw AssetError, then and at every later lookup of its names.
    const Entry* findClass(std::string_view name) const;
    const Entry* findTemplate(std::string_view name) const;
    // Whether a class of that name is defined, read or not.
    bool hasClass(std::string_view name) const;
    // Every name, in order, whether its file was read or not.
    std::vector<std::string> classNames() const;
    std::vector<std::string> templateNames() const;
    // Reads every file still unread; throws AssetError for the first fault.
    void readAll() const;

private:
    struct UnreadFile {
        std::string file;
        std::string_view bytes;
    };
    // Names of files still unread, each with its file's place in `_unread`.
    using UnreadNames = std::map<std::string, std::size_t, std::less<>>;

    void addNames(const char* const* names, UnreadNames& unread, const Table& table, const std::string& file,
                  const char* sectionName, std::size_t place);
    // Moves the entries of `section` into `table`; a name that `unread` holds for another file is defined twice.
    void addEntries(Table& table, const UnreadNames* unread, Json& section, const std::string& file,
                    const char* sectionName) const;
    const Entry* find(std::string_view name, const Table& table, const UnreadNames& unread) const;
    void readUnread(std::size_t place) const;

    mutable std::mutex _lock;
    mutable Table _templates;
    mutable Table _classes;
    std::vector<UnreadFile> _unread;
    mutable std::vector<bool> _readDone;
    UnreadNames _unreadClasses;
    UnreadNames _unreadTemplates;
};

// The value at a dotted path of nested objects ("color.primary"), or nullptr.
const rt::Json* findThemePath(const rt::Json& theme, std::string_view path);

}  // namespace rt
