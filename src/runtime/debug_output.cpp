/*
 * Passes each debug line, without a newline, to the installed function, or prints it with one to
 * standard error when none is installed.
 */
#include "runtime/debug_output.h"

#include <cstdio>

namespace rt {
namespace {
std::function<void(const std::string&)>& output() {
    static std::function<void(const std::string&)> instance;
    return instance;
}
}  // namespace

void writeDebugLine(const std::string& line) {
    if (output()) {
        output()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void setDebugOutput(std::function<void(const std::string&)> target) { output() = std::move(target); }

}  // namespace rt
