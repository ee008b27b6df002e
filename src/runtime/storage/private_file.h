#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Files that only this user may read: the stores and the key file.
struct PrivateFileRead {
    enum class Status { Read, Missing, Failed };
    Status status = Status::Missing;
    std::string content;  // when Read
    std::string error;    // when Failed
};

PrivateFileRead readPrivateFile(const std::filesystem::path& path);

// Replaces the file at `path` with `content` atomically: a temporary file of
// mode 0600 beside it, flushed to disk, then renamed over the old one. Makes
// the folder (mode 0700) when it is missing. Returns the reason of a failure,
// in which case the old file is left as it was.
std::optional<std::string> writePrivateFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace rt
