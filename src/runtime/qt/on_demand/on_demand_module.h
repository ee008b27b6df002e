#pragma once

#include "runtime/qt/on_demand/on_demand_services.h"

#include <string>

namespace rt::qt {

// The module's file name; the program looks for it in its own folder.
inline constexpr const char* ON_DEMAND_MODULE_FILE = "libhovrel_on_demand.so";

// What loading the module gave: its services, or why there are none.
struct OnDemandLoad {
    const OnDemandServices* services = nullptr;
    std::string error;
};

// Loads the module file at `path` and asks it for its services. A module once
// loaded stays loaded, even when it turns out unusable: unloading the network
// libraries it brought in is not safe.
OnDemandLoad loadOnDemandModule(const std::string& path);

// ON_DEMAND_MODULE_FILE in the folder of the running program file.
std::string onDemandModuleBesideProgram();

// The services of the module beside the program, loaded at the first call
// (from any thread); null when it cannot be loaded, which that first call
// reports in one debug line.
const OnDemandServices* onDemandServices();

// Where the on-demand wrappers get the services from: onDemandServices in the
// program, another source in tests.
using OnDemandSource = const OnDemandServices* (*)();

}  // namespace rt::qt
