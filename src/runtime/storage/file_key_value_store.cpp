/*
 * Reads a store's JSON file when the store is built and writes the whole content back in persist,
 * which the base class calls from flush.
 */
#include "runtime/storage/file_key_value_store.h"

#include "runtime/debug_output.h"
#include "runtime/storage/private_file.h"

namespace rt {
namespace {
rt::Json readContent(const std::string& name, const std::filesystem::path& file) {
    auto read = readPrivateFile(file);
    const std::string startsEmpty = "; the store \"" + name + "\" starts empty";
    if (read.status == PrivateFileRead::Status::Missing) return rt::Json::object();
    if (read.status == PrivateFileRead::Status::Failed) {
        writeDebugLine("storage error: " + read.error + startsEmpty);
        return rt::Json::object();
    }
    // The last argument turns parse exceptions off: broken text gives a discarded value, which is
    // no object. Valid JSON of another kind, such as `[1]`, is refused by the same test.
    auto content = rt::Json::parse(read.content, nullptr, false);
    if (!content.is_object()) {
        writeDebugLine("storage error: " + file.string() + " is damaged" + startsEmpty);
        return rt::Json::object();
    }
    return content;
}
}  // namespace

// The base is built before `_file`, so readContent still sees the path before it is moved.
FileKeyValueStore::FileKeyValueStore(std::string name, std::filesystem::path file)
    : KeyValueStore(name, readContent(name, file)), _file(std::move(file)) {}

std::optional<std::string> FileKeyValueStore::persist(const rt::Json& content) {
    std::string text;
    try {
        // Encoding throws on a string that is not valid UTF-8. It ends before the file is touched,
        // so a failure here leaves the old file as it was.
        text = content.dump();
    } catch (const rt::Json::exception& error) {
        return std::string("cannot encode the content: ") + error.what();
    }
    return writePrivateFileAtomically(_file, text);
}

}  // namespace rt
