#pragma once

#include "app/managers/configure_path.h"
#include "app/managers/deferred_section.h"

#include "runtime/json/json.h"

#include <optional>
#include <string>
#include <vector>

namespace hovrel {

// Holds the application's configuration document (see configure_document.h
// for the built-in one) and reads values from it by key path. Empty until
// start-up installs the document. A read never throws: a missing key, a
// position past a list or a value of another type gives nothing.
class ConfigureManager {
public:
    using Json = rt::Json;

    static ConfigureManager& singleton();
    ConfigureManager(const ConfigureManager&) = delete;
    ConfigureManager& operator=(const ConfigureManager&) = delete;

    // The whole document, every deferred section read.
    const Json& dataProvider() const;
    // Replaces the whole document. Values read before stay valid only until
    // the next replacement.
    void setDataProvider(Json document);
    // The same, with top-level map sections whose members are read when first
    // reached: a path through a member of one reads that member alone; a read
    // of the whole section, or of the whole document, reads all of them. A
    // deferred section takes the place of the document's member of its name
    // (made at the end when there is none).
    void setDataProvider(Json document, std::vector<DeferredSection> deferred);

    // The value at `path`, or nullptr.
    const Json* get(const ConfigurePath& path) const;

    std::optional<int> getInt(const ConfigurePath& path) const;
    std::optional<bool> getBool(const ConfigurePath& path) const;
    std::optional<std::string> getString(const ConfigurePath& path) const;
    // The map or the list at `path`, or nullptr when it is absent or of
    // another kind.
    const Json* getObject(const ConfigurePath& path) const;
    const Json* getList(const ConfigurePath& path) const;

private:
    struct Deferred {
        DeferredSection section;
        bool whole = false;  // read whole into the document
    };

    ConfigureManager() = default;

    Deferred* pending(const ConfigureStep& step) const;
    void readWhole(Deferred& deferred) const;

    // Deferred sections are read into the document as reads reach them: the
    // document is the same to readers before and after.
    mutable Json _document = Json::object();
    mutable std::vector<Deferred> _deferred;
};

}  // namespace hovrel
