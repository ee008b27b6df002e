#pragma once

#include "app/managers/configure_manager.h"
#include "runtime/embedded_files.h"

namespace hovrel {

// The built-in configuration document, made from the compiled-in data:
// - every file data/configuration/<section>.json is the top-level member
//   <section>;
// - every file data/lang/<code>.json is the language table <code> under
//   "languages" (an empty map when there is none);
// - "sys" "servers" (host name, then numeric address) and "notification"
//   "android" "server" come from the build settings.
// A file that does not parse, or a table that is not a map, is left out with
// an error line; the rest of the document is still made.
ConfigureManager::Json builtInConfiguration();

// The same document made from another table of data files (paths relative to
// the data folder).
ConfigureManager::Json configurationFromFiles(const rt::EmbeddedFile* files);

// Installs the built-in document in `manager` with its language tables
// deferred: each table is read (and, when it is broken, left out with its error
// line) when a read first reaches it, so that start-up reads only the table in
// use. The document reads as builtInConfiguration() gives it.
void installBuiltInConfiguration(ConfigureManager& manager);

// The same from another table of data files, which must stay for as long as
// the document is installed.
void installConfigurationFromFiles(ConfigureManager& manager, const rt::EmbeddedFile* files);

}  // namespace hovrel
