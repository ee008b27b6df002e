#pragma once

#include "runtime/storage/key_value_store.h"

#include <filesystem>

namespace rt {

// A store kept as one JSON file. A missing file reads as an empty store; a
// file that cannot be read or parsed also reads as empty, writes one debug
// line, and is replaced at the next flush.
class FileKeyValueStore final : public KeyValueStore {
public:
    FileKeyValueStore(std::string name, std::filesystem::path file);

protected:
    std::optional<std::string> persist(const rt::Json& content) override;

private:
    std::filesystem::path _file;
};

}  // namespace rt
