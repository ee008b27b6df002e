#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace rt {

// One file compiled into the binary by the build (see cmake/EmbedScript.cmake).
struct EmbeddedFile {
    const char* path;  // relative to the folder it was embedded from; nullptr ends a table
    const char* data;
    std::size_t size;
};

// The contents of `path` in a table of embedded files, or nothing.
std::optional<std::string_view> findEmbeddedFile(const EmbeddedFile* table, std::string_view path);

}  // namespace rt

namespace rt {
// The drawn-asset library: the JSON files of assets/, compiled in.
const EmbeddedFile* assetFiles();
}  // namespace rt
