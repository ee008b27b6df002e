#pragma once

#include "app/managers/configure_path.h"

#include "runtime/json/json.h"

#include <optional>
#include <string>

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

    const Json& dataProvider() const { return _document; }
    // Replaces the whole document. Values read before stay valid only until
    // the next replacement.
    void setDataProvider(Json document);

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
    ConfigureManager() = default;

    Json _document = Json::object();
};

}  // namespace hovrel
