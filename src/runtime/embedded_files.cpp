/*
 * Scans the table in order up to its null path; a null table simply finds nothing.
 */
#include "runtime/embedded_files.h"

namespace rt {

std::optional<std::string_view> findEmbeddedFile(const EmbeddedFile* table, std::string_view path) {
    for (const EmbeddedFile* file = table; file != nullptr && file->path != nullptr; ++file) {
        if (path == file->path) return std::string_view(file->data, file->size);
    }
    return std::nullopt;
}

}  // namespace rt
