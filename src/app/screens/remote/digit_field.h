#pragma once

#include <string>

namespace hovrel {

// The whole number that the digits of a digits-only field spell ("007" is 7,
// "" is 0); characters other than digits are skipped and the value stops
// growing past a million, far beyond what the fields accept.
int digitFieldValue(const std::string& digits);

}  // namespace hovrel
