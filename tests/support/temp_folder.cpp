/*
 * Makes a uniquely named folder with mkdtemp and deletes the whole tree in the destructor.
 */
#include "support/temp_folder.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

namespace rt::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hovrel-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer that ends in a
    // null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    _path = name.data();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Owner rights come back first, because a test may have taken them from the folder and removal
    // would then fail. Errors are dropped so that the destructor does not throw.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace rt::testing
