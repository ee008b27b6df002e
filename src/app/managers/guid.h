#pragma once

#include <string>

namespace hovrel {

// Device ids: 32 lower-case hexadecimal digits, from the SHA-1 digest of the
// device clock, a namespace, a random number and a running counter.
class GUID {
public:
    static std::string create(const std::string& ns);

    // Whether `id` has the form that `create` gives.
    static bool isValid(const std::string& id);
};

}  // namespace hovrel
