#pragma once

#include "runtime/embedded_files.h"

namespace rt {
// The JSON files of src/app/data, compiled in (paths relative to that folder).
const EmbeddedFile* appDataFiles();
}  // namespace rt
