/*
 * Finds the module file, loads it and keeps the answer for the rest of the process. The path comes
 * from the program's own location, the load runs through dlopen, dlsym and the version check, and
 * each step that fails returns its own error text instead of services.
 */
#include "runtime/qt/on_demand/on_demand_module.h"

#include "runtime/debug_output.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace rt::qt {

OnDemandLoad loadOnDemandModule(const std::string& path) {
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not at some
    // later call.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = ::dlerror();
        return {nullptr, "cannot load " + path + ": " + (reason != nullptr ? reason : "unknown error")};
    }
    auto entry = reinterpret_cast<OnDemandEntryPoint>(::dlsym(module, ON_DEMAND_ENTRY_POINT));
    if (entry == nullptr) return {nullptr, path + " has no entry point " + ON_DEMAND_ENTRY_POINT};
    const OnDemandServices* services = entry(ON_DEMAND_SERVICES_VERSION);
    if (services == nullptr) return {nullptr, path + " was built for another version of the program"};
    return {services, ""};
}

std::string onDemandModuleBesideProgram() {
    std::error_code error;
    // A program at /opt/x/prog gives /opt/x/libhovrel_on_demand.so; if reading the link fails, the
    // error code is set and nothing is thrown.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link, the module is looked for on the library path.
    return (error ? std::filesystem::path(ON_DEMAND_MODULE_FILE) : program.parent_path() / ON_DEMAND_MODULE_FILE)
        .string();
}

const OnDemandServices* onDemandServices() {
    // Initialised once, even with several threads calling; a failure is kept too, so the load is
    // not tried again.
    static const OnDemandServices* const services = [] {
        OnDemandLoad load = loadOnDemandModule(onDemandModuleBesideProgram());
        if (load.services == nullptr)
            writeDebugLine("on-demand services: " + load.error +
                           "; the server link, URL fetching and sealing the password are unavailable");
        return load.services;
    }();
    return services;
}

}  // namespace rt::qt
