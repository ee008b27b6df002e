#pragma once

namespace rt {

// The names an asset file defines, as the build lists them for a file that
// holds classes and templates only: a library can then leave the file unread
// until one of those names is first needed.
struct AssetFileNames {
    const char* path;  // as in assetFiles(); nullptr ends a table
    const char* const* classes;  // each list ends with nullptr
    const char* const* templates;
};

// The built-in asset files (assetFiles()) that the build could list so; the
// others are read whenever the library loads.
const AssetFileNames* assetFileIndex();

}  // namespace rt
