#pragma once

#include <functional>
#include <string>

namespace rt {

// The platform's debug output: one line at a time, to standard error unless a
// test redirects it.
void writeDebugLine(const std::string& line);

// Replaces where debug lines go; an empty function restores standard error.
void setDebugOutput(std::function<void(const std::string&)> output);

}  // namespace rt
